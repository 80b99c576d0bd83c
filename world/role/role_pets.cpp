// The own role's pet and mercenary records: the selected record's getters and setters (each
// setter keeping the map's copy equal), record removal, the counts and tests over the records.
#include <algorithm>

#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"

namespace {

constexpr uint16_t kPetBackpack = 58205;
constexpr int32_t kBackpackCapacity = 20;

// Without a PetLoadStore the answer is false. The pet's own mark counts only while the life skill
// window is open.
bool BackpackWithPet() {
  if (!PetLoadStore) return false;
  const PetLoad& load = *PetLoadStore;
  // Either window may tell: an open bank without the backpack still leaves the pet's mark.
  if (load.openBankLoad &&
      std::any_of(load.openBankLoad->begin(), load.openBankLoad->end(),
                  [](const PetItemEntry& e) { return e.item == kPetBackpack; }))
    return true;
  const Tvwo_Pet* pet = OwnPetObject();
  return load.lifeSkillWindowOpen && pet && pet->extraBag != 0;
}

// Records are numbered from 1, so the array needs kPetRecords + 1 places and index 0 is never a
// valid record.
bool ValidPetRecord(int32_t n) {
  return n >= 1 && n <= kPetRecords;
}
bool ValidMercenaryRecord(int32_t n) {
  return n >= 1 && n <= kMercenaryRecords;
}

// Returns a writable pointer into the role's own array, or null when the selected number is out of
// range. The setters below take null as "do nothing".
RolePet* SelectedPet(Twb_Role& role) {
  return ValidPetRecord(role.selectedPet) ? &role.pets[role.selectedPet] : nullptr;
}

RoleMercenary* SelectedMercenary(Twb_Role& role) {
  return ValidMercenaryRecord(role.selectedMercenary) ? &role.mercenaries[role.selectedMercenary]
                                                      : nullptr;
}

template <typename T>
T PetField(const Twb_Role& role, T RolePet::*field) {
  // With no valid selection the getters built on this return T{}: 0 for numbers, an empty string
  // for the name.
  const RolePet* pet = role.SelectedPetRecord();
  return pet ? pet->*field : T{};
}

// The record's field, then the copy on the map when the own man has a pet.
template <typename T>
void SetPetField(Twb_Role& role, T RolePet::*field, T Tvwo_Pet::*copy, T value) {
  // T is deduced from both member pointers and the value, so the record's field and the map's copy
  // must have the same type or the call does not compile. With no record selected, neither side is
  // written.
  RolePet* pet = SelectedPet(role);
  if (!pet) return;
  pet->*field = value;
  if (Tvwo_Pet* object = OwnPetObject()) object->*copy = value;
}

template <typename T>
T MercenaryField(const Twb_Role& role, T RoleMercenary::*field) {
  const RoleMercenary* mercenary = role.SelectedMercenaryRecord();
  return mercenary ? mercenary->*field : T{};
}

// The own man's player record, where the mercenary's values are copied.
Twb_Player* MercenaryCopyHolder() {
  // Null when there is no own man or he has no player record; the mercenary setters then change
  // the role's record alone.
  Twb_Man* own = GetOwnMan();
  return own ? own->player : nullptr;
}

// The values a removed record's successor brings up; money, growth points, the boarding date
// and the life skills stay with the place.
void MovePetUp(RolePet& to, const RolePet& from) {
  // The copy goes field by field, so a field added to RolePet stays with its place on removal
  // unless it is also listed here.
  to.name = from.name;
  to.itemId = from.itemId;
  to.learning = from.learning;
  to.stamina = from.stamina;
  to.strength = from.strength;
  to.speed = from.speed;
  to.taming = from.taming;
  to.growth = from.growth;
  to.satiety = from.satiety;
  to.fatigue = from.fatigue;
  to.moodValue = from.moodValue;
  to.mood = from.mood;
  to.sickness = from.sickness;
  to.inUse = from.inUse;
  to.jobSkill = from.jobSkill;
}

bool ComparePetNumber(int32_t a, int32_t comparison, int32_t b) {
  // Codes 1 and 2 are opposites, as are 3 and 4, but an unknown code is false whatever the numbers
  // are.
  switch (comparison) {
    case 1:
      return a >= b;
    case 2:
      return a < b;
    case 3:
      return a == b;
    case 4:
      return a != b;
    default:
      return false;
  }
}

}  // namespace

const RolePet* Twb_Role::SelectedPetRecord() const {
  return PetRecord(selectedPet);
}

// The pointer leads into the role's array, not to a copy. After RemovePetRecord the same pointer
// can show the values of the next pet.
const RolePet* Twb_Role::PetRecord(int32_t n) const {
  return ValidPetRecord(n) ? &pets[size_t(n)] : nullptr;
}

const RoleMercenary* Twb_Role::SelectedMercenaryRecord() const {
  return ValidMercenaryRecord(selectedMercenary) ? &mercenaries[selectedMercenary] : nullptr;
}

std::string Twb_Role::GetPetName() const {
  return PetField(*this, &RolePet::name);
}

void Twb_Role::SetPetName(std::string_view text) {
  RolePet* pet = SelectedPet(*this);
  if (!pet) return;
  // The record keeps at most kRecordNameBytes bytes, while the pet on the map is assigned the
  // whole text.
  pet->name = std::string(text.substr(0, kRecordNameBytes));
  if (Tvwo_Pet* object = OwnPetObject()) object->name = text;
}

int32_t Twb_Role::GetPetId() const {
  return PetField(*this, &RolePet::itemId);
}

void Twb_Role::SetPetId(int32_t kind) {
  RolePet* pet = SelectedPet(*this);
  if (!pet) return;
  pet->itemId = kind;
  Twb_Man* own = GetOwnMan();
  // A pet already on the map changes its kind in place. Otherwise one is created from the record,
  // which is why itemId is stored first and the name is taken from the selected record. With no
  // own man, the record is all that changes.
  if (own && own->pet) {
    own->pet->SetKind(kind);
  } else {
    GivePetToOwnMan(kind);
  }
}

void Twb_Role::GivePetToOwnMan(int32_t kind) {
  Twb_Man* own = GetOwnMan();
  if (!own) return;
  const RolePet* record = SelectedPetRecord();
  // This must come before the values below, which are written through own->pet. With no record
  // selected, the pet is given an empty name and the function ends without copying values.
  SetPetFromRecord(*own, kind, record ? record->name : std::string());
  if (!record) return;
  Tvwo_Pet& pet = *own->pet;
  pet.money = record->money;
  pet.taming = record->taming;
  pet.growth = record->growth;
  pet.satiety = record->satiety;
  pet.fatigue = record->fatigue;
  pet.learning = record->learning;
  pet.strength = record->strength;
  pet.stamina = record->stamina;
  pet.speed = record->speed;
  pet.moodValue = record->moodValue;
  pet.mood = record->mood;
  pet.growthPoints = record->growthPoints;
  pet.jobSkill = record->jobSkill;
  pet.lifeSkills = record->lifeSkills;
}

int32_t Twb_Role::GetPetMoney() const {
  return PetField(*this, &RolePet::money);
}
void Twb_Role::SetPetMoney(int32_t amount) {
  SetPetField(*this, &RolePet::money, &Tvwo_Pet::money, amount);
}
uint8_t Twb_Role::GetPetTaming() const {
  return PetField(*this, &RolePet::taming);
}
void Twb_Role::SetPetTaming(uint8_t value) {
  SetPetField(*this, &RolePet::taming, &Tvwo_Pet::taming, value);
}
int32_t Twb_Role::GetPetGrowth() const {
  return PetField(*this, &RolePet::growth);
}
void Twb_Role::SetPetGrowth(int32_t value) {
  SetPetField(*this, &RolePet::growth, &Tvwo_Pet::growth, value);
}
uint8_t Twb_Role::GetPetSatiety() const {
  return PetField(*this, &RolePet::satiety);
}
void Twb_Role::SetPetSatiety(uint8_t value) {
  SetPetField(*this, &RolePet::satiety, &Tvwo_Pet::satiety, value);
}
uint8_t Twb_Role::GetPetFatigue() const {
  return PetField(*this, &RolePet::fatigue);
}
void Twb_Role::SetPetFatigue(uint8_t value) {
  SetPetField(*this, &RolePet::fatigue, &Tvwo_Pet::fatigue, value);
}
void Twb_Role::SetPetLearning(uint8_t value) {
  SetPetField(*this, &RolePet::learning, &Tvwo_Pet::learning, value);
}
void Twb_Role::SetPetStamina(uint8_t value) {
  SetPetField(*this, &RolePet::stamina, &Tvwo_Pet::stamina, value);
}
void Twb_Role::SetPetStrength(uint8_t value) {
  SetPetField(*this, &RolePet::strength, &Tvwo_Pet::strength, value);
}
uint8_t Twb_Role::GetPetSpeed() const {
  return PetField(*this, &RolePet::speed);
}
void Twb_Role::SetPetSpeed(uint8_t value) {
  SetPetField(*this, &RolePet::speed, &Tvwo_Pet::speed, value);
}
uint8_t Twb_Role::GetPetMoodValue() const {
  return PetField(*this, &RolePet::moodValue);
}
void Twb_Role::SetPetMoodValue(uint8_t value) {
  SetPetField(*this, &RolePet::moodValue, &Tvwo_Pet::moodValue, value);
}
uint8_t Twb_Role::GetPetMood() const {
  return PetField(*this, &RolePet::mood);
}
void Twb_Role::SetPetMood(uint8_t kind) {
  SetPetField(*this, &RolePet::mood, &Tvwo_Pet::mood, kind);
}
void Twb_Role::SetPetGrowthPoints(uint8_t value) {
  SetPetField(*this, &RolePet::growthPoints, &Tvwo_Pet::growthPoints, value);
}
uint8_t Twb_Role::GetPetSickness() const {
  return PetField(*this, &RolePet::sickness);
}
void Twb_Role::SetPetJobSkill(int32_t value) {
  SetPetField(*this, &RolePet::jobSkill, &Tvwo_Pet::jobSkill, value);
}

int32_t Twb_Role::GetPetLifeSkill(int32_t skill) const {
  const RolePet* pet = SelectedPetRecord();
  // Skills are numbered 1 to 6 but stored from index 0, so skill 6 reads lifeSkills[5]. Any other
  // number gives 0.
  return pet && skill >= 1 && skill <= 6 ? pet->lifeSkills[size_t(skill - 1)] : 0;
}

void Twb_Role::SetPetLifeSkill(int32_t skill, int32_t experience) {
  RolePet* pet = SelectedPet(*this);
  if (!pet || skill < 1 || skill > 6) return;
  pet->lifeSkills[size_t(skill - 1)] = experience;
  // SetPetField handles whole fields, so this single array element is copied to the map's pet by
  // hand.
  if (Tvwo_Pet* object = OwnPetObject()) object->lifeSkills[size_t(skill - 1)] = experience;
}

void Twb_Role::SetPetMoodFromValue(int32_t record, int32_t moodValue) {
  // PetMoodOf can give a negative result, which leaves the stored mood as it was. The record is
  // named by the caller and need not be the selected one; moodValue itself is not stored here.
  const int32_t kind = PetMoodOf(moodValue);
  if (ValidPetRecord(record) && kind >= 0) pets[size_t(record)].mood = uint8_t(kind);
}

void Twb_Role::SetPetSickness(int32_t record, int32_t value) {
  // Values other than 0 and 1 are ignored, so the cast to a byte cannot change the number.
  if (ValidPetRecord(record) && (value == 0 || value == 1))
    pets[size_t(record)].sickness = uint8_t(value);
}

int32_t Twb_Role::GetPetCarryCapacity() const {
  const RolePet* pet = SelectedPetRecord();
  if (!pet) return 0;
  // The division drops the remainder: strength 50 and stamina 45 give 95 / 6 = 15, or 35 with the
  // backpack. The bytes are added as int, so the sum cannot wrap at 255.
  return (pet->strength + pet->stamina) / 6 + (BackpackWithPet() ? kBackpackCapacity : 0);
}

bool Twb_Role::ComparePetValue(int32_t attribute, int32_t comparison, int32_t value) const {
  const RolePet* pet = SelectedPetRecord();
  // Without a selected record every comparison is false, "not equal" included, so a false result
  // does not prove the opposite condition.
  if (!pet) return false;
  int32_t v = 0;
  switch (attribute) {
    case 1:
      v = pet->taming;
      break;
    case 2:
      v = pet->growth;
      break;
    case 3:
      v = pet->satiety;
      break;
    case 4:
      v = pet->fatigue;
      break;
    case 5:
      v = pet->learning;
      break;
    case 6:
      v = pet->strength;
      break;
    case 7:
      v = pet->stamina;
      break;
    case 8:
      v = pet->speed;
      break;
    // Comparison 2 with value 1 is therefore true for a sickness of 1, where the other attributes
    // would test for below 1.
    case 9:
      // Sickness is a state: at least, below and equal all ask whether it is that state.
      return comparison >= 1 && comparison <= 4 &&
             ComparePetNumber(pet->sickness, comparison == 4 ? 4 : 3, value);
    case 10:
      v = pet->growthPoints;
      break;
    case 11:
      v = pet->moodValue;
      break;
    default:
      return false;
  }
  return ComparePetNumber(v, comparison, value);
}

void Twb_Role::RemovePetRecord(int32_t record) {
  // 0 stands for the selected pet. If that selection is out of range too, the next check ends the
  // call.
  if (record == 0) record = selectedPet;
  if (!ValidPetRecord(record)) return;
  // The copy runs upwards so that a record is read before it is overwritten: removing record 2
  // moves 3 into 2, then 4 into 3. For the last record the loop does not run.
  for (int32_t n = record; n < kPetRecords; ++n) MovePetUp(pets[size_t(n)], pets[size_t(n + 1)]);
  // The last place has no successor, so its flag is cleared and its other fields stay. Readers
  // must go by inUse. selectedPet is not changed and afterwards names whichever record moved into
  // its place.
  pets[kPetRecords].inUse = 0;
}

bool Twb_Role::AllPetSlotsUsed() const {
  // Index 0 is skipped because it is no record. Any nonzero inUse fills a slot here, while
  // CountPets counts only the value 1.
  return std::all_of(pets.begin() + 1, pets.end(), [](const RolePet& p) { return p.inUse != 0; });
}

bool Twb_Role::HasBoardedPet() const {
  return CountPets() > 0;
}

int32_t Twb_Role::CountPets() const {
  return int32_t(
      std::count_if(pets.begin() + 1, pets.end(), [](const RolePet& p) { return p.inUse == 1; }));
}

int32_t Twb_Role::CountPetsOfKind(int32_t kind) const {
  // The inUse test is needed because a removed last record keeps its itemId.
  return int32_t(std::count_if(pets.begin() + 1, pets.end(), [kind](const RolePet& p) {
    return p.inUse == 1 && p.itemId == kind;
  }));
}

int32_t Twb_Role::GetMercenaryId() const {
  return MercenaryField(*this, &RoleMercenary::id);
}
std::string Twb_Role::GetMercenaryName() const {
  return MercenaryField(*this, &RoleMercenary::name);
}
uint16_t Twb_Role::GetMercenaryKind() const {
  return MercenaryField(*this, &RoleMercenary::kind);
}
uint8_t Twb_Role::GetMercenaryFlag() const {
  return MercenaryField(*this, &RoleMercenary::attribute);
}

int32_t Twb_Role::GetMercenaryValue(int32_t n) const {
  const RoleMercenary* mercenary = SelectedMercenaryRecord();
  // Values are numbered 1 to 3 and stored from index 0; a wrong number or no selected record gives
  // 0.
  return mercenary && n >= 1 && n <= 3 ? mercenary->values[size_t(n - 1)] : 0;
}

void Twb_Role::SetMercenaryKind(uint16_t kind) {
  RoleMercenary* mercenary = SelectedMercenary(*this);
  if (!mercenary) return;
  mercenary->kind = kind;
  if (Twb_Player* player = MercenaryCopyHolder()) player->mercenaryKind = kind;
}

void Twb_Role::SetMercenaryValue(int32_t n, int32_t value) {
  RoleMercenary* mercenary = SelectedMercenary(*this);
  // Both the selection and the number are checked before either store is written, so a refused
  // call leaves the record and the player's copy as they were.
  if (!mercenary || n < 1 || n > 3) return;
  mercenary->values[size_t(n - 1)] = value;
  if (Twb_Player* player = MercenaryCopyHolder()) player->mercenaryValues[size_t(n - 1)] = value;
}

void Twb_Role::SetMercenaryFlag(uint8_t value) {
  RoleMercenary* mercenary = SelectedMercenary(*this);
  if (!mercenary) return;
  mercenary->attribute = value;
  if (Twb_Player* player = MercenaryCopyHolder()) player->mercenaryAttribute = value;
}

void Twb_Role::RemoveMercenary(int32_t record) {
  // Unlike RemovePetRecord, 0 does not mean the selected record here; it is out of range and
  // nothing happens.
  if (!ValidMercenaryRecord(record)) return;
  // Mercenaries move up as whole records, so no field stays with its place as some pet fields do.
  // The last record is then marked free by its flag alone.
  for (int32_t n = record; n < kMercenaryRecords; ++n)
    mercenaries[size_t(n)] = mercenaries[size_t(n + 1)];
  mercenaries[kMercenaryRecords].inUse = 0;
}

bool Twb_Role::AllMercenarySlotsUsed() const {
  return std::all_of(mercenaries.begin() + 1, mercenaries.end(),
                     [](const RoleMercenary& m) { return m.inUse != 0; });
}

Tvwo_Pet* OwnPetObject() {
  Twb_Man* own = GetOwnMan();
  // The man keeps ownership of the pet. The pointer is valid only as long as he holds that same
  // pet, so fetch it again for each use rather than storing it.
  return own ? own->pet.get() : nullptr;
}

bool PetCarriesItems() {
  // This looks through the stored bank, not the openBankLoad list that BackpackWithPet searches.
  // An entry with item 0 counts as empty, and a missing store gives false.
  return PetLoadStore && std::any_of(PetLoadStore->bank.begin(), PetLoadStore->bank.end(),
                                     [](const PetItemEntry& e) { return e.item != 0; });
}
