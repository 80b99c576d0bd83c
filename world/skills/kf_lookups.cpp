// What the callers read of the tables: names, rows and the bytes of a row.
#include <algorithm>
#include <cmath>
#include <span>

#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_ids.h"
#include "world/skills/special_art_names.h"

namespace {

constexpr int32_t kFirstOwner = 1, kLastOwner = OwnerArtLists::kOwners;
constexpr uint8_t kKindOfNoArt = 3, kUniqueMarkOfNoArt = 7, kSpecialGroupOfNoArt = 0;

std::span<const KFAtrRec> Attributes() {
  return KFAtr ? std::span<const KFAtrRec>(*KFAtr) : std::span<const KFAtrRec>();
}

// The row of an art or move in the attribute table; -1 for none and for other ids.
int32_t AttributeRow(int32_t id) {
  if (FamilyOf(id) != SkillFamily::kArt) return -1;
  const int32_t art = ArtOf(id);
  const std::span<const KFAtrRec> rows = Attributes();
  const auto found = std::ranges::find_if(rows, [art](const KFAtrRec& r) { return r.id == art; });
  return found == rows.end() ? -1 : int32_t(found - rows.begin());
}

// A byte of the art's row; 0 without a row, `noArt` for an id that is no art or move.
uint8_t RowByte(int32_t id, uint8_t KFAtrRec::*field, uint8_t noArt) {
  if (FamilyOf(id) != SkillFamily::kArt) return noArt;
  const int32_t row = AttributeRow(id);
  return row < 0 ? 0 : Attributes()[size_t(row)].*field;
}

}  // namespace

std::string NQV_KFManager::GetKFName(int32_t id, int32_t owner) const {
  switch (FamilyOf(id)) {
    case SkillFamily::kArt: {
      if (IsSpecialAttackMove(id)) return std::string(GetSpecialArtName(id));
      const int32_t art = ArtOf(id);
      const auto found =
          std::ranges::find_if(Names, [art](const KFNameRec& r) { return r.id == art; });
      return found == Names.end() ? std::string() : found->name;
    }
    case SkillFamily::kSelfMade: {
      const bool ownersList = owner >= kFirstOwner && owner <= kLastOwner;
      const SelfMadeArtRec* record =
          FindSelfMadeArt(ownersList ? OwnerArts.Records(owner) : OwnArts(), SelfMadeArtOf(id));
      return record ? record->name : std::string();
    }
    case SkillFamily::kNone:
      break;
  }
  return {};
}

int32_t NQV_KFManager::IndexOfKF(int32_t id) const {
  if (FamilyOf(id) != SkillFamily::kSelfMade) return AttributeRow(id);
  const SelfMadeArtRec* record = FindSelfMadeArt(OwnArts(), SelfMadeArtOf(id));
  return record ? record->category : -1;
}

bool NQV_KFManager::NameExists(std::string_view text) const {
  const bool art =
      std::ranges::any_of(Names, [text](const KFNameRec& r) { return r.name == text; });
  const bool own =
      std::ranges::any_of(OwnArts(), [text](const SelfMadeArtRec& r) { return r.name == text; });
  return art || own;
}

double NQV_KFManager::GetKFStrength(int32_t id, int32_t level) const {
  // A self-created art's index is a category code, not a row: such an art has no row.
  const int32_t row = AttributeRow(id);
  if (row < 0) return -1.0;
  const KFAtrRec& r = Attributes()[size_t(row)];
  return double(r.growthA) * std::pow(double(level), double(r.growthB)) + double(r.growthC);
}

uint8_t NQV_KFManager::GetKFKind(int32_t id) const {
  return RowByte(id, &KFAtrRec::artKind, kKindOfNoArt);
}

uint8_t NQV_KFManager::GetKFUniqueMark(int32_t id) const {
  return RowByte(id, &KFAtrRec::uniqueMark, kUniqueMarkOfNoArt);
}

uint8_t NQV_KFManager::GetKFSpecialGroup(int32_t id) const {
  return RowByte(id, &KFAtrRec::specialGroup, kSpecialGroupOfNoArt);
}

uint16_t NQV_KFManager::GetRoleArtLevel(int32_t art) const {
  if (!wb_Role1) return 0;
  const auto& slots = wb_Role1->skills;
  const auto found = std::ranges::find_if(slots, [art](const RoleSkill& s) { return s.id == art; });
  return found == slots.end() ? 0 : found->level;
}
