// The sub-code tables of the single-code messages that carry a sub-code of their own, each kept
// by its message's file and reached here, so that the dispatch checks can walk them for a
// sub-code left without its case.
#pragma once

#include <span>

#include "handlers/families/family_frame.h"

std::span<const SubCodeRow> PartyJoinAnswerRows();    // 47
std::span<const SubCodeRow> OrgMergeRows();           // 173, its merge kinds
std::span<const SubCodeRow> WeddingRows();            // 174
std::span<const SubCodeRow> CombinePartnerRows();     // 179
std::span<const SubCodeRow> VornFormRows();           // 181
std::span<const SubCodeRow> WugonCreationRows();      // 182
std::span<const SubCodeRow> MasterAndTrainingRows();  // 185
std::span<const SubCodeRow> Misc190Rows();            // 190
std::span<const SubCodeRow> SectRows();               // 191, the sects' and the children's
std::span<const SubCodeRow> ChildRows();              // 191, the children's own
