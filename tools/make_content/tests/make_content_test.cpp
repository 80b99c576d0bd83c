// The generated content goes through the client's own loaders: every file loads, none writes an
// error-log line or shows a message.
#include "tools/make_content/make_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "base/compose_recipes.h"
#include "base/contest_prizes.h"
#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/effect_table.h"
#include "base/file_log.h"
#include "base/gb_big5.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_files.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/sea_monster_looks.h"
#include "battle/tournaments/famous_buy_item.h"
#include "battle/war/dota_files.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_shop_table.h"
#include "gfx/cache_pic_db.h"
#include "gfx/item_pic_db.h"
#include "gfx/jpeg_picture.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_names.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/codepage.h"
#include "platform/collate.h"
#include "platform/cursor_file.h"
#include "platform/files.h"
#include "platform/rect.h"
#include "platform/sysinfo.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/backdrop_pictures.h"
#include "tools/make_content/battle_maps.h"
#include "tools/make_content/bitmap_fonts.h"
#include "tools/make_content/buy_up_content.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/inventory_pictures.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/panel_pictures.h"
#include "tools/make_content/scene_content.h"
#include "tools/make_content/settings_files.h"
#include "tools/make_content/shark_item_content.h"
#include "tools/make_content/ship_material_items.h"
#include "tools/make_content/sprite_archives.h"
#include "tools/make_content/tests/installation_fixture.h"
#include "ui/wb_cursor.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/skills/new_info_form.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_handle.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

std::vector<std::string> messages;

// Every file under folder (with a trailing '/'), as paths relative to it.
void ListFiles(const std::string& folder, const std::string& prefix,
               std::vector<std::string>& out) {
  for (const std::string& name : platform::ListDirectory(folder + prefix)) {
    if (name == "." || name == "..") continue;
    const std::string relative = prefix + name;
    if (platform::DirectoryExists(folder + relative)) {
      ListFiles(folder, relative + "/", out);
    } else {
      out.push_back(relative);
    }
  }
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

class GeneratedContent : public GeneratedInstallationTest {
 protected:
  void SetUp() override {
    GeneratedInstallationTest::SetUp();
    messages.clear();
    platform::SetMessageBoxHook([](const std::string& text) { messages.push_back(text); });
  }

  void TearDown() override {
    const std::string errorLog = ErrorLogFile->FileName();
    GeneratedInstallationTest::TearDown();
    FreeFonts();
    platform::SetMessageBoxHook(nullptr);
    EXPECT_EQ(ReadFile(errorLog), "");
    EXPECT_TRUE(messages.empty()) << messages.front();
  }
};

// ---- Fonts ----

// The raw bitmap the renderer would draw for a GBK character: its Big5 glyph in the font.
std::string GlyphBits(uint8_t lead, uint8_t trail, bool large) {
  const uint16_t big5 = GBPairToBig5Code(lead, trail);
  const int32_t g = Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5 & 0xFF));
  const int32_t bytes = large ? 72 : 30, base = large ? 12288 : 3840;
  std::string bits(size_t(bytes), '\0');
  Twb_Chinese::GetGlyphBits(reinterpret_cast<uint8_t*>(bits.data()), base + bytes * g + bytes - 1,
                            large ? 3 : 1);
  return bits;
}

bool Blank(const std::string& bits) {
  return std::all_of(bits.begin(), bits.end(), [](char c) { return c == 0; });
}

// Every GB2312 hanzi (rows 0xB0..0xF7 but the five codes after 0xD7F9) as its GBK pair.
std::vector<std::string> Gb2312Hanzi() {
  std::vector<std::string> hanzi;
  for (int lead = 0xB0; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail > 0xF9) break;
      hanzi.push_back(std::string{char(lead), char(trail)});
    }
  }
  return hanzi;
}

TEST_F(GeneratedContent, FontsShowEveryGB2312CharacterInBothSetsAndSizes) {
  std::vector<std::string> characters = Gb2312Hanzi();
  for (const char* punctuation : {"，", "。", "！", "？", "：", "「", "」"}) {
    characters.push_back(punctuation);
  }
  for (const uint16_t setting : {0, 1}) {
    TraditionalTextSetting = setting;
    InitFonts();
    std::vector<std::string> missing;
    for (const std::string& pair : characters) {
      const uint16_t big5 = GBPairToBig5Code(uint8_t(pair[0]), uint8_t(pair[1]));
      // Past the last glyph the renderer draws '?', whatever the fonts hold.
      const bool inside = Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5 & 0xFF)) <=
                          kLargeFontLastGlyph;
      for (const bool large : {false, true}) {
        if (!inside || Blank(GlyphBits(uint8_t(pair[0]), uint8_t(pair[1]), large))) {
          missing.push_back(pair);
        }
      }
    }
    EXPECT_TRUE(missing.empty()) << "setting " << setting << ": " << missing.size()
                                 << " missing, first " << platform::GbkToUtf8(missing.front());
  }
  TraditionalTextSetting = 0;
}

// A hanzi that standard Big5 lacks in every form takes a code of the user-defined rows: both
// sets draw the hanzi itself there, each at a glyph of its own.
TEST_F(GeneratedContent, UserDefinedCodesDrawTheirOwnHanzi) {
  std::vector<std::string> hanzi;
  std::set<int32_t> glyphs;
  for (const std::string& pair : Gb2312Hanzi()) {
    const uint16_t big5 = GBPairToBig5Code(uint8_t(pair[0]), uint8_t(pair[1]));
    if ((big5 >> 8) < 0xFA) continue;
    hanzi.push_back(pair);
    glyphs.insert(Twb_Chinese::GetGlyphIndex(uint8_t(big5 >> 8), uint8_t(big5 & 0xFF)));
  }
  ASSERT_EQ(hanzi.size(), 194u);
  EXPECT_EQ(glyphs.size(), hanzi.size());
  for (const uint16_t setting : {0, 1}) {
    TraditionalTextSetting = setting;
    InitFonts();
    for (const std::string& pair : hanzi) {
      const std::u16string c = platform::MultiByteToWide(platform::kCodePageGbk, pair);
      ASSERT_EQ(c.size(), 1u);
      for (const bool large : {false, true}) {
        const std::string expected = RenderDoubleGlyph(c[0], large);
        ASSERT_FALSE(Blank(expected)) << platform::GbkToUtf8(pair);
        EXPECT_EQ(GlyphBits(uint8_t(pair[0]), uint8_t(pair[1]), large), expected)
            << platform::GbkToUtf8(pair) << " setting " << setting << " large " << large;
      }
    }
  }
  TraditionalTextSetting = 0;
}

TEST_F(GeneratedContent, SimplifiedAndTraditionalSetsDrawTheirOwnForms) {
  // "门" reaches the glyph of its traditional form: the simplified set draws it as written, the
  // traditional set in the traditional form. "大" is the same in both.
  TraditionalTextSetting = 0;
  InitFonts();
  const std::string simplified = GlyphBits(0xC3, 0xC5, false);        // 门
  const std::string sharedSimplified = GlyphBits(0xB4, 0xF3, false);  // 大
  TraditionalTextSetting = 1;
  InitFonts();
  EXPECT_NE(GlyphBits(0xC3, 0xC5, false), simplified);
  EXPECT_EQ(GlyphBits(0xB4, 0xF3, false), sharedSimplified);
  TraditionalTextSetting = 0;
}

TEST_F(GeneratedContent, LatinLettersFitTheColumnsTheRendererShows) {
  InitFonts();
  for (const char c : std::string("AMWgmw09")) {
    uint8_t small[15], large[48];
    Twb_Chinese::GetGlyphBits(small, 15 * uint8_t(c) + 14, 2);
    Twb_Chinese::GetGlyphBits(large, 48 * uint8_t(c) + 47, 4);
    EXPECT_FALSE(std::all_of(small, small + 15, [](uint8_t b) { return b == 0; })) << c;
    // Large single-byte glyphs show 12 of their 16 columns.
    for (int row = 0; row < 24; ++row) EXPECT_EQ(large[2 * row + 1] & 0x0F, 0) << c << row;
  }
}

// ---- Pictures ----

struct NamedPicture {
  const char* name;
  int32_t width, height;
};

// The pictures the login and role-creation windows and the shared dialogs look up.
constexpr NamedPicture kWindowPictures[] = {
    {"log010", 591, 284},
    {"log010s", 591, 284},
    {"log011", 144, 20},
    {"log011s", 144, 20},
    {"log012", 144, 20},
    {"log012s", 144, 20},
    {"log013", 144, 20},
    {"log013s", 144, 20},
    {"crt007", 2, 24},
    {"add004", 196, 144},
    {"yes001", 144, 20},
    {"yes002", 144, 20},
    {"frm016", 707, 579},
    {"frm016s", 707, 579},
    {"map006", 800, 600},
    {"map006s", 800, 600},
    {"new005", 45, 15},
    {"new006", 45, 15},
    {"add021", 120, 40},
    {"new001s", 120, 40},
    {"add022", 120, 40},
    {"new002s", 120, 40},
    {"add023", 156, 28},
    {"new003s", 156, 28},
    {"add024", 240, 28},
    {"new004s", 240, 28},
    {"new007", 60, 18},
    {"new008", 60, 18},
    {"new009", 72, 20},
    {"new010", 54, 20},
    {"new011", 40, 220},
    {"new012", 130, 150},
    // The item pop-up, the selection list and its companions, the coin list, the maze map and
    // the box-opening window.
    {"add014", 316, 288},
    {"add007", 254, 300},
    {"cwugon2", 295, 326},
    {"lote02", 263, 312},
    {"cwugon21", 15, 200},
    {"cwugon22", 45, 15},
    {"cwugon23", 45, 15},
    {"cwugon24", 13, 13},
    {"cls002", 48, 16},
    // The own child's command menu: its title bar and two-frame button strip.
    {"Life01", 323, 40},
    {"Child01", 2 * 93, 42},
    {"maze", 420, 310},
    {"maze_1", 56, 86},
    {"maze_18", 56, 86},
    {"trbox01", 166, 139},
    {"trbox02", 166, 139},
    {"m10_016", 332, 139},
    {"yu036", 396, 61},
    {"yu035", 396, 65},
    {"yu013", 216, 24},
    {"frm004", 523, 458},
    {"Nfrm004", 523, 458},
    {"tab004s", 168, 20},
    {"scr001", 45, 15},
    {"yu005", 252, 108},
    {"pad006s", 3 * 48, 20},
    {"pad026", 132, 44},
    {"ash008", 12, 10},
    // The well of a learning condition's editor.
    {"seaf19", 82, 26},
};
// The coach and ferry windows: tickets, destinations, timetables and the ride buttons.
constexpr NamedPicture kTravelPictures[] = {
    {"ctg001", 738, 351},   {"ctg001s", 738, 351},  {"Ctg002", 129, 151},   {"Ctg003", 3 * 25, 25},
    {"Ctg004", 3 * 97, 30}, {"Ctg005", 3 * 97, 30}, {"ctg006", 3 * 36, 36}, {"ctg007", 3 * 36, 36},
    {"home07", 7 * 170, 3 * 113},
    {"add005", 238, 210},   {"add010", 260, 350},   {"mev001", 140, 199},   {"ivt005", 3 * 17, 20},
};
// The store windows: strongbox dialog, treasure box, inlay, gun loading, extra bag, repair box and
// greeting card (button strips hold three states).
constexpr NamedPicture kStorePictures[] = {
    {"add006", 238, 150},   {"psn001", 483, 460},     {"Suit001", 402, 500},  {"Suit002", 38, 20},
    {"itmcell", 38, 38},    {"famark24", 3 * 70, 30}, {"bullet05", 450, 140}, {"cwugon3", 520, 361},
    {"market02", 640, 414}, {"seaf75", 16, 16},       {"Beatify", 376, 251},
};

// The battle status display's item menu box, talk window, kill panel tab and the talk window's
// faces (the own role's preset group 3 and an NPC portrait).
constexpr NamedPicture kBattleStatusPictures[] = {{"TalkWin2", 178, 227}, {"TalkWin1", 800, 140},
                                                  {"KBut28", 56, 20},     {"hbd301", 116, 136},
                                                  {"hgd30", 116, 136},    {"f4", 116, 136}};

// The busy icons over a character's head (a busy child's too): three 64-pixel frames.
constexpr NamedPicture kStatusIconPictures[] = {
    {"anm001", 3 * 64, 64}, {"anm014", 3 * 64, 64}, {"anm008", 3 * 64, 64}, {"anm012", 3 * 64, 64}};

// The hero choice and the famous-family battle's hireling and duel-role choosers share a body.
constexpr NamedPicture kFamousPictures[] = {{"merc02", 599, 422}};

// Each picture loads, within one database's budget, with its size.
void ExpectPicturesLoad(std::span<const NamedPicture> pictures) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  for (const NamedPicture& p : pictures) {
    const int32_t index = db.FindPicture(p.name);
    ASSERT_GE(index, 0) << p.name;
    ASSERT_TRUE(db.LoadPicture(index)) << p.name;
    const TPicSlot& slot = db.Slots[size_t(db.PicRecords[size_t(index)].Slot)];
    EXPECT_EQ(slot.Width, p.width) << p.name;
    EXPECT_EQ(slot.Height, p.height) << p.name;
  }
}

TEST_F(GeneratedContent, WindowPicturesLoadWithTheSizesTheirWindowsUse) {
  ExpectPicturesLoad(kWindowPictures);
  ExpectPicturesLoad(kStorePictures);
  ExpectPicturesLoad(kBattleStatusPictures);
  ExpectPicturesLoad(kStatusIconPictures);
  ExpectPicturesLoad(kFamousPictures);
}

// The pixels of a loaded picture's part.
std::vector<uint16_t> PicturePixels(Twb_CachePicDB& db, int32_t index, const Rect& part) {
  std::vector<uint16_t> pixels;
  for (int32_t y = part.top; y < part.bottom; ++y) {
    for (int32_t x = part.left; x < part.right; ++x) pixels.push_back(db.GetPixel(index, x, y));
  }
  return pixels;
}

// A player tells the command panel's icons apart by their pictures: no two icons that have
// pictures of their own look alike in their resting frame.
TEST_F(GeneratedContent, EveryCommandIconPictureLooksUnlikeTheOthers) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  std::map<std::vector<uint16_t>, std::string> seen;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    for (int32_t index = 0; index < CommandIconCount(page, true); ++index) {
      const std::string name = CommandPictureName(page, index);
      const int32_t picture = db.FindPicture(name);
      ASSERT_TRUE(db.LoadPicture(picture)) << name;
      const auto [at, added] = seen.emplace(PicturePixels(db, picture, Rect{0, 0, 36, 36}), name);
      EXPECT_TRUE(added || at->second == name) << name << " looks like " << at->second;
    }
  }
}

// The confirmation windows put an OK and a cancel picture side by side: a player tells them
// apart in both text settings.
TEST_F(GeneratedContent, TheOkAndCancelButtonsLookApartInBothTextSettings) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  for (const char* suffix : {"", "s"}) {
    const std::string ok = std::string("flw002") + suffix, cancel = std::string("flw003") + suffix;
    const int32_t okPicture = db.FindPicture(ok), cancelPicture = db.FindPicture(cancel);
    ASSERT_TRUE(db.LoadPicture(okPicture)) << ok;
    ASSERT_TRUE(db.LoadPicture(cancelPicture)) << cancel;
    EXPECT_NE(PicturePixels(db, okPicture, Rect{0, 0, 48, 20}),
              PicturePixels(db, cancelPicture, Rect{0, 0, 48, 20}))
        << cancel << " looks like " << ok;
  }
}

// An icon's caption never names another command: wherever a captioned picture stands, its
// caption begins with the first character of that command's hint (the pictures the game shares
// between unrelated commands carry a sign instead).
TEST_F(GeneratedContent, EveryCommandIconCaptionBeginsAsItsCommandsHint) {
  const std::map<std::string, std::vector<std::string>> captions = IconCaptions();
  int signs = 0;
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    for (int32_t index = 0; index < CommandIconCount(page, true); ++index) {
      const auto caption = captions.find(CommandPictureName(page, index));
      ASSERT_NE(caption, captions.end()) << page << " " << index;
      if (caption->second.empty()) {
        ++signs;
        continue;
      }
      const std::string hint = CommandHint(page, index);
      EXPECT_EQ(caption->second[0].substr(0, 2), hint.substr(0, 2))
          << "page " << page << " icon " << index;
    }
  }
  EXPECT_EQ(signs, 7) << "the uses of the three shared pictures";
}

// The command panel's and the system menu's pictures show a body around the close button their
// windows put at (432, 70), 16 x 16, and around what the windows place in them, and nothing
// beyond the body, so that the button sits in its corner.
TEST_F(GeneratedContent, TheCloseButtonsOfThePanelAndTheSystemMenuSitInTheirBodysCorners) {
  using Point = std::pair<int32_t, int32_t>;
  struct Case {
    const char* picture;
    std::vector<Point> shown, clear;
  };
  // The system menu's buttons lie in two columns at x 100 and 282, five rows from y 103 every
  // 57, each 140 x 30: its body reaches a little beyond the first and the last.
  const Case cases[] = {
      {"frm001", {{430, 68}, {449, 87}, {100, 360}}, {{470, 70}, {440, 45}, {20, 20}, {500, 440}}},
      {"sys001",
       {{430, 68}, {449, 87}, {100 - 8, 103 - 8}, {282 + 140 + 8, 103 + 4 * 57 + 30 + 8}},
       {{470, 70}, {440, 45}, {20, 20}, {500, 440}, {258, 420}}},
  };
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  for (const Case& c : cases) {
    const int32_t picture = db.FindPicture(c.picture);
    ASSERT_TRUE(db.LoadPicture(picture)) << c.picture;
    for (const auto& [x, y] : c.shown) {
      EXPECT_TRUE(db.HitTest(picture, x, y)) << c.picture << " " << x << "," << y;
    }
    for (const auto& [x, y] : c.clear) {
      EXPECT_FALSE(db.HitTest(picture, x, y)) << c.picture << " " << x << "," << y;
    }
  }
}

// While a command of the command panel waits for its target, the pointer shows a cursor of
// the program folder whose hot spot is the mark's centre.
TEST_F(GeneratedContent, TheTargetPicksOfTheCommandPanelHaveTheirCursor) {
  for (const int32_t slot : {1, 2, 6, 7, 10, 12, 31}) {
    std::string error;
    const auto cursor = platform::ReadCursorFile(Program() + FixedCursorFile(slot), error);
    ASSERT_TRUE(cursor) << slot << ": " << error;
    ASSERT_EQ(cursor->frames.size(), 1u) << slot;
    const platform::CursorImage& image = cursor->frames[0];
    EXPECT_EQ(image.hotX, image.width / 2 - 1) << slot;
    EXPECT_EQ(image.hotY, image.height / 2 - 1) << slot;
    EXPECT_NE(image.argb[size_t(image.hotY * image.width + image.hotX)] >> 24, 0u) << slot;
    EXPECT_EQ(image.argb[0] >> 24, 0u) << slot << ": the corner is clear";
  }
}

// The alchemy stove and crystal refining load their work cursors by these names.
TEST_F(GeneratedContent, TheWorkCursorsLoad) {
  for (const char* name : {"cursor\\Cur64_02.ani", "cursor\\cur40_02.ani"}) {
    std::string error;
    const auto cursor = platform::ReadCursorFile(Program() + name, error);
    ASSERT_TRUE(cursor) << name << ": " << error;
    const platform::CursorImage& image = cursor->frames[0];
    EXPECT_NE(image.argb[size_t(image.hotY * image.width + image.hotX)] >> 24, 0u) << name;
  }
}

TEST_F(GeneratedContent, TravelWindowPicturesLoadWithTheSizesTheirWindowsUse) {
  ExpectPicturesLoad(kTravelPictures);
}

TEST_F(GeneratedContent, TownHighlightsAreCentredOnTheirTowns) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  for (const Town& town : kTowns) {
    const int32_t index = db.FindPicture(town.highlight);
    ASSERT_TRUE(db.LoadPicture(index)) << town.highlight;
    const TPicSlot& slot = db.Slots[size_t(db.PicRecords[size_t(index)].Slot)];
    EXPECT_EQ(town.highlightX + slot.Width / 2, town.x) << town.highlight;
    EXPECT_EQ(town.highlightY + slot.Height / 2, town.y) << town.highlight;
  }
}

TEST_F(GeneratedContent, EveryFaceOfTheRoleCreationHasItsPortrait) {
  Twb_CachePicDB& db = CreateCachePicDB(3, 2);
  for (int number = 1; number <= 4; ++number)
    EXPECT_TRUE(db.LoadPicture(db.GetPresetPicture(0, 0, number))) << "male " << number;
  for (int number = 1; number <= 5; ++number)
    EXPECT_TRUE(db.LoadPicture(db.GetPresetPicture(1, 0, number))) << "female " << number;
}

TEST_F(GeneratedContent, GlowMasksLoad) {
  LoadMaskPics();
  for (int kind = 1; kind <= kMaskKinds; ++kind) {
    for (int frame = 0; frame < kMaskFrames; ++frame)
      EXPECT_TRUE(MaskPic(kind, frame).Allocated) << kind << "/" << frame;
  }
}

TEST_F(GeneratedContent, TheRaceMarksAreStripsOfTheirFrames) {
  Twb_MrgFile archive("pic\\Aspect.mrg");
  for (int n = 0; n <= 12; ++n) {
    const int entry = archive.IndexOf("Aspect_" + std::to_string(n));
    ASSERT_GE(entry, 0) << n;
    Twb_Mem8bit mark;
    archive.Seek(entry, 0);
    mark.LoadFromMrg(archive, entry);
    EXPECT_EQ(mark.Width, n == 0 ? 2 * 162 : 4 * 102) << n;
    EXPECT_EQ(mark.Height, n == 0 ? 95 : 68) << n;
  }
}

// The battle loaders find a picture for every set they name, the sea monsters too.
TEST_F(GeneratedContent, EveryBattlePictureSetHasItsPicture) {
  TLUMEK& screen = BattleScreen.Create();
  screen.SetDataFolder(Data());
  screen.LoadFightPictures();
  screen.LoadMonsterPictures();
  for (const FightPictureName& set : kFightPictureNames) {
    const TMyImage* image = screen.FightPicture(set.name);
    ASSERT_NE(image, nullptr) << set.name;
    EXPECT_TRUE(image->Picture && image->Picture->Width > 0) << set.name;
  }
  for (const char* name : kMonsterPictureNames) {
    const TMyImage* image = screen.MonsterPicture(name);
    EXPECT_TRUE(image && image->Picture && image->Picture->Width > 0) << name;
  }
  // Every frame a monster's body can show is a whole cell of its set.
  for (int32_t kind : {50001, 50002, 50003}) {
    for (int32_t part = 0; part < 9; ++part) {
      const SeaMonsterLook* look = SeaMonsterLookOf(kind, part);
      if (!look) continue;
      int32_t frames = 0;
      for (uint8_t action : {0, 2, 7})
        for (int32_t tick = 0; tick < 72; ++tick)
          frames = std::max(frames, SeaMonsterFrame(*look, action, tick) + 1);
      const TMyImage* body = screen.MonsterPicture(look->set);
      ASSERT_TRUE(body && body->Picture) << look->set;
      EXPECT_GE(body->Picture->Width, look->width) << look->set;
      EXPECT_GE(body->Picture->Height, look->height * frames) << look->set;
    }
  }
  BattleState.Create().MapId = 1736603;
  screen.LoadWarPictures();
  constexpr std::array<int32_t, 3> kFrames = {12, 10, 20};
  for (size_t n = 0; n < screen.HeroPictures.size(); ++n)
    EXPECT_EQ(screen.HeroPictures[n]->Width, 194 * kFrames[n]) << n;
  // The pictures that arriving NPCs bring and the marks over the fighters.
  screen.LoadSnakePictures();
  for (size_t n = 0; n < screen.SnakePictures.size(); ++n) {
    ASSERT_TRUE(screen.SnakePictures[n]) << n;
    EXPECT_EQ(screen.SnakePictures[n]->Width, 144) << n;
    EXPECT_GE(screen.SnakePictures[n]->Height, n == 0 ? 144 : 96) << n;
  }
  screen.LoadTwelveNine();
  EXPECT_TRUE(screen.TwelveNine);
  screen.LoadThirteenPictures();
  for (const auto& mark : screen.ThirteenPictures) EXPECT_TRUE(mark && mark->Pixels);
  BattleState.Free();
  BattleScreen.Free();
}

// Scene 1001's battle area 0 becomes a 63 x 63 field with both sides' start cells.
// The map scene and the battle scene "g1001" that battles on map 1001 load their field from.
TEST_F(GeneratedContent, Scene1001HasABattleAreaWithBothStartSides) {
  NQV_SceneHandle& scene = SceneHandle.Create();
  for (const char* name : {"1001", "g1001"}) {
    ASSERT_TRUE(scene.LoadScene(name)) << name;
    ASSERT_GE(scene.placeCount, 1) << name;
    TLUMEK_Fight& field = BattleState.Create();
    ASSERT_TRUE(TakeBattleArea(field, scene.Place(0)));
    EXPECT_EQ(field.GridSize, kScene1001BattleSide - 1);
    EXPECT_EQ(field.CellFlagsAt(20, 20).StartSide, 1) << name;
    EXPECT_EQ(field.CellFlagsAt(26, 26).StartSide, 2) << name;
    EXPECT_EQ(field.CellFlagsAt(23, 23).StartSide, 0) << name;
    EXPECT_EQ(field.CellFlagsAt(20, 24).StartSide, 0) << name;  // off the middle
    EXPECT_EQ(field.CellFlagsAt(62, 0).Exists, 1) << name;
    BattleState.Free();
  }
  SceneHandle.Free();
}

// The sample battle map's tables load: its NPCs on their cells, its field from scene 1001, its
// profiles.
TEST_F(GeneratedContent, TheSampleBattleMapsTablesLoad) {
  SceneHandle.Create();
  TLUMEK& screen = BattleScreen.Create();
  screen.SetDataFolder(Data());
  TLUMEK_Fight& field = BattleState.Create();
  screen.LoadMapTables("rol\\" + std::to_string(kSampleBattleMap) + ".xxx");
  for (const SampleBattleNpc& npc : kSampleBattleNpcs)
    EXPECT_EQ(field.CellRecordAt(npc.row, npc.column).PlacedKind, npc.kind);
  EXPECT_EQ(field.GridSize, kScene1001BattleSide - 1);
  EXPECT_EQ(field.AiProfiles[1][0], kSampleBattleSight);
  // The roadside fight's camp rules: its own fighter's fall loses, the other side's fall wins.
  screen.LoadBattleLimits("\\rol\\" + std::to_string(kEncounterFightMap) + ".xxx");
  EXPECT_EQ(field.CampRules[0].LoseOnOwnDeath, 1);
  EXPECT_EQ(field.CampRules[1].EliminationRule, 1);
  EXPECT_EQ(screen.LimitRecords[0][16], 0) << "plain rules";
  BattleState.Free();
  BattleScreen.Free();
  SceneHandle.Free();
}

int CountColours(const Twb_PlainPic& picture) {
  std::set<uint16_t> colours(picture.Pixels, picture.Pixels + picture.Width * picture.Height);
  return int(colours.size());
}

// Decodes a JPEG entry into an 800 x 600 picture as the stages do.
void ExpectScreenPicture(Twb_MrgFile& archive, const char* entry) {
  TIJL_JpgToBmp decoder;
  Twb_PlainPic picture;
  picture.SetSize(800, 600);
  ASSERT_TRUE(DecodeJpegPicture(decoder, archive, archive.IndexOf(entry), picture)) << entry;
  EXPECT_EQ(decoder.Width, 800);
  EXPECT_EQ(decoder.Height, 600);
  EXPECT_GT(CountColours(picture), 500) << entry;  // a painted picture, not a blank one
}

TEST_F(GeneratedContent, IntroPicturesDecodeForBothTextSettings) {
  Twb_MrgFile news("pic\\newinfo.mrg");
  ExpectScreenPicture(news, "ver001s");
  ExpectScreenPicture(news, "ver001");
}

// Every page the help window names, in both text settings.
TEST_F(GeneratedContent, HelpTopicPagesDecodeForBothTextSettings) {
  Twb_MrgFile news("pic\\newinfo.mrg");
  for (int32_t topic = 0; topic < kHelpTopics; ++topic) {
    for (int32_t page = 0; page < (topic == 2 ? 3 : 1); ++page) {
      for (const bool simplified : {false, true}) {
        ExpectScreenPicture(news, HelpTopicPicture(topic, page, simplified).c_str());
      }
    }
  }
}

TEST_F(GeneratedContent, LoginBackgroundDecodesAsAScreenPicture) {
  // The file's bytes through the same decoder, from an archive of one entry.
  TempDir dir;
  dir.Write("back.mrg", MrgWriter().Add("backpic", ReadFile(Program() + "backpic.jpg")).Build());
  DataRoot = dir.Path();
  Twb_MrgFile archive("back.mrg");
  ExpectScreenPicture(archive, "backpic");
}

// ---- Sprites ----

// The costume palette record a costume slot points at.
std::string PaletteName(const Tmainrole& role, int32_t slot) {
  return role.CostumePalettes[size_t(role.CostumeSlots[size_t(slot)].PaletteIndex)].Name;
}

TEST_F(GeneratedContent, EveryCreationLookHasBodyAndCostumeInEveryDirectionForPreviewAndMap) {
  Tmainrole& role = MainRole.Create();
  role.BodyBudget = role.CostumeBudget = role.NpcBudget = 10 * 1048576;
  for (const int32_t look : kCreationLooks) {
    const TRoleModel* model = FindRoleModel(look);
    const bool cyclesLong = look == 1 || look == 2 || look == 128;
    // The actions the preview asks for, after the repository's own mapping.
    std::vector<int32_t> actions = cyclesLong ? std::vector<int32_t>{2, 3, 4, 5, 6}
                                   : (look >= 6 && look <= 8) || look >= 132
                                       ? std::vector<int32_t>{2, 4}
                                       : std::vector<int32_t>{2, 3, 4};
    actions.insert(actions.end(), {1, 7});  // the map's walk and stand
    for (const int32_t action : actions) {
      const bool onMap = action == 1 || action == 7;
      for (int32_t direction = 0; direction < 8; ++direction) {
        const int32_t body = role.LoadBodyFrames(look, action, direction, 0);
        ASSERT_GE(body, 0) << look << "/" << action << "/" << direction;
        const int32_t frames = role.BodySlots[size_t(body)].FrameCount;
        // The preview plays 12 frames of actions 2 and 3 and 15 of the others for the long
        // cycles, 7 for every other look; the map 8 of every look.
        EXPECT_GE(frames, onMap        ? 8
                          : cyclesLong ? (action <= 3 ? 12 : 15)
                                       : 7)
            << look << "/" << action;
        int32_t variant = -1;
        const int32_t costume =
            role.LoadCostumeFrames(look, action, direction, kDefaultCostumeItem, variant);
        ASSERT_GE(costume, 0) << look << "/" << action << "/" << direction;
        EXPECT_EQ(PaletteName(role, costume), model->palettePrefix + "MA01") << look;
      }
    }
  }
}

TEST_F(GeneratedContent, ADressedFigureDrawsAtItsFootPoint) {
  Tmainrole& role = MainRole.Create();
  role.BodyBudget = role.CostumeBudget = role.NpcBudget = 10 * 1048576;
  for (const int32_t look : {1, 128}) {
    Twb_PlainPic scene;
    scene.SetSize(200, 200);
    std::fill_n(scene.Pixels, 200 * 200, uint16_t{0});
    std::array<uint16_t, 3> items{0, 0, 0};
    role.DrawManFrame(100, 150, nullptr, look, 2, 4, 0, items, scene, 0, false, 0, true, 0, 0);
    int top = 200, bottom = -1, robe = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        const uint16_t c = scene.Pixels[y * 200 + x];
        if (c == 0) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        robe += c == 0xA945;  // colour variant 1 of the default costume: crimson
      }
    }
    EXPECT_EQ(bottom, 149) << look;  // the feet stand on the foot point
    EXPECT_LT(top, 150 - 80) << look;
    EXPECT_GT(robe, 200) << look;
  }
}

TEST_F(GeneratedContent, TheTownsmanThePetsAndTheFollowersAreFoundInTheNpcArchives) {
  Tmainrole& role = MainRole.Create();
  role.NpcBudget = 10 * 1048576;
  std::vector<int32_t> sprites = {kTownsmanSprite};
  for (int32_t i = 0; i < kPetSprites; ++i) sprites.push_back(kFirstPetSprite + i);
  for (int32_t i = 0; i < kHorseSprites; ++i) sprites.push_back(kFirstHorseSprite + i);
  for (const FollowerPerson& person : kFollowerPeople) sprites.push_back(person.sprite);
  sprites.insert(sprites.end(), std::begin(kWagonSprites), std::end(kWagonSprites));
  for (const int32_t sprite : sprites) {
    for (const int32_t action : {1, 2}) {
      for (int32_t direction = 0; direction < 8; ++direction)
        EXPECT_GE(role.LoadNpcFrames(sprite, action, direction), 0) << sprite << " " << action;
    }
  }
}

// ---- Tables and files ----

TEST_F(GeneratedContent, StartUpTablesLoad) {
  ASSERT_TRUE(EffectTable.Create().Load(DataRoot + "dat\\Effect.dat"));
  ASSERT_NE(EffectTable->FindById(3), nullptr);
  EXPECT_EQ(EffectTable->FindById(3)->Count(2), 2);
  EXPECT_EQ(EffectTable->FindById(3)->Param(2, 0).kind,
            TEffectTBManager::KindOfKeyword("AddMaxLife"));
  ASSERT_TRUE(DayLoginItemTable.Create().Load(DataRoot + "dat\\DayLoginItem.dat"));
  EXPECT_EQ(DayLoginItemTable->MaxDay(), 7);
  DirtyWords.Create().LoadFromFile(DataRoot + "Dat\\DirtyWord.Dat");
  EXPECT_TRUE(DirtyWords->Contains("我是官方客服"));
  EXPECT_FALSE(DirtyWords->Contains("江湖"));
  TPlugIn_Common moveMap;
  ASSERT_TRUE(moveMap.Load(DataRoot + "dat\\PlugIn_MoveMap.dat"));
  EXPECT_EQ(moveMap.Records().size(), 5u);
  CreateSkillData();
  EXPECT_EQ(KFManager->GetKFName(8003), "基本剑法");
  EXPECT_EQ(KFManager->GetKFName(102205), "罗汉拳");
  EXPECT_EQ(KFManager->Learns.size(), KFAtr->size());
  EXPECT_EQ(KFManager->ShowGrade(1027, 80), 3);
  std::optional<float> lightBodyClass;
  if (const int32_t row = KFManager->IndexOfKF(2618); row >= 0) {
    lightBodyClass = (*KFAtr)[size_t(row)].growthA;
  }
  EXPECT_EQ(lightBodyClass, 3.0f);
}

// Every hero kind of the war mode can learn its first skill levels at hero level 1.
TEST_F(GeneratedContent, TheWarModeTablesLoadWholeWithFirstLevelsAtLevelOne) {
  LoadDotaTables();
  for (int32_t kind = 1; kind <= DotaTables::kKinds; ++kind) {
    EXPECT_EQ(DotaHeroName(kind), "英雄" + std::to_string(kind));
    for (int32_t skill = 1; skill <= DotaTables::kSkills; ++skill) {
      EXPECT_EQ(DotaSkill(kind, skill, 1).NeedLevel, 1) << kind << " " << skill;
      EXPECT_FALSE(DotaNote(kind, skill, 0).empty()) << kind << " " << skill;
    }
  }
  EXPECT_EQ(DotaFamilyOf(17001).letter, 'A');
  EXPECT_EQ(DotaSkill(1, 1, 1).SkillId, 4079);
  EXPECT_EQ(DotaSkill(8, 1, 1).SkillType, 2);
}

// The war shop's six tables load whole, their goods the sample items; its own pictures load.
TEST_F(GeneratedContent, TheWarShopTablesAndPicturesLoad) {
  LoadItemTable(DataRoot);
  for (const char* name : {"dat\\dthing.tbl", "dat\\dthing2.tbl", "dat\\dthing3.tbl",
                           "dat\\dthing4.tbl", "dat\\dthing5.tbl", "dat\\dthing6.tbl"}) {
    ASSERT_TRUE(platform::FileExists(DataRoot + name)) << name;
    const std::optional<DotaStoreGoods> table = LoadDotaStoreTable(name);
    ASSERT_TRUE(table && table->Found) << name;
    int32_t goods = 0;
    for (const DotaStoreEntry& e : table->Table) {
      if (e.ItemId == 0) continue;
      ++goods;
      uint16_t index = 0;
      EXPECT_FALSE(GetItemDef(uint16_t(e.ItemId), index).Name().empty()) << name;
      EXPECT_GT(e.Price, 0) << name;
      EXPECT_EQ(e.Count, 1) << name;
    }
    EXPECT_EQ(goods, 4) << name;
  }
  constexpr NamedPicture kWarShopPictures[] = {{"Dota115", 123, 85},   {"Buy004", 2 * 56, 30},
                                               {"Buy004s", 2 * 56, 30}, {"Buy005", 2 * 56, 30},
                                               {"Buy005s", 2 * 56, 30}};
  ExpectPicturesLoad(kWarShopPictures);
}

TEST_F(GeneratedContent, TheRecipeFileMakesTheSampleProductOfItsMaterial) {
  const TRusk_ComPos recipes(DataRoot);
  ASSERT_EQ(recipes.RecipeCount(), 1);
  EXPECT_EQ(recipes.RecordOf(kSampleProduct.id), 1);
  const ComposeRecipe recipe = recipes.Record(1);
  EXPECT_EQ(recipe.materialIds[0], kSampleMaterial.id);
  EXPECT_EQ(recipe.materialCounts[0], kSampleMaterialCount);
  LoadItemTable(DataRoot);
  for (const SampleItem& item : {kSampleComposeTool, kSampleMaterial, kSampleProduct}) {
    uint16_t index = 0;
    EXPECT_EQ(GetItemDef(item.id, index).Name(), item.name);
  }
}

// Every candidate of the contest prize window is an item with its icon.
TEST_F(GeneratedContent, TheContestPrizesAreItemsWithIcons) {
  LoadItemTable(DataRoot);
  Twb_DXSurItemDB& pictures = CreateItemPicDB(2);
  for (const auto& place : ContestPrizeTable)
    for (size_t column = 0; column < 15; ++column) {
      uint16_t index = 0;
      EXPECT_EQ(GetItemDef(place[column], index).Picture(), place[column]);
      EXPECT_NE(index, 0) << place[column];
      EXPECT_GE(pictures.ItemArchives[0]->IndexOf("bm" + std::to_string(place[column])), 0)
          << place[column];
    }
}

TEST_F(GeneratedContent, SampleItemsLoadUnmaskedWithTheirPictures) {
  LoadItemTable(DataRoot);
  // Four records after the leading one, two letters, the ticket, the relic, the extra bag, the
  // costume, the waist pouch, the study item, the book of points, the stove and refining items,
  // the tool, the mining pick, the timber, the wood, the portable escort agency, the rented
  // stall, the rose, the sky lantern, the five cards, the three items of composition, the 45
  // contest prizes, the barbecue's two foods, the three text-prompt items, the campfire and the
  // war-loot shop's eight goods, then the three built-in items; and the goods of the buy-up stall,
  // the snowball, the ship materials and the pet shark's six items.
  ASSERT_EQ(ItemTable->ItemCount(), 4 + 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1 + 1 +
                                        1 + 1 + 5 + 3 + 45 + 2 + 3 + 1 + kFamousGoods + 3 +
                                        BuyUpGoodItems().size() + 1 + ShipMaterialItems().size() +
                                        SharkItems().size());
  for (const SampleItem& item :
       {kSampleWeapon, kSampleArmour, kSampleRemedy, kSampleTonic, kSampleLetters[0],
        kSampleLetters[1], kSampleRelic, kSamplePouch, kSampleCostume, kSampleWaistPouch,
        kSampleStudyBook, kSampleArtBook, kSampleStoveItem, kSampleRefiningItem, kSampleTool,
        kSampleMiningPick, kSampleTimber, kSampleWood, kSamplePortableAgency, kSampleRentedStall,
        kSampleRose, kSampleSkyLantern,
        kSampleCards[0], kSampleCards[4]}) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(item.id, index);
    ASSERT_NE(index, 0) << item.id;
    EXPECT_EQ(def.Name(), item.name);
    EXPECT_EQ(def.Kind(), item.kind);
    EXPECT_EQ(def.Picture(), item.id);
    EXPECT_FALSE(def.Description().empty());
  }
  uint16_t index = 0;
  EXPECT_EQ(GetItemDef(kSampleWeapon.id, index).AttrCode(1), 41);
  EXPECT_EQ(GetItemDef(kSampleWeapon.id, index).Price(), 1500);
  Twb_DXSurItemDB& pictures = CreateItemPicDB(2);
  for (const uint16_t id : {kSampleWeapon.id, kSampleLetters[1].id}) {
    Twb_PlainPic large;
    large.SetSize(kLargeItemSide, kLargeItemSide);
    std::fill_n(large.Pixels, size_t(kLargeItemSide * kLargeItemSide), uint16_t(0));
    pictures.LoadLargeItemPicture(id, large);
    EXPECT_GT(CountColours(large), 20) << id;
    const int icon = pictures.ItemArchives[0]->IndexOf("bm" + std::to_string(id));
    EXPECT_EQ(pictures.ItemArchives[0]->Size(icon), 8 + 36 * 36 * 2) << id;
  }
  for (const uint16_t id : kSampleGroundItems) {
    const std::string ground = GetItemDef(id, index).ExtraPicture();
    EXPECT_FALSE(ground.empty()) << id;
    EXPECT_GE(pictures.ItemArchives[0]->IndexOf(ground), 0) << id;
  }
}

// The war-loot shop's goods are in the item table, named so that each row has a click
// rectangle (from x 68 to 16 pixels per name byte, at most 30 bytes kept), described, with an
// icon and a large picture by their own ids.
TEST_F(GeneratedContent, TheWarLootShopsGoodsLoadNamedWithTheirPictures) {
  LoadItemTable(DataRoot);
  Twb_DXSurItemDB& pictures = CreateItemPicDB(2);
  std::set<std::string> names;
  for (const FamousGood& good : kFamousGoodsList) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(good.item, index);
    ASSERT_NE(index, 0) << good.item;
    const std::string name = def.Name();
    EXPECT_GT(16 * name.size(), 68u) << good.item;
    EXPECT_LE(name.size(), 30u) << good.item;
    names.insert(name);
    EXPECT_FALSE(def.Description().empty()) << good.item;
    EXPECT_EQ(def.Picture(), good.item);
    const int icon = pictures.ItemArchives[0]->IndexOf("bm" + std::to_string(good.item));
    EXPECT_EQ(pictures.ItemArchives[0]->Size(icon), 8 + 36 * 36 * 2) << good.item;
    Twb_PlainPic large;
    large.SetSize(kLargeItemSide, kLargeItemSide);
    std::fill_n(large.Pixels, size_t(kLargeItemSide * kLargeItemSide), uint16_t(0));
    pictures.LoadLargeItemPicture(good.item, large);
    EXPECT_GT(CountColours(large), 20) << good.item;
  }
  EXPECT_EQ(names.size(), size_t(kFamousGoods));
}

// The inventory's tab of each bag names what the item kinds put into it: every sample item
// sits under the tab that says what it is.
TEST(InventoryTabCaptions, EachSampleItemSitsUnderTheTabNamingIt) {
  struct Case {
    SampleItem item;
    const char* caption;
  };
  const Case cases[] = {{kSampleWeapon, "武器"},     {kSampleArmour, "防具"},
                        {kSampleRemedy, "其他"},     {kSampleTonic, "其他"},
                        {kSampleLetters[0], "其他"}, {kSampleTool, "其他"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(BagTabCaption(BagOfKind(c.item.kind)), c.caption) << c.item.id;
  }
  EXPECT_STREQ(BagTabCaption(4), "原料");
  EXPECT_STREQ(BagTabCaption(5), "");
}

TEST_F(GeneratedContent, EveryArchiveOpens) {
  std::vector<std::string> files;
  ListFiles(Data(), "", files);
  int archives = 0;
  for (const std::string& file : files) {
    if (file.size() < 4 || platform::CompareTextIgnoreCase(file.substr(file.size() - 4), ".mrg"))
      continue;
    EXPECT_NO_THROW(Twb_MrgFile{file}) << file;
    ++archives;
  }
  // The fifteen blocks and two news archives of the picture database, the 65 role archives,
  // and the sound, battle and map archives.
  EXPECT_GE(archives, 17 + kRoleArchiveCount);
}

struct FileSize {
  const char* name;  // in the data folder
  int64_t size;
  bool atLeast;
};

TEST_F(GeneratedContent, FilesHaveTheSizesTheirReadersRequire) {
  constexpr FileSize kSizes[] = {
      {"font\\tatpc1.jpc", kSmallFontFileSize, false},
      {"font\\tatpc2.jpc", kLargeFontFileSize, false},
      {"font\\tatpc1.twn", kSmallFontFileSize, false},
      {"font\\tatpc2.twn", kLargeFontFileSize, false},
      {"role\\npc31.mrg", kNpc31MinSize, true},
      {"role\\npc32.mrg", kNpc32MinSize, true},
      {"FightDat\\RandomTab.Dat", 65536, false},
      {"FightDat\\BtDefine.dat", 280, false},
  };
  for (const FileSize& f : kSizes) {
    platform::File file;
    ASSERT_TRUE(file.Open(Data() + f.name, platform::File::Mode::Read)) << f.name;
    if (f.atLeast) {
      EXPECT_GE(file.Size(), f.size) << f.name;
    } else {
      EXPECT_EQ(file.Size(), f.size) << f.name;
    }
  }
}

TEST_F(GeneratedContent, TheNpcTableMergesBothFilesInNumberOrder) {
  TNpcTable& table = NpcTable.Create();
  table.LoadNpcTable(0);
  ASSERT_EQ(table.Count(), 13);
  const struct {
    uint16_t number;
    const char* name;
  } npcs[] = {{1, "店小二"},     {2, "铁匠王"},   {3, "药铺掌柜"}, {50, "说书人"},
              {101, "城门守卫"}, {500, "野狼"},   {38520, "玩家"}, {40001, "张三"},
              {40002, "王五"},   {40003, "赵六"}, {40004, "孙七"}, {40005, "周八"},
              {40006, "牢头"}};
  for (uint16_t i = 0; i < 13; ++i) {
    EXPECT_EQ(table.FindNpcRecord(npcs[i].number), i + 1) << npcs[i].number;
    EXPECT_EQ(table.Record(i + 1).Name(), npcs[i].name);
  }
}

TEST_F(GeneratedContent, TheEventObjectsOfTheValleyAndTheSceneLoadWithTheirNpcs) {
  TNpcTable& table = NpcTable.Create();
  table.LoadNpcTable(0);
  TRusk_objArray& objects = Rusk_Objects.Create();
  const TRusk_EventPack& pack = *Rusk_Event;
  objects.LoadMap(9001);
  EXPECT_EQ(objects.Count, 8);
  EXPECT_FALSE(pack.SceneCells);
  ASSERT_EQ(pack.NpcCount, 6) << "the two townsfolk, the one who lets skills be forgotten, "
                                 "the one who exchanges special-skill points, the shopkeeper "
                                 "and the jail keeper";
  ASSERT_EQ(pack.MonsterCount, 1);
  EXPECT_EQ(pack.NpcList[0].TalkIds[0], 1) << "the first NPC chatters";
  EXPECT_EQ(pack.EventTable.FirstSceneMap(objects.Items[2].Events[0], pack.EffectTable), 1001);
  EXPECT_TRUE(pack.EventTable.Find(5)) << "the event the server's NPC runs";
  const TRusk_Effect* service = pack.EffectTable.Find(5);
  ASSERT_TRUE(service) << "孙七's service";
  EXPECT_EQ(service->Type, 19);
  EXPECT_EQ(service->Param, 17) << "skill deletion";
  const TRusk_Effect* exchange = pack.EffectTable.Find(6);
  ASSERT_TRUE(exchange) << "周八's service";
  EXPECT_EQ(exchange->Type, 19);
  EXPECT_EQ(exchange->Param, 130) << "the special-skill point exchange";
  const TRusk_Effect* shop = pack.EffectTable.Find(9);
  ASSERT_TRUE(shop) << "赵六's shop";
  EXPECT_EQ(shop->Type, 10);
  EXPECT_EQ(shop->Param, kValleyShop);
  const TRusk_Effect* jail = pack.EffectTable.Find(10);
  ASSERT_TRUE(jail) << "牢头's jail list";
  EXPECT_EQ(jail->Type, 19);
  EXPECT_EQ(jail->Param, kValleyJailService);
  const NpcRecord& keeper = table.Record(table.FindNpcRecord(kValleyJailKeeper.number));
  EXPECT_EQ(keeper.bytes[82], kValleyJailKeeperFaction) << "his faction names his jail";
  for (int32_t i = 0; i < pack.NpcCount; ++i) {
    const TRusk_NpcRecord& npc = pack.NpcList[size_t(i)];
    EXPECT_EQ(table.Record(table.FindNpcRecord(npc.Id)).Name(), npc.Name.View());
  }
  objects.LoadMap(1001);
  EXPECT_TRUE(pack.SceneCells);
  ASSERT_EQ(pack.NpcCount, 2);
  EXPECT_NE(pack.NpcList[0].NpcByte2, 0) << "one roams";
  EXPECT_EQ(pack.NpcList[1].NpcByte2, 0);
  EXPECT_NE(table.FindNpcRecord(pack.NpcList[1].Id), 0);
  for (int32_t i = 0; i < pack.NpcCount; ++i) {
    const NpcRecord& record = table.Record(table.FindNpcRecord(pack.NpcList[size_t(i)].Id));
    EXPECT_EQ(LoadLe16(&record.bytes[25]), kTownsmanSprite) << "drawn as the townsman";
  }
}

// The text ids an effect of the valley's pack shows: a speech's lines, a question and its
// answers, a notice.
std::vector<int32_t> ShownTextIds(const TRusk_Effect& effect) {
  std::vector<int32_t> ids = effect.TextIds;
  if (effect.Type == 9 || effect.Type == 14) ids.push_back(effect.Param);
  for (const TRusk_Answer& answer : effect.Answers) ids.push_back(answer.textId);
  return ids;
}

// Every text the valley's pack shows is in one of the two text tables, and the newer one
// answers for its own.
TEST_F(GeneratedContent, EveryTextTheValleysPackShowsIsThere) {
  Rusk_Objects.Create().LoadMap(9001);
  const TRusk_EventPack& pack = *Rusk_Event;
  EXPECT_GT(pack.Text2Table.Count(), 0u);
  EXPECT_GT(pack.TextTable.Count(), 0u);
  int32_t named = 0;
  for (int32_t e = 0; e < pack.EffectTable.Count; ++e) {
    for (int32_t id : ShownTextIds(pack.EffectTable.Items[size_t(e)])) {
      if (id < 0) continue;
      std::string text;
      pack.GetText(id, text);
      EXPECT_FALSE(text.empty()) << id;
      ++named;
    }
  }
  EXPECT_EQ(named, 10) << "texts 1 to 10";
  std::string first;
  pack.GetText(4, first);
  EXPECT_EQ(first, "少侠，欢迎来到山谷。") << "王五's first line";
}

// 张三's errand: after his closed chatter his second event, which the server confirms, asks a
// question of two answers; the first runs the event that thanks the player on the message line.
TEST_F(GeneratedContent, ZhangSansErrandFollowsHisChatterAndItsFirstAnswerThanks) {
  TRusk_objArray& objects = Rusk_Objects.Create();
  objects.LoadMap(9001);
  const TRusk_EventPack& pack = *Rusk_Event;
  EXPECT_EQ(objects.Items[0].Name.View(), "张三");
  ASSERT_EQ(objects.Items[0].Events, (std::vector<int32_t>{0, kValleyErrand.event}));
  EXPECT_FALSE(pack.EventTable.Items[0].Status) << "his chatter";
  EXPECT_EQ(pack.NpcList[0].TalkIds[0], 1) << "still his chatter";
  const TRusk_Event& errand = pack.EventTable.Items[size_t(kValleyErrand.event)];
  EXPECT_TRUE(errand.Status);
  ASSERT_EQ(errand.ConditionIds.size(), 1u);
  EXPECT_EQ(pack.ConditionTable.Items[size_t(errand.ConditionIds[0])].Type, 7)
      << "left to the server";
  ASSERT_EQ(errand.EffectIds, (std::vector<int32_t>{kValleyErrand.questionEffect}));
  const TRusk_Effect& question = pack.EffectTable.Items[size_t(kValleyErrand.questionEffect)];
  EXPECT_EQ(question.Type, 9);
  const auto text = [&](int32_t id) {
    std::string out;
    pack.GetText(id, out);
    return out;
  };
  EXPECT_EQ(text(question.Param), kValleyErrand.question);
  ASSERT_EQ(question.Answers.size(), 2u);
  EXPECT_EQ(text(question.Answers[0].textId), kValleyErrand.answers[0]);
  EXPECT_EQ(text(question.Answers[1].textId), kValleyErrand.answers[1]);
  EXPECT_EQ(question.Answers[0].eventId, kValleyErrand.acceptEvent);
  EXPECT_EQ(question.Answers[1].eventId, -1) << "the second answer runs nothing";
  const TRusk_Event& accept = pack.EventTable.Items[size_t(kValleyErrand.acceptEvent)];
  EXPECT_TRUE(accept.Status);
  EXPECT_TRUE(accept.ConditionIds.empty());
  ASSERT_EQ(accept.EffectIds, (std::vector<int32_t>{kValleyErrand.thanksEffect}));
  const TRusk_Effect& thanks = pack.EffectTable.Items[size_t(kValleyErrand.thanksEffect)];
  EXPECT_EQ(thanks.Type, 14);
  EXPECT_EQ(text(thanks.Param), kValleyErrand.thanks);
}

TEST_F(GeneratedContent, TheSeventeenChecksummedFilesExist) {
  for (const char* name :
       {"pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg", "Dat\\NPc3.Dat", "Dat\\Item3.Dat",
        "Dat\\Cmpnent.Dat", "FightDat\\RandomTab.Dat", "rol\\beh.mrg", "rol\\Lim.mrg",
        "rol\\Rol.mrg", "rol\\Sce.mrg", "rol\\Tlk.mrg", "Dat\\NPc4.Dat", "Dat\\Item4.Dat",
        "pic\\EvtMrg3.Mrg", "pic\\NpcMrg3.Mrg", "Dat\\Effect.dat", "Dat\\PlugIn_MoveMap.dat"}) {
    EXPECT_TRUE(platform::FileExists(Data() + name)) << name;
  }
}

TEST_F(GeneratedContent, AgreementLinesUnscrambleToTextLineByLine) {
  const std::string file = ReadFile(Program() + "agrees.dat");
  std::vector<std::string> lines;
  for (size_t at = 0, end; at < file.size(); at = end + 2) {
    end = file.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(ScrambleAgreementLine(file.substr(at, end - at)));
  }
  ASSERT_GT(lines.size(), 3u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    const std::u16string text = platform::MultiByteToWide(platform::kCodePageGbk, line);
    EXPECT_EQ(text.find(u'?'), std::u16string::npos) << platform::GbkToUtf8(line);
  }
}

TEST_F(GeneratedContent, ASecondRunWritesTheSameBytes) {
  std::vector<std::string> files;
  ListFiles(root_->Path(), "", files);
  std::map<std::string, size_t> before;
  for (const std::string& file : files)
    before[file] = std::hash<std::string>{}(ReadFile(root_->Path() + file));
  MakeContent(root_->Path());
  std::vector<std::string> again;
  ListFiles(root_->Path(), "", again);
  EXPECT_EQ(again.size(), files.size());
  for (const std::string& file : again)
    EXPECT_EQ(std::hash<std::string>{}(ReadFile(root_->Path() + file)), before[file]) << file;
}

TEST_F(GeneratedContent, TheFamousFamilyBattleWindowFindsItsPictures) {
  constexpr NamedPicture kFamousFightPictures[] = {
      {"market06", 160, 28},   {"god001", 32, 80},      {"god002", 32, 80},
      {"god003", 32, 80},      {"Scene1750", 90, 70},   {"Scene1751", 90, 70},
      {"Famous1", 64, 60},     {"Famous4s", 64, 60},    {"amuse04", 3 * 48, 20},
      {"amuse06", 3 * 48, 20}, {"amuse07", 3 * 48, 20}, {"seaf25", 3 * 10, 11},
      {"seaf26", 3 * 10, 11},  {"seaf74", 3 * 29, 29},  {"ash002", 254, 240},
      {"ash005", 500, 400}};
  ExpectPicturesLoad(kFamousFightPictures);
}

}  // namespace
