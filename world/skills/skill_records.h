// The records of the three skill tables: names ("dat\KFName.dat"), learning conditions
// ("dat\KFLearn.dat", kept as read) and attributes ("dat\KFAtr.dat"), each from its packed bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// [id:4][name: a length byte and 30 characters].
struct KFNameRec {
  static constexpr size_t kSize = 35;
  int32_t id = 0;
  std::string name;
  static KFNameRec FromBytes(std::string_view bytes);  // exactly kSize bytes
};

struct KFLearnRec {
  static constexpr size_t kSize = 86;
  std::array<char, kSize> bytes{};
  static KFLearnRec FromBytes(std::string_view bytes);
};

// The fields of an art's 77 bytes that the client reads.
struct KFAtrRec {
  static constexpr size_t kSize = 77;
  int32_t id = 0;
  uint8_t fightKind = 0;                        // the battle AI's kind of the art
  std::array<uint8_t, 3> categories{};          // weapon categories 1-15, 0 none
  float growthA = 0, growthB = 0, growthC = 0;  // A x level^B + C; A a light-body art's class
  int16_t battleValue = 0;                      // checked before the art's battle commands
  uint8_t specialGroup = 0;  // 1, 3, 4: the special-skills page; 3 not the inner-force page
  uint8_t artKind = 0;       // 1 ultimate art, 2 ultimate inner art
  uint8_t uniqueMark = 0;    // 1: the unique-arts page
  static KFAtrRec FromBytes(std::string_view bytes);
};

// The attribute table in file order; callers read it at the row NQV_KFManager::IndexOfKF gives.
inline Global<std::vector<KFAtrRec>> KFAtr;
