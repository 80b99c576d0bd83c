// The texts some items ask for before they act: the writing firework's characters, the wish to
// hang on a wish tree and the name of the player to hunt. The item use opens the shared text
// box; these are its continuations (confirmed is true for OK).
#pragma once

#include <string>
#include <string_view>

// Confirmed with a text: the firework writes it; cancelled: the firework goes back into the
// quick-use slot it was taken from.
void FireworkTextEntered(bool confirmed, const std::string& text);
// A wish that is not blank waits for a press on a wish tree under the wish cursor.
void WishTextEntered(bool confirmed, const std::string& text);
// A known player other than the own role is hunted with the item the use stored.
void HuntNameEntered(bool confirmed, const std::string& text);

// The text without the blanks (bytes up to 0x20) and ideographic spaces at either end.
std::string TrimWideSpaces(std::string_view text);
