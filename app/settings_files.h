// The small settings files read at start: the language type, the simplified/traditional text
// choice (written back at shutdown) and the two effective sections of the test settings.
#pragma once

#include <cstdint>

// 2 selects the alternative agreement text and login background.
inline int32_t LanguageType = 0;

// The effective keys of "setting\Setting.ini" (the skill-show speed override goes to the
// skill shows' own holder, KongFuTest).
struct TestSettings {
  uint8_t spWugonOpen = 0;
  int32_t spWugonProcessTimeMs = 0;  // stored in the file in seconds
};
inline TestSettings TestSetting;

// "version\PLOVEVer.ini" in the data folder, [LanguageType] Type.
void ReadLanguageType();
// "GameSetting.ini" in the program folder, [ChineseTranslate] ChineseType, into the text
// setting; creates an empty file when there is none.
void LoadGameSetting();
// Writes the current text setting back when the file exists.
void SaveGameSetting();
// "setting\Setting.ini" relative to the working folder, only when it exists.
void LoadTestSettings();
