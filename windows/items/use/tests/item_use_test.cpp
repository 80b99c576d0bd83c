// Item use from the inventory: the order of the entry's refusals, the equip path, the
// timed-effect items, the kind fallback's medicines and cards, the items used directly, and
// that no id of bags 3 and 4 crashes or sends anything but item use's own requests.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "net/commute.h"
#include "tests/support/effect_defs.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_images.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint16_t kPlainItem = 37880;  // switch 5: use, hide
// First byte of the use request in hex, as SentHeads() returns it. Reading the sent requests
// empties them, but notices pile up until ClearRecords().
constexpr const char* kUseCode = "0B";

class ItemUseOrderTest : public ItemUseTest {
 protected:
  // A right press on the first cell of the page, as the window routes it.
  void PressCell(int32_t page) {
    // The page has to be set before the press, because the cell takes its piece from the page
    // shown: page 1 holds the gear here and page 3 the plain item.
    form_->Page = page;
    form_->Cells[0]->RightMouseDown(0, 0, 0);
  }
  Twb_Man& Own() { return *GetOwnMan(); }
};

TEST_F(ItemUseOrderTest, SpecialScenesRefuseEveryPieceGearToo) {
  Define(11001, 1).SetWearPosition(6);
  Give(11001);
  Give(kPlainItem);
  for (uint16_t map : {1741, 6457, 15904, 15949}) {
    SceneCtrl->mapNumber = map;
    for (int32_t page : {1, 3}) {
      ClearRecords();
      PressCell(page);
      EXPECT_EQ(Notices(), std::vector<std::string>{"特殊场景不能使用此指令"}) << map;
      EXPECT_TRUE(Sent().empty()) << map;
    }
  }
  // 15934 lies between the refused 15904 and 15949 and is still allowed, so the special scenes are
  // single maps and not a range.
  SceneCtrl->mapNumber = 15934;
  ClearRecords();
  PressCell(3);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemUseOrderTest, TheQuizMapsRefuseWhileTheQuizHoldsTheRole) {
  Give(kPlainItem);
  SceneCtrl->mapNumber = 2800;
  // The map alone does not refuse. With the flag cleared on the same map, the same press sends the
  // use request.
  role_->itemUse.quizFlag = 1;
  PressCell(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"「智力大挑战活动尚未结束」"});
  role_->itemUse.quizFlag = 0;
  PressCell(3);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
}

TEST_F(ItemUseOrderTest, PiecesOutsideTheBagsOrEmptyCellsAreNothingToUse) {
  Give(kPlainItem);
  // Bags 0 and 5 lie just outside the range, as do slots -1 and 515. The last two pieces name slot
  // 0 correctly but carry an empty id, or 28408 where the slot holds 37880.
  for (const UsePiece& piece :
       {UsePiece{0, 0, kPlainItem}, UsePiece{5, 0, kPlainItem}, UsePiece{3, -1, kPlainItem},
        UsePiece{3, 515, kPlainItem}, UsePiece{3, 0, 0}, UsePiece{3, 0, 28408}}) {
    UseInventoryPiece(piece);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  PressCell(3);  // the cell past the bag's used slots reads an empty piece
  form_->Cells[5]->RightMouseDown(0, 0, 0);
  // Two cells were pressed but just one request went out, the one for the filled first cell.
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
}

TEST_F(ItemUseOrderTest, OnlyPiecesInStateZeroOrFourAreUsed) {
  const int32_t slot = Give(kPlainItem, 0, 0, 4);
  Use(3, slot);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  role_->bags[3][size_t(slot)].state = 1;
  Use(3, slot);
  role_->bags[3][size_t(slot)].state = 0x81;  // the role's bit does not count, the state does
  Use(3, slot);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ItemUseOrderTest, RefusalsComeInTheirOrderBeforeAnyFamily) {
  // Condition 9 at 31 puts the role in a coma. The plain item and the list item get the same
  // refusal, and the empty family record shows that the dispatch was never reached.
  role_->conditions[9] = 31;
  GiveAndUse(kPlainItem);
  GiveAndUse(58276);  // a list family
  EXPECT_EQ(Notices(), (std::vector<std::string>{"昏迷状态下无法使用", "昏迷状态下无法使用"}));
  EXPECT_TRUE(hooks_->families.empty());
  ClearRecords();
  Own().map = 1802;  // the jail comes before the coma
  GiveAndUse(kPlainItem);
  EXPECT_EQ(Notices(), std::vector<std::string>{"狱中不能使用任何物品"});
  // The coma and the jail map are both lifted first; either would otherwise answer before the clay
  // figure's refusal could show.
  role_->conditions[9] = 0;
  Own().map = 100;
  ClearRecords();
  battle_->running = true;
  battle_->clayFigure = 58603;
  GiveAndUse(kPlainItem);
  EXPECT_EQ(Notices(), std::vector<std::string>{"绝学泥偶效用仍在,不得使用此指令"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemUseOrderTest, BattleAndSceneRulesOfTheEntryAndTheGroupChecks) {
  Define(11001, 1).SetWearPosition(6);
  battle_->running = true;
  // Gear is refused by its own rule here: while the attribute effect runs in a battle, the worn
  // piece may not be exchanged.
  battle_->attributeEffect = true;
  GiveAndUse(11001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"属性武器效果尚未结束,无法卸下此装备"});
  battle_->running = false;
  Commute->specialMode = true;  // the competition leaves these ids alone
  ClearRecords();
  // Neither a request nor a family call follows, so the competition stops these ids before the
  // dispatch.
  GiveAndUse(37162);
  GiveAndUse(37123);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(hooks_->families.empty());
  Commute->specialMode = false;
  Define(28055, 18);
  // This rule is tested through the own man's map, not SceneCtrl->mapNumber as in the special
  // scene and quiz tests. A test that sets the wrong one of the two checks nothing.
  Own().map = 1755;
  GiveAndUse(28055);
  EXPECT_EQ(Notices(), std::vector<std::string>{"特殊场景,不能使用此物品"});
  Own().map = 100;
  ClearRecords();
  GiveAndUse(28055);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});  // the kind fallback uses it
  // The special campaigns: battles of kind 14 on three maps or with listed numbers.
  const struct {
    uint8_t kind;
    int32_t number;
    uint16_t map;
    bool refused;
  } campaigns[] = {{14, 1, 4802, true},
                   {14, 127505, 100, true},
                   {14, 819100, 100, true},
                   {14, 127511, 100, false},
                   {13, 380200, 4302, false}};
  battle_->running = true;
  for (const auto& c : campaigns) {
    battle_->kind = c.kind;
    battle_->number = c.number;
    Own().map = c.map;
    ClearRecords();
    GiveAndUse(28055);
    // Compares the notices with the one refusal text. A row that is not refused has to lack
    // exactly that line; what else happens to the piece is not checked.
    EXPECT_EQ(Notices() == std::vector<std::string>{"特殊战役不能使用此物品"}, c.refused)
        << int(c.kind) << " " << c.number << " " << c.map;
  }
  battle_->running = false;
}

TEST_F(ItemUseOrderTest, TheSparChallengePicksItsTargetOnItsMapOnly) {
  Define(33780, 18);
  // Away from its map the item does nothing at all: no family call, and the window stays open.
  GiveAndUse(33780);
  EXPECT_TRUE(hooks_->families.empty());
  EXPECT_FALSE(Hidden());
  SceneCtrl->mapNumber = 2807;
  GiveAndUse(33780);
  ASSERT_EQ(hooks_->families.size(), 1u);
  EXPECT_EQ(hooks_->families[0].first, ItemFamily::kSparChallenge);
  EXPECT_TRUE(Hidden());
  // The pick replaces the use request, so nothing is sent until a target is chosen.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemUseOrderTest, MerchantsMayNotUseTheirBarredItems) {
  Define(45002, 34);
  // Role kind 12 is the merchant. The refusal comes before the families, so the rod's family is
  // recorded only after the kind changes to 1.
  Own().SetRoleKind(12);
  GiveAndUse(45002);
  EXPECT_EQ(Notices(), std::vector<std::string>{"商人,不能使用此指令"});
  EXPECT_TRUE(hooks_->families.empty());
  Own().SetRoleKind(1);
  ClearRecords();
  GiveAndUse(45002);
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(hooks_->families.size(), 1u);
  EXPECT_EQ(hooks_->families[0].first, ItemFamily::kFishingRod);
  hooks_->shipMoving = true;  // the ship group's check comes first
  ClearRecords();
  GiveAndUse(45002);
  EXPECT_EQ(Notices(), std::vector<std::string>{"船必须停泊"});
}

TEST_F(ItemUseOrderTest, PartyMembersWhoDoNotLeadMayNotUseTeamItems) {
  // Zeroed bytes with the size and alignment of a group give the man a group pointer that is not
  // null, without building a real group. That is enough as long as the code under test asks no
  // more than whether a group is set.
  alignas(Twb_Group) std::array<unsigned char, sizeof(Twb_Group)> standIn{};
  Own().group = reinterpret_cast<Twb_Group*>(standIn.data());
  Define(48013, 18);
  GiveAndUse(48013);
  EXPECT_EQ(Notices(), std::vector<std::string>{"队员无法使用此物品"});
  Own().groupLeader = 1;
  ClearRecords();
  GiveAndUse(48013);
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(hooks_->families.size(), 1u);
  EXPECT_EQ(hooks_->families[0].first, ItemFamily::kTeamItem);
  // The bytes live on this test's stack, so the man must let go of them before they vanish.
  Own().group = nullptr;
}

TEST_F(ItemUseOrderTest, UniformScenesWearOnlyTheirUniforms) {
  Define(20047, 10).SetWearPosition(3);
  Define(11001, 1).SetWearPosition(6);
  // Two kinds of scene rule are covered. Map 1744 accepts the uniform and turns away any gear like
  // 11001, leaving its position empty; map 1710 bars 11070 with a different notice.
  SceneCtrl->mapNumber = 1744;
  GiveAndUse(20047);
  EXPECT_EQ(role_->equip[3].id, 20047);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"15"});  // the equip request
  GiveAndUse(11001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"特殊场景,请装备统一装备"});
  EXPECT_EQ(role_->equip[6].id, 0);
  SceneCtrl->mapNumber = 1710;
  ClearRecords();
  Define(11070, 1).SetWearPosition(6);
  GiveAndUse(11070);
  EXPECT_EQ(Notices(), std::vector<std::string>{"特殊场景,不得装备此装备"});
}

TEST_F(ItemUseOrderTest, UniformsOnTheSecondServerTakeOffOtherGear) {
  Define(11001, 1).SetWearPosition(6);
  Define(20086, 10).SetWearPosition(3);
  role_->equip[6] = {11001, 0, 0, 0};
  role_->equip[3] = {20001, 0, 0, 0};
  Commute->useSecondary = true;
  GiveAndUse(20086);
  // Order matters: both worn pieces are taken off with a 16 each before the 15 puts the uniform
  // on.
  EXPECT_EQ(SentHeads(), (std::vector<std::string>{"16", "16", "15"}));
  Commute->specialMode = true;  // the competition keeps the worn gear
  // The first use emptied this position, so the gear is put back. Without it there would be
  // nothing to take off, and the lone 15 would prove nothing about the competition.
  role_->equip[6] = {11001, 0, 0, 0};
  role_->equip[3] = {};
  ClearRecords();
  wb_NowTime += 1000;
  GiveAndUse(20086);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"15"});
}

class TimedEffectItemTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // Each row holds a number, a type, a name and a script. The type decides the ending in these
    // tests: 13 may ask before use, 12 becomes a drill, 20 is used plainly, and 14 has the script
    // check the play time first.
    DefineTestEffects({{501, 13, "金钟罩", ""},
                       {502, 13, "", ""},
                       {90, 13, "护身", ""},
                       {503, 12, "修练", ""},
                       {504, 20, "其他", ""},
                       {505, 14, "", "CheckPlayTime:2"}},
                      dir_);
    Define(30001, 18, 6, 501);
  }
  TempDir dir_;
};

TEST_F(TimedEffectItemTest, ARunningEffectOfTheSameNumberAsksFirst) {
  GiveAndUse(30001);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  EXPECT_FALSE(Hidden());  // none running: used at once, the window stays
  // Item 30001 brings effect 501, but the running 502 is enough to make it ask. Effect 90 has type
  // 13 as well, yet further down it lets the item through without a question.
  EffectManager->Start(502, 0, 5000, 0, 0, {});
  GiveAndUse(30001);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OKCancelForm->Prompt, "效果 使用中确定要使用吗?");
  EffectManager->Stop(502);
  EffectManager->Start(501, 0, 5000, 0, 0, {});
  // This item brings the very effect that is running, and its prompt names that effect and warns
  // that the remaining time is replaced. One use request goes out in all, after the confirmation.
  Define(28425, 18, 6, 501);
  GiveAndUse(28425);
  EXPECT_EQ(OKCancelForm->Prompt, "金钟罩现在使用覆盖原有时间");
  OKCancelForm->Confirm();
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  EffectManager->Stop(501);
  EffectManager->Start(90, 0, 5000, 0, 0, {});
  GiveAndUse(30001);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  EXPECT_TRUE(Hidden());
}

TEST_F(TimedEffectItemTest, DefinitionsChooseTheEnding) {
  // An item without an effect and one whose effect 999 is not in the table end the same way, with
  // the failure notice.
  Define(30002, 18, 6, 0);
  Define(30003, 18, 6, 999);
  GiveAndUse(30002);
  GiveAndUse(30003);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"效果添加失败", "效果添加失败"}));
  Define(30004, 18, 6, 503);
  GiveAndUse(30004);
  EXPECT_EQ(skills_->drills, std::vector<uint16_t>{30004});
  EXPECT_TRUE(Sent().empty());
  Define(30005, 18, 6, 504);
  GiveAndUse(30005);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  Define(30006, 18, 6, 505);
  ClearRecords();
  // 95 falls short of the two hours the script asks for, so the use is refused. The effect's
  // number is still left in the manager's scratch record.
  StageTables->onlineTime = 95;
  GiveAndUse(30006);
  EXPECT_EQ(Notices(), std::vector<std::string>{"上线时间不足，需要2小时"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(EffectManager->scratch.Snapshot().effectId, 505);
}

class MedicineTest : public ItemUseTest {
 protected:
  void InBattle(uint8_t kind, int32_t number = 0) {
    battle_->running = true;
    battle_->kind = kind;
    battle_->number = number;
  }
};

TEST_F(MedicineTest, TeamSparsRefuseFoodAndOtherBattlesTakeItAsACommand) {
  Define(30010, 18);
  InBattle(12, 9602);
  GiveAndUse(30010);
  EXPECT_EQ(Notices(), std::vector<std::string>{"团体切磋模式不可使用"});
  // Only the battle's number changes, from 9602 to 9604, and the food is accepted. The battle
  // takes it as a command, so the piece is released and no use request is sent.
  battle_->number = 9604;
  ClearRecords();
  // Given and used in two steps because the release record below contains the slot.
  const int32_t slot = Give(30010);
  Use(3, slot);
  EXPECT_EQ(battle_->calls, std::vector<std::string>{"item 30010"});
  EXPECT_EQ(hooks_->opened.back(), "release 3 " + std::to_string(slot));
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MedicineTest, BattlePillsNeedABattleAndLife) {
  Define(28252, 18);
  GiveAndUse(28252);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品只能在战斗中使用..."});
  InBattle(3);
  // One below the limit: 9999 is too low and 10000 passes. With life no longer in the way, battle
  // kind 13 then refuses for its own reason.
  role_->qi = 9999;
  ClearRecords();
  GiveAndUse(28252);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的血量太低了, 先治疗一下吧!"});
  role_->qi = 10000;
  battle_->kind = 13;
  ClearRecords();
  GiveAndUse(28252);
  EXPECT_EQ(Notices(), std::vector<std::string>{"名门之战,无法食用此丹药"});
}

TEST_F(MedicineTest, QuickSpendingStartsOnceWithItsStep) {
  Define(63555, 18);
  Define(28165, 18);
  // 999 points are refused and 1000 are enough. The two items differ in the step they hand on:
  // 2500 for 63555 and 250 for 28165.
  role_->studyPoints = 999;
  GiveAndUse(63555);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点不够 至少要1000点"});
  role_->studyPoints = 1000;
  ClearRecords();
  GiveAndUse(63555);
  EXPECT_EQ(hooks_->quickStep, 2500);
  EXPECT_TRUE(Panel().quickPointSpending);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你现在是快速消点状态 快去消点吧!"});
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  // Without this reset 28165 would be refused like the repeated use below, since a running
  // spending state bars both items.
  Panel().quickPointSpending = false;  // the server ended it
  GiveAndUse(28165);
  EXPECT_EQ(hooks_->quickStep, 250);
  ClearRecords();
  GiveAndUse(28165);
  EXPECT_EQ(Notices(), std::vector<std::string>{"药效尚未消除 无法使用此物品"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MedicineTest, PillTimersRunForTheirDuration) {
  Define(28202, 18);
  GiveAndUse(28202);
  GiveAndUse(28202);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「煞气不减丹」药效开始",
                                                 "「煞气不减丹」药效时间未过，不能使用此物品"}));
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  // Moves the timer's start back by 1200 seconds, that is 1,200,000 ms, instead of moving the
  // clock. The pill's time has then run out and it can be taken again.
  role_->itemUse.pillTimers[0].startMs -= 1200 * 1000;
  GiveAndUse(28202);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
}

TEST_F(MedicineTest, CardsAndTheSlotMachineAndTheExchangeList) {
  Define(54050, 44);
  GiveAndUse(54050);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Q宝专用物品，请在Q宝页面使用"});
  Define(54200, 44);
  GiveAndUse(54200);
  EXPECT_EQ(hooks_->opened, std::vector<std::string>{"card 54200"});
  // For kind 39 the last number picks the ending: 3 opens the slot machine, 4 fills the exchange
  // list, and 0 falls through to a plain use request.
  Define(30020, 39, 1, 3);
  GiveAndUse(30020);
  EXPECT_EQ(hooks_->opened.back(), "slot machine 30020");
  Define(30021, 39, 1, 4);
  GiveAndUse(30021);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "请选择兑换物品");
  EXPECT_EQ(SelectionList->BackPictureName, "lote02");
  EXPECT_EQ(SelectionList->LineHeight, 21);
  SelectionList->OnChoose(3);
  Define(30022, 39, 1, 0);
  GiveAndUse(30022);
  // Kept in a variable because reading Sent() empties it and both requests are checked.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "A2 33 45 75 03");
  EXPECT_EQ(sent[1].substr(0, 2), kUseCode);
}

class DirectUseTest : public ItemUseTest {};

TEST_F(DirectUseTest, FameAndRoomConditions) {
  Define(28283, 18);
  role_->fame = 100000000;
  GiveAndUse(28283);
  EXPECT_EQ(Notices(), std::vector<std::string>{"名声已达100000000!"});
  role_->fame = 99999999;
  GiveAndUse(28283);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  EXPECT_TRUE(Hidden());

  // Whatever is left in the bags would add to the weight, so they are emptied before the sum is
  // set up.
  role_->ClearItems();
  role_->strength = 20;  // capacity 100
  Define(30030, 18).SetWeight(91);
  Define(37174, 18);
  Give(30030);
  ClearRecords();
  GiveAndUse(37174);
  EXPECT_EQ(Notices(), std::vector<std::string>{"空间或负重不足"});
  EXPECT_TRUE(Sent().empty());
  // Changes the definition in place, so the piece already in the bag becomes lighter. With 91 of
  // 100 carried the 9 left are too few; with 90 the 10 left are enough.
  const_cast<ItemDef&>(ItemTable->Slot(ItemTable->IndexOf(30030))).SetWeight(90);
  GiveAndUse(37174);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
}

TEST_F(DirectUseTest, GuardianDeityItemAsksForItsSlot) {
  Define(37162, 18);
  // With slot 1 taken there is still room, so the use is followed by a second request, 31 8C. Once
  // slot 2 is filled too, the limit refuses before anything is sent. The 2A after the use code is
  // the low byte of 37162.
  StageTables->guardians[1].kind = 1;
  GiveAndUse(37162);
  EXPECT_EQ(SentHeads(2), (std::vector<std::string>{"0B 2A", "31 8C"}));
  StageTables->guardians[2].kind = 2;
  GiveAndUse(37162);
  EXPECT_EQ(Notices(), std::vector<std::string>{"守护神数量已达上限"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DirectUseTest, ClayDollsNeedABattleAndBarEverythingAfter) {
  Define(58603, 18);
  GiveAndUse(58603);
  EXPECT_EQ(Notices(), std::vector<std::string>{"非战斗中,无法使用"});
  battle_->running = true;
  role_->baleful = 10000;
  ClearRecords();
  GiveAndUse(58603);
  EXPECT_EQ(Notices(), std::vector<std::string>{"内力不足"});
  // A refused doll must leave no figure behind, or it would bar the following uses. With baleful
  // at 10000, an inner force of 250 is enough for the second try.
  EXPECT_EQ(battle_->clayFigure, 0);
  battle_->innerForce = 250;
  ClearRecords();
  GiveAndUse(58603);
  EXPECT_EQ(battle_->clayFigure, 58603);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});
  GiveAndUse(kPlainItem);  // every bag item is refused while the doll lasts
  EXPECT_EQ(Notices(), std::vector<std::string>{"绝学泥偶效用仍在,不得使用此指令"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DirectUseTest, PillsStoreThemselvesAndSendTheirRequest) {
  Define(28249, 18);
  battle_->running = true;
  battle_->kind = 32;
  GiveAndUse(28249);
  EXPECT_EQ(Notices(), std::vector<std::string>{"模拟比武,无法食用此丹药"});
  battle_->running = false;
  battle_->kind = 0;
  ClearRecords();
  GiveAndUse(28249, 0x0102, 3);
  // 59 6E is 0x6E59, the id 28249, followed by the value 0x0102 and the count 3. The pill is also
  // stored under number 7, the number that refuses it once the pill is running.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 50 08 01 59 6E 02 01 03"});
  EXPECT_EQ(skills_->stored, (std::vector<std::pair<int32_t, uint16_t>>{{7, 28249}}));
  skills_->pills.insert(7);  // the server says it runs
  GiveAndUse(28249);
  EXPECT_EQ(Notices(), std::vector<std::string>{"「玄元丹」药效尚未消除"});
  EXPECT_TRUE(Sent().empty());

  Define(28220, 18);
  // The test sets the count of tonics taken by hand: after one the next is still allowed, after
  // two it is refused.
  skills_->tonics[1] = 1;
  ClearRecords();
  GiveAndUse(28220);
  EXPECT_EQ(Sent(), std::vector<std::string>{"A6 09 02"});
  skills_->tonics[1] = 2;
  GiveAndUse(28220);
  EXPECT_EQ(Notices(), std::vector<std::string>{"只能吃两颗唷"});
}

TEST_F(DirectUseTest, DoNothingIdsNeitherSendNorHide) {
  for (uint16_t id : {28206, 28215, 31132, 40331, 40333, 40515, 40840, 58233, 58494}) {
    Define(id, 18, 1, 0);  // even use class 1 would use it
    GiveAndUse(id);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Hidden());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(DirectUseTest, FamiliesThatLetTheDispatchGoOnReachTheGeneralChecks) {
  Define(37163, 18);
  // The family is called and recorded but declines the piece, so the kind fallback still sends the
  // use request. With the answer set back to true the same item sends nothing.
  hooks_->familyTakes = false;  // no guardian slot: not a list
  GiveAndUse(37163);
  ASSERT_EQ(hooks_->families.size(), 1u);
  EXPECT_EQ(hooks_->families[0].first, ItemFamily::kGuardianChoiceList);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{kUseCode});  // the kind fallback used it
  hooks_->familyTakes = true;
  ClearRecords();
  GiveAndUse(37163);
  EXPECT_TRUE(Sent().empty());
}

// Every id in bags 3 and 4, defined with every kind and use class or not at all, in and out of
// a battle, with effects running: nothing crashes and nothing is sent but item use's requests.
TEST_F(ItemUseTest, NoIdCrashesOrSendsAnythingElse) {
  TempDir dir;
  DefineTestEffects({{1, 13, "甲", ""}, {2, 12, "乙", ""}, {3, 14, "丙", "CheckPlayTime:1"}}, dir);
  EffectManager->Start(1, 0, 100000, 0, 0, {});
  // Ids 28000 to 56999 are defined and the rest are not. The remainders of 48, 7 and 5 share no
  // factor, so each 1680 ids in a row go through every mix of kind, use class and effect; effects
  // 0 and 4 are not in the table.
  for (uint32_t id = 28000; id < 28000 + 29000; ++id) {
    Define(uint16_t(id), uint8_t(id % 48), uint8_t(id % 7), int32_t(id % 5));
  }
  const std::vector<std::string> allowed = {"0B",    "60",    "31 8C", "97 2C",
                                            "9E 4A", "9E 50", "A6 09"};
  // Well above the 1000 points that quick spending asks for, so those items get past their first
  // refusal.
  role_->studyPoints = 5000;
  for (bool inBattle : {false, true}) {
    battle_->running = inBattle;
    battle_->kind = inBattle ? 12 : 0;
    for (int32_t bag : {3, 4}) {
      // The counter is wider than an id on purpose: a 16-bit one would wrap from 65535 to 0 and
      // never end the loop.
      for (uint32_t id = 0; id <= 65535; ++id) {
        role_->bags[size_t(bag)][7] = {uint16_t(id), 0x0102, 3, 1, 0, 0};
        // Length 8 makes slot 7 the last used one, so each id overwrites the same cell and the bag
        // does not fill up.
        role_->bagLen[size_t(bag)] = 8;
        UseInventoryPiece({bag, 7, uint16_t(id), 0x0102, 3, 0});
        // Some ids leave a clay figure or a condition behind. Either could refuse all the ids
        // after it, and the sweep would then pass without testing them.
        battle_->clayFigure = 0;
        role_->conditions = {};
        for (const std::string& hex : Sent()) {
          const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& a) {
            // An allowed entry matches as a prefix: 0B covers every use request, while 9E 50
            // admits just that second byte.
            return hex.compare(0, a.size(), a) == 0;
          });
          // Requests are read after each id, so the first unknown one stops the sweep with the id
          // that caused it.
          ASSERT_TRUE(known) << id << ": " << hex;
        }
      }
    }
  }
}

}  // namespace
