// What a master may teach and up to which level: the basic arts and their teaching ids, the
// first fill and the correction of the teaching entries when the window opens, the arts a click
// adds, the level check of the number prompt, and confirming or dropping the changes. The rules
// work on the skill data's teaching record and the own role; the server decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "world/skills/teaching_data.h"

inline constexpr size_t kBasicArts = 15;

// The basic art's name by basic index 0-14; basic arts 13 and 14 are taught as 8015 and 8014.
const char* BasicArtName(size_t index);
uint16_t TeachIdOfBasic(size_t index);
// The basic index of a teaching id; -1 for an id outside 8001-8015.
int32_t BasicOfTeachId(uint16_t id);

// The own role's level of basic art `index`, and in the first skill slot that holds the art
// (0 when none does); whether a slot holds it.
uint16_t RoleBasicLevel(size_t index);
uint16_t RoleArtLevel(uint16_t art);
bool RoleHasArt(uint16_t art);
// The most a master without a school may teach of a level: 85 in a hundred, halves to even.
uint16_t SchoolessLimit(uint16_t level);

// The first fill (basic arts above level 2 at half their level, nothing sent) when the record is
// not configured yet; then every entry the role may no longer teach at its level is lowered and
// sent alone in one [153][12].
void PrepareTeaching(TeachingData& data);

// The entry a click adds; its index, or -1 with the refusal (empty when every entry is used).
struct AddResult {
  int32_t entry = -1;
  std::string refusal;
};
AddResult AddBasicArt(TeachingData& data, size_t index);
AddResult AddSlotArt(TeachingData& data, size_t slot, const std::string& name);

// The refusal of a level 0-65535 typed for the entry's art; empty when it is accepted.
std::string LevelRefusal(const TeachEntry& entry, int32_t value);
// Accepts the level: the entry's current level becomes it and the entry is changed.
void AcceptLevel(TeachEntry& entry, uint16_t value);

// The changed entries among the first 31 are saved and sent in one [153][12]; the memo's text
// (lines each ending CR LF) is sent without its last CR LF when it differs from the
// introduction, which takes it. True when levels were sent.
bool ConfirmTeaching(TeachingData& data, const std::string& memoText);
// The changed entries among the first 31 go back to their saved halves; the entry count becomes
// the number of leading used ones.
void DropTeachingChanges(TeachingData& data);
