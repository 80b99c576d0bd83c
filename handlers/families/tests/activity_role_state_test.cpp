/*
 * Checks that activity messages about the role, battles, scene and light effects reach the right
 * object, and that broken ones leave it alone. A test builds a payload from a sub-code and its
 * fields, passes it to Activity, then reads the role, a window, or the queued requests, notices
 * and recorded calls. The Take calls empty those queues, so each check covers only the steps since
 * the previous one and the order of steps matters. Dropped stands for a message that was refused,
 * after which earlier values must still hold. The light tests extend the role fixture with their
 * own effect records and pictures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "battle/stage/battle_screen.h"
#include "handlers/families/activity_answers.h"
#include "handlers/tests/activity_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/men/man.h"
#include "world/men/man_flash.h"
#include "world/men/man_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/men/managers/player_manager.h"
#include "world/role/kill_board.h"
#include "world/role/own_role.h"
#include "world/scene/npc_table.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr int32_t kRoleOwner = SocialTest::kOwnId;

// Builds one NPC record as the table file stores it: number first, then a length byte and the name
// at kNameAt. The name is copied without a terminator or a length check, so it must fit in the
// record. Scrambling comes last, because fields written after it would not read back.
std::string NpcBytes(uint16_t number, const std::string& name) {
  NpcRecord r;
  StoreLe16(r.bytes.data(), number);
  r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
  name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
  ScrambleNpcRecord(r);
  return std::string(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
}

class ActivityRoleTest : public ActivityCaseTest {
 protected:
  Twb_Role& Role() const { return *wb_Role1; }
};

TEST_F(ActivityRoleTest, BareFixedRequestsSendTheirBytes) {
  // In the table, the text of sub-code 28 is a separate literal so that its first letters cannot
  // extend the hex escape. The last entry passes its length because a plain literal would end at
  // the zero byte and lose it.
  const struct {
    uint8_t sub;
    std::string sent;
  } cases[] = {{26, "\x53\x14"},
               {27, "\x12\xF2"},
               {28, std::string("\x26") + kActivityAnswerText},
               {29, std::string("\x16\x00", 2)}};
  for (const auto& c : cases) {
    Activity(Bytes{c.sub});
    EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{c.sent}) << int(c.sub);
  }
  // Fixes the length of the text, so the request for sub-code 28 is nine bytes with its leading
  // byte.
  EXPECT_EQ(std::string(kActivityAnswerText).size(), 8u);
}

TEST_F(ActivityRoleTest, TheFieldActionGoesToTheTargetOfItsFour) {
  // Only 1 to 24 name a target; the values on either side and the largest byte send nothing.
  for (const uint8_t n : {0, 25, 255}) Activity(Bytes{22, n});
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  const struct {
    uint8_t n;
    int32_t target;
  } cases[] = {{1, 12021}, {4, 12021}, {5, 12022}, {9, 12023}, {24, 12026}};
  // Each group of four values shares a target, 12021 + (n - 1) / 4 in whole numbers: 4 still gives
  // 12021, 5 gives 12022, and 24 gives 12021 + 5 = 12026.
  for (const auto& c : cases) {
    Activity(Bytes{22, c.n});
    const std::vector<std::string> sent = TakeRawQueuedRequests();
    // Asserts rather than expects, because the lines below index into the first request.
    ASSERT_EQ(sent.size(), 1u) << int(c.n);
    const std::string& m = sent[0];
    EXPECT_EQ(uint8_t(m[0]), 48);
    EXPECT_EQ(LoadLeI32(m.data() + 1), 0) << "no opponent";
    EXPECT_EQ(uint8_t(m[5]), 1) << "set up at the own man's place";
    EXPECT_EQ(uint8_t(m[8]), 3) << "battle kind";
    EXPECT_EQ(uint8_t(m[10]), 1) << "battle type";
    EXPECT_EQ(LoadLeI32(m.data() + 11), c.target) << int(c.n);
    EXPECT_LT(LoadLeI32(m.data() + 15), 99999);
  }
}

TEST_F(ActivityRoleTest, RoleValuesAreSet) {
  Activity(Bytes{25}.U16(700));
  // 65000 does not fit a signed 16-bit value, so this also shows that the field is read as
  // unsigned.
  Activity(Bytes{39}.U16(65000));
  Activity(Bytes{42});
  Activity(Bytes{70}.U16(23));
  EXPECT_EQ(Role().activity.battleStartValue, 700);
  EXPECT_EQ(Role().warLoot, 65000);
  EXPECT_EQ(Role().activity.battleSkillFlag, 1);
  EXPECT_EQ(StageTables->skillCapacity, 23);

  Bytes arts{24};
  // Fifty records of nine bytes, each different, so a shifted field or slot shows up: record 49
  // has level 49, experience 490 and id 1049.
  for (uint16_t n = 0; n < 50; ++n) arts.U8(1).U16(n).I32(n * 10).U16(uint16_t(1000 + n));
  Activity(arts);
  EXPECT_EQ(Role().skills[49].id, 1049);
  EXPECT_EQ(Role().skills[49].exp, 490);
  EXPECT_EQ(Role().skills[3].level, 3);
  // Cut short: nothing of it is taken.
  EXPECT_TRUE(Dropped(Bytes{24}.U8(1).U16(9).I32(9).U16(9)));
  EXPECT_EQ(Role().skills[0].id, 1000);
}

TEST_F(ActivityRoleTest, TheKillBoardKeepsOneSlotAManAndNamesTheMenInTheScene) {
  AddMan(601, "Wu");
  // Man 602 is not in the scene yet. He still gets a slot with his kills, only without a name.
  Activity(Bytes{38}.I32(601).U16(3).I32(602).U16(4));
  EXPECT_EQ(ReadKillSlot(Role(), 1).name, "Wu");
  EXPECT_EQ(ReadKillSlot(Role(), 1).kills, 3);
  EXPECT_EQ(ReadKillSlot(Role(), 2).manId, 602);
  EXPECT_EQ(ReadKillSlot(Role(), 2).name, "");
  AddMan(602, "Li");
  // The same ids update their slots in place, and the name missing before is filled in now that
  // 602 is in the scene. Slot 3 staying empty proves that no second entry was made.
  Activity(Bytes{38}.I32(601).U16(5).I32(602).U16(6));
  EXPECT_EQ(ReadKillSlot(Role(), 1).kills, 5);
  EXPECT_EQ(ReadKillSlot(Role(), 2).name, "Li");
  EXPECT_EQ(ReadKillSlot(Role(), 3).manId, 0);

  Bytes full{38};
  // Slots 1 and 2 still belong to 601 and 602, so 700 to 705 take slots 3 to 8. Man 706 and then
  // 800 find the board full and are left out without an error.
  for (int32_t id = 700; id < 707; ++id) full.I32(id).U16(1);
  full.I32(800).U16(1);  // a ninth man finds no slot
  Activity(full);
  EXPECT_EQ(ReadKillSlot(Role(), 8).manId, 705);
  // An empty list is accepted, while a negative id or a record cut inside its count drops the
  // message.
  Activity(Bytes{38});
  EXPECT_TRUE(Dropped(Bytes{38}.I32(-1).U16(1)));
  EXPECT_TRUE(Dropped(Bytes{38}.I32(601).U8(1)));
}

TEST_F(ActivityRoleTest, TheItemInUseFlagWantsTwentyFiveHoursOnline) {
  // The limit is inclusive: at 1199 the flag stays 0, at 1200 it is set.
  StageTables->onlineTime = 1199;
  Activity(Bytes{82, 1});
  EXPECT_EQ(Role().itemUse.merchantItemFlag, 0);
  StageTables->onlineTime = 1200;
  Activity(Bytes{82, 1});
  EXPECT_EQ(Role().itemUse.merchantItemFlag, 1);
  EXPECT_TRUE(TakeActivityCalls().empty());

  // Value 2 only sends the reply; the flag set just before must survive it.
  Activity(Bytes{82, 2});
  EXPECT_EQ(TakeRawQueuedRequests(),
            std::vector<std::string>{Bytes{31}.I32(kActivityReplyValue).str()});
  EXPECT_EQ(Role().itemUse.merchantItemFlag, 1);

  Activity(Bytes{82, 7});  // no cursor: only the flag
  EXPECT_EQ(Role().itemUse.merchantItemFlag, 0);
}

// Any other value cancels what the cursor is doing: a question waiting on it is answered "no".
TEST_F(ActivityRoleTest, TheItemInUseFlagClearedCancelsThePendingQuestion) {
  std::string answer;
  // The callback writes to a local by reference, so the question has to be settled before this
  // test returns. It gets back the number 9 given here, which is how the answer becomes "no 9".
  OKCancelForm->Ask(9, "Sure?", [&](bool ok, int32_t n) {
    answer = (ok ? "yes " : "no ") + std::to_string(n);
  });
  MenuHandler->Tick();
  // Marks the cursor as waiting for an answer, which is the state that clearing the flag has to
  // cancel.
  Cursor.Create().AnswerPending = true;
  Role().itemUse.merchantItemFlag = 1;
  Activity(Bytes{82, 1});
  Activity(Bytes{82, 2});
  EXPECT_EQ(answer, "") << "setting the flag or the reply leaves the question open";
  Activity(Bytes{82, 0});
  EXPECT_EQ(Role().itemUse.merchantItemFlag, 0);
  EXPECT_EQ(answer, "no 9");
}

TEST_F(ActivityRoleTest, TheBattleStageFlagAndItsQuestion) {
  Activity(Bytes{91, 1});  // no battle stage: nothing
  BattleScreen.Create();
  Activity(Bytes{91, 1});
  EXPECT_EQ(BattleScreen->SpecialFlag, 1);
  // Value 2 leaves the flag at 1, so only 0 clears it.
  Activity(Bytes{91, 2});
  EXPECT_EQ(BattleScreen->SpecialFlag, 1);
  Activity(Bytes{91, 0});
  EXPECT_EQ(BattleScreen->SpecialFlag, 0);
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  // Value 3 is the only one here that sends a request; the check above shows the others queued
  // none.
  Activity(Bytes{91, 3});
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{"\x31\x09\x05"});
}

TEST_F(ActivityRoleTest, TheBarBlockAndPlayerMarks) {
  ControlForm.Create();
  // The block is 80 bytes long. A nonzero last byte that lands at index 79 proves the whole of it
  // was copied.
  Activity(Bytes{93}.Zeros(79).U8(9));
  EXPECT_EQ(ControlForm->DataBlock[79], 9);
  // One byte short, and the old 9 stays, so the block is not partly overwritten.
  EXPECT_TRUE(Dropped(Bytes{93}.Zeros(78).U8(8)));
  EXPECT_EQ(ControlForm->DataBlock[79], 9);

  AddPlayer(601, "Wu");
  AddPlayer(602, "Li");
  // No player has id 999. His record is skipped and the one after it still applies.
  Activity(Bytes{109}.I32(601).U8(4).I32(999).U8(5).I32(602).U8(10));
  EXPECT_EQ(Player(601)->activityMark, 4);
  EXPECT_EQ(Player(602)->activityMark, 10);
  Activity(Bytes{110}.I32(602).U8(6).I32(601).U8(7));  // one record only
  EXPECT_EQ(Player(602)->activityMark, 6);
  EXPECT_EQ(Player(601)->activityMark, 4);
  // The list form, sub-code 109, may be empty, but the single form needs its whole record.
  Activity(Bytes{109});
  EXPECT_TRUE(Dropped(Bytes{110}.I32(601)));
}

TEST_F(ActivityRoleTest, TheDeletionDateIsStoredAndADateOpensItsList) {
  CommandForm.Create();
  SelectionList.Create();
  // A zero date is stored like any other but does not open the list.
  Activity(Bytes{123}.U64(0));
  EXPECT_EQ(CommandForm->DeletionDate, 0);
  EXPECT_TRUE(SelectionList->Lines.empty());

  double date = 46389.5;  // 2027-1-2 at noon
  uint64_t bits;
  // The message carries the eight raw bytes of the double, so its bits are copied into an integer
  // rather than converted, which would lose the half day.
  std::memcpy(&bits, &date, sizeof bits);
  Activity(Bytes{123}.U64(bits));
  EXPECT_EQ(CommandForm->DeletionDate, date);
  EXPECT_EQ(SelectionList->Subtitle, "2027-1-2");
  EXPECT_EQ(SelectionList->Lines.size(), 6u);

  // A value past the calendar drops the message: nothing stored.
  date = 1e10;
  std::memcpy(&bits, &date, sizeof bits);
  // The date is turned into a calendar day before it is stored, so a refused value leaves the
  // earlier one in place.
  EXPECT_TRUE(Dropped(Bytes{123}.U64(bits)));
  EXPECT_EQ(CommandForm->DeletionDate, 46389.5);
}

TEST_F(ActivityRoleTest, AppearedNpcsAreToldWithTheirPlace) {
  // Monk is the second record, behind one of zero bytes. The file has to be written before the
  // table loads it.
  data.Write("dat/Npc3.Dat", std::string(NpcRecord::kSize, '\0') + NpcBytes(3001, "Monk"));
  NpcTable.Create().LoadNpcTable(1);
  const struct {
    uint16_t map, x, y;
    const char* text;
  } cases[] = {{2000, 100, 200, "Monk 出现在恒山12900,200"},
               {2001, 100, 200, "Monk 出现在恒山100,200"},
               {3000, 1, 2, "Monk 出现在崆峒1,9602"},
               {4000, 1, 2, "Monk 出现在衡山12801,9602"},
               {5000, 1, 2, "Monk 出现在京城25601,2"},
               {9000, 1, 2, "Monk 出现在辽国1,2"},
               {9351, 1, 2, "Monk 出现在大里城1,2"},
               {9200, 1, 2, "Monk 出现在1,2"},
               {999, 1, 2, "Monk 出现在1,2"}};
  // Some maps shift the coordinates by the place they cover: map 2000 adds 12800 to x, so 100 is
  // told as 12900, map 3000 adds 9600 to y, and map 4000 adds both. Maps 9200 and 999 have no
  // place name and tell the numbers alone.
  for (const auto& c : cases) {
    Activity(Bytes{90}.U16(3001).U16(c.map).U16(c.x).U16(c.y));
    EXPECT_EQ(TakeActivityNotices(), Strings{c.text}) << c.map;
  }
  activity.gameMaster = true;
  // Number 3002 is not in the table, so the name is empty but the notice still goes out. A game
  // master gets a second line with the map and the coordinates as sent, before any shift.
  Activity(Bytes{90}.U16(3002).U16(2000).U16(100).U16(200));
  EXPECT_EQ(TakeActivityNotices(), (Strings{" 出现在恒山12900,200", "** 2000-100-200 **@1"}));
}

TEST_F(ActivityRoleTest, ListsClaimsAndArtNotices) {
  Activity(Bytes{94}.Raw("ab"));
  Activity(Bytes{100}.Raw("cd"));
  // Unlike 94 and 100, this sub-code does not pass its body on: the recorded call for list 30 has
  // no text.
  Activity(Bytes{114}.Raw("ef"));
  Activity(Bytes{72, 1});
  EXPECT_EQ(TakeActivityCalls(), (Strings{"ShowChoiceList 13 ab", "ShowChoiceList 16 cd",
                                          "ShowChoiceList 30 ", "ShowChoiceList 26 "}));
  // Of these three results only two tell something, and none of them opens a list.
  Activity(Bytes{72, 2});
  Activity(Bytes{72, 3});
  Activity(Bytes{72, 4});
  Activity(Bytes{117}.U16(1201));
  Activity(Bytes{118}.U16(1202).I32(350));
  EXPECT_EQ(TakeActivityNotices(), (Strings{"资格不符", "已领过奖品..", "获得武功:Art1201",
                                            "得到:Art1202  经验值:350"}));
}

// Adds three light effects, ids 1 to 3, each stored at index id - 1 in both the records and the
// sets.
class ActivityLightTest : public ActivityRoleTest {
 protected:
  void SetUp() override {
    ActivityRoleTest::SetUp();
    TFlashPicManager& flashes = FlashPicManager.Create();
    // Both vectors get their full size before the loop, because each set keeps a pointer to its
    // record and growing the records later would leave those pointers dangling.
    flashes.records.resize(3);
    flashes.sets.resize(3);
    for (int32_t id = 1; id <= 3; ++id) {
      TFlashPicRecord& record = flashes.records[size_t(id - 1)];
      record.id = id;
      record.enabled = 1;
      record.mode = 1;
      record.displayName = "Glow" + std::to_string(id);
      auto set = std::make_unique<TSingleFlashPicMem>();
      set->record = &record;
      // The pictures borrow one small array of the fixture instead of owning pixels.
      set->picture.Pixels = pixels_;
      flashes.sets[size_t(id - 1)] = std::move(set);
    }
  }
  void TearDown() override {
    // Takes the borrowed array out of every picture before the base teardown, so that none still
    // points into the fixture when it is destroyed.
    for (auto& set : FlashPicManager->sets) set->picture.Pixels = nullptr;
    ActivityRoleTest::TearDown();
  }
  // Asks for the drawer of the effect and compares ids, so the answer for an effect the man lacks
  // must carry a different id.
  static bool Shows(Twb_Man& man, int32_t id) { return FindFlashDrawer(man, id).GetId() == id; }
  uint16_t pixels_[4]{};
};

TEST_F(ActivityLightTest, EffectsAreSetAndRemovedWithTheOwnNoticesOnly) {
  Twb_Man& own = *GetOwnMan();
  Twb_Man& other = AddMan(601, "Wu");
  // After the kind come the man, the effect and a 32-bit value. Kind 2 tells a notice for the own
  // man and stays silent for others.
  Activity(Bytes{130, 2}.I32(kRoleOwner).U16(2).I32(60));
  EXPECT_TRUE(Shows(own, 2));
  EXPECT_EQ(TakeActivityNotices(), Strings{"恭喜你！获得光影[Glow2]"});
  Activity(Bytes{130, 2}.I32(601).U16(2).I32(60));
  EXPECT_TRUE(Shows(other, 2));
  EXPECT_TRUE(TakeActivityNotices().empty());

  // Kind 1 carries a list of effects for one man. The zero effect in the middle is passed over and
  // does not end the list, since effect 3 behind it is still shown.
  Activity(Bytes{130, 1}.I32(601).U16(1).I32(0).U16(0).I32(5).U16(3).I32(9));
  EXPECT_TRUE(Shows(other, 1));
  EXPECT_TRUE(Shows(other, 3));
  // Kind 4 gives an effect to the own man without the notice that kind 2 tells.
  Activity(Bytes{130, 4}.I32(kRoleOwner).U16(3).I32(0));
  EXPECT_TRUE(Shows(own, 3));
  EXPECT_TRUE(TakeActivityNotices().empty());

  Activity(Bytes{130, 3}.I32(kRoleOwner).U16(2));
  EXPECT_FALSE(Shows(own, 2));
  Activity(Bytes{130, 3}.I32(kRoleOwner).U16(2));  // no longer shown: no notice
  Activity(Bytes{130, 3}.I32(601).U16(1));
  EXPECT_FALSE(Shows(other, 1));
  EXPECT_EQ(TakeActivityNotices(), Strings{"你已删除光影[Glow2]"});

  // Kind 0 ends it; a man outside the scene is skipped; a cut body reads as zeros.
  Activity(Bytes{130, 0}.I32(kRoleOwner).U16(1).I32(0));
  Activity(Bytes{130, 2}.I32(777).U16(1).I32(0));
  // Short bodies are not refused here as they are for the other sub-codes: the missing effect
  // reads as 0, which shows nothing.
  Activity(Bytes{130, 2}.I32(kRoleOwner));
  Activity(Bytes{130});
  EXPECT_FALSE(Shows(own, 1));
  EXPECT_TRUE(TakeActivityNotices().empty());
}

TEST_F(ActivityRoleTest, CutBodiesAreDropped) {
  // Every payload stops before its last field is complete. The checks after the loop cover the
  // whole batch, so one side effect from any of them fails the test.
  for (const std::string& payload :
       {Bytes{22}.str(), Bytes{25, 1}.str(), Bytes{39}.str(), Bytes{70, 1}.str(), Bytes{72}.str(),
        Bytes{82}.str(), Bytes{90}.U16(1).U16(2000).U16(1).str(), Bytes{91}.str(),
        Bytes{117, 1}.str(), Bytes{118}.U16(1).U16(1).str(), Bytes{123}.I32(0).str()}) {
    EXPECT_TRUE(Dropped(payload)) << Hex(payload);
  }
  EXPECT_TRUE(TakeActivityNotices().empty());
  EXPECT_TRUE(TakeActivityCalls().empty());
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
}

}  // namespace
