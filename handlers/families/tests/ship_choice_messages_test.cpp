// Message 186's ship lists and harbour supply through the dispatcher to the sea's windows: each
// list cut at every length opens a window only on whole records, never crashes, and a second
// refit list, or any list cut short, while one is open changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/sea/sea_answers.h"
#include "features/sea/sea_supply.h"
#include "features/sea/yard/ship_choice_form.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"

namespace {

class ShipChoiceMessagesTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    InstallSeaAnswers();
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(186, std::string(1, char(sub)) + body);
    MenuHandler->Tick();
  }
};

// Two records of equal length for each sub-code: the cut at the first record's end is a list
// of one.
const std::string kRefit = std::string("\x02\x01" "A\x00\x03\x01" "B\x01", 8);
const std::string kById = std::string("\x01\x02\x01" "A\x02\x03\x01" "B", 8);
const std::string kValued = std::string("\x01\x02\x01" "A\xF4\x01\x00\x00\x02\x03\x01" "B\x10\x00\x00\x00", 16);
const std::string kGoods = std::string("\x01\xF4\x01\xE0\x01\x02\x2C\x01\x64\x00", 10);

TEST_F(ShipChoiceMessagesTest, EachListCutAtEveryLengthOpensAWindowOnlyOnWholeRecords) {
  struct Case {
    uint8_t sub;
    std::string list;
  } cases[] = {{14, kRefit}, {83, kRefit}, {15, kById}, {44, kById}, {47, kValued}, {49, kValued}};
  for (const Case& c : cases) {
    for (size_t cut = 1; cut < c.list.size(); ++cut) {
      CloseShipChoice();
      Send(c.sub, c.list.substr(0, cut));
      EXPECT_EQ(bool(SelReBuildShip), cut == c.list.size() / 2)
          << "sub " << int(c.sub) << " cut " << cut;
    }
    Send(c.sub, c.list);
    ASSERT_TRUE(SelReBuildShip) << int(c.sub);
    EXPECT_EQ(SelReBuildShip->ShipNames.size(), 2u) << int(c.sub);
  }
  for (size_t cut = 1; cut < kGoods.size(); ++cut) {
    CloseSeaSupply();
    Send(45, kGoods.substr(0, cut));
    EXPECT_EQ(bool(SeaSupply), cut == kGoods.size() / 2) << "supply cut " << cut;
  }
  Send(45, kGoods);
  ASSERT_TRUE(SeaSupply);
  EXPECT_EQ(SeaSupply->Text(1), "480");
}

TEST_F(ShipChoiceMessagesTest, AnEmptyRefitListSaysSoAndASecondOrACutOneChangesNothing) {
  Send(14, "");
  EXPECT_EQ(TakeNotices(), Strings{"你没有任何船只"});
  EXPECT_FALSE(SelReBuildShip);
  Send(14, kRefit);
  TVorn_SelReBuildShip* first = SelReBuildShip.get();
  Send(14, kRefit.substr(0, 4));
  EXPECT_EQ(SelReBuildShip.get(), first);
  EXPECT_EQ(SelReBuildShip->ShipNames.size(), 2u);
  for (uint8_t sub : {15, 44, 47, 49, 83}) {
    Send(sub, kById.substr(0, 3));
    EXPECT_EQ(SelReBuildShip.get(), first) << "a list cut short is dropped: " << int(sub);
  }
  Send(15, kById.substr(0, 4));
  EXPECT_EQ(SelReBuildShip->Mode, 2) << "another service replaces the list";
}

// A sale list opens the sale, or the consignment when the consignment option marked the
// selection list before asking.
TEST_F(ShipChoiceMessagesTest, ASaleListConsignsOnlyWhenTheConsignmentOptionAsked) {
  const struct {
    int32_t marker;
    uint8_t mode;
  } cases[] = {{0, 4}, {156, 7}, {27, 4}};
  for (const auto& c : cases) {
    record.listMarker = c.marker;
    Send(47, kValued);
    ASSERT_TRUE(SelReBuildShip) << c.marker;
    EXPECT_EQ(SelReBuildShip->Mode, c.mode) << c.marker;
  }
}

}  // namespace
