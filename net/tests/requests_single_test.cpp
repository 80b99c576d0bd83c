// The single-code requests, each sent through the pump and decoded by the test peer byte for
// byte. Patterns: hex bytes, 'text', SQ for the first sequence value, CK for the check byte of
// the bytes before it and SM for the byte sum of everything after it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "net/byte_helpers.h"
#include "net/gm_order.h"
#include "net/msg_sender.h"
#include "net/request_checks.h"
#include "net/session_key.h"
#include "net_fixture.h"
#include "platform/files.h"
#include "tests/support/loopback_listener.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

namespace {

// Stands in for the game behind the ports that the request code asks. A test sets the plain fields
// before a send, the overrides hand those values back unchanged, and the recording members show
// afterwards what the sender asked for or told the game. State stays from one row to the next, so
// a row that changes an answer puts it back when later rows depend on it.
struct RequestLink : TestLink, public ScenePort, public HousingPort, public KitPort {
  bool bankLocked = false;
  int32_t sceneMode = 0;
  std::vector<FriendEntry> friends;
  std::map<std::string, int32_t> players;
  std::vector<int32_t> around;
  // The answer to Random whatever bound is asked; the bounds are kept in randomBounds, so a test
  // can check the asked range apart from the bytes sent.
  int32_t randomValue = 0;
  std::vector<int32_t> randomBounds;
  std::vector<uint16_t> toolKinds;
  // True from the start, so the plain study row needs no setup; a row sets it to false to see the
  // request dropped.
  bool studyOpen = true;
  DrillWindowState drill;
  // Counters rather than flags, so a test notices a second call as well as a lacking one.
  // effectsFinished is raised by the callback the fixture installs, not by an override here.
  int drillWindowsFreed = 0, quitFlags = 0, effectsFinished = 0;
  bool layoutEditing = false;
  std::vector<GmOrder> gmOrders;

  bool BankLocked() const override { return bankLocked; }
  int32_t SceneMode() const override { return sceneMode; }
  std::vector<FriendEntry> Friends() const override { return friends; }
  // A name that is not in players gives -1, which is how a friend who is ticked but not present
  // looks to the sender.
  int32_t PlayerIdByName(const std::string& name) const override {
    const auto it = players.find(name);
    return it == players.end() ? -1 : it->second;
  }
  // The arguments are checked here because the message carries only the resulting ids: a changed
  // search range or limit would not show in the bytes. The list is returned whole, without being
  // cut to limit.
  std::vector<int32_t> ManIdsAround(int32_t dx, int32_t dy, size_t limit) const override {
    EXPECT_EQ(dx, 500);
    EXPECT_EQ(dy, 400);
    EXPECT_EQ(limit, 255u);
    return around;
  }
  int32_t Random(int32_t n) override {
    randomBounds.push_back(n);
    return randomValue;
  }
  void SetToolKind(uint16_t item) override { toolKinds.push_back(item); }
  bool StudyWindowOpen() const override { return studyOpen; }
  DrillWindowState DrillWindow() const override { return drill; }
  void FreeDrillWindow() override { ++drillWindowsFreed; }
  void SetQuitFlag() override { ++quitFlags; }
  bool LayoutEditing() const override { return layoutEditing; }
  void KeepGmOrder(const GmOrder& order) override { gmOrders.push_back(order); }
};

// Builds the expected bytes from left to right. Tokens are split at white space, so quoted text
// cannot hold a blank; a blank is written as 20. CK uses only what has been built so far, while SM
// must wait for the end, because its sum also counts bytes that come after it, the check byte
// included.
std::string Expand(std::string_view pattern) {
  std::string out;
  size_t sumAt = std::string::npos;
  std::istringstream tokens{std::string(pattern)};
  for (std::string token; tokens >> token;) {
    // The three keywords are tested before the hex case, since std::stoi stops at the first
    // character that is not a digit of the base: CK would otherwise be read as the byte 0C.
    if (token == "SQ") {
      // Check sets the sequence to 0 before a row, so the first value a request takes is exactly
      // one step.
      out += PackLong(protocol::kSequenceStep);
    } else if (token == "CK") {
      std::string before = out;
      // The four sum bytes are still zero here and do not belong to the checked bytes, so they are
      // cut from the copy. For "6F SM 0B 0A SQ 02 01 CK" the check byte covers 6F 0B 0A, the
      // sequence value and 02 01.
      if (sumAt != std::string::npos) before.erase(sumAt, 4);
      out += char(CheckByteOfBytes(before));
    } else if (token == "SM") {
      // Only one position is remembered, so a pattern can hold a single SM. The four zero bytes
      // keep the place until the rest of the message is known.
      sumAt = out.size();
      out += std::string(4, '\0');
    } else if (token.front() == '\'') {
      out += token.substr(1, token.size() - 2);
    } else {
      out += char(std::stoi(token, nullptr, 16));
    }
  }
  if (sumAt != std::string::npos) {
    int32_t sum = 0;
    // The sum starts behind its own four bytes, so neither they nor the request code count. The
    // cast matters where char is signed: FE must add 254, not take away 2. For "6F SM 0B 0A SQ 02
    // 01 CK 04 03" the sum is 11 + 10 + 2 + 1 + 4 + 3 = 31, plus the bytes of SQ and CK.
    for (size_t i = sumAt + 4; i < out.size(); ++i) sum += uint8_t(out[i]);
    out.replace(sumAt, 4, PackLong(sum));
  }
  return out;
}

// One request with its expected outcome. There are three kinds of row: patterns given means these
// messages go out, an empty list means the request is dropped without an error, and an empty list
// with refused set means it must throw RangeError.
struct Row {
  const char* name;
  std::function<void(Twb_MsgSender&)> send;
  std::vector<std::string> sent;  // patterns; none: nothing is queued
  bool refused = false;           // the operation ends with a range error
};

// Joins a real sender and message pump to a peer that decodes their output. A request goes from
// sender_ into the queues of commute_, Sent pumps it out as encoded bytes, and peer_ turns those
// back into messages. No connection is needed for that, because the output is read directly from
// commute_.
class SingleRequestTest : public testing::Test {
 protected:
  // Members are set up in the order they are declared, not in the order written here: the clock
  // first, then the ports, then the two globals. Moving link_ below sender_ in the class would
  // create the globals before the test answers are in place.
  SingleRequestTest()
      : link_(
            LayerAnswer<MenPort, RolePort, ShellPort, SkillsPort, ChatPort, ScenePort, HousingPort,
                        BattleStagePort, SocietyPort, KitPort>(std::make_unique<RequestLink>())),
        commute_(Commute.Create()),
        sender_(MsgSender.Create()) {
    DeriveSessionKey("tbl!");
    // The peer is handed the current key, so this has to follow the derivation; with a different
    // key it could not decode what the pump encodes.
    peer_.UseKey(CurrentSessionKey());
    link_.atOnce = true;  // the pump lets every request go in one step
    // Counts the finished effects in link_, where the ship gun and battle test reads them. The
    // callback holds the fixture's pointer, so it must not be called once the fixture is gone.
    RelayToTestLink().effectFinished = [this] { ++link_.effectsFinished; };
  }
  // The body runs before the fixture's own members are destroyed, so the globals are freed while
  // clock_ and peer_ still exist. commute_ and sender_ are references to those globals and must
  // not be used afterwards.
  ~SingleRequestTest() override { FreeAllGlobals(); }

  // Pumps out every queued request and answers what the peer decoded of the new output.
  std::vector<std::string> Sent() {
    while (!commute_.priorityQueue.empty() || !commute_.normalQueue.empty()) commute_.PumpSend();
    const std::string& output = commute_.PendingOutput();
    // The pending output keeps growing over the rows, because nothing here takes bytes from it.
    // Only the part behind consumed_ is fed; feeding the start again would make the peer decode
    // old messages a second time. The output must not shrink between two calls, or substr would
    // throw.
    peer_.Feed(std::string_view(output).substr(consumed_));
    consumed_ = output.size();
    EXPECT_EQ(peer_.undecodable, 0);
    std::vector<std::string> messages;
    // Both sides of the comparison are turned into hex, so a failure shows readable bytes.
    for (const std::string& m : peer_.messages) messages.push_back(Hex(m));
    // Emptied so that the next row gets only its own messages.
    peer_.messages.clear();
    return messages;
  }

  // Runs the rows in order on the same sender. The checks are EXPECT ones, so a failing row does
  // not stop those after it, and Sent empties the queues before the next row begins.
  void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      // Without the reset the value SQ stands for would depend on how many sequence numbers
      // earlier rows had used, and adding a row would break those below it.
      sender_.SetSequence(0);
      if (row.refused) {
        EXPECT_THROW(row.send(sender_), RangeError) << row.name;
      } else {
        EXPECT_NO_THROW(row.send(sender_)) << row.name;
      }
      std::vector<std::string> expected;
      for (const std::string& pattern : row.sent) expected.push_back(Hex(Expand(pattern)));
      // Also done for refused rows: a request that throws must not leave a half-built message in a
      // queue.
      EXPECT_EQ(Sent(), expected) << row.name;
    }
  }

  FakeClock clock_;
  RequestLink& link_;
  Twb_Commute& commute_;
  Twb_MsgSender& sender_;
  NetPeer peer_;
  // Number of output bytes already given to peer_.
  size_t consumed_ = 0;
};

using S = Twb_MsgSender;

// Numbers go out with the low byte first, so 1000 becomes E8 03 00 00. Text at the end carries no
// length; an empty one adds nothing, as in the expel by id row. Number limits are tested on both
// sides of the edge: merge steps 4 to 6 are sent while 3 and 7 throw, and faction commands 1 and
// 40 are sent while 0 and 41 throw.
TEST_F(SingleRequestTest, OrganisationRequests) {
  // The membership rows show three outcomes. Kind 1 sends its value as one byte. Kind 2 with
  // choice 3 sends the amount in eight bytes, but drops the request without an error when the
  // choice is 10 or the amount is 0. Kind 3 throws.
  Check({
      {"recommend founder", [](S& s) { s.SendRecommendFounder(0x01020304); }, {"44 04 03 02 01"}},
      {"found", [](S& s) { s.SendFoundOrganisation("org"); }, {"45 'org'"}},
      {"hand over", [](S& s) { s.SendHandOverLeader(5); }, {"47 05 00 00 00"}},
      {"take money", [](S& s) { s.SendOrgTakeMoney(1000); }, {"49 01 E8 03 00 00"}},
      {"donate money", [](S& s) { s.SendOrgDonateMoney(1000); }, {"49 02 E8 03 00 00"}},
      {"negative amount", [](S& s) { s.SendOrgTakeMoney(-5); }, {}, true},
      {"recruit", [](S& s) { s.SendRecruitMember(6); }, {"4E 06 00 00 00"}},
      {"expel by name", [](S& s) { s.SendOrgReport(0, "bob"); }, {"50 00 00 00 00 'bob'"}},
      {"expel by id", [](S& s) { s.SendOrgReport(9, ""); }, {"50 09 00 00 00"}},
      {"order", [](S& s) { s.SendOrgCommand(4); }, {"51 04"}},
      {"leader vote", [](S& s) { s.SendLeaderVote(1); }, {"52 01"}},
      {"rank, member away",
       [](S& s) { s.SendSetMemberRank(0, 3, "amy"); },
       {"48 00 00 00 00 03 'amy'"}},
      {"title", [](S& s) { s.SendSetMemberTitle(7, "t"); }, {"4D 07 00 00 00 't'"}},
      {"join refused", [](S& s) { s.SendJoinAnswer(0, 8); }, {"4F 00 08 00 00 00"}},
      {"dissolve", [](S& s) { s.SendDissolveOrganisation("pw"); }, {"4F 02 'pw'"}},
      {"merge ask", [](S& s) { s.SendOrgMerge(4, 0, "x"); }, {"4F 04 'x'"}},
      {"merge password", [](S& s) { s.SendOrgMerge(5, 3, "pw"); }, {"4F 05 03 00 00 00 'pw'"}},
      {"merge answer", [](S& s) { s.SendOrgMerge(6, 3); }, {"4F 06 03 00 00 00"}},
      {"merge 3", [](S& s) { s.SendOrgMerge(3, 3); }, {}, true},
      {"merge 7", [](S& s) { s.SendOrgMerge(7, 3); }, {}, true},
      {"expel step", [](S& s) { s.SendExpelMember(); }, {"4F 07"}},
      {"rules", [](S& s) { s.SendOrgRules("r"); }, {"46 'r'"}},
      {"mail all", [](S& s) { s.SendOrgMailAll(); }, {"54"}},
      {"declare war", [](S& s) { s.SendOrgDiplomacy(1, "foe"); }, {"88 01 'foe'"}},
      {"diplomacy answer", [](S& s) { s.SendOrgDiplomacyAnswer(2, 1, "foe"); }, {"89 02 01 'foe'"}},
      {"membership value", [](S& s) { s.SendOrgMembership(1, 5); }, {"92 01 05"}},
      {"membership amount",
       [](S& s) { s.SendOrgMembership(2, 3, 0x01020304); },
       {"92 02 03 04 03 02 01 00 00 00 00"}},
      {"membership choice 10", [](S& s) { s.SendOrgMembership(2, 10, 5); }, {}},
      {"membership amount 0", [](S& s) { s.SendOrgMembership(2, 3, 0); }, {}},
      {"membership 3", [](S& s) { s.SendOrgMembership(3, 1, 5); }, {}, true},
      {"faction 40", [](S& s) { s.SendFactionCommand(40, "dd"); }, {"A1 28 'dd'"}},
      {"faction 1", [](S& s) { s.SendFactionCommand(1, ""); }, {"A1 01"}},
      {"faction 0", [](S& s) { s.SendFactionCommand(0, "dd"); }, {}, true},
      {"faction 41", [](S& s) { s.SendFactionCommand(41, "dd"); }, {}, true},
  });
}

// The place of CK matters in these layouts: it covers only the bytes before it, so in the remit
// row the name after it is not part of the check. Names in the middle of a message have a length
// byte in front, as in 02 'bo', which is why a name of 256 bytes is refused.
TEST_F(SingleRequestTest, ShopTradeBankAuctionEscortAndStallRequests) {
  Check({
      {"shop buy", [](S& s) { s.SendShopBuy("\x01\x02"); }, {"0A 01 02"}},
      {"shop sell", [](S& s) { s.SendShopSell("r"); }, {"32 'r'"}},
      {"shop refresh", [](S& s) { s.SendShopRefresh(); }, {"2B"}},
      {"trade ask", [](S& s) { s.SendTradeAsk(0x0A0B0C0D); }, {"1C 01 01 0D 0C 0B 0A"}},
      {"trade ask by a game master",
       [this](S& s) {
         // The id is changed inside the row's own function and put back right after the send,
         // because the rows share link_ and later ones expect an ordinary player.
         link_.own.id = 100;
         s.SendTradeAsk(5);
         link_.own.id = 0;
       },
       {}},
      {"trade ask, negative id", [](S& s) { s.SendTradeAsk(-1); }, {}, true},
      {"trade step", [](S& s) { s.SendTradeStep(3); }, {"1C 01 02 03"}},
      {"trade item",
       [](S& s) { s.SendTradeItem(1, 1234, 2, 5, 1); },
       {"1C 01 03 01 04 00 D2 04 02 00 05 01"}},
      {"trade money", [](S& s) { s.SendTradeMoney(500); }, {"1C 01 04 F4 01 00 00"}},
      {"trade money negative", [](S& s) { s.SendTradeMoney(-1); }, {}, true},
      {"withdraw", [](S& s) { s.SendBankMoney(1, 300); }, {"21 01 2C 01 00 00 SQ CK"}},
      {"remit", [](S& s) { s.SendBankRemit(300, "ann"); }, {"21 02 2C 01 00 00 SQ CK 'ann'"}},
      {"remit negative", [](S& s) { s.SendBankRemit(-300, "ann"); }, {}, true},
      {"bank item",
       [](S& s) { s.SendBankItem(1, 0x0102, 3, 4, 5); },
       {"22 01 02 01 03 00 04 05 00 SQ CK"}},
      {"store item", [](S& s) { s.SendStoreItem(7, 8, 9); }, {"71 07 00 08 00 09"}},
      {"bank open", [](S& s) { s.SendBankOpen(); }, {"23"}},
      {"bank open, locked",
       [this](S& s) {
         // The lock makes the open request vanish without an error; the notice it leaves is
         // checked after the rows.
         link_.bankLocked = true;
         s.SendBankOpen();
         link_.bankLocked = false;
       },
       {}},
      {"auction open", [](S& s) { s.SendAuctionOpen(); }, {"34"}},
      {"auction close", [](S& s) { s.SendAuctionClose(); }, {"24 02"}},
      {"bid", [](S& s) { s.SendAuctionBid(0, 100); }, {"36 01 64 00 00 00 CK"}},
      {"offer",
       [](S& s) { s.SendAuctionOffer(2, 1, 2, 3, 4, 99); },
       {"35 02 01 00 02 00 03 04 63 00 00 00 CK"}},
      {"escort job", [](S& s) { s.SendEscortJob(2); }, {"40 02"}},
      {"escort deliver", [](S& s) { s.SendEscortDeliver(1, 2, 3); }, {"41 01 00 02 00 03 SQ CK"}},
      {"escort list", [](S& s) { s.SendEscortListAsk(); }, {"3E"}},
      {"consign",
       [](S& s) { s.SendEscortConsign("bo", 1, 2, 3, 4); },
       {"3D 02 'bo' 01 00 02 00 03 04"}},
      {"consign, long name",
       [](S& s) { s.SendEscortConsign(std::string(256, 'n'), 1, 2, 3, 4); },
       {},
       true},
      {"receive, no data", [](S& s) { s.SendEscortReceive(""); }, {"3F CK"}},
      {"receive", [](S& s) { s.SendEscortReceive("ab"); }, {"3F CK 'ab'"}},
      {"post job", [](S& s) { s.SendPostJob(1, 77); }, {"43 01 4D 00 00 00 SQ CK"}},
      {"post deliver", [](S& s) { s.SendPostDeliver(1, 2, 3); }, {"3C 01 00 02 00 03 SQ CK"}},
      {"bounty", [](S& s) { s.SendBountyPost("bad", 1000); }, {"64 03 'bad' E8 03 00 00"}},
      {"licence", [](S& s) { s.SendBountyLicence(); }, {"65"}},
      {"stall 50", [](S& s) { s.SendStallCommand(50, "x"); }, {"A0 32 'x'"}},
      {"stall 0", [](S& s) { s.SendStallCommand(0, "x"); }, {}, true},
      {"stall 51", [](S& s) { s.SendStallCommand(51, "x"); }, {}, true},
  });
  // The list must match exactly, so the locked bank is the only row that tells the player
  // anything; the trade ask by a game master is dropped without a notice.
  EXPECT_EQ(link_.notices, std::vector<std::string>{"钱装上锁，请开通手机锁"});
}

// A party leader's pick of a game master of the party-pick set is refused with the notice; the
// ids around the set are sent.
TEST_F(SingleRequestTest, PartyPicksRefuseTheGameMastersOfTheirSet) {
  // The rows sit on both edges: 71 and 400 are refused and belong to the set, 70 (46 hex) and 401
  // (0191 hex, sent as 91 01) lie just outside it. A refusal is not an error here, so these rows
  // expect no message and no exception.
  Check({
      {"outsider 70", [](S& s) { s.SendPartyPickOutsider(70); }, {"2C 46 00 00 00"}},
      {"outsider 71", [](S& s) { s.SendPartyPickOutsider(71); }, {}},
      {"outsider 400", [](S& s) { s.SendPartyPickOutsider(400); }, {}},
      {"outsider 401", [](S& s) { s.SendPartyPickOutsider(401); }, {"2C 91 01 00 00"}},
  });
  // One notice for each refused pick and none for the two that are sent.
  EXPECT_EQ(link_.notices,
            (std::vector<std::string>{"所选对象无法加入队伍", "所选对象无法加入队伍"}));
}

// Covers lists of receivers, where the sender has to filter, count and cap. The lantern rows fix
// how a name is filled up: 3 and 6 bytes are padded with blanks (20) to eight, 7 bytes go out as
// they are, and 9 bytes throw. The child row passes an explicit length to std::string because its
// data holds a zero byte, at which a plain literal would end.
TEST_F(SingleRequestTest, MailFriendsMarriageAndPartnerRequests) {
  // The mark of a friend chosen in the list; an entry with an empty mark is passed over.
  const std::string tick = "“";
  // Only these two names have an id. The names bob and dan are left out on purpose, so looking
  // them up gives -1.
  link_.players = {{"ann", 0x11}, {"cat", 0x22}};
  std::vector<FriendEntry> many(300, FriendEntry{"ann", tick});
  // The expected message for 300 ticked friends: the count is a single byte, so the list ends at
  // 255 (FF) entries. The entries share one name, so the same id 11 00 00 00 appears 255 times;
  // duplicates are not merged.
  std::string manyIds = "04 FF FF";
  for (int i = 0; i < 255; ++i) manyIds += " 11 00 00 00";
  Check({
      {"mail",
       [](S& s) {
         s.SendMail({"a", "bc"}, "hello");
       },
       {"37 FF 02 01 'a' 02 'bc' 'hello'"}},
      {"mail variant", [](S& s) { s.SendMailVariant("m"); }, {"55 'm'"}},
      {"mail check", [](S& s) { s.SendMailCheck(); }, {"38"}},
      {"mail read", [](S& s) { s.SendMailRead(4); }, {"3A 04"}},
      {"delete lines 0 and 3",
       [](S& s) {
         // The positions of the marked lines are sent, not the marks themselves: true at 0 and 3
         // gives the bytes 00 03.
         s.SendMailDelete({true, false, false, true, false});
       },
       {"42 00 03"}},
      {"delete nothing marked",
       [](S& s) {
         // With no line marked the request is still sent, as its bare code.
         s.SendMailDelete({false, false});
       },
       {"42"}},
      {"delete past line 255",
       [](S& s) {
         // Of the 300 lines only 256 is marked. A line takes one byte in the message, so 255 is
         // the last that fits and 256 is the first that has to be refused.
         std::vector<bool> marks(300);
         marks[256] = true;
         s.SendMailDelete(marks);
       },
       {},
       true},
      {"friends talk",
       [&](S& s) {
         // Two of the four are skipped for different reasons: bob is not ticked, and dan is ticked
         // but has no id. The count byte is therefore 02, the number of ids sent and not the
         // number of friends.
         link_.friends = {{"ann", tick}, {"bob", ""}, {"cat", tick}, {"dan", tick}};
         s.SendTalkFriends("", "hi");
       },
       {"04 FF 02 11 00 00 00 22 00 00 00 00 'hi'"}},
      {"friends talk with links",
       [&](S& s) {
         // Without links a single 00 stands between the ids and the text; here the six link bytes
         // take that place unchanged.
         link_.friends = {{"cat", tick}};
         s.SendTalkFriends("\x01\x0A\x0B\x0C\x0D\x0E", "x");
       },
       {"04 FF 01 22 00 00 00 01 0A 0B 0C 0D 0E 'x'"}},
      {"friends talk, no ticked friend here",
       [&](S& s) {
         // dan is ticked without an id and cat has an id without a tick, so nobody is left and the
         // talk is dropped rather than sent with a count of 0.
         link_.friends = {{"dan", tick}, {"cat", ""}};
         s.SendTalkFriends("", "hi");
       },
       {}},
      {"friends talk to 300",
       [&](S& s) {
         link_.friends = many;
         s.SendTalkFriends("", "z");
       },
       {manyIds + " 00 'z'"}},
      {"mentor", [](S& s) { s.SendRecommendMentor(3); }, {"75 03 00 00 00"}},
      {"loot permission", [](S& s) { s.SendLootPermission(3); }, {"25 03 00 00 00"}},
      {"flowers",
       [](S& s) { s.SendGiveFlowers(0x0102, 0, 200, 9); },
       {"80 02 01 00 00 C8 09 00 00 00"}},
      {"lantern, short name",
       [](S& s) { s.SendSkyLantern(5, 0x0102, "abc"); },
       {"98 01 05 00 00 00 02 01 'abc' 20 20 20 20 20"}},
      {"lantern, 6 bytes",
       [](S& s) { s.SendSkyLantern(5, 1, "abcdef"); },
       {"98 01 05 00 00 00 01 00 'abcdef' 20 20"}},
      {"lantern, 7 bytes",
       [](S& s) { s.SendSkyLantern(5, 1, "abcdefg"); },
       {"98 01 05 00 00 00 01 00 'abcdefg'"}},
      {"lantern, 9 bytes", [](S& s) { s.SendSkyLantern(5, 1, "abcdefghi"); }, {}, true},
      {"wedding", [](S& s) { s.SendWeddingCommand("\x05x"); }, {"8A 05 'x'"}},
      {"marry pick", [](S& s) { s.SendMarryPick(3); }, {"8A 06 03 00 00 00"}},
      {"marry pick 2", [](S& s) { s.SendMarryPick2(3); }, {"8A 0E 03 00 00 00"}},
      {"marry item", [](S& s) { s.SendMarryItem(0x0102, 3, 4); }, {"8A 0A 02 01 03 00 04"}},
      {"divorce", [](S& s) { s.SendDivorce(3); }, {"8A 0B 03 00 00 00"}},
      {"divorce answer", [](S& s) { s.SendMarryConfirm(3, 1); }, {"8A 0C 03 00 00 00 01"}},
      {"marry text", [](S& s) { s.SendMarryText(18, "t"); }, {"8A 12 't'"}},
      {"partner pick", [](S& s) { s.SendPartnerPick(1, 3); }, {"90 01 03 00 00 00"}},
      {"partner answer", [](S& s) { s.SendPartnerAnswer(2, 3, 1); }, {"90 02 03 00 00 00 01"}},
      {"partner command", [](S& s) { s.SendPartnerCommand(4); }, {"90 04"}},
      {"child", [](S& s) { s.SendChildCommand(7, std::string("\x02\x00", 2)); }, {"A4 07 02 00"}},
  });
}

TEST_F(SingleRequestTest, WorkMartialArtSkillAndItemRequests) {
  // The rows below rely on these values together: the firework messages hold data that comes from
  // the player and from the game, not from the arguments.
  link_.own = {1, 100, 0x0100, 0x0200};
  link_.around = {0x31, 0x32};
  // In both firework rows the byte before CK equals the first argument plus this value: 2 + 2
  // gives 04 and 5 + 2 gives 07. Changing it changes both patterns.
  link_.randomValue = 2;
  // The seven bytes are sent in this order, and the school decides what follows. School 1 adds
  // nothing, 2, 6 and 12 go out as one less (01, 05, 0B), while 3 and 13 go out as themselves (03,
  // 0D).
  const uint8_t attributes[7] = {1, 2, 3, 4, 5, 6, 7};
  // The compose rows go through the numbers 0 to 16 and 255, because the number decides which of
  // item, text and check byte follow. Only 3 carries SQ and CK. For 0, 16 and 255 not even the
  // number is sent, just the code 93.
  Check({
      {"work action",
       [](S& s) { s.SendWorkAction(1, 2, 3, 0x0405, 0x0607, 8); },
       {"5A SQ 01 02 03 05 04 07 06 08 CK"}},
      {"work value", [](S& s) { s.SendWorkValue(1, 0x0203); }, {"5B 01 03 02"}},
      {"work spot",
       [](S& s) { s.SendWorkSpot(1, 2, 0x0304, 0x0506, 7); },
       {"5C SQ 01 02 04 03 06 05 07 CK"}},
      {"study", [](S& s) { s.SendStudyWugon(1, 2, 3); }, {"5E 01 00 02 00 03 00 SQ CK"}},
      {"study without its window",
       [this](S& s) {
         // Study needs its window: when that is closed the request is dropped without an error.
         // The flag is set back for the rows below.
         link_.studyOpen = false;
         s.SendStudyWugon(1, 2, 3);
         link_.studyOpen = true;
       },
       {}},
      {"read book", [](S& s) { s.SendReadBook(1, 2, 3); }, {"60 01 00 02 00 03"}},
      {"study request", [](S& s) { s.SendStudyRequest(1); }, {"70 01 SQ"}},
      {"use force, no value", [](S& s) { s.SendUseForce(10); }, {"62 0A SQ CK"}},
      {"use force", [](S& s) { s.SendUseForce(11, 300); }, {"62 0B SQ CK 2C 01 00 00"}},
      {"use force, negative", [](S& s) { s.SendUseForce(1, -1); }, {}, true},
      {"practice", [](S& s) { s.SendDrillWugon(0x0102, 3); }, {"63 02 01 03 SQ CK 00 00"}},
      {"practice with refill",
       [this](S& s) {
         // The refill value ends the practice message as two bytes, 05 00 here against 00 00 in
         // the row above.
         link_.drill.refill = 5;
         s.SendDrillWugon(0x0102, 3);
         link_.drill.refill = 0;
       },
       {"63 02 01 03 SQ CK 05 00"}},
      {"compose", [](S& s) { s.SendCompose(0x0102, 3, 4, 5); }, {"1B 02 01 SQ CK 03 00 04 00 05"}},
      {"item action", [](S& s) { s.SendItemAction(0x0102, 3, 4); }, {"5F 02 01 03 00 04"}},
      {"compose 0", [](S& s) { s.SendComposeRequest(0, 9, "t"); }, {"93"}},
      {"compose 1", [](S& s) { s.SendComposeRequest(1, 9, "t"); }, {"93 01"}},
      {"compose 2", [](S& s) { s.SendComposeRequest(2, 9, "t"); }, {"93 02 't'"}},
      {"compose 3", [](S& s) { s.SendComposeRequest(3, 0x0102); }, {"93 03 02 01 SQ CK"}},
      {"compose 4", [](S& s) { s.SendComposeRequest(4, 0x0102, "t"); }, {"93 04 02 01"}},
      {"compose 5", [](S& s) { s.SendComposeRequest(5, 0x0102, "t"); }, {"93 05 02 01 't'"}},
      {"compose 6", [](S& s) { s.SendComposeRequest(6, 0x0102, "t"); }, {"93 06 02 01"}},
      {"compose 7", [](S& s) { s.SendComposeRequest(7, 0x0102, "t"); }, {"93 07"}},
      {"compose 8", [](S& s) { s.SendComposeRequest(8, 0x0102, "t"); }, {"93 08 02 01 't'"}},
      {"compose 9", [](S& s) { s.SendComposeRequest(9, 1, "t"); }, {"93 09 't'"}},
      {"compose 10", [](S& s) { s.SendComposeRequest(10, 1, "\x01"); }, {"93 0A 01"}},
      {"compose 11, not editing", [](S& s) { s.SendComposeRequest(11, 1, "t"); }, {"93 0B 01 't'"}},
      {"compose 12, editing",
       [this](S& s) {
         // Layout editing turns into a byte of the message with the opposite sense: 00 while
         // editing, 01 in the row above where it is off.
         link_.layoutEditing = true;
         s.SendComposeRequest(12, 1, "t");
         link_.layoutEditing = false;
       },
       {"93 0C 00 't'"}},
      {"compose 13", [](S& s) { s.SendComposeRequest(13, 1, "t"); }, {"93 0D 't'"}},
      {"compose 14", [](S& s) { s.SendComposeRequest(14, 1, "t"); }, {"93 0E 't'"}},
      {"compose 15", [](S& s) { s.SendComposeRequest(15, 1, "t"); }, {"93 0F 't'"}},
      {"compose 16", [](S& s) { s.SendComposeRequest(16, 1, "t"); }, {"93"}},
      {"compose 255", [](S& s) { s.SendComposeRequest(255, 1, "t"); }, {"93"}},
      {"rebirth, school 1",
       [&](S& s) { s.SendRebirthAttributes(attributes, 1); },
       {"8D 01 02 03 04 05 06 07"}},
      {"rebirth, school 2",
       [&](S& s) { s.SendRebirthAttributes(attributes, 2); },
       {"8D 01 02 03 04 05 06 07 01"}},
      {"rebirth, school 3",
       [&](S& s) { s.SendRebirthAttributes(attributes, 3); },
       {"8D 01 02 03 04 05 06 07 03"}},
      {"rebirth, school 6",
       [&](S& s) { s.SendRebirthAttributes(attributes, 6); },
       {"8D 01 02 03 04 05 06 07 05"}},
      {"rebirth, school 12",
       [&](S& s) { s.SendRebirthAttributes(attributes, 12); },
       {"8D 01 02 03 04 05 06 07 0B"}},
      {"rebirth, school 13",
       [&](S& s) { s.SendRebirthAttributes(attributes, 13); },
       {"8D 01 02 03 04 05 06 07 0D"}},
      {"mini-game", [](S& s) { s.SendMiniGameResult(6, 20); }, {"6E SQ 06 14 CK"}},
      {"mini-game in battle",
       [this](S& s) {
         // A mini-game result is dropped during a battle, and likewise in scene mode 2 in the next
         // row; neither case throws.
         link_.battle = true;
         s.SendMiniGameResult(6, 20);
         link_.battle = false;
       },
       {}},
      {"mini-game in scene mode 2",
       [this](S& s) {
         link_.sceneMode = 2;
         s.SendMiniGameResult(6, 20);
         link_.sceneMode = 0;
       },
       {}},
      {"firework with text",
       [](S& s) { s.SendFireworkUse(2, 37010, 0x0102, 3, "hey"); },
       {"8E 02 92 90 02 01 03 00 01 00 00 00 02 00 00 03 04 CK 02 31 00 00 00 32 00 00 00 'hey'"}},
      {"firework, nobody near",
       [this](S& s) {
         // With nobody near, the count is 00 and the text is left out too, even though one was
         // passed. The list is not filled again, so a row that needs people nearby has to stand
         // above this one.
         link_.around.clear();
         s.SendFireworkUse(5, 37013, 1, 0, "ignored");
       },
       {"8E 05 95 90 01 00 00 00 01 00 00 00 02 00 00 03 07 CK 00"}},
      {"skill on man", [](S& s) { s.SendSkillOnMan(3); }, {"8F 03 00 00 00"}},
      {"order 154", [](S& s) { s.SendManOrder154(3); }, {"9A 03 00 00 00"}},
      {"delete skill",
       [](S& s) { s.SendDeleteSkill(2, "PW", "C", "skill"); },
       {"6A 02 02 'PW' 01 'C' 'skill'"}},
      {"map", [](S& s) { s.SendMapOpen(); }, {"7A"}},
      {"monster meet", [](S& s) { s.SendMonsterMeet({0x0102}); }, {"82 02 01"}},
      {"monster leave",
       [](S& s) {
         // The ids go out as two bytes each with no count in front, so the receiver has to go by
         // the length of the message.
         s.SendMonsterLeave({1, 2});
       },
       {"83 01 00 02 00"}},
      {"face change", [](S& s) { s.SendFaceChange(1, 2, 3); }, {"91 01 02 SQ CK 03"}},
      {"face change, other kind", [](S& s) { s.SendFaceChange(1, 2, 4); }, {"91 01 02 SQ CK"}},
  });
  // These totals cover the whole table, so adding a row that frees the drill window, sets a tool
  // kind or draws a random number means changing them as well. The two bounds of 5 go with the two
  // firework rows.
  EXPECT_EQ(link_.drillWindowsFreed, 1);
  EXPECT_EQ(link_.toolKinds, std::vector<uint16_t>{0x0102});
  EXPECT_EQ(link_.randomBounds, (std::vector<int32_t>{5, 5}));
}

// With the drill state set to offline, the same practice call takes another path: it sends a
// different request, then a second message 05, and sets the quit flag. The usual 63 message does
// not appear.
TEST_F(SingleRequestTest, OfflinePracticeLeavesTheGame) {
  link_.drill = {true, 5};
  commute_.connected = true;  // the disconnection frames what is queued
  sender_.SendDrillWugon(0x0102, 3);
  // Has to come before Sent, which empties the queues itself: checked here, it shows that the call
  // had already moved its messages to the output.
  EXPECT_TRUE(commute_.normalQueue.empty());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 83 02 01", "05"}));
  EXPECT_EQ(link_.quitFlags, 1);
  // The game is being left, so the window is not freed as it is in the connected case.
  EXPECT_EQ(link_.drillWindowsFreed, 0);
}

TEST_F(SingleRequestTest, EventServiceCommandPanelAndGameMasterRequests) {
  // The second value turns up as 0B 0A in the event messages, straight after the sum.
  link_.own = {1, 0x0A0B, 0, 0};
  // A call for help counts its receivers in one byte, so 300 ids of 7 are cut to 255 and no error
  // is raised.
  std::string help = "6D FF";
  for (int i = 0; i < 255; ++i) help += " 07 00 00 00";
  // Service numbers 1 to 23 are listed one by one because the number decides which of the other
  // three arguments are sent; the unused ones are dropped, and 0 and 24 throw. Event numbers and
  // list values must fit 16 bits: 65535 is sent as FF FF, while 65536 and -1 are refused.
  Check({
      {"flag 36.5", [](S& s) { s.SendFlag36Five(1); }, {"24 05 01"}},
      {"flag 36", [](S& s) { s.SendFlag36(5, 2); }, {"24 05 02"}},
      {"flag set", [](S& s) { s.SendFlag36Set(5); }, {"24 05 01"}},
      {"flag clear", [](S& s) { s.SendFlag36Clear(5); }, {"24 05 02"}},
      {"npc service", [](S& s) { s.SendNpcService(0x0102); }, {"09 02 01 SQ CK"}},
      {"first billboard", [](S& s) { s.SendBillboardFirst(); }, {"56 01"}},
      {"billboard", [](S& s) { s.SendBillboard(9); }, {"56 09"}},
      {"headquarters 1", [](S& s) { s.SendHeadquartersStep1(); }, {"57 01 SQ CK"}},
      {"headquarters 2", [](S& s) { s.SendHeadquartersStep2(); }, {"57 02 SQ CK"}},
      {"headquarters 3", [](S& s) { s.SendHeadquartersCommand(); }, {"57 03 SQ CK"}},
      {"scripted 59", [](S& s) { s.SendScriptedService59(); }, {"3B"}},
      {"scripted 133", [](S& s) { s.SendScriptedService133(); }, {"85"}},
      {"service 0", [](S& s) { s.SendServiceRequest(0, 7, 1, "t"); }, {}, true},
      {"service 1", [](S& s) { s.SendServiceRequest(1, 7, 1, "t"); }, {"94 01 07 00 00 00"}},
      {"service 2", [](S& s) { s.SendServiceRequest(2, 7, 1); }, {"94 02 07 00 00 00 01"}},
      {"service 3", [](S& s) { s.SendServiceRequest(3, 7, 1, "t"); }, {"94 03 07 00 00 00"}},
      {"service 4", [](S& s) { s.SendServiceRequest(4, 7, 1, "t"); }, {"94 04"}},
      {"service 5", [](S& s) { s.SendServiceRequest(5, 7, 1, "t"); }, {"94 05"}},
      {"service 6", [](S& s) { s.SendServiceRequest(6, 7, 1, "t"); }, {"94 06"}},
      {"service 7", [](S& s) { s.SendServiceRequest(7, 7, 1, "t"); }, {"94 07"}},
      {"service 8", [](S& s) { s.SendServiceRequest(8, 7, 1, "t"); }, {"94 08"}},
      {"service 9", [](S& s) { s.SendServiceRequest(9, 7, 1, "t"); }, {"94 09"}},
      {"service 10", [](S& s) { s.SendServiceRequest(10, 7, 1, "t"); }, {"94 0A 01"}},
      {"service 11", [](S& s) { s.SendServiceRequest(11, 7, 1, "t"); }, {"94 0B"}},
      {"service 12", [](S& s) { s.SendServiceRequest(12, 7, 1, "t"); }, {"94 0C 07 00 00 00"}},
      {"service 13", [](S& s) { s.SendServiceRequest(13, 7, 1, "t"); }, {"94 0D"}},
      {"service 14", [](S& s) { s.SendServiceRequest(14, 7, 1, "t"); }, {"94 0E 't'"}},
      {"service 15", [](S& s) { s.SendServiceRequest(15, 7, 1, "t"); }, {"94 0F 01"}},
      {"service 16", [](S& s) { s.SendServiceRequest(16, 7, 1, "t"); }, {"94 10 01 't'"}},
      {"service 17", [](S& s) { s.SendServiceRequest(17, 7, 1, "t"); }, {"94 11 't'"}},
      {"service 18", [](S& s) { s.SendServiceRequest(18, 7, 1, "t"); }, {"94 12 't'"}},
      {"service 19", [](S& s) { s.SendServiceRequest(19, 7, 1, "t"); }, {"94 13"}},
      {"service 20", [](S& s) { s.SendServiceRequest(20, 7, 1, "t"); }, {"94 14"}},
      {"service 21", [](S& s) { s.SendServiceRequest(21, 7, 1, "t"); }, {"94 15"}},
      {"service 22", [](S& s) { s.SendServiceRequest(22, 7, 1, "t"); }, {"94 16"}},
      {"service 23", [](S& s) { s.SendServiceRequest(23, 7, 1, "t"); }, {"94 17 07 00 00 00"}},
      {"service 24", [](S& s) { s.SendServiceRequest(24, 7, 1, "t"); }, {}, true},
      {"service 1, negative", [](S& s) { s.SendServiceRequest(1, -7); }, {}, true},
      {"event run",
       [](S& s) {
         // The signed value takes eight bytes, so -2 is FE followed by seven FF. The first list
         // has a count in front (01, then 03 00); the second has none and runs to the end of the
         // message.
         s.SendEventRun(0x0102, -2, {3}, {4, 5});
       },
       {"6B SM 0B 0A SQ 02 01 CK FE FF FF FF FF FF FF FF 01 03 00 04 00 05 00"}},
      {"event run, no lists",
       [](S& s) { s.SendEventRun(65535, 7, {}, {}); },
       {"6B SM 0B 0A SQ FF FF CK 07 00 00 00 00 00 00 00 00"}},
      {"event number past 16 bits", [](S& s) { s.SendEventRun(65536, 0, {}, {}); }, {}, true},
      {"list value past 16 bits", [](S& s) { s.SendEventRun(1, 0, {}, {65536}); }, {}, true},
      {"negative list value", [](S& s) { s.SendEventRun(1, 0, {-1}, {}); }, {}, true},
      {"event answer",
       [](S& s) { s.SendEventAnswer(0x0102, 0x0304); },
       {"6F SM 0B 0A SQ 02 01 CK 04 03"}},
      {"event answer past 16 bits", [](S& s) { s.SendEventAnswer(1, 70000); }, {}, true},
      {"checksums", [](S& s) { s.SendChecksumAnswer(2, "l"); }, {"74 02 'l'"}},
      {"option", [](S& s) { s.SendOptionToggle(3); }, {"76 03"}},
      {"panel 119", [](S& s) { s.SendPanel119(); }, {"77"}},
      {"panel 140", [](S& s) { s.SendPanel140(); }, {"8C"}},
      {"switch 127", [](S& s) { s.SendSwitch127(1); }, {"7F 01"}},
      {"text 127", [](S& s) { s.SendText127("\x02\x03"); }, {"7F 02 03"}},
      {"help",
       [](S& s) {
         s.SendHelpCall({1, 2});
       },
       {"6D 02 01 00 00 00 02 00 00 00"}},
      {"help from 300", [](S& s) { s.SendHelpCall(std::vector<int32_t>(300, 7)); }, {help}},
      {"emotion",
       [](S& s) {
         // The receivers follow without a count, unlike the call for help, where the number of ids
         // comes first.
         s.SendEmotion(3, 27, {1, 2});
       },
       {"11 03 00 00 00 1B 01 00 00 00 02 00 00 00"}},
      {"rescue", [](S& s) { s.SendRescue(0x0102); }, {"8B 01 02 01"}},
      {"mercenary choice", [](S& s) { s.SendMercenaryChoice(1, 2); }, {"8B 02 01 00 02 00 00 00"}},
      {"catch enemy", [](S& s) { s.SendCatchEnemy(3); }, {"8B 03 03 00 00 00"}},
      {"jail", [](S& s) { s.SendGmJail(0x0102, 7, 3); }, {"73 02 01 00 00 07 03"}},
      {"gm command, no text", [](S& s) { s.SendGmCommand(5, 3, ""); }, {"73 05 00 00 00 03"}},
      {"gm command", [](S& s) { s.SendGmCommand(5, 3, "go"); }, {"73 05 00 00 00 03 'go'"}},
      {"gm command, negative target", [](S& s) { s.SendGmCommand(-5, 3, "go"); }, {}, true},
      {"gm value", [](S& s) { s.SendGmValue(5, 10, 0x0102, 4); }, {"73 05 00 00 00 0A 02 01 04"}},
      {"gm text", [](S& s) { s.SendGmText(5, 2, "t"); }, {"73 05 00 00 00 02 't'"}},
      {"gm item", [](S& s) { s.SendGmItemCommand(5, 10, 0x0102); }, {"73 05 00 00 00 0A 02 01 01"}},
  });
  // ASSERT stops the test here if the size is wrong, since the lines below index into the list.
  // The three orders come from the jail row and the two plain command rows; the value, text and
  // item rows send a message but keep no order.
  ASSERT_EQ(link_.gmOrders.size(), 3u);  // the refused command kept nothing
  EXPECT_EQ(link_.gmOrders[0].target, 0x0102);
  EXPECT_EQ(link_.gmOrders[0].command, 7);
  EXPECT_EQ(link_.gmOrders[0].days, 3);
  EXPECT_EQ(link_.gmOrders[2].text, "go");
}

// Command numbers are tested at the edges of the accepted groups: table 29 and 90 are sent while
// 30 and 89 throw, and 175 and 177 are sent while 176 between them throws. Table 4, 5 and 6 accept
// data but do not send it. The battle message uses its first argument as the request code, so 236
// becomes EC.
TEST_F(SingleRequestTest, RecreationTableGameShipGunAndBattleRequests) {
  Check({
      {"battle message",
       [](S& s) { s.SendBattleMessage(236, "\x01\x02\x03\x04\x05"); },
       {"EC 01 02 03 04 05"}},
      {"dice", [](S& s) { s.SendDiceCommand(2); }, {"7D 02"}},
      {"dice bets", [](S& s) { s.SendDiceBets("b"); }, {"7E 'b'"}},
      {"lottery", [](S& s) { s.SendLotteryNumbers(1, 2, 31); }, {"84 01 02 1F"}},
      {"team dice bet", [](S& s) { s.SendTeamDiceBet(5, 100); }, {"87 05 64 00 00 00"}},
      {"team dice bet, negative", [](S& s) { s.SendTeamDiceBet(5, -100); }, {}, true},
      {"team dice step", [](S& s) { s.SendTeamDiceStep(3); }, {"87 03"}},
      {"table 5 drops its data", [](S& s) { s.SendGameTableCommand(5, "zz"); }, {"98 05"}},
      {"table 4", [](S& s) { s.SendGameTableCommand(4, "zz"); }, {"98 04"}},
      {"table 6", [](S& s) { s.SendGameTableCommand(6, "zz"); }, {"98 06"}},
      {"table 2", [](S& s) { s.SendGameTableCommand(2, "d"); }, {"98 02 'd'"}},
      {"table 3", [](S& s) { s.SendGameTableCommand(3, "d"); }, {"98 03 'd'"}},
      {"table 8", [](S& s) { s.SendGameTableCommand(8, "d"); }, {"98 08 'd'"}},
      {"table 12", [](S& s) { s.SendGameTableCommand(12, "d"); }, {"98 0C 'd'"}},
      {"table 14", [](S& s) { s.SendGameTableCommand(14, "d"); }, {"98 0E 'd'"}},
      {"table 29", [](S& s) { s.SendGameTableCommand(29, "d"); }, {"98 1D 'd'"}},
      {"table 90", [](S& s) { s.SendGameTableCommand(90, "d"); }, {"98 5A 'd'"}},
      {"table 163", [](S& s) { s.SendGameTableCommand(163, "d"); }, {"98 A3 'd'"}},
      {"table 171", [](S& s) { s.SendGameTableCommand(171, "d"); }, {"98 AB 'd'"}},
      {"table 175", [](S& s) { s.SendGameTableCommand(175, ""); }, {"98 AF"}},
      {"table 177", [](S& s) { s.SendGameTableCommand(177, "d"); }, {"98 B1 'd'"}},
      {"table 193", [](S& s) { s.SendGameTableCommand(193, "d"); }, {"98 C1 'd'"}},
      {"table 0", [](S& s) { s.SendGameTableCommand(0, "d"); }, {}, true},
      {"table 1", [](S& s) { s.SendGameTableCommand(1, "d"); }, {}, true},
      {"table 7", [](S& s) { s.SendGameTableCommand(7, "d"); }, {}, true},
      {"table 13", [](S& s) { s.SendGameTableCommand(13, "d"); }, {}, true},
      {"table 30", [](S& s) { s.SendGameTableCommand(30, "d"); }, {}, true},
      {"table 89", [](S& s) { s.SendGameTableCommand(89, "d"); }, {}, true},
      {"table 164", [](S& s) { s.SendGameTableCommand(164, "d"); }, {}, true},
      {"table 170", [](S& s) { s.SendGameTableCommand(170, "d"); }, {}, true},
      {"table 176", [](S& s) { s.SendGameTableCommand(176, "d"); }, {}, true},
      {"table 194", [](S& s) { s.SendGameTableCommand(194, "d"); }, {}, true},
      {"table 200", [](S& s) { s.SendGameTableCommand(200, "d"); }, {}, true},
      {"cart", [](S& s) { s.SendCartCommand("\x1E\x01"); }, {"99 1E 01"}},
      {"ship 70", [](S& s) { s.SendShipCommand(70, "s"); }, {"9C 46 's'"}},
      {"ship 1", [](S& s) { s.SendShipCommand(1, ""); }, {"9C 01"}},
      {"ship 71", [](S& s) { s.SendShipCommand(71, "s"); }, {}, true},
      {"ship 0", [](S& s) { s.SendShipCommand(0, "s"); }, {}, true},
      {"gun 20", [](S& s) { s.SendGunCommand(20, "g"); }, {"A3 14 'g'"}},
      {"gun 21", [](S& s) { s.SendGunCommand(21, "g"); }, {}, true},
      {"gun 0", [](S& s) { s.SendGunCommand(0, "g"); }, {}, true},
  });
  EXPECT_EQ(link_.effectsFinished, 2);  // only the sent ship requests finish the effect
}

TEST_F(SingleRequestTest, CheckBytesAreZeroBeforeTheFirstSeed) {
  // The fixture has already derived a key, so it has to be freed to get back to the state before
  // the first seed. The check byte must then be 0 with or without input, instead of failing for
  // want of a key.
  SessionKey.Free();
  EXPECT_EQ(CheckByteOfBytes("\x09\x02\x01"), 0);
  EXPECT_EQ(CheckByteOfBytes(""), 0);
}

// Adds what the jail log depends on: a real connection over the loopback, whose address is looked
// up in the server list, and a temporary program folder, so that the server list and the log are
// read and written there.
class JailLogTest : public SingleRequestTest {
 protected:
  // dir_ is already built when this body runs. Files are looked for beside the program, so the
  // path names a file inside the folder; "client" itself need not exist.
  JailLogTest() { platform::SetProgramPathOverride(dir_ / "client"); }
  // Clears the path while dir_ still exists, before the base class frees the globals.
  ~JailLogTest() override { platform::SetProgramPathOverride(""); }

  // A failed ASSERT leaves only this function, not the test that called it, so the caller goes on
  // after a failed connection.
  void Connect() {
    commute_.Connect("127.0.0.1", server_.Port());
    ASSERT_TRUE(server_.Accept());
    // The connection completes in steps, so it is serviced until it reports success, with 400
    // rounds as the limit that keeps a failure from hanging the test.
    for (int i = 0; i < 400 && !commute_.connected; ++i) commute_.Service(5);
    ASSERT_TRUE(commute_.connected);
  }

  TempDir dir_;
  LoopbackListener server_;
};

TEST_F(JailLogTest, GameMastersOfTheLogSetAppendTheOrderWithTheServerName) {
  dir_.Write("server.ini", "Beta,10.0.0.1,7000\r\nAlpha,127.0.0.1,6000\r\n127.0.0.1\r\n");
  Connect();
  // 80 is in the log set; an order given under an id outside it is sent but not written down.
  link_.own.id = 80;
  sender_.SendGmJail(258, 7, 3);
  // 61000 milliseconds move the logged time from 9:05:12 to 9:06:13, so both the minute and the
  // second change.
  clock_.Advance(61000);
  sender_.SendGmJail(9, 7, 30);
  EXPECT_EQ(commute_.normalQueue.size(), 2u);
  // The second order is added below the first instead of replacing it. Month, day and hour are
  // written without leading zeros, and the line ends are CR LF.
  EXPECT_EQ(dir_.Read("TAL_GM_Prison.txt"),
            "Alpha   ID:258    被关时间:2026-3-7 9:05:12    天数: 3天\r\n"
            "Alpha   ID:9    被关时间:2026-3-7 9:06:13    天数: 30天\r\n");
  // The lines are kept whole but without their CR LF, including the one that has no name.
  EXPECT_EQ(sender_.ServerLines(),
            (std::vector<std::string>{"Beta,10.0.0.1,7000", "Alpha,127.0.0.1,6000", "127.0.0.1"}));
}

TEST_F(JailLogTest, TheLogNamesNoServerWithoutAMatchingLineAndSkipsOtherIds) {
  Connect();
  link_.own.id = 80;
  sender_.SendGmJail(1, 7, 2);  // no server list at all
  link_.own.id = 91;            // outside the log set
  sender_.SendGmJail(2, 7, 2);
  EXPECT_EQ(commute_.normalQueue.size(), 2u);
  // With no server list the name is empty, so the line starts with the three blanks that would
  // follow it. The single line also shows that the order given as 91 was not logged, although both
  // orders were queued.
  EXPECT_EQ(dir_.Read("TAL_GM_Prison.txt"),
            "   ID:1    被关时间:2026-3-7 9:05:12    天数: 2天\r\n");
}

TEST_F(JailLogTest, AnUnwritableLogDoesNotUndoTheOrder) {
  // A folder with the log's name makes opening the file for writing fail.
  dir_.MakeDir("TAL_GM_Prison.txt");
  Connect();
  link_.own.id = 80;
  // The log is secondary: when it fails, no exception comes out, and the order is still queued and
  // kept as the checks below show.
  EXPECT_NO_THROW(sender_.SendGmJail(1, 7, 2));
  EXPECT_EQ(commute_.normalQueue.size(), 1u);
  EXPECT_EQ(link_.gmOrders.size(), 1u);
}

TEST_F(JailLogTest, TheServerListKeepsAtMost10001Lines) {
  std::string text;
  for (int i = 0; i < 10005; ++i) text += "line" + std::to_string(i) + "\n";
  // The name is in capitals here and in small letters in the test above; the reader has to find
  // both.
  dir_.Write("SERVER.INI", text);
  sender_.ReadServerList();
  // ASSERT, because calling back() on an empty list would be undefined behaviour.
  ASSERT_EQ(sender_.ServerLines().size(), 10001u);
  EXPECT_EQ(sender_.ServerLines().back(), "line10000");
  platform::DeleteFile(dir_ / "SERVER.INI");
  // Reading again when the file is gone must clear the list, not leave the lines of the earlier
  // read.
  sender_.ReadServerList();
  EXPECT_TRUE(sender_.ServerLines().empty());
}

}  // namespace
