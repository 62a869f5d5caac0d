/*
 * Builds the entry screen for a claim with a first and a second case rate package, fills it from
 * the database and writes it back. ClaimEntryForm supplies the common frame, and the overrides
 * here add pages, grid columns and extra stored columns. Option and check box arrays link the
 * three stages: the position of a caption when built is the position of its code when loaded and
 * saved, so the lists must change together. The amounts must pass checkOwnBoxes before
 * saveConfinementDetails reads them. Check boxes and dispositions lock or clear their text boxes
 * through signals, which fixes the order of steps when loading.
 */
#include "entry/frmEntryACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/optionGroups.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using entry::choose;
using entry::chosen;
using entry::groupOptions;

// Two decimals and no thousands separator. The charges grid reads its own computed cells back as
// amounts, so the text written there is kept plain.
const QString ComputedAmount = QStringLiteral("######0.00");

// Short name for the application's shared connection, handed to the entryQueries functions and
// used for the stored procedure calls below.
db::Connection &cn()
{
    return app::cn();
}

// Turns an amount into cell text under the given mask. geCharges_AfterCellEdit also uses it to
// bring a running total to two decimals between additions.
QString money(values::Money m, const QString &mask)
{
    return values::formatMask(m, mask);
}

} // namespace

// ---- construction --------------------------------------------------------------------------

frmEntryACR::frmEntryACR(QWidget *parent)
    : ClaimEntryForm(parent, {QStringLiteral("fraDays"), QStringLiteral("lblDays"), QStringLiteral("fraSolvantaType"),
                              QStringLiteral("optPayee"), QStringLiteral("optPay"), false})
{
    setObjectName(QStringLiteral("frmEntryACR"));
    // The layout has to exist before anything is connected, because the connects below use the
    // widgets made by the build functions. Defaults checked during the build therefore do not run
    // this constructor's handlers, and the build functions set the matching read-only states
    // themselves.
    buildLayout();
    connectHandlers();

    // The two signals differ on purpose. currentIndexChanged also fires when code moves the index,
    // so the ID list follows in both cases, while activated fires just for a choice made by the
    // user, so filling the lists in loadPackages does not touch the case frame through this
    // connection.
    for (int i = 0; i < 2; ++i) {
        // Typing or choosing moves the hidden ID list along; a choice also sets the case frame.
        connect(cmbpackage[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i](int index) { cmbPackageID[size_t(i)]->setCurrentIndex(index); });
        connect(cmbpackage[size_t(i)], &QComboBox::activated, this,
                [this, i](int) { ui::guard([&] { cmbpackage_Click(i); }); });
    }
    // toggled fires for changes made by code too, so loadConfinementDetails unlocks or clears the
    // date boxes through this handler when it sets the check boxes. A setChecked that leaves the
    // state as it was sends no signal.
    for (int i = 0; i < 8; ++i)
        connect(chkProcedure[size_t(i)], &QCheckBox::toggled, this,
                [this, i](bool) { ui::guard([&] { chkProcedure_Click(i); }); });
    connect(geCharges, &ui::GridEntry::afterCellEdit, this, ui::slot(this, &frmEntryACR::geCharges_AfterCellEdit));
    connect(geDx, &ui::GridEntry::cellClick, this, ui::slot(this, &frmEntryACR::geDx_CellClick));
    // One change of disposition toggles two buttons, the old one off and the new one on. Passing
    // on just the second runs the handler once, when the new choice is already in place.
    for (QRadioButton *o : optDisposition)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guard([&] { optDisposition_Click(); });
        });
}

// Appends the special consideration page behind the tabs already present. Adding it at the end
// leaves the earlier tab indexes alone, and checkOwnBoxes relies on index 2 being the charges
// page.
void frmEntryACR::addLastPages()
{
    stMed->addTab(buildSpecialPage(), QStringLiteral("&5. Special Consideration"));
}

// Adds the accommodation, referral and disposition frames to the member page's grid and returns
// the next free grid row. They start at row 2, and the disposition frame begins at row 3 and spans
// two rows, so it covers 3 and 4 and the result is 5. Moving or resizing a frame means changing
// that number as well.
int frmEntryACR::addMemberFrames(QGridLayout *inner)
{
    auto *accommodation = ui::make<QGroupBox>(frmMain[0], QStringLiteral("fraAccomodation"));
    accommodation->setTitle(QStringLiteral("Type of Accomodation"));
    auto *ac = new QHBoxLayout(accommodation);
    optAccomodation[0] =
        ui::make<QRadioButton>(accommodation, QStringLiteral("optAccomodation(0)"), QStringLiteral("Private"));
    optAccomodation[1] = ui::make<QRadioButton>(accommodation, QStringLiteral("optAccomodation(1)"),
                                                QStringLiteral("Non-Private Charity/Service) "));
    ac->addWidget(optAccomodation[0]);
    ac->addWidget(optAccomodation[1]);
    groupOptions(this, optAccomodation);
    // Stands until loadConfinementDetails finds a stored row. On load, code P selects this first
    // option and any other value the second.
    optAccomodation[0]->setChecked(true);

    auto *referred = ui::make<QGroupBox>(frmMain[0], QStringLiteral("fraReferred"));
    referred->setTitle(QStringLiteral("Was patient referred by another Health Care Institution (HCI)?"));
    auto *rf = new QHBoxLayout(referred);
    optReferred[0] = ui::make<QRadioButton>(referred, QStringLiteral("optReferred(0)"), QStringLiteral("YES"));
    optReferred[1] = ui::make<QRadioButton>(referred, QStringLiteral("optReferred(1)"), QStringLiteral("NO"));
    rf->addWidget(optReferred[0]);
    rf->addWidget(optReferred[1]);
    groupOptions(this, optReferred);
    // NO is the starting answer. Index 0 means YES both when the stored flag is loaded and when it
    // is saved.
    optReferred[1]->setChecked(true);

    auto *disposition = ui::make<QGroupBox>(frmMain[0], QStringLiteral("fraDisposition"));
    disposition->setTitle(QStringLiteral("Patient Disposition"));
    auto *dp = new QGridLayout(disposition);
    // The positions match the codes I, R, H, A, E, T in saveConfinementDetails. The last one,
    // index 5, is also the one that optDisposition_Click tests and that loading falls back to, so
    // a new caption cannot simply be appended or inserted.
    const char *dispositionCaptions[] = {"Improved",  "Recovered", "Home/Discharged Against Medical Advise",
                                         "Absconded", "Expired",   "Transferred/Referred"};
    for (int i = 0; i < 6; ++i) {
        optDisposition[size_t(i)] = ui::make<QRadioButton>(disposition, QStringLiteral("optDisposition(%1)").arg(i),
                                                           QString::fromLatin1(dispositionCaptions[i]));
        // Six options fill two rows of three: i = 4, Expired, lands in row 1, column 1. The
        // referral boxes below therefore start at row 2.
        dp->addWidget(optDisposition[size_t(i)], i / 3, i % 3);
    }
    groupOptions(this, optDisposition);
    txtReferringHCI = entry::upperCaseBox(disposition, QStringLiteral("txtReferringHCI"));
    txtReferringHCIAddress = entry::upperCaseBox(disposition, QStringLiteral("txtReferringHCIAddress"));
    txtReferringHCIAddress->setPlaceholderText(
        QStringLiteral("(Building Number and Street Name, City/Municipality, Province, Zipcode)"));
    txtReferralReason = entry::upperCaseBox(disposition, QStringLiteral("txtReferralReason"));
    const std::pair<const char *, QLineEdit *> referral[] = {{"Name of Referral HCI : ", txtReferringHCI},
                                                             {"Address : ", txtReferringHCIAddress},
                                                             {"Reason/s for Referral : ", txtReferralReason}};
    int row = 2;
    for (const auto &[caption, box] : referral) {
        box->setMaxLength(60);
        // Locked from the start because the default disposition, checked a few lines below, is not
        // a referral, and its handler is not connected yet to do the locking.
        box->setReadOnly(true);
        dp->addWidget(new QLabel(QString::fromLatin1(caption), disposition), row, 0);
        dp->addWidget(box, row++, 1, 1, 2);
    }
    optDisposition[0]->setChecked(true);

    inner->addWidget(accommodation, 2, 0);
    inner->addWidget(referred, 3, 0);
    inner->addWidget(disposition, 3, 1, 2, 1);
    return 5;
}

// Lays out the diagnosis page from top to bottom: case rate codes, admission diagnosis, main grid
// and second case rate grid. The main grid is just created here and gets its columns in
// setUpDiagnosisGrid, while the small second grid is shaped on the spot.
QWidget *frmEntryACR::buildDiagnosisPage()
{
    auto [page, pageLayout] = entry::framedPage(this, frmMain[1], 1);
    auto *v = new QVBoxLayout(frmMain[1]);

    auto *codes = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraICDRVS"));
    codes->setTitle(QStringLiteral("ICD 10  or RVS Code"));
    auto *c = new QHBoxLayout(codes);
    // These two boxes hold the FirstICDRVS and SecondICDRVS values, which loadCaseRateCodes reads
    // and saveCaseRateCodes writes, both trimmed.
    txtICDFirst = entry::upperCaseBox(codes, QStringLiteral("txtICDFirst"));
    txtICDSecond = entry::upperCaseBox(codes, QStringLiteral("txtICDSecond"));
    c->addWidget(new QLabel(QStringLiteral("1st Case Rate"), codes));
    c->addWidget(txtICDFirst);
    c->addWidget(new QLabel(QStringLiteral("2nd Case Rate"), codes));
    c->addWidget(txtICDSecond);
    txtIllnessCode = entry::upperCaseBox(codes, QStringLiteral("txtIllnessCode"));
    txtRVS = entry::upperCaseBox(codes, QStringLiteral("txtRVS"));
    c->addWidget(new QLabel(QStringLiteral("Illness Code"), codes));
    c->addWidget(txtIllnessCode);
    c->addWidget(new QLabel(QStringLiteral("RVS"), codes));
    c->addWidget(txtRVS);
    v->addWidget(codes);

    auto *adm = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraAdmDx"));
    adm->setTitle(QStringLiteral("&Admission Diagnosis"));
    auto *a = new QHBoxLayout(adm);
    txtAdmDx = entry::upperCaseBox(adm, QStringLiteral("txtAdmDx"));
    cmdMedDiag = ui::make<QPushButton>(adm, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
    cmdICDSearch = ui::make<QPushButton>(adm, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search"));
    a->addWidget(txtAdmDx, 1);
    a->addWidget(cmdMedDiag);
    a->addWidget(cmdICDSearch);
    v->addWidget(adm);

    auto *dx = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraDx"));
    dx->setTitle(QStringLiteral("&Diagnosis"));
    auto *d = new QVBoxLayout(dx);
    geDx = ui::make<ui::GridEntry>(dx, QStringLiteral("geDx"));
    d->addWidget(geDx);
    // Stretch 3 here against 1 for the second grid gives the main grid most of the spare height;
    // the second grid is also capped in height.
    v->addWidget(dx, 3);

    auto *dx2 = ui::make<QGroupBox>(frmMain[1], QStringLiteral("fraDx2"));
    dx2->setTitle(QStringLiteral("&2nd Case Rate Diagnosis"));
    auto *d2 = new QVBoxLayout(dx2);
    geDx2 = ui::make<ui::GridEntry>(dx2, QStringLiteral("geDx2"));
    geDx2->setCols(3);
    geDx2->setRows(4);
    geDx2->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    // The same widths as the first three columns of geDx, 500, 8000 and 1500, so both grids share
    // one look. A change to dxWidths in setUpDiagnosisGrid should be repeated here.
    geDx2->setColWidth(0, 500);
    geDx2->setColWidth(1, 8000);
    geDx2->setColWidth(2, 1500);
    geDx2->setMaximumHeight(90);
    d2->addWidget(geDx2);
    v->addWidget(dx2, 1);
    return page;
}

// Lays out the charges grid, the footer remarks, and below them the purchases made outside the
// institution with their payer. The two outside amounts are free text here: checkOwnBoxes tests
// them and saveConfinementDetails stores them together with the payer.
QWidget *frmEntryACR::buildChargesPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QGridLayout(page);
    frmMain[2] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(2)"));
    frmMain[2]->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *v = new QVBoxLayout(frmMain[2]);
    geCharges = ui::make<ui::GridEntry>(frmMain[2], QStringLiteral("geCharges"));
    v->addWidget(geCharges);
    pageLayout->addWidget(frmMain[2], 0, 0, 1, 2);

    auto *footer = new QHBoxLayout;
    txtFooter = ui::make<QLineEdit>(page, QStringLiteral("txtFooter"));
    footer->addWidget(new QLabel(QStringLiteral("Footer Remarks"), page));
    footer->addWidget(txtFooter, 1);
    pageLayout->addLayout(footer, 1, 0, 1, 2);

    auto *outside = ui::make<QGroupBox>(page, QStringLiteral("fraOutside"));
    outside->setTitle(QStringLiteral("Purchases/Expenses NOT included in the Health Care Institution Charges "));
    auto *o = new QGridLayout(outside);
    txtTotalDrugs = ui::make<QLineEdit>(outside, QStringLiteral("txtTotalDrugs"));
    txtTotalLab = ui::make<QLineEdit>(outside, QStringLiteral("txtTotalLab"));
    o->addWidget(
        new QLabel(QStringLiteral("Total cost of purchase/s for drugs/medicines and/or medical supplies."), outside), 0,
        0, 1, 2);
    o->addWidget(new QLabel(QStringLiteral("Total Amount : "), outside), 1, 0);
    o->addWidget(txtTotalDrugs, 1, 1);
    o->addWidget(new QLabel(QStringLiteral("Total cost of diagnostic/laboratory examinations paid for."), outside), 2,
                 0, 1, 2);
    o->addWidget(new QLabel(QStringLiteral("Total Amount : "), outside), 3, 0);
    o->addWidget(txtTotalLab, 3, 1);
    pageLayout->addWidget(outside, 2, 0);

    auto *paid = ui::make<QGroupBox>(page, QStringLiteral("fraPaidBy"));
    paid->setTitle(QStringLiteral("Paid by:"));
    auto *p = new QVBoxLayout(paid);
    // Positions 0, 1 and 2 stand for the stored codes M, H and O. No button is checked at first,
    // and if none is chosen the save stores an empty code.
    const char *paidCaptions[] = {"Member/Patient", "HMO", "(Others i.e., PCSO, Promissory note, etc."};
    for (int i = 0; i < 3; ++i) {
        optPaidBy[size_t(i)] =
            ui::make<QRadioButton>(paid, QStringLiteral("optPaidBy(%1)").arg(i), QString::fromLatin1(paidCaptions[i]));
        p->addWidget(optPaidBy[size_t(i)]);
    }
    groupOptions(this, optPaidBy);
    pageLayout->addWidget(paid, 2, 1);
    // Row 0 holds the charges frame, so the grid takes the extra height when the window grows and
    // the rows below keep theirs.
    pageLayout->setRowStretch(0, 1);
    return page;
}

// Builds the page for packages with their own questions: repetitive procedures, Z-Benefit, TB
// DOTS, newborn care, animal bite, MCP and HIV. Apart from the procedure check boxes, which
// control their date boxes, the frames do not depend on each other. The values are loaded by
// loadConfinementDetails and sent by saveConfinementDetails in array order.
QWidget *frmEntryACR::buildSpecialPage()
{
    auto *page = new QWidget(this);
    auto *g = new QGridLayout(page);

    auto *procedures = ui::make<QGroupBox>(page, QStringLiteral("fraProcedures"));
    procedures->setTitle(QStringLiteral(" For the ff. repetitive procedures, Check box that applies and enumerate the "
                                        "procedure/session dates [mm-dd-yyyy]"));
    auto *pg = new QGridLayout(procedures);
    // The order must match the flags and dates arrays in loadConfinementDetails and the column
    // order in claimColumnsWritten. Swapping two captions alone would show one procedure's data
    // under another's name.
    const char *procedureCaptions[] = {"Hemodialysis",          "Peritoneal Dialysis", "Radiotherapy (LINAC)",
                                       "Radiotherapy (COBALT)", "Blood Transfusion",   "Brachytherapy",
                                       "Chemotheraphy",         "Simple Debridement"};
    for (int i = 0; i < 8; ++i) {
        chkProcedure[size_t(i)] = ui::make<QCheckBox>(procedures, QStringLiteral("chkProcedure(%1)").arg(i),
                                                      QString::fromLatin1(procedureCaptions[i]));
        txtProcedures[size_t(i)] = ui::make<QLineEdit>(procedures, QStringLiteral("txtProcedures(%1)").arg(i));
        // Dates can be typed only after the procedure is checked; chkProcedure_Click lifts the
        // lock. The boxes start unchecked and send no signal at that point, so the lock is set
        // here.
        txtProcedures[size_t(i)]->setReadOnly(true);
        // Each group of four takes two grid rows, check boxes above and date boxes below. For i =
        // 5 the check box goes to row 2, column 1, and its dates to row 3, column 1.
        pg->addWidget(chkProcedure[size_t(i)], (i / 4) * 2, i % 4);
        pg->addWidget(txtProcedures[size_t(i)], (i / 4) * 2 + 1, i % 4);
    }
    g->addWidget(procedures, 0, 0, 1, 3);

    auto *zb = ui::make<QGroupBox>(page, QStringLiteral("fraZBenefit"));
    zb->setTitle(QStringLiteral("For Z-Benefit Package"));
    auto *z = new QHBoxLayout(zb);
    txtZBenefit = entry::upperCaseBox(zb, QStringLiteral("txtZBenefit"));
    z->addWidget(new QLabel(QStringLiteral("Z-Benefit Package Code:"), zb));
    z->addWidget(txtZBenefit);
    g->addWidget(zb, 1, 0);

    auto *tb = ui::make<QGroupBox>(page, QStringLiteral("fraTBDots"));
    tb->setTitle(QStringLiteral("For TB DOTS Package"));
    auto *t = new QHBoxLayout(tb);
    optTBDots[0] = ui::make<QRadioButton>(tb, QStringLiteral("optTBDots(0)"), QStringLiteral("Intensive Phase"));
    optTBDots[1] = ui::make<QRadioButton>(tb, QStringLiteral("optTBDots(1)"), QStringLiteral("Maintenance Phase"));
    t->addWidget(optTBDots[0]);
    t->addWidget(optTBDots[1]);
    groupOptions(this, optTBDots);
    g->addWidget(tb, 1, 1);

    auto *nb = ui::make<QGroupBox>(page, QStringLiteral("fraNewbornCP"));
    nb->setTitle(QStringLiteral("For Newborn Care Package"));
    auto *n = new QVBoxLayout(nb);
    // Stored as E, N and H by position. As with the TB phases, no choice is a valid state and is
    // saved as an empty code.
    const char *newbornCaptions[] = {"Essential Newborn Care", "Newborn Screening Test",
                                     "Newborn Hearing Screaning Test"};
    for (int i = 0; i < 3; ++i) {
        optNewbornCP[size_t(i)] = ui::make<QRadioButton>(nb, QStringLiteral("optNewbornCP(%1)").arg(i),
                                                         QString::fromLatin1(newbornCaptions[i]));
        n->addWidget(optNewbornCP[size_t(i)]);
    }
    groupOptions(this, optNewbornCP);
    g->addWidget(nb, 1, 2, 2, 1);

    auto *ab = ui::make<QGroupBox>(page, QStringLiteral("fraABPackage"));
    ab->setTitle(QStringLiteral(
        "For Animal Bite Package (write the dates [mm-dd-yyyy] when the following doses of vaccine were given)"));
    auto *abl = new QHBoxLayout(ab);
    // Follows the order of the ABPackage columns: day zero, day three, day seven, RIG, others.
    // Each box loads from and saves to the column at its own position.
    const char *abCaptions[] = {"Day 0 ARV", "Day 3 ARV", "Day 7 ARV", "RIG", "Others (Specify)"};
    for (int i = 0; i < 5; ++i) {
        dpABPackage[size_t(i)] = entry::dateBox(ab, QStringLiteral("dpABPackage(%1)").arg(i));
        abl->addWidget(new QLabel(QString::fromLatin1(abCaptions[i]), ab));
        abl->addWidget(dpABPackage[size_t(i)]);
    }
    g->addWidget(ab, 2, 0, 1, 2);

    auto *mcp = ui::make<QGroupBox>(page, QStringLiteral("fraMCPPackage"));
    mcp->setTitle(QStringLiteral("For MCP Package (enumerate four dates [mm-dd-yyyy] of pre-natal check-ups)"));
    auto *ml = new QHBoxLayout(mcp);
    for (int i = 0; i < 4; ++i) {
        dpMCPPackage[size_t(i)] = entry::dateBox(mcp, QStringLiteral("dpMCPPackage(%1)").arg(i));
        ml->addWidget(new QLabel(QStringLiteral("%1 : ").arg(i + 1), mcp));
        ml->addWidget(dpMCPPackage[size_t(i)]);
    }
    g->addWidget(mcp, 3, 0, 1, 2);

    auto *enc = ui::make<QGroupBox>(page, QStringLiteral("fraEssentialNBCare"));
    enc->setTitle(QStringLiteral("For Essential Newborn Care, (Check applicable boxes)"));
    auto *el = new QGridLayout(enc);
    // Nine boxes in three rows of three, in the order of the ENewbornCare columns. For i = 7 the
    // box sits in row 2, column 1, and belongs to ENewbornCareNsoMBfEBFI.
    const char *encCaptions[] = {"Immediate drying of newborn",
                                 "Early skin-to-skin contact",
                                 "Timely cord clamping",
                                 "Eye prophylaxis",
                                 "Weighing of the newborn",
                                 "Vitamin K administration",
                                 "BCG vaccination",
                                 "Non-separation of mother/baby for early breastfeeding initiation",
                                 "Hepatitis B vaccination"};
    for (int i = 0; i < 9; ++i) {
        chkEssentialNBCare[size_t(i)] = ui::make<QCheckBox>(enc, QStringLiteral("chkEssentialNBCare(%1)").arg(i),
                                                            QString::fromLatin1(encCaptions[i]));
        el->addWidget(chkEssentialNBCare[size_t(i)], i / 3, i % 3);
    }
    g->addWidget(enc, 4, 0, 1, 3);

    auto *hiv = ui::make<QGroupBox>(page, QStringLiteral("fraHIV"));
    hiv->setTitle(QStringLiteral("For Outpatient HIV/AIDS Treatment Package"));
    auto *h = new QHBoxLayout(hiv);
    txtLaboratoryNumber = entry::upperCaseBox(hiv, QStringLiteral("txtLaboratoryNumber"));
    h->addWidget(new QLabel(QStringLiteral("Laboratory Number :"), hiv));
    h->addWidget(txtLaboratoryNumber);
    g->addWidget(hiv, 3, 2);
    // Row 5 holds no widget and takes the spare height, which keeps the frames above packed at the
    // top.
    g->setRowStretch(5, 1);
    return page;
}

// Builds the two package lists, the status label and the buttons. Each visible list of names has a
// hidden list of ids beside it, and the rule for both is that the same index means the same
// package; other code reads the id by way of the hidden list.
QWidget *frmEntryACR::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    const char *captions[] = {"1st Case Rate", "2nd Case Rate"};
    for (int i = 0; i < 2; ++i) {
        cmbpackage[size_t(i)] = ui::make<QComboBox>(bar, QStringLiteral("cmbpackage(%1)").arg(i));
        cmbpackage[size_t(i)]->setMinimumWidth(230);
        cmbPackageID[size_t(i)] = ui::make<QComboBox>(bar, QStringLiteral("cmbPackageID(%1)").arg(i));
        // Kept out of the layout and out of sight: it serves only as the store of ids that runs
        // parallel to the visible names.
        cmbPackageID[size_t(i)]->setVisible(false);
        auto *l = new QLabel(QString::fromLatin1(captions[i]), bar);
        l->setBuddy(cmbpackage[size_t(i)]);
        h->addWidget(l);
        h->addWidget(cmbpackage[size_t(i)]);
    }
    lblStatus = ui::make<QLabel>(bar, QStringLiteral("lblStatus"));
    // The stretch lets the status text take the free width and pushes the buttons to the right
    // end.
    h->addWidget(lblStatus, 1);
    cmdChkMDR = ui::make<QPushButton>(bar, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdChkMDR->setToolTip(QStringLiteral("Check MDR and Generate Tracking No."));
    cmdChkMDR->setVisible(false);
    cmdSave = ui::make<QPushButton>(bar, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = ui::make<QPushButton>(bar, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdCharges = ui::make<QPushButton>(bar, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCancel = ui::make<QPushButton>(bar, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdChkMDR, cmdSave, cmdPrintClaim, cmdCharges, cmdCancel}) {
        // Inside a QDialog a push button is auto-default unless told otherwise, so Enter in a text
        // box could press Save or Close while the clerk is still typing.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    return bar;
}

// ---- loading -----------------------------------------------------------------------------

void frmEntryACR::loadCaseRateCodes()
{
    const entryQueries::PatientColumns c = entryQueries::patientColumns(cn(), IdNum());
    // Without a patient row the two code boxes keep their present text.
    if (!c.found)
        return;
    txtICDFirst->setText(c.firstICDRVS.trimmed());
    txtICDSecond->setText(c.secondICDRVS.trimmed());
}

// Shapes the main diagnosis grid. Column 0 is the row number, 1 and 2 the diagnosis and its ICD-10
// code, 3 to 5 the RVS code, related procedure and operation date, and 6 to 8 the left, right and
// both marks. diagnosisLoaded, SaveDiagnosis and geDx_CellClick use these numbers directly, so a
// column cannot be moved here alone.
void frmEntryACR::setUpDiagnosisGrid()
{
    geDx->setCols(9);
    // The count includes the fixed heading row, which leaves rows 1 to 29 for diagnoses.
    geDx->setRows(30);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date "
                                         "of Operation |<Left |<Right |<Both"));
    const int dxWidths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700};
    for (int c = 0; c < 9; ++c)
        geDx->setColWidth(c, dxWidths[c]);
    // The numbers in column 0 are more than labels: SaveDiagnosis passes them as the key of the
    // diagnosis whose details it writes.
    entry::numberDiagnosisRows(*geDx);
    for (int c = 1; c <= 5; ++c)
        geDx->setCellText(geDx->Row(), c, QString());
    // The side columns take no typed text. Their X marks come from geDx_CellClick or from a loaded
    // record, which keeps the content to X or blank, the values that SaveDiagnosis tests for.
    for (int c = 6; c <= 8; ++c)
        geDx->setColLocked(c, true);
    geDx->setColEntryKind(1, ui::GridEntry::TextEntry);
    geDx->setColMaxLength(1, 250);
}

// Fills both package lists with the case packages and then selects what is stored for the
// confinement, the primary package in list 0 and the secondary in list 1.
void frmEntryACR::loadPackages()
{
    const QString idNum = IdNum().trimmed();
    const int stored[] = {mdlMembers::GetPackageID(idNum), mdlMembers::GetSecondaryPackageID(idNum)};
    for (size_t i = 0; i < 2; ++i) {
        {
            // Clearing and refilling a combo box moves its current index, and each move would drag
            // the ID list along while that list is still half filled. The block ends with the
            // inner braces, before the stored package is selected.
            QSignalBlocker a(cmbpackage[i]);
            cmbpackage[i]->clear();
            cmbPackageID[i]->clear();
            // Name and id are added in the same pass, which is what keeps the two lists parallel.
            // Sorting or filtering one of them alone would pair names with wrong ids.
            for (const entryQueries::PackageRow &p : entryQueries::casePackages(cn())) {
                cmbpackage[i]->addItem(p.name);
                cmbPackageID[i]->addItem(p.id);
            }
            // A combo box selects the first item added to it. Going back to -1 leaves the choice
            // blank, so a confinement without a stored package does not appear to have one.
            cmbpackage[i]->setCurrentIndex(-1);
            cmbPackageID[i]->setCurrentIndex(-1);
        }
        // When the stored id matches no package, both lists stay blank. Otherwise the position of
        // the id serves for both: with ids 3, 7 and 9 in the list and 7 stored, findText gives 1
        // and both lists move to index 1.
        if (const std::optional<entryQueries::PackageRow> p =
                entryQueries::casePackage(cn(), QString::number(stored[i]))) {
            const int index = cmbPackageID[i]->findText(p->id);
            cmbpackage[i]->setCurrentIndex(index);
            cmbPackageID[i]->setCurrentIndex(index);
        }
    }
}

// Runs the click handler for the first package, so that the case frame is set from code in the
// same way as after a choice by the clerk.
void frmEntryACR::applyPackageChoice()
{
    cmbpackage_Click(0);
}

// Reads the hidden list, not the visible name. The result is empty when no first package is
// chosen.
QString frmEntryACR::firstPackageId() const
{
    return cmbPackageID[0]->currentText();
}

// First and second package id, trimmed, in that order. Either one is empty when its list has no
// choice.
std::pair<QString, QString> frmEntryACR::chosenPackages() const
{
    return {cmbPackageID[0]->currentText().trimmed(), cmbPackageID[1]->currentText().trimmed()};
}

// Completes a diagnosis row with the columns special to this screen: details are looked up by the
// id in txtPatInfo[0] and the number in item.Extra, then written to columns 3 to 8 of the given
// row.
void frmEntryACR::diagnosisLoaded(int row, const DiagnosisItem &item)
{
    const std::optional<entryQueries::DiagnosisDetails> d =
        entryQueries::diagnosisDetails(cn(), txtPatInfo[0]->text(), QString::number(item.Extra));
    // A diagnosis without stored details is normal here; its extra cells are left untouched.
    if (!d)
        return;
    geDx->setCellText(row, 3, d->rvsCode);
    geDx->setCellText(row, 4, d->relatedOperation);
    geDx->setCellText(row, 5, d->dateOfOperation);
    // The stored letter becomes one X: L in column 6, R in 7, B in 8. Any other value, including
    // blank, marks nothing. SaveDiagnosis turns the X back into the letter.
    if (d->laterality == QLatin1String("L"))
        geDx->setCellText(row, 6, QStringLiteral("X"));
    else if (d->laterality == QLatin1String("R"))
        geDx->setCellText(row, 7, QStringLiteral("X"));
    else if (d->laterality == QLatin1String("B"))
        geDx->setCellText(row, 8, QStringLiteral("X"));
}

void frmEntryACR::loadConfinementDetails()
{
    // Reads the one row of confinement details by id. If there is none, the defaults set while
    // building stay in place, but the outside purchases further down are still looked up.
    db::Recordset r = cn().Call(QStringLiteral("Medic_GetConfinementInfo"), {IdNum().trimmed()});
    if (!r.Eof()) {
        choose(optReferred, db::toBool(r.Fields(QStringLiteral("isPatientReferred"))) ? 0 : 1);
        static const QStringList dispositions{QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("H"),
                                              QStringLiteral("A"), QStringLiteral("E")};
        // Five codes are listed for six options. H gives index 2; T is not in the list, so indexOf
        // returns -1 and the choice becomes 5, Transferred/Referred. A blank or unknown code ends
        // there too.
        const qsizetype disposition = dispositions.indexOf(r.text(QStringLiteral("PatientDisposition")));
        choose(optDisposition, disposition < 0 ? 5 : int(disposition));
        choose(optAccomodation, r.text(QStringLiteral("AccomodationType")) == QLatin1String("P") ? 0 : 1);
        const char *flags[] = {"isHemoProcedure", "isPDProcedure",     "isRLINACProcedure", "isRCOBALTProcedure",
                               "isBTProcedure",   "isBrachyProcedure", "isChemoProcedure",  "isSDProcedure"};
        const char *dates[] = {"HemoProcedureDates",    "PDProcedureDates", "RLINACProcedureDates",
                               "RCOBALTProcedureDates", "BTProcedureDates", "BrachyProcedureDates",
                               "ChemoProcedureDates",   "SDProcedureDates"};
        // The flags must be set before the dates are filled in below. Unchecking a box runs
        // chkProcedure_Click, which clears its date text, so dates loaded first could be wiped.
        for (int i = 0; i < 8; ++i)
            chkProcedure[size_t(i)]->setChecked(db::toBool(r.Fields(QString::fromLatin1(flags[i]))));
        const char *newborn[] = {"ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
                                 "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
                                 "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        for (int i = 0; i < 9; ++i)
            chkEssentialNBCare[size_t(i)]->setChecked(r.text(QString::fromLatin1(newborn[i])) == QLatin1String("1"));
        const QString tb = r.text(QStringLiteral("TBDotsPackge"));
        if (tb == QLatin1String("I"))
            optTBDots[0]->setChecked(true);
        else if (tb == QLatin1String("M"))
            optTBDots[1]->setChecked(true);
        const qsizetype nb = QStringList{QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("H")}.indexOf(
            r.text(QStringLiteral("NewbornCarePackge")));
        if (nb >= 0)
            optNewbornCP[size_t(nb)]->setChecked(true);
        // These come after the disposition is chosen, because switching to a choice other than a
        // referral clears all three boxes in optDisposition_Click. Being read-only does not stop
        // setText.
        txtReferringHCI->setText(r.text(QStringLiteral("NameOfReferralHCI")));
        txtReferringHCIAddress->setText(r.text(QStringLiteral("ReferralAddress")));
        txtReferralReason->setText(r.text(QStringLiteral("ReferralReason")));
        for (int i = 0; i < 8; ++i)
            txtProcedures[size_t(i)]->setText(r.text(QString::fromLatin1(dates[i])));
        txtZBenefit->setText(r.text(QStringLiteral("ZBPCode")));
        const char *ab[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG",
                            "ABPackageOthers"};
        // An empty or unreadable date is skipped, and the box keeps the date it already shows.
        for (int i = 0; i < 5; ++i) {
            const QDate d = db::toDate(r.Fields(QString::fromLatin1(ab[i])));
            if (d.isValid())
                dpABPackage[size_t(i)]->setDate(d);
        }
        const char *mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
        for (int i = 0; i < 4; ++i) {
            const QDate d = db::toDate(r.Fields(QString::fromLatin1(mcp[i])));
            if (d.isValid())
                dpMCPPackage[size_t(i)]->setDate(d);
        }
        txtLaboratoryNumber->setText(r.text(QStringLiteral("LaboratoryNumber")));
    }
    // Outside purchases are read by a query of their own, so they load whether or not a
    // confinement row was found. A payer code other than M, H or O gives -1, which is passed on to
    // choose.
    if (const std::optional<entryQueries::OutsidePurchases> p = entryQueries::outsidePurchases(cn(), IdNum())) {
        const qsizetype paid =
            QStringList{QStringLiteral("M"), QStringLiteral("H"), QStringLiteral("O")}.indexOf(p->paidBy);
        choose(optPaidBy, int(paid));
        // Written as plain numbers because the same text is parsed again by entry::outsideAmount
        // when the claim is saved.
        txtTotalDrugs->setText(values::plainNumber(p->drugs));
        txtTotalLab->setText(values::plainNumber(p->lab));
    }
}

// ---- saving ------------------------------------------------------------------------------

// The two outside amounts, read as the save stores them.
bool frmEntryACR::checkOwnBoxes()
{
    // Uses the same parser as saveConfinementDetails, which takes the two results without testing
    // them. A true result here is therefore the condition for calling that method with the boxes
    // unchanged.
    const std::pair<QLineEdit *, const char *> amounts[] = {
        {txtTotalDrugs, "Total cost of purchase/s for drugs/medicines and/or medical supplies"},
        {txtTotalLab, "Total cost of diagnostic/laboratory examinations paid for"}};
    for (const auto &[box, name] : amounts) {
        if (!entry::outsideAmount(box->text())) {
            ui::msgBox(QStringLiteral("Unable to save. Please check (%1): \"%2\" is not an amount!")
                           .arg(QString::fromLatin1(name), box->text().trimmed()),
                       ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
            // Both boxes are on the charges page, index 2 counted from zero. It is brought to the
            // front so the clerk can see the box that gets the focus. The check stops at the first
            // bad amount, so a second one is reported on the next attempt.
            stMed->setCurrentIndex(2);
            box->setFocus();
            return false;
        }
    }
    return true;
}

// Counterpart of loadCaseRateCodes. Empty boxes are passed on as empty codes, so clearing a box
// and saving also clears the stored value.
void frmEntryACR::saveCaseRateCodes()
{
    entryQueries::setCaseRateCodes(cn(), IdNum(), txtICDFirst->text().trimmed(), txtICDSecond->text().trimmed());
}

// Lets the base class save the diagnoses first, then goes over the grid again to store the RVS
// code, related procedure, operation date and side, the four columns that this class adds in
// claimColumnsWritten.
void frmEntryACR::SaveDiagnosis()
{
    ClaimEntryForm::SaveDiagnosis();

    for (int r = 1; r < geDx->Rows(); ++r) {
        // A row counts as used when it has a diagnosis text or an ICD-10 code. Rows with neither
        // are passed over even if later columns are filled, and the loop goes on, so a gap in the
        // grid does not hide the rows below it.
        if (geDx->cellText(r, 1).isEmpty() && geDx->cellText(r, 2).isEmpty())
            continue;
        // geDx_CellClick leaves at most one X in a row, so the order of the tests matters only if
        // several marks were present; left would then win. No mark stores an empty side.
        QString laterality;
        if (geDx->cellText(r, 6) == QLatin1String("X"))
            laterality = QStringLiteral("L");
        else if (geDx->cellText(r, 7) == QLatin1String("X"))
            laterality = QStringLiteral("R");
        else if (geDx->cellText(r, 8) == QLatin1String("X"))
            laterality = QStringLiteral("B");
        // The number in column 0 identifies the diagnosis. The braces fill the details by
        // position: RVS code, related operation, date of operation, side.
        entryQueries::setDiagnosisDetails(
            cn(), txtPatInfo[0]->text(), geDx->cellText(r, 0),
            {geDx->cellText(r, 3), geDx->cellText(r, 4), geDx->cellText(r, 5), laterality});
    }
}

// Extends the base class list with the columns that the save methods of this class write, grouped
// by patient, diagnosis, actual and confinement. A column added to one of those saves has to be
// added here as well, with the way its values are compared.
ClaimColumnsWritten frmEntryACR::claimColumnsWritten() const
{
    ClaimColumnsWritten written = ClaimEntryForm::claimColumnsWritten();
    for (const char *column : {"FirstICDRVS", "SecondICDRVS"})
        written.patient.push_back({QString::fromLatin1(column), db::Compare::Text});
    for (const char *column : {"RVSCode", "RelatedOperation", "DateOfOperation", "Laterality"})
        written.diagnosis.push_back({QString::fromLatin1(column), db::Compare::Text});
    written.actual.push_back({QStringLiteral("PaidBy"), db::Compare::Text});
    // Amounts are compared as money and not as text, since 100 and 100.00 are equal amounts but
    // different strings.
    for (const char *column : {"DrugsOutside", "LabOutside"})
        written.actual.push_back({QString::fromLatin1(column), db::Compare::Money});
    // Every column of the confinement details: the save replaces the row whole.
    static const char *const details[] = {"isPatientReferred",
                                          "NameOfReferralHCI",
                                          "ReferralAddress",
                                          "ReferralReason",
                                          "PatientDisposition",
                                          "AccomodationType",
                                          "isHemoProcedure",
                                          "isPDProcedure",
                                          "isRLINACProcedure",
                                          "isRCOBALTProcedure",
                                          "isBTProcedure",
                                          "isBrachyProcedure",
                                          "isChemoProcedure",
                                          "isSDProcedure",
                                          "HemoProcedureDates",
                                          "PDProcedureDates",
                                          "RLINACProcedureDates",
                                          "RCOBALTProcedureDates",
                                          "BTProcedureDates",
                                          "BrachyProcedureDates",
                                          "ChemoProcedureDates",
                                          "SDProcedureDates",
                                          "ZBPCode",
                                          "ABPackageDayZero",
                                          "ABPackageDayThree",
                                          "ABPackageDaySeven",
                                          "ABPackageRIG",
                                          "ABPackageOthers",
                                          "MCPPackageFirst",
                                          "MCPPackageSecond",
                                          "MCPPackageThird",
                                          "MCPPackageFourth",
                                          "ENewbornCareIDON",
                                          "ENewbornCareEStSC",
                                          "ENewbornCareTCC",
                                          "ENewbornCareEP",
                                          "ENewbornCareWotN",
                                          "ENewbornCareVkA",
                                          "ENewbornCareBCGV",
                                          "ENewbornCareNsoMBfEBFI",
                                          "ENewbornCareHepaB",
                                          "TBDotsPackge",
                                          "NewbornCarePackge",
                                          "LaboratoryNumber"};
    // The 44 names stand in the same order as the arguments that saveConfinementDetails sends
    // after the id, which makes the two lists easy to check against each other. Flags and dates
    // are compared as text too.
    for (const char *column : details)
        written.confinement.push_back({QString::fromLatin1(column), db::Compare::Text});
    return written;
}

// Collects the special page, the referral and the disposition into one positional argument list
// for Medic_SaveConfinementInfo, then stores the outside purchases separately. The amounts are
// dereferenced at once, so checkOwnBoxes must have returned true beforehand.
void frmEntryACR::saveConfinementDetails()
{
    const values::Money drugs = *entry::outsideAmount(txtTotalDrugs->text());
    const values::Money lab = *entry::outsideAmount(txtTotalLab->text());
    // Loading compares the newborn care flags with the text 1, so these exact strings matter.
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Month first with leading zeros, whatever the display format of the box: 5 March becomes
    // 03/05 followed by the four-digit year.
    auto date = [](QDateEdit *d) { return d->date().toString(QStringLiteral("MM/dd/yyyy")); };
    static const char *dispositionCodes[] = {"I", "R", "H", "A", "E", "T"};
    // A negative result means that no button is checked. It is saved as T, just as loading turns
    // an unlisted code into the sixth option.
    const int disposition = chosen(optDisposition);
    // The procedure receives the values by position, the id first. Inserting or dropping one
    // shifts those after it into the wrong parameters, so changes here must go together with the
    // procedure and with the list in claimColumnsWritten.
    QVariantList args{txtPatInfo[0]->text(),
                      flag(optReferred[0]->isChecked()),
                      txtReferringHCI->text(),
                      txtReferringHCIAddress->text(),
                      txtReferralReason->text(),
                      QString::fromLatin1(dispositionCodes[disposition < 0 ? 5 : disposition]),
                      optAccomodation[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("N")};
    for (QCheckBox *c : chkProcedure)
        args << flag(c->isChecked());
    for (QLineEdit *t : txtProcedures)
        args << t->text();
    args << txtZBenefit->text();
    for (QDateEdit *d : dpABPackage)
        args << date(d);
    for (QDateEdit *d : dpMCPPackage)
        args << date(d);
    for (QCheckBox *c : chkEssentialNBCare)
        args << flag(c->isChecked());
    // The TB phase and the newborn package below may both be unchosen; an empty string then holds
    // their place, so the arguments after them keep their positions.
    const int tb = chosen(optTBDots);
    args << (tb == 0 ? QStringLiteral("I") : tb == 1 ? QStringLiteral("M") : QString());
    const int nb = chosen(optNewbornCP);
    static const char *newbornCodes[] = {"E", "N", "H"};
    args << (nb >= 0 ? QString::fromLatin1(newbornCodes[nb]) : QString());
    args << txtLaboratoryNumber->text();
    cn().Call(QStringLiteral("Medic_SaveConfinementInfo"), args);

    // Same positions as the captions in buildChargesPage. Without a choice the payer is stored as
    // empty, while the two amounts are stored in any case.
    static const char *paidCodes[] = {"M", "H", "O"};
    const int paid = chosen(optPaidBy);
    entryQueries::setOutsidePurchases(cn(), txtPatInfo[0]->text(),
                                      {paid >= 0 ? QString::fromLatin1(paidCodes[paid]) : QString(), drugs, lab});
}

// ---- packages and repetitive procedures --------------------------------------------------

void frmEntryACR::cmbpackage_Click(int index)
{
    // The id list is brought level with the visible list first, because the test below reads the
    // id from it. This makes the method work when called directly, as applyPackageChoice does, and
    // not just after a signal.
    cmbPackageID[size_t(index)]->setCurrentIndex(cmbpackage[size_t(index)]->currentIndex());
    const QDate admitted = values::parseDate(mdlMembers::GetAdmissionDate(IdNum()));
    // The case frame is changed only for an admission after the implementation date. With that
    // date on the 10th, an admission on the 10th leaves the frame as it is and one on the 11th
    // enables it for package id 1 and disables it for other ids. An unreadable admission date also
    // changes nothing.
    if (admitted.isValid() && admitted > app::hospital().BenefitsImplementationDate.date())
        fraCase->setEnabled(cmbPackageID[size_t(index)]->currentText().trimmed() == QLatin1String("1"));
}

// Ties a date box to its check box. Unchecking locks the box and erases its text, so checking it
// again brings back an empty box, and the next save stores no dates for that procedure.
void frmEntryACR::chkProcedure_Click(int index)
{
    const bool on = chkProcedure[size_t(index)]->isChecked();
    txtProcedures[size_t(index)]->setReadOnly(!on);
    if (!on)
        txtProcedures[size_t(index)]->clear();
}

// ---- charges, doctors and diagnoses ------------------------------------------------------

void frmEntryACR::geCharges_AfterCellEdit()
{
    const app::HospitalSettings &s = app::hospital();
    // Decides whether column 3 is computed. With optPTBYes checked, the direct setting alone
    // counts. Otherwise the entry setting counts, except that where cash medicines are allowed, a
    // checked chkCashMeds turns the computing off.
    bool automatic;
    if (optPTBYes->isChecked())
        automatic = s.isAllowDirectAutomaticCompute;
    else if (s.isAllowCashMeds)
        automatic = !chkCashMeds->isChecked() && s.isAllowEntryAutomaticCompute;
    else
        automatic = s.isAllowEntryAutomaticCompute;
    // Column 3 becomes column 1 minus column 2 in rows 1 to 4, replacing what was typed there:
    // 1500.00 and 300.50 give 1199.50. Row 5 is not computed. This runs before the totals because
    // they add up column 3 as well.
    if (automatic)
        for (int r = 1; r <= 4; ++r)
            geCharges->setCellText(
                r, 3,
                money(entry::chargeAmount(geCharges->cellText(r, 1)) - entry::chargeAmount(geCharges->cellText(r, 2)),
                      ComputedAmount));
    // Row 5 is left out of the totals only when the client code matches and chkCashMeds is
    // checked; otherwise rows 1 to 5 are added.
    const int lastRow = app::isClient(QStringLiteral("TWK")) && chkCashMeds->isChecked() ? 4 : 5;
    for (int c = 1; c <= 3; ++c) {
        values::Money total;
        // The running total passes through the two-decimal mask before each addition, so fractions
        // of a cent do not build up: five rows of 10.004 come to 50.00, where an unrounded sum
        // would give 50.02.
        for (int r = 1; r <= lastRow; ++r)
            total = entry::chargeAmount(money(total, ComputedAmount)) + entry::chargeAmount(geCharges->cellText(r, c));
        // Row 6 is the total row. It lies outside the summed rows, so a recalculation never adds
        // an earlier total.
        geCharges->setCellText(6, c, money(total, ComputedAmount));
    }
}

// Leaves the placing to entry::placeDoctors and tells it only whether the list is of the NewVisit
// kind.
std::vector<int> frmEntryACR::placeListed(const QStringList &roleCodes, entry::ListedDoctors kind) const
{
    return entry::placeDoctors(roleCodes, kind == entry::ListedDoctors::NewVisit);
}

void frmEntryACR::loadListedCardiologists()
{
    // Goes through the confinement's listed doctors and loads just the cardiologists into their
    // rows. The counter k numbers the cardiologists alone, in list order, and doctorRow turns that
    // number into a grid row.
    db::Recordset list = cn().Call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    int k = 0;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        if (entry::roleOfDocType(list.text(QStringLiteral("DocType"))) != entry::DoctorRole::Cardiologist)
            continue;
        const int row = entry::doctorRow(entry::DoctorRole::Cardiologist, ++k);
        // Row 0 means there is no place for this cardiologist. The counter has already moved on,
        // so a doctor not found in the lookup leaves a gap: if the second is missing, the third
        // still goes to the third place.
        if (row == 0 || !DoctorLookup::instance().Find(list.text(QStringLiteral("DoctorID"))))
            continue;
        loadDoctorRow(row);
    }
}

// Makes the three side columns act like option buttons that can also be switched off. With left
// marked, a click on right moves the X there, and a second click on right leaves the row without a
// mark. Clicks in other columns do nothing.
void frmEntryACR::geDx_CellClick()
{
    const int clicked = geDx->Col();
    if (clicked < 6 || clicked > 8)
        return;
    const int row = geDx->Row();
    // Read before the loop, which overwrites the cell. The clicked column is likewise saved
    // beforehand, because setCol changes the current column on each pass.
    const bool wasMarked = geDx->cellText(row, clicked) == QLatin1String("X");
    for (int c = 6; c <= 8; ++c) {
        geDx->setCol(c);
        geDx->setCellText(row, c, c == clicked && !wasMarked ? QStringLiteral("X") : QString());
    }
}

// Opens the three referral boxes only for the sixth disposition, Transferred/Referred. Any other
// choice locks and empties them, so referral details typed earlier are gone and are saved as
// blank. The separate YES/NO question about being referred by another institution plays no part
// here.
void frmEntryACR::optDisposition_Click()
{
    const bool referred = optDisposition[5]->isChecked();
    for (QLineEdit *box : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason}) {
        box->setReadOnly(!referred);
        if (!referred)
            box->clear();
    }
}
