// A game link that keeps the notices and the log lines the own role writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/game_link.h"

struct NoticeLink final : NetGameLink {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    colours.push_back(colour);
  }
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    logLines.push_back(text);
    EXPECT_EQ(channel, 11);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(speaker, -1);
  }
  std::vector<std::string> notices;
  std::vector<int32_t> colours;
  std::vector<std::string> logLines;
};
