/*
 * Draws the portrait strip from GroupManager's own group on every frame, keeping no copy of its
 * members. Draw lays the leader and members out in slots, draws them, then tests the mouse against
 * the same slots and leaves the man's name as the hint. Life and commander marks are matched to
 * the battle by man id, so the order of the battle's fighters does not matter.
 */
#include "features/society/group_pic_form.h"

#include <algorithm>
#include <climits>

#include "battle/engine/battle_state.h"
#include "gfx/cache_pic_db.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "world/men/man.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kBattleMode = 2;
constexpr uint8_t kCommanderKind = 14;
constexpr int32_t kCommanderMap = 1739700;
constexpr size_t kCommanderEntries = 4;
constexpr size_t kCommanderList = 2;  // the third marker list
constexpr int32_t kPortraitGroup = 2;

// The preset portrait of a figure byte, -1 for one without a picture.
int32_t PortraitOf(uint8_t figure) {
  // Bytes 1-16 pick pictures 1-16 of set 0, and 128-143 the same numbers of set 1: 128 gives 1,
  // 143 gives 16. The rest, such as 0, 17 or 144, have no picture.
  const int set = figure >= 128 ? 1 : 0;
  const int number = figure >= 128 ? figure - 127 : figure;
  if (!CachePicDB || number < 1 || number > 16) return -1;
  return CachePicDB->GetPresetPicture(set, kPortraitGroup, number);
}

// The special battle that marks its commanders: kind 14 on map 1739700.
bool CommanderBattle(const TLUMEK_Fight* fight) {
  return fight && fight->BattleKind == kCommanderKind && fight->MapId == kCommanderMap;
}

}  // namespace

TRusk_GroupPicForm::TRusk_GroupPicForm() {
  Frame.fill(-1);
  SetBounds(0, 0, 0, 0);
  SetShowHint(true);
}

int32_t TRusk_GroupPicForm::GetFighterLife(const TLUMEK_Fight* fight, int32_t id) {
  if (!fight) return 0;
  int32_t value = 0;
  const int32_t count = std::min<int32_t>(fight->PlayerCount, BattleFighters::kSlots);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = fight->Players[size_t(i)];
    if (!h.InUse || h.ManId < 0 || h.ManId != id) continue;
    // A maximum of -1 would make the divisor below 0. A skipped fighter leaves the value found so
    // far; if several match the id, the last one counts.
    if (h.MaxLife < 0 || h.MaxLife == INT32_MAX) continue;
    // Life 50 of 99 gives 50 * 36 / 100 = 18. The added 1 allows a maximum of 0, and 64 bits keep
    // large lives from overflowing.
    const int64_t length = int64_t(h.Life) * kBarLength / (int64_t(h.MaxLife) + 1);
    value = int32_t(std::clamp<int64_t>(length, 0, kBarLength));
  }
  return value;
}

uint16_t TRusk_GroupPicForm::LifeColour(int32_t length) {
  // On the 0..36 scale 27 is three quarters of the bar.
  if (length >= 27) return 2016;
  return length >= 10 ? 0xFFE0 : 0xF800;
}

bool IsBattleCommander(const TLUMEK_Fight* fight, int32_t id) {
  if (!CommanderBattle(fight)) return false;
  const auto& entries = fight->Markers[kCommanderList].Entries;
  return std::any_of(entries.begin(), entries.begin() + kCommanderEntries,
                     [id](const MapMarker& entry) { return entry.Value == id; });
}

void TRusk_GroupPicForm::DrawSlot(const Twb_Man& man, int32_t slot, bool battle) {
  const int32_t x = kPitch * slot;
  const int32_t picture = PortraitOf(man.GetRoleKind());
  if (picture >= 0) DrawKitPicture(picture, x + 2, 2, false);
  if (!battle) return;
  const TLUMEK_Fight* fight = BattleState.get();
  const int32_t length = GetFighterLife(fight, man.Id());
  // The length is used as pixels: 18 in slot 1 fills x 40 up to 58.
  if (length > 0) FillKitRect(Rect{x + 2, 40, x + 2 + length, 44}, LifeColour(length));
  if (IsBattleCommander(fight, man.Id()))
    DrawKitText(0, x + 20, 21, 1, "令", 2, 16, 0, 0xF800, 1);
}

void TRusk_GroupPicForm::Draw(Twb_MenuHandler& handler) {
  const Twb_Group* group = GroupManager ? GroupManager->ownGroup : nullptr;
  if (!group) return;
  const bool battle = SceneCtrl && SceneCtrl->sceneMode == kBattleMode;
  const int32_t count = std::clamp(group->count, 0, Twb_Group::kMaxMembers);
  // One place more than the members, for the leader. A missing man stays null and leaves a gap, so
  // the others keep their positions.
  const Twb_Man* slots[Twb_Group::kMaxMembers + 1] = {group->leader};
  for (int32_t i = 0; i < count; ++i) slots[i + 1] = group->members[size_t(i)];
  for (int32_t j = 0; j <= count; ++j) {
    if (slots[j]) DrawSlot(*slots[j], j, battle);
  }
  for (int32_t j = 0; j <= count; ++j) {
    // The hit areas are 36 pixels wide with 2 between them: slot 1 takes x 40 to 75. They never
    // overlap, so the first match ends the search.
    const int32_t left = kPitch * j + 2;
    if (!slots[j] || handler.MouseX < left || handler.MouseX >= kPitch * j + kPitch ||
        handler.MouseY < 2 || handler.MouseY >= 38) {
      continue;
    }
    handler.ClaimMouseOver(this);
    SetHint(slots[j]->GetPlayerName());
    break;
  }
}

void TRusk_GroupPicForm::ShowHint() {
  if (!MenuHandler) return;
  DrawKitText(0, MenuHandler->MouseX + 10, MenuHandler->MouseY + 20, 0, Hint, 2, 160, 0, 0xFFE0, 0);
}

void CreateGroupPicWindow() {
  RegisteredForm(GroupPicForm);
}

void FreeGroupPicWindow() {
  if (!GroupPicForm) return;
  // The form leaves the manager while its pointer is still valid; after Free the manager would
  // hold a dead one.
  if (MenuHandler) MenuHandler->RemoveForm(GroupPicForm.get());
  GroupPicForm.Free();
}
