// The scripted server's check of the client's requests: the requests the client's builders
// write pass it, the same requests with a wrong check byte or cut short do not, and requests
// that stray from their layout are refused with the reason.
#include "tools/test_server/request_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/battle_wire.h"
#include "net/check_bytes.h"
#include "net/extension_requests.h"
#include "net/msg_sender.h"
#include "net/session_key.h"
#include "net/tests/net_fixture.h"
#include "tests/support/bytes.h"
#include "tools/test_server/request_layouts.h"

namespace {

// The eight bytes all differ, so taking the wrong ones or reading them in the wrong order shows in
// the two values the catch game test works out from them.
constexpr std::array<uint8_t, 8> kIdentity = {0xD0, 0x07, 0x03, 0x00, 5, 17, 0x2A, 0x9C};

// Builds requests with the client's own sender and hands them to the server's checker. Both sides
// work from the same session key and identity, so a fault comes from the request and not from a
// mismatch in the set-up.
class RequestCheckerTest : public NetFixture {
 protected:
  RequestCheckerTest() : sender_(MsgSender.Create()) {
    // The key has to be in place before a builder writes a request, because Fault reads
    // CurrentSessionKey() when it is called and must find the key the check bytes were made with.
    DeriveSessionKey("\x10\x20\x30\x40");
    // The same identity is the default argument of Fault, so a test that says nothing about it
    // checks with what the link holds.
    link_.identity = kIdentity;
  }

  // The one request the last send queued; empty (and a failure) when it queued another count.
  std::string TakeOne() {
    // Which of the two queues a builder picks does not matter here: both are joined, the priority
    // queue first, and the count is taken over the two together.
    std::vector<std::string> all(commute_.priorityQueue.begin(), commute_.priorityQueue.end());
    all.insert(all.end(), commute_.normalQueue.begin(), commute_.normalQueue.end());
    // Both queues are emptied before the count is judged, so a send that queued too much cannot
    // spill into the next case of a table.
    commute_.priorityQueue.clear();
    commute_.normalQueue.clear();
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function returning void.
    // The caller gets an empty string instead and has to stop on it before indexing.
    EXPECT_EQ(all.size(), 1u);
    return all.size() == 1 ? all[0] : std::string();
  }

  // Makes a new RequestChecker for every call, so no sequence value is remembered and the same
  // request can be asked about several times in one test. Tests of replayed requests need a
  // checker of their own that lives on between the calls.
  std::optional<std::string> Fault(const std::string& message,
                                   const std::array<uint8_t, 8>& identity = kIdentity) {
    return RequestChecker().Fault(message, CurrentSessionKey(), identity);
  }

  // A reference to the sender that MsgSender.Create() gives; the fixture does not own it.
  Twb_MsgSender& sender_;
};

// Tries each request three ways: as the builder wrote it, with one bit of its check byte flipped,
// and cut off right before that byte. The first must pass, or the two refusals would prove nothing
// about the check byte.
TEST_F(RequestCheckerTest, CheckedRequestsOfTheBuildersPassAndAWrongOrMissingCheckByteFails) {
  link_.own = {.id = 5, .map = 1001, .x = 300, .y = 400};
  const struct {
    const char* name;
    // Called only inside the loop, one case at a time, so that TakeOne finds the request of this
    // case alone in the queues.
    std::function<void()> send;
    // Counted from 0 at the code byte. The escort receipt's 1 is thus the byte right after the
    // code, and the walk's 11 is the twelfth byte of the request.
    size_t checkAt;  // the place of the check byte in the request
  } cases[] = {
      {"walk", [&] { sender_.SendWalk(10, 20, 30, 40); }, 11},
      {"position", [&] { sender_.SetPosition(50, 60, 3); }, 7},
      {"scene changed", [&] { sender_.SendSceneChanged(1001, 70, 80, 2); }, 12},
      {"change scene", [&] { sender_.ChangeScene(1002, 90, 100, 1); }, 12},
      {"group scene change",
       [&] { sender_.SendGroupSceneChange(1003, 4, {{.id = 7, .x = 1, .y = 2}}); }, 8},
      {"use item", [&] { sender_.SendUseItem(20001, 3, 1, 2, 9); }, 11},
      {"pick up", [&] { sender_.SendPickUp(20002, 5, 1, 310, 410); }, 10},
      {"field action",
       [&] {
         sender_.SendFieldAction(
             {.opponent = 20002, .battleKind = 4, .battleType = 1, .ground = 77, .random = 1234});
       },
       27},
      {"automatic composition", [] { SendAutoCompose(3, 512); }, 13},
      {"bank withdrawal", [&] { sender_.SendBankMoney(1, 500); }, 10},
      {"bank remittance", [&] { sender_.SendBankRemit(500, "Bob"); }, 10},
      {"bank item", [&] { sender_.SendBankItem(1, 20001, 2, 3, 4); }, 13},
      {"auction bid", [&] { sender_.SendAuctionBid(1, 900); }, 6},
      {"auction offer", [&] { sender_.SendAuctionOffer(1, 20001, 2, 3, 4, 900); }, 12},
      {"escort delivery", [&] { sender_.SendEscortDeliver(20001, 2, 3); }, 10},
      {"escort receipt", [&] { sender_.SendEscortReceive("abc"); }, 1},
      {"post job", [&] { sender_.SendPostJob(1, 66); }, 10},
      {"post delivery", [&] { sender_.SendPostDeliver(20001, 2, 3); }, 10},
      {"work action", [&] { sender_.SendWorkAction(1, 2, 3, 4, 5, 6); }, 13},
      {"work spot", [&] { sender_.SendWorkSpot(1, 2, 3, 4, 5); }, 12},
      {"use force", [&] { sender_.SendUseForce(10); }, 6},
      {"use force with a value", [&] { sender_.SendUseForce(10, 33); }, 6},
      {"compose", [&] { sender_.SendCompose(12, 1, 2, 3); }, 7},
      {"compose by recipe", [&] { sender_.SendComposeRequest(3, 12); }, 8},
      {"mini-game result", [&] { sender_.SendMiniGameResult(6, 10); }, 7},
      {"face change", [&] { sender_.SendFaceChange(1, 2, 3); }, 7},
      {"npc service", [&] { sender_.SendNpcService(42); }, 7},
      {"headquarters step", [&] { sender_.SendHeadquartersStep1(); }, 6},
      {"headquarters command", [&] { sender_.SendHeadquartersCommand(); }, 6},
      {"paid rest", [&] { sender_.SendPaidRestStart(); }, 6},
      {"item proof", [&] { sender_.SendItemProof5(); }, 6},
      {"overnight rest", [&] { sender_.SendRestConfirm(); }, 5},
      {"event run",
       [&] {
         sender_.SendEventRun(7, -1, {1, 2}, {3});
       },
       13},
      {"event answer", [&] { sender_.SendEventAnswer(5, 6); }, 13},
      {"advanced work", [&] { sender_.SendAdvancedWork({.step = 1, .kind = 2, .a = 3}); }, 15},
      {"advanced work from the cursor",
       [&] { sender_.SendAdvancedWork({.step = 1, .kind = 2}, 32); }, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    const std::string request = TakeOne();
    // Guards the index below: a request shorter than the table says, or the empty string of a
    // failed TakeOne, ends the test here instead of being read past its end.
    ASSERT_GT(request.size(), c.checkAt);
    EXPECT_EQ(Fault(request), std::nullopt) << Hex(request);
    std::string wrong = request;
    // Flipping the lowest bit gives a different value whatever the byte was, for example 0x40
    // becomes 0x41 and 0x41 becomes 0x40, while the length and the other bytes stay as they were.
    wrong[c.checkAt] = char(uint8_t(wrong[c.checkAt]) ^ 0x01);
    const std::optional<std::string> fault = Fault(wrong);
    // Fatal because the next line dereferences the optional. As in the other tables, a fatal
    // failure leaves the whole test, so the cases after it do not run.
    ASSERT_TRUE(fault) << Hex(wrong);
    // Looks for the reason too, as a refusal on other grounds, such as a wrong length, would not
    // show that the check byte was compared.
    EXPECT_NE(fault->find("check byte"), std::string::npos) << *fault;
    // Keeps the bytes 0 to checkAt - 1. For the escort receipt only the code byte is left. The
    // wording of the reason is not tested here.
    EXPECT_TRUE(Fault(request.substr(0, c.checkAt))) << "cut before its check byte";
  }
}

// Covers builders whose requests carry no check byte, so there is no byte to spoil. It asks
// instead that the checker has a layout for the request and that the request fits it.
TEST_F(RequestCheckerTest, RequestsOfTheBuildersWithoutACheckByteFitTheirLayouts) {
  link_.visible = {0x11, 0x22};
  // Stands outside the table because the rebirth case captures it by reference and reads it only
  // when the loop calls the builder.
  const uint8_t attributes[7] = {1, 2, 3, 4, 5, 6, 7};
  const struct {
    const char* name;
    std::function<void()> send;
  } cases[] = {
      {"login", [&] { sender_.SendLogin("Hero", "Secret"); }},
      {"set password", [&] { sender_.SendSetPassword("pw", "code"); }},
      {"change password", [&] { sender_.SendChangePassword("a", "b", "c"); }},
      {"delete role", [&] { sender_.SendDeleteRole("pw", "CODE"); }},
      {"echo value", [&] { sender_.SendEchoValue(7); }},
      {"referrer", [&] { sender_.SendReferrer(1, 2); }},
      {"chat", [&] { sender_.SendChat(1, std::string("\x01\x0A\x0B\x0C\x0D\x0E", 6), "x"); }},
      {"whisper", [&] { sender_.SendWhisper(258, "", "a"); }},
      {"talk near", [&] { sender_.SendTalkNear("", "a"); }},
      {"talk to ids",
       [&] {
         sender_.SendTalkToIds({7, 8}, "", "a");
       }},
      {"logout", [&] { sender_.SendLogout(); }},
      {"client report", [&] { sender_.SendClientReport(); }},
      {"select role", [&] { sender_.SendSelectRole(1, "Tester"); }},
      {"create role", [&] { sender_.SendCreateRole(1, "Tester"); }},
      {"group position", [&] { sender_.SendGroupPosition(1, 2, 3, {{.id = 7, .x = 1, .y = 2}}); }},
      {"group move", [&] { sender_.SendGroupMove({{.id = 7, .x = 1, .y = 2}}); }},
      {"move notice", [&] { sender_.SendMoveNotice(3); }},
      {"man action", [&] { sender_.SendManAction(7, 4001); }},
      {"nickname", [&] { sender_.SendNickname("nick"); }},
      {"equip", [&] { sender_.SendEquipItem(1, 2, 3, 4); }},
      {"unequip", [&] { sender_.SendUnequipSlot(1); }},
      {"party name", [&] { sender_.SendPartyName("band"); }},
      {"disband party", [&] { sender_.SendDisbandParty(); }},
      {"party pick member", [&] { sender_.SendPartyPickMember(9); }},
      {"leave party", [&] { sender_.SendLeaveParty(); }},
      {"party pick outsider", [&] { sender_.SendPartyPickOutsider(9); }},
      {"party request", [&] { sender_.SendPartyRequest(1, 9); }},
      {"menu answer", [&] { sender_.SendMenuAnswer49(2, 9); }},
      {"inner power", [&] { sender_.SendInnerPower(5); }},
      {"select martial art", [&] { sender_.SendSelectMartialArt(1, 1200); }},
      {"inspect target", [&] { sender_.SendInspectTarget(9); }},
      {"confirm with password", [&] { sender_.SendConfirmWithPassword("pw", "CODE"); }},
      {"pick npc", [&] { sender_.SendNpcPick(9); }},
      {"pending action done", [&] { sender_.SendPendingActionDone(); }},
      {"observe a man", [&] { sender_.SendObserve(2, 9); }},
      {"observe a number", [&] { sender_.SendObserve(3, 9); }},
      {"daily login claim", [] { SendDailyLoginClaim(); }},
      {"point card", [] { SendUsePointCard("123", "", 1); }},
      {"stored-value card", [] { SendStoredValueCard("123", "456", 1); }},
      {"card refresh", [] { SendCardRefresh(); }},
      {"command panel value", [] { SendCommandFormValue(7); }},
      {"command panel request", [] { SendCommandFormRequest(7, 1); }},
      {"recommend founder", [&] { sender_.SendRecommendFounder(9); }},
      {"found organisation", [&] { sender_.SendFoundOrganisation("Guild"); }},
      {"hand over leader", [&] { sender_.SendHandOverLeader(9); }},
      {"take organisation money", [&] { sender_.SendOrgTakeMoney(9); }},
      {"donate organisation money", [&] { sender_.SendOrgDonateMoney(9); }},
      {"recruit member", [&] { sender_.SendRecruitMember(9); }},
      {"organisation report", [&] { sender_.SendOrgReport(9, "Bob"); }},
      {"member rank", [&] { sender_.SendSetMemberRank(9, 2, "Bob"); }},
      {"member title", [&] { sender_.SendSetMemberTitle(9, "Elder"); }},
      {"organisation mail to all", [&] { sender_.SendOrgMailAll(); }},
      {"trade ask", [&] { sender_.SendTradeAsk(9); }},
      {"trade step", [&] { sender_.SendTradeStep(1); }},
      {"trade item", [&] { sender_.SendTradeItem(1, 2, 3, 4, 1); }},
      {"trade money", [&] { sender_.SendTradeMoney(9); }},
      {"store item", [&] { sender_.SendStoreItem(1, 2, 3); }},
      {"open auction", [&] { sender_.SendAuctionOpen(); }},
      {"escort list", [&] { sender_.SendEscortListAsk(); }},
      {"escort consignment", [&] { sender_.SendEscortConsign("Bob", 1, 2, 3, 4); }},
      {"bounty", [&] { sender_.SendBountyPost("Bob", 9); }},
      {"bounty licence", [&] { sender_.SendBountyLicence(); }},
      {"mail check", [&] { sender_.SendMailCheck(); }},
      {"read mail", [&] { sender_.SendMailRead(2); }},
      {"recommend mentor", [&] { sender_.SendRecommendMentor(9); }},
      {"loot permission", [&] { sender_.SendLootPermission(9); }},
      {"give flowers", [&] { sender_.SendGiveFlowers(3, 0, 200, 9); }},
      {"work value", [&] { sender_.SendWorkValue(1, 2); }},
      {"read book", [&] { sender_.SendReadBook(1, 2, 3); }},
      {"study request", [&] { sender_.SendStudyRequest(1); }},
      {"item action", [&] { sender_.SendItemAction(1, 2, 3); }},
      {"rebirth attributes", [&] { sender_.SendRebirthAttributes(attributes, 1); }},
      {"skill on man", [&] { sender_.SendSkillOnMan(9); }},
      {"man order", [&] { sender_.SendManOrder154(9); }},
      {"delete skill", [&] { sender_.SendDeleteSkill(1, "pw", "code", "x"); }},
      {"open map", [&] { sender_.SendMapOpen(); }},
      {"monsters met",
       [&] {
         sender_.SendMonsterMeet({1, 2});
       }},
      {"monsters left", [&] { sender_.SendMonsterLeave({1}); }},
      {"compose request", [&] { sender_.SendComposeRequest(1); }},
      {"headquarters layout", [&] { sender_.SendComposeRequest(4, 9); }},
      {"billboard", [&] { sender_.SendBillboard(2); }},
      {"scripted service", [&] { sender_.SendScriptedService59(); }},
      {"option toggle", [&] { sender_.SendOptionToggle(3); }},
      {"panel 119", [&] { sender_.SendPanel119(); }},
      {"help call",
       [&] {
         sender_.SendHelpCall({1, 2});
       }},
      {"rescue", [&] { sender_.SendRescue(9); }},
      {"mercenary choice", [&] { sender_.SendMercenaryChoice(1, 2); }},
      {"catch enemy", [&] { sender_.SendCatchEnemy(9); }},
      {"joint practice answer", [&] { sender_.SendServiceRequest(2, 7, 1); }},
      {"work step", [&] { sender_.SendServiceRequest(5); }},
      {"service choice", [&] { sender_.SendServiceRequest(15, 0, 3); }},
      {"question answer choice", [&] { sender_.SendServiceRequest(16, 0, 3, "x"); }},
      {"service list choice", [&] { sender_.SendServiceRequest(23, 9); }},
      {"master command", [&] { sender_.SendMasterCommand6(9); }},
      {"disciple answer", [&] { sender_.SendDiscipleAnswer(9, 1); }},
      {"code confirmation", [&] { sender_.SendCodeConfirm153("pw", "code"); }},
      {"query player", [&] { sender_.SendQueryPlayer(9); }},
      {"travel", [&] { sender_.SendTeleport(30); }},
      {"travel back", [&] { sender_.SendTeleport(31); }},
      {"travel by choice", [&] { sender_.SendTeleport(34, 2); }},
      {"strongbox application", [&] { sender_.SendStrongBoxApply("1234"); }},
      {"strongbox item", [&] { sender_.SendStrongBoxItem({.item = 1, .value = 2, .kind = 3}); }},
      {"rent", [&] { sender_.SendPayRent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    const std::string request = TakeOne();
    // TakeOne returns an empty string when the count was wrong, and request[0] is read next.
    ASSERT_FALSE(request.empty());
    // The checker lets through a code it has no layout for, as the cases with codes 250 and 49/171
    // further down show. A missing fault alone would therefore not prove that a layout was
    // applied, so the row is looked up separately.
    const bool known =
        std::any_of(KnownRequests().begin(), KnownRequests().end(), [&](const RequestLayout& row) {
          // A negative sub means that the code alone picks the row. Otherwise the second byte must
          // match as well: a request starting 45, 1 fits a row of code 45 with sub 1 or with a
          // negative sub. The size is tested first because a request such as the logout is one
          // byte long.
          return row.code == uint8_t(request[0]) &&
                 (row.sub < 0 || (request.size() > 1 && uint8_t(request[1]) == row.sub));
        });
    EXPECT_TRUE(known) << Hex(request);
    EXPECT_EQ(Fault(request), std::nullopt) << Hex(request);
  }
}

// Uses requests written by hand, so that each can stray from its layout in one place. A chat link
// takes five bytes: two links need 10, and 7 are too few. The six links come with their full 30
// bytes, which leaves the count itself as the reason. A group member takes eight bytes (4 + 2 +
// 2), and the half member has six.
TEST_F(RequestCheckerTest, RequestsAreHeldToTheirLayouts) {
  // Made from the key that Fault passes to the checker. The wrong-proof case flips one bit of it
  // and leaves the rest of the report as in the accepted one.
  const uint8_t proof = protocol::ClientReportProof(CurrentSessionKey());
  const struct {
    const char* name;
    // The numbers are written in decimal but reported in hexadecimal: the client report with 202
    // in place of 201 is refused as 0xCA where 0xC9 belongs.
    std::string request;
    const char* fault;  // a part of the reason; nullptr: accepted
  } cases[] = {
      {"logout", Bytes{5}, nullptr},
      {"logout with a byte more", Bytes{5, 0}, "1 bytes more"},
      {"party request", Bytes{45, 1}.I32(20002), nullptr},
      {"party request cut short", Bytes{45, 1, 2, 3}, "cut short in man"},
      {"client report", Bytes{24}.U32(201).U8(proof).U32(5).U32(7), nullptr},
      {"client report with a wrong constant", Bytes{24}.U32(202).U8(proof).U32(5).U32(7),
       "holds 0xCA where the layout has 0xC9"},
      {"client report with a wrong proof", Bytes{24}.U32(201).U8(proof ^ 1).U32(5).U32(7),
       "proof byte"},
      {"login", Bytes{1, 0}.U16(2).Raw("ab").U16(1).Raw("c").U16(0), nullptr},
      {"login whose text runs past the end", Bytes{1, 0}.U16(2).Raw("ab").U16(9).Raw("c"),
       "cut short in password"},
      {"chat with two links", Bytes{2, 1, 2}.Zeros(10).Raw("hi"), nullptr},
      {"chat with six links", Bytes{2, 1, 6}.Zeros(30).Raw("hi"), "6 item links"},
      {"chat whose links are cut", Bytes{2, 1, 2}.Zeros(7), "cut short in links"},
      {"talk to ids", Bytes{4, 2}.I32(7).I32(8).U8(0).Raw("x"), nullptr},
      {"group move", Bytes{46}.I32(7).U16(1).U16(2).I32(8).U16(3).U16(4), nullptr},
      {"group move with half a member", Bytes{46}.I32(7).U16(1), "cut short"},
      {"menu answer", Bytes{49, 1}.I32(99), nullptr},
      {"an answer the server does not know", Bytes{49, 171, 2, 1, 2, 3, 4}, nullptr},
      {"a code the server does not know", Bytes{250, 1, 2, 3}, nullptr},
      {"daily login claim with another byte", Bytes{193, 4, 3}, "holds 0x3"},
      {"headquarters step without its check", Bytes{87, 1}.U32(7), "cut short in check"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> fault = Fault(c.request);
    // Without an expected reason the request must be accepted, and there is no text to search, so
    // the case ends here.
    if (!c.fault) {
      EXPECT_EQ(fault, std::nullopt);
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
}

TEST_F(RequestCheckerTest, TheByteSumMustAddUpTheBytesAfterIt) {
  sender_.SendEventAnswer(5, 6);
  std::string answer = TakeOne();
  // Pins the length and makes the index below valid. The check byte at 13, as the table of the
  // first test has it, is followed by two more bytes.
  ASSERT_EQ(answer.size(), 16u);
  EXPECT_EQ(Fault(answer), std::nullopt);
  // Changes one byte and leaves the other fifteen, so the sum and the bytes it covers no longer
  // agree. A byte of 255 would wrap to 0, which differs as well.
  answer[1] = char(uint8_t(answer[1]) + 1);
  const std::optional<std::string> fault = Fault(answer);
  ASSERT_TRUE(fault);
  // The reason has to name the sum, not merely refuse the request.
  EXPECT_NE(fault->find("byte sum"), std::string::npos) << *fault;
}

// Follows one checker through a connection. The two requests carry the sequence values 7 and 14;
// once 14 has been taken, 7 is refused, and it is accepted again after NewConnection.
TEST_F(RequestCheckerTest, ARequestTakenOnceIsRefusedAgainUntilTheConnectionIsNew) {
  sender_.SendNpcService(42);
  const std::string first = TakeOne();
  sender_.SendNpcService(43);
  const std::string second = TakeOne();
  // One checker for the whole test, unlike the fixture's Fault, since the last sequence value
  // taken is kept in it.
  RequestChecker checker;
  const protocol::SessionKeyState& key = CurrentSessionKey();
  EXPECT_EQ(checker.Fault(first, key, kIdentity), std::nullopt);
  EXPECT_EQ(checker.Fault(second, key, kIdentity), std::nullopt);
  // Sends the older of the two again, so the refusal is not just a comparison with the message
  // taken last.
  const std::optional<std::string> replayed = checker.Fault(first, key, kIdentity);
  ASSERT_TRUE(replayed);
  EXPECT_NE(replayed->find("sequence value 7 after 14"), std::string::npos) << *replayed;
  // A request without a sequence value is not held to the order, and it still passes after another
  // one has been refused.
  EXPECT_EQ(checker.Fault(Bytes{5}, key, kIdentity), std::nullopt) << "no sequence value";
  // Only the checker is told of the new connection; the key and the identity stay the same. What
  // lets the value 7 through again is that the value 14 is forgotten.
  checker.NewConnection();
  EXPECT_EQ(checker.Fault(first, key, kIdentity), std::nullopt);
}

}  // namespace

namespace {

// [218][the byte sum of the rest][the rest].
std::string WithSum(const std::string& rest) {
  // Covers the rest alone, neither the code nor the sum's own four bytes. The bytes 0x01 and 0xFF
  // add up to 256.
  uint32_t sum = 0;
  // The cast matters where char is signed: without it 0xFF would take 1 away instead of adding
  // 255.
  for (const char c : rest) sum += uint8_t(c);
  return Bytes().U8(218).U32(sum).Raw(rest).str();
}

// The NPC roster as the battle writes it: the byte sum, the count, the proof byte and each
// entry's check values by the client's check functions.
std::string Roster(const std::vector<std::pair<int32_t, uint8_t>>& npcs) {
  // Built apart from the code and the sum, because the sum can only be taken once the entries are
  // complete.
  Bytes tail;
  // The count is a single byte, so the list must hold at most 255 entries to be described
  // correctly.
  tail.U8(uint8_t(npcs.size())).U8(BattleProofByte(7, CheckByteByNumber));
  for (const auto& [id, camp] : npcs) {
    // Derived from the entry's id and camp, so the three values belong to this pair and do not fit
    // an entry with another id or camp.
    const std::array<uint8_t, 3> checks = RosterEntryChecks(id, camp, CheckByteByNumber);
    // An entry takes ten bytes: the id 4, the camp 1, the check values 3 and the last number 2.
    // Entry n starts at 2 + 10 * n of the tail, and a roster of two is 5 + 2 + 20 = 27 bytes long.
    tail.I32(id).U8(camp).U8(checks[0]).U8(checks[1]).U8(checks[2]).U16(12);
  }
  return WithSum(tail.str());
}

// Spoils the check value and the sum one at a time, so that each is shown to be tested by itself.
TEST_F(RequestCheckerTest, TheNpcRosterPassesWithItsSumAndCheckValuesOnly) {
  const std::string roster = Roster({{100060001, 2}, {100160002, 1}});
  EXPECT_EQ(Fault(roster), std::nullopt);
  EXPECT_EQ(Fault(Roster({})), std::nullopt) << "no NPC";
  // Drops the code and the four bytes of the sum, which WithSum writes anew.
  std::string rest = roster.substr(5);
  // The 2 skips the count and the proof byte; the 7 skips the id (4), the camp (1) and two check
  // values. This is the third check value of the first entry.
  rest[2 + 7] = char(rest[2 + 7] ^ 1);  // the first entry's check byte, the sum made again
  // With the old sum the roster would be wrong in two places, and the reason might name the sum
  // instead of the check value.
  const std::string wrongCheck = WithSum(rest);
  ASSERT_TRUE(Fault(wrongCheck));
  EXPECT_NE(Fault(wrongCheck)->find("check value"), std::string::npos) << *Fault(wrongCheck);
  std::string wrongSum = roster;
  // The lowest byte of the sum, which is stored low byte first. The entries and their check values
  // stay right.
  wrongSum[1] = char(wrongSum[1] ^ 1);
  EXPECT_TRUE(Fault(wrongSum));
  // Takes away the second byte of the last entry's closing number.
  EXPECT_TRUE(Fault(roster.substr(0, roster.size() - 1))) << "cut short";
}

// The client's check byte of a battle message of the code.
uint8_t BattleCheck(uint8_t code) {
  // The code picks the variant and the variant gives the byte, so messages of different codes may
  // need different check bytes under one key.
  return CheckByteByNumber(BattleCheckVariant(code));
}

// Takes three messages that keep the check byte in different places, and then two codes that carry
// none.
TEST_F(RequestCheckerTest, BattleMessagesPassWithTheirCodesCheckByteAtItsPlace) {
  const std::string hitReport =
      Bytes().U8(216).I32(1).U8(2).I32(3).I32(4).U32(5).U8(BattleCheck(216)).str();
  const std::string camp = Bytes().U8(214).I32(4000).U8(1).U8(BattleCheck(214)).str();
  // Here the check byte is not at the end: two more bytes follow it.
  const std::string cells = Bytes().U8(217).U16(7).U8(BattleCheck(217)).U8(20).U8(5).str();
  for (const std::string& m : {hitReport, camp, cells}) {
    EXPECT_EQ(Fault(m), std::nullopt) << int(uint8_t(m[0]));
    std::string wrong = m;
    // The check byte is the last of the hit report (index 18), at 6 in the camp message after 1 +
    // 4 + 1 bytes, and at 3 in the cells message after 1 + 2. The codes are cast to char because
    // m[0] may be negative where char is signed and would then never equal 216.
    const size_t at = m[0] == char(216) ? m.size() - 1 : m[0] == char(214) ? 6 : 3;
    wrong[at] = char(wrong[at] ^ 1);
    ASSERT_TRUE(Fault(wrong)) << int(uint8_t(m[0]));
    EXPECT_NE(Fault(wrong)->find("check byte"), std::string::npos) << *Fault(wrong);
  }
  // Leaves the code and the four-byte number; the camp byte and the check byte are gone.
  EXPECT_TRUE(Fault(camp.substr(0, 5))) << "cut before its check byte";
  EXPECT_EQ(Fault(Bytes().U8(237).U8(3).str()), std::nullopt) << "no check byte";
  EXPECT_EQ(Fault(Bytes().U8(249).str()), std::nullopt);
}

// Stamps two commands with rising sequence values and then repeats the second. The checker can
// only read the value out of a stamp when it knows the battle's base.
TEST_F(RequestCheckerTest, ABattleMessagesStampMustHoldANewSequenceValueOfTheBattle) {
  RequestChecker checker;
  // Must come before the first command and give the same base, 13, that the stamps below are made
  // with.
  checker.EnterBattle(13);
  // The check byte is made from the code alone, so it is right in every command; the commands
  // differ only in the stamp.
  const auto command = [](uint32_t sequence, int32_t base) {
    return Bytes()
        .U8(222)
        .I32(4000)
        .U8(9)
        .U32(BattleStamp(sequence, base))
        .U8(BattleCheck(222))
        .str();
  };
  // Goes through the one checker of this test. It hides nothing of the fixture's Fault but the
  // fresh checker, which would forget the value 14 between calls.
  const auto fault = [&](const std::string& m) {
    return checker.Fault(m, CurrentSessionKey(), kIdentity);
  };
  EXPECT_EQ(fault(command(7, 13)), std::nullopt);
  EXPECT_EQ(fault(command(14, 13)), std::nullopt);
  ASSERT_TRUE(fault(command(14, 13))) << "taken once";
  // Asks a further time: a refusal does not change the state, and the reason still names 14.
  EXPECT_NE(fault(command(14, 13))->find("sequence value 14"), std::string::npos);
}

}  // namespace

namespace {

// Works the key out from the identity as the client would, then shows that a flipped key and a key
// made without the identity are both refused.
TEST_F(RequestCheckerTest, TheCatchGameScoreIsKeyedWithTheRolesIdentity) {
  const std::array<int32_t, 2> values = protocol::CatchKeyValuesOf(kIdentity);
  // The first four bytes, D0 07 03 00, read with the lowest byte first.
  EXPECT_EQ(values[0], 0x000307D0);
  // The last four bytes are 5, 17, 0x2A and 0x9C, and 17 is 0x11. The highest bit is set, so the
  // value is negative as an int32_t and the constant needs the cast.
  EXPECT_EQ(values[1], int32_t(0x9C2A1105));
  const uint8_t key = protocol::CatchScoreKey(values[0], values[1]);
  // The key is added as a single char, so it takes its place in the message even when it happens
  // to be 0.
  const std::string score = std::string("\x98\xA3", 2) + char(key) + "\x12\x34";
  EXPECT_EQ(Fault(score), std::nullopt);
  std::string wrongKey = score;
  wrongKey[2] = char(key ^ 1);
  EXPECT_NE(Fault(wrongKey), std::nullopt);
  // Keyed with zeros where the role has an identity.
  const std::string unkeyed = std::string("\x98\xA3", 2) + char(protocol::CatchScoreKey(0, 0)) +
                              "\x12\x34";
  // A key of one byte can come out the same for zeros as for this identity. The message would then
  // equal the right one and be accepted, so the refusal is expected only when the keys differ.
  if (protocol::CatchScoreKey(0, 0) != key) EXPECT_NE(Fault(unkeyed), std::nullopt);
  EXPECT_NE(Fault(score.substr(0, 4)), std::nullopt);  // the count cut short
}

}  // namespace
