// The forbidden-word test that every text the client sends goes through.
#pragma once

#include <string_view>

// Twb_StageCtrl.HasDirtyWord: true when the text holds a word of the forbidden-word list; the
// servers whose band of the role record's value is 3 or 4 skip the test.
bool HasDirtyWord(std::string_view text);
