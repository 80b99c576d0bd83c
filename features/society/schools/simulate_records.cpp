/*
 * Turns the bytes of the simulation file into page records and works out where their texts stand.
 * Loading reads the whole file and hands it to the parser, which copies each field out, so the
 * records outlive the buffer. The two layout functions share no state with it: they place one
 * record's texts from byte lengths alone.
 */
#include "features/society/schools/simulate_records.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/society/schools/simulate_file_format.h"
#include "platform/files.h"

namespace {

constexpr int32_t kRecordLineHeight = 20, kAnswerLineBytes = 54, kFirstAnswerY = 50;
constexpr int32_t kExampleTop = 15;
constexpr int32_t kLabelBytes[kExampleParts] = {6, 6, 6, 10};
constexpr int32_t kPartLineBytes[kExampleParts] = {22, 22, 22, 18};

// A length byte, then that many bytes of text inside the 256-byte field.
std::string TextField(const char* field) {
  return std::string(field + 1, uint8_t(field[0]));
}

// Rounds up: 54 bytes at 54 a line make 1 line, 55 make 2. The zero for a negative count serves
// ParseExample, where a part can be shorter than its label.
int32_t LinesOf(int32_t bytes, int32_t perLine) {
  return bytes <= 0 ? 0 : (bytes + perLine - 1) / perLine;
}

SimulateRd ReadRecord(const char* b) {
  SimulateRd record;
  record.question = TextField(b + kSimulateQuestionAt);
  for (size_t i = 0; i < SimulateRd::kAnswers; ++i) {
    record.answers[i] = TextField(b + kSimulateFirstAnswerAt + kSimulateTextField * i);
    record.nextSteps[i] = uint8_t(b[kSimulateNextStepsAt + i]);
  }
  record.example = TextField(b + kSimulateExampleAt);
  return record;
}

}  // namespace

std::vector<SimulateRd> ReadSimulateRecords(std::string_view bytes) {
  if (bytes.size() < 4) {
    if (!bytes.empty()) WriteErrorLog("Simulate.dat: no record count");
    return {};
  }
  const uint32_t count = LoadLe32(bytes.data());
  // Dividing the size, not multiplying the count, keeps a huge count from overflowing; a partial
  // record at the end is dropped.
  const size_t whole = (bytes.size() - 4) / kSimulateRecordSize;
  if (whole < count) {
    char text[128];
    std::snprintf(text, sizeof text, "Simulate.dat: %u records announced, %zu whole ones present",
                  unsigned(count), whole);
    WriteErrorLog(text);
  }
  std::vector<SimulateRd> records;
  const size_t used = whole < count ? whole : count;
  records.reserve(used);
  for (size_t i = 0; i < used; ++i)
    records.push_back(ReadRecord(bytes.data() + 4 + i * kSimulateRecordSize));
  return records;
}

std::vector<SimulateRd> LoadSimulateFile(const std::string& path) {
  std::string bytes;
  if (!platform::FileExists(path) || !platform::ReadWholeFile(path, bytes)) return {};
  return ReadSimulateRecords(bytes);
}

std::array<AnswerPlace, SimulateRd::kAnswers> LayoutAnswers(const SimulateRd& record) {
  std::array<AnswerPlace, SimulateRd::kAnswers> places{};
  int32_t y = kFirstAnswerY + kRecordLineHeight * LinesOf(int32_t(record.question.size()), kAnswerLineBytes);
  for (size_t i = 0; i < SimulateRd::kAnswers; ++i) {
    const int32_t length = int32_t(record.answers[i].size());
    // An absent answer leaves y alone: after a 60-byte question (2 lines) the first present answer
    // stands at 50 + 40 = 90, whatever its index.
    if (length == 0) continue;
    places[i] = {true, y, LinesOf(length, kAnswerLineBytes)};
    y += kRecordLineHeight * places[i].lines;
  }
  return places;
}

std::array<ExamplePart, kExampleParts> ParseExample(std::string_view example) {
  std::array<ExamplePart, kExampleParts> parts{};
  std::string_view rest = example;
  int32_t y = kExampleTop;
  for (size_t i = 0; i < kExampleParts; ++i) {
    // The last part takes all that is left, further "@" included; with too few separators the
    // later parts stay empty.
    const size_t at = i + 1 < kExampleParts ? rest.find('@') : std::string_view::npos;
    parts[i].text = std::string(rest.substr(0, at));
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    parts[i].y = y;
    // A first part of 28 bytes has 22 after its label, 1 line; 29 bytes make 2.
    parts[i].lines = LinesOf(int32_t(parts[i].text.size()) - kLabelBytes[i], kPartLineBytes[i]);
    y += kRecordLineHeight * parts[i].lines;
  }
  return parts;
}
