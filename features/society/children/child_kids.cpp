/*
 * Keeps the registry in a fixed array and converts between server records and entries. Both store
 * methods get their place from EntryFor and share ReadCommonFields, while GetKidRecord goes the
 * other way and builds the 39-byte form UpdateChild accepts. Entries are not shifted on removal,
 * so an index stays good until its entry is cleared, and searches need to look only below Top.
 */
#include "features/society/children/child_kids.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/now_time.h"

namespace {

// The fields the away and the follower records share: [id 4][look][sex/age][3 worn ids]
// [name: length byte, 16 bytes][state].
void ReadCommonFields(KidEntry& entry, std::string_view record) {
  entry.id = LoadLeI32(record.data());
  entry.look = uint8_t(record[4]);
  entry.sexAge = uint8_t(record[5]);
  for (size_t i = 0; i < entry.worn.size(); ++i)
    entry.worn[i] = LoadLe16(record.data() + 6 + i * 2);
  // The length byte is capped at the field's 16 bytes, so a value of 200 still stops before the
  // state at byte 29.
  const size_t length = std::min<size_t>(uint8_t(record[12]), 16);
  entry.name.Assign(record.substr(13, length));
  entry.state = uint8_t(record[29]);
}

}  // namespace

TVorn_KidManager::TVorn_KidManager() = default;

int32_t TVorn_KidManager::IndexOfKid(int32_t id) const {
  // Empty entries carry id 0, so a search for 0 would otherwise return one of them as a match.
  if (id == 0) return -1;
  for (int32_t i = 0; i < Top; ++i)
    if (Entries[size_t(i)].id == id) return i;
  return -1;
}

int32_t TVorn_KidManager::EntryFor(int32_t id) {
  const int32_t held = IndexOfKid(id);
  if (held != -1) return held;
  // Holes are filled before Top grows: with Top 5 and entry 2 cleared, the next new child goes
  // into 2.
  for (int32_t i = 0; i < Top; ++i)
    if (Entries[size_t(i)].id == 0) return i;
  if (Top < kEntries) return Top++;
  char text[96];
  std::snprintf(text, sizeof text, "kid registry: full, child %d not kept", id);
  WriteErrorLog(text);
  return -1;
}

// Overwrites the shared and the away fields only; a known child's work and position fields keep
// their values.
int32_t TVorn_KidManager::StoreAway(std::string_view record) {
  if (record.size() < kAwayBytes) return -1;
  const int32_t index = EntryFor(LoadLeI32(record.data()));
  if (index < 0) return -1;
  KidEntry& entry = Entries[size_t(index)];
  ReadCommonFields(entry, record);
  entry.route = LoadLe16(record.data() + 30);
  entry.progress = uint8_t(record[32]);
  entry.costume = LoadLe16(record.data() + 33);
  // Base for both the walking time in PlaceOnRoute and the age tested by ExpireAway.
  entry.arrivalTime = wb_NowTime;
  return index;
}

int32_t TVorn_KidManager::StoreFollower(std::string_view record) {
  if (record.size() < kChildRecordBytes) return -1;
  const int32_t index = EntryFor(LoadLeI32(record.data()));
  if (index < 0) return -1;
  KidEntry& entry = Entries[size_t(index)];
  ReadCommonFields(entry, record);
  entry.workItem = LoadLe16(record.data() + 30);
  entry.workSpot = uint8_t(record[32]);
  entry.x = LoadLe16(record.data() + 33);
  entry.y = LoadLe16(record.data() + 35);
  return index;
}

void TVorn_KidManager::RemoveKid(int32_t id) {
  ClearEntry(IndexOfKid(id));
}

void TVorn_KidManager::ClearEntry(int32_t index) {
  if (index < 0) return;
  // With Top 5, clearing entry 3 leaves Top at 5; clearing 4 afterwards lowers it to 3, past both
  // holes.
  Entries[size_t(index)] = KidEntry{};
  while (Top > 0 && Entries[size_t(Top) - 1].id == 0) --Top;
}

int32_t TVorn_KidManager::GetKidRecord(int32_t id, std::string& record) const {
  record.clear();
  const int32_t index = IndexOfKid(id);
  if (index < 0) return -1;
  const KidEntry& entry = Entries[size_t(index)];
  // Filled with zeros first, so a 5-byte name leaves bytes 18 to 28 zero.
  record.assign(kChildRecordBytes, '\0');
  StoreLe32(record.data(), uint32_t(entry.id));
  record[4] = char(entry.look);
  record[5] = char(entry.sexAge);
  for (size_t i = 0; i < entry.worn.size(); ++i)
    StoreLe16(record.data() + 6 + i * 2, entry.worn[i]);
  record[12] = char(entry.name.Size());
  std::copy_n(entry.name.View().data(), entry.name.Size(), record.data() + 13);
  record[29] = char(entry.state);
  StoreLe16(record.data() + 30, entry.workItem);
  StoreLe16(record.data() + 33, entry.x);
  StoreLe16(record.data() + 35, entry.y);
  return index;
}

void TVorn_KidManager::SetKidState(int32_t id, uint8_t state) {
  const int32_t index = IndexOfKid(id);
  if (index >= 0) Entries[size_t(index)].state = state;
}

void TVorn_KidManager::ExpireAway() {
  for (int32_t i = 0; i < Top; ++i) {
    const KidEntry& kid = Entries[size_t(i)];
    // Only children in state 5 or 6 age out, as StoreFollower does not renew arrivalTime. Clearing
    // inside the loop is possible because entries do not move and the loop rereads the lowered
    // Top.
    if (kid.id != 0 && kid.Away() && wb_NowTime - kid.arrivalTime > kAwayLifetime) ClearEntry(i);
  }
}
