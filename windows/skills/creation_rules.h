// What the martial-art creation wizard checks before it asks the server: the six weapon
// categories a created art may belong to, the arts that may serve as its reference, and the
// names a created art may not take.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CreationCategory {
  const char* label;      // the entry of the category list
  uint8_t code;           // the martial-art category, also the index of its basic skill
  const char* basicName;  // the basic skill the refusal names
};
// In list order: sword, blade, staff, palm, whip, spear.
extern const std::array<CreationCategory, 6> kCreationCategories;
inline constexpr uint8_t kPalmCategory = 11;

// An art of the role offered as the reference of a created art.
struct ReferenceArt {
  std::string name;
  uint16_t id = 0;
  uint16_t level = 0;
};
inline constexpr uint16_t kReferenceLevel = 60;

// The art may serve as a reference at all (not barred, an art of the tables, no ultimate or
// unique art).
bool IsReferenceArt(uint16_t id);
// The art is a reference of the category: eligible, weaker than 50 at level 100 and fighting in
// the category.
bool ArtOfCategory(uint16_t id, uint8_t code);
// The own role's arts of the category in slot order; `minimum` leaves out lower levels.
std::vector<ReferenceArt> ReferenceArtsOf(uint8_t code, uint16_t minimum = 0);

// The basic-skill level set 1, 2 or 3 asks for: 60, 80, 100.
uint16_t RequiredBasicLevel(uint8_t setNumber);
// Why the own role may not create an art of the category at list position `position`: no art
// in use of the category, the wrong weapon, too low a basic skill; empty when it may.
std::string CategoryRefusal(size_t position, uint8_t setNumber);

// A blank, a nul, one of the barred double-byte characters, a lone lead byte at the end or a
// forbidden word.
bool IsBadArtName(std::string_view name);
