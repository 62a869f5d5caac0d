#include "computation/shared/rvsPicker.h"

#include "app/clsSessionUser.h"
#include "platform/components/pickers.h"

#include <QLabel>

namespace computation {

namespace {

std::optional<RvsChoice> choose(RvsScale scale, const PickerOpening &open)
{
    if (scale == RvsScale::Old) {
        RvsLookup &lookup = RvsLookup::instance();
        lookup.Connect(app::cn());
        if (!lookup.Pick(QString()))
            return std::nullopt;
        return RvsChoice{lookup.RVSCode(), lookup.RUV()};
    }
    // the picker keeps its last choice for the next showing: only its selection says this one chose
    const screenRequests::Result r = open ? open(screens::frmRVS, {}) : screenRequests::open({screens::frmRVS, {}});
    if (!r.values.value(QStringLiteral("TheresSelection")).toBool())
        return std::nullopt;
    return RvsChoice{r.values.value(QStringLiteral("RVSCode")).toString(),
                     r.values.value(QStringLiteral("RVSPoints")).toDouble()};
}

} // namespace

std::optional<RvsChoice> pickRvs(const RvsLabels &labels, RvsScale scale, const PickerOpening &open)
{
    // without a choice (a picker that failed included) the labels show again what they showed
    struct Shown
    {
        const RvsLabels &labels;
        const QString rvs = labels.rvs->text(), ruv = labels.ruv->text(), amount = labels.amount->text();
        bool replaced = false;
        ~Shown()
        {
            if (replaced)
                return;
            labels.rvs->setText(rvs);
            labels.ruv->setText(ruv);
            labels.amount->setText(amount);
        }
    } shown{labels};
    labels.rvs->clear();
    labels.ruv->clear();
    labels.amount->clear();
    std::optional<RvsChoice> choice = choose(scale, open);
    shown.replaced = choice.has_value();
    return choice;
}

} // namespace computation
