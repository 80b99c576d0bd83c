// End to end, picking points on the map and the auction item query: the campfire used from the
// bag starts a pick whose click 150 pixels right of the own man sends the campfire's point; the
// command panel's query asks for an item name, offers the names queried before, and sends the
// chosen item's id, then "0" drops the standing query.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/support/bmp_image.h"
#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/place_things_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPlaceThingsTest : public ClientTest {};

// The own man stands on the road of map 9001 at (300, 760), at (300, 300) on the screen with the
// view at (0, 460); the ground 150 pixels to his right is free.
constexpr int kOwnScreenX = 300, kOwnScreenY = 300;
constexpr int kViewX = 0, kViewY = 460;

// The campfire lies in the third bag's first cell; the inventory button is pointed at before
// its click so that the click does not walk the own man.
EventSteps CampfireUsed() {
  return {{300, "move 778 150"}, {302, "click 778 150"},   // the inventory
          {306, "move 356 179"}, {308, "click 356 179"},   // its third bag
          {312, "move 249 211"}, {314, "rclick 249 211"},  // the campfire's cell
          {320, "move " + At(kOwnScreenX + 150, kOwnScreenY)}};
}

TEST_F(ClientPlaceThingsTest, ACampfirePickedOnTheOwnRowSendsItsPoint) {
  boxClicksUntil_ = 0;
  EventSteps steps = CampfireUsed();
  steps.insert(steps.end(), {{326, "click " + At(kOwnScreenX + 150, kOwnScreenY)},
                             {340, "quit"}});
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 760 item:" + std::to_string(kSampleCampfire) +
               "/0/1\narrive\nexpect 152\n",
           steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const auto sent = Received(152);
  ASSERT_EQ(sent.size(), 1u) << ClientLogs();
  EXPECT_EQ(sent[0], Bytes{}
                         .U8(152)
                         .U8(16)
                         .U16(uint16_t(kOwnScreenX + 150 + kViewX))
                         .U16(uint16_t(kOwnScreenY + kViewY))
                         .str());
}

// The command panel's system page: its twelfth icon is the auction query (8017).
EventSteps QueryOpened(int tick) {
  return {{tick, "move 778 213"},      {tick + 2, "click 778 213"},  // 指令
          {tick + 6, "move 511 193"},  {tick + 8, "click 511 193"},  // the system page's tab
          {tick + 12, "move 373 265"}, {tick + 14, "click 373 265"}};
}

TEST_F(ClientPlaceThingsTest, TheAuctionQueryOffersTheEarlierNamesAndSendsTheChosenItem) {
  boxClicksUntil_ = 0;
  std::filesystem::create_directories(Data() + "prlfile");
  ASSERT_TRUE(platform::WriteWholeFile(Data() + "prlfile/LookUpItem.txt",
                                       std::string(kSampleRemedy.name) + "\r\n"));
  EventSteps steps = QueryOpened(296);
  steps.insert(steps.end(), {{320, "move 700 570"},
                             {324, "shot query.bmp"},
                             {326, "move 490 306"},
                             {328, "click 490 306"},  // the list button
                             {332, "move 400 352"},
                             {334, "shot query_list.bmp"},
                             {336, "click 400 352"},  // the earlier name
                             {340, "move 379 360"},
                             {342, "shot query_chosen.bmp"},
                             {344, "click 379 360"}});  // 确定
  const EventSteps again = QueryOpened(350);
  steps.insert(steps.end(), again.begin(), again.end());
  steps.insert(steps.end(), {{370, "type 0"}, {372, "move 379 360"}, {374, "click 379 360"}, {390, "quit"}});
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400 attr:60:200000\narrive\n"
                         "expect 148 = 11 " + Hex(Bytes{}.U16(kSampleRemedy.id).str()) + "\n"
                         "expect 148 = 11 00 00\n",
           steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(148).size(), 2u) << ClientLogs();

  const ClientDrawing drawing = Drawing();
  const Image asked = Shot("query.bmp");
  const auto prompt = drawing.FindText(asked, "请输入要查询的拍卖物品", 0x0841,
                                       Rect{300, 170, 554, 230});
  ASSERT_GE(prompt.first, 0) << "the question on the window";
  int blackUnderQuestion = 0;
  for (int y = prompt.second; y < prompt.second + 12; ++y) {
    for (int x = prompt.first; x < prompt.first + 208; ++x) blackUnderQuestion += asked.At(x, y) == 0;
  }
  EXPECT_EQ(blackUnderQuestion, 0) << "the question lies on the window's light body, not on boxes";
  const Image list = Shot("query_list.bmp");
  EXPECT_GE(drawing.FindText(list, kSampleRemedy.name, 0x07E0, Rect{351, 340, 480, 365}, 0).first,
            0)
      << "the earlier name in the list, under the mouse";
}

}  // namespace
