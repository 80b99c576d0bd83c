/*
 * Checks how a player record becomes the lines of the attribute window and the text of the monitor
 * file. Each test patches fields into a zeroed record by byte offset, sends it through
 * HandleAttributeView or the dispatcher, and reads back what the hooks recorded. The hooks also
 * answer the two monitor questions, so a test switches the file on by setting their fields.
 * Program path and clock are overridden to keep the file in a temporary folder and its date fixed.
 */
#include "handlers/core/attribute_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"

namespace {

class ViewHooks : public ShellPort {
 public:
  // Keeps the last call's lines and count, while views counts the calls, so a test can tell a
  // dropped message from one shown with the same content.
  void ShowAttributeLines(const std::vector<std::string>& shown, int32_t count) override {
    lines = shown;
    lineCount = count;
    ++views;
  }
  bool GmWatchOn() const override { return watch; }
  int32_t GmMonitorValue() const override { return value; }

  std::vector<std::string> lines;
  // Starts at -1, a value that tells "not shown yet" from a count of 0.
  int32_t lineCount = -1;
  int views = 0;
  bool watch = false;
  int32_t value = 0;
};

// A player record of 5678 bytes whose fields the tests set by offset.
class PlayerRecord {
 public:
  PlayerRecord() : bytes_(kPlayerRecordBytes, '\0') {}
  PlayerRecord& At(size_t at, const std::string& field) {
    // Overwrites in place, so the record keeps its length as long as the field ends inside it; a
    // field running past the end would lengthen the record.
    bytes_.replace(at, field.size(), field);
    return *this;
  }
  std::string Message(uint8_t sub = 1) const { return std::string(1, char(sub)) + bytes_; }

 private:
  std::string bytes_;
};

std::string HighSkillEntry(uint8_t tier, uint8_t skill, uint16_t level, int32_t experience) {
  // One entry takes 8 bytes: tier, skill, a two-byte level and a four-byte experience.
  return Bytes{tier, skill}.U16(level).I32(experience).str();
}

class AttributeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer takes ownership of the hooks; the fixture keeps a plain pointer for setting and
    // reading them.
    hooks = &LayerAnswer<ShellPort>(std::make_unique<ViewHooks>());
    // The monitor file is looked for beside this program path, in the temporary folder itself.
    platform::SetProgramPathOverride(folder.Path() + "/client");
    platform::SetLocalTimeSource([] { return platform::LocalTime{2026, 3, 4, 5, 6, 7, 8}; });
  }
  void TearDown() override {
    // Path and clock overrides are global, so they are taken back here lest a later test inherit
    // them.
    platform::SetProgramPathOverride("");
    platform::SetLocalTimeSource(nullptr);
    FreeAllGlobals();
  }
  bool HasLine(const std::string& line) const {
    return std::find(hooks->lines.begin(), hooks->lines.end(), line) != hooks->lines.end();
  }
  std::string Monitor() const {
    std::string text;
    platform::ReadWholeFile(folder.Path() + "/TAL_GM_monitor.txt", text);
    return text;
  }

  TempDir folder;
  ViewHooks* hooks = nullptr;
};

TEST(HighSkillLineTest, TierAndSkillWordsWithTheLevelPercent) {
  struct Case {
    std::string entry;
    std::string line;
  };
  // The percentage is the experience times 100 over what the level needs: 80 of 160 at level 0
  // gives 50, 1000 of 250 at level 1 gives 400. A tier word or a skill word alone is enough for a
  // line; with neither, the line is empty.
  const Case cases[] = {
      {HighSkillEntry(1, 0, 10, 700), "(日) 等级:10/35%"},
      {HighSkillEntry(0, 3, 0, 80), "_织布 等级:0/50%"},
      {HighSkillEntry(3, 11, 1, 1000), "(星)_厨师 等级:1/400%"},
      {HighSkillEntry(0, 0, 10, 700), ""},
      {HighSkillEntry(4, 12, 10, 700), ""},
      // An experience whose x 100 leaves 32 bits still gives its percentage.
      {HighSkillEntry(2, 1, 0, 2000000000), "(月)_伐木 等级:0/1250000000%"},
      {HighSkillEntry(2, 1, 0, -160), "(月)_伐木 等级:0/-100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHighSkillLine(c.entry), c.line);
}

TEST_F(AttributeViewTest, ARecordWithoutArtsListsFourHundredItemLines) {
  PlayerRecord record;
  record.At(0, Bytes().I32(5001).str()).At(4, Bytes{2}.Raw("AB").str());
  // Three item entries of 5 bytes each: two blank ones, then id 7 with 9 as its last byte. The
  // third line under the heading must therefore show them.
  record.At(645, Bytes().U16(0).U16(0).U8(0).U16(0).U16(0).U8(0).U16(7).U16(0).U8(9).str());
  HandleAttributeView(record.Message());
  ASSERT_EQ(hooks->views, 1);
  EXPECT_EQ(hooks->lines.front(), "\t玩家姓名:AB");
  EXPECT_EQ(hooks->lines[1], "玩家ID:5001");
  EXPECT_TRUE(HasLine("=== 拥有武功数量累计:0"));
  const auto items = std::find(hooks->lines.begin(), hooks->lines.end(), "----- 物品 -----");
  ASSERT_NE(items, hooks->lines.end());
  EXPECT_EQ(hooks->lines.end() - items - 1, 400);
  EXPECT_EQ(*(items + 3), ":7   保存度:9");
  // The count handed to the window is far smaller than the list, which holds 400 item lines alone.
  EXPECT_EQ(hooks->lineCount, 64 + 1);
}

TEST_F(AttributeViewTest, OptionalLinesCountTowardsTheLineCount) {
  PlayerRecord record;
  double date = 46000.5;
  std::string dateBytes(8, '\0');
  std::memcpy(dateBytes.data(), &date, 8);
  record.At(3840, dateBytes);
  // The middle entry has neither tier nor skill and yields no line, so three entries add two
  // lines.
  record.At(3712, HighSkillEntry(1, 0, 10, 700) + HighSkillEntry(0, 0, 1, 1) +
                      HighSkillEntry(0, 3, 0, 80));
  // An art entry is 9 bytes: a flag byte, a two-byte level, four bytes and a two-byte id. This one
  // lies one entry past offset 367.
  record.At(367 + 9, Bytes{1}.U16(12).I32(0).U16(1501).str());
  record.At(4646, Bytes{1}.U16(3).I32(0).U16(1502).str());
  HandleAttributeView(record.Message());
  EXPECT_TRUE(HasLine("(日) 等级:10/35%"));
  EXPECT_TRUE(HasLine("_织布 等级:0/50%"));
  EXPECT_TRUE(HasLine("特殊武功1:1501 "));
  EXPECT_TRUE(HasLine("特殊武功2等级:3"));
  EXPECT_TRUE(HasLine("=== 拥有武功数量累计:2"));
  EXPECT_EQ(hooks->lineCount, 64 + 1 + 2 + 2);
}

TEST_F(AttributeViewTest, OtherFirstBytesLeaveTheWindowAloneAndShortRecordsAreDropped) {
  HandleAttributeView(PlayerRecord().Message(2));
  EXPECT_EQ(hooks->views, 0);
  EXPECT_THROW(HandleAttributeView(std::string(1, char(1))), RangeError);
  EXPECT_NO_THROW(HandleAttributeView("")) << "a message of its code alone is skipped quietly";
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // Of the 5000 bytes the first is the sub-code, which is why the log speaks of a record of 4999.
  // The dispatcher logs the error instead of passing it on.
  DispatchLogged(172, PlayerRecord().Message().substr(0, 5000));
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(hooks->views, 0);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("message 172, first byte 1 (5000 bytes) dropped: player record of 4999 bytes"),
            std::string::npos)
      << log;
}

TEST_F(AttributeViewTest, TheMonitorFileGrowsByABlockAndEmptiesAtValueZero) {
  PlayerRecord record;
  record.At(4, Bytes{2}.Raw("AB").str()).At(645, Bytes().U16(7).U16(0).U8(9).str());
  HandleAttributeView(record.Message());
  EXPECT_FALSE(platform::FileExists(folder.Path() + "/TAL_GM_monitor.txt")) << "the monitor is off";
  hooks->watch = true;
  hooks->value = 5;
  HandleAttributeView(record.Message());
  HandleAttributeView(record.Message());
  const std::string text = Monitor();
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text. Second 7 and millisecond 8 are printed as "7.8", without padding.
  EXPECT_EQ(text.rfind("今天是2026年3月4日现在是5时6分7.8秒\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n\n玩家姓名：AB\r\n"), std::string::npos);
  EXPECT_NE(text.find("特殊武功１：0\r\n"), std::string::npos);
  EXPECT_NE(text.find("特殊武功10等级：0\r\n"), std::string::npos);
  EXPECT_NE(text.find("----- 物品 -----\r\n:7   保存度:9\r\n　\r\n　\r\n"), std::string::npos);
  // Starting at byte 10 skips the heading at the start, so a hit proves that the second call
  // appended.
  EXPECT_NE(text.find("今天是", 10), std::string::npos) << "two blocks";
  hooks->value = 0;
  HandleAttributeView(record.Message());
  EXPECT_EQ(Monitor(), "");
  // All four records reached the window, whatever the monitor settings were.
  EXPECT_EQ(hooks->views, 4);
}

}  // namespace
