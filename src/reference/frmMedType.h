#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Solvanta Type": picks one admitting membership type. The opener shows it modally and reads
// PHICCode and PHICDescription back; an empty code means nothing was picked.
class frmMedType final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMedType(QWidget *parent = nullptr);

    QString PHICCode() const { return m_code; }
    void setPHICCode(const QString &code) { m_code = code; }
    QString PHICDescription() const { return m_description; }
    void setPHICDescription(const QString &description) { m_description = description; }

    // The rows for the search text; none when the query finds no row.
    std::optional<db::Recordset> LoadSolvantaType(const QString &search);

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtSearch_Change();
    void cmdSelect_Click();
    void layoutGrid();
    void fillGrid(const QString &search);

    QLabel *Label1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    ui::FlexGrid *GridMedType = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCancel = nullptr;
    QString m_code;
    QString m_description;
};
