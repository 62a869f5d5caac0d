#include "transmittal/transmittalFrames.h"

#include "platform/ui/form.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace transmittalFrames {

QGroupBox *admissionEntry(QWidget *parent, QLineEdit *&txtAdmNum, QPushButton *&cmdAdd)
{
    auto *frame = ui::make<QGroupBox>(parent, QStringLiteral("fraAdmNum"), QStringLiteral("&1. Admission No. Entry"));
    txtAdmNum = ui::make<QLineEdit>(frame, QStringLiteral("txtAdmNum"));
    // One confinement number whole: ten digits, and the letter of a visit or a direct filing.
    txtAdmNum->setMaxLength(11);
    cmdAdd = ui::make<QPushButton>(frame, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(txtAdmNum, 1);
    layout->addWidget(cmdAdd);
    return frame;
}

QGroupBox *transmittalDate(QWidget *parent, QDateEdit *&dpTransDate)
{
    auto *frame = ui::make<QGroupBox>(parent, QStringLiteral("fraTransDate"), QStringLiteral("&3. Transmittal Date"));
    dpTransDate = ui::make<QDateEdit>(frame, QStringLiteral("dpTransDate"));
    dpTransDate->setCalendarPopup(true);
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    (new QHBoxLayout(frame))->addWidget(dpTransDate);
    return frame;
}

} // namespace transmittalFrames
