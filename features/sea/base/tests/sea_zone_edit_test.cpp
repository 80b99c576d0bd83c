// The sea-zone editor: placing and its refusals, the ordered list, removing, the water gates,
// loading the stored zone, the layout request, the mouse, the arrow keys and the hover scan.
#include <gtest/gtest.h>

#include <set>

#include "features/sea/base/sea_zone_data.h"
#include "features/sea/base/sea_zone_kinds.h"
#include "features/sea/base/tests/sea_zone_fixture.h"
#include "features/sea/sea_answers.h"
#include "platform/keys.h"
#include "ui/kit_records.h"
#include "ui/ports/sea_port.h"
#include "world/role/rules/created_arts.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(SeaZoneEditTest, APlacedLargeMineTakesItsFootprintAndOneDevice) {
  ASSERT_TRUE(Place(2, 4000, 1000));
  const TZUL_SZ_Element& mine = edit->facilities[0];
  // Cells are 16 pixels wide. The point falls in column 4000 / 16 = 250 and row 1000 / 16 = 62,
  // and a large mine takes columns 249 to 251 and rows 60 to 62. The right and bottom edges are
  // exclusive: 252 * 16 = 4032 and 63 * 16 = 1008.
  EXPECT_EQ(mine.rect, (SeaZoneRect{3984, 960, 4032, 1008}));
  EXPECT_EQ(mine.code, 50);
  EXPECT_EQ(mine.x, 4000);
  EXPECT_EQ(mine.y, 1000);
  EXPECT_EQ(mine.value, 100);
  EXPECT_EQ(mine.picture, 41193);
  EXPECT_EQ(edit->changed, 1);
  // A successful placement ends the placing: the kind, the flag and the pending footprint are all
  // back to empty, so another facility has to be chosen anew.
  EXPECT_EQ(edit->chosenKind, 0);
  EXPECT_EQ(edit->placing, 0);
  EXPECT_EQ(edit->pending, SeaZoneRect{});
  EXPECT_EQ(window.taken, std::vector<uint8_t>{2});
  EXPECT_EQ(window.shown, 1);
  // The loop covers the nine cells of the footprint and a ring of one cell around it, so a mark
  // that spills over on any side is caught.
  for (int32_t column = 248; column <= 252; ++column)
    for (int32_t row = 59; row <= 63; ++row)
      EXPECT_EQ(edit->CellTaken(column, row),
                column >= 249 && column <= 251 && row >= 60 && row <= 62)
          << column << "," << row;
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SeaZoneEditTest, RefusalsAndTheirTexts) {
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t x, y;
    const char* text;
  };
  // The first four points each lie one pixel outside the area, which runs from 400 to 11280 across
  // and from 200 to 7200 down. In the last row the point itself is past the land's edge, but the
  // footprint's left column reaches back over it.
  const Case cases[] = {
      {"left of the editable area", 2, 399, 1000, "安全区域无法布置"},
      {"right of it", 2, 11281, 1000, "安全区域无法布置"},
      {"above it", 2, 4000, 199, "安全区域无法布置"},
      {"below it", 2, 4000, 7201, "安全区域无法布置"},
      {"an excluded rectangle", 2, 6300, 4500, "安全区域无法布置"},
      {"a safe area", 2, 5300, 5450, "安全区域无法布置"},
      {"a fort on water", 4, 5000, 2000, "该设施只能建设于陆地"},
      {"a battery on water", 5, 5000, 2000, "该设施只能建设于陆地"},
      {"a mine on land", 3, 1000, 1000, "该设施只能建设于海洋"},
      {"a mine half on land", 2, kLandRight + 8, 1000, "该设施只能建设于海洋"},
  };
  for (const Case& c : cases) {
    edit->mousePressed = 1;
    EXPECT_FALSE(Place(c.kind, c.x, c.y)) << c.what;
    EXPECT_EQ(TakeNotices(), Strings{c.text}) << c.what;
    // The reason is back at 0 once its text has been shown, so one refusal does not carry over
    // into the next attempt.
    EXPECT_EQ(edit->refusalReason, 0) << c.what;
    EXPECT_EQ(edit->chosenKind, c.kind) << "the facility stays at the cursor: " << c.what;
  }
  // Checked after all the refusals together: none of them took a device or brought the window
  // back.
  EXPECT_EQ(window.shown, 0);
  EXPECT_TRUE(window.taken.empty());
}

TEST_F(SeaZoneEditTest, TheEditableAreasEdgesAreInside) {
  struct Case {
    int32_t x, y;
  };
  // A small mine needs sea and the area's left edge at 400 lies on land, so these points test the
  // top, right and bottom edges only.
  const Case cases[] = {{kLandRight + 400, 200}, {11280, 7200}, {kLandRight + 400, 7200}};
  for (const Case& c : cases) EXPECT_TRUE(Place(3, c.x, c.y)) << c.x << "," << c.y;
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SeaZoneEditTest, LandKindsStandOnLandAndTheBlockMapRefusesSeaKinds) {
  EXPECT_TRUE(Place(4, 1500, 1500));
  EXPECT_TRUE(Place(5, 2200, 1500));
  // A blocked 48-pixel cell of the ground's block map under a mine's cell.
  const int32_t cellX = 5000 / 48, cellY = 3000 / 48;
  GroundDrawer->map.seaBlockBits[size_t(cellX / 8) * NormalMap::kSeaByteRows + cellY] |=
      uint8_t(1 << (cellX % 8));
  edit->mousePressed = 1;
  EXPECT_FALSE(Place(2, 5000, 3000));
  EXPECT_EQ(TakeNotices(), Strings{"该设施只能建设于海洋"});
  EXPECT_EQ(edit->mousePressed, 0) << "a refused placement clears the press";
}

TEST_F(SeaZoneEditTest, AnOverlapIsRefusedWithEitherTooSmallText) {
  ASSERT_TRUE(Place(6 - 4, 5000, 2000));
  // The text varies between attempts, so the texts of 40 refusals are gathered in a set, which
  // must end up with exactly these two. The three x values put the small mine's left column at
  // 311, 312 and 313, all taken by the large mine.
  std::set<std::string> texts;
  for (int32_t attempt = 0; attempt < 40; ++attempt) {
    EXPECT_FALSE(Place(3, 5000 + 16 * (attempt % 3), 2000));
    for (const std::string& text : TakeNotices()) texts.insert(text);
  }
  EXPECT_EQ(texts, (std::set<std::string>{"这个地方太小了", "别逆天! 尺寸不合啦!"}));
  // Only the new mine's top row meets the mine's bottom row.
  EXPECT_FALSE(Place(3, 5000, 2016));
  // Cells beside the mine's footprint are free: a small mine just right of it stands.
  EXPECT_TRUE(Place(3, 5000 + 48, 2000));
}

TEST_F(SeaZoneEditTest, TheThousandAndFirstFacilityIsRefusedBeforeAnyOtherTest) {
  // The count is raised by hand without filling the slots. The point 399,1000 would also fail the
  // area test, so the limit's text shows that the limit is tested first.
  edit->count = TZUL_SeaZoneEdit::kMaxElements;
  EXPECT_FALSE(Place(2, 399, 1000));
  EXPECT_EQ(TakeNotices(), Strings{"防守设施已达上限"});
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements);
  // CommitAdd is called directly, past the checks that come before it, to show that it holds the
  // limit by itself and does not write a slot beyond the list.
  edit->chosenKind = 2;
  edit->pending = SeaZoneFootprint(2, 5000, 2000);
  edit->CommitAdd();
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements) << "the list holds 1000 at most";
  edit->count = 0;
  edit->chosenKind = 0;
  edit->CommitAdd();
  EXPECT_EQ(edit->count, 0) << "no kind chosen, nothing added";
  EXPECT_TRUE(window.taken.empty());
}

TEST_F(SeaZoneEditTest, TheListStaysOrderedByBottomThenRight) {
  // Same bottoms with different rights first, then a scattered sequence.
  ASSERT_TRUE(Place(3, 6000, 3000));
  ASSERT_TRUE(Place(3, 5000, 3000));
  ASSERT_TRUE(Place(2, 5500, 3016));  // a large mine's bottom is one cell higher
  EXPECT_EQ(edit->facilities[0].x, 5000);
  EXPECT_EQ(edit->facilities[1].x, 5500);
  EXPECT_EQ(edit->facilities[2].x, 6000);
  // The fixed seed makes the sequence the same in each run. Steps of 64 pixels are four cells,
  // wider than a three-cell footprint, so two of these random mines collide only when they draw
  // the same spot.
  SeedSharedRandom(3);
  int32_t placed = 3;
  for (int32_t i = 0; i < 120; ++i) {
    const int32_t x = kLandRight + 400 + 64 * SharedRandom(100);
    const int32_t y = 400 + 64 * SharedRandom(90);
    placed += Place(uint8_t(2 + i % 2), x, y);
    TakeNotices();
  }
  // Each success added one to placed, so equal numbers mean that a refused attempt leaves the list
  // as it was.
  EXPECT_EQ(edit->count, placed);
  EXPECT_GT(placed, 60);
  EXPECT_TRUE(Ordered());
}

TEST_F(SeaZoneEditTest, RemovingReturnsTheDeviceOfAnUndamagedFacilityOnly) {
  ASSERT_TRUE(Place(5, 2000, 2000));
  ASSERT_TRUE(Place(5, 2400, 2000));
  ASSERT_TRUE(Place(2, 5000, 3000));
  // A full battery has 2000, so 1999 is the smallest possible damage. Slot 1 is the battery at
  // 2400: both batteries have the same bottom, and its right edge is the greater.
  edit->facilities[1].value = 1999;
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  // Cleared because the placements have set it; the later check then shows that the removal sets
  // it too.
  edit->changed = 0;
  edit->hoverIndex = 1;
  edit->RemoveHovered();
  EXPECT_TRUE(window.returned.empty()) << "a damaged battery's device is lost";
  EXPECT_EQ(edit->count, 2);
  EXPECT_EQ(edit->changed, 1);
  EXPECT_EQ(edit->facilities[1].x, 5000) << "later slots move down";
  EXPECT_FALSE(edit->CellTaken(2400 / 16, 2000 / 16 - 2)) << "its cells are free again";
  edit->hoverIndex = 0;
  edit->RemoveHovered();
  EXPECT_EQ(window.returned, std::vector<uint8_t>{5});
  EXPECT_TRUE(Place(5, 2000, 2000)) << "the place is free again";
  // Two facilities are left after two removals and one new placement, so index 5 points past the
  // list.
  edit->hoverIndex = 5;
  edit->RemoveHovered();
  EXPECT_EQ(edit->count, 2) << "an index past the list removes nothing";
}

// A gate is refused with a message box and not with a notice; it keeps its slot, and no device
// goes back.
TEST_F(SeaZoneEditTest, AWaterGateClickedInRemoveModeStays) {
  edit->GateDecision(true);
  ASSERT_EQ(edit->count, 1);
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  edit->hoverIndex = 0;
  edit->mousePressed = 1;
  edit->RemoveHovered();
  EXPECT_EQ(edit->count, 1);
  EXPECT_EQ(MessageForm->Prompt, "水闸门仅能新增与修复");
  EXPECT_TRUE(window.returned.empty());
}

TEST_F(SeaZoneEditTest, TheGateQuestionAddsGateTwoThenGateOneThenNothing) {
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  edit->GateDecision(true);
  ASSERT_EQ(edit->count, 1);
  EXPECT_EQ(edit->facilities[0].x, 4816);
  EXPECT_EQ(edit->facilities[0].y, 5966);
  EXPECT_EQ(edit->mode, TZUL_SeaZoneEdit::kAddMode);
  EXPECT_EQ(window.cleared, 1);
  // Gate one, at y 5584, has the higher bottom and is therefore put before gate two, at y 5966,
  // although it was added later. FindGate takes the gate's number from 0 and returns its slot, not
  // the order in which the gates were built.
  edit->GateDecision(true);
  ASSERT_EQ(edit->count, 2);
  EXPECT_EQ(edit->FindGate(0), 0);
  EXPECT_EQ(edit->facilities[0].x, 5344);
  EXPECT_EQ(edit->FindGate(1), 1);
  edit->GateDecision(true);
  EXPECT_EQ(edit->count, 2);
  EXPECT_EQ(TakeNotices(), Strings{"不需新增或修复水闸门"});
  EXPECT_EQ(window.taken, (std::vector<uint8_t>{6, 6}));
  EXPECT_EQ(edit->chosenKind, 0);
  EXPECT_EQ(edit->placing, 0);
}

TEST_F(SeaZoneEditTest, ADamagedGateIsRenewedSecondGateFirst) {
  edit->GateDecision(true);
  edit->GateDecision(true);
  // Gate one is the worse off of the two, yet gate two comes first: the order is fixed and does
  // not depend on the damage.
  edit->facilities[0].value = 0;   // gate 1 destroyed
  edit->facilities[1].value = 50;  // gate 2 damaged
  edit->GateDecision(true);
  EXPECT_EQ(edit->count, 2);
  EXPECT_EQ(edit->facilities[1].value, 10000) << "gate 2 renewed first";
  EXPECT_EQ(edit->facilities[0].value, 0);
  edit->GateDecision(true);
  EXPECT_EQ(edit->facilities[0].value, 10000);
  EXPECT_EQ(edit->facilities[0].x, 5344);
  EXPECT_TRUE(window.returned.empty()) << "a damaged gate's device is lost";
  // Two devices for building the gates and two for renewing them; a renewal costs as much as a new
  // gate.
  EXPECT_EQ(window.taken.size(), 4u);
}

TEST_F(SeaZoneEditTest, OnlyGateOneStandingAddsGateTwoAndADeclinedQuestionAddsNothing) {
  edit->LoadElements(WriteSeaZoneData({{20, 5344, 5584, 10000}}));
  edit->GateDecision(false);
  EXPECT_EQ(edit->count, 1);
  // Declining still brings the window back, though nothing was added.
  EXPECT_EQ(window.shown, 1);
  edit->GateDecision(true);
  ASSERT_EQ(edit->count, 2);
  EXPECT_EQ(edit->facilities[edit->FindGate(1)].x, 4816);
}

TEST_F(SeaZoneEditTest, AGateAtTheLimitIsRefused) {
  // One slot is left, and gate two takes it. Gate one then meets the limit and must not use up a
  // device.
  edit->count = TZUL_SeaZoneEdit::kMaxElements - 1;
  edit->GateDecision(true);
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements);
  edit->GateDecision(true);
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements);
  EXPECT_EQ(TakeNotices(), Strings{"防守设施已达上限"});
  EXPECT_EQ(window.taken.size(), 1u);
}

TEST_F(SeaZoneEditTest, LoadingKeepsTheRecordsPicturesByValueAndSkipsUnknownCodes) {
  // The mine at y 3000 stands after the gate at y 5584 and is expected to stay there, so loading
  // keeps the stored order and does not sort as placing does. Code 70 takes no slot, which is why
  // the mine ends up in slot 2.
  const std::string zone = WriteSeaZoneData(
      {{30, 1500, 1500, 2500}, {70, 6000, 3000, 5}, {20, 5344, 5584, 1000}, {50, 6000, 3000, 100}});
  edit->LoadElements(zone);
  ASSERT_EQ(edit->count, 3);
  // The picture follows the stored value: a fort at 2500 gets 41202 and a gate at 1000 gets 41199.
  EXPECT_EQ(edit->facilities[0].picture, 41202);
  EXPECT_EQ(edit->facilities[0].kind, 4);
  EXPECT_EQ(edit->facilities[0].rect, SeaZoneFootprint(4, 1500, 1500));
  EXPECT_EQ(edit->facilities[1].picture, 41199);
  EXPECT_EQ(edit->facilities[2].code, 50);
  EXPECT_TRUE(edit->CellTaken(6000 / 16, 3000 / 16));
  EXPECT_EQ(edit->changed, 0);
  edit->chosenKind = 2;
  edit->placing = 1;
  EXPECT_FALSE(edit->CheckPlacement(6000, 3000)) << "the loaded mine's cells are taken";
}

TEST_F(SeaZoneEditTest, LoadingNoneOrTooManyFacilitiesStaysWithinTheList) {
  edit->LoadElements("");
  EXPECT_EQ(edit->count, 0);
  // The length is given because a plain literal would end at its first zero byte and give an empty
  // string again.
  edit->LoadElements(std::string("\x00\x00", 2));
  EXPECT_EQ(edit->count, 0);
  // One record more than the list can take. It is loaded twice, so the second load starts from a
  // full list.
  std::vector<SeaZoneRecord> many(1001, SeaZoneRecord{60, 9000, 6000, 100});
  std::string data = WriteSeaZoneData(many);
  edit->LoadElements(data);
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements);
  edit->LoadElements(data);
  EXPECT_EQ(edit->count, TZUL_SeaZoneEdit::kMaxElements);
  // Records far outside the grid load without marking cells beyond it; the grid's first and last
  // cells are marked.
  edit->count = 0;
  // The mine at 16,32 falls in column 1 and row 2, so its footprint starts at cell 0,0. The one at
  // 12800,9488 falls in column 800 and row 593, and its footprint ends at column 801 and row 594.
  edit->LoadElements(
      WriteSeaZoneData({{20, 65535, 65535, 1}, {50, 16, 32, 100}, {60, 12800, 9488, 100}}));
  EXPECT_EQ(edit->count, 3);
  EXPECT_TRUE(edit->CellTaken(0, 0));
  EXPECT_TRUE(edit->CellTaken(TZUL_SeaZoneEdit::kGridColumns - 1, TZUL_SeaZoneEdit::kGridRows - 1));
  // A cell outside the grid counts as free, so a caller may ask about any column and row.
  EXPECT_FALSE(edit->CellTaken(-1, 0));
  EXPECT_FALSE(edit->CellTaken(0, TZUL_SeaZoneEdit::kGridRows));
}

TEST_F(SeaZoneEditTest, OkSendsTheLayoutOrTheUnchangedCode) {
  const std::string stock(35, '\x07');
  edit->SendLayout(stock);
  EXPECT_EQ(TakeRawQueuedRequests(), Strings{"\xA6\x03"});
  ASSERT_TRUE(Place(5, 2000, 2000));
  ASSERT_TRUE(Place(2, 5000, 2000));
  edit->SendLayout(stock);
  // The changed layout is the two-byte head, the count as two bytes with the low one first, the
  // records in list order, and then the stock as it was passed in.
  std::string expected("\xA6\x01\x02\x00", 4);
  AppendSeaZoneRecord(expected, {50, 5000, 2000, 100});  // the lower bottom first
  AppendSeaZoneRecord(expected, {40, 2000, 2000, 2000});
  EXPECT_EQ(TakeRawQueuedRequests(), Strings{expected + stock});
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  // Removing slot 0 moves the rest down, so the loop can keep using index 0. An emptied list is
  // still a change and is sent with a count of 0, not with the unchanged code.
  while (edit->count > 0) {
    edit->hoverIndex = 0;
    edit->RemoveHovered();
  }
  edit->SendLayout(stock);
  EXPECT_EQ(TakeRawQueuedRequests(), Strings{std::string("\xA6\x01\x00\x00", 4) + stock});
}

TEST_F(SeaZoneEditTest, TheMouseAndArrowKeysReachTheEditor) {
  MapCtrl->ViewX = 4900;
  MapCtrl->ViewY = 1900;
  edit->chosenKind = 3;
  edit->placing = 1;
  auto input = [](InputKind kind, int32_t x, int32_t y, uint16_t key = 0) {
    KitInput in;
    in.kind = kind;
    in.x = x;
    in.y = y;
    in.key = key;
    return in;
  };
  // A position left of the window is held at 0.
  EXPECT_TRUE(ForwardSeaZoneEditInput(input(InputKind::kMouseMove, -5, 30)));
  EXPECT_EQ(edit->cursorX, 0);
  EXPECT_EQ(edit->cursorY, 30);
  // The press places at the view plus the window point: 4900 + 100 = 5000 and 1900 + 100 = 2000.
  EXPECT_TRUE(ForwardSeaZoneEditInput(input(InputKind::kMouseDown, 100, 100)));
  EXPECT_EQ(edit->mousePressed, 1);
  ASSERT_EQ(edit->count, 1);
  EXPECT_EQ(edit->facilities[0].x, 5000);
  EXPECT_EQ(edit->facilities[0].y, 2000);
  ForwardSeaZoneEditInput(input(InputKind::kMouseUp, 100, 100));
  EXPECT_EQ(edit->mousePressed, 0);

  struct Case {
    uint16_t key;
    int32_t fromX, fromY, toX, toY;
  };
  // A key moves the view by 96 across or 32 down, held within 0 to 12016 and 0 to 8991: 11950 + 96
  // = 12046 becomes 12016, and 8980 + 32 = 9012 becomes 8991.
  const Case cases[] = {
      {platform::kVkLeft, 1000, 500, 904, 500},   {platform::kVkLeft, 50, 500, 0, 500},
      {platform::kVkRight, 1000, 500, 1096, 500}, {platform::kVkRight, 11950, 500, 12016, 500},
      {platform::kVkUp, 1000, 500, 1000, 468},    {platform::kVkUp, 1000, 10, 1000, 0},
      {platform::kVkDown, 1000, 500, 1000, 532},  {platform::kVkDown, 1000, 8980, 1000, 8991},
  };
  for (const Case& c : cases) {
    MapCtrl->ViewX = c.fromX;
    MapCtrl->ViewY = c.fromY;
    EXPECT_TRUE(ForwardSeaZoneEditInput(input(InputKind::kKeyDown, 0, 0, c.key)));
    EXPECT_EQ(MapCtrl->ViewX, c.toX) << c.key;
    EXPECT_EQ(MapCtrl->ViewY, c.toY) << c.key;
  }
  // False means that the editor did not take the input: other keys, a key's release, and any input
  // once the editor is freed.
  EXPECT_FALSE(ForwardSeaZoneEditInput(input(InputKind::kKeyDown, 0, 0, platform::kVkReturn)));
  EXPECT_FALSE(ForwardSeaZoneEditInput(input(InputKind::kKeyUp, 0, 0, platform::kVkLeft)));
  SeaZoneEdit.Free();
  EXPECT_FALSE(ForwardSeaZoneEditInput(input(InputKind::kMouseDown, 100, 100)));
}

TEST_F(SeaZoneEditTest, ARemoveModePressRemovesTheHoveredFacility) {
  ASSERT_TRUE(Place(5, 2000, 2000));
  edit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  edit->MouseMove(1990, 1950);
  edit->ScanHover();
  ASSERT_EQ(edit->hoverIndex, 0);
  edit->MouseDown(1990, 1950);
  EXPECT_EQ(edit->count, 0);
}

TEST_F(SeaZoneEditTest, TheHoverScanFindsTheLastFacilityUnderTheCursor) {
  // Two overlapping footprints: loaded records are not checked for overlap.
  edit->LoadElements(WriteSeaZoneData({{50, 5000, 2000, 100}, {60, 5016, 2000, 100}}));
  struct Case {
    int32_t x, y, hover;
  };
  // The large mine covers 4976 to 5023 by 1968 to 2015, the small one 4992 to 5039 by 1984 to
  // 2031. Where both lie under the cursor the later slot wins, and 5040 is already outside because
  // the right edge is exclusive.
  const Case cases[] = {{4976, 1968, 0}, {5000, 2000, 1},  {5023, 2000, 1},
                        {5039, 2031, 1}, {5040, 2016, -1}, {4975, 1968, -1}};
  for (const Case& c : cases) {
    edit->MouseMove(c.x, c.y);
    edit->ScanHover();
    EXPECT_EQ(edit->hoverIndex, c.hover) << c.x << "," << c.y;
  }
}

TEST_F(SeaZoneEditTest, ClosingReturnsTheSceneToItsMapsModeAndFreesTheEditor) {
  struct Case {
    uint16_t map;
    uint8_t mode;
  };
  // The mode to return to depends on the map, not on what was set before: map 9857 gets 0 and map
  // 1001 gets 1. Mode 12 is set first so that the change can be seen.
  const Case cases[] = {{9857, 0}, {1001, 1}};
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.map;
    SceneCtrl->sceneMode = 12;
    LoadSeaZoneEditor(WriteSeaZoneData({{50, 5000, 2000, 100}}));
    ASSERT_TRUE(SeaZoneEdit);
    EXPECT_EQ(SeaZoneEdit->count, 1) << "an editor made anew holds the stored zone";
    LoadSeaZoneEditor(WriteSeaZoneData({{50, 5000, 2000, 100}}));
    EXPECT_EQ(SeaZoneEdit->count, 1) << "a second grant replaces the layout, not adds to it";
    TZUL_SeaZoneEdit::CloseEdit();
    EXPECT_EQ(SceneCtrl->sceneMode, c.mode) << c.map;
    EXPECT_FALSE(SeaZoneEdit);
  }
  SceneCtrl->sceneMode = 3;
  TZUL_SeaZoneEdit::CloseEdit();
  EXPECT_EQ(SceneCtrl->sceneMode, 3) << "without an editor the scene is left alone";
}

TEST_F(SeaZoneEditTest, TheSeaPortOpensTheEditorOverTheStoredZoneAndDrawsIt) {
  InstallSeaAnswers();
  // The fixture's editor is freed so that the port has to make its own.
  SeaZoneEdit.Free();
  const std::string zone = WriteSeaZoneData({{50, 5000, 2000, 100}, {30, 1500, 1500, 400}});
  Reach<SeaPort>().LoadEditorLayout(zone);
  ASSERT_TRUE(SeaZoneEdit);
  ASSERT_EQ(SeaZoneEdit->count, 2);
  EXPECT_EQ(SeaZoneEdit->facilities[1].picture, 41203);
  EXPECT_TRUE(SeaZoneEdit->CellTaken(5000 / 16, 2000 / 16));
  // The frame's calls draw and scan without a sprite drawer.
  MapCtrl->ViewX = 4900;
  MapCtrl->ViewY = 1900;
  SeaZoneEdit->mode = TZUL_SeaZoneEdit::kRemoveMode;
  SeaZoneEdit->MouseMove(100, 100);
  Reach<SeaPort>().DrawSeaZoneElements(4900, 1900);
  Reach<SeaPort>().DrawSeaZoneOverlay(4900, 1900);
  // ScanHover is not called here, so the hover comes from the frame's own calls: 4900 + 100 by
  // 1900 + 100 lies in the mine in slot 0.
  EXPECT_EQ(SeaZoneEdit->hoverIndex, 0);
  // The sea-base war flag of message 182 sub-code 20.
  EXPECT_FALSE(Reach<SeaPort>().SeaZoneBuilding());
  Creation().seaSwitch = 1;
  EXPECT_TRUE(Reach<SeaPort>().SeaZoneBuilding());
  Creation().seaSwitch = 0;
}

}  // namespace
