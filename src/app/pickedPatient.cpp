/*
 * Each accessor returns a reference to one function-local static, so a caller assigns through it.
 */
#include "app/pickedPatient.h"

namespace pickedPatient {

QString &hospNum()
{
    static QString value;
    return value;
}

QString &idNum()
{
    static QString value;
    return value;
}

} // namespace pickedPatient
