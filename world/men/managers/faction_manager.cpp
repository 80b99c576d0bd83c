/*
 * Keeps the sect records in id slots and the title holders in a fixed table, and copies sect and
 * organisation names onto the players. A lookup goes from id to slot index to record, and callers
 * here test the record pointer instead of the index. Players carry their own copy of the name, so
 * a changed record shows only after a refresh. The heads and seats in the records and the title
 * holder table are filled by separate calls and do not update each other.
 */
#include "world/men/managers/faction_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/sect_titles.h"
#include "base/text_tables.h"
#include "net/net_common.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr uint16_t kFirstBuiltIn = 1, kLastBuiltIn = 42;
constexpr uint16_t kFirstNamed = 10, kLastNamed = 37;
constexpr uint16_t kFounderSects = 100;  // a title entry of a sect above this names the founder

}  // namespace

Twb_FactionManager::Twb_FactionManager() {
  // Into slots 0 to 41 in order, the table being empty.
  for (uint16_t id = kFirstBuiltIn; id <= kLastBuiltIn; ++id) {
    // Used without a null check because the 42 ids fit easily into the 700 empty slots. Ids 1 to 9
    // and 38 to 42 keep an empty name.
    Twb_Faction& sect = *slots_.At(slots_.Add(id));
    if (id >= kFirstNamed && id <= kLastNamed) sect.name = SchoolNamesByCode[id];
  }
}

int32_t Twb_FactionManager::GetIndexById(uint16_t id) const {
  return slots_.IndexOf(id);
}

Twb_Faction* Twb_FactionManager::GetFaction(int32_t index) const {
  return slots_.At(index);
}

int32_t Twb_FactionManager::AddFaction(uint16_t id) {
  return slots_.Add(id);
}

// The record is a fresh one, so its seats are all 0 afterwards. Unlike SetFactionData, this does
// not refresh the players' titles.
void Twb_FactionManager::AddNamedFaction(int32_t headId, uint16_t id, std::string_view name) {
  if (Twb_Faction* sect = GetFaction(AddFaction(id))) {
    sect->name = CutText(name, kOrgNameBytes);
    sect->head = headId;
  }
}

bool Twb_FactionManager::SetFactionData(uint16_t id, std::string_view record) {
  if (record.size() < kRecordSize) {
    WriteErrorLog("sect record cut short: sect " + std::to_string(id) + ", " +
                  std::to_string(record.size()) + " bytes");
    return false;
  }
  // The old record for this id is replaced here, which is why the length is checked first: a short
  // record leaves the known sect as it was.
  Twb_Faction* sect = GetFaction(AddFaction(id));
  if (!sect) return false;
  const char* r = record.data();
  sect->head = LoadLeI32(r);
  // The length byte is capped at the 8 bytes of the name field, so a length of 200 still stops at
  // byte 15, where the seats begin. The cast keeps lengths above 127 from turning negative.
  const size_t length = std::min<size_t>(uint8_t(r[6]), 8);
  sect->name = CutText(std::string_view(r + 7, length), kOrgNameBytes);
  // The seats lie at bytes 15, 19 and so on to 43, the last ending exactly at kRecordSize, 47.
  for (size_t s = 0; s < sect->seats.size(); ++s) sect->seats[s] = LoadLeI32(r + 15 + 4 * s);
  RefreshFactionTitles();
  return true;
}

void Twb_FactionManager::RemoveFaction(uint16_t id) {
  // An unknown id returns before the player list is touched.
  if (GetIndexById(id) < 0) return;
  slots_.Remove(id);
  if (PlayerManager) PlayerManager->ClearSect(0, id);
}

// A known sect without a head gives 0, which callers must tell apart from the -1 for an unknown
// one.
int32_t Twb_FactionManager::GetLeaderId(uint16_t id) const {
  const Twb_Faction* sect = GetFaction(GetIndexById(id));
  return sect ? sect->head : -1;
}

bool Twb_FactionManager::IsLeader(uint16_t id, int32_t manId) const {
  const Twb_Faction* sect = GetFaction(GetIndexById(id));
  return sect && sect->head == manId;
}

bool Twb_FactionManager::IsOfficer(uint16_t id, int32_t manId, int32_t office) const {
  const Twb_Faction* sect = GetFaction(GetIndexById(id));
  if (!sect || office < 1 || office > 4) return false;
  // Office 1 reads seats[0] and seats[1], office 4 reads seats[6] and seats[7]; the range check
  // above keeps both indexes inside the array.
  return sect->seats[size_t(2 * office - 2)] == manId ||
         sect->seats[size_t(2 * office - 1)] == manId;
}

// The sect comes from the man's player record, so a man missing from the player list changes
// nothing. A seat he already holds is not cleared.
void Twb_FactionManager::SetOfficerSeat(int32_t seat, int32_t manId) {
  if (seat < 1 || seat > 8 || !PlayerManager) return;
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(manId));
  if (!player) return;
  if (Twb_Faction* sect = GetFaction(GetIndexById(player->sectId)))
    sect->seats[size_t(seat - 1)] = manId;
}

void Twb_FactionManager::ClearLeader(uint16_t id) {
  if (Twb_Faction* sect = GetFaction(GetIndexById(id))) sect->head = 0;
}

// Works on copies and stores them at the end, so an exception while reading leaves both members
// untouched. Entries read before an early end of the list are still stored.
void Twb_FactionManager::ReadSectTitles(std::string_view data) {
  TNetCommon_Read body;
  body.SetData(std::string(data));
  // Read whole before anything changes: a negative id drops the message with no list half set.
  auto holders = titleHolders;
  int32_t founder = founderId;
  const uint8_t entries = body.ReadByte();
  for (uint8_t entry = 0; entry < entries; ++entry) {
    const uint8_t sect = body.ReadByte(), n = body.ReadByte();
    if (sect > kFounderSects) {
      founder = body.ReadInt();
      break;
    }
    const auto row = std::find(kTitleRowSects.begin(), kTitleRowSects.end(), sect);
    if (row == kTitleRowSects.end()) break;
    // The row starts from its present holders: an entry with two ids replaces the first two places
    // and leaves the other five.
    auto& places = holders[size_t(row - kTitleRowSects.begin())];
    for (size_t i = 0; i < n; ++i) {
      // Ids beyond the row's places are still read, so that the next entry starts at the right
      // byte.
      const int32_t id = body.ReadInt();
      if (i < places.size()) places[i] = id;
    }
  }
  titleHolders = holders;
  founderId = founder;
}

std::string Twb_FactionManager::GetSectTitle(int32_t manId, uint8_t look) const {
  // Empty places hold 0, so man 0 has to be turned away before the search or he would match one.
  if (manId == 0 || Reach<ShellPort>().SectTitleHidden(manId)) return {};
  for (size_t r = 0; r < titleHolders.size(); ++r) {
    for (size_t p = 0; p < titleHolders[r].size(); ++p) {
      if (titleHolders[r][p] != manId) continue;
      return std::string(SectTitleText(kTitleRowSects[r], int32_t(p + 1), (look & 0x80) != 0));
    }
  }
  return {};
}

// The first place of a row is the head's. This asks the title table, while IsLeader asks the sect
// record.
bool Twb_FactionManager::IsSectHead(uint16_t sect, int32_t manId) const {
  for (size_t r = 0; r < titleHolders.size(); ++r)
    if (kTitleRowSects[r] == sect && titleHolders[r][0] == manId) return true;
  return false;
}

// The built-in name wins over the title stored on the player; a sect outside the name table and
// not above 99 gives an empty text.
std::string FactionTitleOf(const Twb_Player& player) {
  if (player.sectId >= SchoolNamesByCode.kFirst && player.sectId <= SchoolNamesByCode.kLast)
    return std::string(SchoolNamesByCode[player.sectId]);
  return player.sectId > 99 ? player.title : std::string();
}

namespace {

void ShowSectName(Twb_Player& player) {
  const Twb_Faction* sect =
      FactionManager ? FactionManager->GetFaction(FactionManager->GetIndexById(player.sectId))
                     : nullptr;
  SetPlayerTitle(player, sect ? std::string_view(sect->name) : std::string_view());
}

void ShowOrgName(Twb_Player& player) {
  const Twb_Organization* org =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(player.orgId)) : nullptr;
  SetPlayerOrgName(player, org ? std::string_view(org->name) : std::string_view());
}

// Slots below UsedCount may be empty, hence the null test on each player.
template <class Show>
void ShowOnEveryPlayer(Show show) {
  if (!PlayerManager) return;
  for (int32_t i = 0; i < PlayerManager->UsedCount(); ++i)
    if (Twb_Player* player = PlayerManager->GetPlayer(i)) show(*player);
}

}  // namespace

void ShowSectAndOrgNames(Twb_Player& player) {
  ShowSectName(player);
  ShowOrgName(player);
}

void RefreshFactionTitles() {
  ShowOnEveryPlayer(ShowSectName);
}

void RefreshOrgNames() {
  ShowOnEveryPlayer(ShowOrgName);
}
