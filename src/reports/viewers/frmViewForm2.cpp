/*
 * Shows Form 2 in a viewer and controls how often each copy of a claim's form prints. Loading
 * attaches the shared report, which must be prepared beforehand, and unloading detaches and
 * releases it. A press of the print button either prints at once or passes through the copy lock,
 * which checks the claim's stored copy numbers, records a first print and asks for a pass before a
 * reprint. A successful print closes the window.
 */
#include "reports/viewers/frmViewForm2.h"

#include "platform/db/connection.h"
#include "platform/report/crviewer.h"
#include "platform/report/form2report.h"
#include "platform/report/viewercontext.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QVBoxLayout>

frmViewForm2::frmViewForm2(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmViewForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    setEnterMovesFocus(false);
    CRViewer1 = ui::make<report::CRViewer>(this, QStringLiteral("CRViewer1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    resize(ui::twipsToPixels(12000), ui::twipsToPixels(9000));
    // UseDefault is passed on by reference so that the handler's false reaches the viewer.
    connect(CRViewer1, &report::CRViewer::PrintButtonClicked, this,
            [this](bool &UseDefault) { CRViewer1_PrintButtonClicked(UseDefault); });
}

void frmViewForm2::Form_Load()
{
    ui::BusyCursor busy;
    // Reset at each load, so the flag speaks for the current showing only.
    m_printed = false;
    // The type changes the window title and nothing else here; the report shown is the shared one
    // in each case.
    switch (m_form2Type) {
    case 1:
        setWindowTitle(QStringLiteral("PHIC Form 2 ( Old )"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Blank PHIC Form 2 ( Old )"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("PHIC Form 2 ( New )"));
        break;
    case 4:
        setWindowTitle(QStringLiteral("Blank PHIC Form 2 ( New )"));
        break;
    default:
        setWindowTitle(QStringLiteral("Form II Printing"));
        break;
    }
    CRViewer1->setReportSource(report::form2::report());
    CRViewer1->ViewReport();
}

void frmViewForm2::Form_Unload()
{
    // The viewer lets go first, so that it no longer refers to the report when release() drops it.
    CRViewer1->setReportSource(nullptr);
    report::form2::release();
}

// When PrintReport returns false the window stays open and m_printed is unchanged.
bool frmViewForm2::printAndClose()
{
    if (!CRViewer1->PrintReport())
        return false;
    m_printed = true;
    close();
    return true;
}

bool frmViewForm2::WithForm2Printed()
{
    db::Connection &cn = *report::viewerContext().connection;
    const db::Recordset r = cn.Open(QStringLiteral("SELECT Form2Printed FROM tbMedPatient WHERE IDNum = :idNum"),
                                    {{QStringLiteral(":idNum"), m_idNum}});
    if (!r.Eof())
        m_printedCopies = r.text(QStringLiteral("Form2Printed"));
    // The stored text strings the copy numbers together: after copies 1 and 3 it is "13", which
    // contains "3" but not "2".
    return m_printedCopies.contains(m_index);
}

// The copy lock: each copy number of a claim's form prints once; a reprint wants the
// supervisor's pass. A copy is recorded only once the printer took it.
void frmViewForm2::CRViewer1_PrintButtonClicked(bool &UseDefault)
{
    UseDefault = false; // this handler prints itself: one print per accepted press
    // The lock covers report 1 while lockedFormsPrinting() holds; other prints are not recorded.
    if (m_whatReport != 1 || !lockedFormsPrinting()) {
        printAndClose();
        return;
    }
    db::Connection &cn = *report::viewerContext().connection;
    const bool inCopies = WithForm2Printed();
    const db::Recordset flag = cn.Open(QStringLiteral("SELECT isForm2Printed FROM tbMedPatient WHERE IDNum = :idNum"),
                                       {{QStringLiteral(":idNum"), m_idNum}});
    const bool recorded = !flag.Eof() && db::toBool(flag.Fields(QStringLiteral("isForm2Printed")));
    // Both signs must agree before a copy counts as printed: its number in the stored text and the
    // claim's flag. If either is missing, this is a first print.
    if (!(inCopies && recorded)) {
        if (!CRViewer1->PrintReport())
            return;
        m_printed = true;
        // The copy's number goes to the end of the copies as stored when the statement runs: a copy
        // another workstation printed meanwhile stays recorded.
        cn.Execute(QStringLiteral("UPDATE tbMedPatient SET isForm2Printed = 1, "
                                  "Form2Printed = COALESCE(Form2Printed, '') || :copy WHERE IDNum = :idNum"),
                   {{QStringLiteral(":copy"), m_index}, {QStringLiteral(":idNum"), m_idNum}});
        close();
        return;
    }
    if (ui::msgBox(
            QStringLiteral("You have already printed this form! \nAre you sure do you want to print another copy?"),
            ui::YesNo | ui::Question, QStringLiteral("MESSAGES")) != ui::Answer::Yes)
        return;
    ui::msgBox(QStringLiteral("Please ask assistance to Billing head for the security pass. Thank you."), ui::OKOnly,
               QStringLiteral("MESSAGES"));
    const screenRequests::Result pass = screenRequests::open({screens::frmPassword, {}, true});
    // A reprint leaves the record as it is, since the copy's number is already stored.
    if (pass.values.value(QStringLiteral("OKCharge")).toBool()) {
        printAndClose();
        return;
    }
    ui::msgBox(QStringLiteral("Access Denied"), ui::Information, QStringLiteral("Message"));
}
