/*
 * Edits the stored hospital settings and puts them into force on this workstation. Loading fills
 * the boxes from the settings row and records it in m_loaded; saving hands that record back with
 * the sixteen values, and a row that has moved since refuses the save and reloads the screen. The
 * account and package codes are looked up on loading, when the focus leaves their boxes and when
 * their search buttons are clicked, through two checks steered by m_listAll (choose from all) and
 * m_validating (a check is running). The running settings change only once the database has taken
 * the values.
 */
#include "admin/frmHospInfo.h"

#include "admin/adminQueries.h"
#include "admin/adminSession.h"
#include "admin/hospInfoRules.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/msgbox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace hospinfo_form {

// Box numbers: the index into txtHospInfo and maxLengths, and the number in each box's object
// name. They follow neither the screen nor hospitalColumn: Package is box 9 but column 7. The key
// handling in eventFilter treats Account to Package (6 to 9) as one range, so renumbering changes
// which boxes turn typing into capitals.
constexpr int Name = 0, Address = 1, Accreditation = 2, Beds = 3, Category = 4, Pcf = 5, Account = 6, Company = 7,
              PackageDescription = 8, Package = 9, Administrator = 10, AdminTitle = 11, Mssd = 12;
// Longest text by box number, for example 5 characters for Beds and 1 for Category. Qt applies the
// limit to setText as well as to typing, so it also bounds what Form_Load and the searches put in.
constexpr int maxLengths[13] = {100, 50, 20, 5, 1, 10, 10, 100, 100, 10, 50, 50, 50};

// One search for the whole program, created empty on first use. The reference lets
// setPackageSearch replace it and packageCheck see the replacement at its next call; while it is
// empty, packageCheck falls back to singlePackage.
admin::PackageSearch &packageSearch()
{
    static admin::PackageSearch search;
    return search;
}

// Without the main window's picker: a code that names exactly one package is taken.
bool singlePackage(const QString &code, QString *foundCode, QString *foundDescription)
{
    const db::Recordset r = admin::connection().Call(QStringLiteral("sp_Adm_SearchPackage"), {code});
    // The two outputs are written only here, so a caller must not read them after a false answer.
    if (r.rowCount() == 1) {
        *foundCode = r.text(QStringLiteral("code"));
        *foundDescription = r.text(QStringLiteral("Description"));
        return true;
    }
    // Several matches also answer false, but without a message, since the code is not wrong, only
    // ambiguous. In both cases packageCheck cancels.
    if (r.rowCount() == 0)
        ui::msgBox(QStringLiteral("Invalid Code!"), ui::Critical);
    return false;
}

// The form in which the save sends dates: 5 March 2024 becomes "03/05/2024", month first, with
// leading zeros.
QString dateText(const QDateEdit *d)
{
    return d->date().toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace hospinfo_form

namespace admin {

void setPackageSearch(PackageSearch search)
{
    // Takes effect for screens already open too, since the search is looked up at each check.
    // Passing an empty function brings back the single-match search.
    hospinfo_form::packageSearch() = std::move(search);
}

} // namespace admin

frmHospInfo::frmHospInfo(QWidget *parent) : ui::Form(parent)
{
    using namespace hospinfo_form;
    setObjectName(QStringLiteral("frmHospInfo"));
    setWindowTitle(QStringLiteral("Hospital Info"));

    // The event filter on each box is what selects the text on entry, runs the code checks on
    // leaving and turns codes into capitals; a box without it would get none of these.
    for (int i = 0; i < int(txtHospInfo.size()); ++i) {
        txtHospInfo[size_t(i)] = ui::make<QLineEdit>(this, QStringLiteral("txtHospInfo(%1)").arg(i));
        txtHospInfo[size_t(i)]->setMaxLength(maxLengths[i]);
        txtHospInfo[size_t(i)]->installEventFilter(this);
    }
    upBedsUp = ui::make<QToolButton>(this, QStringLiteral("upBedsUp"));
    upBedsUp->setArrowType(Qt::UpArrow);
    upBedsDown = ui::make<QToolButton>(this, QStringLiteral("upBedsDown"));
    upBedsDown->setArrowType(Qt::DownArrow);
    cmdAccountSearch = ui::make<QPushButton>(this, QStringLiteral("cmdAccountSearch"), QStringLiteral("..."));
    cmdNBPSearch = ui::make<QPushButton>(this, QStringLiteral("cmdNBPSearch"), QStringLiteral("..."));
    dtpFormsDate = ui::make<QDateEdit>(this, QStringLiteral("dtpFormsDate"));
    dtpBenefitsDate = ui::make<QDateEdit>(this, QStringLiteral("dtpBenefitsDate"));
    for (QDateEdit *d : {dtpFormsDate, dtpBenefitsDate}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    auto *phase = new QGroupBox(QStringLiteral("Activate Phase 1"), this);
    chkPhase1[0] = ui::make<QCheckBox>(phase, QStringLiteral("chkPhase1(0)"), QStringLiteral("Check MDR"));
    chkPhase1[1] =
        ui::make<QCheckBox>(phase, QStringLiteral("chkPhase1(1)"), QStringLiteral("Generate Tracking Number"));
    chkReportDescription =
        ui::make<QCheckBox>(this, QStringLiteral("chkReportDescription"), QStringLiteral("Show Report Description"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *form = new QGridLayout;
    int row = 0;
    // Puts a caption in the current row without moving on. The row counter is shared by reference,
    // so whoever adds the last widget of a row must advance it, as line does; otherwise the next
    // caption lands on top of this one. The buddy receives the focus when the caption's Alt key is
    // pressed.
    auto label = [&](const char *caption, QWidget *buddy) {
        auto *l = new QLabel(QString::fromLatin1(caption), this);
        l->setBuddy(buddy);
        form->addWidget(l, row, 0);
    };
    auto line = [&](const char *caption, int box) {
        label(caption, txtHospInfo[size_t(box)]);
        form->addWidget(txtHospInfo[size_t(box)], row++, 1, 1, 3);
    };
    line("&Hospital Name", Name);
    line("&Address", Address);
    line("A&ccreditation #", Accreditation);
    label("&Beds", txtHospInfo[Beds]);
    {
        auto *beds = new QHBoxLayout;
        beds->addWidget(txtHospInfo[Beds]);
        beds->addWidget(upBedsUp);
        beds->addWidget(upBedsDown);
        beds->addStretch(1);
        form->addLayout(beds, row++, 1, 1, 3);
    }
    label("&Category", txtHospInfo[Category]);
    form->addWidget(txtHospInfo[Category], row, 1);
    form->addWidget(new QLabel(QStringLiteral("1 - Primary; 2 - Secondary; 3 - Tertiary"), this), row++, 2, 1, 2);
    line("&PCF", Pcf);
    label("Account #", txtHospInfo[Account]);
    form->addWidget(txtHospInfo[Account], row, 1);
    form->addWidget(cmdAccountSearch, row, 2);
    form->addWidget(txtHospInfo[Company], row++, 3);
    label("Newborn Pack.", txtHospInfo[Package]);
    form->addWidget(txtHospInfo[Package], row, 1);
    form->addWidget(cmdNBPSearch, row, 2);
    form->addWidget(txtHospInfo[PackageDescription], row++, 3);
    line("&Administrator", Administrator);
    line("&Admin. Position", AdminTitle);
    line("Medical Social Service Division OIC", Mssd);
    label("&Forms Implementation", dtpFormsDate);
    form->addWidget(dtpFormsDate, row++, 1);
    label("&Benefit Package Implementation", dtpBenefitsDate);
    form->addWidget(dtpBenefitsDate, row++, 1);
    auto *phaseLayout = new QHBoxLayout(phase);
    phaseLayout->addWidget(chkPhase1[0]);
    phaseLayout->addWidget(chkPhase1[1]);
    form->addWidget(phase, row++, 0, 1, 4);
    form->addWidget(chkReportDescription, row++, 0, 1, 4);
    form->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(form);
    root->addLayout(buttons);

    // The Tab order, chained pair by pair below. It is also the path focusNextChild takes after a
    // search button's check: from the account box to cmdAccountSearch, from the package box to
    // cmdNBPSearch.
    const QList<QWidget *> order{
        txtHospInfo[0], txtHospInfo[1],  txtHospInfo[2],       txtHospInfo[3], upBedsUp,
        upBedsDown,     txtHospInfo[4],  txtHospInfo[5],       txtHospInfo[6], cmdAccountSearch,
        txtHospInfo[7], txtHospInfo[9],  cmdNBPSearch,         txtHospInfo[8], cmdSave,
        cmdClose,       txtHospInfo[10], txtHospInfo[11],      dtpFormsDate,   dtpBenefitsDate,
        chkPhase1[0],   chkPhase1[1],    chkReportDescription, txtHospInfo[12]};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(upBedsUp, &QToolButton::clicked, this, ui::slot(this, &frmHospInfo::upBeds_UpClick));
    connect(upBedsDown, &QToolButton::clicked, this, ui::slot(this, &frmHospInfo::upBeds_DownClick));
    connect(cmdAccountSearch, &QPushButton::clicked, this, ui::slot(this, &frmHospInfo::cmdAccountSearch_Click));
    connect(cmdNBPSearch, &QPushButton::clicked, this, ui::slot(this, &frmHospInfo::cmdNBPSearch_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmHospInfo::cmdSave_Click));
    connect(cmdClose, &QPushButton::clicked, this, ui::slot(this, &frmHospInfo::cmdClose_Click));
}

void frmHospInfo::Form_Load()
{
    using namespace hospinfo_form;
    // Everything is reset first because this also runs after a refused save: without a settings
    // row, the values of the refused attempt would otherwise stay on the screen.
    for (QLineEdit *box : txtHospInfo)
        box->clear();
    // Today stands in for a date that is not set in the row; without this reset a reload would
    // keep the date of the load before.
    dtpFormsDate->setDate(QDate::currentDate());
    dtpBenefitsDate->setDate(QDate::currentDate());
    for (QCheckBox *c : {chkPhase1[0], chkPhase1[1], chkReportDescription})
        c->setChecked(false);

    // Every box from the settings row as stored now, the hospital header included: the program's
    // copy of the header may be older than what another workstation saved since the start. The
    // row is recorded as shown, for the save to check.
    if (const std::optional<QVariantList> stored = adminQueries::readHospitalInfo(m_loaded, admin::connection())) {
        namespace column = adminQueries::hospitalColumn;
        const QVariantList &row = *stored;
        const auto text = [&row](int c) { return db::Recordset::toText(row.value(c)); };
        // Pairs box numbers with column numbers, which agree only up to Account (6): box 9 takes
        // column 7 and box 12 takes column 15. PCF, the dates and the switches need conversion and
        // follow separately; the company name and package description are not in the row and come
        // from the checks at the end.
        for (auto [box, c] :
             {std::pair{Name, column::HospitalName}, std::pair{Address, column::HospitalAddress},
              std::pair{Accreditation, column::AccreditationNo}, std::pair{Beds, column::Beds},
              std::pair{Category, column::Category}, std::pair{Account, column::AccountNum},
              std::pair{Package, column::NewBornPackageID}, std::pair{Administrator, column::Administrator},
              std::pair{AdminTitle, column::AdminTitle}, std::pair{Mssd, column::MSSD}})
            txtHospInfo[size_t(box)]->setText(text(c));
        // Fixed notation with two decimals, so 1250.5 shows as "1250.50" and a large value never
        // turns into an exponent.
        txtHospInfo[Pcf]->setText(QString::number(db::toDouble(row.value(column::PCF)), 'f', 2));
        // A date never set keeps the picker's own date.
        for (auto [c, picker] : {std::pair{column::FormsImplementationDate, dtpFormsDate},
                                 std::pair{column::BenefitsImplementationDate, dtpBenefitsDate}}) {
            const QDate d = db::toDate(row.value(c));
            if (d.isValid())
                picker->setDate(d);
        }
        // Any value but zero ticks the box, while the save writes 1 or 0: a stored -1 shows as
        // ticked and goes back as 1.
        chkPhase1[0]->setChecked(db::toInt(row.value(column::ActivatePhase1)) != 0);
        chkPhase1[1]->setChecked(db::toInt(row.value(column::ActivatePhase1_2)) != 0);
        chkReportDescription->setChecked(db::toInt(row.value(column::isAllowShowReportDescription)) != 0);
    }

    // Show the company name and the package description; what they refuse does not stop the opening.
    m_listAll = false;
    bool cancel = false;
    // The same check as on leaving the box, so a found account is rewritten as the search holds it
    // and an empty one merely clears the company name.
    accountCheck(cancel);
    cancel = false;
    packageCheck(cancel);
}

bool frmHospInfo::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < int(txtHospInfo.size()); ++i) {
        if (watched != txtHospInfo[size_t(i)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            QLineEdit *box = txtHospInfo[size_t(i)];
            // Waits until the current event is done, because a mouse click that brings the focus
            // goes on to place the cursor and would drop the selection. With the box as context,
            // Qt discards the call if the box is gone by then.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::FocusOut && (i == hospinfo_form::Account || i == hospinfo_form::Package)) {
            validateOnLeave(i);
        } else if (event->type() == QEvent::KeyPress && i >= hospinfo_form::Account && i <= hospinfo_form::Package) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            // Only a printable key that changes in upper case is replaced: "a" is inserted as "A",
            // while "5", "A" and control keys such as Backspace take the normal path. insert also
            // overwrites the selected text, as typing would.
            if (!text.isEmpty() && text.at(0).isPrint() && text != text.toUpper()) {
                txtHospInfo[size_t(i)]->insert(text.toUpper());
                // Consumes the key; passed on, the box would enter the small letter as well.
                return true;
            }
        }
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

// Runs the check for a box losing the focus and brings the focus back when it is refused. A hidden
// form is skipped, since hiding takes the focus away too and there is nobody to correct the code.
void frmHospInfo::validateOnLeave(int index)
{
    // A message box of the check takes the focus too; that must not check again.
    if (m_validating || !isVisible())
        return;
    m_validating = true;
    bool cancel = false;
    ui::guard([&] { txtHospInfo_Validate(index, cancel); });
    m_validating = false;
    // The focus change is still under way here, so the return is queued until it has finished. The
    // box's FocusIn then selects the refused code, ready to be typed over.
    if (cancel) {
        QLineEdit *box = txtHospInfo[size_t(index)];
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
    }
}

// Boxes other than the account and the package have no check and leave Cancel as it came, so the
// caller must set it to false beforehand.
void frmHospInfo::txtHospInfo_Validate(int Index, bool &Cancel)
{
    if (Index == hospinfo_form::Account)
        accountCheck(Cancel);
    else if (Index == hospinfo_form::Package)
        packageCheck(Cancel);
}

// Looks up the account and shows its company. An empty box is accepted and clears the company
// name, unless m_listAll asks for the whole list; an account that is not found sets cancel, which
// is never set back to false here.
void frmHospInfo::accountCheck(bool &cancel)
{
    using namespace hospinfo_form;
    // Blanks alone count as empty, in line with the save, which trims the account too.
    const QString account = txtHospInfo[Account]->text().trimmed();
    if (!account.isEmpty() || m_listAll) {
        CodeFinder::clsCodeSearch &search = CodeFinder::clsCodeSearch::instance();
        search.setConnection(admin::connection());
        if (search.SearchListing(3, m_listAll ? QString() : account)) {
            // The code is taken from the record found, not from the typing: after a choice from
            // the whole list the box may have been empty or held another account.
            txtHospInfo[Account]->setText(search.CompanyRecord().AccountNumber);
            txtHospInfo[Company]->setText(search.CompanyRecord().CompanyName);
        } else {
            ui::msgBox(QStringLiteral("Account Code does not exist..."), ui::Critical);
            cancel = true;
        }
    } else {
        txtHospInfo[Company]->clear();
    }
    // The request for the whole list holds for one check; left set, the next leave of either box
    // would ignore the typed code, as both checks share the flag.
    m_listAll = false;
}

// The package counterpart of accountCheck, with the same rules for an empty code, for m_listAll
// and for cancel. The code is searched as typed; trimming happens only at the save.
void frmHospInfo::packageCheck(bool &cancel)
{
    using namespace hospinfo_form;
    const QString code = txtHospInfo[Package]->text();
    if (!code.isEmpty() || m_listAll) {
        // Mixing the stored search with a new object makes the conditional yield a temporary copy,
        // which the const reference keeps alive to the end of the block. The search therefore runs
        // on its own copy even if the stored one is replaced meanwhile.
        const admin::PackageSearch &search = packageSearch() ? packageSearch() : admin::PackageSearch(singlePackage);
        QString found, description;
        if (search(m_listAll ? QString() : code, &found, &description)) {
            txtHospInfo[Package]->setText(found);
            txtHospInfo[PackageDescription]->setText(description);
        } else {
            // No message here: telling the user is left to the search, as singlePackage does for
            // an unknown code.
            cancel = true;
        }
    } else {
        txtHospInfo[PackageDescription]->clear();
    }
    m_listAll = false;
}

void frmHospInfo::cmdAccountSearch_Click()
{
    // Makes the check below pass an empty code, meaning all accounts, whatever the box holds.
    m_listAll = true;
    txtHospInfo[hospinfo_form::Account]->setFocus();
    bool cancel = false;
    // The check runs here, as the Tab key would run it; the focus then moves on without a second check.
    m_validating = true;
    accountCheck(cancel);
    // Moves on from the account box only when an account was taken; after a refusal the focus
    // stays there for another try. m_validating is still set at this point, so the FocusOut caused
    // by the move is ignored.
    if (!cancel)
        focusNextChild();
    m_validating = false;
}

void frmHospInfo::cmdNBPSearch_Click()
{
    m_listAll = true;
    txtHospInfo[hospinfo_form::Package]->setFocus();
    bool cancel = false;
    // Held from before the check until after the focus has moved, for the search's own windows and
    // the move itself both make the package box lose the focus.
    m_validating = true;
    packageCheck(cancel);
    if (!cancel)
        focusNextChild();
    m_validating = false;
}

void frmHospInfo::upBeds_UpClick()
{
    // The stepping rule works on text, so hospInfoRules also decides what becomes of an empty box
    // or one that holds no number.
    txtHospInfo[hospinfo_form::Beds]->setText(hospInfoRules::bedsUp(txtHospInfo[hospinfo_form::Beds]->text()));
}

void frmHospInfo::upBeds_DownClick()
{
    txtHospInfo[hospinfo_form::Beds]->setText(hospInfoRules::bedsDown(txtHospInfo[hospinfo_form::Beds]->text()));
}

void frmHospInfo::cmdSave_Click()
{
    using namespace hospinfo_form;
    using hospInfoRules::withGraveAccents;
    // Asked before anything is gathered; a refusal leaves the screen open with the entries
    // untouched.
    if (!app::validateUser(QStringLiteral("Update Hospital Info")))
        return;
    auto text = [this](int box) { return txtHospInfo[size_t(box)]->text(); };
    // The position decides the meaning: the order must stay that of hospitalColumn, which is why
    // the last box, Mssd, follows the switches as value 15. Free text passes through
    // withGraveAccents, while the PCF, the two codes, the dates and the switches do not. The
    // company name and package description are left out, being only looked up from their codes.
    const QVariantList values{
        withGraveAccents(text(Name)),
        withGraveAccents(text(Address)),
        withGraveAccents(text(Accreditation)),
        withGraveAccents(text(Beds)),
        withGraveAccents(text(Category)),
        text(Pcf),
        text(Account).trimmed(),
        text(Package).trimmed(),
        withGraveAccents(text(Administrator)),
        withGraveAccents(text(AdminTitle)),
        dateText(dtpFormsDate),
        dateText(dtpBenefitsDate),
        chkPhase1[0]->isChecked() ? 1 : 0,
        chkPhase1[1]->isChecked() ? 1 : 0,
        chkReportDescription->isChecked() ? 1 : 0,
        withGraveAccents(text(Mssd)),
    };
    bool saved = false;
    try {
        // Compares with the row recorded by the last Form_Load, not with the row at the moment of
        // saving; that is what reveals a change made in between.
        saved = adminQueries::updateHospitalInfo(admin::connection(), m_loaded, values);
    } catch (const db::Error &e) {
        // Passed on to the program's error box, naming where it arose; nothing of the running
        // settings has changed.
        throw db::Error(QStringLiteral("frmHospInfo.cmdSave_Click: ") + e.message(), e.statement());
    }
    if (!saved) {
        // Another workstation saved after this screen read the settings: nothing is written, and
        // the screen shows what is stored now.
        ui::msgBox(db::staleSaveText(QStringLiteral("The hospital information")), ui::Information,
                   QStringLiteral("MESSAGE"));
        // Replaces the entries and also records the row anew in m_loaded. Without the new record,
        // the next save would be compared with the old row and refused again.
        Form_Load();
        return;
    }

    // This workstation takes the new values at once; the others at their next start.
    ClaimHospital &h = ClaimInfo::instance().Hospital();
    // The running copy takes the text as it stands in the boxes, not the withGraveAccents form
    // sent to the database.
    h.Name = text(Name);
    h.Address = text(Address);
    h.AccreditationNo = text(Accreditation);
    h.Beds = text(Beds);
    h.Category = text(Category);
    app::hospital().PCF = text(Pcf).trimmed().toDouble();
    app::hospital().Administrator = text(Administrator).trimmed();
    app::hospital().AdminTitle = text(AdminTitle).trimmed();
    // Reached only after a successful save; the refused and the failed save have both left the
    // method before this point.
    mdlMembers::LoadHospitalSettings();
    modTemp::LoadPhaseSettings();
    done(QDialog::Accepted);
}

void frmHospInfo::cmdClose_Click()
{
    done(QDialog::Rejected);
}
