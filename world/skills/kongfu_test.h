// The skill-show speed override of the test settings (section "KongFuTest" of
// "setting\Setting.ini"): while it is open every page step of a skill show takes the level as
// its speed factor. The shell fills it when it reads the settings at start.
#pragma once

#include <cstdint>

struct KongFuTestSetting {
  bool open = false;
  int32_t level = 0;
};
inline KongFuTestSetting KongFuTest;
