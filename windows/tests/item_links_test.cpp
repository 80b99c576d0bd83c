/*
 * Checks two small readers and the windows behind them: item references packed in front of a chat
 * line, and a tip file of fixed-size records. Both readers must cope with input shorter than its
 * own count byte or header promises. The reference reader answers that with a RangeError, while
 * the tip reader keeps the whole records it finds. Both inputs are built byte by byte here, so Ref
 * and WriteTips have to match the layouts the readers expect.
 */
#include "windows/item_links.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "tests/support/temp_dir.h"
#include "ui/tests/kit_fixture.h"
#include "windows/tests/item_side_fakes.h"
#include "windows/tips.h"

namespace {

// Packs one reference into five bytes, low byte first: 30000 (0x7530) becomes 30 75, then two
// value bytes and one count byte.
std::string Ref(uint16_t id, uint16_t value, uint8_t count) {
  const char bytes[] = {char(id), char(id >> 8), char(value), char(value >> 8), char(count)};
  return std::string(bytes, sizeof bytes);
}

TEST(ItemLinksTest, TheLineGivesUpItsReferencesAndKeepsItsText) {
  ItemLinkSlots slots;
  std::string text = "\x02" + Ref(30000, 2, 200) + Ref(11001, 7, 1) + "abc";
  ReadItemLinks(slots, text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(slots.count, 2);
  // The slots count from 1, so refs[0] is not the first reference.
  EXPECT_EQ(slots.refs[1], (ItemRef{30000, 2, 200}));
  EXPECT_EQ(slots.refs[2], (ItemRef{11001, 7, 1}));
  EXPECT_TRUE(IsItemLinkListed(slots, {11001, 7, 1}));
  EXPECT_FALSE(IsItemLinkListed(slots, {30000, 2, 199}));
  EXPECT_FALSE(IsItemLinkListed(slots, {30000, 3, 200}));
  // A line without references lists none, though the old slots still hold theirs.
  text = std::string(1, '\0') + "plain";
  ReadItemLinks(slots, text);
  EXPECT_EQ(text, "plain");
  EXPECT_FALSE(IsItemLinkListed(slots, {30000, 2, 200}));
}

TEST(ItemLinksTest, EveryCountOverShortTextsIsARangeErrorOrFits) {
  for (int count = 0; count <= 255; ++count) {
    for (size_t refs = 0; refs <= 6; ++refs) {
      std::string payload;
      for (size_t i = 0; i < refs; ++i) payload += Ref(uint16_t(i + 1), 0, 0);
      // Each length once whole and once a byte short.
      std::string text = std::string(1, char(count)) + payload;
      // With refs at 3 the text is 1 + 15 - 1 = 15 bytes, so a count of 2 (11 bytes) fits and a
      // count of 3 (16) does not.
      if (refs % 2 == 1) text.pop_back();
      const std::string before = text;
      ItemLinkSlots slots;
      // Five is the limit even when the bytes are there: six whole references make 31 bytes, yet a
      // count of 6 must throw.
      const bool fits = count <= 5 && text.size() >= 1 + size_t(count) * ItemRef::kSize;
      if (fits) {
        ReadItemLinks(slots, text);
        EXPECT_EQ(slots.count, count);
      } else {
        EXPECT_THROW(ReadItemLinks(slots, text), RangeError) << count << " " << refs;
        // A refused line must leave both text and slots as they were, so the reader has to check
        // before it changes either.
        EXPECT_EQ(text, before);
        EXPECT_EQ(slots.count, 0);
      }
    }
  }
  ItemLinkSlots slots;
  std::string empty;
  EXPECT_THROW(ReadItemLinks(slots, empty), RangeError);
}

class TipsTest : public KitTest {
 protected:
  // A tip file whose header names `named` records, holding the given texts.
  std::string WriteTips(uint16_t named, const std::vector<std::string>& texts, size_t cut = 0) {
    std::string bytes = {'\0', '\0', char(named), char(named >> 8)};
    for (const std::string& text : texts) {
      std::string record(559, '\0');
      // The length byte sits right before the text, and the rest of the 559 bytes stays zero.
      record[47] = char(text.size());
      record.replace(48, text.size(), text);
      bytes += record;
    }
    bytes.resize(bytes.size() - cut);
    return dir_.Write("tip.dat", bytes);
  }
  TempDir dir_;
};

TEST_F(TipsTest, TheListIsReadOnceAndACutFileGivesTheRecordsItHolds) {
  TipList tips;
  EXPECT_EQ(LoadTips(tips, dir_.Path() + "none.dat"), 0);
  // One byte is missing from the third record, so two records count although the header names
  // three.
  const std::string name = WriteTips(3, {"first", "second", "third"}, 1);
  EXPECT_EQ(LoadTips(tips, name), 2);
  EXPECT_EQ(tips.texts, (std::vector<std::string>{"first", "second"}));
  WriteTips(1, {"other"});
  // The file now holds another text, but a list that already has tips is not read again. The
  // missing file above did not count as a read.
  EXPECT_EQ(LoadTips(tips, name), 2);
  EXPECT_EQ(tips.texts[0], "first");
  TipList headerOnly;
  EXPECT_EQ(LoadTips(headerOnly, WriteTips(9, {})), 0);
}

TEST_F(TipsTest, ATipOpensItsWindowAndAnEmptyOneOpensNone) {
  TipList tips{{"one", "", "three"}};
  ShowTip(tips, 3);
  ASSERT_TRUE(TipForm);
  EXPECT_EQ(TipForm->Left, 280);
  EXPECT_EQ(TipForm->Top, 112);
  EXPECT_EQ(TipForm->Width, 316);
  EXPECT_EQ(TipForm->Height, 288);
  EXPECT_EQ(TipForm->Text, "three");
  EXPECT_TRUE(TipForm->Visible);
  EXPECT_TRUE(Handler().IsRegistered(TipForm.get()));
  // Tips count from 1, so this is the empty text; it also takes away the window tip 3 left open.
  ShowTip(tips, 2);
  EXPECT_FALSE(TipForm);
  ShowTip(tips, 4);
  EXPECT_FALSE(TipForm);
}

TEST_F(TipsTest, ALinkOpensThePopUpWithItsPiece) {
  auto& kit = KitLink.Adopt(std::make_unique<RecordingKitLink>());
  ShowItemRef({30000, 2, 200}, -1, 50, 60);
  ASSERT_EQ(kit.shown.size(), 1u);
  EXPECT_EQ(kit.shown[0].id, 30000);
  EXPECT_EQ(kit.shown[0].count, 200);
  // The last two arguments are top and then left, so 50 arrives as y and 60 as x.
  EXPECT_EQ(kit.shown[0].x, 60);
  EXPECT_EQ(kit.shown[0].y, 50);
}

}  // namespace
