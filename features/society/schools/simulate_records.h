// The explanation pages' data: the records of "dat\Simulate.dat" (a 32-bit count, then records
// of 1799 bytes), the layout of a record's answers and the four parts of its worked example.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SimulateRd {
  static constexpr size_t kAnswers = 5;

  std::string question;
  std::array<std::string, kAnswers> answers;  // empty: no such answer
  // 0 the answer's text closes the pages, 1 nothing, n from 2 up record n - 1.
  std::array<uint8_t, kAnswers> nextSteps{};
  std::string example;
};

// The records of a file's bytes; a count beyond the whole records present is logged and cut.
std::vector<SimulateRd> ReadSimulateRecords(std::string_view bytes);
// The records of the file; none when it is missing.
std::vector<SimulateRd> LoadSimulateFile(const std::string& path);

// Where a record's answers stand: a present answer takes one 20-pixel line per 54 bytes; the
// first starts below the question, each present one below the one before.
struct AnswerPlace {
  bool present = false;
  int32_t y = 0;
  int32_t lines = 0;
};
std::array<AnswerPlace, SimulateRd::kAnswers> LayoutAnswers(const SimulateRd& record);

// The example's four parts, split at "@": parts 1-3 open with a 6-byte label, part 4 with a
// 10-byte one; the rest wraps at 22 and 18 bytes.
struct ExamplePart {
  std::string text;
  int32_t y = 0;
  int32_t lines = 0;
};
constexpr size_t kExampleParts = 4;
std::array<ExamplePart, kExampleParts> ParseExample(std::string_view example);
