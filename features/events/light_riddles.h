// The riddle lanterns' question file "dat\lightQAs.dat": a 4-byte record count, then 225-byte
// question records (a question of up to 100 bytes and four answers of up to 30, each a length
// byte and its text; answer 1 is the right one). The text bytes are stored exclusive-or'd with
// one key byte; the length bytes are plain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kLightRiddleFile = "dat\\lightQAs.dat";
// Shared with the content generator, which writes the file with it.
inline constexpr uint8_t kLightRiddleKey = 0x6B;
inline constexpr size_t kQuestionRecordSize = 225;
// Where the question and the four answers start in a record, and their text widths.
inline constexpr std::array<size_t, 5> kQuestionFieldAt{0, 101, 132, 163, 194};
inline constexpr size_t kQuestionWidth = 100, kAnswerWidth = 30;

struct LightRiddle {
  std::string question;
  std::string answer;  // answer 1, the right one
};

// The field's text unscrambled: its length byte cut to the field's width.
std::string UnscrambleLightText(std::string_view field, size_t width);
// The riddles of the file's bytes. A count that is negative or names more records than the
// file holds reads the records present, with a log line.
std::vector<LightRiddle> ReadLightRiddles(std::string_view bytes);
