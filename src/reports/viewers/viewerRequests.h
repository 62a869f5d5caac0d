#pragma once

namespace reports {

// Registers the report viewers frmView, frmView2, frmView3 and the Claim Form 2 window
// frmViewForm2 under their names; a name registered already (a test's stand-in) keeps its opener.
void registerViewers();

} // namespace reports
