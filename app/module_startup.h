// What runs before the main window exists and after it is gone: the roots, the locale, the
// logs, the forbidden-word filter, the keep-alive, the settings files and the frame pictures.
#pragma once

#include <string>

// Fixes the data roots, detects the locale, creates the forbidden-word filter and opens the
// three logs (in the folder "log" of the working directory), creates the keep-alive disabled,
// reads "GameSetting.ini" and "setting\Setting.ini" and makes the frame pictures.
void ModuleStartup();
// Frees what ModuleStartup created.
void ModuleShutdown();

// The tables the main window loads before it shows anything: the effect and daily-login
// tables, then the forbidden words. On failure answers false and sets `message` to what the
// player is told before the program ends with exit code 1.
bool LoadStartupTables(std::string& message);
