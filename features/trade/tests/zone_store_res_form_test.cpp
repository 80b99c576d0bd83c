/*
 * Drives the building-material purchase window the way a player would and checks its amounts, its
 * requests and its drawing. The first fixture opens the window through TradePort, steps amounts up
 * or down, then calls Buy or Close and reads the outcome from the requests sent, the notices shown
 * and the count of finished scene effects. The second fixture opens the form directly, draws a
 * frame and compares pixels and text. Buying and closing both empty ZoneStoreResForm, so a test
 * has to open the window again before it touches the form once more.
 */
#include "features/trade/zone_store_res_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/trade_answers.h"
#include "gfx/back_surface.h"
#include "tests/support/port_layers.h"
#include "ui/tests/kit_fixture.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_menu.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

using namespace std::string_literals;

namespace {

using Form = TRusk_ZoneStoreResForm;

// Counts how often the window reports its scene effect as finished, so a test can tell exactly one
// report from none or two.
struct EffectCounter : ScenePort {
  void FinishSceneEffect() override { ++finished; }
  int finished = 0;
};

class ZoneStoreResFormTest : public StoreWindowTest {
 protected:
  // Both ports are answered before the window opens, because the opening itself goes through
  // TradePort. The effect counter belongs to the port layer; the fixture keeps only a borrowed
  // pointer to it.
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    effects = &LayerAnswer<ScenePort>(std::make_unique<EffectCounter>());
    ASSERT_TRUE(Reach<TradePort>().ShowZoneStoreResForm());
  }
  // Looks the global up on each call, so it follows a reopened window; it must not be called while
  // ZoneStoreResForm is empty.
  Form& form() { return *ZoneStoreResForm; }
  void Steps(Form::Material material, int32_t ups) {
    for (int32_t i = 0; i < ups; ++i) form().StepAmount(material, Form::kStep);
  }
  EffectCounter* effects = nullptr;
};

TEST_F(ZoneStoreResFormTest, OpensModalWithNothingChosen) {
  EXPECT_TRUE(form().Visible);
  EXPECT_EQ((std::vector<int32_t>{form().Left, form().Top, form().Width, form().Height}),
            (std::vector<int32_t>{290, 85, 260, 350}));
  EXPECT_EQ(MenuHandler->Modal, &form());
  EXPECT_EQ(form().Total, 0);
  // A second opening keeps the one window.
  Form* first = &form();
  ASSERT_TRUE(Reach<TradePort>().ShowZoneStoreResForm());
  EXPECT_EQ(&form(), first);
}

TEST_F(ZoneStoreResFormTest, AmountsMoveInStepsAndNeverBelowZero) {
  form().StepAmount(Form::kStone, -Form::kStep);
  EXPECT_EQ(form().StoneAmount, 0);
  Steps(Form::kStone, 2);
  Steps(Form::kCharcoal, 1);
  Steps(Form::kSteel, 3);
  // Three steps up and one down leave steel at 20000, and the four amounts add up to 20000 + 10000
  // + 20000 + 10000 = 60000.
  form().StepAmount(Form::kSteel, -Form::kStep);
  Steps(Form::kWood, 1);
  EXPECT_EQ(form().StoneAmount, 20000);
  EXPECT_EQ(form().CharcoalAmount, 10000);
  EXPECT_EQ(form().SteelAmount, 20000);
  EXPECT_EQ(form().WoodAmount, 10000);
  EXPECT_EQ(form().Total, 60000);
  form().StepAmount(Form::kCharcoal, -Form::kStep);
  // Charcoal is already at 0 here, so this second minus changes nothing and the total drops by one
  // step only, to 50000.
  form().StepAmount(Form::kCharcoal, -Form::kStep);
  EXPECT_EQ(form().CharcoalAmount, 0);
  EXPECT_EQ(form().Total, 50000);
}

// Each button at its place in the window does its part: the pluses and minuses of the four rows,
// then the buy and close buttons.
TEST_F(ZoneStoreResFormTest, TheButtonsSitInTheirRowsAndAct) {
  // Finds a button by its exact corner and presses it. The lambda returns right after the press
  // because the close button empties ZoneStoreResForm, and another turn of the loop would
  // dereference it.
  const auto pressAt = [this](int32_t left, int32_t top) {
    for (int32_t i = 0; i < form().Children.Count(); ++i) {
      Twb_GrBasic* child = form().Children.Get(i);
      if (child->Left == left && child->Top == top) return child->MouseDown({}, 0, 0);
    }
    ADD_FAILURE() << "no button at " << left << ", " << top;
  };
  // Member pointers in the order of the rows, so the row number picks the amount its plus must
  // change.
  const int32_t Form::*amounts[] = {&Form::StoneAmount, &Form::CharcoalAmount, &Form::SteelAmount,
                                    &Form::WoodAmount};
  for (int32_t row = 0; row < 4; ++row) {
    // The rows lie 20 apart: 33, 53, 73 and 93.
    const int32_t top = 33 + 20 * row;
    pressAt(120, top);
    EXPECT_EQ(form().*amounts[row], Form::kStep) << row;
  }
  EXPECT_EQ(form().Total, 4 * Form::kStep);
  // Top 53 is the charcoal row, so this minus takes its 10000 back and leaves a total of 30000,
  // far above the money of 1 set next.
  pressAt(200, 53);
  EXPECT_EQ(form().CharcoalAmount, 0);
  role().money = 1;
  pressAt(95, 280);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"金钱不足"});
  pressAt(223, 5);
  EXPECT_FALSE(ZoneStoreResForm);
  EXPECT_EQ(effects->finished, 1);
  MenuHandler->Tick();
}

// A plus that would take the total past the 32-bit range would wrap it negative.
TEST_F(ZoneStoreResFormTest, APlusPastTheRangeIsIgnored) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // Set directly, since stepping this far would take over two hundred thousand presses. The next
  // step brings it into Total: 15000 below the limit plus 10000 leaves 5000 of room, too little
  // for the wood step.
  form().StoneAmount = kMost - 15000;
  form().StepAmount(Form::kCharcoal, Form::kStep);
  EXPECT_EQ(form().Total, kMost - 5000);
  form().StepAmount(Form::kWood, Form::kStep);
  EXPECT_EQ(form().WoodAmount, 0);
  EXPECT_EQ(form().Total, kMost - 5000);
  form().StepAmount(Form::kCharcoal, -Form::kStep);
  EXPECT_EQ(form().Total, kMost - 15000);
  // Taken as unsigned so the shifts below give the four bytes, low byte first. Charcoal is back at
  // 0 and therefore has no entry in the request.
  const uint32_t stone = uint32_t(form().StoneAmount);
  role().money = std::numeric_limits<uint32_t>::max();
  form().Buy();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{"\x93\x0F\x02"s +
                                      Raw({int(stone & 0xFF), int(stone >> 8 & 0xFF),
                                           int(stone >> 16 & 0xFF), int(stone >> 24)})}));
}

TEST_F(ZoneStoreResFormTest, BuySendsTheChosenMaterialsAndCloses) {
  struct Case {
    int32_t stone, charcoal, steel, wood;
    std::string body;
  };
  // Each chosen material is sent as an id byte and a four-byte amount, low byte first: two steps
  // of stone are 20000, or 0x4E20, sent as 2, 0x20, 0x4E, 0, 0. The order is stone, charcoal,
  // steel, wood with ids 2, 4, 3, 1. Choosing nothing still sends the two leading bytes.
  const Case cases[] = {
      {2, 0, 0, 1, Raw({2, 0x20, 0x4E, 0, 0, 1, 0x10, 0x27, 0, 0})},
      {0, 0, 0, 0, ""},
      {1, 1, 1, 1,
       Raw({2, 0x10, 0x27, 0, 0, 4, 0x10, 0x27, 0, 0, 3, 0x10, 0x27, 0, 0, 1, 0x10, 0x27, 0, 0})},
  };
  for (const Case& c : cases) {
    // SetUp opened the window for the first case; Buy closes it each time, so the later cases open
    // their own.
    if (!ZoneStoreResForm) {
      ASSERT_TRUE(Reach<TradePort>().ShowZoneStoreResForm());
    }
    Steps(Form::kStone, c.stone);
    Steps(Form::kCharcoal, c.charcoal);
    Steps(Form::kSteel, c.steel);
    Steps(Form::kWood, c.wood);
    const int32_t total = (c.stone + c.charcoal + c.steel + c.wood) * Form::kStep;
    EXPECT_EQ(form().Total, total);
    role().money = uint32_t(total);  // money equal to the total is enough
    const int finishedBefore = effects->finished;
    form().Buy();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\x93\x0F"s + c.body});
    EXPECT_FALSE(ZoneStoreResForm);
    EXPECT_EQ(effects->finished, finishedBefore + 1);
    EXPECT_EQ(MenuHandler->Modal, nullptr);
    MenuHandler->Tick();
  }
  EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(ZoneStoreResFormTest, TooLittleMoneyRefusesAndKeepsTheWindow) {
  Steps(Form::kSteel, 3);
  // One less than the total of 30000, the closest amount that must still be refused.
  role().money = 29999;
  form().Buy();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"金钱不足"});
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(ZoneStoreResForm);
  EXPECT_EQ(form().SteelAmount, 30000);
  EXPECT_EQ(effects->finished, 0);
}

TEST_F(ZoneStoreResFormTest, CloseSendsNothingAndFinishesTheEffect) {
  Steps(Form::kWood, 2);
  form().Close();
  EXPECT_FALSE(ZoneStoreResForm);
  EXPECT_EQ(effects->finished, 1);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  MenuHandler->Tick();
}

// Every line of the window's text at its place and in its colour: the heading, each material's
// name, unit price and amount, the total and the money carried.
class ZoneStoreResFormDrawTest : public KitDrawTest {};

TEST_F(ZoneStoreResFormDrawTest, EachLineShowsAtItsPlaceInItsColour) {
  constexpr uint16_t kScreen = 0x1234, kBackground = 0x4208;
  // The background's hole shows the screen beneath it.
  OpenPictures({{"add010", 260, 350, kBackground, Rect{100, 250, 140, 270}}});
  wb_Role1.Create();
  // Above the signed 32-bit maximum, so the money line is right only if the value is printed as
  // unsigned.
  wb_Role1->money = 4000000000u;
  Form::Open();
  Form& w = *ZoneStoreResForm;
  w.StepAmount(Form::kStone, Form::kStep);
  w.StepAmount(Form::kStone, Form::kStep);
  w.StepAmount(Form::kWood, Form::kStep);
  BackSurface->Fill(kScreen);
  Frame();
  // The first point lies outside the hole and shows the picture; the second, at 120, 260, lies
  // inside it and shows the fill made before the frame.
  EXPECT_EQ(Pixel(w.Left + 50, w.Top + 300), kBackground);
  EXPECT_EQ(Pixel(w.Left + 120, w.Top + 260), kScreen);
  struct Line {
    std::string text;
    // Measured from the window's top left corner, not the screen's.
    int32_t x, y;
    uint16_t colour;
  };
  const Line lines[] = {
      {"材料   价格      数量", 20, 15, 0x07FF},
      {"石头", 20, 40, 0xFFE0},
      {"炭火", 20, 60, 0xFFE0},
      {"钢铁", 20, 80, 0xFFE0},
      {"木材", 20, 100, 0xFFE0},
      {"1", 85, 40, 0xFFFF},
      {"1", 85, 60, 0xFFFF},
      {"1", 85, 80, 0xFFFF},
      {"1", 85, 100, 0xFFFF},
      {"20000", 140, 40, 0xFFFF},
      {"0", 140, 60, 0xFFFF},
      {"0", 140, 80, 0xFFFF},
      {"10000", 140, 100, 0xFFFF},
      {"总价:  30000", 20, 130, 0x07FF},
      {"身上金钱:  4000000000", 20, 160, 0x07FF},
  };
  for (const Line& line : lines) {
    EXPECT_TRUE(ShowsText(line.text, line.colour, w.Left + line.x, w.Top + line.y))
        << line.text << " at " << line.x << ", " << line.y;
  }
  w.Visible = false;
  // Wipes the earlier frame, so text left over from it cannot be taken for text drawn by the
  // hidden window.
  BackSurface->Fill(0);
  Frame();
  EXPECT_FALSE(ShowsText("总价:  30000", 0x07FF, w.Left + 20, w.Top + 130)) << "hidden";
}

}  // namespace
