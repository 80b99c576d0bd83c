// The riddle lanterns of map 2808: the riddle file read whole and checked, the server's lantern
// records (answered, set, put out, solved), the bad numbers they may carry, the click that asks
// for a riddle, the view that picks the drawn lanterns, and the answer line's place.
#include <gtest/gtest.h>

#include "base/byte_order.h"
#include "features/events/guess_light_handler.h"
#include "features/events/question_file_format.h"
#include "features/events/stitch_quiz.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Gives the helpers the key of the riddle file's kind, the same table entry for writing fields
// throughout.
const QuizFileKind& kRiddles = kQuizFileKinds[1];

// Builds one scrambled field of width + 1 bytes. The length byte stays plain and holds the text's
// own size, even where the text is cut to the width.
std::string Field(std::string_view text, size_t width) {
  std::string field(width + 1, '\0');
  field[0] = char(text.size());
  // Replaces as many bytes as it puts in, so the field keeps its size and the next one starts
  // where the reader looks for it.
  field.replace(1, std::min(text.size(), width), ScrambleQuizText(text.substr(0, width), kRiddles.key));
  return field;
}

// Question, answer and three more fields of the third size, filled with "x".
std::string Record(std::string_view question, std::string_view answer) {
  std::string record = Field(question, kQuestionTextSizes[0]) + Field(answer, kQuestionTextSizes[1]);
  for (int k = 0; k < 3; ++k) record += Field("x", kQuestionTextSizes[2]);
  return record;
}

// The count is independent of the records passed, which lets a test name five and supply two, or
// write -1.
std::string RiddleFile(int32_t count, const std::vector<std::string>& records) {
  std::string file;
  AppendLe32(file, uint32_t(count));
  for (const std::string& r : records) file += r;
  return file;
}

// Packs the values as 16-bit words, low byte first: 500 becomes F4 01.
std::string Words(std::initializer_list<uint16_t> values) {
  std::string data;
  for (uint16_t v : values) data += std::string{char(v & 0xFF), char(v >> 8)};
  return data;
}

class GuessLightTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // DataRoot is a global, so it is saved here and put back in TearDown; otherwise later tests
    // would look for their data in this test's directory.
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    dir_.Write("dat/lightQAs.dat",
               RiddleFile(3, {Record("一口咬掉牛尾巴", "告"), Record(std::string(40, 'r'), "ans"),
                              Record("q3", "a3")}));
    MapCtrl.Create();
    // Creating the handler reads the riddle file, so the file and DataRoot must be in place before
    // this line.
    TVorn_GuessLightHandler::Create();
  }
  void TearDown() override {
    TVorn_GuessLightHandler::ClearLights();
    MapCtrl.Free();
    DataRoot = savedRoot_;
    ItemUseTest::TearDown();
  }
  // Lanterns are numbered from 1 to 20, not from 0.
  TVorn_GuessLight& Light(int32_t n) { return *GuessLightHandler->Light(n); }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(GuessLightTest, TheRiddleFileIsReadUnscrambledAndAShortOneReadsTheRecordsPresent) {
  ASSERT_EQ(GuessLightHandler->riddles.size(), 3u);
  EXPECT_EQ(GuessLightHandler->riddles[0].question, "一口咬掉牛尾巴");
  EXPECT_EQ(GuessLightHandler->riddles[0].answers[0], "告");
  const std::string whole = RiddleFile(5, {Record("a", "b"), Record("c", "d")});
  const struct {
    std::string bytes;
    size_t riddles;
  } cases[] = {
      {"", 0},
      {"\x01\x00", 0},                                           // no count
      {whole, 2},                                                // five named, two present
      {whole.substr(0, whole.size() - 1), 1},                    // the second cut
      {RiddleFile(-1, {Record("a", "b")}), 0},                   // a negative count
      {RiddleFile(1, {std::string(225, char(0xFF))}), 1},        // lengths beyond the fields
  };
  for (const auto& c : cases) {
    dir_.Write("dat/lightQAs.dat", c.bytes);
    // The old handler is cleared first, so that creating it again reads the file just written.
    TVorn_GuessLightHandler::ClearLights();
    TVorn_GuessLightHandler::Create();
    EXPECT_EQ(GuessLightHandler->riddles.size(), c.riddles);
  }
  // The handler still holds the last case, whose length bytes are all 255. The texts come out cut
  // to the widths of their fields.
  EXPECT_EQ(GuessLightHandler->riddles[0].question.size(), kQuestionTextSizes[0]);
  EXPECT_EQ(GuessLightHandler->riddles[0].answers[0].size(), kQuestionTextSizes[1]);
}

TEST_F(GuessLightTest, TheLanternsStandAtTheirPlacesAndAnAnsweredOneShowsNoMarker) {
  EXPECT_EQ(Light(1).x, 103);
  EXPECT_EQ(Light(20).y, 945);
  // The words go to the lanterns in order from 1: 0 marks lantern 1 as answered, and 2 gives
  // lantern 2 the second riddle, since riddle numbers count from 1.
  GuessLightHandler->SetAllLights(Words({0, 2}) + "\x03");  // an odd last byte is no entry
  EXPECT_EQ(Light(1).active, 0);
  EXPECT_EQ(Light(1).riddle, "已被答过！");
  EXPECT_EQ(Light(2).active, 1);
  EXPECT_EQ(Light(2).riddle, std::string(40, 'r'));
  EXPECT_EQ(Light(3).riddle, "");  // beyond the data: unchanged
  EXPECT_EQ(Light(3).active, 1);
}

// Lanterns outside 1..20 and riddles the file does not hold are ignored; nothing is read
// outside the lists.
TEST_F(GuessLightTest, BadLanternAndRiddleNumbersAreIgnored) {
  // A marker text that no riddle has, so a wrong write to lantern 5 would show.
  Light(5).riddle = "kept";
  // Five words reach lanterns 1 to 5, and 99 falls on lantern 5. The file holds only three
  // riddles.
  GuessLightHandler->SetAllLights(Words({9, 9, 9, 9, 99}));
  EXPECT_EQ(Light(5).riddle, "kept");
  const struct {
    uint8_t lantern;
    uint16_t question;
  } sets[] = {{0, 1}, {21, 1}, {255, 1}, {5, 0}, {5, 4}};
  // Three lantern numbers outside the range, then a good lantern with riddles 0 and 4, the numbers
  // just outside 1 to 3.
  for (const auto& c : sets) GuessLightHandler->SetLight(c.lantern, c.question);
  EXPECT_EQ(Light(5).riddle, "kept");
  GuessLightHandler->DisableLight(21);
  GuessLightHandler->DisableLight(0);
  // A solved record is seven bytes: the lantern, the solver's id in four bytes and the prize item
  // in two. Only the lantern number is bad here.
  std::string answered{char(21)};
  AppendLe32(answered, uint32_t(ItemUseTest::kOwnId));
  answered += Words({1});
  GuessLightHandler->LightAnswered(answered);
  // Names the valid lantern 5 but ends after two bytes, so it must be dropped whole; the loop
  // below finds the lantern still lit.
  GuessLightHandler->LightAnswered("\x05\x01");
  EXPECT_TRUE(Notices().empty());
  for (int32_t n = 1; n <= 20; ++n) EXPECT_EQ(Light(n).active, 1) << n;
}

TEST_F(GuessLightTest, ASolvedLanternShowsItsAnswerSolverAndPrizeAndTellsTheOwnSolver) {
  Define(500, 18).SetName("灯笼奖");
  // The record carries no answer text. The answer shown comes from the riddle set here, so this
  // must happen before the lantern is solved.
  GuessLightHandler->SetLight(4, 1);
  // The solver arrives as an id only, and the name shown is taken from the man with that id.
  ManManager->GetMan(ManManager->AddMan(77))->SetPlayerName("李四");
  std::string record{char(4)};
  AppendLe32(record, 77);
  record += Words({500});
  GuessLightHandler->LightAnswered(record);
  EXPECT_EQ(Light(4).active, 0);
  EXPECT_EQ(Light(4).answer, "告");
  EXPECT_EQ(Light(4).solver, "李四");
  EXPECT_EQ(Light(4).prize, "灯笼奖");
  EXPECT_TRUE(Notices().empty());
  // The record is reused: byte 0 becomes lantern 6 and the four bytes after it the own id, while
  // the prize word at the end stays 500.
  record[0] = 6;
  // The own role must carry this id to be recognised as the solver; for man 77 above no notice
  // appeared.
  wb_Role1->roleId = kOwnId;
  StoreLe32(record.data() + 1, uint32_t(kOwnId));
  GuessLightHandler->SetLight(6, 3);
  GuessLightHandler->LightAnswered(record);
  EXPECT_EQ(Notices(), Strings{"获得奖品：灯笼奖"});
}

// Two clicks are refused for different reasons, lantern 2 because it is out and lantern 3 because
// a riddle is open. Neither changes currentLight, which is set once a request goes out.
TEST_F(GuessLightTest, AClickAsksOnlyForAnActiveLanternWhileNoRiddleIsOpen) {
  GuessLightHandler->DisableLight(2);
  GuessLightClicked(Light(2));
  GuessLightHandler->busy = 1;
  GuessLightClicked(Light(3));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GuessLightHandler->currentLight, 0);
  GuessLightHandler->busy = 0;
  GuessLightClicked(Light(3));
  EXPECT_EQ(Sent(), Strings{"94 0F 03"});
  EXPECT_EQ(GuessLightHandler->currentLight, 3);
}

TEST_F(GuessLightTest, OnlyMap2808DrawsTheLanternsInTheView) {
  SceneCtrl->mapNumber = 2807;
  MapCtrl->ClearDrawList();
  GuessLightHandler->QueueVisibleLights(0, 300);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
  // The same view is queued again, so the map number alone makes the difference between no
  // lanterns and eight.
  SceneCtrl->mapNumber = 2808;
  GuessLightHandler->QueueVisibleLights(0, 300);
  // Lanterns 1..8 lie within x -95..895 and y 96..1044; 9 stands at x 928.
  EXPECT_EQ(MapCtrl->DrawCount(), 8);
  EXPECT_EQ(MapCtrl->DrawItem(0).Kind, MapObjectKind::kGuessLight);
  TVorn_GuessLightHandler::ClearLights();
  EXPECT_FALSE(GuessLightHandler);
  MapCtrl->ClearDrawList();
}

TEST_F(GuessLightTest, AFortyByteRiddlePutsTheAnswerSixtyPixelsBelowIt) {
  // Riddle 2 is the text of forty letters; riddle 3 has two, and its answer moves up to 20 pixels.
  GuessLightHandler->SetLight(1, 2);
  EXPECT_EQ(Light(1).AnswerOffset() - 40, 60);
  GuessLightHandler->SetLight(1, 3);
  EXPECT_EQ(Light(1).AnswerOffset() - 40, 20);
}

// An answered entry holds no riddle record any more: a later solved record shows no answer.
TEST_F(GuessLightTest, AnAnsweredEntryForgetsItsRiddleRecord) {
  GuessLightHandler->SetLight(1, 2);
  // A single 0 word reaches lantern 1 only and takes away the riddle number as well as the riddle
  // text.
  GuessLightHandler->SetAllLights(Words({0}));
  EXPECT_EQ(Light(1).questionNumber, 0);
  std::string record{char(1)};
  AppendLe32(record, 77);
  record += Words({500});
  // With the riddle number at 0 there is no record to take the answer from, so the answer stays
  // empty and the answered text remains.
  GuessLightHandler->LightAnswered(record);
  EXPECT_EQ(Light(1).riddle, "已被答过！");
  EXPECT_EQ(Light(1).answer, "");
}

// The riddle quiz of the lantern asked for shows that lantern's riddle, holds the other
// lanterns' clicks while open, answers for the lantern and frees the clicks when it closes.
TEST_F(GuessLightTest, TheRiddleQuizOfALanternShowsItsRiddleAndHoldsClicksWhileOpen) {
  // Lantern 1 gets riddle 3, lantern 2 riddle 1 and lantern 3 riddle 2, so mixing up lantern and
  // riddle numbers would show the wrong text.
  GuessLightHandler->SetAllLights(Words({3, 1, 2}));
  GuessLightClicked(Light(3));
  EXPECT_EQ(Sent(), Strings{"94 0F 03"});
  // The click before this made lantern 3 the current one, and the quiz takes its riddle from
  // there, so the order of the two calls matters.
  OpenStitchQuiz(2, "\x01", false);
  ASSERT_TRUE(StitchQA);
  EXPECT_EQ(StitchQA->Questions.at(0).question, std::string(40, 'r'));
  EXPECT_EQ(GuessLightHandler->busy, 1);
  GuessLightClicked(Light(1));
  EXPECT_TRUE(Sent().empty()) << "no request while the riddle is open";
  // Confirming sends the answer with lantern number 03, closes the quiz and clears busy, after
  // which lantern 1 can be asked for.
  StitchQA->Confirm();
  EXPECT_EQ(Sent(), Strings{"94 10 03 0B"});
  EXPECT_FALSE(StitchQA);
  EXPECT_EQ(GuessLightHandler->busy, 0);
  GuessLightClicked(Light(1));
  EXPECT_EQ(Sent(), Strings{"94 0F 01"});
}

}  // namespace
