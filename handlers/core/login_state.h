// What the login road keeps between messages: the stage controller's login fields that the
// handlers of the login, password, role and transfer messages set and the shell reads. The
// stage controller creates it with itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// The account number of the login answer; 0 before a login.
inline int32_t LoginAccountNumber = 0;

// The password a transferred client logs in with on the game server, its own role id being the
// account. The game servers accept it for transfers only.
inline constexpr char kTransferPassword[] = "370913";

struct LoginRoad {
  // A login answer or the connection is awaited; the connect time-out runs while it is set.
  bool loginWaiting = false;
  uint32_t connectStartTime = 0;  // frame clock
  bool loggedIn = false;
  // The client ends the game itself: a fatal message is on screen, so a lost connection shows
  // no message of its own.
  bool endRequested = false;
  bool firstPasswordPending = false;
  bool secondCodePending = false;
  bool enterGamePending = false;
  // From the server's transfer until the new server reports the arrival; input is ignored.
  bool transferring = false;
  int32_t roleCount = 0;
  uint8_t roleSlot = 0;  // 1 or 2: the slot being entered or created
  int32_t ownRoleId = 0;
  std::string roleName;
  std::array<uint8_t, 7> roleValues{};
  std::array<uint8_t, 7> newRoleBaseValues{};  // the role-creation window's starting values
  // The server variant of the login answer, one flag for each of the variants 1 to 4.
  std::array<bool, 4> variantFlags{};
  int32_t recordValue = 0;  // from the role record; the text filter's band comes from it
  // The role's full combat experience is combatExp + expWrapCount x 2,000,000,000; the role
  // record and the activity messages set the count.
  uint8_t expWrapCount = 0;
  int64_t TotalCombatExp(uint32_t combatExp) const {
    return int64_t(combatExp) + int64_t(expWrapCount) * 2000000000;
  }
  std::array<uint8_t, 4> birthdayHead{};  // the first bytes of the role record's birthday
  // The counter of message 137, advanced by the tick every 5,000 ms while it runs.
  int32_t echoValue = 0;
  uint32_t echoTime = 0;
  bool echoRunning = false;
  // The automatic re-login after a lost connection: the stage controller's copy of the per-role
  // resume option, and whether the re-login is under way.
  bool resumeOption = false;
  bool resumeRequested = false;
  // Old password, new password and secondary code of the last password change, sent again when
  // the server asks for it.
  std::array<std::string, 3> passwordChange;
};

inline Global<LoginRoad> LoginState;
