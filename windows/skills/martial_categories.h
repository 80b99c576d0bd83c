// The 17 martial-art categories of the martial-arts window (codes 0-16, "刀法" to "绝学"): their
// names, page pictures and button strips; and the weapon category a special attack's choice is
// sent with (the category of a weapon class is base/weapon_class.h's).
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t kMartialCategories = 17;
// Category 15 lists the special techniques (shown, never chosen); 16 the unique arts.
inline constexpr int32_t kSpecialTechniques = 15, kUniqueArts = 16;

struct MartialCategory {
  const char* name;
  const char* page;      // drawn as the whole window while the page is selected
  const char* strip;     // the category button's frames; "s" added for simplified texts
  bool simplifiedStrip;  // codes 0-14 have a simplified strip, 15 and 16 one strip only
};

extern const std::array<MartialCategory, kMartialCategories> kMartialCategoryTable;

// The strip's picture name as the client's text setting picks it.
std::string CategoryStripName(int32_t code);

// The weapon category of a special attack (5500-5532); 255 for any other id.
uint8_t SpecialAttackCategory(uint16_t id);
