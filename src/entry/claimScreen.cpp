#include "entry/claimScreen.h"

#include "entry/entryRules.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace entry {

ClaimScreen::ClaimScreen(QWidget *parent, const ClosingQuestion &question) : ui::Form(parent), m_question(question)
{}

void ClaimScreen::Form_Load()
{
    openOrClose(this, m_openFailed, m_closingWithoutQuestion, [this] { startUp(); });
}

bool ClaimScreen::Form_QueryUnload()
{
    return mayClose(m_saved || m_closingWithoutQuestion, m_question);
}

void ClaimScreen::done(int result)
{
    if (!Form_QueryUnload())
        return;
    ui::Form::done(result);
}

void ClaimScreen::closeEvent(QCloseEvent *event)
{
    if (acceptClose(event, Form_QueryUnload(), m_closingWithoutQuestion))
        ui::Form::closeEvent(event);
}

void ClaimScreen::stMed_Click(int tab)
{
    enableCurrentPage(frmMain, tab);
    stMed_GotFocus();
}

void ClaimScreen::stMed_GotFocus()
{
    if (!firstTabEvent(m_firstTabEvent))
        focusPage({{txtMemNumber, txtAdmDx, geCharges, geDoctors}}, stMed->currentIndex());
}

void ClaimScreen::showDaysFromPickers()
{
    txtDays->setText(QString::number(calendarDays(dtpAdm->date(), dtpDcr->date())));
}

} // namespace entry
