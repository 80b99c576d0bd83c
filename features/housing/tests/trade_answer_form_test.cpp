// The answer to a rent or plot sale offer through the housing answers: what the window holds for
// each offer, the bytes of each answer, the money and the tenants an accepted rent changes, and
// a battle closing the window unanswered.
#include "features/housing/trade_answer_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// Answers for the battle side, so that a test starts or ends a battle by setting running.
class OfferBattle final : public BattlePort {
 public:
  bool BattleRunning() const override { return running; }
  bool running = false;
};

constexpr int32_t kOwnRole = 77, kPartner = 7;

class TradeAnswerFormTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    battle_ = &LayerAnswer<BattlePort>(std::make_unique<OfferBattle>());
    HomeHandle.Create();
    wb_Role1->roleId = kOwnRole;
    wb_Role1->money = 9000;
    PlayerManager->GetPlayer(PlayerManager->AddPlayer(kPartner))->name = "Ann";
  }
  // An offer as the handler hands it on: the trade kind set first.
  void Offer(uint8_t kind, uint16_t map, int32_t partner, uint8_t plot, int32_t price) {
    // OpenTradeAnswer has no argument for the kind, so it must already be in HomeHandle: 0 for a
    // rent, 1 for a plot sale.
    HomeHandle->TradeKind = kind;
    Reach<HousingPort>().OpenTradeAnswer(map, partner, plot, price);
  }
  static Rmev_EmptySpace House(uint8_t plot, uint16_t lower, uint16_t upper) {
    Rmev_EmptySpace house;
    house.map = 21000;
    house.plot = plot;
    house.ownerId = 5;
    house.interiorMap1 = lower;
    house.interiorMap2 = upper;
    return house;
  }
  static Strings Sent() { return TakeQueuedRequests(); }
  Tmev_TradeAnsForm& Form() { return *TradeAnsForm; }
  void ExpectClosed(const char* why) {
    EXPECT_FALSE(TradeAnsForm) << why;
    EXPECT_EQ(Handler().Modal, nullptr) << why;
    Handler().Tick();
  }

  // Borrowed: SetUp hands the object over as a unique_ptr and keeps only this pointer to switch
  // the battle.
  OfferBattle* battle_ = nullptr;
};

TEST_F(TradeAnswerFormTest, AnAcceptedRentAnswersPaysAndMakesTheOwnRoleTenantOnBothFloors) {
  // Map 23001 is the lower floor of the first house and the upper floor of the third, so one
  // accepted rent reaches both and passes over the second.
  HomeHandle->Houses = {House(1, 23001, 23002), House(2, 23003, 23004), House(9, 23000, 23001)};
  // The current house differs from the offered one, so an offer that overwrote it would show.
  HomeHandle->HouseMap = 21005;
  HomeHandle->HousePlot = 4;
  Offer(0, 23001, kPartner, 0, 5000);
  ASSERT_TRUE(TradeAnsForm);
  Tmev_TradeAnsForm& form = Form();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(Handler().Modal, &form);
  EXPECT_EQ(form.Address, "百花村1号");
  EXPECT_EQ(form.PartnerName, "Ann");
  EXPECT_EQ(HomeHandle->HouseMap, 21005) << "the current house stays the one the player is in";
  EXPECT_EQ(HomeHandle->HousePlot, 4);
  Frame();
  EXPECT_TRUE(Sent().empty()) << "nothing before the answer";

  form.OkButton->OnClick();
  // After 9E 0C come the map D9 59 = 0x59D9 = 23001, the partner 7 in four bytes, the price 88 13
  // 00 00 = 5000 and the answer 01, each number low byte first.
  EXPECT_EQ(Sent(), Strings{"9E 0C D9 59 07 00 00 00 88 13 00 00 01"});
  EXPECT_EQ(wb_Role1->money, 4000u);
  const std::vector<Rmev_EmptySpace>& houses = HomeHandle->Houses;
  EXPECT_EQ(houses[0].tenantId, kOwnRole) << "the ground floor is the offered map";
  EXPECT_EQ(houses[1].tenantId, 0) << "another house";
  EXPECT_EQ(houses[2].tenantId, kOwnRole) << "the upper floor is the offered map";
  ExpectClosed("accepted");
}

TEST_F(TradeAnswerFormTest, APlotSaleAnswersWithThePlotAndBothOffersRefuseWithAnswerTwo) {
  struct Case {
    uint8_t kind;
    uint16_t map;
    uint8_t plot;
    const char* address;
    std::string accepted, refused;
  } cases[] = {
      // Map 21003 (0x520B) plot 5; interior 24643 (0x6043) is town 22006's plot 22.
      {1, 21003, 5, "剑芫村5号", "9E 1B 0B 52 05 07 00 00 00 E8 03 00 00 01",
       "9E 1B 0B 52 05 07 00 00 00 E8 03 00 00 02"},
      {0, 24643, 0, "莞香镇22号", "9E 0C 43 60 07 00 00 00 E8 03 00 00 01",
       "9E 0C 43 60 07 00 00 00 E8 03 00 00 02"},
  };
  // An answer closes the window, so each case is offered twice, refused first and then accepted.
  // The sale's request carries the plot byte 05 between map and partner; the rent's has none, as
  // the interior map alone names the house.
  for (const Case& c : cases) {
    Offer(c.kind, c.map, kPartner, c.plot, 1000);
    EXPECT_EQ(Form().Address, c.address);
    Form().CancelButton->OnClick();
    EXPECT_EQ(Sent(), Strings{c.refused}) << c.address;
    EXPECT_EQ(wb_Role1->money, 9000u) << "refusing costs nothing";
    ExpectClosed("refused");
    Offer(c.kind, c.map, kPartner, c.plot, 1000);
    Form().Accept();
    EXPECT_EQ(Sent(), Strings{c.accepted}) << c.address;
    EXPECT_EQ(wb_Role1->money, 8000u);
    // Put back, because the next case expects a refusal to leave 9000.
    wb_Role1->money = 9000;
    ExpectClosed("accepted");
  }
}

TEST_F(TradeAnswerFormTest, AcceptingTakesTheMoneyDownToNothingAtMost) {
  struct Case {
    uint32_t money;
    int32_t price;
    uint32_t left;
  } cases[] = {{5000, 5000, 0}, {3000, 5000, 0}, {3000, INT32_MAX, 0}, {3000, 0, 3000}};
  // The money is unsigned, so plainly taking 5000 from 3000 would wrap to a huge sum; it stops at
  // 0 instead. The answer still goes out when the money falls short.
  for (const Case& c : cases) {
    wb_Role1->money = c.money;
    Offer(1, 21000, kPartner, 1, c.price);
    Form().Accept();
    EXPECT_EQ(wb_Role1->money, c.left) << c.money << " less " << c.price;
    EXPECT_EQ(Sent().size(), 1u);
    Handler().Tick();
  }
}

TEST_F(TradeAnswerFormTest, AnUnknownPartnerShowsNoNameOrTheEarlierOffersWhileOpen) {
  Offer(0, 23001, 999, 0, 10);
  EXPECT_EQ(Form().PartnerName, "") << "nobody the client knows";
  // The window is still open, so this offer refills it, and the name once found is what the next
  // offer falls back on.
  Offer(0, 23001, kPartner, 0, 10);
  EXPECT_EQ(Form().PartnerName, "Ann");
  // A later offer replaces the shown values; what it cannot find stays.
  Offer(1, 1, 999, 9, 20);
  EXPECT_EQ(Form().PartnerName, "Ann");
  EXPECT_EQ(Form().Address, "百花村1号") << "no plot 9 on map 1";
  // Price, plot and kind come straight from the offer, so they change even when the partner and
  // the address are not found.
  EXPECT_EQ(Form().Shown.Price, 20);
  EXPECT_EQ(Form().Shown.PlotNumber, 9);
  EXPECT_EQ(Form().Shown.Kind, Tmev_TradeAnsForm::kPlotSale);
  // Closing the window and dropping its request makes the next offer start afresh, with no earlier
  // name to keep.
  Form().Refuse();
  Handler().Tick();
  Sent();
  Offer(0, 23001, 999, 0, 10);
  EXPECT_EQ(Form().PartnerName, "") << "a new window starts without a name";
}

TEST_F(TradeAnswerFormTest, ABattleClosesAnOpenOfferUnansweredThroughTheWindowManager) {
  Offer(0, 23001, kPartner, 0, 5000);
  // A frame without a battle leaves the offer open, so the closing below is due to the battle
  // alone.
  Frame();
  ASSERT_TRUE(TradeAnsForm);
  battle_->running = true;
  Frame();
  EXPECT_TRUE(Sent().empty()) << "no answer";
  EXPECT_EQ(wb_Role1->money, 9000u);
  ExpectClosed("a battle");
  // The end of the battle does not bring the closed offer back.
  battle_->running = false;
  Frame();
  EXPECT_FALSE(TradeAnsForm);
}

}  // namespace
