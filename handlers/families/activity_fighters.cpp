/*
 * Applies server changes straight to the player fighters of the running battle, looked up by man
 * id among the counted records. Three of the messages carry lists: they loop to the end of the
 * body and read a record in full before judging it, so a skipped record leaves the reader at the
 * start of the next. A change to the player's own status can also reach the battle's own flags,
 * and the command table is then initialised again.
 */
#include "handlers/families/activity_fighters.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "handlers/families/activity_support.h"

namespace {

constexpr int32_t kStatuses = 4;
constexpr uint8_t kClearOwnToo = 1, kClearValues = 2;

// The player fighters the battle counts; none outside a battle.
std::span<Human> CountedPlayers() {
  TLUMEK_Fight* fight = BattleState.get();
  if (!fight) return {};
  // The count is held to the array's size, so a larger PlayerCount cannot make the span run past
  // Players.
  return {fight->Players.data(), std::min<size_t>(fight->PlayerCount, fight->Players.size())};
}

// The first counted record in use with the fighter id; a player fighter's id is his man id.
Human* FindFighter(int32_t id) {
  for (Human& h : CountedPlayers()) {
    if (h.InUse && h.ManId == id) return &h;
  }
  return nullptr;
}

// A status number outside 1..4 names no flag: the record is skipped.
bool ValidStatus(uint8_t status) {
  if (status >= 1 && status <= kStatuses) return true;
  WriteClientLog("activity fighters: status " + std::to_string(status) + " skipped");
  return false;
}

}  // namespace

void ActivityStatusSet(uint8_t, FamilyBody& body) {
  while (!body.AtEnd() && BattleState) {
    const int32_t manId = body.Id();
    const uint8_t status = body.Byte();
    const uint16_t word = body.Word();
    const int32_t value = body.Int();
    const uint16_t second = body.Word();
    Human* fighter = FindFighter(manId);
    if (!fighter || !ValidStatus(status)) continue;
    // Statuses count from 1 and the flags from 0: status 3 sets StatusFlags[2].
    fighter->StatusFlags[status - 1] = 1;
    if (IsOwnManId(manId)) {
      BattleState->InitCommandTable();
      BattleState->OwnStatusFlags[status - 1] = 1;
    }
    // For statuses 1 and 2 the word, value and second word are read but dropped.
    if (status == 3 || status == 4) {
      fighter->ActivityMark = int16_t(word);
      fighter->ActivityAmount = value;
      fighter->SecondStatusWord = second;
    }
  }
}

void ActivityValueChanged(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t value = body.Int();
  Human* fighter = FindFighter(id);
  if (!fighter) return;
  // A fall also restarts the counter with the size of the drop: from 500 to 380, CounterValue
  // becomes 120. A rise just stores the new amount. The subtraction is done in 64 bits because two
  // 32-bit values can differ by more than 32 bits hold.
  if (value < fighter->ActivityAmount) {
    fighter->CounterStep = 0;
    fighter->CounterValue = int32_t(int64_t(fighter->ActivityAmount) - value);
  }
  fighter->ActivityAmount = value;
}

void ActivityFightersLinked(uint8_t, FamilyBody& body) {
  const int32_t first = body.Id();
  const int32_t second = body.Id();
  const int32_t value = body.Int();
  bool firstSeen = false, secondSeen = false;
  for (Human& h : CountedPlayers()) {
    if (!h.InUse) continue;
    if (h.ManId == first) {
      h.LinkFlag = 1;
      firstSeen = true;
    }
    // Not an else: when both ids are equal, the one record takes both roles. The value goes to the
    // second fighter alone.
    if (h.ManId == second) {
      h.LinkFlag = 1;
      h.LinkValue = value;
      secondSeen = true;
    }
    if (firstSeen && secondSeen) return;
  }
}

void ActivityStatusCleared(uint8_t, FamilyBody& body) {
  while (!body.AtEnd() && BattleState) {
    const int32_t manId = body.Id();
    const uint8_t status = body.Byte();
    const uint8_t mode = body.Byte();
    Human* fighter = FindFighter(manId);
    if (!fighter || !ValidStatus(status)) continue;
    fighter->StatusFlags[status - 1] = 0;
    if (mode == kClearOwnToo && IsOwnManId(manId)) {
      BattleState->OwnStatusFlags[status - 1] = 0;
      BattleState->InitCommandTable();
    }
    // SecondStatusWord keeps its value here.
    if (mode == kClearValues) {
      fighter->ActivityMark = 0;
      fighter->ActivityAmount = 0;
    }
  }
}

void ActivityFighterState(uint8_t, FamilyBody& body) {
  while (!body.AtEnd() && BattleState) {
    const int32_t id = body.Id();
    const uint8_t state = body.Byte();
    if (Human* fighter = FindFighter(id)) fighter->StateByte = state;
  }
}

void ActivityBattleState(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  if (BattleState) BattleState->ActivityState = state;
}
