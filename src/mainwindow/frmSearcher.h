#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The generic code searcher: runs the caller's query once, shows its rows, and hands back the
// description (first column) and code (second column) of the row the user selects.
//
// The criteria never becomes statement text: every "##" marker of the query (quoted or not)
// is a bound parameter. A query that is not a SELECT names a stored procedure, with the marker
// and fixed quoted texts as its arguments: "Patient_Data..sp_Adm_SearchPackage '##'".
class frmSearcher final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSearcher(QWidget *parent = nullptr);

    void setQuery(const QString &query) { m_query = query; }
    QString Query() const { return m_query; }
    void setCriteria(const QString &criteria) { m_criteria = criteria; }
    QString Criteria() const { return m_criteria; }
    void setSearchCaption(const QString &caption) { m_searchCaption = caption; }
    QString SearchCaption() const { return m_searchCaption; }

    bool Valid() const { return m_valid; }
    QString code() const { return m_code; }
    QString Description() const { return m_description; }

    // How a query runs: a procedure with its arguments, or a statement with "?" for each marker.
    struct Prepared
    {
        QString procedure; // empty for a statement
        QString statement;
        QVariantList args;
    };
    static Prepared prepare(const QString &query, const QString &criteria);

protected:
    void Form_Load() override;

private:
    void cmdSelect_Click();
    void cmdCancel_Click();
    void grdDispWindow_RowColChange();
    bool txtSearchStr_KeyDown(int key);
    db::Recordset runQuery();

    QLabel *lblTitle = nullptr;
    QLabel *lblSTitle = nullptr;
    QLabel *lblHospital = nullptr;
    QLineEdit *txtSearchStr = nullptr;
    ui::FlexGrid *grdDispWindow = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;

    QString m_query, m_criteria, m_searchCaption;
    bool m_valid = false;
    QString m_code, m_description;
};
