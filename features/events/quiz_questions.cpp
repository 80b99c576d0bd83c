/*
 * Picks quiz questions and lays out their answers for given positions of the right one.
 * ChooseQuizQuestions draws a different record for each position, using FitsPosition to keep
 * "none/all of the above" answers for the last box. ArrangeAnswers then puts the right answer at
 * its position and fills the other boxes in the order WrongOrder gives.
 */
#include "features/events/quiz_questions.h"

#include <array>
#include <string>
#include <string_view>

#include "base/shared_random.h"
#include "base/text_utils.h"

namespace {

constexpr std::string_view kNoneAbove = "以上皆非", kAllAbove = "以上皆是";

bool IsAboveText(std::string_view text) {
  return text == kNoneAbove || text == kAllAbove;
}

// A right answer of this sort needs position 4; a last wrong one needs the right answer elsewhere.
// If both are, every position fits.
bool FitsPosition(const QuestionRecord& record, uint8_t position) {
  const bool rightAbove = IsAboveText(TrimBlanks(record.answers[0]));
  const bool lastAbove = IsAboveText(TrimBlanks(record.answers[3]));
  if (rightAbove && position == 4) return true;
  if (lastAbove && position != 4) return true;
  return !rightAbove && !lastAbove;
}

// The order in which answers 2 to 4 fill the free boxes.
std::array<uint8_t, 3> WrongOrder(const QuestionRecord& record, uint8_t position, uint8_t type) {
  // Answer 4 comes last and so takes the last free box: with position 2, boxes 1, 3 and 4 get
  // answers 3, 2 and 4.
  if (IsAboveText(record.answers[3])) return {3, 2, 4};
  if (type == 5) {
    switch (position) {
      case 1:
      case 4:
        return {2, 3, 4};
      case 2:
        return {4, 2, 3};
      case 3:
        return {3, 4, 2};
      default:
        break;
    }
  }
  std::array<uint8_t, 3> order{};
  size_t taken = 0;
  // Repeated draws are thrown away, so the number of SharedRandom calls varies.
  while (taken < order.size()) {
    const uint8_t answer = uint8_t(2 + SharedRandom(3));
    bool seen = false;
    for (size_t i = 0; i < taken; ++i) seen = seen || order[i] == answer;
    if (!seen) order[taken++] = answer;
  }
  return order;
}

}  // namespace

std::optional<std::vector<size_t>> ChooseQuizQuestions(const std::vector<QuestionRecord>& records,
                                                       const std::vector<uint8_t>& positions) {
  if (records.size() < kQuizDrawRecords) return std::nullopt;
  std::vector<size_t> chosen;
  std::array<bool, kQuizDrawRecords> used{};
  for (const uint8_t position : positions) {
    // Drawing among the fitting records alone is the repeated draw without its endless case.
    std::vector<size_t> fitting;
    for (size_t q = 0; q < kQuizDrawRecords; ++q) {
      if (!used[q] && FitsPosition(records[q], position)) fitting.push_back(q);
    }
    // One position without a fitting record fails the whole choice; no partial list is returned.
    if (fitting.empty()) return std::nullopt;
    const size_t q = fitting[size_t(SharedRandom(int32_t(fitting.size())))];
    used[q] = true;
    chosen.push_back(q);
  }
  return chosen;
}

QuestionRecord ArrangeAnswers(const QuestionRecord& record, uint8_t position, uint8_t type) {
  QuestionRecord shown;
  shown.question = record.question;
  std::array<bool, 4> filled{};
  // Any other position, such as 0, leaves the right answer out and box 4 empty.
  if (position >= 1 && position <= 4) {
    shown.answers[position - 1] = record.answers[0];
    filled[position - 1] = true;
  }
  size_t slot = 0;
  for (const uint8_t answer : WrongOrder(record, position, type)) {
    while (slot < filled.size() && filled[slot]) ++slot;
    if (slot == filled.size()) break;
    shown.answers[slot] = record.answers[answer - 1];
    filled[slot] = true;
  }
  return shown;
}
