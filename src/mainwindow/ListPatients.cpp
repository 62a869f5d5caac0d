/*
 * Runs the modal pickers for a patient and for a package code and hands back what was chosen.
 * Every input goes to the form before it is shown, and the answer is read after it closes.
 */
#include "mainwindow/ListPatients.h"

#include "app/clsSessionUser.h"
#include "mainwindow/frmListPatients.h"
#include "mainwindow/frmSearcher.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"

QString ListPatients::ShowList(const QString &search, const QString &listOptions)
{
    frmListPatients &list = ui::single<frmListPatients>();
    list.setSearch(search);
    list.setListOptions(listOptions);
    list.setTypeName(m_typeName);
    if (!m_formTitle.isEmpty())
        list.setWindowTitle(m_formTitle);
    ui::showModal(list);
    return list.MemberNumber();
}

bool ListPatients::SearchPackage(const QString &packageCode)
{
    const db::Recordset rs = app::cn().Call(QStringLiteral("sp_Adm_SearchPackage"), {packageCode});
    // Only a single match or a choice in the searcher replaces the stored code and description.
    // After a false result they still hold the values of the last success, so callers must test
    // the result first.
    if (rs.RecordCount() == 1) {
        m_code = rs.text(QStringLiteral("code"));
        m_description = rs.text(QStringLiteral("Description"));
        return true;
    }
    if (rs.RecordCount() == 0) {
        ui::msgBox(QStringLiteral("Invalid Code!"), ui::Critical);
        return false;
    }
    frmSearcher &searcher = ui::single<frmSearcher>();
    searcher.setSearchCaption(QStringLiteral("Type of Package"));
    searcher.setCriteria(packageCode);
    searcher.setQuery(QStringLiteral("Patient_Data..sp_Adm_SearchPackage '##'"));
    ui::showModal(searcher);
    if (!searcher.Valid())
        return false;
    m_code = searcher.code();
    m_description = searcher.Description();
    return true;
}
