// The world the activity messages' cases run in: the social handlers' world (the own role 500
// with his man on map 1) with the stage controller's tables, and recorders of the notices (with
// their colours), the selection lists, the prize-game windows, the skill names and the
// game-master switch.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/tests/social_fixture.h"

struct ActivityRecord {
  Strings notices;  // "text", or "text@colour" for a colour other than 0
  Strings calls;
  // The prize-game windows that exist (by PrizeGame) and the lucky-poke game's id.
  uint8_t openGames = 0;
  int32_t pokeGameId = 0;
  bool gameMaster = false;
};

class ActivityCaseTest : public SocialTest {
 protected:
  void SetUp() override;
  // Message 50 with the payload (the sub-code first) through the stage controller's guard.
  void Activity(const std::string& payload);
  // Message 50 dropped by the guard: true when the error log got its line.
  bool Dropped(const std::string& payload);
  void OpenGame(uint8_t game) { activity.openGames |= uint8_t(1u << game); }
  Strings TakeActivityNotices();
  Strings TakeActivityCalls();

  ActivityRecord activity;
};
