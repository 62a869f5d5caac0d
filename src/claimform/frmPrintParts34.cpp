/*
 * Lists claims found by name or admission number, lets the user mark rows, and prints the claim of
 * each marked row through the main report viewer. The hidden PrintMark column holds the state: "2"
 * is selected, "1" is printed before, and another value is unmarked. grdPrint_Click changes it
 * through markRow, and cmdPrint_Click reads it. cmdSearch_Click replaces the list and must run
 * Grid_Init afterwards, which puts back headers, widths and pictures. The two subclasses at the
 * end differ just in the Differences they pass in.
 */
#include "claimform/frmPrintParts34.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "claimform/form2Rules.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridmodel.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace parts34_impl {

// Red sits in the lowest byte: 157 * 65536 + 216 * 256 + 247 = 10344695.
const long selectedColour = 10344695; // BGR of RGB 247, 216, 157

// The legend's pictures: a filled mark, an empty box, a tick.
QPixmap picture(int kind)
{
    QPixmap p(12, 12);
    // A new pixmap starts with undefined content, so it is cleared before the frame is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawRect(1, 1, 9, 9);
    if (kind == 2)
        g.fillRect(3, 3, 6, 6, Qt::darkBlue);
    else if (kind == 1) {
        g.drawLine(3, 6, 5, 8);
        g.drawLine(5, 8, 9, 3);
    }
    return p;
}

// Tells admission numbers from names, and inpatient numbers from outpatient ones. The whole
// trimmed text must convert: "12345" does, while "12345B" and empty text do not. Forms such as
// "12.5" or "1e5" count as numbers too.
bool readsAsNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace parts34_impl

using namespace parts34_impl;

frmPrintParts34::frmPrintParts34(Differences differences, QWidget *parent)
    : ui::Form(parent), m_d(std::move(differences))
{
    // From here on m_d is read, because the parameter was moved from in the initialiser list.
    setObjectName(m_d.name);
    setWindowTitle(m_d.caption);
    // Enter in the search box starts the search through returnPressed, so it is not used to move
    // the focus.
    setEnterMovesFocus(false);
    lblSearch = ui::make<QLabel>(this, QStringLiteral("lblSearch"), QStringLiteral("Search:"));
    auto *hint = ui::make<QLabel>(this, QStringLiteral("lblHint"), QStringLiteral("Type Lastname or Admission #:"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    grdPrint = ui::make<ui::FlexGrid>(this, QStringLiteral("grdPrint"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    imgPrint = ui::make<QLabel>(this, QStringLiteral("imgPrint"));
    imgEmpty = ui::make<QLabel>(this, QStringLiteral("imgEmpty"));
    ImgPrinted = ui::make<QLabel>(this, QStringLiteral("ImgPrinted"));
    // These three labels are the legend and also the source of the grid's cell pictures: Grid_Init
    // and markRow copy their pixmaps. A changed picture therefore changes in both places.
    imgPrint->setPixmap(picture(2));
    imgEmpty->setPixmap(picture(0));
    ImgPrinted->setPixmap(picture(1));

    auto *root = new QGridLayout(this);
    root->addWidget(hint, 0, 1, 1, 2);
    root->addWidget(lblSearch, 1, 0);
    root->addWidget(txtSearch, 1, 1);
    root->addWidget(cmdSearch, 1, 2);
    root->addWidget(grdPrint, 2, 0, 1, 3);
    auto *legend = new QHBoxLayout;
    for (auto [image, text] : {std::pair{imgPrint, "Selected Patient"}, std::pair{imgEmpty, "Unselected Patient"},
                               std::pair{ImgPrinted, "Already Printed"}}) {
        legend->addWidget(image);
        legend->addWidget(new QLabel(QString::fromLatin1(text), this));
        legend->addSpacing(12);
    }
    legend->addStretch(1);
    legend->addWidget(cmdPrint);
    legend->addWidget(cmdExit);
    root->addLayout(legend, 3, 0, 1, 3);
    root->setRowStretch(2, 1);
    resize(ui::twipsToPixels(9800), ui::twipsToPixels(6500));

    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmPrintParts34::cmdSearch_Click));
    connect(txtSearch, &QLineEdit::returnPressed, this, ui::slot(this, &frmPrintParts34::cmdSearch_Click));
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Typed characters enter the box in upper case.
        if (text != text.toUpper()) {
            // setText moves the cursor to the end, so the position is kept and put back; otherwise
            // typing in the middle of a word would jump. setText does not emit textEdited, so this
            // handler does not call itself, but it does emit textChanged, which searches the list
            // with the upper-case text.
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(text.toUpper());
            txtSearch->setCursorPosition(at);
        }
    });
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmPrintParts34::txtSearch_Change));
    connect(grdPrint, &ui::FlexGrid::Click, this, ui::slot(this, &frmPrintParts34::grdPrint_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmPrintParts34::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

void frmPrintParts34::Form_Load()
{
    txtSearch->setFocus();
    // Gives the empty grid its headers and widths before the first search.
    Grid_Init();
}

void frmPrintParts34::Grid_Init()
{
    grdPrint->setRedraw(false);
    // The format string names six columns and would drop the hidden four of a loaded list,
    // so it is given once; later the headers are written over the result's column names.
    if (grdPrint->Cols() != ColumnCount) {
        grdPrint->setFormatString(
            QStringLiteral(" |<Adm. # |<Patient Name |< Confinement Period |< Member Number |<Computed By"));
        // The format string leaves six columns; the loops below and the hidden columns need all
        // ten.
        grdPrint->setCols(ColumnCount);
    }
    const char *headers[ColumnCount] = {
        "", "Adm. #", "Patient Name", " Confinement Period", " Member Number", "Computed By", "", "", "", ""};
    for (int c = 0; c < ColumnCount; ++c)
        grdPrint->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    // Width 0 hides the last four columns. They must stay in the grid, because ComputingUser (6)
    // and PrintMark (8) are read from them when printing.
    const int widths[ColumnCount] = {250, 800, 2500, 1500, 1500, 2500, 0, 0, 0, 0};
    for (int c = 0; c < ColumnCount; ++c)
        grdPrint->setColWidth(c, widths[c]); // twips, as given
    // Row 0 is the header. Loaded rows marked "1" get the tick and the printed colour, the others
    // the empty box.
    for (int r = 1; r < grdPrint->Rows(); ++r) {
        if (grdPrint->TextMatrix(r, PrintMark) == QLatin1String("1")) {
            grdPrint->setCellPicture(r, Marker, ImgPrinted->pixmap());
            for (int c = 0; c < ColumnCount; ++c)
                grdPrint->setCellBackColor(r, c, ui::vbColor(m_d.printedColour));
        } else {
            grdPrint->setCellPicture(r, Marker, imgEmpty->pixmap());
        }
    }
    grdPrint->setRedraw(true);
}

void frmPrintParts34::cmdSearch_Click()
{
    const QString text = txtSearch->text().trimmed();
    // The second argument tells the procedure how to search: "2" for a number such as 12345, "1"
    // for a name. An empty box also goes out as "1".
    const QString kind = !text.isEmpty() && readsAsNumber(text) ? QStringLiteral("2") : QStringLiteral("1");
    db::Recordset rows;
    try {
        rows = app::cn().Call(m_d.listProcedure, {text, kind});
    } catch (const db::Error &) {
        // The plain throw passes the same error on to the caller. Without the flag the search ends
        // here and the former list stays in place.
        if (m_d.showSearchErrors)
            throw;
        return;
    }
    // No match also leaves the former list and its marks as they were.
    if (rows.rowCount() == 0)
        return;
    grdPrint->setEnabled(true);
    grdPrint->setRedraw(false);
    grdPrint->Clear();
    grdPrint->setFixedRows(1);
    grdPrint->setFixedCols(0);
    grdPrint->fillRecordset(rows, 0);
    // txtSearch_Change reads this count to decide whether jumping to a row is worthwhile.
    m_loadedRows = rows.rowCount();
    // Must follow the fill: it writes the headers over the result's column names, paints the rows
    // from their marks, and turns redrawing on again.
    Grid_Init();
}

// Moves to the first row that starts with the typed text, without asking the database. It works on
// the loaded list, so a text that matches no row leaves the position alone.
void frmPrintParts34::txtSearch_Change()
{
    // A list of five rows or fewer is not scrolled; the jump starts with six.
    if (m_loadedRows <= 5)
        return;
    const QString text = txtSearch->text();
    // Typing "12" compares the first two characters of the admission number, typing "AB" those of
    // the patient name. Empty text counts as a name and matches row 1, so clearing the box goes
    // back to the top.
    const int col = readsAsNumber(text) ? AdmNo : PatientName;
    grdPrint->setRedraw(false);
    for (int r = 1; r < grdPrint->Rows(); ++r) {
        // The comparison is case-sensitive and relies on the box turning typed text into upper
        // case.
        if (grdPrint->TextMatrix(r, col).left(text.size()) == text) {
            grdPrint->setRow(r);
            grdPrint->setTopRow(r);
            break;
        }
    }
    grdPrint->setRedraw(true);
}

bool frmPrintParts34::CheckAlreadyPrinted(const QString &idNum)
{
    // A count of 1 or more is printed.
    const db::Recordset r = app::cn().Open(QStringLiteral("SELECT CountPrinting FROM tbMedActual WHERE IDNum = :idNum"),
                                           {{QStringLiteral(":idNum"), idNum.trimmed()}});
    // An admission without a row in tbMedActual counts as not printed.
    return !r.Eof() && db::toInt(r.Fields(QStringLiteral("CountPrinting"))) >= 1;
}

// Sets a row's mark and its look together, so the picture and colour cannot drift from the value
// cmdPrint_Click tests. A mark other than "1" or "2" gives the empty box and the palette's normal
// background.
void frmPrintParts34::markRow(int row, const QString &mark)
{
    grdPrint->setTextMatrix(row, PrintMark, mark);
    const bool selected = mark == QLatin1String("2");
    const bool printed = mark == QLatin1String("1");
    grdPrint->setCellPicture(row, Marker,
                             selected  ? imgPrint->pixmap()
                             : printed ? ImgPrinted->pixmap()
                                       : imgEmpty->pixmap());
    const QColor colour = selected  ? ui::vbColor(selectedColour)
                          : printed ? ui::vbColor(m_d.printedColour)
                                    : QApplication::palette().color(QPalette::Base);
    for (int c = 0; c < ColumnCount; ++c)
        grdPrint->setCellBackColor(row, c, colour);
}

// Switches a row between selected and not selected. A row marked "1" becomes "2" on the first
// click, and the second click gives "1" or "0". The old mark is overwritten by then, so the
// database is asked whether the claim was printed, and just when reselectAsPrinted is set.
void frmPrintParts34::grdPrint_Click()
{
    const int row = grdPrint->Row();
    // Leaves out the header row and rows without an admission number, which have nothing to print.
    if (row < 1 || row >= grdPrint->Rows() || grdPrint->TextMatrix(row, AdmNo).isEmpty())
        return;
    const QString mark = grdPrint->TextMatrix(row, PrintMark);
    if (mark != QLatin1String("2"))
        markRow(row, QStringLiteral("2"));
    else if (m_d.reselectAsPrinted && CheckAlreadyPrinted(grdPrint->TextMatrix(row, AdmNo)))
        markRow(row, QStringLiteral("1"));
    else
        markRow(row, QStringLiteral("0"));
}

// Prints the rows marked "2" from top to bottom. For each one the charges are computed first, then
// the totals and patient data are read, the claim is recorded as printed, and the viewer is
// opened. An error ends the loop, so the rows below it are not reached.
void frmPrintParts34::cmdPrint_Click()
{
    db::Connection &cn = app::cn();
    grdPrint->setRedraw(false);
    // The destructor turns redrawing on again however the method ends, also when a database call
    // throws.
    struct Resume
    {
        ui::FlexGrid *grid;
        ~Resume() { grid->setRedraw(true); }
    } resume{grdPrint};
    for (int row = 1; row < grdPrint->Rows(); ++row) {
        if (grdPrint->TextMatrix(row, PrintMark) != QLatin1String("2"))
            continue;
        const QString a = grdPrint->TextMatrix(row, AdmNo);
        const QString u = grdPrint->TextMatrix(row, ComputingUser);
        QString deduction, fee, hospNum, roomId;
        cn.Call(QStringLiteral("Medic_CreateTempTable"), {a, u});
        // An admission number that reads as a number is an inpatient; one with a letter, such as
        // "12345B", is an outpatient. This picks the computing procedure here and the patient
        // table below.
        const bool inPatient = readsAsNumber(a);
        cn.Call(inPatient ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
                {a, u});
        if (m_d.totals) {
            const db::Recordset t = cn.Call(QStringLiteral("Medic_GetDeductionAndPF"), {a});
            if (!t.Eof()) {
                // A zero amount becomes empty text and not "0.00"; 1234.5 becomes "1,234.50".
                auto amount = [](const QVariant &v) {
                    const values::Money m = values::Money::fromVariant(v);
                    return m.centavos == 0 ? QString() : form2::amountText(m);
                };
                deduction = amount(t.Fields(QStringLiteral("TotalSolvanta")));
                fee = amount(t.Fields(QStringLiteral("TotalPF")));
            }
        }
        // The hospital number and room the request carries (both dialogs look them up).
        if (inPatient) {
            const db::Recordset p =
                cn.Open(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = :idNum"),
                        {{QStringLiteral(":idNum"), a}});
            if (!p.Eof()) {
                hospNum = p.text(QStringLiteral("HospNum"));
                roomId = p.text(QStringLiteral("RoomID"));
            }
        } else {
            const db::Recordset p =
                cn.Open(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = :idNum"),
                        {{QStringLiteral(":idNum"), a}});
            if (!p.Eof()) {
                hospNum = p.text(QStringLiteral("HospNum"));
                // Outpatients have no room looked up, so a fixed text takes its place. If no
                // patient row is found, number and room both stay empty.
                roomId = QStringLiteral("OPD");
            }
        }
        // Sets the count to 1 and does not add to it; 1 is enough for CheckAlreadyPrinted.
        cn.Execute(QStringLiteral("UPDATE tbMedActual SET CountPrinting = 1 WHERE IDNum = :idNum"),
                   {{QStringLiteral(":idNum"), a}});
        QVariantMap request{{QStringLiteral("PatientName"), grdPrint->TextMatrix(row, PatientName)},
                            {QStringLiteral("TotalDeduction"), deduction},
                            {QStringLiteral("TotalPF"), fee},
                            {QStringLiteral("UserID"), u},
                            {QStringLiteral("IdNum"), a},
                            {QStringLiteral("HospNum"), hospNum},
                            {QStringLiteral("RoomID"), roomId},
                            {QStringLiteral("ReportType"), 0},
                            {QStringLiteral("Direct"), false}};
        // Report 61 is for claims with distributed slashing, and report 2 for the rest. For client
        // TQRW, a distributed claim of package 4 goes to report 2 as well, with ReportType 1
        // replacing the 0 set above.
        if (app::hospital().isAllowDistributeSlashing && mdlMembers::IsSlashingDistributed(a)) {
            const bool newborn = app::clientCode() == QLatin1String("TQRW") && mdlMembers::GetPackageID(a) == 4;
            request.insert(QStringLiteral("WhatReport"), newborn ? 2 : 61);
            if (newborn)
                request.insert(QStringLiteral("ReportType"), 1);
        } else {
            request.insert(QStringLiteral("WhatReport"), 2);
        }
        screenRequests::open({screens::frmView, request, true});
        // Takes the row out of the selection, so the next press of Print does not repeat it.
        // Without the flag the row keeps its "2" and is printed again.
        if (m_d.unmarkAfterPrint)
            markRow(row, QStringLiteral("0"));
    }
}

// The values follow the field order of Differences. The printed colour equals selectedColour, so
// here the picture alone tells a selected row from a printed one. Totals are sent, rows stay
// selected after printing, and search errors are shown.
frmContinuousPrint::frmContinuousPrint(QWidget *parent)
    : frmPrintParts34({QStringLiteral("frmContinuousPrint"), QStringLiteral("Continuous Printing"),
                       QStringLiteral("Medic_GetComputedClaims"), 10344695, true, true, false, true},
                      parent)
{}

// Here a second click gives "0" without asking the database, no totals are sent, printed rows are
// unmarked, and a failed search ends silently.
frmFiledClaimsPrint::frmFiledClaimsPrint(QWidget *parent)
    : frmPrintParts34({QStringLiteral("frmFiledClaimsPrint"),
                       QStringLiteral("Printing of Part 3 and  4  (Filed Claims)"),
                       QStringLiteral("Medic_GetComputedFiledClaims"), 11393954, false, false, true, false},
                      parent)
{}
