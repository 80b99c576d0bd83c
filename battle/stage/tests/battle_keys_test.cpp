// The battle screen's keyboard as the window manager hands it over: Ctrl + letter chooses a
// command only while the command bar is open and the battle allows it; the function-key hot keys;
// the watcher's F11; a game-master viewer's Ctrl+Z target filter; the held keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"
#include "battle/stage/battle_mouse.h"
#include "battle/stage/battle_screen.h"
#include "platform/keys.h"
#include "ui/kit_records.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace platform;

struct WarKeys final : WarPort {
  void WarHudKey(uint16_t key) override { keys.push_back(key); }
  std::vector<uint16_t> keys;
};

struct ArtTable final : SkillsPort {
  int32_t ArtHotkey(int32_t row, int32_t k) override {
    asked.push_back({row, k});
    return art;
  }
  std::string GetKFName(int32_t art) override { return art == 1234 ? "太极拳" : "?"; }
  int32_t art = 0;
  std::vector<std::pair<int32_t, int32_t>> asked;
};

KitInput Key(InputKind kind, uint16_t key, uint8_t shift = 0) {
  KitInput input;
  input.kind = kind;
  input.key = key;
  input.shift = shift;
  return input;
}

class BattleKeysTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    war = &LayerAnswer<WarPort>(std::make_unique<WarKeys>());
    arts = &LayerAnswer<SkillsPort>(std::make_unique<ArtTable>());
    fight->Players[0].Gauge = 43;
    fight->CommandArmed = 1;
    for (uint8_t n = 1; n <= 34; ++n) fight->Commands[n].Enabled = 1;
  }
  // The command bar open again after a command ran, the pointer on command kPointed: a key that
  // chooses nothing leaves it there.
  void Reopen() {
    fight->RequestedCommand = kPointed;
    fight->PendingCommand = fight->CommandStage = 0;
    fight->Players[0].CurrentAction = 0;
    fight->Players[0].Gauge = 43;
    fight->CommandArmed = 1;
  }
  // Ctrl down, the key, both up again.
  void CtrlKey(uint16_t key) {
    Press(kVkControl);
    Press(key, kCtrlKey);
    FeedBattleScreen(Key(InputKind::kKeyUp, key));
    FeedBattleScreen(Key(InputKind::kKeyUp, kVkControl));
  }
  void Press(uint16_t key, uint8_t shift = 0) {
    FeedBattleScreen(Key(InputKind::kKeyDown, key, shift));
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(uint8_t(m.at(0)));
    return codes;
  }

  static constexpr uint8_t kPointed = 5;
  WarKeys* war = nullptr;
  ArtTable* arts = nullptr;
};

TEST_F(BattleKeysTest, CtrlAndALetterChooseItsCommand) {
  struct Case {
    uint16_t key;
    uint8_t command;
  } const cases[] = {{'W', 1}, {'A', 2}, {'S', 3}, {'T', 4}, {'E', 10},
                     {'B', kPointed}, {'K', kPointed}, {'1', kPointed}};
  for (const Case& c : cases) {
    Reopen();
    CtrlKey(c.key);
    EXPECT_EQ(fight->RequestedCommand, c.command) << char(c.key);
  }
}

TEST_F(BattleKeysTest, NoCommandUnlessTheBarIsOpenAndCtrlHeld) {
  struct Case {
    const char* what;
    void (*set)(TLUMEK_Fight&);
  } const cases[] = {
      {"bar closed", [](TLUMEK_Fight& f) { f.CommandArmed = 0; }},
      {"gauge not full", [](TLUMEK_Fight& f) { f.Players[0].Gauge = 42; }},
      {"acting", [](TLUMEK_Fight& f) { f.Players[0].CurrentAction = 2; }},
      {"watching", [](TLUMEK_Fight& f) { f.JoinMode = 6; }},
      {"a match command chosen", [](TLUMEK_Fight& f) { f.RequestedCommand = 13; }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.set(*fight);
    const uint8_t before = fight->RequestedCommand;
    CtrlKey('W');
    EXPECT_EQ(fight->RequestedCommand, before) << c.what;
  }
  TearDown();
  SetUp();
  Press('W');
  EXPECT_EQ(fight->RequestedCommand, 0) << "a letter without Ctrl";
}

TEST_F(BattleKeysTest, TheBattleAndTheFighterNarrowTheHotKeys) {
  struct Case {
    const char* what;
    uint8_t kind, kindRole;
    uint16_t map;
    uint16_t key;
    uint8_t command;
  } const cases[] = {
      {"flight on map 2807", 1, 0, 2807, 'E', kPointed},
      {"rest on map 2807", 1, 0, 2807, 'R', kPointed},
      {"a move on map 2807", 1, 0, 2807, 'W', 1},
      {"kind 15 keeps 10", 15, 0, 0, 'E', 10},
      {"kind 15 drops 7", 15, 0, 0, 'G', kPointed},
      {"an alternative figure keeps 1", 1, 1, 0, 'W', 1},
      {"an alternative figure drops 2", 1, 2, 0, 'A', kPointed},
  };
  SceneCtrl.Create();
  for (const Case& c : cases) {
    Reopen();
    fight->BattleKind = c.kind;
    fight->Players[0].KindRole = c.kindRole;
    SceneCtrl->mapNumber = c.map;
    CtrlKey(c.key);
    EXPECT_EQ(fight->RequestedCommand, c.command) << c.what;
  }
}

TEST_F(BattleKeysTest, AnItemInUseRefusesTheHotKeyWithANotice) {
  fight->Players[0].UseItemId = 40001;
  CtrlKey('A');
  EXPECT_EQ(fight->RequestedCommand, 0);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"此状态下无法使用热键/0"});
}

TEST_F(BattleKeysTest, KindNineteenHandsTheWarLettersToTheHudAndDropsTheRest) {
  fight->BattleKind = 19;
  for (uint16_t key : {uint16_t('A'), uint16_t('W'), uint16_t('E'), uint16_t('Z')}) CtrlKey(key);
  Press('S');
  EXPECT_EQ(war->keys, (std::vector<uint16_t>{'A', 'W', 'S'}));
  EXPECT_EQ(fight->RequestedCommand, 0);
}

TEST_F(BattleKeysTest, CtrlFunctionKeySelectsTheBoundArt) {
  const KitInput ctrlF1 = Key(InputKind::kKeyDown, kVkF1, kCtrlKey);
  FeedBattleHotKey(ctrlF1);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"无此武功热键/0"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(fight->InputLockA, 0);
  notices->lines.clear();
  arts->art = 1234;
  FeedBattleHotKey(Key(InputKind::kKeyDown, kVkF1 + 2, kCtrlKey));
  EXPECT_EQ(notices->lines, std::vector<std::string>{"选用太极拳/0"});
  EXPECT_EQ(arts->asked.back(), (std::pair<int32_t, int32_t>{11, 2})) << "bare hands: row 11";
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x61\x0B\xD2\x04", 4)});
  EXPECT_EQ(fight->InputLockA, 1);
  fight->InputLockA = 0;
  fight->BattleKind = 9;
  FeedBattleHotKey(ctrlF1);
  EXPECT_TRUE(Sent().empty()) << "not in battle kind 9";
  EXPECT_EQ(fight->InputLockA, 0);
}

TEST_F(BattleKeysTest, F11LetsAWatcherLeave) {
  for (size_t slot : {0u, 1u}) Npc(slot, 100, uint8_t(slot + 1)).Life = 50;
  fight->RebuildFighterList();
  Press(kVkF1 + 10);
  EXPECT_EQ(fight->ResultCode(), 0) << "a fighter stays";
  fight->JoinMode = 6;
  Press(kVkF1 + 10);
  EXPECT_EQ(fight->ResultCode(), 1033);
  EXPECT_EQ(Codes(), std::vector<int>{230});
}

TEST_F(BattleKeysTest, AGameMasterViewerTypesTheTargetId) {
  fight->Players[0].ManId = 123;
  TextInputForm.Create();
  CtrlKey('Z');
  EXPECT_EQ(TextInputForm->Prompt, "输入目标者ID");
  EXPECT_EQ(fight->TypedTargetId, 1);
  EXPECT_EQ(fight->CtrlHeld, 0);
  struct Case {
    const char* typed;
    int32_t target;
    const char* left;
    const char* told;
  } const cases[] = {{"x123", 123, "123", nullptr}, {"abc", 1, "bc", "输入ID不正确/0"}};
  for (const Case& c : cases) {
    fight->TypedTargetId = 1;
    notices->lines.clear();
    TextInputForm->TextEditor->SetText(c.typed);
    Press(kVkReturn);
    EXPECT_EQ(fight->TypedTargetId, c.target) << c.typed;
    EXPECT_EQ(TextInputForm->TextEditor->RawText, c.left) << c.typed;
    EXPECT_EQ(notices->lines, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{})
        << c.typed;
  }
  fight->Players[0].ManId = kOwnId;
  fight->TypedTargetId = 0;
  CtrlKey('Z');
  EXPECT_EQ(fight->TypedTargetId, 0) << "only a game-master viewer";
}

TEST_F(BattleKeysTest, HeldKeysFollowDownAndUp) {
  Press(kVkLeft);
  Press(kVkDown);
  EXPECT_EQ(fight->KeyScrollLeft, 1);
  EXPECT_EQ(fight->KeyScrollDown, 1);
  FeedBattleScreen(Key(InputKind::kKeyUp, kVkLeft));
  EXPECT_EQ(fight->KeyScrollLeft, 0);
  EXPECT_EQ(fight->KeyScrollDown, 1);
  fight->AimY = fight->AimX = 5;
  fight->CellRecordAt(5, 5).CellMarkA = 1;
  Press(kVkControl);
  EXPECT_EQ(fight->CtrlHeld, 1);
  EXPECT_EQ(fight->CtrlMarkShown, 1);
  FeedBattleScreen(Key(InputKind::kKeyUp, kVkControl));
  EXPECT_EQ(fight->CtrlHeld, 0);
  EXPECT_EQ(fight->CtrlMarkShown, 0);
}

}  // namespace
