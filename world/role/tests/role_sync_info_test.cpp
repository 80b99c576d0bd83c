/*
 * Feeds byte payloads to the role's sync reader and checks the two global lists it fills, the
 * exchange list and the mall catalogue, with the flag that tells each has arrived. A good payload
 * replaces its list and sets its flag; an empty, cut or overlong one must leave both as they were.
 * The lists are globals, so the fixture seeds them before each test and clears them afterwards.
 * The last test throws random and damaged payloads at both readers.
 */
#include "world/role/role_sync_info.h"

#include <gtest/gtest.h>

#include <random>

#include "base/globals.h"
#include "tests/support/bytes.h"

namespace {

class RoleSyncInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each list starts with one entry, so a test can tell a list left alone from one that was
    // emptied.
    ExchangeList = {{7, 8}};
    MallCatalogue = {{"old", {}}};
  }
  void TearDown() override {
    ExchangeList.clear();
    MallCatalogue.clear();
    FreeAllGlobals();
  }

  // Two categories: the first with a 40-byte name and two series, the second with none.
  static std::string Catalogue() {
    // The layout is a one-byte category count, then for each category a name with a two-byte
    // length and a series count. Each series has a name of the same form and a goods count,
    // followed by pairs of item and price.
    return Bytes()
        .U8(2)
        .U16(40)
        .Raw(std::string(30, 'a') + std::string(10, 'b'))
        .U16(2)
        .U16(3)
        .Raw("one")
        .U16(2)
        .U16(1001)
        .U16(50)
        .U16(1002)
        .U16(60)
        .U16(0)
        .U16(1)
        .U16(1003)
        .U16(70)
        .U16(4)
        .Raw("shop")
        .U16(0)
        .str();
  }

  TRole_SyncInfo info_;
};

TEST_F(RoleSyncInfoTest, RequestsAreTheThreeBytesOfTheirKind) {
  EXPECT_EQ(TRole_SyncInfo::BuildExchangeListRequest(), std::string("\xC1\x06\x01", 3));
  EXPECT_EQ(TRole_SyncInfo::BuildCatalogueRequest(), std::string("\xC1\x06\x02", 3));
}

TEST_F(RoleSyncInfoTest, ExchangeListReplacesTheListAndSetsItsFlag) {
  // The count of 2 is followed by pairs of item and cost. Item 65535 must come back whole, not as
  // a negative number.
  info_.ReadExchangeList(Bytes().U16(2).U16(501).U16(30).U16(65535).U16(1));
  ASSERT_EQ(ExchangeList.size(), 2u);
  EXPECT_EQ(ExchangeList[0].item, 501);
  EXPECT_EQ(ExchangeList[0].cost, 30);
  EXPECT_EQ(ExchangeList[1].item, 65535);
  EXPECT_EQ(ExchangeList[1].cost, 1);
  EXPECT_TRUE(info_.exchangeListReceived);
  EXPECT_FALSE(info_.catalogueReceived);
}

TEST_F(RoleSyncInfoTest, CountZeroEmptiesTheListAndSetsItsFlag) {
  // A count of zero is a valid answer and differs from an empty payload, which has no count and
  // changes nothing.
  info_.ReadExchangeList(Bytes().U16(0));
  EXPECT_TRUE(ExchangeList.empty());
  EXPECT_TRUE(info_.exchangeListReceived);

  info_.ReadCatalogue(Bytes().U8(0));
  EXPECT_TRUE(MallCatalogue.empty());
  EXPECT_TRUE(info_.catalogueReceived);
}

TEST_F(RoleSyncInfoTest, CatalogueKeepsThirtyBytesOfANameAndEveryGoodsEntry) {
  info_.ReadCatalogue(Catalogue());
  ASSERT_TRUE(info_.catalogueReceived);
  ASSERT_EQ(MallCatalogue.size(), 2u);
  const TWex_Bracket& first = MallCatalogue[0];
  // The name is 30 a's and 10 b's on the wire. The b's are dropped from the name but must still be
  // stepped over, or they would be read as the series count.
  EXPECT_EQ(first.name, std::string(30, 'a'));
  ASSERT_EQ(first.series.size(), 2u);
  EXPECT_EQ(first.series[0].name, "one");
  ASSERT_EQ(first.series[0].goods.size(), 2u);
  EXPECT_EQ(first.series[0].goods[1].item, 1002);
  EXPECT_EQ(first.series[0].goods[1].price, 60);
  EXPECT_EQ(first.series[1].name, "");
  ASSERT_EQ(first.series[1].goods.size(), 1u);
  EXPECT_EQ(first.series[1].goods[0].item, 1003);
  EXPECT_EQ(MallCatalogue[1].name, "shop");
  EXPECT_TRUE(MallCatalogue[1].series.empty());
}

TEST_F(RoleSyncInfoTest, AnEmptyPayloadChangesNothing) {
  info_.ReadExchangeList("");
  info_.ReadCatalogue("");
  EXPECT_EQ(ExchangeList.size(), 1u);
  EXPECT_EQ(MallCatalogue.size(), 1u);
  EXPECT_FALSE(info_.exchangeListReceived);
  EXPECT_FALSE(info_.catalogueReceived);
}

// Every cut of a whole payload falls short of what its counts announce.
TEST_F(RoleSyncInfoTest, ATruncatedPayloadChangesNothing) {
  const std::string exchange = Bytes().U16(2).U16(501).U16(30).U16(502).U16(40);
  const std::string catalogue = Catalogue();
  // The cuts run from one byte to one short of the whole, as the whole payload would be accepted.
  // One reader takes them all, so a single cut wrongly accepted would show in the flags below.
  for (size_t n = 1; n < exchange.size(); ++n) info_.ReadExchangeList(exchange.substr(0, n));
  for (size_t n = 1; n < catalogue.size(); ++n) info_.ReadCatalogue(catalogue.substr(0, n));
  EXPECT_EQ(ExchangeList.size(), 1u);
  EXPECT_EQ(MallCatalogue.size(), 1u);
  // Longer cuts hold the complete first category and still leave "old" in place, so the catalogue
  // may not be replaced piece by piece while it is being read.
  EXPECT_EQ(MallCatalogue[0].name, "old");
  EXPECT_FALSE(info_.exchangeListReceived);
  EXPECT_FALSE(info_.catalogueReceived);
}

TEST_F(RoleSyncInfoTest, ATextLongerThanThePayloadChangesNothing) {
  // The name claims 60000 bytes where five are left, so the length has to be checked against the
  // rest of the payload before the name is taken.
  info_.ReadCatalogue(Bytes().U8(1).U16(60000).Raw("abc").U16(0));
  EXPECT_FALSE(info_.catalogueReceived);
  EXPECT_EQ(MallCatalogue[0].name, "old");
}

TEST_F(RoleSyncInfoTest, ResetClearsBothFlags) {
  // Zero counts are the shortest payloads that set the flags, so Reset has something to clear.
  info_.ReadExchangeList(Bytes().U16(0));
  info_.ReadCatalogue(Bytes().U8(0));
  info_.Reset();
  EXPECT_FALSE(info_.exchangeListReceived);
  EXPECT_FALSE(info_.catalogueReceived);
}

// Random payloads and random damage to a whole one: no crash, no read past the payload.
TEST_F(RoleSyncInfoTest, FuzzedPayloadsAreReadSafely) {
  // The fixed seed gives the same payloads on each run, so a failing round can be repeated.
  std::mt19937 random(93);
  const std::string whole = Catalogue();
  for (int round = 0; round < 3000; ++round) {
    std::string payload;
    if (round % 2 == 0) {
      payload.resize(random() % 64);
      // About a quarter of the bytes are drawn from 0 to 2, which makes small counts common enough
      // for the readers to get past them into the entries.
      for (char& c : payload) c = char(random() % 4 == 0 ? random() % 3 : random());
    } else {
      // Cuts the whole catalogue at a random length, possibly zero, then overwrites up to three
      // bytes. The empty check keeps the modulo below from dividing by zero.
      payload = whole.substr(0, random() % (whole.size() + 1));
      for (int i = 0; i < 3 && !payload.empty(); ++i)
        payload[random() % payload.size()] = char(random());
    }
    info_.ReadExchangeList(payload);
    info_.ReadCatalogue(payload);
  }
  // Whatever was accepted along the way, the 30-byte limit on names must have held.
  for (const TWex_Bracket& bracket : MallCatalogue) EXPECT_LE(bracket.name.size(), 30u);
}

}  // namespace
