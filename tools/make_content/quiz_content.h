// The timed quizzes' question files (one per quiz type, scrambled with the reader's keys) and
// the quiz windows' pictures the other generators do not write: the timed and challenge quiz
// window's background and buttons and the exchange window's background.
#pragma once

#include <string>
#include <vector>

#include "features/events/question_file.h"

class FontFace;
class MrgWriter;
class OutputFolder;

// Type 2's file holds the lanterns' riddles, which WriteRiddleLanterns writes.
inline constexpr int kRiddleLanternType = 2;

// A question file of the records, their texts scrambled with the key.
std::string QuestionFileOf(const std::vector<QuestionRecord>& records, uint8_t key);
// A question file of `count` numbered records for the type (1 to 7).
std::string QuestionFile(int type, int count);
// Every type's file but the lanterns'.
void WriteQuizFiles(const OutputFolder& data);
void AddQuizPictures(MrgWriter& menu, FontFace& face);
