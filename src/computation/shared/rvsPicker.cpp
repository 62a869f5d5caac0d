/*
 * Runs the RVS pick and the clearing of its labels for a doctors' frame. pickRvs blanks the three
 * labels, lets choose show the picker that suits the scale, and either returns the choice with the
 * labels still blank or restores their texts. Clearing is separate: an event filter on the RVS
 * label asks first and then empties the labels.
 */
#include "computation/shared/rvsPicker.h"

#include "app/clsSessionUser.h"
#include "platform/components/pickers.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QLabel>

namespace computation {

namespace {

std::optional<RvsChoice> choose(RvsScale scale, const PickerOpening &open)
{
    // The old scale's lookup is a shared instance, given the session's connection before each
    // pick.
    if (scale == RvsScale::Old) {
        RvsLookup &lookup = RvsLookup::instance();
        lookup.Connect(app::cn());
        if (!lookup.Pick(QString()))
            return std::nullopt;
        return RvsChoice{lookup.RVSCode(), lookup.RUV()};
    }
    // the picker keeps its last choice for the next showing: only its selection says this one chose
    const screenRequests::Result r = open ? open(screens::frmRVS, {}) : screenRequests::open({screens::frmRVS, {}});
    // A result without this key reads as false and so counts as no choice.
    if (!r.values.value(QStringLiteral("TheresSelection")).toBool())
        return std::nullopt;
    return RvsChoice{r.values.value(QStringLiteral("RVSCode")).toString(),
                     r.values.value(QStringLiteral("RVSPoints")).toDouble()};
}

void askClearRvs(const RvsLabels &labels)
{
    if (ui::msgBox(QStringLiteral("Are you sure to delete RUV?"), ui::YesNo | ui::Question, QString()) !=
        ui::Answer::Yes)
        return;
    labels.ruv->clear();
    labels.rvs->clear();
    labels.amount->clear();
}

// Asks on the RVS label's trigger; lives as the label's child.
class ClearingFilter final : public QObject
{
public:
    // The labels struct is copied because the filter outlives the call that installs it; the RVS
    // label, as parent, deletes the filter.
    ClearingFilter(const RvsLabels &labels, QEvent::Type trigger)
        : QObject(labels.rvs), m_labels(labels), m_trigger(trigger)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != m_trigger)
            return QObject::eventFilter(watched, event);
        // Asked under ui::guard, as this runs inside Qt's event delivery; the trigger event is
        // consumed whatever the answer.
        ui::guard([this] { askClearRvs(m_labels); });
        return true;
    }

private:
    RvsLabels m_labels;
    QEvent::Type m_trigger;
};

} // namespace

std::optional<RvsChoice> pickRvs(const RvsLabels &labels, RvsScale scale, const PickerOpening &open)
{
    // without a choice (a picker that failed included) the labels show again what they showed
    struct Shown
    {
        // Must stay declared before the texts: members initialise in order, and the texts are read
        // through it, before the labels are cleared below.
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
    // Set only once choose has returned, so an exception leaves it false and the destructor puts
    // the old texts back.
    shown.replaced = choice.has_value();
    return choice;
}

void offerRvsClearing(const RvsLabels &labels, QEvent::Type trigger)
{
    labels.rvs->installEventFilter(new ClearingFilter(labels, trigger));
}

} // namespace computation
