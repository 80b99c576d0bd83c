// The answers to a timed spar invitation (families 93 and 169): an acceptance becomes a refusal
// where sparring is not allowed.
#pragma once

#include <cstdint>

// True when an acceptance must be sent as a refusal: the current map is one without sparring,
// or the inviter is the own man while his look is 11..18 or 138..145.
bool SparRefusedHere(int32_t inviterId);
// True when the own man's look is 11..18 or 138..145.
bool OwnLookRefusesSpar();
// Family 93's answer: [193][7][2][inviter:4][1 accept, 2 refuse].
void AnswerNoticeSpar(bool accepted, int32_t inviterId);
// The message-169 sparring answer: [155][21 or 24 by the panel's spar state][inviter:4]
// [1 accept, 2 refuse]; another spar state sends nothing.
void AnswerRaceSpar(bool accepted, int32_t inviterId);
