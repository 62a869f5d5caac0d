#pragma once

#include "entry/claimSteps.h"
#include "entry/claimWidgets.h"
#include "entry/entryScreen.h"
#include "platform/components/claiminfo.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <functional>
#include <optional>

class QCloseEvent;
class QGroupBox;
class QTime;
class QLabel;

namespace entry {

// What every claim entry screen does alike around its own work: it opens by its start-up (a
// failed one closes the screen at once), asks its closing question unless the claim was stored,
// and moves the focus to a page's first box when its tab is chosen (not on the first tab event
// after opening).
//
// The screen keeps what it loaded of its claim, taken at the end of each opening: a save or print
// writes only while that still stands, else it writes nothing, tells the clerk and the screen
// closes. A new claim ("NEW") is recorded by the number its first save draws, inside that save.
class ClaimScreen : public ui::Form, protected ClaimWidgets
{
    Q_OBJECT
public:
    // Whether the opening stopped on an error (the screen then closes at once).
    bool openFailed() const { return m_openFailed; }

protected:
    ClaimScreen(QWidget *parent, const ClosingQuestion &question);

    virtual void startUp() = 0;
    // The claim the screen opened on, or "NEW".
    virtual QString claimNumber() const = 0;
    // The columns the screen's own statements write of its claim beside the claim record's.
    virtual ClaimColumnsWritten claimColumnsWritten() const = 0;

    // Runs the writes of a save or print of the claim in one transaction (writeInOneTransaction),
    // first checking that what the screen loaded of the claim still stands and, after the writes,
    // taking what is stored as loaded for the sitting's next save. False when nothing was stored:
    // a failure is told; a refusal is told and the screen closes.
    bool saveClaim(QLabel *status, FailureShown shown, const std::function<void()> &writes);
    // Inside saveClaim's writes: the claim's footer remarks in a savepoint of their own; a failure
    // is told once the claim is stored, and the save goes on.
    void storeFooterRemarks(const QString &idNum, const QString &remarks);
    // "Update Order": the doctors' order dialog on the confinement `idNum`. Only when it stored an
    // order are the claim's doctor rows taken as loaded again (the dialog's own write is no other
    // workstation's), then the doctors grid emptied and laid out afresh by `reload`. Closed without
    // a change, or with UPDATE changing no order, it leaves the grid and the record as they were.
    void updateDoctorsOrder(const QString &idNum, const std::function<void()> &reload);

    void Form_Load() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    bool Form_QueryUnload();

    // The page tabs: a change of page enables its frame alone and focuses its first box.
    void stMed_Click(int tab);
    void stMed_GotFocus();
    // The "&Patient Information" frame ("fraPatInfo") with the patient's boxes in capitals, the
    // zip list button, the admission and discharge pickers, the age spinner and the membership
    // type list; the screen sets their limits.
    QGroupBox *makePatientBoxes();
    // The page tabs ("stMed") with the member, diagnosis, charges and doctors pages, each built
    // by its function once the tabs are there.
    void makePages(const std::function<QWidget *()> &member, const std::function<QWidget *()> &diagnosis,
                   const std::function<QWidget *()> &charges, const std::function<QWidget *()> &doctors);
    // The membership types listed, none chosen; then the first chosen (its handler run), its
    // name before " #" in `numberCaption`.
    void listMembershipTypes(QLabel *numberCaption);
    // Centred at the top of the screen.
    void placeAtTop();
    // Enter in the member page's boxes, the patient's zip code, the admitting type's code and
    // the admission diagnosis (on to the diagnosis grid): true when it was handled.
    bool enterInEntryBoxes(QObject *watched, QEvent *event, const MemberLookups &lookups, const QString &idNum);
    // A new in-patient claim's admission opened: its numbers, the admission, the recorded
    // discharge (now where none is recorded; its date locked) with its time in `dischargeTime`,
    // and the days. False when the admission is not found.
    bool showAdmission(const QString &idNum, QTime &dischargeTime);
    // The confinement days as the pickers count them.
    void showDaysFromPickers();
    // The confinement days a save or print stores, where the hospital stores them
    // (IsAllowEditPatientDays; elsewhere `days` stays empty): the "Days" box read whole, an empty
    // box 0. False when the box holds no whole number of days: the clerk was told `told` followed
    // by "(Confinement Days)!", the focus is on the box, and nothing may be written.
    bool daysToStore(const QString &told, std::optional<int> &days);

    bool m_saved = false; // stored (or printed): the screen closes without its question
    bool m_closingWithoutQuestion = false;
    bool m_openFailed = false;
    bool m_firstTabEvent = true;

private:
    // What the screen loaded of its claim, from the end of the opening.
    void recordClaim();

    ClosingQuestion m_question;
    db::LoadedRows m_loadedClaim;
    QString m_recordedClaim;      // the claim recorded; empty when nothing is (a new claim before its save)
    QStringList m_toldOnceStored; // failures the save went on after, told once it is stored
};

} // namespace entry
