#pragma once

#include "platform/db/loadedRows.h"

#include <QString>

namespace db {
class Connection;
}

// A confinement's admitting membership type (Solvanta.tbMedAdmSolvantaType) as a screen's
// "Update Admitting Solvanta Type" box shows it: on the claim entry screens and on Form 1. The box
// remembers the stored type it showed, so that "Update" never writes a code the clerk left as it
// was over one another workstation stored after the box was filled.
class AdmittingTypeBox
{
public:
    struct Type
    {
        QString code, description; // both empty when none is stored
    };

    // Reads the confinement's stored type and remembers it as the box now shows it.
    Type load(db::Connection &cn, const QString &idNum);
    // Remembers the stored type as the box now shows it, where the screen reads the code itself;
    // called before that read, so that a change made in between refuses the next "Update".
    void remember(db::Connection &cn, const QString &idNum);

    enum class Outcome {
        Updated, // what the box holds is stored: written, or left as the box loaded it
        Refused, // the stored type moved since the box loaded it: nothing was written
    };
    // "Update" with the box's code (stored trimmed, in capitals): written only when it is not the
    // code the box loaded, and only while the stored type is the one loaded. A refusal writes
    // nothing; the screen then tells the clerk refusedText() and fills the box again.
    Outcome update(db::Connection &cn, const QString &idNum, const QString &code);
    // Stores the code with no check and remembers it: a new direct filing's type, stored inside
    // the filing's first save under the number that save has just drawn.
    void store(db::Connection &cn, const QString &idNum, const QString &code);

    static QString refusedText();

private:
    db::LoadedRows m_loaded;
};
