// The help topics window: which picture page each topic loads, topic 2's three pages, the
// selection kept by a click beside the topics, and the page that takes every click and covers
// the screen.
#include "windows/skills/new_info_form.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/text_setting.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr int32_t kHelpLeft = 290, kHelpTop = 180;

TEST(HelpTopicPictureTest, NamesFollowTheTopicAndThePage) {
  struct Case {
    int32_t topic, page;
    bool simplified;
    const char* name;
  } const cases[] = {
      {0, 0, false, "n001_1"}, {1, 0, false, "n201"},    {1, 0, true, "n201s"},
      {2, 0, false, "n003_1"}, {2, 2, true, "n003_3s"},  {8, 0, false, "n009_1"},
      {9, 0, false, "n010_1"}, {12, 0, true, "n013_1s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpTopicPicture(c.topic, c.page, c.simplified), c.name) << c.topic;
  }
}

class NewInfoFormTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    MrgWriter news;
    for (const char* name : {"n001_1", "n201", "n201s", "n003_1", "n003_2", "n003_3"}) {
      news.Add(name, picture_fixtures::JpegEntry(800, 600, [](int, int) { return 0x808080u; }));
    }
    dir_.Write("pic/newinfo.mrg", news.Build());
    OpenPictures({{"add005", 238, 210, 0x2104}});
    TraditionalTextSetting = 1;
    OpenNewInfoForm();
    Handler().Tick();
  }
  Twb_NewInfoForm& Window() { return *NewInfoForm; }
  // A left press on the screen point, as the window receives it.
  void Press(int32_t x, int32_t y) { Window().MouseDown(kLeftButton, x, y); }
  void PressTopic(int32_t topic) {
    Press(kHelpLeft + 30 + 100 * (topic % 2) + 3, kHelpTop + 25 + 20 * (topic / 2) + 3);
  }
  bool Shows(const char* name) {
    return Window().ShowingPicture && Window().PictureIndex == CachePicDB->FindNewsPicture(name);
  }
};

TEST_F(NewInfoFormTest, TopicOneLoadsItsOwnPageInEitherScript) {
  ASSERT_TRUE(Window().Visible);
  PressTopic(1);
  Window().OkClicked();
  EXPECT_TRUE(Shows("n201"));
  Press(10, 10);
  EXPECT_FALSE(Window().ShowingPicture);
  TraditionalTextSetting = 0;
  Window().OkClicked();
  EXPECT_TRUE(Shows("n201s"));
}

TEST_F(NewInfoFormTest, TopicTwoShowsThreePagesThenReturnsAndStartsAgain) {
  PressTopic(2);
  Window().OkClicked();
  EXPECT_TRUE(Shows("n003_1"));
  Press(700, 500);
  EXPECT_TRUE(Shows("n003_2"));
  Window().RightMouseDown(kRightButton, 5, 5);  // the right button turns the page too
  EXPECT_TRUE(Shows("n003_3"));
  Press(700, 500);
  EXPECT_FALSE(Window().ShowingPicture);
  Window().OkClicked();
  EXPECT_TRUE(Shows("n003_1"));
}

TEST_F(NewInfoFormTest, AClickBesideTheTopicsKeepsTheSelection) {
  PressTopic(12);
  EXPECT_EQ(Window().SelectedTopic, 12);
  Press(kHelpLeft + 30 + 64, kHelpTop + 25);                // just right of topic 0's rectangle
  Press(kHelpLeft + 30, kHelpTop + 25 + 16);                // just below it
  Press(kHelpLeft + 130 + 10, kHelpTop + 25 + 7 * 20 + 2);  // the row after the last
  Window().RightMouseDown(kRightButton, kHelpLeft + 35, kHelpTop + 30);
  EXPECT_EQ(Window().SelectedTopic, 12);
  EXPECT_FALSE(Window().ShowingPicture);
  PressTopic(0);
  EXPECT_EQ(Window().SelectedTopic, 0);
}

TEST_F(NewInfoFormTest, WhileAPageShowsItTakesEveryClickAndCoversTheScreen) {
  Twb_Form other;
  other.SetBounds(0, 0, 200, 100);
  Handler().AddForm(&other);
  Handler().ShowForm(&other, true);
  Handler().SetFocus(&other);
  Handler().SetFocus(NewInfoForm.get());  // the OK press brings it to the top
  MoveMouse(20, 20);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), &other);
  EXPECT_EQ(Pixel(600, 500), 0);
  Window().OkClicked();
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), NewInfoForm.get());
  EXPECT_NE(Pixel(600, 500), 0);
  Press(20, 20);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), &other);
  Handler().RemoveForm(&other);
}

// The topic under the mouse shows on a green box, in blue; the chosen one in red; the others in
// near-black without a box.
TEST_F(NewInfoFormTest, TheTopicUnderTheMouseIsBoxedAndTheChosenOneRed) {
  const auto count = [this](int32_t topic, uint16_t colour) {
    const int32_t x = kHelpLeft + 30 + 100 * (topic % 2), y = kHelpTop + 25 + 20 * (topic / 2);
    int32_t n = 0;
    for (int32_t py = y; py < y + 16; ++py) {
      for (int32_t px = x; px < x + 64; ++px) n += Pixel(px, py) == colour;
    }
    return n;
  };
  PressTopic(4);
  MoveMouse(kHelpLeft + 130 + 5, kHelpTop + 25 + 20 + 5);  // over topic 3
  Frame();
  EXPECT_GT(count(3, 0x07E0), 200) << "the box";
  EXPECT_GT(count(3, 0x001F), 20) << "the text";
  EXPECT_GT(count(4, 0xF800), 20);
  EXPECT_EQ(count(4, 0x07E0), 0);
  EXPECT_GT(count(5, 0x0841), 20);
  EXPECT_EQ(count(5, 0xF800), 0);
}

}  // namespace
