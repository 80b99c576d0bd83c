// Message 189's object stalls: the stalls of men on the map (26), the stalls that carry their
// owner's name and messages (46), and their removal (27, 47): the goods laid out by the style,
// the stall object with its messages, the owner's marks; bad records dropped alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "features/housing/housing_answers.h"
#include "features/housing/mapobjects/barbecue_window.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "windows/chat/stall_timers.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr int32_t kSeller = 700;

// One goods record per item, picture bytes 1, 2, ...
Bytes& Goods(Bytes& b, const std::vector<uint16_t>& items) {
  b.U8(uint8_t(items.size()));
  uint8_t picture = 1;
  for (uint16_t item : items) b.U8(picture++).U16(item);
  return b;
}

Bytes& Messages(Bytes& b, const std::vector<std::string>& messages) {
  b.U8(uint8_t(messages.size()));
  for (const std::string& m : messages) b.U8(uint8_t(m.size())).Raw(m);
  return b;
}

// A 189.46 record.
std::string PlacedStall(int32_t owner, int32_t x, int32_t y, uint8_t style,
                        const std::vector<uint16_t>& goods,
                        const std::vector<std::string>& messages, const std::string& name) {
  Bytes b;
  b.I32(owner).I32(x).I32(y).U8(style).U8(3);
  Goods(b, goods);
  Messages(b, messages);
  b.U8(uint8_t(name.size())).Raw(name);
  return b.str();
}

// A 189.26 record.
std::string ManStall(int32_t man, uint8_t style, const std::vector<uint16_t>& goods,
                     const std::vector<std::string>& messages) {
  Bytes b;
  b.I32(man).U8(style).U8(0);
  Goods(b, goods);
  Messages(b, messages);
  return b.str();
}

class PlacedStallsTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    GdItemManager.Create();
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(189, std::string(1, char(sub)) + body);
  }
  const PlacedObject* Stall(int32_t owner) const {
    return ItemNpcManager ? ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(owner, 22))
                          : nullptr;
  }
  // The owner's ground goods as (x, y) in slot order.
  std::vector<std::pair<int32_t, int32_t>> GoodsOf(int32_t owner) const {
    std::vector<std::pair<int32_t, int32_t>> at;
    for (const auto& item : GdItemManager->Items)
      if (item && item->Owner == owner) at.emplace_back(item->X, item->Y);
    return at;
  }
};

// Style 5 lays its goods out by layout 4, 115 pixels left of and 25 below the offsets from the
// server point; the stall stands with its origin 140 left of and 10 below it.
TEST_F(PlacedStallsTest, APlacedStallLaysOutItsGoodsAndCarriesItsMessages) {
  Send(46, PlacedStall(kSeller, 1000, 2000, 5, {44001, 44002, 44003}, {"hi", "yo"}, "Ann"));
  EXPECT_EQ(GoodsOf(kSeller),
            (std::vector<std::pair<int32_t, int32_t>>{{1000 + 35 - 115, 2000 + 53 + 25},
                                                      {1000 + 76 - 115, 2000 + 34 + 25},
                                                      {1000 + 118 - 115, 2000 + 24 + 25}}));
  const Twb_GroundItem& first = *GdItemManager->Items[0];
  EXPECT_EQ(first.ItemId, 44001);
  EXPECT_EQ(first.State, 21) << "picture byte + 20";
  EXPECT_EQ(first.Kind, 200);
  const PlacedObject* stall = Stall(kSeller);
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->x, 1000 - 140);
  EXPECT_EQ(stall->y, 2000 - 10);
  EXPECT_EQ(stall->subKind, 5);
  EXPECT_EQ(stall->value, 3);
  EXPECT_EQ(stall->messageCount, 2);
  EXPECT_EQ(stall->messages[1], "yo");
  EXPECT_EQ(stall->messageColour, 0xFC00);
  EXPECT_EQ(stall->ownerName, "Ann");
  EXPECT_FALSE(BarStall().ownStallOpen) << "another's stall";

  // The same owner's stall again replaces it whole.
  Send(46, PlacedStall(kSeller, 1000, 2000, 1, {44001}, {}, "Ann"));
  EXPECT_EQ(GoodsOf(kSeller).size(), 1u);
  ItemNpcManager->RemoveItemNpc(kSeller, 22);
  EXPECT_EQ(Stall(kSeller), nullptr);
}

TEST_F(PlacedStallsTest, TheOwnPlacedStallSetsTheBarsFlagAndTenGoodsAreLaidOut) {
  Send(46, PlacedStall(kOwnId, 800, 800, 10, std::vector<uint16_t>(12, 44001), {}, "Me"));
  EXPECT_EQ(GoodsOf(kOwnId).size(), 10u) << "the eleventh and twelfth are skipped";
  EXPECT_TRUE(BarStall().ownStallOpen);
  EXPECT_TRUE(ManManager->ownMan->statusFlags & Twb_Man::kStallFlag);
  Send(47, Bytes().I32(kOwnId).str());
  EXPECT_TRUE(GoodsOf(kOwnId).empty());
  EXPECT_EQ(Stall(kOwnId), nullptr);
  EXPECT_FALSE(BarStall().ownStallOpen);
  EXPECT_FALSE(ManManager->ownMan->statusFlags & Twb_Man::kStallFlag);
}

// A point past 16 bits or a style outside the ten drops its record alone; messages past the
// fifth are dropped and the stall stays; messages are cut to 50 bytes.
TEST_F(PlacedStallsTest, ABadRecordIsDroppedAloneAndMessagesPastTheFifthGo) {
  const std::string good = PlacedStall(1, 65535, 65535, 2, {}, {"a"}, "Bo");
  for (const auto& bad :
       {PlacedStall(2, 65536, 10, 2, {}, {}, "x"), PlacedStall(2, 10, -1, 2, {}, {}, "x"),
        PlacedStall(2, 10, 10, 0, {}, {}, "x"), PlacedStall(2, 10, 10, 11, {}, {}, "x")}) {
    Send(46, bad + good);
    EXPECT_EQ(Stall(2), nullptr);
    ASSERT_NE(Stall(1), nullptr);
    ItemNpcManager->RemoveItemNpc(1, 22);
  }
  Send(46, PlacedStall(3, 10, 10, 2, {}, {"1", "2", "3", "4", "5", "6"}, "x") + good);
  ASSERT_NE(Stall(3), nullptr);
  EXPECT_EQ(Stall(3)->messageCount, 5);
  EXPECT_EQ(Stall(3)->messages[4], "5");
  EXPECT_NE(Stall(1), nullptr);
  Send(46, PlacedStall(4, 10, 10, 2, {}, {std::string(60, 'm')}, "x"));
  EXPECT_EQ(Stall(4)->messages[0], std::string(50, 'm'));
}

// A man on the map gets the stall at his point, his mark, the front facing and his messages in
// the style's colour; a record of a man not on the map is passed over whole.
TEST_F(PlacedStallsTest, AMansStallStandsAtHimAndAnUnseenMansRecordIsPassedOver) {
  Twb_Man& seller = AddMan(kSeller, "Seller", kMap, 500, 600);
  seller.facing = 1;
  Send(26, ManStall(777, 2, {44001}, {"no"}) + ManStall(kSeller, 3, {44002, 44003}, {"buy"}));
  ASSERT_NE(Stall(kSeller), nullptr);
  EXPECT_EQ(Stall(kSeller)->x, 500 - 140);
  EXPECT_EQ(Stall(kSeller)->y, 600 - 10);
  EXPECT_EQ(Stall(kSeller)->messageCount, 0) << "the man keeps the messages";
  EXPECT_EQ(GoodsOf(kSeller).front(), (std::pair<int32_t, int32_t>{500 + 21 - 115, 600 + 34 + 25}));
  EXPECT_EQ(Stall(777), nullptr);
  EXPECT_TRUE(GoodsOf(777).empty());
  EXPECT_TRUE(seller.statusFlags & Twb_Man::kStallFlag);
  EXPECT_EQ(seller.facing, 4);
  EXPECT_EQ(seller.stallAdvert.lines[0], "buy");
  EXPECT_EQ(seller.stallAdvert.colour, 0x001F);

  Send(27, Bytes().I32(kSeller).str());
  EXPECT_EQ(Stall(kSeller), nullptr);
  EXPECT_FALSE(seller.statusFlags & Twb_Man::kStallFlag);
}

// Without a registry 189.47 still ends the own stall on the control bar; 189.27 does not.
TEST_F(PlacedStallsTest, TheOwnStallsEndReachesTheBarWithoutARegistry) {
  BarStall().ownStallOpen = true;
  Send(27, Bytes().I32(kOwnId).str());
  EXPECT_TRUE(BarStall().ownStallOpen);
  Send(47, Bytes().I32(kOwnId).str());
  EXPECT_FALSE(BarStall().ownStallOpen);
  EXPECT_FALSE(ItemNpcManager);
}

// Every body of these stall messages cut at each length, with no registry: a whole record is
// read or nothing; nothing is read past the end.
TEST_F(PlacedStallsTest, CutBodiesReadNothingPastTheirEnd) {
  const std::pair<uint8_t, std::string> cases[] = {
      {26, ManStall(kOwnId, 2, {44001, 44002}, {"ab", "c"})},
      {46, PlacedStall(kSeller, 300, 300, 4, {44001}, {"ab"}, "Ann")},
      {27, Bytes().I32(kSeller).str()},
      {47, Bytes().I32(kSeller).str()},
  };
  for (const auto& [sub, body] : cases) {
    for (size_t length = 0; length < body.size(); ++length) {
      ItemNpcManager.Free();
      try {
        Send(sub, body.substr(0, length));
      } catch (const RangeError&) {
      }
      EXPECT_EQ(Stall(kSeller), nullptr) << int(sub) << " cut at " << length;
      EXPECT_EQ(Stall(kOwnId), nullptr) << int(sub) << " cut at " << length;
    }
  }
}

// The barbecue's lists (184.26 to 28) cut short, with no registry: a cut grill list opens the
// window with its whole ids, a cut piece changes nothing.
TEST_F(PlacedStallsTest, CutBarbecueListsKeepTheirWholeIds) {
  InstallHousingAnswers();
  const std::string list = Bytes().U16(44260).U16(44261).str();
  for (size_t length = 0; length <= list.size(); ++length) {
    Dispatch(184, std::string(1, char(26)) + list.substr(0, length));
    ASSERT_TRUE(Barbecue) << "cut at " << length;
    EXPECT_EQ(Barbecue->GrillIds.size(), length / 2) << "cut at " << length;
    if (length < list.size()) Barbecue->Close();
  }
  for (uint8_t sub : {27, 28}) {
    EXPECT_THROW(Dispatch(184, std::string(1, char(sub)) + Bytes().U16(44260).str().substr(0, 1)),
                 RangeError)
        << int(sub);
    EXPECT_EQ(Barbecue->GrillIds.size(), 2u) << int(sub);
  }
  Dispatch(184, std::string(1, char(28)) + Bytes().U16(44260).str());
  EXPECT_EQ(Barbecue->GrillIds, std::vector<uint16_t>{44261});
}

}  // namespace
