/*
 * Feeds message 190 bodies, sub-code byte first, to HandleMisc190 and checks the results: notices
 * told, requests sent, port calls, bag contents and stored globals. Recorder classes answer for
 * the UI ports and append to one list held by the fixture, from which a test reads the calls in
 * order. Notices and requests are drained when taken, so anything a step leaves untaken turns up
 * in the next check. A short body raises RangeError out of HandleMisc190, while DispatchLogged
 * turns the same failure into a log line.
 */
#include "handlers/families/misc_190.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/items/gun_load.h"
#include "windows/items/item_form.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

// One list for the several recorders keeps calls to different ports in the order they came, which
// a list per port would lose.
struct Misc190Record {
  Strings calls;
};

class LoversRecorder : public MenPort, public KitPort {
 public:
  explicit LoversRecorder(Misc190Record& r) : r_(r) {}
  void ShowHeart(int32_t man) override { r_.calls.push_back("ShowHeart " + std::to_string(man)); }
  void JoinLovers(int32_t a, int32_t b) override {
    r_.calls.push_back("JoinLovers " + std::to_string(a) + " " + std::to_string(b));
  }
  void PartLovers(int32_t a, int32_t b) override {
    r_.calls.push_back("PartLovers " + std::to_string(a) + " " + std::to_string(b));
  }
  void SetLoveFlag(bool on) override { r_.calls.push_back(on ? "LoveFlag on" : "LoveFlag off"); }

 private:
  // Refers to the fixture's record and owns nothing, so the record must outlive the recorder,
  // which is handed over by unique_ptr.
  Misc190Record& r_;
};

class StudyFormsRecorder : public SkillsPort {
 public:
  explicit StudyFormsRecorder(Misc190Record& r) : r_(r) {}
  // Keeps the number of entries alone; a test using this recorder cannot tell which ids were
  // listed or what text came with them.
  void OpenCopyBook(const std::vector<CopyBookEntry>& entries, const std::string&) override {
    r_.calls.push_back("OpenCopyBook " + std::to_string(entries.size()));
  }

 private:
  Misc190Record& r_;
};

// Writes payloads down byte for byte, length or count bytes included. SetUp does not install it,
// so a test that needs it must layer it itself.
class RefusedMailRecorder : public ChatPort {
 public:
  explicit RefusedMailRecorder(Misc190Record& r) : r_(r) {}
  void OpenRefusedMailList(const std::string& names) override {
    r_.calls.push_back("OpenRefusedMailList " + names);
  }
  void RefusedMailResult(const std::string& payload) override {
    r_.calls.push_back("RefusedMailResult " + payload);
  }

 private:
  Misc190Record& r_;
};

class Misc190Test : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // A single recorder answers for both ports, so its calls land in the list whichever of the two
    // interfaces the handler goes through.
    LayerAnswer<MenPort, KitPort>(std::make_unique<LoversRecorder>(rec));
    LayerAnswer<SkillsPort>(std::make_unique<StudyFormsRecorder>(rec));
  }
  static std::string Sub(uint8_t sub) { return std::string(1, char(sub)); }
  // A piece of an item defined as an ordinary bag item.
  static void Give(uint16_t id, uint16_t value = 0, uint8_t variant = 0) {
    // An id is defined at its first use and not again, so a test may give several pieces of the
    // same item. The ASSERT below leaves Give alone on failure, not the calling test.
    if (ItemIndexOf(id) == 0) DefineTestItem({.id = id, .kind = 1});
    ASSERT_TRUE(wb_Role1->AddItem(id, value, variant, 0)) << id;
  }

  Misc190Record rec;
};

// A body of just the sub-code is an empty book: a notice, no window. Two 16-bit ids give a window
// of 2 entries and one request, counted over both calls. With no bytes at all there is no sub-code
// to read, hence the RangeError.
TEST_F(Misc190Test, AnEmptyCopyBookIsToldAndOpensNothing) {
  HandleMisc190(Sub(1));
  EXPECT_EQ(TakeNotices(), Strings{"未记录武功无法开启抄本"});
  EXPECT_TRUE(rec.calls.empty());
  HandleMisc190(Bytes{1}.U16(1001).U16(1002).str());
  EXPECT_EQ(rec.calls, Strings{"OpenCopyBook 2"});
  EXPECT_EQ(TakeRequests(), Strings{"24 05 02"});
  EXPECT_THROW(HandleMisc190(""), RangeError);
}

// A copy book cut inside an id, or before its sub-code: the tick's guard drops it with one
// error-log line; no window opens, nothing is told or sent.
TEST_F(Misc190Test, ACopyBookCutInsideAnIdIsDroppedWithOneLogLine) {
  const std::string whole = Bytes{1}.U16(1001).U16(1002).str();
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // The whole body is 1 + 2 + 2 = 5 bytes. Cut 0 has no sub-code, cut 2 ends inside the first id
  // and cut 4 inside the second, after one id that could be read whole.
  const size_t cuts[] = {0, 2, 4};
  for (size_t cut : cuts) DispatchLogged(190, whole.substr(0, cut));
  // The name is taken while the log is still open and the file read after closing, so the check
  // relies neither on ErrorLogFile surviving the close nor on unwritten lines.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(size_t(std::count(log.begin(), log.end(), '\n')), std::size(cuts)) << log;
  EXPECT_EQ(log.find("message 190, first byte 1 (2 bytes) dropped") != std::string::npos, true)
      << log;
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

// The expected counts agree with loaded = value >> 10 and remaining = (value >> 2) & 0xFF: 0x0C14
// gives 3 and 5. Free room is capacity less loaded, 8 - 3 = 5. The bullet is used up, and the gun
// still counts once because its old piece is exchanged for one with the new value.
TEST_F(Misc190Test, LoadingAGunReportsTheCountsAndSwapsTheGunPieces) {
  Give(58214, 0, 200);
  Give(1000);
  Give(1001);
  GunList.Create().guns = {GunEntry{.id = 1000, .capacity = 8}, GunEntry{.id = 1001}};
  // With 1 selected it is guns[0] that changes and guns[1] that keeps its value of 0.
  GunList->selected = 1;
  HandleMisc190(Bytes{9}.U16(1000).U16(0x0C14).U8(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"装弹成功 目前剩余弹发5 已装过弹发3"});
  EXPECT_EQ(wb_Role1->CountItemById(58214), 0);
  EXPECT_EQ(wb_Role1->CountItemById(1000), 1);
  // A reference into the guns vector, read again after the later messages; it holds as long as the
  // vector is not refilled or grown.
  const GunEntry& gun = GunList->guns[0];
  EXPECT_EQ(gun.value, 0x0C14);
  EXPECT_EQ(gun.remaining, 5);
  EXPECT_EQ(gun.loaded, 3);
  EXPECT_EQ(gun.freeSpace, 5);
  EXPECT_EQ(GunList->guns[1].value, 0);
  // Unloading gives the bullet back; more loaded than the gun holds drops the message after
  // the gun's pieces and record followed the server, leaving the free room as it was.
  GunList->guns[0].capacity = 2;
  // 0x4C14 >> 10 is 19, so a capacity of 2 would leave 2 - 19 = -17. The throw comes late in the
  // handling, which is why the notice and the bag changes below are still expected.
  EXPECT_THROW(HandleMisc190(Bytes{10}.U16(1000).U16(0x4C14).U8(0).str()), RangeError);
  EXPECT_EQ(TakeNotices(), Strings{"取弹成功 目前剩余弹发5 已装过弹发19"});
  EXPECT_EQ(wb_Role1->CountItemById(58214), 1);
  EXPECT_EQ(wb_Role1->CountItemById(1000), 1);
  // Collects the value of each piece with the gun's id; comparing the whole list shows both that
  // the new value arrived and that the 0x0C14 piece went.
  Strings held;
  for (const auto& piece : wb_Role1->bags[size_t(ItemBagOf(1000))])
    if (piece.id == 1000) held.push_back(std::to_string(piece.value));
  EXPECT_EQ(held, Strings{std::to_string(0x4C14)}) << "the old gun piece left";
  EXPECT_EQ(gun.value, 0x4C14);
  EXPECT_EQ(gun.remaining, 5);
  EXPECT_EQ(gun.freeSpace, 5);
  // Without a chosen gun only the bullet moves.
  GunList->selected = 3;
  // The list has two guns, so a selection of 3 matches none: the bullet is consumed but the record
  // keeps 0x4C14 although the message carries 0.
  HandleMisc190(Bytes{9}.U16(1000).U16(0).U8(0).str());
  EXPECT_EQ(wb_Role1->CountItemById(58214), 0);
  EXPECT_EQ(gun.value, 0x4C14);
}

TEST_F(Misc190Test, ALoveRequestIsRefusedInTheFixedOrderOrAsked) {
  AddPlayer(11, "张三");
  struct Case {
    int32_t follower;
    int16_t unconscious;
    uint16_t cart;
    const char* notice;
  };
  // Each row clears the reason the row before was refused for and leaves the later ones set, which
  // proves the order: companion, then unconscious, then carriage. A condition of 40 counts as
  // unconscious, 30 does not.
  const Case refusals[] = {
      {1, 40, 3, "张三邀你恩爱，但你身边携带非相关者"},
      {0, 40, 3, "张三邀你恩爱，但你昏迷中"},
      {0, 30, 3, "张三邀你恩爱，但你在马车上"},
  };
  ItemForm.Create();
  for (const Case& c : refusals) {
    wb_Role1->bags[3][0].id = c.follower ? 47037 : 0;  // escort goods go with the role
    // The piece is written straight into the slot, so the bag length has to be set by hand; rows
    // with follower 0 empty the bag again.
    wb_Role1->bagLen[3] = c.follower;
    wb_Role1->conditions[9] = c.unconscious;
    wb_Role1->FGetOnCartID = c.cart;
    HandleMisc190(Bytes{11}.U32(11).str());
    EXPECT_EQ(TakeNotices(), Strings{c.notice});
    EXPECT_EQ(TakeRequests(), Strings{"A3 0A 02"});
  }
  // A refusal for an absent requester names nobody.
  HandleMisc190(Bytes{11}.U32(99).str());
  EXPECT_EQ(TakeNotices(), Strings{"邀你恩爱，但你在马车上"});
  // Throws away the refusal just sent, so that the last check sees the acceptance alone.
  TakeRequests();
  wb_Role1->FGetOnCartID = 0;
  HandleMisc190(Bytes{11}.U32(11).str());
  EXPECT_TRUE(TakeNotices().empty());
  // The form carries the requester's id; nothing is sent until it is confirmed, and then the last
  // byte is 01 instead of the refusal's 02.
  ASSERT_EQ(TimedOKCancelForm->NumberValue, 11);
  TimedOKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Strings{"A3 0A 01"});
}

TEST_F(Misc190Test, LoveActionsStopAtACarriageOrAShipOutOfReach) {
  Twb_Man& a = AddMan(11, "A");
  AddMan(12, "B");
  // Records of 9 bytes: two ids and an action. Action 2 joins the pair, and action 1 shows a heart
  // on the first id, here 12.
  const std::string actions = Bytes{15}.U32(11).U32(12).U8(2).U32(12).U32(11).U8(1).str();
  wb_Role1->FGetOnCartID = 5;
  HandleMisc190(actions);
  EXPECT_TRUE(rec.calls.empty());
  wb_Role1->FGetOnCartID = 0;
  a.shipFlag = 1;
  HandleMisc190(actions);
  EXPECT_TRUE(rec.calls.empty()) << "A is at sea and the own role is not";
  a.shipFlag = 0;
  HandleMisc190(actions);
  EXPECT_EQ(rec.calls, (Strings{"JoinLovers 11 12", "ShowHeart 12"}));
  rec.calls.clear();
  // A cut last record is dropped after the whole ones were applied.
  EXPECT_THROW(HandleMisc190(Bytes{15}.U32(500).U32(12).U8(3).U32(11).str()), RangeError);
  EXPECT_EQ(rec.calls, (Strings{"LoveFlag off", "PartLovers 500 12"}));
}

TEST_F(Misc190Test, ASearchResultIsStoredAndToldByWhereThePersonIs) {
  AddPlayer(11, "张三");
  wb_NowTime = 777;
  struct Case {
    uint16_t map;
    int32_t storedX;
    const char* notice;
  };
  // Overseas the map and time are stored as usual, but x becomes -2000 instead of the 40 sent. The
  // farming areas have their own wording and keep the sent x.
  const Case cases[] = {
      {10200, -2000, "你已成功找到张三行踪  但此人正在海外 位置将不会显示于地图"},
      {9504, 40, "你已成功找到张三行踪  此人正在恒山的耕种区"},
      {9520, 40, "你已成功找到张三行踪  此人正在扬州小镇的耕种区"},
      {1000, 40, "你已成功找到张三行踪  位置将显示于地图(用绿点表示)"},
  };
  for (const Case& c : cases) {
    HandleMisc190(Bytes{17}.U32(11).U16(c.map).I32(40).I32(50).str());
    EXPECT_EQ(TakeNotices(), Strings{c.notice}) << c.map;
    EXPECT_EQ(SceneCtrl->foundPerson.map, c.map);
    EXPECT_EQ(SceneCtrl->foundPerson.x, c.storedX);
    EXPECT_EQ(SceneCtrl->foundPerson.time, 777u);
  }
  // Id 0 means nobody was found, and the body may end there: map and point are not read.
  HandleMisc190(Bytes{17}.U32(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"搜寻不到此人的下落"});
  EXPECT_THROW(HandleMisc190(Bytes{17}.U32(11).U16(1).I32(-1).I32(0).str()), RangeError);
}

TEST_F(Misc190Test, TheRefusedMailListOpensAndHearsItsResults) {
  LayerAnswer<ChatPort>(std::make_unique<RefusedMailRecorder>(rec));
  // The count byte is added apart from the text because "\x02ab" would be read as one hex escape,
  // the letters being hex digits.
  HandleMisc190(Sub(4) + '\x02' + "ab");
  HandleMisc190(Sub(5) + "\x01\x01");
  EXPECT_EQ(rec.calls, (Strings{std::string("OpenRefusedMailList \x02") + "ab",
                                "RefusedMailResult \x01\x01"}));
}

// Man 11 exists, so the refusal comes from the sign of the id and not from an absent man. Both
// places of a love action are tried, since each id is checked.
TEST_F(Misc190Test, NegativeIdsOfLoveActionsAndSearchesAreRefused) {
  AddMan(11, "A");
  EXPECT_THROW(HandleMisc190(Bytes{15}.I32(-11).U32(11).U8(2).str()), RangeError);
  EXPECT_THROW(HandleMisc190(Bytes{15}.U32(11).I32(-11).U8(2).str()), RangeError);
  EXPECT_THROW(HandleMisc190(Bytes{17}.I32(-11).U16(1).I32(2).I32(3).str()), RangeError);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Misc190Test, TheChildQuestionAndItsAnswers) {
  AddPlayer(11, "张三");
  HandleMisc190(Sub(13));
  ASSERT_EQ(TimedOKCancelForm->Prompt, "是否要小孩？");
  TimedOKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), Strings{"A3 0C 02"});
  HandleMisc190(Bytes{14}.U32(11).U8(1).str());
  HandleMisc190(Bytes{14}.U32(11).U8(0).str());
  // Nobody with id 12 was added, so this answer is passed over; the two notices below belong to
  // 11, who says yes with 1 and no with 0.
  HandleMisc190(Bytes{14}.U32(12).U8(1).str());
  EXPECT_EQ(TakeNotices(), (Strings{"张三回答要小孩", "张三回答不要小孩"}));
}

// The refused-mail list the server keeps opens the contact window on it; the answer to a change
// goes to the window.
TEST_F(Misc190Test, TheRefusedMailListAndItsAnswerReachTheContactWindow) {
  struct Contacts : public ChatPort {
    explicit Contacts(Misc190Record& r) : r_(r) {}
    void OpenRefusedMailList(const std::string& names) override {
      r_.calls.push_back("OpenRefusedMailList " + names);
    }
    void RefusedMailResult(const std::string& payload) override {
      r_.calls.push_back("RefusedMailResult " + payload);
    }
    Misc190Record& r_;
  };
  LayerAnswer<ChatPort>(std::make_unique<Contacts>(rec));
  HandleMisc190(Sub(4) + '\x03' + "Bob");
  HandleMisc190(Sub(5) + "\x01ok");
  EXPECT_EQ(rec.calls,
            (Strings{std::string("OpenRefusedMailList \x03") + "Bob", "RefusedMailResult \x01ok"}));
}

TEST_F(Misc190Test, ListedEventItemsLeaveTheBags) {
  Give(58190);
  Give(58190);
  Give(33728);
  Give(58195);
  // The body names no items, so the ids to remove are the handler's own. Both pieces of 58190 go,
  // not just the first, and 58195 stays.
  HandleMisc190(Sub(2));
  EXPECT_EQ(wb_Role1->CountItemById(58190), 0);
  EXPECT_EQ(wb_Role1->CountItemById(33728), 0);
  EXPECT_EQ(wb_Role1->CountItemById(58195), 1);
}

TEST_F(Misc190Test, EveryCaseCutShortIsDroppedAndLogged) {
  const std::string whole[] = {
      Bytes{9}.U16(1).U16(2).U8(3).str(),
      Bytes{11}.U32(11).str(),
      Bytes{12}.U32(11).U8(2).str(),
      Bytes{14}.U32(11).U8(1).str(),
      Bytes{15}.U32(11).U32(12).U8(2).str(),
      Bytes{16}.U16(3).str(),
      Bytes{17}.U32(11).U16(1).I32(2).I32(3).str(),
      Bytes{51}.U16(1).U16(2).U8(3).str(),
  };
  for (const std::string& message : whole) {
    // Starts at 2 so that at least one byte follows the sub-code, and stops one short of the full
    // length. The 6-byte body of sub-code 9, for example, is cut at 2, 3, 4 and 5.
    for (size_t cut = 2; cut < message.size(); ++cut) {
      EXPECT_THROW(HandleMisc190(message.substr(0, cut)), RangeError)
          << int(uint8_t(message[0])) << " cut at " << cut;
    }
  }
  // Through the tick's guard the drop is logged, and nothing is raised.
  EXPECT_NO_THROW(DispatchLogged(190, Bytes{9}.U16(1).str()));
}

}  // namespace
