// The sub-codes of message 252 that keep the war map's markers and show short effects over
// fighters: the area markers of special NPC kinds, the miss label.
#include <span>
#include <string>

#include "base/errors.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "net/msg_fields.h"

namespace {

constexpr int32_t kMissLabelDx = 110, kMissLabelDy = -12;

// [id:4]: "未命中" over the fighter.
void RunMissLabel(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  if (!BattleState || BattleState->SlotCount == 0) return;
  const DotaFighter found = FindDotaFighter(*BattleState, id);
  if (!found.fighter) return;
  Human& h = *found.fighter;
  h.MissLabelOn = 1;
  h.MissLabelText = "未命中";
  h.MissLabelX = h.PosX + kMissLabelDx;
  h.MissLabelY = h.PosY + kMissLabelDy;
}

// The marker slot (1..5) an NPC kind selects, the kind stored, and whether its animation starts
// at a random frame (slots 1 and 3, frames 0 and 2 of the screen's three).
struct WarMarkerKind {
  int32_t npcKind;
  size_t slot;
  int32_t stored;
  int32_t frame;  // -1: none
};
constexpr WarMarkerKind kWarMarkerKinds[] = {{4086, 1, 60267, 0},  {4102, 2, 60269, -1},
                                             {4106, 3, 60270, 2},  {4116, 4, 60271, -1},
                                             {4158, 5, 60269, -1}, {4254, 5, 60269, -1}};
constexpr int32_t kWarMarkerLastCell = 250, kWarMarkerFrames = 30;

const WarMarkerKind* WarMarkerOf(int32_t npcKind) {
  for (const WarMarkerKind& m : kWarMarkerKinds)
    if (m.npcKind == npcKind) return &m;
  return nullptr;
}

int32_t WarMarkerCell(MsgFieldReader& body) {
  const auto cell = int16_t(body.Word());
  if (cell < 0 || cell > kWarMarkerLastCell)
    throw RangeError("war marker cell " + std::to_string(cell));
  return cell;
}

// [row:2][column:2][NPC kind:2][radius:1] into the kind's slot.
void SetWarMarker(MsgFieldReader& body) {
  const int32_t row = WarMarkerCell(body);
  const int32_t column = WarMarkerCell(body);
  const uint16_t npcKind = body.Word();
  const uint8_t radius = body.Byte();
  const WarMarkerKind* m = WarMarkerOf(npcKind);
  if (!m || !BattleScreen) return;
  TLUMEK::HeroEffect& e = BattleScreen->HeroEffects[m->slot - 1];
  e.Kind = m->stored;
  e.CentreRow = row;
  e.CentreColumn = column;
  e.Radius = radius;
  if (m->frame >= 0)
    BattleScreen->HeroEffectFrames[size_t(m->frame)] = SharedRandom(kWarMarkerFrames);
}

void RunMarkerSet(MsgFieldReader& body, uint8_t) {
  SetWarMarker(body);
}

// [row:2][column:2][NPC kind:2]: the kind's slot emptied.
void RunMarkerCleared(MsgFieldReader& body, uint8_t) {
  WarMarkerCell(body);
  WarMarkerCell(body);
  const WarMarkerKind* m = WarMarkerOf(body.Word());
  if (!m || !BattleScreen) return;
  TLUMEK::HeroEffect& e = BattleScreen->HeroEffects[m->slot - 1];
  e.Kind = e.CentreRow = e.CentreColumn = e.Radius = 0;
}

// All five slots emptied, then set from the records; a later record of a slot wins.
void RunMarkersReplaced(MsgFieldReader& body, uint8_t) {
  if (BattleScreen) BattleScreen->HeroEffects.fill({});
  while (!body.AtEnd()) SetWarMarker(body);
}

constexpr DotaCase kPositionCases[] = {
    {31, RunMarkerSet}, {32, RunMarkerCleared}, {39, RunMarkersReplaced}, {45, RunMissLabel}};

}  // namespace

std::span<const DotaCase> PositionCases() {
  return kPositionCases;
}
