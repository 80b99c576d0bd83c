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

using sprite_test::Item;
using sprite_test::PaletteRecord;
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

// Every direction with the same frames, one per size: sizes odd and even, and those whose
// three-quarter form keeps no row or no column.
struct Size {
  uint16_t w, h;
};
constexpr Size kSizes[kPerDirection] = {{1, 1}, {1, 9}, {9, 1},   {2, 5},
                                        {4, 4}, {7, 8}, {13, 12}, {64, 65}};

std::string SizedSet(std::mt19937& rng) {
  TSpritePalette palette;
  for (uint16_t& c : palette) c = uint16_t(rng());
  palette[1] = 0;
  std::vector<TestFrame> frames;
  for (int f = 0; f < 8 * kPerDirection; ++f) {
    TestFrame frame;
    frame.width = kSizes[f % kPerDirection].w;
    frame.height = kSizes[f % kPerDirection].h;
    frame.offsetX = int16_t(-int(frame.width) / 2);
    frame.offsetY = int16_t(-int(frame.height));
    for (size_t i = 0; i < size_t(frame.width) * frame.height; ++i)
      frame.pixels.push_back(char(rng() % 4 == 0 ? 0 : rng() % 256));
    frames.push_back(frame);
  }
  return SpriteSetEntry(palette, frames);
}

// Two repositories over the same sets, one keeping frames and one decoding every draw, drawing
// onto pictures of their own.
struct KeptAndDecoded {
  static constexpr int kW = 120, kH = 100;
  explicit KeptAndDecoded(SpriteWorld& world) : kept(world.Build()) {
    decoded.BodyBudget = decoded.CostumeBudget = decoded.NpcBudget = 0;
    for (Twb_PlainPic* pic : {&keptPic, &decodedPic}) {
      pic->SetSize(kW, kH);
      std::fill_n(pic->Pixels, kW * kH, 0x0841);
    }
  }
  // Draws with both; false with a message when their pictures or mouse-over claims differ.
  template <class DrawWith>
  testing::AssertionResult Same(DrawWith draw) {
    void* claimed[2];
    int i = 0;
    for (auto [role, pic] : {std::pair{&kept, &keptPic}, {&decoded, &decodedPic}}) {
      MouseOver = nullptr;
      draw(*role, *pic, &owners[i]);
      claimed[i++] = MouseOver;
    }
    MouseOver = nullptr;
    if ((claimed[0] == &owners[0]) != (claimed[1] == &owners[1]))
      return testing::AssertionFailure() << "mouse-over differs";
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const uint16_t a = keptPic.Pixels[y * kW + x], b = decodedPic.Pixels[y * kW + x];
        if (a != b)
          return testing::AssertionFailure()
                 << "pixel (" << x << ", " << y << "): " << a << " kept, " << b << " decoded";
      }
    }
    return testing::AssertionSuccess();
  }
  int32_t KeptFrames() const {
    int32_t n = 0;
    for (const TNpcSlot& slot : kept.NpcSlots) n += int32_t(slot.Kept.Count());
    for (const TBodySlot& slot : kept.BodySlots) n += int32_t(slot.Kept.Count());
    return n;
  }

  Tmainrole& kept;
  Tmainrole decoded;
  Twb_PlainPic keptPic, decodedPic;
  int owners[2];
};

// Three-quarter figures (NPCs, and characters with their checkered under-layer) from the kept
// frames against the same decoded on every draw: every size, clipped at each edge of the picture,
// every effect and checkerboard, in the set's palette and in another written over it.
TEST(FigureFramesTest, ThreeQuarterFramesFromTheCachesMatchTheDecodeAtEveryEdge) {
  std::mt19937 rng(79);
  SpriteWorld world;
  world.Add("role\\NPC.mrg", "role\\10010w.cp", SizedSet(rng));
  world.Add("role\\boy01.mrg", "role\\m10000.cp1", SizedSet(rng));
  world.Add("role\\boy01.mrg", "role\\b10s.cp1", SizedSet(rng));
  KeptAndDecoded both(world);
  TSpritePalette other;
  for (uint16_t& c : other) c = uint16_t(rng());
  const struct {
    int effect, checker;
  } colourings[] = {{0, 0},  {0, 1},  {1, 0},  {5, 0},  {9, 0},  {4, 1},  {10, 0}, {14, 0},
                    {20, 0}, {24, 0}, {30, 0}, {35, 0}, {40, 0}, {41, 0}, {-3, 0}};
  // Foot points putting frames across the left, right, top and bottom edges, inside, and outside.
  const int xs[] = {-40, 2, 7, 60, 113, 118, 160};
  const int ys[] = {-10, 42, 50, 90, 104, 140, 170};
  int draws = 0;
  for (int round = 0; round < 2; ++round) {
    // The second round rewrites the palette of direction 0, which both repositories hold.
    if (round == 1) {
      for (Tmainrole* role : {&both.kept, &both.decoded})
        role->NpcSlots[size_t(role->LoadNpcFrames(10010, 1, 0))].Palette = other;
    }
    for (const auto& c : colourings) {
      for (int x : xs) {
        for (int y : ys) {
          const int frame = draws % kPerDirection;
          const int direction = round == 0 ? (draws / kPerDirection) % 8 : 0;
          const bool man = draws % 3 == 0;
          ++draws;
          HitTestX = x + int(rng() % 9) - 4;
          HitTestY = y - int(rng() % 80);
          ASSERT_TRUE(both.Same([&](Tmainrole& role, Twb_PlainPic& pic, void* owner) {
            std::array<uint16_t, 3> items{65534, 0, 0};
            if (man)
              role.DrawManFrame2(x, y, owner, 1, 1, direction, frame, items, pic, c.effect, false,
                                 1, false, 0, 0);
            else
              role.DrawNpcFrame2(x, y, owner, 10010, 1, direction, frame, pic, c.effect, c.checker);
          })) << "effect "
              << c.effect << " checker " << c.checker << " at (" << x << ", " << y << ") size "
              << kSizes[frame].w << " x " << kSizes[frame].h << " round " << round;
        }
      }
    }
  }
  EXPECT_GT(both.KeptFrames(), 300);  // the kept path was taken
}

// Items sharing one costume set in different colour variants, worn in turn: each draw shows its
// own variant's colours, at three quarters and at full size, as the decode does.
TEST(FigureFramesTest, ACostumeWornInTurnInItsColourVariantsMatchesTheDecode) {
  std::mt19937 rng(81);
  SpriteWorld world;
  world.Add("role\\boy01.mrg", "role\\m1MA01.cp1", SizedSet(rng));
  world.Palettes("role/boy01.pal", PaletteRecord("M1MA01", 0x1000));
  world.Items({Item(1, "", "MA0101"), Item(2, "", "MA0103"), Item(3, "", "MA0105")});
  KeptAndDecoded both(world);
  for (int draw = 0; draw < 24; ++draw) {
    const uint16_t item = uint16_t(1 + draw % 3);
    const bool small = draw % 2 != 0;
    ASSERT_TRUE(both.Same([&](Tmainrole& role, Twb_PlainPic& pic, void* owner) {
      std::array<uint16_t, 3> items{item, 0, 0};
      const auto man = small ? &Tmainrole::DrawManFrame2 : &Tmainrole::DrawManFrame;
      (role.*man)(60, 90, owner, 1, 1, 0, 7, items, pic, 0, true, 0, true, 0, 0);
    })) << "draw "
        << draw;
  }
  size_t kept = 0;
  for (const TCostumeSlot& slot : both.kept.CostumeSlots) kept += slot.Kept.Count();
  EXPECT_EQ(kept, 6u);  // three variants at two sizes
}

// A set evicted from its cache with its kept three-quarter frames is loaded again and its frames
// kept anew, drawing the same pixels, and the cache's bytes stay the sum of its sets'.
TEST(FigureFramesTest, AnEvictedSetKeepsItsThreeQuarterFramesAnewWhenLoadedAgain) {
  std::mt19937 rng(80);
  SpriteWorld world;
  for (int s = 0; s < 4; ++s)
    world.Add("role\\NPC.mrg", "role\\" + std::to_string(10010 + s) + "w.cp", SizedSet(rng));
  KeptAndDecoded both(world);
  Tmainrole& role = both.kept;
  const auto draw = [&](int sprite) {
    return both.Same([&](Tmainrole& r, Twb_PlainPic& pic, void* owner) {
      r.DrawNpcFrame2(60, 95, owner, sprite, 1, 0, 7, pic, 0, 0);
    });
  };
  ASSERT_TRUE(draw(10010));
  const int32_t oneSet = role.NpcBytes;
  role.NpcBudget = oneSet;   // room for one set and its kept frame only
  ASSERT_TRUE(draw(10011));  // evicts 10010
  ASSERT_TRUE(draw(10010));  // evicts 10011, keeps 10010's frame again
  int32_t sets = 0, bytes = 0;
  for (const TNpcSlot& slot : role.NpcSlots) {
    if (!slot.Filled()) continue;
    ++sets;
    bytes += slot.Size;
    EXPECT_EQ(slot.Sprite, 10010);
    EXPECT_EQ(slot.Kept.Count(), 1u);
  }
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(role.NpcBytes, bytes);
  EXPECT_EQ(role.NpcBytes, oneSet);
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

// Kept frames, full size and three quarters, count against their cache's budget and go with
// their set.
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
  using Draw = void (Tmainrole::*)(int32_t, int32_t, void*, int32_t, int32_t, int32_t, int32_t,
                                   Twb_PlainPic&, int32_t, int32_t);
  // Frame 1 at full size, then at three quarters beside it. Its palette indices are unpacked at
  // its first draw, room or none.
  const TRoleFrameInfo& second = role.NpcSlots[0].Frames[1];
  int32_t unpacked = second.Width * second.Height;
  for (Draw draw : {&Tmainrole::DrawNpcFrame, &Tmainrole::DrawNpcFrame2}) {
    const int32_t before = role.NpcBytes + unpacked;
    unpacked = 0;
    role.NpcBudget = role.NpcBytes;  // no room left
    (role.*draw)(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);
    EXPECT_EQ(role.NpcBytes, before);
    // Kept, the frame counts its row index (8 bytes a row), its runs (4 bytes each), its packed
    // pixels and 592 bytes of record.
    const int32_t w = role.Canvas.Width, h = role.Canvas.Height;
    const KeyRuns runs = MakeKeyRuns(role.Canvas.Pixels, w, h, w * 2, 0);
    const int64_t keptBytes =
        int64_t(h + 1) * 8 + int64_t(runs.runs.size()) * 4 + int64_t(runs.pixels.size()) * 2 + 592;
    role.NpcBudget = 10 * 1048576;
    (role.*draw)(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);
    EXPECT_EQ(role.NpcBytes, before + keptBytes);
    (role.*draw)(100, 150, nullptr, 10010, 1, 0, 1, pic, 0, 0);  // found, not made again
    EXPECT_EQ(role.NpcBytes, before + keptBytes);
  }
  int32_t kept = 0;
  for (const TNpcSlot& slot : role.NpcSlots) {
    EXPECT_LE(slot.Kept.Count(), 3u);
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
