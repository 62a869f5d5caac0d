/*
 * Keeps a screen's record of loaded rows in step with its openings and words the refusal of a
 * stale save.
 */
#include "computation/shared/loadedComputation.h"

#include "app/clsSessionUser.h"
#include "computation/shared/computationQueries.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

namespace computation {

void showStaleRefusal(const QString &claim)
{
    ui::msgBox(db::staleSaveText(QStringLiteral("The computation of claim %1").arg(claim.trimmed())),
               ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
}

void LoadedComputation::show(bool opening, const QString &claim, const std::function<void()> &showing)
{
    // Showing the screen again without an opening keeps both the record and the refusal mark.
    if (opening) {
        m_rows.clear();
        m_refusedAsStale = false;
    }
    showing();
    // Taken after `showing`, so the record includes what the opening itself wrote.
    if (opening)
        ui::guard([&] { computationQueries::recordLoaded(m_rows, app::cn(), claim); });
}

} // namespace computation
