#pragma once

#include "platform/ui/form.h"

#include <QHash>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class FlexGrid;
}

// The key rules of the RVS tree: the root "_0", categories keyed "_…", procedures "|" + code + parent.
namespace rvsTree {
inline const QString RootKey = QStringLiteral("_0");
QString procedureKey(const QString &code, const QString &parentKey);
// The code of a procedure key: without the bar, cut before the first "_".
QString codeOfKey(const QString &key);
// Whether a node answers a search's key text: its code, or a category key as a whole.
bool matchesSearch(const QString &key, const QString &rvs);
// The RUV label's whole number ("#########", halves away from zero); empty for zero or no value.
QString ruvText(const QVariant &units);
} // namespace rvsTree

// "Search RVS": the procedures and categories that match a text; RVS answers the chosen key text.
class frmRVSSearch final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRVSSearch(QWidget *parent = nullptr);

    QString SearchString() const { return m_searchString; }
    void setSearchString(const QString &text) { m_searchString = text; }
    QString RVS() const { return m_rvs; }
    void setRVS(const QString &rvs) { m_rvs = rvs; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void cmdOK_Click();

    ui::FlexGrid *flexMSH = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;
    QString m_searchString;
    QString m_rvs;
};

// "Relative Value Scale New Version": picks one procedure of the relative value scale.
class frmRVS final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRVS(QWidget *parent = nullptr);

    QString RVSCode() const { return m_code; }
    void setRVSCode(const QString &v) { m_code = v; }
    QString RVSClassification() const { return m_classification; }
    void setRVSClassification(const QString &v) { m_classification = v; }
    QString RVSDescription() const { return m_description; }
    void setRVSDescription(const QString &v) { m_description = v; }
    double RVSPoints() const { return m_points; }
    void setRVSPoints(double v) { m_points = v; }
    bool TheresSelection() const { return m_selection; }
    void setTheresSelection(bool v) { m_selection = v; }

    // The unit value of the procedure (NewUnit, else Unit); an invalid QVariant when it has none.
    QVariant GetRVSPoints(const QString &code);
    // Builds the tree from the two lists (each showing does it once, on its first activation).
    void LoadTree();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tvRVS_NodeClick();
    void tvRVS_Collapse(QTreeWidgetItem *item);
    void cmdOK_Click();
    void cmdSearch_Click();
    void txtSearch_Change();
    void showSelectedNode();
    void selectNode(QTreeWidgetItem *item);
    QString keyOf(const QTreeWidgetItem *item) const;
    QTreeWidgetItem *root() const;

    QTreeWidget *tvRVS = nullptr;
    QLabel *lblRVSCode = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLabel *lblRUV = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;
    QString m_code;
    QString m_classification;
    QString m_description;
    double m_points = 0;
    bool m_selection = false;
    bool m_firstActivation = false;
    std::vector<QTreeWidgetItem *> m_order; // nodes in the order they were added, for the search walk
};
