// The client's text setting, held here until the application shell owns it: 0 shows
// simplified characters, 1 traditional ones. The shell reads it from "GameSetting.ini" at start;
// the command panel switches it and then applies it to the fonts.
#pragma once

#include <cstdint>

inline int32_t TraditionalTextSetting = 0;

// Writes the setting to "GameSetting.ini" in the installation folder, section
// "ChineseTranslate", key "ChineseType", when that file exists; otherwise does nothing.
void SaveTextSetting(int32_t setting);
