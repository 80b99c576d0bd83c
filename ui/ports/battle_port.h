// What Battle answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

struct BattleStateSetup;
struct BattleFighters;
struct BoxStoredItem;
class Twb_Form;
class Twb_GrBasic;

// The 气 and 内力 values the battle kinds 11, 13 and 15 show in the gauges.
struct BattleGauges {
  bool shown = false;
  int32_t qi = 0, qiMax = 0, inner = 0, innerMax = 0;
};

// What a game master's diagnostic overlay shows of the running battle: two bytes of the battle
// engine and whether the computer-controlled fighters are deciding.
struct BattleOverlayBytes {
  uint8_t cj = 0, ci = 0;
  bool computerDeciding = false;
};

// An entry of the battle's merged fighter list (players and NPCs): its cell on the battle
// map.
struct MergedFighter {
  bool used = false;
  bool left = false;  // the fighter has left the battle
  int32_t id = 0;
  uint8_t column = 0, row = 0;
  std::string name;
};

struct WarFighter {
  std::string name;
  uint8_t ownCamp = 0;  // the camp of fighter record 0
};

class BattlePort {
 public:
  virtual ~BattlePort() = default;
  virtual std::optional<WarFighter> FighterOf(int32_t /*id*/, bool /*ownCampOnly*/) const {
    return std::nullopt;
  }

  // TJumpTimeText.Start on the running battle's countdown text, its stopwatch restarted.
  virtual void StartCountdown(uint8_t /*kind*/, int32_t /*seconds*/) { NotBuilt("StartCountdown"); }
  // The own role's battleTimerState: 7 starts it (its stopwatch set to run 300 seconds, the
  // flag set, three values of the battle state saved), 8 ends it (the flag cleared, the saved
  // values given back, its 32-bit value 1).
  virtual void StartBattleTimerState() { NotBuilt("StartBattleTimerState"); }
  virtual void EndBattleTimerState() { NotBuilt("EndBattleTimerState"); }

  // ---- The battle engine ----
  // TLUMEK_Fight.CheckDeath for a record of side 1 (players) or 2 (NPCs).
  virtual void CheckDeath(int32_t /*side*/, int32_t /*index*/) { NotBuilt("CheckDeath"); }
  virtual void SetupAiProfile(int32_t /*npcIndex*/) { NotBuilt("SetupAiProfile"); }
  // TLUMEK_Fight.SetPeaceLabel from the command panel's attack mode.
  virtual void SetPeaceLabel(uint8_t /*mode*/) { NotBuilt("SetPeaceLabel"); }

  virtual bool BattleRunning() const { return false; }
  // The own fighter's status byte of a battle status (412701, 412801, 413001 ...) it carries;
  // none when it does not carry it.
  virtual std::optional<uint8_t> OwnFighterStatus(int32_t /*status*/) const {
    NotBuilt("OwnFighterStatus");
    return std::nullopt;
  }
  // The battle being fought: its kind and number.
  virtual int32_t BattleKind() const { return 0; }

  virtual BattleGauges BattleGaugeValues() const { return {}; }
  virtual std::optional<BattleOverlayBytes> OverlayBattleBytes() const {
    NotBuilt("OverlayBattleBytes");
    return std::nullopt;
  }

  // The battle state's fighter records; nullptr while no battle runs.
  virtual BattleFighters* Fighters() { return nullptr; }
  // The own fighter's current martial-art id (a show id, art x 100 + grade) and the battle's
  // current attack level, while a battle runs: the skill shows stage some arts by them.
  virtual int32_t OwnFighterArtId() const {
    NotBuilt("OwnFighterArtId");
    return 0;
  }
  virtual int32_t CurrentAttackLevel() const {
    NotBuilt("CurrentAttackLevel");
    return 0;
  }
  // Rebuilds the running battle's merged fighter list and gives it.
  virtual std::vector<MergedFighter> MergedFighterList() {
    NotBuilt("MergedFighterList");
    return {};
  }
  // The battle state's battle map number, while a battle runs.
  virtual int32_t BattleMap() const { return 0; }
  // The own role's gear rules: one of the four attribute-weapon effect flags is 1, the
  // clay-figure counter (non-zero while that effect lasts), and the rebuild of the command
  // entries' usable skills after the weapon changed.
  virtual bool AttributeWeaponEffectRunning() const { return false; }
  virtual int32_t ClayFigureCounter() const { return 0; }
  // The battle display shows the own role's values again.
  virtual void SetRoleValuesChanged() {}
  // What item use reads and asks of the battle state: the own fighter's safe-zone value, inner
  // force and the own side's position column.
  virtual int32_t OwnSafeZoneValue() const { return 0; }
  virtual int32_t OwnInnerForce() const {
    NotBuilt("OwnInnerForce");
    return 0;
  }
  virtual int32_t OwnSideColumn() const { return 0; }
  // The own fighter's action gauge reached 43; a battle command waits to be sent.
  virtual bool OwnFighterReady() const { return false; }
  // The battle's busy byte (no item from the shortcut bar then) and its item-turn byte.
  virtual bool BattleBusy() const { return false; }
  virtual bool ItemTurnOpen() const { return true; }
  // The clay-doll item becomes the item id (its counter above).
  virtual void SetClayFigure(int32_t /*item*/) { NotBuilt("SetClayFigure"); }
  // The battle item fits the weapon the own fighter holds.
  virtual bool BattleItemFitsWeapon(uint16_t /*item*/) const { return true; }
  virtual void NoteSummonItem(uint16_t /*id*/) { NotBuilt("NoteSummonItem"); }

  // The battle state's set-up values of a battle the server starts.
  virtual void TLUMEK_Fight_SetUp(const BattleStateSetup& /*setup*/) {
    NotBuilt("TLUMEK_Fight_SetUp");
  }
  // An attribute weapon was put on: the running battle builds its command table again.
  virtual void RebuildCommandTable() { NotBuilt("RebuildCommandTable"); }
};
