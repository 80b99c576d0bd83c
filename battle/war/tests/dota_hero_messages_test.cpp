// Message 252's hero places (sub-code 3): free places, the two team lists, and the records
// that fail.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "tests/support/bytes.h"

namespace {

using HeroChoice = std::pair<int32_t, uint8_t>;

std::string HeroChoices(const std::vector<HeroChoice>& choices) {
  Bytes b;
  for (const auto& [id, kind] : choices) b.I32(id).U8(kind);
  return b.str();
}

std::string HeroPlaces(uint8_t mode, const std::string& rest) {
  return std::string{char(3), char(mode)} + rest;
}

std::vector<int32_t> PlaceIds() {
  std::vector<int32_t> ids;
  for (int32_t place = 1; place <= 14; ++place) ids.push_back(DotaHeroAt(place).FighterId);
  return ids;
}

class DotaHeroPlacesTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(DotaHeroPlacesTest, FreeModesTakeTheFirstFreePlaces) {
  for (const uint8_t mode : {1, 4}) {
    FreeAllGlobals();
    DotaHeroAt(2).FighterId = 99;
    HandleDotaMessage(HeroPlaces(mode, HeroChoices({{11, 8}, {12, 51}, {13, 1}})));
    EXPECT_EQ(PlaceIds(), (std::vector<int32_t>{11, 99, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DotaHeroAt(3).HeroKind, 51);
  }
  for (int32_t place = 1; place <= 14; ++place) DotaHeroAt(place).FighterId = place;
  HandleDotaMessage(HeroPlaces(1, HeroChoices({{20, 8}, {21, 8}})));
  EXPECT_EQ(DotaHeroPlace(20), 0);
  EXPECT_EQ(DotaHeroPlace(21), 0);
}

// Mode 3: the first list from place 1, the second from place 8; an eighth record of the second
// list would be place 15 and ends the message.
TEST_F(DotaHeroPlacesTest, TeamListsFillPlacesOneAndEight) {
  std::vector<HeroChoice> second;
  for (int32_t n = 0; n < 8; ++n) second.push_back({30 + n, uint8_t(n + 1)});
  const std::string body = std::string(1, char(2)) + HeroChoices({{10, 5}, {11, 6}}) +
                           std::string(1, char(8)) + HeroChoices(second);
  EXPECT_THROW(HandleDotaMessage(HeroPlaces(3, body)), RangeError);
  EXPECT_EQ(PlaceIds(), (std::vector<int32_t>{10, 11, 0, 0, 0, 0, 0, 30, 31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(DotaHeroAt(14).HeroKind, 7);
  FreeAllGlobals();
  for (const uint8_t mode : {0, 2, 5, 255}) HandleDotaMessage(HeroPlaces(mode, body));
  EXPECT_EQ(PlaceIds(), std::vector<int32_t>(14, 0));
}

// Hero kinds 0 and 52 and records cut short end the message; records before them stay placed.
TEST_F(DotaHeroPlacesTest, ABadRecordDropsTheRest) {
  for (const uint8_t kind : {0, 52}) {
    FreeAllGlobals();
    EXPECT_THROW(HandleDotaMessage(HeroPlaces(1, HeroChoices({{11, 8}, {12, kind}, {13, 8}}))),
                 RangeError);
    EXPECT_EQ(PlaceIds()[0], 11);
    EXPECT_EQ(PlaceIds()[1], 0);
  }
  const std::string whole = HeroPlaces(1, HeroChoices({{11, 8}, {12, 9}}));
  for (size_t cut = 3; cut < whole.size(); ++cut) {
    FreeAllGlobals();
    if (cut == 7) {
      HandleDotaMessage(whole.substr(0, cut));
    } else {
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
    }
    EXPECT_EQ(PlaceIds()[0], cut >= 7 ? 11 : 0) << cut;
    EXPECT_EQ(PlaceIds()[1], 0) << cut;
  }
  const std::string teams = HeroPlaces(3, std::string(1, char(1)) + HeroChoices({{11, 8}}) +
                                              std::string(1, char(1)) + HeroChoices({{12, 9}}));
  for (size_t cut = 3; cut < teams.size(); ++cut) {
    FreeAllGlobals();
    EXPECT_THROW(HandleDotaMessage(teams.substr(0, cut)), RangeError) << cut;
  }
}

}  // namespace
