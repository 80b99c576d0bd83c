// What the contact and mail windows share: their pictures and buttons, notices, the masking of
// letter texts and the bird's mail-window state.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

class Twb_Button;

// A picture whose "s" variant serves the simplified-text setting.
int32_t MailPicture(const std::string& name);
Twb_Button* MakeMailButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                           int32_t width, int32_t height, TNotifyEvent click);
// A notice line on the message window's strip, colour 0.
void ShowNotice(const std::string& text);
// The text with forbidden words masked.
std::string CensoredText(const std::string& text);
// 0 idle, 1 list, 2 read, 3 write; idle without the control bar.
uint8_t MailWindowState();
void SetMailWindowState(uint8_t state);
// Ends the window's modality and takes it from the window manager.
void UnregisterForm(Twb_Form& form);
