// The shared message box as the handlers show it: with one of the stage controller's
// continuations. Nothing is shown while the box does not exist.
#pragma once

#include <string>

#include "ui/wb_menu.h"

// A box already open shows the new text and runs the new continuation instead.
void ShowBoxThen(const std::string& text, TNotifyEvent continuation);
// The box closes into the one quit path.
void ShowQuitBox(const std::string& text);
// The box closes into the login window, which takes input again.
void ShowLoginBox(const std::string& text);
