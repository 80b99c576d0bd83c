// The timed quizzes' question files (one per quiz type, scrambled with the reader's keys) and
// the quiz windows' pictures the other generators do not write: the timed and challenge quiz
// window's background and buttons and the exchange window's background.
#pragma once

#include <string>

class FontFace;
class MrgWriter;
class OutputFolder;

// A question file of `count` records for the type (1 to 7).
std::string QuestionFile(int type, int count);
void WriteQuizFiles(const OutputFolder& data);
void AddQuizPictures(MrgWriter& menu, FontFace& face);
