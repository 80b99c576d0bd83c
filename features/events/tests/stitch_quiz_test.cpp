// The timed quiz: where the answers land, which questions a type-1 quiz draws, the requests of
// every type for a right, wrong, missing and timed-out answer, and the refusals of bad files and
// bad server data.
#include "features/events/stitch_quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "features/events/guess_light_handler.h"
#include "features/events/question_file_format.h"
#include "features/events/quiz_questions.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "ui/form_drop.h"
#include "ui/wb_button.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// The own id enters the answer position worked out from a server code, so CodeFor and the quiz
// must use the same one.
constexpr int32_t kOwnId = 4001;
// "None of the above" and "all of the above": answers that make sense only below the others, so
// drawing and arranging treat them apart.
const std::string kNone = "以上皆非", kAll = "以上皆是";

// The first answer is the right one and the other three are wrong, as in the files.
QuestionRecord Record(const std::string& a1, const std::string& a4 = "A4") {
  return {"Q", {a1, "A2", "A3", a4}};
}

// Builds one record as the file stores it: a length byte and the scrambled text at each offset,
// with zeros after it. The question has room for 100 bytes and each answer for 30, so a record is
// 101 + 4 * 31 = 225 bytes. Texts must fit their fields, as nothing here cuts them.
std::string RecordBytes(const QuestionRecord& r, uint8_t key) {
  std::string bytes(kQuestionRecordSize, '\0');
  const std::string texts[] = {r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3]};
  for (size_t i = 0; i < 5; ++i) {
    bytes[kQuestionTextOffsets[i]] = char(texts[i].size());
    bytes.replace(kQuestionTextOffsets[i] + 1, texts[i].size(), ScrambleQuizText(texts[i], key));
  }
  return bytes;
}

std::string FileOf(const std::vector<QuestionRecord>& records, uint8_t key, int32_t count) {
  std::string file(4, '\0');
  // The count is four bytes, low byte first, so 60 becomes 3C 00 00 00. It is given apart from the
  // records so that a test can make the two disagree; -5 is written as FB FF FF FF.
  for (int i = 0; i < 4; ++i) file[size_t(i)] = char(uint32_t(count) >> (8 * i));
  for (const QuestionRecord& r : records) file += RecordBytes(r, key);
  return file;
}

// Runs quizzes from question files written to a temporary folder, with DataRoot pointed at it. A
// test writes a file, starts the quiz with the bytes a server would send, then answers or lets
// time pass and compares the requests. The log goes to the same folder, so refusals can be read
// back.
class StitchQuizTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    ManManager.Create(kOwnId).AddOwnMan();
    // Lantern 7, asked for, holds riddle 2.
    TVorn_GuessLightHandler::Create();
    GuessLightHandler->currentLight = 7;
    // A type-2 quiz gets no question number in its data; it takes this 2 from the lantern, and the
    // lantern's 7 comes back in its request.
    GuessLightHandler->Light(7)->questionNumber = 2;
    ClientLogFile.Create().SetFileName((dir_ / "client.log"), false, "");
    ClientLogFile->Open();
    // A fixed seed makes the draws and shuffles repeat from run to run.
    SeedSharedRandom(7);
    wb_NowTime = 50000;
  }
  void TearDown() override {
    // The root, the clock and the lanterns outlive a test, so they are put back for the next one.
    DataRoot = savedRoot_;
    wb_NowTime = 0;
    TVorn_GuessLightHandler::ClearLights();
    ListProcedureTest::TearDown();
  }
  // The file of a type with numbered questions "Q<n>" whose right answer is "R<n>".
  void WriteFile(uint8_t type, int32_t records, int32_t count = -1) {
    std::vector<QuestionRecord> list;
    for (int32_t n = 1; n <= records; ++n) {
      list.push_back({"Q" + std::to_string(n), {"R" + std::to_string(n), "W2", "W3", "W4"}});
    }
    // Types count from 1 and the table from 0, so this must not be called with type 0.
    const QuizFileKind& kind = kQuizFileKinds[type - 1];
    std::string name = kind.file;
    // The table's names use backslashes, while the temporary folder is written with forward
    // slashes.
    std::replace(name.begin(), name.end(), '\\', '/');
    // A negative count means "as many as the records", so a file with a truly negative count has
    // to be built with FileOf.
    dir_.Write(name, FileOf(list, kind.key, count < 0 ? records : count));
  }
  // The code whose expected position is p for the own ids.
  static char CodeFor(uint8_t p) {
    // Trying the codes 1 to 10 finds a fitting one without repeating the position formula here.
    for (uint8_t code = 1; code <= 10; ++code) {
      if (QuizAnswerPosition(code, 0, kOwnId) == p) return char(code);
    }
    ADD_FAILURE() << "no code for " << int(p);
    return 0;
  }
  // Returns null when the quiz was refused, so callers check it before use.
  TVorn_StitchQA* Start(uint8_t type, const std::string& data) {
    OpenStitchQuiz(type, data, false);
    return StitchQA.get();
  }
  // The box that shows the question's right answer.
  static int8_t RightBox(const TVorn_StitchQA& q) {
    const QuestionRecord& shown = q.Questions[q.Answered];
    for (int8_t i = 0; i < 4; ++i) {
      // Relies on WriteFile's names, where only the right answer starts with R; the answers made
      // by Record would not be found.
      if (shown.answers[size_t(i)][0] == 'R') return i;
    }
    return -1;
  }
  std::string Log() const {
    std::string log;
    platform::ReadWholeFile((dir_ / "client.log"), log);
    return log;
  }

  TempDir dir_;
  std::string savedRoot_;
};

TEST(QuizAnswers, TheRightAnswerGoesToItsBoxAndTheWrongOnesFillTheRest) {
  const struct {
    QuestionRecord record;
    uint8_t position, type;
    // Positions count from 1. Plain wrong answers follow the right one in order and wrap round:
    // with position 2, A2 and A3 take boxes 3 and 4 and A4 takes box 1. An "above" answer instead
    // takes the lowest box the right answer leaves free, and the boxes left over get A3, then A2,
    // from the top. With position 4 it thus stands third, above A1.
    Strings shown;
  } cases[] = {
      {Record("A1"), 2, 5, {"A4", "A1", "A2", "A3"}},
      {Record("A1"), 1, 5, {"A1", "A2", "A3", "A4"}},
      {Record("A1"), 3, 5, {"A3", "A4", "A1", "A2"}},
      {Record("A1"), 4, 5, {"A2", "A3", "A4", "A1"}},
      {Record("A1", kAll), 1, 3, {"A1", "A3", "A2", kAll}},
      {Record("A1", kNone), 2, 5, {"A3", "A1", "A2", kNone}},
      {Record("A1", kAll), 4, 1, {"A3", "A2", kAll, "A1"}},
  };
  for (const auto& c : cases) {
    const QuestionRecord shown = ArrangeAnswers(c.record, c.position, c.type);
    EXPECT_EQ(Strings(shown.answers.begin(), shown.answers.end()), c.shown)
        << "position " << int(c.position) << " type " << int(c.type);
  }
}

TEST(QuizAnswers, ARandomOrderStillShowsEveryAnswerOnce) {
  SeedSharedRandom(3);
  for (uint8_t p = 1; p <= 4; ++p) {
    const QuestionRecord shown = ArrangeAnswers(Record("A1"), p, 1);
    EXPECT_EQ(shown.answers[p - 1], "A1");
    // Four different texts in four boxes mean that the shuffle lost none and repeated none.
    EXPECT_EQ(std::set<std::string>(shown.answers.begin(), shown.answers.end()).size(), 4u);
  }
}

TEST(QuizDraw, AboveAnswersOnlyLandWhereTheirRulesAllow) {
  std::vector<QuestionRecord> records;
  for (int i = 0; i < 60; ++i) {
    // Records 0 to 9 have an "above" as their last wrong answer, 10 to 19 have one as the right
    // answer, and the other 40 fit any position.
    records.push_back(i < 10 ? Record("R", kNone) : i < 20 ? Record(kAll) : Record("R"));
  }
  SeedSharedRandom(11);
  // Half the slots want the right answer last, so both rules are put to use: the first ten records
  // are barred from these slots, and the second ten from the rest.
  const std::vector<uint8_t> positions = {4, 4, 4, 4, 4, 1, 2, 3, 1, 2};
  const auto chosen = ChooseQuizQuestions(records, positions);
  ASSERT_TRUE(chosen);
  ASSERT_EQ(chosen->size(), 10u);
  // A set as large as the list shows that no question was drawn twice.
  EXPECT_EQ(std::set<size_t>(chosen->begin(), chosen->end()).size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    const size_t q = (*chosen)[i];
    if (q < 10)
      EXPECT_NE(positions[i], 4) << "a last-answer 'above' only where the right is not last";
    if (q >= 10 && q < 20) EXPECT_EQ(positions[i], 4) << "a right 'above' only last";
  }
}

TEST(QuizDraw, ASlotNoRecordFitsOrAShortFileRefuses) {
  std::vector<QuestionRecord> aboveOnly(60, Record(kAll));
  // Slot 4 could be filled, but position 1 cannot take a right "above", and one unfilled slot
  // refuses the whole draw.
  EXPECT_FALSE(ChooseQuizQuestions(aboveOnly, {4, 1}));
  EXPECT_FALSE(ChooseQuizQuestions(std::vector<QuestionRecord>(59, Record("R")), {1}));
  EXPECT_TRUE(ChooseQuizQuestions(std::vector<QuestionRecord>(60, Record("R")), {1, 2}));
  std::vector<QuestionRecord> firstFits(60, Record(kAll));
  // Only record 0 fits position 1, so the draw has a single possible result.
  firstFits[0] = Record("R");
  EXPECT_EQ(ChooseQuizQuestions(firstFits, {1}).value_or(std::vector<size_t>{}),
            std::vector<size_t>{0})
      << "record 0 is drawn too";
}

TEST_F(StitchQuizTest, TypeOneWrongAtOnceSendsTenZeros) {
  WriteFile(1, 60);
  TVorn_StitchQA* quiz = Start(1, std::string(10, CodeFor(3)));
  ASSERT_TRUE(quiz);
  EXPECT_EQ(MenuHandler->Modal, quiz);
  // The box after the right one, wrapping from 3 to 0, is wrong wherever the right one lies. Here
  // the right box is index 2, so 3 is chosen.
  quiz->Selected = int8_t((RightBox(*quiz) + 1) % 4);
  quiz->Confirm();
  EXPECT_EQ(TakeSent(), Strings{"\x94\x0E"s + std::string(10, '\0')});
  EXPECT_FALSE(StitchQA);
}

TEST_F(StitchQuizTest, TypeOneRightAnswersAdvanceAndTheTenthSendsThePositions) {
  WriteFile(1, 60);
  std::string codes;
  // Gives the wanted positions 1, 2, 3, 4, 1, 2 and so on, which puts the right answers in boxes
  // 0, 1, 2, 3, 0, 1.
  for (uint8_t i = 0; i < 10; ++i) codes += CodeFor(uint8_t(i % 4 + 1));
  TVorn_StitchQA* quiz = Start(1, codes);
  ASSERT_TRUE(quiz);
  for (int i = 0; i < 9; ++i) {
    // Lowered so that the check for 15 below proves that an answer restarts the countdown.
    quiz->SecondsLeft = 3;
    quiz->Selected = RightBox(*quiz);
    EXPECT_EQ(quiz->Selected, i % 4) << "the right answer where the server wants it";
    quiz->Confirm();
    EXPECT_EQ(quiz->Answered, i + 1);
    EXPECT_EQ(quiz->SecondsLeft, 15);
    EXPECT_EQ(quiz->Selected, TVorn_StitchQA::kNoAnswer);
  }
  // Nine right answers send nothing; the single request goes out with the tenth and lists all ten
  // positions.
  EXPECT_TRUE(Sent().empty());
  quiz->Selected = RightBox(*quiz);
  quiz->Confirm();
  EXPECT_EQ(TakeSent(), Strings{"\x94\x0E\x01\x02\x03\x04\x01\x02\x03\x04\x01\x02"s});
}

TEST_F(StitchQuizTest, TypeOneWrongLaterKeepsTheRightOnesAndOkWithoutABoxIsWrong) {
  WriteFile(1, 60);
  TVorn_StitchQA* quiz = Start(1, std::string(10, CodeFor(2)));
  ASSERT_TRUE(quiz);
  quiz->Selected = RightBox(*quiz);
  quiz->Confirm();
  quiz->Confirm();  // no box chosen
  // The first answer's position 2 is kept, and the failed question and the eight never reached are
  // zeros. Moving on had cleared the choice, so the second Confirm had none.
  EXPECT_EQ(TakeSent(), Strings{"\x94\x0E\x02"s + std::string(9, '\0')});
}

TEST_F(StitchQuizTest, OkWithoutABoxSendsElevenForTypesTwoToSeven) {
  const struct {
    uint8_t type;
    // From type 3 on, the data is a question number of two bytes, low byte first, and a byte for
    // the position. Type 2 gets that last byte alone. In the requests 0B is 11, the value for no
    // choice, and type 2 puts the lantern's 07 before it.
    std::string data, sent;
  } cases[] = {
      {2, std::string(1, CodeFor(1)), "\x94\x10\x07\x0B"s},
      {3, "\x02\x00"s + CodeFor(1), "\x98\x5D\x0B"s},
      {4, "\x02\x00"s + CodeFor(1), "\x98\xAB\x0B"s},
      {5, "\x02\x00\x02"s, "\x98\xAC\x0B"s},
      {6, "\x02\x00"s + CodeFor(1), "\x98\xB2\x0B"s},
      {7, "\x02\x00"s + CodeFor(1), "\x98\xB4\x0B"s},
  };
  for (const auto& c : cases) {
    WriteFile(c.type, 3);
    TVorn_StitchQA* quiz = Start(c.type, c.data);
    ASSERT_TRUE(quiz) << int(c.type);
    EXPECT_EQ(quiz->Questions.at(0).question, "Q2") << "question number 2 is record 1";
    EXPECT_EQ(GuessLightHandler->busy, c.type == 2 ? 1 : 0) << "busy while the riddle shows";
    quiz->Confirm();
    EXPECT_EQ(TakeSent(), Strings{c.sent}) << int(c.type);
    EXPECT_FALSE(StitchQA);
    EXPECT_EQ(GuessLightHandler->busy, 0);
  }
}

TEST_F(StitchQuizTest, TypeFiveTakesThePositionItselfAndShowsFourOneTwoThree) {
  WriteFile(5, 3);
  // The last byte is 2 and is used as it stands, without the own id, so R1 goes to the second box
  // and W4 wraps round to the first.
  TVorn_StitchQA* quiz = Start(5, "\x01\x00\x02"s);
  ASSERT_TRUE(quiz);
  EXPECT_EQ(Strings(quiz->Questions[0].answers.begin(), quiz->Questions[0].answers.end()),
            (Strings{"W4", "R1", "W2", "W3"}));
}

TEST_F(StitchQuizTest, TheTimeoutGivesUpAndSaysSo) {
  const struct {
    uint8_t type;
    // Running out of time differs from pressing OK without a choice: type 2 sends 0 and type 3
    // sends 5, where OK sends 11 for both.
    std::string data, sent;
  } cases[] = {
      {1, std::string(10, CodeFor(1)), "\x94\x0E"s + std::string(10, '\0')},
      {2, std::string(1, CodeFor(1)), "\x94\x10\x07\x00"s},
      {3, "\x01\x00"s + CodeFor(1), "\x98\x5D\x05"s},
  };
  for (const auto& c : cases) {
    // Type 1 refuses files below 60 records, so all three types get that many.
    WriteFile(c.type, 60);
    TVorn_StitchQA* quiz = Start(c.type, c.data);
    ASSERT_TRUE(quiz);
    // Read once before the loop, as the countdown lowers the field while the loop runs.
    const uint8_t seconds = quiz->SecondsLeft;
    for (uint8_t s = 0; s < seconds; ++s) {
      // Checked before each step, so a request that came even one second early would fail here.
      EXPECT_TRUE(Sent().empty()) << "after " << int(s) << " s";
      wb_NowTime += 1001;
      Frame();
    }
    EXPECT_EQ(TakeSent(), Strings{c.sent}) << int(c.type);
    EXPECT_EQ(TakeNotices(), Strings{"时间到！请多加练习..."});
    EXPECT_FALSE(StitchQA);
    MenuHandler->Tick();  // the window freed
  }
}

TEST_F(StitchQuizTest, ABoxClickChoosesAndAClickElsewhereChangesNothing) {
  WriteFile(3, 3);
  TVorn_StitchQA* quiz = Start(3, "\x01\x00\x01"s);
  ASSERT_TRUE(quiz);
  const struct {
    int32_t x, y;  // in the window
    // Each box takes clicks for x from 38 to 549 and for 32 rows, 150 to 181 for the first. The
    // next starts at 185, so 182 falls in the gap. The fourth ends at 150 + 105 + 31 = 286, and
    // 290 is below them all.
    int8_t chosen;
  } cases[] = {
      {38, 150, 0},
      {549, 181, 0},
      {37, 150, TVorn_StitchQA::kNoAnswer},
      {550, 160, TVorn_StitchQA::kNoAnswer},
      {40, 149, TVorn_StitchQA::kNoAnswer},
      {40, 182, TVorn_StitchQA::kNoAnswer},
      {40, 185, 1},
      {300, 150 + 35 * 3 + 31, 3},
      {40, 150 + 35 * 4, TVorn_StitchQA::kNoAnswer},
  };
  for (const auto& c : cases) {
    // Cleared before every click, so that a miss shows as no answer and not as the previous case's
    // box.
    quiz->Selected = TVorn_StitchQA::kNoAnswer;
    quiz->MouseDown(0, quiz->Left + c.x, quiz->Top + c.y);
    EXPECT_EQ(quiz->Selected, c.chosen) << c.x << "," << c.y;
  }
  quiz->MouseDown(0, quiz->Left + 40, quiz->Top + 150 + 35 * 2);
  quiz->MouseDown(0, quiz->Left + 10, quiz->Top + 150);
  EXPECT_EQ(quiz->Selected, 2) << "a click outside keeps the choice";
}

TEST_F(StitchQuizTest, BadFilesAndBadDataRefuseTheQuizAndSendNothing) {
  const struct {
    const char* what;
    uint8_t type;
    int32_t records;
    // Each case breaks one condition: the file, its size, the length of the data, the question
    // number or the type. Question numbers count from 1, so 0 is refused as well as 6 of 5. "No
    // riddle" has one record while the lantern asks for number 2.
    std::string data;
  } cases[] = {
      {"no file", 4, 0, "\x01\x00\x01"s},
      {"59 records", 1, 59, std::string(10, '\x01')},
      {"nine codes", 1, 60, std::string(9, '\x01')},
      {"eleven codes", 1, 60, std::string(11, '\x01')},
      {"two codes", 2, 5, "\x01\x01"s},
      {"question 0", 3, 5, "\x00\x00\x01"s},
      {"question 6 of 5", 6, 5, "\x06\x00\x01"s},
      {"short data", 7, 5, "\x01\x00"s},
      {"no riddle", 2, 1, "\x01"s},
      {"type 0", 0, 0, "\x01"s},
      {"type 8", 8, 0, "\x01\x00\x01"s},
  };
  for (const auto& c : cases) {
    if (c.records > 0) WriteFile(c.type, c.records);
    EXPECT_FALSE(RegisteredForm(StitchQA).StartQuiz(c.type, c.data)) << c.what;
    // A refused start must also close the window made for it, or an empty quiz would stay open and
    // modal.
    EXPECT_FALSE(StitchQA) << c.what;
    EXPECT_FALSE(MenuHandler->Modal) << c.what;
    EXPECT_TRUE(Sent().empty()) << c.what;
  }
  EXPECT_NE(Log().find("TVorn_StitchQA.StartQuiz(type=4): no file"), std::string::npos);
  EXPECT_NE(Log().find("9 data bytes, 10 wanted"), std::string::npos);
  EXPECT_NE(Log().find("StartQuiz(type=8): no such quiz"), std::string::npos);
  WriteFile(6, 5);
  EXPECT_TRUE(RegisteredForm(StitchQA).StartQuiz(6, "\x05\x00\x01"s)) << "the last question";
}

TEST_F(StitchQuizTest, ANewQuizOfKindsFiveToSevenReplacesTheOpenOne) {
  WriteFile(5, 3);
  WriteFile(3, 3);
  TVorn_StitchQA* first = Start(3, "\x01\x00\x01"s);
  OpenStitchQuiz(3, "\x02\x00\x01"s, false);
  // Comparing the pointers shows that the second call left the open quiz alone.
  EXPECT_EQ(StitchQA.get(), first) << "kind 3 waits for the open quiz";
  OpenStitchQuiz(5, "\x02\x00\x01"s, true);
  ASSERT_TRUE(StitchQA);
  EXPECT_NE(StitchQA.get(), first);
  EXPECT_EQ(StitchQA->Type, 5);
  EXPECT_FALSE(MenuHandler->IsRegistered(first));
  // The replaced quiz goes without sending an answer, not even one for giving up.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StitchQuizTest, CutAndDamagedFilesKeepTheirWholeRecordsAndLog) {
  std::vector<QuestionRecord> records = {Record("A1"), Record("B1"), Record("C1")};
  const uint8_t key = 0x44;
  const std::string whole = FileOf(records, key, 3);
  const struct {
    const char* what;
    std::string bytes;
    size_t kept;
    bool logged;
  } cases[] = {
      {"whole", whole, 3, false},
      {"count below the records", FileOf(records, key, 2), 2, false},
      {"cut in the third record", whole.substr(0, 4 + 225 * 2 + 100), 2, true},
      {"cut in the count", whole.substr(0, 3), 0, true},
      {"count beyond", FileOf(records, key, 1000000), 3, true},
      {"negative count", FileOf(records, key, -5), 0, true},
  };
  for (const auto& c : cases) {
    dir_.Write("dat/q.dat", c.bytes);
    // The log grows from case to case, so a new entry is seen by its size and not by its text.
    const size_t before = Log().size();
    std::vector<QuestionRecord> read;
    // Damage still returns true with whatever could be read; a missing file returns false.
    EXPECT_TRUE(LoadQuestionFile("dat\\q.dat", key, read)) << c.what;
    EXPECT_EQ(read.size(), c.kept) << c.what;
    EXPECT_EQ(Log().size() > before, c.logged) << c.what;
  }
  std::vector<QuestionRecord> read;
  EXPECT_FALSE(LoadQuestionFile("dat\\none.dat", key, read));
}

TEST(QuestionRecords, LengthsBeyondTheirFieldsAreCutAndTextsUnscrambled) {
  std::string bytes = RecordBytes({"问题", {"甲", "乙", "丙", "丁"}}, 0x21);
  EXPECT_EQ(UnscrambleQuizText(bytes, 0x21).answers[3], "丁");
  // Byte 101 is the first answer's length, right after the question's 1 + 100 bytes. The false
  // lengths 255 and 200 must be cut to the fields' 30 and 100.
  bytes[101] = char(255);
  bytes[0] = char(200);
  const QuestionRecord cut = UnscrambleQuizText(bytes, 0x21);
  EXPECT_EQ(cut.answers[0].size(), 30u);
  EXPECT_EQ(cut.question.size(), 100u);
  // The second answer starts at 101 + 31 = 132, past the 120 bytes kept, so it comes out empty.
  EXPECT_EQ(UnscrambleQuizText(bytes.substr(0, 120), 0x21).answers[1], "") << "a short record";
}

TEST(QuestionRecords, FuzzedRecordsNeverReadOutside) {
  SeedSharedRandom(5);
  for (int round = 0; round < 300; ++round) {
    // The lengths vary around the 225 of a whole record, so records can end within any field, and
    // the random length bytes often claim more than a field holds.
    std::string bytes(size_t(SharedRandom(260)), '\0');
    for (char& b : bytes) b = char(SharedRandom(256));
    const QuestionRecord r = UnscrambleQuizText(bytes, 0x5A);
    EXPECT_LE(r.question.size(), 100u);
    for (const std::string& a : r.answers) EXPECT_LE(a.size(), 30u);
  }
}

}  // namespace
