// A fresh own role with a small item table, a link that records what the role tells the game,
// stored shortcut pages, a battle that tests switch on, and a connection that keeps the requests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "tests/support/item_defs.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/role_link.h"
#include "world/role/rules/battle_link.h"

struct RecordingRoleLink final : RoleGameLink {
  ShortcutStore* Shortcuts() override { return &store; }
  ItemKey ItemWindowSelection() const override { return selection; }
  void CalcGearBonuses(uint8_t flag) override { gearSums.push_back(flag); }
  int32_t CreationWeaponClass() const override { return weaponClass; }
  void RefreshSkillsWindow() override { ++skillWindowRefreshes; }
  void KeepRecordTrailer(int32_t stageValue, uint8_t wrapCount) override {
    kept = {stageValue, wrapCount};
  }
  void KeepBirthday(const std::array<uint8_t, 4>& head) override { birthdayHead = head; }
  void HideAssistant() override { calls.push_back("HideAssistant"); }
  void RenewQrPictures() override { calls.push_back("RenewQrPictures"); }
  void CalcGearAttackDefence(uint8_t flag) override { attackDefenceSums.push_back(flag); }
  bool AutoBankingOn() const override { return autoBanking; }
  ChildItemUse ChildItems() const override { return child; }
  void ChildAutoUseItems(int32_t code, int32_t value, int32_t limit) override {
    childUses.push_back({code, value, limit});
  }
  Sustain HighLevelSustain() const override { return sustain; }

  ShortcutStore store;
  ItemKey selection;
  int32_t weaponClass = 0;
  std::vector<uint8_t> gearSums;
  std::vector<uint8_t> attackDefenceSums;
  int skillWindowRefreshes = 0;
  std::pair<int32_t, uint8_t> kept{-1, 0};  // the stage value and the wrap count
  std::array<uint8_t, 4> birthdayHead{};
  std::vector<std::string> calls;
  bool autoBanking = false;
  ChildItemUse child;
  std::vector<std::array<int32_t, 3>> childUses;
  Sustain sustain;
};

struct SwitchedBattle final : WorldBattleLink {
  bool BattleRunning() const override { return running; }
  uint8_t BattleKind() const override { return kind; }
  bool AttributeWeaponEffectRunning() const override { return attributeEffect; }
  int32_t ClayFigureCounter() const override { return clayFigure; }
  void BuildCommandSkills() override { ++skillRebuilds; }
  void SetRoleValuesChanged() override { ++valuesChanged; }
  void CancelCommand() override { ++commandsCancelled; }
  int32_t OwnInnerForce() const override { return innerForce; }
  int32_t OwnSideColumn() const override { return column; }
  bool BattleItemFitsWeapon(uint16_t) const override { return fitsWeapon; }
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

// The own role with its own man, whose player record keeps the school and the organisation.
struct NoticeLink;

class RoleTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 4000;

  void SetUp() override;
  void TearDown() override;

  // Defines the id with a kind of the bag when it has none yet, and adds a piece.
  void Give(uint16_t id, int32_t bag, uint8_t state = 0, uint16_t value = 0, uint8_t variant = 0);
  // Every request queued so far, as hexadecimal bytes, and empties the queues.
  std::vector<std::string> Sent();
  ShortcutStore& Store() { return link->store; }
  Twb_Man& Own() { return *GetOwnMan(); }
  QuickSlotRow& Page(int32_t page) { return Store().ExtendedRows[size_t(page - 1)]; }
  // Fills every entry of a stored page with a piece of id 9999.
  void FillPage(int32_t page);

  Twb_Role* role = nullptr;
  RecordingRoleLink* link = nullptr;
  SwitchedBattle* battle = nullptr;
  NoticeLink* net = nullptr;
};
