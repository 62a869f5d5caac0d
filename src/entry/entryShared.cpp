/*
 * Gives the claim entry screens their common steps: storing remarks, showing members and patients,
 * checking diagnoses, filling the charges and doctors grids, and copying grid text back into the
 * claim. The controls and the database connection come from the caller. Records that are looked up
 * live in shared objects instead: a Find or Load makes a record current and the next lines read it
 * from there, so a find has to come right before the code that shows its result. Member and
 * employer loads go into the current claim's own member, and the boxes are then filled from that
 * object.
 */
#include "entry/entryShared.h"

#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "entry/entryQueries.h"
#include "entry/entryRules.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>

namespace entry {

// ---- values kept beside the claim record ----------------------------------------------------

QString footerRemarks(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("FooterRemarks"));
}

void saveFooterRemarks(db::Connection &cn, const QString &idNum, const QString &remarks)
{
    cn.Call(QStringLiteral("Medic_SaveFooterRemarks"), {idNum.trimmed(), remarks.trimmed()});
}

// Turns an exception into a text so that the caller's save can carry on. `sp` lives inside the try
// block, so a failure before commit() destroys it before the handler builds the message. An empty
// answer means the remarks were committed.
QString saveFooterRemarksOrFailure(db::Connection &cn, const QString &idNum, const QString &remarks)
{
    try {
        db::Transaction sp(cn);
        saveFooterRemarks(cn, idNum, remarks);
        sp.commit();
    } catch (const std::exception &e) {
        return QStringLiteral("Error occured while saving Footer remarks. ") + db::deskText(e);
    }
    return {};
}

// Only a Refused outcome is told apart; any other outcome reports the update as done. An exception
// out of update() reaches the caller with neither message shown.
void updateAdmittingType(db::Connection &cn, AdmittingTypeBox &box, const QString &idNum, const QString &code)
{
    if (box.update(cn, idNum, code) == AdmittingTypeBox::Outcome::Refused)
        ui::msgBox(AdmittingTypeBox::refusedText(), ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
    else
        ui::msgBox(QStringLiteral("Membership updated."), ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
}

// Reads the answer by name from the values the list screen returns. A missing value reads as an
// empty text, so closing the list without a choice and choosing a row with a blank code both give
// the empty type, and the description is dropped with it.
AdmittingType pickAdmittingType()
{
    const screenRequests::Result picked = screenRequests::open({screens::frmMedType, {}, true});
    const QString code = picked.values.value(QStringLiteral("PHICCode")).toString().trimmed();
    if (code.isEmpty())
        return {};
    return {code, picked.values.value(QStringLiteral("PHICDescription")).toString().trimmed()};
}

// ---- controls ---------------------------------------------------------------------------------

QDateEdit *dateBox(QWidget *parent, const QString &name)
{
    auto *d = ui::make<QDateEdit>(parent, name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setMinimumDate(values::ZeroDate);
    d->setCalendarPopup(true);
    // A QDateEdit always holds some date and would otherwise start on its own default, so the box
    // gets the agreed "no date" value explicitly.
    d->setDate(values::NoDate);
    return d;
}

QTimeEdit *timeBox(QWidget *parent, const QString &name)
{
    auto *t = ui::make<QTimeEdit>(parent, name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

QLineEdit *upperCaseBox(QWidget *parent, const QString &name)
{
    auto *box = ui::make<QLineEdit>(parent, name);
    // textEdited fires for the user's typing and not for setText, so the setText below cannot call
    // this handler again. Texts set by code are therefore not capitalised here.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        if (text != text.toUpper()) {
            // setText puts the cursor at the end. Without the saved position, correcting a letter
            // in the middle of a name would throw the clerk to the end after each lower-case key.
            const int pos = box->cursorPosition();
            box->setText(text.toUpper());
            box->setCursorPosition(pos);
        }
    });
    return box;
}

// ---- member, employer and patient boxes -----------------------------------------------------

void showMember(const MemberBoxes &boxes, ClaimMember &member)
{
    // The box numbers do not follow reading order: 0, 7 and 8 are last, first and middle name, 1
    // to 4 street, barangay, zip code and town, 5 and 6 the employer's name and address. An
    // invalid birth date leaves the date box as it was, so a date shown earlier stays.
    boxes.number->setText(member.MemberNumber);
    boxes.member[0]->setText(member.LastName);
    boxes.member[7]->setText(member.FirstName);
    boxes.member[8]->setText(member.MiddleName);
    boxes.member[1]->setText(member.Street);
    boxes.member[2]->setText(member.Barangay);
    boxes.member[3]->setText(member.ZipCode); // looks its town up first
    boxes.member[4]->setText(member.Town());
    showEmployer(boxes, member.Employer());
    if (member.BirthDate.isValid())
        boxes.birthDate->setDate(member.BirthDate);
}

void showEmployer(const MemberBoxes &boxes, const ClaimEmployer &employer)
{
    boxes.employerNumber->setText(employer.EmployerNumber);
    boxes.member[5]->setText(employer.EmployerName);
    boxes.member[6]->setText(employer.EmployerAddress);
}

void clearMember(const MemberBoxes &boxes, bool numbers)
{
    if (numbers)
        boxes.number->clear();
    for (int i = 0; i <= 6; ++i)
        boxes.member[size_t(i)]->clear();
    if (numbers)
        boxes.employerNumber->clear();
}

void showStoredMember(const MemberBoxes &boxes, ClaimMember &member, bool patientIsMember)
{
    // The claim shows the member and employer its last save stored, as Claim Form 2 prints them,
    // so that saving it again keeps them: the member file comes in only when the clerk asks for
    // it (Enter in the member number, a pick from a list, Enter in the employer number). A claim
    // that stored no member name and no address (an older or imported row) shows the member on
    // file under its number.
    const QString storedNumber = member.MemberNumber;
    // Birth date and employer are not part of the test: a claim that holds only those still counts
    // as having stored no member. Values made of blanks count as empty.
    const QString stored[] = {member.LastName, member.FirstName, member.MiddleName,
                              member.Street,   member.Barangay,  member.ZipCode};
    const bool nothingStored =
        std::all_of(std::begin(stored), std::end(stored), [](const QString &v) { return v.trimmed().isEmpty(); });
    // Load comes last in the condition, so the claim's member is filled from the member file only
    // when nothing was stored and there is a number to search by. When it finds no one, the code
    // goes on below with the claim's own values.
    if (nothingStored && !storedNumber.trimmed().isEmpty() && member.Load(storedNumber)) {
        showMember(boxes, member);
        return;
    }
    // Every member and employer value the claim stored stays in its box. A patient who is the
    // member keeps what the relationship copied where the claim holds none.
    boxes.number->setText(storedNumber);
    // Each pair is a box number and its value. With an empty middle name, box 8 is emptied when
    // the patient is not the member, but keeps its present text when he is, so the copy from the
    // patient has to be made before this runs.
    const std::pair<int, QString> kept[] = {{0, member.LastName}, {7, member.FirstName}, {8, member.MiddleName},
                                            {1, member.Street},   {2, member.Barangay},  {3, member.ZipCode},
                                            {4, member.Town()}};
    for (const auto &[box, value] : kept)
        if (!patientIsMember || !value.trimmed().isEmpty())
            boxes.member[size_t(box)]->setText(value);
    showEmployer(boxes, member.Employer());
    if (member.BirthDate.isValid())
        boxes.birthDate->setDate(member.BirthDate);
}

// Loads into the claim's member and then shows that same object, so boxes and claim agree after a
// hit. A miss leaves `*memberFound` as it was; it does not reset it.
void MemberLookups::memberNumberEntered() const
{
    const QString number = blankNumbersMoveOn ? boxes.number->text().trimmed() : boxes.number->text();
    if (blankNumbersMoveOn && number.isEmpty()) {
        moveOn();
        return;
    }
    if (ClaimInfo::instance().Member().Load(number)) {
        showMember(boxes, ClaimInfo::instance().Member());
        boxes.employerNumber->setFocus();
        *memberFound = true;
        return;
    }
    // With "Self" chosen the boxes may hold the patient's own name and address, which stay correct
    // for a number that is not on file. For other relationships they could belong to a previously
    // shown member and are emptied.
    boxes.birthDate->setFocus();
    if (!self->isChecked())
        for (int i = 0; i <= 4; ++i)
            boxes.member[size_t(i)]->clear();
}

void MemberLookups::memberListClicked() const
{
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // The combo box counts from 0 and the type list from 1. The first entry gives position 1; no
    // selection is index -1, gives position 0, fails the range test and passes an empty type code
    // to the pick list.
    const int position = type->currentIndex() + 1;
    const QString typeCode =
        position >= 1 && position <= types.Count() ? QString::number(types.Item(position).Code) : QString();
    const QString key = MemberPicker::instance().Pick(QString(), typeCode);
    if (key.isEmpty()) {
        memberList->setFocus();
        return;
    }
    if (ClaimInfo::instance().Member().Load(key))
        showMember(boxes, ClaimInfo::instance().Member());
}

// Acts on the zip code and the employer address only; other box numbers do nothing. After the zip
// code the focus moves and the flag is set whether or not a town was found, so the clerk is not
// held up by an unknown code.
void MemberLookups::memberBoxEntered(int index) const
{
    if (index == 3) {
        if (!ZipLookup::instance().Find(boxes.member[3]->text()))
            memberZipClicked();
        else
            boxes.member[4]->setText(ZipLookup::instance().Town());
        boxes.employerNumber->setFocus();
        *memberFound = true;
    } else if (index == 6) {
        tabs->setCurrentIndex(1);
    }
}

void MemberLookups::memberZipClicked() const
{
    pickZip(boxes.member[3], boxes.member[4], QString());
}

// The employer flag is raised before the number is examined, so Enter in an empty box sets it too.
// A box holding only blanks moves on when `blankNumbersMoveOn` is set, because it is trimmed
// first; otherwise the blanks are looked up as typed.
void MemberLookups::employerNumberEntered() const
{
    *employerEntry = true;
    const QString number = blankNumbersMoveOn ? boxes.employerNumber->text().trimmed() : boxes.employerNumber->text();
    if (number.isEmpty()) {
        moveOn();
        return;
    }
    // This is a reference into the current claim, so a successful Load changes the claim's
    // employer and not just the boxes.
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(number)) {
        showEmployer(boxes, employer);
        boxes.member[6]->setFocus();
        return;
    }
    // For an unknown number only the name and address are emptied; the typed number stays, so the
    // clerk can enter a new employer's details under it.
    boxes.member[5]->clear();
    boxes.member[6]->clear();
    boxes.member[5]->setFocus();
}

void MemberLookups::employerListClicked() const
{
    const QString key = EmployerPicker::instance().Pick();
    if (key.isEmpty()) {
        employerList->setFocus();
        return;
    }
    ClaimEmployer &employer = ClaimInfo::instance().Member().Employer();
    if (employer.Load(key))
        showEmployer(boxes, employer);
}

// With `patientZipMovesFirst` the focus moves once before the look-up and again after a hit. A
// code that is not found goes to the pick list, whose handler moves on by itself after a choice,
// hence the early return.
void MemberLookups::patientZipEntered() const
{
    if (patientZipMovesFirst)
        moveOn();
    if (!ZipLookup::instance().Find(patient[5]->text())) {
        patientZipClicked();
        return;
    }
    patient[6]->setText(ZipLookup::instance().Town());
    moveOn();
}

void MemberLookups::patientZipClicked() const
{
    if (pickZip(patient[5], patient[6], patient[5]->text().trimmed()))
        moveOn();
}

void copyPatientToMember(const std::array<QLineEdit *, 10> &patient, const MemberBoxes &boxes)
{
    // Pairs run from patient box to member box: {8, 7} puts the patient's first name from box 8
    // into member box 7. Only a box with no text at all is filled, so anything typed or loaded
    // earlier wins, and calling this twice changes nothing more.
    const std::pair<int, int> copies[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {8, 7}, {9, 8}};
    for (const auto &[from, to] : copies)
        if (boxes.member[size_t(to)]->text().isEmpty())
            boxes.member[size_t(to)]->setText(patient[size_t(from)]->text());
}

void showPatientPerson(const std::array<QLineEdit *, 10> &patient, QRadioButton *female, QRadioButton *male,
                       const PatientLib::PatientPerson &p)
{
    patient[2]->setText(p.LastName);
    patient[8]->setText(p.FirstName);
    patient[9]->setText(p.MiddleName);
    patient[3]->setText(p.Address.HouseStreet);
    patient[4]->setText(p.Address.Barangay);
    // The zip code is set before the town box. If a change of the zip box runs followZip, that
    // look-up writes its town first and the patient's recorded value then replaces it; the other
    // order would lose the recorded one.
    patient[5]->setText(p.Address.ZipCode);
    patient[6]->setText(p.Address.Province);
    (p.Sex == QLatin1String("F") ? female : male)->setChecked(true);
}

void followZip(QLineEdit *zip, QLineEdit *town)
{
    const QString code = zip->text();
    if (code.isEmpty())
        town->clear();
    else if (ZipLookup::instance().Find(code))
        town->setText(ZipLookup::instance().Town());
}

bool pickZip(QLineEdit *zip, QLineEdit *town, const QString &search)
{
    const QString code = ZipPicker::instance().Pick(search);
    if (code.isEmpty())
        return false;
    // The zip box is filled before the town is known, so a false answer does not mean that nothing
    // changed: a code without a town stays in the box beside the old town text.
    zip->setText(code);
    if (!ZipLookup::instance().Find(code))
        return false;
    town->setText(ZipLookup::instance().Town());
    return true;
}

// Reads the leading number and writes back a plain one, so "34" steps to 35 or 33 and any text
// after the number is lost. Stepping down from 0 stays at 0. A step of 0 counts as up, and the
// size of the step is ignored.
void stepAge(QLineEdit *age, int step)
{
    const int years = int(values::val(age->text()));
    if (step < 0)
        age->setText(QString::number(years > 0 ? years - 1 : years));
    else
        age->setText(QString::number(years + 1));
}

void followTransmittalType(QGroupBox *frame, const std::array<QRadioButton *, 3> &options, const QString &caption)
{
    // Only the comparison uses the trimmed caption; the title keeps the caption as given. The
    // first two options keep their labels for both types, and a hidden frame keeps its last label
    // and choice.
    const QString type = caption.trimmed();
    frame->setTitle(caption + QStringLiteral(" - Transmittal Category"));
    if (type == QLatin1String("SSS")) {
        options[2]->setText(QStringLiteral("Self Employed"));
        frame->setVisible(true);
    } else if (type == QLatin1String("GSIS")) {
        options[2]->setText(QStringLiteral("Indigent"));
        frame->setVisible(true);
    } else {
        frame->setVisible(false);
    }
}

void showTransmittalCategory(db::Connection &cn, const QString &idNum, QGroupBox *frame,
                             const std::array<QRadioButton *, 3> &options, const QString &caption,
                             const QString &memberType)
{
    frame->setVisible(true);
    frame->setTitle(caption + QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        options[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        options[2]->setText(QStringLiteral("Indigent"));
    else
        frame->setVisible(false);
    // The stored category is applied even when the frame was just hidden, since the label depends
    // on `memberType` and the choice on the stored letter. "S" and "I" share the third option,
    // whose label differs by type. No row, or another letter, leaves the options as they are.
    const entryQueries::PatientColumns c = entryQueries::patientColumns(cn, idNum);
    if (!c.found)
        return;
    const QString stored = c.transMemberType;
    if (stored == QLatin1String("E"))
        options[0]->setChecked(true);
    else if (stored == QLatin1String("P"))
        options[1]->setChecked(true);
    else if (stored == QLatin1String("S") || stored == QLatin1String("I"))
        options[2]->setChecked(true);
}

// ---- diagnoses --------------------------------------------------------------------------------

QString icdDescription(db::Connection &cn, const QString &code)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetICDDescription"), {code.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("Description"));
}

void searchICDIntoGrid(db::Connection &cn, ui::GridEntry &dx)
{
    IcdLookup::ICDCodeSearch &icd = IcdLookup::ICDCodeSearch::instance();
    if (!icd.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), cn))
        return;
    // The row is remembered because setRow(5) below changes the current one. The code goes to
    // column 2 and its description to column 1.
    const int row = dx.Row();
    dx.setCellText(row, 2, icd.clsICD().ICDCode);
    dx.setCellText(row, 1, icdDescription(cn, icd.clsICD().ICDCode));
    dx.setRow(5);
}

// Works on the current cell's row and only from the code column. For a typed "a09" the search gets
// "A09" and, if valid, the description fills column 1; the capitals are written back only on
// Enter. Once a description is there, later calls leave the row alone, so a text the clerk changed
// is not replaced.
void checkDiagnosisCode(db::Connection &cn, ui::GridEntry &dx, bool enterKey)
{
    if (dx.Col() != 2)
        return;
    const int row = dx.Row();
    const QString code = dx.cellText(row, 2).trimmed();
    if (!dx.cellText(row, 1).trimmed().isEmpty() || code.isEmpty())
        return;
    IcdLookup::ICDCodeSearch &icd = IcdLookup::ICDCodeSearch::instance();
    if (!icd.ValidateICDCode(code.toUpper(), QStringLiteral("Diagnosis"), cn))
        return;
    dx.setCellText(row, 1, icd.clsICD().Description);
    if (enterKey)
        dx.setCellText(row, 2, code.toUpper());
}

// Grid row i and list item i belong together, both counted from 1, with row 0 as the heading. With
// 2 items and 4 grid rows, items 1 and 2 are overwritten and item 3 is added. The loop climbs by
// one, so an addition always comes right after the last item, where Item(i) then finds it.
void transferDiagnoses(const ui::GridEntry &dx, DiagnosisList &list)
{
    const int rows = dx.Rows();
    for (int i = 1; i < rows; ++i) {
        if (list.Count() < i) {
            list.Add(i, dx.cellText(i, 1), QString());
            list.Item(i).ICDCode = dx.cellText(i, 2);
        } else {
            list.Item(i).Text = dx.cellText(i, 1);
            list.Item(i).ICDCode = dx.cellText(i, 2);
        }
    }
}

void showHemodialysisDiagnosis(const QString &idNum, ui::GridEntry &dx, QLineEdit *admittingDiagnosis)
{
    // For such a patient, row 1 and the admitting diagnosis are overwritten whatever they hold, so
    // this has to run after the claim's stored diagnoses are shown if its values are to stand.
    if (!modTemp::IsHemodialysisOutPatient(idNum.trimmed()))
        return;
    dx.setCellText(1, 1, QStringLiteral("ESRD ON HD"));
    dx.setCellText(1, 2, QStringLiteral("N-18.0"));
    admittingDiagnosis->setText(QStringLiteral("ESRD ON HD"));
}

void saveDiagnosisLines(db::Connection &cn, const QString &admissionNumber, const ui::GridEntry &dx)
{
    QVariantList args{admissionNumber.trimmed()};
    QStringList texts, codes;
    for (int n = 6; n <= 20; ++n) {
        texts << (dx.Rows() > n ? dx.cellText(n, 1) : QString());
        codes << (dx.Rows() > n ? dx.cellText(n, 2) : QString());
    }
    // The procedure takes its arguments by position in two blocks: ten texts, ten codes, then five
    // texts, five codes. Counting the admission number as 0, row 6 has its text at 1 and its code
    // at 11, while row 16 has them at 21 and 26. Merging the loops would shift these.
    for (int i = 0; i < 10; ++i)
        args << texts.at(i);
    for (int i = 0; i < 10; ++i)
        args << codes.at(i);
    for (int i = 10; i < 15; ++i)
        args << texts.at(i);
    for (int i = 10; i < 15; ++i)
        args << codes.at(i);
    cn.Call(QStringLiteral("Medic_SaveDiagnosis"), args);
    // The array is indexed by grid row number, so it has 21 places and 0 to 5 stay empty; the text
    // lists start at row 6, hence the n - 6.
    std::array<modTemp::Form2DiagnosisLine, 21> lines{};
    for (int n = 6; n <= 20; ++n)
        lines[size_t(n)] = {texts.at(n - 6), codes.at(n - 6)};
    modTemp::setForm2SavedLines(admissionNumber.trimmed(), lines);
    // Has to come last: the save above sends all 15 lines, blank ones included, and this removes
    // the blank ones.
    entryQueries::dropEmptyDiagnosisLines(cn, admissionNumber);
}

// ---- charges ----------------------------------------------------------------------------------

void showClaimAmounts(ui::GridEntry &charges, const ClaimAmounts &a, const QString &mask)
{
    // Held column by column, so the first index is the grid column less 1 and the second the row
    // less 1: cells[1][3], the hospital's O.R. amount, lands in row 4, column 2. transferCharges
    // reads the same layout back, so the two must change together.
    const values::Money cells[3][5] = {
        {a.ActualRoomBoard, a.ActualDrugs, a.ActualXrayLab, a.ActualOR, a.ActualOutside},
        {a.HospitalRoomBoard, a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR, a.HospitalOutside},
        {a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR, a.PatientOutside}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r)
            charges.setCellText(r + 1, c + 1, values::formatMask(cells[c][r], mask));
}

void showComputedAmounts(ui::GridEntry &charges, const ClaimActual &a, const QString &mask)
{
    // The computation has no amount for medicines and tests from outside, so row 5 keeps what it
    // showed before.
    const values::Money cells[3][4] = {{a.ActualRoomBoard, a.ActualDrugs, a.ActualXrayLab, a.ActualOR},
                                       {a.HospitalRoomBoard, a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR},
                                       {a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            charges.setCellText(r + 1, c + 1, values::formatMask(cells[c][r], mask));
}

void setUpChargesGrid(ui::GridEntry &charges, const QString &trimmedIdNum)
{
    charges.setCols(4);
    charges.setRows(7);
    charges.setFixedRows(1);
    charges.setFixedCols(1);
    charges.setFormatString(QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    const char *categories[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                                "e. Meds bought & Lab performed outside hosp. during conf'nt"};
    for (int r = 1; r <= 5; ++r)
        charges.setCellText(r, 0, QString::fromLatin1(categories[r - 1]));
    for (int c = 1; c <= 3; ++c) {
        charges.setColEntryKind(c, ui::GridEntry::AmountEntry);
        charges.setColMaxLength(c, 12);
    }
    charges.setRowLocked(1, !values::isAllDigits(trimmedIdNum));
    charges.setRowLocked(6, true);
    // Before the first show the grid has no width of its own yet: take the page's.
    const int width = std::max(ui::pixelsToTwips(charges.viewport()->width()), 15000);
    // At the smallest width of 15000 twips, columns 2 and 3 get 15000 / 7 = 2142 and column 1 gets
    // 2192. The category column follows column 1's earlier width, which must be read before it is
    // replaced: 1500 gives 5825 and is raised to 6000, 2000 gives 7825.
    const int col2 = width / 7;
    const int col1Before = charges.ColWidth(1);
    charges.setColWidth(2, col2);
    charges.setColWidth(3, col2);
    charges.setColWidth(1, col2 + 50);
    charges.setColWidth(0, std::max(4 * col1Before - 175, 6000));
}

void writeChargeTotals(ui::GridEntry &charges)
{
    for (int c = 1; c <= 3; ++c) {
        // The total is first written by the grid and then rewritten: a "1,234.50" would lose its
        // comma and be stored as "1234.50". The comma is removed from a copy of the cell's text,
        // before chargeAmount reads it.
        charges.totalColumn(c, 6, c);
        // The screen shows its totals without grouping, so a total reads back whole.
        charges.setCellText(6, c,
                            values::formatMask(chargeAmount(charges.cellText(6, c).remove(QLatin1Char(','))),
                                               QStringLiteral("######0.00")));
    }
}

void printChargesStatement(db::Connection &cn, const QString &idNum, const QString &employeeCode, QLabel *status)
{
    ui::BusyCursor busy;
    status->setText(QStringLiteral("Gathering Data..."));
    // Its destructor empties the status label however the function is left, so an exception from a
    // database call or the report does not leave "Gathering Data..." standing.
    struct Clear
    {
        QLabel *status;
        ~Clear() { status->clear(); }
    } clearStatus{status};
    // The work table is emptied first so that rows left by an earlier run for this confinement and
    // user cannot mix into the statement. It must stay filled while the report reads it, so the
    // second clearing comes after the report.
    cn.Call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employeeCode});
    cn.Call(values::isNumeric(idNum.trimmed()) && values::isAllDigits(idNum.trimmed())
                ? QStringLiteral("Medic_ChargesPatient")
                : QStringLiteral("Medic_ChargesPatientOP"),
            {idNum, employeeCode});
    status->setText(QStringLiteral("Generating Report"));
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 1},
                           {QStringLiteral("IdNum"), idNum},
                           {QStringLiteral("UserID"), employeeCode}},
                          true});
    status->clear();
    cn.Call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employeeCode});
}

// Overwrites all 15 amounts from the grid; the total row is not read. `read` decides how a cell's
// text, including a blank one, becomes a number, so each screen can keep its own reading rule.
void transferCharges(const ui::GridEntry &charges, ClaimAmounts &a, const std::function<double(const QString &)> &read)
{
    auto cell = [&](int row, int col) { return values::Money::fromDouble(read(charges.cellText(row, col))); };
    a.HospitalRoomBoard = cell(1, 2);
    a.HospitalDrugs = cell(2, 2);
    a.HospitalXrayLab = cell(3, 2);
    a.HospitalOR = cell(4, 2);
    a.HospitalOutside = cell(5, 2);
    a.PatientRoomBoard = cell(1, 3);
    a.PatientDrugs = cell(2, 3);
    a.PatientXrayLab = cell(3, 3);
    a.PatientOR = cell(4, 3);
    a.PatientOutside = cell(5, 3);
    a.ActualRoomBoard = cell(1, 1);
    a.ActualDrugs = cell(2, 1);
    a.ActualXrayLab = cell(3, 1);
    a.ActualOR = cell(4, 1);
    a.ActualOutside = cell(5, 1);
}

// ---- doctors ----------------------------------------------------------------------------------

bool lookUpDoctor(ui::GridEntry &doctors, int row, const QString &code, bool pickWhenUnknown)
{
    // Find makes a doctor current in the shared master, and the code and name below are taken from
    // there. After a pick the second Find is therefore needed even though the code is already
    // known. On a false answer the row has not been touched.
    DoctorLookup &master = DoctorLookup::instance();
    QString wanted = code;
    if (!master.Find(wanted)) {
        if (!pickWhenUnknown)
            return false;
        wanted = DoctorPicker::instance().Pick(code);
        if (wanted.isEmpty() || !master.Find(wanted))
            return false;
    }
    // While the row is being edited, the open editor holds its own text; it gets the master's code
    // as well, so that it does not keep what was typed.
    if (doctors.Row() == row && doctors.editing())
        doctors.setEditText(master.DoctorCode());
    doctors.setCellText(row, 1, master.DoctorCode());
    doctors.setCellText(row, 2, master.DoctorName());
    return true;
}

// The caller must have found the doctor in DoctorLookup just before, as no code is passed in. With
// a fee of 1000 and no insurer's share in column 4, a share of 600 is fetched and the patient's
// part is 400; a share of 700 already there is kept and leaves 300. A share that reads as 0 counts
// as missing.
void showListedDoctor(ui::GridEntry &doctors, int row, const QString &idNum,
                      const std::function<double(const QString &)> &read)
{
    const QString mask = QStringLiteral("########0.00");
    DoctorLookup &doctor = DoctorLookup::instance();
    if (row == doctors.Row())
        doctors.setEditText(doctor.DoctorCode());
    doctors.setCellText(row, 1, doctor.DoctorCode());
    doctors.setCellText(row, 2, doctor.DoctorName());
    const QString code = doctors.cellText(row, 1);
    doctors.setCellText(row, 3, values::formatMask(modTemp::GetDoctorFee(idNum, code, 1), mask));
    if (read(doctors.cellText(row, 4)) == 0)
        doctors.setCellText(row, 4, values::formatMask(modTemp::GetDoctorFee(idNum, code, 2), mask));
    doctors.setCellText(row, 5,
                        values::formatMask(read(doctors.cellText(row, 3)) - read(doctors.cellText(row, 4)), mask));
}

void fillListedDoctors(db::Connection &cn, ui::GridEntry &doctors, ListedDoctors kind, const ListedDoctorsFill &fill,
                       const DoctorPlacement &place)
{
    const QString fee = QStringLiteral("########0.00");
    db::Recordset list = cn.Call(QStringLiteral("Medic_ListActualDoctor"), {fill.idNum});
    if (list.Eof()) {
        if (kind != ListedDoctors::NewAdmission || fill.attendingCode.isEmpty())
            return;
        doctors.setCellText(1, 1, fill.attendingCode);
        doctors.setCellText(1, 2, fill.attendingName);
        // With no computed split yet, the whole fee goes to the patient's column 5, and column 3
        // is worked out backwards as insurer plus patient: 200 already in column 4 and a fee of
        // 500 give 700.
        doctors.setCellText(1, 5, values::formatMask(modTemp::GetDoctorFee(fill.idNum, fill.attendingCode, 1), fee));
        doctors.setCellText(
            1, 3, values::formatMask(values::val(doctors.cellText(1, 4)) + values::val(doctors.cellText(1, 5)), fee));
        if (app::isClient(QStringLiteral("TWK"))) {
            const QString admitted = values::formatDate(fill.admitted, QStringLiteral("mm/dd/yyyy"));
            // A missing discharge or one on the zero date means the patient is still in, and the
            // range then ends today. `admissionDischarge` only decides this; the discharge date
            // printed comes from the shared member state.
            const bool confined =
                !fill.admissionDischarge.isValid() || fill.admissionDischarge.date() == values::ZeroDate;
            const QString until =
                confined ? values::formatDate(QDate::currentDate(), QStringLiteral("mm/dd/yyyy"))
                         : values::formatDate(values::parseDateTime(mdlMembers::state().currentDischargeDate),
                                              QStringLiteral("mm/dd/yyyy"));
            doctors.setCellText(1, 6, admitted + QLatin1Char('-') + until);
        } else {
            doctors.setCellText(1, 6, QStringLiteral("Daily Visit"));
        }
        return;
    }
    // All roles are collected before any row is written, because `place` needs the complete list
    // to assign rows. Types, codes and the returned rows run in step, so entry i of each belongs
    // to the same doctor.
    QStringList types;
    QStringList codes;
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
        types << list.text(QStringLiteral("DocType"));
        codes << list.text(QStringLiteral("DoctorID"));
    }
    const std::vector<int> rows = place(types, kind);
    const QString stay = values::formatDate(fill.admitted, QStringLiteral("mm/dd/yyyy")) + QLatin1Char('-') +
                         values::formatDate(fill.discharged, QStringLiteral("mm/dd/yyyy"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        // The Find is more than a check: it makes current the doctor that showListedDoctor reads.
        // A doctor without a row or not in the master is passed over and the others still come in.
        if (row == 0 || !DoctorLookup::instance().Find(codes.at(qsizetype(i))))
            continue;
        showListedDoctor(doctors, row, fill.idNum, &values::val);
        // Services are written only into an empty cell, so a text already in the row survives a
        // reload.
        if (kind != ListedDoctors::NewVisit && roleOfRow(row) == DoctorRole::Physician &&
            doctors.cellText(row, 6).isEmpty())
            doctors.setCellText(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + stay : stay);
    }
}

void clearDoctorRow(ui::GridEntry &doctors, int row)
{
    for (int c = 1; c <= 7; ++c)
        doctors.setCellText(row, c, QString());
    doctors.setCol(1);
}

// Works as a switch: on a row with a code and nothing typed the first request only clears the row,
// and a second one opens the pick list. A typed text is not used for the search, which starts
// without a filter.
void doctorLookupRequest(ui::GridEntry &doctors)
{
    const int row = doctors.Row();
    const QString typed = doctors.editing() ? doctors.editText() : QString();
    if (typed.isEmpty() && !doctors.cellText(row, 1).isEmpty()) {
        clearDoctorRow(doctors, row);
        return;
    }
    const QString picked = DoctorPicker::instance().Pick(QString());
    // The code comes straight from the pick list, so the list is not offered again should the
    // master not know it.
    if (!picked.isEmpty())
        lookUpDoctor(doctors, row, picked, false);
}

void doctorCodeLeft(ui::GridEntry &doctors)
{
    if (doctors.Col() != 1)
        return;
    const int row = doctors.Row();
    const QString text = doctors.cellText(row, 1);
    if (text.isEmpty())
        return;
    // An unknown code opens the pick list, and giving that up leaves the row unchanged and ends
    // here.
    if (!lookUpDoctor(doctors, row, text, true)) {
        ui::GridEntry *grid = &doctors;
        // The move back waits for the event loop, because the grid is still in the middle of
        // leaving the cell and could otherwise finish its own move afterwards. Naming the grid as
        // context drops the call if the grid is destroyed first, and the row is captured by value
        // because the current row may have changed by then.
        QTimer::singleShot(0, grid, [grid, row] {
            grid->setRow(row);
            grid->setCol(1);
        });
    }
}

} // namespace entry
