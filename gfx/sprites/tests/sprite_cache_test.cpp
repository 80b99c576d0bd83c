#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/lzss_encoder.h"

namespace {

using sprite_test::CountColour;
using sprite_test::FindColour;
using sprite_test::Item;
using sprite_test::PaletteColour;
using sprite_test::PaletteRecord;
using sprite_test::Scene;
using sprite_test::SolidColour;
using sprite_test::SolidSet;
using sprite_test::SpriteWorld;

constexpr char kBoy01[] = "role\\boy01.mrg";
constexpr char kNpc[] = "role\\NPC.mrg";
// A set holds its frames packed until one is drawn: one 4 x 4 frame of one colour per direction.
const int kSetBytes = int(LzssEncode(std::string(16, '\1'), false).size());

std::string NpcName(int sprite) {
  return "role\\" + std::to_string(10000 + sprite) + ".cp";
}

TEST(SpriteCacheTest, DefaultCostumeLoadsItsSetAndPaletteEndToEnd) {
  SpriteWorld world;
  world.Palettes("role/boy01.pal",
                 PaletteRecord("M1XX01", 0x1000) + PaletteRecord("M1MA01", 0x2000));
  world.Add(kBoy01, "role\\m1MA01.cp3", SolidSet(0x100, 2));
  Tmainrole& role = world.Build();

  int variant = -1;
  const int slot = role.LoadCostumeFrames(1, 3, 0, kDefaultCostumeItem, variant);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(variant, 1);
  EXPECT_EQ(role.CostumeSlots[slot].Code, "MA01");
  EXPECT_EQ(role.CostumeSlots[slot].PaletteIndex, 1);

  std::array<uint16_t, 3> items{0, 0, 0};
  auto pic = Scene();
  role.DrawManFrame(400, 300, nullptr, 1, 3, 0, 1, items, *pic, 0, false, 0, true, 0, 0);
  // Frame 1 of direction 0 holds palette index 2, coloured by variant 1 of record M1MA01.
  EXPECT_EQ(FindColour(*pic, PaletteColour(0x2000, 1, 2)).left, 400);
}

TEST(SpriteCacheTest, ACachedSetIsReturnedWithoutReadingTheArchive) {
  SpriteWorld world;
  world.Add(kBoy01, "role\\m10000.cp1", SolidSet(0x100, 2));
  Tmainrole& role = world.Build();
  Twb_MrgFile& archive = *role.Archives[0];
  const int entry = archive.IndexOf("role\\m10000.cp1");

  const int slot = role.LoadBodyFrames(1, 1, 3, 0);
  ASSERT_EQ(slot, 0);
  archive.Seek(entry, 0);
  EXPECT_EQ(role.LoadBodyFrames(1, 1, 3, 0), slot);
  EXPECT_EQ(archive.Tell(entry), 0);  // any read would have moved the entry's cursor
  EXPECT_EQ(role.BodyCursor, 0);

  EXPECT_EQ(role.LoadBodyFrames(1, 1, 4, 0), 1);  // another direction is another set
  EXPECT_GT(archive.Tell(entry), 0);
  EXPECT_EQ(role.BodyBytes, 2 * 2 * kSetBytes);  // two sets of two frames
}

TEST(SpriteCacheTest, AMissingEntryMovesTheCursorOnlyAndChangesNoSlot) {
  SpriteWorld world;
  world.Add(kBoy01, "role\\m10000.cp1", SolidSet(0x100, 1));
  world.Add(kBoy01, "role\\m10000.cp2", SolidSet(0x200, 1));
  Tmainrole& role = world.Build();
  ASSERT_EQ(role.LoadBodyFrames(1, 1, 0, 0), 0);
  role.BodyCursor = 0;
  EXPECT_EQ(role.LoadBodyFrames(1, 9, 0, 0), -1);
  EXPECT_EQ(role.BodyCursor, 1);
  EXPECT_FALSE(role.BodySlots[1].Filled());
  EXPECT_EQ(role.LoadBodyFrames(1, 2, 0, 0), 1);

  // Codes that are no body model, and bad directions, change nothing at all.
  EXPECT_EQ(role.LoadBodyFrames(10, 1, 0, 0), -1);
  EXPECT_EQ(role.LoadBodyFrames(1, 1, 8, 0), -1);
  EXPECT_EQ(role.LoadNpcFrames(0, 1, 0), -1);
  EXPECT_EQ(role.LoadNpcFrames(5, 7, 0), -1);
  EXPECT_EQ(role.BodyCursor, 1);
  EXPECT_EQ(role.NpcCursor, 0);
}

TEST(SpriteCacheTest, AFullRingReplacesTheSlotAfterTheCursor) {
  SpriteWorld world;
  // Actions 10 to 60; riding (8 and 9) would be looked for in another archive.
  for (int action = 10; action <= 60; ++action)
    world.Add(kBoy01, "role\\m10000.cp" + std::to_string(action), SolidSet(0x100, 1));
  Tmainrole& role = world.Build();
  role.BodyBudget = INT32_MAX;
  for (int action = 10; action < 60; ++action)
    for (int d = 0; d < 8; ++d)
      ASSERT_EQ(role.LoadBodyFrames(1, action, d, 0), (action - 10) * 8 + d);
  ASSERT_EQ(role.BodyCursor, kBodySlotCount - 1);

  EXPECT_EQ(role.LoadBodyFrames(1, 60, 0, 0), 0);
  EXPECT_EQ(role.BodySlots[0].Action, 60);
  EXPECT_EQ(role.BodyBytes, kBodySlotCount * kSetBytes);
  EXPECT_EQ(role.LoadBodyFrames(1, 10, 0, 0), 1);  // the replaced set comes back in the next slot
  EXPECT_EQ(role.BodySlots[1].Action, 10);
}

// A set no archive holds is answered from memory after the first search; that memory is of the
// sprite and action together, so the same sprite's other actions and other sprites still load,
// and it changes no slot.
TEST(SpriteCacheTest, AMissingNpcSetHidesNoOtherSet) {
  SpriteWorld world;
  world.Add(kNpc, NpcName(1), SolidSet(0x100, 1));         // sprite 10001, action 4
  world.Add(kNpc, "role\\10001w.cp", SolidSet(0x200, 1));  // sprite 10001, action 1
  world.Add(kNpc, "role\\10002s.cp", SolidSet(0x300, 1));  // sprite 10002, action 2
  Tmainrole& role = world.Build();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(role.LoadNpcFrames(10001, 2, 0), -1);  // no "10001s"
    EXPECT_EQ(role.LoadNpcFrames(10001, 2, 5), -1);  // nor in another direction
    EXPECT_EQ(role.LoadNpcFrames(10002, 4, 0), -1);  // no "10002"
    EXPECT_EQ(role.NpcCursor, 0);
    EXPECT_FALSE(role.NpcSlots[0].Filled());
  }
  const int first = role.LoadNpcFrames(10001, 4, 0);
  ASSERT_EQ(first, 0);
  EXPECT_EQ(role.LoadNpcFrames(10001, 1, 0), 1);
  EXPECT_EQ(role.LoadNpcFrames(10002, 2, 0), 2);
  EXPECT_EQ(role.NpcSlots[1].Action, 1);
  EXPECT_EQ(role.NpcSlots[2].Sprite, 10002);
  EXPECT_EQ(role.LoadNpcFrames(10001, 2, 0), -1);
  EXPECT_FALSE(role.NpcSlots[3].Filled());
}

class NpcTrimTest : public testing::Test {
 protected:
  NpcTrimTest() {
    for (int sprite = 1; sprite <= 301; ++sprite)
      world_.Add(kNpc, NpcName(sprite), SolidSet(0x100, 1));
    role_ = &world_.Build();
  }
  std::vector<int> Sprites(int count) const {
    std::vector<int> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(role_->NpcSlots[i].Sprite - 10000);
    return sprites;
  }

  SpriteWorld world_;
  Tmainrole* role_;
};

TEST_F(NpcTrimTest, TrimFreesTheOldestSetsFirstAndKeepsTheRestInOrder) {
  role_->NpcBudget = 4 * kSetBytes;
  for (int sprite = 1; sprite <= 4; ++sprite) role_->LoadNpcFrames(10000 + sprite, 4, 0);
  EXPECT_EQ(role_->LoadNpcFrames(10005, 4, 0), 3);
  EXPECT_EQ(Sprites(5), (std::vector<int>{2, 3, 4, 5, -10000}));
  EXPECT_EQ(role_->NpcCursor, 3);
  EXPECT_EQ(role_->NpcBytes, 4 * kSetBytes);
}

TEST_F(NpcTrimTest, TrimInAFullRingClosesTheGapAfterTheNewSet) {
  role_->NpcBudget = INT32_MAX;
  for (int sprite = 1; sprite <= 300; ++sprite) role_->LoadNpcFrames(10000 + sprite, 4, 0);
  role_->NpcBudget = 298 * kSetBytes;
  EXPECT_EQ(role_->LoadNpcFrames(10301, 4, 0), 0);
  EXPECT_EQ(Sprites(3), (std::vector<int>{301, 4, 5}));
  EXPECT_EQ(role_->NpcSlots[297].Sprite, 10300);
  EXPECT_FALSE(role_->NpcSlots[298].Filled());
  EXPECT_FALSE(role_->NpcSlots[299].Filled());
  EXPECT_EQ(role_->NpcCursor, 0);
  EXPECT_EQ(role_->NpcBytes, 298 * kSetBytes);
}

TEST_F(NpcTrimTest, ASetLargerThanTheBudgetEndsAloneInSlotZero) {
  role_->NpcBudget = kSetBytes / 2;
  EXPECT_EQ(role_->LoadNpcFrames(10001, 4, 0), 0);
  EXPECT_EQ(role_->LoadNpcFrames(10002, 4, 0), 0);
  EXPECT_EQ(Sprites(2), (std::vector<int>{2, -10000}));
  EXPECT_EQ(role_->NpcCursor, 0);
  EXPECT_EQ(role_->NpcBytes, kSetBytes);
}

// Random loads through trims of both kinds, wrap-round replacement and freed slots: every set
// before the first empty slot is found again without a load, in the first slot holding it (a
// freed slot lets a set be loaded again before its older copy).
TEST_F(NpcTrimTest, EveryCachedSetIsFoundInItsSlotAfterRandomLoadsAndTrims) {
  std::mt19937 rng(36);
  for (int step = 0; step < 3000; ++step) {
    if (step % 300 == 0) {
      // A full ring that has wrapped round, then a budget that trims it from the cursor on.
      role_->NpcBudget = INT32_MAX;
      const int32_t start = int32_t(rng() % 301);
      for (int32_t n = 0; n < 301 + int32_t(rng() % 40); ++n)
        role_->LoadNpcFrames(10001 + (start + n) % 301, 4, 0);
      role_->NpcBudget = step % 900 == 600 ? kSetBytes / 2 : int32_t(1 + rng() % 300) * kSetBytes;
    }
    if (rng() % 50 == 0) role_->FreeNpcSlot(int32_t(rng() % kNpcSlotCount));
    role_->LoadNpcFrames(10001 + int32_t(rng() % 301), 4, 0);
    if (step % 50 != 0) continue;
    const int32_t bytes = role_->NpcBytes, cursor = role_->NpcCursor;
    for (int32_t i = 0; i < kNpcSlotCount && role_->NpcSlots[i].Filled(); ++i) {
      const int32_t sprite = role_->NpcSlots[i].Sprite;
      int32_t first = 0;
      while (role_->NpcSlots[first].Sprite != sprite) ++first;
      ASSERT_EQ(role_->LoadNpcFrames(sprite, 4, 0), first) << "step " << step;
    }
    ASSERT_EQ(role_->NpcBytes, bytes);
    ASSERT_EQ(role_->NpcCursor, cursor);
  }
}

TEST(SpriteCacheTest, NpcSetsAreSearchedInArchiveOrder) {
  SpriteWorld world;
  world.Add(kNpc, "role\\10500.cp", SolidSet(0x100, 1));
  world.Add("role\\npc11.mrg", "role\\10500.cp", SolidSet(0x200, 1));
  world.Add("pic\\npc14.mrg", "role\\10501w.cp", SolidSet(0x300, 1));
  Tmainrole& role = world.Build();
  const int slot = role.LoadNpcFrames(10500, 4, 0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role.NpcSlots[slot].Palette[1], SolidColour(0x200, 1, 0, 0));
  EXPECT_GE(role.LoadNpcFrames(10501, 1, 2), 0);
}

TEST(SpriteCacheTest, CostumeSetsFollowTheModelsRules) {
  SpriteWorld world;
  world.Items({Item(10, "", "MB0101")});
  world.Add("role\\boy04.mrg", "role\\m4MB01.cp3", SolidSet(0x100, 1));
  world.Add("role\\boy03.mrg", "role\\m3MB01.cp2", SolidSet(0x100, 1));
  world.Add("role\\Horse.mrg", "role\\g30000.cp8", SolidSet(0x100, 1));
  world.Add("role\\girl05.mrg", "role\\g50000.cp8", SolidSet(0x100, 1));
  Tmainrole& role = world.Build();
  int variant;
  const int swapped = role.LoadCostumeFrames(4, 2, 0, 10, variant);
  ASSERT_GE(swapped, 0);
  EXPECT_EQ(role.CostumeSlots[swapped].Action, 3);
  EXPECT_GE(role.LoadCostumeFrames(3, 2, 0, 10, variant), 0);
  EXPECT_EQ(role.LoadCostumeFrames(1, 2, 0, 11, variant), -1);  // no costume code
  EXPECT_EQ(role.CostumeCursor, 1);

  EXPECT_GE(role.LoadBodyFrames(130, 8, 0, 0), 0);
  EXPECT_GE(role.LoadBodyFrames(132, 8, 0, 0), 0);
}

// An entry with the given frame count and records (offsetX, offsetY, width, height, dataEnd),
// followed by packed.
std::string RawEntry(int32_t count, const std::vector<std::array<int, 5>>& records,
                     const std::string& packed) {
  Bytes b;
  b.I32(count).Zeros(512);
  for (const auto& r : records)
    b.U16(uint16_t(r[0])).U16(uint16_t(r[1])).U16(uint16_t(r[2])).U16(uint16_t(r[3])).I32(r[4]);
  return b.Raw(packed).str();
}

// Eight directions of one frame each, every frame w x h with the given packed bytes.
std::string EightFrames(int w, int h, const std::string& frame) {
  std::vector<std::array<int, 5>> records;
  std::string packed;
  for (int d = 0; d < 8; ++d) {
    packed += frame;
    records.push_back({0, 0, w, h, int(packed.size())});
  }
  return RawEntry(8, records, packed);
}

TEST(SpriteCacheTest, MalformedEntriesAreRefusedWithALogLine) {
  const std::string good = LzssEncode(std::string(16, '\1'), false);
  std::vector<std::array<int, 5>> falling(8, {0, 0, 4, 4, 0});
  falling[0][4] = int(good.size());  // frame 1 ends before frame 0
  const struct {
    const char* name;
    std::string entry;
  } cases[] = {
      {"header cut", std::string(10, '\0')},
      {"fewer than 8 frames", RawEntry(7, {}, "")},
      {"more than 201 frames", RawEntry(202, {}, "")},
      {"16 frames per direction", SolidSet(0x100, 16)},
      {"frame table past the end", RawEntry(8, {}, "")},
      {"falling data offsets", RawEntry(8, falling, good)},
      {"data offset past the end",
       EightFrames(4, 4, good).substr(0, 516 + 96 + 8 * good.size() - 1)},
      {"huge frame", EightFrames(60000, 60000, good)},
      {"negative offset", RawEntry(8, std::vector<std::array<int, 5>>(8, {0, 0, 0, 0, -1}), "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteWorld world;
    world.Add(kBoy01, "role\\m10000.cp1", c.entry);
    Tmainrole& role = world.Build();
    testing::internal::CaptureStderr();
    EXPECT_EQ(role.LoadBodyFrames(1, 1, 7, 0), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("role\\m10000.cp1"), std::string::npos);
    EXPECT_EQ(role.BodyBytes, 0);
    EXPECT_FALSE(role.BodySlots[0].Filled());
  }
}

// A loaded set holds its frames packed; drawing one frame unpacks that frame only, once, and
// its bytes count in the cache.
TEST(SpriteCacheTest, OnlyTheFramesDrawnAreUnpacked) {
  SpriteWorld world;
  world.Add(kBoy01, "role\\m10000.cp1", SolidSet(0x100, 3));
  Tmainrole& role = world.Build();
  role.BodyBudget = 0;  // no 16-bit frame kept: the bytes are the set's and its unpacked frames'
  const int slot = role.LoadBodyFrames(1, 1, 2, 0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role.BodyBytes, 3 * kSetBytes);
  std::array<uint16_t, 3> items{65534, 0, 0};
  auto pic = Scene();
  for (int round = 0; round < 2; ++round)
    role.DrawManFrame(400, 300, nullptr, 1, 1, 2, 1, items, *pic, 0, false, 0, false, 0, 0);
  EXPECT_EQ(CountColour(*pic, SolidColour(0x100, 3, 2, 1)), 16) << "frame 1 drawn";
  const TBodySlot& set = role.BodySlots[size_t(slot)];
  EXPECT_FALSE(set.Unpacked[0]);
  EXPECT_TRUE(set.Unpacked[1]);
  EXPECT_FALSE(set.Unpacked[2]);
  EXPECT_EQ(role.BodyBytes, 3 * kSetBytes + 16);
  EXPECT_EQ(role.BodyBytes, set.Size);
}

// A frame is unpacked when first drawn: one that unpacks to fewer or more bytes than its size is
// logged once with its set's name and draws nothing, and its set stays.
TEST(SpriteCacheTest, AFrameThatDoesNotUnpackToItsSizeIsLoggedOnceAndNotDrawn) {
  const std::string good = LzssEncode(std::string(16, '\1'), false);
  for (const int height : {5, 3}) {
    SCOPED_TRACE(height);
    SpriteWorld world;
    world.Add(kBoy01, "role\\m10000.cp1", EightFrames(4, height, good));
    Tmainrole& role = world.Build();
    const int slot = role.LoadBodyFrames(1, 1, 7, 0);
    ASSERT_GE(slot, 0);
    const int32_t packed = role.BodyBytes;
    std::array<uint16_t, 3> items{65534, 0, 0};
    auto pic = Scene(0x0841);
    testing::internal::CaptureStderr();
    role.DrawManFrame(400, 300, nullptr, 1, 1, 7, 0, items, *pic, 0, false, 0, false, 0, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("role\\m10000.cp1: frame 0 refused"), std::string::npos) << log;
    EXPECT_EQ(CountColour(*pic, 0x0841), 800 * 600) << "nothing drawn";
    testing::internal::CaptureStderr();
    role.DrawManFrame(400, 300, nullptr, 1, 1, 7, 0, items, *pic, 0, false, 0, false, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "logged once";
    EXPECT_EQ(role.BodyBytes, packed);
    EXPECT_TRUE(role.BodySlots[size_t(slot)].Filled());
  }
}

TEST(SpriteCacheTest, NpcSetsMayHoldTwentyFramesPerDirection) {
  SpriteWorld world;
  world.Add(kNpc, "role\\10001a.cp", SolidSet(0x100, 20));
  world.Add(kNpc, "role\\10002a.cp", SolidSet(0x100, 21));
  Tmainrole& role = world.Build();
  const int slot = role.LoadNpcFrames(10001, 3, 7);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role.NpcSlots[slot].FrameCount, 20);
  testing::internal::CaptureStderr();
  EXPECT_EQ(role.LoadNpcFrames(10002, 3, 7), -1);
  testing::internal::GetCapturedStderr();
}

}  // namespace
