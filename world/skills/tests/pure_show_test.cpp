// The show caption and its frame picture: the art names by code, the flare frames a caption shows
// and the colours of its text, the end at caption frame 17, the shared caption watch, the full
// progress table, the fighters and codes that get a caption, and the caption's making and release.
#include "world/skills/pure_show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "world/skills/tests/effect_fixture.h"

namespace {

// Follows a show caption from the art code to the screen: a code gives a text, and drawing a
// fighter's caption enters him by id in the table ShowState->Captions, steps his frame on one
// watch shared by all captions, and draws flare and text. At frame 17 the entry is freed and the
// fighter's codes for that mode are cleared, so the caption does not start again. The tests set
// codes on battle fighters, draw with a clock they move themselves, and read flare, text pixels
// and table. The show state has to exist before the caption, whose flare comes from its archives.
TEST(CaptionTextTest, SpecialAndInnerArtsAreNamedByTheirCodes) {
  const struct {
    uint8_t code;
    std::string special, inner;
  } rows[] = {
      {17, "乾坤大挪移", ""},
      {18, "沾衣十八跌", ""},
      {20, "双手互搏", ""},
      {21, "金钢护体神功", ""},
      {33, "圣火令神功", ""},
      {59, "先天一阳功", ""},
      {62, "摄心术", ""},
      {34, "", "太玄经"},
      {38, "", "北冥神功"},
      {42, "", "龙象般若功"},
      {43, "", "逆行经脉"},
      {73, "", "真.九阴真经"},
      {0, "", ""},
      {16, "", ""},
      {44, "", ""},
      {58, "", ""},
      {63, "", ""},
      {255, "", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(TTAL_PureShow::CaptionText(row.code), row.special) << int(row.code);
    EXPECT_EQ(TTAL_PureShow::InnerCaptionText(row.code), row.inner) << int(row.code);
  }
}

// Fighters in a running battle, the flare "048" in "pic\KongFu.mrg" and the caption made.
class PureShowTest : public SkillEffectTest {
 protected:
  static constexpr ScreenPoint kAt{400, 300};
  // The flare's top-left corner, 75 left of the fighter's point and 120 above it: (325, 180).
  static constexpr ScreenPoint kFlareCorner{kAt.x - 75, kAt.y - 120};

  void SetUp() override {
    SkillEffectTest::SetUp();
    // Without a running battle Draw shows nothing.
    battle->running = true;
    // The strip has 18 frames, one more than a caption shows. Frame 17 has a pixel too, so a dark
    // screen there comes from the caption and not from the strip.
    WriteArchive("pic/KongFu.mrg", MrgWriter().Add("048", FrameStrip(18, 150)));
    ShowState.Create();
    // Comes last, because the flare is loaded as the caption is made, through the archives of the
    // show state created just before.
    CreateShowCaption();
  }

  // Fills a slot in place. The special art and the second code belong to one caption, the inner
  // art to the other, and 0 means no code.
  Human& Player(int32_t slot, int32_t id, uint8_t special, uint8_t second, uint8_t inner) {
    Human& fighter = battle->fighters.Players[size_t(slot)];
    fighter.InUse = 1;
    fighter.ManId = id;
    fighter.ShowKindA = special;
    fighter.EffectSecond = second;
    fighter.ShowKindB = inner;
    return fighter;
  }
  // The fighter's progress entry; null when he has none.
  static const CaptionProgress* EntryOf(int32_t id) {
    const auto& entries = ShowState->Captions;
    // Searches the table directly, without CaptionOf, which is itself under test. Free entries
    // have id 0, so asking for 0 finds a free entry and not a fighter's.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const CaptionProgress& e) { return e.fighterId == id; });
    return found == entries.end() ? nullptr : &*found;
  }
  // One frame's caption of the fighter at slot 0 on a cleared screen: the flare frame shown
  // (-1 none), then the clock moves on by a frame.
  static int32_t DrawFrame(int32_t mode) {
    ClearScreen();
    // The fighter's slot stands between x and y in the argument list.
    PureShow->Draw(mode, kAt.x, 0, kAt.y);
    wb_NowTime += kFrameMs;
    return ShownFrame(kFlareCorner);
  }
  static std::vector<int32_t> Count(int32_t from, int32_t to) {
    std::vector<int32_t> numbers;
    for (int32_t n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
  }
};

TEST_F(PureShowTest, ACaptionShowsFlareFramesZeroToSixteenThenFreesItsEntryAndClearsTheCodes) {
  Human& fighter = Player(0, 1001, 17, 18, 43);
  std::vector<int32_t> frames;
  // Runs until the first frame without a flare; the bound of 100 ends the loop if the caption
  // never does.
  while (frames.size() < 100 && (frames.empty() || frames.back() >= 0)) {
    frames.push_back(DrawFrame(kSpecialArtCaption));
  }
  EXPECT_EQ(Distinct(frames), [&] {
    std::vector<int32_t> shown = Count(0, 16);
    shown.push_back(-1);
    return shown;
  }()) << "nothing is drawn at frame 17";
  EXPECT_FALSE(EntryOf(1001));
  EXPECT_EQ(fighter.ShowKindA, 0);
  EXPECT_EQ(fighter.EffectSecond, 0);
  EXPECT_EQ(fighter.ShowKindB, 43) << "the inner art's caption is still to come";

  // The inner art's caption of code 43 starts anew with the flare and clears its own codes.
  fighter.EffectSecond = 18;
  frames.clear();
  while (frames.size() < 100 && (frames.empty() || frames.back() >= 0)) {
    frames.push_back(DrawFrame(kInnerArtCaption));
  }
  // The 17 flare frames and the -1 after them.
  EXPECT_EQ(Distinct(frames).size(), 18u);
  EXPECT_FALSE(EntryOf(1001));
  EXPECT_EQ(fighter.ShowKindB, 0);
  EXPECT_EQ(fighter.EffectSecond, 0);
}

TEST_F(PureShowTest, TheTextBlinksInTheFourColoursOfItsModeAboveTheFighter) {
  const FakeFontRoot fonts(dir);
  CreateGlyphCacheSurfaces(0);
  TextRenderer.Create();
  // The pixels the text draws on its own in that colour where the caption puts it.
  const auto textPixels = [](std::string_view text, int32_t rise, uint16_t colour) {
    ClearScreen();
    TextRenderer->DrawTextToPic(kAt.x - 35, kAt.y - rise, 0, colour, 0, 200, 100, text, *FramePic,
                                1);
    return PointsOf(colour);
  };
  const struct {
    int32_t mode;
    uint8_t special, second, inner;
    std::string text;
    int32_t rise;
    // 0 is black, which cannot be told from the cleared screen and is checked in another way
    // below.
    std::vector<uint16_t> colours;  // by caption frame 0 .. 3
  } rows[] = {
      {kSpecialArtCaption, 17, 0, 0, "乾坤大挪移", 60, {0xF800, 0, 0xFFFF, 0xFFE0}},
      {kSpecialArtCaption, 0, 18, 35, "沾衣十八跌", 60, {0xF800, 0, 0xFFFF, 0xFFE0}},
      {kInnerArtCaption, 0, 0, 34, "太玄经", 109, {0xA800, 0, 0xFFFF, 0xAD60}},
  };
  for (const auto& row : rows) {
    // Empties the table so that the next text starts at frame 0 and not where the last one
    // stopped.
    ShowState->Captions = {};
    Player(0, 1001, row.special, row.second, row.inner);
    // The loop has no step of its own: the frame comes from the table after each draw, and the
    // same frame is checked as often as it is drawn.
    for (int32_t frame = 0; frame <= 3;) {
      ClearScreen();
      PureShow->Draw(row.mode, kAt.x, 0, kAt.y);
      wb_NowTime += kFrameMs;
      ASSERT_TRUE(EntryOf(1001));
      // Read after the draw, which steps the frame before it shows it, so this is the frame now on
      // the screen.
      frame = EntryOf(1001)->frame;
      if (frame > 3) break;
      const uint16_t colour = row.colours[size_t(frame)];
      if (colour == 0) {
        const std::vector<ScreenPoint> lit = LitPoints();
        EXPECT_LE(lit.size(), 1u) << row.text << ": black text is not seen, at most the flare";
        continue;
      }
      // Taken before textPixels is called, which would wipe the caption off the screen.
      const std::vector<ScreenPoint> drawn = PointsOf(colour);
      EXPECT_FALSE(drawn.empty());
      EXPECT_EQ(drawn, textPixels(row.text, row.rise, colour)) << row.text << " frame " << frame;
    }
  }
}

TEST_F(PureShowTest, ACodeWithoutTextShowsTheFlareAlone) {
  const FakeFontRoot fonts(dir);
  CreateGlyphCacheSurfaces(0);
  TextRenderer.Create();
  Player(0, 1001, 34, 0, 0);
  // Code 34 names an inner art only, so there is no special text for it. Text pixels would have
  // made the result -2 instead of 0.
  EXPECT_EQ(DrawFrame(kSpecialArtCaption), 0);
}

TEST_F(PureShowTest, AFullProgressTableShowsNothingUntilAnEntryIsFree) {
  // The ids 1 to 500 fill the table, and none of them is the fighter's 9999.
  for (size_t i = 0; i < kCaptionEntries; ++i) ShowState->Captions[i] = {int32_t(i + 1), 5};
  const Human& fighter = Player(0, 9999, 17, 0, 0);
  EXPECT_EQ(DrawFrame(kSpecialArtCaption), -1);
  EXPECT_FALSE(EntryOf(9999));
  // The code is still set, so the caption can begin at a later draw, once an entry is free.
  EXPECT_EQ(fighter.ShowKindA, 17);
  // An entry with id 0 is free; the fighter must take exactly this one.
  ShowState->Captions[250] = {};
  EXPECT_EQ(DrawFrame(kSpecialArtCaption), 0);
  EXPECT_EQ(EntryOf(9999), &ShowState->Captions[250]);
}

TEST_F(PureShowTest, AFighterTakesTheFirstFreeEntryOnceAndAFullTableTakesNobody) {
  constexpr int32_t kFull = -1;  // all 500 entries hold other fighters
  const struct {
    const char* what;
    std::vector<int32_t> ids;  // the fighter ids of the first entries, the rest free
    int32_t fighter;
    int32_t at;  // the one entry that holds the fighter after his caption is drawn; -1 none
  } rows[] = {
      {"an empty table", {}, 7, 0},
      {"the first gap, not a later one", {1, 0, 2, 0}, 7, 1},
      {"a fighter who has an entry keeps it", {1, 0, 7}, 7, 2},
      {"a full table", {kFull}, 7, -1},
      {"id 0 never has an entry", {1}, 0, -1},
  };
  for (const auto& row : rows) {
    ShowState->Captions = {};
    // The single id -1 is only a mark for a full table and is not written into it.
    const bool full = row.ids == std::vector<int32_t>{kFull};
    for (size_t i = 0; i < (full ? kCaptionEntries : row.ids.size()); ++i) {
      // In a full table the ids run from 1000 to 1499, so none equals the fighter's 7.
      ShowState->Captions[i].fighterId = full ? int32_t(1000 + i) : row.ids[i];
    }
    Player(0, row.fighter, 17, 0, 0);
    PureShow->Draw(kSpecialArtCaption, kAt.x, 0, kAt.y);
    std::vector<int32_t> holding;
    // A fighter id of 0 is left out, because it would match the free entries.
    for (size_t i = 0; i < kCaptionEntries && row.fighter != 0; ++i) {
      if (ShowState->Captions[i].fighterId == row.fighter) holding.push_back(int32_t(i));
    }
    // The whole table is searched, so a second entry for the same fighter would show up here as
    // well.
    EXPECT_EQ(holding, row.at < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{row.at})
        << row.what;
    // The lookup by id must give the very entry found above, or null when there is none.
    EXPECT_EQ(TTAL_PureShow::CaptionOf(row.fighter),
              row.at < 0 ? nullptr : &ShowState->Captions[size_t(row.at)])
        << row.what;
  }
  // Without the shared show state there is no table: nothing is taken, found or drawn.
  ShowState.Free();
  TTAL_PureShow::AddCaption(7);
  EXPECT_FALSE(TTAL_PureShow::HasCaption(7));
  EXPECT_FALSE(TTAL_PureShow::CaptionOf(7));
  Player(0, 7, 17, 0, 0);
  ClearScreen();
  PureShow->Draw(kSpecialArtCaption, kAt.x, 0, kAt.y);
  EXPECT_TRUE(LitPoints().empty());
}

// One watch serves both fighters. The one drawn first finds the interval passed, steps and stops
// the watch; the second then starts it anew in the same frame, so for him no time has passed. He
// moves on only when the first has no caption left.
TEST_F(PureShowTest, TheFighterDrawnFirstTakesTheSharedWatchWhileTheOtherHoldsItsFrame) {
  Player(0, 1001, 17, 0, 0);
  // Code 19 has no text but still gets a caption.
  Player(1, 1002, 19, 0, 0);
  std::vector<int32_t> secondFrames;
  for (int i = 0; i < 100; ++i) {
    PureShow->Draw(kSpecialArtCaption, kAt.x, 0, kAt.y);
    PureShow->Draw(kSpecialArtCaption, kAt.x, 1, kAt.y);
    wb_NowTime += kFrameMs;
    const CaptionProgress* second = EntryOf(1002);
    // The second caption has run out and its entry is free again.
    if (!second) break;
    if (EntryOf(1001)) {
      EXPECT_EQ(second->frame, 0) << "frame " << i;
    } else {
      secondFrames.push_back(second->frame);
    }
  }
  EXPECT_FALSE(EntryOf(1002));
  // The frame that frees the first caption steps the second on the watch it started.
  EXPECT_EQ(Distinct(secondFrames), Count(1, 17)) << "once the first has run, the second goes on";
}

TEST_F(PureShowTest, WhoGetsACaptionByModeAndCode) {
  const struct {
    const char* what;
    int32_t mode;
    int32_t id;
    uint8_t special, inner;
    // What is expected on the screen and in the table. The two can differ: mode 1 draws nothing
    // for code 17 but still takes an entry.
    bool flare, entry;
  } rows[] = {
      {"special art", kSpecialArtCaption, 1001, 17, 0, true, true},
      {"special codes run to 42 here", kSpecialArtCaption, 1001, 42, 0, true, true},
      {"special code 43", kSpecialArtCaption, 1001, 43, 0, false, false},
      {"code 20 has a name but no caption", kSpecialArtCaption, 1001, 20, 0, false, false},
      {"an inner code lets mode 2 show the flare", kSpecialArtCaption, 1001, 0, 73, true, true},
      {"inner art 43 with the flare", kInnerArtCaption, 1001, 0, 43, true, true},
      {"inner art 73 without it", kInnerArtCaption, 1001, 0, 73, false, true},
      {"mode 3 needs an inner code", kInnerArtCaption, 1001, 17, 44, false, true},
      {"another mode draws nothing", 1, 1001, 17, 43, false, true},
      {"an id of 0 has no entry", kSpecialArtCaption, 0, 17, 0, false, false},
  };
  for (const auto& row : rows) {
    ShowState->Captions = {};
    Player(0, row.id, row.special, 0, row.inner);
    EXPECT_EQ(DrawFrame(row.mode), row.flare ? 0 : -1) << row.what;
    // The id is tested as well, since a search for 0 would find a free entry.
    EXPECT_EQ(EntryOf(row.id) != nullptr && row.id != 0, row.entry) << row.what;
  }
  ClearScreen();
  // One past the last slot, and -1 below; both must be turned away before the fighters' array is
  // read.
  PureShow->Draw(kSpecialArtCaption, kAt.x, BattleFighters::kSlots, kAt.y);
  PureShow->Draw(kSpecialArtCaption, kAt.x, -1, kAt.y);
  // The fighter in slot 0 still has a code, so the dark screen is owed to the battle's end alone.
  battle->running = false;
  PureShow->Draw(kSpecialArtCaption, kAt.x, 0, kAt.y);
  EXPECT_TRUE(LitPoints().empty()) << "no such slot, no battle";
}

// DrawFighterCaptions picks the captions and their modes itself and is stricter than Draw: Draw
// gives special code 34 a flare, but the battle screen does not ask for it. It also passes over
// NPCs, whose ids start at kNpcIdBase.
TEST_F(PureShowTest, TheBattleScreenAsksForCaptionsOfPlayersByTheirCodes) {
  const struct {
    const char* what;
    int32_t id;
    uint8_t special, inner;
    bool flare, entry;
  } rows[] = {
      {"special art", 1001, 17, 0, true, true},
      {"special code 59", 1001, 59, 0, true, true},
      {"an NPC", BattleFighters::kNpcIdBase, 17, 0, false, false},
      {"special code 34 is not asked for", 1001, 34, 0, false, false},
      {"code 20", 1001, 20, 0, false, false},
      {"inner art 43", 1001, 0, 43, true, true},
      {"inner art 35", 1001, 0, 35, false, true},
      {"inner code 44", 1001, 0, 44, false, false},
  };
  for (const auto& row : rows) {
    ShowState->Captions = {};
    Player(0, row.id, row.special, 0, row.inner);
    ClearScreen();
    DrawFighterCaptions(0, kAt.x, kAt.y);
    EXPECT_EQ(ShownFrame(kFlareCorner), row.flare ? 0 : -1) << row.what;
    EXPECT_EQ(EntryOf(row.id) != nullptr, row.entry) << row.what;
  }
  TTAL_PureShow::Release();
  // Emptied after the last row, so an entry for 1001 could only come from the call below.
  ShowState->Captions = {};
  Player(0, 1001, 17, 0, 0);
  DrawFighterCaptions(0, kAt.x, kAt.y);
  EXPECT_FALSE(EntryOf(1001)) << "no caption, nothing drawn";
}

TEST_F(PureShowTest, AFramePictureComesFromTheFirstArchiveOfTheSearchOrderThatHoldsIt) {
  WriteArchive("pic/KongFu9.mrg", MrgWriter().Add("048", Picture(5, 7)));
  // The pictures are looked up through the show state, so without it the name finds nothing,
  // though the files exist.
  ShowState.Free();
  EXPECT_FALSE(TMyImage1("048").picture.Pixels) << "without the archives";
  // Made after archive 9 was written, so the new state can find it.
  ShowState.Create();
  // The width tells the source: archive 9 holds a picture 5 wide, archive 1 the flare strip, 18
  // wide.
  EXPECT_EQ(TMyImage1("048").picture.Width, 5) << "archive 9 before archive 1";
  EXPECT_FALSE(TMyImage1("049").picture.Pixels);
}

TEST_F(PureShowTest, EveryShowStartMakesTheCaptionWhenThereIsNoneAndTheBattlesEndReleasesIt) {
  const TTAL_PureShow* caption = PureShow.get();
  // A caption that exists is left as it is; the address stays the same.
  CreateShowCaption();
  EXPECT_EQ(PureShow.get(), caption);
  EXPECT_TRUE(PureShow->picture.picture.Pixels) << "the flare is loaded";
  TTAL_PureShow::Release();
  EXPECT_FALSE(PureShow);
  // A release with no caption left does nothing, so it may be called twice, and a caption can be
  // made again afterwards.
  TTAL_PureShow::Release();
  CreateShowCaption();
  EXPECT_TRUE(PureShow);
}

}  // namespace
