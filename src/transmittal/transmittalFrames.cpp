/*
 * Builds the frames, option groups, type list and pick pictures that the transmittal screens have
 * in common. The builders hand their widgets back through reference parameters, and the option
 * groups number their buttons by array index, so the array, the group id and the caption order
 * must stay in step. The visibility and letter functions rely on those same positions. Clients
 * with case types fill the type list from the database, the others from the loaded benefit types.
 */
#include "transmittal/transmittalFrames.h"

#include "transmittal/transmittalQueries.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace transmittalFrames {

QGroupBox *admissionEntry(QWidget *parent, QLineEdit *&txtAdmNum, QPushButton *&cmdAdd)
{
    auto *frame = ui::make<QGroupBox>(parent, QStringLiteral("fraAdmNum"), QStringLiteral("&1. Admission No. Entry"));
    txtAdmNum = ui::make<QLineEdit>(frame, QStringLiteral("txtAdmNum"));
    // One confinement number whole: ten digits, and the letter of a visit or a direct filing.
    txtAdmNum->setMaxLength(11);
    cmdAdd = ui::make<QPushButton>(frame, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    // Built with the frame as parent, the layout installs itself there; the stretch of 1 gives the
    // spare width to the number box.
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

namespace transmittalFrames_impl {

// Caption, array slot, object name and group id all come from the same index i: with name
// "optAll", i = 2 makes "optAll(2)" with group id 2.
template<size_t N>
void options(QWidget *parent, QBoxLayout *layout, QButtonGroup *group, std::array<QRadioButton *, N> &options,
             const char *name, const std::array<const char *, N> &captions)
{
    for (size_t i = 0; i < N; ++i) {
        options[i] = ui::make<QRadioButton>(parent, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i),
                                            QString::fromLatin1(captions[i]));
        group->addButton(options[i], int(i));
        layout->addWidget(options[i]);
    }
}

} // namespace transmittalFrames_impl

void patientOptions(QWidget *parent, QBoxLayout *layout, QButtonGroup *group, std::array<QRadioButton *, 4> &options,
                    const char *last)
{
    transmittalFrames_impl::options<4>(parent, layout, group, options, "optAll", {"&All", "&I.P.", "&O.P.", last});
}

void batchOptions(QWidget *parent, QBoxLayout *layout, QButtonGroup *group, std::array<QRadioButton *, 5> &options)
{
    transmittalFrames_impl::options<5>(parent, layout, group, options, "OptCancer",
                                       {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"});
}

void showClientBatchOptions(const std::array<QRadioButton *, 5> &options, const QString &client)
{
    // These are positions in batchOptions' caption list; 0 and 2 are not touched, so they show at
    // every client.
    for (int i : {1, 3, 4})
        options[size_t(i)]->setVisible(client == transmittal::TWK);
}

int letterBatchChoice(const std::array<QRadioButton *, 5> &options)
{
    return options[0]->isChecked() ? 0 : options[2]->isChecked() ? 2 : -1;
}

void uncheck(QButtonGroup *group, QAbstractButton *button)
{
    if (!button->isChecked())
        return;
    // Silences the button's own signals, so that its toggled handlers do not run for this change.
    const QSignalBlocker block(button);
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted for the one call and then restored.
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
}

// Items are appended and the combo is not emptied first, so a second call on the same combo would
// list the types twice.
void fillTypes(QComboBox *combo, const QString &client)
{
    if (transmittal::usesCaseTypes(client)) {
        const db::Recordset r = transmittalQueries::caseTypes(app::cn());
        for (int i = 0; i < r.rowCount(); ++i)
            combo->addItem(db::Recordset::toText(r.value(i, 1)));
        return;
    }
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // Item counts from 1 while the combo counts from 0, so combo index 0 shows Item(1).
    for (int i = 1; i <= types.Count(); ++i)
        combo->addItem(types.Item(i).Description);
}

QPixmap markPicture(int state)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(1, 1, 9, 9);
    if (state == 1) {
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(3, 6, 5, 9);
        p.drawLine(5, 9, 9, 3);
    } else if (state == 2) {
        // The fill covers pixels 3 to 8 and the outline runs along 1 and 10, which leaves a
        // one-pixel gap all round. A state other than 1 or 2 keeps the bare outline.
        p.fillRect(3, 3, 6, 6, Qt::darkBlue);
    }
    return pm;
}

} // namespace transmittalFrames
