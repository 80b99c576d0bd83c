// The frame's depth list: which objects a battle kind stands in it, where each entry's foot line
// lies on the screen, and the order it is drawn in (top of the screen down, ties in build order).
#include "battle/stage/depth_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/tests/screen_cells.h"
#include "ui/ports/housing_port.h"

namespace {

class DepthOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    fight->ViewX = -100;
    fight->ViewY = -40;
    fight->AreaShiftY = 7;
    fight->GridSize = 20;
  }
  void TearDown() override { FreeAllGlobals(); }

  // A fighter in use at the drawn position, in the players' or the NPCs' records.
  void AddFighter(bool player, int32_t posX, int32_t posY) {
    uint8_t& count = player ? fight->PlayerCount : fight->NpcCount;
    Human& h = (player ? fight->Players : fight->Npcs)[count++];
    h.InUse = 1;
    h.PosX = posX;
    h.PosY = posY;
    fight->RebuildFighterList();
  }
  void AddPlayer(int32_t posX, int32_t posY) { AddFighter(true, posX, posY); }
  void AddNpc(int32_t posX, int32_t posY) { AddFighter(false, posX, posY); }
  // The drawn order as "object n" and "fighter i".
  std::vector<std::string> Order() {
    OrderDrawList(*fight);
    std::vector<std::string> names;
    for (const int32_t index : fight->DrawOrder) {
      const int32_t ref = fight->DrawList[size_t(index)].Ref;
      names.push_back(ref >= kObjectRef ? "object " + std::to_string(ref - kObjectRef)
                                        : "fighter " + std::to_string(ref));
    }
    return names;
  }

  TLUMEK_Fight* fight = nullptr;
};

TEST_F(DepthOrderTest, EachKindStandsItsOwnObjects) {
  struct Case {
    uint8_t kind;
    int32_t map;
    ObjectSource source;
  };
  const Case cases[] = {
      {4, 0, ObjectSource::kCells},        {9, 0, ObjectSource::kCells},
      {1, 0, ObjectSource::kScene},        {8, 990200, ObjectSource::kScene},
      {14, 1739900, ObjectSource::kScene}, {32, 0, ObjectSource::kScene},
      {12, 100, ObjectSource::kScene},     {12, 9602, ObjectSource::kZone},
      {1, 9602, ObjectSource::kScene},     {5, 0, ObjectSource::kZone},
      {11, 0, ObjectSource::kZone},        {13, 136, ObjectSource::kZone},
      {15, 0, ObjectSource::kZone},        {2, 0, ObjectSource::kNone},
      {16, 0, ObjectSource::kNone},        {28, 0, ObjectSource::kNone},
      {30, 0, ObjectSource::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ObjectSourceOf(c.kind, c.map), c.source) << int(c.kind) << " on " << c.map;
}

// A fighter's foot line lies below its drawn position by the kind's object source.
TEST_F(DepthOrderTest, FightersStandOnTheirKindsFootLine) {
  struct Case {
    uint8_t kind;
    int32_t foot;
  };
  AddPlayer(300, 200);
  for (const Case c : {Case{4, 100}, Case{5, 90}, Case{1, 143}, Case{2, 143}}) {
    fight->BattleKind = c.kind;
    BuildDrawList(*fight, {});
    ASSERT_EQ(fight->DrawObjectCount, 0) << int(c.kind);
    EXPECT_EQ(fight->DrawList[0].X, 200) << int(c.kind);
    EXPECT_EQ(fight->DrawList[0].Key, 160 + c.foot) << int(c.kind);
    EXPECT_EQ(fight->DrawList[0].Ref, 0) << int(c.kind);
  }
}

TEST_F(DepthOrderTest, OnOneRowObjectsComeFirstThenPlayersThenNpcs) {
  fight->BattleKind = 1;
  AddNpc(50, 100);  // NPC first in the roster, player added after: the list puts players first
  AddPlayer(90, 100);
  AddNpc(10, 40);  // higher on the screen
  // Scene elements whose foot lines meet the fighters' row (100 - 40 + 143 = 203) and lie
  // below it.
  fight->FieldElements = {{5, 203 + 40 - 7}, {6, 300}};
  BuildDrawList(*fight, {});
  EXPECT_EQ(Order(), (std::vector<std::string>{"fighter 2", "object 0", "fighter 0", "fighter 1",
                                               "object 1"}));
}

TEST_F(DepthOrderTest, TheOrderIsABubbleSortOfTheKeys) {
  std::mt19937 random(93);
  std::uniform_int_distribution<int32_t> key(-30, 30);  // many ties
  constexpr int32_t kEntries = 1000;
  fight->DrawObjectCount = kEntries;
  std::vector<int32_t> reference(kEntries);
  for (int32_t i = 0; i < kEntries; ++i) {
    fight->DrawList[size_t(i)] = {0, key(random), kObjectRef + i};
    reference[size_t(i)] = i;
  }
  // N passes exchanging two neighbours only when the later key is strictly smaller.
  for (int32_t pass = 0; pass < kEntries; ++pass)
    for (int32_t j = 0; j + 1 < kEntries; ++j)
      if (fight->DrawList[size_t(reference[size_t(j + 1)])].Key <
          fight->DrawList[size_t(reference[size_t(j)])].Key)
        std::swap(reference[size_t(j)], reference[size_t(j + 1)]);
  OrderDrawList(*fight);
  EXPECT_EQ(fight->DrawOrder, reference);
}

// Cell kinds: the screen's stage cells (kind 2), rows first, on the line 16 below their corner.
TEST_F(DepthOrderTest, StageCellsStandInRowOrder) {
  fight->BattleKind = 9;
  ScreenCell(*fight, 3, 5, 400, 300).Terrain = 2;
  CellRecord& second = ScreenCell(*fight, 2, 7, 500, 250);
  second.Terrain = 2;
  second.TerrainVariant = 4;
  ScreenCell(*fight, 2, 6, 450, 260).Terrain = 1;         // a flat object: not in the list
  ScreenCell(*fight, 4, 4, 350, 330).OnScreen = 0;        // off the screen
  fight->CellRecordAt(5, 5) = fight->CellRecordAt(3, 5);  // no cell there
  ScreenCell(*fight, 20, 20, 900, 700).Terrain = 2;       // the field's last cell stands too
  BuildDrawList(*fight, {});
  ASSERT_EQ(fight->DrawObjectCount, 3);
  EXPECT_EQ(fight->DrawCells[2].ScreenX, 800);
  EXPECT_EQ(fight->DrawList[0].Key, 250 - 40 + 16);
  EXPECT_EQ(fight->DrawList[0].Ref, kObjectRef);
  EXPECT_EQ(fight->DrawCells[0].ScreenX, 400);
  EXPECT_EQ(fight->DrawCells[0].Frame, 4);
  EXPECT_EQ(fight->DrawCells[0].ObjectKind, 2);
  EXPECT_EQ(fight->DrawCells[1].ScreenY, 260);
}

// The three arenas add their list-1 markers on the screen's cells after the elements, rows
// first, the field's last row and column included.
TEST_F(DepthOrderTest, ArenaMarkersFollowTheSceneElements) {
  fight->BattleKind = 14;
  fight->FieldElements = {{3, 100}};
  ScreenCell(*fight, 6, 9, 300, 200);
  ScreenCell(*fight, 6, 8, 280, 190);
  ScreenCell(*fight, 20, 20, 700, 600);
  fight->EditMapMarker(9, 6, false, 5, 1);
  fight->EditMapMarker(20, 20, false, 5, 1);
  for (const int32_t map : {1739900, 1739700, 1736603}) {
    fight->MapId = map;
    BuildDrawList(*fight, {});
    ASSERT_EQ(fight->DrawObjectCount, 3) << map;
    EXPECT_EQ(fight->DrawCells[0].Source, 3);
    EXPECT_EQ(fight->DrawList[0].Key, 100 - 40 + 7);
    EXPECT_EQ(fight->DrawCells[1].Source, -1);
    EXPECT_EQ(fight->DrawCells[1].Frame, 9);
    EXPECT_EQ(fight->DrawCells[1].ObjectKind, 6);
    EXPECT_EQ(fight->DrawList[1].Key, 160 + 24);
    EXPECT_EQ(fight->DrawCells[2].Frame, 20);
  }

  fight->MapId = 1739800;  // another map of the kind: the elements only
  BuildDrawList(*fight, {});
  EXPECT_EQ(fight->DrawObjectCount, 1);

  // A full list of elements leaves no room for the markers.
  fight->MapId = 1739900;
  fight->FieldElements.assign(size_t(kDrawObjects), {3, 100});
  BuildDrawList(*fight, {});
  EXPECT_EQ(fight->DrawObjectCount, kDrawObjects);
}

// Zone kinds stand the layout drawing's pieces at their map points, at most 2,500; the kind-13
// training ground 136 none.
TEST_F(DepthOrderTest, LayoutPiecesAreCappedAndFollowedByTheFighters) {
  fight->BattleKind = 5;
  AddPlayer(0, 0);
  std::vector<HeadquartersListEntry> layout(2600);
  for (int32_t n = 0; n < 2600; ++n) layout[size_t(n)] = {n % 1500, 0, 10 + n, 20 + n};
  BuildDrawList(*fight, layout);
  ASSERT_EQ(fight->DrawObjectCount, kDrawObjects);
  EXPECT_EQ(fight->DrawList[7].X, 17 - 100);
  EXPECT_EQ(fight->DrawList[7].Key, 27 - 40);
  EXPECT_EQ(fight->DrawCells[1507].Source, 7);
  EXPECT_EQ(fight->DrawList[size_t(kDrawObjects)].Ref, 0);

  fight->BattleKind = 13;
  fight->MapId = 136;
  BuildDrawList(*fight, layout);
  EXPECT_EQ(fight->DrawObjectCount, 0);
}

// A full list: 2,500 pieces and 500 fighters fit, the NPCs past entry 249 too.
TEST_F(DepthOrderTest, AFullFieldFitsTheList) {
  fight->BattleKind = 11;
  fight->PlayerCount = 250;
  fight->NpcCount = 250;
  fight->RebuildFighterList();
  BuildDrawList(*fight, std::vector<HeadquartersListEntry>(3000));
  OrderDrawList(*fight);
  EXPECT_EQ(fight->DrawOrder.size(), size_t(3000));
  EXPECT_EQ(fight->DrawList[2999].Ref, 499);
}

}  // namespace
