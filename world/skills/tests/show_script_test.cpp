// The show-script entry read field by field: every field lands where it belongs, an entry cut
// anywhere or claiming more than it holds is refused without reading past its end, and picture
// names are numbers only when they are plain decimal digits.
#include "world/skills/show_script.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/content_writer/show_writer.h"

namespace {

ShowScriptSpec FullSpec() {
  ShowScriptSpec spec;
  spec.header = {7, 8, 9};
  spec.leadInLast = 1;
  spec.kind = 5;
  spec.frameTime = -120;
  spec.sound1 = "100602A";
  spec.sound2 = std::string(60, 'x');
  spec.soundPage1 = 2;
  spec.soundPage2 = -1;
  spec.spare = {0xA1, 0xA2};
  ShowPictureSpec item;
  item.dx = -5;
  item.dy = -40;
  item.flag = 1;
  item.name = "217";
  item.index = 513;
  item.spare = 3;
  item.left = -1;
  item.top = 2;
  item.right = 300;
  item.bottom = -400;
  ShowPictureSpec second = item;
  second.name = std::string(50, '9');
  // Every number of the extra record differs, so that fields read out of order show.
  const ShowExtraSpec extra{-2, 300, 0xB1, "extra", -4, 0xB2, -70000, 123456789};
  spec.pages = {ShowPageSpec{{item}, {extra}}, ShowPageSpec{}, ShowPageSpec{{item, second}, {}}};
  return spec;
}

TEST(ShowScriptTest, EveryFieldIsReadInFileOrder) {
  const std::optional<ShowScriptEntry> entry = ParseShowScript(ShowScriptBytes(FullSpec()));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->header, (std::array<uint8_t, 3>{7, 8, 9}));
  const TFileType& script = entry->script;
  EXPECT_EQ(script.leadInLast, 1);
  EXPECT_EQ(script.kind, 5);
  EXPECT_EQ(script.lastPage, 2);
  ASSERT_EQ(script.pages.size(), 3u);
  EXPECT_EQ(script.frameTime, -120);
  EXPECT_EQ(script.sound1, "100602A");
  EXPECT_EQ(script.sound2, std::string(60, 'x'));
  EXPECT_EQ(script.soundPage1, 2);
  EXPECT_EQ(script.soundPage2, -1);
  EXPECT_EQ(script.spare, (std::array<uint8_t, 2>{0xA1, 0xA2}));

  ASSERT_EQ(script.pages[0].extras.size(), 1u);
  const TPageExtra& extra = script.pages[0].extras[0];
  EXPECT_EQ(extra.word1, -2);
  EXPECT_EQ(extra.word2, 300);
  EXPECT_EQ(extra.byte1, 0xB1);
  EXPECT_EQ(extra.text, "extra");
  EXPECT_EQ(extra.word3, -4);
  EXPECT_EQ(extra.byte2, 0xB2);
  EXPECT_EQ(extra.long1, -70000);
  EXPECT_EQ(extra.long2, 123456789);
  EXPECT_TRUE(script.pages[1].pictures.empty());
  ASSERT_EQ(script.pages[2].pictures.size(), 2u);
  const TPagePicture& item = script.pages[2].pictures[0];
  EXPECT_EQ(item.dx, -5);
  EXPECT_EQ(item.dy, -40);
  EXPECT_EQ(item.flag, 1);
  EXPECT_EQ(item.name, "217");
  EXPECT_EQ(item.pictureIndex, 513);
  EXPECT_EQ(item.spare, 3);
  EXPECT_EQ(item.source.left, -1);
  EXPECT_EQ(item.source.top, 2);
  EXPECT_EQ(item.source.right, 300);
  EXPECT_EQ(item.source.bottom, -400);
  EXPECT_EQ(script.pages[2].pictures[1].name, std::string(50, '9'));
  EXPECT_EQ(script.pages[2].preparedCount, 0);
}

TEST(ShowScriptTest, AnEntryCutAtAnyLengthIsRefusedAndBytesAfterItsEndAreIgnored) {
  const std::string bytes = ShowScriptBytes(FullSpec());
  for (size_t length = 0; length < bytes.size(); ++length) {
    // A copy of exactly that length, so that the sanitizer sees any read past it.
    const std::string cut = bytes.substr(0, length);
    EXPECT_FALSE(ParseShowScript(cut)) << length;
  }
  EXPECT_TRUE(ParseShowScript(bytes + "more"));
}

TEST(ShowScriptTest, CountsThatATinyEntryCannotHoldAreRefused) {
  const struct {
    const char* what;
    std::string bytes;
  } rows[] = {
      {"255 pages, nothing after", std::string("\0\0\0\0\0\xFF", 6)},
      {"255 pages of 255 pictures and extras", std::string("\0\0\0\0\0\xFF\xFF\xFF", 8)},
      {"one page of 255 pictures", std::string("\0\0\0\0\0\0\xFF\0", 8)},
      {"one page of 255 extras", std::string("\0\0\0\0\0\0\0\xFF", 8)},
      {"a length byte of 255 in a cut name", std::string("\0\0\0\0\0\0\x01\0\0\0\0\0\0\xFF", 14)},
  };
  for (const auto& row : rows) EXPECT_FALSE(ParseShowScript(row.bytes)) << row.what;
}

TEST(ShowScriptTest, ATextLongerThanItsFieldIsCutToTheField) {
  std::string bytes = ShowScriptBytes(FullSpec());
  const size_t tail = bytes.size() - 128;  // the first sound's length byte
  bytes[tail] = char(255);
  const std::optional<ShowScriptEntry> entry = ParseShowScript(bytes);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->script.sound1.size(), 60u);
  EXPECT_EQ(entry->script.sound2, std::string(60, 'x')) << "the next field is where it was";
}

}  // namespace
