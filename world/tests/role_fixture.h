// A fresh own role with a small item table, a link that records what the role tells the game,
// stored shortcut pages, a battle that tests switch on, and a connection that keeps the requests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"

// Stands in for the windows, the chat and the society behind the role. Questions are answered from
// fields a test sets beforehand, and orders are kept in lists, counters or last values for the
// test to read afterwards.
struct RecordingRoleLink final : public ShellPort,
                                 public ItemsPort,
                                 public SkillsPort,
                                 public ChatPort,
                                 public AssistantPort,
                                 public SocietyPort {
  // The role gets the fixture's own store, so what it writes there shows at once through Store()
  // and Page().
  ShortcutStore* Shortcuts() override { return &store; }
  ItemKey ItemWindowSelection() const override { return selection; }
  void CalcGearBonuses(uint8_t flag) override { gearSums.push_back(flag); }
  int32_t CreationWeaponClass() const override { return weaponClass; }
  void RefreshSkillsWindow() override { ++skillWindowRefreshes; }
  void KeepRecordTrailer(int32_t stageValue, uint8_t wrapCount) override {
    // The last call wins, as with the birthday below; the lists, in contrast, keep each call in
    // order.
    kept = {stageValue, wrapCount};
  }
  void KeepBirthday(const std::array<uint8_t, 4>& head) override { birthdayHead = head; }
  void HideAssistant() override { calls.push_back("HideAssistant"); }
  void RenewQrPictures() override { calls.push_back("RenewQrPictures"); }
  void CalcGearAttackDefence(uint8_t flag) override { attackDefenceSums.push_back(flag); }
  bool AutoBankingOn() const override { return autoBanking; }
  ChildItemUse ChildItems() const override { return child; }
  void FeedOwner(int32_t code, int32_t value, int32_t limit) override {
    childUses.push_back({code, value, limit});
  }
  Sustain HighLevelSustain() const override { return sustain; }
  void ShowChoiceList(int32_t kind, const std::string&) override {
    // The function is empty until a test sets it, and calling an empty std::function throws, hence
    // the check. Kind 3 is told as "ShowChoiceList 3"; the text is dropped.
    if (lists) lists("ShowChoiceList " + std::to_string(kind));
  }
  void ShowServerList(uint8_t code, uint8_t sub, const std::string&) override {
    // to_string widens the bytes, so they appear as numbers and not as characters.
    if (lists) lists("ShowServerList " + std::to_string(code) + " " + std::to_string(sub));
  }

  ShortcutStore store;
  ItemKey selection;
  int32_t weaponClass = 0;
  std::vector<uint8_t> gearSums;
  std::vector<uint8_t> attackDefenceSums;
  int skillWindowRefreshes = 0;
  // The -1 tells a test that nothing was kept yet, which a stage value of 0 could not.
  std::pair<int32_t, uint8_t> kept{-1, 0};  // the stage value and the wrap count
  std::array<uint8_t, 4> birthdayHead{};
  std::vector<std::string> calls;
  bool autoBanking = false;
  ChildItemUse child;
  std::vector<std::array<int32_t, 3>> childUses;
  Sustain sustain;
  // Where the lists it is asked to open are told, as one line each.
  std::function<void(const std::string&)> lists;
};

// A battle that is off until a test sets running. The orders it gets are counted and change
// nothing else, so a test has to set the resulting state itself.
struct SwitchedBattle final : public BattlePort, public BattleStagePort {
  bool BattleRunning() const override { return running; }
  int32_t BattleKind() const override { return kind; }
  bool AttributeWeaponEffectRunning() const override { return attributeEffect; }
  int32_t ClayFigureCounter() const override { return clayFigure; }
  void BuildCommandSkills() override { ++skillRebuilds; }
  void SetRoleValuesChanged() override { ++valuesChanged; }
  void CancelCommand() override { ++commandsCancelled; }
  int32_t OwnInnerForce() const override { return innerForce; }
  int32_t OwnSideColumn() const override { return column; }
  bool BattleItemFitsWeapon(uint16_t) const override { return fitsWeapon; }
  // Null while no battle runs, so the fighters and BattleRunning() agree. The fighters themselves
  // keep their values when the battle is switched off and on again.
  BattleFighters* Fighters() override { return running ? &fighters : nullptr; }

  BattleFighters fighters;
  bool running = false;
  int32_t innerForce = 0;
  int32_t column = 0;
  bool fitsWeapon = true;
  uint8_t kind = 0;
  bool attributeEffect = false;
  int32_t clayFigure = 0;
  int skillRebuilds = 0;
  int valuesChanged = 0;
  int commandsCancelled = 0;
};

struct NoticeLink final : public ChatPort {
  // Text and colour are added together, so the same index in both lists belongs to one notice.
  void AddNotice(const std::string& text, int32_t colour) {
    notices.push_back(text);
    colours.push_back(colour);
  }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    logLines.push_back(text);
    // Log lines are checked as they arrive: channel 11, flag 1 and no speaker. A line with other
    // values fails the running test, though its text is kept all the same.
    EXPECT_EQ(channel, 11);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(speaker, -1);
  }
  std::vector<std::string> notices;
  std::vector<int32_t> colours;
  std::vector<std::string> logLines;
};

// The own role with its own man, whose player record keeps the school and the organisation.
class RoleTest : public ::testing::Test {
 protected:
  // SetUp gives this id to the man manager and not to the role, so a test that needs the role's id
  // sets it itself.
  static constexpr int32_t kOwnId = 4000;

  // A derived fixture that overrides this calls it first, because role, link, battle and net are
  // null until it has run.
  void SetUp() override {
    wb_NowTime = 100000;
    // The pointer is a plain view: the global holder owns the role, and a test that frees or
    // recreates it must not use role any more.
    role = &wb_Role1.Create();
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    // The port list has to suit the interfaces the recorder derives from. The returned reference
    // is kept so that tests can set its answers and read its records.
    link = &LayerAnswer<ShellPort, ItemsPort, SkillsPort, ChatPort, AssistantPort, SocietyPort>(
        std::make_unique<RecordingRoleLink>());
    battle = &LayerAnswer<BattlePort, BattleStagePort>(std::make_unique<SwitchedBattle>());
    net = &LayerAnswer<ChatPort>(std::make_unique<NoticeLink>());
    RelayNotices(*net);
    RelayBattle(*battle);
    Commute.Create();
    MsgSender.Create();
  }
  void TearDown() override {
    // Frees the role and the men, so neither role nor Own() may be used after this.
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // Defines the id with a kind of the bag when it has none yet, and adds a piece.
  void Give(uint16_t id, int32_t bag, uint8_t state = 0, uint16_t value = 0, uint8_t variant = 0);
  // Every request queued so far, as hexadecimal bytes, and empties the queues.
  std::vector<std::string> Sent();
  ShortcutStore& Store() { return link->store; }
  // Needs the own man that SetUp adds.
  Twb_Man& Own() { return *GetOwnMan(); }
  // Pages count from 1, so page 1 is row 0. Page 0 would turn into a huge index through size_t.
  QuickSlotRow& Page(int32_t page) { return Store().ExtendedRows[size_t(page - 1)]; }
  // Fills every entry of a stored page with a piece of id 9999.
  void FillPage(int32_t page);

  Twb_Role* role = nullptr;
  RecordingRoleLink* link = nullptr;
  SwitchedBattle* battle = nullptr;
  NoticeLink* net = nullptr;
};
