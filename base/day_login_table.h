// Two small read-only tables: the daily-login gifts by day of the login run, and the play
// assistant's teleport points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct TDayLoginGift {
  uint16_t item;  // item number, 0 = none
  uint16_t count;
};

struct TDayLoginItem {
  int32_t day;  // 1 = first day of the run
  TDayLoginGift gifts[3];
};
static_assert(sizeof(TDayLoginItem) == 16);

class TDayLoginItemTBManager {
 public:
  struct WordBytes {
    uint8_t low;
    uint8_t high;
  };

  // False when the file is missing (after showing so) or malformed (the table is then empty).
  bool Load(const std::string& path);
  const TDayLoginItem* FindByDay(int32_t day) const;  // first match; none for day 0
  int32_t MaxDay() const { return maxDay_; }          // 0 when no day number is above 0
  // The player's daily-login word: low byte the day of the run, high byte non-zero once
  // today's gift is claimed.
  static WordBytes SplitWord(uint16_t value) { return {uint8_t(value), uint8_t(value >> 8)}; }

  const std::vector<TDayLoginItem>& Records() const { return records_; }

 private:
  std::vector<TDayLoginItem> records_;
  int32_t maxDay_ = 0;
};

inline constexpr size_t kMoveMapPointSize = 414;  // one record of the teleport-point file

struct TMoveMapPoint {
  uint8_t heading;   // non-zero: a heading; 0: a place under the heading before it
  int32_t position;  // the assistant keeps the record's own index here
  std::string name;  // display text, at most 255 bytes
  int32_t mapNumber;
  int32_t x;
  int32_t y;
};

class TPlugIn_Common {
 public:
  // False when the file is missing (after showing so) or malformed (the table is then empty).
  // The names are turned into display texts.
  bool Load(const std::string& path);

  std::vector<TMoveMapPoint>& Records() { return records_; }
  const std::vector<TMoveMapPoint>& Records() const { return records_; }

 private:
  std::vector<TMoveMapPoint> records_;
};

inline Global<TDayLoginItemTBManager> DayLoginItemTable;
inline Global<TPlugIn_Common> MoveMapTable;
