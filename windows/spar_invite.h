// The spar invitations sent from a name: the party leader's invitation of a whole party and the
// single invitation, each behind a box that waits 60 seconds for the other's answer.
#pragma once

#include <cstdint>
#include <string>

// A typed name's invitation: refuses an empty or unknown name, oneself and merchants; a party
// leader invites with his party, anyone else alone.
void SparNameEntered(bool confirmed, const std::string& name);
// The single invitation of the player: the waiting box, then [155][20][id].
void InviteSingleSpar(int32_t playerId);
