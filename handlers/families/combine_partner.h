// Message 179, the combination partner: [sub-code:1][fields]. Invitations, affection training,
// the bond's results and the fit degree and tacit value. Names are those of the men on the map;
// without the man a sub-code that names him ends silently.
#pragma once

#include <string>

void HandleCombinePartner(const std::string& payload);
// The continuation of the invitation question: [144][2][inviter id:4][1 accept or 2 refuse].
void AnswerCombineInvite(bool confirmed);
