// The six scheduled public lines (two cart, two coach, two ferry lines): their names, their
// stations and the vehicle numbers (line × 100 + run) that identify their runs.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int32_t kCartLines = 6;
inline constexpr int32_t kCartStationIds = 19;

enum class CartKind : uint8_t { kCart, kCoach, kFerry };

struct CartLine {
  const char* name;  // as shown
  CartKind kind;
  int32_t homeStation;                    // the terminal's station id
  std::span<const char* const> stations;  // the next-station texts, 1 to n (round trip)
};

// Line 1 to 6; nullptr for any other number.
const CartLine* FindCartLine(int32_t line);
inline int32_t LineOfVehicle(uint16_t vehicle) {
  return vehicle / 100;
}
inline int32_t RunOfVehicle(uint16_t vehicle) {
  return vehicle % 100;
}
inline bool IsFerryLine(int32_t line) {
  return line == 5 || line == 6;
}
// The built-in name of station id 1 to 19; "" for any other id.
const char* CartStationName(int32_t id);
// The 1-based position of the station's first stop on the line (its stop texts written with or
// without spaces and the closing "站"; on ferries port 14 first, 15 and 16 second); 0 when the
// line does not call there.
int32_t StationPositionOnLine(int32_t id, int32_t line);
// The station k of a position code: 2k − 1 stopped at it, 2k on the way to the next.
inline int32_t StationOfPosition(int32_t code) {
  return (code + 1) / 2;
}
