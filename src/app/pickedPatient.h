#pragma once

#include <QString>

// The picked hospital and admission numbers: the patient search writes them on a pick, the
// main window's Form 1 command sets them before it opens the Form 1 entry, which reads them.
namespace pickedPatient {

QString &hospNum();
QString &idNum();

} // namespace pickedPatient
