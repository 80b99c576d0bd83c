// The question files of the timed quizzes and of the lantern riddles, as the client reads them
// and the content generator writes them: a signed 32-bit record count, then 225-byte records of
// five length-prefixed texts (the question, the right answer, three wrong ones). The text bytes
// are stored combined by exclusive-or with the file's one-byte key; the length bytes are plain.
// Header-only, so the generator writes with the very keys the reader unscrambles with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr size_t kQuestionRecordSize = 225;
inline constexpr size_t kQuestionCountSize = 4;
// The five texts' offsets and sizes (without the length byte): question, answers 1 to 4.
inline constexpr std::array<size_t, 5> kQuestionTextOffsets = {0, 101, 132, 163, 194};
inline constexpr std::array<size_t, 5> kQuestionTextSizes = {100, 30, 30, 30, 30};

// One quiz type: its file under the data root, its key, and the seconds a question is shown.
struct QuizFileKind {
  const char* file;
  uint8_t key;
  uint8_t seconds;
};

// Types 1 to 7 at indices 0 to 6; type 2 is the lanterns' riddle file.
inline constexpr std::array<QuizFileKind, 7> kQuizFileKinds = {{
    {"dat\\stitch.dat", 0x5A, 15},
    {"dat\\lightQAs.dat", 0x3C, 10},
    {"dat\\PumpkinQA.dat", 0x6B, 20},
    {"dat\\HappyYear.dat", 0x71, 30},
    {"dat\\LoverQA.dat", 0x2D, 20},
    {"dat\\MedFall.dat", 0x4E, 20},
    {"dat\\Pirel.dat", 0x19, 20},
}};

// Exclusive-or with the key both scrambles and unscrambles.
inline std::string ScrambleQuizText(std::string_view text, uint8_t key) {
  std::string out(text);
  for (char& c : out) c = char(uint8_t(c) ^ key);
  return out;
}

// Where the server wants the right answer of a question: a code 1 to 10 mixed with the own
// role's id and the own man's id and the code's constant gives a position 1 to 4; any other
// code gives 0, which no answer box matches. The server computes the same.
inline uint8_t QuizAnswerPosition(uint8_t code, int32_t roleId, int32_t manId) {
  static constexpr std::array<uint32_t, 10> kCodeConstants = {13, 30, 41, 8, 54, 19, 36, 62, 3, 47};
  if (code < 1 || code > 10) return 0;
  const uint32_t mixed = uint32_t(roleId) * 7u + uint32_t(manId) * 3u + kCodeConstants[code - 1];
  return uint8_t(mixed % 4u + 1u);
}
