// The sects the client knows: the built-in ones from the start and those the server lists,
// each with its head and four offices of two seats; and the title holders of the built-in sects,
// whose titles show over their men.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "world/men/managers/id_slots.h"

struct Twb_Player;

struct Twb_Faction {
  uint16_t id = 0;
  std::string name;                // at most 20 bytes
  int32_t head = 0;                // the head's man id, 0 none
  std::array<int32_t, 8> seats{};  // office k holds seats 2k - 1 and 2k
};

class Twb_FactionManager {
 public:
  static constexpr int32_t kCapacity = 700;
  static constexpr size_t kRecordSize = 47;
  static constexpr int32_t kTitleRows = 17, kTitlePlaces = 7;

  // Sects 1 to 42; 10 to 37 with their names.
  Twb_FactionManager();

  int32_t GetIndexById(uint16_t id) const;
  Twb_Faction* GetFaction(int32_t index) const;
  // A fresh record for the id, replacing one held before (so that a lookup never finds a stale
  // twin); -1 when all slots hold sects.
  int32_t AddFaction(uint16_t id);
  void AddNamedFaction(int32_t headId, uint16_t id, std::string_view name);
  // Message 67's sect record of 47 bytes [head:4][sect:2][name: length byte and 8 bytes]
  // [four offices of two seats:4 each] for the sect id the message names; then every player's
  // title is refreshed. A record cut short is dropped with a log line.
  bool SetFactionData(uint16_t id, std::string_view record);
  void RemoveFaction(uint16_t id);

  int32_t GetLeaderId(uint16_t id) const;  // -1 for an unknown sect
  bool IsLeader(uint16_t id, int32_t manId) const;
  bool IsOfficer(uint16_t id, int32_t manId, int32_t office) const;
  // Seat 1..8 of the man's own sect; other seats do nothing.
  void SetOfficerSeat(int32_t seat, int32_t manId);
  void ClearLeader(uint16_t id);

  // [count:1], then entries [sect:1][n:1][n man ids:4]; a sect above 100 carries one id, the
  // founder's, and ends the list, as does a sect without a title row. Ids past the seventh of a
  // row are dropped. Fields past the end of the data read as 0, as the server's short lists
  // expect; a negative id is a RangeError and changes nothing.
  void ReadSectTitles(std::string_view data);
  // The title of the first row (in row order) holding the man; the second list of the sect for
  // a look with bit 7. Empty for man 0, a man holding none, or one of the stage controller's ids
  // without sect titles.
  std::string GetSectTitle(int32_t manId, uint8_t look) const;
  bool IsSectHead(uint16_t sect, int32_t manId) const;

  int32_t UsedCount() const { return slots_.UsedCount(); }
  int32_t Count() const { return slots_.Count(); }

  // Row r belongs to sect kTitleRowSects[r].
  static constexpr std::array<uint16_t, kTitleRows> kTitleRowSects = {
      25, 36, 32, 26, 33, 21, 22, 10, 11, 12, 15, 19, 23, 27, 14, 13, 101};
  std::array<std::array<int32_t, kTitlePlaces>, kTitleRows> titleHolders{};
  // The contest table: entries 1-11 the schools' contests, entry 12 the headquarters contest
  // (an organisation id above 100, open flag 1 while it runs); entry 0 is unused.
  struct ContestEntry {
    uint16_t school = 0;
    uint8_t open = 0;
    uint8_t extra = 0;
  };
  static constexpr size_t kHeadquartersContest = 12;
  std::array<ContestEntry, kHeadquartersContest + 1> contests{};
  int32_t founderId = 0;
  uint8_t featureSwitch = 0;  // 1 on
  // The switch of each flagged school, by its place in kFlaggedSects; 1 on.
  static constexpr std::array<uint16_t, 12> kFlaggedSects = {10, 11, 12, 15, 19, 23,
                                                             25, 26, 32, 33, 36, 101};
  std::array<uint8_t, 12> sectFlags{};
  // The own man's membership: the probation flag (1 after joining), the already-founded mark and
  // a third byte.
  std::array<uint8_t, 3> sectStatus{};
  // The own role is an apprentice of a player-founded school.
  uint8_t apprenticeFlag = 0;

 private:
  IdSlots<Twb_Faction, kCapacity> slots_;
};

inline Global<Twb_FactionManager> FactionManager;

// The sect part of a man's title line: the built-in sect's name for codes 10 to 41, the
// player's own sect title above 99, else nothing.
std::string FactionTitleOf(const Twb_Player& player);
// The player's title := the first 8 bytes of his sect's name and his organisation name := the
// organisation's, each empty when the manager does not know it.
void ShowSectAndOrgNames(Twb_Player& player);
// Every player's title := the first 8 bytes of his sect's name (empty for an unknown sect);
// every organisation name likewise from the organisation manager.
void RefreshFactionTitles();
void RefreshOrgNames();
