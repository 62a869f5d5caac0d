#pragma once

#include "demoDesk.h"

#include "platform/ui/screenNames.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

class QDialog;
class QWidget;
namespace ui {
class GridEntry;
}

// A demo claim taken through the desk as a clerk takes it: computed, entered, printed on Claim Form 2,
// transmitted, paid and followed up, each step through the real screens, opened by name as the main
// window and the report window open them. Each step answers what the clerk saw on the screens.
namespace screenstest {

// The demo desk with every subsystem's screens registered as the program registers them at start,
// and the report windows reading the signed-in session and the report files.
class ClaimDesk : public DemoDesk
{
protected:
    void SetUp() override;
};

// Rows of a grid as shown, from row 1 (the header row left out), each row's cells from column 0.
using GridRows = QList<QStringList>;
GridRows rowsOf(ui::GridEntry *grid);

// Types a value into a grid cell as the clerk does: the cell chosen, the text typed, Enter.
void typeInCell(ui::GridEntry *grid, int row, int col, const QString &text);

// An amount as a screen or a form shows it (" 16800.00", "40,681.00", "3000"), written plainly
// with two decimals ("16800.00", "40681.00", "3000.00"); a text that is no amount stays as it is.
QString plain(const QString &shown);

// Answers the screens shown modally while a step runs: each showing of a screen (its class name)
// takes the next hand-off queued for it; a screen without one is closed at once, as Cancel.
class ScreenScript
{
public:
    ScreenScript();
    ~ScreenScript();
    ScreenScript(const ScreenScript &) = delete;
    ScreenScript &operator=(const ScreenScript &) = delete;

    ScreenScript &on(const QString &screen, std::function<void(QDialog &)> handOff);
    QStringList shown; // class names of the screens shown, in order

private:
    QMap<QString, QList<std::function<void(QDialog &)>>> m_handOffs;
};

// ---- computation ------------------------------------------------------------------------------

struct Computation
{
    screens::Name screen; // the computation screen of the claim's kind
    QString idNum;
    QString caseType = QStringLiteral("A"); // caption of the case option ("A" to "D"); empty: as it opens
    QString caseRate{};                     // picked through the first "..." by its name; empty: none
    bool caseRateFromList = false;          // the case rate chosen from the first slot's list instead
    bool caseUnticked{};                    // the ticked case option clicked again, so that none is ticked
};

// Opens the computation screen as "Automatic Computation" does, chooses the case type and the case
// rate, goes through slashing where the case rate leaves Save off until then, and clicks Save.
// Answers the computation grid (geCompute) as it stood when Save was clicked: each row's caption,
// bill, insurer share and patient share, the totals row last; `shown` takes the class names of the
// screens shown.
GridRows compute(const Computation &c, QStringList *shown = nullptr);

// ---- a screen's controls ----------------------------------------------------------------------

// What a control shows: a box's text, a tick ("ticked" or "unticked"; "" for a plain button), a
// list's choice, a spin box's or a label's text, or a list's rows (cells joined by "|", rows by
// new lines).
QString shownText(const QWidget &control);

// The page of the screen's tabs ("stMed") that holds the control comes to the front, as the clerk
// clicks its tab; a control outside the tabs leaves them as they are.
void showPageOf(QDialog &screen, const QWidget *control);

// ---- entry screen -----------------------------------------------------------------------------

// Opens the entry screen on the claim by name, as the main window does, and runs `work` on it;
// `more` hands off the screens it opens meanwhile. Answers the class names of the screens shown.
QStringList onEntry(screens::Name screen, const QString &idNum, std::function<void(QDialog &)> work,
                    std::function<void(ScreenScript &)> more = {});

struct DiagnosisLine
{
    int row;
    QString text;
    QString icdCode;
};

struct DoctorLine
{
    int row; // the row of the doctor's role and number in the doctors grid
    QString code;
    QString actualFee;    // typed in "Actual" and entered; the screen fills the shares where it computes them
    QString insurerFee{}; // typed and entered after the actual fee, where the clerk types the shares
    QString patientFee{};
};

struct Entry
{
    screens::Name screen; // the entry screen of the claim's kind
    QString idNum;
    QList<DiagnosisLine> diagnoses; // typed into the final diagnosis grid
    QString firstCaseRate;          // typed in the first case-rate code box, where the screen has one
    QList<DoctorLine> doctors;
    QString days{}; // typed in the confinement days box when not null ("0" for a visit of one day)
};

struct EntrySeen
{
    GridRows charges;    // the charges grid as the screen opened
    GridRows doctors;    // the doctors grid when Save was clicked
    bool closed = false; // the screen closed after the save
};

// Opens the entry screen on the claim, types the diagnoses, case-rate code and doctors as the
// clerk does (Enter after each fee), and clicks Save.
EntrySeen completeEntry(const Entry &e);

// ---- Claim Form 2 -----------------------------------------------------------------------------

struct Form2
{
    QMap<int, QStringList> fields; // each parameter field's values, by its number on the form
    QStringList printed;           // every text the previewed form shows, in order
    QString caption;               // the preview's caption
    QStringList previews;          // the class names of every window shown by the print, in order

    QString field(int number) const { return fields.value(number).value(0); }
    QString last(int number) const { return fields.value(number).isEmpty() ? QString() : fields.value(number).last(); }
};

// Opens the entry screen on the claim and clicks "Print Form 2", on the printed format (where the
// screen asks for the format first, "Printed" and "Print"); answers the form the preview shows.
Form2 printForm2(screens::Name entryScreen, const QString &idNum);

// ---- Claim Form 3 -----------------------------------------------------------------------------

// Every text Claim Form 3 of the claim prints, each of its four definitions as the clerk reaches it:
// the front and the back through the Claim Form 3 dialog's two buttons, the maternity and the
// non-maternity care package through the main window's menu entries (report 64 of the main viewer,
// `ReportType` 3 and 4, sent straight to it).
struct ClaimForm3
{
    QStringList front, back, maternity, nonMaternity;
};
ClaimForm3 printClaimForm3(const QString &idNum);

// The texts the form prints in its case-type box, between "19. Case Type" and "20. RVS Code": the
// letters of the boxes with an "X" before the ticked one.
QStringList caseTypeBoxes(const Form2 &form);

// ---- transmittal ------------------------------------------------------------------------------

struct Letter
{
    QString transmittalNum; // the number the claim received
    QString count;          // the letter's count beside "Claims in this transmittal:"
    QString counted;        // the count the letter was handed ("(counted: n)")
    QStringList claimRows;  // the confinement numbers of the letter's rows
    QStringList printed;    // every text the letter shows
};

// Opens the transmittal screen, takes the claim's patient type ("Case Rate" or "Fee For Service"),
// adds the claim by its number and runs the final transmittal; answers the letter it shows.
Letter transmit(const QString &idNum, bool caseRate);
// The same with the transmittal dated on `day` ("Date of Transmittal") before the claim is added: a
// day on which the claim's kind has no other transmittal, so that the run numbers a letter of its
// own rather than handing its claims to the batch screen.
// With `directFiling` the clerk ticks "Direct Filing" too: the letter is the long-paper one, printed
// as soon as it shows.
Letter transmit(const QString &idNum, bool caseRate, const QDate &day, bool directFiling = false);

// ---- payments ---------------------------------------------------------------------------------

// A receipt of the cashier's for the insurer's cheque (the cashier's section writes it).
void cashierReceipt(const QString &number, double amount);

// Opens the payment list of the claim, clicks "New" and enters the payment on the receipt: its
// number, then the category amounts in the order room and board, drugs, X-ray/lab/others, O.R.,
// each entered; clicks Save.
void postPayment(const QString &idNum, const QString &receipt, const QStringList &categories);

struct PaymentListView
{
    QString claimDate;     // "Date of Claim"
    QString account;       // "Acc. #"
    QString hospitalClaim; // "Total Hospital Claim"
    QString deduction;     // "Total Deduction"
    QString balance;       // the balance (or refund) figure
    QString balanceCaption;
    QString status;    // "Under Paid", "Fully Paid" or "Over Paid"
    GridRows payments; // OR number, date, amount
};

PaymentListView paymentList(const QString &idNum);

// ---- receivables ------------------------------------------------------------------------------

// The texts of the claim's row in the receivables report of a payment status (1 under paid, 2 over
// paid, 3 fully paid, 4 unpaid) of the claims discharged in the month, opened as the report window's
// menu entry opens it and generated for the month's first to last day; `updated` takes the entry
// that counts every payment up to today ("... Updated"), else only the payments within the month.
// Empty when the claim has no row.
QStringList receivablesRow(const QString &idNum, int reportType, const QDate &month, bool updated);

// ---- figures (the out-patient and direct-filing tests) ---------------------------------------

// The plain amounts of one column of grid rows, from the first row to the last (counted from 1).
QStringList amountsOf(const GridRows &rows, int col, int first, int last);

// The texts, in order.
QStringList textsOf(std::initializer_list<const char *> texts);

// One claim's charges in three columns, each from room and board on, and the three totals.
struct ChargeFigures
{
    QStringList actual, insurer, patient;
    QStringList totals;
};

// The entry screen's charges grid: columns 1 to 3 from row 1 on, as many rows as given, in plain
// amounts, then the totals row (row 6) of the three columns.
void expectEntryCharges(const GridRows &charges, const ChargeFigures &expected);

// Claim Form 2's charges: actual (fields 30 to 34), hospital claim (35 to 39) and patient claim (40
// to 44), as printed, then fields 45 to 47 (the actual total, field 46, the patient total).
void expectForm2Charges(const Form2 &form, const ChargeFigures &expected);

// ---- transmitted and paid in full (the out-patient and direct-filing tests) ---------------------

// What the clerk is to see once a computed and entered claim is transmitted on a letter of its own
// and the insurer's payment of its saved share is posted on a receipt.
struct PaidInFull
{
    bool caseRate = false;  // transmitted under "Case Rate", else "Fee For Service"
    QDate transmitted{};    // the transmittal date; none: today, as the screen opens
    QString receipt;        // the insurer's receipt
    QStringList categories; // the payment typed per category: room and board, drugs, X-ray/lab/others, O.R.
    QDate month;            // the month of the receivables report
    QString hospitalClaim;  // "Total Hospital Claim", before and after the payment (plain)
    QString deduction;      // "Total Deduction" after the payment (plain)
    QString payment;        // the payment's amount on the list (plain)
    QStringList receivable; // the last three texts of the claim's fully paid receivables row
};

// Transmits the claim with whatever else is held for transmittal of its kind, looks at its payment
// list, posts the payment on a cashier's receipt of the categories' sum, looks again and reads its
// row of the month's fully paid receivables (every payment counted), checking each against
// `expected`: a letter that lists the claim and counts the rows it lists, Under Paid before, Fully
// Paid with " 0.00 " after. The claim is an out-patient visit entered today.
void expectTransmittedAndPaid(const QString &idNum, const PaidInFull &expected);

} // namespace screenstest

namespace screenstest {

// ---- the main window's payment entry (the direct-filing test) -----------------------------------

// On the main window's fifth tab with "Direct Filer" chosen, searches the claim by `search` (last
// name or number), clicks its row and gives "Payment Entry" as the clerk does; answers the class
// names of the screens that opened.
QStringList paymentEntryOfDirectFiler(const QString &idNum, const QString &search);

} // namespace screenstest

// Failures name a text as the clerk reads it, not its code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
