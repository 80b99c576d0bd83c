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
std::string QuestionRecordBytes(int type, int n, uint8_t key) {
  std::string record(kQuestionRecordSize, '\0');
  char question[64];
  std::snprintf(question, sizeof question, "第%d类第%d题：%d加%d等于几？", type, n, n, type);
  PutText(record, 0, question, key);
  const int sum = n + type;
  char answers[4][16];
  std::snprintf(answers[0], sizeof answers[0], "%d", sum);
  std::snprintf(answers[1], sizeof answers[1], "%d", sum + 1);
  std::snprintf(answers[2], sizeof answers[2], "%d", sum + 2);
  std::snprintf(answers[3], sizeof answers[3], "%d", sum + 3);
  std::string last = answers[3], right = answers[0];
  if (type == 1 && n % 11 == 0) right = "以上皆非";
  else if (type == 1 && n % 7 == 0) last = "以上皆非";
  PutText(record, 1, right, key);
  PutText(record, 2, answers[1], key);
  PutText(record, 3, answers[2], key);
  PutText(record, 4, last, key);
  return record;
}

}  // namespace

std::string QuestionFile(int type, int count) {
  const uint8_t key = kQuizFileKinds[size_t(type - 1)].key;
  std::string file(kQuestionCountSize, '\0');
  for (size_t i = 0; i < kQuestionCountSize; ++i) file[i] = char(uint32_t(count) >> (8 * i));
  for (int n = 1; n <= count; ++n) file += QuestionRecordBytes(type, n, key);
  return file;
}

void WriteQuizFiles(const OutputFolder& data) {
  for (size_t i = 0; i < kQuizFileKinds.size(); ++i) {
    const int type = int(i + 1);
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
