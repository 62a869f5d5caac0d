#include "entry/frmEntry.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/frmEntryRules.h"
#include "platform/components/lookups.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <set>

namespace {

const QString ComputedAmount = QStringLiteral("######0.00");

db::Connection &cn()
{
    return app::cn();
}

} // namespace

frmEntry::frmEntry(QWidget *parent)
    : ClaimEntryForm(parent, {QStringLiteral("Frame3"), QStringLiteral("lblPatInfo(14)"), QStringLiteral("Frame1"),
                              QStringLiteral("optDC"), QStringLiteral("optPS"), true})
{
    setObjectName(QStringLiteral("frmEntry"));
    m_keepsLoadedDischargeTime = true;
    buildLayout();
    connectHandlers();

    // Typing moves the hidden id list along; a choice also sets the case frame.
    connect(cmbPackage, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmEntry::cmbpackage_Change));
    connect(cmbPackage, &QComboBox::editTextChanged, this, ui::slot(this, &frmEntry::cmbpackage_Change));
    connect(cmbPackage, &QComboBox::activated, this, ui::slot(this, &frmEntry::cmbpackage_Click));
    connect(geCharges, &ui::GridEntry::totalsRequested, this, ui::slot(this, &frmEntry::geCharges_Totals));
}

void frmEntry::addLastPages()
{
    stMed->addTab(new QWidget(this), QStringLiteral("Package Details"));
}

QWidget *frmEntry::buildDiagnosisPage()
{
    return entry::diagnosisPage(this, *this, *this, QStringLiteral("Frame2(1)"), true);
}

QWidget *frmEntry::buildChargesPage()
{
    return entry::chargesPage(this, *this, *this);
}

QWidget *frmEntry::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    lblStatus = ui::make<QLabel>(bar, QStringLiteral("lblStatus"), QStringLiteral("Status Message"));
    h->addWidget(lblStatus, 1);
    cmbPackage = ui::make<QComboBox>(bar, QStringLiteral("cmbPackage"));
    cmbPackage->setMinimumWidth(260);
    cmbPackage->setEditable(true);
    cmbPackage->setInsertPolicy(QComboBox::NoInsert);
    cmbPackageID = ui::make<QComboBox>(bar, QStringLiteral("cmbPackageID"));
    cmbPackageID->setVisible(false);
    auto *l = ui::make<QLabel>(bar, QStringLiteral("Label1(6)"), QStringLiteral("Case Rate"));
    l->setBuddy(cmbPackage);
    h->addWidget(l);
    h->addWidget(cmbPackage);
    cmdCharges = ui::make<QPushButton>(bar, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCharges->setToolTip(QStringLiteral("Statement of Accounts"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdPrintClaim->setToolTip(QStringLiteral("Print Form II"));
    cmdChkMDR = ui::make<QPushButton>(bar, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdChkMDR->setToolTip(QStringLiteral("Check MDR and Generate Tracking No."));
    cmdChkMDR->setVisible(false);
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    for (QPushButton *b : {cmdCharges, cmdPrintClaim, cmdChkMDR, cmdSave, cmdCancel}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    return bar;
}

void frmEntry::setUpDiagnosisGrid()
{
    geDx->setCols(3);
    geDx->setRows(30);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    {
        const int width = std::max(ui::pixelsToTwips(geDx->viewport()->width()), 12000);
        geDx->setColWidth(0, 500);
        geDx->setColWidth(1, width - 2100);
        geDx->setColWidth(2, 1500);
    }
    entry::numberDiagnosisRows(*geDx);
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(1, 250);
    geDx->setColMaxLength(2, 20);
}

// ---- packages ----------------------------------------------------------------------------

void frmEntry::loadPackages()
{
    QSignalBlocker a(cmbPackage);
    QSignalBlocker b(cmbPackageID);
    cmbPackage->clear();
    cmbPackageID->clear();
    for (const entryQueries::PackageRow &p : entryQueries::activePackages(cn())) {
        cmbPackageID->addItem(p.id);
        cmbPackage->addItem(p.name);
    }
    cmbPackage->setCurrentIndex(-1);
    cmbPackage->setEditText(QString());
    cmbPackageID->setCurrentIndex(-1);

    // The stored id's own entry, in both lists: two packages of one name stay apart.
    m_storedPackage = QString::number(mdlMembers::GetPackageID(IdNum().trimmed()));
    if (const std::optional<entryQueries::PackageRow> p = entryQueries::activePackage(cn(), m_storedPackage)) {
        const int index = cmbPackageID->findText(p->id);
        QSignalBlocker c(cmbPackage);
        cmbPackageID->setCurrentIndex(index);
        cmbPackage->setCurrentIndex(index);
    }
}

void frmEntry::applyPackageChoice()
{
    cmbpackage_Click();
}

QString frmEntry::firstPackageId() const
{
    return cmbPackageID->currentText();
}

std::pair<QString, QString> frmEntry::chosenPackages() const
{
    // No choice in the id list (the stored package is inactive, or a typed name matches no
    // entry) keeps the stored package.
    const QString id = cmbPackageID->currentIndex() >= 0 ? cmbPackageID->currentText().trimmed() : QString();
    return {id.isEmpty() ? m_storedPackage : id, QString()};
}

void frmEntry::cmbpackage_Click()
{
    cmbpackage_Change();
    const QDate admitted = values::parseDate(mdlMembers::GetAdmissionDate(IdNum()));
    if (admitted.isValid() && admitted > app::hospital().BenefitsImplementationDate.date())
        fraCase->setEnabled(cmbPackageID->currentText() == QLatin1String("1"));
}

void frmEntry::cmbpackage_Change()
{
    // The id list follows the name list's position; a typed name that is no entry's selects none.
    int index = cmbPackage->currentIndex();
    if (index >= 0 && cmbPackage->currentText() != cmbPackage->itemText(index))
        index = -1;
    cmbPackageID->setCurrentIndex(index);
}

// ---- doctors -----------------------------------------------------------------------------

std::vector<int> frmEntry::placeListed(const QStringList &roleCodes, entry::ListedDoctors kind) const
{
    using singleEntry::Placement;
    return singleEntry::placeListedDoctors(roleCodes, kind == entry::ListedDoctors::NewAdmission
                                                          ? Placement::NewAdmission
                                                      : kind == entry::ListedDoctors::NewVisit ? Placement::Visit
                                                                                               : Placement::Reload);
}

void frmEntry::loadListedCardiologists()
{
    // Listed cardiologists go to their code's row; a repeated code keeps the first one's row.
    db::Recordset list = cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    std::set<int> filled;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        const int row = singleEntry::cardiologistRow(list.text(QStringLiteral("DocType")));
        if (row == 0 || filled.count(row) != 0)
            continue;
        filled.insert(row);
        if (!DoctorLookup::instance().Find(list.text(QStringLiteral("DoctorID"))))
            continue;
        loadDoctorRow(row);
    }
}

// ---- charges -----------------------------------------------------------------------------

void frmEntry::geCharges_Totals()
{
    const app::HospitalSettings &s = app::hospital();
    const singleEntry::ChargesState state{
        optPTBYes->isChecked(),         chkCashMeds->isChecked(), s.isAllowDirectAutomaticCompute,
        s.isAllowEntryAutomaticCompute, s.isAllowCashMeds,        app::isClient(QStringLiteral("TWK"))};
    if (singleEntry::recomputesPatientClaims(state))
        for (int r = 1; r <= 4; ++r)
            geCharges->setCellText(r, 3,
                                   values::formatMask(entry::chargeAmount(geCharges->cellText(r, 1)) -
                                                          entry::chargeAmount(geCharges->cellText(r, 2)),
                                                      ComputedAmount));
    const int lastRow = singleEntry::lastTotalledRow(state);
    for (int c = 1; c <= 3; ++c) {
        QStringList cells;
        for (int r = 1; r <= lastRow; ++r)
            cells << geCharges->cellText(r, c);
        geCharges->setCellText(6, c, singleEntry::columnTotal(cells));
    }
}
