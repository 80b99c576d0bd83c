// What BattleStage answers for the code below it. Each operation waits with a default body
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

struct BattleSetup;
class Twb_Form;
class Twb_GrBasic;

class BattleStagePort {
 public:
  virtual ~BattleStagePort() = default;
  // Prepares the battle screen to watch that player and asks the server for it.
  virtual void WatchBattle(int32_t /*playerId*/) { NotBuilt("WatchBattle"); }

  // TLUMEK.EnterBattle: the battle state is made and the field loaded.
  virtual void EnterBattle() { NotBuilt("EnterBattle"); }
  // ---- The battle receiver ----
  virtual void HandleBattleMessage(uint8_t /*code*/, const std::string& /*payload*/) {
    NotBuilt("HandleBattleMessage");
  }

  // The battle screen's rising gain number over a fighter.
  virtual void ShowRisingGain(int32_t /*fighterId*/, int32_t /*amount*/) {
    NotBuilt("ShowRisingGain");
  }

  virtual bool BattleMenuActive() const { return false; }
  virtual int32_t BattleNumber() const { return 0; }

  // The close button cancels the battle's pending command.
  virtual void CancelBattleCommand() { NotBuilt("CancelBattleCommand"); }

  // The battle talk panel takes the input and keeps the NPC's number (NPC 46004 on map 2000).
  virtual void OpenBattleTalkPanel(uint16_t /*npcNo*/) { NotBuilt("OpenBattleTalkPanel"); }

  // The battle data's offset pair, which the battle fog adds to its positions.
  virtual int32_t BattleOffsetX() const { return 0; }
  virtual int32_t BattleOffsetY() const { return 0; }
  virtual void BuildCommandSkills() { NotBuilt("BuildCommandSkills"); }
  // Drops the pending battle command and its marks.
  virtual void CancelCommand() { NotBuilt("CancelCommand"); }
  virtual bool CommandPending() const { return false; }
  // The aimed battle use of an item from the bags or the shortcut bar (the own fighter ready):
  // its id, value and kind byte.
  virtual void UseItemInBattle(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("UseItemInBattle");
  }
  // TLUMEK.SetOwnMercenaryBehaviour: the own mercenary's fighter takes the action mode and its
  // AI profile is rebuilt, so the running battle follows the new mode.
  virtual void SetOwnMercenaryBehaviour(uint8_t /*mode*/) { NotBuilt("SetOwnMercenaryBehaviour"); }

  // ---- The battle screen and state ----
  virtual void TLUMEK_SetSetup(const BattleSetup& /*setup*/) { NotBuilt("TLUMEK_SetSetup"); }
  // TLUMEK.MemoryNotEnough: the battle screen lacks the room for a battle an event would start.
  virtual bool MemoryNotEnough() const { return false; }
  // The limit records of an event model from "rol\Lim.mrg"; the screen's model flag after.
  virtual bool TLUMEK_LoadLimits(int32_t /*model*/) {
    NotBuilt("TLUMEK_LoadLimits");
    return false;
  }
  virtual void LeaveBattle() { NotBuilt("LeaveBattle"); }
  // The battle's share of the scene tick in battle mode: the field loads once, the battle steps,
  // then the once-only start set-up; non-zero when the battle is over for this client (the
  // scene then leaves it).
  virtual uint8_t BattleTick() {
    NotBuilt("BattleTick");
    return 0;
  }
  // The battle's share of the scene drawing in battle mode: the field, its marks, the fighters
  // and the overlay into the frame picture, the frame's action shows, then the fog.
  virtual void DrawBattle() { NotBuilt("DrawBattle"); }
  // The battle stage's observe slot of a kind (0..10) is emptied before a watch request.
  virtual void ClearObserveSlot(int32_t /*kind*/) { NotBuilt("ClearObserveSlot"); }
  // The own role's two battle-result fields cleared before an event battle.
  virtual void ClearBattleResult() { NotBuilt("ClearBattleResult"); }
};
