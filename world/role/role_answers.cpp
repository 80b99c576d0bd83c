/*
 * Answers the role questions and requests that other code puts through RolePort. Most calls go to
 * the own role in wb_Role1; some draw on the own man, the cursor, the stage tables or other ports
 * instead. Queries copy values out, while commands pass on to the role's methods or set single
 * fields of it. InstallRoleAnswers puts the object in place, and it may be there before a role
 * exists, since a missing role gives empty or zero answers.
 */
#include "world/role/role_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "net/protocol_values.h"
#include "platform/clock.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/men/followers/follower_clicks.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/own_walk.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/pet_records.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/item_use_checks.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/stage_tables.h"

namespace {

// The role's special-skill (resistance) points are kept for resistances 1..5.
constexpr int32_t kResistances = 5;
// The role's unconsciousness counter.
constexpr size_t kUnconsciousCondition = 9;
// The own man's state bits beside his two flag bits.
constexpr uint8_t kLowStateBits = 0x3F;

// Holds no data of its own: the globals are read anew on each call, so a role that is created or
// replaced later is picked up at once. Methods that use wb_Role1 directly must test it first, as
// it can be null.
class RoleAnswers final : public RolePort {
 public:
  bool OwnRoleGameMaster() const override { return wb_Role1 && GmSwitch != 0; }
  // The role record's birthday is the role's identity value: the check bytes of the requests
  // read it.
  std::array<uint8_t, 8> OwnIdentity() const override {
    return wb_Role1 ? wb_Role1->birthday : std::array<uint8_t, 8>{};
  }
  // The catch-game report is keyed with the two halves of that identity, which the server
  // holds for the role as well.
  std::array<int32_t, 2> CatchGameKeyValues() const override {
    // Goes through OwnIdentity, so without a role the key values are those of eight zero bytes.
    return protocol::CatchKeyValuesOf(OwnIdentity());
  }
  // `level` is written only when the skill is found; after a false result the caller still has its
  // old value.
  bool SkillLevel(uint16_t skill, uint16_t& level) const override {
    if (!wb_Role1) return false;
    const Twb_Role& role = *wb_Role1;
    // Bounded by the array as well as by the count, so a count larger than the array cannot lead
    // past its end.
    for (size_t i = 0; i < role.skillCount && i < role.skills.size(); ++i) {
      if (role.skills[i].id == skill) {
        level = role.skills[i].level;
        return true;
      }
    }
    return false;
  }

  bool HasItem(uint16_t item) const override { return wb_Role1 && wb_Role1->HasItem(item, 0, 1); }
  void SpendWater(int32_t amount) override {
    // The subtraction is done in int and stopped at 0: 3 less 5 gives 0, where a plain byte would
    // wrap round to 254.
    if (wb_Role1) wb_Role1->hydration = uint8_t(std::max(0, wb_Role1->hydration - amount));
  }

  std::vector<KitItemCount> MedicineBox() const override {
    std::vector<KitItemCount> box;
    if (!wb_Role1) return box;
    for (const MedicineEntry& entry : wb_Role1->medicineChest)
      box.push_back({entry.id, entry.count});
    return box;
  }
  // The item grids copy the own role's used bag slots.
  std::vector<KitBagItem> RoleBag(int32_t bag) const override {
    std::vector<KitBagItem> records;
    if (!wb_Role1 || bag < 1 || bag > 4) return records;
    const auto& slots = wb_Role1->bags[size_t(bag)];
    // Slots are copied in order without leaving out free ones, so position k in the result is slot
    // k of the bag.
    for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
      const ItemSlot& s = slots[size_t(k)];
      records.push_back({s.id, s.value, s.variant, s.state});
    }
    return records;
  }
  int32_t BagOfItemKind(uint8_t kind) const override {
    const int32_t bag = BagOfKind(kind);
    // Bags above 4 are reported as 0, in line with RoleBag, which serves only 1..4.
    return bag <= 4 ? bag : 0;
  }
  void FillQuickSlot(uint8_t slot) override {
    if (wb_Role1) wb_Role1->FillQuickSlot(slot);
  }
  bool RoleCanLeap() const override { return OwnRoleCanLeap(); }
  void SetToolKindFromTool() override {
    // Takes the kind from the tool now held, whereas SetToolKind below is given the item by its
    // caller.
    if (wb_Role1) wb_Role1->SetToolKind(wb_Role1->heldItemId);
  }
  void StopToolUse() override {
    if (wb_Role1) wb_Role1->CancelToolUse();
  }
  void StopItemTargeting() override {
    if (wb_Role1) wb_Role1->CancelItemTarget();
  }
  bool RoleCanUseTargetItem() const override { return wb_Role1 && wb_Role1->IsTargetItemNpc(); }
  void SendAdvancedWork(uint8_t action) override {
    if (wb_Role1) wb_Role1->SendHeldItemAction(action);
  }

  // This is the same byte that KeepChosenMemoryPoint writes; 0 stands for nothing pending.
  uint8_t PendingTravelItem() const override { return wb_Role1 ? wb_Role1->memorySlot : 0; }
  void ClearPendingTravelItem() override {
    if (wb_Role1) wb_Role1->memorySlot = 0;
  }
  uint8_t ChosenTravelPlace() const override { return wb_Role1 ? wb_Role1->teleportPlace : 0; }
  bool BankLocked() const override { return wb_Role1 && wb_Role1->family.bankLock == 1; }

  RaceProgress Race() const override { return OwnRaceProgress(); }
  void SetRace(const RaceProgress& race) override { SetOwnRaceProgress(race); }
  void SetToolKind(uint16_t item) override {
    if (wb_Role1) wb_Role1->SetToolKind(item);
  }

  // Collects one snapshot from several owners. The man, the role and the stage tables may each be
  // missing, and their fields then keep the defaults of ItemSideStates; the two ports are asked in
  // any case.
  ItemSideStates States() const override {
    ItemSideStates states;
    if (const Twb_Man* own = GetOwnMan()) {
      states.blocking = own->blocking != 0;
      states.onHorse = own->riding != 0;
      states.onShip = own->shipFlag != 0;
      // The two top bits are masked off: 0xC5 becomes 0x05.
      states.lowStates = own->actionState & kLowStateBits;
    }
    if (wb_Role1) {
      states.roleKind = wb_Role1->roleKind;
      states.inCarriage = wb_Role1->FGetOnCartID != 0;
      states.quizFlag = wb_Role1->itemUse.quizFlag == 1;
    }
    states.sailing = Reach<SeaPort>().Sailing();
    states.quizWindow = Reach<EventsPort>().QuizOpen();
    if (StageTables) {
      states.dropLocked = StageTables->dropLocked;
      states.matchRunning = StageTables->inContest;
    }
    return states;
  }
  void PutInPocket(int32_t row, int32_t bag, int32_t slot) override {
    if (wb_Role1) wb_Role1->PutInPocket(row, bag, slot);
  }
  void TakeFromPocket(int32_t row) override {
    if (wb_Role1) wb_Role1->TakeFromPocket(row);
  }
  void SortBags() override {
    if (wb_Role1) wb_Role1->SortBags();
  }

  ::PetState Pets() override {
    // The pet belongs to the own man and the records to the role, so the two are tested apart and
    // either may be absent.
    const Tvwo_Pet* pet = GetOwnMan() ? GetOwnMan()->pet.get() : nullptr;
    const Twb_Role* role = wb_Role1.get();
    PetState state;
    state.away = pet && (pet->outWandering || pet->workingAway);
    // Money counts as goods, and so does any item in the bank load, which is kept outside the role
    // and therefore looked at even without one.
    state.holdsGoods = (role && role->GetPetMoney() > 0) || PetCarriesItems();
    state.boarded = role && role->HasBoardedPet();
    state.allSlotsUsed = role && role->AllPetSlotsUsed();
    return state;
  }

  // Spirit is the energy gauge: the shortcut bar's energy items refill it.
  void AutoRestoreSpirit() override {
    if (wb_Role1) wb_Role1->AutoRefillEnergy();
  }

  // ---- Values the role keeps for the windows, the work and the cursor's quick slot ----
  uint32_t StoredValuePoints() const override { return wb_Role1 ? wb_Role1->storedValuePoints : 0; }
  std::array<int32_t, 10> MercenaryIds() const override {
    std::array<int32_t, 10> ids{};
    static_assert(ids.size() == kHireableKinds);
    // Computed from the fixed range 43001..43010, so the list is the same with or without a role.
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = kFirstHireableId + int32_t(k);
    return ids;
  }

  // A click that ends the work: the spot released, the carried quick slot shown again, the
  // ground drawer's work pick and the work areas stopped, automatic work ended.
  void EndWork() override {
    // Without a role the whole call is dropped, including the parts that concern the chat, the
    // housing and the ground drawer.
    if (!wb_Role1) return;
    Twb_Role& role = *wb_Role1;
    role.workKind = 0;
    // A cursor that carries no quick slot holds 255 and fails the test, so nothing is refilled
    // then.
    if (Cursor && Cursor->QuickSlot < kQuickSlotCount) role.FillQuickSlot(Cursor->QuickSlot);
    if (GroundDrawer) GroundDrawer->workPickMode = false;
    Reach<ChatPort>().ClearSelectionListPending();
    Reach<HousingPort>().StopWork();
    role.StopAutoWork(false);
  }
  void ClearRoleWorkFlag() override {
    // Clears just this one field; the kind of work and automatic work go on as they are, unlike in
    // EndWork.
    if (wb_Role1) wb_Role1->workState = 0;
  }
  bool QuickSlotInUse(uint8_t slot) const override {
    // Judged by the page number and not by the item id: an entry that belongs to no page has 0
    // there.
    return wb_Role1 && slot < kQuickSlotCount && wb_Role1->quickSlots[slot].page != 0;
  }
  bool QuickSlotHoldsPageValue(uint8_t slot) const override {
    return wb_Role1 && wb_Role1->QuickSlotOnShownPage(slot);
  }
  void EmptyQuickSlot(uint8_t slot) override {
    if (wb_Role1) wb_Role1->EmptyQuickSlot(slot);
  }

  bool RentsStrongBox() const override {
    // Kept by the high-level skill controller and not by the role; without the controller the
    // answer is no.
    return HighLevelSkillController && HighLevelSkillController->strongBoxOwned;
  }
  int32_t ActiveLightSkill() const override {
    return wb_Role1 ? wb_Role1->martialSlots[Twb_Role::kLightBodySlot] : 0;
  }
  bool CanRememberScene(int32_t scene) const override { return IsRememberablePlace(scene); }
  void KeepChosenMemoryPoint(int32_t point) override {
    // The point is stored in a byte, so a number outside 0..255 is ignored and the earlier choice
    // stays, where a cast would turn 256 into 0. Keeping point 0 has the same effect as
    // ClearPendingTravelItem.
    if (wb_Role1 && point >= 0 && point <= 255) wb_Role1->memorySlot = uint8_t(point);
  }

  uint16_t BasicSkillLevel(uint32_t index) const override {
    // The index is unsigned, so a caller's -1 arrives as a huge number and is caught by the same
    // size test, giving 0.
    return wb_Role1 && index < wb_Role1->basicSkills.size() ? wb_Role1->basicSkills[index].level
                                                            : 0;
  }
  int32_t BasicSkillPoints(uint32_t index) const override {
    return wb_Role1 && index < wb_Role1->basicSkills.size() ? wb_Role1->basicSkills[index].exp : 0;
  }
  uint16_t ReadingLevel() const override { return wb_Role1 ? wb_Role1->literacy : 0; }
  uint16_t TradingLevel() const override { return wb_Role1 ? wb_Role1->trading : 0; }
  uint8_t RoleKind() const override { return wb_Role1 ? wb_Role1->roleKind : 0; }
  int32_t LotteryIssue() const override { return wb_Role1 ? int32_t(wb_Role1->lotteryPeriod) : 0; }
  bool CanThirdTransmigrate() const override { return HasTripleArtMastery(); }

  void ClearManualFlag() override {
    if (wb_Role1) wb_Role1->itemUse.manualFlag = 0;
  }
  void ReleaseBagSlot(int32_t bag, int32_t slot) override {
    if (wb_Role1) wb_Role1->ReleaseBagSlot(bag, slot);
  }
  void SetHuntItem(uint16_t id, uint16_t value, uint8_t count) override {
    if (!wb_Role1) return;
    // Id, value and count describe one item and are set together, so that no field is left over
    // from an earlier one.
    RoleItemUseState& use = wb_Role1->itemUse;
    use.huntItemId = id;
    use.huntItemValue = value;
    use.huntItemCount = count;
  }
  // The item-use rules by scene and state allow the travel item; they show the refusal.
  bool CanUseTeleportItem() override { return wb_Role1 && CanUseItemHere(*wb_Role1); }
  int32_t ResistancePoints(int32_t resistance) const override {
    // Resistances count from 1 and the number is used directly as the index. 0 and 6 both fall
    // outside and give 0 points.
    if (!wb_Role1 || resistance < 1 || resistance > kResistances) return 0;
    return wb_Role1->uniquePoints[size_t(resistance)];
  }
  uint32_t Prestige() const override { return wb_Role1 ? wb_Role1->fame : 0; }
  bool RoleFainted() override {
    return wb_Role1 && wb_Role1->conditions[kUnconsciousCondition] != 0;
  }
  void ClearSlotFlag() override {
    if (wb_Role1) wb_Role1->family.voucherSlotStop = 0;
  }
};

}  // namespace

// Ownership passes to the port registry. The class is local to this file, so other code can reach
// the object only through the RolePort interface.
void InstallRoleAnswers() {
  AdoptAnswer<RolePort>(std::make_unique<RoleAnswers>());
}
