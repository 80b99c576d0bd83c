// The program-wide chat gates that the server's mute messages close and open: the may-talk gate
// holds back every chat channel but customer service, the public-talk gate the public ones.
// Both open when the drawing surface is first set up; without the holder they count as open.
#pragma once

#include "base/globals.h"

struct TalkGates {
  bool mayTalk = true;
  bool publicTalk = true;
};

inline Global<TalkGates> ChatGates;

inline bool MayTalk() {
  return !ChatGates || ChatGates->mayTalk;
}
inline bool MayTalkInPublic() {
  return !ChatGates || ChatGates->publicTalk;
}
