// Skill ids: the number of characters of an id's decimal text (a minus sign counts) tells its
// family. 4 digits: an art of the tables; 6: a move of one (art x 100 + grade); 5: an own or an
// owner's self-created art; 7: a move of one.
#pragma once

#include <cstdint>

enum class SkillFamily { kArt, kSelfMade, kNone };

constexpr int32_t IdDigits(int32_t id) {
  int64_t rest = id < 0 ? -int64_t(id) : int64_t(id);
  int32_t digits = id < 0 ? 2 : 1;
  while (rest >= 10) {
    rest /= 10;
    ++digits;
  }
  return digits;
}

constexpr SkillFamily FamilyOf(int32_t id) {
  switch (IdDigits(id)) {
    case 4:
    case 6:
      return SkillFamily::kArt;
    case 5:
    case 7:
      return SkillFamily::kSelfMade;
    default:
      return SkillFamily::kNone;
  }
}

// The art of a 6-digit move; other ids as they are.
constexpr int32_t ArtOf(int32_t id) {
  return id > 9999 ? id / 100 : id;
}
// The self-created art of a 7-digit move; other ids as they are.
constexpr int32_t SelfMadeArtOf(int32_t id) {
  return id > 99999 ? id / 100 : id;
}
