#pragma once

#include <QString>

#include <array>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPixmap;
class QPushButton;
class QRadioButton;
class QWidget;

// The frames and choices the transmittal screens share.
namespace transmittalFrames {

// "&1. Admission No. Entry": the number box (ten characters) and its Add button.
QGroupBox *admissionEntry(QWidget *parent, QLineEdit *&txtAdmNum, QPushButton *&cmdAdd);
// "&3. Transmittal Date": the date picker, shown MM/dd/yyyy with a calendar.
QGroupBox *transmittalDate(QWidget *parent, QDateEdit *&dpTransDate);

// The patient-type options "&All", "&I.P.", "&O.P." and `last` (optAll(0) to optAll(3)) on
// `parent`, laid out in `layout` and grouped by their index in `group`.
void patientOptions(QWidget *parent, QBoxLayout *layout, QButtonGroup *group, std::array<QRadioButton *, 4> &options,
                    const char *last);
// The batch-type options "Hemo", "Radio Therapy", "Chemo", "Other", "TP" (OptCancer(0) to
// OptCancer(4)) the same way.
void batchOptions(QWidget *parent, QBoxLayout *layout, QButtonGroup *group, std::array<QRadioButton *, 5> &options);
// Only TWK sees "Radio Therapy", "Other" and "TP".
void showClientBatchOptions(const std::array<QRadioButton *, 5> &options, const QString &client);
// The batch option the letter names: 0 "Hemo", 2 "Chemo", else -1.
int letterBatchChoice(const std::array<QRadioButton *, 5> &options);
// Takes the choice off an option of a group that may be left with none chosen.
void uncheck(QButtonGroup *group, QAbstractButton *button);

// The type combo's items: the case-type groups at the clients that use them, else the
// membership types.
void fillTypes(QComboBox *combo, const QString &client);

// The pick-state picture of a list's first column: 0 an empty box, 1 a ticked box, 2 a filled box.
QPixmap markPicture(int state);

} // namespace transmittalFrames
