/*
 * Finds patients through one stored procedure and passes the picked row on through the shared
 * pickedPatient values. Form_Load puts the caller's text in the box and searches at once; the
 * button, Enter and the type buttons run the same RunSearch. That method packs the kind and type
 * into a single code, calls the procedure and lays the grid out again, and the double click relies
 * on that column layout.
 */
#include "mainwindow/frmSearch.h"

#include "app/clsSessionUser.h"
#include "app/pickedPatient.h"
#include "mainwindow/typing.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSearch::frmSearch(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Searching..."));
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Advanced"), QStringLiteral("IDNum"), QStringLiteral("Lastname")});
    txtSearch[0] = ui::make<QLineEdit>(this, QStringLiteral("txtSearch(0)"));
    cmdSearch[0] = ui::make<QPushButton>(this, QStringLiteral("cmdSearch(0)"), QStringLiteral("Search"));
    const QStringList types{QStringLiteral("Both"), QStringLiteral("Inpatient"), QStringLiteral("Outpatient")};
    for (int i = 0; i < 3; ++i)
        OptType[size_t(i)] = ui::make<QRadioButton>(this, QStringLiteral("OptType(%1)").arg(i), types.at(i));
    OptType[0]->setChecked(true);
    auto *fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Patients"));
    grdAdmInfo = ui::make<ui::FlexGrid>(fraList, QStringLiteral("grdAdmInfo"));

    auto *root = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    line->addWidget(cmbSearch);
    line->addWidget(txtSearch[0], 1);
    line->addWidget(cmdSearch[0]);
    root->addLayout(line);
    auto *typeLine = new QHBoxLayout;
    typeLine->addWidget(new QLabel(QStringLiteral("Patient Type:"), this));
    for (QRadioButton *o : OptType)
        typeLine->addWidget(o);
    typeLine->addStretch();
    root->addLayout(typeLine);
    (new QVBoxLayout(fraList))->addWidget(grdAdmInfo);
    root->addWidget(fraList, 1);
    resize(ui::twipsToPixels(10500), ui::twipsToPixels(6000));

    setEnterMovesFocus(false);
    // Returning true marks the key as handled, so Enter in the box searches and is not processed
    // further; other keys return false and go on to the normal typing rules.
    typing::capitals(txtSearch[0], typing::Quote::ToBlank, [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        ui::guard([this] { RunSearch(); });
        return true;
    });
    connect(cmdSearch[0], &QPushButton::clicked, this, ui::slot(this, &frmSearch::RunSearch));
    for (QRadioButton *o : OptType)
        connect(o, &QRadioButton::clicked, this, ui::slot(this, &frmSearch::RunSearch));
    connect(grdAdmInfo, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmSearch::grdAdmInfo_DblClick));
}

// Numbers the nine combinations row by row, three types to each kind. "Lastname" (2) with
// "Inpatient" (1) gives 2 * 3 + 1 + 1 = "8". A combo box without a selection reports index -1,
// which ends in the empty code.
QString frmSearch::searchCode(int kind, int type)
{
    if (kind < 0 || kind > 2 || type < 0 || type > 2)
        return {};
    return QString::number(kind * 3 + type + 1);
}

void frmSearch::layoutGrid()
{
    grdAdmInfo->setFormatString(QStringLiteral("|<Hospnum|<Patient Name |<IDNum |^Adm. Date |^Dcr. Date |<Account #"));
    grdAdmInfo->setCols(8);
    // Column 0 is the narrow fixed column and column 7 is hidden by its zero width. The double
    // click reads columns 1 and 3, so moving a caption means changing that handler too.
    static const int widths[] = {250, 800, 4150, 1000, 1200, 1200, 1200, 0};
    for (int c = 0; c < 8; ++c)
        grdAdmInfo->setColWidth(c, widths[c]);
}

// setSearch must be called before this runs, since the stored text goes into the box here and is
// searched for immediately.
void frmSearch::Form_Load()
{
    cmbSearch->setCurrentIndex(0);
    grdAdmInfo->setFixedCols(1);
    layoutGrid();
    txtSearch[0]->setText(m_search);
    RunSearch();
}

void frmSearch::RunSearch()
{
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (OptType[size_t(i)]->isChecked())
            type = i;
    const QString code = searchCode(cmbSearch->currentIndex(), type);
    // With an empty code the arguments of the previous search stay in place, and the call below
    // repeats it.
    if (!code.isEmpty())
        m_lastArgs = {txtSearch[0]->text(), code};
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_GetPatientList"), m_lastArgs);
    if (rs.RecordCount() == 0) {
        // No match leaves the header and one row with its cells cleared, so rows of the previous
        // search do not linger.
        grdAdmInfo->setRows(2);
        grdAdmInfo->gridModel()->clearCells();
    } else {
        grdAdmInfo->setEnabled(true);
        grdAdmInfo->setDataSource(rs);
    }
    // Applied after each search, so the captions and widths hold whatever the new data brought
    // with it.
    layoutGrid();
}

void frmSearch::grdAdmInfo_DblClick()
{
    const int row = grdAdmInfo->Row();
    pickedPatient::hospNum() = grdAdmInfo->TextMatrix(row, 1);
    pickedPatient::idNum() = grdAdmInfo->TextMatrix(row, 3);
    accept();
}
