// Message 186's ship-market sub-codes 104..106 over the real market window, cut at every length.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/errors.h"
#include "features/sea/yard/main_sel_form.h"
#include "handlers/families/estate/ship_handlers.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/sea_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_menu.h"

namespace {

// The sea's answers for the market, as the sea subsystem installs them.
class MarketAnswers : public SeaPort {
 public:
  bool ChoiceWindowExists() const override { return bool(MainSelForm); }
  void FillChoices(const std::string& records) override { OpenShipMarket(records); }
  void AddShip(const std::string& record) override { MainSelForm->AddShip(record); }
  void RemoveShip(uint8_t shipId) override { MainSelForm->RemoveShip(shipId); }
};

std::string MarketShip(uint8_t id, const std::string& name) {
  return Bytes{}.U8(id).U8(2).I32(1000).U8(uint8_t(name.size())).Raw(name).str();
}

class ShipMarketMessagesTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    LayerAnswer<SeaPort>(std::make_unique<MarketAnswers>());
  }
  // The message as the dispatcher runs it: a cut read drops the rest of it.
  static void Deliver(const std::string& payload) {
    try {
      HandleShips(payload);
    } catch (const RangeError&) {
    }
  }
  static size_t Rows() { return MainSelForm ? MainSelForm->RowTexts.size() : 0; }
};

TEST_F(ShipMarketMessagesTest, EverySubCodeCutAtEveryLengthKeepsWholeRecordsOnly) {
  const std::string one = MarketShip(3, "Hailong"), two = MarketShip(4, "Xy");
  struct Case {
    uint8_t sub;
    std::string body;
    size_t rowsBefore;  // a market of `one` open first, or none (0)
    size_t wholeRows;   // after the whole message
  };
  const Case cases[] = {
      {104, one + two, 0, 2},
      {105, two, 1, 2},
      {106, std::string(1, char(3)), 1, 0},
  };
  for (const Case& c : cases) {
    for (size_t n = 0; n <= c.body.size(); ++n) {
      if (MainSelForm) MainSelForm->Close();
      if (c.rowsBefore) Deliver(Bytes{104}.Raw(one).str());
      ASSERT_EQ(Rows(), c.rowsBefore);
      Deliver(Bytes{c.sub}.Raw(c.body.substr(0, n)).str());
      size_t expected = c.rowsBefore;
      if (n == c.body.size()) expected = c.wholeRows;
      if (c.sub == 104 && n >= one.size() && n < c.body.size()) expected = 1;
      EXPECT_EQ(Rows(), expected) << int(c.sub) << " cut at " << n;
      EXPECT_EQ(MainSelForm->ShipIds.size(), Rows());
      EXPECT_EQ(MainSelForm->ScrollBar->Count, int32_t(Rows()));
    }
  }
}

TEST_F(ShipMarketMessagesTest, RowsChangeOnlyWhileAMarketIsOpen) {
  Deliver(Bytes{105}.Raw(MarketShip(3, "A")).str());
  Deliver(Bytes{106}.U8(3).str());
  EXPECT_FALSE(MainSelForm);
}

}  // namespace
