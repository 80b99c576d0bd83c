// Reading a question file (the format in question_file_format.h) into its records, texts
// unscrambled and cut to their fields' sizes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct QuestionRecord {
  std::string question;                // at most 100 bytes
  std::array<std::string, 4> answers;  // at most 30 bytes each; answer 1 is the right one
};

// One 225-byte record: each length byte is cut to its field, the text unscrambled.
QuestionRecord UnscrambleQuizText(std::string_view record, uint8_t key);

// The records of the file `name` under the data root. A missing file gives false and no
// records. Only whole records are read: a count below 0 or beyond the records present is
// logged and the records present are kept.
bool LoadQuestionFile(const std::string& name, uint8_t key, std::vector<QuestionRecord>& records);
