// The sub-code tables of the family dispatchers, each kept by its dispatcher's file and reached
// here so that the table check can walk them for a sub-code left without its case.
#pragma once

#include <cstdint>
#include <span>

#include "handlers/families/family_frame.h"

class TNetCommon_Read;

// A row of family 93: its category, its sub-code (0 for the categories that carry none) and the
// case, which reads the rest from the message-body reader.
struct NoticeRow {
  uint8_t category;
  uint8_t sub;
  void (*run)(TNetCommon_Read&);
};

std::span<const NoticeRow> NetNoticeRows();         // 93
std::span<const SubCodeRow> RaceRows();             // 169 from sub-code 3 on
std::span<const SubCodeRow> HorseRows();            // 172 but sub-code 1
std::span<const SubCodeRow> JailRows();             // 175
std::span<const SubCodeRow> PetAndMercenaryRows();  // 183
std::span<const SubCodeRow> Misc184Rows();          // 184
std::span<const SubCodeRow> Home187Rows();          // 187
std::span<const SubCodeRow> Housing188Rows();       // 188
std::span<const SubCodeRow> Resources189Rows();     // 189
