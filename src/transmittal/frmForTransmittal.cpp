/*
 * Shows the claims that can go into a transmittal and lets the clerk pick them by clicking. The
 * setters must have run before Form_Load(), which turns the type, subtype and case type into
 * captions, the stored procedure and its arguments. Each load binds the result, lays out the
 * columns with Grid_Init() and then sets every row's state with CompareGrid(). A click moves a row
 * between states through the callbacks in m_picks, and cmdExit_Click() hands over the rows still
 * picked.
 */
#include "transmittal/frmForTransmittal.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalRules.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace transmittal;

namespace frmForTransmittal_impl {

// Column 5 keeps each row's state as text: 0 not picked, 1 picked in this list, 2 already listed
// by the caller. Grid_Init() gives it width 0, so the clerk sees the state through the picture in
// column 0.
constexpr int StateCol = 5;

} // namespace frmForTransmittal_impl
using namespace frmForTransmittal_impl;

frmForTransmittal::frmForTransmittal(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("List of Patient For Transmittal"));
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm #"), QStringLiteral("Dcr. Date")});
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    dtpStartDate = ui::make<QDateEdit>(this, QStringLiteral("dtpStartDate"), QDate(2009, 9, 3));
    dtpEndDate = ui::make<QDateEdit>(this, QStringLiteral("dtpEndDate"), QDate(2009, 9, 3));
    for (QDateEdit *d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    lblMemberType = ui::make<QLabel>(this, QStringLiteral("lblMemberType"));
    fraSSS = ui::make<QGroupBox>(this, QStringLiteral("fraSSS"), QStringLiteral("SSS -Type"));
    auto *lSSS = new QHBoxLayout(fraSSS);
    const char *captions[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] =
            ui::make<QRadioButton>(fraSSS, QStringLiteral("optOptions(%1)").arg(i), QString::fromLatin1(captions[i]));
        lSSS->addWidget(optOptions[i]);
    }
    // Stays hidden until Form_Load() knows the client and the member type.
    fraSSS->setVisible(false);
    grdForTransmittal = ui::make<ui::FlexGrid>(this, QStringLiteral("grdForTransmittal"));
    auto *legend = ui::make<QGroupBox>(this, QStringLiteral("fraLegend"),
                                       QStringLiteral("Click to select patient ready for transmittal"));
    auto *lLegend = new QHBoxLayout(legend);
    const char *legends[] = {"Not for Transmittal", "For Transmittal", "Already Ready"};
    const char *images[] = {"imgEmpty", "imgPrint", "ImgPrinted"};
    // The loop index is also the state number given to markPicture(), so both arrays must keep the
    // order of the states 0, 1 and 2 used in StateCol.
    for (int s = 0; s < 3; ++s) {
        auto *img = ui::make<QLabel>(legend, QString::fromLatin1(images[s]));
        img->setPixmap(transmittalFrames::markPicture(s));
        lLegend->addWidget(img);
        lLegend->addWidget(new QLabel(QString::fromLatin1(legends[s]), legend));
    }
    lLegend->addStretch();
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search By"), this));
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
    search->addWidget(new QLabel(QStringLiteral("From"), this));
    search->addWidget(dtpStartDate);
    search->addWidget(new QLabel(QStringLiteral("to"), this));
    search->addWidget(dtpEndDate);
    search->addWidget(lblMemberType);
    auto *root = new QVBoxLayout(this);
    root->addLayout(search);
    root->addWidget(fraSSS);
    root->addWidget(grdForTransmittal, 1);
    root->addWidget(legend);
    root->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(10500), ui::twipsToPixels(5670));
    grdForTransmittal->setFixedCols(0); // the result's first field stays under the state picture

    connect(grdForTransmittal, &ui::FlexGrid::Click, this,
            [this] { ui::guard([this] { grdForTransmittal_Click(grdForTransmittal->MouseRow()); }); });
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmForTransmittal::cmdExit_Click));
    // Typing raises textEdited and setText() does not, so the lambda is not entered again.
    // setText() does raise textChanged, which runs the search on the upper-case text; the search
    // itself is case-sensitive.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            txtSearch->setText(t.toUpper());
    });
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmForTransmittal::txtSearch_Change));
    connect(cmbSearch, &QComboBox::currentIndexChanged, this, ui::slot(this, &frmForTransmittal::cmbSearch_Change));
    connect(dtpStartDate, &QDateEdit::editingFinished, this, ui::slot(this, &frmForTransmittal::dtpStartDate_Validate));
    connect(dtpEndDate, &QDateEdit::editingFinished, this, ui::slot(this, &frmForTransmittal::dtpEndDate_Validate));
}

void frmForTransmittal::Form_Load()
{
    // Comes before LoadGrid() so that the list is read after the abandoned runs have been dealt
    // with.
    transmittal::giveBackAbandoned();
    const QString client = app::clientCode();
    QString typeName;
    if (!usesCaseTypes(client)) {
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // The member type is a 1-based position in the benefit types. Text that is no number
        // becomes 0, fails the range check and leaves the name empty, which also keeps the SSS
        // options hidden.
        const int code = m_memberType.trimmed().toInt();
        if (code >= 1 && code <= types.Count())
            typeName = types.Item(code).Description;
    }
    const bool sss = client == TWZ && (typeName == QLatin1String("SSS") || typeName == QLatin1String("GSIS"));
    fraSSS->setVisible(sss);
    if (sss) {
        const bool gsis = typeName == QLatin1String("GSIS");
        fraSSS->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
        optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
        const QString s = m_memberSubType;
        const int option = s == QLatin1String("E")                                ? 0
                           : s == QLatin1String("P")                              ? 1
                           : (s == QLatin1String("S") || s == QLatin1String("I")) ? 2
                                                                                  : -1;
        for (int i = 0; i < 3; ++i)
            optOptions[i]->setChecked(i == option);
    }
    cmbSearch->setCurrentIndex(0);
    lblMemberType->setText(usesCaseTypes(client) ? m_caseTypeName : typeName);
    LoadGrid();
}

// Builds the name from up to two suffixes, in this order: refiled claims by period for a client
// with case types give Medic_GetForRefiledTransmittalByPeriod_New. For TWZ the one name serves,
// whatever the period or refiled flag.
QString frmForTransmittal::procedure(bool byPeriod) const
{
    const QString client = app::clientCode();
    if (client == TWZ)
        return QStringLiteral("Medic_GetForTransmittal");
    QString name =
        m_refiled ? QStringLiteral("Medic_GetForRefiledTransmittal") : QStringLiteral("Medic_GetForTransmittal");
    if (byPeriod)
        name += QStringLiteral("ByPeriod");
    if (usesCaseTypes(client))
        name += QStringLiteral("_New");
    return name;
}

void frmForTransmittal::LoadGrid()
{
    // The arguments go by position and must match what procedure() names: TWZ takes member type
    // and subtype, other clients the case or member type and the patient type as text.
    const QString client = app::clientCode();
    QVariantList args;
    if (client == TWZ)
        args = {m_memberType, m_memberSubType};
    else
        args = {usesCaseTypes(client) ? m_caseType : m_memberType, QString::number(m_patientType)};
    grdForTransmittal->setDataSource(app::cn().Call(procedure(false), args));
    // Grid_Init() has to come first, because it makes the state column that CompareGrid() writes
    // to.
    Grid_Init();
    CompareGrid();
}

void frmForTransmittal::LoadGridByPeriod()
{
    const QString client = app::clientCode();
    // The TWZ procedure is called without dates, so a change of period simply reads the whole list
    // again.
    if (client == TWZ) {
        LoadGrid();
        return;
    }
    // Here the two dates follow the type, in the place where LoadGrid() passes the patient type.
    const QVariantList args{usesCaseTypes(client) ? m_caseType : m_memberType,
                            dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy")),
                            dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"))};
    grdForTransmittal->setDataSource(app::cn().Call(procedure(true), args));
    Grid_Init();
    CompareGrid();
}

void frmForTransmittal::Grid_Init()
{
    grdForTransmittal->setCols(6);
    grdForTransmittal->setFormatString(QStringLiteral("|<Adm # |<Patient Name |^Confinement Date |^Member Number"));
    // The format string names only five columns, so the count is set again to make sure that
    // StateCol, the sixth, exists.
    grdForTransmittal->setCols(6);
    const int widths[] = {250, 1400, 2500, 2500, 1500, 0}; // the number wider than 1200, which cut it off
    for (int c = 0; c < 6; ++c)
        grdForTransmittal->setColWidth(c, widths[c]);
}

// Writes the text and the picture together, since clicks and cmdExit_Click() go by the text while
// the clerk goes by the picture.
void frmForTransmittal::setState(int row, int state)
{
    grdForTransmittal->setTextMatrix(row, StateCol, QString::number(state));
    grdForTransmittal->setCellPicture(row, 0, transmittalFrames::markPicture(state));
}

void frmForTransmittal::CompareGrid()
{
    for (int r = 1; r < grdForTransmittal->Rows(); ++r) {
        const QString id = grdForTransmittal->TextMatrix(r, 1).trimmed();
        // A claim the caller already lists starts at 2, so that clicking it only brings a message.
        // Without a `listed` callback, or on a blank row, the state is 0, and a blank row gets no
        // picture.
        const int state = m_picks.listed && !id.isEmpty() && m_picks.listed(id) ? 2 : 0;
        grdForTransmittal->setTextMatrix(r, StateCol, QString::number(state));
        if (!id.isEmpty())
            grdForTransmittal->setCellPicture(r, 0, transmittalFrames::markPicture(state));
    }
}

void frmForTransmittal::grdForTransmittal_Click(int row)
{
    // The heading row, a click outside the rows and a list opened without an `add` callback are
    // all ignored.
    if (row < 1 || row >= grdForTransmittal->Rows() || !m_picks.add)
        return;
    const QString id = grdForTransmittal->TextMatrix(row, 1).trimmed();
    // A claim with no member number in column 4 cannot be picked.
    if (id.isEmpty() || grdForTransmittal->TextMatrix(row, 4).trimmed().isEmpty())
        return;
    const int state = grdForTransmittal->TextMatrix(row, StateCol).toInt();
    if (state == 0) {
        // `add` may refuse the claim, and the row then stays at 0 and can be clicked again.
        if (m_picks.add(id))
            setState(row, 1);
    } else if (state == 1) {
        setState(row, 0);
        if (m_picks.drop)
            m_picks.drop(id);
    } else {
        ui::msgBox(QStringLiteral("Patient already selected!"));
    }
}

void frmForTransmittal::cmdExit_Click()
{
    QStringList picked;
    // Rows at 2 are passed over because the caller has them already. A row picked and then clicked
    // off is back at 0 and is not held either.
    for (int r = 1; r < grdForTransmittal->Rows(); ++r)
        if (grdForTransmittal->TextMatrix(r, StateCol) == QLatin1String("1"))
            picked << grdForTransmittal->TextMatrix(r, 1).trimmed();
    if (m_picks.hold)
        for (const QString &id : picked)
            m_picks.hold(id);
    accept();
}

void frmForTransmittal::txtSearch_Change()
{
    // "Adm #" searches column 1 and the other choices the patient name in column 2. The first row
    // whose text begins with the typed text is brought to the top; with no match the grid stays
    // where it is.
    const int col = cmbSearch->currentIndex() == 1 ? 1 : 2;
    const QString text = txtSearch->text();
    for (int r = 1; r < grdForTransmittal->Rows(); ++r)
        if (grdForTransmittal->TextMatrix(r, col).startsWith(text)) {
            grdForTransmittal->setRow(r);
            grdForTransmittal->setTopRow(r);
            return;
        }
}

void frmForTransmittal::cmbSearch_Change()
{
    // The third choice, "Dcr. Date", is answered by the two date fields, so the text field is
    // hidden.
    txtSearch->setVisible(cmbSearch->currentIndex() != 2);
}

void frmForTransmittal::dtpStartDate_Validate()
{
    // Equal dates pass as a period of one day. Both fields begin at 09/03/2009, so a start of
    // 09/04/2009 is refused until the end has been moved. After a refusal the start becomes today
    // and the list is not reloaded.
    if (dtpStartDate->date() > dtpEndDate->date()) {
        ui::msgBox(QStringLiteral("Invalid Date, Start period must be lower or equal the end period."), ui::Critical,
                   QStringLiteral("NOTIFICATION"));
        dtpStartDate->setDate(QDate::currentDate());
        return;
    }
    LoadGridByPeriod();
}

void frmForTransmittal::dtpEndDate_Validate()
{
    // Mirrors the check on the start date: the end becomes today and the rows already shown stay.
    if (dtpEndDate->date() < dtpStartDate->date()) {
        ui::msgBox(QStringLiteral("Invalid Date! End period must be higher or equal the start period."), ui::Critical,
                   QStringLiteral("NOTIFICATION"));
        dtpEndDate->setDate(QDate::currentDate());
        return;
    }
    LoadGridByPeriod();
}
