#pragma once

#include "entry/claimWidgets.h"
#include "entry/entryScreen.h"
#include "platform/ui/form.h"

#include <functional>

class QCloseEvent;
class QGroupBox;
class QTime;
class QLabel;

namespace entry {

// What every claim entry screen does alike around its own work: it opens by its start-up (a
// failed one closes the screen at once), asks its closing question unless the claim was stored,
// and moves the focus to a page's first box when its tab is chosen (not on the first tab event
// after opening).
class ClaimScreen : public ui::Form, protected ClaimWidgets
{
    Q_OBJECT
public:
    // Whether the opening stopped on an error (the screen then closes at once).
    bool openFailed() const { return m_openFailed; }

protected:
    ClaimScreen(QWidget *parent, const ClosingQuestion &question);

    virtual void startUp() = 0;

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

    bool m_saved = false; // stored (or printed): the screen closes without its question
    bool m_closingWithoutQuestion = false;
    bool m_openFailed = false;
    bool m_firstTabEvent = true;

private:
    ClosingQuestion m_question;
};

} // namespace entry
