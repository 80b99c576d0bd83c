// The punishment page's checks, in the order the master meets them, and the 11-byte record.
#include "features/society/schools/school_punishments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Criteria ticked as the text marks them ('1'..'5'), each with kind 2 unless `kinds` is false.
PunishEdit Edit(const std::string& ticked, std::array<std::string, kRangeFields> fields,
                bool kinds = true) {
  // Each character of `ticked` is turned straight into an index with no range check, so '1' sets
  // slot 0 and '5' slot 4; any character outside '1'..'5' would write outside the arrays.
  PunishEdit edit;
  for (char c : ticked) {
    const size_t i = size_t(c - '1');
    edit.ticked[i] = true;
    // Kind 0 means that no punishment was chosen; the kind test below relies on it.
    edit.kind[i] = kinds ? 2 : 0;
    edit.minutes[i] = 5;
  }
  edit.fields = std::move(fields);
  return edit;
}

TEST(SchoolPunishments, TheChecksRefuseTheFirstFaultyField) {
  // The fields go in pairs, low then high: 0 and 1 belong to criterion 1, 2 and 3 to criterion 4,
  // 4 and 5 to criterion 5.
  const std::array<std::string, kRangeFields> good = {"1", "10", "0", "100", "-1000", "1000"};
  const struct {
    std::string ticked;
    std::array<std::string, kRangeFields> fields;
    // Index of the refused field, or -1 where the edit is accepted.
    int32_t field;
    std::string notice;
  } cases[] = {
      {"12345", good, -1, ""},
      {"5", {"", "", "", "", "-1001", "0"}, 4, "善恶值范围在-1000与1000之间"},
      {"5", {"", "", "", "", "0", "1001"}, 5, "善恶值范围在-1000与1000之间"},
      {"5", {"", "", "", "", "ab", "1"}, 4, "善恶数值不对"},
      {"5", {"", "", "", "", "1", "-"}, 5, "善恶数值不对"},
      {"5", {"", "", "", "", "", "1"}, 4, "善恶数值不对"},
      {"5", {"", "", "", "", " -12 ", " 7"}, -1, ""},
      {"1", {"10", "10", "", "", "", ""}, 0, "左边的范围数值不能大于或等于右边数值"},
      {"1", {"11", "10", "", "", "", ""}, 0, "左边的范围数值不能大于或等于右边数值"},
      {"1", {"0", "251", "", "", "", ""}, 1, "PK值不能大于250"},
      {"1", {"0", "250", "", "", "", ""}, -1, ""},
      {"4", {"", "", "0", "1000001", "", ""}, 3, "煞气数值不能大于1百万"},
      {"4", {"", "", "", "5", "", ""}, 2, "处罚范围不能空白"},
      {"4", {"", "", "5", " ", "", ""}, 3, "处罚范围不能空白"},
      // Criterion 1 is checked before 4 and 5, whatever their faults.
      {"145", {"", "1", "9", "1", "1", "0"}, 0, "处罚范围不能空白"},
      // Fields of unticked criteria are not looked at.
      {"23", {"x", "", "", "", "bad", ""}, -1, ""},
  };
  for (const auto& c : cases) {
    const auto refusal = CheckPunishments(Edit(c.ticked, c.fields));
    const std::string label = c.ticked + " " + c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2] +
                              "/" + c.fields[3] + "/" + c.fields[4] + "/" + c.fields[5];
    // An empty notice marks an accepted edit. The message may read through `refusal` because gtest
    // evaluates it only when the expectation fails, which is when a refusal exists.
    if (c.notice.empty()) {
      EXPECT_FALSE(refusal) << label << ": " << refusal->notice;
      continue;
    }
    ASSERT_TRUE(refusal) << label;
    EXPECT_EQ(refusal->field, c.field) << label;
    EXPECT_EQ(refusal->notice, c.notice) << label;
  }
}

TEST(SchoolPunishments, ATickedCriterionWithoutAKindIsRefusedLast) {
  for (const std::string ticked : {"1", "2", "5"}) {
    // The ranges 0 to 1 pass for criteria 1 and 5, so the missing kind is the one thing left to
    // refuse; it belongs to no field, hence -1.
    const auto refusal = CheckPunishments(Edit(ticked, {"0", "1", "", "", "0", "1"}, false));
    ASSERT_TRUE(refusal) << ticked;
    EXPECT_EQ(refusal->field, -1) << ticked;
    EXPECT_EQ(refusal->notice, "请选择处罚的项目") << ticked;
  }
}

TEST(SchoolPunishments, TheRecordReadsBackWhatItWrites) {
  const PunishRd punish{1, -1000, 250, 3, 120};
  const std::string bytes = PunishBytes(punish);
  // -1000 is 0xFFFFFC18, stored low byte first as 18 FC FF FF, and 250 is FA 00 00 00. The
  // explicit length 11 is needed because a plain C string would end at the first zero byte.
  EXPECT_EQ(bytes, std::string("\x01\x18\xFC\xFF\xFF\xFA\x00\x00\x00\x03\x78", 11));
  const PunishRd back = ReadPunish(bytes);
  EXPECT_EQ(back.low, -1000);
  EXPECT_EQ(back.high, 250);
  EXPECT_EQ(back.kind, 3);
  EXPECT_EQ(back.minutes, 120);
  // `set` is the first byte and `minutes` the last, so each cut loses the minutes while one byte
  // is enough to keep `set`.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const PunishRd cut = ReadPunish(bytes.substr(0, length));
    EXPECT_EQ(cut.minutes, 0) << length;
    EXPECT_EQ(cut.set, length > 0 ? 1 : 0) << length;
  }
  // Criteria without a range send 0 and 0, whatever their fields hold.
  PunishEdit edit = Edit("2", {"7", "8", "", "", "", ""});
  EXPECT_EQ(EditedPunish(edit, 2).low, 0);
  EXPECT_EQ(EditedPunish(edit, 2).high, 0);
  // EditedPunish counts criteria from 1, so criterion 1 reads fields 0 and 1 and gives 8 as its
  // high end.
  EXPECT_EQ(EditedPunish(Edit("1", {"7", "8", "", "", "", ""}), 1).high, 8);
}

TEST(SchoolPunishments, OnlySignedDigitsMakeANumber) {
  EXPECT_EQ(RangeNumber(" 42 "), 42);
  EXPECT_EQ(RangeNumber("-5"), -5);
  // Ten nines do not fit a 32-bit integer, so the text is refused instead of wrapping round.
  for (const char* text : {"", " ", "-", "4a", "a4", "--1", "1-", "9999999999"})
    EXPECT_FALSE(RangeNumber(text)) << text;
}

}  // namespace
