// What a battle's start does to the contest windows.
#pragma once

// The martial and school schedule and history windows that exist are queued to be hidden; the
// team contest's window stays.
void HideContestWindowsForBattle();
