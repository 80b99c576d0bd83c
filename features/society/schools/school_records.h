// What the school windows share: the names of the school's commands and the school's status
// record the server sends with its status answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 33 command names: 1-13 the master's commands 101-113, 14-17 the seniors' commands 201-204
// (also the names of the four officer posts), 18-28 the members' commands 301-311, 29-33 the
// five punishment criteria. The empty text outside 1-33.
std::string_view MyFactionCommandNames(int32_t entry);

// The text field of `width` bytes (a length byte, then the text) at `at` of the data; a field
// reaching past the data's end keeps the bytes that arrived, none when it starts past it.
std::string ReceivedFieldText(std::string_view data, size_t at, size_t width);

// The school's status, 104 bytes; only the fields the windows show are kept.
struct MyFactionStatusRd {
  static constexpr size_t kBytes = 104;
  static constexpr size_t kSpecialities = 10;

  std::string masterName;   // up to 16 bytes
  std::string founderName;  // up to 16 bytes
  std::string schoolName;   // up to 8 bytes
  uint32_t money = 0;
  uint32_t expenses = 0;
  uint32_t paymentDay = 0;    // a game-calendar count
  uint32_t foundingDate = 0;  // a game-calendar count
  uint16_t memberCount = 0;
  uint8_t freePoints = 0;
  uint8_t skillAccumulation = 0;
  uint32_t skillCount = 0;
  // 毒, 医, 刀, 剑, 拳掌, 鞭, 棍, 刺术, 暗器, 枪
  std::array<int16_t, kSpecialities> specialities{};
  uint16_t depositionVotes = 0;
  uint16_t mergeVotes = 0;
  uint8_t mergeState = 0;
};

// Reads a record from the front of a payload; a payload shorter than the record reads what is
// there and leaves the rest empty or zero.
MyFactionStatusRd ReadFactionStatus(std::string_view data);
