// How the timed quiz picks its questions and places the answers: the right answer goes where the
// server expects it, the wrong ones fill the other boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/events/question_file.h"

// The records a type-1 quiz draws from: indices 0 to 59.
inline constexpr size_t kQuizDrawRecords = 60;

// Ten questions of a type-1 quiz, one per expected position, drawn at random from the first 60
// records: a record whose right answer is "以上皆非" or "以上皆是" only where the right answer
// goes last, one whose fourth answer is such a text only where it does not. Nothing when fewer
// than 60 records exist or a position fits no record left.
std::optional<std::vector<size_t>> ChooseQuizQuestions(const std::vector<QuestionRecord>& records,
                                                       const std::vector<uint8_t>& positions);

// The record with its answers in display order: answer 1 in box `position` (1 to 4; 0 shows it
// nowhere), the wrong ones in the free boxes in an order set by the fourth answer, the quiz
// type and the position.
QuestionRecord ArrangeAnswers(const QuestionRecord& record, uint8_t position, uint8_t type);
