// The shared message box as the handlers show it: with one of the stage controller's
// continuations. Nothing is shown while the box does not exist.
#pragma once

#include <string>

#include "ui/wb_menu.h"

// A box already open shows the new text and runs the new continuation instead.
void ShowBoxThen(const std::string& text, TNotifyEvent continuation);
// The box closes into the one quit path; `first`, when given, runs just before it.
void ShowQuitBox(const std::string& text, TNotifyEvent first = nullptr);
// Set by the program when it runs without a display, where nobody can answer a box: a box that
// ends the game then writes its text where the desktop's messages go (stderr) and the quit path
// runs at once.
inline bool QuitBoxesAtOnce = false;
// The box closes into the login window, which takes input again.
void ShowLoginBox(const std::string& text);
