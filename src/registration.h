#pragma once

// The program's start-up registration: every subsystem's screens and services under their
// names (screenNames.h), for the others to open. The main window adds its own when it is made.
namespace program {

void registerScreens();

// Hands the session the database's stored procedures, schema steps and demonstration data, which
// it applies to each database it opens.
void installDatabaseParts();

// The start-up's parts as the program runs them: the database parts above, the components of the
// connection chain, the main window and the menu procedures of the rights.
void installStartupParts();

} // namespace program
