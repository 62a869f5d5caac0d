/*
 * Gathers a month's patient counts from one stored procedure, lets the clerk adjust some of them,
 * and passes the figures to the report viewer. Generate must succeed before Print is enabled, and
 * changing the date clears the counts and disables Print again. The text boxes themselves hold the
 * working figures, so sums parse their text and throw when it is not a number. Print copies the
 * boxes into the shared clsSummary record, which the viewer reads.
 */
#include "reports/mandatory/frmMonthlySummary.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"
#include "reports/mandatory/clsSummary.h"
#include "reports/viewers/frmView.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// A box's whole number, 32 bits; anything else stops the computation naming the box.
qint64 wholeNumber(const QLineEdit *box, const QString &name)
{
    // Blanks around the number are accepted, but an empty box or "1,200" is refused. The result is
    // returned as 64 bits so that callers can add several boxes without overflow before checked32
    // tests the sum.
    bool ok = false;
    const int n = box->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("The number of %1 (\"%2\") is not a whole number.").arg(name, box->text()).toStdString());
    return n;
}

// Holds a computed figure to the same 32-bit range that wholeNumber accepts, so a result written
// to a box can be read back: 2147483647 passes and 2147483648 throws.
QString checked32(qint64 value, const QString &name)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw std::runtime_error(QStringLiteral("The number of %1 is too large.").arg(name).toStdString());
    return QString::number(value);
}

// Boxes made read-only are filled by the program alone; the clerk may type in the others.
QLineEdit *countBox(QWidget *parent, const char *name, bool readOnly)
{
    auto *box = ui::make<QLineEdit>(parent, QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(90);
    return box;
}

} // namespace

frmMonthlySummary::frmMonthlySummary(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMonthlySummary"));
    setWindowTitle(QStringLiteral(" "));
    setEscapeCloses(false);
    // Enter has its own use on this screen: in the previous month's box it computes the patients
    // remaining.
    setEnterMovesFocus(false);

    auto *band = new QWidget(this);
    band->setAutoFillBackground(true);
    band->setStyleSheet(QStringLiteral("background-color: #1f3f7f; color: white;"));
    auto *bandLayout = new QHBoxLayout(band);
    lblTitle =
        ui::make<QLabel>(band, QStringLiteral("lblTitle"), QStringLiteral("Summary of Activities for the Month"));
    QFont big = lblTitle->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblTitle->setFont(big);
    dtDate = ui::make<QDateEdit>(band, QStringLiteral("dtDate"));
    dtDate->setDisplayFormat(QStringLiteral("MM/yyyy"));
    dtDate->setMinimumDate(QDate(1998, 1, 1));
    dtDate->setCalendarPopup(true);
    dtDate->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    bandLayout->addWidget(lblTitle);
    bandLayout->addStretch();
    bandLayout->addWidget(dtDate);

    txtPrevMo = countBox(this, "txtPrevMo", false);
    txtAdmitted = countBox(this, "txtAdmitted", true);
    txtNHIP = countBox(this, "txtNHIP", false);
    txtDischaged = countBox(this, "txtDischaged", false);
    txtTotalDischaged = countBox(this, "txtTotalDischaged", true);
    txtRemaining = countBox(this, "txtRemaining", true);
    txtDirector = ui::make<QLineEdit>(this, QStringLiteral("txtDirector"));
    Label8 = ui::make<QLabel>(this, QStringLiteral("Label8"), QStringLiteral("Medical Director:"));
    // Needed for that Enter key, which eventFilter picks out before the box handles it.
    txtPrevMo->installEventFilter(this);

    auto *grid = new QGridLayout;
    int row = 0;
    // The helper captures row by reference, so its lines and the ones placed by hand below share
    // one counter and must stay in display order.
    auto line = [&](const QString &caption, QWidget *box) {
        grid->addWidget(new QLabel(caption, this), row, 0, 1, 2);
        grid->addWidget(box, row, 2);
        ++row;
    };
    line(QStringLiteral("Number of Patients Remaining Forwarded From Previous month :"), txtPrevMo);
    line(QStringLiteral("Number of Patients Admitted For The Month:"), txtAdmitted);
    grid->addWidget(new QLabel(QStringLiteral("Number of Patients Discharge For The Month:"), this), row++, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("A. NHIP "), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("TOTAL"), this), row, 1, Qt::AlignRight);
    grid->addWidget(txtNHIP, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("B. NON - NHIP"), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("NN"), this), row, 1, Qt::AlignRight);
    grid->addWidget(txtDischaged, row++, 2);
    line(QStringLiteral("Number of Patients Discharge For The Month:"), txtTotalDischaged);
    line(QStringLiteral("Number of Patients Remaining To Be Forwarded To The Succceeding Month :"), txtRemaining);
    grid->addWidget(Label8, row, 0);
    grid->addWidget(txtDirector, row++, 1, 1, 2);

    progBar1 = ui::make<QProgressBar>(this, QStringLiteral("progBar1"));
    progBar1->setTextVisible(false);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(progBar1, 1);
    bottom->addSpacing(20);
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExit);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 8);
    main->addWidget(band);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 0);
    body->addLayout(grid);
    body->addSpacing(8);
    body->addLayout(bottom);
    main->addLayout(body);

    // Enter presses no button: it belongs to the fields.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmMonthlySummary::cmdGenerate_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmMonthlySummary::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmMonthlySummary::cmdExit_Click));
    // The signal also fires when code sets the date, which is why Form_Load raises m_loading
    // around its own change.
    connect(dtDate, &QDateEdit::dateChanged, this, ui::slot(this, &frmMonthlySummary::dtDate_Change));
}

void frmMonthlySummary::Form_Load()
{
    // One instance serves the run: every opening starts empty.
    m_loading = true;
    // Setting today's date under m_loading keeps dtDate_Change from running. The boxes are then
    // emptied below, where that handler would have filled them with "0".
    dtDate->setDate(QDate::currentDate());
    m_loading = false;
    for (QLineEdit *box : {txtPrevMo, txtAdmitted, txtNHIP, txtDischaged, txtTotalDischaged, txtRemaining, txtDirector})
        box->clear();
    progBar1->setRange(0, 100);
    progBar1->setValue(0);
    // Only the caption depends on the client; the name typed beside it goes to the same Director
    // field either way.
    Label8->setText(app::isClient(QStringLiteral("TZVK")) ? QStringLiteral("Hospital Administrator:")
                                                          : QStringLiteral("Medical Director:"));
    // Print stays disabled until Generate has produced figures.
    setButtons(true, false, true);
}

void frmMonthlySummary::setButtons(bool generate, bool print, bool exit)
{
    cmdGenerate->setEnabled(generate);
    cmdPrint->setEnabled(print);
    cmdExit->setEnabled(exit);
}

// Zeros rather than empty text, so that a count the procedure does not return still parses when
// the totals are computed. The director's name is kept.
void frmMonthlySummary::ClearText()
{
    for (QLineEdit *box : {txtAdmitted, txtDischaged, txtPrevMo, txtRemaining, txtTotalDischaged, txtNHIP})
        box->setText(QStringLiteral("0"));
}

// The figures belong to the month they were generated for, so a new date discards them, including
// typed ones, and Print waits for the next Generate.
void frmMonthlySummary::dtDate_Change()
{
    if (m_loading)
        return;
    ClearText();
    cmdPrint->setEnabled(false);
    progBar1->setValue(0);
}

// GenerateData disables all three buttons while it works. An exception would leave them so and the
// clerk could not even exit, so they are restored here before the error is passed on.
void frmMonthlySummary::cmdGenerate_Click()
{
    try {
        GenerateData();
    } catch (...) {
        // After an error the screen can generate again or close; there is nothing to print.
        setButtons(true, false, true);
        throw;
    }
}

// Calls one procedure five times with the same date and a different kind number. The first kind,
// the NHIP discharges, decides whether the month can be printed.
void frmMonthlySummary::GenerateData()
{
    ClearText();
    setButtons(false, false, false);
    ui::BusyCursor busy;
    db::Connection &cn = app::session().SQLConnection();
    // The picker displays month and year but still holds a day, and that day is sent too: opened
    // on 15 March 2024, it sends "03/15/2024".
    const QString date = dtDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString procedure = QStringLiteral("MedicRep_MonthlySummaryActivity");

    const db::Recordset nhip = cn.Call(procedure, {date, QStringLiteral("1")});
    if (nhip.rowCount() > 0) {
        // The range is set only when there are rows, because a progress bar with a range of 0 to 0
        // turns into a busy indicator.
        progBar1->setRange(0, nhip.rowCount());
        for (int i = 0; i < nhip.rowCount(); ++i) {
            progBar1->setValue(i + 1);
            const QVariant v = nhip.value(i, QStringLiteral("PHICBenefit"));
            if (db::Recordset::isNullValue(v))
                throw std::runtime_error("The count of discharges with the insurer's benefit is missing (Null).");
            // Each row overwrites the box, so the last row's value is the one that stays.
            txtNHIP->setText(db::Recordset::toText(v));
        }
        progBar1->setValue(progBar1->maximum());
    }
    const std::pair<const char *, QLineEdit *> kinds[] = {
        {"2", txtAdmitted}, {"3", txtDischaged}, {"4", txtRemaining}, {"5", txtPrevMo}};
    // Paired with kinds by position: kind "2" is read from "No. Admitted", kind "5" from "No.
    // PrevMonth". An entry added to one array needs its partner in the other.
    const char *columns[] = {"No. Admitted", "No. Discharge", "No. Remaining", "No. PrevMonth"};
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const db::Recordset r = cn.Call(procedure, {date, QString::fromLatin1(kinds[k].first)});
        // A kind without a row leaves the "0" that ClearText put there.
        if (!r.Eof())
            kinds[k].second->setText(r.text(QString::fromLatin1(columns[k])));
    }
    // Without NHIP rows the other counts stay visible, but no total is computed and Print remains
    // disabled.
    if (nhip.rowCount() == 0) {
        setButtons(true, false, true);
        return;
    }
    // NHIP and NON-NHIP discharges make the total: 40 and 25 give 65. A value that does not parse
    // throws, and cmdGenerate_Click then restores the buttons.
    txtTotalDischaged->setText(checked32(wholeNumber(txtNHIP, QStringLiteral("NHIP discharges")) +
                                             wholeNumber(txtDischaged, QStringLiteral("NON-NHIP discharges")),
                                         QStringLiteral("discharges for the month")));
    ui::msgBox(QStringLiteral("Finished Processing..."), ui::Information, QStringLiteral("Message"));
    setButtons(true, true, true);
}

// Admitted plus carried over minus discharged: 50 + 12 - 47 = 15. The result replaces the figure
// that Generate fetched. Boxes still empty after opening make it throw, naming the box that could
// not be read.
void frmMonthlySummary::computeRemaining()
{
    txtRemaining->setText(checked32(wholeNumber(txtAdmitted, QStringLiteral("patients admitted")) +
                                        wholeNumber(txtPrevMo, QStringLiteral("patients from the previous month")) -
                                        wholeNumber(txtTotalDischaged, QStringLiteral("discharges for the month")),
                                    QStringLiteral("patients remaining")));
}

// Handles Return and the keypad's Enter in the previous month's box and answers true, so the key
// goes no further. The computation can throw, and it runs inside Qt's event delivery, hence the
// guard around it.
bool frmMonthlySummary::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPrevMo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { computeRemaining(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// The locale is fixed to English so that the printed month does not follow the workstation's
// language: March 2024 gives "MARCH 2024".
QString frmMonthlySummary::monthCaption() const
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(dtDate->date(), QStringLiteral("MMMM yyyy")).toUpper();
}

// Copies the boxes as they stand, without computing again. The record has to be complete before
// the viewer opens, because the report takes its figures from there and not from this screen.
void frmMonthlySummary::cmdPrint_Click()
{
    clsSummary &s = clsSummary::instance();
    s.Month = monthCaption();
    s.PrevMonth = txtPrevMo->text();
    s.Admitted = txtAdmitted->text();
    s.NHIP = txtNHIP->text();
    s.Discharged = txtDischaged->text();
    s.Remaining = txtRemaining->text();
    s.Director = txtDirector->text();
    s.TotalDischarges = txtTotalDischaged->text();
    frmView &v = ui::single<frmView>();
    v.setWhatReport(35);
    ui::showModal(v);
}

void frmMonthlySummary::cmdExit_Click()
{
    close();
}
