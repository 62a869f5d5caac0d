#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "reference/buildFileRules.h"

#include <array>

class BuildFileSection;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// "Solvanta Build File Maintenance": classifies the chargeable items of the thirteen sections. The
// newer screen and the older one are this one class; the older one's mark columns end with "NC".
class BuildFilesScreen : public ui::Form
{
    Q_OBJECT
public:
    void LoadList(int tab);
    bool autoSearch() const;

protected:
    BuildFilesScreen(buildFileRules::Variant variant, QWidget *parent);
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chkAutoLoad_Click();
    void sstabBF_Click(int tab);
    void txtSearch_Change(int tab);
    void cmdSearch_Click(int tab);
    void flexMSHList_Click(int tab);
    void HighlightGridCell(int tab);
    const BuildFileSection &section(int tab) const;
    // The older screen's check of the row's item: an Others item whose other section is "EQ".
    bool CheckRevenueID(const QString &itemCode);
    QString GetSectionID(const QString &itemCode);
    QString logSection(int tab, const QString &itemCode);

    buildFileRules::Variant m_variant;
    bool m_eq = false;
    QCheckBox *chkAutoLoad = nullptr;
    QTabWidget *sstabBF = nullptr;
    std::array<QGroupBox *, buildFileRules::TabCount> fraSearch{};
    std::array<QGroupBox *, buildFileRules::TabCount> fraList{};
    std::array<QLineEdit *, buildFileRules::TabCount> txtSearch{};
    std::array<QPushButton *, buildFileRules::TabCount> cmdSearch{};
    std::array<ui::FlexGrid *, buildFileRules::TabCount> flexMSHList{};
};

class frmBuildFilesNew final : public BuildFilesScreen
{
    Q_OBJECT
public:
    explicit frmBuildFilesNew(QWidget *parent = nullptr);
};

class frmBuildFiles final : public BuildFilesScreen
{
    Q_OBJECT
public:
    explicit frmBuildFiles(QWidget *parent = nullptr);
};
