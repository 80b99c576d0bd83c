/*
 * Turns a question file held in memory into records. LoadQuestionFile reads the count, limits it
 * to the whole records present and hands each fixed-size slice to UnscrambleQuizText. That splits
 * the slice at the format's offsets and undoes the key on each text.
 */
#include "features/events/question_file.h"

#include <algorithm>

#include "features/events/question_file_format.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "world/scene/events/event_log.h"

QuestionRecord UnscrambleQuizText(std::string_view record, uint8_t key) {
  QuestionRecord out;
  for (size_t i = 0; i < kQuestionTextOffsets.size(); ++i) {
    const size_t offset = kQuestionTextOffsets[i];
    if (offset >= record.size()) break;
    // The smallest of three bounds wins: a length byte of 200 in an answer field gives 30. The
    // check above keeps the last bound from going below zero.
    const size_t length = std::min<size_t>({uint8_t(record[offset]), kQuestionTextSizes[i],
                                            record.size() - offset - 1});
    std::string text = ScrambleQuizText(record.substr(offset + 1, length), key);
    (i == 0 ? out.question : out.answers[i - 1]) = std::move(text);
  }
  return out;
}

bool LoadQuestionFile(const std::string& name, uint8_t key, std::vector<QuestionRecord>& records) {
  records.clear();
  std::string bytes;
  if (!platform::ReadWholeFile(DataRoot + name, bytes)) return false;
  if (bytes.size() < kQuestionCountSize) {
    LogEventLine("LoadQuestionFile(%s): no record count! account=%s", name.c_str());
    return true;
  }
  // The count is little-endian: bytes 44, 1, 0, 0 give 300.
  int32_t count = 0;
  for (size_t i = 0; i < kQuestionCountSize; ++i) count |= int32_t(uint8_t(bytes[i])) << (8 * i);
  const size_t present = (bytes.size() - kQuestionCountSize) / kQuestionRecordSize;
  if (count < 0 || size_t(count) > present) {
    LogEventLine("LoadQuestionFile(%s): count %d, %d whole records! account=%s", name.c_str(),
                 count, int(present));
  }
  // A negative count takes no records, one too large takes those present.
  const size_t taken = count < 0 ? 0 : std::min(size_t(count), present);
  records.reserve(taken);
  for (size_t i = 0; i < taken; ++i) {
    const std::string_view record(bytes.data() + kQuestionCountSize + i * kQuestionRecordSize,
                                  kQuestionRecordSize);
    records.push_back(UnscrambleQuizText(record, key));
  }
  return true;
}
