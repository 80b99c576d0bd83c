/*
 * Turns the question file's bytes into question and answer pairs, cutting every length to what the
 * data holds, so short input gives fewer or shorter texts.
 */
#include "features/events/light_riddles.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"

std::string UnscrambleLightText(std::string_view field, size_t width) {
  if (field.empty()) return {};
  // The smallest of three limits wins: in a question field a length byte of 120 gives 100
  // characters, and a field of only 51 bytes gives 50 at most.
  const size_t length = std::min({size_t(uint8_t(field[0])), width, field.size() - 1});
  std::string text(field.substr(1, length));
  for (char& c : text) c = char(uint8_t(c) ^ kLightRiddleKey);
  return text;
}

std::vector<LightRiddle> ReadLightRiddles(std::string_view bytes) {
  std::vector<LightRiddle> riddles;
  if (bytes.size() < 4) {
    if (!bytes.empty()) WriteErrorLog("ReadLightRiddles: no record count");
    return riddles;
  }
  const int32_t count = int32_t(LoadLe32(bytes.data()));
  // Only whole records count: 4 + 2 * 225 + 100 bytes give 2, and the tail is left unread.
  const size_t present = (bytes.size() - 4) / kQuestionRecordSize;
  if (count < 0 || size_t(count) > present) {
    char line[96];
    std::snprintf(line, sizeof line, "ReadLightRiddles: %d records named, %d present", count,
                  int(present));
    WriteErrorLog(line);
  }
  const size_t read = count < 0 ? 0 : std::min(size_t(count), present);
  riddles.reserve(read);
  for (size_t i = 0; i < read; ++i) {
    const std::string_view record = bytes.substr(4 + i * kQuestionRecordSize, kQuestionRecordSize);
    riddles.push_back({UnscrambleLightText(record.substr(kQuestionFieldAt[0]), kQuestionWidth),
                       UnscrambleLightText(record.substr(kQuestionFieldAt[1]), kAnswerWidth)});
  }
  return riddles;
}
