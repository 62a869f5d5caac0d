/*
 * Builds two warning strips and a hidden benefits list that lies over the patient details, and
 * wires the buttons that open and close the list. Nothing here looks at the visit: whether a strip
 * applies and what the grid holds is left to the caller.
 */
#include "computation/outpatient_shared/visitNotices.h"

#include "computation/outpatient_shared/twips.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace outpatient {

void VisitNotices::build(QWidget *body)
{
    // The other strip ends at 9480 + 435 = 9915, which leaves 15 twips between the two.
    within90Days = ui::make<QFrame>(body, QStringLiteral("Picture1"));
    within90Days->setGeometry(twipsRect(60, 9930, 7680, 435));
    (new QLabel(QStringLiteral("This patient has previous confinement w/in 90 days"), within90Days))
        ->setGeometry(twipsRect(90, 60, 5800, 300));
    details = ui::make<QPushButton>(within90Days, QStringLiteral("cmdDetails"), QStringLiteral("Details"));
    details->setGeometry(twipsRect(6300, 30, 1300, 375));
    otherHospital = ui::make<QFrame>(body, QStringLiteral("Picture2"));
    otherHospital->setGeometry(twipsRect(60, 9480, 7680, 435));
    (new QLabel(QStringLiteral("This patient has previous confinement in other hospital"), otherHospital))
        ->setGeometry(twipsRect(90, 60, 5800, 300));
    list = ui::make<QPushButton>(otherHospital, QStringLiteral("cmdlist"), QStringLiteral("List"));
    list->setGeometry(twipsRect(6300, 30, 1300, 375));
    for (QFrame *p : {within90Days, otherHospital}) {
        p->setFrameShape(QFrame::Box);
        // The selector names QLabel, so the buttons inside the strips keep their normal look.
        p->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    }

    benefits = ui::make<QGroupBox>(body, QStringLiteral("fraBenefitsLeft"), QStringLiteral("Benefits List"));
    benefits->setGeometry(twipsRect(60, 510, 7680, 2870));
    benefitsGrid = ui::make<ui::FlexGrid>(benefits, QStringLiteral("grdBenefits"));
    benefitsGrid->setGeometry(twipsRect(120, 270, 7440, 2200));
    benefitsClose = ui::make<QPushButton>(benefits, QStringLiteral("cmdBenefitsExit"), QStringLiteral("x"));
    benefitsClose->setGeometry(twipsRect(7140, 2490, 420, 330));
    // The list covers other controls of the body, which would show through an unfilled group box.
    benefits->setAutoFillBackground(true);
    benefits->hide();

    // The frame is the connection's context, so the handler ends with it. `raise` is needed at
    // each opening because siblings created after the list would otherwise be drawn above it.
    QObject::connect(details, &QPushButton::clicked, benefits, [this] {
        benefits->setVisible(!benefits->isVisible());
        benefits->raise();
    });
    QObject::connect(benefitsClose, &QPushButton::clicked, benefits, &QWidget::hide);
}

} // namespace outpatient
