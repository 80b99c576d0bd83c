// The names of the moves of the 33 special attacks 5500-5532: move 55FFgg is grade gg of attack
// 5500 + FF.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int32_t kFirstSpecialAttack = 5500, kLastSpecialAttack = 5532;

// A 6-digit id of a special attack's move: 550000-553299.
constexpr bool IsSpecialAttackMove(int32_t id) {
  return id >= kFirstSpecialAttack * 100 && id < (kLastSpecialAttack + 1) * 100;
}

// The move's name; empty for an id outside 550000-553299 and for a grade the attack does not
// name. Grades 1-15 name the attack's five moves in turn; 5506 names one move at grades 1, 6 and
// 11; 5508 and 5518 name three in turn at grades 1-9; 5521 also names grades 16 and 17.
std::string_view GetSpecialArtName(int32_t id);
