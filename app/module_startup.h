// What runs before the main window exists, and the first loads of the main window's creation:
// the roots, the locale, the logs, the forbidden-word filter, the program version and the
// small tables the client cannot start without.
#pragma once

#include <string>

// Fixes the data roots, detects the locale, creates the forbidden-word filter and opens the
// three logs (in the folder "log" of the working directory).
void ModuleStartup();
// Frees what ModuleStartup created, in the same order.
void ModuleShutdown();

// Loads what the client needs before it shows anything. On failure answers false and sets
// `message` to what the player is told before the program ends with exit code 1.
bool LoadStartupTables(std::string& message);
