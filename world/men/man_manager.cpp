/*
 * Owns the men of the scene in a slot array, with an id index beside it that must change whenever
 * a slot is filled or freed. Slots in use lie below usedCount_ and may have holes, while manCount_
 * counts the men themselves. ownMan only borrows a pointer into a slot and is cleared when that
 * slot is freed. Across a scene change the own man is saved, all men are dropped, and he is built
 * anew from the saved values and the role record; his horse must be kept before the clearing.
 */
#include "world/men/man_manager.h"

#include <algorithm>

#include "base/now_time.h"
#include "ui/ports/society_port.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/slot_ids.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The timed-effect slot the war god's man plays.
constexpr size_t kWarGodEffect = 6;  // slot 7

// In these scene modes (battle, mini-game, ship building) nearness is measured around the own
// man; elsewhere the map's draw list decides.
bool MeasuresNearness(int32_t sceneMode) {
  return sceneMode == 2 || sceneMode == 3 || sceneMode == 5;
}

// Half the size of the box around the own man: with him at 1000, 1000, x from 600 to 1399 and y
// from 700 to 1299 count as near.
constexpr int32_t kNearDx = 400, kNearDy = 300;

// A man's child has his id and this.
constexpr int32_t kChildIdOffset = 30000000;

// Persons that run at this step while the role record's organisation-battle switch is on.
constexpr int32_t kSwitchRunners[] = {341, 342, 345, 347, 1020, 1050, 1051, 1066, 1069};
constexpr int32_t kSwitchRunnerStep = 1000;

bool IsSwitchRunner(int32_t id) {
  return std::find(std::begin(kSwitchRunners), std::end(kSwitchRunners), id) !=
         std::end(kSwitchRunners);
}

}  // namespace

Twb_ManManager::Twb_ManManager(int32_t ownRoleId) : ownRoleId_(ownRoleId) {
  LoadStatusPictures();
  LoadRankingSheets();
  LoadEffectSheets();
}

int32_t Twb_ManManager::GetIndexById(int32_t id) const {
  return ids_.Find(id);
}

// Also null for a hole inside the used range, so a valid index alone does not promise a man.
Twb_Man* Twb_ManManager::GetMan(int32_t index) const {
  if (index < 0 || index >= usedCount_) return nullptr;
  return slots_[index].get();
}

Twb_ManManager::Slot Twb_ManManager::FindSlot(int32_t id) const {
  // One man per id: a known id keeps his slot even when an earlier slot is empty.
  if (const int32_t known = GetIndexById(id); known >= 0) return {false, known};
  // Looks one slot past the used range, so that a list without holes can grow: with 5 used the end
  // is 6 and slot 5 is found. At full capacity there is no extra slot and the result is index -1.
  const int32_t end = std::min(usedCount_ + 1, kCapacity);
  const int32_t free = ids_.FirstFree(slots_, end);
  return free < end ? Slot{true, free} : Slot{false, -1};
}

// Returns the existing index for a known id without touching that man, and -1 when no slot is
// left; GetMan turns that -1 into null.
int32_t Twb_ManManager::AddMan(int32_t id) {
  const Slot slot = FindSlot(id);
  if (!slot.free) return slot.index;
  ++manCount_;
  if (slot.index == usedCount_) ++usedCount_;
  auto& man = slots_[slot.index];
  man = std::make_unique<Twb_Man>();
  man->SetId(id);
  ids_.Add(id, slot.index);
  if (PlayerManager && PlayerManager->warGodId != 0 && uint32_t(id) == PlayerManager->warGodId) {
    man->timedEffects[kWarGodEffect].active = 1;
  }
  if (OrgBattleSwitch != 0 && IsSwitchRunner(id)) man->step = kSwitchRunnerStep;
  return slot.index;
}

// Leaves manCount_ and usedCount_ to the caller. The id index and ownMan are updated before the
// reset, since both need the man still alive. The own man's child is not removed with him.
void Twb_ManManager::FreeSlot(int32_t index) {
  if (!slots_[index]) return;
  // Another man's child leaves with him.
  const Twb_Man& man = *slots_[index];
  if (&man != ownMan && man.childFollows)
    Reach<SocietyPort>().RemoveChild(man.Id() + kChildIdOffset);
  if (slots_[index].get() == ownMan) ownMan = nullptr;
  ids_.Remove(slots_[index]->Id(), index);
  slots_[index].reset();
}

void Twb_ManManager::RemoveMan(int32_t id) {
  const int32_t index = GetIndexById(id);
  if (index < 0) return;
  // His group lets him go first (a leader's group goes with him), so no group keeps a link to
  // a freed man.
  if (Twb_Group* group = slots_[index]->group) group->RemoveMember(id);
  --manCount_;
  FreeSlot(index);
  // Indexes never shift: a hole in the middle stays for FindSlot to reuse, and only the end is
  // trimmed. With 6 used and slots 3 and 4 empty, removing index 5 brings usedCount_ down to 3.
  if (index != usedCount_ - 1) return;
  --usedCount_;
  while (usedCount_ > 0 && !slots_[usedCount_ - 1]) --usedCount_;
}

void Twb_ManManager::AddOwnMan() {
  ownMan = GetMan(AddMan(ownRoleId_));
}

// Must run while the own man still exists; without one, the values carried from before stay as
// they are. The horse is not among them, see KeepHorseForChange.
void Twb_ManManager::SaveOwnManAndClear() {
  if (ownMan) {
    carried_.step = ownMan->step;
    carried_.timedMarkKind = ownMan->timedMarkKind;
    carried_.timedMarkTime = ownMan->timedMarkTime;
    carried_.timedMarkDuration = ownMan->timedMarkDuration;
    carried_.skillShow = ownMan->skillShow;
    const Twb_Car* first = ownMan->Carriage(Twb_Man::kFirstCarriage);
    const Twb_Car* named = ownMan->Carriage(Twb_Man::kNamedCarriage);
    carried_.carriageKind = first ? first->kind : 0;
    carried_.mercenaryKind = named ? named->kind : 0;
    carried_.petKind = ownMan->pet ? ownMan->pet->kind : 0;
  }
  for (int32_t i = 0; i < usedCount_; ++i) FreeSlot(i);
  ids_.Clear();
  manCount_ = 0;
  usedCount_ = 0;
  ownMan = nullptr;
}

void Twb_ManManager::RebuildOwnMan(int32_t x, int32_t y) {
  AddOwnMan();
  if (!ownMan) return;
  Twb_Man& own = *ownMan;
  if (wb_Role1) wb_Role1->ShowRoleValuesOn(own);
  own.SetX(x);
  own.SetY(y);
  // Zero means nothing was carried, so the new man's own step stands.
  if (carried_.step != 0) own.step = carried_.step;
  if (carried_.timedMarkKind != 0) {
    own.timedMarkKind = carried_.timedMarkKind;
    own.timedMarkTime = carried_.timedMarkTime;
    own.timedMarkDuration = carried_.timedMarkDuration;
  }
  if (carried_.step != 0) Reach<SocietyPort>().SetOwnChildStep(carried_.step);
  if (carried_.carriageKind != 0)
    own.AttachCarriage(Twb_Man::kFirstCarriage, carried_.carriageKind);
  // The carried kind only tells that a mercenary was there; who it is and its name come from the
  // role record as it is now.
  if (wb_Role1 && carried_.mercenaryKind != 0) {
    own.AttachCarriage(Twb_Man::kNamedCarriage, wb_Role1->GetMercenaryId(),
                       wb_Role1->GetMercenaryName());
  }
  if (wb_Role1 && carried_.petKind > 0) wb_Role1->GivePetToOwnMan(carried_.petKind);
  if (wb_Role1) {
    // Places count from 1 and index the array directly, so entry 0 is passed over.
    for (int32_t place = 1; place <= Twb_Role::kEquipSlots; ++place) {
      const EquipSlot& worn = wb_Role1->equip[size_t(place)];
      if (worn.id != 0) own.SetManEquipEffect(place, worn.id, worn.value, worn.variant);
    }
  }
  pathStep = -1;
  // The active byte stays as the new man has it.
  const uint8_t active = own.skillShow.active;
  own.skillShow = carried_.skillShow;
  own.skillShow.active = active;
  if (keptHorse_.kept) {
    // MountHorse makes a fresh horse and clears riding, so the name, food, value and riding state
    // have to be set after it.
    own.MountHorse(keptHorse_.kind);
    own.horse->SetName(keptHorse_.name);
    own.horse->food = keptHorse_.food;
    own.horse->value = keptHorse_.value;
    own.riding = keptHorse_.riding;
    if (own.riding) own.horse->SetRidden();
    // Used once: a later rebuild must not bring the same horse back.
    keptHorse_ = {};
  }
}

// Copies the values because clearing the men destroys the horse; call it before
// SaveOwnManAndClear. Without a horse, an earlier kept one is left in place.
void Twb_ManManager::KeepHorseForChange() {
  if (!ownMan || !ownMan->horse) return;
  const Twb_Horse& horse = *ownMan->horse;
  keptHorse_ = {true, horse.kind, horse.GetHorseName(), horse.food, horse.value, ownMan->riding};
}

int32_t Twb_ManManager::OwnWalkDirection() const {
  return ownMan && ownMan->actionState == kManWalking ? ownMan->facing : -1;
}

std::vector<int32_t> Twb_ManManager::GetVisibleManIds() const {
  const int32_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (MeasuresNearness(mode)) return ManIdsAround(kNearDx, kNearDy, kNearLimit);
  // Elsewhere the near men are those the map's last frame drew; the count is tested after each
  // one joins, so one more than in the measured modes may be listed.
  std::vector<int32_t> ids;
  if (!MapCtrl) return ids;
  for (int32_t i = 0; i < MapCtrl->DrawCount() && ids.size() <= kNearLimit; ++i) {
    const TDrawItem& item = MapCtrl->DrawItem(i);
    if (!item.Obj || item.Kind != MapObjectKind::kMan) continue;
    const auto* man = static_cast<const Twb_Man*>(item.Obj);
    if (man != ownMan && man->cart == 0) ids.push_back(man->Id());
  }
  return ids;
}

std::vector<int32_t> Twb_ManManager::ManIdsAround(int32_t dx, int32_t dy, size_t limit) const {
  std::vector<int32_t> ids;
  if (!ownMan) return ids;
  // The sums are made in 64 bits so that large coordinates or distances cannot overflow. Left and
  // top edges are inside the box, right and bottom outside.
  const int64_t left = int64_t(ownMan->GetX()) - dx, top = int64_t(ownMan->GetY()) - dy;
  const int64_t right = int64_t(ownMan->GetX()) + dx, bottom = int64_t(ownMan->GetY()) + dy;
  for (int32_t i = 0; i < usedCount_ && ids.size() < limit; ++i) {
    const Twb_Man* man = slots_[i].get();
    if (!man || man == ownMan || man->cart != 0 || man->map != ownMan->map) continue;
    if (man->GetX() >= left && man->GetX() < right && man->GetY() >= top && man->GetY() < bottom) {
      ids.push_back(man->Id());
    }
  }
  return ids;
}

// Compares addresses, not contents, and goes through all slots because several men may point to
// the same record.
void Twb_ManManager::ForgetPlayer(const Twb_Player* record) {
  for (int32_t i = 0; i < usedCount_; ++i) {
    if (slots_[i] && slots_[i]->player == record) slots_[i]->player = nullptr;
  }
}

void Twb_ManManager::ShowPregnancyMark(int32_t id) {
  Twb_Man* man = GetManById(id);
  if (!man) return;
  man->pregnancyMark = 1;
  man->pregnancyMarkTime = wb_NowTime;
}

void Twb_ManManager::HidePregnancyMark(int32_t id) {
  if (Twb_Man* man = GetManById(id)) man->pregnancyMark = 0;
}
