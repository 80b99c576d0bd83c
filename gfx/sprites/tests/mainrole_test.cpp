/*
 * Builds a Tmainrole from small game files written to a scratch world and checks the tables that
 * construction leaves behind. The order is the same throughout: a test writes or removes palette
 * and item files in a SpriteWorld, then calls Build, which reads them, then inspects the public
 * arrays or calls a lookup on them. Files changed after Build would not be seen by these checks.
 * Palette tests follow records from file to store to lookup by name; item tests follow sprite
 * codes from item records to the code and variant a given model wears.
 */
#include "gfx/sprites/mainrole.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "gfx/colour_effects.h"
#include "gfx/sprites/sprite_names.h"
#include "gfx/tests/sprite_world.h"
#include "platform/sysinfo.h"

namespace {

using sprite_test::Item;
using sprite_test::PaletteColour;
using sprite_test::PaletteRecord;
using sprite_test::SpriteWorld;

// Global because the hook is a plain function that can hold no state. Text is appended, so a
// second message box would also break the exact comparison.
std::string MainRoleBoxText;
void CaptureMainRoleBox(const std::string& text) {
  MainRoleBoxText += text;
}

TEST(MainroleTest, StartsWithFilledTablesASizedCanvasAndAllArchivesOpen) {
  SpriteWorld world;
  Tmainrole& role = world.Build();
  EXPECT_EQ(EffectColourTable(1)[0xFFFF], 0xF800);
  EXPECT_EQ(role.Canvas.AllocWidth, 700);
  EXPECT_EQ(role.Canvas.AllocHeight, 700);
  ASSERT_EQ(role.Archives.size(), size_t(kRoleArchiveCount));
  for (const auto& archive : role.Archives) ASSERT_NE(archive, nullptr);
  // The three byte counts start at zero because construction loads no frame set.
  EXPECT_EQ(role.BodyBytes + role.CostumeBytes + role.NpcBytes, 0);
  EXPECT_FALSE(role.BodySlots[0].Filled());
}

TEST(MainroleTest, MandatoryPaletteFileMissingStopsConstruction) {
  for (const char* file : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) {
    // A new world for each file, so exactly one palette file is missing at a time.
    SpriteWorld world;
    std::remove((world.dir / file).c_str());
    EXPECT_THROW(world.Build(), InOutError) << file;
  }
}

TEST(MainroleTest, PaletteFilesAppendWholeRecordsAndUpperCaseTheirNames) {
  SpriteWorld world;
  // girl.pal: one record and 100 bytes of a second, which girl2.pal's record overwrites.
  world.Palettes("role/girl.pal", PaletteRecord("g1ma01", 0x1000) + std::string(100, 'x'));
  world.Palettes("role/girl2.pal", PaletteRecord("G2MA01", 0x2000));
  world.Palettes("role/boy01.pal",
                 PaletteRecord("M1MA01", 0x3000) + PaletteRecord("M1MB01", 0x4000));
  Tmainrole& role = world.Build();
  // One record from girl.pal, one from girl2.pal and two from boy01.pal: the partial record is not
  // counted, and boy01.pal's records land at 2 and 3.
  ASSERT_EQ(role.CostumePaletteCount, 4);
  EXPECT_EQ(role.CostumePalettes[0].Name, "G1MA01");
  EXPECT_EQ(role.CostumePalettes[1].Name, "G2MA01");
  EXPECT_EQ(role.CostumePalettes[3].Name, "M1MB01");
  EXPECT_EQ(role.CostumeColours(1, 2)[5], PaletteColour(0x2000, 2, 5));
  EXPECT_EQ(role.CostumeColours(3, 5)[255], PaletteColour(0x4000, 5, 255));
  EXPECT_EQ(role.CostumeColours(3, 6)[7], PaletteColour(0x4000, 0, 7));  // no variant 6
}

TEST(MainroleTest, PaletteStoreStopsAtItsCapacity) {
  SpriteWorld world;
  std::string many;
  for (int i = 0; i < 600; ++i) many += PaletteRecord("M1MA" + std::to_string(i % 100), 0);
  world.Palettes("role/boy01.pal", many);
  world.Palettes("role/boy02.pal", PaletteRecord("M2MA01", 0));
  // Capturing starts before Build because the overflow is logged during construction. The 600
  // records exceed the store, so boy02.pal's record finds no room either.
  testing::internal::CaptureStderr();
  Tmainrole& role = world.Build();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("boy01.pal"), std::string::npos);
  EXPECT_EQ(role.CostumePaletteCount, kCostumePaletteCapacity);
  EXPECT_EQ(role.CostumePalettes.size(), size_t(kCostumePaletteCapacity));
}

TEST(MainroleTest, FindCostumePaletteTakesTheFirstExactNameElseRecordZero) {
  SpriteWorld world;
  world.Palettes("role/boy01.pal", PaletteRecord("M1MA01", 0) + PaletteRecord("M1MB02", 0) +
                                       PaletteRecord("M1MB02", 0));
  Tmainrole& role = world.Build();
  // Of the two M1MB02 records the first, 1, is taken. Lower case and a shortened name match
  // nothing and give 0.
  const struct {
    const char* name;
    int index;
  } cases[] = {{"M1MB02", 1}, {"M1MA01", 0}, {"m1mb02", 0}, {"M1MB0", 0}, {"X", 0}};
  for (const auto& c : cases) {
    // 99 is no expected result, so a 0 afterwards shows that the fallback was really written.
    role.CostumeSlots[7].PaletteIndex = 99;
    role.FindCostumePalette(7, c.name);
    EXPECT_EQ(role.CostumeSlots[7].PaletteIndex, c.index) << c.name;
  }
}

TEST(MainroleTest, ItemCodesAreUpperCasedCutToSixAndTheLaterRecordWins) {
  SpriteWorld world;
  ItemDef longCode = Item(7, "", "");
  const std::string seven = "pa01023";
  // Byte 460 is the length of the second code and its characters follow; seven are stored and only
  // "PA0102" is kept.
  longCode.bytes[460] = 7;
  std::copy(seven.begin(), seven.end(), longCode.bytes + 461);
  world.Items({Item(5, "ma0102", "mb0304"), Item(0, "XX0101", "XX0101"), Item(6, "WA0100", ""),
               Item(6, "WB0201", "WC0302"), longCode, Item(65535, "PA0101", "PA0101")});
  Tmainrole& role = world.Build();
  EXPECT_EQ(role.ItemSpriteCodes[5][0].View(), "MA0102");
  EXPECT_EQ(role.ItemSpriteCodes[5][1].View(), "MB0304");
  EXPECT_EQ(role.ItemSpriteCodes[0][0].View(), "");
  EXPECT_EQ(role.ItemSpriteCodes[6][0].View(), "WB0201");
  EXPECT_EQ(role.ItemSpriteCodes[7][1].View(), "PA0102");
  // The records for items 0 and 65535 are both ignored: 0 stays without a code and 65535 keeps the
  // built-in default for both sexes.
  EXPECT_EQ(role.ItemSpriteCodes[65535][0].View(), "MA0101");
  EXPECT_EQ(role.ItemSpriteCodes[65535][1].View(), "MA0101");
}

TEST(MainroleTest, WithoutTheItemFileNoItemHasACostume) {
  SpriteWorld world;
  world.Items({Item(5, "MA0102", "MA0102")});
  std::remove((world.dir / "dat/item3.dat").c_str());
  MainRoleBoxText.clear();
  platform::SetMessageBoxHook(CaptureMainRoleBox);
  Tmainrole& role = world.Build();
  platform::SetMessageBoxHook(nullptr);
  EXPECT_EQ(MainRoleBoxText, world.dir.Path() + "dat\\item3.dat not found!");
  EXPECT_EQ(role.ItemSpriteCodes[5][1].View(), "");
  // Without the file even the default costume's code stays empty.
  EXPECT_EQ(role.ItemSpriteCodes[65535][1].View(), "");
}

TEST(MainroleTest, ItemSpriteCodeChoosesBySexFamilyAndFallsBackToTheOtherSex) {
  SpriteWorld world;
  world.Items({Item(1, "", "MB0203"), Item(2, "MB0203", ""), Item(3, "PA0404", "MC0102"),
               Item(4, "MA0109", "MA01"), Item(5, "MA01x2", "")});
  Tmainrole& role = world.Build();
  // The first code of an Item is the female one, the second the male one. Four characters name the
  // costume and the next two its variant: item 3 gives "MC01" and 2 on model 1, but "PA04" and 4
  // on model 128. A missing or unreadable variant gives 0.
  const struct {
    uint16_t item;
    int model;
    const char* code;
    int variant;
  } cases[] = {
      {1, 5, "MA01", 0},  // family reduction on model 5
      {2, 5, "MB02", 3},  // the female fallback is not reduced
      {1, 1, "MB02", 3},   {3, 128, "PA04", 4},   {3, 22, "MA01", 0},
      {3, 146, "PA01", 0}, {65535, 1, "MA01", 1}, {4, 128, "MA01", 0},  // variant 9 is taken as 0
      {3, 1, "MC01", 2},   {4, 1, "MA01", 0},     {5, 130, "MA01", 0},
      {9, 1, "", 0},       {1, 10, "", 0},
  };
  for (const auto& c : cases) {
    // -1 is never expected, so the variant must be set even where no code is found.
    int variant = -1;
    const std::string_view code = role.GetItemSpriteCode(c.item, c.model, variant);
    EXPECT_EQ(code, c.code) << c.item << " on " << c.model;
    EXPECT_EQ(variant, c.variant) << c.item << " on " << c.model;
  }
}

}  // namespace
