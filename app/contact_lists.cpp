// The blocked players and the friends of the per-role settings, read from the contact files
// the message window writes (or from their older text forms).
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/game_set.h"
#include "base/byte_order.h"
#include "gfx/wb_file.h"
#include "net/game_link.h"
#include "platform/files.h"
#include "ui/kit_link.h"
#include "world/text_checks.h"

namespace {

constexpr size_t kBlockRecord = 21;
constexpr size_t kFriendRecord = 45;
constexpr size_t kMarkField = 3;  // the mark's length byte and two characters
constexpr size_t kNameOffset = 3;
constexpr size_t kNameField = 17;
constexpr size_t kNumberOffset = 20;
constexpr size_t kLongestName = 16;
// Known players up to this number are staff and are left out of the friends.
constexpr int32_t kStaffNumbers = 300;

// The contact file in "prlfile" of the data folder, or in the working folder without it.
std::string ContactFile(const char* format, int32_t roleId) {
  char name[48];
  std::snprintf(name, sizeof name, format, int(roleId));
  const std::string folder = DataRoot + "prlfile";
  return platform::DirectoryExists(folder) ? folder + "\\" + name : std::string(name);
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return uint8_t(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> FileLines(const std::string& name) {
  std::string text;
  std::vector<std::string> lines;
  if (!platform::ReadWholeFile(name, text)) return lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The records a counted file holds: its count, as far as the file has records for it.
size_t RecordCount(const std::string& bytes, size_t recordSize) {
  if (bytes.size() < 2) return 0;
  return std::min<size_t>(LoadLe16(bytes.data()), (bytes.size() - 2) / recordSize);
}

// Whether a friend of that name is listed: unknown players and players above the staff
// numbers are; `number` is the known player's number, else 0.
bool ListsFriend(const std::string& name, int32_t& number) {
  KitPlayer player;
  number = 0;
  if (!Kit().FindPlayerByName(name, player)) return true;
  number = player.id;
  return player.id > kStaffNumbers;
}

}  // namespace

void Twb_GameSet::LoadBlockList() {
  BlockedIds.clear();
  const int32_t roleId = Link().OwnMan().id;
  const std::string records = ContactFile("zqi%.10d.stp", roleId);
  std::string bytes;
  if (platform::FileExists(records)) {
    if (!platform::ReadWholeFile(records, bytes)) return;
    for (size_t k = 0; k < RecordCount(bytes, kBlockRecord); ++k) {
      BlockedIds.push_back(std::to_string(LoadLeI32(bytes.data() + 2 + k * kBlockRecord)));
    }
    return;
  }
  const std::string text = ContactFile("zqi%.10d.txt", roleId);
  if (!platform::FileExists(text)) return;
  for (const std::string& line : FileLines(text)) {
    const size_t star = line.find('*');
    if (!Trimmed(line).empty() && star != std::string::npos)
      BlockedIds.push_back(line.substr(0, star));
  }
}

void Twb_GameSet::LoadFriendList() {
  FriendNames.clear();
  FriendMarks.clear();
  FriendNumbers.clear();
  const int32_t roleId = Link().OwnMan().id;
  const std::string records = ContactFile("zqi%.11d.frd", roleId);
  std::string bytes;
  int32_t number = 0;
  if (platform::FileExists(records)) {
    if (!platform::ReadWholeFile(records, bytes)) return;
    for (size_t k = 0; k < RecordCount(bytes, kFriendRecord); ++k) {
      const char* record = bytes.data() + 2 + k * kFriendRecord;
      if (uint8_t(record[kNameOffset]) > kLongestName) continue;
      const std::string name = LoadFieldText(record + kNameOffset, kNameField);
      if (Trimmed(name).empty() || !ListsFriend(name, number)) {
        continue;
      }
      FriendMarks.push_back(LoadFieldText(record, kMarkField));
      FriendNames.push_back(RemapEditText(name));
      FriendNumbers.push_back(std::to_string(LoadLeI32(record + kNumberOffset)));
    }
    return;
  }
  const std::string text = ContactFile("zqi%.11d.txt", roleId);
  if (!platform::FileExists(text)) return;
  for (const std::string& line : FileLines(text)) {
    const std::string name = Trimmed(line);
    if (name.empty() || name.size() > kLongestName || !ListsFriend(name, number)) continue;
    FriendNames.push_back(name);
    FriendNumbers.push_back(std::to_string(number));
    FriendMarks.push_back("__");
  }
}
