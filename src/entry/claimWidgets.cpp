/*
 * Builds the frames and pages that claim entry screens share, sets up the doctors grid and
 * connects the common handlers. The building functions store each widget pointer in ClaimWidgets
 * or EntryWidgets, and the handlers and the functions that show or save values work through those
 * pointers. A screen therefore builds its pages and calls keepMemberPage before
 * connectEntryHandlers. The admitting type also depends on order: showAdmittingType loads the
 * state that a later update passes on.
 */
#include "entry/claimWidgets.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "entry/optionGroups.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace entry {

// Copies pointers only, so both structures refer to the same widgets. memberBoxes and
// connectEntryHandlers rely on these being set.
void keepMemberPage(ClaimWidgets &w, const MemberPage &page)
{
    w.txtMemNumber = page.boxes.number;
    w.txtMember = page.boxes.member;
    w.dtpBday = page.boxes.birthDate;
    w.txtEmplrNumber = page.boxes.employerNumber;
    w.cmdMemberList = page.memberList;
    w.cmdMemFindZip = page.zipSearch;
    w.cmdEmployerList = page.employerList;
}

PatientGrid layOutPatientFrame(QGroupBox *frame, ClaimWidgets &w, PatientCaptions captions, AgeRow ageRow,
                               QWidget *days, int daysColumns, QWidget *filed, std::initializer_list<QWidget *> options,
                               bool stretch)
{
    const PatientGrid patient = layOutPatientBoxes(
        frame, {w.txtPatInfo, w.dtpAdm, w.dpAdmTime, w.dtpDcr, w.dpDcrTime, w.UpDownAge, w.cmbType, w.cmdFindZip},
        captions, ageRow);
    // The days widget starts in column 6 and covers rows 2 and 3. With daysColumns at 2 it also
    // covers column 7, where `filed` goes, so a caller passing `filed` needs daysColumns at 1.
    patient.grid->addWidget(days, 2, 6, 2, daysColumns);
    if (filed)
        patient.grid->addWidget(filed, 2, 7);
    // The options appear from left to right in the order of the list, on one row across all eight
    // columns.
    auto *row = new QHBoxLayout;
    for (QWidget *option : options)
        row->addWidget(option);
    // The stretch takes up the spare width, which keeps the options together at the left.
    if (stretch)
        row->addStretch(1);
    patient.grid->addLayout(row, 4, 0, 1, 8);
    return patient;
}

QGroupBox *admittingTypeFrame(QWidget *parent, ClaimWidgets &w, const QString &frameName)
{
    auto *admType = ui::make<QGroupBox>(parent, frameName);
    admType->setTitle(QStringLiteral("Update Admitting Solvanta Type"));
    auto *at = new QHBoxLayout(admType);
    w.txtMedCode = upperCaseBox(admType, QStringLiteral("txtMedCode"));
    w.txtMedCode->setMaximumWidth(80);
    w.txtMedDescription = ui::make<QLineEdit>(admType, QStringLiteral("txtMedDescription"));
    // The description is never typed: it is set together with the code by showAdmittingType and
    // chooseAdmittingType.
    w.txtMedDescription->setReadOnly(true);
    w.cmdHelp = ui::make<QPushButton>(admType, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    w.cmdHelp->setMaximumWidth(30);
    w.cmdUpdateSolvanta = ui::make<QPushButton>(admType, QStringLiteral("cmdUpdateSolvanta"), QStringLiteral("Update"));
    at->addWidget(w.txtMedCode);
    at->addWidget(w.cmdHelp);
    at->addWidget(w.txtMedDescription, 1);
    at->addWidget(w.cmdUpdateSolvanta);
    return admType;
}

QGroupBox *transmittalFrame(QWidget *parent, ClaimWidgets &w, bool employedChosen)
{
    // The order of the captions matters, since saveTransmittal reads position 0 as employed and
    // position 1 as pensioner.
    w.fraTrans = optionFrame(parent, QStringLiteral("fraTrans"), QStringLiteral("SSS -Transmittal Category"),
                             QStringLiteral("optOptions"),
                             std::array<const char *, 3>{"Employed", "Pensioner", "Self Employed"}, w.optOptions);
    if (employedChosen)
        w.optOptions[0]->setChecked(true);
    // Hidden from the start; showTransmittal later hands the frame to showTransmittalCategory
    // along with the membership type.
    w.fraTrans->setVisible(false);
    return w.fraTrans;
}

// `cashMeds` is both a switch and a result: null leaves the check box out, otherwise the new box
// is returned through it.
void ptbFrame(QWidget *parent, ClaimWidgets &w, QCheckBox **cashMeds)
{
    w.fraPTB = ui::make<QGroupBox>(parent, QStringLiteral("fraPTB"));
    w.fraPTB->setTitle(QStringLiteral("&PTB"));
    w.optPTBYes = ui::make<QRadioButton>(w.fraPTB, QStringLiteral("optPTBYes"), QStringLiteral("Yes"));
    w.optPTBNo = ui::make<QRadioButton>(w.fraPTB, QStringLiteral("optPTBNo"), QStringLiteral("No"));
    auto *row = new QHBoxLayout(w.fraPTB);
    row->addWidget(w.optPTBYes);
    row->addWidget(w.optPTBNo);
    if (cashMeds) {
        *cashMeds = ui::make<QCheckBox>(w.fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
        row->addWidget(*cashMeds);
    }
    // Yes comes before No, the same order showPrefilledPatient uses when it clears the pair.
    groupOptions(parent, std::array<QRadioButton *, 2>{w.optPTBYes, w.optPTBNo});
}

void caseFrame(QWidget *parent, ClaimWidgets &w)
{
    // A to D take positions 0 to 3, and these positions are what caseCode and caseIndex translate,
    // so the captions cannot be reordered alone.
    w.fraCase = optionFrame(parent, QStringLiteral("fraCase"), QStringLiteral("Cas&e"), QStringLiteral("optCase"),
                            std::array<const char *, 4>{"A", "B", "C", "D"}, w.optCase);
}

// Sets the caller's `frame` pointer and names the box after its index, so 1 gives "frmMain(1)".
// The column layout is returned with the page so that the caller can add widgets below the frame.
FramedPage framedPage(QWidget *parent, QGroupBox *&frame, int index, int stretch)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    frame = ui::make<QGroupBox>(page, QStringLiteral("frmMain(%1)").arg(index));
    frame->setFlat(true);
    column->addWidget(frame, stretch);
    return {page, column};
}

QWidget *diagnosisPage(QWidget *parent, ClaimWidgets &w, EntryWidgets &x, const QString &codesFrame,
                       bool codesInCapitals)
{
    auto [page, pageLayout] = framedPage(parent, w.frmMain[1], 1);
    auto *v = new QVBoxLayout(w.frmMain[1]);

    auto *adm = ui::make<QGroupBox>(w.frmMain[1], QStringLiteral("fraAdmDx"));
    adm->setTitle(QStringLiteral("&Admission Diagnosis"));
    auto *a = new QHBoxLayout(adm);
    w.txtAdmDx = upperCaseBox(adm, QStringLiteral("txtAdmDx"));
    a->addWidget(w.txtAdmDx, 1);
    v->addWidget(adm);

    auto *dx = ui::make<QGroupBox>(w.frmMain[1], QStringLiteral("fraDx"));
    dx->setTitle(QStringLiteral("&Diagnosis"));
    auto *d = new QVBoxLayout(dx);
    w.geDx = ui::make<ui::GridEntry>(dx, QStringLiteral("geDx"));
    d->addWidget(w.geDx);
    // The diagnosis grid alone gets a stretch, so it takes the spare height while the boxes above
    // and below keep theirs.
    v->addWidget(dx, 1);

    auto *codes = ui::make<QGroupBox>(w.frmMain[1], codesFrame);
    auto *c = new QHBoxLayout(codes);
    // Both kinds of box are a QLineEdit; the flag only decides whether the two codes are entered
    // through upperCaseBox.
    auto codeBox = [&](const QString &name) {
        return codesInCapitals ? upperCaseBox(codes, name) : ui::make<QLineEdit>(codes, name);
    };
    x.txtIllnessCode = codeBox(QStringLiteral("txtIllnessCode"));
    x.txtRVS = codeBox(QStringLiteral("txtRVS"));
    c->addWidget(new QLabel(QStringLiteral("Illness Code"), codes));
    c->addWidget(x.txtIllnessCode);
    c->addWidget(new QLabel(QStringLiteral("Relative Values Scale"), codes));
    c->addWidget(x.txtRVS);
    x.cmdICDSearch = ui::make<QPushButton>(codes, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search"));
    // connectEntryHandlers attaches nothing to this button, nor to Command1 and cmdOrder, so a
    // screen connects those itself.
    w.cmdMedDiag =
        ui::make<QPushButton>(codes, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
    c->addStretch(1);
    c->addWidget(x.cmdICDSearch);
    c->addWidget(w.cmdMedDiag);
    v->addWidget(codes);
    return page;
}

QWidget *chargesPage(QWidget *parent, ClaimWidgets &w, EntryWidgets &x)
{
    auto *page = new QWidget(parent);
    auto *pageLayout = new QGridLayout(page);
    w.frmMain[2] = ui::make<QGroupBox>(page, QStringLiteral("frmMain(2)"));
    w.frmMain[2]->setFlat(true);
    auto *inner = new QVBoxLayout(w.frmMain[2]);
    auto *charges = ui::make<QGroupBox>(w.frmMain[2], QStringLiteral("fraCharges"));
    charges->setTitle(QStringLiteral("&Actual Charges and Solvanta Claim Entry"));
    auto *v = new QVBoxLayout(charges);
    w.geCharges = ui::make<ui::GridEntry>(charges, QStringLiteral("geCharges"));
    v->addWidget(w.geCharges);
    inner->addWidget(charges);
    pageLayout->addWidget(w.frmMain[2], 0, 0);

    // The footer belongs to the page and not to frmMain(2), so disabling or hiding that frame
    // leaves the remarks usable.
    auto *footer = new QHBoxLayout;
    x.txtFooter = ui::make<QLineEdit>(page, QStringLiteral("txtFooter"));
    footer->addWidget(ui::make<QLabel>(page, QStringLiteral("lblMember(11)"), QStringLiteral("Footer Remarks")));
    footer->addWidget(x.txtFooter, 1);
    pageLayout->addLayout(footer, 1, 0);
    // Row 0 holds the charges frame and takes the spare height; the footer row stays at its
    // natural size.
    pageLayout->setRowStretch(0, 1);
    return page;
}

// The buttons are children of `page`, but the layout is returned without a parent, so the caller
// has to add it to the page's own layout.
QHBoxLayout *doctorButtons(QWidget *page, ClaimWidgets &w, EntryWidgets &x)
{
    auto *buttons = new QHBoxLayout;
    w.Command1 = ui::make<QPushButton>(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
    x.cmdServicesEntry = ui::make<QPushButton>(page, QStringLiteral("cmdServicesEntry"), QStringLiteral("Serv ices"));
    x.cmdOrder = ui::make<QPushButton>(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
    buttons->addWidget(w.Command1);
    buttons->addStretch(1);
    buttons->addWidget(x.cmdServicesEntry);
    buttons->addWidget(x.cmdOrder);
    return buttons;
}

// `rows` includes the heading: 11 gives ten doctor rows, and `caption` is asked for rows 1 to 10.
// The column order set here is the one showStoredDoctors and transferDoctors rely on.
void setUpDoctorsGrid(ui::GridEntry &doctors, int rows, const std::function<QString(int)> &caption, bool roundTenths)
{
    doctors.setCols(8);
    doctors.setRows(rows);
    doctors.setFixedRows(1);
    doctors.setFixedCols(1);
    doctors.setFormatString(QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Solvanta |>Patient "
                                           "|<Services Performed |<Date Performed"));
    // Pairs of column and longest entry. Columns 0 and 2 have none because the row caption and the
    // doctor's name are not typed.
    const int maxLengths[][2] = {{1, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 500}, {7, 10}};
    for (const auto &m : maxLengths)
        doctors.setColMaxLength(m[0], m[1]);
    // The lower bound keeps the columns usable when the viewport is still narrow, for instance
    // before the screen has been laid out.
    const int width = std::max(ui::pixelsToTwips(doctors.viewport()->width()), 15000);
    // The unit is a tenth of the width. At 15007 twips it is 1501 when rounded and 1500 when cut
    // off.
    const int w = roundTenths ? (width + 5) / 10 : width / 10;
    const bool showDate = app::hospital().IsAllowShowPerformedDate;
    doctors.setColWidth(1, w);
    doctors.setColWidth(0, 2 * w);
    doctors.setColWidth(2, 4 * w - 275);
    for (int c = 3; c <= 5; ++c)
        doctors.setColWidth(c, w);
    // At a width of 15000 the unit is 1500 and this column gets 9000. With the date shown, all
    // columns together come to 26725, so the grid is wider than its viewport.
    doctors.setColWidth(6, width - 4 * w);
    // Width 0 hides the date but keeps the column: showStoredDoctors still writes it and
    // transferDoctors still reads it. The column is locked below as well when it is hidden.
    doctors.setColWidth(7, showDate ? 2 * w : 0);
    for (int row = 1; row < rows; ++row)
        doctors.setCellText(row, 0, caption(row));
    doctors.setColEntryKind(1, ui::GridEntry::TextEntry);
    doctors.setColEntryKind(6, ui::GridEntry::TextEntry);
    for (int c = 3; c <= 5; ++c)
        doctors.setColEntryKind(c, ui::GridEntry::AmountEntry);
    // The name follows from the code, and transferDoctors takes it from the doctor master instead
    // of this cell.
    doctors.setColLocked(2, true);
    doctors.setColLocked(7, !showDate);
    doctors.setLookupColumn(1);
}

// ---- handlers ----------------------------------------------------------------------------------

namespace {

// A handler connected through the error guard, the signal's arguments dropped.
template<class F> auto guarded(F handler)
{
    // The handler is captured by copy because the connection outlives this call.
    return [handler](auto &&...) { ui::guard(handler); };
}

// Saves what the code box holds, then loads again, so the boxes and admittingTypeShown reflect the
// stored state before any further update.
void storeAdmittingType(ClaimWidgets &w, const QString &idNum)
{
    entry::updateAdmittingType(app::cn(), w.admittingTypeShown, idNum, w.txtMedCode->text());
    showAdmittingType(w, idNum);
}

void chooseAdmittingType(ClaimWidgets &w, const QString &idNum)
{
    const AdmittingType picked = entry::pickAdmittingType();
    // An empty code means nothing was picked; the boxes and the stored type stay unchanged.
    if (picked.code.isEmpty())
        return;
    // The box has to be filled before the store, because storeAdmittingType reads the code from
    // it.
    w.txtMedCode->setText(picked.code);
    w.txtMedDescription->setText(picked.description);
    storeAdmittingType(w, idNum);
}

} // namespace

// `w` and `lookups` are captured as pointers and must live as long as `screen`, whose destruction
// ends the connections. `x` is needed only during this call. `idNum` is copied and called at each
// click, so the handlers use the number current at that moment.
void connectEntryHandlers(QWidget *screen, ClaimWidgets &w, EntryWidgets &x, const MemberLookups &lookups,
                          const std::function<QString()> &idNum)
{
    ClaimWidgets *c = &w;
    const MemberLookups *l = &lookups;
    QObject::connect(w.geDoctors, &ui::GridEntry::leaveCell, screen, guarded([c] { doctorCodeLeft(*c->geDoctors); }));
    QObject::connect(w.geDoctors, &ui::GridEntry::lookupRequest, screen,
                     guarded([c] { doctorLookupRequest(*c->geDoctors); }));
    // Connected without `guarded` because the key itself is needed: only 13, the Enter key, starts
    // the check. Leaving the cell runs the same check with the last argument false.
    QObject::connect(w.geDx, &ui::GridEntry::keyPress, screen, [c](int &key) {
        if (key == 13)
            ui::guard([&] { checkDiagnosisCode(app::cn(), *c->geDx, true); });
    });
    QObject::connect(w.geDx, &ui::GridEntry::leaveCell, screen,
                     guarded([c] { checkDiagnosisCode(app::cn(), *c->geDx, false); }));
    QObject::connect(x.cmdICDSearch, &QPushButton::clicked, screen,
                     guarded([c] { searchICDIntoGrid(app::cn(), *c->geDx); }));

    QObject::connect(w.cmdMemberList, &QPushButton::clicked, screen, guarded([l] { l->memberListClicked(); }));
    QObject::connect(w.cmdMemFindZip, &QPushButton::clicked, screen, guarded([l] { l->memberZipClicked(); }));
    QObject::connect(w.cmdEmployerList, &QPushButton::clicked, screen, guarded([l] { l->employerListClicked(); }));
    QObject::connect(w.cmdFindZip, &QPushButton::clicked, screen, guarded([l] { l->patientZipClicked(); }));
    QObject::connect(w.UpDownAgeUp, &QToolButton::clicked, screen, guarded([c] { stepAge(c->txtPatInfo[7], 1); }));
    QObject::connect(w.UpDownAgeDown, &QToolButton::clicked, screen, guarded([c] { stepAge(c->txtPatInfo[7], -1); }));
    // textChanged also fires when code sets the text, so showing a stored member or patient runs
    // followZip as well as typing does.
    QObject::connect(w.txtMember[3], &QLineEdit::textChanged, screen,
                     guarded([c] { followZip(c->txtMember[3], c->txtMember[4]); }));
    QObject::connect(w.txtPatInfo[5], &QLineEdit::textChanged, screen,
                     guarded([c] { followZip(c->txtPatInfo[5], c->txtPatInfo[6]); }));
    // A change of option toggles two buttons. Going from the third to the first, the third reports
    // false and is ignored, and the first reports true and copies the patient once. Choosing the
    // option from code has the same effect.
    for (QRadioButton *o : w.optRel)
        QObject::connect(o, &QRadioButton::toggled, screen, [c](bool on) {
            if (on && c->optRel[0]->isChecked())
                ui::guard([&] { copyPatientToMember(c->txtPatInfo, c->memberBoxes()); });
        });
    // The id is read from the box at the click, and the grid itself is passed, so the opened
    // screen works with this doctors grid and not a copy.
    QObject::connect(x.cmdServicesEntry, &QPushButton::clicked, screen, guarded([c] {
                         screenRequests::open(
                             {screens::frmDoctorServices,
                              {{QStringLiteral("IdNum"), c->txtPatInfo[0]->text()},
                               {QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject *>(c->geDoctors)}},
                              true});
                     }));
    QObject::connect(w.cmdHelp, &QPushButton::clicked, screen,
                     guarded([c, idNum] { chooseAdmittingType(*c, idNum()); }));
    QObject::connect(w.cmdUpdateSolvanta, &QPushButton::clicked, screen,
                     guarded([c, idNum] { storeAdmittingType(*c, idNum()); }));
}

// A stored claim takes both codes from the patient's columns, and neither box changes when no
// record is found. A new claim takes only the RVS code from the computation and leaves the illness
// code as it is.
void showRvsCodes(EntryWidgets &x, const QString &idNum, bool stored)
{
    if (stored) {
        const entryQueries::PatientColumns c = entryQueries::patientColumns(app::cn(), idNum);
        if (!c.found)
            return;
        x.txtRVS->setText(c.rvs.trimmed());
        x.txtIllnessCode->setText(c.illnessCode);
        return;
    }
    if (const std::optional<QString> rvs = entryQueries::computationRvs(app::cn(), idNum))
        x.txtRVS->setText(rvs->trimmed());
}

// The membership type must already be selected, since its text is passed on both as shown and
// trimmed.
void showTransmittal(ClaimWidgets &w, const QString &idNum)
{
    showTransmittalCategory(app::cn(), idNum, w.fraTrans, w.optOptions, w.cmbType->currentText(),
                            w.cmbType->currentText().trimmed());
}

// The third option is not read: choosing it and choosing none both reach transmittalCategory as
// two false values, together with the membership type.
void saveTransmittal(ClaimWidgets &w, const QString &idNum)
{
    entryQueries::setTransMemberType(
        app::cn(), idNum,
        transmittalCategory(w.optOptions[0]->isChecked(), w.optOptions[1]->isChecked(), w.cmbType->currentText()));
}

// Loading also updates admittingTypeShown, which storeAdmittingType passes to the update, so this
// runs before the first change.
void showAdmittingType(ClaimWidgets &w, const QString &idNum)
{
    const AdmittingType type = w.admittingTypeShown.load(app::cn(), idNum);
    w.txtMedCode->setText(type.code);
    w.txtMedDescription->setText(type.description);
}

// A code that exists is stored at once; an unknown one opens the list. If nothing is picked there,
// the typed code stays in the box but is not stored.
void admittingTypeEntered(ClaimWidgets &w, const QString &idNum)
{
    if (entryQueries::admittingTypeExists(app::cn(), w.txtMedCode->text()))
        storeAdmittingType(w, idNum);
    else
        chooseAdmittingType(w, idNum);
}

} // namespace entry
