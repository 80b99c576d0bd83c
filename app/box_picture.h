// The desktop's message boxes as the game draws them (platform/message_box_sdl.h): the text in
// the game's own font, in lines that break between words, on a framed panel above its buttons.
#pragma once

#include <string>

#include "platform/message_box_sdl.h"

// The text is in the system code page. No picture while the fonts are not loaded.
platform::BoxPicture PaintBox(const std::string& text, platform::BoxButtons buttons);
