/*
 * Calls the request builder and compares what it leaves in the connection's two queues with exact
 * bytes. A test fills in the fixture's link, which stands for the game state the builder reads,
 * sends something through sender_, then drains the queues with Queued() or QueuedHex(). The
 * builder keeps state between calls: the sequence value, the last walk target and the time of the
 * scene notice's mark. The order of calls inside a test is therefore part of what it checks, and
 * moving or adding a send changes later expectations.
 */
#include "net/msg_sender.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/errors.h"
#include "net/byte_helpers.h"
#include "net/check_bytes.h"
#include "net/extension_requests.h"
#include "net/net_answers.h"
#include "net/session_key.h"
#include "net_fixture.h"
#include "ui/ports/net_port.h"

namespace {

using namespace std::string_literals;
using protocol::CheckedRequest;

class MsgSenderTest : public NetFixture {
 protected:
  // The base class is constructed first, so the connection already exists when the builder is
  // created. sender_ only refers to the global object, which the base destructor frees. A test
  // that calls MsgSender.Free() itself must not touch sender_ afterwards.
  MsgSenderTest() : sender_(MsgSender.Create()) {}

  // Every queued request, priority queue first, and empties both queues.
  std::vector<std::string> Queued() {
    // The copy puts the priority queue first, so with requests in both queues the result is not in
    // sending order. Clearing both means the next call returns only what was sent since, and some
    // tests call this just to discard earlier requests.
    std::vector<std::string> out(commute_.priorityQueue.begin(), commute_.priorityQueue.end());
    out.insert(out.end(), commute_.normalQueue.begin(), commute_.normalQueue.end());
    commute_.priorityQueue.clear();
    commute_.normalQueue.clear();
    return out;
  }
  // Goes through Queued(), so it empties the queues as well; a second call in a row returns
  // nothing.
  std::vector<std::string> QueuedHex() {
    std::vector<std::string> out;
    for (const std::string& m : Queued()) out.push_back(Hex(m));
    return out;
  }

  Twb_MsgSender& sender_;
};

// Numbers go out low byte first: the whisper to 258 carries 02 01 00 00. An empty links argument
// is sent as a single 00, while six bytes of links take the place of that 00 unchanged. Command
// texts such as the chat line run to the end of the request without a length.
TEST_F(MsgSenderTest, RequestsWithoutStateAreTheirTableRows) {
  // The man action row lists these ids after its own fields: 11 for the request, the target 0x11,
  // the action byte A3, then 0x11 and 0x22 as four bytes each.
  link_.visible = {0x11, 0x22};
  // Skill 5510 is sent with flag 4 although the call passes 1, because the link overrides it.
  // Skill 100 has no entry here and keeps the 1 it was given.
  link_.skillFlags = {{5510, 4}};
  const struct {
    const char* name;
    // Runs later, in the loop and in table order, so it sees the link as set above and whatever
    // the earlier rows left in the builder.
    std::function<void()> send;
    // The one request expected, in hex, or null where the call must return quietly without
    // queueing. NPC 40000 is still sent, for instance, and 40001 is dropped.
    const char* bytes;
  } cases[] = {
      {"logout", [&] { sender_.SendLogout(); }, "05"},
      {"echo", [&] { sender_.SendEchoValue(7); }, "1A 07 00 00 00"},
      {"referrer", [&] { sender_.SendReferrer(1, 2); }, "79 01 00 00 00 07 00 00 00"},
      {"delete role", [&] { sender_.SendDeleteRole("pw", "CODE"); }, "33 01 02 70 77 43 4F 44 45"},
      {"chat", [&] { sender_.SendChat(1, "", "hi"); }, "02 01 00 68 69"},
      {"chat links", [&] { sender_.SendChat(6, std::string("\x01\x0A\x0B\x0C\x0D\x0E", 6), "x"); },
       "02 06 01 0A 0B 0C 0D 0E 78"},
      {"whisper", [&] { sender_.SendWhisper(258, "", "a"); }, "03 02 01 00 00 00 61"},
      {"talk near", [&] { sender_.SendTalkNear("", "a"); }, "04 00 61"},
      {"talk to nobody", [&] { sender_.SendTalkToIds({}, "", "a"); }, "04 00 00 61"},
      {"talk to ids",
       [&] {
         // The count 02 comes first, then each id in four bytes, then the links and the text. With
         // no ids the count is 00 and the links byte follows directly.
         sender_.SendTalkToIds({0x11, 0x22}, std::string("\x01\x0A\x0B\x0C\x0D\x0E", 6), "a");
       },
       "04 02 11 00 00 00 22 00 00 00 01 0A 0B 0C 0D 0E 61"},
      {"server address, unconnected", [&] { sender_.SendServerAddress(); }, "02 FF"},
      {"channel settings", [&] { sender_.SendChannelSettings(""); }, "2A"},
      {"special settings", [&] { sender_.SendSpecialSettings("\x01\x02"); }, "24 01 02"},
      {"item effect ack", [&] { sender_.SendItemEffectAck(); }, nullptr},
      {"point card", [&] { sender_.SendPointCard("GF1", "pw", 3); }, nullptr},
      {"group move",
       [&] {
         // A member takes eight bytes, a 4-byte id and two 2-byte coordinates, and no count
         // precedes the list.
         sender_.SendGroupMove({{5, 1, 2}});
       },
       "2E 05 00 00 00 01 00 02 00"},
      {"group position",
       [&] {
         sender_.SendGroupPosition(3, 4, 2, {{9, 5, 6}});
       },
       "07 02 03 00 04 00 02 09 00 00 00 05 00 06 00"},
      {"move notice", [&] { sender_.SendMoveNotice(3); }, "12 03"},
      {"drop item", [&] { sender_.SendDropItem(0x0102, 3, 4, 5, 6); },
       "0D 02 01 03 00 04 05 00 06 00"},
      {"bonus data", [&] { sender_.SendBonusData("ab"); }, "0D 61 62"},
      {"equip", [&] { sender_.SendEquipItem(1, 2, 3, 4); }, "15 01 02 00 03 00 04"},
      {"unequip", [&] { sender_.SendUnequipSlot(9); }, "16 09"},
      {"man action", [&] { sender_.SendManAction(0x11, 4003); },
       "11 11 00 00 00 A3 11 00 00 00 22 00 00 00"},
      {"nickname", [&] { sender_.SendNickname("nick"); }, "13 6E 69 63 6B"},
      {"select role", [&] { sender_.SendSelectRole(2, "ab"); }, "19 02 61 62"},
      {"create role", [&] { sender_.SendCreateRole(1, "c"); }, "20 01 63"},
      {"party name", [&] { sender_.SendPartyName("p"); }, "26 70"},
      {"disband", [&] { sender_.SendDisbandParty(); }, "27"},
      {"pick member", [&] { sender_.SendPartyPickMember(5); }, "28 05 00 00 00"},
      {"leave party", [&] { sender_.SendLeaveParty(); }, "29"},
      {"pick outsider", [&] { sender_.SendPartyPickOutsider(6); }, "2C 06 00 00 00"},
      {"party request", [&] { sender_.SendPartyRequest(2, 7); }, "2D 02 07 00 00 00"},
      {"menu answer", [&] { sender_.SendMenuAnswer49(1, 300); }, "31 01 2C 01 00 00"},
      {"inner power", [&] { sender_.SendInnerPower(5); }, "53 05"},
      {"martial art", [&] { sender_.SendSelectMartialArt(1, 100); }, "61 01 64 00"},
      {"martial art with a fixed flag", [&] { sender_.SendSelectMartialArt(1, 5510); },
       "61 04 86 15"},
      {"inspect", [&] { sender_.SendInspectTarget(100000001); }, "66 01 E1 F5 05"},
      {"npc pick", [&] { sender_.SendNpcPick(40000); }, "68 40 9C 00 00"},
      {"npc pick beyond 40000", [&] { sender_.SendNpcPick(40001); }, nullptr},
      {"pending action done", [&] { sender_.SendPendingActionDone(); }, "72"},
      {"gm timer", [&] { sender_.SendGmSceneTimer(9605, 0); }, "95 05 2C 01"},
      {"gm timer, other scene", [&] { sender_.SendGmSceneTimer(1234, 70000); }, "95 02 70 11"},
      {"observe 0", [&] { sender_.SendObserve(0); }, "96 00"},
      {"observe a man", [&] { sender_.SendObserve(2, 77); }, "96 02 4D 00 00 00"},
      {"observe a number", [&] { sender_.SendObserve(3, 513); }, "96 03 01 02"},
      {"martial create", [&] { sender_.SendMartialCreateCommand(4, "d"); }, "96 04 64"},
      {"daily login", [] { SendDailyLoginClaim(); }, "C1 04 02"},
      {"card refresh", [] { SendCardRefresh(); }, "C1 05"},
      {"command value", [] { SendCommandFormValue(7); }, "C1 07 01 07 00 00 00"},
      {"command value 0", [] { SendCommandFormValue(0); }, nullptr},
      {"command request", [] { SendCommandFormRequest(7, 3); }, "C1 07 02 07 00 00 00 03"},
      {"command request 0", [] { SendCommandFormRequest(0, 3); }, nullptr},
      {"point card top-up", [] { SendUsePointCard("12", "", 0); }, "78 02 00 31 32 00 00 00"},
      {"stored value card", [] { SendStoredValueCard("1", "2", 9); }, "C1 08 01 00 31 01 00 32 09"},
      {"auto compose, other kind", [] { SendAutoCompose(1, 5); },
       "C1 03 03 C3 61 2A 00 05 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    c.send();
    // Comparing the whole list also catches a row that queues a second request. Draining here
    // keeps one row's output from reaching the next.
    EXPECT_EQ(QueuedHex(), c.bytes ? std::vector<std::string>{c.bytes} : std::vector<std::string>{})
        << c.name;
  }
  // 4003 is 0x0FA3 and only its low byte, A3, is sent and played.
  EXPECT_EQ(link_.actions, std::vector<uint8_t>{0xA3});
  // The three observe rows each clear the slot of their kind, in table order. The martial create
  // row also starts with 96 but clears none.
  EXPECT_EQ(link_.clearedSlots, (std::vector<int32_t>{0, 2, 3}));
  // One mark for each of the two timer rows. Their times show the conversion: 0 becomes 300 (2C
  // 01), and 70000 is cut to its low 16 bits, 4464 (70 11).
  EXPECT_EQ(link_.gmTimerMarks, 2);
}

// The map hot key and the game master's headquarters key of the kit send their requests
// through this builder, which writes the bytes and sets the scene controller's flag.
TEST_F(MsgSenderTest, TheKitsKeyRequestsAreBuiltHere) {
  // Has to come before Reach<NetPort>() is used, since it puts the net side's answers to that port
  // in place.
  InstallNetAnswers();
  Reach<NetPort>().SendMapOpen();
  EXPECT_EQ(QueuedHex(), std::vector<std::string>{"7A"});
  // A negative time is replaced by 300 just as 0 is, and scene 9700 gets the byte 02 that scene
  // 1234 gets in the table above.
  Reach<NetPort>().SendGmSceneTimer(9700, -5);
  EXPECT_EQ(QueuedHex(), std::vector<std::string>{"95 02 2C 01"});
  EXPECT_EQ(link_.gmTimerMarks, 1);
  // From here on sender_ refers to a freed object, so the rest of the test goes through the port
  // only. The mark count staying at 1 shows that the flag is not set when there is no builder to
  // send the request.
  MsgSender.Free();
  Reach<NetPort>().SendGmSceneTimer(9605, 60);
  EXPECT_TRUE(QueuedHex().empty()) << "no builder, no request";
  EXPECT_EQ(link_.gmTimerMarks, 1);
}

// Out-of-range values must throw, unlike the null rows of the table above, which return quietly.
// The limits are those of the field: 65536 does not fit two bytes, and a text of 256 does not fit
// a length byte that ends at 255.
TEST_F(MsgSenderTest, RefusedRequestsQueueNothing) {
  const struct {
    const char* name;
    std::function<void()> send;
  } cases[] = {
      {"negative 4-byte field", [&] { sender_.SendEchoValue(-1); }},
      {"text too long for one length byte",
       [&] { sender_.SendDeleteRole(std::string(256, 'a'), ""); }},
      {"walk outside 16 bits", [&] { sender_.SendWalk(-1, 0, 1, 1); }},
      {"walk target outside 16 bits", [&] { sender_.SendWalk(0, 0, 65536, 1); }},
      {"position outside 16 bits", [&] { sender_.SetPosition(1, 70000, 0); }},
      {"pick-up outside 16 bits", [&] { sender_.SendPickUp(1, 1, 1, -5, 0); }},
      {"observe kind 11", [&] { sender_.SendObserve(11); }},
      {"observe kind 4 builds nothing", [&] { sender_.SendObserve(4); }},
      {"use item with a negative value", [&] { sender_.SendUseItem(1, 1, 0, 0, -1); }},
      {"negative command value", [] { SendCommandFormValue(-5); }},
      {"confirm with a long password",
       [&] { sender_.SendConfirmWithPassword(std::string(300, 'p'), ""); }},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(c.send(), RangeError) << c.name;
    // An exception alone is not enough: the check has to come before anything is queued, or half a
    // request could go out.
    EXPECT_TRUE(Queued().empty()) << c.name;
  }
  // The refused SetPosition must also leave the game's pending walk alone, so the range check
  // comes before that side effect.
  EXPECT_EQ(link_.pendingWalksCleared, 0);
  sender_.SendWalk(1, 1, 2, 2);  // the refused walks recorded no target
  EXPECT_EQ(Queued().size(), 1u);
}

// Only the local playback is checked. Action 4001 is aimed at the own id 42 and is not played;
// 4002 is aimed at 7 and is played as its low byte, A2.
TEST_F(MsgSenderTest, TheOwnManPlaysHisActionUnlessHeIsTheTarget) {
  link_.own.id = 42;
  sender_.SendManAction(42, 4001);
  sender_.SendManAction(7, 4002);
  EXPECT_EQ(link_.actions, std::vector<uint8_t>{0xA2});
}

TEST_F(MsgSenderTest, WalkSendsEachTargetOnceAndMarksEveryFourth) {
  // Done before the first walk so that the sender and the expected check byte work under the same
  // key.
  DeriveSessionKey("walk");
  // The values are id, map, x and y. The distance field is measured from this position, not from
  // the coordinates passed to SendWalk().
  link_.own = {1, 100, 10, 20};
  sender_.SendWalk(10, 20, 30, 40);
  sender_.SendWalk(10, 20, 30, 40);  // the same target: nothing
  auto first = Queued();
  ASSERT_EQ(first.size(), 1u);
  // One request byte, four 2-byte coordinates and the 2-byte distance make 11 bytes. The check
  // byte follows at index 11, over the sum 10 + 20 + 30 + 40 + 0 = 100.
  const std::string expected = std::string("\x06\x0A\x00\x14\x00\x1E\x00\x28\x00\x00\x00", 11);
  EXPECT_EQ(first[0].substr(0, 11), expected);  // distance 0 for the first walk
  EXPECT_EQ(uint8_t(first[0][11]), CheckByteFor(CheckedRequest::Walk, 10 + 20 + 30 + 40 + 0));
  EXPECT_EQ(first[0].size(), 12u);

  // The last walk started at (10, 20), so the offset is 3 and 4 and the distance is 5.
  link_.own = {1, 100, 13, 24};  // 5 pixels from where the last walk started
  sender_.SendWalk(13, 24, 50, 60);
  link_.own = {1, 100, 70013, 24};  // too far to measure: 20000
  sender_.SendWalk(13, 24, 51, 60);
  sender_.SendWalk(13, 24, 52, 60);
  sender_.ForgetWalkTarget();
  sender_.SendWalk(13, 24, 52, 60);  // sent again after forgetting
  // The first walk was drained earlier, so walks[0] is the second one sent and walks[2] the
  // fourth. The repeated target was never sent and does not count towards the four.
  const auto walks = Queued();
  ASSERT_EQ(walks.size(), 4u);
  // The distance starts at byte 9, after the request byte and the four coordinates.
  EXPECT_EQ(BytesToWord(walks[0].substr(9)), 5);
  EXPECT_EQ(BytesToWord(walks[1].substr(9)), 20000);
  EXPECT_EQ(walks[1].size(), 12u);
  EXPECT_EQ(walks[2].size(), 13u);  // the fourth walk of the run
  // Every other walk here ends with its check byte; the fourth has this 2 behind it.
  EXPECT_EQ(walks[2].back(), 2);
  EXPECT_EQ(walks[3].size(), 12u);
}

// A position equal to the last walk target is not sent and does not clear the pending walk. A
// different one is sent, clears it once and becomes the new target, so a walk to the same place is
// then skipped.
TEST_F(MsgSenderTest, PositionRequestsFollowTheLastWalkTarget) {
  sender_.SendWalk(1, 1, 5, 6);
  Queued();
  sender_.SetPosition(5, 6, 3);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(link_.pendingWalksCleared, 0);
  sender_.SetPosition(7, 8, 3);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Hex(sent[0].substr(0, 7)), "07 01 07 00 08 00 03");
  // The sum covers both coordinates and the last argument: 7 + 8 + 3 = 18.
  EXPECT_EQ(uint8_t(sent[0][7]), CheckByteFor(CheckedRequest::Position, 7 + 8 + 3));
  EXPECT_EQ(link_.pendingWalksCleared, 1);
  sender_.SendWalk(7, 8, 7, 8);  // the position became the walk target
  EXPECT_TRUE(Queued().empty());
}

TEST_F(MsgSenderTest, RaceWalksReportCheckpointsAndTheFinish) {
  // He stands 50 away from the intermediate point and 100 away from the finish, and both count as
  // reached.
  link_.own = {1, 6457, 1000, 1100};
  link_.race = {2, 4, true};
  link_.checkpoints[{2, 4}] = {1050, 1100, 3};  // an intermediate point
  link_.checkpoints[{2, 5}] = {1000, 1000, 0};  // the finish line
  // Checks and removes the ordinary walk request, leaving only the race requests. Each call needs
  // a new tx, because a repeated target sends nothing and at(0) would throw.
  const auto walkThenRace = [&](int32_t tx) {
    sender_.SendWalk(1000, 1100, tx, 1300);
    auto sent = QueuedHex();
    EXPECT_EQ(sent.at(0).substr(0, 2), "06");
    sent.erase(sent.begin());
    return sent;
  };
  // The 9B 2D report holds start and target: E8 03 is 1000, 4C 04 is 1100, B0 04 is 1200 and 14 05
  // is 1300. It goes out twice while the race runs. 9B 2C then names the point reached, 4, and the
  // race moves on to 5.
  EXPECT_EQ(walkThenRace(1200),
            (std::vector<std::string>{"9B 2D E8 03 4C 04 B0 04 14 05",
                                      "9B 2D E8 03 4C 04 B0 04 14 05", "9B 2C 04 00"}));
  EXPECT_EQ(link_.race.checkpoint, 5);
  EXPECT_EQ(walkThenRace(1201),
            (std::vector<std::string>{"9B 2D E8 03 4C 04 B1 04 14 05",
                                      "9B 2D E8 03 4C 04 B1 04 14 05", "9B 2B"}));
  EXPECT_FALSE(link_.race.racing);
  // With the race over one report remains, since the man is still on map 6457. On map 6458, below,
  // even that one is gone.
  EXPECT_EQ(walkThenRace(1202), (std::vector<std::string>{"9B 2D E8 03 4C 04 B2 04 14 05"}));
  EXPECT_EQ(link_.notices, (std::vector<std::string>{"请前往下一点", "已到达终点"}));
  link_.own.map = 6458;
  EXPECT_TRUE(walkThenRace(1203).empty());
}

// The counter advances before use, so the five requests carry one to five steps. Where the value
// sits differs by request, and so does what the check byte covers: the scene requests leave out
// their last argument, 5, and the item request its trailing 9.
TEST_F(MsgSenderTest, SequencedRequestsCarryTheNextValueAndTheirCheckByte) {
  DeriveSessionKey("seq!");
  // Unsigned 32-bit, so the multiples below wrap at the width of the field they are packed into.
  const uint32_t step = protocol::kSequenceStep;
  sender_.SendSceneChanged(0x0102, 3, 4, 5);
  sender_.ChangeScene(0x0102, 3, 4, 5);
  sender_.SendUseItem(7, 8, 1, 2, 9);
  sender_.SendGroupSceneChange(0x0102, 5, {{9, 10, 11}});
  sender_.SendConfirmWithPassword("PW", "C");
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 5u);
  // Returns char so that the byte can be appended to a std::string with +.
  const auto check = [](CheckedRequest r, int64_t sum) { return char(CheckByteFor(r, sum)); };
  EXPECT_EQ(sent[0], std::string("\x08", 1) + PackLong(step) + "\x02\x01\x03\x00\x04\x00\x05"s +
                         check(CheckedRequest::SceneChanged, step + 0x0102 + 3 + 4));
  EXPECT_EQ(sent[1], "\x5D\x02\x01\x03\x00\x04\x00\x05"s + PackLong(2 * step) +
                         check(CheckedRequest::ChangeScene, 2 * step + 0x0102 + 3 + 4));
  // The final value follows the check byte and is not in its sum, which takes in only the sequence
  // value, 7 and 8.
  EXPECT_EQ(sent[2], "\x0B\x07\x00\x08\x00\x01\x02"s + PackLong(3 * step) +
                         check(CheckedRequest::UseItem, 3 * step + 7 + 8) + PackLong(9));
  EXPECT_EQ(sent[3], "\x2F"s + PackLong(4 * step) + "\x02\x01\x05"s +
                         check(CheckedRequest::GroupSceneChange, 4 * step + 0x0102 + 5) +
                         PackLong(9) + "\x0A\x00\x0B\x00"s);
  // This request has a sequence value but no check byte. The literal is split because \x01C would
  // be read as one hex escape.
  EXPECT_EQ(sent[4], "\x67"s + PackLong(5 * step) +
                         "\x02PW\x01"
                         "C");
  sender_.SetSequence(0);
  // NextSequence() adds the step and returns the result; GetSequence() reads it without advancing.
  EXPECT_EQ(sender_.NextSequence(), step);
  EXPECT_EQ(sender_.GetSequence(), step);
}

// The limit must be exceeded, not just met: at exactly 1800000 ms the notice still has 13 bytes,
// and one millisecond later it gains a final 1. An unmarked notice does not restart the wait, but
// the marked one does, so the fourth is short again.
TEST_F(MsgSenderTest, TheSceneNoticeAddsItsMarkAfterHalfAnHour) {
  sender_.SendSceneChanged(1, 1, 1, 1);
  clock_.Advance(1800000);
  sender_.SendSceneChanged(1, 1, 1, 1);
  clock_.Advance(1);
  sender_.SendSceneChanged(1, 1, 1, 1);
  sender_.SendSceneChanged(1, 1, 1, 1);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[1].size(), 13u);
  EXPECT_EQ(sent[2].size(), 14u);
  EXPECT_EQ(sent[2].back(), 1);
  EXPECT_EQ(sent[3].size(), 13u);
}

TEST_F(MsgSenderTest, FieldActionsOfGameMastersNeedBattleType6) {
  Twb_MsgSender::FieldAction action;
  action.opponent = 100000005;
  action.opponentIsMan = 0;
  action.battleKind = 4;
  action.battleType = 5;
  action.ground = 0x01020304;
  action.random = 77;
  link_.own.id = 100;
  sender_.SendFieldAction(action);
  // The dropped action uses up no sequence value: the next one sent still carries the first step.
  EXPECT_TRUE(Queued().empty());
  action.battleType = 6;
  sender_.SendFieldAction(action);
  link_.own.id = 401;
  action.battleType = 5;
  action.eventNumber = 12;
  action.extra = 3;
  sender_.SendFieldAction(action);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Hex(sent[0].substr(0, 27)),
            "30 05 E1 F5 05 01 00 00 04 00 06 04 03 02 01 4D 00 00 00 00 00 00 00 " +
                Hex(PackLong(protocol::kSequenceStep)));
  // The check byte follows the sequence value and covers that value, the battle type 6 and the
  // ground.
  EXPECT_EQ(uint8_t(sent[0][27]),
            CheckByteFor(CheckedRequest::FieldAction, protocol::kSequenceStep + 6 + 0x01020304));
  EXPECT_EQ(Hex(sent[1].substr(0, 5)), "30 00 00 00 00");  // an event battle has no opponent
  // Event number 12 and extra 3 take two bytes each, just before the sequence value.
  EXPECT_EQ(Hex(sent[1].substr(19, 4)), "0C 00 03 00");
}

// Spaces are removed and letters lowered in names, passwords and the version. For a login the
// digits of the name are padded to eight, so " Ab C1 " becomes abc00000001, and a name of digits
// only gets the link's prefix. The password requests do not pad the name.
TEST_F(MsgSenderTest, LoginAndPasswordsAreSentInTheServersForm) {
  link_.prefix = "qq";
  link_.version = "1.0 B";
  sender_.SendLogin(" Ab C1 ", "Pass Word");
  sender_.SendLogin("123", "x");
  sender_.SendSetPassword("A B", "C d");
  sender_.SendChangePassword("O", "N ew", "T");
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 4u);
  // The s suffix keeps the zero bytes inside the literals. The text stands in its own literal
  // because a letter such as a or b right after \x00 would be read as part of the escape.
  EXPECT_EQ(sent[0],
            "\x01\x00\x0B\x00"s + "abc00000001" + "\x08\x00"s + "password" + "\x04\x00"s + "1.0b");
  EXPECT_EQ(sent[1], "\x01\x00\x0A\x00"s + "qq00000123" + "\x01\x00"s + "x" + "\x04\x00"s + "1.0b");
  EXPECT_EQ(sent[2], "\x58\x02\x00"s + "ab" + "\x02\x00"s + "cd");
  EXPECT_EQ(sent[3], "\x14\x01\x00"s + "o" + "\x03\x00"s + "new" + "\x01\x00"s + "t");
}

TEST_F(MsgSenderTest, TheClientReportCarriesTheProofOfTheKeyAndTheServerNumber) {
  DeriveSessionKey("prf!");
  link_.serverNumber = 3001;
  sender_.SendClientReport();
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  // The proof is a single byte computed from the key in use now, so the key must not change
  // between sending and this line.
  EXPECT_EQ(sent[0], "\x18"s + PackLong(201) +
                         char(protocol::ClientReportProof(CurrentSessionKey())) + PackLong(5) +
                         PackLong(3001));
}

// Kind 3 fills in the sequence value and a check byte over sequence, tag and 0x0203. The table's
// row for kind 1 has the same length but five zero bytes in their place.
TEST_F(MsgSenderTest, AutoComposeOfTheAssistantIsSequenced) {
  DeriveSessionKey("auto");
  SendAutoCompose(3, 0x0203);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  const uint32_t step = protocol::kSequenceStep;
  EXPECT_EQ(sent[0], "\xC1\x03\x03"s + PackLong(protocol::kAutoComposeTag) + "\x03\x02"s +
                         PackLong(step) +
                         char(CheckByteFor(CheckedRequest::AutoCompose,
                                           step + protocol::kAutoComposeTag + 0x0203)));
}

TEST_F(MsgSenderTest, PointsNoticeGoesToTheMessageLog) {
  link_.points = 120;
  sender_.ShowPointsNotice();
  // The 12 in front is the log channel, which the test link joins to the text.
  EXPECT_EQ(link_.logLines,
            std::vector<std::string>{"12:系统讯息: 剩下点数:120    可玩期限：永久免费"});
  EXPECT_TRUE(Queued().empty());
}

TEST_F(MsgSenderTest, RequestsNeedAConnection) {
  // commute_ refers to the freed connection from here on, so Queued() cannot be used in this test
  // any more.
  Commute.Free();
  EXPECT_THROW(sender_.SendLogout(), std::logic_error);
}

}  // namespace
