// The headquarters depot window (placed and stored devices per facility kind) and the feeding
// reward window (the value checked, sent or refused).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/sea/base/inquire_depot_form.h"
#include "features/sea/base/reward_feed_form.h"
#include "features/sea/base/sea_zone_data.h"
#include "features/sea/sea_answers.h"
#include "net/msg_fields.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/tests/item_use_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// A stock record: item, three ignored bytes, count.
std::string Stock(uint16_t item, uint16_t count) {
  // The ignored bytes are nonzero, so a reader that took one of them into the item or the count
  // would give a wrong number.
  return MsgPackWord(item) + std::string(3, '\x7F') + MsgPackWord(count);
}

// The records differ in their codes alone, because the window counts placed devices by code. The
// data is built by the same writer the sea zone uses, so no byte layout is repeated here.
std::string Zone(std::vector<uint8_t> codes) {
  std::vector<SeaZoneRecord> records;
  for (uint8_t code : codes) records.push_back({code, 100, 100, 50});
  return WriteSeaZoneData(records);
}

class DepotRewardTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    InstallSeaAnswers();
  }
  // A click on the shown button at a window point.
  static void Press(TZUL_InquireDepotForm& window, int32_t left, int32_t top) {
    // Buttons are found by their place in the window, which checks the layout along with the
    // click. The return leaves the loop before the click's effects matter to it, as a click may
    // close the window.
    for (int32_t i = 0; i < window.Children.Count(); ++i) {
      auto* button = dynamic_cast<Twb_Button*>(window.Children.Get(i));
      if (!button || button->Left != left || button->Top != top) continue;
      ASSERT_TRUE(button->Visible && button->Enabled) << left << "," << top;
      return button->OnClick();
    }
    ADD_FAILURE() << "no button at " << left << "," << top;
  }
  // The colour stays with the text here, since the reward cases compare both.
  std::vector<std::pair<std::string, int32_t>> TakeNotices() {
    auto notices = kit_->notices;
    kit_->notices.clear();
    return notices;
  }
};

// The first number is placed plus stored, the second the stored alone: three small mines placed
// and two stored give 5 and 2. Gates with none placed and four stored give 4 and 4. Item 49999
// belongs to no line and is skipped.
TEST_F(DepotRewardTest, LinesShowTotalsOfPlacedAndStoredAndBareNamesWithoutAny) {
  // Three small mines and a fort placed, a gate code and an unknown code not listed.
  OpenInquireDepot(Zone({60, 60, 30, 60, 99}));
  ASSERT_TRUE(Reach<SeaPort>().DepotWindowExists());
  TZUL_InquireDepotForm& window = *InquireDepotForm;
  EXPECT_FALSE(window.Visible && Handler().Modal == &window) << "shown when the stock arrives";
  Reach<SeaPort>().SetDepotData(Stock(49057, 2) + Stock(49053, 0) + Stock(49999, 9) +
                                Stock(49055, 4));
  EXPECT_EQ(Handler().Modal, &window);
  char mines[64], fort[64], gates[64];
  // The widths of snprintf count bytes and not characters, so the expected lines are built with
  // the same kind of format instead of counted spaces.
  std::snprintf(mines, sizeof mines, "%-20s%-14s%-14s", "小水雷", "5", "2");
  std::snprintf(fort, sizeof fort, "%-20s%-14s%-14s", "炮塔碉堡", "1", "0");
  std::snprintf(gates, sizeof gates, "%-20s%-14s%-14s", "水闸门", "4", "4");
  EXPECT_EQ(window.Lines[4], mines);
  EXPECT_EQ(window.Lines[0], fort);
  EXPECT_EQ(window.Lines[2], gates);
  EXPECT_EQ(window.Lines[1], "炮台") << "nothing placed or stored: the bare name";
  EXPECT_EQ(window.Lines[3], "大水雷");
}

TEST_F(DepotRewardTest, TotalsStopAtTheLargest16BitValueAndACutRecordEndsTheStock) {
  OpenInquireDepot(Zone({40}));
  TZUL_InquireDepotForm& window = *InquireDepotForm;
  window.ReadStock(Stock(49054, 65535) + Stock(49056, 3) + Stock(49053, 7).substr(0, 6));
  EXPECT_EQ(window.Total[1], 65535);
  EXPECT_EQ(window.Stock[3], 3);
  EXPECT_EQ(window.Stock[0], 0) << "the cut record is not read";
  // The page-down, page-up and close buttons where the layout puts them.
  Press(window, 516, 307);
  EXPECT_EQ(window.Page, 1);
  // Page 1 is the last, so a second press changes nothing.
  Press(window, 516, 307);
  EXPECT_EQ(window.Page, 1);
  Press(window, 516, 85);
  EXPECT_EQ(window.Page, 0);
  Press(window, 559, 25);
  Handler().Tick();
  EXPECT_FALSE(Reach<SeaPort>().DepotWindowExists());
}

// There are three kinds of refusal. Above 10000 a notice appears, the editor is emptied and the
// window stays; 0 keeps window and text without a notice; text that is not wholly a number, such
// as "12a" or nothing, gives a notice and closes the window. A sent value follows A6 07 in four
// bytes, low byte first: 10 27 00 00 is 0x2710 = 10000.
TEST_F(DepotRewardTest, TheRewardIsSentFromOneToTenThousandAndRefusedOtherwise) {
  struct Case {
    std::string text;
    Strings sent;
    std::vector<std::pair<std::string, int32_t>> notices;
    bool open;         // the window still open
    std::string left;  // the editor's text afterwards, while open
  } cases[] = {
      {"10000", {"A6 07 10 27 00 00"}, {}, false, ""},
      {"1", {"A6 07 01 00 00 00"}, {}, false, ""},
      {"10001", {}, {{"喂养单位值不可大于 1 万", 2}}, true, ""},
      {"0", {}, {}, true, "0"},
      {"abc", {}, {{"别闹了！", 0}}, false, ""},
      {"", {}, {{"别闹了！", 0}}, false, ""},
      {"12a", {}, {{"别闹了！", 0}}, false, ""},
  };
  for (const Case& c : cases) {
    Reach<SeaPort>().OpenFeedingReward();
    ASSERT_TRUE(RewardFeedForm);
    RewardFeedForm->Editor->SetText(c.text);
    RewardFeedForm->Confirm();
    // A closed window is freed by the tick; until then the global could not tell whether it stays
    // open.
    Handler().Tick();
    EXPECT_EQ(Sent(), c.sent) << c.text;
    EXPECT_EQ(TakeNotices(), c.notices) << c.text;
    EXPECT_EQ(bool(RewardFeedForm), c.open) << c.text;
    if (!RewardFeedForm) continue;
    EXPECT_EQ(RewardFeedForm->Editor->RawText, c.left) << c.text;
    // Refusals that keep the window leave it to the loop to close, so that the next case opens a
    // new one.
    RewardFeedForm->Close();
    Handler().Tick();
  }
}

}  // namespace
