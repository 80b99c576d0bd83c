// The spar invitations sent from a name: the party leader's invitation of a whole party and the
// single invitation, each behind a box that waits 60 seconds for the other's answer.
#pragma once

#include <cstdint>
#include <string>

// A typed name's invitation: refuses an empty or unknown name, oneself and merchants; a party
// leader invites with his party, anyone else alone.
void SparNameEntered(bool confirmed, const std::string& name);
// The waiting box of an invitation: its OK hidden, its cancel moved; it answers cancel after
// 60 seconds, and the answer ends the wait with the tag.
void AskSparWait(int32_t tag, const std::string& text, int32_t cancelLeft);
// The end of a wait: on OK nothing; cancelled or run out, tag 0 withdraws the single
// invitation [155][22], tag 1 the party's [155][25], tag 2 refuses the arena's command-panel
// request 101; other tags withdraw nothing.
void SparWaitEnded(bool confirmed, int32_t tag);
// The tag of a box that tells why no invitation went out: its end has nothing to withdraw.
inline constexpr int32_t kSparNothingSent = 3;
// [155][sub][player id:4].
void SendSparRequest(uint8_t sub, int32_t playerId);
// The single invitation of the player: the waiting box, then [155][20][id].
void InviteSingleSpar(int32_t playerId);
