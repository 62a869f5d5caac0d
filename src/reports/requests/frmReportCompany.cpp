/*
 * Asks for a period, a company or patient, and who prepared and checked the report, then hands
 * over a request for report 17, 18 or 22. One dialog serves two uses, told apart by
 * requestTypeNumber(): 1 is the company or patient report, anything else the PHIC underpayment
 * one. Form_Load resets the controls and fills the lists, Load refills the companies, and the
 * check boxes switch which account control can be used. Nothing is kept between these steps except
 * in the controls, which cmdGenerate_Click reads when pressed.
 */
#include "reports/requests/frmReportCompany.h"

#include "reports/requests/requestRules.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

frmReportCompany::frmReportCompany(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportCompany"), QStringLiteral("ReportCompany"), 5130, 3945, parent)
{
    auto *period = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Report Period"));
    dpStart = makePicker(period, QStringLiteral("dpStart"));
    dpEnd = makePicker(period, QStringLiteral("dpEnd"));
    cmdLoad = ui::make<QPushButton>(period, QStringLiteral("cmdLoad"), QStringLiteral("Load"));
    auto *periodRow = new QHBoxLayout(period);
    periodRow->addWidget(ui::make<QLabel>(period, QStringLiteral("Label1"), QStringLiteral("From")));
    periodRow->addWidget(dpStart);
    periodRow->addWidget(ui::make<QLabel>(period, QStringLiteral("Label2"), QStringLiteral("To")));
    periodRow->addWidget(dpEnd);
    periodRow->addWidget(cmdLoad);

    auto *account = ui::make<QGroupBox>(this, QStringLiteral("Frame2"));
    cboCompany = ui::make<QComboBox>(account, QStringLiteral("cboCompany"));
    chkAll = ui::make<QCheckBox>(account, QStringLiteral("chkAll"), QStringLiteral("All"));
    chkPersonal = ui::make<QCheckBox>(account, QStringLiteral("chkPersonal"), QStringLiteral("Personal    Hospital #"));
    txtHospNum = ui::make<QLineEdit>(account, QStringLiteral("txtHospNum"));
    auto *grid = new QGridLayout(account);
    grid->addWidget(ui::make<QLabel>(account, QStringLiteral("Label3"), QStringLiteral("Company")), 0, 0);
    grid->addWidget(cboCompany, 0, 1);
    grid->addWidget(chkAll, 0, 2);
    grid->addWidget(chkPersonal, 1, 0);
    grid->addWidget(txtHospNum, 1, 1);

    cboPrepared = ui::make<QComboBox>(this, QStringLiteral("cboPrepared"));
    cboChecked = ui::make<QComboBox>(this, QStringLiteral("cboChecked"));
    // Both boxes accept a typed name that is not in the list, and NoInsert keeps such a name from
    // being added to it.
    for (QComboBox *c : {cboPrepared, cboChecked}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    chkRefunded = ui::make<QCheckBox>(this, QStringLiteral("chkRefunded"), QStringLiteral("&Refunded"));
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter in a field
    // could press one of them.
    for (QPushButton *b : {cmdLoad, cmdGenerate, cmdClose})
        b->setAutoDefault(false);

    auto *people = new QGridLayout;
    people->addWidget(ui::make<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("Prepared By")), 0, 0);
    people->addWidget(cboPrepared, 0, 1);
    people->addWidget(ui::make<QLabel>(this, QStringLiteral("Label5"), QStringLiteral("Checked By")), 1, 0);
    people->addWidget(cboChecked, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkRefunded);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    body()->addWidget(period);
    body()->addWidget(account);
    body()->addLayout(people);
    body()->addLayout(buttons);

    // The check boxes are wired to clicked, which setChecked doesn't emit. Code that ticks a box
    // has to call its handler itself, as Form_Load does for chkAll.
    connect(cmdLoad, &QPushButton::clicked, this, ui::slot(this, &frmReportCompany::cmdLoad_Click));
    connect(chkAll, &QCheckBox::clicked, this, ui::slot(this, &frmReportCompany::chkAll_Click));
    connect(chkPersonal, &QCheckBox::clicked, this, ui::slot(this, &frmReportCompany::chkPersonal_Click));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportCompany::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReportCompany::Form_Load()
{
    loadFrame();
    startAtToday(dpStart, true);
    startAtToday(dpEnd, true);
    // Everything a previous showing may have changed is put back first; the branches below then
    // alter just what their request type needs.
    chkAll->setChecked(false);
    chkPersonal->setChecked(false);
    chkRefunded->setChecked(false);
    txtHospNum->clear();
    txtHospNum->setEnabled(false);
    cboCompany->setEnabled(true);
    LoadUsersCombo();
    // No period is chosen yet, so empty dates are passed. Type 1 ignores them, and for the other
    // type the Load button repeats the call with the picked dates.
    LoadCompanyCombo(QString(), QString());
    // Type 1 hides All, so a company or a hospital number has to be given. The other type starts
    // with All ticked, which shuts the company list and hides the personal controls until the
    // clerk unticks it.
    if (requestTypeNumber() == 1) {
        setWindowTitle(QStringLiteral("ReportCompany"));
        chkAll->setVisible(false);
        chkPersonal->setVisible(true);
        txtHospNum->setVisible(true);
        chkRefunded->setVisible(true);
    } else {
        setWindowTitle(QStringLiteral("PHIC Underpayment"));
        chkAll->setVisible(true);
        chkPersonal->setVisible(false);
        txtHospNum->setVisible(false);
        cboCompany->setEnabled(false);
        chkAll->setChecked(true);
        // Called by hand because setChecked above doesn't run the click handler; it brings the
        // other controls in line with the ticked box.
        chkAll_Click();
        chkRefunded->setVisible(false);
    }
}

// Both boxes get the same user names. They are cleared first so that a second load doesn't list
// each name twice.
void frmReportCompany::LoadUsersCombo()
{
    cboPrepared->clear();
    cboChecked->clear();
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetSolvantaUser"));
    for (db::Recordset x = r; !x.Eof(); x.MoveNext()) {
        cboPrepared->addItem(x.text(QStringLiteral("UserName")));
        cboChecked->addItem(x.text(QStringLiteral("UserName")));
    }
}

void frmReportCompany::LoadCompanyCombo(const QString &start, const QString &end)
{
    ui::BusyCursor busy;
    cboCompany->clear();
    // The dates matter just for the underpayment type, whose list depends on the period. Type 1
    // calls a procedure without parameters, so its list is the same whatever the pickers show.
    const db::Recordset r =
        requestTypeNumber() == 1
            ? app::cn().Call(QStringLiteral("Medic_GetSolvantaCompany"))
            : app::cn().Call(QStringLiteral("Medic_GetSolvantaCompanyWithPHICUnderPaid"), {start, end});
    for (db::Recordset x = r; !x.Eof(); x.MoveNext())
        cboCompany->addItem(x.text(QStringLiteral("Company")));
}

void frmReportCompany::cmdLoad_Click()
{
    // The dates go through periodText, as they do in cmdGenerate_Click, so the list and the report
    // are asked for with the same form of date.
    LoadCompanyCombo(periodText(dpStart->date()), periodText(dpEnd->date()));
}

// Unticking All brings back both ways of naming an account: the company list is enabled and the
// personal controls appear.
void frmReportCompany::chkAll_Click()
{
    const bool all = chkAll->isChecked();
    cboCompany->setEnabled(!all);
    chkPersonal->setVisible(!all);
    txtHospNum->setVisible(!all);
}

// Company and hospital number exclude each other: enabling one disables the other, and the focus
// moves to the one now in use.
void frmReportCompany::chkPersonal_Click()
{
    const bool personal = chkPersonal->isChecked();
    cboCompany->setEnabled(!personal);
    txtHospNum->setEnabled(personal);
    if (personal)
        txtHospNum->setFocus();
    else
        cboCompany->setFocus();
}

// Answers "Last, First Middle", or empty text when no patient has the number. The comma is added
// for any row found, so even a patient with blank names gives a text that isn't empty, and the
// caller can take empty to mean not found.
QString frmReportCompany::patientName(const QString &hospNum)
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Patient_Data.tbMaster WHERE HospNum = ?"),
        QVariantList{hospNum});
    if (r.Eof())
        return {};
    return r.text(QStringLiteral("LastName")) + QStringLiteral(", ") + r.text(QStringLiteral("FirstName")) +
           QLatin1Char(' ') + r.text(QStringLiteral("MiddleName"));
}

// Builds the request in three steps: the report number and account by request type, the fields
// common to both types, then the refund choice for type 1. A failed check shows a message, returns
// the focus to the hospital number and leaves before anything is handed over.
void frmReportCompany::cmdGenerate_Click()
{
    // The list shows company and account as one text; companyItem splits it into the name and
    // account used below.
    const auto item = reports::requests::companyItem(cboCompany->currentText());
    const QString prepared = cboPrepared->currentText().trimmed();
    const QString checked = cboChecked->currentText().trimmed();
    const bool personal = chkPersonal->isChecked();
    // The number 0 is a placeholder; both branches below set the real one before the request is
    // handed over.
    ViewerRequest r{QStringLiteral("frmView"), 0, {}};
    if (requestTypeNumber() == 1) {
        QString company = item.name;
        QString id = item.account;
        if (personal) {
            // For a patient, the name from the master table takes the place of the company's and
            // the hospital number that of the account, so the report gets the same two fields
            // either way.
            company = patientName(txtHospNum->text().trimmed());
            if (company.isEmpty()) {
                ui::msgBox(QStringLiteral("Patient not found! Pls enter valid hospital number."));
                txtHospNum->setFocus();
                return;
            }
            id = txtHospNum->text();
        }
        // Report 18 is for one patient, 17 for a company.
        r.number = personal ? 18 : 17;
        r.set(QStringLiteral("Company"), company).set(QStringLiteral("CompanyID"), id);
    } else {
        r.number = 22;
        if (personal) {
            if (txtHospNum->text().isEmpty()) {
                ui::msgBox(QStringLiteral("Pls type hospital number."), ui::Information, QStringLiteral("Message"));
                txtHospNum->setFocus();
                return;
            }
            // The underpayment report identifies a patient by the number in CompanyID and gets an
            // empty Company; no name is looked up here.
            r.set(QStringLiteral("Company"), QString()).set(QStringLiteral("CompanyID"), txtHospNum->text());
        } else {
            // With All ticked both fields are sent empty, whatever company the disabled list still
            // shows.
            const bool all = chkAll->isChecked();
            r.set(QStringLiteral("Company"), all ? QString() : item.name)
                .set(QStringLiteral("CompanyID"), all ? QString() : item.account);
        }
    }
    r.set(QStringLiteral("PrepareBy"), prepared)
        .set(QStringLiteral("CheckedBy"), checked)
        .set(QStringLiteral("StartDate"), periodText(dpStart->date()))
        .set(QStringLiteral("EndDate"), periodText(dpEnd->date()));
    // Just type 1 sends ReportType: 2 with Refunded ticked, 1 without. The box is hidden for the
    // other type, so no value is sent from it.
    if (requestTypeNumber() == 1)
        r.set(QStringLiteral("ReportType"), chkRefunded->isChecked() ? 2 : 1);
    reports::requests::handOver(r);
}
