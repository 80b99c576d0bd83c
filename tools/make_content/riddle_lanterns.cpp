/*
 * Builds the riddle question file from a fixed table and draws the lantern and zodiac pictures.
 * The riddles go through QuestionFileOf, the same encoder the numbered quizzes use, and take both
 * file name and key from the lantern type's entry in kQuizFileKinds. WriteQuizFiles skips that
 * type, so the file is written only through WriteRiddleLanterns. The pictures are independent of
 * the riddles.
 */
#include "tools/make_content/riddle_lanterns.h"

#include <string>
#include <string_view>

#include "features/events/question_file_format.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/quiz_content.h"

namespace {

// The right answer stands first. PutText cuts a text at its field's size in bytes, so new riddles
// must be short enough to fit.
struct RiddleLine {
  const char* question;
  const char* answers[4];
};

constexpr RiddleLine kRiddleLines[] = {
    {"一口咬掉牛尾巴（打一字）", {"告", "生", "午", "牢"}},
    {"一人一张口，口下长只手（打一字）", {"拿", "合", "哈", "扣"}},
    {"半边生鱼半边羊（打一字）", {"鲜", "鲁", "群", "样"}},
    {"有水能养鱼虾，有土能种庄稼（打一字）", {"也", "池", "地", "他"}},
    {"上不在上，下不在下（打一字）", {"一", "卡", "二", "三"}},
    {"千里相逢（打一字）", {"重", "里", "千", "逢"}},
    {"十八张口（打一字）", {"杏", "呆", "困", "古"}},
    {"一加一不是二（打一字）", {"王", "三", "土", "十"}},
    {"床前明月光（打一字）", {"旷", "明", "霜", "光"}},
    {"早不说晚不说（打一字）", {"许", "晚", "早", "说"}},
    {"远看像头牛，近看没有头（打一字）", {"午", "牛", "生", "告"}},
    {"一口吃掉一寸（打一字）", {"过", "寺", "守", "时"}},
    {"人在草木中（打一字）", {"茶", "荷", "林", "花"}},
    {"两人在土上（打一字）", {"坐", "从", "众", "丛"}},
    {"日月同辉（打一字）", {"明", "晶", "昌", "早"}},
    {"口中有玉（打一字）", {"国", "回", "困", "因"}},
    {"一月七日（打一字）", {"脂", "胆", "明", "期"}},
    {"自大一点（打一字）", {"臭", "犬", "太", "头"}},
    {"门内有口（打一字）", {"问", "闪", "闭", "闲"}},
    {"半个月亮（打一字）", {"胖", "月", "半", "朋"}},
};

// A lantern of five frames one below the other, its glow growing and shrinking.
Canvas LanternStrip(Rgb body) {
  constexpr int kW = 95, kH = 204;
  Canvas canvas(kW, 5 * kH);
  for (int f = 0; f < 5; ++f) {
    const int top = f * kH;
    // Runs 0, 1, 2, 1, 0. The body gains that many pixels on every side, so at 2 it is 63 wide
    // instead of 59 and stays centred.
    const int grow = f < 3 ? f : 4 - f;
    canvas.FillRect(kW / 2 - 1, top, 3, 40, Rgb{90, 60, 30});
    canvas.FillRect(18 - grow, top + 40 - grow, 59 + 2 * grow, 110 + 2 * grow, body);
    canvas.FillRect(28, top + 60, 39, 70, Rgb{250, 220, 120}, 160);
    // Painted after the body, whose lower edge reaches up to 2 pixels past row 150 at full glow.
    canvas.FillRect(40, top + 150, 15, 40, Rgb{230, 190, 40});
  }
  return canvas;
}

Canvas Ball(Rgb colour, int side) {
  Canvas canvas(side, side);
  canvas.Ring(side / 2.0, side / 2.0, side / 2.0 - 2, side / 2.0 - 2, side / 2.0, colour);
  return canvas;
}

}  // namespace

void AddZodiacLanternPictures(MrgWriter& menu) {
  menu.Add("glt001", CountedEntry(LanternStrip(Rgb{220, 40, 40})));
  menu.Add("glt002", CountedEntry(LanternStrip(Rgb{240, 120, 30})));
  Canvas band(800, 101, Rgb{150, 20, 20});
  band.FillRect(0, 0, 800, 6, Rgb{240, 200, 60});
  band.FillRect(0, 95, 800, 6, Rgb{240, 200, 60});
  menu.Add("Band", CountedEntry(band));
  menu.Add("Ball_Luc", CountedEntry(Ball(Rgb{250, 210, 60}, 100)));
  menu.Add("Ball_Bac", CountedEntry(Ball(Rgb{200, 60, 40}, 100)));
  // The colour tells the signs apart and fits a byte up to sign 12, which has red 244 and green
  // 64; a thirteenth would wrap red past 255.
  for (int n = 1; n <= 12; ++n)
    menu.Add("Year_" + std::to_string(n),
             CountedEntry(Ball(Rgb{uint8_t(40 + 17 * n), uint8_t(220 - 13 * n), 200}, 40)));
}

std::string RiddleLanternFile() {
  std::vector<QuestionRecord> records;
  for (const RiddleLine& line : kRiddleLines)
    records.push_back({line.question, {line.answers[0], line.answers[1], line.answers[2], line.answers[3]}});
  // Types count from 1 and the table from 0, hence the - 1. The record count in the file follows
  // the table's length.
  return QuestionFileOf(records, kQuizFileKinds[kRiddleLanternType - 1].key);
}

void WriteRiddleLanterns(const OutputFolder& data) {
  data.Write(kQuizFileKinds[kRiddleLanternType - 1].file, RiddleLanternFile());
}
