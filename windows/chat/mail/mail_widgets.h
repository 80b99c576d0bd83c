// What the contact and mail windows share: their pictures and buttons, notices, the masking of
// letter texts and the bird's mail-window state.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

class TRusk_Memo;
class Twb_Button;
class Twb_ScrollButton;

// A picture whose "s" variant serves the simplified-text setting.
int32_t MailPicture(const std::string& name);
Twb_Button* MakeMailButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                           int32_t width, int32_t height, TNotifyEvent click);
// The letter text of the read and write windows scrolls by display line; its thumb runs from
// 111 to 233 and follows the first shown line.
inline constexpr int32_t kLetterThumbTop = 111, kLetterThumbBottom = 233;
void ScrollLetter(TRusk_Memo& text, Twb_ScrollButton& thumb, int32_t lines);
// While the thumb is dragged: the first shown line follows it.
void LetterThumbMoved(TRusk_Memo& text, const Twb_ScrollButton& thumb);
void PlaceLetterThumb(const TRusk_Memo& text, Twb_ScrollButton& thumb);
// A notice line on the message window's strip, colour 0.
void ShowNotice(const std::string& text);
// The text with forbidden words masked.
std::string CensoredText(const std::string& text);
// 0 idle, 1 list, 2 read, 3 write; idle without the control bar.
inline constexpr uint8_t kMailListShown = 1, kMailLetterShown = 2, kMailWriting = 3;
uint8_t MailWindowState();
void SetMailWindowState(uint8_t state);
// Ends the window's modality and takes it from the window manager.
void UnregisterForm(Twb_Form& form);
