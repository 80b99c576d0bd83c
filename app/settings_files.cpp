#include "app/settings_files.h"

#include <algorithm>

#include "app/ini_file.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "world/skills/kongfu_test.h"

namespace {

const char kTestSettingsFile[] = "setting\\Setting.ini";

}  // namespace

void ReadLanguageType() {
  const std::string fileName = DataRoot + "version\\PLOVEVer.ini";
  if (!platform::FileExists(fileName)) return;
  LanguageType = IniFile(fileName).ReadInteger("LanguageType", "Type", 0);
}

void LoadGameSetting() {
  TraditionalTextSetting = 0;
  const std::string fileName = MainRoot + "GameSetting.ini";
  if (platform::FileExists(fileName)) {
    TraditionalTextSetting = IniFile(fileName).ReadInteger("ChineseTranslate", "ChineseType", 0);
  } else {
    platform::WriteWholeFile(fileName, "");  // a failure leaves the setting at 0
  }
}

void SaveGameSetting() {
  SaveTextSetting(TraditionalTextSetting);
}

void LoadTestSettings() {
  if (!platform::FileExists(kTestSettingsFile)) return;
  const IniFile ini(kTestSettingsFile);
  TestSetting.spWugonOpen = uint8_t(ini.ReadInteger("SpWugon", "Sp_Wugon_Open", 0));
  // A number of seconds too large for milliseconds in 32 bits is held at the limit.
  const int64_t ms = int64_t(ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0)) * 1000;
  TestSetting.spWugonProcessTimeMs = int32_t(std::clamp<int64_t>(ms, INT32_MIN, INT32_MAX));
  KongFuTest.open = ini.ReadInteger("KongFuTest", "Playing_KongFuF_Open", 0) != 0;
  KongFuTest.level = ini.ReadInteger("KongFuTest", "Test_KongFuFSPLV", 0);
}
