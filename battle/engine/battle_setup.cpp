// The battle set-up once the field is loaded, and the fighter and camp counts it and the later
// rules keep current.
#include <algorithm>

#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr IdRange kAllSlotKinds[] = {{5, 5}, {11, 11}, {13, 13}, {15, 15}, {28, 28}};
constexpr IdRange kNoCampCountKinds[] = {{5, 5}, {11, 11}, {13, 13}, {15, 15}};
constexpr IdRange kNoLivingCountKinds[] = {{5, 5}, {7, 7}, {11, 11}, {13, 13}, {15, 15}};
constexpr uint8_t kTorchBattle = 29;

// Gaps below the highest used slot do not matter: with slots 0 and 7 in use the answer is 7, which
// the caller turns into a count of 8. The -1 for none becomes 0.
int32_t HighestUsed(const std::array<Human, BattleFighters::kSlots>& fighters) {
  for (int32_t i = BattleFighters::kSlots - 1; i >= 0; --i)
    if (fighters[size_t(i)].InUse) return i;
  return -1;
}

}  // namespace

void TLUMEK_Fight::SetupBattle() {
  InitCommandTable();
  PrepareOwnFighter();
  PrepareNpcs();
  // Must precede CountCamps, which walks the players only up to PlayerCount.
  CountFighters();
  SetCellPixels();
  PlaceFighters();
  CountCamps();
  RebuildFighterList();
  if (!WatchingJoin()) CountFighters();
  FinishOwnAction(true);
  SetupDone = 1;
  ViewScroll = 0;
}

void TLUMEK_Fight::CountFighters() {
  const int32_t players = HighestUsed(Players) + 1, npcs = HighestUsed(Npcs) + 1;
  PlayerCount = uint8_t(players);
  NpcCount = uint8_t(npcs);
  if (players + npcs > 0) {
    // Clamped before narrowing to a byte: 200 + 100 gives 250, where a bare cast of 300 would give
    // 44.
    SlotCount = uint8_t(std::min(players + npcs, int32_t(kSlots)));
  } else {
    const bool wide =
        InRanges(kAllSlotKinds, BattleKind) || (BattleKind == 12 && IsSiegeMap(MapId));
    SlotCount = wide ? 250 : 50;
    // With nobody in use the counts are not 0, so walks bounded by them meet empty slots and must
    // test InUse.
    PlayerCount = NpcCount = SlotCount;
  }
  if (BattleKind == kTorchBattle && BattleScreen) {
    BattleScreen->ItemCounter =
        int32_t(std::count_if(Npcs.begin(), Npcs.begin() + NpcCount,
                              [](const Human& n) { return n.InUse && n.Life > 0; }));
  }
}

void TLUMEK_Fight::CountCamps() {
  // These kinds keep the camp counts they had; the zeroing below is skipped too.
  if (InRanges(kNoCampCountKinds, BattleKind)) return;
  CampCount1 = CampCount2 = CampCountOther = 0;
  for (int32_t i = 0; i < PlayerCount; ++i) {
    const Human& p = Players[size_t(i)];
    if (!p.InUse) continue;
    if (p.Camp == 1)
      ++CampCount1;
    else if (p.Camp == 2)
      ++CampCount2;
    else if (p.Camp > 2)
      ++CampCountOther;
  }
}

std::optional<TLUMEK_Fight::CampTally> TLUMEK_Fight::CountLivingByCamp() const {
  // No tally is not the same as a tally of zeros, which the end rules can read as a fallen side.
  if (InRanges(kNoLivingCountKinds, BattleKind)) return std::nullopt;
  // Under the life rule a fighter at 1 life is out, even if not marked dead.
  const bool lifeRule = CampRules[0].RuleMode == 1;
  const uint8_t ownCamp = Players[0].Camp;
  CampTally tally;
  for (const Human& f : MergedFighters()) {
    const bool alive = lifeRule ? f.Life > 1 : !f.Dead;
    if (!f.InUse || !alive || (f.Hidden != 0 && f.Hidden != 2)) continue;
    // OwnCamp counts only camps above 2; for an own fighter of camp 1 or 2 it stays 0.
    if (f.Camp == 1)
      ++tally.Camp1;
    else if (f.Camp == 2)
      ++tally.Camp2;
    else if (f.Camp > 2 && f.Camp == ownCamp)
      ++tally.OwnCamp;
    else if (f.Camp > 2)
      ++tally.Others;
  }
  return tally;
}

void TLUMEK_Fight::SetCellPixels() {
  ViewX = ViewY = 0;
  FieldOriginX = FieldWidth / 2 - 96;
  FieldOriginY = -(FieldHeight / 2);
  GridSize = GridSizeFor(FieldHeight);
  for (int32_t row = 0; row <= GridSize; ++row) {
    for (int32_t column = 0; column <= GridSize; ++column) {
      CellRecord& r = CellRecordAt(row, column);
      // A column step goes 48 right and 16 down, a row step 48 left and 16 down: row 1, column 2
      // lies 48 right and 48 down from the origin.
      r.BaseX = FieldOriginX + 48 * column - 48 * row;
      r.BaseY = FieldOriginY + 16 * column + 16 * row;
      r.PixelX = r.BaseX + ViewX;
      r.PixelY = r.BaseY + ViewY;
    }
  }
}
