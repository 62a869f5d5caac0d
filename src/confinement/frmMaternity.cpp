/*
 * Lets a clerk view, enter and save the maternity care package record of one patient on four tabs.
 * Form_Load clears the screen, fills the header from the admission or outpatient record, and
 * showStored brings in the stored record or today's dates. Saving runs the other way: values()
 * turns the widgets into a list of texts in column order, which goes to the database together with
 * m_loaded, the note of what was last read. After the save the screen is read again, so m_loaded
 * and the boxes match the database before the next one.
 */
#include "confinement/frmMaternity.h"

#include "confinement/confinementQueries.h"
#include "confinement/maternityRecord.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/mdlMembers.h"
#include "app/remarks.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The display format is the same pattern that values() writes and LoadMaternityInfo parses, so
// what the clerk sees is what is stored.
QDateEdit *maternityDatePicker(QWidget *parent, const char *name)
{
    auto *d = ui::make<QDateEdit>(parent, QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}

// A 24-hour clock without seconds: any seconds in the time are held by the widget but not visible
// to the clerk.
QTimeEdit *maternityTimePicker(QWidget *parent, const char *name)
{
    auto *t = ui::make<QTimeEdit>(parent, QString::fromLatin1(name));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    return t;
}

// The text is read as Latin-1, so a caption with characters beyond that set needs another
// conversion. The parent owns the label.
QLabel *maternityCaption(QWidget *parent, const char *text, bool bold = false)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Builds "Last, First Middle" with each part trimmed, for example "CRUZ, ANA LOPEZ".
QString maternityPersonName(const PatientLib::PatientPerson &p)
{
    return p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
           p.MiddleName.trimmed();
}

QString maternityDateText(const QDateTime &d)
{
    // 30 December 1899 is day zero of OLE Automation dates and commonly stands for "no date"; that
    // day, anything earlier and an invalid value all give an empty text.
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Returns one text per box in index order, empty boxes included, so a value's place in the list is
// its box number.
template<size_t N> QStringList maternityBoxTexts(const std::array<QLineEdit *, N> &boxes, bool trim = true)
{
    QStringList out;
    for (QLineEdit *b : boxes)
        out << (trim ? b->text().trimmed() : b->text());
    return out;
}

// One flag per box in index order; maternityFillTicks reads them back by the same positions.
template<size_t N> std::vector<bool> maternityTicks(const std::array<QCheckBox *, N> &boxes)
{
    std::vector<bool> out;
    for (QCheckBox *b : boxes)
        out.push_back(b->isChecked());
    return out;
}

// Asks splitList for exactly as many parts as there are boxes; the loop indexes parts up to N - 1
// without a check and relies on getting that many.
template<size_t N> void maternityFillBoxes(const std::array<QLineEdit *, N> &boxes, const QString &list)
{
    const QStringList parts = maternityRecord::splitList(list, int(N));
    for (size_t i = 0; i < N; ++i)
        boxes[i]->setText(parts[int(i)].trimmed());
}

// Counterpart of maternityTicks: flag i sets box i, both ticking and unticking, so no earlier tick
// survives. It relies on parseFlags returning N flags.
template<size_t N> void maternityFillTicks(const std::array<QCheckBox *, N> &boxes, const QString &flags)
{
    const std::vector<bool> on = maternityRecord::parseFlags(flags, int(N));
    for (size_t i = 0; i < N; ++i)
        boxes[i]->setChecked(on[i]);
}

} // namespace

// Single-line boxes are created here so that they share the length limit and the event filter; one
// made directly would miss the Enter and capital handling in eventFilter.
QLineEdit *frmMaternity::textBox(QWidget *parent, const QString &name)
{
    auto *e = ui::make<QLineEdit>(parent, name);
    e->setMaxLength(5000);
    e->installEventFilter(this);
    return e;
}

// Builds the header, the four tabs and the buttons once. No data is read here, because the id may
// not be set yet; that waits for Form_Load.
frmMaternity::frmMaternity(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Maternity Care Package"));
    auto *fraPatient = ui::make<QGroupBox>(this, QStringLiteral("fraPatient"), QStringLiteral("Patient Information"));
    auto *header = new QGridLayout(fraPatient);
    // The number is the label's index in lblPatInfo, which loadHeader uses; the order of the
    // entries decides the place on screen. "Adm. #" has index 3 but comes second, so it lands at
    // the top right.
    const std::pair<int, const char *> headerLabels[] = {
        {0, "Name"}, {3, "Adm. #"}, {1, "Admission Date"}, {2, "Discharge Date"}};
    int at = 0;
    for (const auto &[index, text] : headerLabels) {
        lblPatInfo[index] = ui::make<QLabel>(fraPatient, QStringLiteral("lblPatInfo(%1)").arg(index));
        lblPatInfo[index]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[index]->setMinimumWidth(index == 0 ? 320 : 120);
        // Two caption and value pairs per row: the fourth entry has at = 3, giving row 1, caption
        // column 2 and value column 3.
        header->addWidget(maternityCaption(fraPatient, text), at / 2, (at % 2) * 2);
        header->addWidget(lblPatInfo[index], at / 2, (at % 2) * 2 + 1);
        ++at;
    }

    auto *tabs = ui::make<QTabWidget>(this, QStringLiteral("SSTab1"));

    // Prenatal consultation.
    auto *tab1 = new QWidget;
    auto *g1 = new QGridLayout(tab1);
    int row = 0;
    g1->addWidget(maternityCaption(tab1, "1. Initial Prenatal Consultation", true), row, 0, 1, 2);
    dtpPrenatalDate = maternityDatePicker(tab1, "dtpPrenatalDate");
    g1->addWidget(dtpPrenatalDate, row++, 2);
    g1->addWidget(maternityCaption(tab1, "2. Clinical History and Physical Examiniation", true), row++, 0, 1, 4);
    chkVitalSigns =
        ui::make<QCheckBox>(tab1, QStringLiteral("chkVitalSigns"), QStringLiteral("a. Vital signs are normal"));
    g1->addWidget(chkVitalSigns, row++, 0, 1, 4);
    chkAscertain = ui::make<QCheckBox>(tab1, QStringLiteral("chkAscertain"),
                                       QStringLiteral("b. Ascertain the present Pregnancy is low-Risk"));
    g1->addWidget(chkAscertain, row++, 0, 1, 4);
    g1->addWidget(maternityCaption(tab1, "c. Menstrual History"), row, 0);
    g1->addWidget(maternityCaption(tab1, "LMP"), row, 1, Qt::AlignRight);
    dtpLMPDate = maternityDatePicker(tab1, "dtpLMPDate");
    g1->addWidget(dtpLMPDate, row, 2);
    g1->addWidget(maternityCaption(tab1, "Age of Menarche"), row, 3, Qt::AlignRight);
    txtMenarcheAge = textBox(tab1, QStringLiteral("txtMenarcheAge"));
    g1->addWidget(txtMenarcheAge, row++, 4);
    g1->addWidget(maternityCaption(tab1, "d. Obstetric History"), row, 0);
    auto *obstetric = new QHBoxLayout;
    const char *letters[] = {"G", "P", "(T", "P", "A", "L)"};
    // The six boxes are saved as one list in this order, so their index is part of the stored
    // format, not just of the layout.
    for (int i = 0; i < 6; ++i) {
        obstetric->addWidget(maternityCaption(tab1, letters[i]));
        txtObstetricHist[i] = textBox(tab1, QStringLiteral("txtObstetricHist(%1)").arg(i));
        txtObstetricHist[i]->setMaximumWidth(50);
        obstetric->addWidget(txtObstetricHist[i]);
    }
    obstetric->addStretch();
    g1->addLayout(obstetric, row++, 1, 1, 4);
    auto *risks = new QHBoxLayout;
    auto *fraObstetric = new QGroupBox(QStringLiteral("3. Obstetric risk factors"), tab1);
    auto *obBox = new QVBoxLayout(fraObstetric);
    const char *obstetricRisks[] = {"a. Multiple pregnancy",
                                    "b. Ovarian cyst",
                                    "c. Myoma uteri",
                                    "d. Placenta previa",
                                    "e. History of 3 miscarriages",
                                    "f. History of stillbirth",
                                    "g. History of pre-eclampsia",
                                    "h. History of eclampsia",
                                    "i. Premature contraction"};
    // Box i is stored as flag i. Reordering these captions, or inserting one in the middle, would
    // change the meaning of records already saved.
    for (int i = 0; i < 9; ++i) {
        chkObstetric[i] = ui::make<QCheckBox>(fraObstetric, QStringLiteral("chkObstetric(%1)").arg(i),
                                              QString::fromLatin1(obstetricRisks[i]));
        obBox->addWidget(chkObstetric[i]);
    }
    auto *fraMedSurg = new QGroupBox(QStringLiteral("4. Medical/Surgical risk factors"), tab1);
    auto *msBox = new QVBoxLayout(fraMedSurg);
    const char *medSurgRisks[] = {"a. Hypertension",
                                  "b. Heart Disease",
                                  "c. Diabetes",
                                  "d. Thyroid Disorder",
                                  "e. Obesity",
                                  "f. Moderate to severe asthma",
                                  "g. History of pre-eclampsia",
                                  "h. History of eclampsia",
                                  "i. Premature contraction",
                                  "j. History of previous cesarian section",
                                  "k. History of uterine myomectomy"};
    // Position is meaning here too, as with the obstetric risks. Some captions occur in both
    // groups, yet each group is saved in its own column.
    for (int i = 0; i < 11; ++i) {
        chkMedSurg[i] = ui::make<QCheckBox>(fraMedSurg, QStringLiteral("chkMedSurg(%1)").arg(i),
                                            QString::fromLatin1(medSurgRisks[i]));
        msBox->addWidget(chkMedSurg[i]);
    }
    risks->addWidget(fraObstetric);
    risks->addWidget(fraMedSurg);
    g1->addLayout(risks, row++, 0, 1, 5);
    g1->addWidget(maternityCaption(tab1, "5. Admitting Diagnosis", true), row++, 0, 1, 5);
    txtAdmDiagnosis = ui::make<QPlainTextEdit>(tab1, QStringLiteral("txtAdmDiagnosis"));
    txtAdmDiagnosis->setMaximumHeight(60);
    // Installed by hand because this is not a textBox. With the filter, Enter moves to the next
    // field instead of starting a new line, although pasted text can still hold line breaks.
    txtAdmDiagnosis->installEventFilter(this);
    g1->addWidget(txtAdmDiagnosis, row++, 0, 1, 5);
    g1->addWidget(maternityCaption(tab1, "6. Delivery Plan", true), row++, 0, 1, 5);
    g1->addWidget(maternityCaption(tab1, "a. Orientation to MCP/Availment of Benefits"), row, 0, 1, 2);
    // Qt makes radio buttons with the same parent exclusive, so these two form a pair by sharing
    // tab1; another radio button placed directly on this tab would join them.
    optYesNo[0] = ui::make<QRadioButton>(tab1, QStringLiteral("optYesNo(0)"), QStringLiteral("Yes"));
    optYesNo[1] = ui::make<QRadioButton>(tab1, QStringLiteral("optYesNo(1)"), QStringLiteral("No"));
    g1->addWidget(optYesNo[0], row, 2);
    g1->addWidget(optYesNo[1], row++, 3);
    g1->addWidget(maternityCaption(tab1, "b. Expected Date of delivery"), row, 0, 1, 2);
    dtpExpectedDeliveryDate = maternityDatePicker(tab1, "dtpExpectedDeliveryDate");
    g1->addWidget(dtpExpectedDeliveryDate, row++, 2);
    g1->setRowStretch(row, 1);
    tabs->addTab(tab1, QStringLiteral("PRENATAL CONSULTATION"));

    // Follow-up prenatal consultations: one column per consultation, the 2nd to the 12th.
    auto *tab2 = new QWidget;
    auto *tab2Box = new QVBoxLayout(tab2);
    auto *fraFollowUp = new QGroupBox(QStringLiteral("Follow-up Prenatal Consultation"), tab2);
    tab2Box->addWidget(fraFollowUp);
    tab2Box->addStretch();
    auto *g2 = new QGridLayout(fraFollowUp);
    g2->addWidget(maternityCaption(fraFollowUp, "a. Prenatal Consultation No."), 0, 0);
    // Column 0 holds the row captions, so consultation i sits in column i + 1, here and in the
    // rows below.
    for (int i = 0; i < 11; ++i) {
        g2->addWidget(maternityCaption(fraFollowUp, maternityRecord::consultation(i).toLatin1()), 0, i + 1,
                      Qt::AlignCenter);
    }
    // Ties a row's caption and object name to the member array that receives its boxes, so that
    // one loop can create all seven rows of eleven.
    struct FollowUpRow
    {
        const char *label, *name;
        std::array<QLineEdit *, 11> *boxes;
    };
    const FollowUpRow followUps[] = {{"b. Date of visit  (mm/dd/yy)", "txtVisitDate", &txtVisitDate},
                                     {"c. AOG in weeks", "txtAOG", &txtAOG},
                                     {"d.1. Weight", "txtWeight", &txtWeight},
                                     {"d.2. Cardiac Rate", "txtCR", &txtCR},
                                     {"d.3. Respiratory Rate", "txtRR", &txtRR},
                                     {"d.4. Blood Pressure", "txtBP", &txtBP},
                                     {"d.5. Temperature", "txtTemperature", &txtTemperature}};
    int r2 = 1;
    for (const FollowUpRow &f : followUps) {
        // The weight row is preceded by a heading row of its own. Visit date and AOG take rows 1
        // and 2, the heading row 3, and weight to temperature rows 4 to 8.
        if (f.boxes == &txtWeight)
            g2->addWidget(maternityCaption(fraFollowUp, "d. Weight and Vital signs:"), r2++, 0);
        g2->addWidget(maternityCaption(fraFollowUp, f.label), r2, 0);
        for (int i = 0; i < 11; ++i) {
            QLineEdit *e = textBox(fraFollowUp, QStringLiteral("%1(%2)").arg(QLatin1String(f.name)).arg(i));
            e->setMaximumWidth(72);
            // Only the visit dates have a mask. A masked box is never plainly empty, which is why
            // loading and saving treat these boxes apart from the other lists.
            if (f.boxes == &txtVisitDate)
                e->setInputMask(maternityRecord::VisitMask);
            (*f.boxes)[i] = e;
            g2->addWidget(e, r2, i + 1);
        }
        ++r2;
    }
    tabs->addTab(tab2, QStringLiteral("PRENATAL CONSULTATION II"));

    // Delivery outcome.
    auto *tab3 = new QWidget;
    auto *g3 = new QGridLayout(tab3);
    int r3 = 0;
    g3->addWidget(maternityCaption(tab3, "8. Date and Time of Delivery", true), r3++, 0, 1, 4);
    dtpDeliveryDate = maternityDatePicker(tab3, "dtpDeliveryDate");
    dtpDeliveryTime = maternityTimePicker(tab3, "dtpDeliveryTime");
    g3->addWidget(maternityCaption(tab3, "Date"), r3, 0);
    g3->addWidget(dtpDeliveryDate, r3, 1);
    g3->addWidget(maternityCaption(tab3, "Time (hh:mm)"), r3, 2);
    g3->addWidget(dtpDeliveryTime, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "9. Maternal Outcome:", true), r3++, 0, 1, 4);
    txtObstetricIndex = textBox(tab3, QStringLiteral("txtObstetricIndex"));
    txtAOGbyLMP = textBox(tab3, QStringLiteral("txtAOGbyLMP"));
    txtDeliveryManner = textBox(tab3, QStringLiteral("txtDeliveryManner"));
    txtPresentation = textBox(tab3, QStringLiteral("txtPresentation"));
    g3->addWidget(maternityCaption(tab3, "Obstetric Index"), r3, 0);
    g3->addWidget(txtObstetricIndex, r3, 1);
    g3->addWidget(maternityCaption(tab3, "Pregnancy Uterine,  AOG by LMP"), r3, 2);
    g3->addWidget(txtAOGbyLMP, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "Manner of Delivery"), r3, 0);
    g3->addWidget(txtDeliveryManner, r3, 1);
    g3->addWidget(maternityCaption(tab3, "Presentation"), r3, 2);
    g3->addWidget(txtPresentation, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "10. Birth Outcome:", true), r3++, 0, 1, 4);
    txtfetalOutcome = textBox(tab3, QStringLiteral("txtfetalOutcome"));
    txtSex = textBox(tab3, QStringLiteral("txtSex"));
    txtBirthWeight = textBox(tab3, QStringLiteral("txtBirthWeight"));
    txtAPGARScore = textBox(tab3, QStringLiteral("txtAPGARScore"));
    g3->addWidget(maternityCaption(tab3, "Fetal Outcome"), r3, 0);
    g3->addWidget(txtfetalOutcome, r3, 1);
    g3->addWidget(maternityCaption(tab3, "Sex"), r3, 2);
    g3->addWidget(txtSex, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "Birth Weight (gms)"), r3, 0);
    g3->addWidget(txtBirthWeight, r3, 1);
    g3->addWidget(maternityCaption(tab3, "APGAR Score"), r3, 2);
    g3->addWidget(txtAPGARScore, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "11. Scheduled Postpartum follow-up consultation 1 week after delivery", true),
                  r3, 0, 1, 3);
    dtpPostpartumDate = maternityDatePicker(tab3, "dtpPostpartumDate");
    g3->addWidget(dtpPostpartumDate, r3++, 3);
    g3->addWidget(maternityCaption(tab3, "12. Date and Time of Discharge", true), r3++, 0, 1, 4);
    dtpDcrDate = maternityDatePicker(tab3, "dtpDcrDate");
    dtpDcrTime = maternityTimePicker(tab3, "dtpDcrTime");
    g3->addWidget(maternityCaption(tab3, "Date"), r3, 0);
    g3->addWidget(dtpDcrDate, r3, 1);
    g3->addWidget(maternityCaption(tab3, "Time (hh:mm)"), r3, 2);
    g3->addWidget(dtpDcrTime, r3++, 3);
    g3->setRowStretch(r3, 1);
    tabs->addTab(tab3, QStringLiteral("DELIVERY OUTCOME"));

    // Postpartum care.
    auto *tab4 = new QWidget;
    auto *g4 = new QGridLayout(tab4);
    g4->addWidget(maternityCaption(tab4, "done", true), 0, 1, Qt::AlignCenter);
    g4->addWidget(maternityCaption(tab4, "Remarks", true), 0, 2);
    const char *care[] = {"13. Perineal wound care",
                          "14. Signs of Maternal Postpartum Complications",
                          "15. Counselling and Education:   a. Breastfeeding and Nutrition",
                          "                                             b. Family Planning",
                          "16. Provided family planning service to patient",
                          "17. Referred to partner physician for Voluntary Surgical Sterilization",
                          "18. Schedule the next postartum follow-up"};
    // Row 0 holds the column headings, so item i sits in row i + 1 and the last in row 7; the
    // stretch goes to row 8 to keep them together at the top. Tick i and remark i belong to the
    // same item and are stored in two separate lists.
    for (int i = 0; i < 7; ++i) {
        g4->addWidget(maternityCaption(tab4, care[i]), i + 1, 0);
        chkPostPartum[i] = ui::make<QCheckBox>(tab4, QStringLiteral("chkPostPartum(%1)").arg(i));
        g4->addWidget(chkPostPartum[i], i + 1, 1, Qt::AlignCenter);
        txtPostPartumRemarks[i] = textBox(tab4, QStringLiteral("txtPostPartumRemarks(%1)").arg(i));
        g4->addWidget(txtPostPartumRemarks[i], i + 1, 2);
    }
    g4->setColumnStretch(2, 1);
    g4->setRowStretch(8, 1);
    tabs->addTab(tab4, QStringLiteral("POSTPARTUM CARE"));

    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdSave->setToolTip(QStringLiteral("Save"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    for (QPushButton *b : {cmdSave, cmdExit})
        b->setIconSize(QSize(28, 28));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto *root = new QVBoxLayout(this);
    root->addWidget(fraPatient);
    root->addWidget(tabs, 1);
    root->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmMaternity::cmdSave_Click));
    // Leaves through reject without calling a save, so unsaved entries are dropped without a
    // question.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 700);

    // The boxes stored as one ";"-separated list take no ";" of their own, typed or pasted:
    // it would move every later box on by one when the record is opened again.
    auto *noSeparator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), this);
    // The visit dates are also stored as a list but are not in this loop; their input mask governs
    // what can be typed.
    for (const auto *list : {&txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature})
        for (QLineEdit *box : *list)
            box->setValidator(noSeparator);
    for (QLineEdit *box : txtObstetricHist)
        box->setValidator(noSeparator);
    for (QLineEdit *box : txtPostPartumRemarks)
        box->setValidator(noSeparator);
}

// Sees the events of the boxes made by textBox and of the diagnosis box. What it doesn't handle
// goes on to the base class.
bool frmMaternity::eventFilter(QObject *watched, QEvent *event)
{
    // Every text box: Enter moves on, a typed letter is stored as its capital.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; both have to be
        // tested.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString typed = key->text();
        // Comparing with the upper-case text also ends the recursion: "a" is sent again as "A",
        // passes this filter a second time, is equal to its own capital and so reaches the box.
        // Ctrl combinations are left alone so that shortcuts keep working.
        if (!typed.isEmpty() && typed != typed.toUpper() && !(key->modifiers() & Qt::ControlModifier)) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper(), key->isAutoRepeat(),
                            ushort(key->count()));
            // sendEvent delivers before it returns, so the event may live on the stack. Returning
            // true then drops the original, or the letter would appear twice.
            QCoreApplication::sendEvent(watched, &upper);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Clearing comes first because the load fills the fields only when a record exists; otherwise the
// previous patient's entries would remain.
void frmMaternity::Form_Load()
{
    clearFields();
    loadHeader();
    showStored();
}

// Ends in one of three states: record shown, no record and default dates, or error reported and
// Save disabled. It runs on opening and again after a save.
void frmMaternity::showStored()
{
    bool loaded = false;
    bool failed = false;
    // The load throws both for database errors and for a stored value that cannot be shown. The
    // exception is caught here so that the screen still opens.
    try {
        loaded = LoadMaternityInfo();
    } catch (const std::exception &e) {
        failed = true;
        ui::msgBox(db::deskText(e), ui::Critical, QStringLiteral("ERROR"));
    }
    // Applies after a failure as well as when there is no record; in both cases the pickers get
    // today's date.
    if (!loaded)
        setDefaults();
    // A stored record that could not be shown must not be replaced by what the screen holds.
    cmdSave->setEnabled(!failed);
}

// The form of the id decides where to look: digits only means an admission, anything else an
// outpatient record. If the record cannot be opened, the labels stay blank.
void frmMaternity::loadHeader()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    const QString idNum = m_idNum.trimmed();
    // Starts as false for an empty id, since the loop alone would count a text without characters
    // as numeric. "10452" goes to the admissions, "10452B" to the outpatients.
    bool numeric = !idNum.isEmpty();
    for (QChar c : idNum)
        numeric = numeric && c.isDigit();
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    if (numeric) {
        PatientLib::clsAdmission &a = patient.Admission();
        if (!a.OpenAdmission(idNum))
            return;
        lblPatInfo[0]->setText(maternityPersonName(a.Patient));
        lblPatInfo[1]->setText(maternityDateText(a.AdmissionDate));
        // The discharge date does not come from the admission object opened above but from a
        // separate look-up by id.
        lblPatInfo[2]->setText(mdlMembers::GetValidDischargeDate(idNum));
        lblPatInfo[3]->setText(a.IDNumber);
    } else {
        PatientLib::clsOutPatient &o = patient.OutPatient();
        if (!o.OpenOutPatient(idNum))
            return;
        lblPatInfo[0]->setText(maternityPersonName(o.Patient));
        lblPatInfo[3]->setText(o.IDNumber);
        // An outpatient has no separate discharge here, so the same date fills both the admission
        // and the discharge label.
        lblPatInfo[1]->setText(maternityDateText(o.AdmissionDate));
        lblPatInfo[2]->setText(maternityDateText(o.AdmissionDate));
    }
}

// The screen is opened again for other claims: nothing the last claim showed stays in it.
void frmMaternity::clearFields()
{
    for (QCheckBox *c : {chkVitalSigns, chkAscertain})
        c->setChecked(false);
    for (QCheckBox *c : chkObstetric)
        c->setChecked(false);
    for (QCheckBox *c : chkMedSurg)
        c->setChecked(false);
    for (QCheckBox *c : chkPostPartum)
        c->setChecked(false);
    for (QRadioButton *o : optYesNo) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment of clearing and then restored.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    for (QLineEdit *e : {txtMenarcheAge, txtObstetricIndex, txtAOGbyLMP, txtDeliveryManner, txtPresentation,
                         txtfetalOutcome, txtSex, txtBirthWeight, txtAPGARScore})
        e->clear();
    txtAdmDiagnosis->clear();
    for (QLineEdit *e : txtObstetricHist)
        e->clear();
    for (const auto *row : {&txtVisitDate, &txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature})
        for (QLineEdit *e : *row)
            e->clear();
    for (QLineEdit *e : txtPostPartumRemarks)
        e->clear();
}

// Sets the dates and times only. Ticks and texts keep what clearFields left, so it has to run
// after that.
void frmMaternity::setDefaults()
{
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    for (QDateEdit *d :
         {dtpPrenatalDate, dtpLMPDate, dtpExpectedDeliveryDate, dtpDeliveryDate, dtpPostpartumDate, dtpDcrDate})
        d->setDate(today);
    // Rebuilding the time from hour and minute drops the seconds, which the pickers don't show:
    // 14:35:52 becomes 14:35:00.
    for (QTimeEdit *t : {dtpDeliveryTime, dtpDcrTime})
        t->setTime(QTime(now.hour(), now.minute()));
}

// Returns false when there is no stored record and true once all fields are filled. It throws if a
// value cannot be shown, which may leave the screen partly filled; showStored deals with that.
bool frmMaternity::LoadMaternityInfo()
{
    // What a save may write over, recorded; the values by column, in the order the save takes them.
    const std::optional<QVariantList> stored = confinementQueries::recordMaternity(app::cn(), m_loaded, m_idNum);
    if (!stored)
        return false;
    const QStringList &columns = confinementQueries::maternityColumns();
    // Each value as the screen shows it; one the screen cannot show stops the load.
    auto text = [&](const char *column) {
        const int field = int(columns.indexOf(QLatin1String(column)));
        return maternityRecord::shownText(field, stored->value(field));
    };
    // The pattern must stay the same as dateForm in values(), or dates saved by this screen could
    // not be read back.
    auto date = [&](QDateEdit *picker, const char *column) {
        picker->setDate(QDate::fromString(text(column), QStringLiteral("MM/dd/yyyy")));
    };
    // One column feeds two widgets: "03/05/2024 14:30:00" puts 03/05/2024 in the date picker and
    // 14:30 in the time picker. Saving joins them again through dateTimeText.
    auto dateTime = [&](QDateEdit *day, QTimeEdit *time, const char *column) {
        const QDateTime d = QDateTime::fromString(text(column), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        day->setDate(d.date());
        time->setTime(d.time());
    };
    // Only the exact text "1" counts as ticked; "0", an empty text or anything else does not.
    auto flag = [&](const char *column) { return text(column) == QLatin1String("1"); };
    date(dtpPrenatalDate, "PrenatalDate");
    chkVitalSigns->setChecked(flag("PrenatalVitalSigns"));
    chkAscertain->setChecked(flag("PrenatalAscertain"));
    date(dtpLMPDate, "MenstrualHistLMP");
    txtMenarcheAge->setText(text("MenarcheAge"));
    txtAdmDiagnosis->setPlainText(text("AdmDiagnosis"));
    (flag("BenefitsAvailment") ? optYesNo[0] : optYesNo[1])->setChecked(true);
    // From here on the fields follow the tabs loosely; the order of these calls doesn't matter,
    // since each finds its value by column name.
    date(dtpExpectedDeliveryDate, "ExpectedDeliveryDate");
    dateTime(dtpDeliveryDate, dtpDeliveryTime, "DeliveryDate");
    txtObstetricIndex->setText(text("ObstetricIndex"));
    txtAOGbyLMP->setText(text("AOGbyLMP"));
    txtDeliveryManner->setText(text("DeliveryManner"));
    txtPresentation->setText(text("Presentation"));
    txtfetalOutcome->setText(text("FetalOutcome"));
    txtSex->setText(text("Sex"));
    txtBirthWeight->setText(text("BirthWeight"));
    txtAPGARScore->setText(text("APGARScore"));
    date(dtpPostpartumDate, "PostpartumDate");
    dateTime(dtpDcrDate, dtpDcrTime, "DCRDate");
    maternityFillBoxes(txtObstetricHist, text("ObstetricHist"));
    maternityFillTicks(chkObstetric, text("ObstetricRisk"));
    maternityFillTicks(chkMedSurg, text("MedSurgRisk"));
    // The visit dates can't go through maternityFillBoxes: an empty element has to be shown as the
    // mask's blank text. values() does the reverse and turns that blank into an empty element.
    const QStringList visits = maternityRecord::splitList(text("VisitDate"), 11);
    for (int i = 0; i < 11; ++i)
        txtVisitDate[i]->setText(visits[i].isEmpty() ? maternityRecord::BlankVisit : visits[i]);
    maternityFillBoxes(txtAOG, text("AOG"));
    maternityFillBoxes(txtWeight, text("Weight"));
    maternityFillBoxes(txtCR, text("CR"));
    maternityFillBoxes(txtRR, text("RR"));
    maternityFillBoxes(txtBP, text("BP"));
    maternityFillBoxes(txtTemperature, text("Temperature"));
    maternityFillTicks(chkPostPartum, text("PostpartumCare"));
    maternityFillBoxes(txtPostPartumRemarks, text("PospartumRemarks"));
    return true;
}

// Empties the list from the last save, so that a failure while collecting the new values cannot
// leave old ones behind.
void frmMaternity::ClearValues()
{
    m_values.clear();
}

// Collects the screen as 31 texts, one per column. Nothing names the columns here, so the order
// alone ties a value to its column and must follow maternityColumns; swapping two lines would
// store both values in the wrong place.
QStringList frmMaternity::values() const
{
    const QString dateForm = QStringLiteral("MM/dd/yyyy");
    // Each box adds an element even when blank, so the list keeps eleven places and a visit
    // entered in the fourth box comes back in the fourth.
    QStringList visits;
    // Blank is tested in two ways: displayText() includes the mask's fill characters, while text()
    // leaves them out, so an untouched date box can reduce to its two slashes.
    for (QLineEdit *v : txtVisitDate)
        // A box left blank is an empty element; the mask's text is kept as typed otherwise.
        visits << (v->displayText() == maternityRecord::BlankVisit || v->text() == QLatin1String("//")
                       ? QString()
                       : v->displayText());
    // Ticks are written as "1" or "0", matching the flag test in the load. For the benefits
    // question only Yes gives "1"; No and no choice at all both give "0".
    return {dtpPrenatalDate->date().toString(dateForm),
            chkVitalSigns->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            chkAscertain->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            dtpLMPDate->date().toString(dateForm),
            txtMenarcheAge->text().trimmed(),
            maternityRecord::joinList(maternityBoxTexts(txtObstetricHist)),
            maternityRecord::flagString(maternityTicks(chkObstetric)),
            maternityRecord::flagString(maternityTicks(chkMedSurg)),
            txtAdmDiagnosis->toPlainText().trimmed(),
            optYesNo[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            dtpExpectedDeliveryDate->date().toString(dateForm),
            maternityRecord::joinList(visits),
            maternityRecord::joinList(maternityBoxTexts(txtAOG)),
            maternityRecord::joinList(maternityBoxTexts(txtWeight)),
            maternityRecord::joinList(maternityBoxTexts(txtCR)),
            maternityRecord::joinList(maternityBoxTexts(txtRR)),
            maternityRecord::joinList(maternityBoxTexts(txtBP)),
            maternityRecord::joinList(maternityBoxTexts(txtTemperature)),
            maternityRecord::dateTimeText(dtpDeliveryDate->date(), dtpDeliveryTime->time()),
            txtObstetricIndex->text().trimmed(),
            txtAOGbyLMP->text().trimmed(),
            txtDeliveryManner->text().trimmed(),
            txtPresentation->text().trimmed(),
            txtfetalOutcome->text().trimmed(),
            txtSex->text().trimmed(),
            txtBirthWeight->text().trimmed(),
            txtAPGARScore->text().trimmed(),
            dtpPostpartumDate->date().toString(dateForm),
            maternityRecord::dateTimeText(dtpDcrDate->date(), dtpDcrTime->time()),
            maternityRecord::flagString(maternityTicks(chkPostPartum)),
            maternityRecord::joinList(maternityBoxTexts(txtPostPartumRemarks))};
}

// Returns true only if the record was written. An error and a refusal both return false, but they
// leave the screen in different states: after an error the entries stay, after a refusal the
// stored record replaces them.
bool frmMaternity::SaveMaternityInfo()
{
    ClearValues();
    bool stale = false;
    try {
        m_values = values();
        // saveMaternity returns false when it refuses because the stored record is no longer the
        // one noted in m_loaded, hence the negation. This is a normal outcome and not an
        // exception.
        stale = !confinementQueries::saveMaternity(app::cn(), m_loaded, m_idNum, m_values);
    } catch (const std::exception &e) {
        ui::msgBox(db::deskText(e), ui::Critical, QStringLiteral("ERROR"));
        // Leaves before the screen is cleared, so the clerk's entries are still there for another
        // try.
        return false;
    }
    if (stale)
        ui::msgBox(db::staleSaveText(QStringLiteral("The maternity care package record")), ui::Exclamation);
    // The screen shows the record as stored now, the clerk's values in it unless refused.
    clearFields();
    // Besides showing the record, this renews m_loaded. Without it a second save on the open
    // screen would be compared with the state before the first.
    showStored();
    // Reports the save and not the reload: if only the reading back fails, the result is still
    // true, with the error already shown and Save disabled.
    return !stale;
}

// Each step depends on the one before: user validation, save, message, report. A failed validation
// ends it before anything is written.
void frmMaternity::cmdSave_Click()
{
    if (!app::validateUser(remarks::MaternitySave))
        return;
    // No message is needed here, because SaveMaternityInfo has already told the clerk what went
    // wrong.
    if (!SaveMaternityInfo())
        return;
    ui::msgBox(QStringLiteral("Saved successfully!"), ui::OKOnly);
    // Reached only after a successful save, so the report is requested for a record that has been
    // stored. It is asked for by screen name and parameters, which spares this form from including
    // the report screen's header.
    screenRequests::open(
        {screens::frmView2, {{QStringLiteral("WhatReport"), 4}, {QStringLiteral("IdNum"), m_idNum}}, true});
}
