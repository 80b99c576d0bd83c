/*
 * Keeps the current map's monsters in one slot array filled from the front: slots below Used hold
 * a monster until Clear empties them all. LoadMapHunters adds one for each record of the event
 * pack, and since it appends to what is held, the old map's monsters need Clear first. After that
 * SetState applies server reports to a monster found by its number, UpdateAll runs each monster's
 * own step, and CollectDrawItems hands the ones in view to the map. ReleaseOthers is called back
 * from a monster's step when it catches the own man.
 */
#include "world/men/followers/hunter_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

uint8_t HunterSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// Modes other than 0 and 1 give 0, which puts monsters loaded there at (0, 0).
int32_t HunterCellSize(uint8_t mode) {
  if (mode == 0) return 48;
  return mode == 1 ? 20 : 0;
}

constexpr uint8_t kGoneReport = 0, kChaseReport = 1, kMarkReport = 2, kRestReport = 3,
                  kHomeReport = 4;

}  // namespace

int32_t Twb_HunterManager::AddHunter(uint16_t hunterNo, uint16_t objectIndex, uint16_t npcNo) {
  if (Used >= kSlots) return -1;
  auto hunter = std::make_unique<Twb_Hunter>();
  hunter->HunterNo = hunterNo;
  hunter->ObjectIndex = objectIndex;
  hunter->NpcNo = npcNo;
  if (NpcTable) hunter->LoadTableRecord(NpcTable->FindNpcRecord(npcNo));
  Items[size_t(Used)] = std::move(hunter);
  ++Count;
  return Used++;
}

// Looks from the front, so of two monsters with the same number the earlier one is found.
int32_t Twb_HunterManager::IndexOfHunter(uint16_t hunterNo) const {
  for (int32_t i = 0; i < Used; ++i)
    if (Items[size_t(i)] && Items[size_t(i)]->HunterNo == hunterNo) return i;
  return -1;
}

Twb_Hunter* Twb_HunterManager::GetHunter(int32_t slot) const {
  return slot >= 0 && slot < Used ? Items[size_t(slot)].get() : nullptr;
}

void Twb_HunterManager::LoadMapHunters() {
  if (!Rusk_Event) return;
  const int32_t cell = HunterCellSize(HunterSceneMode());
  const int32_t count = std::min(Rusk_Event->MonsterCount, TRusk_EventPack::kMonsterListCapacity);
  for (int32_t i = 0; i < count; ++i) {
    const TRusk_ListRecord& record = Rusk_Event->MonsterList[size_t(i)];
    // The list index becomes the monster's number, the one SetState looks for. With all slots used
    // AddHunter gives -1, GetHunter turns that into null and the record is passed over.
    Twb_Hunter* hunter = GetHunter(AddHunter(uint16_t(i), uint16_t(record.Slot), record.Id));
    if (!hunter) continue;
    hunter->Name = record.Name.Text();
    // Position, leg start and home begin equal: column 7 on a normal map gives 7 * 48 = 336 for
    // all three.
    hunter->X = hunter->StartX = hunter->HomeX = record.X * cell;
    hunter->Y = hunter->StartY = hunter->HomeY = record.Y * cell;
    hunter->Facing = record.NpcByte1;
    hunter->ShowFrom = record.PartsA;
    hunter->ShowUntil = record.PartsB;
    // Reads ShowFrom and ShowUntil, so it has to come after them.
    hunter->ShowByHour();
    // In the ghost hunt the monsters show one of four ghost figures.
    if (NpcRuleValues().ghostMode && !Twb_Hunter::IsGhostKeeper(hunter->NpcNo) &&
        hunter->AltPicture / 1000 != 41)
      hunter->AltPicture = 10664 + SharedRandom(4);
  }
}

// Destroys the monsters, so pointers got from GetHunter must not be used afterwards.
void Twb_HunterManager::Clear() {
  for (int32_t i = 0; i < Used; ++i) Items[size_t(i)].reset();
  Count = Used = 0;
}

void Twb_HunterManager::SetState(uint16_t hunterNo, uint8_t kind, int32_t characterId) {
  Twb_Hunter* hunter = GetHunter(IndexOfHunter(hunterNo));
  if (!hunter) return;
  Twb_Hunter& h = *hunter;
  const uint32_t now = wb_NowTime;
  const Twb_Man* own = GetOwnMan();
  const int32_t ownId = own ? own->Id() : 0;
  // Losing the own man restarts ContactTime, which holds back CheckEncounter for a while. The test
  // for 0 keeps a monster without a target from matching when there is no own man.
  const auto dropChase = [&h, ownId, now] {
    if (h.ChaseTargetId != 0 && h.ChaseTargetId == ownId) h.ContactTime = now;
    h.ChaseTargetId = 0;
  };
  switch (kind) {
    case kGoneReport:
      h.Stop();
      h.State = Twb_Hunter::kGone;
      h.FrameInterval = Twb_Hunter::kIdleFrameMs;
      h.Visible = 0;
      h.ChaseTargetId = 0;
      break;
    case kChaseReport:
      // A man not held here leaves the monster exactly as it was.
      if (!ManManager || !ManManager->GetManById(characterId)) return;
      h.Stop();
      h.State = Twb_Hunter::kChasing;
      h.FrameInterval = Twb_Hunter::kChaseFrameMs;
      // PlanChase finds the man through ChaseTargetId, so the id is set first.
      h.ChaseTargetId = characterId;
      h.PlanChase();
      if (characterId == ownId) h.ContactTime = now;
      break;
    case kMarkReport:
      h.Stop();
      h.State = Twb_Hunter::kMarked;
      h.FrameInterval = Twb_Hunter::kIdleFrameMs;
      break;
    case kRestReport:
    case kHomeReport:
      // Home is set before Stop, which makes the current position both ends of the leg. A monster
      // that was gone needs ShowByHour to be seen again.
      if (kind == kHomeReport) {
        h.X = h.HomeX;
        h.Y = h.HomeY;
        h.ShowByHour();
      }
      dropChase();
      h.Stop();
      h.State = Twb_Hunter::kResting;
      h.FrameInterval = Twb_Hunter::kIdleFrameMs;
      break;
    default:
      break;
  }
}

void Twb_HunterManager::ResetAll() {
  const uint32_t now = wb_NowTime;
  for (int32_t i = 0; i < Used; ++i) {
    Twb_Hunter* h = Items[size_t(i)].get();
    if (!h) continue;
    h->ContactTime = now;
    if (h->State == Twb_Hunter::kMarked) continue;
    if (h->State == Twb_Hunter::kGone) {
      h->X = h->HomeX;
      h->Y = h->HomeY;
    }
    h->ShowByHour();
    h->ChaseTargetId = 0;
    h->Stop();
    h->State = Twb_Hunter::kResting;
    h->FrameInterval = Twb_Hunter::kIdleFrameMs;
  }
}

void Twb_HunterManager::ReleaseOthers(uint16_t hunterNo) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  for (int32_t i = 0; i < Used; ++i) {
    Twb_Hunter* h = Items[size_t(i)].get();
    if (!h || h->HunterNo == hunterNo || h->State != Twb_Hunter::kChasing ||
        h->ChaseTargetId != own->Id())
      continue;
    // Moved before Stop so that the empty leg lies at home, not where the chase broke off.
    h->X = h->HomeX;
    h->Y = h->HomeY;
    h->Stop();
    h->SendRelease();
  }
}

void Twb_HunterManager::UpdateAll() {
  const uint8_t mode = HunterSceneMode();
  if (mode == 6 || mode == 8) return;
  for (int32_t i = 0; i < Used; ++i) {
    Twb_Hunter* h = Items[size_t(i)].get();
    if (!h) continue;
    try {
      h->Update();
    } catch (const std::exception& error) {
      WriteErrorLog(std::string("Twb_HunterManager.UpdateAll: ") + error.what());
    }
  }
}

void Twb_HunterManager::CollectDrawItems(int32_t viewX, int32_t viewY) {
  const uint8_t mode = HunterSceneMode();
  if ((mode != 0 && mode != 1) || !MapCtrl) return;
  const int32_t margin = mode == 0 ? 45 : 60;
  // Half-open bounds: with viewX 1000 on a normal map, X from 955 to 1844 is drawn.
  const int32_t left = viewX - margin, right = viewX + 800 + margin;
  const int32_t top = viewY, bottom = viewY + (mode == 0 ? 630 : 660);
  for (int32_t i = 0; i < Used; ++i) {
    Twb_Hunter* h = Items[size_t(i)].get();
    if (!h || h->Visible != 1) continue;
    if (h->X < left || h->X >= right || h->Y < top || h->Y >= bottom) continue;
    MapCtrl->AddDrawItem(h, 0, h->X, h->Y);
  }
}
