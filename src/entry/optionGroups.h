#pragma once

#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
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

// A group box of captioned options named name(0), name(1), ..., side by side or one below the
// other, made one exclusive group.
template<std::size_t N>
QGroupBox *optionFrame(QWidget *parent, const QString &frameName, const QString &caption, const QString &name,
                       const std::array<const char *, N> &captions, std::array<QRadioButton *, N> &options,
                       bool vertical = false)
{
    auto *frame = ui::make<QGroupBox>(parent, frameName);
    frame->setTitle(caption);
    QBoxLayout *l = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] =
            ui::make<QRadioButton>(frame, QStringLiteral("%1(%2)").arg(name).arg(i), QString::fromLatin1(captions[i]));
        l->addWidget(options[i]);
    }
    groupOptions(parent, options);
    return frame;
}

} // namespace entry
