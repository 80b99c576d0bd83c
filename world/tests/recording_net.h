// A game link that keeps the notices of the scene's tests and counts the cleared walks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/game_link.h"

class RecordingNet : public NetGameLink {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void ClearPendingWalk() override { ++walksCleared; }

  std::vector<std::string> notices;
  int walksCleared = 0;
};
