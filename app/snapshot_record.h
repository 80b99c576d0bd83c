// The snapshot record written beside a screen picture: when and where it was taken, and who
// stood near the own character (or fought in the battle), in a ".psf" file of 256 records of
// 37 bytes whose numbers are stored masked and whose texts reversed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "ui/ports/battle_port.h"

// What the record tells of the world at the moment of the snapshot.
struct SnapshotWorld {
  struct Man {
    int32_t id = 0;
    int32_t map = 0;
    int32_t x = 0, y = 0;  // map pixels
    bool hidden = false;
    std::string name;
  };
  struct Npc {
    int32_t number = 0;
    int32_t x = 0, y = 0;
    bool visible = false;
    std::string name;
  };
  // An entry of the battle's merged fighter list.
  using Fighter = MergedFighter;

  int32_t sceneMode = 0;
  Man own;
  int32_t anchorX = 0, anchorY = 0;   // the map's anchor in the scene controller
  int32_t viewLeft = 0, viewTop = 0;  // the map view's corner
  std::string serverTimeText;
  std::vector<Man> characters;
  std::vector<Npc> npcs;
  std::vector<Fighter> fighters;
};

class TAL_PhCamera {
 public:
  static constexpr size_t kRecordSize = 37;
  static constexpr size_t kRecordCount = 256;
  static constexpr size_t kNearbyLimit = 250;
  static constexpr int32_t kNpcIdBase = 100000000;

  // Writes the record of a snapshot of kind 1 (map) or 2 (battle); false with a log line when
  // the file cannot be written.
  bool WriteRecord(const std::string& pictureFile, int32_t kind, const platform::LocalTime& time);

  // The 9,472 bytes of the record; empty for a scene that keeps no record.
  static std::string BuildRecord(const SnapshotWorld& world, int32_t kind, int32_t salt,
                                 const platform::LocalTime& time, const std::string& serverAddress,
                                 const std::string& localAddress);
};

// The picture's name up to the first "." of its file name, with ".psf".
std::string SnapshotFileName(const std::string& pictureFile);
// The people near the own character, then the NPCs, at most 250, relative to the map view.
std::vector<SnapshotWorld::Man> CollectNearby(const SnapshotWorld& world);
