// Malformed work, rest, errand, game, miscellaneous and headquarters messages: each cut at every
// length is handled or dropped with a RangeError, never read past its end; the tick's guard
// logs each drop.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/post_office.h"
#include "games/board/dice_games.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/work_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"

namespace work_bad_input_test {

// Lies above 32767, so it survives only where ids are read as unsigned 16-bit values.
constexpr uint16_t kPiece = 40700;

// The payload does not include the code; Dispatch takes the two separately.
struct Message {
  uint8_t code;
  std::string payload;
};

// The 5 bytes of an item as the messages below embed it, starting with its id.
std::string Piece() {
  return Bytes().U16(kPiece).U16(1).U8(2).str();
}

// Each payload has to be complete, because the cutting test fails if a whole one is dropped. A
// code appears several times where its first byte selects different layouts, so a new layout needs
// its own entry.
std::vector<Message> WholeMessages() {
  return {
      {95, Bytes{1, 1}.str()},
      {95, Bytes{2, 1}.I32(5).str()},
      {100, Bytes().U16(kPiece).U8(1).U8(2).U8(3).I32(4).str()},
      {101, Bytes{1, 2}.I32(3).U8(1).U8(3).I32(0).str()},
      {102, Bytes().I32(9).U8(1).U16(kPiece).U8(2).I32(1).str()},
      {103, Bytes{1, 1, 2, 0}.str()},
      {105, Piece() + Bytes{3}.str()},
      {106, Bytes{1, 2, 3, 4, 5, 2}.str()},
      {108, Bytes{1}.U16(kPiece).U8(5).U8(2).U16(kPiece).U8(6).str()},
      {109, Bytes{1, 2, 3, 1, 4, 0, 2, 1, 5, 1}.str()},
      {139, Bytes().I32(20).str()},
      {73, Bytes{2}.Raw("Bo").Raw(Piece()).U8(1).Raw("C").Raw(Piece()).str()},
      {74, Bytes().I32(9).U16(1).Zeros(3).I32(5).str()},
      {77, Bytes{1}.I32(5).I32(6).str()},
      {77, Bytes{3}.I32(5).str()},
      {107, Piece() + Bytes{1}.str() + Piece() + Bytes{0}.str()},
      {154, Bytes{4, 1, 1}.Raw("t").I32(3).U8(1).U16(2).str()},
      {154, Bytes{1}.str()},
      {155, Bytes{1, 2, 3}.I32(9).str()},
      {164, Piece() + Bytes().I32(5).I32(6).str()},
      {165, Bytes().I32(7).str()},
      {171, Bytes{3}.I32(9).U8(1).U8(2).str()},
      {171, Bytes{10, 1}.I32(9).str()},
      {171, Bytes{1}.I32(9).str()},
      {171, Bytes{2}.I32(9).str()},
      {171, Bytes{4}.I32(9).str()},
      {171, Bytes{5}.I32(9).str()},
      {94, "t"},
      {116, Bytes{1}.str()},
      {125, Bytes().I32(5).U16(1).U16(2).str()},
      {127, Bytes{1}.U16(1).U16(2).Raw(Piece()).str()},
      {146, Bytes{0}.I32(3).U16(2).Raw("ab").str()},
      {148, Bytes().I32(3).U8(1).str()},
      {157, Bytes{6, 2}.U16(1).U16(2).str()},
      {169, Bytes{1}.Raw(std::string(20, 'a')).str()},
      {178, Bytes{1}.U16(1).U16(2).Raw(Piece()).Raw(Piece()).str()},
      {178, Bytes{3}.U16(1).U16(2).U16(3).I32(4).str()},
      {180, Bytes{1, 2, 1}.Raw("A").U64(3).str()},
      {180, Bytes{2, 2, 1}.U64(3).str()},
      {180, Bytes{3, 2}.U64(3).str()},
      {180, Bytes{4}.I32(1).I32(2).str()},
      {180, Bytes{5, 1, 1}.U16(2).str()},
      {180, Bytes{6, 1}.str()},
      {180, Bytes{7}.U16(1).Zeros(4).U8(3).U16(4).U16(5).str()},
      {180, Bytes{8, 1, 2, 3}.str()},
      {180, Bytes{9, 1, 0}.str()},
      {180, Bytes{10, 1, 0}.Raw(Piece()).U8(1).str()},
  };
}

class WorkBadInputTest : public WorkTest {
 protected:
  // Sets up what the messages rely on: the item's definition and the open post office, guard
  // window and dice games. Without the post office, for instance, message 77 is dropped whatever
  // its length.
  void SetUp() override {
    WorkTest::SetUp();
    DefineTestItem({.id = kPiece, .kind = 20});
    PostOfficeHandle.Create();
    BodyGaurdHandle.Create(uint8_t(NQV_BodyGaurdHandle::kWork));
    MultiDiceGame.Create();
    DiceGame.Create();
  }
};

TEST_F(WorkBadInputTest, EveryMessageCutAtEveryLengthIsHandledOrDroppedWithARangeError) {
  for (const Message& whole : WholeMessages()) {
    // The end is included, so the whole payload runs as well: 2 bytes give lengths 0, 1 and 2.
    // State carries over from one message to the next.
    for (size_t length = 0; length <= whole.payload.size(); ++length) {
      // Made again in case an earlier message has closed the game.
      if (!MultiDiceGame) MultiDiceGame.Create();
      try {
        Dispatch(whole.code, whole.payload.substr(0, length));
      } catch (const RangeError&) {
        // A cut message may be handled or dropped, but a drop at full length is a failure. Any
        // other kind of exception is not caught and fails the test.
        EXPECT_LT(length, whole.payload.size())
            << "whole message " << int(whole.code) << " dropped";
      }
    }
  }
}

// Out-of-range values and lists too long stop the message where they stand; the records
// before them were applied.
TEST_F(WorkBadInputTest, BadValuesAndOversizedListsAreDropped) {
  // 65536 is one more than an unsigned 16-bit amount can hold.
  EXPECT_THROW(Dispatch(101, Bytes{1, 2}.I32(65536).str()), RangeError);
  Bytes plots;
  // 21 complete records of 4 bytes, so it is the number of plots that stops the message and not a
  // missing byte.
  for (int i = 0; i < 21; ++i) plots.U8(1).U16(kPiece).U8(1);
  EXPECT_THROW(Dispatch(108, plots), RangeError);
  Bytes cabinet{10, 1, 0};
  for (int i = 0; i < 1002; ++i) cabinet.Raw(Piece()).U8(1);
  // Emptied so that the check below sees just the cabinet message, which clears the old list
  // before it reads the 1002 entries and fails before showing them.
  TakeCalls();
  EXPECT_THROW(Dispatch(180, cabinet), RangeError);
  EXPECT_TRUE(TakeCalls() == Strings{"ClearReceiveList"}) << "nothing shown for a cut list";
  EXPECT_THROW(Dispatch(155, Bytes{1, 2, 3}.I32(-2).str()), RangeError);
  // The first reward, 4, is whole; the second has 2 of its 4 bytes. The 4 is kept although the
  // message throws.
  EXPECT_THROW(Dispatch(77, Bytes{1}.I32(4).U16(3).str()), RangeError);
  EXPECT_EQ(PostOfficeHandle->Rewards, (std::vector<uint32_t>{4}));
}

TEST_F(WorkBadInputTest, TheGuardLogsEachDropAndHandlesTheNextMessage) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // With the post office gone, message 77 is dropped for that reason, which adds a different cause
  // to the log.
  PostOfficeHandle.Free();
  // DispatchLogged turns the RangeError into a log line, where Dispatch lets it through. Three
  // messages fail here, for the amount, the closed office and city 9; the last is good and must
  // still give its notice.
  DispatchLogged(101, Bytes{1, 2}.I32(65536).str());
  DispatchLogged(77, Bytes{1}.I32(5).str());
  DispatchLogged(180, Bytes{2, 9, 1}.U64(5).str());
  DispatchLogged(95, Bytes{1, 1}.str());
  // The name is taken while the log is open, and the file is read after the logs are closed.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(TakeNotices(), Strings{"过夜休息..."});
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* line :
       {"message 101, first byte 1 (6 bytes) dropped: message 101: amount beyond 16 bits",
        "message 77, first byte 1 (5 bytes) dropped: post-office jobs without the post office open",
        "message 180, first byte 2 (11 bytes) dropped: message 180: city outside 1..8"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  // One line for each of the three drops, and none for the message that was handled.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

}  // namespace work_bad_input_test
