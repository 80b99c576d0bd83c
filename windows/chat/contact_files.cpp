/*
 * Turns a role's refused talkers and friends into fixed-size binary records and back, with
 * line-based text as a second input form. Both readers look for the binary file first, and friend
 * names are also checked against the players the client knows. Both writers build the whole file
 * in memory and hand it to WriteContactFile. The readers use fixed offsets while the writers rely
 * on the order of their appends, so a change of layout must touch both sides.
 */
#include "windows/chat/contact_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kRefusedRecord = 21;
constexpr size_t kFriendRecord = 45;
constexpr size_t kLongestName = 16;
constexpr size_t kLongestMark = 2;
constexpr size_t kRefusedNameAt = 4;
constexpr size_t kFriendNameAt = 3;
constexpr size_t kFriendIdAt = 20;

constexpr const char* kRefusedFile = "zqi%.10d.stp";
constexpr const char* kRefusedText = "zqi%.10d.txt";
constexpr const char* kFriendFile = "zqi%.11d.frd";
constexpr const char* kFriendText = "zqi%.11d.txt";

// The non-blank lines of a text file, without their line ends.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(text))
    if (!TrimBlanks(line).empty()) lines.push_back(std::move(line));
  return lines;
}

// The records a counted file holds: its count, as far as the file has bytes for them.
size_t RecordCount(const std::string& bytes, size_t recordSize) {
  // A file too short for its count yields the whole records it has: 147 bytes with a count of 5
  // and 45-byte records give min(5, 145 / 45) = 3. The readers can therefore index every record
  // without a further bounds check.
  if (bytes.size() < 2) return 0;
  return std::min<size_t>(LoadLe16(bytes.data()), (bytes.size() - 2) / recordSize);
}

// The players the client knows, by name as names compare: a friend file of many thousand
// names is checked against them without a search per name.
class KnownNames {
 public:
  KnownNames() {
    for (const KitPlayer& player : Reach<MenPort>().KnownPlayers())
      ids_.emplace(UpperCaseName(player.name), player.id);
  }
  // Whether a friend of that name may be listed: a known player must be above the staff ids.
  // `id` becomes the known player's id, else 0.
  bool MayBeFriend(const std::string& name, int32_t& id) const {
    // The lookup folds case just as the constructor did; the two must stay alike or known players
    // would pass as unknown. An unknown name is accepted with id 0, a known player with id 300 is
    // refused and one with 301 accepted.
    const auto found = ids_.find(UpperCaseName(name));
    id = found == ids_.end() ? 0 : found->second;
    return found == ids_.end() || id > kStaffIds;
  }

 private:
  // The first player of a name wins, as a search would find him.
  std::unordered_map<std::string, int32_t> ids_;
};

// Writes exactly 1 + width bytes whatever the text, which keeps later fields at their offsets.
// "abc" in width 16 becomes the byte 3, the three letters and 13 zeros; longer text is cut at the
// width by bytes.
void AppendField(std::string& out, const std::string& text, size_t width) {
  const size_t length = std::min(text.size(), width);
  out += char(length);
  out.append(text, 0, length);
  out.append(width - length, '\0');
}

// Text without leading digits, such as the empty id of a line without "*", becomes 0.
int32_t IdNumber(const std::string& id) {
  return int32_t(std::strtol(id.c_str(), nullptr, 10));
}

bool WriteContactFile(int32_t roleId, const char* binary, const char* text,
                      const std::string& bytes) {
  const std::string older = PerRoleFileName(text, roleId);
  if (platform::FileExists(older)) platform::DeleteFile(older);
  const std::string name = PerRoleFileName(binary, roleId);
  if (platform::WriteFileReplacing(name, bytes)) return true;
  WriteErrorLog("contact list " + name + " could not be written; it stays as it was");
  return false;
}

}  // namespace

// The binary file decides alone once it exists: its entries do not depend on the reader, and the
// text form is not consulted even if the binary one cannot be read.
RefusedTalkerFile ReadRefusedTalkers(int32_t roleId, ContactReader reader) {
  RefusedTalkerFile file;
  std::string bytes;
  const std::string records = PerRoleFileName(kRefusedFile, roleId);
  if (platform::FileExists(records)) {
    if (!platform::ReadWholeFile(records, bytes)) return file;
    const size_t count = RecordCount(bytes, kRefusedRecord);
    file.entries.reserve(count);
    for (size_t k = 0; k < count; ++k) {
      const char* record = bytes.data() + 2 + k * kRefusedRecord;
      file.entries.push_back({std::to_string(LoadLeI32(record)),
                              LoadFieldText(record + kRefusedNameAt, kLongestName + 1)});
    }
    return file;
  }
  const std::string textName = PerRoleFileName(kRefusedText, roleId);
  if (!platform::FileExists(textName)) return file;
  if (!platform::ReadWholeFile(textName, bytes)) {
    file.complete = false;
    return file;
  }
  for (const std::string& line : TextLines(bytes)) {
    if (file.entries.size() == kMaxContacts) break;
    // The first star separates id and name: "1234*Ann" gives id "1234" and name "Ann", and further
    // stars stay in the name. The id remains text here and becomes a number when the list is
    // written.
    const size_t star = line.find('*');
    if (star == std::string::npos) {
      if (reader == ContactReader::Window) file.entries.push_back({"", line});
      continue;
    }
    file.entries.push_back({line.substr(0, star), line.substr(star + 1)});
  }
  return file;
}

FriendFile ReadFriends(int32_t roleId, ContactReader reader) {
  FriendFile file;
  const KnownNames known;
  std::string bytes;
  int32_t id = 0;
  const std::string records = PerRoleFileName(kFriendFile, roleId);
  if (platform::FileExists(records)) {
    if (!platform::ReadWholeFile(records, bytes)) return file;
    const size_t count = RecordCount(bytes, kFriendRecord);
    file.entries.reserve(count);
    for (size_t k = 0; k < count; ++k) {
      const char* record = bytes.data() + 2 + k * kFriendRecord;
      // The name's length byte is compared unsigned, so a value such as 200 is skipped as too long
      // and not taken for a negative number. Skipped records make the result shorter than the
      // file's count.
      if (uint8_t(record[kFriendNameAt]) > kLongestName) continue;
      std::string name = LoadFieldText(record + kFriendNameAt, kLongestName + 1);
      // The known player's id serves just for the staff check here; the entry keeps the id stored
      // in its record. The check also comes before the remapping, so it sees the name as the file
      // spells it.
      if (TrimBlanks(name).empty() || !known.MayBeFriend(name, id)) continue;
      if (reader == ContactReader::Settings) name = RemapEditText(name);
      file.entries.push_back({LoadFieldText(record, kLongestMark + 1), std::move(name),
                              std::to_string(LoadLeI32(record + kFriendIdAt))});
    }
    return file;
  }
  const std::string textName = PerRoleFileName(kFriendText, roleId);
  if (!platform::FileExists(textName)) return file;
  if (!platform::ReadWholeFile(textName, bytes)) {
    file.complete = false;
    return file;
  }
  for (const std::string& line : TextLines(bytes)) {
    if (file.entries.size() == kMaxContacts) break;
    const std::string name = TrimBlanks(line);
    if (name.size() > kLongestName || !known.MayBeFriend(name, id)) continue;
    // Text lines carry no id, so it comes from the known player of that name, or is "0" when
    // nobody is known by it.
    file.entries.push_back({kPlainFriendMark, name, std::to_string(id)});
  }
  return file;
}

bool WriteRefusedTalkers(int32_t roleId, const std::vector<RefusedTalker>& entries) {
  // The cap must come before the cast to 16 bits: a count of 65536 would otherwise be stored as 0.
  const size_t count = std::min(entries.size(), kMaxContacts);
  std::string bytes;
  AppendLe16(bytes, uint16_t(count));
  for (size_t k = 0; k < count; ++k) {
    AppendLe32(bytes, uint32_t(IdNumber(entries[k].id)));
    AppendField(bytes, entries[k].name, kLongestName);
  }
  return WriteContactFile(roleId, kRefusedFile, kRefusedText, bytes);
}

bool WriteFriends(int32_t roleId, const std::vector<FriendContact>& entries) {
  const size_t count = std::min(entries.size(), kMaxContacts);
  std::string bytes;
  AppendLe16(bytes, uint16_t(count));
  for (size_t k = 0; k < count; ++k) {
    AppendField(bytes, entries[k].mark, kLongestMark);
    AppendField(bytes, entries[k].name, kLongestName);
    AppendLe32(bytes, uint32_t(IdNumber(entries[k].id)));
    // Fills the record up to its full size: 45 - (1 + 2 + 1 + 16 + 4) = 21 zero bytes. Without
    // them the next record would start too early for ReadFriends.
    bytes.append(kFriendRecord - (1 + kLongestMark + 1 + kLongestName + 4), '\0');
  }
  return WriteContactFile(roleId, kFriendFile, kFriendText, bytes);
}
