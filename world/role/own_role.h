// The player's own role, Twb_Role: the client's copy of the player's character (attributes,
// money, five item bags, the worn equipment, the quick-use slots, martial arts and skills,
// conditions and state values), filled by the server's role records and changed item by item by
// its messages, with the rule checks that windows run before they send a request. One instance,
// wb_Role1, lives through the game stage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "world/role/battle_timer_state.h"
#include "world/role/item_slots.h"
#include "world/role/pet_records.h"
#include "world/role/quick_slot.h"
#include "world/role/race_state.h"
#include "world/role/role_activity_values.h"
#include "world/role/role_family_values.h"
#include "world/role/role_item_state.h"
#include "world/role/role_stall.h"
#include "world/role/role_sync_info.h"
#include "world/role/skill_records.h"

class Twb_Man;

struct MedicineEntry {
  uint16_t id = 0;
  uint16_t count = 0;
};

// The notices' rankings: a player-kill entry (entry 0 holds only the own kill value) and a
// school entry.
struct KillRankEntry {
  std::string name;
  uint16_t value = 0;
};
struct SchoolRankEntry {
  uint8_t school = 0;
  uint16_t value = 0;
};

struct Disciple {
  int32_t id = 0;  // 0 = empty entry
  std::string name;
};

class RoleRecordCursor;

class Twb_Role {
 public:
  static constexpr int32_t kBags = 5;
  static constexpr int32_t kBagSlots = 515;  // per bag, and the limit of pieces in all bags
  static constexpr int32_t kEquipSlots = 9;
  static constexpr int32_t kWeaponSlot = 6;
  static constexpr size_t kSkillCapacity = 50;
  static constexpr size_t kManBlockSize = 50;
  static constexpr uint8_t kPendingPutOn = 18;
  // A piece picked up from the ground, and one dropped on it, until the server settles them.
  static constexpr uint8_t kPickUpPending = 3;
  static constexpr uint8_t kDropPending = 19;
  static constexpr uint8_t kStoreMark = 0x80;
  // Where the man block stands in a record of n items: behind the item list and the equipment.
  static constexpr size_t ManBlockOffset(size_t itemCount) { return 2 + 5 * itemCount + 45; }

  Twb_Role();

  // ---- Life and reset ----
  void SetRoleId(int32_t id) { roleId = id; }
  // Full recovery: jing, qi, shen and inner force at their maxima; every condition but 17 gone.
  void RestoreFull();
  // Empties the five bags, the quick-use slots and the equipment.
  void ClearItems();
  // Clears the store mark of every used slot.
  void ClearItemMarks();

  // ---- Values kept in the own man ----
  std::string GetName() const;
  uint16_t GetSchool() const;
  void SetSchool(uint16_t school);
  uint16_t GetOrgId() const;
  void SetOrgId(uint16_t org);
  uint16_t GetOrgRank() const;
  void SetOrgRank(uint16_t rank);
  // The own man's place moved by -10..+9 in each direction, where dropped items go.
  void GetDropPoint(uint16_t& x, uint16_t& y) const;

  // At most five requests in a window that a request more than 1000 ms after the window began
  // starts anew; false refuses the request.
  bool CanSendRequest();

  // ---- Counters ----
  int32_t CountAllItems() const;
  int32_t CountBagItems() const;  // without bag 5
  int32_t CountItemById(uint16_t id) const;
  int32_t CountFreeItemById(uint16_t id) const;
  uint16_t CountFreeItemByIdValue(uint16_t id, uint16_t value, uint8_t variant) const;
  uint16_t CountFreeItemByIdVariant(uint16_t id, uint8_t variant) const;
  uint8_t GetStoredItemByte(uint16_t id) const;
  int32_t CountCarriedPieces(bool withoutBag5) const;
  bool HasFreeItem40333() const;
  // The portable bag holds something.
  bool HasPocketItems() const;
  // -1 when the id is in neither bag 3 nor bag 5; else 0, 1 or 2 by how much of its default
  // variant the first piece keeps.
  int32_t GetItemGrade(uint16_t id) const;
  int32_t GetItemsWeight() const;
  // The carry capacity; RangeError when it leaves 16 bits.
  uint16_t GetCarryWeight() const;

  // ---- Bags (bag numbers 1..5, slots 0..514; RangeError for others, nothing changed) ----
  bool AddItem(uint16_t id, uint16_t value, uint8_t variant, uint8_t state);
  bool RemoveItem(uint16_t id, uint16_t value, uint8_t variant, uint8_t state);
  void RemoveItemCount(uint16_t id, uint16_t value, uint8_t variant, uint8_t state, int32_t count);
  void RemoveItemsById(uint16_t id, uint8_t state, int32_t count);
  // Places by mask bit: bag 1: 1, bag 2: 2, bag 3: 4, bag 4: 8, portable bag: 16, bag 5: 32,
  // equipment: 64, quick-use slots: 128. Flags bit 0: only the own school's items.
  void RemoveItemsByGroup(uint8_t placeMask, uint8_t group, uint8_t flags);
  void ChangeItemCount(uint16_t id, int32_t delta, uint16_t value);
  bool ClearItemStateById(uint16_t id, uint16_t value, uint8_t variant, uint8_t state);
  void ConfirmPendingItem(uint16_t id, uint16_t value, uint8_t variant);
  // The piece at a used slot of bags 1..5 returns to state 0, its store mark kept; other bags
  // and slots do nothing.
  void ReleaseBagSlot(int32_t bag, int32_t slot);
  // Where the first piece in the state lies (bags 1-4); by default the one shown in a
  // quick-use slot.
  bool FindItemSlot(uint16_t id, uint16_t value, uint8_t variant, int32_t& bag, int32_t& slot,
                    uint8_t state = kShownState) const;
  void RemoveFreeItemAt(int32_t bag, int32_t slot);
  void PutItemAt(int32_t bag, uint16_t id, int32_t slot, uint8_t variant, uint16_t value);
  // Modes: 0 at least n, 1 fewer than n, 2 exactly n, 3 not n.
  bool HasItem(uint16_t id, int32_t mode, int32_t n) const;
  bool HasItemEx(uint16_t id, int32_t mode, int32_t n, bool defaultVariantOnly) const;
  void SetItemExtra(uint16_t id, uint16_t value, int32_t price, uint8_t variant);
  bool IsSlotItemActive(int32_t bag, int32_t slot) const;
  bool IsSlotItemMarked(int32_t bag, int32_t slot) const;
  bool HasRestrictedGoods() const;
  bool FindToolSlot(uint16_t id, uint16_t& value, uint8_t& variant);

  // ---- The portable bag, seven places beside the bags (role_pocket.cpp) ----
  // A bag piece (bags 1-4) into place 0..6: the place's own piece is asked back first and
  // returns to the bags in state 5; the stored piece waits in state 22 for the server. Ignored
  // within 500 ms of the last item action; refusals are notices.
  void PutInPocket(int32_t place, int32_t bag, int32_t slot);
  // The place's piece back into the bags in state 5, unless the scene, the weight or the room
  // refuses it.
  void TakeFromPocket(int32_t place);
  // The server took a stored piece: the first place holding it in state 22 gets state 0.
  void ConfirmPocketEntry(uint16_t id, uint16_t value, uint8_t variant);
  // The server wrote a place (0..6; others are ignored); it came from the bag last added to.
  void SetPocketEntry(uint16_t id, uint16_t value, int32_t place, uint8_t state, uint8_t variant);

  // ---- Routines (role_routines.cpp) ----
  uint16_t SumUniquePoints() const;
  // Bags 1-4 in turn, pair by pair: an empty slot, a slot in state 17 or a larger id gives way
  // to the later slot. Nothing is sent.
  void SortBags();

  // ---- Medicine chest and practice records (role_medicine.cpp) ----
  // The first entry with the id, -1 when none; its count, -1 when none.
  int32_t FindMedicineEntry(uint16_t id) const;
  int32_t GetMedicineCount(uint16_t id) const;
  // Adds to the id's entry (at most 65535), else takes the first empty one; a full chest drops
  // the addition.
  void AddMedicine(uint16_t id, int32_t n);
  // Takes n away; an entry left with none is emptied. An absent id changes nothing.
  void TakeMedicine(uint16_t id, int32_t n);
  bool MedicineChestEmpty() const;
  void ClearMedicineChest();
  // The first record of the pair is zeroed with "删除成功", then the records in use close up.
  void DeletePracticeRecord(uint8_t group, uint8_t skill);
  int32_t CountPracticeRecords() const;

  // ---- Item use (role_item_use.cpp) ----
  // Uses the piece at a bag slot: operation 1 (bag 1) and 4 (bag 4) mark it busy first, 5
  // (bag 1) and 8 (bag 4) set its state byte to 0xFF, 3 (bag 3) and 7 (bag 3, with `number`
  // as the target) leave it; then the use request. Refused in a coma; other operations and
  // slots outside the bag do nothing.
  void UseBagItem(int32_t operation, int32_t slot, int32_t number);
  // Studies a book item with its own tests; the read request, then for two books the study
  // cursor.
  void StudyBook(uint16_t id, uint16_t slot, uint16_t count);
  // Uses the first piece of the id whatever its state: kind 1 searches bag 3, 2 bag 4, 3 bag 3
  // then bag 4, each over all 515 slots; false when none was found or for other kinds.
  bool UseItemById(int32_t kind, uint16_t id);
  // The pieces of the id (and value and variant) shown in quick-use slots, in the bag of its
  // kind; 0 for bag 5 and ids without a bag.
  uint16_t CountQuickSlotPieces(uint16_t id) const;
  uint16_t CountQuickSlotPiecesEx(uint16_t id, uint16_t value, uint8_t variant) const;

  // ---- Role commands (role_commands.cpp) ----
  // The healing art: needs art 1906 or 1322 in a martial slot, shen and jing; then a target
  // pick whose man (not fighting) gets the use-force request kind 9.
  void BeginHealing();
  void HealTargetChosen();
  // The marriage menu: item 0 books the wedding, item 1 picks the partner on the map.
  void MarriageMenuChosen(bool chosen, int32_t item);
  // The cursor's advanced-work command with the held item (none for work kind 4); command 3
  // also clears the cursor's work kind and value.
  void SendHeldItemAction(uint8_t command);
  // Whether the NPC under the mouse takes the item held for a target action.
  bool IsTargetItemNpc() const;
  // The gear rules on arrival: the conference takes off the barred pieces; the contests hand
  // out and take back their uniforms.
  void ApplySceneEquipRules();

  // ---- Tools and automatic work (role_tools.cpp) ----
  static bool IsAdvancedSkillTool(int32_t id);
  // toolKind := the id's tool kind, toolItemId := the id when that kind is not 0.
  void SetToolKind(int32_t id);
  // Takes a tool in the hand (cursor 20, the next map click runs ToolClick); ResumeToolUse
  // without new cursor files or click procedure.
  void BeginToolUse(int32_t id, uint16_t value, uint8_t variant);
  void ResumeToolUse(int32_t id, uint16_t value, uint8_t variant);
  // Takes a target item in the hand (cursor 23, the next click runs ItemTargetClick).
  void BeginItemTarget(int32_t id, uint16_t value, uint8_t variant);
  void ToolClick();
  void ItemTargetClick();
  // The tool, or the target item, goes back to the bag; the tool kind is cleared.
  void CancelToolUse();
  void CancelItemTarget();
  // The next cycle of automatic work (1: the two items of hoeing, 2: one tool); false when
  // there is no automatic work or its item is gone (which stops it).
  bool StartAutoWork(int32_t cycle);
  void ContinueAutoWork();
  // Ends automatic work; with goOn, the next cycle starts instead while the items last.
  void StopAutoWork(bool goOn);

  // ---- Pick-up and drop, settled by the server's ground-item messages ----
  bool AddPickedUpItem(uint16_t id, uint16_t value, uint8_t variant);
  bool RemovePickedUpItem(uint16_t id, uint16_t value, uint8_t variant);
  // Confirmed: the picked-up piece becomes free; refused: it leaves the bag.
  void SettlePickUp(uint16_t id, uint16_t value, uint8_t variant, bool confirmed);
  // Dropped: the piece marked for the drop (else a free one) leaves the bag; refused: the marked
  // piece is free again.
  void SettleDrop(uint16_t id, uint16_t value, uint8_t variant, bool dropped);

  // ---- Equipment (slots 1..9) ----
  void EquipFromBag(int32_t slot, int32_t bag, int32_t bagSlot);
  void UnequipSlot(int32_t slot);
  void WearItem(uint16_t id, uint16_t value, int32_t slot, uint8_t variant);
  void ConfirmWornItem(int32_t slot, uint16_t id, uint16_t value, uint8_t variant);
  void RevertPendingEquip(uint16_t id, uint16_t value, uint8_t variant);
  void ConfirmTakeOff(int32_t slot);
  void ApplyUnequipCode(int32_t code);
  bool TakeOffWornItem(uint16_t id, uint16_t value, uint8_t variant);
  void ClearEquipSlotItemState(int32_t slot, uint8_t state);
  static bool IsTournamentBarredItem(uint16_t id);
  static bool IsContestUniform(uint16_t id);
  // The schools 10, 15, 19, 23, 32 and 36 hold contests; a contest uniform of bag 1 is carried.
  static bool IsContestSchool(uint16_t school);
  bool CarriesBag1Uniform() const;
  bool IsBarredInSchoolContest(uint16_t id) const;
  void RemoveContestUniforms();
  void RemoveContestUniformsBag1();
  bool MeetsItemRequirements(uint16_t id) const;

  // ---- Quick-use slots (0..7) and the stored pages ----
  void PutInQuickSlot(int32_t bag, int32_t bagSlot);
  void SetQuickSlot(int32_t slot, int32_t bag, int32_t bagSlot);
  void ClearQuickSlot(int32_t slot);  // slots outside 0..7 are ignored
  void ClearQuickSlotOfItem(uint16_t id, uint16_t value, uint16_t bagSlot, uint8_t variant);
  int32_t ClearShortcutEntryOfItem(uint16_t id, uint16_t value, uint16_t bagSlot, uint8_t variant);
  bool FindFreeShortcutEntry(int32_t& page, int32_t& entry) const;
  void ReleaseShortcutEntries(uint16_t id, int32_t count);
  void SwapQuickSlots(int32_t a, int32_t b);
  // The count byte of the first quick-use slot that shows the item; nothing when none does.
  void SetQuickSlotCount(uint16_t id, uint8_t count);
  bool QuickSlotsEmpty() const;
  // The control bar's page steps: the shown slots into the current page, the current page into
  // the shown slots, and the next page (after 50 the first) with the cursor's slot dropped.
  void SaveShortcutPage();
  void LoadShortcutPage();
  void NextShortcutPage();

  // ---- Shortcut entries and refills (role_quick_slots.cpp, role_refills.cpp) ----
  // Empties entry `slot` (0..7) of page `page` (1..50), its bag link byte kept, and releases its
  // bag piece (through the shown slot on the current page); the page becomes the last touched
  // one. RangeError outside the pages and slots, nothing changed.
  void ClearShortcutEntry(int32_t page, int32_t slot);
  // Zeroes a shown slot without releasing anything; slots outside 0..7 do nothing.
  void WipeQuickSlot(int32_t slot);
  // Empties the piece of a shown slot whose piece went into the hand: its bag link and page stay,
  // so that FillQuickSlot can show the piece again. Slots outside 0..7 do nothing.
  void EmptyQuickSlot(int32_t slot);
  // The slot's entry belongs to the page the bar shows; false for slots outside 0..7.
  bool QuickSlotOnShownPage(int32_t slot);
  // Jing low enough for the automatic refill, by the maximum: below 80 (1-600), 300 (601-1200),
  // 600 (any other).
  bool IsJingRefillDue(uint16_t value) const;
  // The jing and energy items of the shortcut pages, page by page, as many as fit under the
  // gauge's maximum (the first always), taken off the pages and used, one request per item
  // kind; the bar then shows the last touched page. True when one was used.
  bool AutoRefillJing();
  bool AutoRefillEnergy();

  // ---- Own-role tests and answers (role_checks.cpp) ----
  // The map and the role's state allow an item's use; otherwise the reason is shown.
  bool CanUseItemHere() const;
  bool HasSkillAbove9999() const;
  uint16_t CountDisciples() const;
  int32_t GetLifeSkillTotal() const;
  // More than six pieces of set 1 or 2 worn; any other set is false.
  bool WearsFullGearSet(int32_t set) const;
  // The first skill record of the number takes the level and proficiency; none: nothing.
  void SetSkillProgress(uint16_t skill, uint16_t level, int32_t proficiency);
  // The answers to a ring offer (when the cursor holds ring 23045 or 23046) and a summons.
  void AnswerRingOffer(bool accepted, int32_t askerId);
  void AnswerRingSummons(bool accepted, int32_t askerId);

  // ---- Compaction ----
  void CompactBags();
  // Closes the holes of bag 1 alone, as the item window does before it opens.
  void CompactBag1() { CompactBag(1); }
  void MoveQuickSlotRef(uint16_t id, uint16_t value, uint8_t variant, uint16_t oldSlot,
                        uint16_t newSlot);
  // Slot 255 is none; RangeError for other slots above 7 and for a bag slot beyond the bag.
  void FillQuickSlot(uint8_t slot);
  void CompactSkills();

  // Folds the extended attribute codes onto the basic-skill codes.
  static int32_t MapAttributeCode(int32_t code);

  // ---- Role records ----
  // The three role records, read field by field in their order; a record too short for a
  // field, or a value outside its limits, is a RangeError at that field, and what was read
  // before it stays (the own man is then not refreshed).
  // Message 30 without its man block: items, worn pieces, attribute block, extension, trailer.
  void ReadRoleRecord(std::string_view record);
  // Message 29 without its man block: items (into bags the caller emptied), attribute block and
  // extension; every worn piece is gone.
  void ReadDeathRecord(std::string_view record);
  // Message 159: the man block, then the attribute block and the extension.
  void ReadAttributeRecord(std::string_view record);
  // Message 170: the list is emptied, then filled from whole 8-byte records [id:2][level:2]
  // [exp:4], at most kSkillCapacity of them; a trailing part is ignored. A negative experience
  // is a RangeError at its record.
  void ReadSkillTable(std::string_view records);
  // The own man's condition bits and timed-effect marks from the conditions; confusion also
  // hides the inventory shown in the pouch layout and, in a battle, drops the pending command.
  void UpdateConditionLook();
  // The own man mounts the role's horse (its figure, name, food, food limit and number), or
  // dismounts when the role has none.
  void ApplyHorse();
  // What the own man shows of the role: role kind, look, morality, PK value and the two badges.
  // The records' refresh and the own man rebuilt at a scene change both take them.
  void ShowRoleValuesOn(Twb_Man& own) const;

  // ---- Finders and badges ----
  // The escort piece (bag 3, else the protection token of bag 5), the mercenary token and the
  // pet token the role carries: the first such piece decides, its id when its variant is above 0,
  // else 0; 0 when there is none.
  uint16_t FindEscortItem() const;
  uint16_t FindMercenaryItem() const;
  uint16_t FindPetItem() const;
  // 1 or 2 by which of 50060 and 50521 comes first in bag 5, else 0.
  uint8_t GetBag5Badge() const;
  // The best life skill (the first of equal ones) from level 10: index x 10 + min(level, 100)
  // div 10; else 0.
  uint8_t GetLifeSkillBadge() const;
  // The figure of a pet item 52001..52019; -1 for any other id.
  static int32_t PetFigure(uint16_t petItem);
  // The escort state of a carriage kind: -1 when the role carries no escort piece of that
  // kind, else by the piece's remaining days 0 (more than 2), 1 (2) or 2 (1 or none).
  int32_t EscortState(int32_t kind) const;

  // ---- Pet and mercenary records (role_pets.cpp) ----
  // The selected record; nothing when no record is selected. Windows read through it.
  const RolePet* SelectedPetRecord() const;
  // Record 1 .. 5 (the boarded pets' list reads them all); nothing for other numbers.
  const RolePet* PetRecord(int32_t n) const;
  const RoleMercenary* SelectedMercenaryRecord() const;
  // Getters of the selected pet record give 0 (an empty name) without one and setters do
  // nothing; each setter also writes the copy of the pet that follows the own man.
  std::string GetPetName() const;
  void SetPetName(std::string_view text);  // 10 bytes kept; the pet takes the whole text
  int32_t GetPetId() const;
  // Stores the kind; the own man gets a pet when he has none, and the pet takes the kind.
  void SetPetId(int32_t kind);
  // The own man gets a pet of the kind, its name and copies taken from the selected record, so
  // that a pet made anew shows what the record holds.
  void GivePetToOwnMan(int32_t kind);
  int32_t GetPetMoney() const;
  void SetPetMoney(int32_t amount);
  uint8_t GetPetTaming() const;
  void SetPetTaming(uint8_t value);
  int32_t GetPetGrowth() const;
  void SetPetGrowth(int32_t value);
  uint8_t GetPetSatiety() const;
  void SetPetSatiety(uint8_t value);
  uint8_t GetPetFatigue() const;
  void SetPetFatigue(uint8_t value);
  void SetPetLearning(uint8_t value);
  void SetPetStamina(uint8_t value);
  void SetPetStrength(uint8_t value);
  uint8_t GetPetSpeed() const;
  void SetPetSpeed(uint8_t value);
  uint8_t GetPetMoodValue() const;
  void SetPetMoodValue(uint8_t value);
  uint8_t GetPetMood() const;
  void SetPetMood(uint8_t kind);
  void SetPetGrowthPoints(uint8_t value);
  uint8_t GetPetSickness() const;
  void SetPetJobSkill(int32_t value);
  // Life skills 1 .. 6; other numbers give 0 and set nothing.
  int32_t GetPetLifeSkill(int32_t skill) const;
  void SetPetLifeSkill(int32_t skill, int32_t experience);
  int32_t GetPetLifeSkillLevel(int32_t skill) const {
    return PetLifeSkillLevel(GetPetLifeSkill(skill));
  }
  // Record `record` (1 .. 5; others nothing), the pet object untouched: the mood kind of the
  // value (values above 100 keep it), and the sickness (0 or 1; others ignored).
  void SetPetMoodFromValue(int32_t record, int32_t moodValue);
  void SetPetSickness(int32_t record, int32_t value);
  // (strength + stamina) div 6, 20 more with the pet backpack; 0 without a selected pet.
  int32_t GetPetCarryCapacity() const;
  // The event conditions' test of attribute 1 .. 11 (taming, growth, satiety, fatigue, learning,
  // strength, stamina, speed, sickness, growth points, mood value) by comparison 1 at least,
  // 2 below, 3 equal, 4 not equal (sickness: 1 to 3 all test equality); else false.
  bool ComparePetValue(int32_t attribute, int32_t comparison, int32_t value) const;
  // Record 1 .. 4 (0 the selected one): the later records move up one place (money, growth
  // points, boarding date and life skills stay where they are) and record 5 is emptied; 5 only
  // empties it.
  void RemovePetRecord(int32_t record);
  bool AllPetSlotsUsed() const;
  bool HasBoardedPet() const;
  int32_t CountPets() const;
  int32_t CountPetsOfKind(int32_t kind) const;

  // The selected mercenary; the setters also write the own man's player record's copy.
  int32_t GetMercenaryId() const;
  std::string GetMercenaryName() const;
  uint16_t GetMercenaryKind() const;
  void SetMercenaryKind(uint16_t kind);
  // Values 1 .. 3.
  int32_t GetMercenaryValue(int32_t n) const;
  void SetMercenaryValue(int32_t n, int32_t value);
  uint8_t GetMercenaryFlag() const;
  void SetMercenaryFlag(uint8_t value);
  // Record 1 .. 3: the later records move up whole and record 4 is emptied; 4 only empties it.
  void RemoveMercenary(int32_t record);
  bool AllMercenarySlotsUsed() const;

  // ---- Attribute codes (21..255) ----
  // Each stores into the field of its code after checking the value against the field's range
  // (RangeError: nothing stored, nothing else done), runs the code's watch and tells a running
  // battle that the role's values changed. Codes without a field change nothing but the last.
  void SetAttribute(int32_t code, int64_t value);
  // 62: condition `index` (0..27); 85: martial slot `index` (0..14).
  void SetIndexedAttribute(uint8_t code, uint8_t index, int64_t value);
  // 100: basic skill (0..14) level 1 / exp 2; 181: skill entry (0..49) slot byte 1 / level 2 /
  // exp 3 / id 4; 190: life skill (0..10) level 1 / exp 2.
  void SetSkillAttribute(uint8_t code, uint8_t index, int64_t value, uint8_t sub);
  // The extended code space (martial slots 85-99, basic skills 100-129, life skills 190-211,
  // 53 the carry bonus) folded, stored without watches or battle notice.
  void SetCodedValue(int32_t code, int64_t value);
  // Operators 0 >=, 1 <, 2 =, 3 <>; others and codes without a value answer false.
  bool CompareAttribute(int32_t code, int32_t op, int64_t value) const;
  static bool CompareSigned(int32_t value, int32_t op, int64_t operand);
  static bool CompareUnsigned(uint32_t value, int32_t op, int64_t operand);
  // field + amount, 0 when negative; RangeError when the sum leaves the field.
  static void AddClampedInt(int32_t& field, int32_t amount);
  static void AddClampedWord(uint16_t& field, int32_t amount);

  // ---- Martial arts ----
  uint16_t GetSkillLevel(uint16_t id) const;
  // An art not learnt is below and unequal to any level.
  bool CompareSkillLevel(uint16_t id, int32_t op, int32_t level) const;
  // Level 0 and exp 0 remove the art; a new art is appended while fewer than 50 are held.
  void SetSkill(uint16_t id, uint16_t level, int32_t exp);
  // Closes the list over the art, empties its martial slots, takes off what is no longer
  // allowed to be worn.
  void RemoveSkill(uint16_t id);
  void AddSkillProgress(uint16_t id, int32_t levelDelta, int32_t expDelta);
  // ---- Study results (role_study.cpp) ----
  // "id@level@experience@studyPoints@jing@": the art (a basic skill for 8001-8015, literacy
  // for 55555) takes its level and experience. Nothing is stored unless all five numbers read
  // (std::invalid_argument); a study-point or jing value above 65535 is a RangeError. The
  // notice names the art unless quiet.
  void ApplyStudyResult(std::string_view text, bool quiet);
  // Mode 1: not learnt or below n; 2: at least n; 3: from n to 200.
  bool CheckSkillLevel(uint16_t id, int32_t n, int32_t mode) const;
  uint8_t CountSkillsAtLevel(int32_t n) const;
  bool HasSkill(uint16_t id) const;
  // Every level times a / b; arts that fall to 0 and the listed ones are removed.
  void ScaleDownSkills(uint8_t a, uint8_t b);
  // On entering a battle: asks the server to empty the martial slots the school rules bar.
  void CheckMartialSlotsForSchool();
  bool IsMartialArtAllowed(uint16_t art) const;

  // ---- Ageing, wear and value changes ----
  // One ageing step of bags 3 to 5; pieces that run out are removed and the player is told.
  void AgeItems();
  // n days at once, then the bags are compacted; RangeError for n below 0.
  void AgeItemsByDays(int32_t n);
  void WearDownItem(uint16_t id, uint16_t value, uint8_t oldVariant, uint8_t newVariant);
  void AgeQuickSlotItem(uint16_t id, uint16_t value, uint8_t variant);
  void ChangeHeldVariant(uint16_t id, uint16_t value, uint8_t oldVariant, uint8_t newVariant);
  void ChangeCarriedQuickSlotVariant(uint16_t id, uint16_t value, uint8_t oldVariant,
                                     uint8_t newVariant);
  void ChangeItemValue(uint16_t id, uint16_t oldValue, uint8_t variant, uint16_t newValue);

  // ---- The portable stall (role_stall.cpp) ----
  static constexpr int32_t kStallPlaces = 50;
  // Adds the record's pieces to its pair's entry, or takes a free place for a new pair.
  void PutInStall(const StallEntry& record);
  // Takes pieces of the pair out; an entry left with none is free again.
  void TakeFromStall(uint16_t id, uint16_t value, int32_t refreshArgument, uint16_t count);
  void SetStallPrice(const StallEntry& record);
  // Copies the pair's remembered price from the stall variant's pending-price list.
  void RestoreStallPrice(uint16_t id, uint16_t value, std::span<const StallPriceRecord> prices);
  int32_t FindFreeStallEntry() const;
  int32_t FindStallItemSlot(uint16_t id, uint16_t value) const;
  uint8_t CountStallEntries() const;
  uint8_t CountPricedStallEntries() const;

  // ---- Periodic recovery ----
  void RecoveryTick();

  // ---- The record ----
  uint16_t carryBonus = 0;
  uint32_t lastItemActionTime = 0;
  uint32_t lastBankTime = 0;
  uint8_t heldItemVariant = 0;
  uint8_t targetItemVariant = 0;
  uint8_t capMode = 0;
  uint8_t agility = 0;
  uint8_t strength = 0;
  uint8_t courage = 0;
  uint8_t insight = 0;
  uint8_t fortune = 0;
  uint8_t composure = 0;
  uint8_t constitution = 0;
  uint8_t castrated = 0;
  uint8_t satiety = 0;
  uint8_t hydration = 0;
  uint8_t pkValue = 0;
  uint8_t sex = 0;
  uint8_t schoolSkill = 0;
  // The share of inner power put into actions: 10, 20, ... 100 per cent.
  uint8_t innerShare = 0;
  uint32_t funCoins = 0;
  uint8_t cooperation = 0;
  uint8_t rapport = 0;
  uint8_t attr175 = 0;
  uint8_t skillCount = 0;
  uint8_t roleKind = 0;
  uint8_t look = 0;
  uint8_t orgRecommendCount = 0;
  uint8_t attr251 = 0;
  uint8_t attr238 = 0;
  uint8_t attr239 = 0;
  uint8_t attr245 = 0;
  uint8_t trainMode = 0;
  uint8_t workState = 0;
  uint8_t workFacing = 0;
  uint8_t lastBag = 0;
  uint8_t apprenticeSupport = 0;
  uint8_t teleportPlace = 0;
  uint8_t jingSkipCount = 0;     // jing updates still awaited for the refill's uses
  uint8_t lastShortcutPage = 0;  // the page of the shortcut entry cleared last
  uint8_t toolKind = 0;
  uint8_t championshipChoice = 1;
  uint8_t memorySlot = 0;
  uint16_t heldItemValue = 0;
  int16_t targetItemValue = 0;
  uint16_t jing = 0;
  uint16_t shenMax = 0;
  uint16_t shen = 0;
  uint16_t jingMax = 0;
  uint16_t studyPoints = 0;
  int32_t weaponPower = 0;
  int32_t armourPower = 0;
  uint16_t load = 0;
  uint16_t attr51 = 0;
  uint16_t literacy = 0;
  uint16_t trading = 0;
  uint16_t FGetOnCartID = 0;
  uint16_t carriageWord = 0;  // not 0 while the role rides in a carriage
  float walkedDistance = 0;   // the pixels the own man has walked
  // The random encounters: the stage (0 until an encounter area first refuses), the setting (1
  // to 3), the second encounter flag and the outside encounter switch; the walked distance is
  // their counter. No described message sets the four yet.
  uint8_t encounterStage = 0, encounterSetting = 0, secondEncounter = 0;
  int32_t outsideEncounter = 0;
  uint16_t workX = 0;
  uint16_t workY = 0;
  uint16_t autoWorkItem1 = 0;
  uint16_t autoWorkItem2 = 0;
  uint16_t toolItemId = 0;
  uint32_t combatExp = 0;
  uint32_t money = 0;
  // The points balance the server reports; the message log shows it on request.
  int32_t pointsBalance = 0;
  uint32_t fame = 0;
  uint32_t worldExp = 0;
  uint32_t attr252 = 0;
  uint32_t attr253 = 0;
  uint32_t attr254 = 0;
  uint32_t attr255 = 0;
  uint32_t attr247 = 0;
  uint32_t attr248 = 0;
  uint32_t attr249 = 0;
  uint32_t requestWindowStart = 0;
  int16_t morality = 0;
  int16_t attr80 = 0;
  int32_t roleId = 0;
  int32_t heldItemId = 0;
  int32_t targetItemId = 0;
  int32_t attr41 = 0;
  int32_t qiMax = 0;
  int32_t qi = 0;
  int32_t innerForce = 0;
  int32_t innerForceMax = 0;
  int32_t attr42 = 0;
  int32_t attr44 = 0;
  int32_t attr45 = 0;
  int32_t attr46 = 0;
  int32_t baleful = 0;
  int32_t attr57 = 0;
  int32_t attr58 = 0;
  int32_t masterId = 0;
  int32_t spouseId = 0;
  int32_t level = 0;
  int32_t partnerId = 0;
  int32_t attr83 = 0;
  int32_t literacyExp = 0;
  int32_t tradingExp = 0;
  int32_t apprenticeCount = 0;
  uint32_t lotteryPeriod = 0;
  int32_t shipId = 0;
  int32_t requestCount = 0;
  uint32_t workValue = 0;
  int32_t masterNameSet = 0;
  int32_t warLoot = 0;
  // Per-battle records, zeroed when a battle is entered.
  std::array<uint8_t, 296> battleBlock{};
  BattleTimerState battleTimerState;
  // ---- Battle status values ----
  // The own fighter's battle statuses by number as the server sends them (0..27; the flight
  // refusal reads 38).
  std::array<int16_t, 40> battleStatuses{};
  std::array<uint8_t, 45602> battleGrid{};
  float cappedValue = 0;
  double pregnancyAllowedAt = 0;
  double pregnantSince = 0;
  uint8_t effectMark = 0;
  uint8_t freeWater = 0;
  uint8_t freeFoodWater = 0;
  uint8_t creationPending = 0;
  uint8_t teleportSent = 0;
  uint8_t matchBattleFlag = 0;
  uint8_t heroChosen = 0;  // the own player chose a war hero; the war start clears it
  uint8_t matchBattleLock = 0;
  uint8_t eventLock = 0;
  // The command panel's pending emotion: the man it is aimed at (0 none) and whether it was
  // shown; the men pass shows it once he stands near the own man.
  int32_t emotionTargetId = 0;
  uint8_t emotionDone = 1;
  // The stall a click on its goods asked for.
  int32_t viewedStallOwner = 0;
  uint8_t viewedStallSlot = 0;  // while an event holds the role, clicked NPCs start nothing
  // The daily login gift: the state word (low byte the gift's day, high byte non-zero once
  // today's gift was claimed), the claim day, and whether its window was offered to the role.
  uint16_t dailyLoginState = 0;
  uint32_t dailyLoginClaimDay = 0;
  bool dailyLoginShown = false;
  std::array<KillRankEntry, 6> killRanking{};      // 0 the own value, 1..5 ranked players
  std::array<SchoolRankEntry, 6> schoolRanking{};  // 1..5
  uint32_t effectRestrictionFlags = 0;
  uint8_t owlOut = 0;
  uint8_t bookBoyHired = 0;
  uint8_t lifelongNpcSchool = 0;  // the role keeps its NPC school for life
  uint8_t meridiansFreed = 0;
  uint8_t thirdRebirthDone = 0;
  // Set while a merge vote of the own sect is open.
  uint8_t mergeVoteOpen = 0;
  // The points a player trade can offer.
  uint16_t pointBalance = 0;
  // The stored-value points the month-card window shows; the server fills them.
  uint32_t storedValuePoints = 0;
  // Set while the player has chosen the third transformation: the look picker offers its looks.
  uint8_t thirdTransformChosen = 0;
  uint8_t npcEventDone = 0;
  // The role record's 8-byte birthday, also the role's identity value that the check bytes
  // of the requests read.
  std::array<uint8_t, 8> birthday{};
  uint8_t horseShape = 0;
  std::string horseName;  // at most 10 bytes
  uint32_t horseValue = 0;
  uint16_t horseWord1 = 0;  // the own horse's food
  uint16_t horseWord2 = 0;  // and its food limit
  // The own horse record's first and last bytes, and the value of the horse message's
  // sub-code 50.
  uint8_t horseKeptByte = 0, horseStableByte = 0;
  int32_t horseMessageValue = 0;
  uint8_t recordByte = 0;  // the special flag: the alchemy stove composes a piece a second
  double recordDouble = 0;
  uint8_t workKind = 0;
  uint8_t arrivalReset = 0;
  RoleItemUseState itemUse;

  // Items. One-based like the bag and slot numbers: entry 0 of bags, bagCount, bagLen and
  // equip is never used.
  std::array<std::array<ItemSlot, kBagSlots>, kBags + 1> bags{};
  std::array<EquipSlot, kEquipSlots + 1> equip{};
  std::array<PocketEntry, 7> pocket{};
  QuickSlotRow quickSlots{};
  int32_t itemTotal = 0;
  std::array<int32_t, kBags + 1> bagCount{};
  std::array<int32_t, kBags + 1> bagLen{};

  // The stall's places; a place without a value has never been used.
  std::array<std::optional<StallEntry>, kStallPlaces> stallEntries{};

  // The timed item effect a battle ends (kind 8: the running shoes of battle kind 15): its kind
  // and its start on the frame clock (wb_NowTime); the announcement of the item's use sets it.
  struct TimedItemEffect {
    uint8_t kind = 0;
    uint32_t start = 0;
  };
  TimedItemEffect timedItemEffect;

  // Conditions, martial slots and names.
  std::array<int16_t, 28> conditions{};
  std::array<uint8_t, 6> uniquePoints{};  // 1..5
  uint16_t uniquePointsLeft = 0;          // the remaining points the server reports
  // The character sheet's title lines; no message that sets them is described yet.
  int32_t officialRank = 0;  // 0 none, 1..10
  int32_t knowledgePoints = 0;
  std::array<uint16_t, 15> martialSlots{};
  // The martial slots of the inner art in use and of the light-body art in use.
  static constexpr size_t kInnerArtSlot = 5, kLightBodySlot = 7;
  std::string spouseName, partnerName, masterName;  // at most 16 bytes each

  // Skills.
  std::array<BasicSkill, 15> basicSkills{};
  std::array<RoleSkill, kSkillCapacity> skills{};
  std::array<LifeSkill, 11> lifeSkills{};
  // The third-rank life skills, in the life skills' order.
  std::array<LifeSkill, 11> thirdRankSkills{};
  // A merchant's practice points and trade skills; no message that sets them is described yet.
  uint16_t practicePoints = 0;
  uint16_t commerceLevel = 0;
  int32_t commerceExp = 0;
  uint8_t alchemyKind = 0;  // 0 none, 1 tools, 2 pills
  uint8_t alchemyLevel = 0;
  int32_t alchemyExp = 0;
  std::array<PracticeRecord, 16> practiceRecords{};
  std::array<MedicineEntry, 65> medicineChest{};

  // Mercenaries, pets and disciples.
  uint8_t selectedMercenary = 0;               // 0 none, else 1..4
  std::array<RoleMercenary, 5> mercenaries{};  // 1..4
  uint8_t selectedPet = 0;                     // 0 none, else 1..5
  std::array<RolePet, 6> pets{};               // 1..5
  std::array<Disciple, 100> disciples{};
  RaceState race;
  // Values the competitions-and-events family keeps for the role: words 1..4, byte 1, longs 1..3
  // and five slot entries (text, value), 1-based.
  std::array<uint16_t, 5> eventWords{};
  uint8_t eventByte = 0;
  std::array<int32_t, 4> eventLongs{};
  struct EventSlot {
    std::string text;
    uint16_t value = 0;
  };
  std::array<EventSlot, 6> eventSlots{};
  // The battle field's marks: the mark word and the word after it, and the battle-kind record
  // (kind, time) of the event battles 1..12. The cell table is battleGrid, 151 x 151 of
  // (mark, value).
  uint16_t fieldMark = 0, fieldWord = 0;
  uint8_t fieldKind = 0;
  uint32_t fieldKindTime = 0;

  TRole_SyncInfo syncInfo;
  RoleFamilyValues family;
  RoleActivityValues activity;

 private:
  // The plain attribute codes (role_attributes.cpp): the width in bytes and the sign of the
  // field of a code, 0 bytes for a code without one; the store with the range check alone.
  struct AttributeWire {
    uint8_t bytes = 0;
    bool isSigned = false;
  };
  static AttributeWire AttributeWireOf(int32_t code);
  void StoreAttribute(int32_t code, int64_t value);
  // Takes off every worn piece whose requirements the role no longer meets.
  void TakeOffUnmetItems();
  // Code 56 shows the PK value on the own man too.
  void ShowPkValueOnOwnMan();

  // The role records (role_record.cpp) and what they show on the own man (role_own_man.cpp).
  enum class RecordKind : uint8_t { kEnterWorld, kDeath, kAttributes };
  void ReadCodes(RoleRecordCursor& cursor, std::initializer_list<uint8_t> codes);
  void ReadItemList(RoleRecordCursor& cursor, RecordKind kind);
  void ReadAttributeBlock(RoleRecordCursor& cursor, RecordKind kind);
  void ReadOwnManBlock(std::string_view block);
  void ShowLooksOnOwnMan();
  void ShowEquipEffectOnOwnMan(int32_t slot, const EquipSlot& piece);
  void RefreshOwnMan(RecordKind kind);
  bool OwnManRides() const;
  // The own man's field that keeps satiety and hydration from falling while it is non-zero.
  bool OwnManSuspendsHunger() const;
  // Takes qi away, to 0 when the amount reaches it (role_recovery.cpp).
  void TakeQi(int64_t amount);

  // Bag and slot numbers from callers; RangeError outside 1..5 and 0..514.
  static void CheckBagSlot(int32_t bag, int32_t slot);
  void GiveToolBack();
  void GiveTargetItemBack();
  // A hoe over a work spot that does not fit the advanced-skill work mode is refused.
  bool HoeRefused(int32_t mapX, int32_t mapY);
  // The used slots of a bag.
  ItemSlot* UsedBegin(int32_t bag) { return bags[size_t(bag)].data(); }
  ItemSlot* UsedEnd(int32_t bag) { return bags[size_t(bag)].data() + bagLen[size_t(bag)]; }
  const ItemSlot* UsedBegin(int32_t bag) const { return bags[size_t(bag)].data(); }
  const ItemSlot* UsedEnd(int32_t bag) const {
    return bags[size_t(bag)].data() + bagLen[size_t(bag)];
  }
  // A used slot of the bag holds a piece there.
  bool HoldsPiece(int32_t bag, int32_t slot) const {
    return slot < bagLen[size_t(bag)] && bags[size_t(bag)][size_t(slot)].id != 0;
  }
  // Empties a slot that holds a piece (its id only) and counts it out.
  void TakeOut(int32_t bag, ItemSlot& slot);
  bool AnyPutOnPending() const;
  // Puts back a worn piece that came off in this client: the record emptied, the piece added.
  void TakeOffLocally(int32_t slot);
  // Empties every used slot of a bag that holds a contest uniform; a piece shown in a quick-use
  // slot loses its slot first when `clearShown`.
  void EmptyUniformsOfBag(int32_t bag, bool bag1UniformsOnly, bool clearShown);
  // Moves the pieces of one bag up over its holes, keeping their order and carrying the
  // quick-use references of shown pieces along; bagLen shrinks to what is left.
  void CompactBag(int32_t bag);
  // The current stored page; nullptr without stored pages.
  QuickSlotRow* CurrentStoredPage();
  int32_t CurrentPageNumber();
  void FillFromBag(QuickSlot& shown, ItemSlot& piece);
  // Returns a shown slot's bag piece from state 20 to 0.
  void ReturnShownPiece(const QuickSlot& shown);
};

inline Global<Twb_Role> wb_Role1;

// The arts that scaling the martial arts down removes instead of scaling (the callers test
// 5500-5532 themselves).
bool IsScaleRemovedSkill(uint16_t id);

// The carrying capacity, where one beyond 16 bits counts as the largest.
int32_t CarryCapacityOf(const Twb_Role& role);
