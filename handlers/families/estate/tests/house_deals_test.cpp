// Message 188's deals: results on the notice line, the money, the offers and the permissions;
// and the family's weather row.
#include "handlers/families/estate/house_deals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/weather.h"

namespace {

using Strings = std::vector<std::string>;

// Both calls land in one list as text, so a test compares order and arguments in a single
// expectation. An offer is written as "Ask", the map, the first number, the kind and the second
// number, in the port's argument order.
class RecordingHousingWindows : public HousingPort {
 public:
  void CloseHouseCard() override { calls.push_back("CloseCard"); }
  void OpenTradeAnswer(uint16_t map, int32_t v1, uint8_t kind, int32_t v2) override {
    calls.push_back("Ask " + std::to_string(map) + " " + std::to_string(v1) + " " +
                    std::to_string(kind) + " " + std::to_string(v2));
  }
  Strings calls;
};

// Reports a running battle from the moment the offers test hands it to RelayBattle. The offers
// sent before that point in the same test meet no battle.
class FightingLink : public BattlePort {
 public:
  bool BattleRunning() const { return true; }
};

class HouseDealsTest : public MartialHandlerTest {
 protected:
  // The fixture's own set-up runs first. A newly created HomeHandle gives every test its own
  // TradeKind and LoanPeriodsLeft, and 900 is the starting money that the refused deals must leave
  // as it is.
  void SetUp() override {
    MartialHandlerTest::SetUp();
    housing = &LayerAnswer<HousingPort>(std::make_unique<RecordingHousingWindows>());
    HomeHandle.Create();
    role->money = 900;
  }
  // Message 188 begins with its sub-code byte, which this puts in front of the body. Tests that
  // cut a message short call Dispatch themselves, because there the sub-code belongs to the bytes
  // being cut.
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(188, std::string(1, char(sub)) + body);
  }

  // Not owned here: SetUp moves the recorder into LayerAnswer and keeps the address it returns.
  RecordingHousingWindows* housing = nullptr;
};

constexpr uint16_t kMap = 21006;

// One table drives all the results. A row holds a sub-code, its body, the expected notice and the
// money expected afterwards, starting from 900.
TEST_F(HouseDealsTest, ResultsNameWhatHappenedAndOnlySuccessesTouchTheMoney) {
  struct Case {
    uint8_t sub;
    std::string body;
    const char* notice;
    uint32_t money;
  };
  // What an amount means depends on the sub-code. Sub-code 3 names its first two amounts, 30 and
  // 70, in the notice and sets the money to the third, 1000. Sub-code 12 adds its amount, so 900 +
  // 100 gives 1000, while sub-code 36 replaces the money, so the same 100 leaves 100. An empty
  // text marks a code that has nothing to say, such as result 9 of sub-code 15.
  const Case cases[] = {
      {1, Bytes().U16(kMap).U8(0).U8(1).I32(500).str(), "此空地已经被你买起来了", 500},
      {1, Bytes().U16(kMap).U8(0).U8(2).str(), "买地失败", 900},
      {2, Bytes().U16(kMap).U16(0).U8(0).I32(400).str(), "此空地已经被你建造房屋了", 400},
      {2, Bytes().U16(kMap).U16(0).U8(2).str(),
       "此房屋款式不能在此空地建造 请注意家的种类及家的方向", 900},
      {2, Bytes().U16(kMap).U16(0).U8(5).str(), "", 900},
      {3, Bytes().U16(kMap).U8(1).str(), "你不是屋主 交易失败", 900},
      {3, Bytes().U16(kMap).U8(0).I32(30).I32(70).I32(1000).str(),
       "你的房屋已成功卖给系统  30两加到你身上70两加到钱庄", 1000},
      {12, Bytes().I32(0).I32(100).U8(1).str(), "租贷人已同意 此房屋已租贷成功", 1000},
      {12, Bytes().I32(0).I32(100).U8(0).str(), "租贷人已拒绝 此房屋已租贷失败", 900},
      {32, Bytes().U16(kMap).U8(0).U8(1).I32(300).I32(10).I32(20).str(),
       "你的空地已成功卖给系统  10两加到你身上20两加到钱庄", 300},
      {32, Bytes().U16(kMap).U8(0).U8(2).str(), "你的空地卖给系统失败", 900},
      {36, Bytes().I32(77).I32(100).U8(1).str(), "Mei已同意 此空地已成功卖出", 100},
      {36, Bytes().I32(78).I32(100).U8(0).str(), "对方已拒绝 此空地卖出失败", 900},
      {13, Bytes().U16(kMap).U8(4).str(), "屋主尚未缴清房贷 无法出租此屋", 900},
      {15, Bytes().U16(kMap).U8(4).str(), "房贷尚未缴完前 不用缴税", 900},
      {15, Bytes().U16(kMap).U8(9).str(), "", 900},
      {37, Bytes().U16(kMap).U8(0).U8(3).str(), "无法提前预缴", 900},
      {8, Bytes().U16(kMap).U8(2).str(), "取消授权给组织成功", 900},
      {9, Bytes().U16(kMap).U8(0).str(), "你的家目前没有放置招牌", 900},
      {9, Bytes().U16(kMap).U8(6).U8(1).str(), "招牌放置成功, 目前的招牌是食堂招牌", 900},
      {9, Bytes().U16(kMap).U8(7).str(), "", 900},
      {6, Bytes().U16(kMap).str(), "你已经取消授权给所有人", 900},
  };
  // Player 77 gets a name and 78 does not, so the two rows of sub-code 36 show both the name and
  // the general word used in its place.
  Know(77, "Mei");
  for (const Case& c : cases) {
    // The rows share one role. Without this reset the 500 left by the first row would fail the
    // second, which expects 900.
    role->money = 900;
    Send(c.sub, c.body);
    // The cast makes a failure print the sub-code as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(OneNotice(), c.notice) << int(c.sub);
    EXPECT_EQ(role->money, c.money) << int(c.sub) << " " << c.notice;
  }
  // The call list is not cleared between rows, so a close from any other row would appear here as
  // a second entry.
  EXPECT_EQ(housing->calls, Strings{"CloseCard"}) << "only a house sold closes its card";
}

TEST_F(HouseDealsTest, PaymentsKeepTheLoanPeriodsAndNameTheGameDate) {
  Send(14, Bytes().U16(kMap).U8(0).U8(5).str());
  EXPECT_EQ(OneNotice(), "你的房税贷已成功缴纳贷款期数剩5期");
  // Result 3 refuses the payment, yet the period count sent with it is still stored:
  // LoanPeriodsLeft becomes 2.
  Send(14, Bytes().U16(kMap).U8(3).U8(2).str());
  EXPECT_EQ(OneNotice(), " 无法提前付款 交易失败");
  EXPECT_EQ(HomeHandle->LoanPeriodsLeft, 2);
  // The scene counts its date from zero and the notice from one, so all zeros read as year 1,
  // month 1, day 1, hour 1, eighth 1. Below, year 12 and eighth 7 read as 13 and 8.
  scene->gameYear = scene->gameMonth = scene->gameDay = scene->gameHour = scene->gameEighth = 0;
  Send(15, Bytes().U16(kMap).U8(3).str());
  EXPECT_EQ(OneNotice(), "今天日期: 1年1月1日1时1刻 无法提前付款 交易失败");
  scene->gameYear = 12;
  scene->gameEighth = 7;
  Send(15, Bytes().U16(kMap).U8(3).str());
  EXPECT_EQ(OneNotice(), "今天日期: 13年1月1日1时8刻 无法提前付款 交易失败");
}

TEST_F(HouseDealsTest, PermissionsTakeTheWholeRestAsTheName) {
  // The name has no length byte and runs to the end of the message. The explicit size 3 keeps the
  // zero byte inside the string, and the notice must carry it too.
  Send(4, Bytes().U16(kMap).U8(1).Raw(std::string("A\0b", 3)).str());
  EXPECT_EQ(OneNotice(), "授权给" + std::string("A\0b", 3) + "成功");
  Send(4, Bytes().U16(kMap).U8(2).Raw("Bo").str());
  EXPECT_EQ(OneNotice(), "授权给Bo失败(满额)");
  Send(5, Bytes().U16(kMap).U8(2).Raw("Bo").str());
  EXPECT_EQ(OneNotice(), "取消授权给Bo失败(此人未被授权)");
  Send(5, Bytes().U16(kMap).U8(3).Raw("Bo").str());
  EXPECT_EQ(OneNotice(), "查无此人或此人不在线上");
  Send(4, Bytes().U16(kMap).U8(0).str());
  EXPECT_EQ(OneNotice(), "");
}

TEST_F(HouseDealsTest, OffersAskTheAnswerWindowOutsideABattle) {
  // Starts at 1 so that the 0 set by sub-code 11 is a visible change.
  HomeHandle->TradeKind = 1;
  Send(11, Bytes().U16(kMap).I32(500).I32(30).str());
  EXPECT_EQ(HomeHandle->TradeKind, 0);
  Send(35, Bytes().U16(kMap).U8(3).I32(800).I32(9).str());
  EXPECT_EQ(HomeHandle->TradeKind, 1);
  // Sub-code 11 has no kind byte and passes kind 0. Sub-code 35 sends its kind ahead of the two
  // numbers, so 3, 800, 9 arrives as "800 3 9".
  EXPECT_EQ(housing->calls, (Strings{"Ask 21006 500 0 30", "Ask 21006 800 3 9"}));
  // TradeKind is 1 at this point and sub-code 11 would set it to 0, so finding 1 afterwards shows
  // that the battle stopped the offer before it changed anything.
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<FightingLink>()));
  Send(11, Bytes().U16(kMap).I32(500).I32(30).str());
  EXPECT_EQ(HomeHandle->TradeKind, 1) << "a battle keeps the offer kind";
  EXPECT_EQ(housing->calls.size(), 2u);
}

TEST_F(HouseDealsTest, AnOfferCutShortOrNegativeOpensNothing) {
  const std::string offers[] = {Bytes{11}.U16(kMap).I32(500).I32(30).str(),
                                Bytes{35}.U16(kMap).U8(3).I32(800).I32(9).str()};
  for (const std::string& offer : offers) {
    // The offers are 11 and 12 bytes long, and every shorter length from the bare sub-code up must
    // throw before the window opens. Length 0 is left out because an empty message is ignored
    // without an error.
    for (size_t length = 1; length < offer.size(); ++length) {
      EXPECT_THROW(Dispatch(188, offer.substr(0, length)), RangeError) << length;
      EXPECT_TRUE(housing->calls.empty()) << "sub-code " << int(offer[0]) << " cut at " << length;
    }
    Dispatch(188, offer);
    EXPECT_EQ(housing->calls.size(), 1u) << "the whole offer opens the window";
    housing->calls.clear();
  }
  // Here the length is right and the sign is wrong. The first number of sub-code 11 and the second
  // of sub-code 35 are each rejected when negative, before any window opens.
  EXPECT_THROW(Send(11, Bytes().U16(kMap).I32(-1).I32(30).str()), RangeError) << "partner";
  EXPECT_THROW(Send(35, Bytes().U16(kMap).U8(3).I32(8).I32(-9).str()), RangeError) << "price";
  EXPECT_TRUE(housing->calls.empty());
}

TEST_F(HouseDealsTest, EveryBodyCutAtEveryLengthIsHandledOrDropped) {
  const std::string whole[] = {
      Bytes{1}.U16(kMap).U8(0).U8(1).I32(5).str(),
      Bytes{2}.U16(kMap).U16(0).U8(0).I32(5).str(),
      Bytes{3}.U16(kMap).U8(0).I32(1).I32(2).I32(3).str(),
      Bytes{4}.U16(kMap).U8(1).str(),
      Bytes{6}.U16(kMap).str(),
      Bytes{7}.U16(kMap).U8(1).U8(1).Raw("a").str(),
      Bytes{9}.U16(kMap).U8(1).str(),
      Bytes{11}.U16(kMap).I32(1).I32(2).str(),
      Bytes{12}.I32(0).I32(1).U8(1).str(),
      Bytes{14}.U16(kMap).U8(0).U8(1).str(),
      Bytes{32}.U16(kMap).U8(0).U8(1).I32(1).I32(2).I32(3).str(),
      Bytes{35}.U16(kMap).U8(1).I32(1).I32(2).str(),
      Bytes{36}.I32(1).I32(2).U8(1).str(),
      Bytes{37}.U16(kMap).U8(0).U8(1).str(),
      Bytes{64, 0, 1}.str(),
  };
  for (const std::string& message : whole) {
    // A cut body may still be a valid shorter message, so not throwing is accepted at any length.
    // A RangeError is accepted only below the full length.
    for (size_t length = 0; length <= message.size(); ++length) {
      try {
        Dispatch(188, message.substr(0, length));
      } catch (const RangeError&) {
        EXPECT_LT(length, message.size()) << "whole sub-code " << int(message[0]) << " dropped";
      }
    }
  }
  // The whole messages above include successful deals that set the money, so it goes back to 900
  // before the negative amount is tried.
  role->money = 900;
  EXPECT_THROW(Send(1, Bytes().U16(kMap).U8(0).U8(1).I32(-5).str()), RangeError)
      << "negative money";
  EXPECT_EQ(role->money, 900u);
}

TEST_F(HouseDealsTest, TheWeatherRowSetsTheServerWeather) {
  // The size is given because a literal of zero bytes would otherwise make an empty string. Bytes
  // 7 and 1 become kind 2 and density 3; a row of one byte throws and leaves the kind at the 0 set
  // before it.
  Send(64, std::string("\x07\x01", 2));
  EXPECT_EQ(ServerWeather.kind, 2);
  EXPECT_EQ(ServerWeather.density, 3);
  Send(64, std::string("\x00\x00", 2));
  EXPECT_EQ(ServerWeather.kind, 0);
  EXPECT_THROW(Send(64, std::string("\x07", 1)), RangeError);
  EXPECT_EQ(ServerWeather.kind, 0);
}

TEST_F(HouseDealsTest, SubCodesWithoutAHandlerChangeNothing) {
  // Unhandled sub-codes are ignored without an exception, and so is the empty message below, which
  // has no sub-code at all.
  for (uint8_t sub : {0, 33, 69, 97, 255}) Send(sub, Bytes().U16(kMap).U8(1).I32(5).str());
  Dispatch(188, "");
  EXPECT_TRUE(net->notices.empty());
  EXPECT_EQ(role->money, 900u);
  EXPECT_TRUE(housing->calls.empty());
}

}  // namespace
