// The school rules window: the received record split into rule lines and punishment state, the
// pages of the master and of a reader, the requests a save sends, the punishment picker and the
// rule editor's round trip.
#include "features/society/schools/faction_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/society/org_rule_editor.h"
#include "features/society/schools/tests/school_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

using Requests = std::vector<std::string>;

struct Punish {
  uint8_t set = 0;
  int32_t low = 0, high = 0;
  uint8_t kind = 0, minutes = 0;
};

// The 1570-byte record: rules by number, punishments by criterion.
std::string Record(const std::vector<std::pair<int, std::string>>& rules,
                   const std::vector<std::pair<int, Punish>>& punishments = {}) {
  std::string record(1570, '\0');
  for (const auto& [n, text] : rules) {
    record[size_t(n - 1) * 101] = char(text.size());
    record.replace(size_t(n - 1) * 101 + 1, text.size(), text);
  }
  for (const auto& [c, p] : punishments) {
    char* b = record.data() + 1515 + 11 * (c - 1);
    b[0] = char(p.set);
    StoreLe32(b + 1, uint32_t(p.low));
    StoreLe32(b + 5, uint32_t(p.high));
    b[9] = char(p.kind);
    b[10] = char(p.minutes);
  }
  return record;
}

class FactionRuleTest : public SchoolWindowsTest {
 protected:
  TVorn_FactionRule& Open(uint8_t mode, const std::string& payload) {
    Reach<SocietyPort>().FillFactionRule(mode, payload);
    return *FactionRule;
  }
  static std::string Sent(int sub, const std::string& data) {
    return Raw({161, sub}) + data;
  }
};

TEST_F(FactionRuleTest, RulesSplitInTwoLinesAfterTheirNumber) {
  const std::string fifty(50, 'a'), hundred = std::string(49, 'b') + "甲" + std::string(49, 'c');
  TVorn_FactionRule& window =
      Open(1, Record({{1, "Be kind"}, {7, fifty}, {12, hundred}, {15, std::string(49, 'd')}}));
  EXPECT_EQ(window.Rules[1].first, "1.Be kind");
  EXPECT_EQ(window.Rules[2].first, "2.");
  EXPECT_EQ(window.Rules[7].first, "7." + std::string(49, 'a'));
  EXPECT_EQ(window.Rules[7].second, "a");
  EXPECT_EQ(window.Rules[12].first, "12." + std::string(49, 'b'));
  EXPECT_EQ(window.Rules[12].second, "甲" + std::string(48, 'c')) << "the character stays whole";
  EXPECT_EQ(window.Rules[15].first, "15." + std::string(49, 'd'));
  EXPECT_EQ(window.Rules[15].second, "");
  EXPECT_EQ(window.TitleLabel->Caption, "青城派");
  EXPECT_EQ(window.TitleLabel->Left, 277 + (144 - 48) / 2);
  EXPECT_EQ(MenuHandler->Modal, &window);
}

// Cut at every length, the rules and punishments before the cut are read and nothing after;
// a length byte beyond the 100-byte slot keeps 100 bytes.
TEST_F(FactionRuleTest, ACutRecordReadsWhatIsThere) {
  const std::string full =
      Record({{1, "one"}, {15, "last"}}, {{5, {1, -3, 9, 2, 30}}});
  for (size_t length = 0; length <= full.size(); ++length) {
    std::string zeroed = full.substr(0, length);
    zeroed.resize(full.size(), '\0');
    TVorn_FactionRule& window = Open(2, full.substr(0, length));
    // A length byte that arrived counts; the text bytes that did not read as zero.
    EXPECT_EQ(window.Rules[1].first, "1." + zeroed.substr(1, uint8_t(zeroed[0]))) << length;
    EXPECT_EQ(window.Rules[15].first, "15." + zeroed.substr(1415, uint8_t(zeroed[1414]))) << length;
    EXPECT_EQ(window.Punish.ticked[4], length > 1559) << length;
    EXPECT_EQ(window.Punish.minutes[4], length == full.size() ? 30 : 0) << length;
    window.CloseWindow();
  }
  std::string wide = Record({{3, std::string(100, 'x')}});
  wide[202] = char(200);
  EXPECT_EQ(Open(2, wide).ReceivedRule(3), std::string(100, 'x'));
}

}  // namespace
