// The generated question files: their size and count, and texts that unscramble with the
// reader's key of their type.
#include "tools/make_content/quiz_content.h"

#include <gtest/gtest.h>

#include <string>

#include "features/events/question_file_format.h"
#include "tools/make_content/riddle_lanterns.h"

namespace {

std::string TextOf(const std::string& file, size_t record, size_t field, uint8_t key) {
  const size_t at = kQuestionCountSize + record * kQuestionRecordSize + kQuestionTextOffsets[field];
  return ScrambleQuizText(std::string_view(file).substr(at + 1, uint8_t(file[at])), key);
}

TEST(QuizContent, EveryTypeUnscramblesWithItsKey) {
  for (int type = 1; type <= 7; ++type) {
    const std::string file = QuestionFile(type, 3);
    ASSERT_EQ(file.size(), kQuestionCountSize + 3 * kQuestionRecordSize);
    EXPECT_EQ(file.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    const uint8_t key = kQuizFileKinds[size_t(type - 1)].key;
    EXPECT_EQ(TextOf(file, 1, 1, key), std::to_string(2 + type)) << "the right answer first";
    EXPECT_EQ(TextOf(file, 1, 0, key).substr(0, 2), "第");
  }
}

TEST(QuizContent, TheDrawFileHasAboveAnswersOnBothSides) {
  const std::string file = QuestionFile(1, 60);
  const uint8_t key = kQuizFileKinds[0].key;
  EXPECT_EQ(TextOf(file, 10, 1, key), "以上皆非") << "question 11's right answer";
  EXPECT_EQ(TextOf(file, 6, 4, key), "以上皆非") << "question 7's last answer";
  EXPECT_EQ(TextOf(file, 0, 4, key), "5");
}

// The riddle file is type 2's: its key, one writer, a real riddle with its right answer first.
TEST(QuizContent, TheLanternRiddlesAreTypeTwosFile) {
  const std::string file = RiddleLanternFile();
  ASSERT_EQ(file.size(), kQuestionCountSize + 20 * kQuestionRecordSize);
  const uint8_t key = kQuizFileKinds[1].key;
  EXPECT_EQ(TextOf(file, 0, 0, key), "一口咬掉牛尾巴（打一字）");
  EXPECT_EQ(TextOf(file, 0, 1, key), "告");
  EXPECT_EQ(TextOf(file, 19, 4, key), "朋");
}

}  // namespace
