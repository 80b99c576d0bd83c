/*
 * Runs a truth table through IsSimplifiedChinese, putting each row's setting and locale in place
 * before the call.
 */
#include "gfx/simplified_chinese.h"

#include <gtest/gtest.h>

#include "gfx/text_setting.h"
#include "platform/codepage.h"

namespace {

// Kind 0 follows the client's setting whatever the locale; other kinds follow the locale
// whatever the setting.
TEST(SimplifiedChineseTest, KindChoosesSettingOrLocale) {
  struct Case {
    uint8_t kind;
    int32_t setting;
    bool simplifiedLocale;
    bool expected;
  };
  // Setting 0 stands for simplified text, as the first row shows; kinds 7 and 255 answer as kind 1
  // does.
  const Case cases[] = {
      {0, 0, false, true}, {0, 1, true, false}, {1, 0, false, false},
      {1, 1, true, true},  {7, 1, true, true},  {255, 0, false, false},
  };
  // The setting outlives the test, so it is put back after the loop.
  const int32_t saved = TraditionalTextSetting;
  for (const Case& c : cases) {
    TraditionalTextSetting = c.setting;
    platform::SetSystemLocaleOverride(c.simplifiedLocale);
    EXPECT_EQ(IsSimplifiedChinese(c.kind), c.expected)
        << int(c.kind) << " " << c.setting << " " << c.simplifiedLocale;
  }
  platform::SetSystemLocaleOverride(std::nullopt);
  TraditionalTextSetting = saved;
}

}  // namespace
