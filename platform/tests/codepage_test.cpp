#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

// Quoted Chinese literals are GBK bytes at run time; Big5 bytes are spelled out.
const std::string kGbkGuojia = "国家";               // B9 FA BC D2
const std::string kBig5Guojia = "\xB0\xEA\xAE\x61";  // 國家

TEST(MultiByteToWideTest, DecodesEachCodePage) {
  struct Case {
    int codePage;
    std::string text;
    std::u16string expected;
  };
  const std::vector<Case> cases = {
      {kCodePageGbk, kGbkGuojia, u"国家"},
      {kCodePageGbk, "\xB9\xFA\xBC\xD2", u"国家"},
      {kCodePageBig5, kBig5Guojia, u"國家"},
      {kCodePageUtf8, "\xE5\x9B\xBD", u"国"},
      {kCodePageGbk, "", u""},
      {kCodePageBig5, "", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultiByteToWide(c.codePage, c.text), c.expected) << c.codePage << " " << c.text;
  }
}

TEST(MultiByteToWideTest, ConvertsPastEmbeddedZeroBytes) {
  std::string text = "a\0"s + "国" + "\0b"s;
  EXPECT_EQ(MultiByteToWide(kCodePageGbk, text), u"a\0国\0b"s);
  EXPECT_EQ(WideToMultiByte(kCodePageGbk, u"a\0国\0b"s), text);
}

// Malformed input must neither crash, loop nor read on: each bad character gives one '?' and the
// text around it survives.
TEST(MultiByteToWideTest, MalformedBytesBecomeDefaultCharacters) {
  struct Case {
    int codePage;
    std::string text;
    std::u16string expected;
  };
  const std::vector<Case> cases = {
      {kCodePageGbk, "\x81", u"?"},      // lone lead byte at the end
      {kCodePageGbk, "ab\xB9", u"ab?"},  // character cut off
      {kCodePageGbk, "\xFF!", u"?!"},    // never a lead byte
      {kCodePageGbk, "\x81 x", u"? x"},  // lead byte without a trail byte
      {kCodePageGbk, "\xB9\xFA\xFF\xB9\xFA", u"国?国"},
      {kCodePageBig5, "\xFF!", u"?!"},
      {kCodePageBig5, "\xFF", u"?"},
      {kCodePageBig5, "\xB0", u"?"},
      {kCodePageBig5, "\xB0\x20", u"? "},
      {kCodePageUtf8, "\xC3", u"?"},      // truncated sequence
      {kCodePageUtf8, "a\x80!", u"a?!"},  // stray continuation byte
      {kCodePageUtf8, "\xFF\xFE", u"??"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultiByteToWide(c.codePage, c.text), c.expected) << c.codePage << " " << c.text;
  }
}

TEST(MultiByteToWideTest, GbkEuroSignOfTheWindowsCodePage) {
  // 0x80 is the one single byte above ASCII that code page 936 assigns.
  EXPECT_EQ(MultiByteToWide(kCodePageGbk, "\x80"), u"\u20AC");
}

TEST(WideToMultiByteTest, CharactersTheTargetLacksBecomeOneDefaultCharacterEach) {
  struct Case {
    int codePage;
    std::u16string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {kCodePageBig5, u"國家", kBig5Guojia},
      {kCodePageGbk, u"国家", kGbkGuojia},
      {kCodePageBig5, u"国家", "?\xAE\x61"},   // 国 has no Big5 code
      {kCodePageGbk, u"a\U0001F600b", "a?b"},  // a surrogate pair is one character
      {kCodePageGbk, u"a\xD800!", "a?!"},      // a lone surrogate
      {kCodePageBig5, u"\xDC00", "?"},
      {kCodePageUtf8, u"国", "\xE5\x9B\xBD"},
      {kCodePageBig5, u"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToMultiByte(c.codePage, c.text), c.expected) << c.codePage;
  }
}

TEST(Utf8GbkTest, ConvertsBothWays) {
  EXPECT_EQ(GbkToUtf8(kGbkGuojia), "\xE5\x9B\xBD\xE5\xAE\xB6");
  EXPECT_EQ(Utf8ToGbk("\xE5\x9B\xBD\xE5\xAE\xB6"), kGbkGuojia);
  EXPECT_EQ(GbkToUtf8("plain"), "plain");
  EXPECT_EQ(GbkToUtf8(""), "");
  EXPECT_EQ(Utf8ToGbk(""), "");
  EXPECT_EQ(Utf8ToGbk("x\xF0\x9F\x98\x80y"), "x?y");  // not in GBK
  EXPECT_EQ(Utf8ToGbk("x\xE5\x9By"), "x?y");          // cut-off sequence
}

// "头发" reads 頭髮 as a phrase; character by character 发 takes its first form, 發. Likewise
// 乾隆 keeps 乾 as a phrase but the character alone becomes 干.
TEST(ChineseMappingTest, MapsCharacterByCharacterNotByPhrase) {
  struct Case {
    std::string (*map)(std::string_view);
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {MapToTraditional, "国家", "國家"},
      {MapToTraditional, "头发", "頭發"},
      {MapToTraditional, "abc 123", "abc 123"},
      {MapToTraditional, "", ""},
      {MapToSimplified, "國家", "国家"},
      {MapToSimplified, "乾隆", "干隆"},
      {MapToSimplified, "", ""},
      // The other form lies outside GBK, so the character stays.
      {MapToSimplified, "鰆魚", "鰆鱼"},
      {MapToTraditional, "鲃", "鲃"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.map(c.text), c.expected) << GbkToUtf8(c.text);
  }
}

TEST(ChineseMappingTest, KeepsEmbeddedZeroBytesAndSurvivesGarbage) {
  EXPECT_EQ(MapToTraditional("国\0国"s), "國\0國"s);
  EXPECT_EQ(MapToSimplified("\x81"), "?");
  EXPECT_EQ(MapToTraditional("国\xFF国\x81"), "國?國?");
}

class SystemLocaleTest : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
    SetSystemLocaleOverride(std::nullopt);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemLocaleTest, ReadsTheFirstSetVariable) {
  using Value = std::optional<std::string>;
  struct Case {
    Value lcAll, lcCtype, lang;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"zh_TW.UTF-8", "en_US.UTF-8", "en_US.UTF-8", false},
      {"en_US.UTF-8", "zh_TW.Big5", "zh_TW.Big5", true},
      {std::nullopt, "zh_HK.UTF-8", "en_US", false},
      {"", "", "zh_MO", false},  // empty counts as unset
      {std::nullopt, std::nullopt, "zh_TW@radical", false},
      {std::nullopt, std::nullopt, "zh_CN.GB2312", true},
      {std::nullopt, std::nullopt, "zh_TWX", true},
      {std::nullopt, std::nullopt, "C.UTF-8", true},
      {std::nullopt, std::nullopt, "en_US.UTF-8", true},
      {std::nullopt, std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    Set("LC_ALL", c.lcAll);
    Set("LC_CTYPE", c.lcCtype);
    Set("LANG", c.lang);
    EXPECT_EQ(SystemLocaleIsSimplifiedChinese(), c.expected)
        << c.lcAll.value_or("-") << " " << c.lcCtype.value_or("-") << " " << c.lang.value_or("-");
  }
}

TEST_F(SystemLocaleTest, OverrideWinsUntilCleared) {
  Set("LC_ALL", "zh_TW.UTF-8");
  SetSystemLocaleOverride(true);
  EXPECT_TRUE(SystemLocaleIsSimplifiedChinese());
  Set("LC_ALL", "zh_CN.UTF-8");
  SetSystemLocaleOverride(false);
  EXPECT_FALSE(SystemLocaleIsSimplifiedChinese());
  SetSystemLocaleOverride(std::nullopt);
  EXPECT_TRUE(SystemLocaleIsSimplifiedChinese());
}

}  // namespace
}  // namespace platform
