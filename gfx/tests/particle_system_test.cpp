/*
 * Drives the fireworks particle system through a hand-set clock and checks its states, counts,
 * positions and drawing. A rocket waits for its launch time, rises, then becomes a bursting star
 * that emits sparks which burn out with age. Update moves these states on according to wb_NowTime,
 * so a test advances the clock and then updates, and boundary cases step exactly onto a limit
 * before going just past it. The drawing tests read pixels of the back surface after Draw.
 */
#include "gfx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() {
    wb_NowTime = 100000;  // 10,000 centiseconds
    SeedSharedRandom(11);
  }
  ~ParticleTest() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // Moves the clock on by centiseconds and steps.
  void Step(double centiseconds) {
    // The clock counts milliseconds, ten to the centisecond, so the shortest step used here, 0.1,
    // is one tick. Rounding avoids losing a tick to a fraction such as 0.1 * 10.
    wb_NowTime += uint32_t(std::lround(centiseconds * 10));
    system_.Update();
  }
  std::vector<uint16_t> States() const {
    std::vector<uint16_t> states;
    for (const TParticle* p : system_.Particles()) states.push_back(p->state);
    return states;
  }
  size_t CountState(uint16_t state) const {
    size_t n = 0;
    for (uint16_t s : States()) n += s == state;
    return n;
  }
  // One rocket launched now: it starts rising at the next step.
  void Rocket(uint16_t colour = 1, uint16_t type = 1) {
    system_.AddParticle(colour, type, TParticleSystem::kBurstHeight, TParticleSystem::Now(), 100,
                        200, 0);
  }

  TParticleSystem system_;
};

TEST_F(ParticleTest, ABurstLaunchesItsRocketsTwoSecondsApartFromAFieldAroundThePoint) {
  system_.StartBurst(1000, 500, 8, 0);
  const std::vector<const TParticle*> rockets = system_.Particles();
  ASSERT_EQ(rockets.size(), 8u);
  const float t0 = float(TParticleSystem::Now());
  for (size_t n = 0; n < rockets.size(); ++n) {
    const TParticle& r = *rockets[n];
    const int i = int(n) + 1;
    EXPECT_EQ(r.state, TParticleSystem::kWaiting);
    // The first rocket starts at once and the eighth 1400 centiseconds later.
    EXPECT_FLOAT_EQ(r.time, t0 + 200.0f * float(i - 1));
    EXPECT_EQ(r.row, i % 5 + 1) << "the colour";
    EXPECT_EQ(r.burstType, i % 4 + 1);
    EXPECT_FLOAT_EQ(r.burstHeight, -250.0f);
    EXPECT_FLOAT_EQ(r.vz, -10.0f);
    // Ground x = 1000, ground y = 1000; the field is 400 x 150 around it.
    EXPECT_GE(r.startX, 800.0f);
    // The field's right edge is 1000 + 200 = 1200, and the bound allows 10 beyond it; the bound on
    // y likewise allows 10 beyond 1075.
    EXPECT_LT(r.startX, 1210.0f);
    EXPECT_GE(r.startY, 925.0f);
    EXPECT_LT(r.startY, 1085.0f);
  }
  system_.Clear();
  // With a last argument of 1 the field is 800 x 400, so x starts at 1000 - 400 = 600 and y at
  // 1000 - 200 = 800.
  system_.StartBurst(1000, 500, 3, 1);
  for (const TParticle* r : system_.Particles()) {
    EXPECT_GE(r->startX, 600.0f);
    EXPECT_LT(r->startX, 1410.0f);
    EXPECT_GE(r->startY, 800.0f);
    EXPECT_LT(r->startY, 1210.0f);
  }
}

TEST_F(ParticleTest, ARocketBurstsOnceItHasRisenFor25Centiseconds) {
  Rocket(3, 2);
  Step(1);  // its launch time has passed: it rises from now
  EXPECT_EQ(States(), std::vector<uint16_t>{TParticleSystem::kRising});
  // At 10 units per centisecond the rocket has climbed 250 and stands exactly at its burst height.
  // It bursts only once it is past that, hence the extra 0.1 below, and its height is then set
  // back to -250.
  Step(25);
  EXPECT_EQ(States(), std::vector<uint16_t>{TParticleSystem::kRising}) << "at -250 exactly";
  EXPECT_FLOAT_EQ(system_.Particles()[0]->z, -250.0f);
  Step(0.1);
  const std::vector<const TParticle*> list = system_.Particles();
  ASSERT_EQ(list.size(), 51u);
  EXPECT_EQ(list[0]->state, TParticleSystem::kBursting);
  EXPECT_FLOAT_EQ(list[0]->z, -250.0f);
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->state, 2) << "sparks of the rocket's burst type, after it";
    EXPECT_EQ(list[i]->sparkColour, 3);
    // Four neighbouring list positions share a sheet row, starting at row 0 with three sparks; the
    // fiftieth gets row 50 / 4 = 12.
    EXPECT_EQ(list[i]->row, i / 4);
    EXPECT_FLOAT_EQ(list[i]->startZ, -250.0f);
    EXPECT_NEAR(std::hypot(list[i]->vx, list[i]->vy), 0.6, 1e-5);
    EXPECT_FLOAT_EQ(list[i]->vz, -0.6f);
  }
}

TEST_F(ParticleTest, NearCapacityABurstEmitsOnlyWhatFits) {
  Rocket();
  for (int i = 1; i < 4990; ++i) {
    // The launch time lies a million centiseconds ahead, so these fillers keep waiting and merely
    // occupy places.
    system_.AddParticle(1, 1, -250, float(TParticleSystem::Now()) + 1e6f, 0, 0, 0);
  }
  ASSERT_EQ(system_.Count(), 4990u);
  Step(1);
  Step(26);
  EXPECT_EQ(system_.Count(), 5000u);
  // Of the burst's 50 sparks only 5000 - 4990 = 10 find a place.
  EXPECT_EQ(CountState(1), 10u);
  system_.AddParticle(1, 1, -250, 0, 0, 0, 0);
  EXPECT_EQ(system_.Count(), 5000u) << "a rocket at capacity is refused";
}

TEST_F(ParticleTest, TheStarEmitsEvery20CentisecondsAndGoesOut400AfterItsBurst) {
  Rocket(1, 4);
  Step(1);
  Step(26);
  EXPECT_EQ(CountState(4), 50u);
  Step(20);
  EXPECT_EQ(CountState(4), 50u) << "20 is not more than 20";
  Step(0.5);
  EXPECT_EQ(CountState(4), 100u);
  // Sparks live 200 centiseconds, so at most ten emissions' worth stand at once.
  for (int i = 0; i < 18; ++i) Step(21);
  // Eighteen steps of 21 add 378 to the 20.5 already passed, which is still under 400.
  EXPECT_EQ(CountState(TParticleSystem::kBursting), 1u);
  Step(21);  // 399.5 + 21 after the burst: the last emission, then the star goes
  EXPECT_EQ(CountState(TParticleSystem::kBursting), 0u);
  EXPECT_GT(system_.Count(), 0u);
  EXPECT_EQ(system_.Particles()[0]->state, 4) << "its sparks took its place";
  // Eleven steps make 231 centiseconds, longer than the 200 the last sparks live.
  for (int i = 0; i < 11; ++i) Step(21);
  EXPECT_EQ(system_.Count(), 0u);
}

TEST_F(ParticleTest, ASparkFollowsItsClosedFormulaAndBurnsOutAfterAge20) {
  Rocket(1, 4);
  Step(1);
  Step(26);
  // Later emissions go in right after the star, so the first one's sparks stay at the back.
  const TParticle spark = *system_.Particles().back();
  // Sparks of one emission share their start time, which tells the first emission from the later
  // ones of the same state.
  const auto firstEmission = [&] {
    size_t n = 0;
    for (const TParticle* p : system_.Particles()) n += p->state == 4 && p->time == spark.time;
    return n;
  };
  Step(100);
  const TParticle& later = *system_.Particles().back();
  EXPECT_NEAR(later.x, spark.startX + spark.vx * 100, 1e-3);
  EXPECT_NEAR(later.y, spark.startY + spark.vy * 100, 1e-3);
  // After 100 centiseconds the height is -250 - 80 + 40 = -290, and the upward speed of 0.8 has
  // just been used up.
  EXPECT_NEAR(later.z, -250 - 0.8 * 100 + 0.004 * 100 * 100, 1e-3);
  EXPECT_NEAR(later.verticalSpeed, -0.8 + 0.008 * 100, 1e-5);
  EXPECT_NEAR(later.age, 10, 1e-4);
  Step(100);
  EXPECT_EQ(firstEmission(), 50u) << "age 20 is not past 20";
  // Age grows by 0.1 per centisecond, so this half step takes it from 20 to 20.05 and the sparks
  // go.
  Step(0.5);
  EXPECT_EQ(firstEmission(), 0u);
}

TEST_F(ParticleTest, ClearingForAMapChangeEndsEverything) {
  system_.StartBurst(10, 10, 8, 0);
  Step(1);
  // By now the first rocket has burst while later ones still wait, so Clear meets stars, sparks
  // and rockets together.
  Step(30);
  system_.Clear();
  EXPECT_EQ(system_.Count(), 0u);
  EXPECT_TRUE(system_.Particles().empty());
  Rocket();
  EXPECT_EQ(system_.Count(), 1u);
}

TEST_F(ParticleTest, TheClockKeepsCentisecondsAfterDaysOfPlay) {
  wb_NowTime = 170000000;  // 47 hours: a float clock would step by 2 centiseconds here
  Rocket();
  Step(1);
  Step(1);
  ASSERT_EQ(States(), std::vector<uint16_t>{TParticleSystem::kRising});
  // The clock stands near 17,000,000 centiseconds, above 2^24, where a float can hold only even
  // numbers. The first step starts the rise and the second must count as exactly one centisecond,
  // 10 units.
  EXPECT_FLOAT_EQ(system_.Particles()[0]->z, -10.0f);
}

TEST_F(ParticleTest, ABrokenLinkEmptiesTheListInsteadOfWalkingOffIt) {
  Rocket();
  Rocket();
  // Valid indices end at kCapacity - 1, so this link points just past the storage. The cast is
  // needed because Particles hands out const pointers into the system.
  const_cast<TParticle*>(system_.Particles()[0])->next = int32_t(TParticleSystem::kCapacity);
  system_.Update();
  EXPECT_EQ(system_.Count(), 0u);
  EXPECT_TRUE(system_.Particles().empty());
}

class ParticleDrawTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    // Every sheet 240 x 200 with pixel (x, y) = 0x1000 + y, so the row read shows.
    std::vector<uint16_t> sheet(240 * 200);
    // Dividing by the sheet width gives the row, so a pixel on the screen shows which sheet row it
    // was read from.
    for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = uint16_t(0x1000 + i / 240);
    Entries entries;
    for (const char* name : {"cfb001", "cfb002", "cfb003", "cfb004", "cfb005", "cfb006"}) {
      entries.push_back({name, CountedEntry(240, 200, sheet)});
    }
    WriteArchive("pic/menu.mrg", entries);
    CachePicDB.Create(DataRoot + "pic\\menu.mrg").VideoBytesLimit = 1 << 30;
    BackSurface.Create(800, 600);
    wb_NowTime = 100000;
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  static uint16_t At(int32_t x, int32_t y) {
    const platform::LockedPixels p = BackSurface->Lock();
    // The pitch is in bytes and the pixels are 16-bit, so it is halved for indexing.
    const uint16_t v = p.pixels[y * p.pitch / 2 + x];
    BackSurface->Unlock();
    return v;
  }
};

TEST_F(ParticleDrawTest, SparksOfColoursThreeAndFiveRead14PixelRows) {
  // A rocket of each colour bursts; its 50 sparks stand on one point at age 0 and the last one
  // drawn, of row 12, covers the others.
  for (uint16_t colour = 1; colour <= 5; ++colour) {
    TParticleSystem system;
    system.AddParticle(colour, 1, -250, TParticleSystem::Now(), 300, 800, 0);
    wb_NowTime += 10;
    system.Update();
    // 26 centiseconds of rising pass the burst height by one centisecond, so the burst falls in
    // this update and the sparks are still at age 0 when drawn.
    wb_NowTime += 260;
    system.Update();
    const TParticle& spark = *system.Particles().back();
    ASSERT_EQ(spark.row, 12);
    BackSurface->Fill(0);
    system.Draw(20, 10);
    const int32_t x = int32_t(std::nearbyint(spark.x)) - 20 - 6;
    // Ground depth is halved and height scaled by 0.866 to get the screen position. The view
    // origin and half of the 12-pixel spark are then taken off to reach its top-left corner.
    const int32_t y = int32_t(std::nearbyint(0.5 * spark.y + 0.866 * spark.z)) - 10 - 6;
    const int32_t rowHeight = colour == 3 || colour == 5 ? 14 : 12;
    EXPECT_EQ(At(x, y), 0x1000 + 12 * rowHeight) << "colour " << colour;
    EXPECT_EQ(At(x + 11, y + rowHeight - 1), 0x1000 + 13 * rowHeight - 1);
    EXPECT_EQ(At(x - 1, y - 1), 0x1000 + 11) << "the star's flash, 36 x 36 about the point";
  }
}

TEST_F(ParticleDrawTest, ABrokenLinkWhileDrawingEmptiesTheList) {
  TParticleSystem system;
  system.AddParticle(1, 1, -250, TParticleSystem::Now(), 300, 800, 0);
  system.AddParticle(2, 1, -250, TParticleSystem::Now(), 300, 800, 0);
  const_cast<TParticle*>(system.Particles()[0])->next = int32_t(TParticleSystem::kCapacity) + 9;
  // Draw walks the same links as Update and has to catch the bad one itself, as no Update runs in
  // between.
  system.Draw(0, 0);
  EXPECT_EQ(system.Count(), 0u);
  EXPECT_TRUE(system.Particles().empty());
}

}  // namespace
