/*
 * Turns a fighter's action, marks and statuses into drawing choices: pose, model, colour effect,
 * visibility and jump label. PlainPose or PlayerPose translates an action into a pose kind, and
 * AdjustAnimKind can then override that kind by battle kind and role. The functions only read the
 * battle state, and those taking an index address the merged Fighters list and fall back to a
 * neutral answer when it is out of range.
 */
#include "battle/stage/fighter_looks.h"

#include <array>
#include <utility>

#include "battle/engine/battle_state.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint8_t kDodgeCode = 8;  // the command "闪躲": a dodging fighter shows its step

// Shared by PlayerPose and the war-mode branch of AdjustAnimKind; a code added here changes both.
bool IsSkillAction(uint8_t a) {
  return a == 3 || a == 17 || a == 19 || a == 20 || (a >= 171 && a <= 176);
}

// A skill's pose by the phase of its show; the swing runs on the animation tick.
FighterPose SkillPose(uint8_t showStage, int32_t animTick, uint8_t frame) {
  switch (showStage) {
    case 1:
      return {2, frame};
    case 2:
      // C++ keeps the sign in %, so the second step is needed for a negative tick: -1 gives 11,
      // while 12 gives 0.
      return {4, uint8_t(((animTick % 12) + 12) % 12)};
    case 3:
      return {3, frame};
    default:
      return {7, frame};
  }
}

// Status counters by index, in the order the first one set decides the colour.
constexpr std::array<std::pair<uint8_t, uint8_t>, 22> kStatusColours{{
    {21, 28}, {22, 24}, {23, 7}, {24, 1}, {25, 26}, {26, 27}, {27, 25}, {5, 2},
    {11, 4},  {12, 4},  {13, 4}, {16, 4}, {9, 7},   {6, 7},   {3, 7},   {7, 3},
    {4, 5},   {2, 6},   {10, 9}, {8, 1},  {15, 21}, {19, 22},
}};

// The table's order is the priority, not the status number: with statuses 2 and 21 both set the
// colour is 28, from 21. 0 means no colour.
uint8_t StatusColour(const Human& h) {
  for (const auto& [status, colour] : kStatusColours) {
    if (h.Statuses[status] != 0) return colour;
  }
  return 0;
}

// The war mode's marks in the order they decide: mark 3, 2, 4, 1, 5, 6.
constexpr std::array<std::pair<uint8_t, uint8_t>, 6> kWarColours{{
    {2, 7},
    {1, 2},
    {3, 5},
    {0, 21},
    {4, 3},
    {5, 7},
}};

bool IsSeaMonsterKind(int32_t kind) {
  return kind >= 50000 && kind <= 50005;
}

// The figures of the race classes (battle kind 11) and of the eminent duellists (kind 13).
constexpr std::array<uint16_t, 36> kRaceClassModels{
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};
constexpr std::array<uint16_t, 23> kDuellistModels{
    10023, 10051, 10534, 10114, 10015, 10390, 10102, 10086, 10532, 10416, 10134, 10254,
    10558, 10049, 10178, 10300, 10162, 10271, 10166, 10216, 10217, 10369, 10368};

template <size_t N>
int32_t ModelOfClass(const std::array<uint16_t, N>& models, uint8_t classId) {
  // Class ids count from 1: class 3 in battle kind 11 takes the third entry, 10534. Testing for 1
  // first keeps class 0 from indexing before the table.
  return classId >= 1 && classId <= N ? models[classId - 1] : 0;
}

}  // namespace

bool IsMarkedOwnMan(const Human& h) {
  return h.NpcKind == OwnRoleId() && PlayerManager && PlayerManager->figureSlot == OwnRoleId();
}

int32_t MarkedModel(const Human& h) {
  const uint8_t saved = PlayerManager ? PlayerManager->savedLook : 0;
  if (saved == 0) return h.Look;
  return saved >= 128 ? 131 : 5;
}

int32_t ClassLookModel(uint8_t battleKind, uint8_t classId) {
  if (battleKind == 11) return ModelOfClass(kRaceClassModels, classId);
  if (battleKind == 13) return ModelOfClass(kDuellistModels, classId);
  return 0;
}

FighterPose PlainPose(uint8_t action, uint8_t frame) {
  // Frame 6 shows as 2; in the other actions the frame passes unchanged.
  if (action == 0) return {2, uint8_t(frame % 4)};
  if (action == 1) return {1, frame};
  if ((action >= 2 && action <= 6)) return {3, frame};
  return {2, frame};
}

FighterPose PlayerPose(uint8_t action, uint8_t showStage, int32_t animTick, uint8_t frame) {
  if (action == 1) return {1, frame};
  if (action == 2) return {5, frame};
  if (action >= 4 && action <= 6) return {4, frame};
  // Must precede the fallback, which gives pose 7 to all codes not listed, the resting 0 included.
  if (IsSkillAction(action)) return SkillPose(showStage, animTick, frame);
  return {7, frame};
}

// The first rule that applies wins: a dodge beats the battle kind, and the marked own man beats
// the role rule of kind 5.
uint8_t AdjustAnimKind(const TLUMEK_Fight& state, uint8_t k, int32_t index) {
  if (index < 0 || index >= int32_t(state.Fighters.size())) return k;
  const Human& h = state.Fighters[size_t(index)];
  const uint8_t kind = state.BattleKind;
  if (h.ActionCode == kDodgeCode) return 1;
  if (kind == 11 || kind == 13 || kind == 15) return k;
  // The war mode ignores k and derives the pose from CurrentAction alone.
  if (kind == 19) {
    const uint8_t a = h.CurrentAction;
    if (a == 1) return 1;
    return (a >= 2 && a <= 6) || IsSkillAction(a) ? 3 : 2;
  }
  if (IsMarkedOwnMan(h)) return k == 3 ? 5 : k;
  // Folds the poses into two: k 2 to 4 becomes 3, anything else 1.
  if (kind == 5 && (h.KindRole == 1 || h.KindRole == 2)) return k >= 2 && k <= 4 ? 3 : 1;
  return k;
}

uint8_t StatusColourEffect(const TLUMEK_Fight& state, uint8_t mode, int32_t index) {
  if (index < 0 || index >= int32_t(state.Fighters.size())) return 0;
  const Human& h = state.Fighters[size_t(index)];
  // Decided before the dodge test, so a dodging fighter gets no colour 10 in this mode.
  if (mode == 1) return h.MarkB || h.MarkA ? 8 : 0;
  if (h.ActionCode == kDodgeCode) return 10;
  if (h.MarkB) return 8;
  // Sea monsters disregard MarkA in mode 0, but MarkB, tested above, still colours them.
  if (h.MarkA && (mode == 2 || !IsSeaMonsterKind(h.NpcKind))) return 8;
  if (mode == 2) {
    const int32_t owner = h.LinkIndex;
    if (owner < 0 || owner >= TLUMEK_Fight::kSlots) return 0;
    return StatusColour(state.Players[size_t(owner)]);
  }
  uint8_t colour = StatusColour(h);
  if (state.BattleKind == 19) {
    // A war mark replaces the status colour. The scan stops at the first mark equal to 1, so marks
    // 1 and 2 together give 7, from mark 2.
    for (const auto& [mark, war] : kWarColours) {
      if (h.WarEffects[mark] == 1) {
        colour = war;
        break;
      }
    }
  }
  // Comes last because it overrides both status and war colours; a life of exactly 1000000 already
  // counts.
  if (h.ManId > BattleFighters::kNpcIdBase && h.NpcKind == 60399 && h.Life <= 1000000) colour = 1;
  return colour;
}

bool FighterShownWhole(const TLUMEK_Fight& state, const Human& h) {
  if (h.NpcKind == OwnRoleId()) return true;
  return (h.Cloak == 0 && h.CloakToo == 0) || state.Players[0].SeesCloaked == 1;
}

std::string JumpLabel(bool own) {
  // Without the role or the skill manager the own fighter gets the general jump text too.
  if (!own || !wb_Role1 || !KFManager) return "轻功跳跃";
  return KFManager->GetKFName(wb_Role1->martialSlots[Twb_Role::kLightBodySlot]);
}

WarSight NpcWarSight(const TLUMEK_Fight& state, const Human& h) {
  // Only the value 1 can be seen through; any other non-zero value hides the NPC from every
  // viewer.
  if (h.HiddenW() == 1) {
    return state.Players[0].SeesHiddenW() == 1 ? WarSight::Cloaked : WarSight::Unseen;
  }
  if (h.HiddenW() != 0) return WarSight::Unseen;
  // The war mode's hidden markers are never shown.
  return h.NpcKind >= 63029 && h.NpcKind <= 63032 ? WarSight::Unseen : WarSight::Plain;
}
