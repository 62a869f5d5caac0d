#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>

class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The signatories printed as signing officer: listed, added, edited, deleted and activated.
class frmSignatory final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSignatory(QWidget *parent = nullptr);

protected:
    void Form_Load() override;

private:
    void SignatoryList();
    void cmdAdd_Click();
    void cdmEdit_Click();
    void cmdDelete_Click();
    void Command1_Click();
    void flexMSHList_DblClick();
    void flexMSHList_KeyPress(int keyAscii);
    void activate();

    ui::FlexGrid *flexMSHList = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cdmEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *Command1 = nullptr;
};

// Adds or edits one signatory. The caller sets the properties, shows it modally and reads
// Updated afterwards; the properties keep their values after it closes.
class frmEntrySignatory final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmEntrySignatory(QWidget *parent = nullptr);

    qint16 Mode() const { return m_mode; } // 1 add; any other value edit
    void setMode(qint16 mode) { m_mode = mode; }
    QString SignatoryName() const { return m_name; }
    void setSignatoryName(const QString &name) { m_name = name; }
    QString OfficialCapacity() const { return m_capacity; }
    void setOfficialCapacity(const QString &capacity) { m_capacity = capacity; }
    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    bool Updated() const { return m_updated; }
    // True when the save found the signatory changed or deleted elsewhere and wrote nothing: the
    // caller loads its list again.
    bool Refused() const { return m_refused; }

protected:
    void Form_Load() override;

private:
    void cmdSave_Click();
    void cmdClose_Click();

    std::array<QLineEdit *, 2> txtSignatory{};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    qint16 m_mode = 0;
    QString m_name;
    QString m_capacity;
    int m_code = 0; // the list's code; kept whole even beyond 16 bits
    bool m_updated = false;
    bool m_refused = false;
    db::LoadedRows m_loaded; // the signatory as the caller showed it, for an edit
};
