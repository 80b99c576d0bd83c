// The own role's worn equipment: putting pieces on and taking them off with their refusals and
// requests, the server's confirmations and forced take-offs, the contest uniforms and the
// requirements a role must meet to wear an item. A change is made at once and marked pending;
// the server's answer confirms or reverts it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kRepeatGuardMs = 500;
constexpr int32_t kWeaponSlot = 6;
// Borne by a bag piece from its take-off until ConfirmTakeOff sets it back to 0. Until then
// EquipFromBag will not put the piece on again.
constexpr uint8_t kTakenOffState = 2;

// Battle kinds the gear rules know.
constexpr uint8_t kConferenceBattle = 6, kConferenceBattle2 = 18, kCreationBattle = 9,
                  kSchoolContestBattle = 10;
// The weapon class, in thousands of the item id, with which the weapon slot may be emptied while
// an art is being created.
constexpr int32_t kBareHandsClass = 18;

bool IsGun(uint16_t id) {
  return InRange(id, 14901, 14908);
}
// Only bits 2 to 7 count: a value of 3 is an empty gun and 4 a loaded one.
bool IsLoadedGun(uint16_t value) {
  return (value & 0xFC) != 0;
}

bool IsAttributeWeapon(uint16_t id) {
  return InRange(id, 11180, 11184) || InRange(id, 12181, 12185) || InRange(id, 13105, 13109) ||
         InRange(id, 14095, 14099) || InRange(id, 15119, 15123) || InRange(id, 15901, 15906) ||
         InRange(id, 18120, 18124);
}

// One per school; the first six are bag-1 items.
constexpr uint16_t kUniforms[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                  22055, 23032, 24026, 25045, 26062, 27123};
// Depends on the order of the table above; a new bag-1 uniform must go among the first entries and
// raise this count.
constexpr size_t kBag1Uniforms = 6;

bool IsBag1Uniform(uint16_t id) {
  return std::find(kUniforms, kUniforms + kBag1Uniforms, id) != kUniforms + kBag1Uniforms;
}

constexpr uint16_t kContestSchools[] = {10, 15, 19, 23, 32, 36};

// Barred at the conference beside the special gear table.
constexpr uint16_t kConferenceBarred[] = {
    11023, 11176, 12176, 12177, 13017, 13101, 14091, 14909, 14910, 14911, 15115, 18070,
    18071, 18112, 18113, 18114, 18115, 18116, 20048, 20085, 20827, 22056, 22093, 23020,
    23033, 24027, 24028, 25046, 25082, 26827, 27124, 27125, 27173, 58404, 58405, 58406};

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Throws before a bad number can index the worn slots; they are counted from 1.
void CheckEquipSlot(int32_t slot) {
  if (slot < 1 || slot > Twb_Role::kEquipSlots) {
    char text[48];
    std::snprintf(text, sizeof text, "no equipment slot %d", slot);
    throw RangeError(text);
  }
}

// Gives 0 outside a battle, which equals none of the kinds above, so the battle rules then do not
// apply.
uint8_t BattleKind() {
  return BattleRunning() ? Reach<BattlePort>().BattleKind() : 0;
}

// A battle runs and one of the gear effects that hold the worn pieces still lasts; the refusal
// is shown.
bool GearEffectsHold(bool attributeWeapon) {
  if (!BattleRunning()) return false;
  if (attributeWeapon && Reach<BattlePort>().AttributeWeaponEffectRunning()) {
    Notice("属性武器效果尚未结束,无法卸下此装备");
    return true;
  }
  if (Reach<BattlePort>().ClayFigureCounter() != 0) {
    Notice("绝学泥偶效用仍在,不得使用此指令");
    return true;
  }
  return false;
}

// Sends the request only; the caller changes the worn slot.
void SendTakeOff(int32_t slot) {
  if (auto* sender = RoleSender()) sender->SendUnequipSlot(uint8_t(slot));
}

void RebuildWeaponSkills(int32_t slot) {
  if (slot == kWeaponSlot && BattleRunning()) Reach<BattleStagePort>().BuildCommandSkills();
}

// The own man stops showing the effect of a piece taken off (slots 1, 3 and 6 have one).
void ClearOwnManEquipEffect(int32_t slot) {
  if (Twb_Man* own = GetOwnMan()) own->ClearManEquipEffect(slot);
}

}  // namespace

// The guards run first, and most of those that concern the player show a notice. Then the requests
// go out and the bag piece and the worn piece change places at once, without waiting for the
// server. ConfirmWornItem or RevertPendingEquip settles the new piece later, and ConfirmTakeOff
// the old one.
void Twb_Role::EquipFromBag(int32_t slot, int32_t bag, int32_t bagSlot) {
  CheckEquipSlot(slot);
  CheckBagSlot(bag, bagSlot);
  if (wb_NowTime - lastItemActionTime < kRepeatGuardMs) return;
  // The time is set before the other tests, so a refused attempt also starts the wait: after one
  // at 1000 ms the next counts from 1500 ms.
  lastItemActionTime = wb_NowTime;
  if (bag != 1 && bag != 2) return;
  if (!HoldsPiece(bag, bagSlot)) return;
  ItemSlot& piece = bags[size_t(bag)][size_t(bagSlot)];
  const uint16_t id = piece.id;

  if (IsGun(id) && !IsLoadedGun(piece.value)) return Notice("这把枪尚未装填子弹 无法装备");
  // Here each bag-1 piece is held back by a running attribute weapon effect, while UnequipSlot
  // asks about the worn id itself.
  if (GearEffectsHold(bag == 1)) return;
  if (StateBits(piece) != 0) return;
  const uint8_t battle = BattleKind();
  // The class is the id without its last three digits: 14903 is class 14 and may replace only a
  // weapon of class 14.
  if (slot == kWeaponSlot && battle == kCreationBattle &&
      id / 1000 != Reach<SkillsPort>().CreationWeaponClass()) {
    return Notice("自创武功时只能换同性质武器");
  }
  const bool conferencePlace =
      SceneCtrl && (SceneCtrl->mapNumber == 64 || SceneCtrl->mapNumber == 1744);
  // The conference rule holds in its battles and also in its two scenes, even when no battle runs.
  if ((battle == kConferenceBattle || battle == kConferenceBattle2 || conferencePlace) &&
      IsTournamentBarredItem(id)) {
    return Notice("武林大会中无法使用此装备");
  }
  if (battle == kSchoolContestBattle &&
      (IsTournamentBarredItem(id) || IsBarredInSchoolContest(id))) {
    return Notice("门派竞技中无法使用此装备");
  }
  if (ItemEquipSlot(id) != slot) return;
  if (!MeetsItemRequirements(id)) return Notice("条件不足，无法装备");

  EquipSlot& worn = equip[size_t(slot)];
  if (worn.id != 0) {
    // The worn piece is still waiting for its own answer, so it cannot be exchanged yet. The mask
    // leaves the top bit of the mark out of the comparison.
    if ((worn.pending & 0x7F) == kPendingPutOn) return;
    // The take-off request goes out before the one that puts the new piece on.
    SendTakeOff(slot);
  }
  if (auto* sender = RoleSender())
    sender->SendEquipItem(uint8_t(slot), id, piece.value, piece.variant);
  // Copied before the slot is overwritten, because the old piece goes into the bag slot the new
  // one leaves.
  const EquipSlot old = worn;
  worn = {id, piece.value, piece.variant, kPendingPutOn};
  piece.id = old.id;
  piece.value = old.value;
  piece.variant = old.variant;
  piece.slotFlag = 1;
  // An empty worn slot turns the bag slot into a hole, so both counts drop by one. In an exchange
  // the old piece fills the place and the counts stay.
  if (old.id == 0) {
    piece.state = 0;
    --bagCount[size_t(bag)];
    --itemTotal;
  } else {
    piece.state = kTakenOffState;
  }
  RebuildWeaponSkills(slot);
}

void Twb_Role::UnequipSlot(int32_t slot) {
  CheckEquipSlot(slot);
  EquipSlot& worn = equip[size_t(slot)];
  if (GearEffectsHold(IsAttributeWeapon(worn.id))) return;
  if (worn.id == 0 || (worn.pending & 0x7F) == kPendingPutOn) return;
  const uint8_t battle = BattleKind();
  // Members of the contest schools may take off only the weapon during the school contest.
  if (battle == kSchoolContestBattle && IsContestSchool(GetSchool()) && slot != kWeaponSlot) {
    return Notice("门派竞技中无法卸下此装备");
  }
  if (slot == kWeaponSlot && battle == kCreationBattle &&
      Reach<SkillsPort>().CreationWeaponClass() != kBareHandsClass) {
    return Notice("自创武功时不能卸下武器");
  }
  SendTakeOff(slot);
  const uint16_t id = worn.id;
  // Only the id is cleared, as the value and variant left in the slot are still read when the
  // piece goes into the bag.
  worn.id = 0;
  // With full bags the piece shows nowhere until the server sends the items again.
  AddItem(id, worn.value, worn.variant, kTakenOffState);
  RebuildWeaponSkills(slot);
}

// Puts the piece on with no request and no pending mark, then removes the matching one from the
// bags. An id of 0 changes nothing.
void Twb_Role::WearItem(uint16_t id, uint16_t value, int32_t slot, uint8_t variant) {
  CheckEquipSlot(slot);
  if (id == 0) return;
  equip[size_t(slot)] = {id, value, variant, 0};
  RemoveItem(id, value, variant, 0);
}

void Twb_Role::ConfirmWornItem(int32_t slot, uint16_t id, uint16_t value, uint8_t variant) {
  CheckEquipSlot(slot);
  EquipSlot& worn = equip[size_t(slot)];
  if (worn.id == id && worn.value == value && worn.variant == variant) {
    // The answer matches what was put on, so the change stands and the gear figures are worked out
    // anew.
    worn.pending = 0;
    Reach<SkillsPort>().CalcGearBonuses(0);
    Reach<SkillsPort>().CalcGearAttackDefence(0);
  }
  // Attribute gear comes back with the value the server gave it.
  if (IsAttributeGear(id) &&
      ((worn.value != 3 && (worn.value & 3) * 256 + worn.variant == 1000) || worn.value == 1000)) {
    // The slot still carries the figure 1000, either as the value itself or split: value 7 and
    // variant 232 give 3 * 256 + 232 = 1000. The server's value and variant then replace it.
    worn.pending = 0;
    worn.value = value;
    worn.variant = variant;
  }
}

// Only the first slot with this very piece still pending is emptied, and the piece returns to the
// bags with state 0, free to be used again. If no slot matches, nothing changes.
void Twb_Role::RevertPendingEquip(uint16_t id, uint16_t value, uint8_t variant) {
  for (int32_t s = 1; s <= kEquipSlots; ++s) {
    EquipSlot& worn = equip[size_t(s)];
    if (worn.pending == kPendingPutOn && worn.id == id && worn.value == value &&
        worn.variant == variant) {
      worn = EquipSlot{};
      AddItem(id, value, variant, 0);
      return;
    }
  }
}

// The piece is already in a bag by now; this frees it for use and brings the gear figures up to
// date.
void Twb_Role::ConfirmTakeOff(int32_t slot) {
  CheckEquipSlot(slot);
  ClearEquipSlotItemState(slot, kTakenOffState);
  Reach<SkillsPort>().CalcGearBonuses(1);
  Reach<SkillsPort>().CalcGearAttackDefence(0);
}

// Sends no request, and the piece gets state 0 because no confirmation will follow. The exchange
// also wipes the pending mark. The slot is not checked here, so callers must pass a valid one.
void Twb_Role::TakeOffLocally(int32_t slot) {
  const EquipSlot old = std::exchange(equip[size_t(slot)], EquipSlot{});
  if (old.id != 0) AddItem(old.id, old.value, old.variant, 0);
}

// Code 10 strips each slot but 5 and the weapon, 11 and 12 remove uniforms, 13 takes the weapon,
// and 21 to 29 take one slot each, so 24 means slot 4. Other codes are ignored.
void Twb_Role::ApplyUnequipCode(int32_t code) {
  switch (code) {
    case 10:
      for (int32_t s = 1; s <= kEquipSlots; ++s) {
        if (s != 5 && s != kWeaponSlot) TakeOffLocally(s);
      }
      if (Twb_Man* own = GetOwnMan()) own->ClearAllManEquipEffects();
      break;
    case 11:
      RemoveContestUniforms();
      break;
    case 12:
      if (IsBag1Uniform(equip[kWeaponSlot].id)) {
        // Taken off first, so that the sweep of bag 1 below also meets the uniform that was worn.
        TakeOffLocally(kWeaponSlot);
        ClearOwnManEquipEffect(kWeaponSlot);
      }
      RemoveContestUniformsBag1();
      break;
    case 13:
      TakeOffLocally(kWeaponSlot);
      ClearOwnManEquipEffect(kWeaponSlot);
      break;
    default:
      if (code >= 21 && code <= 29) {
        const int32_t slot = code - 20;
        TakeOffLocally(slot);
        ClearOwnManEquipEffect(slot);
      }
      break;
  }
}

// Works only on an exact match that is not still waiting to be put on. Unlike UnequipSlot it puts
// nothing into a bag; true tells the caller that the piece has left its slot.
bool Twb_Role::TakeOffWornItem(uint16_t id, uint16_t value, uint8_t variant) {
  const int32_t slot = ItemEquipSlot(id);
  if (slot < 1 || slot > kEquipSlots) return false;
  EquipSlot& worn = equip[size_t(slot)];
  if (worn.id != id || worn.value != value || worn.variant != variant ||
      (worn.pending & 0x7F) == kPendingPutOn) {
    return false;
  }
  SendTakeOff(slot);
  worn.id = 0;
  return true;
}

void Twb_Role::ClearEquipSlotItemState(int32_t slot, uint8_t state) {
  for (int32_t bag : {1, 2}) {
    for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
      // The piece is found by its slot and state, not by its id, and the search stops at the first
      // one, so each confirmation releases a single piece.
      if (s->id != 0 && ItemEquipSlot(s->id) == slot && StateBits(*s) == state) {
        s->state = 0;
        return;
      }
    }
  }
}

bool Twb_Role::IsTournamentBarredItem(uint16_t id) {
  return InSpecialGearTable(id) ||
         std::find(std::begin(kConferenceBarred), std::end(kConferenceBarred), id) !=
             std::end(kConferenceBarred);
}

bool Twb_Role::IsContestUniform(uint16_t id) {
  return std::find(std::begin(kUniforms), std::end(kUniforms), id) != std::end(kUniforms);
}

bool Twb_Role::IsContestSchool(uint16_t school) {
  return std::find(std::begin(kContestSchools), std::end(kContestSchools), school) !=
         std::end(kContestSchools);
}

// Looks only at the used slots of bag 1; a uniform that is worn does not count.
bool Twb_Role::CarriesBag1Uniform() const {
  return std::any_of(UsedBegin(1), UsedEnd(1),
                     [](const ItemSlot& s) { return IsBag1Uniform(s.id); });
}

// For a contest school everything but a uniform is barred; for other schools this rule bars
// nothing.
bool Twb_Role::IsBarredInSchoolContest(uint16_t id) const {
  return IsContestSchool(GetSchool()) && !IsContestUniform(id);
}

// Leaves holes and does not move pieces, so the walk stays valid; the counts drop here, while the
// used length is left to CompactBag.
void Twb_Role::EmptyUniformsOfBag(int32_t bag, bool bag1UniformsOnly, bool clearShown) {
  for (ItemSlot* s = UsedBegin(bag); s != UsedEnd(bag); ++s) {
    if (bag1UniformsOnly ? !IsBag1Uniform(s->id) : !IsContestUniform(s->id)) continue;
    if (clearShown && StateBits(*s) == 20) {
      // Must come before the fields are zeroed, because the quick slot is found by them and by the
      // piece's place in the bag.
      ClearQuickSlotOfItem(s->id, s->value, uint16_t(s - UsedBegin(bag)), s->variant);
    }
    s->id = s->value = 0;
    s->variant = s->state = 0;
    --bagCount[size_t(bag)];
    --itemTotal;
  }
}

void Twb_Role::RemoveContestUniformsBag1() {
  EmptyUniformsOfBag(1, true, true);
}

void Twb_Role::RemoveContestUniforms() {
  EmptyUniformsOfBag(2, false, false);
  EmptyUniformsOfBag(1, false, false);
  // Worn pieces are not counted, so the counts stay.
  for (EquipSlot& worn : equip) {
    if (IsContestUniform(worn.id)) worn = EquipSlot{};
  }
}

bool Twb_Role::MeetsItemRequirements(uint16_t id) const {
  const ItemNeeds needs = ItemNeedsOf(id);
  if (needs.sex != 0 && needs.sex != sex) return false;
  if (needs.skill != 0) {
    // The count is capped by the list's size, so the search cannot run past its end.
    const auto inUse = skills.begin() + std::min<size_t>(skillCount, skills.size());
    const auto held = std::find_if(skills.begin(), inUse,
                                   [&](const RoleSkill& s) { return s.id == needs.skill; });
    if (held != inUse && held->level < needs.skillLevel) return false;
  }
  const int32_t r = needs.requirement;
  if (r == 0) return true;
  // 170 and 172 must be tested before the index is worked out: they would give 17, which the limit
  // of 14 refuses.
  if (r == 170) return literacy >= needs.amount;
  if (r == 172) return trading >= needs.amount;
  // The last digit picks what is compared and the digits before it the basic skill: 31 asks for
  // the level of skill 3, and 142 for the exp of skill 14.
  const int32_t index = r / 10 % 100;
  if (r < 0 || index > 14) return false;
  switch (r % 10) {
    case 1:
      return basicSkills[size_t(index)].level >= needs.amount;
    case 2:
      return basicSkills[size_t(index)].exp >= needs.amount;
    default:
      return true;
  }
}
