// The test of the battle commands 28 and 29: the scene is one of the kill-race scenes.
#pragma once

bool IsKillRaceScene();
