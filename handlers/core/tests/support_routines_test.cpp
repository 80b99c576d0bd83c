// The stage controller's support routines: the two battle clean-ups, the escort robbery, the
// routines of message 190 and the quick-slot filler.
#include "handlers/core/support_routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "battle/stage/battle_screen.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/text_input_form.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

// Answers for three ports with one object, so calls arriving through different ports land in one
// list in the order they were made. The list is borrowed, not owned, and must outlive this object.
class ClosingWindows : public EventsPort, public SocietyPort, public WarPort {
 public:
  explicit ClosingWindows(Strings& calls) : calls_(calls) {}
  void CloseWorkWindows() override { calls_.push_back("CloseWorkWindows"); }
  void HideWindowsForBattle() override { calls_.push_back("HideWindowsForBattle"); }
  void CloseMatchWindows() override { calls_.push_back("CloseMatchWindows"); }
  void CloseChampionshipMenu() override { calls_.push_back("CloseChampionshipMenu"); }

 private:
  Strings& calls_;
};

// Holds in plain fields what the routines write through the port, so a test can set a state and
// read back the result. Doubling starts at 3 and both bonus bytes at 1, since a clear to 0 would
// not show on fields that began at 0.
class TrainingSkills : public SkillsPort {
 public:
  uint8_t TrainingState() const override { return state; }
  uint32_t TrainingValue() const override { return value; }
  void SetTraining(uint8_t s, uint32_t v) override { state = s, value = v; }
  uint8_t DoublingByte() const override { return doubling; }
  void SetDoublingByte(uint8_t grade) override { doubling = grade; }
  // The index is not checked: k must be 0 or 1, the two places of the array.
  void SetBonusByte(int32_t k, uint8_t v) override { bonus[size_t(k)] = v; }
  uint8_t state = 0, doubling = 3;
  uint32_t value = 0;
  std::array<uint8_t, 2> bonus{1, 1};
};

class PagedRole : public ShellPort {
 public:
  // Hands out its own member, so a test can set the store up beforehand and look at the same store
  // afterwards.
  ShortcutStore* Shortcuts() override { return &store; }
  ShortcutStore store;
};

class SupportTest : public SocialTest {
 protected:
  // The base set-up runs first, then the recorders are layered in. The two pointers are plain
  // views; ownership goes to LayerAnswer with the unique_ptr.
  void SetUp() override {
    SocialTest::SetUp();
    windows = &LayerAnswer<EventsPort, SocietyPort, WarPort>(
        std::make_unique<ClosingWindows>(record.calls));
    skills = &LayerAnswer<SkillsPort>(std::make_unique<TrainingSkills>());
  }
  ClosingWindows* windows = nullptr;
  TrainingSkills* skills = nullptr;
};

TEST_F(SupportTest, TheFirstCleanUpStopsTrainingAndDismissesTheBookBoy) {
  // The value is set back to 9 for each state, so a 0 afterwards can come only from this clean-up.
  // States 0 and 2 end at 0, while state 1 keeps its 9.
  for (const auto& [state, stopped] : {std::pair{0, true}, {1, false}, {2, true}}) {
    skills->state = uint8_t(state);
    skills->value = 9;
    StopWorkForBattle();
    EXPECT_EQ(skills->value == 0, stopped) << state;
  }
  EXPECT_TRUE(TakeRequests().empty());
  // The hired flag gates the request: the first call sends it and clears the flag, so the second
  // call finds 0 and sends nothing.
  wb_Role1->bookBoyHired = 1;
  StopWorkForBattle();
  EXPECT_EQ(TakeRequests(), Strings{"9E 37 02"});
  EXPECT_EQ(wb_Role1->bookBoyHired, 0);
  StopWorkForBattle();
  EXPECT_TRUE(TakeRequests().empty());
  Strings closed;
  // Five pairs, because StopWorkForBattle ran three times in the loop and twice with the book boy;
  // the windows are closed even when there is no work to stop.
  for (int n = 0; n < 5; ++n)
    closed.insert(closed.end(), {"CloseWorkWindows", "CloseChampionshipMenu"});
  EXPECT_EQ(TakeCalls(), closed) << "each clean-up closes the holy beast and the championship menu";
}

TEST_F(SupportTest, TheSecondCleanUpClosesTheAuctionHouseOnlyWhenItsWindowWasOpen) {
  // With no auction window open there is no notice, no request and no interrupted mark.
  ShowPkAuctionNotice();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(FamilyStates().auctionInterrupted);
  EXPECT_TRUE(TakeRequests().empty());
  NQV_SellsHandle::Open();
  // Empties both records, so the checks below see neither what opening the house left there nor
  // the calls of the first clean-up.
  TakeRequests();
  TakeCalls();
  ShowPkAuctionNotice();
  EXPECT_EQ(TakeNotices(), Strings{"PK中..玩家拍卖物品不会遗失.."});
  EXPECT_TRUE(FamilyStates().auctionInterrupted);
  EXPECT_FALSE(SellsHandle);
  EXPECT_FALSE(SellsMainWindow);
  EXPECT_EQ(TakeRequests(), Strings{"24 02"}) << "the house is left";
  EXPECT_EQ(TakeCalls(), (Strings{"HideWindowsForBattle", "CloseMatchWindows"}));
}

TEST_F(SupportTest, TheSecondCleanUpClosesTheListAndTextWindow) {
  ListTextInputForm.Create(uint8_t(0));
  ShowPkAuctionNotice();
  EXPECT_FALSE(ListTextInputForm);
  ShowPkAuctionNotice();  // none open: nothing to close
}

TEST_F(SupportTest, TheRoutinesOfMessage190) {
  // Without a result byte nothing is said or changed. A 1 then sets the school with the success
  // notice, 52 clears it silently, and a 2 leaves it at 0 with the failure notice, which is why
  // just two notices are found at the end.
  HandleLifeNpcSchool(20, "");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(wb_Role1->lifelongNpcSchool, 0);
  HandleLifeNpcSchool(20, "\x01");
  EXPECT_EQ(wb_Role1->lifelongNpcSchool, 1);
  HandleLifeNpcSchool(52, "");
  EXPECT_EQ(wb_Role1->lifelongNpcSchool, 0);
  HandleLifeNpcSchool(20, "\x02");
  EXPECT_EQ(wb_Role1->lifelongNpcSchool, 0);
  EXPECT_EQ(TakeNotices(), (Strings{"设定终身NPC门派成功", "设定终身NPC门派失败"}));
  // Between them the two codes clear bonus byte 0 and the doubling grade; bonus byte 1 must keep
  // its 1.
  HandleProficiencyBoostEnded("", 27);
  HandleProficiencyBoostEnded("", 29);
  EXPECT_EQ(skills->bonus[0], 0);
  EXPECT_EQ(skills->bonus[1], 1);
  EXPECT_EQ(skills->doubling, 0);
  EXPECT_EQ(TakeNotices(),
            (Strings{"法国面包饱食度时效已过", "你的熟练度加倍加成状态 已经结束了"}));
  // These three bytes are refused before any notice goes out.
  EXPECT_THROW(HandleSocketResult("\x01\x02\x03"), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SupportTest, TheEscortRobberyMarksOnlyARunningBattle) {
  // Without a battle the call must not create the state; with one it sets the mark.
  MarkEscortRobbery();
  EXPECT_FALSE(BattleState);
  BattleState.Create();
  MarkEscortRobbery();
  EXPECT_EQ(BattleState->EscortRobbery, 1);
}

TEST_F(SupportTest, TheFillerHandsOverTheFreePiecesAndKeepsThePageShown) {
  constexpr uint16_t kFood = 28007;
  if (!ItemTable) ItemTable.Create();
  ItemDef def;
  def.SetId(kFood).SetName("food").SetKind(20);
  ItemTable->Add(def);
  const int32_t bag = ItemBagOf(kFood);
  // The range is asserted, not just expected, because bag is used as an index into the role's
  // arrays below.
  ASSERT_GE(bag, 1);
  ASSERT_LE(bag, 4);
  PagedRole& pages = LayerAnswer<ShellPort>(std::make_unique<PagedRole>());
  // Any row the filler leaves behind after paging would differ from this 7.
  pages.store.CurrentRow = 7;
  Twb_Role& role = *wb_Role1;
  auto& slots = role.bags[size_t(bag)];
  // Of the five slots, 0, 2 and 4 hold free food, slot 1 has a 3 in its fifth field and counts as
  // in use, and slot 3 holds another item. That gives the 3 quick slots expected below.
  slots[0] = {kFood, 1, 0, 1, 0, 0};
  slots[1] = {kFood, 2, 0, 1, 3, 0};  // in use
  slots[2] = {kFood, 3, 0, 1, 0, 0};
  slots[3] = {1234, 4, 0, 1, 0, 0};
  slots[4] = {kFood, 5, 0, 1, 0, 0};
  // The slots were written directly, so the length and the count have to be set by hand to match
  // them.
  role.bagLen[size_t(bag)] = 5;
  role.bagCount[size_t(bag)] = 5;
  FillQuickSlots(kFood, 400);
  int32_t shown = 0;
  for (const QuickSlot& q : role.quickSlots) shown += q.id == kFood;
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(pages.store.CurrentRow, 7);
  // An amount of 0 merely has to return without throwing; nothing is checked after it.
  FillQuickSlots(kFood, 0);
}

}  // namespace
