// Ground items: the slots, the state protocol of the own pick-ups and drops, the list that
// replaces them, the stalls, what is drawn near the view, and the hand that carries one onto
// the own man.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/wb_cursor.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/tests/overlay_fixture.h"
#include "world/tests/roaming_fixture.h"

namespace {

// With strength 2 the role can carry 10, so the sword at weight 10 just fits and the heavy piece
// at 11 is one too much.
constexpr uint16_t kSword = 20006, kHeavy = 20007;
constexpr uint8_t kKind = 3;

// Gives each test a fresh item manager and two items of known weight. The base set-up has to come
// first, because wb_Role1 is written through here and nothing in this method makes it.
class GroundItemTest : public RoamingTest {
 protected:
  void SetUp() override {
    RoamingTest::SetUp();
    GdItemManager.Create();
    DefineTestItem({.id = kSword, .kind = 1, .weight = 10});
    DefineTestItem({.id = kHeavy, .kind = 1, .weight = 11});
    wb_Role1->strength = 2;  // carries 10
  }
  Twb_GdItemManager& Ground() { return *GdItemManager; }
  // The state of the role's first piece of the item in bag 1; -1 when it holds none.
  int32_t PieceState(uint16_t id) const {
    // The scan ends at the bag's used length and at the first match, so with two pieces of one id
    // only the earlier one's state is seen.
    for (int32_t i = 0; i < wb_Role1->bagLen[1]; ++i) {
      if (wb_Role1->bags[1][size_t(i)].id == id) return wb_Role1->bags[1][size_t(i)].state;
    }
    return -1;
  }
};

TEST_F(GroundItemTest, ItemsTakeTheirPlaceYBeforeXAndFillTheFirstHole) {
  // The last two arguments are y, then x: 20, 10 gives X 10 and Y 20. Swapped numbers would
  // compile just as well, so the order is pinned here.
  Twb_GroundItem* first = Ground().AddItem(kSword, 4, kKind, 20, 10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X, 10);
  EXPECT_EQ(first->Y, 20);
  EXPECT_EQ(first->State, Twb_GroundItem::kLying);
  Ground().AddItem(kSword, 4, kKind, 21, 11);
  Ground().AddItem(kSword, 4, kKind, 22, 12);
  // A removal leaves a hole and the other items keep their indexes: Count falls from 3 to 2 while
  // Used stays 3, because slot 2 is still filled.
  Ground().RemoveAt(1);
  EXPECT_EQ(Ground().Count, 2);
  EXPECT_EQ(Ground().Used, 3);
  EXPECT_EQ(Ground().IndexOf(Ground().AddItem(kSword, 5, kKind, 30, 30)), 1);
  Ground().RemoveAt(2);
  Ground().RemoveAt(1);
  EXPECT_EQ(Ground().Used, 1) << "the used mark falls past the trailing holes";
  Ground().RemoveAt(7);  // nothing there
  EXPECT_EQ(Ground().Count, 1);
  while (Ground().Count < Twb_GdItemManager::kSlots) Ground().AddItem(1, 1, 0, 0, 0);
  // With all kSlots places filled, both ways of adding return nullptr, so a caller has to test the
  // result before using it.
  EXPECT_EQ(Ground().AddItem(1, 1, 0, 0, 0), nullptr);
  EXPECT_EQ(Ground().AddItemEx(1, 1, 21, 77, 200, 0, 0), nullptr);
}

TEST_F(GroundItemTest, TheOwnDropShowsAtOnceAndStaysTheSameItemWhenTheServerHasIt) {
  // State 0 with owner -1 stands for the role's own drop: the item is stored as kOwnDropWaiting
  // with Owner 0 until the server reports it.
  Twb_GroundItem* drop = Ground().AddItemEx(kSword, 4, 0, -1, kKind, 20, 10);
  EXPECT_EQ(drop->State, Twb_GroundItem::kOwnDropWaiting);
  EXPECT_EQ(drop->Owner, 0);
  // AddDropped takes the dropper first and the 4 last, unlike AddItem. For the own id it turns the
  // matching waiting item to kLying in place; adding another would show the sword twice.
  Ground().AddDropped(kOwnId, kSword, kKind, 20, 10, 4);
  EXPECT_EQ(Ground().Count, 1);
  EXPECT_EQ(Ground().Items[0].get(), drop);
  EXPECT_EQ(drop->State, Twb_GroundItem::kLying);
  Ground().AddDropped(kOwnId, kSword, kKind, 20, 10, 4);  // nothing waits: a new item
  Ground().AddDropped(77, kSword, kKind, 20, 10, 4);      // another man's drop
  EXPECT_EQ(Ground().Count, 3);
}

TEST_F(GroundItemTest, ANewListTakesTheOldItemsAndTheirReservationsAlong) {
  Twb_GroundItem& asked = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  Ground().MarkPickUp(asked);
  EXPECT_EQ(asked.State, Twb_GroundItem::kPickUpAsked);
  EXPECT_EQ(PieceState(kSword), Twb_Role::kPickUpPending) << "the bag place is reserved";
  Ground().AddItemEx(kHeavy, 4, 0, -1, kKind, 20, 11);
  // The bag side of the waiting drop is a piece in kDropPending, which the clearing below sets
  // back to 0.
  wb_Role1->AddItem(kHeavy, 4, kKind, Twb_Role::kDropPending);
  Ground().AddItemEx(kSword, 0, 23, 77, 200, 20, 12);  // stall goods
  Ground().AddItem(kSword, 9, kKind, 20, 13);
  seams->placedObjects = true;
  Ground().ClearForList();
  EXPECT_EQ(PieceState(kSword), -1) << "the reservation was given up";
  EXPECT_EQ(PieceState(kHeavy), 0) << "the dropped piece stays in the bag";
  ASSERT_EQ(Ground().Count, 1) << "the placed stall's goods stay";
  // The goods were added third and are still at index 2, so what survives is not moved up. State
  // 23 is looked up as stall slot 3, that is 23 - 20.
  EXPECT_EQ(Ground().FindStallItem(77, 3), 2);
  seams->placedObjects = false;
  Ground().ClearForList();
  EXPECT_EQ(Ground().Count, 0);
  EXPECT_EQ(Ground().Used, 0);
}

TEST_F(GroundItemTest, TheServersAnswersFindTheItemByItsState) {
  Twb_GroundItem& asked = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  Ground().MarkPickUp(asked);
  Ground().MarkPickUp(asked);  // already asked: the bag is not reserved twice
  // Same id, kind and place as the asked one, so only the state tells the two apart.
  Twb_GroundItem& lying = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  Ground().RefusePickUp(kSword, 4, kKind, 20, 10);
  EXPECT_EQ(asked.State, Twb_GroundItem::kLying);
  EXPECT_EQ(lying.State, Twb_GroundItem::kLying);
  // Now the second of the twins is the asked one, so a search that took the first match by place
  // would remove the wrong item.
  Ground().MarkPickUp(lying);
  EXPECT_TRUE(Ground().ConfirmPickUp(kSword, 4, kKind, 20, 10));
  EXPECT_EQ(Ground().IndexOf(&lying), -1) << "the asked one went, not the first";
  EXPECT_FALSE(Ground().ConfirmPickUp(kSword, 4, kKind, 20, 10));
  EXPECT_FALSE(Ground().ConfirmPickUp(kSword, 4, kKind, 10, 20)) << "x and y told apart";
  // The item left is lying, not asked for. RemovePicked takes it all the same, where ConfirmPickUp
  // returned false.
  Ground().RemovePicked(kSword, 4, kKind, 20, 10);
  EXPECT_EQ(Ground().Count, 0);
  Ground().RemoveReported(kSword, 4, kKind, 20, 10);  // none held: nothing
  Ground().RemovePicked(kSword, 4, kKind, 20, 10);
  EXPECT_EQ(Ground().Count, 0);
}

TEST_F(GroundItemTest, RemovalsFindTheirItemInTheFirstSlotToo) {
  Twb_GroundItem& lying = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  Twb_GroundItem& asked = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  Ground().MarkPickUp(asked);
  // Index 0 is a real place and -1 means not held, so code that tests the index for truth would
  // miss the first slot.
  EXPECT_EQ(Ground().IndexOf(&lying), 0);
  EXPECT_EQ(Ground().IndexOf(nullptr), -1);
  Ground().RemoveReported(kSword, 4, kKind, 20, 10);
  EXPECT_EQ(Ground().IndexOf(&lying), -1) << "the lying one goes first";
  EXPECT_EQ(PieceState(kSword), Twb_Role::kPickUpPending) << "the asked one keeps its place";
  // Slot 1 still holds the asked sword. It goes so that the heavy item is the only one left for
  // the next removal.
  Ground().RemoveAt(1);
  Ground().MarkPickUp(*Ground().AddItem(kHeavy, 4, kKind, 20, 10));
  Ground().RemovePicked(kHeavy, 4, kKind, 20, 10);
  EXPECT_EQ(Ground().Count, 0);
  EXPECT_EQ(PieceState(kHeavy), -1) << "its reservation was given up";
  EXPECT_EQ(Ground().FindStallItem(77, 9), -1);
}

TEST_F(GroundItemTest, ItemsNearTheViewAreListedButNotThoseAskedFor) {
  // Measured from the view, a normal map lists x from -14 to +813 and y from -14 to +553; a scene
  // map reaches four further on each side. The normal cases take the last place inside and the
  // first outside on each edge. Mode 2 lists nothing, even at (300, 300).
  struct Case {
    uint8_t mode;
    uint16_t x, y;
    bool listed;
  };
  // The view at (100, 100): a normal map lists (86, 86) to (913, 653), a scene map (82, 82) to
  // (917, 657).
  const Case cases[] = {{0, 86, 300, true},   {0, 85, 300, false},  {0, 913, 300, true},
                        {0, 914, 300, false}, {0, 300, 86, true},   {0, 300, 85, false},
                        {0, 300, 653, true},  {0, 300, 654, false}, {1, 82, 82, true},
                        {1, 81, 300, false},  {1, 917, 657, true},  {1, 918, 300, false},
                        {8, 82, 82, true},    {2, 300, 300, false}};
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    Ground().AddItem(kSword, 4, kKind, c.y, c.x);
    MapCtrl->ClearDrawList();
    Ground().CollectDrawItems(100, 100);
    EXPECT_EQ(MapCtrl->DrawCount(), c.listed ? 1 : 0) << int(c.mode) << " " << c.x << "," << c.y;
    // Empties slot 0, so that the next case's item is the only one that can be listed.
    Ground().RemoveAt(0);
  }
  SceneCtrl->sceneMode = 1;
  // Place (300, 300) lies well inside the scene range, so only the asked state can keep this item
  // off the list.
  Ground().MarkPickUp(*Ground().AddItem(kSword, 4, kKind, 300, 300));
  MapCtrl->ClearDrawList();
  Ground().CollectDrawItems(100, 100);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
}

TEST_F(GroundItemTest, StallGoodsOpenTheStallOfAnotherMan) {
  Cursor.Create();
  Ground().AddItemEx(kSword, 0, 23, 77, 200, 20, 10)->Click();
  // State 23 means stall slot 3 and 77 is the stall's owner. In the packet 4D 00 00 00 is 77 with
  // the low byte first, and the closing 03 is the slot.
  EXPECT_EQ(Sent(), std::vector<std::string>{"A0 2F 4D 00 00 00 03"});
  EXPECT_EQ(wb_Role1->viewedStallOwner, 77);
  EXPECT_EQ(wb_Role1->viewedStallSlot, 3);
  Ground().AddItemEx(kSword, 0, 21, kOwnId, 200, 20, 10)->Click();
  // Sent() hands its packets over and forgets them: the request to man 77 was read above and does
  // not turn up again here.
  EXPECT_TRUE(Sent().empty()) << "the own stall";
  EXPECT_FALSE(Cursor->Carrying);
  Ground().RemoveById(77, 3);
  EXPECT_EQ(Ground().Count, 1);
  Ground().AddItemEx(kSword, 0, 25, kOwnId, 200, 20, 10);
  // Slot -1 matches the owner's goods in every slot, so those in slots 1 and 5 both go.
  Ground().RemoveById(kOwnId, -1);
  EXPECT_EQ(Ground().Count, 0);
  EXPECT_EQ(Ground().Used, 0);
}

TEST_F(GroundItemTest, AnItemDroppedOnTheOwnManIsAskedForWhenHeCanCarryIt) {
  Cursor.Create();
  Twb_GroundItem& sword = *Ground().AddItem(kSword, 4, kKind, 20, 10);
  sword.Click();
  // A carry is kept in two places, the item's Carried mark and the cursor's fields. Release has to
  // clear both, whatever the target is.
  EXPECT_EQ(sword.Carried, 1);
  EXPECT_TRUE(Cursor->Carrying);
  EXPECT_EQ(Cursor->CarriedObject, &sword);
  sword.Release(&sword);  // let go elsewhere: it stays
  EXPECT_EQ(sword.Carried, 0);
  EXPECT_FALSE(Cursor->Carrying);
  EXPECT_EQ(sword.State, Twb_GroundItem::kLying);
  EXPECT_TRUE(Sent().empty());

  const MapDrawable* own = &Own();
  Twb_GroundItem& heavy = *Ground().AddItem(kHeavy, 4, kKind, 20, 11);
  heavy.Click();
  // Only a release over the own man asks for the item. Here 11 against a capacity of 10 ends in
  // the notice, with the state unchanged and nothing sent.
  heavy.Release(own);
  EXPECT_EQ(notices->notices, std::vector<std::string>{"负重不足"}) << "one over the capacity";
  EXPECT_EQ(heavy.State, Twb_GroundItem::kLying);
  EXPECT_TRUE(Sent().empty());

  sword.Click();
  sword.Release(own);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The first nine bytes, low byte first: 26 4E is 0x4E26, or 20006, then the 4, the kind 03, x as
  // 0A 00 and y as 14, which is 20. So the packet has x before y, the reverse of AddItem. What
  // follows is not compared.
  EXPECT_EQ(sent[0].substr(0, 26), "0F 26 4E 04 00 03 0A 00 14");
  EXPECT_EQ(sword.State, Twb_GroundItem::kPickUpAsked);
  EXPECT_EQ(PieceState(kSword), Twb_Role::kPickUpPending);
  sword.Click();  // asked for: no carry
  EXPECT_FALSE(Cursor->Carrying);
}

// The waist pouch let go over the own man brings the item window's pouch places back, before
// the weight is weighed; let go elsewhere it changes nothing.
TEST_F(GroundItemTest, ThePouchPickedUpShowsThePouchLayout) {
  // Stands in for the item window and counts how often the pouch layout is asked for.
  struct PouchWindow : public ItemsPort {
    void ShowPouchLayout() override { ++shown; }
    int shown = 0;
  };
  // The port layer takes ownership of the window, and the reference is kept only to read its
  // counter. The cast holds because the object handed in is a PouchWindow.
  PouchWindow& window =
      static_cast<PouchWindow&>(LayerAnswer<ItemsPort>(std::make_unique<PouchWindow>()));
  Cursor.Create();
  // Weight 11 is over the capacity of 10, so the pick-up is refused. A count of 1 beside the
  // weight notice shows that the layout change does not depend on the pick-up going through.
  DefineTestItem({.id = 40943, .kind = 18, .weight = 11});
  Twb_GroundItem& pouch = *Ground().AddItem(40943, 0, 0, 20, 10);
  pouch.Click();
  pouch.Release(&pouch);
  EXPECT_EQ(window.shown, 0);
  pouch.Click();
  pouch.Release(&Own());
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(notices->notices, std::vector<std::string>{"负重不足"});
  Twb_GroundItem& sword = *Ground().AddItem(kSword, 4, kKind, 20, 11);
  sword.Click();
  sword.Release(&Own());
  EXPECT_EQ(window.shown, 1);
}

TEST_F(GroundItemTest, AnItemFreedWhileCarriedEndsTheCarry) {
  Cursor.Create();
  // Each way of freeing a carried item must end the carry, or the cursor would keep a pointer to
  // an object that is gone. The lambdas capture nothing, so they convert to plain function
  // pointers.
  const std::vector<void (*)(Twb_GdItemManager&)> removals = {
      [](Twb_GdItemManager& g) { g.RemoveReported(kSword, 4, kKind, 20, 10); },
      [](Twb_GdItemManager& g) { g.ClearForList(); },
      [](Twb_GdItemManager& g) { g.RemoveById(0, -1); },
  };
  for (const auto remove : removals) {
    Ground().AddItem(kSword, 4, kKind, 20, 10)->Click();
    ASSERT_TRUE(Cursor->Carrying);
    remove(Ground());
    EXPECT_FALSE(Cursor->Carrying);
    EXPECT_EQ(Cursor->CarriedObject, nullptr);
  }
  // One notice for each of the three removals, telling that somebody else has taken the item.
  EXPECT_EQ(notices->notices, std::vector<std::string>(3, "物品已被别人捡走"));
  Ground().AddItem(kSword, 4, kKind, 20, 10);
  Ground().RemoveAt(0);  // not carried: no word
  EXPECT_EQ(notices->notices.size(), 3u);
}

// An item's name on the map: written by the item itself, in red, while the control bar shows
// names, where it also takes the mouse; otherwise only as the hover label, green for lying
// goods and red for a stall's. Scene maps write no names on the disguise map.
class GroundItemNameTest : public GroundItemTest {
 protected:
  // The view is off zero so that map and screen places differ; mixing them up would shift the
  // name.
  static constexpr int32_t kViewX = 100, kViewY = 100;
  void SetUp() override {
    GroundItemTest::SetUp();
    // The data root points at the temporary font directory only while the overlay is created. It
    // is put back before the frame pictures are made.
    const std::string root = DataRoot;
    DataRoot = fonts_.Path();
    overlay_fixture::Create(fonts_);
    DataRoot = root;
    CreateFramePictures();
    MapCtrl->ViewX = kViewX;
    MapCtrl->ViewY = kViewY;
  }
  void TearDown() override {
    // MouseOver may still point at an item of this test, so it is cleared before the base tears
    // the world down.
    MouseOver = nullptr;
    FreeFramePictures();
    FreeFonts();
    GroundItemTest::TearDown();
  }
  // The colours drawn by the item's pass and by its hover label, each on a clear frame.
  struct Seen {
    bool drawnRed, drawnGreen, labelRed, labelGreen;
  };
  // The item is drawn into the scene's frame, its hover label onto the back surface.
  Seen Look(Twb_GroundItem& item) {
    Seen seen{};
    // Both surfaces are cleared for each look, or a colour left by an earlier case would count as
    // drawn.
    std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
    item.Draw(kViewX, kViewY);
    const auto framed = [](uint16_t colour) {
      return std::find(FramePic->Pixels, FramePic->Pixels + 800 * 600, colour) !=
             FramePic->Pixels + 800 * 600;
    };
    seen.drawnRed = framed(kNameRed);
    seen.drawnGreen = framed(kTitleGreen);
    BackSurface->Fill(0);
    item.DrawName();
    seen.labelRed = overlay_fixture::HasColour(kNameRed);
    seen.labelGreen = overlay_fixture::HasColour(kTitleGreen);
    return seen;
  }

 private:
  TempDir fonts_;
};

TEST_F(GroundItemNameTest, TheNamesOptionMovesTheNameFromTheHoverLabelOntoTheItem) {
  struct Case {
    const char* what;
    uint8_t names, mode;
    uint16_t ownMap;
    uint8_t state;
    bool drawnRed, labelGreen, labelRed;
  };
  // The last two columns are labelGreen, then labelRed, the other way round than in Seen. The two
  // rows on map 6461 differ only in the scene mode, so the map alone does not hide the name.
  const Case cases[] = {
      {"names off: the green hover label", 0, 0, kMap, 0, false, true, false},
      {"names off: a stall's red hover label", 0, 0, kMap, 23, false, false, true},
      {"names on: written by the item", 1, 0, kMap, 0, true, false, false},
      {"names on, scene map", 1, 1, kMap, 0, true, false, false},
      {"names on, scene mode 8", 1, 8, kMap, 0, true, false, false},
      {"names on, scene map on the disguise map", 1, 6, 6461, 0, false, false, false},
      {"names on, normal map on the disguise map", 1, 0, 6461, 0, true, false, false},
      {"names on, a mode that draws no items", 1, 2, kMap, 0, false, false, false},
  };
  for (const Case& c : cases) {
    options->names = c.names;
    SceneCtrl->sceneMode = c.mode;
    Own().map = c.ownMap;
    Twb_GroundItem& item = *Ground().AddItemEx(kSword, 4, c.state, 77, kKind, 300, 300);
    const Seen seen = Look(item);
    EXPECT_EQ(seen.drawnRed, c.drawnRed) << c.what;
    EXPECT_FALSE(seen.drawnGreen) << c.what;
    EXPECT_EQ(seen.labelGreen, c.labelGreen) << c.what;
    EXPECT_EQ(seen.labelRed, c.labelRed) << c.what;
    Ground().RemoveAt(0);
  }
}

TEST_F(GroundItemNameTest, TheShownNameTakesTheMouseOverItsBytes) {
  // The item's foot at screen (200, 200); its four-byte name covers (188, 192) to (220, 207).
  Twb_GroundItem& item = *Ground().AddItem(kSword, 4, kKind, kViewY + 200, kViewX + 200);
  // The name's box is half open: 219 and 206 are the last column and row inside, 220 and 207 the
  // first outside. Four bytes cover 32 pixels, 8 for each. The last row lies inside the box but
  // has the names off.
  const struct {
    uint8_t names;
    int32_t x, y;
    bool over;
  } cases[] = {{1, 188, 192, true},  {1, 219, 206, true},  {1, 220, 200, false},
               {1, 187, 200, false}, {1, 200, 191, false}, {1, 200, 207, false},
               {0, 200, 200, false}};
  for (const auto& c : cases) {
    options->names = c.names;
    // Cleared before each draw, since a hit from the case before would otherwise pass for one of
    // this case.
    MouseOver = nullptr;
    MouseX = c.x;
    MouseY = c.y;
    item.Draw(kViewX, kViewY);
    EXPECT_EQ(MouseOver == static_cast<MapDrawable*>(&item), c.over)
        << int(c.names) << " at " << c.x << "," << c.y;
  }
}

}  // namespace
