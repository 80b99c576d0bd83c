// Message 191, sects and children: [sub-code:1][fields]. Sub-codes 1 to 51 are the sects (the
// player-founded schools): founding with its support vote and naming, joining and leaving,
// leadership, recommendation and dismissal votes, officer commands, rank titles, penalties,
// warnings, expulsion, dues, donations, the merge state and the sect windows. Sub-codes 61 to
// 103 are the children (child_messages.h). A payload too short for a field, a negative id, a
// table index outside its table or an item outside the item table is a RangeError that drops
// the rest of the message.
#pragma once

#include <cstdint>
#include <string>

// An empty payload is a RangeError.
void HandleSectAndChildren(const std::string& payload);

// The continuation of the sect-name prompt: a good name goes out as [161][1][name]; an empty or
// forbidden one asks again.
void AskSectName(bool confirmed, const std::string& text);
// The continuation of the support question: [161][32][founder id:4][1 support, 0 not].
void AnswerSectSupport(bool confirmed, int32_t founderId);
