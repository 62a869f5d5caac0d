#include "computation/shared/screenSteps.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace computation {

void showSavedAnswers(const SavedAnswerControls &c, const QString &ptb, bool maximize, bool cataract)
{
    c.hospitalClaim[ptb == QLatin1String("N") ? 0 : 1]->setChecked(true);
    c.maximize->setChecked(maximize);
    if (cataract) {
        c.cataract[0]->setChecked(true);
        c.save->setEnabled(true);
        c.print34->setEnabled(true);
        c.slashing->setEnabled(false);
    } else {
        c.cataract[1]->setChecked(true);
    }
}

} // namespace computation
