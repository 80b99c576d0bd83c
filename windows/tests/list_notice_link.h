// A game link that keeps the notices the selection list's option procedures write.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/game_link.h"

struct ListNoticeLink : NetGameLink {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.emplace_back(text, colour);
  }
  std::vector<std::pair<std::string, int32_t>> notices;
};
