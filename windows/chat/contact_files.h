// The two contact lists each role keeps on the player's disk: the refused talkers, whose chat is
// dropped, and the friends, whose coming online is announced. The per-role settings, the
// message log's right-click operations and the contact window read and write them here.
//
// Files lie in "prlfile" of the data folder when it exists, else in the working folder:
// "zqi%.10d.stp" (count, then 21-byte records [id:4][name length:1][name:16]) and
// "zqi%.11d.frd" (count, then 45-byte records [mark length:1][mark:2][name length:1][name:16]
// [id:4][unused:21]), each with an older text form ".txt" that is read only while the binary
// file is missing and deleted at the next write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/gm_order.h"
#include "ui/ports/shell_port.h"

struct RefusedTalker {
  std::string id;  // decimal; empty for a text line without "*"
  std::string name;
};

struct FriendContact {
  std::string mark;  // "__", or the friends channel's talk-partner mark (kFriendTick)
  std::string name;
  std::string id;  // decimal; "0" when unknown
};

inline constexpr const char* kPlainFriendMark = "__";
// A list holds at most as many entries as its 16-bit count can say.
inline constexpr size_t kMaxContacts = 65535;
// Known players up to this id are staff: they are never friends.
inline constexpr int32_t kStaffIds = 300;

// Who reads: the per-role settings take only text lines with "*" as refused talkers and pass
// friend names through the stage's text conversion; the log and the window take them as they
// are.
enum class ContactReader { Settings, Window };

struct RefusedTalkerFile {
  std::vector<RefusedTalker> entries;
  bool complete = true;  // false when the older text form could not be read
};
struct FriendFile {
  std::vector<FriendContact> entries;
  bool complete = true;
};

RefusedTalkerFile ReadRefusedTalkers(int32_t roleId, ContactReader reader);
FriendFile ReadFriends(int32_t roleId, ContactReader reader);
// Delete the older text form and write the binary file (at most kMaxContacts entries, names
// cut to 16 bytes, marks to 2). A file that cannot be written stays as it was; false then.
bool WriteRefusedTalkers(int32_t roleId, const std::vector<RefusedTalker>& entries);
bool WriteFriends(int32_t roleId, const std::vector<FriendContact>& entries);
