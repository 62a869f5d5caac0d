/*
 * Lists receipts in one grid and the claims of the picked receipt in a second, and opens a report
 * from them. Form_Load resets the widgets with m_loading set and then loads once; afterwards a
 * change of type, search text or the All box leads to LoadORList, which selects the first receipt
 * and calls LoadORDetails. Both loaders choose between two stored procedures by the state of
 * chkAll, so that box and the current row of the receipt grid are the shared state to watch.
 */
#include "payments/frmORList.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmORList::frmORList(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("O.R. Information"));
    auto *fraType = ui::make<QGroupBox>(this, QStringLiteral("fraType"), QStringLiteral("&Solvanta Type"));
    cmbType = ui::make<QComboBox>(fraType, QStringLiteral("cmbType"));
    chkAll = ui::make<QCheckBox>(fraType, QStringLiteral("chkAll"), QStringLiteral("All"));
    auto *typeRow = new QHBoxLayout(fraType);
    typeRow->addWidget(cmbType, 1);
    typeRow->addWidget(chkAll);

    auto *fraSearch = ui::make<QGroupBox>(this, QStringLiteral("fraSearch"), QStringLiteral("&Search"));
    OptByOR = ui::make<QRadioButton>(fraSearch, QStringLiteral("OptByOR"), QStringLiteral("OR"));
    OptByDate = ui::make<QRadioButton>(fraSearch, QStringLiteral("OptByDate"), QStringLiteral("Date"));
    txtSearch = ui::make<QLineEdit>(fraSearch, QStringLiteral("txtSearch"));
    lblFrom = ui::make<QLabel>(fraSearch, QStringLiteral("lblFrom"), QStringLiteral("From"));
    lblTo = ui::make<QLabel>(fraSearch, QStringLiteral("lblTo"), QStringLiteral("To"));
    dpStart = ui::make<QDateEdit>(fraSearch, QStringLiteral("dpStart"));
    dpEnd = ui::make<QDateEdit>(fraSearch, QStringLiteral("dpEnd"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    auto *searchRow = new QHBoxLayout(fraSearch);
    for (QWidget *w : std::initializer_list<QWidget *>{OptByOR, OptByDate, txtSearch, lblFrom, dpStart, lblTo, dpEnd})
        searchRow->addWidget(w);

    auto *fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("&O.R. List"));
    flexMSHORList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("flexMSHORList"));
    (new QVBoxLayout(fraList))->addWidget(flexMSHORList);
    fraOrDetails = ui::make<QGroupBox>(this, QStringLiteral("fraOrDetails"), QStringLiteral("O.R. List"));
    flexMSHORDetails = ui::make<ui::FlexGrid>(fraOrDetails, QStringLiteral("flexMSHORDetails"));
    (new QVBoxLayout(fraOrDetails))->addWidget(flexMSHORDetails);
    frmDescription = ui::make<QGroupBox>(this, QStringLiteral("frmDescription"), QStringLiteral("Report Name"));
    txtDescription = ui::make<QPlainTextEdit>(frmDescription, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    txtDescription->setMaximumHeight(60);
    (new QVBoxLayout(frmDescription))->addWidget(txtDescription);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *top = new QHBoxLayout;
    top->addWidget(fraType, 1);
    top->addWidget(fraSearch, 2);
    auto *lists = new QHBoxLayout;
    lists->addWidget(fraList, 1);
    lists->addWidget(fraOrDetails, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(lists, 1);
    root->addWidget(frmDescription);
    root->addLayout(buttons);

    connect(cmbType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // Clearing the box and adding its first entry in Form_Load already change the index;
        // without this test each would start a query on a half-filled form.
        if (!m_loading)
            ui::guard([this] { reloadFromRow1(); });
    });
    // isChecked() already returns the new state here, so LoadORList picks the matching procedure.
    // Ticking All leaves the search text out of this load, but the text stays in the box and the
    // next edit sends it again.
    connect(chkAll, &QCheckBox::toggled, this, [this](bool all) {
        cmbType->setEnabled(!all);
        ui::guard([this, all] { LoadORList(typeCode(), all ? QString() : txtSearch->text().trimmed()); });
    });
    // setText moves the cursor to the end, so its place is saved and restored for edits in
    // mid-word. It emits textChanged but not textEdited, so this handler is not entered again
    // while the search below still runs.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(t.toUpper());
            txtSearch->setCursorPosition(at);
        }
    });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (!m_loading)
            ui::guard([this] { LoadORList(typeCode(), txtSearch->text().trimmed()); });
    });
    connect(flexMSHORList, &ui::FlexGrid::Click, this, [this] {
        const QString orNumber = selectedOR();
        fraOrDetails->setTitle(QStringLiteral("O.R. # ") + orNumber + QStringLiteral(" Details"));
        ui::guard([this, orNumber] { LoadORDetails(orNumber, typeCode()); });
    });
    // clicked fires for the user's action and not for setChecked, which is why Form_Load calls
    // chooseMode itself after checking OptByOR.
    connect(OptByOR, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(OptByDate, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmORList::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(980, 560);
}

void frmORList::Form_Load()
{
    const bool showDescription = app::hospital().isAllowShowReportDescription;
    frmDescription->setVisible(showDescription);
    if (showDescription) {
        const QString t = modTemp::GetReportDescription(QString::number(m_descriptionType));
        // The body stands before the first dash and the title after it: "Paid claims-Register"
        // gives the title "Register" and the body "Paid claims". Text without a dash is all body
        // under an empty title, and later dashes stay in the title.
        const int dash = int(t.indexOf(QLatin1Char('-')));
        frmDescription->setTitle(dash >= 0 ? t.mid(dash + 1) : QString());
        txtDescription->setPlainText(dash >= 0 ? t.left(dash) : t);
    }
    setWindowTitle(m_reportType == 2   ? QStringLiteral("Payment Register")
                   : m_reportType == 1 ? QStringLiteral("Refundable by O.R. #")
                                       : QStringLiteral("O.R. Information"));
    m_loading = true;
    {
        // The toggled handler does not look at m_loading, so its signal is blocked instead, and
        // cmbType is enabled by hand because the handler that would do it stays silent.
        const QSignalBlocker b(chkAll);
        chkAll->setChecked(false);
        cmbType->setEnabled(true);
    }
    txtSearch->clear();
    OptByOR->setChecked(true);
    chooseMode(false);
    cmbType->clear();
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    for (int i = 1; i <= types.Count(); ++i)
        cmbType->addItem(types.Item(i).Description);
    cmbType->setCurrentIndex(types.Count() > 0 ? 0 : -1);
    const QDate today = QDate::currentDate();
    for (QDateEdit *d : {dpStart, dpEnd}) {
        // The limit moves before the date: if the form loads again on a later day, the old maximum
        // would hold the date back.
        d->setMaximumDate(today);
        d->setDate(today);
    }
    fraOrDetails->setTitle(QStringLiteral("O.R. List"));
    m_loading = false;
    emptyReceipts();
    emptyClaims();
    reloadFromRow1();
}

// The type's number counted from 1: the third entry, index 2, gives "3". With nothing selected the
// index is -1 and the result "0".
QString frmORList::typeCode() const
{
    return QString::number(cmbType->currentIndex() + 1);
}

// Gives an empty string for the heading row, for a row outside the grid and for the blank row that
// emptyReceipts leaves.
QString frmORList::selectedOR() const
{
    const int row = flexMSHORList->Row();
    return row >= 1 && row < flexMSHORList->Rows() ? flexMSHORList->TextMatrix(row, 0).trimmed() : QString();
}

void frmORList::emptyReceipts()
{
    flexMSHORList->Clear();
    flexMSHORList->setFixedCols(0);
    flexMSHORList->setCols(2);
    flexMSHORList->setRows(2);
    flexMSHORList->setFormatString(QStringLiteral("<OR. # |<Date"));
    flexMSHORList->setColWidth(0, 1400);
    flexMSHORList->setColWidth(1, 1400);
}

void frmORList::emptyClaims()
{
    flexMSHORDetails->Clear();
    flexMSHORDetails->setFixedCols(0);
    flexMSHORDetails->setCols(5);
    flexMSHORDetails->setRows(2);
    flexMSHORDetails->setFormatString(QStringLiteral("<Adm. # |<Patient Name |<Amount |<Confinement |<Index #"));
    // The widths share one unit in the ratio 1:3:1:2:2, so the name column gets 3300 and the five
    // together 9900.
    const int fifth = 1100;
    const int widths[] = {fifth, 3 * fifth, fifth, 2 * fifth, 2 * fifth};
    for (int c = 0; c < 5; ++c)
        flexMSHORDetails->setColWidth(c, widths[c]);
}

void frmORList::reloadFromRow1()
{
    LoadORList(typeCode(), chkAll->isChecked() ? QString() : txtSearch->text().trimmed());
}

// The code counts only while All is unticked; otherwise neither the receipt query nor the claim
// query gets it. An empty result blanks both grids and disables the report button, so no claims of
// an earlier receipt stay on view.
void frmORList::LoadORList(const QString &code, const QString &search)
{
    const db::Recordset r = chkAll->isChecked() ? app::cn().Call(QStringLiteral("Medic_ORListAll"), {search})
                                                : app::cn().Call(QStringLiteral("Medic_ORList"), {code, search});
    emptyReceipts();
    if (r.rowCount() == 0) {
        cmdGenerate->setEnabled(false);
        emptyClaims();
        return;
    }
    flexMSHORList->setDataSource(r);
    flexMSHORList->setFormatString(QStringLiteral("<OR. # |<Date"));
    flexMSHORList->setColWidth(0, 1400);
    flexMSHORList->setColWidth(1, 1400);
    // Row 1 has to be current before selectedOR() reads the grid, or the details could belong to
    // another row.
    flexMSHORList->setRow(1);
    LoadORDetails(selectedOR(), code);
    cmdGenerate->setEnabled(true);
}

void frmORList::LoadORDetails(const QString &orNumber, const QString &code)
{
    const db::Recordset r = chkAll->isChecked()
                                ? app::cn().Call(QStringLiteral("Medic_ORBreakDownListAll"), {orNumber.trimmed()})
                                : app::cn().Call(QStringLiteral("Medic_ORBreakDownList"), {orNumber.trimmed(), code});
    emptyClaims();
    if (r.rowCount() == 0)
        return;
    flexMSHORDetails->setDataSource(r);
    emptyClaims();
    flexMSHORDetails->setDataSource(r);
    flexMSHORDetails->setRow(1);
}

// In date mode the receipt list and the All box are only disabled: the current row and the tick
// are kept and still go into the report.
void frmORList::chooseMode(bool byDate)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lblFrom, lblTo, dpStart, dpEnd})
        w->setVisible(byDate);
    txtSearch->setVisible(!byDate);
    flexMSHORList->setEnabled(!byDate);
    chkAll->setEnabled(!byDate);
    // Emptying a filled box emits textChanged, which reloads the list unless Form_Load is running;
    // a box already empty emits nothing.
    if (byDate)
        txtSearch->clear();
}

void frmORList::cmdGenerate_Click()
{
    const QString orNumber = selectedOR();
    const QString code = typeCode();
    const QString agency = cmbType->currentText();
    // This client gets frmView3 with the receipt's amount and date, and the return at the end of
    // the branch keeps the general report from opening as well.
    if (app::isClient(QStringLiteral("ZPOF"))) {
        mdlMembers::ValidateORNumber(orNumber);
        // The place in this table, counted from 1, becomes the member type: "Indigent" at index 2
        // gives "3". The match is exact, case included, and a name not listed is passed on
        // unchanged.
        static const char *const names[] = {"SSS", "GSIS", "Indigent", "OWP", "Voluntary", "Lifetime"};
        QString memberType = agency;
        for (int i = 0; i < 6; ++i)
            if (agency == QLatin1String(names[i]))
                memberType = QString::number(i + 1);
        const int row = flexMSHORList->Row();
        screenRequests::open({screens::frmView3,
                              {{QStringLiteral("WhatReport"), 16},
                               {QStringLiteral("TotalORAmount"), values::val(mdlMembers::state().checkedReceiptAmount)},
                               {QStringLiteral("StartDate"), flexMSHORList->TextMatrix(row, 1)},
                               {QStringLiteral("ORNumber"), orNumber},
                               {QStringLiteral("MemberType"), memberType}},
                              true});
        return;
    }
    const bool byDate = OptByDate->isChecked();
    QVariantMap p{
        {QStringLiteral("WhatReport"), 24},     {QStringLiteral("ReportType"), chkAll->isChecked() ? 4 : m_reportType},
        {QStringLiteral("ORNumber"), orNumber}, {QStringLiteral("MedicType"), code},
        {QStringLiteral("Agency"), agency},     {QStringLiteral("PaymentRegisterByDate"), byDate}};
    // The two dates go along only in this mode, so the receiver has to look at
    // PaymentRegisterByDate before it expects them.
    if (byDate) {
        p.insert(QStringLiteral("StartDate"), dpStart->date().toString(QStringLiteral("MM/dd/yyyy")));
        p.insert(QStringLiteral("EndDate"), dpEnd->date().toString(QStringLiteral("MM/dd/yyyy")));
    }
    screenRequests::open({screens::frmView, p, true});
}
