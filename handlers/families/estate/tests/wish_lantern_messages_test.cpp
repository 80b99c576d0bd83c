// Message 188's wish lanterns read into the lantern set: the set made, kept and renewed by
// sub-code 77, wishes hung by 74 and 75 with the wisher's name, the own wish remembered, the
// granted lantern opening the write window, and bodies cut at every length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "features/society/lanterns/edit_wish_msg.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "features/society/society_answers.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"

namespace {

class WishLanternMessagesTest : public MartialHandlerTest {
 protected:
  void SetUp() override {
    MartialHandlerTest::SetUp();
    InstallSocietyAnswers();
  }
  void TearDown() override {
    Tmev_WhishLightHandler::ClearLights();
    MartialHandlerTest::TearDown();
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(188, std::string(1, char(sub)) + body);
  }
  static const Tmev_WishLight& Light(int32_t n) { return *WhishLightHandler->Light(n); }
  static int32_t LitCount() {
    int32_t lit = 0;
    for (const auto& light : WhishLightHandler->lights) lit += light->hasWish;
    return lit;
  }
};

TEST_F(WishLanternMessagesTest, Kind77MakesKeepsAndRenewsTheSet) {
  Send(74, Bytes().I32(77).U8(3).Raw("early").str());  // no set yet: ignored
  Send(77, Bytes().U8(1).str());
  ASSERT_TRUE(WhishLightHandler);
  EXPECT_EQ(LitCount(), 0);
  Know(77, "Mei");
  Send(74, Bytes().I32(77).U8(3).Raw("wish").str());
  Send(74, Bytes().I32(kOwnId).U8(4).Raw("mine").str());
  EXPECT_EQ(WhishLightHandler->wishedToday, 1);
  for (uint8_t keeping : {1, 2}) {
    Send(77, Bytes().U8(keeping).str());
    EXPECT_EQ(Light(3).wish, "wish") << int(keeping);
    EXPECT_EQ(WhishLightHandler->wishedToday, 1);
  }
  Send(77, Bytes().U8(0).str());
  ASSERT_TRUE(WhishLightHandler);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(WhishLightHandler->wishedToday, 0);
}

TEST_F(WishLanternMessagesTest, WishesNameTheirWisherAndBadLanternsAreIgnored) {
  Send(77, Bytes().U8(1).str());
  Know(77, "Mei");
  Send(75, Bytes().I32(77).U8(1).U8(2).Raw("hi").I32(9).U8(36).U8(3).Raw("you").str());
  EXPECT_EQ(Light(1).wisher, "Mei");
  EXPECT_EQ(Light(1).wish, "hi");
  EXPECT_EQ(Light(36).wisher, "不在线上");
  EXPECT_EQ(Light(36).wish, "you");
  EXPECT_EQ(WhishLightHandler->wishedToday, 0);
  for (uint8_t bad : {0, 37, 255}) Send(74, Bytes().I32(kOwnId).U8(bad).Raw("x").str());
  EXPECT_EQ(LitCount(), 2);
  EXPECT_EQ(WhishLightHandler->wishedToday, 0) << "an ignored wish is no own wish";
}

TEST_F(WishLanternMessagesTest, AGrantedLanternOpensTheWriteWindowForIt) {
  Send(76, Bytes().U8(6).str());  // no set: nothing
  EXPECT_FALSE(EditWishMsg);
  Send(77, Bytes().U8(1).str());
  Send(76, Bytes().U8(40).str());
  EXPECT_FALSE(EditWishMsg);
  Send(76, Bytes().U8(6).str());
  ASSERT_TRUE(EditWishMsg);
  EXPECT_EQ(WhishLightHandler->writing, 6);
  EditWishMsg->Close();
}

// A cut body hangs the wishes whose records arrived whole and reads nothing past the end.
TEST_F(WishLanternMessagesTest, CutBodiesHangOnlyTheWholeWishes) {
  Know(77, "Mei");
  const struct {
    uint8_t sub;
    std::string body;
    std::vector<size_t> ends;  // where each wish's record ends
  } cases[] = {
      {74, Bytes().I32(77).U8(2).Raw("abc").str(), {5}},
      {75,
       Bytes().I32(77).U8(2).U8(3).Raw("abc").I32(9).U8(5).U8(0).I32(77).U8(7).U8(1).Raw("z").str(),
       {9, 15, 22}},
  };
  for (const auto& c : cases) {
    for (size_t length = 0; length <= c.body.size(); ++length) {
      Send(77, Bytes().U8(0).str());
      try {
        Send(c.sub, c.body.substr(0, length));
      } catch (const RangeError&) {
      }
      int32_t whole = 0;
      for (size_t end : c.ends) whole += length >= end;
      EXPECT_EQ(LitCount(), whole) << int(c.sub) << " cut at " << length;
    }
  }
  EXPECT_EQ(Light(2).wish, "abc");
  EXPECT_EQ(Light(5).wish, "");
  EXPECT_EQ(Light(7).wish, "z");
}

}  // namespace
