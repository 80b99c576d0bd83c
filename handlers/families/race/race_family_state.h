// What the stage controller keeps for the competitions-and-events family between its messages:
// the three flag sets, the daily data, the holy beasts, the stored-items list, the battle
// markers, the switches, the id list, the war-god table. Everything starts zeroed. The champion
// king's teams and prizes are the contest windows' tables (battle/tournaments/king_tables.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/scene/stage_tables.h"

// A flag set of N flags numbered from 1: flag n is bit (n mod 8) of byte (n - 1) div 8, so flag 8
// is bit 0 of byte 0 and flag 1 bit 1. The server sends whole sets as raw bytes in this layout.
template <size_t Bytes>
struct RaceFlagSet {
  static constexpr int32_t kFlags = int32_t(Bytes) * 8;
  std::array<uint8_t, Bytes> bytes{};

  // Flag 0 is a RangeError; flags above the set's size are ignored.
  void Set(int32_t n, bool on);
  bool Has(int32_t n) const;
};

// Twb_StageCtrl.FlagMask: 1 shl bit to set, its 8-bit complement to clear.
uint8_t FlagMask(bool set, int32_t bit);

struct RaceMarker {
  int32_t value = 0;
  uint16_t x = 0, y = 0;
};

struct RaceFamilyState {
  static constexpr size_t kStoredItems = 100, kIds = 200;

  RaceFlagSet<5> eventFlags;
  RaceFlagSet<800> cards;  // card set s, card c: flag (s - 1) * 16 + c
  RaceFlagSet<50> cardSets;
  std::array<uint8_t, 7> dailyBlock{};
  struct DailyRecord {
    uint8_t byte = 0;
    uint16_t word = 0;
  };
  std::array<DailyRecord, 5> dailyRecords{};
  std::array<HolyBeastRecord, 8> holyBeasts{};  // records 1..8
  int32_t feedingValue = 0;
  // In ascending item order; the list's chosen entry is BoxStoreTakes' choice.
  std::vector<BoxStoredItem> boxStoreList;
  uint8_t storeBoxKind = 0;
  std::array<RaceMarker, 12> battleMarkers{};  // entries 1..12
  uint8_t switchA = 0, switchB = 0;
  std::vector<int32_t> ids;
  // The latest title an event gave a player.
  std::string latestTitle;
  // The player manager's two event places (NPC number, map, x, y) of the NPCs 60234, 60235.
  struct EventPlaceRecord {
    int32_t number = 0, map = 0, x = 0, y = 0;
  };
  std::array<EventPlaceRecord, 2> eventPlaces{};
  // The player marks of the scene, entries 1..80.
  struct PlayerMark {
    int32_t id = 0, kind = 0;
    uint8_t b1 = 0, b2 = 0;
  };
  std::array<PlayerMark, 80> playerMarks{};
  // The global time stamp and date-time value of sub-code 151 kind 60.
  uint32_t dateStampTime = 0;
  double dateStamp = 0;
};

inline Global<RaceFamilyState> RaceFamilyStateHolder;
// Created on first use; lives as long as the stage controller.
RaceFamilyState& RaceFamily();

// The flag operations of the stage controller.
void SetEventFlag(int32_t n, bool set);
bool HasEventFlag(int32_t n);
// The value of the first of the five keyed server values whose key is `key`; 0 when none is.
uint16_t GetServerValue(uint8_t key);
// Card c (1..16) of card set s (1..400).
void SetCard(int32_t n, bool set);
bool HasCard(int32_t set, int32_t card);
void SetCardSetClaimed(int32_t n, bool set);
bool IsCardSetClaimed(int32_t n);

// Twb_StageCtrl.HolyBeastPicture: the picture of holy-beast record n (1..8) by its level and
// step; n outside 1..8 is a RangeError.
void HolyBeastPicture(int32_t n);
