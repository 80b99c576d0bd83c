/*
 * Checks the loaders that turn ini files and font order tables on disk into process-wide settings
 * and conversion tables. The tests write their input into the data or program folder, run a loader
 * and compare the globals it filled. The font tests also search the error log, which has to be
 * open before the loader runs. Since those globals outlive a test, the tear-downs put them back.
 */
#include "app/settings_files.h"

#include <gtest/gtest.h>

#include "app/font_order.h"
#include "app/tests/shell_fixture.h"
#include "base/file_log.h"
#include "base/gb_big5.h"
#include "gfx/text_setting.h"
#include "platform/files.h"
#include "world/skills/kongfu_test.h"

namespace {

class SettingsFilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LanguageType = 0;
    TestSetting = {};
    KongFuTest = {};
    TraditionalTextSetting = 0;
  }
  ShellFolder folder;
};

TEST_F(SettingsFilesTest, TheLanguageTypeComesFromTheDataFolder) {
  ReadLanguageType();
  EXPECT_EQ(LanguageType, 0);
  folder.WriteDataFile("version/PLOVEVer.ini", "[LanguageType]\r\nType=2\r\n");
  ReadLanguageType();
  EXPECT_EQ(LanguageType, 2);
}

TEST_F(SettingsFilesTest, GameSettingIsReadFromTheProgramFolderAndWrittenBack) {
  folder.WriteProgramFile("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=1\r\n");
  LoadGameSetting();
  EXPECT_EQ(TraditionalTextSetting, 1);
  TraditionalTextSetting = 0;
  SaveGameSetting();
  EXPECT_EQ(folder.dir.Read("zazor/GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");
}

TEST_F(SettingsFilesTest, TestSettingsAreLookedUpInTheWorkingFolderOnly) {
  const std::string ini =
      "[SpWugon]\r\nSp_Wugon_Open=1\r\nSp_Wugon_ProcessTime=7\r\n"
      "[KongFuTest]\r\nPlaying_KongFuF_Open=1\r\nTest_KongFuFSPLV=12\r\n[Other]\r\nx=1\r\n";
  folder.WriteDataFile("setting/Setting.ini", ini);  // the data folder is not looked at
  LoadTestSettings();
  EXPECT_EQ(TestSetting.spWugonOpen, 0);
  folder.WriteProgramFile("setting/Setting.ini", ini);  // the working folder
  LoadTestSettings();
  EXPECT_EQ(TestSetting.spWugonOpen, 1);
  EXPECT_EQ(TestSetting.spWugonProcessTimeMs, 7000);
  EXPECT_TRUE(KongFuTest.open);
  EXPECT_EQ(KongFuTest.level, 12);
}

TEST_F(SettingsFilesTest, AProcessTimeTooLongForMillisecondsIsHeldAtTheLimit) {
  // 9,999,999 seconds would be 9,999,999,000 ms, beyond the 2,147,483,647 an int32_t holds, so the
  // value is clamped instead of wrapping.
  folder.WriteProgramFile("setting/Setting.ini", "[SpWugon]\r\nSp_Wugon_ProcessTime=9999999\r\n");
  LoadTestSettings();
  EXPECT_EQ(TestSetting.spWugonProcessTimeMs, INT32_MAX);
}

// XORs every byte with the mask, so applying it twice gives the text back. Callers mask each line
// separately and add the line breaks unmasked, which lets the loader split the lines before
// decoding them.
std::string Masked(std::string text) {
  for (char& c : text) c = char(uint8_t(c) ^ kFontOrderMask);
  return text;
}

class FontOrderTest : public SettingsFilesTest {
 protected:
  void SetUp() override { OpenClientLogs(folder.Program()); }
  void TearDown() override {
    CloseClientLogs();
    FillConversionTables();
  }
  std::string ErrorLog() const {
    std::string all;
    for (const std::string& name : platform::ListDirectory(folder.Program() + "log")) {
      if (name.rfind("ErrorLog", 0) == 0) all += folder.dir.Read("zazor/log/" + name);
    }
    return all;
  }
};

TEST_F(FontOrderTest, BothTablesPatchTheConversionTables) {
  // The index is decimal and the value hexadecimal. A third field earns an error line, yet the
  // first two still count, so entry 13000 is patched.
  folder.WriteDataFile("dat/FontAr.dat", Masked("5,a4a1") + "\r\n" + Masked("13000,4142,extra") +
                                             "\r\n" + Masked("x"));
  // Hexadecimal 10000 is 65536, one more than a 16-bit entry can hold, and is stored as
  // kNoCounterpart.
  folder.WriteDataFile("dat/FontAr_BIG5.dat",
                       Masked("7,B0A1") + "\r\n" + Masked("14757,10000") + "\r\n");
  LoadFontOrderTables();
  EXPECT_EQ(GBToBig5Table()[5], 0xA4A1);
  EXPECT_EQ(GBToBig5Table()[13000], 0x4142);
  EXPECT_EQ(Big5ToGBTable()[7], 0xB0A1);
  EXPECT_EQ(Big5ToGBTable()[14757], kNoCounterpart);
  EXPECT_NE(ErrorLog().find("LUMEK_Read(dat\\FontAr.dat) SpitCount > 2"), std::string::npos);
}

TEST_F(FontOrderTest, RefusedAndMalformedLinesAreSkippedWithAnErrorLine) {
  const uint16_t before = GBToBig5Table()[3];
  // Index 13001 is one past the last entry patched above. Unreadable numbers become -1, and the
  // log prints values in decimal: 0x4142 is 16706. The good fourth line must still be applied.
  folder.WriteDataFile("dat/FontAr.dat", Masked("13001,4142") + "\r\n" + Masked("3,zz") + "\r\n" +
                                             Masked("q,4142") + "\r\n" + Masked("4,4344") + "\r\n");
  // The second table may be empty but has to exist, because a missing one stops both from loading.
  folder.WriteDataFile("dat/FontAr_BIG5.dat", "");
  LoadFontOrderTables();
  EXPECT_EQ(GBToBig5Table()[3], before);
  EXPECT_EQ(GBToBig5Table()[4], 0x4344);
  const std::string log = ErrorLog();
  for (const char* line : {"AddGBOrder is Error!(fileindex=0, GBOrder[13001]=16706)",
                           "AddGBOrder is Error!(fileindex=1, GBOrder[3]=-1)",
                           "AddGBOrder is Error!(fileindex=2, GBOrder[-1]=16706)"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

TEST_F(FontOrderTest, AMissingTableLoadsNeither) {
  folder.WriteDataFile("dat/FontAr.dat", Masked("5,4142") + "\r\n");
  const uint16_t before = GBToBig5Table()[5];
  LoadFontOrderTables();
  EXPECT_EQ(GBToBig5Table()[5], before);
  EXPECT_NE(ErrorLog().find("LUMEK_Read(dat\\FontAr.dat) -> Do Not Find File!"), std::string::npos);
}

}  // namespace
