// The explanation pages' file as the client reads it and the content generator writes it: a
// 32-bit record count, then records of 1799 bytes whose texts are a length byte and up to 255
// bytes in a 256-byte field. Header-only, so the writer uses the reader's offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kSimulateRecordSize = 1799;
inline constexpr size_t kSimulateQuestionAt = 1, kSimulateFirstAnswerAt = 257,
                        kSimulateTextField = 256, kSimulateNextStepsAt = 1537,
                        kSimulateExampleAt = 1543;

struct SimulatePage {
  std::string question;
  std::array<std::string, 5> answers;
  std::array<uint8_t, 5> nextSteps{};
  std::string example;
};

// The text cut to 255 bytes behind its length byte.
inline void PutSimulateText(std::string& record, size_t at, std::string_view text) {
  const size_t length = text.size() < kSimulateTextField ? text.size() : kSimulateTextField - 1;
  record[at] = char(length);
  record.replace(at + 1, length, text.substr(0, length));
}

inline std::string SimulateRecordBytes(const SimulatePage& page) {
  std::string record(kSimulateRecordSize, '\0');
  PutSimulateText(record, kSimulateQuestionAt, page.question);
  for (size_t i = 0; i < page.answers.size(); ++i) {
    PutSimulateText(record, kSimulateFirstAnswerAt + kSimulateTextField * i, page.answers[i]);
    record[kSimulateNextStepsAt + i] = char(page.nextSteps[i]);
  }
  PutSimulateText(record, kSimulateExampleAt, page.example);
  return record;
}

inline std::string SimulateFileBytes(const std::vector<SimulatePage>& pages) {
  const uint32_t count = uint32_t(pages.size());
  std::string file{char(count & 0xFF), char(count >> 8 & 0xFF), char(count >> 16 & 0xFF),
                   char(count >> 24)};
  for (const SimulatePage& page : pages) file += SimulateRecordBytes(page);
  return file;
}
