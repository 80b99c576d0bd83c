// The stage controller's records that item use and the item windows read and that the server's
// family messages fill: the online counter, the two weapon tables, the attribute records, the
// guardian-deity slots, the jade flag, the event modes, the edition flags and the control bar's
// art capacity, the race participants, the cross-server battles, their ranking and the other
// servers' school names, and the item mall's recommended goods. One holder in world/ so that
// every tier above reads the same values; the handlers of their messages fill it as they are
// built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/ports/events_port.h"
#include "world/scene/wcg_battle_table.h"

// A weapon record: its weapon number (the value of the weapon piece), the weapon's item id, the
// weapon type byte of a raised weapon, its flags (an upgradable weapon's bit 0: the
// indestructible crystal; a raised weapon's bit 1: the restoring powder used), the two attribute
// codes with their levels, the durability with its maximum, the base strength and the art bound
// to the weapon (0 none); the owner (a man id), the attribute byte and the first attribute word
// the attribute-weapon messages set, and the record's bytes as the server sent them (24 bytes in
// the raised table, 25 in the upgradable one) for the fields no reader names.
struct WeaponRecord {
  uint16_t weaponNumber = 0;
  uint16_t itemId = 0;
  uint8_t weaponType = 0;
  uint8_t flags = 0;
  uint8_t code1 = 0, level1 = 0, code2 = 0, level2 = 0;
  uint16_t durability = 0, maxDurability = 0, baseStrength = 0;
  uint16_t art = 0;
  int32_t owner = 0;
  uint8_t attributeByte = 0;
  uint16_t firstAttributeWord = 0;
  std::array<uint8_t, 25> bytes{};
};

// A guardian-deity slot as the server sends it: 24 bytes.
struct GuardianRecord {
  static constexpr size_t kSize = 24;
  uint8_t kind = 0;  // 0 empty, 1..6 a deity; 249..254 a record shown without contents
  uint8_t level = 0;
  std::array<uint8_t, 6> points{};  // effects 1..6
  uint8_t experience = 0, piety = 0, freePoints = 0, flowers = 0;
  double depositTime = 0;  // above 0 while the deity is enshrined
  int32_t possession = 0;  // non-zero while the deity possesses its owner

  // The record from its 24 bytes; a shorter text leaves the rest zero.
  static GuardianRecord FromBytes(std::string_view bytes);
  bool Hidden() const { return kind >= 249 && kind <= 254; }
};

// A race participant: the player and his cell on the race's battle grid.
struct RaceParticipant {
  int32_t id = 0;  // 0: an empty entry
  uint16_t column = 0, row = 0;
};

// A weapon- or equipment-attribute record: the piece (item id and value), two attributes of a
// kind and an amount, and the martial art of the kind-11 attribute (0 while unset).
struct AttributeRecord {
  uint16_t itemId = 0, value = 0;
  uint8_t kind1 = 0;
  int32_t amount1 = 0;
  uint8_t kind2 = 0;
  int32_t amount2 = 0;
  uint16_t art = 0;
};

// The record of an attribute gun: its weapon number (the gun's value), the attribute points not
// yet spent and the proficiency. Message 50 fills them; its sub-code is not described yet.
struct GunPointsRecord {
  uint16_t weaponNumber = 0;
  uint8_t unspentPoints = 0;
  uint16_t proficiency = 0;
};

// One record of the cross-server ranking as the server sends it, 59 bytes; the ranking window
// reads it (battle/tournaments/wcg_ranking_record.h).
inline constexpr size_t kRankingRecordSize = 59;
using RankingRecordBytes = std::array<char, kRankingRecordSize>;

// One record of the box-opening ranking, 42 bytes: [value 1:4][value 2:4][value 3:4][name: a
// length byte and up to 16 characters][text: a length byte and up to 12 characters].
struct BoxRankingRecord {
  static constexpr size_t kSize = 42;
  std::array<int32_t, 3> values{};
  std::string name, text;
};

struct StageItemTables {
  // The accumulated online time in 75-second units, 48 an hour.
  int32_t onlineTime = 0;
  std::array<WeaponRecord, 5> raisedWeapons{};       // 1..4
  std::array<WeaponRecord, 41> upgradableWeapons{};  // 1..40
  std::array<BoxRankingRecord, 21> boxRanking{};     // 1..20
  uint8_t boxRankingState = 0;
  std::array<GuardianRecord, 3> guardians{};         // 1..2
  uint8_t currentGuardian = 0;                       // the slot the deity window shows, 0 none
  bool jadeFlag = false;                             // a jade item's effect lasts
  // The role takes part in a competition (message 153 sets it); the command panel and the role's
  // rule checks refuse several commands then.
  bool inContest = false;
  // The activity message's drop lock: while it is set the role drops nothing, silently.
  bool dropLocked = false;
  // The two event modes message 169 switches; either makes battle items cheaper.
  uint8_t eventModeA = 0, eventModeB = 0;
  std::array<AttributeRecord, 41> weaponAttributes{};  // 1..40
  std::array<AttributeRecord, 5> equipAttributes{};    // 1..4
  std::array<GunPointsRecord, 5> gunPoints{};          // 1..4
  // How many arts the role may hold (the control bar's value).
  uint16_t skillCapacity = 16;
  std::array<RaceParticipant, 13> raceParticipants{};  // 1..12
  WcgBattleTable wcgBattles{};
  // The cross-server ranking (1..1000) the activity message stores.
  std::array<RankingRecordBytes, 1001> rankings{};
  // The school names of the other servers (1..200): school 101 + k at k, at most 140 each.
  std::array<std::vector<std::string>, 201> serverSchools{};
  // The item ids the mall recommends in its three side cells (0: none), as the horse message
  // sends them.
  std::array<uint16_t, 3> mallRecommendedItems{};
};

inline Global<StageItemTables> StageTables;

// The online counter as item use reads it: 0 without the holder.
int32_t OnlineTime();
// The counter reaches hours x 48.
bool OnlineHoursAtLeast(int32_t hours);
