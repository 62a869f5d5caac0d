/*
 * Shows, saves and deletes the PHIC Form 1 of one confinement: the patient, the member and
 * employer, and the member's confinements in other hospitals. The opening and the search take the
 * confinement from pickedPatient, and the fills record the stored rows in m_loaded, against which
 * the save and the deletes are later checked. Part of the filling runs through change signals: a
 * new hospital number loads the list of confinements, and a new member number loads the
 * other-hospital grid and the account list. When a save or "&Refresh" finds the rows changed
 * since, showStored loads the confinement again.
 */
#include "confinement/frmForm1Entry.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "app/pickedPatient.h"
#include "app/remarks.h"
#include "confinement/accountGrids.h"
#include "confinement/form1Queries.h"
#include "confinement/otherHospitalRules.h"
#include "confinement/overlayEditor.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/components/eclaims.h"
#include "platform/components/lookups.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/settings/installation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace form1_impl {

// Every key typed into the box turns to upper case.
void upperCase(QLineEdit *box)
{
    // textEdited reports typing only and not setText, so the setText below does not call this
    // again, and text filled in by the program keeps its case.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText puts the cursor at the end. Without setting it back, a letter typed in the
        // middle of a name would send the next one to the end.
        const int cursor = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(cursor);
    });
}

QLineEdit *box(QWidget *parent, const QString &name, int maxLength)
{
    auto *b = ui::make<QLineEdit>(parent, name);
    // A length of 0 stands for no limit of the form's own. It must not be passed on, since
    // setMaxLength(0) would let no character in.
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = ui::make<QPushButton>(parent, name, caption);
    // Push buttons in a dialog are auto-default, and Enter in a text box would press one of them.
    // Here Enter is left to the look-ups of the boxes.
    b->setAutoDefault(false);
    return b;
}

const std::initializer_list<accountGrids::Column> &form1Columns()
{
    using namespace ui;
    // An initializer_list only refers to its array. Being static, the list and its array last as
    // long as the program, so the reference returned stays valid. The empty layout and each later
    // fill of the account grid use this same list and so agree on the columns.
    static const std::initializer_list<accountGrids::Column> list{
        {"Adm. No.", 1000, flexAlignCenterCenter},      {"Patient Name", 3000, flexAlignLeftCenter},
        {"Adm. Date", 1200, flexAlignCenterCenter},     {"Dcr. Date", 1200, flexAlignCenterCenter},
        {"Room and Board", 1500, flexAlignRightCenter}, {"Medicine and Drugs", 1500, flexAlignRightCenter},
        {"Others", 1500, flexAlignRightCenter},         {"OR", 1500, flexAlignRightCenter},
        {"Outside Med", 1500, flexAlignRightCenter}};
    return list;
}

bool isEnter(QEvent *event)
{
    // The type is tested before the cast, as eventFilter passes in events of every kind and only a
    // key event may be read as one. Return is the main key and Enter the one on the number pad.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// What the save tells when the number typed names a member or employer on file that the screen does
// not show: it would write the boxes' names over that one's.
QString notShownText(const char *whom, const QString &number, const char *box)
{
    // The three texts go into one arg call, which fills the markers in a single pass. Both %1 get
    // the same word, and a percent sign typed in the number is not taken for a marker.
    return QStringLiteral("The %1 %2 is on file under a name and address this screen does not show. Press Enter in "
                          "the %3 box, or choose the %1 from the list, to show them before you save.")
        .arg(QLatin1String(whom), number, QLatin1String(box));
}

} // namespace form1_impl

using namespace form1_impl;

frmForm1Entry::frmForm1Entry(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmForm1Entry"));
    setWindowTitle(QStringLiteral("PHIC Form 1"));

    // Search and patient frames.
    TextSearch = box(this, QStringLiteral("TextSearch"), 0);
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    txtPatInfo[0] = box(this, QStringLiteral("txtPatInfo(0)"), 10);
    txtPatInfo[1] = box(this, QStringLiteral("txtPatInfo(1)"), 10);
    txtPatInfo[2] = box(this, QStringLiteral("txtPatInfo(2)"), 10);
    txtPatInfo[2]->setReadOnly(true);
    // The index is the only name these boxes have: 3 is the confinement period, 7 the patient's
    // name, 12, 5 and 8 the member's last, first and middle name, 11 the street, 10 the barangay,
    // 9 the zip code, 6 the town, 14 and 13 the employer's name and address, and 15 the receiver.
    for (int i : {3, 7})
        txtMember[size_t(i)] = box(this, QStringLiteral("txtMember(%1)").arg(i), 60);
    txtBirthdate = box(this, QStringLiteral("txtBirthdate"), 20);
    txtAge = box(this, QStringLiteral("txtAge"), 20);
    // These describe the patient and are filled from the stored confinement; the clerk finds
    // another patient through the search and not by typing here.
    for (QLineEdit *b : {txtPatInfo[0], txtPatInfo[1], txtMember[7], txtMember[3]})
        b->setEnabled(false);
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    const char *relatives[] = {"SELF", "SPOUSE", "CHILD", "PARENTS"};
    for (int i = 0; i < 4; ++i)
        optRelative[size_t(i)] =
            ui::make<QRadioButton>(this, QStringLiteral("optRelative(%1)").arg(i), QString::fromLatin1(relatives[i]));

    // Tab "Member Information".
    tabForm1 = ui::make<QTabWidget>(this, QStringLiteral("tabForm1"));
    auto *memberPage = new QWidget(tabForm1);
    fraMember = ui::make<QGroupBox>(memberPage, QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
    txtMemNumber = box(fraMember, QStringLiteral("txtMemNumber"), 20);
    for (int i : {12, 5, 8, 11, 10})
        txtMember[size_t(i)] = box(fraMember, QStringLiteral("txtMember(%1)").arg(i), 60);
    txtMember[9] = box(fraMember, QStringLiteral("txtMember(9)"), 4);
    // The town takes no typing: it follows from the zip code in box 9 through zipChanged and
    // fillMember, so it needs no length limit.
    txtMember[6] = box(fraMember, QStringLiteral("txtMember(6)"), 0);
    txtMember[6]->setEnabled(false);
    dtpBday = ui::make<QDateEdit>(fraMember, QStringLiteral("dtpBday"));
    cmdMemberList = button(fraMember, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
    cmdZipList = button(fraMember, QStringLiteral("cmdZipList"), QStringLiteral("..."));
    auto *fraAdmType = new QGroupBox(QStringLiteral("Update Admitting Solvanta Type"), fraMember);
    txtMedCode = box(fraAdmType, QStringLiteral("txtMedCode"), 100);
    txtMedDescription = box(fraAdmType, QStringLiteral("txtMedDescription"), 100);
    txtMedDescription->setReadOnly(true);
    cmdHelp = button(fraAdmType, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdUpdateSolvanta = button(fraAdmType, QStringLiteral("cmdUpdateSolvanta"), QStringLiteral("Update"));
    fraEmployer =
        ui::make<QGroupBox>(memberPage, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
    txtEmplrNumber = box(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
    txtMember[14] = box(fraEmployer, QStringLiteral("txtMember(14)"), 60);
    txtMember[13] = box(fraEmployer, QStringLiteral("txtMember(13)"), 70);
    cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
    txtMember[15] = box(memberPage, QStringLiteral("txtMember(15)"), 60);
    txtMember[15]->setReadOnly(true);
    dtpReceived = ui::make<QDateEdit>(memberPage, QStringLiteral("dtpReceived"));
    dtpReceived->setReadOnly(true);
    for (QDateEdit *d : {dtpBday, dtpReceived}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }

    // Tab "Conf. in Other Hosp.".
    auto *otherPage = new QWidget(tabForm1);
    auto *fraOther = new QGroupBox(QStringLiteral("List of Consultation/Confinement  in Other Hospital"), otherPage);
    geList = ui::make<ui::FlexGrid>(fraOther, QStringLiteral("geList"));
    txtEntry = ui::make<QLineEdit>(fraOther, QStringLiteral("txtEntry"));
    txtMBCondate = ui::make<QLineEdit>(fraOther, QStringLiteral("txtMBCondate"));
    // One cell holds two dates, first day and last day, joined by a hyphen: 21 characters in all.
    // The character after the semicolon is a blank, so positions not yet typed show as blanks.
    txtMBCondate->setInputMask(QStringLiteral("99/99/9999-99/99/9999; "));
    txtEntry->hide();
    txtMBCondate->hide();
    cmdDelete = button(otherPage, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    (new QVBoxLayout(fraOther))->addWidget(geList);
    auto *otherLayout = new QVBoxLayout(otherPage);
    otherLayout->addWidget(fraOther, 1);
    otherLayout->addWidget(cmdDelete, 0, Qt::AlignRight);

    // Tab "List of Confinement".
    auto *listPage = new QWidget(tabForm1);
    auto *fraList = new QGroupBox(QStringLiteral("List of Consultation/Confinement"), listPage);
    grdListConsultation = ui::make<ui::FlexGrid>(fraList, QStringLiteral("grdListConsultation"));
    (new QVBoxLayout(fraList))->addWidget(grdListConsultation);
    (new QVBoxLayout(listPage))->addWidget(fraList);

    // Tab "Member Account".
    auto *accountPage = new QWidget(tabForm1);
    txtMemberNumber = box(accountPage, QStringLiteral("txtMemberNumber"), 20);
    cmdMemberNumber = button(accountPage, QStringLiteral("cmdMemberNumber"), QStringLiteral("..."));
    grdMemberAccountList = ui::make<ui::FlexGrid>(accountPage, QStringLiteral("grdMemberAccountList"));
    auto *account = new QVBoxLayout(accountPage);
    auto *accountLine = new QHBoxLayout;
    accountLine->addWidget(new QLabel(QStringLiteral("Enter Member Number:"), accountPage));
    accountLine->addWidget(txtMemberNumber);
    accountLine->addWidget(cmdMemberNumber);
    accountLine->addStretch();
    account->addLayout(accountLine);
    account->addWidget(grdMemberAccountList, 1);

    fraWait = ui::make<QGroupBox>(this, QStringLiteral("fraWait"));
    (new QVBoxLayout(fraWait))
        ->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database."), fraWait));
    fraWait->hide();
    btnRefresh = button(this, QStringLiteral("btnRefresh"), QStringLiteral("&Refresh"));
    cmdCalculator = button(this, QStringLiteral("cmdCalculator"), QStringLiteral("&Calculator"));
    cmdCheckMDR = button(this, QStringLiteral("cmdCheckMDR"), QStringLiteral("&Save/Check MDR"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    // Layout, top to bottom.
    auto *root = new QVBoxLayout(this);
    auto *searchLine = new QHBoxLayout;
    searchLine->addWidget(new QLabel(QStringLiteral("Search:"), this));
    searchLine->addWidget(TextSearch, 1);
    searchLine->addWidget(cmdSearch);
    root->addLayout(searchLine);
    auto *fraPatient = new QGroupBox(this);
    auto *patient = new QGridLayout(fraPatient);
    // The & in a label's text works as a shortcut for a box only when the label has that box as
    // its buddy; a plain label cannot pass the focus on.
    const auto buddy = [](QWidget *parent, const QString &caption, QWidget *to) {
        auto *label = new QLabel(caption, parent);
        label->setBuddy(to);
        return label;
    };
    patient->addWidget(buddy(fraPatient, QStringLiteral("&Admission No."), txtPatInfo[0]), 0, 0);
    patient->addWidget(txtPatInfo[0], 0, 1);
    patient->addWidget(buddy(fraPatient, QStringLiteral("&Hospital No."), txtPatInfo[1]), 0, 2);
    patient->addWidget(txtPatInfo[1], 0, 3);
    patient->addWidget(new QLabel(QStringLiteral("Patient Name:"), fraPatient), 1, 0);
    patient->addWidget(txtMember[7], 1, 1, 1, 3);
    patient->addWidget(new QLabel(QStringLiteral("Confinement Period:"), fraPatient), 2, 0);
    patient->addWidget(txtMember[3], 2, 1, 1, 3);
    patient->addWidget(new QLabel(QStringLiteral("Birthdate:"), fraPatient), 3, 0);
    patient->addWidget(txtBirthdate, 3, 1);
    patient->addWidget(new QLabel(QStringLiteral("Age:"), fraPatient), 3, 2);
    patient->addWidget(txtAge, 3, 3);
    root->addWidget(fraPatient);
    auto *strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Room"), this));
    strip->addWidget(txtPatInfo[2]);
    strip->addWidget(buddy(this, QStringLiteral("T&ype"), cmbType));
    strip->addWidget(cmbType, 1);
    strip->addWidget(new QLabel(QStringLiteral("Relationship"), this));
    for (QRadioButton *o : optRelative)
        strip->addWidget(o);
    root->addLayout(strip);

    auto *member = new QGridLayout(fraMember);
    member->addWidget(new QLabel(QStringLiteral("Philhealth #"), fraMember), 0, 0);
    member->addWidget(txtMemNumber, 0, 1);
    member->addWidget(cmdMemberList, 0, 2);
    member->addWidget(new QLabel(QStringLiteral("Last Name"), fraMember), 1, 0);
    member->addWidget(txtMember[12], 1, 1, 1, 3);
    member->addWidget(new QLabel(QStringLiteral("First Name"), fraMember), 2, 0);
    member->addWidget(txtMember[5], 2, 1, 1, 3);
    member->addWidget(new QLabel(QStringLiteral("Middle Name"), fraMember), 3, 0);
    member->addWidget(txtMember[8], 3, 1, 1, 3);
    member->addWidget(new QLabel(QStringLiteral("Birthdate"), fraMember), 4, 0);
    member->addWidget(dtpBday, 4, 1);
    member->addWidget(new QLabel(QStringLiteral("Street"), fraMember), 5, 0);
    member->addWidget(txtMember[11], 5, 1, 1, 3);
    member->addWidget(new QLabel(QStringLiteral("Barangay"), fraMember), 6, 0);
    member->addWidget(txtMember[10], 6, 1, 1, 3);
    member->addWidget(new QLabel(QStringLiteral("ZipCode"), fraMember), 7, 0);
    member->addWidget(txtMember[9], 7, 1);
    member->addWidget(cmdZipList, 7, 2);
    member->addWidget(txtMember[6], 7, 3);
    auto *admType = new QGridLayout(fraAdmType);
    admType->addWidget(txtMedCode, 0, 0);
    admType->addWidget(cmdHelp, 0, 1);
    admType->addWidget(txtMedDescription, 0, 2);
    admType->addWidget(cmdUpdateSolvanta, 0, 3);
    admType->setColumnStretch(2, 1);
    member->addWidget(fraAdmType, 8, 0, 1, 4);
    member->setColumnStretch(3, 1);
    auto *employer = new QGridLayout(fraEmployer);
    employer->addWidget(new QLabel(QStringLiteral("Employer #"), fraEmployer), 0, 0);
    employer->addWidget(txtEmplrNumber, 0, 1);
    employer->addWidget(cmdEmployerList, 0, 2);
    employer->addWidget(new QLabel(QStringLiteral("Employer"), fraEmployer), 1, 0);
    employer->addWidget(txtMember[14], 1, 1, 1, 3);
    employer->addWidget(new QLabel(QStringLiteral("Address"), fraEmployer), 2, 0);
    employer->addWidget(txtMember[13], 2, 1, 1, 3);
    employer->setColumnStretch(3, 1);
    auto *page = new QVBoxLayout(memberPage);
    page->addWidget(fraMember);
    page->addWidget(fraEmployer);
    auto *received = new QHBoxLayout;
    received->addWidget(new QLabel(QStringLiteral("Received By:"), memberPage));
    received->addWidget(txtMember[15], 1);
    received->addWidget(new QLabel(QStringLiteral("Date:"), memberPage));
    received->addWidget(dtpReceived);
    page->addLayout(received);
    tabForm1->addTab(memberPage, QStringLiteral("Member Information"));
    tabForm1->addTab(otherPage, QStringLiteral("Conf. in Other Hosp."));
    tabForm1->addTab(listPage, QStringLiteral("List of Confinement"));
    tabForm1->addTab(accountPage, QStringLiteral("Member Account"));
    root->addWidget(tabForm1, 1);
    root->addWidget(fraWait);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnRefresh);
    buttons->addWidget(cmdCalculator);
    buttons->addStretch();
    buttons->addWidget(cmdCheckMDR);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(11500), ui::twipsToPixels(10500));

    // Keys: Enter belongs to the look-ups; there is no Escape.
    setEscapeCloses(false);
    setEnterMovesFocus(false);
    // Not every index has a box (4 has none), hence the test of the pointer.
    for (size_t i = 3; i < txtMember.size(); ++i)
        if (txtMember[i])
            upperCase(txtMember[i]);
    upperCase(txtMemNumber);
    // An apostrophe becomes a blank, so O'B is searched as O B. One character replaces one, which
    // keeps the saved cursor position right.
    connect(TextSearch, &QLineEdit::textEdited, TextSearch, [this](const QString &text) {
        QString typed = text.toUpper();
        typed.replace(QLatin1Char('\''), QLatin1Char(' '));
        if (typed != text) {
            const int cursor = TextSearch->cursorPosition();
            TextSearch->setText(typed);
            TextSearch->setCursorPosition(cursor);
        }
    });
    for (QObject *o : {static_cast<QObject *>(TextSearch), static_cast<QObject *>(txtMemNumber),
                       static_cast<QObject *>(txtEmplrNumber), static_cast<QObject *>(txtMedCode)})
        o->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdSearch_Click));
    // textChanged is raised by setText as well as by typing, so the fills below start these loads
    // too. It is not raised when the text stays the same: a number has to be cleared first if
    // setting it again is to load its grid again.
    connect(txtPatInfo[1], &QLineEdit::textChanged, this, ui::slot(this, &frmForm1Entry::LoadConfinementList));
    connect(txtMember[9], &QLineEdit::textChanged, this, ui::slot(this, &frmForm1Entry::zipChanged));
    connect(txtMemNumber, &QLineEdit::textChanged, this, ui::slot(this, &frmForm1Entry::txtMemNumber_Change));
    connect(cmdMemberNumber, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdMemberNumber_Click));
    txtMemberNumber->installEventFilter(this);
    txtEntry->installEventFilter(this);
    txtMBCondate->installEventFilter(this);
    connect(geList, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmForm1Entry::geList_EnterCell));
    connect(geList, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmForm1Entry::geList_EnterCell));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdDelete_Click));
    connect(txtMedCode, &QLineEdit::textChanged, this, ui::slot(this, &frmForm1Entry::txtMedCode_Change));
    // Only a click by the user raises clicked. Code that checks a button itself has to call
    // optRelative_Click, as LoadRelationship does.
    for (int i = 0; i < 4; ++i)
        connect(optRelative[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard([this, i] { optRelative_Click(i); }); });
    connect(cmdMemberList, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdMemberList_Click));
    connect(cmdEmployerList, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdEmployerList_Click));
    connect(cmdZipList, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdZipList_Click));
    connect(cmdHelp, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdHelp_Click));
    connect(cmdUpdateSolvanta, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdUpdateSolvanta_Click));
    connect(cmdCheckMDR, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdCheckMDR_Click));
    connect(btnRefresh, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::btnRefresh_Click));
    connect(cmdCalculator, &QPushButton::clicked, this, ui::slot(this, &frmForm1Entry::cmdCalculator_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

bool frmForm1Entry::eventFilter(QObject *watched, QEvent *event)
{
    // The grid's two editors offer each key to otherHospitalKey first. What it does not use goes
    // on to the test for amounts and then to the box itself.
    if ((watched == txtEntry || watched == txtMBCondate) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        bool used = false;
        ui::guard([&] { used = otherHospitalKey(watched, key); });
        if (used)
            return true;
        // Amount columns take digits and "." only; printable keys otherwise refused.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Column 2, the hospital name, takes any character. Backspace, Delete and the Ctrl
        // shortcuts carry no printable text and pass in the amount columns too.
        if (watched == txtEntry && geList->Col() >= 3 && typed.size() == 1 && typed.at(0).isPrint() &&
            !typed.at(0).isDigit() && typed.at(0) != QLatin1Char('.'))
            return true;
    }
    // Leaving the editor drops what was typed in it; a value enters the grid only by Enter. The
    // event is not used up, because the box still needs it for its own handling of the lost focus.
    if ((watched == txtEntry || watched == txtMBCondate) && event->type() == QEvent::FocusOut) {
        auto *editor = static_cast<QLineEdit *>(watched);
        if (editor == txtMBCondate)
            editor->setText(QString());
        else
            editor->clear();
        editor->hide();
    }
    if (isEnter(event)) {
        if (watched == TextSearch) {
            ui::guard([this] { cmdSearch_Click(); });
            return true;
        }
        if (watched == txtMemNumber) {
            ui::guard([this] { txtMemNumber_Enter(); });
            return true;
        }
        if (watched == txtEmplrNumber) {
            ui::guard([this] { txtEmplrNumber_Enter(); });
            return true;
        }
        if (watched == txtMemberNumber) {
            ui::guard([this] { cmdMemberNumber_Click(); });
            return true;
        }
        if (watched == txtMedCode) {
            ui::guard([this] {
                // Enter in an empty code box opens the list of types. With a code in it, the
                // description is looked up again.
                if (txtMedCode->text().isEmpty())
                    cmdHelp_Click();
                else
                    LoadSolvantaType(txtMedCode->text());
            });
            return true;
        }
    }
    // With the whole number selected, typing replaces it. The event then goes on as usual.
    if (watched == txtEmplrNumber && event->type() == QEvent::FocusIn)
        txtEmplrNumber->selectAll();
    return ui::Form::eventFilter(watched, event);
}

void frmForm1Entry::Form_Load()
{
    // Only the picked numbers remain between openings, not an earlier search's text.
    TextSearch->clear();
    for (QLineEdit *b : txtPatInfo)
        b->clear();
    for (QLineEdit *b : {txtMember[3], txtMember[7], txtBirthdate, txtAge})
        b->clear();
    ClearMemberFields();
    // Both frames stay closed until LoadPatientInfo finds the confinement, so no member can be
    // typed in for a form without a patient.
    fraMember->setEnabled(false);
    fraEmployer->setEnabled(false);
    fraWait->hide();
    cmdCheckMDR->setEnabled(true);
    // LoadMemberInfo fills the list only when it is empty, so emptying it here makes each opening
    // take the benefit types anew.
    cmbType->clear();
    tabForm1->setCurrentIndex(0);
    // An error while opening ends the opening; the screen shows what was filled.
    try {
        formatOtherHospital();
        FormatConfinementList();
        dtpReceived->setDate(QDate::currentDate());
        LoadMemberInfo();
        if (!pickedPatient::hospNum().isEmpty()) {
            LoadPatientInfo(pickedPatient::idNum().trimmed());
            loadMemberInformation(pickedPatient::idNum().trimmed(), txtPatInfo[1]->text().trimmed());
        }
        // No member number means that no member was loaded for this confinement, and the
        // relationship is then left unchosen.
        if (!txtMemNumber->text().isEmpty())
            LoadRelationship();
        initGridMember();
    } catch (const std::exception &) {
    }
}

void frmForm1Entry::LoadMemberInfo()
{
    if (cmbType->count() == 0) {
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // The benefit types count from 1 and the combo box from 0: type 1 stands at index 0. The
        // rest of the form adds or takes off 1 to go from one to the other.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
    }
    // The first type is chosen to start with; index -1, no choice, is for an empty list.
    // loadMemberInformation comes back here when the stored form names no type.
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    txtMember[15]->setText(modTemp::GetUserName(app::session().EmployeeCode()));
}

void frmForm1Entry::LoadPatientInfo(const QString &idNum)
{
    // The admitting type the code box is filled with, recorded before it is read.
    m_admittingType.remember(app::cn(), idNum);
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_GetForm1PatientInfo"), {idNum});
    // Without a row, nothing on the screen changes and the frames are not opened.
    if (rs.Eof())
        return;
    txtPatInfo[0]->setText(rs.text(QStringLiteral("IdNum")));
    // If this changes the number, the box's signal loads the patient's list of confinements before
    // the next line runs.
    txtPatInfo[1]->setText(rs.text(QStringLiteral("HospNum")));
    txtMember[7]->setText(rs.text(QStringLiteral("Patient Name")));
    txtMember[3]->setText(rs.text(QStringLiteral("Confinement")));
    txtBirthdate->setText(rs.text(QStringLiteral("BirthDate")));
    txtAge->setText(rs.text(QStringLiteral("Age")));
    txtPatInfo[2]->setText(rs.text(QStringLiteral("RoomID")));
    // A change here makes txtMedCode_Change look up the description, which is why only the code is
    // set.
    txtMedCode->setText(rs.text(QStringLiteral("SolvantaType")));
    fraMember->setEnabled(true);
    fraEmployer->setEnabled(true);
}

// The rows the save and "&Refresh" write, recorded before the fill reads them: the confinement's
// Form 1 and relationship, the member its Form 1 names and that member's employer.
void frmForm1Entry::recordForm1(const QString &idNum)
{
    form1Queries::recordForm1(m_loaded, app::cn(), idNum);
}

void frmForm1Entry::loadMemberInformation(const QString &idNum, const QString &hospNum)
{
    // Recording comes before reading on purpose. The other way round, a change stored between the
    // two would be recorded as known while the screen shows the older values, and the save would
    // then write over it without notice.
    recordForm1(idNum);
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_GetForm1"), {idNum, hospNum});
    if (rs.Eof())
        return;
    // Setting the number loads the other-hospital grid and the member's accounts through
    // txtMemNumber_Change. LoadOtherHospital reads the number from the box, so the box has to be
    // filled first.
    txtMemNumber->setText(rs.text(QStringLiteral("MemberNumber")));
    const QDate birth = db::toDate(rs.Fields(QStringLiteral("BirthDate")));
    // A date box cannot be empty, so today's date stands in when no valid birth date is stored.
    dtpBday->setDate(birth.isValid() ? birth : QDate::currentDate());
    const QString type = rs.text(QStringLiteral("MemberType")).trimmed();
    // The stored type counts from 1, as SaveForm1 writes it: "3" selects index 2. Text that is no
    // number converts to 0 and gives index -1, no choice.
    if (!type.isEmpty())
        cmbType->setCurrentIndex(type.toInt() - 1);
    else
        LoadMemberInfo();
    txtMember[12]->setText(rs.text(QStringLiteral("LastName")));
    txtMember[5]->setText(rs.text(QStringLiteral("FirstName")));
    txtMember[8]->setText(rs.text(QStringLiteral("MiddleName")));
    txtMember[11]->setText(rs.text(QStringLiteral("Street")));
    txtMember[10]->setText(rs.text(QStringLiteral("Barangay")));
    txtMember[9]->setText(rs.text(QStringLiteral("ZipCode")));
    txtEmplrNumber->setText(rs.text(QStringLiteral("EmployerNum")));
    txtMember[14]->setText(rs.text(QStringLiteral("Employer Name")));
    txtMember[13]->setText(rs.text(QStringLiteral("Employer Address")));
    const QString user = rs.text(QStringLiteral("Form1User"));
    // A form already saved keeps the name of the user who received it; one without such a name
    // shows the current user.
    txtMember[15]->setText(user.isEmpty() ? modTemp::GetUserName(app::session().EmployeeCode()) : user);
    const QDate received = db::toDate(rs.Fields(QStringLiteral("Form1date")));
    dtpReceived->setDate(received.isValid() ? received : QDate::currentDate());
}

void frmForm1Entry::LoadRelationship()
{
    if (!mdlMembers::LoadRelationship(txtPatInfo[0]->text().trimmed(), txtPatInfo[1]->text().trimmed()))
        return;
    const QString code = mdlMembers::state().currentRelationship;
    // A code's place in this list is the index of its button: blank is SELF at 0, and C is CHILD
    // at 2. The comparison heeds case, and a code not in the list ends with no button chosen.
    const QStringList codes{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")};
    const int index = codes.indexOf(code);
    if (index < 0) {
        for (QRadioButton *o : optRelative) {
            // Qt does not let the chosen button of an exclusive group be unchecked, so the
            // exclusion is lifted for the moment and then put back.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        return;
    }
    optRelative[size_t(index)]->setChecked(true);
    // setChecked raises no clicked signal, hence the direct call. It fills or clears the member's
    // boxes only while the member number is blank.
    optRelative_Click(index);
}

// Empties what belongs to the member and leaves the patient's own boxes alone. Form_Load clears
// those itself, and showStored depends on the admission number still being there.
void frmForm1Entry::ClearMemberFields()
{
    txtMemNumber->clear();
    for (int i : {12, 5, 8, 11, 10, 9, 6, 14, 13})
        txtMember[size_t(i)]->clear();
    txtEmplrNumber->clear();
    txtMedCode->clear();
    txtMedDescription->clear();
    dtpBday->setDate(QDate::currentDate());
    // Two rows are the heading and one blank line. The headings are written after the cells are
    // cleared, here and for geList below.
    grdListConsultation->setRows(2);
    grdListConsultation->gridModel()->clearCells();
    FormatConfinementList();
    geList->setRows(2);
    geList->gridModel()->clearCells();
    formatOtherHospital();
    txtMemberNumber->clear();
    accountGrids::fill(grdMemberAccountList, db::Recordset(), form1Columns());
    for (QRadioButton *o : optRelative) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmForm1Entry::FormatConfinementList()
{
    grdListConsultation->setFixedCols(0);
    grdListConsultation->setFormatString(
        QStringLiteral("^Hospital # |^Admission # |^Admission Date |^Discharge Date |^Age |^Address |^Account #"));
    static const int widths[] = {1200, 1200, 1200, 1200, 800, 5000, 1200};
    for (int c = 0; c < 7; ++c)
        grdListConsultation->setColWidth(c, widths[c]);
}

void frmForm1Entry::LoadConfinementList()
{
    ui::BusyCursor busy;
    const db::Recordset rs =
        app::cn().Call(QStringLiteral("proc_Bar_Search_Patient"), {txtPatInfo[1]->text(), QStringLiteral("10")});
    // A number that brings no rows leaves the grid as it stood.
    if (rs.rowCount() == 0)
        return;
    grdListConsultation->setEnabled(true);
    grdListConsultation->setDataSource(rs);
    FormatConfinementList();
}

// Copies the patient's name, address and birth date into the member's boxes, for a patient who is
// the member. The member number is not touched, and a birth date that is not valid leaves the date
// box as it was.
void frmForm1Entry::LoadPatientAsMember()
{
    const db::Recordset rs =
        app::cn().Call(QStringLiteral("proc_Bar_Search_Patient"), {txtPatInfo[1]->text(), QStringLiteral("11")});
    if (rs.Eof())
        return;
    txtMember[12]->setText(rs.text(QStringLiteral("Last Name")));
    txtMember[5]->setText(rs.text(QStringLiteral("First Name")));
    txtMember[8]->setText(rs.text(QStringLiteral("Middle Name")));
    txtMember[11]->setText(rs.text(QStringLiteral("HouseStreet")));
    txtMember[10]->setText(rs.text(QStringLiteral("Barangay")));
    txtMember[9]->setText(rs.text(QStringLiteral("ZipCode")));
    const QDate birth = db::toDate(rs.Fields(QStringLiteral("Birth Date")));
    if (birth.isValid())
        dtpBday->setDate(birth);
}

void frmForm1Entry::optRelative_Click(int index)
{
    // With a member number present, the boxes show that member, and choosing a relationship must
    // not replace or clear them. The choice then matters only for the code that is saved.
    if (!txtMemNumber->text().isEmpty())
        return;
    if (index == 0) {
        LoadPatientAsMember();
        return;
    }
    // A spouse, child or parent has a member other than the patient, so the patient's name and
    // address may not stay in the boxes. Clearing the zip code in box 9 also clears the town
    // through zipChanged.
    for (int i : {12, 5, 8, 11, 10, 9})
        txtMember[size_t(i)]->clear();
}

void frmForm1Entry::cmdSearch_Click()
{
    screenRequests::open({screens::frmSearch, {{QStringLiteral("Search"), TextSearch->text()}}, true});
    // The clearing comes before the test, so when no patient is picked the member's boxes are left
    // empty.
    ClearMemberFields();
    if (pickedPatient::hospNum().isEmpty())
        return;
    LoadPatientInfo(pickedPatient::idNum().trimmed());
    loadMemberInformation(pickedPatient::idNum().trimmed(), txtPatInfo[1]->text().trimmed());
    LoadRelationship();
}

// After a refusal: the confinement on screen as stored now, loaded as the opening loads it.
void frmForm1Entry::showStored()
{
    const QString idNum = txtPatInfo[0]->text().trimmed();
    ClearMemberFields();
    LoadPatientInfo(idNum);
    // This records the rows again as well as showing them, so the next save is held against the
    // values now on screen. What the clerk typed and did not save is gone.
    loadMemberInformation(idNum, txtPatInfo[1]->text().trimmed());
    if (!txtMemNumber->text().isEmpty())
        LoadRelationship();
}

// The member record found: its fields and its employer's.
void frmForm1Entry::fillMember()
{
    ClaimMember &m = ClaimInfo::instance().Member();
    // A number that differs from the one in the box loads that member's other-hospital rows and
    // accounts before the names are filled.
    txtMemNumber->setText(m.MemberNumber);
    txtMember[12]->setText(m.LastName);
    txtMember[5]->setText(m.FirstName);
    txtMember[8]->setText(m.MiddleName);
    txtMember[11]->setText(m.Street);
    txtMember[10]->setText(m.Barangay);
    txtMember[9]->setText(m.ZipCode);
    // The town is set here too, because a zip code equal to the one already in the box raises no
    // change and zipChanged would not run.
    if (ZipLookup::instance().Find(m.ZipCode))
        txtMember[6]->setText(ZipLookup::instance().Town());
    if (m.BirthDate.isValid())
        dtpBday->setDate(m.BirthDate);
    txtEmplrNumber->setText(m.Employer().EmployerNumber);
    txtMember[14]->setText(m.Employer().EmployerName);
    txtMember[13]->setText(m.Employer().EmployerAddress);
}

// A member looked up in the file: found, the boxes show the member and its employer, which the
// save then writes only as shown; not found, the number is recorded as filed under no one.
bool frmForm1Entry::lookUpMember(const QString &number)
{
    const bool found = form1Queries::lookUpMember(m_loaded, ClaimInfo::instance().Member(), number);
    // When the number is not on file, the boxes keep what they hold, so the clerk can type in a
    // new member under it.
    if (found)
        fillMember();
    return found;
}

// An employer looked up in the file, as lookUpMember. Not found, the name and address are emptied
// where `emptiedUnlessFound` (Enter in the number), or left as they are with what they showed (a pick).
bool frmForm1Entry::lookUpEmployer(const QString &number, bool emptiedUnlessFound)
{
    // The employer belongs to the shared claim member, the same object fillMember reads, so its
    // values are copied to the boxes at once and not looked at later.
    ClaimEmployer &e = ClaimInfo::instance().Member().Employer();
    const bool found = form1Queries::lookUpEmployer(m_loaded, e, number, emptiedUnlessFound);
    if (found) {
        txtEmplrNumber->setText(e.EmployerNumber);
        txtMember[14]->setText(e.EmployerName);
        txtMember[13]->setText(e.EmployerAddress);
    } else if (emptiedUnlessFound) {
        txtMember[14]->clear();
        txtMember[13]->clear();
    }
    return found;
}

void frmForm1Entry::txtMemNumber_Enter()
{
    // A member on file needs no more typing, and the focus goes on to the employer number. For an
    // unknown number it goes to the birth date, among the fields still to be filled.
    if (lookUpMember(txtMemNumber->text()))
        txtEmplrNumber->setFocus();
    else
        dtpBday->setFocus();
}

void frmForm1Entry::cmdMemberList_Click()
{
    const int position = cmbType->currentIndex() + 1;
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // A list with nothing chosen has index -1, so position 0, which fails the range test; the
    // picker then gets an empty type code. Index 0 gives position 1, the first type.
    const QString typeCode =
        position >= 1 && position <= types.Count() ? QString::number(types.Item(position).Code) : QString();
    const QString key = MemberPicker::instance().Pick(QString(), typeCode);
    if (key.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    lookUpMember(key);
}

void frmForm1Entry::txtEmplrNumber_Enter()
{
    // An empty number is not looked up, as that would empty the name and address as not found.
    if (txtEmplrNumber->text().isEmpty())
        return;
    // For an employer on file the focus goes to the address; for a new number both boxes are now
    // empty and typing starts at the name.
    if (lookUpEmployer(txtEmplrNumber->text(), true))
        txtMember[13]->setFocus();
    else
        txtMember[14]->setFocus();
}

void frmForm1Entry::cmdEmployerList_Click()
{
    const QString key = EmployerPicker::instance().Pick();
    if (key.isEmpty()) {
        cmdEmployerList->setFocus();
        return;
    }
    lookUpEmployer(key, false);
}

void frmForm1Entry::cmdZipList_Click()
{
    const QString zip = ZipPicker::instance().Pick(QString());
    if (!zip.isEmpty())
        txtMember[9]->setText(zip);
}

// Runs at each character typed, so the beginnings of a code are looked up as well as the whole
// code.
void frmForm1Entry::zipChanged()
{
    const QString zip = txtMember[9]->text();
    if (zip.isEmpty()) {
        txtMember[6]->clear();
        return;
    }
    // A zip code the look-up does not know leaves the town as it was.
    const QString before = txtMember[6]->text();
    if (ZipLookup::instance().Find(zip))
        txtMember[6]->setText(ZipLookup::instance().Town());
    else
        txtMember[6]->setText(before);
}

// ---- confinements in other hospitals

void frmForm1Entry::formatOtherHospital()
{
    geList->setFixedRows(1);
    geList->setFixedCols(1);
    geList->setCols(12);
    const char *headers[] = {"",
                             "Confinement Period",
                             "Hospital Name",
                             "Room and Board",
                             "Drugs and Medicine",
                             "Xray/Labs/Others",
                             "O.R. Fee",
                             "Physician Fee",
                             "Surgeon Fee",
                             "Anes Fee",
                             "",
                             ""};
    // Columns 10 and 11 have no width and are never edited. They hold the member number and order
    // number of a stored row, by which the rest of the form tells a stored line from one typed in.
    static const int widths[] = {300, 2500, 3500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 12; ++c) {
        geList->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        geList->setColWidth(c, widths[c]);
        geList->setColAlignment(c, c >= 3 ? ui::flexAlignRightCenter : ui::flexAlignLeftCenter);
    }
}

void frmForm1Entry::LoadOtherHospital()
{
    txtEntry->hide();
    txtMBCondate->hide();
    // The rows of the member the save writes under, recorded before they are read for the grid; a
    // row stored under the member later counts as moved as well.
    const db::Recordset rs = form1Queries::recordOtherHospitals(m_loaded, app::cn(), txtMemNumber->text());
    // With signals blocked, the changes below raise no EnterCell, which would open an editor over
    // a grid that is only half filled.
    const QSignalBlocker block(geList);
    // The heading counts as a row: three stored rows make 4, and none makes 2, which leaves one
    // blank line to type in.
    geList->setRows(std::max(2, rs.rowCount() + 1));
    geList->gridModel()->clearCells();
    formatOtherHospital();
    // An empty amount shows as 0, and others get two decimals: 1234.5 becomes 1234.50.
    const auto money = [](const QVariant &v) {
        return db::Recordset::isNullValue(v) ? QStringLiteral("0") : QString::number(db::toDouble(v), 'f', 2);
    };
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int r = i + 1;
        geList->setTextMatrix(r, 0, QString::number(r));
        geList->setTextMatrix(r, 1, rs.value(i, QStringLiteral("ConfinementPeriod")).toString());
        geList->setTextMatrix(r, 2, rs.value(i, QStringLiteral("HospitalName")).toString());
        int c = 3;
        // The names follow the order of columns 3 to 9. Moving one here without moving its heading
        // would show an amount under the wrong title.
        for (const char *col : {"RoomAndBoard", "Drugs", "Others", "ORFee", "PhysicianFee", "SurgeonFee", "AnesFee"})
            geList->setTextMatrix(r, c++, money(rs.value(i, QString::fromLatin1(col))));
        geList->setTextMatrix(r, 10, rs.value(i, QStringLiteral("MemberNumber")).toString());
        const QVariant order = rs.value(i, QStringLiteral("OrderNum"));
        // A row stored without an order number goes by its place in the grid.
        geList->setTextMatrix(r, 11, db::Recordset::isNullValue(order) ? QString::number(r) : order.toString());
    }
    if (rs.rowCount() == 0)
        geList->setTextMatrix(1, 0, QStringLiteral("1"));
}

bool frmForm1Entry::CheckFormatDate(int row) const
{
    return otherHospitalRules::isValidPeriod(geList->TextMatrix(row, 1));
}

bool frmForm1Entry::CompleteRow(int row) const
{
    const int last = geList->Rows() - 1;
    // Callers may ask about the line after the last one; the test of row before the cell is read
    // keeps the look-up inside the grid.
    return otherHospitalRules::completeRow(row, last, row <= last && !geList->TextMatrix(row, 2).trimmed().isEmpty());
}

void frmForm1Entry::geList_EnterCell()
{
    const int row = geList->Row();
    const int col = geList->Col();
    txtEntry->hide();
    txtMBCondate->hide();
    // The line number and the two hidden columns get no editor. Column 1 gets the box with the
    // date mask, and columns 2 to 9 the plain one.
    if (row < 1 || col < 1 || col > 9)
        return;
    if (col == 1) {
        overlayEditor::place(txtMBCondate, geList, 10);
        if (geList->Text().isEmpty())
            txtMBCondate->setText(QString());
        txtMBCondate->selectAll();
    } else {
        overlayEditor::place(txtEntry, geList, 10);
    }
}

void frmForm1Entry::MoveToNextCell()
{
    const int row = geList->Row();
    const int col = geList->Col();
    // A line needs its hospital name before the clerk can go on. From the period in column 1 the
    // way leads to the name in column 2, and there the same cell is opened again until a name is
    // entered.
    if (geList->TextMatrix(row, 2).trimmed().isEmpty() && col != 1) {
        geList_EnterCell();
        return;
    }
    if (col < 9) {
        geList->setCol(col + 1);
        return;
    }
    // After the last amount, the editor goes to the start of the next line if there is one and
    // CompleteRow accepts it; otherwise a line is added at the end. With 4 rows, the new one has
    // index 4 and shows the number 4.
    if (CompleteRow(row + 1) && row + 1 < geList->Rows()) {
        geList->setRow(row + 1);
    } else {
        geList->setRows(geList->Rows() + 1);
        geList->setTextMatrix(geList->Rows() - 1, 0, QString::number(geList->Rows() - 1));
        geList->setRow(geList->Rows() - 1);
    }
    geList->setCol(1);
}

// Returns true when the key was used, which keeps it from the editor. Enter writes the cell and
// goes on, and the arrows move without writing, even where there is no cell to move to.
bool frmForm1Entry::otherHospitalKey(QObject *editor, int key)
{
    const int row = geList->Row();
    const int col = geList->Col();
    const int last = geList->Rows() - 1;
    const auto moveTo = [this](int r, int c) {
        if (r == geList->Row() && c == geList->Col())
            geList_EnterCell();
        geList->setRow(r);
        geList->setCol(c);
    };
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editor == txtMBCondate) {
            // The text goes into the grid before the check, because CheckFormatDate reads the cell
            // and not the box. displayText gives it with the slashes and the hyphen of the mask.
            geList->setTextMatrix(row, 1, txtMBCondate->displayText());
            if (!CheckFormatDate(row)) {
                ui::msgBox(QStringLiteral("Invalid Date Format"), ui::Information);
                return true;
            }
        } else if (col == 2) {
            geList->setTextMatrix(row, col, txtEntry->text().toUpper());
        } else if (col >= 3 && col <= 9) {
            geList->setTextMatrix(row, col, otherHospitalRules::amountText(txtEntry->text()));
        }
        MoveToNextCell();
        return true;
    case Qt::Key_Up:
        if (row >= 2)
            moveTo(row - 1, col);
        return true;
    case Qt::Key_Down:
        if (row < last)
            moveTo(row + 1, col);
        return true;
    case Qt::Key_Right:
        // The date box belongs to column 1, so Right leads to the hospital name. Left does nothing
        // there, as column 0 takes no input.
        if (editor == txtMBCondate)
            moveTo(row, 2);
        else if (col < geList->Cols() - 1)
            moveTo(row, col + 1);
        return true;
    case Qt::Key_Left:
        if (editor == txtEntry && col >= 2)
            moveTo(row, col - 1);
        return true;
    default:
        // Any other key goes back to eventFilter and from there to the box as normal typing.
        return false;
    }
}

// Whether the current row shows a stored row, as the grid was filled: the member and order number of
// a loaded row (columns 10 and 11); a row typed in has no member there.
bool frmForm1Entry::CheckConfinementOtherHospital()
{
    const int row = geList->Row();
    return form1Queries::isStoredLine(m_loaded, geList->TextMatrix(row, 10), geList->TextMatrix(row, 11).toInt());
}

// A line of the grid the clerk typed or changed and has not saved: a stored line by its order number,
// with what was loaded of it, or a line typed in (order 0); the period, hospital and seven amounts shown.
struct frmForm1Entry::UnsavedLine
{
    int order = 0;
    std::optional<QVariantList> loaded;
    QVariantList cells;
};

std::vector<frmForm1Entry::UnsavedLine> frmForm1Entry::unsavedLines(int deletedRow) const
{
    std::vector<UnsavedLine> lines;
    for (int r = 1; r < geList->Rows(); ++r) {
        // The line about to be deleted is left out, or it would come back after the delete. Lines
        // without a hospital name are no entries and are not kept either.
        if (r == deletedRow || geList->TextMatrix(r, 2).trimmed().isEmpty())
            continue;
        UnsavedLine line;
        for (int c = 1; c <= 9; ++c)
            line.cells << geList->TextMatrix(r, c);
        const QString member = geList->TextMatrix(r, 10);
        // A blank order number converts to 0, the mark of a line typed in. A stored line that was
        // changed takes its own number and a copy of the loaded values with it.
        const int order = geList->TextMatrix(r, 11).toInt();
        if (form1Queries::isStoredLine(m_loaded, member, order)) {
            if (form1Queries::lineShows(m_loaded, member, order, line.cells))
                continue; // shown again as stored
            line.order = order;
            line.loaded = form1Queries::loadedLine(m_loaded, member, order);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// After the grid was filled again: a changed stored line shows the clerk's values again where it still
// holds what was loaded (under its new order number), and the lines typed in follow the stored ones.
void frmForm1Entry::showUnsaved(const std::vector<UnsavedLine> &lines, const std::map<int, int> &renumbered)
{
    const QSignalBlocker block(geList);
    const QString member = txtMemNumber->text().trimmed();
    const auto show = [this](int r, const QVariantList &cells) {
        // The list counts from 0 and the columns from 1: element 0 is the period in column 1 and
        // element 8 the last fee in column 9.
        for (int c = 1; c <= 9; ++c)
            geList->setTextMatrix(r, c, cells.value(c - 1).toString());
    };
    for (const UnsavedLine &line : lines) {
        if (line.order > 0) {
            const auto moved = renumbered.find(line.order);
            const int order = moved == renumbered.end() ? line.order : moved->second;
            for (int r = 1; r < geList->Rows(); ++r)
                if (geList->TextMatrix(r, 11).toInt() == order && !geList->TextMatrix(r, 10).isEmpty() && line.loaded &&
                    form1Queries::lineShows(m_loaded, member, order, *line.loaded))
                    show(r, line.cells);
            continue;
        }
        int r = geList->Rows() - 1;
        // A last line that is still blank is used first; only when it holds a hospital or a member
        // is a new one added. This avoids an empty line between the stored lines and those typed
        // in.
        if (!geList->TextMatrix(r, 2).isEmpty() || !geList->TextMatrix(r, 10).isEmpty()) {
            geList->setRows(geList->Rows() + 1);
            r = geList->Rows() - 1;
            geList->setTextMatrix(r, 0, QString::number(r));
        }
        show(r, line.cells);
    }
}

void frmForm1Entry::cmdDelete_Click()
{
    const int row = geList->Row();
    if (row < 1 || row >= geList->Rows())
        return;
    if (CheckConfinementOtherHospital()) {
        // Only while the chosen line holds what the grid showed; the lines below, another
        // workstation's included, move up one. The grid then shows what is stored, with what the
        // clerk typed and has not saved.
        const std::vector<UnsavedLine> unsaved = unsavedLines(row);
        // The unsaved lines were gathered above, before this call, since they are judged against
        // m_loaded and the grid, and LoadOtherHospital below fills both anew.
        const form1Queries::LineDeleted out = form1Queries::deleteOtherHospital(
            app::cn(), m_loaded, geList->TextMatrix(row, 10), geList->TextMatrix(row, 11).toInt());
        if (!out.deleted)
            ui::msgBox(db::deleteRefusedText(QStringLiteral("The confinement in another hospital")), ui::Exclamation,
                       QStringLiteral("MESSAGE"));
        LoadOtherHospital();
        showUnsaved(unsaved, out.renumbered);
        return;
    }
    txtEntry->hide();
    txtMBCondate->hide();
    const QSignalBlocker block(geList);
    // Heading and one line: the line is emptied and not removed, so there is still one to type in.
    // A line typed in and never saved touches only the grid.
    if (geList->Rows() == 2) {
        for (int c = 1; c <= 10; ++c)
            geList->setTextMatrix(1, c, QString());
        return;
    }
    geList->RemoveItem(row);
    // The lines below have moved up by one, so their numbers are written again from the removed
    // place on.
    for (int r = row; r < geList->Rows(); ++r)
        geList->setTextMatrix(r, 0, QString::number(r));
}

// Every line of the grid with a hospital name, as sp_PHIC_OtherHospital takes it: the member, the
// period, hospital and first four amounts, the order number (the line's position for a line typed
// in), then the three fees.
std::vector<QVariantList> frmForm1Entry::SaveOtherInfo() const
{
    std::vector<QVariantList> lines;
    for (int r = 1; r < geList->Rows(); ++r) {
        if (geList->TextMatrix(r, 2).trimmed().isEmpty())
            continue;
        const QString order = geList->TextMatrix(r, 11).trimmed();
        QVariantList args{txtMemNumber->text().trimmed()};
        for (int c = 1; c <= 6; ++c)
            args << geList->TextMatrix(r, c).trimmed();
        // A third line typed in, with no order number yet, is sent as 3. SaveForm1 puts the same
        // number into column 11 after the save, so the two have to be worked out alike.
        args << (order.isEmpty() ? r : order.toInt());
        for (int c = 7; c <= 9; ++c)
            args << geList->TextMatrix(r, c).trimmed();
        lines.push_back(std::move(args));
    }
    return lines;
}

// ---- member account tab

void frmForm1Entry::initGridMember()
{
    accountGrids::layout(grdMemberAccountList, form1Columns());
}

void frmForm1Entry::SearchMemberAccount(const QString &memberNumber)
{
    const db::Recordset rows = db::operation(QStringLiteral("Looking up the member's accounts"), [&] {
        return app::cn().Call(QStringLiteral("Medic_GetMemberAccount"), {memberNumber});
    });
    accountGrids::fill(grdMemberAccountList, rows, form1Columns());
}

void frmForm1Entry::txtMemNumber_Change()
{
    // The grid and its recorded rows always follow the number in the box. An empty number is
    // loaded as well and leaves a blank line, while the account list is left as it is.
    LoadOtherHospital();
    if (!txtMemNumber->text().isEmpty())
        SearchMemberAccount(txtMemNumber->text());
}

void frmForm1Entry::cmdMemberNumber_Click()
{
    // This number is only for looking at accounts and does not change the member of the form. A
    // number already typed is searched directly; the picker opens for an empty box.
    if (!txtMemberNumber->text().isEmpty()) {
        SearchMemberAccount(txtMemberNumber->text());
        return;
    }
    const int position = cmbType->currentIndex() + 1;
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    const QString typeCode =
        position >= 1 && position <= types.Count() ? QString::number(types.Item(position).Code) : QString();
    const QString key = MemberPicker::instance().Pick(QString(), typeCode);
    if (key.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    txtMemberNumber->setText(key);
    SearchMemberAccount(key);
}

// ---- admitting membership type

void frmForm1Entry::LoadSolvantaType(const QString &code)
{
    // Codes are compared without regard to case, as the database server compared them.
    const db::Recordset rs = app::cn().Open(
        QStringLiteral(
            "SELECT PHICCode, PHICDescription FROM Solvanta.tbAdmPHICTable WHERE UPPER(PHICCode) = UPPER(?)"),
        QVariantList{code});
    // An unknown code leaves the former description in place. This is the usual case while a code
    // is still being typed, as the look-up runs at each change.
    if (!rs.Eof())
        txtMedDescription->setText(rs.text(QStringLiteral("PHICDescription")));
}

void frmForm1Entry::txtMedCode_Change()
{
    if (txtMedCode->text().isEmpty()) {
        // The box is also emptied by the program while the form loads; the focus is asked for only
        // once the form is on screen.
        if (isVisible())
            txtMedCode->setFocus();
        return;
    }
    LoadSolvantaType(txtMedCode->text());
}

void frmForm1Entry::cmdHelp_Click()
{
    const screenRequests::Result picked = screenRequests::open({screens::frmMedType, {}, true});
    const QString code = picked.values.value(QStringLiteral("PHICCode")).toString().trimmed();
    if (code.isEmpty())
        return;
    txtMedCode->setText(code);
    // Set after the code, since setting the code starts a look-up that writes this box too; the
    // description from the list is the one that stays. The choice is then stored at once, without
    // a click on "Update".
    txtMedDescription->setText(picked.values.value(QStringLiteral("PHICDescription")).toString().trimmed());
    cmdUpdateSolvanta_Click();
}

// The code is written only when the clerk changed it, and only over the type the box was filled with.
bool frmForm1Entry::UpdateSolvantaType(const QString &idNum, const QString &code)
{
    return m_admittingType.update(app::cn(), idNum, code) == AdmittingTypeBox::Outcome::Updated;
}

void frmForm1Entry::LoadAdmSolvantaType()
{
    const AdmittingTypeBox::Type type = m_admittingType.load(app::cn(), txtPatInfo[0]->text().trimmed());
    // Code and description arrive together, so the change signal is held back: it would look the
    // description up a second time or, for an empty code, move the focus.
    const QSignalBlocker block(txtMedCode);
    txtMedCode->setText(type.code);
    txtMedDescription->setText(type.description);
}

void frmForm1Entry::cmdUpdateSolvanta_Click()
{
    if (txtPatInfo[0]->text().isEmpty())
        return;
    if (UpdateSolvantaType(txtPatInfo[0]->text().trimmed(), txtMedCode->text()))
        ui::msgBox(QStringLiteral("Membership updated."), ui::Information, QStringLiteral("MESSAGE"));
    else
        ui::msgBox(AdmittingTypeBox::refusedText(), ui::Exclamation, QStringLiteral("MESSAGE"));
    // Loaded again after either outcome, so a refused code does not stay in the box as if it were
    // stored.
    LoadAdmSolvantaType();
}

// ---- save, refresh, online check

QString frmForm1Entry::relationshipCode() const
{
    // The counterpart of the list in LoadRelationship. SELF and no choice at all both give a blank
    // code.
    if (optRelative[1]->isChecked())
        return QStringLiteral("S");
    if (optRelative[2]->isChecked())
        return QStringLiteral("C");
    if (optRelative[3]->isChecked())
        return QStringLiteral("P");
    return {};
}

// Returns true only when the form was written, which is what cmdCheckMDR_Click waits for before it
// goes on. The checks run first and change nothing; then the screen is gathered into one Form1Save
// and written by one call, whose answer is either written, changed by someone else since loading,
// or a member or employer number that the screen does not show.
bool frmForm1Entry::SaveForm1()
{
    if (!app::validateUser(remarks::SaveForm1))
        return false;
    // A member number of blanks is no member number.
    if (txtMemNumber->text().trimmed().isEmpty()) {
        txtMemNumber->setFocus();
        return false;
    }
    // The employer file is kept by employer number, and the member holds only the number: a name
    // and address without one would be stored nowhere.
    if (txtEmplrNumber->text().trimmed().isEmpty() &&
        !(txtMember[14]->text().trimmed().isEmpty() && txtMember[13]->text().trimmed().isEmpty())) {
        ui::msgBox(QStringLiteral("Please enter the employer number, or choose the employer from the list, to save "
                                  "the employer's name and address."),
                   ui::Information, QStringLiteral("MESSAGE"));
        tabForm1->setCurrentIndex(0);
        txtEmplrNumber->setFocus();
        return false;
    }
    const QString idNum = txtPatInfo[0]->text();
    const QString member = txtMemNumber->text().trimmed();
    form1Queries::Form1Save save;
    save.idNum = idNum;
    save.member = member;
    save.employer = txtEmplrNumber->text().trimmed();
    // A blank name and address leave the employer file as it is (Medic_SaveMemberInfo).
    save.employerWritten = !save.employer.isEmpty() &&
                           !(txtMember[14]->text().trimmed().isEmpty() && txtMember[13]->text().trimmed().isEmpty());
    save.employee = app::session().EmployeeCode();
    save.qualityObjective = app::isClient(QStringLiteral("TWK"));
    if (save.qualityObjective)
        save.qualityObjectiveBy = modTemp::GetUserName(save.employee);
    // These values are known by their place in the list alone, so none may be moved or left out.
    // The type is sent counting from 1: the first entry of the combo box goes as 1.
    save.memberInfo = {member,
                       QString::number(cmbType->currentIndex() + 1),
                       txtMember[12]->text().trimmed(),
                       txtMember[5]->text().trimmed(),
                       txtMember[8]->text().trimmed(),
                       txtMember[11]->text().trimmed(),
                       txtMember[10]->text().trimmed(),
                       txtMember[9]->text().trimmed(),
                       save.employer,
                       dtpBday->date().toString(QStringLiteral("MM/dd/yyyy")),
                       txtMember[14]->text().trimmed(),
                       txtMember[13]->text().trimmed(),
                       txtPatInfo[1]->text().trimmed()};
    save.otherHospitals = SaveOtherInfo();
    save.relationship = relationshipCode();
    const form1Queries::Form1Saved saved = form1Queries::saveForm1(app::cn(), m_loaded, save);
    if (saved.written) {
        // The grid's rows name the stored rows they were saved as, so that a Delete of a row typed
        // in this sitting deletes what the save stored of it.
        const QSignalBlocker block(geList);
        for (int r = 1; r < geList->Rows(); ++r) {
            if (geList->TextMatrix(r, 2).trimmed().isEmpty())
                continue;
            // Only a line without a number gets its position, the same one SaveOtherInfo sent for
            // it. Together with the member in column 10 this makes the line count as a stored one.
            if (geList->TextMatrix(r, 11).trimmed().isEmpty())
                geList->setTextMatrix(r, 11, QString::number(r));
            geList->setTextMatrix(r, 10, member);
        }
        return true;
    }
    // Something stored has changed since it was loaded. The message names the parts that moved, if
    // there are any, as in "The Form 1 of 1234 (part, part)", and the screen is then loaded again.
    if (saved.form1Moved || !saved.moved.isEmpty()) {
        const QString what =
            QStringLiteral("The Form 1 of ") + idNum.trimmed() +
            (saved.moved.isEmpty() ? QString()
                                   : QStringLiteral(" (") + saved.moved.join(QStringLiteral(", ")) + QLatin1Char(')'));
        ui::msgBox(db::staleSaveText(what), ui::Exclamation, QStringLiteral("MESSAGE"));
        showStored();
        return false;
    }
    // What is left is a number on file that the screen does not show. Nothing is loaded here, so
    // the clerk's typing stays; the focus goes to the number, where Enter shows the one on file.
    const bool employer = saved.notShown == QLatin1String("employer");
    ui::msgBox(employer ? notShownText("employer", saved.notShownNumber, "Employer #")
                        : notShownText("member", saved.notShownNumber, "Philhealth #"),
               ui::Information, QStringLiteral("MESSAGE"));
    tabForm1->setCurrentIndex(0);
    (employer ? txtEmplrNumber : txtMemNumber)->setFocus();
    return false;
}

void frmForm1Entry::cmdCheckMDR_Click()
{
    if (!SaveForm1())
        return;
    // Without the online check the work ends with the save. With it, the form stays open behind
    // the check.
    if (!app::hospital().ActivatePhase1) {
        close();
        return;
    }
    CheckMember();
}

void frmForm1Entry::ReplaceString(QString &text, const QString &what, const QString &replacement)
{
    // An empty text is found at position 0 again and again, and the loop would not end.
    if (what.isEmpty())
        return;
    // The search starts from the front after each replacement: 12-34-5 becomes 1234-5 and then
    // 12345. For the same reason the replacement must not contain the searched text in either
    // case, or the loop would never finish.
    for (int p = text.indexOf(what, 0, Qt::CaseInsensitive); p >= 0; p = text.indexOf(what, 0, Qt::CaseInsensitive))
        text = text.left(p) + replacement + text.mid(p + what.size());
}

void frmForm1Entry::CheckMember()
{
    EClaimsClient &client = EClaimsClient::instance();
    client.setSession(EClaimsUser{app::session().EmployeeCode(), app::session().EmployeeName()});
    client.Reset();
    // The waiting state is left on every way out, the component's error included.
    struct Waiting
    {
        frmForm1Entry *form;
        QPushButton *button;
        QGroupBox *notice;
        Waiting(frmForm1Entry *f, QPushButton *b, QGroupBox *n) : form(f), button(b), notice(n)
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            notice->show();
            button->setEnabled(false);
            // Lets the notice be painted before the check takes over the thread. The button is
            // disabled before this, as a click handled here could otherwise start a second check
            // inside the first.
            QApplication::processEvents();
        }
        ~Waiting()
        {
            notice->hide();
            button->setEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    } waiting(this, cmdCheckMDR, fraWait);
    QString member = txtMemNumber->text().trimmed();
    ReplaceString(member, QStringLiteral("/"), QString());
    // The client gets the number twice, the first time without slashes only. For 12-345/6 that is
    // 12-3456, and after the hyphens are gone too, MemberNumberDigits is 123456.
    client.MemberNumber = member;
    ReplaceString(member, QStringLiteral("-"), QString());
    const QString idNum = txtPatInfo[0]->text().trimmed();
    client.MemberNumberDigits = member;
    client.HospitalCode = app::hospital().HospitalCode;
    client.HospitalName = ClaimInfo::instance().Hospital().Name;
    // The client is one shared object. A check of membership has no amounts to report, so the
    // totals and the tracking request are set to zero and no earlier values go along.
    client.TotalActual = values::Money{};
    client.TotalClaim = values::Money{};
    client.RequestTracking = 0;
    client.CheckMember(idNum);
}

// Despite its caption, this deletes the stored Form 1 of the confinement and closes the window.
// That is why it asks for the user and a confirmation first; a refused delete keeps the window
// open and shows what is stored.
void frmForm1Entry::btnRefresh_Click()
{
    if (!app::validateUser(remarks::RefreshForm1))
        return;
    if (ui::msgBox(QStringLiteral("Are you sure?"), ui::YesNo, QStringLiteral("WARNING")) != ui::Answer::Yes)
        return;
    const QString idNum = txtPatInfo[0]->text().trimmed();
    // Only while the Form 1 and the relationship hold what the screen showed: a Form 1, a
    // cancellation or a relationship saved on another workstation since stays.
    const bool deleted = form1Queries::deleteForm1(app::cn(), m_loaded, idNum);
    if (!deleted) {
        ui::msgBox(db::deleteRefusedText(QStringLiteral("The Form 1 of ") + idNum), ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        showStored();
        return;
    }
    close();
}

void frmForm1Entry::cmdCalculator_Click()
{
    // The installation names the calculator; it starts with no arguments and no shell.
    const QString program = app::installation().calculator;
    // An installation that names no calculator leaves the button without effect.
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}
