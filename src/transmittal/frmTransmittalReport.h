/*
 * Declares a form that gathers claims in a grid and then generates a numbered batch and a letter
 * from them. A claim is admitted by one of two routes, Add or Pick, and the ready list works on
 * the same grid through public call-backs. Beside the widgets, plain members keep the batch
 * status, index number and row flags, which outside readers get through const accessors. A
 * snapshot of the claims is held separately from the grid's cells.
 */
#pragma once

#include "platform/ui/form.h"
#include "transmittal/transmittalPicks.h"
#include "transmittal/transmittalQueries.h"

#include <QVariantMap>

#include <array>

// Forward declarations are enough here because these types appear only as pointers; code that
// calls into them must include their full headers.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// Puts together one transmittal: the claims held for it, their number, tags, log rows and letter.
class frmTransmittalReport final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransmittalReport(QWidget *parent = nullptr);

    // State of the screen, read by the tests and the ready list.
    int ListMode() const { return m_listMode; }
    // Returns a copy, so a caller cannot change the batch status through it; a fresh form reports
    // NEW.
    QString BatchStatus() const { return m_batchStatus; }
    bool TransmittedBatchShown() const { return m_transmittedBatchShown; }
    bool ClosingToBatchScreen() const { return m_closingToBatchScreen; }
    // Kept as two separate flags rather than one mode, so a batch with both kinds of row, or with
    // neither, can be represented. Both start false.
    bool HasInPatientRows() const { return m_hasInPatientRows; }
    bool HasOutPatientRows() const { return m_hasOutPatientRows; }
    QString BatchIndexNumber() const { return m_batchIndexNumber; }
    bool blnAddForTransmittal() const { return m_blnAddForTransmittal; }

    // The ready list's call-backs.
    void AddPatientToGrid(const QString &idNum);
    bool isAdded(const QString &idNum);
    void AddForTransmittal();
    int GetRow(const QString &idNum);
    void RowNumber();
    // The method is const but hands out a modifiable grid, so a caller can alter rows without the
    // form's own members changing along with them. The pointer is null until the grid is assigned.
    ui::FlexGrid *grid() const { return flexMSHEntry; }
    void setAdmissionNumber(const QString &idNum);

    // Row services.
    int SearchFromList(const QString &idNum) const;
    bool ThereAreEntries() const;
    void CheckIDNum(const QString &kind);
    bool CheckRow() const;
    double ClaimAmount() const;
    bool IsClaimInGroup(const QString &group, const QString &idNum);
    bool HasTransmittalNumber(const QString &idNum);
    void GetStoredIndexNumber(const QString &idNum);
    QString GetNewIndexNumber();
    int CheckTransmittalNum();
    QString TransNumber();

    // The codes of the current choices.
    QString memberCode() const; // combo position + 1, "0" when no item is chosen
    // Returns a number, whereas the neighbouring code getters return text, so compare it with
    // integers.
    int patientType() const;
    QString listBatchLetter() const;
    QString tagBatchLetter() const;
    QString transMemberType() const;

    void optTransType_Click(int index);

protected:
    void done(int result) override;
    // Qt calls this only for objects on which the form was installed as an event filter; returning
    // true stops the event from reaching the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Private here, yet still reachable through the base class, because virtual dispatch ignores
    // the access level of the override.
    void Form_Load() override;
    void LoadList(const QDate &date, const QString &memberCode, bool refiled);
    void ClearGrid();
    void ClearGridNew();
    void clearForClient();
    void highlight();
    void rowChosen();
    void applySssFrame();
    bool zpofThirdCaseType() const;

    // Holding.
    enum class Via { Add, Pick };
    // Being a scoped enum, the route cannot be passed as a bare number or bool, so each call names
    // Add or Pick.
    bool admit(const QString &idNum, Via via);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdForTransmittal_Click();
    // How the list of claims ready for transmittal reads and changes this batch.
    TransmittalPicks picks();
    void cmdClose_Click();

    // Generation.
    void cmdGenerate_Click();
    void cmdGenerateNew_Click();
    bool patientTypeCheck();
    // The list is returned by value, so editing it leaves the grid's rows as they are.
    QStringList heldRows() const;
    // The letter of the claims a run tagged, in grid order.
    QVariantMap letterRequest(const QStringList &ids, const QString &number, bool tentative);
    void handOff();

    // The widget pointers start null and the class declares no destructor to delete them, so their
    // release depends on Qt's parent ownership.
    QLineEdit *txtAdmNum = nullptr;
    QPushButton *cmdAdd = nullptr;
    QDateEdit *dpTransDate = nullptr;
    QGroupBox *fraType = nullptr;
    QComboBox *cmbType = nullptr;
    QGroupBox *fraSSS = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    ui::FlexGrid *flexMSHEntry = nullptr;
    // Empty braces set all six slots to null, so a loop over the array must check each pointer
    // before using it.
    std::array<QRadioButton *, 6> optTransType{}; // indexes 1, 2 and 5 are used
    std::array<QRadioButton *, 4> optAll{};
    std::array<QRadioButton *, 5> OptCancer{};
    QButtonGroup *grpAll = nullptr;
    QButtonGroup *grpCancer = nullptr;
    QButtonGroup *grpOptions = nullptr;
    QCheckBox *chkRefiled = nullptr;
    QCheckBox *chkEClaims = nullptr;
    QGroupBox *fraZPOF = nullptr;
    QCheckBox *chkHemo = nullptr;
    QCheckBox *chkVoluntary = nullptr;
    QCheckBox *chkAlphabetically = nullptr;
    QCheckBox *chkTransmitted = nullptr;
    QCheckBox *chkDirect = nullptr;
    QCheckBox *chkOutRight = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdForTransmittal = nullptr;
    QPushButton *cmdGenerateNew = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

    // These initialisers run before the constructor body, so the accessors return defined values
    // from the start: mode 5, status NEW, an empty index number and false flags.
    int m_listMode = 5;
    QString m_batchStatus = QStringLiteral("NEW");
    bool m_transmittedBatchShown = false;
    bool m_closingToBatchScreen = false;
    bool m_hasInPatientRows = false;
    bool m_hasOutPatientRows = false;
    QString m_batchIndexNumber;
    bool m_blnAddForTransmittal = false;
    bool m_loading = false;
    // The grid's claims as they stood when listed or admitted.
    transmittalQueries::ListedClaims m_listed;
};
