// The own role's arts sorted into the martial-arts window's 17 category lists, with the arts in
// use of each category and the pages (the categories that list anything). The battle's hot keys
// and special-attack choice read the lists through the window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "windows/skills/martial_categories.h"

class Twb_Role;
class NQV_KFManager;

struct MartialLists {
  static constexpr int32_t kListCapacity = 50;

  // Sorts the role's skill slots (the first skill-count ones) with the skill data's attribute
  // rows. An art the data does not hold is left out; a list stops at 50 arts, and one log line
  // a list counts the rest.
  static MartialLists Build(const Twb_Role& role, const NQV_KFManager& skills);

  // Entry 0..14 the role's art in use of the category, 15 always 0, 16 the special attack in use.
  std::array<uint16_t, kMartialCategories> inUse{};
  std::array<uint8_t, kMartialCategories> counts{};
  std::array<std::array<uint16_t, kListCapacity>, kMartialCategories> lists{};
  // One entry per art of list 16: the art when the role has it in use, else 0.
  std::vector<uint16_t> uniqueInUse;
  // The codes of the non-empty categories in ascending order.
  std::array<uint8_t, kMartialCategories> pages{};
  int32_t pageCount = 0;

 private:
  // False when the list is full.
  bool Append(int32_t code, uint16_t art);
};
