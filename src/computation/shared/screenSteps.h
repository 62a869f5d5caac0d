#pragma once

#include <QString>

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

// The steps the in-patient and out-patient computation screens take alike.
namespace computation {

// The saved answers onto the screen: the hospital claim "No" when saved so (else "Yes"), the maximize box,
// and the cataract answer; a cataract opens up save and Part 3 and 4 and closes slashing.
struct SavedAnswerControls
{
    std::array<QRadioButton *, 2> hospitalClaim{}; // No, Yes
    QCheckBox *maximize = nullptr;
    std::array<QRadioButton *, 2> cataract{}; // Yes, No
    QPushButton *save = nullptr, *print34 = nullptr, *slashing = nullptr;
};
void showSavedAnswers(const SavedAnswerControls &c, const QString &ptb, bool maximize, bool cataract);

} // namespace computation
