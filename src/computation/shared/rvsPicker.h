#pragma once

#include "platform/ui/screenRequests.h"

#include <QEvent>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

// The RVS button and the RVS label of every computation screen's doctors' frame.
namespace computation {

// The doctors' frame's labels of the procedure: its RVS code, its RUV and the RUV's amount.
struct RvsLabels
{
    QLabel *rvs = nullptr;
    QLabel *ruv = nullptr;
    QLabel *amount = nullptr;
};

// The procedure the clerk chose: its code and relative unit value, as the picker gives them.
struct RvsChoice
{
    QString code;
    double points = 0;
};

// The list the RVS button shows: the relative value scale (`frmRVS`) or the old scale's units
// (admissions before 1 April 2009).
enum class RvsScale { Current, Old };
// How a screen opens `frmRVS` (its own modal opening, so that its checks follow it); none: as requested.
using PickerOpening = std::function<screenRequests::Result(screens::Name, const QVariantMap &)>;

// The RVS button's pick. The labels stand empty while the picker shows; the clerk's choice is answered
// for the screen to write into the labels and allocate the fees from. A picker closed without a choice
// answers nothing, whatever an earlier showing chose, and puts the three labels back as they were.
std::optional<RvsChoice> pickRvs(const RvsLabels &labels, RvsScale scale = RvsScale::Current,
                                 const PickerOpening &open = {});

// The RVS label asks "Are you sure to delete RUV?" on the clerk's `trigger` (its click or its
// double-click) and takes that event; Yes empties the RUV, RVS and amount labels, the doctors' fees stay.
void offerRvsClearing(const RvsLabels &labels, QEvent::Type trigger);

} // namespace computation
