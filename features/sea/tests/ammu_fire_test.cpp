/*
 * Tests how projectile effects play and end. Each test creates an effect by its kind, moves the
 * fixture's clock by hand and calls Step, whose answer tells the caller whether to keep the
 * effect, drop it alone or drop everything with its id. SplashOwner takes the manager's place for
 * the effects that ask for splashes or follow a ship.
 */
#include "features/sea/ammu_fire.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "features/sea/ammu_owner.h"
#include "features/sea/tests/ammu_fixture.h"

namespace {

// Records the splashes asked for and answers one ship's position.
class SplashOwner : public AmmuOwner {
 public:
  bool ShipPosition(int32_t slot, bool computer, int32_t& x, int32_t& y) const override {
    // Just computer ship 3 has a position; clearing shipThere makes it vanish in the middle of a
    // test.
    if (slot != 3 || !computer || !shipThere) return false;
    x = 5000;
    y = 4000;
    return true;
  }
  void AddSplash(int32_t x, int32_t y) override { splashes.emplace_back(x, y); }
  std::vector<std::pair<int32_t, int32_t>> splashes;
  bool shipThere = true;
};

class AmmuFireTest : public AmmuFixture {
 protected:
  // Steps every `interval` ms until the effect stops running (at most 100 steps).
  EffectEnd RunOut(TVorn_AmmuFire& effect, uint32_t interval, std::vector<uint8_t>* frames) {
    // The clock is set to n * interval after the start, not moved on from its present value, so a
    // caller that has already advanced it must allow for that. The frame of the step that ends the
    // effect is not recorded.
    for (uint32_t n = 1; n <= 100; ++n) {
      At(n * interval);
      const EffectEnd end = effect.Step();
      if (end != EffectEnd::kRunning) return end;
      if (frames) frames->push_back(effect.frame);
    }
    ADD_FAILURE() << "the effect never finished";
    return EffectEnd::kRunning;
  }
};

TEST_F(AmmuFireTest, DebrisOfTheLargerHullsEndsInEightSmallSplashesAroundIt) {
  struct Case {
    uint8_t kind;
    size_t splashes;
  } cases[] = {{7, 8}, {8, 8}, {9, 0}, {6, 0}};
  for (const Case& c : cases) {
    SplashOwner owner;
    At(0);
    TVorn_AmmuFire effect;
    effect.Create(c.kind, &owner);
    effect.x = 1000;
    effect.y = 2000;
    EXPECT_EQ(RunOut(effect, 101, nullptr), EffectEnd::kFinished) << int(c.kind);
    EXPECT_EQ(effect.frame, effect.frameCount + 1) << "frames 0 .. count are shown";
    ASSERT_EQ(owner.splashes.size(), c.splashes) << int(c.kind);
    for (const auto& [x, y] : owner.splashes) {
      // With the effect at (1000, 2000) the accepted splashes lie at x 960 to 1299 and y 2000 to
      // 2339.
      EXPECT_TRUE(x > 1000 - 100 + 60 - 1 && x < 1000 + 200 + 100) << x;
      EXPECT_TRUE(y > 2000 - 100 + 100 - 1 && y < 2000 + 240 + 100) << y;
    }
  }
}

TEST_F(AmmuFireTest, ALandEffectShowsEachFrameOnceThenFinishes) {
  TVorn_AmmuFire effect;
  effect.Create(12);
  ASSERT_EQ(effect.frameCount, 3);
  std::vector<uint8_t> frames;
  At(60);
  EXPECT_EQ(effect.Step(), EffectEnd::kRunning);
  EXPECT_EQ(effect.frame, 0) << "60 ms is not more than 60 ms";
  frames.push_back(effect.frame);
  // RunOut begins at 61 ms, one more than the clock already shows: the steps at 61, 122 and 183 ms
  // show frames 1, 2 and 3, and the one at 244 ms finishes.
  EXPECT_EQ(RunOut(effect, 61, &frames), EffectEnd::kFinished);
  EXPECT_EQ(frames, (std::vector<uint8_t>{0, 1, 2, 3}));
  EXPECT_EQ(effect.frame, 0);
  EXPECT_TRUE(effect.finished);
  At(10000);
  EXPECT_EQ(effect.Step(), EffectEnd::kFinished) << "a finished effect does nothing more";
  EXPECT_EQ(effect.frame, 0);
}

TEST_F(AmmuFireTest, AFirecrackerOnACharacterEndsInHisBurstAndItsIdsRemoval) {
  TVorn_AmmuFire effect;
  effect.Create(13);
  effect.attachedSlot = 0;  // the own man
  // The answer asks the owner to remove by id instead of freeing one slot, and the burst is left
  // as a flag on the man himself.
  EXPECT_EQ(RunOut(effect, 61, nullptr), EffectEnd::kRemoveById);
  EXPECT_NE(own->effects & Twb_Man::kRisingEffect, 0);

  TVorn_AmmuFire loose;
  loose.Create(11);
  EXPECT_EQ(RunOut(loose, 61, nullptr), EffectEnd::kFinished) << "kind 11 is freed alone";
}

TEST_F(AmmuFireTest, AnAttachedEffectFollowsItsShipWhileTheShipIsThere) {
  SplashOwner owner;
  TVorn_AmmuFire effect;
  effect.Create(1, &owner);
  effect.attachedSlot = 3;
  effect.attachedToComputerShip = true;
  effect.offsetX = 40;
  effect.offsetY = 30;
  At(50);
  effect.Step();
  // The offset is taken off the ship's position: 5000 - 40 = 4960 and 4000 - 30 = 3970.
  EXPECT_EQ(effect.x, 4960);
  EXPECT_EQ(effect.y, 3970);
  owner.shipThere = false;
  // A value the ship could not have produced, so a position written by the next step would show.
  effect.x = 100;
  At(60);
  effect.Step();
  EXPECT_EQ(effect.x, 100) << "a ship that is gone leaves the effect where it is";
}

TEST_F(AmmuFireTest, AKindWithoutPicturesIsFinishedAtOnce) {
  for (const uint8_t kind : {uint8_t(0), uint8_t(17), uint8_t(20), uint8_t(22)}) {
    TVorn_AmmuFire effect;
    effect.Create(kind);
    // The clock has not moved since Create, so the end does not depend on a frame time running
    // out.
    EXPECT_EQ(effect.Step(), EffectEnd::kFinished) << int(kind);
  }
}

}  // namespace
