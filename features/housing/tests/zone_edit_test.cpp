// Rearranging a headquarters zone: the layout window's lists, pages and buttons, what may be
// placed where and how often, removing and lifting, undo, the requests of an arrangement and the
// presses on beds, cabinets and guardian beasts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/events/holy_beast.h"
#include "features/housing/tests/zone_edit_fixture.h"
#include "platform/keys.h"
#include "ui/paged_list_boxes.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/skills/holy_menu.h"

namespace {

using Strings = std::vector<std::string>;
using Models = std::vector<uint16_t>;

// Pads by bytes, not characters: a two-character Chinese name takes six bytes in UTF-8 and gets
// six spaces before its count. A name over 12 bytes would wrap the unsigned difference and make
// the string constructor throw.
std::string Line(const std::string& name, int32_t count) {
  return name + std::string(12 - name.size(), ' ') + std::to_string(count);
}

// The visible button of the layout window at a place of the window.
Twb_Button* ButtonAt(TRusk_ZoneWorkForm& form, int32_t left, int32_t top) {
  // Children of other classes fail the cast and are passed over. Hidden buttons are skipped too,
  // so one that shares the place with a visible button is not returned by mistake.
  for (int32_t i = 0; i < form.Children.Count(); ++i) {
    auto* button = dynamic_cast<Twb_Button*>(form.Children.Get(i));
    if (button && button->Visible && button->Left == left && button->Top == top) return button;
  }
  return nullptr;
}

// ---- the window ----

using ZoneWindowTest = ZoneEditTest;

TEST_F(ZoneWindowTest, TheGrantShowsTheSceneListWithItsCounts) {
  Grant({{1, 5}});
  EXPECT_EQ(SceneCtrl->sceneMode, kHqEditingSceneMode);
  EXPECT_EQ(Layout().currentModelNumber, 0);
  ASSERT_NE(ZoneWorkForm.get(), nullptr);
  // A reference into the list, not a copy, so the last expectation reads the line as it stands
  // after the placement.
  const Strings& lines = ZoneWorkForm->list->Lines;
  ASSERT_EQ(lines.size(), 11u) << "the defence list";
  EXPECT_EQ(lines[kDefenceStoneWall], Line("石墙", 5));
  EXPECT_EQ(lines[kDefenceBanner], Line("幡", 0));
  Place(kDefenceStoneWall, 30, 50);
  EXPECT_EQ(lines[kDefenceStoneWall], Line("石墙", 4));
}

// The fortress zones keep plans instead of undo and move and page nothing; the others page.
TEST_F(ZoneWindowTest, FortressZonesShowThePlanButtonsInsteadOfUndoAndMove) {
  struct Case {
    uint16_t map;
    bool fortress;
  };
  for (const Case c : {Case{9606, true}, Case{9613, true}, Case{9601, false}, Case{9705, false}}) {
    SCOPED_TRACE(c.map);
    StandOn(c.map);
    Grant({});
    TRusk_ZoneWorkForm& form = *ZoneWorkForm;
    EXPECT_EQ(form.pageUpButton->Visible, !c.fortress);
    EXPECT_EQ(form.pageDownButton->Visible, !c.fortress);
    // Both kinds of zone show a button at (62, 220), so its place does not tell which one it is;
    // the click and the tool it leaves behind do.
    Twb_Button* second = ButtonAt(form, 62, 220);
    ASSERT_NE(second, nullptr);
    second->OnClick();
    EXPECT_EQ(form.tool == TRusk_ZoneWorkForm::kMove, !c.fortress) << "move, or load a plan";
    ZoneWorkForm.Free();
  }
}

TEST_F(ZoneWindowTest, TheHallListTakesFourPages) {
  StandOn(9701);
  Grant({});
  TRusk_ZoneWorkForm& form = *ZoneWorkForm;
  ASSERT_EQ(form.list->Lines.size(), 34u);
  EXPECT_EQ(form.list->Lines[33], Line("气震山河", 0));
  form.PageUp();
  EXPECT_EQ(form.page, 0);
  for (int i = 0; i < 4; ++i) form.PageDown();
  EXPECT_EQ(form.page, 4) << "no upper limit; page 4 shows no line";
}

TEST_F(ZoneWindowTest, ACountReachesEveryEntryOfItsBaseModel) {
  // The man stands on 9601, whose window shows the defence list, yet the counts must reach the
  // fortress and hall catalogues as well.
  Grant({{77, 6}, {73, 2}, {75, 3}});
  EXPECT_EQ(Available(ZoneList::kDefence, kDefenceStoneGate), 6) << "77 stands for 78";
  EXPECT_EQ(Available(ZoneList::kFortress, kFortressStoneGate), 6);
  EXPECT_EQ(Available(ZoneList::kDefence, 4), 3) << "75 stands for the wooden gate 76";
  EXPECT_EQ(Available(ZoneList::kHall, kHallOpenCabinet), 2);
  EXPECT_EQ(Available(ZoneList::kHall, kHallLockedCabinet), 0) << "73 is not its base model";
}

// A click on a line takes the place tool again; the move tool's selected line chooses nothing.
TEST_F(ZoneWindowTest, ALineClickSwitchesBackToPlacing) {
  Grant({{1, 2}, {2, 1}});
  TRusk_ZoneWorkForm& form = *ZoneWorkForm;
  form.RemoveToolClick();
  EXPECT_EQ(form.tool, TRusk_ZoneWorkForm::kRemove);
  EXPECT_EQ(Layout().editing, 1);
  const Point at = form.list->ScreenPos();
  // MouseDown takes screen coordinates, hence the list's own screen position in both sums.
  form.list->MouseDown(0, at.x + 4, at.y + 10 + 18 + 4);  // the wooden wall's line
  EXPECT_EQ(form.tool, TRusk_ZoneWorkForm::kPlace);
  form.SelectEntry(form.page * 10 + form.list->Selected);
  EXPECT_EQ(Layout().currentModelNumber, 2);
  form.MoveToolClick();
  EXPECT_GE(form.RequestCount(), 2) << "the list stops choosing kinds";
}

// ---- editing ----

class ZoneEditingTest : public ZoneEditTest {
 protected:
  // Records put straight into the editing list, as many as asked.
  void Fill(uint16_t model, int32_t count, uint16_t y = 200) {
    // Writes the records directly, past the placement checks, the piece counts and the draw
    // layers, so a test can set up a list that placing would refuse. Used records are skipped,
    // which lets several calls add up.
    TRusk_KBuildingNPC& records = *Layout().building;
    int32_t put = 0;
    for (ZoneObjRd& record : records.editing) {
      if (put == count) break;
      if (record.model != 0) continue;
      record = {};
      record.model = model;
      // Positions run along a row of 250 cells and then start the next: the record with put = 300
      // lies at x 50, one row below y. Whatever the model, each record takes a single cell of the
      // object layer, so a beast put here lacks its usual footprint.
      record.x = uint16_t(put % 250);
      record.y = uint16_t(y + put / 250);
      record.layer = 1;
      record.width = record.depth = 1;
      ++put;
    }
  }
};

TEST_F(ZoneEditingTest, TheKindsStopAtTheirLimits) {
  struct Case {
    uint16_t map;
    int32_t line;
    uint8_t kind;
    Models filled;
    int32_t each;
    const char* text;
  };
  // Models of one kind count together: 25 of wall 98 and 25 of wall 155 make 50, and 40 of each
  // post make 80. The kind granted is the base model, which is also what the later placement puts
  // in the list.
  const Case cases[] = {
      {9601, kDefenceStoneWall, 1, {1}, 50, "石柱布置数量已达上限"},
      {9606, kFortressWall, 98, {98, 155}, 25, "石墙布置数量已达上限"},
      {9606, kFortressPost, 99, {99, 156}, 40, "木柱布置数量已达上限"},
      {9606, kFortressStoneGate, 78, {78}, 50, "石门布置数量已达上限"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StandOn(c.map);
    Grant({{c.kind, 9}});
    // The rows begin at 200 plus the model number, for example 298 for model 98, far from the cell
    // tried below. An overlap therefore cannot be what refuses the object.
    for (uint16_t model : c.filled) Fill(model, c.each, uint16_t(200 + model));
    const int32_t at = c.map < 9606 ? 60 : 105;  // in the placement rectangle or the open cells
    Layout().SetRect({100, 100, 110, 110}, false);
    Place(c.line, at, at);
    EXPECT_EQ(Notices(), Strings{c.text});
    // A refused placement costs no piece: all nine are still there.
    EXPECT_EQ(Available(c.map < 9606 ? ZoneList::kDefence : ZoneList::kFortress, c.line), 9);
    // With the list emptied, the same line at the same cell goes through, which shows that the
    // number of records alone caused the refusal.
    Layout().building->editing.fill({});
    Layout().SetRect({100, 100, 110, 110}, false);
    Place(c.line, at, at);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(EditingModels(), Models{c.kind});
    ZoneWorkForm.Free();
  }
}

TEST_F(ZoneEditingTest, WhereAnObjectMayStand) {
  struct Case {
    uint16_t map;
    uint8_t kind;
    int32_t line, x, y;
    bool fits;
    const char* why;
  };
  const Case cases[] = {
      {9606, 98, kFortressWall, 148, 100, true, "the last column of 9606"},
      {9606, 98, kFortressWall, 149, 100, false, "past the last column of 9606"},
      {9607, 98, kFortressWall, 152, 100, true, "the last column of 9607"},
      {9610, 98, kFortressWall, 147, 100, false, "past the last column of 9610"},
      {9606, 98, kFortressWall, 120, 140, false, "a blocked cell"},
      {9601, 12, kDefenceTower, 50, 50, false, "type 2 on an outer zone"},
      {9605, 13, kDefenceStoneTower, 50, 50, false, "type 3 on an outer zone"},
      {9601, 1, kDefenceStoneWall, 50, 50, true, "in the placement rectangle"},
      {9601, 1, kDefenceStoneWall, 20, 50, false, "left of the placement rectangle"},
      {9701, 14, kHallTigerRug, 70, 70, true, "a carpet in the hall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    StandOn(c.map);
    // Each case needs an empty editing list. Grant takes the list from the zone, where nothing was
    // laid out, so an object placed by the case before does not carry over.
    Grant({{c.kind, 1}});
    // Opens cells up to column 160 on each map, so (149, 100) on 9606 and (147, 100) on 9610 are
    // refused for the map's last column and not for a blocked cell. (120, 140) lies outside the
    // opened rows.
    Layout().SetRect({100, 90, 160, 110}, false);
    Place(c.line, c.x, c.y);
    EXPECT_EQ(EditingModels().size(), c.fits ? 1u : 0u);
    ZoneWorkForm.Free();
  }
}

// A cover lies under objects but not on a cover; objects not on objects; nothing but covers on
// the cells before a beast of 9603 and 9604.
TEST_F(ZoneEditingTest, OverlapsByLayer) {
  StandOn(9701);
  Grant({{14, 3}, {65, 3}});
  Place(kHallTigerRug, 70, 70);  // covers 69..70 x 69..70
  Place(13, 70, 70);             // the low table: an object on the cover
  // An object's anchor is its last cell, so this carpet would cover 70..71 x 70..71 and meets the
  // first one in the single cell (70, 70).
  Place(kHallTigerRug, 71, 71);
  Place(13, 70, 70);
  EXPECT_EQ(EditingModels(), (Models{14, 65})) << "no cover on a cover, no object on an object";

  StandOn(9601);
  Layout().building->editing.fill({});
  Grant({{1, 2}});
  // The beast's record lies at (0, 200), away from both cells tried, so an overlap with it cannot
  // explain why just one of the two walls is accepted.
  Fill(95, 1);
  Place(kDefenceStoneWall, 31, 63);
  Place(kDefenceStoneWall, 35, 63);
  EXPECT_EQ(EditingModels(), (Models{95, 1}));
}

TEST_F(ZoneEditingTest, RemovingSparesBeastsAndCabinetsAndGivesThePieceBack) {
  StandOn(9701);
  Grant({{3, 1}});
  // Fill starts each call at x 0, so the cabinet lies at (0, 70) and the beast at (0, 72), where
  // the first two removals aim.
  Fill(72, 1, 70);
  Fill(93, 1, 72);
  Place(kHallDoubleBed, 71, 75);
  ASSERT_EQ(EditingModels(), (Models{72, 93, 3}));
  EXPECT_EQ(Available(ZoneList::kHall, kHallDoubleBed), 0);
  Layout().RemoveAt(0, 70);
  Layout().RemoveAt(0, 72);
  EXPECT_EQ(EditingModels(), (Models{72, 93, 3})) << "a cabinet or a beast alone removes nothing";
  // The bed anchored at (71, 75) covers 70..71 x 74..75. This is the corner opposite its anchor:
  // any covered cell must find the object, not the anchor alone.
  Layout().RemoveAt(70, 74);
  EXPECT_EQ(EditingModels(), (Models{72, 93}));
  EXPECT_EQ(Available(ZoneList::kHall, kHallDoubleBed), 1);
}

// The tool runs each tick while the button is held; a lifted object goes down at the next press
// only, and then nothing is current.
TEST_F(ZoneEditingTest, ALiftedObjectGoesDownAtTheNextPressOnly) {
  Grant({{1, 3}});
  Place(kDefenceStoneWall, 40, 50);
  TRusk_KDraw& layout = Layout();
  const MapPoint from = layout.CellToPixel(LayoutCell{40, 50});
  const MapPoint to = layout.CellToPixel(LayoutCell{44, 50});
  ZoneWorkForm->MoveToolClick();
  // The pointer is relative to the view, so the view's origin is taken off the map pixel. The 8
  // pixels added keep the point inside the cell, which the check on ScreenToCell confirms before
  // anything is pressed.
  layout.SetPointer(from.x - layout.viewX, from.y - layout.viewY + 8);
  const LayoutCell lifted = layout.ScreenToCell(layout.pointerX, layout.pointerY);
  ASSERT_EQ(lifted, (LayoutCell{40, 50}));
  layout.PressScene();
  // Lifting takes the record out of the list and makes its model the current one, so until it is
  // put down the wall exists in hand only.
  layout.RunTool();
  EXPECT_TRUE(EditingModels().empty());
  EXPECT_EQ(ZoneWorkForm->tool, TRusk_ZoneWorkForm::kPutDown);
  EXPECT_EQ(layout.currentModelNumber, 1);
  layout.SetPointer(to.x - layout.viewX, to.y - layout.viewY + 8);
  layout.RunTool();
  EXPECT_TRUE(EditingModels().empty()) << "the press that lifted it does not put it down";
  layout.ReleaseScene();
  layout.PressScene();
  layout.RunTool();
  EXPECT_EQ(EditingModels(), Models{1});
  EXPECT_EQ(layout.currentModelNumber, 0);
  // The button is still held, so this tick would put down a second wall if the model had stayed
  // current.
  layout.RunTool();
  EXPECT_EQ(EditingModels(), Models{1});
}

TEST_F(ZoneEditingTest, TheFullEditingListRefusesAndGivesThePieceBack) {
  Grant({{1, 5}});
  // 1400 records from row 0 end at (149, 5), clear of the cell (40, 50). They are of model 2, so
  // the limit on the number of stone walls does not come into play before the limit of the list.
  Fill(2, TRusk_KBuildingNPC::kEditingLimit, 0);
  Place(kDefenceStoneWall, 40, 50);
  EXPECT_EQ(Notices(), Strings{"布置物不能超过1400个物品"});
  EXPECT_EQ(Available(ZoneList::kDefence, kDefenceStoneWall), 5);
  EXPECT_EQ(Layout().building->editing[1400].model, 0) << "records past 1399 stay free";
}

// An undo swaps the lists and keeps the model in hand.
TEST_F(ZoneEditingTest, UndoBringsBackTheListAndKeepsTheModelInHand) {
  Grant({{1, 3}, {2, 3}});
  Place(kDefenceStoneWall, 40, 50);
  Select(1);
  // The copy is taken between the two placements and holds the first wall alone. Placing then
  // makes the list 1, 2; the first undo exchanges it for the copy, and the second exchanges them
  // back, acting as a redo.
  Layout().SaveLayoutCopy();
  Layout().PlaceAt(42, 50);
  ASSERT_EQ(EditingModels(), (Models{1, 2}));
  ZoneWorkForm->UndoClick();
  EXPECT_EQ(EditingModels(), Models{1});
  EXPECT_EQ(Layout().currentModelNumber, 2);
  ZoneWorkForm->UndoClick();
  EXPECT_EQ(EditingModels(), (Models{1, 2}));
}

// The right button steps through the kind's variants; the doubled kinds alternate.
TEST_F(ZoneEditingTest, TheRightButtonAlternatesTheDoubledKinds) {
  StandOn(9701);
  Grant({{3, 1}, {14, 1}});
  Select(kHallDoubleBed);
  KitInput right;
  right.kind = InputKind::kMouseDown;
  right.button = platform::kButtonRight;
  ForwardZoneEditorInput(InputTarget::kHqWorkWindow, right);
  EXPECT_EQ(Layout().currentModelNumber, 35);
  ForwardZoneEditorInput(InputTarget::kHqWorkWindow, right);
  EXPECT_EQ(Layout().currentModelNumber, 3);
  Select(kHallTigerRug);
  // Selecting the line starts at its base model 14, so four presses pass 15, 16 and 17 and come
  // round to 14 again.
  for (uint16_t expected : {15, 16, 17, 14}) {
    ForwardZoneEditorInput(InputTarget::kHqWorkWindow, right);
    EXPECT_EQ(Layout().currentModelNumber, expected);
  }
}

// ---- the protocol ----

using ZoneProtocolTest = ZoneEditTest;

TEST_F(ZoneProtocolTest, TheStartRequestOnlyInsideAZone) {
  StandOn(9001);
  Reach<HousingPort>().StartZoneLayoutEdit();
  EXPECT_EQ(Notices(), Strings{"在总坛内才能布置"});
  EXPECT_TRUE(Requests().empty());
  for (uint16_t map : {9601, 9705}) {
    StandOn(map);
    Reach<HousingPort>().StartZoneLayoutEdit();
  }
  // The map number follows the two command bytes, low byte first: 9601 is 0x2581 and goes out as
  // 81 25, 9705 is 0x25E9 and goes out as E9 25.
  EXPECT_EQ(Requests(), (Strings{"93 04 81 25", "93 04 E9 25"}));
}

TEST_F(ZoneProtocolTest, FinishSendsThePlacedObjectsWithoutTheFixedOnes) {
  struct Case {
    uint16_t map;
    std::string sent;
  };
  // After the map come three bytes for each object: model, x, y. 01 28 32 is the wall at (40, 50),
  // 2A 0A 32 the banner at (10, 50) and 6A 28 32 model 106 at (40, 50). On 9606 both banners and
  // model 106 are left out, so the wall is sent alone.
  const Case cases[] = {
      {9601, "93 05 81 25 01 28 32 2A 0A 32 6A 28 32"},
      {9606, "93 05 86 25 01 28 32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    StandOn(c.map);
    Layout().building->ClearLayout();
    PutInZone(1, 40, 50);
    // Column 90 is where the zone setup stands its own banners on 9601. The two banners put here
    // differ in their column alone, and that decides which one is sent.
    PutInZone(42, 90, 50);   // a fixed banner
    PutInZone(42, 10, 50);   // a placed banner
    PutInZone(93, 32, 64);   // the beast
    PutInZone(106, 40, 50);  // a fortress building
    PutInZone(161, 40, 60);  // a sprite beast
    Grant({});
    // Throws away what was queued so far, so the comparison below sees the requests of the finish
    // click alone.
    Requests();
    ZoneWorkForm->FinishClick();
    // Finishing frees the window, so the form must not be used after the click.
    EXPECT_EQ(ZoneWorkForm.get(), nullptr);
    EXPECT_EQ(SceneCtrl->sceneMode, kHqSceneMode);
    EXPECT_EQ(Layout().editing, 0);
    EXPECT_EQ(Requests(), Strings{c.sent});
  }
}

TEST_F(ZoneProtocolTest, CancelLeavesWithoutSendingTheLayout) {
  Grant({{1, 2}});
  Place(kDefenceStoneWall, 40, 50);
  Requests();
  ZoneWorkForm->CancelClick();
  EXPECT_EQ(ZoneWorkForm.get(), nullptr);
  EXPECT_EQ(SceneCtrl->sceneMode, kHqSceneMode);
  EXPECT_EQ(Requests(), Strings{"93 07"});
}

// ---- the zone's special objects ----

using ZoneObjectsTest = ZoneEditTest;

TEST_F(ZoneObjectsTest, ABedAsksToRest) {
  for (uint16_t bed : {3, 33, 34, 35}) {
    SCOPED_TRACE(bed);
    ClickZoneObject(bed);
    // Refusing must send nothing and leave the bed usable: the second click has to ask again.
    Answer(false);
    EXPECT_TRUE(Requests().empty());
    ClickZoneObject(bed);
    EXPECT_EQ(OKCancelForm->Prompt, "是否要休息？");
    Answer(true);
    EXPECT_EQ(Requests(), Strings{"94 06"});
  }
}

TEST_F(ZoneObjectsTest, ACabinetAsksForItsMenuAndSetsTheFlag) {
  struct Case {
    uint16_t model;
    const char* sent;
    bool locked;
  };
  // The expected flag alternates from case to case, so a click that left it untouched would be
  // caught by the value of the case before.
  for (const Case c : {Case{72, "93 09 00", true}, Case{73, "93 09 01", false},
                       Case{80, "93 09 00", true}, Case{74, "93 09 01", false}}) {
    SCOPED_TRACE(c.model);
    ClickZoneObject(c.model);
    EXPECT_EQ(Requests(), Strings{c.sent});
    EXPECT_EQ(Reach<HousingPort>().LayoutEditing(), c.locked);
  }
}

TEST_F(ZoneObjectsTest, ABeastOpensItsUpgradeChoiceUnlessAWindowOfItIsOpen) {
  ClickZoneObject(95);
  ASSERT_TRUE(HolyMenu);
  EXPECT_EQ(HolyMenu->ToolItemId, 95);
  ClickZoneObject(160);
  EXPECT_EQ(HolyMenu->ToolItemId, 95) << "already open";
  // The menu is closed before the growth window opens, so the growth window alone can be what
  // keeps the next click from opening a menu.
  HolyMenu.Free();
  HolyGrowItem.Create();
  ClickZoneObject(161);
  EXPECT_FALSE(HolyMenu) << "the growth window is open";
  HolyGrowItem.Free();
  ClickZoneObject(50);
  EXPECT_FALSE(HolyMenu) << "an ordinary object";
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
