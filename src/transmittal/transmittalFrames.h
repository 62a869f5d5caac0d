#pragma once

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The frames the transmittal entry and the TB-DOTS transmittal share.
namespace transmittalFrames {

// "&1. Admission No. Entry": the number box (ten characters) and its Add button.
QGroupBox *admissionEntry(QWidget *parent, QLineEdit *&txtAdmNum, QPushButton *&cmdAdd);
// "&3. Transmittal Date": the date picker, shown MM/dd/yyyy with a calendar.
QGroupBox *transmittalDate(QWidget *parent, QDateEdit *&dpTransDate);

} // namespace transmittalFrames
