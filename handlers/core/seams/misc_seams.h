// What the miscellaneous messages reach of subsystems not built yet: the bounty hunter's licence
// request and the contest sign-up window. See family_seams.h.
#pragma once

#include <string>

#include "handlers/families/family_seams.h"

// NQV_PrizeHunterHandle, alive from the licence request to its answer.
class BountyHunterSeam {
 public:
  virtual ~BountyHunterSeam() = default;
  // The handler is freed and its reference cleared.
  virtual void FreeBountyHunterHandle() {}
};
inline Global<BountyHunterSeam> BountyHunterLink;
inline BountyHunterSeam& BountyHunter() {
  return SeamOf(BountyHunterLink);
}

// Twb_JoinRaceForm, the contest sign-up window: made and registered when absent, then it shows
// the contest account and password ("比赛帐号 ", "比赛密码 "), modal.
class RaceSignUpSeam {
 public:
  virtual ~RaceSignUpSeam() = default;
  virtual void ShowAccount(const std::string& /*account*/, const std::string& /*password*/) {}
};
inline Global<RaceSignUpSeam> RaceSignUpLink;
inline RaceSignUpSeam& RaceSignUp() {
  return SeamOf(RaceSignUpLink);
}
