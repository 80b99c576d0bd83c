// End to end, the material filter page of the child window: the options window's material
// switch opens it over the options, its four tabs and the first category's names with their
// check boxes.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientChildFilterTest : public ClientTest {};

constexpr uint16_t kTabYellow = 0xFFE0, kCurrentTabRed = 0xF800;

// The system button opens the system menu; its special settings button (the right column's
// fourth) opens the options; the material switch (option 26: right column, thirteenth row)
// turned on opens the filter page at (290, 45), the lumber tab current.
TEST_F(ClientChildFilterTest, TheMaterialSwitchOpensTheFilterPageWithItsTabs) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(reinterpret_cast<const char*>(u8"expect 1\n"
                                                          u8"login normal 10001\n"
                                                          u8"expect 25\n"
                                                          u8"enter-world 51 9001 1100 900\n"
                                                          u8"arrive\n"),
                            {{300, "move 778 276"},
                             {302, "click 778 276"},
                             {320, "move 500 319"},
                             {322, "click 500 319"},
                             {340, "move 440 322"},
                             {342, "click 440 322"},
                             {350, "move 700 470"},
                             {370, "shot child_filter.bmp"},
                             {380, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("child_filter.bmp");
  EXPECT_TRUE(drawing.Shows(shot, "lote04", 290 + 100, 45 + 300, Rect{100, 300, 200, 340}))
      << "the page's frame";
  // A default settings file keeps everything: the lumber tab's seven rows all show the black
  // box of a kept resource, at 20 pixels a row; the eighth row is empty.
  for (int row = 0; row < 7; ++row) {
    EXPECT_TRUE(drawing.Shows(shot, "Skl007", 290 + 40, 45 + 142 + 20 * row, Rect{0, 0, 11, 12}))
        << "the kept box of row " << row;
  }
  EXPECT_FALSE(drawing.Shows(shot, "Skl007", 290 + 40, 45 + 142 + 20 * 7, Rect{11, 0, 23, 12}))
      << "no eighth row";
  EXPECT_NE(drawing.FindText(shot, "伐木", kCurrentTabRed, Rect{320, 80, 400, 110}),
            (std::pair<int, int>{-1, -1}));
  EXPECT_NE(drawing.FindText(shot, "捕鱼", kTabYellow, Rect{480, 80, 560, 110}),
            (std::pair<int, int>{-1, -1}));
}

}  // namespace
