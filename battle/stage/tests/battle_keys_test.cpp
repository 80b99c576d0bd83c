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
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace platform;

// Feeds key and mouse records into the battle screen and checks which command is chosen, what
// notice is shown and which message goes out. FeedBattleScreen takes letters, held keys and double
// clicks, FeedBattleHotKey the function keys with Ctrl or Alt; a few cases call UseSkillHotkey
// directly. The small port types stand in for the war HUD, the arts, the mercenary window and the
// role check, recording calls or giving settable answers. Sent() hands over the messages so far
// and empties the list, so each check sees what came after the one before.
struct WarKeys final : WarPort {
  void WarHudKey(uint16_t key) override { keys.push_back(key); }
  std::vector<uint16_t> keys;
};

// Row 16 holds the unique arts (the Alt hot keys), every other row the same art.
struct ArtTable final : SkillsPort {
  int32_t ArtHotkey(int32_t row, int32_t k) override {
    asked.push_back({row, k});
    if (row != 16) return art;
    // A slot past the end of the list answers 0, the same as a slot with nothing bound to it.
    return size_t(k) < unique.size() ? unique[size_t(k)] : 0;
  }
  std::string GetKFName(int32_t art) override {
    return art == 1234 ? "太极拳" : art == 5500 ? "绝学甲" : "?";
  }
  int32_t art = 0;
  std::vector<int32_t> unique;
  // The row and slot of each request, so a test can check which weapon row a key was looked up in.
  std::vector<std::pair<int32_t, int32_t>> asked;
};

struct MercenaryWindow final : HousingPort {
  bool MercenaryFormExists() const override { return exists; }
  void ShowMercenaryActionList() override { ++opened; }
  bool exists = true;
  int opened = 0;
};

struct GmRole final : ShellPort {
  bool IsGmRole() const override { return gm; }
  bool gm = true;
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
    // The base SetUp has to run first; it provides the fight that the lines below fill in.
    SenderTest::SetUp();
    war = &LayerAnswer<WarPort>(std::make_unique<WarKeys>());
    arts = &LayerAnswer<SkillsPort>(std::make_unique<ArtTable>());
    // 43 is a full gauge: with 42 the command bar refuses the hot keys.
    fight->Players[0].Gauge = 43;
    fight->CommandArmed = 1;
    // With each of these commands enabled, a refused key is refused by the rule under test and not
    // by a disabled command.
    for (uint8_t n = 1; n <= 34; ++n) fight->Commands[n].Enabled = 1;
  }
  // The command bar open again after a command ran, the pointer on command kPointed: a key that
  // chooses nothing leaves it there.
  void Reopen() {
    // A pointer of 5 instead of 0 tells "the key chose nothing" apart from "the choice was
    // cleared".
    fight->RequestedCommand = kPointed;
    fight->PendingCommand = fight->CommandStage = 0;
    fight->Players[0].CurrentAction = 0;
    fight->Players[0].Gauge = 43;
    fight->CommandArmed = 1;
  }
  // Ctrl down, the key, both up again.
  void CtrlKey(uint16_t key) {
    // Ctrl goes down as a key of its own, which sets CtrlHeld, and the letter carries the Ctrl
    // shift state as well, as it would from a real keyboard.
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
    // The first byte of a message is its code. The cast keeps codes above 127, such as 230, from
    // turning negative where char is signed.
    for (const std::string& m : Sent()) codes.push_back(uint8_t(m.at(0)));
    return codes;
  }

  TLUMEK& screen() { return *BattleScreen; }

  static constexpr uint8_t kPointed = 5;
  WarKeys* war = nullptr;
  ArtTable* arts = nullptr;
};

TEST_F(BattleKeysTest, CtrlAndALetterChooseItsCommand) {
  struct Case {
    uint16_t key;
    uint8_t command;
  } const cases[] = {{'W', 1},  {'A', 2},        {'S', 3},        {'T', 4},
                     {'E', 10}, {'B', kPointed}, {'K', kPointed}, {'1', kPointed}};
  for (const Case& c : cases) {
    // A chosen command changes the bar's state, so each round has to open it again.
    Reopen();
    CtrlKey(c.key);
    EXPECT_EQ(fight->RequestedCommand, c.command) << char(c.key);
  }
}

TEST_F(BattleKeysTest, NoCommandUnlessTheBarIsOpenAndCtrlHeld) {
  struct Case {
    const char* what;
    // Each case breaks one condition of an otherwise open bar, so a failure points at that
    // condition.
    void (*set)(TLUMEK_Fight&);
  } const cases[] = {
      {"bar closed", [](TLUMEK_Fight& f) { f.CommandArmed = 0; }},
      {"gauge not full", [](TLUMEK_Fight& f) { f.Players[0].Gauge = 42; }},
      {"acting", [](TLUMEK_Fight& f) { f.Players[0].CurrentAction = 2; }},
      {"watching", [](TLUMEK_Fight& f) { f.JoinMode = 6; }},
      {"a match command chosen", [](TLUMEK_Fight& f) { f.RequestedCommand = 13; }},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case; otherwise the broken conditions would add up and hide one
    // another.
    TearDown();
    SetUp();
    c.set(*fight);
    // Taken after the change, because the match case itself sets the command to 13 and the others
    // leave it at 0.
    const uint8_t before = fight->RequestedCommand;
    CtrlKey('W');
    EXPECT_EQ(fight->RequestedCommand, before) << c.what;
  }
  TearDown();
  SetUp();
  // No Ctrl key and no shift state: the same W that chooses command 1 with Ctrl does nothing.
  Press('W');
  EXPECT_EQ(fight->RequestedCommand, 0) << "a letter without Ctrl";
}

// Three separate limits are tried with one key each way: the map, the battle's kind and the
// fighter's KindRole. Map 2807 refuses E and R but allows W; kind 15 keeps command 10 and drops 7;
// figures 1 and 2 both drop command 2, while figure 3 is treated like an ordinary fighter.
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
      {"figure 1 drops 2", 1, 1, 0, 'A', kPointed},
      {"figure 2 drops 2", 1, 2, 0, 'A', kPointed},
      {"figure 2 keeps 3", 1, 2, 0, 'S', 3},
      {"figure 3 is no alternative figure", 1, 3, 0, 'A', 2},
  };
  SceneCtrl.Create();
  for (const Case& c : cases) {
    Reopen();
    // Reopen does not touch the kind, the figure or the map, so each case sets the three of them.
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
  // The test does not call Reopen, so an untouched command is 0 here and not kPointed.
  EXPECT_EQ(fight->RequestedCommand, 0);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"此状态下无法使用热键/0"});
}

TEST_F(BattleKeysTest, KindNineteenHandsTheWarLettersToTheHudAndDropsTheRest) {
  fight->BattleKind = 19;
  for (char key : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) CtrlKey(uint16_t(key));
  // Without Ctrl the HUD gets B and O but not C and X. These are the last two entries in the
  // expected list; the nine before them come from the Ctrl round.
  for (char key : std::string("BCOX")) Press(uint16_t(key));
  EXPECT_EQ(war->keys,
            (std::vector<uint16_t>{'A', 'B', 'D', 'F', 'G', 'I', 'O', 'S', 'W', 'B', 'O'}));
  // A, S and W are command letters in other kinds; here they go to the HUD and leave the command
  // alone.
  EXPECT_EQ(fight->RequestedCommand, 0);
  war->keys.clear();
  fight->BattleKind = 1;
  Reopen();
  CtrlKey('A');
  EXPECT_TRUE(war->keys.empty()) << "another kind keeps its letters";
  EXPECT_EQ(fight->RequestedCommand, 2);
}

// Commands 27 (the unique skill) and 30..33 (school effects) need what the role has.
TEST_F(BattleKeysTest, TheUniqueSkillKeyNeedsAUniqueSkill) {
  Reopen();
  CtrlKey('F');
  EXPECT_EQ(fight->RequestedCommand, kPointed) << "no unique skill";
  Reopen();
  CtrlKey('Z');
  EXPECT_EQ(fight->RequestedCommand, kPointed) << "no school effect";
  // The first skill slot decides whether the role has a unique skill; with it empty the F above
  // chose nothing.
  role->skills[0].id = 5500;
  Reopen();
  CtrlKey('F');
  EXPECT_NE(fight->RequestedCommand, kPointed) << "the unique skill chosen";
}

// Any key reports a result that waits (not in the arena kind 14): the check runs at once.
TEST_F(BattleKeysTest, AKeyReportsAWaitingResult) {
  struct Case {
    uint8_t kind;
    uint16_t code;
    bool reported;
  } const cases[] = {{1, 22, true}, {14, 22, false}, {1, 0, false}};
  // The timer starts anew, so the check falls into the battle's opening guard and is held, which
  // ResultCheckHeld shows.
  fight->BattleTimer.Reset();
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->SetResultCode(c.code);
    // Both marks are cleared each round, since the first case sets them and the next two expect 0.
    fight->LeaveEarly = fight->ResultCheckHeld = 0;
    // K is bound to no command, so what changes comes from the waiting result alone.
    Press('K');
    EXPECT_EQ(fight->LeaveEarly, c.reported ? 1 : 0) << int(c.kind) << " " << c.code;
    EXPECT_EQ(fight->ResultCheckHeld, c.reported ? 1 : 0) << "checked in the opening guard";
  }
}

// Pause holds the computer's fighters, only for a game-master role with the debug switch on.
// (Insert asks the sender for command 245, which it does not list: nothing goes out.)
TEST_F(BattleKeysTest, ThePauseKeyServesAGameMasterRoleOnly) {
  auto& shell = LayerAnswer<ShellPort>(std::make_unique<GmRole>());
  Press(kVkPause);
  EXPECT_EQ(fight->AiPaused, 1);
  Press(kVkPause);
  EXPECT_EQ(fight->AiPaused, 0) << "Pause toggles";
  // The same key with the role check answering no: the switch stays where the second press left
  // it.
  shell.gm = false;
  Press(kVkPause);
  EXPECT_EQ(fight->AiPaused, 0);
}

// Ctrl with a firearm on a reload timer: the firearm marks stay while the timer runs and are
// cleared from every cell once it has stopped; the Ctrl mark never shows.
TEST_F(BattleKeysTest, CtrlClearsTheFirearmMarksOnceTheReloadIsOver) {
  Human& own = fight->Players[0];
  own.WeaponItem = 14901;
  own.EffectObjectA = std::make_shared<KTime>();
  // The running timer comes first, so the marks must survive that round and are set again before
  // the second.
  for (uint8_t running : {1, 0}) {
    own.EffectObjectA->Running = running;
    fight->AimY = fight->AimX = 5;
    // The aimed cell and two far from it: clearing goes over the whole grid and not just the cell
    // under the pointer.
    for (int32_t at : {0, 5, 250}) {
      fight->CellRecordAt(at, at).CellMarkA = 1;
      fight->CellRecordAt(at, at).CellMarkB = 2;
    }
    Press(kVkControl);
    EXPECT_EQ(fight->CtrlMarkShown, 0) << int(running);
    for (int32_t at : {0, 5, 250}) {
      // The expected mark equals the timer state: 1 while it runs, 0 once it has stopped.
      EXPECT_EQ(fight->CellRecordAt(at, at).CellMarkA, running) << at;
      EXPECT_EQ(fight->CellRecordAt(at, at).CellMarkB, running ? 2 : 0) << at;
    }
    // Ctrl is released so that the next round's press starts from a key that is up.
    FeedBattleScreen(Key(InputKind::kKeyUp, kVkControl));
  }
}

TEST_F(BattleKeysTest, CtrlFunctionKeySelectsTheBoundArt) {
  const KitInput ctrlF1 = Key(InputKind::kKeyDown, kVkF1, kCtrlKey);
  FeedBattleHotKey(ctrlF1);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"无此武功热键/0"});
  // An unbound key ends with the notice: no message goes out and the input stays unlocked.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(fight->InputLockA, 0);
  notices->lines.clear();
  arts->art = 1234;
  // F3 is slot 2, counted from F1 as 0.
  FeedBattleHotKey(Key(InputKind::kKeyDown, kVkF1 + 2, kCtrlKey));
  EXPECT_EQ(notices->lines, std::vector<std::string>{"选用太极拳/0"});
  EXPECT_EQ(arts->asked.back(), (std::pair<int32_t, int32_t>{11, 2})) << "bare hands: row 11";
  // The message is the code 0x61, the row 11 and the art with its low byte first: D2 04 is 0x04D2,
  // or 1234.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x61\x0B\xD2\x04", 4)});
  EXPECT_EQ(fight->InputLockA, 1);
  // Unlocked by hand, so the last check shows that kind 9 neither sends nor locks.
  fight->InputLockA = 0;
  fight->BattleKind = 9;
  FeedBattleHotKey(ctrlF1);
  EXPECT_TRUE(Sent().empty()) << "not in battle kind 9";
  EXPECT_EQ(fight->InputLockA, 0);
}

// Alt + function key (kind 0) or the assistant's kinds 1..3 choose a unique art from its slot;
// it must fit the weapon in hand (bare hands here: 5500 fits, 5507 needs a sword).
TEST_F(BattleKeysTest, AltFunctionKeySelectsTheUniqueArtOfItsSlot) {
  role->skills[0].id = 5500;
  // Slot 0 is empty, slot 1 holds an art for another weapon, slot 2 the one that fits.
  arts->unique = {0, 5507, 5500};
  struct Case {
    uint16_t key;
    uint8_t kind;
    const char* told;
    bool sent;
  } const cases[] = {
      {kVkF1, 0, "无此武功热键/0", false},
      {uint16_t(kVkF1 + 1), 0, "手上武器不符/0", false},
      {uint16_t(kVkF1 + 2), 0, "选用绝学甲/0", true},
      {'Q', 3, "选用绝学甲/0", true},
      {'Q', 2, "手上武器不符/0", false},
      {'Q', 9, "无此武功热键/0", false},
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    // This lock is separate from InputLockA, which the Ctrl keys set; it closes when a message was
    // sent.
    fight->InputLockB = 0;
    screen().UseSkillHotkey(c.key, c.kind);
    EXPECT_EQ(notices->lines, std::vector<std::string>{c.told}) << c.key << " " << int(c.kind);
    // Row 16 is 0x10, and 7C 15 is 0x157C, or 5500.
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{std::string("\x61\x10\x7C\x15", 4)}
                             : std::vector<std::string>{})
        << c.key << " " << int(c.kind);
    EXPECT_EQ(fight->InputLockB, c.sent ? 1 : 0) << c.key << " " << int(c.kind);
  }
  notices->lines.clear();
  FeedBattleHotKey(Key(InputKind::kKeyDown, kVkF1 + 2, kAltKey));
  EXPECT_EQ(notices->lines, std::vector<std::string>{"选用绝学甲/0"}) << "the router's Alt+F3";
  // Takes away the message sent by Alt+F3, which would otherwise fail the empty check at the end.
  Sent();
  role->skills[0].id = 0;
  notices->lines.clear();
  screen().UseSkillHotkey(kVkF1 + 2, 0);
  // Without a unique skill the key is dropped silently, unlike an empty slot, which gives a
  // notice.
  EXPECT_TRUE(notices->lines.empty()) << "without a unique skill";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleKeysTest, F11LetsAWatcherLeave) {
  for (size_t slot : {0u, 1u}) Npc(slot, 100, uint8_t(slot + 1)).Life = 50;
  fight->RebuildFighterList();
  Press(kVkF1 + 10);
  EXPECT_EQ(fight->ResultCode(), 0) << "a fighter stays";
  // JoinMode 6 marks a watcher. The same key now sets result 1033 and sends message 230, while for
  // a fighter it did nothing.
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
  // The value 1 means the filter waits for an id; Return replaces it with the number typed.
  EXPECT_EQ(fight->TypedTargetId, 1);
  EXPECT_EQ(fight->CtrlHeld, 0);
  struct Case {
    const char* typed;
    int32_t target;
    const char* left;
    const char* told;
  } const cases[] = {{"x123", 123, "123", nullptr},
                     {"x7", 7, "7", nullptr},
                     {"456", 456, "456", nullptr},
                     {"abc", 1, "bc", "输入ID不正确/0"},
                     {"x", 1, "", "输入ID不正确/0"},
                     {"x12a", 1, "12a", "输入ID不正确/0"}};
  for (const Case& c : cases) {
    fight->TypedTargetId = 1;
    notices->lines.clear();
    TextInputForm->TextEditor->SetText(c.typed);
    Press(kVkReturn);
    EXPECT_EQ(fight->TypedTargetId, c.target) << c.typed;
    EXPECT_EQ(TextInputForm->TextEditor->RawText, c.left) << c.typed;
    EXPECT_EQ(notices->lines,
              c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{})
        << c.typed;
  }
  // With the player's ordinary id the viewer is no game master, and Ctrl+Z leaves the filter off.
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
  // Releasing Left must not let go of Down, since each key has its own flag.
  FeedBattleScreen(Key(InputKind::kKeyUp, kVkLeft));
  EXPECT_EQ(fight->KeyScrollLeft, 0);
  EXPECT_EQ(fight->KeyScrollDown, 1);
  fight->AimY = fight->AimX = 5;
  // With the aimed cell marked and no firearm in hand, Ctrl shows its mark until it is released;
  // the firearm test above expects the opposite.
  fight->CellRecordAt(5, 5).CellMarkA = 1;
  Press(kVkControl);
  EXPECT_EQ(fight->CtrlHeld, 1);
  EXPECT_EQ(fight->CtrlMarkShown, 1);
  FeedBattleScreen(Key(InputKind::kKeyUp, kVkControl));
  EXPECT_EQ(fight->CtrlHeld, 0);
  EXPECT_EQ(fight->CtrlMarkShown, 0);
}

// A double click on the own mercenary's cell opens the mercenary list and asks the server for it
// ([151][26]); another cell, no mercenary or no mercenary window: nothing.
TEST_F(BattleKeysTest, ADoubleClickOnTheOwnMercenaryAsksForItsList) {
  auto& window = LayerAnswer<HousingPort>(std::make_unique<MercenaryWindow>());
  // NPC slot 7 stands on row 20, column 21, the cell the cases aim at or miss by one column.
  Npc(7, 2001, 1).CellY = 20;
  fight->Npcs[7].CellX = 21;
  struct Case {
    const char* what;
    int32_t linked;
    uint8_t row, column;
    bool exists, asks;
  } const cases[] = {
      {"on the mercenary", 7, 20, 21, true, true},
      {"another cell", 7, 20, 22, true, false},
      {"no mercenary", -1, 20, 21, true, false},
      {"a link off the NPCs", 250, 20, 21, true, false},
      {"no mercenary window", 7, 20, 21, false, false},
  };
  for (const Case& c : cases) {
    window.opened = 0;
    window.exists = c.exists;
    fight->Players[0].LinkedNpc = c.linked;
    fight->AimY = c.row;
    fight->AimX = c.column;
    // The input carries no position; the cell clicked is the one already in AimY and AimX.
    FeedBattleScreen(KitInput{InputKind::kDblClick});
    EXPECT_EQ(window.opened, c.asks ? 1 : 0) << c.what;
    EXPECT_EQ(Sent(), c.asks ? std::vector<std::string>{std::string("\x97\x1A", 2)}
                             : std::vector<std::string>{})
        << c.what;
  }
}

}  // namespace
