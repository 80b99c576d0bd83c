// End to end, the pet, horse and costume windows: what each draws over its picture, in the
// 16-pixel font.
#include <cstdio>
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPetWindowsTest : public ClientTest {};

// A pet bought (message 183 sub-code 10) and described (sub-code 24: taming 45, growth 1200,
// satiety 60, fatigue 122, learning 30, strength 40, stamina 50, speed 20, mood 60, healthy,
// 3 growth points, kind 52003, "小白") follows the own man; the command panel's "Q宝状态" (the
// action page's eighteenth icon) asks for its details and opens the status window at (135, 58),
// whose value rows stand over its picture.
TEST_F(ClientPetWindowsTest, TheStatusWindowShowsThePetsValuesOverItsPicture) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(reinterpret_cast<const char*>(
                                u8"expect 1\n"
                                u8"login normal 10001\n"
                                u8"expect 25\n"
                                u8"enter-world 51 1001 800 600\n"
                                u8"arrive\n"
                                u8"send 183 b:10 b:0 b:1 l:5000\n"
                                u8"send 183 b:24 b:45 l:1200 b:60 b:122 b:30 b:40 b:50 b:20 b:60 "
                                u8"b:0 b:3 w:52003 l:0 l:0 l:0 l:0 l:0 l:0 l:0 t:小白\n"
                                u8"expect 151 = 19\n"),
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 311 193"},
                             {304, "click 311 193"},  // its action page
                             {308, "move 293 305"},
                             {310, "click 293 305"},  // "Q宝状态"
                             {330, "shot pet_status.bmp"},
                             {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(151).size(), 1u) << "the details asked for";
  const Image shot = Shot("pet_status.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "pad001", 135, 58, Rect{0, 0, 535, 20})) << "the picture";
  // Labels in yellow at x 280, values at x 340, rows 20 pixels apart from y 65.
  EXPECT_TRUE(drawing.ShowsText(shot, "驯服度", 0xFFE0, 135 + 280, 58 + 65, 200));
  EXPECT_TRUE(drawing.ShowsText(shot, "45", 0xFFE0, 135 + 340, 58 + 65, 200)) << "taming 41-50";
  EXPECT_TRUE(drawing.ShowsText(shot, "122", 0xFFE0, 135 + 340, 58 + 125, 200)) << "fatigue 61%";
  EXPECT_TRUE(drawing.ShowsText(shot, "正常", 0xFFFF, 135 + 340, 58 + 225, 200)) << "mood";
}

// The stable list (message 172 sub-code 8) of one horse of kind 1, "赤兔", stamina 80 of 120,
// taming 7, opens the stable at (120, 50): its labels and the horse's values in the 16-pixel
// font, the page "1/1" ending at x 515.
TEST_F(ClientPetWindowsTest, TheStableShowsItsHorseInTheSixteenPixelFont) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(reinterpret_cast<const char*>(u8"expect 1\n"
                                         u8"login normal 10001\n"
                                         u8"expect 25\n"
                                         u8"enter-world 51 1001 800 600\n"
                                         u8"arrive\n"
                                         u8"send 172 b:8 b:3 b:1 b:4 t:赤兔 z:10 w:80 w:120 b:7\n"),
           {{300, "shot stable.bmp"}, {305, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("stable.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(shot, "马匹姓名", 0xFFE0, 120 + 80, 50 + 100, 160));
  EXPECT_TRUE(drawing.ShowsText(shot, "赤兔", 0xFFFF, 120 + 160, 50 + 100, 80));
  EXPECT_TRUE(drawing.ShowsText(shot, "120", 0xFFFF, 120 + 160, 50 + 160, 60));
  EXPECT_TRUE(drawing.ShowsText(shot, "1/1", 0xFFFF, 120 + 515 - 24, 50 + 90, 200));
}

// The costume item used by a right press in the inventory's third bag opens the costume list
// at (100, 60): its names in the 16-pixel font from (80, 120) down, 25 pixels apart.
TEST_F(ClientPetWindowsTest, TheCostumeListNamesItsLooksInTheSixteenPixelFont) {
  boxClicksUntil_ = 0;
  char world[96];
  std::snprintf(world, sizeof world, "enter-world 51 9001 300 400 item:%u/0/1\n",
                unsigned(kSampleCostume.id));
  const int exitCode =
      Play(kLoginSteps + world + "send 49\n", {{302, "click 778 150"},
                                               {304, "click 778 150"},  // the inventory
                                               {306, "move 356 179"},
                                               {308, "click 356 179"},  // its third bag
                                               {312, "move 249 211"},
                                               {314, "rclick 249 211"},  // the costume's cell
                                               {320, "move 600 520"},    // off the names
                                               {330, "shot costume.bmp"},
                                               {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("costume.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "alf001", 100, 60, Rect{0, 0, 599, 40})) << "the picture";
  EXPECT_TRUE(drawing.ShowsText(shot, "剑宗宗师", 0xFFE0, 100 + 80, 60 + 120, 96));
  EXPECT_TRUE(drawing.ShowsText(shot, "刀门宗师", 0xFFE0, 100 + 80, 60 + 145, 96));
}

}  // namespace
