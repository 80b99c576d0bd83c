// The large sea monsters in the frame picture: a body frame from the monster picture sets and
// the smoke, fire and wreck animations around it; a dead one fades out.
#include <algorithm>
#include <cstdint>

#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/sea_monster_looks.h"

namespace {

constexpr uint8_t kStartPhase = 3;
constexpr uint16_t kTintAlpha = 200;

struct EffectSet {
  const char* name;
  int32_t width, height;
};
constexpr EffectSet kSmoke{"Smoke", 568, 516}, kFire{"Fire", 280, 210}, kWreck{"Wood", 980, 730};

// NPC slot p is merged index PlayerCount + p.
int32_t FirstNpcIndex(const TLUMEK_Fight& state) {
  return std::min<int32_t>(state.PlayerCount, TLUMEK_Fight::kSlots);
}

uint16_t Counter(const TMyImage* set) {
  return set ? set->Frame : 0;
}

// The cell drawing has no blit for effects 10 and 12 up (dodging, frostbite, burns): a monster
// under such a colour is drawn plain rather than vanishing from the field.
uint8_t BodyEffect(uint8_t effect) {
  return effect == 10 || effect >= 12 ? 0 : effect;
}

}  // namespace

void TLUMEK::DrawSmokeEffect(bool tinted, uint8_t phase, int32_t y, int32_t x) {
  TMyImage* set = MonsterPicture(kSmoke.name);
  if (!set) return;
  uint16_t& c = set->Frame;
  if (phase == kStartPhase && c == 0 && Counter(MonsterPicture(kWreck.name)) == 0) c = 1;
  if (c == 0) return;
  const int32_t row = c / 2 % 7;
  if (tinted) {
    set->DrawCellAlpha(row, 0, 0, 0, kSmoke.width, kSmoke.height, x, y, kTintAlpha);
  } else {
    set->DrawCellAdditive(row, 0, 0, 0, kSmoke.width, kSmoke.height, x, y);
  }
  ++c;
  if (c / 2 % 7 > 5) c = 0;
}

void TLUMEK::DrawFireEffect(uint8_t phase, int32_t x, int32_t y) {
  TMyImage* set = MonsterPicture(kFire.name);
  if (!set) return;
  uint16_t& c = set->Frame;
  if (phase == kStartPhase && c == 0 && Counter(MonsterPicture(kWreck.name)) == 0) c = 1;
  if (c == 0) return;
  set->DrawCellAdditive(c % 10, 0, 0, 0, kFire.width, kFire.height, x, y);
  ++c;
  if (c / 2 % 10 > 8) c = 0;
}

void TLUMEK::DrawWreckEffect(uint8_t phase, int32_t x, int32_t y) {
  TMyImage* set = MonsterPicture(kWreck.name);
  if (!set || !BattleState) return;
  uint16_t& c = set->Frame;
  if (phase == kStartPhase && c == 0) c = 1;
  if (c == 0) return;
  BattleState->WreckShaking = 1;
  set->DrawCell(c / 2 % 8, 0, 0, 0, kWreck.width, kWreck.height, x, y, 1, 0);
  ++c;
  if (c / 2 % 8 == 7) {
    c = 0;
    BattleState->WreckShaking = 0;
  }
}

void TLUMEK::DrawSeaMonster(int32_t index, int32_t x, int32_t y) {
  TLUMEK_Fight& state = *BattleState;
  const int32_t part = index - FirstNpcIndex(state);
  if (part < 0 || part >= TLUMEK_Fight::kSlots) return;
  // The merged entry is a copy rebuilt every step: the shown frame (read by the hull) and the
  // fade live in the NPC's own record.
  Human& h = state.Npcs[size_t(part)];
  const SeaMonsterLook* look = SeaMonsterLookOf(h.NpcKind, part);
  if (!look) return;
  const uint8_t frame = SeaMonsterFrame(*look, h.CurrentAction, h.AnimTick);
  if (frame != h.ShownFrame) state.FrameChanged = 1;
  h.ShownFrame = frame;
  if (h.NpcKind == 50002 && part == 0) {
    state.OctopusFrame = frame;
    state.OctopusX = x;
    state.OctopusY = y;
  }
  if (look->smoke) DrawSmokeEffect(false, frame, y + look->smokeAt.dy, x + look->smokeAt.dx);
  if (look->fire) DrawFireEffect(frame, x + look->fireAt.dx, y + look->fireAt.dy);
  if (TMyImage* body = MonsterPicture(look->set)) {
    const int32_t bx = x + look->body.dx, by = y + look->body.dy;
    if (h.Dead) {
      body->DrawCellAlpha(frame, 0, 0, 0, look->width, look->height, bx, by, h.FadeLevel);
    } else {
      body->DrawCell(frame, 0, 0, 0, look->width, look->height, bx, by, 1,
                     BodyEffect(StatusColourEffect(state, 0, index)));
    }
  }
  // The fade runs even without the set, so a dead monster always leaves the field.
  if (h.Dead && h.FadeLevel > 5) h.FadeLevel -= 5;
  if (look->wreck) DrawWreckEffect(frame, x + look->wreckAt.dx, y + look->wreckAt.dy);
}

void TLUMEK::DrawSeaMonsterEffects() {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  if (state.BattleKind != 8) return;
  const int32_t slot0 = FirstNpcIndex(state);
  if (slot0 < 0 || slot0 >= state.MergedCount()) return;
  const Human& octopus = state.Fighters[size_t(slot0)];
  if (!octopus.InUse || octopus.NpcKind != 50002 || octopus.Dead) return;
  DrawSmokeEffect(true, state.OctopusFrame, state.OctopusY - 53, state.OctopusX - 397);
  DrawWreckEffect(state.OctopusFrame, state.OctopusX - 500, state.OctopusY - 350);
}
