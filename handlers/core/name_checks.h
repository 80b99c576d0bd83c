// The forbidden-word test that every text the client sends goes through, and the masking of
// chat lines.
#pragma once

#include <string>
#include <string_view>

// Twb_StageCtrl.HasDirtyWord: true when the text holds a word of the forbidden-word list; the
// servers whose band of the role record's value is 3 or 4 skip the test.
bool HasDirtyWord(std::string_view text);
// Twb_StageCtrl.CheckNameAllowed, the test of the role, pet, child, organisation and sect names:
// not empty, no blank or control byte outside double-byte characters, not "系统", only
// characters a name may hold, and no forbidden word.
bool CheckNameAllowed(std::string_view name);
// Twb_ControlForm.MaskDirtyWords: each listed word found in the upper-case copy is cut out of
// the copy and, at the same place, out of the text (at most 101 times a word); a text without a
// forbidden word comes back as it is.
std::string MaskDirtyWords(const std::string& text, const std::string& upperText);
