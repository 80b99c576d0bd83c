#include "tools/make_content/quiz_content.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "features/events/question_file_format.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// Type 1 draws from 60 records; the others name theirs, 20 are plenty.
constexpr int kTypeOneRecords = 60, kOtherRecords = 20;

void PutText(std::string& record, size_t field, const std::string& text, uint8_t key) {
  const size_t length = std::min(text.size(), kQuestionTextSizes[field]);
  const size_t offset = kQuestionTextOffsets[field];
  record[offset] = char(length);
  const std::string scrambled = ScrambleQuizText(std::string_view(text).substr(0, length), key);
  record.replace(offset + 1, length, scrambled);
}

// Question n of a type: its right answer first. Every seventh record of the draw file ends in
// "以上皆非", every eleventh has it as the right answer, so the draw's rules have work to do.
QuestionRecord NumberedQuestion(int type, int n) {
  char question[64];
  std::snprintf(question, sizeof question, "第%d类第%d题：%d加%d等于几？", type, n, n, type);
  QuestionRecord record{question, {}};
  const int sum = n + type;
  for (int i = 0; i < 4; ++i) record.answers[size_t(i)] = std::to_string(sum + i);
  if (type == 1 && n % 11 == 0) record.answers[0] = "以上皆非";
  else if (type == 1 && n % 7 == 0) record.answers[3] = "以上皆非";
  return record;
}

}  // namespace

std::string QuestionFileOf(const std::vector<QuestionRecord>& records, uint8_t key) {
  std::string file(kQuestionCountSize, '\0');
  for (size_t i = 0; i < kQuestionCountSize; ++i) file[i] = char(uint32_t(records.size()) >> (8 * i));
  for (const QuestionRecord& r : records) {
    std::string bytes(kQuestionRecordSize, '\0');
    PutText(bytes, 0, r.question, key);
    for (size_t i = 0; i < r.answers.size(); ++i) PutText(bytes, i + 1, r.answers[i], key);
    file += bytes;
  }
  return file;
}

std::string QuestionFile(int type, int count) {
  std::vector<QuestionRecord> records;
  for (int n = 1; n <= count; ++n) records.push_back(NumberedQuestion(type, n));
  return QuestionFileOf(records, kQuizFileKinds[size_t(type - 1)].key);
}

void WriteQuizFiles(const OutputFolder& data) {
  for (size_t i = 0; i < kQuizFileKinds.size(); ++i) {
    const int type = int(i + 1);
    if (type == kRiddleLanternType) continue;  // the lanterns' riddles have their own writer
    data.Write(kQuizFileKinds[i].file, QuestionFile(type, type == 1 ? kTypeOneRecords : kOtherRecords));
  }
}

void AddQuizPictures(MrgWriter& menu, FontFace& face) {
  // The quiz window: its question at (25, 40), answer boxes from (38, 155) 35 apart, buttons at
  // (110, 315) and (300, 315). The question and answers are written in a near-black ink, so
  // they sit on parchment.
  Canvas quiz = PanelPicture(500, 400);
  PaintLightWell(quiz, 18, 34, 464, 104);
  PaintLightWell(quiz, 30, 145, 440, 150);
  menu.Add("ash006", CountedEntry(quiz));
  menu.Add("Buy002", CountedEntry(ButtonStrip(face, 56, 30, "确定")));
  menu.Add("Buy003", CountedEntry(ButtonStrip(face, 56, 30, "放弃")));
  // The exchange window: tier radios from (30, 40), the prize list from (30, 135), the prize's
  // picture at (250, 140) beside its description.
  Canvas exchange = PanelPicture(500, 399);
  PaintWell(exchange, 244, 134, 126, 126);
  PaintWell(exchange, 370, 144, 120, 180);
  menu.Add("clrball3", CountedEntry(exchange));
}
