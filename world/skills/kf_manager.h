// The skill data manager: the own self-created martial arts as the server sends them (records of
// 24 bytes on the wire, in pages of 2700) with their count, and the show side it inherits. Move
// timing reads the records' four light numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/skills/show_list.h"

// [id:2][category:1][kind:1][lights:4][sound:1][name: a length byte and 14 characters].
struct SelfMadeArtRec {
  static constexpr size_t kWireSize = 24;
  static constexpr size_t kNameBytes = 14;

  uint16_t id = 0;
  uint8_t category = 0, kind = 0;
  std::array<uint8_t, 4> lights{};
  uint8_t sound = 0;
  std::string name;

  // A record from its 24 wire bytes (exactly that many); a name length above 14 keeps 14.
  static SelfMadeArtRec FromWire(std::string_view bytes);
};

class NQV_KFManager : public KFShowList {
 public:
  static constexpr int32_t kPageRecords = 2700;
  static constexpr int32_t kPages = 8;  // page 0 and pages 1-7

  // Page `page` of the own list: its records go to page x 2700 onward and the count becomes the
  // end of the page. RangeError for a page outside 0-7 or with more than 2700 records; then
  // nothing changes.
  void StoreSelfMadePage(int32_t page, std::string_view records);
  // The record with the art's id takes the new values; none has it: appended.
  void UpdateSelfMadeArt(const SelfMadeArtRec& record);
  // The frame count of a self-created art's moves: 12 for each light above 80, 6 for the
  // others, from the first counted record with the id; 0 when none has it.
  int32_t SelfArtFrameCount(uint16_t art) const;

  std::vector<SelfMadeArtRec> SelfMadeArts;
  int32_t SelfMadeCount = 0;
};

inline Global<NQV_KFManager> KFManager;

// The skill data, created on first use.
NQV_KFManager& SkillData();
