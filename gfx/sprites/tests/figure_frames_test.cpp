// Figures drawn from the 16-bit frames kept with their sets against the same figures decoded on
// every draw (a repository whose budgets leave no room for kept frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/tests/sprite_world.h"

namespace {

using sprite_test::SpriteSetEntry;
using sprite_test::SpriteWorld;
using sprite_test::TestFrame;

constexpr int kPerDirection = 8;

// Eight directions of frames of random sizes: runs of transparent index 0 and of random indices.
std::string RandomSet(std::mt19937& rng) {
  TSpritePalette palette;
  for (uint16_t& c : palette) c = uint16_t(rng());
  palette[1] = 0;  // a colour that is black: transparent after the palette
  std::vector<TestFrame> frames;
  for (int f = 0; f < 8 * kPerDirection; ++f) {
    TestFrame frame;
    frame.width = uint16_t(1 + rng() % 70);
    frame.height = uint16_t(1 + rng() % 90);
    frame.offsetX = int16_t(-int(frame.width) / 2);
    frame.offsetY = int16_t(-int(frame.height));
    while (frame.pixels.size() < size_t(frame.width) * frame.height) {
      const bool clear = rng() % 3 == 0;
      for (uint32_t run = 1 + rng() % 12; run > 0; --run)
        frame.pixels.push_back(char(clear ? 0 : rng() % 256));
    }
    frame.pixels.resize(size_t(frame.width) * frame.height);
    frames.push_back(frame);
  }
  return SpriteSetEntry(palette, frames);
}

TEST(FigureFramesTest, KeptFramesDrawTheDecodedPixelsAndClaimTheSameMouseOver) {
  std::mt19937 rng(36);
  SpriteWorld world;
  for (int s = 0; s < 6; ++s)
    world.Add("role\\NPC.mrg", "role\\" + std::to_string(10010 + s) + "w.cp", RandomSet(rng));
  Tmainrole& kept = world.Build();
  Tmainrole decoded;
  decoded.BodyBudget = decoded.CostumeBudget = decoded.NpcBudget = 0;
  Twb_PlainPic keptPic, decodedPic;
  keptPic.SetSize(300, 200);
  decodedPic.SetSize(300, 200);
  std::fill_n(keptPic.Pixels, 300 * 200, 0x0841);
  std::fill_n(decodedPic.Pixels, 300 * 200, 0x0841);
  const int effects[] = {0, 1, 5, 9, 10, 15, 20, 21, 27, 30, 35, -3};
  int owners[2];
  for (int draw = 0; draw < 3000; ++draw) {
    const int sprite = 10010 + int(rng() % 6), direction = int(rng() % 8);
    const int frame = int(rng() % kPerDirection), effect = effects[rng() % std::size(effects)];
    const int checker = rng() % 5 == 0 ? 1 : 0;
    const int x = int(rng() % 360) - 30, y = int(rng() % 280) - 20;
    HitTestX = int(rng() % 300);
    HitTestY = int(rng() % 200);
    void* claimed[2];
    int i = 0;
    for (auto [role, pic] : {std::pair{&kept, &keptPic}, {&decoded, &decodedPic}}) {
      MouseOver = nullptr;
      if (draw % 2 == 0)
        role->DrawNpcFrame(x, y, &owners[i], sprite, 1, direction, frame, *pic, effect, checker);
      else
        role->DrawNpcFrame2(x, y, &owners[i], sprite, 1, direction, frame, *pic, effect, checker);
      claimed[i++] = MouseOver;
    }
    ASSERT_EQ(claimed[0] == &owners[0], claimed[1] == &owners[1]) << "draw " << draw;
    if (draw % 50 == 0 || draw == 2999) {
      ASSERT_EQ(std::memcmp(keptPic.Pixels, decodedPic.Pixels, 300 * 200 * 2), 0)
          << "draw " << draw;
    }
  }
  int keptFrames = 0;
  for (const TNpcSlot& slot : kept.NpcSlots) keptFrames += int(slot.Kept.Count());
  EXPECT_GT(keptFrames, 100);  // the kept path was taken
  MouseOver = nullptr;
}

// Kept frames count against their cache's budget and go with their set.
TEST(FigureFramesTest, KeptFramesStayWithinTheBudget) {
  std::mt19937 rng(7);
  SpriteWorld world;
  world.Add("role\\NPC.mrg", "role\\10010w.cp", RandomSet(rng));
  Tmainrole& role = world.Build();
  Twb_PlainPic pic;
  pic.SetSize(200, 200);
  role.DrawNpcFrame(100, 150, nullptr, 10010, 1, 0, 0, pic, 0, 0);
  const int32_t decodedBytes = role.NpcBytes;
  ASSERT_GT(decodedBytes, 0);
  role.NpcBudget = decodedBytes;  // no room left
  role.DrawNpcFrame(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);
  EXPECT_EQ(role.NpcBytes, decodedBytes);
  // Kept, the frame counts its row index (8 bytes a row), its runs (4 bytes each), its packed
  // pixels and 592 bytes of record.
  const int32_t w = role.Canvas.Width, h = role.Canvas.Height;
  const KeyRuns runs = MakeKeyRuns(role.Canvas.Pixels, w, h, w * 2, 0);
  role.NpcBudget = 10 * 1048576;
  role.DrawNpcFrame(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);
  EXPECT_EQ(role.NpcBytes, decodedBytes + int64_t(h + 1) * 8 + int64_t(runs.runs.size()) * 4 +
                               int64_t(runs.pixels.size()) * 2 + 592);
  role.DrawNpcFrame(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);  // found, not made again
  int32_t kept = 0;
  for (const TNpcSlot& slot : role.NpcSlots) {
    EXPECT_LE(slot.Kept.Count(), 2u);
    kept += slot.Size;
  }
  EXPECT_GT(role.NpcBytes, decodedBytes);
  EXPECT_EQ(role.NpcBytes, kept);
  role.FreeNpcSlot(0);
  EXPECT_EQ(role.NpcBytes, 0);
}

// A set's palette rewritten in place between draws (same pointer, same effect) is drawn in its
// new colours, and going back to the first palette finds the frames kept for it.
TEST(FigureFramesTest, APaletteChangedInPlaceDrawsItsNewColours) {
  std::mt19937 rng(60);
  SpriteWorld world;
  world.Add("role\\NPC.mrg", "role\\10010w.cp", RandomSet(rng));
  Tmainrole& kept = world.Build();
  Tmainrole decoded;
  decoded.BodyBudget = decoded.CostumeBudget = decoded.NpcBudget = 0;
  TSpritePalette loaded{}, other;
  for (uint16_t& c : other) c = uint16_t(rng());
  Twb_PlainPic keptPic, decodedPic;
  for (Twb_PlainPic* pic : {&keptPic, &decodedPic}) {
    pic->SetSize(200, 200);
    std::fill_n(pic->Pixels, 200 * 200, 0x0841);
  }
  for (int round = 0; round < 5; ++round) {
    for (Tmainrole* role : {&kept, &decoded}) {
      for (TNpcSlot& slot : role->NpcSlots) {
        if (slot.Sprite != 10010) continue;
        if (round == 1) loaded = slot.Palette;
        if (round > 0) slot.Palette = round % 2 ? other : loaded;
      }
      role->DrawNpcFrame(100, 150, nullptr, 10010, 1, 0, 0, role == &kept ? keptPic : decodedPic, 0,
                         0);
    }
    ASSERT_EQ(std::memcmp(keptPic.Pixels, decodedPic.Pixels, 200 * 200 * 2), 0) << round;
  }
  int32_t frames = 0;
  for (const TNpcSlot& slot : kept.NpcSlots) frames += int32_t(slot.Kept.Count());
  EXPECT_EQ(frames, 2);
}

}  // namespace
