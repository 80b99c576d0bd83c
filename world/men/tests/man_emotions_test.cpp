/*
 * Checks which picture and frame count a shown emotion gives a man, and which chat log line it
 * writes. ShowEmotion sets the man's emotion fields from the clock and the picture database, and
 * adds a line to the recording log, which the tests read back. The database is made only where
 * pictures are checked, from an archive written first.
 */
#include <gtest/gtest.h>

#include "gfx/cache_pic_db.h"
#include "world/men/man.h"
#include "world/tests/man_fixture.h"
#include "world/tests/recording_log.h"

namespace {

using picture_fixtures::CountedEntry;
using picture_fixtures::Entries;
using picture_fixtures::Pattern;

class ManEmotionTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    Own().SetPlayerName("我");
  }
  // The three numbers are the same for each emotion line, so comparing whole lines checks them
  // along with the text.
  LogLine Line(const std::string& text) const { return {text, 7, 1, -1}; }
};

TEST_F(ManEmotionTest, EachEmotionShowsItsPictureWithItsFrames) {
  Entries entries;
  for (const char* name : {"fce001", "fce009", "fce010", "fce028"}) {
    entries.push_back({name, CountedEntry(2, 2, Pattern(2, 2, 1))});
  }
  WriteArchive("pic/menu.mrg", entries);
  CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  // The picture's number is the emotion plus one: emotion 8 shows fce009.
  const struct {
    uint8_t emotion;
    const char* picture;
    int32_t frames;
  } cases[] = {{0, "fce001", 4}, {8, "fce009", 4}, {9, "fce010", 4}, {27, "fce028", 5}};
  Twb_Man& man = Add(1);
  for (const auto& c : cases) {
    wb_NowTime = 100 + c.emotion;
    // A value other than 0 beforehand, so the 0 below must come from ShowEmotion.
    man.emotionSpare = 9;
    man.ShowEmotion(c.emotion, 0);
    EXPECT_EQ(man.emotionPicture, CachePicDB->FindPicture(c.picture)) << int(c.emotion);
    // The comparison above would also hold if both sides were -1, a picture not found.
    EXPECT_NE(man.emotionPicture, -1);
    EXPECT_EQ(man.emotionFrames, c.frames);
    EXPECT_EQ(man.emotionShown, 1);
    EXPECT_EQ(man.emotionTime, 100u + c.emotion);
    EXPECT_EQ(man.emotionSpare, 0u);
  }
  man.ShowEmotion(16, 0);
  EXPECT_EQ(man.emotionPicture, -1);  // fce017 is in no archive
  EXPECT_EQ(man.emotionFrames, 5);
}

// Target 0 is nobody. The own man is worded as "you" instead of by his name, and has a text of his
// own for a target that is himself; another man who targets himself gets the text without a
// target.
TEST_F(ManEmotionTest, TheLogLineNamesWhoShowsItTowardsWhom) {
  Twb_Man& jia = Named(1, "甲");
  Named(2, "乙");
  Own().ShowEmotion(0, 0);
  Own().ShowEmotion(1, 2);
  Own().ShowEmotion(2, kOwnId);
  jia.ShowEmotion(3, 0);
  jia.ShowEmotion(4, kOwnId);
  jia.ShowEmotion(5, 1);
  jia.ShowEmotion(4, 2);
  jia.ShowEmotion(6, 2);
  EXPECT_EQ(log_->lines, (std::vector<LogLine>{
                             Line("你气的满脸通红，一副怒发冲冠的模样。"),
                             Line("你一看到乙，就不由自主的脸红。"),
                             Line("对自己说再见？你确定吗？"),
                             Line("甲忽然间拍起手来，有什么热闹可瞧吗？"),
                             Line("甲趴在你的肩膀上痛哭失声，害你好想抱抱他安慰他。"),
                             Line("甲忽然间昏死在地上，快帮他急救吧！"),
                             Line("甲趴在乙肩膀上嚎啕大哭，把乙的肩膀都哭湿了。"),
                             Line("甲高兴的对著乙说：『安～ 安～ 呀～』"),
                         }));
}

// 27 is the last emotion; 28 is the first one refused and 255 the largest a byte holds.
TEST_F(ManEmotionTest, EmotionsBeyond27DoNothing) {
  Twb_Man& man = Add(1);
  man.ShowEmotion(28, 0);
  man.ShowEmotion(255, 0);
  EXPECT_EQ(man.emotionShown, 0);
  EXPECT_TRUE(log_->lines.empty());
}

TEST_F(ManEmotionTest, ATargetNotOnTheMapHasAnEmptyName) {
  Named(1, "甲").ShowEmotion(7, 99);
  EXPECT_EQ(log_->lines, (std::vector<LogLine>{Line("甲拉著的手快乐的一起手舞足蹈。")}));
}

}  // namespace
