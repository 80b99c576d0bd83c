// The item-use families that open windows: which list, window, question or prompt an item
// opens and with what, the procedures of those lists and prompts, and the violet-oil answer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/items/bonus_form.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/costume_form.h"
#include "windows/items/item_form.h"
#include "windows/items/pets/pet_settings_dialog.h"
#include "windows/items/treasure_prompt.h"
#include "windows/items/use/ghost_form.h"
#include "windows/items/use/item_use_lists.h"
#include "windows/skills/guardian_forms.h"
#include "windows/tests/item_side_fakes.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

struct RecordingUseWindows final : public SkillsPort,
                                   public EventsPort,
                                   public SocietyPort,
                                   public RolePort {
  void OpenStoneMaker() override { calls.push_back("stone maker"); }
  void OpenDrillWugon(uint8_t mode) override { calls.push_back("drill " + std::to_string(mode)); }
  void OpenQuizWindow(uint8_t mode) override { calls.push_back("quiz " + std::to_string(mode)); }
  void OpenFlowerWindow(uint16_t id) override { calls.push_back("flower " + std::to_string(id)); }
  void OpenSkyLantern(uint16_t id) override { calls.push_back("lantern " + std::to_string(id)); }
  bool StockWindowOpen() const override { return stockWindowOpen; }
  void OpenStockWindow(uint8_t kind, const std::vector<uint32_t>& amounts) override {
    calls.push_back("stock window " + std::to_string(kind) + " " + std::to_string(amounts.size()));
  }
  bool CanUseTeleportItem() override { return teleportAllowed; }
  std::vector<std::string> calls;
  bool teleportAllowed = true;
  bool stockWindowOpen = false;
};

// The skill names the martial-arts manager would give.
struct NamedArts final : public SkillsPort {
  std::string ArtName(uint16_t id) const override { return "art" + std::to_string(id); }
};

class ItemWindowsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    hooks_->openWindows = true;
    windows_ = &LayerAnswer<SkillsPort, EventsPort, SocietyPort, RolePort>(
        std::make_unique<RecordingUseWindows>());
    LayerAnswer<SkillsPort>(std::make_unique<NamedArts>());
  }
  void TearDown() override {
    platform::SetLocalTimeSource(nullptr);
    ItemUseTest::TearDown();
  }
  // Uses the piece in its bag at the slot it was given to.
  void UseGiven(uint16_t id, uint16_t value = 0, uint8_t count = 0) {
    ClearRecords();
    windows_->calls.clear();
    GiveAndUse(id, value, count);
  }
  static void ClockAt(int hour, int minute) {
    platform::SetLocalTimeSource([hour, minute] {
      platform::LocalTime t;
      t.year = 2026;
      t.month = 5;
      t.day = 1;
      t.hour = hour;
      t.minute = minute;
      return t;
    });
  }
  std::string Question() const { return OKCancelForm ? OKCancelForm->Prompt : std::string(); }
  // After a use: the refusal alone, or no refusal and a question, which is cancelled; the
  // question's text ("" after a refusal).
  std::string RefusedOrAsked(const char* refusal, const std::string& at) {
    const std::string question = Question();
    if (refusal) {
      EXPECT_EQ(Notices(), std::vector<std::string>{refusal}) << at;
      EXPECT_TRUE(question.empty()) << at;
      return question;
    }
    EXPECT_TRUE(Notices().empty()) << at;
    EXPECT_FALSE(question.empty()) << at;
    OKCancelForm->Cancel();
    OKCancelForm->Prompt.clear();
    return question;
  }
  // What the list procedures sent raw, emptied.
  std::vector<std::string> SentRaw() {
    std::vector<std::string> sent;
    for (const std::string& bytes : kit_->sent) sent.push_back(Hex(bytes));
    kit_->sent.clear();
    return sent;
  }

  RecordingUseWindows* windows_ = nullptr;
};

TEST_F(ItemWindowsTest, ChoiceListsOpenWithTheirKindAndText) {
  // Slot 17 holds the count-3 piece.
  for (int32_t i = 0; i < 17; ++i) Give(uint16_t(40001 + i));
  UseGiven(63036, 0, 3);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Subtitle, "剩余使用次数:3");
  EXPECT_EQ(SelectionList->Context, 17u);
  EXPECT_TRUE(Hidden());
  SelectionList->CloseList();
  UseGiven(28301);
  EXPECT_EQ(SelectionList->Title, "请选择技能");
  EXPECT_EQ(SelectionList->Context, 28301u);
  SelectionList->CloseList();
  battle_->running = true;
  UseGiven(37123);
  EXPECT_EQ(Notices(), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(SelectionList->Shown);
}

TEST_F(ItemWindowsTest, TheGuardianListNeedsADeityElseTheKindFallbackRuns) {
  Define(37163, 18);  // a medicine: the fallback uses it
  UseGiven(37163);
  EXPECT_FALSE(SelectionList->Shown);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  StageTables->guardians[2].kind = 1;
  UseGiven(37163);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "确定要送走守护神？");
  EXPECT_TRUE(Hidden());
}

// A tablet opens the deity window of the slot holding its deity; an enshrined deity refuses; a
// deity no slot holds leaves the tablet to the general checks.
TEST_F(ItemWindowsTest, DeityTabletsOpenTheDeityWindowOfTheirSlot) {
  Define(37187, 18);
  UseGiven(37187);
  EXPECT_FALSE(GodAngelForm);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  StageTables->guardians[1].kind = 2;
  StageTables->guardians[1].depositTime = 5;
  UseGiven(37187);
  EXPECT_EQ(Notices(), std::vector<std::string>{"守护神寄祀中..."});
  EXPECT_FALSE(GodAngelForm);
  EXPECT_TRUE(Hidden());
  StageTables->guardians[1].depositTime = 0;
  UseGiven(37187);
  ASSERT_TRUE(GodAngelForm);
  EXPECT_TRUE(GodAngelForm->Visible);
  EXPECT_EQ(StageTables->currentGuardian, 1);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemWindowsTest, GuardianAndEquipmentItemsOpenTheirLists) {
  UseGiven(37284);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Subtitle, " 守护神    虔诚度");
  EXPECT_TRUE(Hidden());
  SelectionList->CloseList();
  UseGiven(37338);
  EXPECT_EQ(SelectionList->Subtitle, " 守护神    等级");
  SelectionList->CloseList();
  UseGiven(37407);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_TRUE(Hidden());
}

// The special treasure box puts the role in its box mode before its prizes go out.
TEST_F(ItemWindowsTest, TheTreasureBoxKeepsItsIdPending) {
  UseGiven(37509);
  EXPECT_EQ(role_->activity.boxModeItem, 37509);
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemWindowsTest, TheMaterialListWithoutMatchingGearShowsOnlyItsTitle) {
  UseGiven(37395);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "请选择武器装备");
  EXPECT_TRUE(SelectionList->Lines.empty());
  EXPECT_EQ(SelectionList->BackPictureName, "cwugon2");
}

TEST_F(ItemWindowsTest, TheEventHoursRefuseALearnedBookBelow200) {
  Define(57001, 18).SetAntidoteForm(1201);
  role_->SetSkill(1201, 50, 0);
  role_->studyPoints = 0;  // the training check refuses, so a pass shows its own refusal
  ClockAt(21, 0);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"活动期间无法使用"});
  ClockAt(22, 1);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学习点数不足"});
  role_->RemoveSkill(1201);
  UseGiven(57001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"art1201等级不足"});
}

TEST_F(ItemWindowsTest, LearningPointQuestionsAskOnlyPastTheirLimit) {
  role_->studyPoints = 24999;
  UseGiven(63523);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点为25000以上才能记忆"});
  role_->studyPoints = 25000;
  UseGiven(63523);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Question(), "确定现在要记忆学点吗？");
  OKCancelForm->Cancel();
}

TEST_F(ItemWindowsTest, WindowsCreatedOnceAreReusedAndDrillBooksRespectTheOwnMansId) {
  UseGiven(45032);
  UseGiven(45032);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"stone maker"});
  ManManager.Create(100).AddOwnMan();
  UseGiven(28285);
  EXPECT_TRUE(windows_->calls.empty());
  ManManager.Create(kOwnId).AddOwnMan();
  UseGiven(28285);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"drill 3"});
}

TEST_F(ItemWindowsTest, TheTreasureMapOpensItsPromptOnItsSeaSpot) {
  Give(40001);  // the map's slot is not 0
  const int32_t slot = Give(58100);
  ClearRecords();
  Use(3, slot);
  ASSERT_TRUE(TreasurePrompt);
  EXPECT_EQ(TreasurePrompt->SeaMap, 6);
  EXPECT_EQ(TreasurePrompt->SpotX, 8736);
  EXPECT_EQ(TreasurePrompt->SpotY, 2304);
  EXPECT_EQ(TreasurePrompt->FromItem, 1);
  EXPECT_EQ(Panel().lastItem, slot);
}

TEST_F(ItemWindowsTest, KeyBoxesNeedTheirBox) {
  UseGiven(37198);
  EXPECT_EQ(Notices(), std::vector<std::string>{"需有「究极宝盒」才能开启"});
  Give(37197);
  UseGiven(37198);
  EXPECT_EQ(Question(), "确定使用「究极金钥」开启宝箱吗？");
  OKCancelForm->Cancel();
}

// The graduation tokens: merchants and roles without a school are refused; the ordinary token
// asks roles of a player school (up to 100), the lifelong one roles of an NPC school (from 100).
TEST_F(ItemWindowsTest, GraduationTokensAskOnlyTheirSchoolKind) {
  struct Case {
    uint16_t token;
    uint8_t roleKind;
    uint16_t school;
    const char* refusal;  // nullptr: the question
  };
  const Case cases[] = {
      {33719, 12, 5, "商人,不能使用此指令"},
      {63589, 12, 150, "商人,不能使用此指令"},
      {33719, 1, 0, "你没有门派 无法使用此指令"},
      {63589, 1, 0, "你没有门派 无法使用此指令"},
      {33719, 1, 1, nullptr},
      {33719, 1, 100, nullptr},
      {33719, 1, 101, "您是玩家门派,不可使用此物品"},
      {63589, 1, 99, "您是NPC终身门派,不可使用此物品"},
      {63589, 1, 100, nullptr},
  };
  for (const Case& c : cases) {
    GetOwnMan()->SetRoleKind(c.roleKind);
    role_->SetSchool(c.school);
    hooks_->rememberedSlot = -1;
    const int32_t slot = Give(c.token);
    ClearRecords();
    Use(3, slot);
    const std::string at = std::to_string(c.token) + " school " + std::to_string(c.school);
    EXPECT_EQ(RefusedOrAsked(c.refusal, at), c.refusal ? "" : "确定使用毕业令吗？") << at;
    EXPECT_EQ(hooks_->rememberedSlot, c.refusal ? -1 : slot) << at;
    EXPECT_EQ(Hidden(), c.refusal == nullptr) << at;
  }
}

// Each learning-point and aura item weighs its own value against its limit, the limit itself
// passing.
TEST_F(ItemWindowsTest, PointQuestionsWeighTheirOwnValueAtTheLimit) {
  struct Case {
    uint16_t item;
    uint16_t studyPoints;
    int32_t baleful;
    const char* refusal;  // nullptr: the question
  };
  const Case cases[] = {
      {63524, 40200, 0, nullptr},
      {63524, 40201, 0, "学点为40200以下才能记忆"},
      {58265, 55200, 0, nullptr},
      {58265, 55201, 0, "学点为55200以下才能记忆"},
      {48027, 0, 0, nullptr},
      {48027, 1, 0, "学点为零才能使用"},
      {58399, 65000, 499999, "煞气需大于500000才能储存"},
      {58399, 0, 500000, nullptr},
      {58400, 0, 500000, nullptr},
      {58400, 0, 500001, "煞气需小于500000才能使用"},
      {58400, 65000, 0, nullptr},  // the learning points do not count for the aura
  };
  for (const Case& c : cases) {
    role_->studyPoints = c.studyPoints;
    role_->baleful = c.baleful;
    const int32_t slot = Give(c.item);
    ClearRecords();
    Use(3, slot);
    EXPECT_TRUE(Hidden()) << c.item;
    const std::string at = std::to_string(c.item) + " at " + std::to_string(c.studyPoints) + "/" +
                           std::to_string(c.baleful);
    RefusedOrAsked(c.refusal, at);
    if (!c.refusal) {
      EXPECT_EQ(OKCancelForm->NumberValue, slot) << at;
    }
  }
}

// The sunflower manual refuses at each requirement's edge, in order; a castrated role uses it.
TEST_F(ItemWindowsTest, TheSunflowerManualRefusesAtEachRequirementsEdge) {
  StageTables->onlineTime = 192001;
  struct Case {
    void (*lower)(Twb_Role&);
    const char* refusal;
  };
  const Case cases[] = {
      {[](Twb_Role& r) { r.courage = 29; }, "胆识不足"},
      {[](Twb_Role& r) { r.insight = 39; }, "悟性不足"},
      {[](Twb_Role& r) { r.agility = 49; }, "机敏不足"},
      {[](Twb_Role& r) { r.worldExp = 45999; }, "江湖历练不足"},
      {[](Twb_Role& r) { r.basicSkills[5].level = 99; }, "基本内功不足"},
      {[](Twb_Role&) { StageTables->onlineTime = 192000; }, "上线时数不足"},
      {[](Twb_Role& r) { r.SetSkill(3004, 1, 0); }, "已有葵花宝典武功"},
  };
  for (const Case& c : cases) {
    role_->courage = 30;
    role_->insight = 40;
    role_->agility = 50;
    role_->worldExp = 46000;
    role_->basicSkills[5].level = 100;
    StageTables->onlineTime = 192001;
    c.lower(*role_);
    UseGiven(58005);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.refusal});
    EXPECT_TRUE(Question().empty()) << c.refusal;
    EXPECT_TRUE(Hidden()) << c.refusal;
    role_->RemoveSkill(3004);
  }
  role_->castrated = 1;
  UseGiven(58005);
  EXPECT_TRUE(Question().empty());
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
}

// Twenty levels of basic poison raise a little ghost: the window opens and asks for its name.
// Once the server named it, the item shows the window with its food.
TEST_F(ItemWindowsTest, ALittleGhostNeedsTwentyLevelsOfBasicPoison) {
  role_->basicSkills[8].level = 19;
  UseGiven(45030);
  EXPECT_EQ(Notices(), std::vector<std::string>{"基毒等级未达二十级，不能饲养小鬼"});
  EXPECT_FALSE(GhostForm);
  EXPECT_FALSE(Hidden());
  role_->basicSkills[8].level = 20;
  UseGiven(45030);
  EXPECT_TRUE(Notices().empty());
  ASSERT_TRUE(GhostForm);
  EXPECT_TRUE(Hidden());
  EXPECT_NE(MenuHandler->Modal, GhostForm.get());
  GhostForm->SetName("Imp");
  UseGiven(45030);
  EXPECT_EQ(MenuHandler->Modal, GhostForm.get());
  EXPECT_TRUE(Hidden());
}

TEST_F(ItemWindowsTest, ThePoisonItemOpensThePoisonWindowFromLevelTwentyUnlessOneIsOpen) {
  role_->basicSkills[8].level = 19;
  UseGiven(45016);
  EXPECT_EQ(Notices(), std::vector<std::string>{"基本毒术需达20级以上"});
  EXPECT_TRUE(windows_->calls.empty());
  role_->basicSkills[8].level = 20;
  UseGiven(45016);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"stock window 2 0"});
  windows_->stockWindowOpen = true;
  UseGiven(45016);
  EXPECT_TRUE(windows_->calls.empty());
}

// Own men numbered 71 to 400 cannot drill; the numbers around them can.
TEST_F(ItemWindowsTest, DrillBooksSkipOwnMenNumbered71To400) {
  const std::pair<int32_t, bool> cases[] = {{70, true}, {71, false}, {400, false}, {401, true}};
  for (const auto& [id, opens] : cases) {
    ManManager.Create(id).AddOwnMan();
    UseGiven(28286);
    EXPECT_EQ(windows_->calls,
              opens ? std::vector<std::string>{"drill 4"} : std::vector<std::string>{})
        << id;
  }
}

// The place prompt opens when the teleport check allows it; only the one item inside scene 1624
// during a battle skips that check.
TEST_F(ItemWindowsTest, TeleportItemsAskThePlaceWhenAllowed) {
  struct Case {
    uint16_t item;
    uint16_t scene;
    bool battle, allowed, asks;
  };
  const Case cases[] = {
      {58117, 1624, true, false, true},  {58117, 1624, false, false, false},
      {58117, 1625, true, false, false}, {48022, 1624, true, false, false},
      {48022, 1, false, true, true},     {58117, 1, false, true, true},
  };
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.scene;
    battle_->running = c.battle;
    windows_->teleportAllowed = c.allowed;
    hooks_->usedKind = 0;
    hooks_->barItem = 0;
    UseGiven(c.item, 0, 7);
    const bool asked = ListTextInputForm && ListTextInputForm->Prompt == "请选择欲到达之地点";
    EXPECT_EQ(asked, c.asks) << c.item << " in " << c.scene << (c.battle ? " battle" : "");
    // The prompt's answer reads the piece's count and id.
    EXPECT_EQ(hooks_->usedKind, c.asks ? 7 : 0) << c.item;
    EXPECT_EQ(hooks_->barItem, c.asks ? c.item : 0) << c.item;
    if (ListTextInputForm) ListTextInputForm->Cancel();
  }
}

// The quiz items open the quiz window and ask the server for its question, unless the second
// connection is in use.
TEST_F(ItemWindowsTest, QuizItemsOpenTheQuizAndAskForItsQuestion) {
  UseGiven(37309);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"quiz 3"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 AF 02"});
  EXPECT_TRUE(Hidden());
  Commute->useSecondary = true;
  UseGiven(37313);
  EXPECT_TRUE(windows_->calls.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemWindowsTest, ReinforcementItemsOpenThePetSettings) {
  Define(63026, 22);
  UseGiven(63026);
  EXPECT_TRUE(PetSettingsDialog);
}

// The flower and sky-lantern items open their windows with their own id.
TEST_F(ItemWindowsTest, FlowerAndLanternItemsOpenTheirWindows) {
  UseGiven(40305);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"flower 40305"});
  EXPECT_TRUE(Hidden());
  UseGiven(40498);
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"lantern 40498"});
  EXPECT_TRUE(Hidden());
}

// The trade-skill stall item needs a trade level; the rented stall item does not.
struct StallItems final : public TradePort, public RolePort {
  void OpenStallWindow(bool tradeStall) override { opened.push_back(tradeStall); }
  uint16_t TradingLevel() const override { return level; }
  std::vector<bool> opened;
  uint16_t level = 0;
};

TEST_F(ItemWindowsTest, TheStallItemsOpenTheirStallsTheTradeStallFromATradeLevel) {
  auto& stalls = LayerAnswer<TradePort, RolePort>(std::make_unique<StallItems>());
  UseGiven(58257);
  EXPECT_EQ(Notices(), std::vector<std::string>{"商道等级不足"});
  EXPECT_TRUE(stalls.opened.empty());
  UseGiven(37148);
  EXPECT_EQ(stalls.opened, std::vector<bool>{false});
  stalls.level = 1;
  UseGiven(58257);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(stalls.opened, (std::vector<bool>{false, true}));
}

TEST_F(ItemWindowsTest, TheMazeMapItemShowsTheMazeMap) {
  UseGiven(41004);
  EXPECT_EQ(side_->mazeMaps, 1);
  EXPECT_TRUE(Hidden());
}

// The costume items open the costume list on their group: the female looks for a role whose
// costume flag is 1, the male looks otherwise, and the sourced items their own group.
TEST_F(ItemWindowsTest, CostumeItemsOpenTheirGroup) {
  struct Case {
    uint16_t item;
    uint8_t costumeFlag;
    uint8_t group;
  };
  const Case cases[] = {{48018, 1, 7}, {48018, 0, 6}, {48018, 2, 6}, {58012, 1, 1}, {58016, 0, 5}};
  for (const Case& c : cases) {
    role_->itemUse.costumeFlag = c.costumeFlag;
    hooks_->usedKind = 0;
    UseGiven(c.item, 0, 4);
    ASSERT_TRUE(CutBBInfoForm) << c.item;
    EXPECT_EQ(CutBBInfoForm->Group, c.group) << c.item << " flag " << int(c.costumeFlag);
    EXPECT_EQ(CutBBInfoForm->KindByte, 4) << c.item;
    EXPECT_EQ(hooks_->usedKind, 4) << c.item;
  }
}

// Each bonus item opens the bonus window in its own mode; an open window is left alone.
TEST_F(ItemWindowsTest, BonusItemsOpenTheirMode) {
  const std::pair<uint16_t, uint8_t> cases[] = {{58006, 5}, {58116, 6}, {58136, 7}};
  for (const auto& [item, mode] : cases) {
    UseGiven(item);
    ASSERT_TRUE(BonusForm) << item;
    EXPECT_EQ(BonusForm->BonusMode, mode) << item;
    EXPECT_TRUE(Hidden()) << item;
    UseGiven(58006);
    EXPECT_EQ(BonusForm->BonusMode, mode) << item;
    BonusForm->Close();
  }
}

// The skill books list the tier of their id: the first book the first tier's skills, the second
// the practised second tier.
TEST_F(ItemWindowsTest, SkillChoiceBooksListTheTierOfTheirId) {
  role_->lifeSkills[0].level = 5;
  UseGiven(28299);
  EXPECT_EQ(SelectionList->Lines.size(), 1u);
  EXPECT_EQ(SelectionList->Context, 28299u);
  SelectionList->CloseList();
  UseGiven(28300);
  EXPECT_TRUE(SelectionList->Lines.empty());
  SelectionList->CloseList();
}

// The crystal hammers list the crystals held, the list keeping the hammer's slot; the second
// hammer's choice goes on to the list of the second crystal.
TEST_F(ItemWindowsTest, CrystalHammersListTheCrystalsWithTheirSlot) {
  Define(44076, 34);  // a crystal, in bag 4
  Give(44076);
  for (const uint16_t hammer : {37136, 37137}) {
    const int32_t slot = Give(hammer);
    ClearRecords();
    Use(3, slot);
    EXPECT_TRUE(SelectionList->Shown) << hammer;
    EXPECT_EQ(SelectionList->Title, "请选择要敲打的水晶") << hammer;
    EXPECT_EQ(SelectionList->Context, uint32_t(slot)) << hammer;
    EXPECT_TRUE(Hidden()) << hammer;
    ASSERT_EQ(SelectionList->Lines.size(), 1u) << hammer;
    SelectionList->OnChoose(1);
    OKCancelForm->Confirm();
    if (hammer == 37137) {
      EXPECT_GT(SelectionList->Lines.size(), 1u);
    } else {
      EXPECT_EQ(SelectionList->Lines.size(), 1u);
    }
    SelectionList->CloseList();
  }
}

// The training-dummy list keeps the slot of the item that opened it.
TEST_F(ItemWindowsTest, TheDummyListKeepsItsItemsSlot) {
  Give(40001);
  const int32_t slot = Give(58521);
  ClearRecords();
  Use(3, slot);
  EXPECT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "请选择练功木偶");
  EXPECT_EQ(SelectionList->Context, uint32_t(slot));
  EXPECT_TRUE(Hidden());
}

// ---- The procedures of the lists and questions ----

// The material and hole lists keep their pieces for the equipment lists' procedures.
TEST_F(ItemWindowsTest, MaterialListsHandTheChosenPieceToTheEquipmentProcedures) {
  Define(34481, 1).SetMaxCount(5);  // a kind-1 material of grade 1
  Define(11001, 1).SetItemClass(11).SetLevel(1);
  Give(34481, 0, 5);
  Give(11001, 4, 0);  // one hole drilled
  UseGiven(37395);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u34481"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"31 B9 01 B1 86 00 00 05"});
  UseGiven(37402);
  SelectionList->OnChoose(1);
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"31 B8 B1 86 00 00 05"});
  UseGiven(58513);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u11001"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已经到该物品最大上限无法使用"});
  EXPECT_TRUE(SentRaw().empty());
}

// The book lists send the piece in use that item use left in the command panel.
TEST_F(ItemWindowsTest, BookListsReachTheirProcedures) {
  Define(57710, 18);
  UseGiven(48024);
  EXPECT_EQ(SelectionList->Title, "请选择要装订的书类");
  SelectionList->OnChoose(2);
  EXPECT_EQ(SelectionList->Title, "选 择 欲 合 定 的 宝 典");
  for (int32_t i = 0; i < 19; ++i) Give(57001);
  Give(57001, 0, 3);
  UseGiven(58520);
  ASSERT_EQ(SelectionList->Lines.size(), 243u);
  EXPECT_EQ(SelectionList->Lines[0], "u57710");  // the treasure books the procedure sends
  SelectionList->OnChoose(1);                    // 57710 is made from 57014
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"9E 53 6E E1 98 E4 00 00 00"});
  SelectionList->OnChoose(192);  // 57901 is made from no secret book
  EXPECT_EQ(Notices(), std::vector<std::string>{"无法合成此宝典"});
  EXPECT_TRUE(SentRaw().empty());
  UseGiven(58522, 0, 1);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u57001"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"9E 54 A9 DE 9A E4 00 00 01"});
  Define(45201, 34);
  Give(45201);
  UseGiven(58535);
  ASSERT_EQ(SelectionList->Lines, std::vector<std::string>{"u45201"});
  SelectionList->OnChoose(1);
  EXPECT_EQ(Question(), "确定要加倍吗?(u45201)");
  OKCancelForm->Confirm();
  EXPECT_EQ(SentRaw(), std::vector<std::string>{"9E 4F 91 B0"});
}

TEST_F(ItemWindowsTest, TheDollWagonAndTheCastrationQuestionsRunThePanelsAnswers) {
  for (int32_t i = 0; i < 20; ++i) Give(40270);
  UseGiven(58526, 3, 1);
  EXPECT_EQ(Question(), "确定要将替身娃娃集合为娃娃车吗?");
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 52 9E E4 03 00 01"});
  CommandForm.Create();
  Handler().AddForm(&NoteForm.Create());
  role_->courage = 30;
  role_->insight = 40;
  role_->agility = 50;
  role_->worldExp = 46000;
  role_->basicSkills[5].level = 100;
  role_->sex = 2;
  StageTables->onlineTime = 192001;
  UseGiven(58005);
  EXPECT_EQ(Question(), "欲练神功，引刀自宫");
  OKCancelForm->Confirm();
  ASSERT_EQ(NoteForm->NoticeQueue.size(), 1u);
  EXPECT_EQ(NoteForm->NoticeQueue[0].text, "女生无法使用此功能");
}

// The command panel's windows, as the shell would open them.
struct PanelWindows final : public ShellPort {
  void OpenPanelWindow(PanelWindow window, int32_t) override { opened.push_back(window); }
  std::vector<PanelWindow> opened;
};

TEST_F(ItemWindowsTest, TheQuizScoreItemRunsThePanelsButtonAndStaysInTheBag) {
  auto& panel = LayerAnswer<ShellPort>(std::make_unique<PanelWindows>());
  Define(37466, 30);
  UseGiven(37466);
  EXPECT_TRUE(panel.opened.empty());  // no panel, nothing to run
  CommandForm.Create();
  UseGiven(37466);  // the panel maps the button to its quiz-score command
  EXPECT_EQ(panel.opened, std::vector<PanelWindow>{PanelWindow::kQuizScore});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role_->CountItemById(37466), 2);
}

// ---- Procedures ----

TEST_F(ItemWindowsTest, FeedingAcceptsAtMost250AndThePiecesHeld) {
  Define(40788, 18);
  for (int32_t i = 0; i < 250; ++i) Give(40788, 7, 1);
  Panel().lastItem = 40788, Panel().lastItemValue = 7, Panel().lastItemByte = 1;
  ClearRecords();
  FeedingAmountEntered(true, 250);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 40 54 9F FA 00"});
  FeedingAmountEntered(true, 251);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请输入正确数字"});
  FeedingAmountEntered(true, -1);  // an empty entry
  FeedingAmountEntered(false, 3);
  EXPECT_TRUE(Sent().empty());
  FeedingAmountEntered(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 40 54 9F 00 00"});
}

TEST_F(ItemWindowsTest, TheAncientAttributeGoesOutWithoutItsCodeWhenNoRecordMatches) {
  role_->equip[Twb_Role::kWeaponSlot].id = 11180;
  ChooseAncientWeaponAttribute(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 72 AC 2B 41 AC"});
  StageTables->upgradableWeapons[3].itemId = 11180;
  StageTables->weaponAttributes[3] = {11180, 0, 6, 10, 9, 4};
  ChooseAncientWeaponAttribute(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"该属性等级已达上限"});
  ChooseAncientWeaponAttribute(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 72 AC 2B 41 AC 09"});
}

TEST_F(ItemWindowsTest, ProfessionToolsDoWhatTheirLineSays) {
  SelectionList->Context2 = 1;
  ChooseProfessionTool(2);
  EXPECT_TRUE(Sent().empty());
  SelectionList->Context2 = 11;
  ChooseProfessionTool(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"5F CB AF 00 00 3C"});
  EXPECT_EQ(role_->targetItemId, 45003);
  EXPECT_EQ(ToolOf(4, 2).text, nullptr);
  // The saw opens the product chooser, the sewing kit the category chooser; each replaces the
  // pot as the tool the chooser's lists are made for.
  SelectionList->Context2 = 2;
  ChooseProfessionTool(1);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(role_->targetItemId, 45011);
  EXPECT_EQ(role_->targetItemValue, 0);
  EXPECT_EQ(role_->targetItemVariant, 60);
  EXPECT_FALSE(CategoryChooser);
  SelectionList->Context2 = 4;
  ChooseProfessionTool(1);
  EXPECT_TRUE(CategoryChooser);
  EXPECT_EQ(role_->targetItemId, 45006);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"5F D3 AF 00 00 3C", "5F CE AF 00 00 3C"}));
}

TEST_F(ItemWindowsTest, SharkGearAtValue1000IsNotSent) {
  SelectionList->TipItems[0] = {11001, 1000, 2};
  SelectionList->TipItems[1] = {11001, 999, 2};
  ChooseSharkGear(1);
  EXPECT_TRUE(Sent().empty());
  ChooseSharkGear(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 36 F9 2A E7 03 02"});
  ChooseSharkGear(0);
  ChooseSharkGear(301);
  EXPECT_TRUE(Sent().empty());
}

// ---- The violet oil ----

class VioletOilTest : public ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    Define(33550, 26).SetAntidoteForm(1301);  // a kind the fallback leaves alone
    role_->SetSkill(1301, 150, 0);
    role_->combatExp = 10000000;
    role_->studyPoints = 100;  // only the oil lets the book through
    role_->jingMax = role_->jing = 900;
    role_->shenMax = role_->shen = 900;
    role_->qiMax = 9000;
    for (const size_t skill : {5, 7, 12, 13}) role_->basicSkills[skill].level = 100;
    role_->schoolSkill = 100;
    Give(28408);
    book_ = Give(33550, 3, 4);
  }
  int32_t book_ = -1;
};

TEST_F(VioletOilTest, OkWithTheOilUsesTheBookWithTheOilsValue) {
  ClearRecords();
  Use(3, book_);
  EXPECT_EQ(Question(), "你身上有紫罗兰精油要使用它吗?");
  EXPECT_EQ(OKCancelForm->PendingItemId, 33550);
  OKCancelForm->Confirm();
  EXPECT_TRUE(OKCancelForm->BookOilAccepted);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 20), "0B 0E 83 03 00 04 01");
  EXPECT_EQ(sent[0].substr(sent[0].size() - 11), "F8 6E 00 00");  // the oil's id as the value
  EXPECT_EQ(Panel().lastItem, 33550);
}

TEST_F(VioletOilTest, AChainThatFailsUsesNothingAndClearsTheOilFlag) {
  role_->combatExp = 100;
  ClearRecords();
  Use(3, book_);
  OKCancelForm->Confirm();
  EXPECT_EQ(Notices(), std::vector<std::string>{"实战不足"});
  EXPECT_FALSE(OKCancelForm->BookOilAccepted);
  EXPECT_TRUE(Sent().empty());
  // Cancel asks the chain without the oil: the learning points refuse.
  role_->combatExp = 10000000;
  ClearRecords();
  Use(3, book_);
  OKCancelForm->Cancel();
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点不足"});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
