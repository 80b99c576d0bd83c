// A dialogue battle shows its lines one by one, each for a time by its length, and gives the
// controls back after the first empty line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/tests/event_texts_fixture.h"

namespace {

// Keeps the order of the calls as well as their values: a hide is false, a show is true.
struct BarLog final : ChatPort {
  void ShowControlBarLater(bool shown) override { calls.push_back(shown); }
  std::vector<bool> calls;
};

class DialoguePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Text id n reads n bytes.
    MakeEventPackWithTexts(dir, {{4, std::string(4, 'x')},
                                 {10, std::string(10, 'x')},
                                 {20, std::string(20, 'x')}});
    bar = &LayerAnswer<ChatPort>(std::make_unique<BarLog>());
    fight = &BattleState.Create();
    BattleScreen.Create();
    // Kind 3 is one of the kinds that play a dialogue; the tests that want silence change it.
    fight->BattleKind = 3;
    fight->FieldWidth = 2000;
    fight->FieldHeight = 2000;
    // The line times are measured with this timer, so it starts from the fake clock's present.
    fight->TalkTimer.Reset();
    fight->PlayerCount = 1;
    fight->NpcCount = 1;
    fight->Players[0].InUse = 1;
    Human& speaker = fight->Npcs[0];
    speaker.InUse = 1;
    speaker.NpcKind = 900;
    speaker.PosX = 1500;
    speaker.PosY = 1200;
    // Comes after the counts and the InUse flags, so that the list is built with the speaker
    // already on the field.
    fight->RebuildFighterList();
  }
  void TearDown() override { FreeAllGlobals(); }
  uint8_t Held() const { return BattleScreen->GaugesHeld; }

  TempDir dir;
  FakeClock clock;
  BarLog* bar = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

// The expected times fit 800 ms plus 38 for each byte: 10 bytes give 800 + 380 = 1180, 20 bytes
// give 800 + 760 = 1560, and the empty line gives 800.
TEST_F(DialoguePacingTest, EachLineStaysByItsLengthAndTheControlsComeBackAfter) {
  fight->TalkLines[0] = {900, 10, {}};
  fight->TalkLines[1] = {900, 20, {}};
  fight->TalkLines[2] = {900, 0, {}};
  fight->PlayTalk();
  EXPECT_EQ(Held(), 1);
  EXPECT_EQ(bar->calls, std::vector<bool>{false});
  EXPECT_EQ(fight->TalkIndex, 0);
  // At exactly the line's time it still stands and one millisecond later the next one shows, so
  // the limit itself belongs to the line.
  for (const auto& [line, ms] : {std::pair{1, 1180}, {2, 1560}}) {
    clock.Advance(uint32_t(ms));
    fight->PlayTalk();
    EXPECT_EQ(fight->TalkIndex, line - 1) << "line " << line - 1 << " stays " << ms << " ms";
    clock.Advance(1);
    fight->PlayTalk();
    EXPECT_EQ(fight->TalkIndex, line);
  }
  // The empty line has a time of its own, and the controls stay held until it has passed.
  clock.Advance(800);
  fight->PlayTalk();
  EXPECT_EQ(Held(), 1);
  clock.Advance(1);
  fight->PlayTalk();
  EXPECT_EQ(Held(), 0);
  EXPECT_EQ(bar->calls, (std::vector<bool>{false, true}));
  clock.Advance(5000);
  fight->PlayTalk();
  EXPECT_EQ(bar->calls.size(), 2u) << "the ended dialogue stays ended";
}

TEST_F(DialoguePacingTest, TheViewTurnsToTheSpeaker) {
  // Centring by hand gives the offsets to compare with. They must not be 0, or a view that did not
  // move would pass as well.
  fight->CenterView(1500, 1200);
  const int32_t dx = fight->CentreDX, dy = fight->CentreDY;
  ASSERT_NE(dx, 0);
  fight->CentreDX = fight->CentreDY = 0;
  fight->TalkLines[0] = {900, 4, {}};
  fight->PlayTalk();
  EXPECT_EQ(fight->CentreDX, dx);
  EXPECT_EQ(fight->CentreDY, dy);
  // A speaker who is not on the field: the line shows without moving the view.
  fight->CentreDX = fight->CentreDY = 0;
  fight->TalkLines[1] = {901, 4, {}};
  // Well past the first line's time, which is 800 + 4 * 38 = 952 ms.
  clock.Advance(2000);
  fight->PlayTalk();
  EXPECT_EQ(fight->TalkIndex, 1);
  EXPECT_EQ(fight->CentreDX, 0);
}

TEST_F(DialoguePacingTest, NothingPlaysOutsideTheDialogueKindsOrForAWatcher) {
  // A line is ready to play, so the silence below comes from the battle kind or the join mode and
  // not from an empty dialogue.
  fight->TalkLines[0] = {900, 4, {}};
  fight->BattleKind = 1;
  fight->PlayTalk();
  EXPECT_EQ(Held(), 0);
  fight->BattleKind = 9;
  fight->JoinMode = 6;
  // Set by hand to show that the watcher's call releases the gauges, not merely that it leaves
  // them free.
  BattleScreen->GaugesHeld = 1;
  fight->PlayTalk();
  EXPECT_EQ(Held(), 0) << "a watcher's gauges never wait for the dialogue";
  EXPECT_TRUE(bar->calls.empty());
}

TEST_F(DialoguePacingTest, ALineFromSixtyThreeOnIsNeverShown) {
  struct Case {
    uint8_t base;
    uint16_t speaker;
    // With a speaker, entries 63 and 64 keep the gauges held although their line does not show.
    // Speaker 0, or base 70 beyond the table, lets them go.
    uint8_t held;
  } cases[] = {{63, 900, 1}, {64, 900, 1}, {63, 0, 0}, {70, 900, 0}};
  for (const Case& c : cases) {
    BattleScreen->GaugesHeld = 1;
    fight->TalkBase = c.base;
    // Writes inside the table only; for base 70 the speaker of the row is not stored at all.
    if (c.base < kTalkLines) fight->TalkLines[c.base] = {c.speaker, 4, {}};
    fight->TalkIndex = 0;
    // Longer than a four-byte line lasts, so an index still at 0 is not just a line waiting for
    // its time.
    clock.Advance(2001);
    fight->PlayTalk();
    EXPECT_EQ(fight->TalkIndex, 0) << int(c.base);
    EXPECT_EQ(Held(), c.held) << int(c.base) << ": an entry with a speaker keeps it open";
  }
}

}  // namespace
