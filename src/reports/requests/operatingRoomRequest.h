#pragma once

#include <QString>

namespace reports::requests {

// What the operating-room dialog last asked for: the monthly operations report reads it while
// it loads, the dialog being open behind the viewer.
struct OperatingRoomRequest
{
    QString ReportDate; // "MM/dd/yyyy"
    QString SectionID;  // the section code, at most two characters
};

OperatingRoomRequest &operatingRoomRequest();

} // namespace reports::requests
