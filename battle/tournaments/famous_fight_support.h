// What the famous-family battle's windows share: their requests and notices, the names the
// character manager knows, and keeping one of them focused and modal while it draws.
#pragma once

#include <cstdint>
#include <string>

#include "base/short_string.h"

class Twb_Form;
class Twb_GrBasic;

// A player's name as the windows keep it: the character manager's, cut to 30 bytes; empty when
// the man is not among the known characters.
ShortString<30> FamousManName(int32_t id);
// Queues the request, whole, on the connection.
void FamousSend(std::string request);
void FamousNotice(const std::string& text);
// The own man's id.
int32_t FamousOwnId();
// Focuses the window and makes it modal unless it is both already; a focus on `companion` (the
// chooser's list pop-up, which must stay above it) is left alone.
void KeepFamousFocus(Twb_Form& window, const Twb_GrBasic* companion = nullptr);
