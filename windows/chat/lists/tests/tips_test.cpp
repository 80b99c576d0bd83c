#include "windows/chat/lists/tips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "ui/tests/kit_fixture.h"

namespace {

class TipsTest : public KitTest {
 protected:
  // A tip file whose header names `named` records, holding the given texts.
  std::string WriteTips(uint16_t named, const std::vector<std::string>& texts, size_t cut = 0) {
    std::string bytes = {'\0', '\0', char(named), char(named >> 8)};
    for (const std::string& text : texts) {
      std::string record(559, '\0');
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
  const std::string name = WriteTips(3, {"first", "second", "third"}, 1);
  EXPECT_EQ(LoadTips(tips, name), 2);
  EXPECT_EQ(tips.texts, (std::vector<std::string>{"first", "second"}));
  WriteTips(1, {"other"});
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
  ShowTip(tips, 2);
  EXPECT_FALSE(TipForm);
  ShowTip(tips, 4);
  EXPECT_FALSE(TipForm);
}

}  // namespace
