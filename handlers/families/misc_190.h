// Message 190: the copy book of recorded arts, event items taken away, skills scaled down, gun
// loading, the love request between two players and the question of a child, the search for a
// person, the draw wheel, and sub-codes handed to the fighter updates and the support routines.
#pragma once

#include <cstdint>
#include <string>

// Twb_StageCtrl.HandleMisc190: an empty payload is a RangeError.
void HandleMisc190(const std::string& payload);
// Sub-code 2: the skill list compacted, the listed event items and item group 211 removed.
void RemoveListedItems();
// Continuations of the love request and the child question: [163][10] and [163][12] with
// 1 for OK, 2 for cancel.
void AnswerLoveRequest(bool confirmed, int32_t requester);
void AnswerChildQuestion(bool confirmed, int32_t tag);
