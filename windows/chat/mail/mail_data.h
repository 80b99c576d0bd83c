// The letters the server keeps for the player: the listed letters (server message 62) and the
// letters being read (message 70), each a count and four parallel lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class TRusk_Mail {
 public:
  static constexpr size_t kTitleBytes = 30;

  void Clear();
  // Each takes one record from the front of `message` and removes it: a list record
  // [L:1][sender:L][read:1][title:30] or a read record [L:1][sender:L][M:1][title:30]
  // [body:M-30]. A record cut short by the message's end is dropped with the rest of the
  // message (false, `message` emptied).
  bool AddListRecord(std::string& message);
  bool AddReadRecord(std::string& message);
  // Removes one listed letter; the later ones move down.
  void RemoveAt(size_t index);

  size_t Count() const { return Senders.size(); }

  std::vector<std::string> Senders;
  std::vector<std::string> Titles;
  std::vector<std::string> Bodies;
  std::vector<uint8_t> ReadFlags;  // 0 unread
};

inline Global<TRusk_Mail> ListedMail;
inline Global<TRusk_Mail> ReadMail;
