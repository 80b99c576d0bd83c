/*
 * Keeps the organisation records in id slots and fills them from server data. An id is first
 * turned into an index and the index into a record, and AddOrganisation must have made the record
 * before ReadOrgRecord can store anything in it. Ranks are not part of the data but follow from a
 * member's place. The name check for founding and the lookup of the own organisation's name stand
 * beside the class as free functions.
 */
#include "world/men/managers/org_manager.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/dirty_word.h"
#include "gfx/cache_pic_db.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kFoundNameLimit = 16;  // bytes a typed organisation name may hold
constexpr size_t kMemberBytes = Twb_Organization::kPlaces * 4;
constexpr const char* kBannerPictures[9] = {"god004",  "god003",  "god002",  "god005", "god001",
                                            "xztg001", "xztd001", "xztw001", "god006"};

// Places 0, 1-2, 3-6 and 7-14 (counted from 0) hold ranks 1 to 4.
int32_t RankOfPlace(size_t place) {
  return place < 1 ? 1 : place < 3 ? 2 : place < 7 ? 3 : 4;
}

}  // namespace

int32_t Twb_Organization::GetMemberRank(int32_t manId) const {
  // Here id is the member's man id and hides the organisation's own id. Empty places hold 0, so
  // asking for man 0 gives -1 instead of an empty place's rank.
  for (const auto& [id, rank] : members)
    if (id == manId && id != 0) return rank;
  return -1;
}

Twb_OrgManager::Twb_OrgManager() {
  // The lookup happens only here, so without CachePicDB at construction the entries are set to -1.
  for (size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = CachePicDB ? CachePicDB->FindPicture(kBannerPictures[i]) : -1;
}

int32_t Twb_OrgManager::GetIndexById(uint16_t id) const {
  return slots_.IndexOf(id);
}

Twb_Organization* Twb_OrgManager::GetOrganisation(int32_t index) const {
  return slots_.At(index);
}

int32_t Twb_OrgManager::AddOrganisation(uint16_t id) {
  return slots_.Add(id);
}

void Twb_OrgManager::RemoveOrganisation(uint16_t id) {
  slots_.Remove(id);
}

size_t Twb_OrgManager::OrgRecordSize(std::string_view data) {
  if (data.size() < kMemberBytes + 1) return 0;
  // The 15 ids take 60 bytes and the length byte stands at 60, so a name of 5 bytes makes a record
  // of 66. The cast keeps lengths above 127 from turning negative.
  const size_t size = kMemberBytes + 1 + uint8_t(data[kMemberBytes]);
  return data.size() < size ? 0 : size;
}

bool Twb_OrgManager::ReadOrgRecord(int32_t index, std::string_view& data) {
  const size_t size = OrgRecordSize(data);
  if (size == 0) return false;
  if (Twb_Organization* org = GetOrganisation(index)) {
    for (size_t p = 0; p < org->members.size(); ++p)
      org->members[p] = {LoadLeI32(data.data() + 4 * p), RankOfPlace(p)};
    org->name = CutText(data.substr(kMemberBytes + 1, size - kMemberBytes - 1), kOrgNameBytes);
  }
  // Done even when the index has no record, so that the next record in the data is still read from
  // its right start.
  data.remove_prefix(size);
  return true;
}

int32_t Twb_OrgManager::GetOwnRank(int32_t ownId, uint16_t orgId) const {
  const Twb_Organization* org = GetOrganisation(GetIndexById(orgId));
  return org ? org->GetMemberRank(ownId) : -1;
}

bool Twb_OrgManager::SetTerritoryOwners(std::string_view data) {
  if (data.size() < 2) return false;
  const size_t listed = uint8_t(data[1]);
  // With 3 listed and 7 bytes of data, (7 - 2) / 2 leaves 2 whole ids: entries 1 and 2 are written
  // and the result is false. Entries already written stay so.
  const size_t whole = std::min({listed, size_t(8), (data.size() - 2) / 2});
  for (size_t i = 0; i < whole; ++i) territories[i + 1] = LoadLe16(data.data() + 2 + 2 * i);
  return whole == listed;
}

const char* OrganisationNameRefusal(std::string_view typed) {
  if (DirtyWords && DirtyWords->Contains(typed)) return kForbiddenOrgName;
  // The copy serves the blank test only; the length below is measured on the text as typed.
  std::string plain(typed);
  // A full-width space counts as a space.
  for (size_t at = plain.find("\xA1\xA1"); at != std::string::npos; at = plain.find("\xA1\xA1"))
    plain.replace(at, 2, " ");
  const size_t first = plain.find_first_not_of(' ');
  if (first == std::string::npos) return "组织名字不能空白";
  if (typed.size() > kFoundNameLimit) return "名字不能超过8个字";
  return nullptr;
}

std::string OwnOrganisationName() {
  if (!OrgManager || !wb_Role1) return {};
  const Twb_Organization* own =
      OrgManager->GetOrganisation(OrgManager->GetIndexById(wb_Role1->GetOrgId()));
  return own ? own->name : std::string();
}
