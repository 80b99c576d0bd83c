// A game link that keeps the message-log lines the men write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ports/chat_port.h"

struct LogLine {
  std::string text;
  int32_t channel, flag, speaker;
  bool operator==(const LogLine&) const = default;
};

struct RecordingLog final : public ChatPort {
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    lines.push_back({text, channel, flag, speaker});
  }
  std::vector<LogLine> lines;
};
