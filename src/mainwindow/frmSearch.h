#pragma once

#include "platform/ui/form.h"

#include <QVariantList>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// The patient search of the Form 1 entry: finds confinements by a text, a search kind and a
// patient type; a double click writes the picked hospital and admission numbers.
class frmSearch final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSearch(QWidget *parent = nullptr);

    void setSearch(const QString &search) { m_search = search; }

    // The code the search sends: kind 0 "Advanced", 1 "IDNum", 2 "Lastname"; type 0 "Both",
    // 1 "Inpatient", 2 "Outpatient". "1" to "9"; "" when no kind is chosen.
    static QString searchCode(int kind, int type);

    void RunSearch();

protected:
    void Form_Load() override;

private:
    void grdAdmInfo_DblClick();
    void layoutGrid();

    QComboBox *cmbSearch = nullptr;
    std::array<QLineEdit *, 1> txtSearch{};
    std::array<QPushButton *, 1> cmdSearch{};
    std::array<QRadioButton *, 3> OptType{};
    ui::FlexGrid *grdAdmInfo = nullptr;

    QString m_search;
    QVariantList m_lastArgs; // kept for a search while no kind is shown
};
