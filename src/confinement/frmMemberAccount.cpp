#include "confinement/frmMemberAccount.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "confinement/accountGrids.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace memberaccount_impl {

using ui::flexAlignCenterCenter;
using ui::flexAlignLeftCenter;
using ui::flexAlignRightCenter;

const std::initializer_list<accountGrids::Column> &columns()
{
    static const std::initializer_list<accountGrids::Column> list{
        {"Adm. No.", 1000, flexAlignCenterCenter},      {"Hospital No.", 1000, flexAlignLeftCenter},
        {"Patient Name", 3000, flexAlignLeftCenter},    {"Adm. Date", 1200, flexAlignCenterCenter},
        {"Dcr. Date", 1200, flexAlignCenterCenter},     {"PERIOD", 800, flexAlignCenterCenter},
        {"Room and Board", 1500, flexAlignRightCenter}, {"Medicine and Drugs", 1500, flexAlignRightCenter},
        {"Others", 1500, flexAlignRightCenter},         {"OR", 1500, flexAlignRightCenter},
        {"Outside Med", 1500, flexAlignRightCenter}};
    return list;
}

} // namespace memberaccount_impl

frmMemberAccount::frmMemberAccount(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMemberAccount"));
    setWindowTitle(QStringLiteral("Member Account"));
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Member #")});
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdSearch->setAutoDefault(false);
    dtpStart = ui::make<QDateEdit>(this, QStringLiteral("dtpStart"));
    dtpStart->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpStart->setCalendarPopup(true);
    grdSearch = ui::make<ui::FlexGrid>(this, QStringLiteral("grdSearch"));
    grdSearch->hide();
    grdMemberAccountList = ui::make<ui::FlexGrid>(this, QStringLiteral("grdMemberAccountList"));
    lblTotal = ui::make<QLabel>(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"));

    auto *root = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    line->addWidget(cmbSearch);
    line->addWidget(txtSearch, 1);
    line->addWidget(cmdSearch);
    line->addWidget(new QLabel(QStringLiteral("Start Date:"), this));
    line->addWidget(dtpStart);
    root->addLayout(line);
    root->addWidget(grdSearch);
    root->addWidget(grdMemberAccountList, 1);
    root->addWidget(lblTotal, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(6500));

    setEnterMovesFocus(false);
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textEdited, txtSearch, [this](const QString &text) {
        if (text == text.toUpper())
            return;
        const int cursor = txtSearch->cursorPosition();
        txtSearch->setText(text.toUpper());
        txtSearch->setCursorPosition(cursor);
    });
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmMemberAccount::cmdSearch_Click));
    connect(grdSearch, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmMemberAccount::grdSearch_DblClick));
}

bool frmMemberAccount::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdSearch_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmMemberAccount::Form_Load()
{
    cmbSearch->setCurrentIndex(0);
    txtSearch->clear();
    grdSearch->hide();
    lblTotal->setText(QStringLiteral("TOTAL:"));
    // The period starts on 1 January of the current year, as on the patient screen.
    dtpStart->setDate(QDate(QDate::currentDate().year(), 1, 1));
    initGridMember();
    initGridSearch();
}

void frmMemberAccount::initGridMember()
{
    accountGrids::fill(grdMemberAccountList, db::Recordset(), memberaccount_impl::columns());
}

void frmMemberAccount::initGridSearch()
{
    grdSearch->setRows(1);
    grdSearch->gridModel()->clearCells();
    accountGrids::layoutPickList(grdSearch);
}

void frmMemberAccount::cmdSearch_Click()
{
    initGridSearch();
    const db::Recordset rs =
        app::cn().Call(QStringLiteral("Medic_SearchMemberAccount"),
                       {txtSearch->text().trimmed(), QString::number(cmbSearch->currentIndex() + 1)});
    if (rs.rowCount() == 1) {
        grdSearch->hide();
        SearchMemberAccount(rs.value(0, 1).toString());
    } else if (rs.rowCount() > 1) {
        accountGrids::fillPickList(grdSearch, rs);
        grdSearch->show();
    }
}

void frmMemberAccount::grdSearch_DblClick()
{
    const int row = grdSearch->Row();
    if (row < 0 || row >= grdSearch->Rows())
        return;
    txtSearch->setText(grdSearch->TextMatrix(row, 0));
    grdSearch->hide();
    SearchMemberAccount(grdSearch->TextMatrix(row, 1));
}

void frmMemberAccount::SearchMemberAccount(const QString &memberNumber)
{
    const QString start = dtpStart->date().toString(QStringLiteral("MM/dd/yyyy"));
    accountGrids::fill(grdMemberAccountList,
                       app::cn().Call(QStringLiteral("Medic_GetMemberAccount"), {memberNumber, start}),
                       memberaccount_impl::columns());
    const int days = modTemp::CountMemberConfinementDays(memberNumber, start);
    lblTotal->setText(QStringLiteral("TOTAL: %1").arg(days));
    if (days >= 45)
        ui::msgBox(accountGrids::warningText(QStringLiteral("Member"),
                                             grdMemberAccountList->TextMatrix(grdMemberAccountList->Rows() - 1, 3)),
                   ui::Information, QStringLiteral("Warning"));
}
