// The family sub-code tables and the code whose first payload byte picks their row.
#pragma once

#include <cstdint>
#include <span>

#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_tables.h"

struct FamilyCode {
  uint8_t code;
  std::span<const SubCodeRow> (*rows)();
};

inline constexpr FamilyCode kFamilyCodes[] = {
    {47, PartyJoinAnswerRows},  {169, RaceRows},       {172, HorseRows},
    {173, OrgMergeRows},        {174, WeddingRows},    {175, JailRows},
    {179, CombinePartnerRows},  {181, VornFormRows},   {182, WugonCreationRows},
    {183, PetAndMercenaryRows}, {184, Misc184Rows},    {185, MasterAndTrainingRows},
    {187, Home187Rows},         {188, Housing188Rows}, {189, Resources189Rows},
    {190, Misc190Rows},         {191, SectRows},       {191, ChildRows},
};

// Family 93 picks its row by category, then by a sub-code in the second byte.
inline constexpr uint8_t kNoticeCode = 93;
