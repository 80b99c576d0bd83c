/*
 * Owns the scene's child characters in a fixed array of slots and fills them from server records.
 * AddChild is the way in for both list records and the own child's detail record, and Top stays
 * one past the highest slot in use. OwnChild is a second, non-owning pointer into a slot, so code
 * that frees slots must keep it in step. Children missing from the slots can be brought back from
 * KidManager through PlaceNearOwner.
 */
#include "features/society/children/child_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "features/society/children/child_kids.h"
#include "net/msg_fields.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kNearOwner = 60, kNearOwnerOnEntry = 90;
constexpr size_t kStateAt = 29, kWorkItemAt = 30, kWorkSpotAt = 32;
constexpr size_t kDetailItemBytes = 308 * 5;

int32_t OwnerOf(int32_t child) {
  return int32_t(int64_t(child) - TVorn_ChildMan::kIdOffset);
}

Twb_Man* OwnerMan(int32_t child) {
  return ManManager ? ManManager->GetManById(OwnerOf(child)) : nullptr;
}

// Does nothing when the owner is not in the scene; MarkOwnerPlayer sets a separate mark on the
// player entry.
void MarkOwnerMan(int32_t child) {
  if (Twb_Man* owner = OwnerMan(child)) owner->childFollows = 1;
}

void MarkOwnerPlayer(int32_t child) {
  if (!PlayerManager) return;
  if (Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(OwnerOf(child))))
    player->childMark = 1;
}

uint16_t CurrentMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

}  // namespace

TVorn_ChildManager::TVorn_ChildManager() = default;
TVorn_ChildManager::~TVorn_ChildManager() = default;

int32_t TVorn_ChildManager::OwnChildId() {
  return int32_t(int64_t(OwnRoleId()) + TVorn_ChildMan::kIdOffset);
}

int32_t TVorn_ChildManager::IndexOfChild(int32_t id) const {
  for (int32_t slot = 0; slot < Top; ++slot) {
    if (Slots[size_t(slot)] && Slots[size_t(slot)]->Id == id) return slot;
  }
  return -1;
}

// Accepts any number, including the -1 of a failed IndexOfChild, so the two calls can be chained
// without a check between them.
TVorn_ChildMan* TVorn_ChildManager::GetChild(int32_t slot) const {
  return slot >= 0 && slot < Top ? Slots[size_t(slot)].get() : nullptr;
}

int32_t TVorn_ChildManager::FindFreeSlot() const {
  const auto free = std::find(Slots.begin(), Slots.end(), nullptr);
  return free == Slots.end() ? -1 : int32_t(free - Slots.begin());
}

// Returns -1 both for a child already held and for a full array. Callers that need to tell these
// apart look the id up again, as UpdateChild does.
int32_t TVorn_ChildManager::AddChild(int32_t id) {
  if (IndexOfChild(id) != -1) return -1;
  const int32_t slot = FindFreeSlot();
  if (slot < 0) {
    WriteClientLog("children: all " + std::to_string(kSlots) + " slots in use, child " +
                   std::to_string(id) + " left out");
    return -1;
  }
  // A free slot may be a hole below Top, in which case Top stays.
  if (slot >= Top) Top = slot + 1;
  Slots[size_t(slot)] = std::make_unique<TVorn_ChildMan>();
  Slots[size_t(slot)]->SetId(id);
  if (id == OwnChildId()) OwnChild = Slots[size_t(slot)].get();
  return slot;
}

void TVorn_ChildManager::RemoveChild(int32_t id) {
  const int32_t slot = IndexOfChild(id);
  if (slot < 0) return;
  // The pointer is cleared before the slot is freed, so it does not outlive the child.
  if (Slots[size_t(slot)].get() == OwnChild) OwnChild = nullptr;
  Slots[size_t(slot)].reset();
  while (Top > 0 && !Slots[size_t(Top - 1)]) --Top;
  // Reached only if the child really held a slot, because an unknown id has returned above.
  if (id == OwnChildId()) ClearBags();
}

void TVorn_ChildManager::KeepOnlyOwnChild() {
  int32_t ownSlot = -1;
  for (int32_t slot = 0; slot < Top; ++slot) {
    // The second test matters when there is no own child: an empty slot would then equal the null
    // OwnChild and count as its slot.
    if (Slots[size_t(slot)].get() == OwnChild && OwnChild)
      ownSlot = slot;
    else
      Slots[size_t(slot)].reset();
  }
  // An own child in slot 4 gives Top 5 with slots 0 to 3 free; without one, -1 + 1 gives 0.
  Top = ownSlot + 1;
}

// Adds an unknown child from the full record. For one already held, only state, look and sex/age
// are taken, so its position and any walk in progress are not disturbed.
void TVorn_ChildManager::UpdateChild(std::string_view record) {
  if (record.size() < kChildRecordBytes)
    return WriteClientLog("child record of " + std::to_string(record.size()) + " bytes left out");
  const int32_t id = MsgReadInt32(record);
  const int32_t slot = AddChild(id);
  if (slot >= 0) {
    TVorn_ChildMan& child = *Slots[size_t(slot)];
    child.FillFromRecord(record);
    child.SetAction(0, 0, 8, 100);
  } else if (TVorn_ChildMan* held = GetChild(IndexOfChild(id))) {
    held->State = uint8_t(record[kStateAt]);
    held->Look = uint8_t(record[4]);
    held->SexAge = uint8_t(record[5]);
  }
  // The owner is marked even if no slot was free for the child.
  MarkOwnerMan(id);
}

void TVorn_ChildManager::LoadChildList(std::string_view data) {
  // 100 bytes give two records, and the 22 bytes left over are logged after the loop.
  for (; data.size() >= kChildRecordBytes; data.remove_prefix(kChildRecordBytes)) {
    const std::string_view record = data.substr(0, kChildRecordBytes);
    const uint8_t state = uint8_t(record[kStateAt]);
    // A child on a trip is passed over entirely here: it gets no character and is not stored as a
    // follower.
    if (state == kChildAwayFirst || state == kChildAwaySecond) continue;
    UpdateChild(record);
    const int32_t id = MsgReadInt32(record);
    if (KidManager) KidManager->StoreFollower(record);
    MarkOwnerPlayer(id);
    const int32_t slot = IndexOfChild(id);
    TVorn_ChildMan* child = GetChild(slot);
    // The work fields are set only for a child at a work spot that also got a slot. FillFromRecord
    // skips these bytes, so they are read here, and they must be set before StartWork uses them.
    if (state != kChildWorking || !child) continue;
    child->WorkSpot = uint8_t(record[kWorkSpotAt]);
    child->WorkItem = LoadLe16(record.data() + kWorkItemAt);
    child->WorkTicks = 0;
    child->Working = 1;
    child->WorkTime = wb_NowTime;
    child->StartWork();
  }
  if (!data.empty())
    WriteClientLog("children of the map: a cut record of " + std::to_string(data.size()) +
                   " bytes left");
}

// [5 unused][...][id@11][mother][father][guardian][.][look][sex and age][8 unused][x][y][map]
// [name 17][father's name 17][mother's name 17][birthday][equipment 9 x 5][308 items x 5]
// [skills 24][kept 10 x 2][picked 10 x 2][keep all][pick all][min life][min inner force]
void TVorn_ChildManager::LoadOwnChildDetail(std::string_view data) {
  if (data.size() < kDetailBytes) {
    WriteClientLog("own child's record of " + std::to_string(data.size()) + " bytes left out");
    return;
  }
  // The fields are read strictly in record order, so adding or dropping a read shifts everything
  // after it. Bytes beyond kDetailBytes are ignored.
  MsgFieldReader r(data.substr(0, kDetailBytes));
  r.Skip(11);
  const int32_t id = r.Int();
  MotherId = r.Int();
  FatherId = r.Int();
  GuardianId = r.Int();
  r.Skip(1);
  const uint8_t look = r.Byte(), sexAge = r.Byte();
  r.Skip(8);
  const int32_t x = r.Word(), y = r.Word();
  const uint16_t map = r.Word();
  const std::string name = r.Field(TVorn_ChildMan::kNameField);
  FatherName = r.Field(TVorn_ChildMan::kNameField);
  MotherName = r.Field(TVorn_ChildMan::kNameField);
  Birthday = uint32_t(r.Int());
  // Numbered from 1, so element 0 is not filled from the record; the keep and pick lists below
  // work the same way.
  for (size_t i = 1; i < Equipment.size(); ++i) {
    Equipment[i].item = r.Word();
    Equipment[i].value = r.Word();
    Equipment[i].kind = r.Byte();
  }
  // 308 items of 5 bytes make 1,540 bytes. The view is held back until a slot is certain and then
  // goes to FillBags.
  const std::string_view items = r.Rest().substr(0, kDetailItemBytes);
  r.Skip(items.size());
  SetOwnSkills(r.Rest());
  // SetOwnSkills reads with its own reader, so this one has to be moved past the skills
  // separately.
  r.Skip(kSkillBytes);
  for (size_t i = 1; i < KeepList.size(); ++i) KeepList[i] = r.Word();
  for (size_t i = 1; i < PickList.size(); ++i) PickList[i] = r.Word();
  KeepAll = r.Byte();
  PickAll = r.Byte();
  MinLife = r.Int();
  MinInnerForce = r.Int();

  // Parents, equipment, skills, lists and limits are already stored by now, whether or not the
  // child is new. What follows, including the bags, is done only for a newly added child.
  const int32_t slot = AddChild(id);
  if (slot < 0) return;  // a held child keeps its place and looks
  TVorn_ChildMan& child = *Slots[size_t(slot)];
  child.Name = name;
  child.Look = look;
  child.SexAge = sexAge;
  child.MapId = map;
  // Takes the own character's step as its speed so that the child keeps pace with it.
  if (const Twb_Man* own = GetOwnMan()) child.Speed = own->GetStep();
  // Set before the spot search below, which takes the facing as an argument.
  child.Facing = 4;
  FillBags(items);
  const MapPoint spot = FreeSpotOrPoint(x, y, kNearOwner, child.Facing);
  child.X = spot.x;
  child.Y = spot.y;
  child.Wear = {Equipment[1], Equipment[3], Equipment[6]};
  // AddChild sets this only when the id equals OwnChildId; here the child of this record becomes
  // the own child in either case.
  OwnChild = &child;
  if (Twb_Man* own = GetOwnMan()) own->childFollows = 1;
}

void TVorn_ChildManager::SetOwnSkills(std::string_view data) {
  Skills = {};
  MsgFieldReader r(data.substr(0, std::min(data.size(), kSkillBytes)));
  for (ChildSkill& skill : Skills) {
    // Each skill takes 6 bytes. Short data ends the loop, and the remaining skills keep the zeros
    // set above.
    if (r.Remaining() < 6) break;
    skill.first = r.Byte();
    skill.level = r.Byte();
    skill.proficiency = uint32_t(r.Int());
  }
}

void TVorn_ChildManager::SetChildName(int32_t id, std::string_view text) {
  if (TVorn_ChildMan* child = GetChild(IndexOfChild(id))) child->SetName(text);
}

// Returns the child's slot, or -1 if it could not be placed. A slot of -1 on entry means it is
// looked up from the id.
int32_t TVorn_ChildManager::PlaceNearOwner(int32_t id, int32_t slot) {
  if (slot == -1) slot = IndexOfChild(id);
  TVorn_ChildMan* child = GetChild(slot);
  // No character yet: the registry may still know the child, and PlaceFollower then creates it
  // through UpdateChild. The final lookup shows whether that worked.
  if (!child) {
    if (KidManager && ManManager) {
      const int32_t ownerSlot = ManManager->GetIndexById(OwnerOf(id));
      if (ownerSlot >= 0) KidManager->PlaceFollower(OwnerOf(id), ownerSlot);
    }
    return IndexOfChild(id);
  }
  // If the owner is not in the scene, the child keeps its coordinates and only its map is updated.
  if (Twb_Man* owner = OwnerMan(id)) {
    const MapPoint spot = FreeSpotOrPoint(owner->GetX(), owner->GetY(), kNearOwner, owner->facing);
    child->X = spot.x;
    child->Y = spot.y;
    if (owner->cart != 0) BoardCart(ManManager->GetIndexById(owner->Id()), owner->cart);
    if (owner->shipFlag != 0) {
      // The ship position starts at the owner's own point, not at the free spot found on land.
      child->OnBoat = owner->shipFlag;
      child->BoatX = owner->GetX();
      child->BoatY = owner->GetY();
    }
  }
  child->MapId = CurrentMap();
  return slot;
}

void TVorn_ChildManager::PlaceOwnChildOnEntry(uint16_t map, int32_t x, int32_t y,
                                              uint8_t facing) {
  // A child that is working or away keeps its own place when the player enters a map. The search
  // radius is 90 pixels here, against 60 beside an owner.
  if (OwnChild && OwnChild->State == kChildWithOwner) {
    const MapPoint spot = FreeSpotOrPoint(x, y, kNearOwnerOnEntry, facing);
    OwnChild->PlaceAt(spot.x, spot.y, facing);
    OwnChild->MapId = map;
    if (const Twb_Man* own = GetOwnMan()) OwnChild->Speed = own->GetStep();
  }
}

bool TVorn_ChildManager::SetCostume(int32_t id, uint16_t sprite) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(id));
  if (!child) return false;
  // Sprite 0 takes the costume off by the flag alone; the old sprite number stays stored.
  child->HasCostume = sprite != 0;
  if (sprite != 0) child->CostumeSprite = sprite;
  return true;
}
