// Message 184, the largest family: [sub-code:1][body]. The role's small changes, quizzes,
// cursors and notices, the placed map objects and the barbecue, the amusement hall and its
// table games. Sub-codes without a case change nothing; a body shorter than its case reads
// drops the rest of that message.
#pragma once

#include <string>

void DispatchMisc184(const std::string& payload);
// Ends the command panel's fast point spending and tells the player (sub-code 170; the study
// window runs it 8 minutes after the spending began).
void HandleQuickPointsEnded();
