// The activity's hosted games (62 to 64) report their end to the server while the control bar
// runs the activity (its remaining-count kind 3): [49][124] with the bar's three values.
#pragma once

// Whether the control bar runs the activity (the report is due at a game's end).
bool ActivityRunning();
// Sends the report when the activity runs; otherwise nothing.
void SendActivityResult(bool won);
