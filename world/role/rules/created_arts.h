// The skill data's lists of the self-created martial arts, as the server sends them: the
// created-art records (24 bytes each on the wire, sent in pages of 2700) with the record count
// the stage keeps, and the list of triples. Move timing reads the records' four part values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// [artNo:2][byteA:1][byteB:1][parts:4][byteC:1][name: a length byte and 14 characters].
struct CreatedArtRecord {
  static constexpr size_t kWireSize = 24;
  static constexpr size_t kNameBytes = 14;

  uint16_t artNo = 0;
  uint8_t byteA = 0, byteB = 0;
  std::array<uint8_t, 4> parts{};
  uint8_t byteC = 0;
  std::string name;

  // A record from its 24 wire bytes (exactly that many); a name length above 14 keeps 14.
  static CreatedArtRecord FromWire(std::string_view bytes);
};

struct CreatedArtTriple {
  int32_t id = 0;
  uint16_t wordA = 0, wordB = 0;
};

class NQV_KFManager {
 public:
  static constexpr int32_t kPageRecords = 2700;
  static constexpr int32_t kPages = 8;  // page 0 and pages 1-7
  static constexpr size_t kMaxTriples = 255;

  // Page `page` of the list: its records go to page x 2700 onward and the count becomes the end
  // of the page. RangeError for a page outside 0-7 or with more than 2700 records; then nothing
  // changes.
  void StoreCreatedArtPage(int32_t page, std::string_view records);
  // The record with the art number takes the new values; none has it: appended.
  void UpdateCreatedArt(const CreatedArtRecord& record);
  // The frame count of a self-created art's moves: 12 for each part above 80, 6 for the
  // others, from the first counted record with the art number; 0 when none has it.
  int32_t SelfArtFrameCount(uint16_t art) const;
  // RangeError once the list holds 255 triples.
  void AddTriple(const CreatedArtTriple& triple);

  std::vector<CreatedArtRecord> CreatedArts;
  int32_t CreatedArtCount = 0;
  std::vector<CreatedArtTriple> Triples;
};

inline Global<NQV_KFManager> KFManager;

// The skill data, created on first use.
NQV_KFManager& SkillData();

// What the command panel keeps of a martial-art creation between the server's messages.
struct CreationPanelValues {
  int32_t partnerId = 0;      // the co-creation partner
  uint8_t invitation = 0;     // the byte that came with an invitation
  uint8_t invitePartner = 0;  // ask for a combined-skill partner after a refusal
  uint8_t setNumber = 0;      // the creation set, 0 .. 3
  uint8_t seaSwitch = 0;      // sub-code 20's switch
};
inline Global<CreationPanelValues> CreationPanel;
CreationPanelValues& Creation();

// The first unmet requirement of creation set 1, 2 or 3 (combat experience, basic inner power,
// fame, world experience, insight, study points) as 1 .. 6; 0 when all are met.
uint8_t CreationSetCheck(int32_t set);
