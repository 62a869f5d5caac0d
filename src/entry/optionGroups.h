#pragma once

#include <QButtonGroup>
#include <QRadioButton>

#include <array>
#include <cstddef>

// The option groups of the claim entry screens (sex, relationship, condition, case, ...): the
// position of the chosen option stands for the stored code.
namespace entry {

// The position of the chosen option; -1 when none is chosen.
template<std::size_t N> int chosen(const std::array<QRadioButton *, N> &options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

// Selects one option of a group, or none for -1. A change runs the options' handlers.
template<std::size_t N> void choose(const std::array<QRadioButton *, N> &options, int index)
{
    if (index >= 0 && index < int(N)) {
        options[std::size_t(index)]->setChecked(true);
        return;
    }
    QButtonGroup *group = options[0]->group();
    if (group)
        group->setExclusive(false);
    for (QRadioButton *o : options)
        o->setChecked(false);
    if (group)
        group->setExclusive(true);
}

// Makes the options one exclusive group.
template<std::size_t N> void groupOptions(QObject *parent, const std::array<QRadioButton *, N> &options)
{
    auto *group = new QButtonGroup(parent);
    for (QRadioButton *o : options)
        group->addButton(o);
}

} // namespace entry
