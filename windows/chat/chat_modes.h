// The connection's two chat modes: the masked mode of some competitions and the match server's
// own channels; the masked mode is tested first, so the match-server mode holds only without it.
#pragma once

#include "net/commute.h"

inline bool MaskedChatMode() {
  return Commute && Commute->specialMode;
}

inline bool MatchServerChatMode() {
  return Commute && Commute->useSecondary && !Commute->specialMode;
}
