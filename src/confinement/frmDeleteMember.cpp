/*
 * Finds members or employers by typed letters and deletes the selected one, with m_deleteType
 * choosing the titles, the stored procedure and the kind of record. Every change of the search
 * text runs the procedure again and rebuilds a two-column list, number first and name second.
 * Delete validates the user, records the selected row as shown, asks for confirmation and then
 * deletes against that record. The list is read again afterwards, whether or not the delete went
 * through.
 */
#include "confinement/frmDeleteMember.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "app/remarks.h"
#include "confinement/confinementQueries.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDeleteMember::frmDeleteMember(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDeleteMember"));
    fraSearch = ui::make<QGroupBox>(this, QStringLiteral("fraSearch"));
    txtSearch = ui::make<QLineEdit>(fraSearch, QStringLiteral("txtSearch"));
    (new QVBoxLayout(fraSearch))->addWidget(txtSearch);
    fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"));
    flexMSHList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("flexMSHList"));
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);
    cmdDelete = ui::make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // With auto-default left on, Enter in the search box could press Delete.
    for (QPushButton *b : {cmdDelete, cmdClose})
        b->setAutoDefault(false);
    auto *root = new QVBoxLayout(this);
    root->addWidget(fraSearch);
    root->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(7500), ui::twipsToPixels(6500));

    // No Escape here.
    setEscapeCloses(false);
    txtSearch->installEventFilter(this);
    // Raises typed letters to capitals. setText does not emit textEdited, so this does not call
    // itself, but it does emit textChanged, which runs the search on the raised text.
    connect(txtSearch, &QLineEdit::textEdited, txtSearch, [this](const QString &text) {
        if (text == text.toUpper())
            return;
        // setText moves the cursor to the end, so its place is kept for typing in the middle of
        // the text.
        const int cursor = txtSearch->cursorPosition();
        txtSearch->setText(text.toUpper());
        txtSearch->setCursorPosition(cursor);
    });
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmDeleteMember::txtSearch_Change));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmDeleteMember::cmdDelete_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// Down moves from the search box into the list. The row count alone does not show that something
// was found, because a blank row 1 is kept for an empty result, so both of its cells are tested.
// The key is consumed either way.
bool frmDeleteMember::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        if (flexMSHList->Rows() > 1 && !flexMSHList->TextMatrix(1, 0).isEmpty() &&
            !flexMSHList->TextMatrix(1, 1).isEmpty())
            flexMSHList->setFocus();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmDeleteMember::Form_Load()
{
    // The type is read here, so setDeleteType has to be called before the form loads.
    if (m_deleteType) {
        setWindowTitle(QStringLiteral("Delete Member"));
        fraSearch->setTitle(
            QStringLiteral("1. Type few letters of the number, first name or last name of the PhilHealth member."));
        fraList->setTitle(QStringLiteral("2. Select the PhilHealth member you want to delete then click delete."));
    } else {
        setWindowTitle(QStringLiteral("Delete Employer"));
        fraSearch->setTitle(QStringLiteral("1. Type few letters of the number or name of the employer."));
        fraList->setTitle(QStringLiteral("2. Select the employer you want to delete then click delete."));
    }
    // Clearing a box that held text emits textChanged and so runs a search, which may fill the
    // list and enable Delete. The steps below therefore have to follow it.
    txtSearch->clear();
    flexMSHList->setFixedCols(0);
    flexMSHList->setRows(2);
    flexMSHList->gridModel()->clearCells();
    cmdDelete->setEnabled(false);
}

void frmDeleteMember::txtSearch_Change()
{
    ui::BusyCursor busy;
    const QString text = txtSearch->text();
    flexMSHList->setRedraw(false);
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    if (!text.isEmpty())
        flexMSHList->setFormatString(m_deleteType ? QStringLiteral("Member # |<Name of Member")
                                                  : QStringLiteral("Employer # |<Name of Employer"));
    // The number takes a third of the visible width and the name the rest: 9000 twips give 3000
    // and 6000.
    const int width = ui::pixelsToTwips(flexMSHList->viewport()->width());
    flexMSHList->setColWidth(0, width / 3);
    flexMSHList->setColWidth(1, int(width / 1.5));
    // Leaves the heading and one blank row, which is what remains when nothing is found.
    flexMSHList->setRows(2);
    const db::Recordset rs = app::cn().Call(
        m_deleteType ? QStringLiteral("Medic_MembersList") : QStringLiteral("Medic_EmployersList"), {text});
    if (rs.rowCount() > 0) {
        flexMSHList->fillRecordset(rs);
        if (!text.isEmpty())
            flexMSHList->setFormatString(m_deleteType ? QStringLiteral("Member # |<Name of Member")
                                                      : QStringLiteral("Employer # |<Name of Employer"));
        // Headings and widths are applied again after the fill, so that they hold for the filled
        // grid too.
        flexMSHList->setColWidth(0, width / 3);
        flexMSHList->setColWidth(1, int(width / 1.5));
        cmdDelete->setEnabled(true);
    } else {
        cmdDelete->setEnabled(false);
    }
    flexMSHList->setRedraw(true);
    modTemp::HighlightGridCell(flexMSHList, true, 0);
}

void frmDeleteMember::cmdDelete_Click()
{
    // One remark for members and employers, as the log has always named it.
    if (!app::validateUser(remarks::DeleteMember))
        return;
    const int row = flexMSHList->Row();
    // A row outside the list and the blank row of an empty result both give an empty number, and
    // both stop at the test below.
    const QString number = row >= 1 && row < flexMSHList->Rows() ? flexMSHList->TextMatrix(row, 0) : QString();
    if (number.isEmpty()) {
        ui::msgBox(QStringLiteral("Select a patient first!"), ui::Information);
        return;
    }
    // The member or employer as its row shows it: the delete takes it only while it still shows that.
    confinementQueries::recordListedFile(m_chosen, m_deleteType, number, flexMSHList->TextMatrix(row, 1));
    const QString question = m_deleteType ? QStringLiteral("Are you sure you want to delete this PhilHealth member?")
                                          : QStringLiteral("Are you sure you want to delete this employer?");
    // The row was recorded before this question, so a change made elsewhere while the question
    // stands open still counts against the delete.
    if (ui::msgBox(question, ui::YesNo | ui::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
        return;
    // False means that the record was not deleted; the clerk is told which number was refused.
    const bool deleted = confinementQueries::deleteListedFile(app::cn(), m_chosen, m_deleteType, number);
    if (!deleted)
        ui::msgBox(
            db::deleteRefusedText(
                (m_deleteType ? QStringLiteral("The PhilHealth member ") : QStringLiteral("The employer ")) + number),
            ui::Exclamation, QStringLiteral("MESSAGE"));
    // Runs after a refusal too, so the list then shows the record as it now stands, or no longer
    // shows it.
    txtSearch_Change();
}
