/*
 * Looks up a member and lists that member's confinements from a chosen start date, with their
 * charges and the days used. A search that settles on one member and a double click in the pick
 * list both end in SearchMemberAccount, which fills the grid, counts the days and writes the
 * total. The form stores no member number, so both routes pass it on as an argument. The start
 * date is read from the search line at each lookup, so a changed date counts from the next lookup
 * on.
 */
#include "confinement/frmMemberAccount.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "confinement/accountGrids.h"
#include "confinement/accountSearch.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace memberaccount_impl {

using ui::flexAlignCenterCenter;
using ui::flexAlignLeftCenter;
using ui::flexAlignRightCenter;

// One set of headings, widths and alignments for the empty grid and the filled one, so the layout
// stays the same between searches.
const std::initializer_list<accountGrids::Column> &columns()
{
    // An initializer_list does not own its elements; their array lives as long as the list object.
    // Static storage is what makes the returned reference usable after the call.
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
    // The search line comes first because the layout below takes its row and pick list from
    // m_search.
    m_search = accountSearch::makeLine(
        this, {QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Member #")},
        [this] { cmdSearch_Click(); }, [this] { grdSearch_DblClick(); });
    grdMemberAccountList = ui::make<ui::FlexGrid>(this, QStringLiteral("grdMemberAccountList"));
    lblTotal = ui::make<QLabel>(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"));

    auto *root = new QVBoxLayout(this);
    root->addLayout(m_search.row);
    root->addWidget(m_search.pickList);
    root->addWidget(grdMemberAccountList, 1);
    root->addWidget(lblTotal, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(6500));

    setEnterMovesFocus(false);
}

void frmMemberAccount::Form_Load()
{
    m_search.by->setCurrentIndex(0);
    m_search.text->clear();
    m_search.pickList->hide();
    lblTotal->setText(QStringLiteral("TOTAL:"));
    // The period starts on 1 January of the current year, as on the patient screen.
    m_search.start->setDate(QDate(QDate::currentDate().year(), 1, 1));
    initGridMember();
    accountSearch::clearPickList(m_search.pickList);
}

void frmMemberAccount::initGridMember()
{
    // A recordset without rows leaves the grid with its columns and no confinements.
    accountGrids::fill(grdMemberAccountList, db::Recordset(), memberaccount_impl::columns());
}

void frmMemberAccount::cmdSearch_Click()
{
    // Candidates of an earlier search go before the new one runs, so a double click cannot pick
    // from an outdated list. The account grid is left as it is until a member is found.
    accountSearch::clearPickList(m_search.pickList);
    if (const std::optional<QString> member =
            accountSearch::findOne(m_search, QStringLiteral("Medic_SearchMemberAccount")))
        SearchMemberAccount(*member);
}

void frmMemberAccount::grdSearch_DblClick()
{
    if (const std::optional<QString> member = accountSearch::picked(m_search))
        SearchMemberAccount(*member);
}

void frmMemberAccount::SearchMemberAccount(const QString &memberNumber)
{
    // The same text goes to the account query and to the day count, so both start on the same day:
    // 1 January 2024 travels as "01/01/2024".
    const QString start = m_search.start->date().toString(QStringLiteral("MM/dd/yyyy"));
    accountGrids::fill(grdMemberAccountList,
                       app::cn().Call(QStringLiteral("Medic_GetMemberAccount"), {memberNumber, start}),
                       memberaccount_impl::columns());
    const int days = modTemp::CountMemberConfinementDays(memberNumber, start);
    accountSearch::showDaysUsed(lblTotal, grdMemberAccountList, days, QStringLiteral("Member"));
}
