/*
 * Tests the projectile manager from its range table to its message handlers. Shots and effects
 * live in two slot tables, each with a live count and a high mark, and the tests check both
 * numbers along with the slots. Time moves by At, after which StepShots or DrawEffects advances
 * what is live. The later tests go through the global manager, feeding it raw message bodies and
 * comparing the queued requests byte by byte.
 */
#include "features/sea/ammu_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/file_log.h"
#include "base/item_table.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/tests/ammu_fixture.h"
#include "net/request_checks.h"
#include "platform/files.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// One record of the range file: the length byte and 31 fields "nnn" + separator.
std::string RangeRecord(uint16_t first, uint16_t step) {
  // Column c holds first + c * step, padded to three characters; with 100 and 10 the last column,
  // 30, holds 400.
  std::string text;
  for (int c = 0; c < kRangeColumns; ++c) {
    char field[8];
    std::snprintf(field, sizeof field, "%3u", unsigned(first + c * step));
    text += field;
    if (c + 1 < kRangeColumns) text += ',';
  }
  // 31 fields of 3 characters and 30 separators make 123, which fits the single length byte.
  return char(text.size()) + text;
}

std::string RangeFile(uint16_t first, uint16_t step) {
  // Every bearing gets the same row, so an elevation found with this file depends on the distance
  // alone.
  std::string file;
  for (int r = 0; r < kRangeBearings; ++r) file += RangeRecord(first, step);
  return file;
}

class AmmuManagerTest : public AmmuFixture {
 protected:
  void SetUp() override {
    AmmuFixture::SetUp();
    ItemTable.Create();
    // The throw tests put this item into the bag and count it.
    ItemDef snowball;
    snowball.SetId(58107).SetName("snowball").SetKind(20);
    ItemTable->Add(snowball);
  }
  std::string ErrorLog() {
    std::string log;
    // Gives empty text while no log is open. Callers compare the size before and after an action
    // to see that a line was added.
    if (ErrorLogFile) platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    return log;
  }
};

TEST_F(AmmuManagerTest, TheRangeFileGivesTheElevationOfADistance) {
  data.Write("dat/snowlen.dat", RangeFile(100, 10));  // 100, 110 .. 400
  TVorn_AmmuManager manager;
  EXPECT_EQ(manager.rangeTable[0][0], 100);
  EXPECT_EQ(manager.rangeTable[359][30], 400);
  // Straight down: bearing 0, the hand 10 lower; distances 90, 100, 155, 400.
  struct Case {
    int32_t targetY;
    int32_t elevation;
  } cases[] = {{1100, 15}, {1110, 15}, {1165, 20}, {1409, 44}, {1410, 45}, {2000, 45}};
  // Column c stands for elevation 15 + c. Distance 155 lies between column 5 (150) and column 6
  // (160) and gives 20; 399 lies in the last interval, from column 29, and gives 44. Below the
  // first column the answer stays 15, and from the last column on it is 45.
  for (const Case& c : cases) {
    EXPECT_EQ(manager.FindElevation(1000, 1000, 1000, c.targetY), c.elevation) << c.targetY;
  }
}

TEST_F(AmmuManagerTest, ARowThatDoesNotRiseTakesItsFirstIntervalHoldingTheDistance) {
  RangeTable table{};
  table[0].fill(50);
  table[0][0] = 100;
  table[0][1] = 300;
  table[0][30] = 500;
  TVorn_AmmuManager manager{table};
  // The row reads 100, 300, 50 and so on up to 50, then 500. Distance 250 fits the first interval,
  // 100 to 300, and gives 15; 400 fits none until column 29, 50 to 500, and gives 15 + 29 = 44.
  EXPECT_EQ(manager.FindElevation(1000, 1000, 1000, 1010 + 250), 15);
  EXPECT_EQ(manager.FindElevation(1000, 1000, 1000, 1010 + 400), 44);
}

TEST_F(AmmuManagerTest, AMissingOrDamagedRangeFileLeavesTheTableZero) {
  const std::string good = RangeFile(100, 10);
  std::string letter = good;
  // Byte 0 is the length, bytes 1 to 4 are "100,", so byte 5 is the first digit of the second
  // field.
  letter[5] = 'x';
  struct Case {
    const char* what;
    std::string bytes;
    bool logged;
  } cases[] = {
      {"a field that is no number", letter, true},
      {"a 361st record", good + RangeRecord(1, 1), true},
      {"a record cut short", good.substr(0, good.size() - 3), true},
      {"an empty field", std::string(1, '\x7B') + std::string(123, ' '), true},
  };
  {
    TVorn_AmmuManager missing;
    EXPECT_EQ(missing.rangeTable, RangeTable{});
    // The distance is 1300 - 1010 = 290, past a last column that holds 0.
    EXPECT_EQ(missing.FindElevation(1000, 1000, 1000, 1300), 45) << "every distance gives 45";
  }
  for (const Case& c : cases) {
    // Each case overwrites the file of the one before, and the log keeps growing, so its size is
    // taken again for every case.
    data.Write("dat/snowlen.dat", c.bytes);
    const std::string before = ErrorLog();
    const RangeTable table = LoadRangeTable();
    EXPECT_EQ(table, RangeTable{}) << c.what;
    EXPECT_NE(ErrorLog().size(), before.size()) << c.what << ": a log line";
  }
}

// The expected sectors count clockwise from straight up: (100, 100) is at 135 degrees and 135 / 30
// gives 4. (100, -173) lies just past 30 degrees and gives 1, while (100, -600) is at about 9
// degrees and gives 0. Straight down is expected to give 0 as well, like straight up.
TEST_F(AmmuManagerTest, SectorsAreThirtyDegreesFromTheBearing) {
  struct Case {
    int32_t dx, dy;
    uint8_t sector;
  } cases[] = {
      {0, -100, 0},   {0, 100, 0},    {100, 0, 3},  {-100, 0, 9},
      {100, -100, 1}, {100, 100, 4},  {-100, 100, 7}, {-100, -100, 10},
      {100, -173, 1}, {100, -600, 0},
  };
  for (const Case& c : cases) {
    const uint8_t octant = Direction(0, 0, c.dx, c.dy);
    EXPECT_EQ(TVorn_AmmuManager::Sector(octant, 0, 0, c.dx, c.dy), c.sector)
        << c.dx << "," << c.dy;
  }
}

TEST_F(AmmuManagerTest, SlotsFillToAThousandAndRemovalLowersTheHighMark) {
  TVorn_AmmuManager manager{RangeTable{}};
  // Even slots get shot id 7 and odd slots id 8, so one removal by id leaves a gap after every
  // shot that stays.
  for (int32_t i = 0; i < kAmmuSlots; ++i) {
    ASSERT_EQ(manager.Throw(i % 2 == 0 ? 7 : 8, 2, 1, 1000, 1000, 1400, 1000, 30, false, false, 0),
              i);
  }
  EXPECT_EQ(manager.Throw(9, 2, 1, 1000, 1000, 1400, 1000, 30, false, false, 0), -1);
  EXPECT_EQ(manager.liveShots, kAmmuSlots);
  EXPECT_EQ(manager.shotHighMark, kAmmuSlots);
  manager.RemoveShots(8);  // every odd slot
  EXPECT_EQ(manager.liveShots, kAmmuSlots / 2);
  // Slot 999 was odd and is gone; the highest one in use is 998, so the mark falls by one.
  EXPECT_EQ(manager.shotHighMark, kAmmuSlots - 1);
  EXPECT_EQ(manager.Throw(9, 2, 1, 1000, 1000, 1400, 1000, 30, false, false, 0), 1)
      << "the first free slot";
  // Clears the even slots. Shot 9 in slot 1 is all that remains, so the mark drops from 999
  // straight to 2, past the empty slots in between.
  manager.RemoveShots(7);
  EXPECT_EQ(manager.shotHighMark, 2) << "the last used slot + 1";
  // An id that no shot has must change neither the count nor the mark.
  manager.RemoveShots(12345);
  EXPECT_EQ(manager.shotHighMark, 2);
  EXPECT_EQ(manager.liveShots, 1);

  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(manager.AddEffect(5 + i, 11, 0, 0, 0, 0), i);
  EXPECT_TRUE(manager.effectsActive);
  // Ids 5, 6 and 7 sit in slots 0, 1 and 2, so this empties the topmost slot and lowers the mark
  // to 2.
  manager.RemoveEffects(7);
  EXPECT_EQ(manager.effectHighMark, 2);
  EXPECT_EQ(manager.liveEffects, 2);
}

TEST_F(AmmuManagerTest, AFullEffectTableTakesNoMoreAndAnEmptyPassEndsTheEffects) {
  TVorn_AmmuManager manager{RangeTable{}};
  for (int32_t i = 0; i < kAmmuSlots; ++i) ASSERT_EQ(manager.AddEffect(3, 11, 0, 0, 0, 0), i);
  EXPECT_EQ(manager.AddEffect(4, 11, 0, 0, 0, 0), -1);
  EXPECT_EQ(manager.liveEffects, kAmmuSlots);
  // The clock still stands at the creation time, so none of the effects can finish in this pass.
  manager.DrawEffects(0, 0);
  EXPECT_TRUE(manager.effectsActive) << "a pass that found effects keeps them going";
  manager.RemoveEffects(3);
  manager.DrawEffects(0, 0);
  EXPECT_FALSE(manager.effectsActive) << "a pass over empty slots ends them";
}

TEST_F(AmmuManagerTest, FinishedEffectsLeaveTheirSlots) {
  TVorn_AmmuManager manager{RangeTable{}};
  // A sea-base hit (fourteen frames) and, above it, a snowball splash (six frames) with one id:
  // the splash ends first and frees its slot alone, lowering the high mark; the hit goes on.
  ASSERT_EQ(manager.AddEffect(5, 2, 0, 0, 0, 0), 0);
  ASSERT_EQ(manager.AddEffect(5, 11, 0, 0, 0, 0), 1);
  // Eight passes up to 488 ms outlast the six frames of the splash, but not fourteen frames of 100
  // ms.
  for (uint32_t ms = 61; ms <= 61 * 8; ms += 61) {
    At(ms);
    manager.DrawEffects(0, 0);
  }
  EXPECT_EQ(manager.effects[1], nullptr);
  ASSERT_NE(manager.effects[0], nullptr);
  EXPECT_EQ(manager.liveEffects, 1);
  EXPECT_EQ(manager.effectHighMark, 1);
  // Steps of 101 ms are just over the frame time of the hit, so each pass can show its next frame.
  for (uint32_t ms = 61 * 9; ms <= 3000; ms += 101) {
    At(ms);
    manager.DrawEffects(0, 0);
  }
  EXPECT_EQ(manager.liveEffects, 0);
  manager.DrawEffects(0, 0);
  EXPECT_FALSE(manager.effectsActive);
  EXPECT_EQ(manager.AddEffect(6, 11, 0, 0, 0, 0), 0) << "the freed slot is taken again";
}

TEST_F(AmmuManagerTest, AFinishedFirecrackerTakesTheEffectsOfItsIdAlong) {
  TVorn_AmmuManager manager{RangeTable{}};
  manager.AddEffect(5, 13, 0, 0, 0, 0);  // fourteen frames of 60 ms
  manager.AddEffect(5, 2, 0, 0, 0, 0);   // fourteen frames of 100 ms: still running
  manager.AddEffect(6, 2, 0, 0, 0, 0);
  // Fifteen passes reach 915 ms, enough for fourteen frames of 60 ms but short of the 1400 ms that
  // the other two need. Slot 1 can therefore empty through its id alone, and slot 2, with id 6,
  // shows that other ids are spared.
  for (uint32_t ms = 61; ms <= 61 * 15; ms += 61) {
    At(ms);
    manager.DrawEffects(0, 0);
  }
  EXPECT_EQ(manager.effects[0], nullptr);
  EXPECT_EQ(manager.effects[1], nullptr) << "the same id goes with it";
  ASSERT_NE(manager.effects[2], nullptr);
  EXPECT_EQ(manager.liveEffects, 1);
}

TEST_F(AmmuManagerTest, LandedShotsOfEveryKindLeaveTheirSlots) {
  TVorn_AmmuManager manager{RangeTable{}};
  for (const uint8_t kind : {uint8_t(2), uint8_t(7), uint8_t(10)}) {
    // The ids 42, 47 and 50 differ, so a shot removed by id cannot take another one along and hide
    // a slot that was never freed.
    manager.Throw(40 + kind, kind, 2, 1000, 1000, 1400, 1000, 30, false, false, 0);
  }
  manager.Fire(1, 13, 5, 1000, 1000, 1100, 1000, 45, false, false);
  for (uint32_t ms = 20; ms <= 5000; ms += 20) {
    At(ms);
    manager.StepShots();
  }
  EXPECT_EQ(manager.liveShots, 0);
  // The count alone could reach 0 while a slot is still held, so the slots are checked too.
  for (const auto& shot : manager.shots) EXPECT_EQ(shot, nullptr);
}

// A manager whose ship list fails, as a failing object's step would.
class FailingListManager : public TVorn_AmmuManager {
 public:
  FailingListManager() : TVorn_AmmuManager(RangeTable{}) {}
  // A shot asks for this list when it reports its landing, so the exception comes out of the
  // middle of the shot's step.
  std::string ListShipsNear(int32_t, int32_t) override { throw std::runtime_error("broken"); }
};

TEST_F(AmmuManagerTest, AFailingStepIsLoggedAndTheOthersGoOn) {
  FailingListManager manager;
  // The `true` makes this shot report and so reach the failing list; the second shot reports
  // nothing and must land undisturbed by the failure of the first.
  manager.Throw(1, 2, 2, 1000, 1000, 1400, 1000, 30, true, false, 0);
  manager.Throw(2, 2, 2, 1000, 1200, 1400, 1200, 30, false, false, 0);
  for (uint32_t ms = 20; ms <= 5000; ms += 20) {
    At(ms);
    manager.StepShots();
  }
  EXPECT_NE(ErrorLog().find("step failed: broken"), std::string::npos);
  EXPECT_EQ(manager.liveShots, 0) << "the failed shot goes at its next step, the other lands";
}

TEST_F(AmmuManagerTest, TheOwnSnowballLeavesTheBagFliesFromTheHandAndReportsTheManHit) {
  // Two are put in, so the count after the throw tells one taken from the whole stack taken.
  wb_Role1->AddItem(58107, 0, 0, 0);
  wb_Role1->AddItem(58107, 0, 0, 0);
  const int32_t before = wb_Role1->CountItemById(58107);

  // The body names thrower 0x2711 = 10001, shot 9 and the target (0x0514, 0x03E8), which is (1300,
  // 1000).
  TVorn_AmmuManager& manager = EnsureAmmuManager();
  // [thrower:4][shot:2][x:2][y:2]: east of the own man at (1000, 1000).
  manager.HandleThrow(std::string("\x11\x27\0\0\x09\0\x14\x05\xE8\x03", 10));
  EXPECT_EQ(wb_Role1->CountItemById(58107), before - 1);
  ASSERT_NE(manager.shots[0], nullptr);
  // Refers to the object in slot 0, so it may be read only as long as that slot is still occupied.
  const TVorn_Ammunition& shot = *manager.shots[0];
  EXPECT_EQ(shot.kind, 11);
  EXPECT_EQ(shot.shooterClass, 4);
  EXPECT_EQ(shot.landReportKind, 1);
  EXPECT_EQ(shot.startX, 1000 - 5 + 30) << "the hand of a throw to the east";
  EXPECT_EQ(shot.startY, 1000 - 40 - 25);
  EXPECT_EQ(shot.gravity, 1800);
  EXPECT_EQ(own->hitPose, 4) << "the throwing pose";

  // A man stands where the snowball comes down: a copy of it flown first finds the point.
  TVorn_Ammunition probe = shot;
  // The copy must not report its landing, or its request would be queued beside the one the test
  // expects.
  probe.landReportKind = 0;
  for (uint32_t ms = 20; ms <= 5000 && probe.state != TVorn_Ammunition::kLanded; ms += 20) {
    At(ms);
    probe.Step();
  }
  ASSERT_EQ(probe.state, TVorn_Ammunition::kLanded);
  MapCtrl.Create();
  const int32_t otherId = 20002;
  Twb_Man* other = ManManager->GetMan(ManManager->AddMan(otherId));
  // The man is placed from the probe's landing point: 60 to the right of it and 40 - 90 = -50, so
  // 50 above it.
  other->SetX(probe.x + 60);
  other->SetY(probe.y + 40 - 90);
  MapCtrl->AddDrawItem(other, 0, other->GetX(), other->GetY());

  int32_t x = 0, y = 0;
  // The clock starts again at 20 ms, so the real shot passes through the same steps as the probe
  // and comes down at the same point.
  for (uint32_t ms = 20; ms <= 5000 && manager.liveShots > 0; ms += 20) {
    At(ms);
    // Read before the step, because the step that ends the shot also empties its slot. The last
    // values kept are the ones the report must carry.
    x = shot.x;
    y = shot.y;
    manager.StepShots();
  }
  EXPECT_EQ(manager.liveShots, 0);
  const std::vector<std::string> sent = TakeRawQueuedRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The check byte is computed over the first four bytes: 152, 161 and the shot id 9 in two bytes.
  // It is added to both coordinates and then sent itself, followed by the id of the man hit, low
  // byte first.
  const uint8_t k = CheckByteOfBytes(std::string{char(152), char(161), 9, 0});
  const std::string expected{char(152), char(161), 9, 0, char((x + k) & 0xFF),
                             char((x + k) >> 8), char((y + k) & 0xFF), char((y + k) >> 8),
                             char(k), char(otherId & 0xFF), char(otherId >> 8), 0, 0};
  EXPECT_EQ(sent[0], expected);
}

TEST_F(AmmuManagerTest, AnotherThrowerThrowsWithoutReportOrBagAndOneOutOfViewNotAtAll) {
  wb_Role1->AddItem(58107, 0, 0, 0);
  TVorn_AmmuManager& manager = EnsureAmmuManager();
  const int32_t otherId = 20002;
  Twb_Man* other = ManManager->GetMan(ManManager->AddMan(otherId));
  other->SetX(2000);
  other->SetY(2000);
  // 4 is the throwing pose, so he counts as already posing and his facing must survive the throw.
  other->hitPose = 4;
  other->facing = 2;
  // Thrower 0x4E22 is 20002, and the target (0x07D0, 0x0A00) is (2000, 2560), right below him.
  manager.HandleThrow(std::string("\x22\x4E\0\0\x05\0\xD0\x07\x00\x0A", 10));  // straight down
  ASSERT_NE(manager.shots[0], nullptr);
  EXPECT_EQ(manager.shots[0]->landReportKind, 0);
  EXPECT_EQ(wb_Role1->CountItemById(58107), 1);
  EXPECT_EQ(other->facing, 2) << "a man already posing is left as he is";
  // 0x4E33 is 20019, an id for which no man was added.
  manager.HandleThrow(std::string("\x33\x4E\0\0\x05\0\xD0\x07\x00\x0A", 10));
  EXPECT_EQ(manager.liveShots, 1) << "a thrower not in view throws nothing";
}

TEST_F(AmmuManagerTest, AnImpactShowsOnTheGroundOrOnTheManHit) {
  TVorn_AmmuManager& manager = EnsureAmmuManager();
  // [effect:2][x + 30000:2][y + 30000:2][target:4]
  manager.HandleImpact(std::string("\x05\0\x18\x79\xE0\x79\0\0\0\0", 10));  // (1000, 1200)
  ASSERT_NE(manager.effects[0], nullptr);
  EXPECT_EQ(manager.effects[0]->kind, 11);
  // The point is 0x7918 - 30000 = 1000 and 0x79E0 - 30000 = 1200; on the ground the effect is
  // placed 50 to the left of it and 50 above.
  EXPECT_EQ(manager.effects[0]->x, 950);
  EXPECT_EQ(manager.effects[0]->y, 1150);
  EXPECT_EQ(manager.effects[0]->attachedSlot, -1);
  manager.HandleImpact(std::string("\x06\0\x18\x79\xE0\x79\x11\x27\0\0", 10));  // the own man
  ASSERT_NE(manager.effects[1], nullptr);
  // A target that is found changes the kind from 11 to 12 and ties the effect to his slot; its x
  // is then 30 to the left of the point instead of 50.
  EXPECT_EQ(manager.effects[1]->kind, 12);
  EXPECT_EQ(manager.effects[1]->x, 970);
  EXPECT_EQ(manager.effects[1]->attachedSlot, 0);
  EXPECT_EQ(manager.effects[1]->offsetX, 1000 - 970);
  // 0x752F is 29999 and would become y -1.
  manager.HandleImpact(std::string("\x07\0\x18\x79\x2F\x75\0\0\0\0", 10));  // y 29999
  EXPECT_EQ(manager.liveEffects, 2) << "a point below the offset is dropped";
}

TEST_F(AmmuManagerTest, AThrowOrImpactCutShortIsDroppedAlone) {
  const std::string throwBody("\x11\x27\0\0\x09\0\x2C\x01\xE8\x03", 10);
  const std::string impactBody("\x05\0\x18\x79\xE0\x79\0\0\0\0", 10);
  TVorn_AmmuManager& manager = EnsureAmmuManager();
  struct Case {
    const std::string* body;
    void (TVorn_AmmuManager::*handle)(std::string_view);
  } cases[] = {{&throwBody, &TVorn_AmmuManager::HandleThrow},
               {&impactBody, &TVorn_AmmuManager::HandleImpact}};
  for (const Case& c : cases) {
    // Tries each length from 0 to 9, so a cut inside any field is covered, for both handlers.
    for (size_t length = 0; length < c.body->size(); ++length) {
      const std::string before = ErrorLog();
      (manager.*c.handle)(c.body->substr(0, length));
      EXPECT_EQ(manager.liveShots + manager.liveEffects, 0) << length;
      EXPECT_NE(ErrorLog().size(), before.size()) << length << ": a log line";
    }
  }
  // The id bytes form 0x80002711, which is negative as a signed 32-bit number.
  manager.HandleThrow(std::string("\x11\x27\0\x80\x09\0\x2C\x01\xE8\x03", 10));
  EXPECT_EQ(manager.liveShots, 0) << "a negative thrower id";
  manager.HandleThrow(throwBody);
  EXPECT_EQ(manager.liveShots, 1) << "the next message is handled";
}

TEST_F(AmmuManagerTest, TheSeaAnswersDriveTheGlobalManager) {
  SeaPort& sea = Reach<SeaPort>();
  EXPECT_FALSE(sea.AmmuExists());
  // Asking for a throw creates the manager and queues a request; 1234 goes out as D2 04 and 567 as
  // 37 02.
  sea.ThrowAmmunition(1234, 567);
  EXPECT_TRUE(sea.AmmuExists());
  EXPECT_EQ(TakeRawQueuedRequests(),
            std::vector<std::string>{std::string("\x98\xA0\xD2\x04\x37\x02", 6)});
  sea.FireAmmu(13, 7368, 3912, 7000, 4000);
  sea.AddAmmuEffect(1, 7368, 3912);
  // Slot 0 is free for the fired shot, as the earlier request put none into the table.
  ASSERT_NE(AmmuManager->shots[0], nullptr);
  EXPECT_EQ(AmmuManager->shots[0]->state, TVorn_Ammunition::kArcing);
  EXPECT_EQ(AmmuManager->shots[0]->shotId, 1);
  EXPECT_TRUE(AmmuManager->shots[0]->reporting);
  ASSERT_NE(AmmuManager->effects[0], nullptr);
  EXPECT_EQ(AmmuManager->effects[0]->effectId, 1);
  sea.TickAmmu();
  sea.ClearProjectiles();
  EXPECT_FALSE(sea.AmmuExists());
  // The manager was dropped by ClearProjectiles, so the global has to be read anew after this
  // call.
  sea.HandleImpact(std::string("\x05\0\x18\x79\xE0\x79\0\0\0\0", 10));
  EXPECT_EQ(AmmuManager->liveEffects, 1) << "created on demand";
}

}  // namespace
