// The family requests as the server reads them: every request is queued, pumped, framed,
// transformed and decoded again by the test peer, then compared byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "net/byte_helpers.h"
#include "net/msg_sender.h"
#include "net/request_checks.h"
#include "net/session_key.h"
#include "net_fixture.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

namespace {

using namespace std::string_literals;
using Item = ItemTriple;

// The game values the family requests read, and what they keep, with the queue length at the
// moment they keep it.
struct FamilyLink : TestLink, public ScenePort {
  // Zero marks an empty entry. An entry is named to the server by its index plus one, so the id at
  // index 9 goes out as 0A.
  std::array<int32_t, 10> mercenaries{};
  std::vector<std::string> petBankLists, lifeSkillTexts;
  // The own table and seat in the game hall, which the table game requests put in front of their
  // arguments.
  HallSeat hall;
  std::array<int32_t, 2> catchValues{};
  // While this is false, a study request ends quietly: no message, no exception and no step of the
  // sequence.
  bool studyWindow = false;
  // A travelItem other than 0 changes what the travel requests send, or keeps them from sending,
  // until ClearPendingTravelItem sets it back to 0.
  uint8_t travelItem = 0, place = 0, placeSlot = 0;
  bool warMarked = false;
  // The farthest a direct move may go, in ground cells and not in map units.
  int32_t directRange = 0;
  std::set<std::pair<int32_t, int32_t>> blockedCells;
  std::vector<std::string> keptPeriods;

  std::array<int32_t, 10> MercenaryIds() const override { return mercenaries; }
  // Records the sub-code along with the data, so one list shows both which commands keep their
  // data and in what order.
  void KeepPetBankList(uint8_t sub, const std::string& data) override {
    petBankLists.push_back(std::to_string(sub) + ":" + data);
  }
  void KeepPetLifeSkillText(const std::string& text) override { lifeSkillTexts.push_back(text); }
  HallSeat OwnHallSeat() const override { return hall; }
  std::array<int32_t, 2> CatchGameKeyValues() const override { return catchValues; }
  bool StudyWindowOpen() const override { return studyWindow; }
  uint8_t PendingTravelItem() const override { return travelItem; }
  void ClearPendingTravelItem() override { travelItem = 0; }
  uint8_t ChosenTravelPlace() const override { return place; }
  uint8_t TravelPlaceSlot() const override { return placeSlot; }
  bool HeadquartersWarMarked() const override { return warMarked; }
  int32_t DirectMoveRange() const override { return directRange; }
  // A cell is free unless it is listed in blockedCells; no edge of the map is modelled, so a test
  // has to list each cell it wants taken.
  bool GroundCellFree(int32_t column, int32_t row) const override {
    return !blockedCells.count({column, row});
  }
  // Notes how many normal messages were queued when the sender kept the period. As the queue is
  // emptied between the table rows, 0 means that the period was kept before its own request was
  // queued.
  void KeepLottoPeriod(uint16_t period) override {
    keptPeriods.push_back(std::to_string(period) + " with " +
                          std::to_string(Commute->normalQueue.size()) + " queued");
  }
  // Adds the queue length to the text before the base link records it. " after 1" tells that the
  // request was already queued when the player was told, " after 0" that nothing was. Both this
  // method and KeepLottoPeriod read the global Commute, so the connection must exist when they are
  // called.
  void AddNotice(const std::string& text, int32_t colour) override {
    TestLink::AddNotice(text + " after " + std::to_string(Commute->normalQueue.size()), colour);
  }
};

// Puts a sender in front of the fixture's connection and reads its requests back through the test
// peer. A request goes from the sender to a queue, PumpSend moves it to the output, and
// SentMessages decodes that output. family_ supplies the game values a request reads and records
// what it leaves behind.
class FamilyRequestsTest : public NetFixture {
 protected:
  // The fixture's own link gives way to one that also answers the family requests; every
  // normal message leaves at the next pump step, as in a battle.
  FamilyRequestsTest()
      : family_(LayerAnswer<MenPort, RolePort, ShellPort, SkillsPort, ChatPort, ScenePort,
                            BattleStagePort, SocietyPort>(std::make_unique<FamilyLink>())),
        sender_(MsgSender.Create()) {
    family_.battle = true;
  }

  // The messages the peer decodes from what has been sent since the last call.
  std::vector<std::string> NewlySentHex() {
    // One pump step is enough because battle is set. Call this after each request under test: a
    // message left in the queue would turn up in the result of the next call.
    commute_.PumpSend();
    const std::deque<std::string> all = SentMessages();
    std::vector<std::string> fresh;
    // SentMessages returns the whole history of the connection, so decoded_ marks where the
    // previous call stopped. With three messages decoded earlier and one sent since, the loop runs
    // for index 3 alone.
    for (size_t i = decoded_; i < all.size(); ++i) fresh.push_back(Hex(all[i]));
    decoded_ = all.size();
    return fresh;
  }
  // Looks into the queues without pumping, so it shows that a refused request did not even get
  // that far.
  bool NothingQueued() const {
    return commute_.normalQueue.empty() && commute_.priorityQueue.empty();
  }

  // A plain reference: the link itself was handed over as a unique_ptr in the constructor. It is
  // declared before sender_ and so initialised before it, which puts the link in place before the
  // sender is created.
  FamilyLink& family_;
  Twb_MsgSender& sender_;
  size_t decoded_ = 0;
};

struct Case {
  const char* name;
  // Runs when the loop reaches the row, not when the table is built. The lambdas capture by
  // reference, so they see the values that earlier rows have left in family_.
  std::function<void()> send;
  // One string for each expected message, as hex bytes with a space between them. An empty list is
  // a real expectation in the table of valid requests: the call must return normally and still
  // send nothing.
  std::vector<std::string> bytes;  // empty: nothing is sent
};

// Runs a long table of requests through the whole send road. The settings above the table feed the
// rows, and a few rows change them for those that follow, so the order of the rows is part of the
// test. The checks behind the loop cover what the requests left in the game rather than on the
// wire.
TEST_F(FamilyRequestsTest, EveryRequestReachesTheServerAsItsTableRowGives) {
  // On the wire this is two words and a byte, low byte first: 0x1234 gives 34 12, 0x0506 gives 06
  // 05, and 7 gives 07. The words have two different bytes each, so a swapped order would show.
  const Item item{0x1234, 0x0506, 7};
  // The position 100, 100 is the start of a direct move and goes out as 64 00 64 00 in front of
  // the target.
  family_.own = {1, 100, 100, 100};  // ground cell (6, 6)
  // Id 777 stands at index 9 and is sent as 0A. Id 1 is in no entry and sends nothing. Id 0 sends
  // nothing either, although it equals eight of the entries, since those are empty.
  family_.mercenaries = {0, 0, 555, 0, 0, 0, 0, 0, 0, 777};
  // Table 5, seat 2. Go and gobang moves send the table and then the seat plus one, 05 03; mahjong
  // sends them the other way round, 03 05; the chess requests send just the table. Playing again
  // sends the table and the argument, without the seat.
  family_.hall = {5, 2};
  family_.catchValues = {3, 5};
  // Teleport 30 sends this place and the slot below it as 08 03.
  family_.place = 8;
  family_.placeSlot = 3;
  // The rows fit ground cells of 16 units: 100 / 16 gives cell 6. The target (140, 120) is cell
  // (8, 7), within the range of 3, and is sent. (110, 105) is still the own cell (6, 6), and (200,
  // 120) is column 12, six cells away, so neither sends anything.
  family_.directRange = 3;
  // The cell of the target (130, 100), two columns away. It lies within the range, so what stops
  // that move is the taken cell and not the distance.
  family_.blockedCells = {{8, 6}};
  // 98 bytes in two halves of different content, so a lost byte or halves in the wrong order would
  // show in the comparison.
  const std::string ticket25 = std::string(49, '\x01') + std::string(49, '\x02');

  // The expected bytes start with the command and, in nearly all rows, a sub-code. Numbers follow
  // low byte first: the money 1000 is E8 03 00 00 and the item 52002 is 22 CB. A code text is
  // preceded by its length in one byte, "1234" becoming 04 31 32 33 34, while names and messages
  // at the end of a request have no length. Some arguments are translated: the card trade answer 1
  // is sent as 01 and 0 as 02, and 2 adds no byte at all.
  const Case cases[] = {
      // Q-pets and mercenaries.
      {"mercenary name", [&] { sender_.SendMercenaryName(777, "ab"); }, {"97 01 0A 61 62"}},
      {"mercenary name, no such entry", [&] { sender_.SendMercenaryName(1, "ab"); }, {}},
      {"mercenary name, an empty entry", [&] { sender_.SendMercenaryName(0, "ab"); }, {}},
      {"pet scripted 2", [&] { sender_.SendPetScripted2(); }, {"97 02"}},
      {"pet scripted 3", [&] { sender_.SendPetScripted3(); }, {"97 03"}},
      {"mercenary pick", [&] { sender_.SendMercenaryPick(4); }, {"97 04 04"}},
      {"mercenary hire", [&] { sender_.SendMercenaryHire(2); }, {"97 05 02"}},
      {"mercenary list", [&] { sender_.SendMercenaryList(1, 4); }, {"97 06 04"}},
      {"mercenary list, first argument 0",
       [&] { sender_.SendMercenaryList(0, 0x0102, "x"); },
       {"97 04 02 02 01 78"}},
      {"pet store buys", [&] { sender_.SendPetStore(1, 3); }, {"97 07 01 03"}},
      {"pet store, scripted", [&] { sender_.SendPetStore(2, 3); }, {"97 07 02"}},
      {"pet rename", [&] { sender_.SendPetRename("q"); }, {"97 08 71"}},
      {"pet service 9", [&] { sender_.SendPetService9(); }, {"97 09"}},
      {"pet service 10", [&] { sender_.SendPetService10(); }, {"97 0A"}},
      {"pet collect", [&] { sender_.SendPetCollect(2); }, {"97 0B 02"}},
      {"pet choice 12", [&] { sender_.SendPetChoice12(1); }, {"97 0C 01"}},
      {"pet feed", [&] { sender_.SendPetFeed(52002); }, {"97 0D 22 CB"}},
      {"pet feed 14", [&] { sender_.SendPetFeed14(); }, {"97 0E"}},
      {"pet feed 15", [&] { sender_.SendPetFeed15(0x0102); }, {"97 0F 02 01"}},
      {"pet punish", [&] { sender_.SendPetPunish(); }, {"97 10"}},
      {"pet scold", [&] { sender_.SendPetScold(); }, {"97 11"}},
      {"pet points", [&] { sender_.SendPetPoints("\x01\x02"); }, {"97 12 01 02"}},
      {"pet service 19", [&] { sender_.SendPetService19(); }, {"97 13"}},
      {"pet service 20", [&] { sender_.SendPetService20(); }, {"97 14"}},

      // Pet trade, backpack, life skills and the little ghost.
      {"pet trade request",
       [&] { sender_.SendPetTradeRequest(0x01020304); },
       {"97 15 04 03 02 01"}},
      {"pet trade button", [&] { sender_.SendPetTradeButton(2); }, {"97 16 02"}},
      {"pet trade, three items",
       [&] {
         // Three items of six bytes each: two words, low byte first, and two single bytes. They
         // must arrive unchanged behind the first argument. The s suffix covers the joined literal
         // and is needed for its zero bytes; without it the text would end after the first 01.
         sender_.SendPetTradeItems(1,
                                   "\x01\x00\x02\x00\x03\x01"
                                   "\x04\x00\x05\x00\x06\x01"
                                   "\x07\x00\x08\x00\x09\x01"s);
       },
       {"97 17 01 01 00 02 00 03 01 04 00 05 00 06 01 07 00 08 00 09 01"}},
      {"pet trade money", [&] { sender_.SendPetTradeMoney(1000); }, {"97 18 E8 03 00 00"}},
      {"pet list", [&] { sender_.SendPetListRequest(); }, {"97 19"}},
      {"mercenary command", [&] { sender_.SendMercenaryCommand(); }, {"97 1A"}},
      {"pet skill, scripted practice", [&] { sender_.SendPetSkill(" "); }, {"97 1B 20"}},
      {"pet backpack, first list",
       [&] { sender_.SendPetBankCommand(29, "\x01\x02\x03\x04\x05"); },
       {"97 1D 01 02 03 04 05"}},
      {"pet backpack, second list", [&] { sender_.SendPetBankCommand(28, "\x09"); }, {"97 1C 09"}},
      {"pet backpack, gives money",
       [&] { sender_.SendPetBankCommand(31, "", 258); },
       {"97 1F 02 01 00 00"}},
      {"pet backpack, takes money",
       [&] { sender_.SendPetBankCommand(32, "", 1); },
       {"97 20 01 00 00 00"}},
      {"pet life skill, kind 2",
       [&] { sender_.SendPetLifeSkillCommand(2, 9, "n"); },
       {"97 1E 02 6E"}},
      {"pet life skill, gives items",
       [&] { sender_.SendPetLifeSkillCommand(5, 9, "r"); },
       {"97 1E 05 09 00 00 00 72"}},
      {"pet life skill, no items",
       [&] { sender_.SendPetLifeSkillCommand(6, 9, "r"); },
       {"97 1E 06 09 00 00 00"}},
      {"pet roams", [&] { sender_.SendPetRoamStart(); }, {"97 23"}},
      {"roaming pet reports", [&] { sender_.SendPetRoamReport(); }, {"97 22"}},
      {"pet scripted request", [&] { sender_.SendPetScriptedRequest(); }, {"97 21"}},
      {"ghost named", [&] { sender_.SendDevilName(40, "g"); }, {"97 28 67"}},
      {"ghost renamed", [&] { sender_.SendDevilName(42, "h"); }, {"97 2A 68"}},
      {"ghost leaves", [&] { sender_.SendDevilCommand(41); }, {"97 29"}},
      {"ghost item", [&] { sender_.SendDevilItem(item); }, {"97 2B 34 12 06 05 07"}},
      {"ghost summoned", [&] { sender_.SendEquipCommand(44); }, {"97 2C"}},
      {"ghost action repeated",
       [&] { sender_.SendEquipCommand(45, "\x0A\x0B", 1, 2); },
       {"97 2D 0A 0B 01 02"}},
      {"third ghost order", [&] { sender_.SendEquipCommand(46, "ignored"); }, {"97 2E"}},

      // Table games and item actions; table 5, seat 2.
      {"go move", [&] { sender_.SendGoMove(1, 3, 4); }, {"98 50 05 03 01 03 04"}},
      {"go pass", [&] { sender_.SendGoPass(); }, {"98 51 05 03"}},
      {"go time-out", [&] { sender_.SendGoRequest(4, 0); }, {"98 52 05 03 04 00"}},
      {"go again", [&] { sender_.SendGoAgain(2); }, {"98 53 05 02"}},
      {"gobang move", [&] { sender_.SendGobangMove(2, 7, 8); }, {"98 6E 05 03 02 07 08"}},
      {"gobang winning move",
       [&] { sender_.SendGobangWinMove(2, 7, 8, 9); },
       {"98 71 05 03 02 07 08 09"}},
      {"gobang request", [&] { sender_.SendGobangRequest(3, 0); }, {"98 6F 05 03 03 00"}},
      {"gobang again", [&] { sender_.SendGobangAgain(1); }, {"98 70 05 01"}},
      {"chess move", [&] { sender_.SendChessMove(12, 40, 49, 1); }, {"98 3C 05 0C 28 31 01"}},
      {"chess check", [&] { sender_.SendChessCheck(7, 20, 4); }, {"98 42 05 07 14 04"}},
      {"chess 61", [&] { sender_.SendChessCommand61(); }, {"98 3D 05"}},
      {"chess 62", [&] { sender_.SendChessCommand62(2); }, {"98 3E 05 02"}},
      {"chess 63", [&] { sender_.SendChessCommand63(); }, {"98 3F 05 01"}},
      {"chess 65", [&] { sender_.SendChessCommand65(1); }, {"98 41 05 01"}},
      {"mahjong start ignores the plays",
       [&] { sender_.SendMahjongCommand(41, "xx"); },
       {"98 29 03 05"}},
      {"mahjong play",
       [&] { sender_.SendMahjongCommand(53, "\x02\x11\x12"); },
       {"98 35 03 05 02 11 12"}},
      {"catch game score", [&] { sender_.SendCatchGameScore(12); }, {"98 A3 76 46 2C"}},
      {"item action", [&] { sender_.SendItemCommand152("\x01\x00\x04"s); }, {"98 96 01 00 04"}},
      {"child skill", [&] { sender_.SendChildSkill("\x01\x00\x02"s); }, {"98 B0 01 00 02"}},
      {"quick point spending", [&] { sender_.SendStudyQuickSpend(); }, {"98 AA"}},
      {"code confirmation 152",
       [&] { sender_.SendCodeConfirm152("PW", "C"); },
       {"98 0D 02 50 57 01 43"}},

      // Masters, study, strongbox, porter and travel.
      {"query player", [&] { sender_.SendQueryPlayer(7); }, {"99 14 07 00 00 00"}},
      {"master 6", [&] { sender_.SendMasterCommand6(7); }, {"99 06 07 00 00 00"}},
      {"take master", [&] { sender_.SendTakeMaster(7); }, {"99 07 07 00 00 00"}},
      {"invite disciple", [&] { sender_.SendTakeMaster8(7); }, {"99 08 07 00 00 00"}},
      {"expel disciple", [&] { sender_.SendDiscipleCommand9(7); }, {"99 09 07 00 00 00"}},
      {"warning letter", [&] { sender_.SendDiscipleCommand10("d"); }, {"99 0A 64"}},
      {"warning withdrawn", [&] { sender_.SendDiscipleCommand11("d"); }, {"99 0B 64"}},
      {"teach arts", [&] { sender_.SendTeachArts("\x01\x02\x03\x04"); }, {"99 0C 01 02 03 04"}},
      {"teach message", [&] { sender_.SendTeachMessage("m"); }, {"99 0D 6D"}},
      {"learn condition",
       [&] { sender_.SendLearnCondition("\x05\x00\x00\x00\x02\x09\x00\x00\x00"s); },
       {"99 0E 05 00 00 00 02 09 00 00 00"}},
      {"become teacher", [&] { sender_.SendBecomeTeacher(); }, {"99 0F"}},
      {"disciple answer", [&] { sender_.SendDiscipleAnswer(7, 2); }, {"99 10 07 00 00 00 02"}},
      {"teach offer answer", [&] { sender_.SendTeachOfferAnswer(7, 1); }, {"99 11 07 00 00 00 01"}},
      {"study without its window", [&] { sender_.SendStudyFromMaster(7, 8014, 5); }, {}},
      {"study from a master",
       [&] {
         // The row before made the same call with the window closed and sent nothing. The window
         // stays open for the rest of the table.
         family_.studyWindow = true;
         // Expected are the player 07 00 00 00, then 8014 = 0x1F4E as 4E 1F, then 05 00. The
         // second 07 00 00 00 is not the player again but the sequence value, and the closing 00
         // is the check byte.
         sender_.SendStudyFromMaster(7, 8014, 5);
       },
       {"99 12 07 00 00 00 4E 1F 05 00 07 00 00 00 00"}},
      {"code confirmation 153", [&] { sender_.SendCodeConfirm153("", "C"); }, {"99 13 00 01 43"}},
      {"teleport to a place", [&] { sender_.SendTeleport(30); }, {"99 1E 08 03"}},
      {"travel selection ends", [&] { sender_.SendTeleport(31); }, {"99 1F 00"}},
      {"place remembered", [&] { sender_.SendTeleport(32); }, {"99 20 00"}},
      {"travel with a man", [&] { sender_.SendTeleport(33); }, {"99 21 00"}},
      {"travel choice", [&] { sender_.SendTeleport(34, 2); }, {"99 22 02"}},
      {"bare travel sub-code", [&] { sender_.SendTeleport(35); }, {"99 23"}},
      {"inner-force travel", [&] { sender_.SendTeleport(43); }, {"99 2B"}},
      {"travel choice, item pending",
       [&] {
         // Sets off a chain of rows that must keep their order. With item 9 pending, sub-code 34
         // sends 00 09 in place of the choice 02 and leaves the item pending, so the next two
         // rows, 35 and 30, send nothing. Sub-code 33 then sends the 09 and uses the item up,
         // after which 35 goes out as 99 23 again.
         family_.travelItem = 9;
         sender_.SendTeleport(34, 2);
       },
       {"99 22 00 09"}},
      {"bare sub-code, item pending", [&] { sender_.SendTeleport(35); }, {}},
      {"remembered place, item pending", [&] { sender_.SendTeleport(30); }, {}},
      {"travel with a man, item pending", [&] { sender_.SendTeleport(33); }, {"99 21 09"}},
      {"the item went with the man", [&] { sender_.SendTeleport(35); }, {"99 23"}},
      {"strongbox apply", [&] { sender_.SendStrongBoxApply("1234"); }, {"99 24 04 31 32 33 34"}},
      {"strongbox ends", [&] { sender_.SendStrongBoxCode("9"); }, {"99 2C 01 39"}},
      {"strongbox take-out",
       [&] { sender_.SendStrongBoxCommand("9", item, 3); },
       {"99 26 01 39 34 12 06 05 07 03"}},
      {"strongbox put-in", [&] { sender_.SendStrongBoxItem(item); }, {"99 27 34 12 06 05 07"}},
      {"porter store",
       [&] { sender_.SendPorterStore("\x01\x00\x02\x00\x03\x32\x00"s); },
       {"99 25 01 00 02 00 03 32 00"}},
      {"rent", [&] { sender_.SendPayRent(); }, {"99 28 01"}},

      // The home: cabinet, bookcase and layout.
      {"layout 1", [&] { sender_.SendHomeLayoutCommand(1); }, {"9D 01"}},
      {"layout 4", [&] { sender_.SendHomeLayoutCommand(4); }, {"9D 04"}},
      {"home order", [&] { sender_.SendHomeCommand157(3, "\x01\x02"); }, {"9D 03 01 02"}},
      {"home order byte", [&] { sender_.SendHomeCommandByte157(2); }, {"9D 02"}},
      {"store opens", [&] { sender_.SendHomeStoreOpen(6, 2); }, {"9D 06 02"}},
      {"furniture store opens", [&] { sender_.SendHomeStoreOpen(5, 4); }, {"9D 05 04"}},
      {"store item in",
       [&] { sender_.SendHomeStoreItem(7, 2, item); },
       {"9D 07 02 34 12 06 05 07"}},
      {"store item out",
       [&] { sender_.SendHomeStoreItem(8, 2, item); },
       {"9D 08 02 34 12 06 05 07"}},
      {"store closes", [&] { sender_.SendHomeStoreClose(14, 2); }, {"9D 0E 02"}},
      {"authorisation with names",
       [&] { sender_.SendHomeData157("\x0B\x01\x01\x61"); },
       {"9D 0B 01 01 61"}},

      // Plots, houses, stalls and the porter.
      {"buy land", [&] { sender_.SendBuyLand(0x0102, 2); }, {"9E 01 02 01 02"}},
      {"home mercenary",
       [&] { sender_.SendHireHomeMercenary(0x0102, 2, 6); },
       {"9E 02 02 01 02 06"}},
      {"sell house", [&] { sender_.SendHomeCommand3(); }, {"9E 03"}},
      {"house text, type 0", [&] { sender_.SendHomeInput4("t"); }, {"9E 04 74"}},
      {"house text, type 1", [&] { sender_.SendHomeInput5("t"); }, {"9E 05 74"}},
      {"plot 6", [&] { sender_.SendPlotCommand6(); }, {"9E 06"}},
      {"plot 7", [&] { sender_.SendPlotCommand7(); }, {"9E 07"}},
      {"plot 8 one", [&] { sender_.SendPlotCommand8One(); }, {"9E 08 01"}},
      {"plot 8 two", [&] { sender_.SendPlotCommand8Two(); }, {"9E 08 02"}},
      {"plot attribute", [&] { sender_.SendPlotInput9(3, "a"); }, {"9E 09 03 61"}},
      {"house card answer", [&] { sender_.SendHomeAnswer10(2); }, {"9E 0A 02"}},
      {"loan amount", [&] { sender_.SendLoanAmount(7, 300); }, {"9E 0B 07 00 00 00 2C 01 00 00"}},
      {"trade answer 12",
       [&] { sender_.SendTradeAnswer12(0x0102, 3, 4, 1); },
       {"9E 0C 02 01 03 00 00 00 04 00 00 00 01"}},
      {"pay loan", [&] { sender_.SendPayLoan(); }, {"9E 0D"}},
      {"house tax, style 0", [&] { sender_.SendPlotCommand15(9, 0); }, {"9E 0F 88 9F 09 00 01"}},
      {"house tax, style 9", [&] { sender_.SendPlotCommand15(9, 9); }, {"9E 0F 88 9F 09 00 02"}},
      {"house tax, style 8", [&] { sender_.SendPlotCommand15(9, 8); }, {"9E 0F 88 9F 09 00 03"}},
      {"house tax, style 20", [&] { sender_.SendPlotCommand15(9, 20); }, {"9E 0F 88 9F 09 00 04"}},
      {"house tax, style 17", [&] { sender_.SendPlotCommand15(9, 17); }, {"9E 0F 88 9F 09 00 05"}},
      {"house tax, style 21", [&] { sender_.SendPlotCommand15(9, 21); }, {"9E 0F 88 9F 09 00 01"}},
      {"use object 16", [&] { sender_.SendUseObject16(); }, {"9E 10"}},
      {"buy-up line",
       [&] { sender_.SendBuyUpStall(1, 0x0102, 200, 6000000); },
       {"9E 11 01 02 01 C8 00 80 8D 5B 00"}},
      {"confirm 18", [&] { sender_.SendHomeConfirm18(4); }, {"9E 12 04"}},
      {"confirm 19", [&] { sender_.SendHomeConfirm19(12); }, {"9E 13 0C"}},
      {"use object 20", [&] { sender_.SendUseObject20(); }, {"9E 14"}},
      {"sale stall item",
       [&] { sender_.SendSaleStallItem(30, item, 5); },
       {"9E 15 1E 34 12 06 05 07 05 00 00 00"}},
      {"confirm 22", [&] { sender_.SendHomeConfirm22(3); }, {"9E 16 03"}},
      {"chandlery buy",
       [&] { sender_.SendChandleryBuy("\x01\x02\x00\x03\x00\x04"s); },
       {"9E 17 01 02 00 03 00 04"}},
      {"land command", [&] { sender_.SendLandCommand(); }, {"9E 18"}},
      {"sell land", [&] { sender_.SendSellLand(0x0102, 1); }, {"9E 19 02 01 01"}},
      {"offer plot",
       [&] { sender_.SendHomeTrade26(0x0102, 1, 7, 8); },
       {"9E 1A 02 01 01 07 00 00 00 08 00 00 00"}},
      {"trade answer 27",
       [&] { sender_.SendTradeAnswer27(0x0102, 4, 3, 2, 2); },
       {"9E 1B 02 01 04 03 00 00 00 02 00 00 00 02"}},
      {"chandlery opens", [&] { sender_.SendChandleryOpen(); }, {"9E 1C"}},
      {"buy-up opens", [&] { sender_.SendBuyUpOpen(); }, {"9E 1D"}},
      {"pay tax", [&] { sender_.SendPayTax(0x0102, 1); }, {"9E 1E 02 01 01"}},
      {"input 31", [&] { sender_.SendHomeInput31(5); }, {"9E 1F 05 00 00 00"}},
      {"input 32", [&] { sender_.SendHomeInput32(6); }, {"9E 20 06 00 00 00"}},
      {"use object 33", [&] { sender_.SendUseObject33(); }, {"9E 21"}},
      {"use object 34", [&] { sender_.SendUseObject34(); }, {"9E 22"}},
      {"home rest", [&] { sender_.SendHomeRest35(); }, {"9E 23"}},
      {"small-game cost", [&] { sender_.SendHomeCallback36(); }, {"9E 24"}},
      {"porter order", [&] { sender_.SendWorkCommand37(); }, {"9E 25"}},
      {"porter dismissed", [&] { sender_.SendDepositToPorter(); }, {"9E 26"}},
      {"missing tool", [&] { sender_.SendItemAck39(3); }, {"9E 27 03"}},
      {"paid rest", [&] { sender_.SendPaidRestStart(); }, {"57 04 07 00 00 00 00"}},

      // Logistics, advanced skills, servants, sect merge, sea war and item lists.
      {"express 40", [&] { sender_.SendExpress40(); }, {"9E 28"}},
      {"express 42", [&] { sender_.SendExpress42(); }, {"9E 2A"}},
      {"express 44", [&] { sender_.SendExpress44(); }, {"9E 2C"}},
      {"express 47", [&] { sender_.SendExpress47(); }, {"9E 2F"}},
      {"logistics store",
       [&] { sender_.SendLogisticsStore(0x0102, 3, 4); },
       {"9E 29 02 01 03 00 04 00"}},
      {"authorise", [&] { sender_.SendAuthorise(1, "n"); }, {"9E 2B 01 6E"}},
      {"withdraw authorisation", [&] { sender_.SendAuthorise(2, "n"); }, {"9E 2B 02 6E"}},
      {"logistics collect", [&] { sender_.SendLogisticsCollect("n"); }, {"9E 2D 6E"}},
      {"drop permitter", [&] { sender_.SendLogisticsDropPermitter("n"); }, {"9E 49 6E"}},
      {"logistics take",
       [&] { sender_.SendLogisticsTake(7, 0x0102, 3, 4); },
       {"9E 2E 07 00 00 00 02 01 03 00 04 00"}},
      {"skill practice", [&] { sender_.SendSkillPractice(3); }, {"9E 30 03"}},
      {"book practice", [&] { sender_.SendBookPractice(63300); }, {"9E 58 44"}},
      {"train skill", [&] { sender_.SendTrainSkill(3, 4); }, {"9E 31 03 04"}},
      {"study book", [&] { sender_.SendStudyBook(63300); }, {"9E 59 44 F7"}},
      {"study book resumed", [&] { sender_.SendStudyBookResumed(63300); }, {"9E 59 44 F7 00 00"}},
      {"skill book 74", [&] { sender_.SendSkillBook74(4, 1); }, {"9E 4A 04 01"}},
      {"timed effect starts",
       [&] { sender_.SendSkillBook80(6, 1, item); },
       {"9E 50 06 01 34 12 06 05 07"}},
      {"timed effect ends",
       [&] { sender_.SendSkillBook80(6, 2, {}); },
       {"9E 50 06 02 00 00 00 00 00"}},
      {"buy owl", [&] { sender_.SendBuyOwl(); }, {"9E 32"}},
      {"owl", [&] { sender_.SendOwlReturn(1); }, {"9E 33 01"}},
      {"hire servant", [&] { sender_.SendHireServant(); }, {"9E 34"}},
      {"dismiss servant", [&] { sender_.SendDismissServant(); }, {"9E 35"}},
      {"encounter choice", [&] { sender_.SendEncounterChoice(2); }, {"9E 36 02"}},
      {"book boy", [&] { sender_.SendHireBookBoy(1); }, {"9E 37 01"}},
      {"npc service 56", [&] { sender_.SendNpcService56(); }, {"9E 38"}},
      {"compose 57", [&] { sender_.SendCompose57(); }, {"9E 39"}},
      {"merge invite", [&] { sender_.SendSectMergeInvite(101); }, {"9E 3A 65 00 00 00"}},
      {"merge answer", [&] { sender_.SendSectMergeAnswer(2); }, {"9E 3B 02"}},
      {"merge vote", [&] { sender_.SendFactionAnswer60(1); }, {"9E 3C 01"}},
      {"merge review", [&] { sender_.SendSectMergeReview(); }, {"9E 3D"}},
      {"wish text", [&] { sender_.SendWishText(3, "w"); }, {"9E 3E 03 77"}},
      {"wish", [&] { sender_.SendWish(3); }, {"9E 3F 03"}},
      {"use item 64", [&] { sender_.SendUseItem64(); }, {"9E 40"}},
      {"jewels in", [&] { sender_.SendJewelBoxPut(0x0102, 5); }, {"9E 41 02 01 05"}},
      {"jewels out", [&] { sender_.SendJewelBoxTake(0x0102, 5); }, {"9E 42 02 01 05"}},
      {"sea facility 67",
       [&] { sender_.SendSeaFacility67(7, 0x0102); },
       {"9E 43 07 00 00 00 02 01"}},
      {"sea facility 68",
       [&] { sender_.SendSeaFacility68(8, 0x0102); },
       {"9E 44 08 00 00 00 02 01"}},
      {"blast boat target",
       [&] { sender_.SendBlastBoatTarget(0x0102, 0x0304); },
       {"9E 45 02 01 04 03"}},
      {"enter sea headquarters ignores the side", [&] { sender_.SendJoinSiege(70, 2); }, {"9E 46"}},
      {"join the war", [&] { sender_.SendJoinSiege(71, 2); }, {"9E 47 02"}},
      {"enter while the war is marked",
       [&] {
         // The mark stays set from here on, so the row that enters with sub-code 70 and does get
         // through has to stand before this one. With the mark, the call sends nothing and raises
         // nothing; the player gets a notice instead, which is checked behind the loop.
         family_.warMarked = true;
         sender_.SendJoinSiege(70);
       },
       {}},
      {"buy blast boat", [&] { sender_.SendBuyBlastBoat(); }, {"9E 48"}},
      {"point exchange", [&] { sender_.SendPointExchange(13, 300); }, {"9E 4B 0D 2C 01"}},
      {"crystal make", [&] { sender_.SendCrystalMake(); }, {"9E 4D"}},
      {"crystal make 78", [&] { sender_.SendCrystalMake78(1, 2, 3); }, {"9E 4E 01 00 02 00 03 00"}},
      {"doubling material", [&] { sender_.SendDoublingMaterial(0x0102); }, {"9E 4F 02 01"}},
      {"add hole", [&] { sender_.SendAddHole(item); }, {"9E 51 34 12 06 05 07"}},
      {"doll cart", [&] { sender_.SendDollCart(item); }, {"9E 52 34 12 06 05 07"}},
      {"compose book",
       [&] { sender_.SendComposeBook(0x0102, item); },
       {"9E 53 02 01 34 12 06 05 07"}},
      {"restore book",
       [&] { sender_.SendRestoreBook(0x0102, item); },
       {"9E 54 02 01 34 12 06 05 07"}},
      {"npc service 85", [&] { sender_.SendNpcService85(7); }, {"9E 55 07"}},
      {"service 86", [&] { sender_.SendServiceCommand158(86); }, {"9E 56"}},
      {"service 87",
       [&] { sender_.SendServiceCommand158(87, "\x07\x00\x00\x00"s); },
       {"9E 57 07 00 00 00"}},

      // Advanced work, resource areas, repair and the stove.
      {"advanced work",
       [&] { sender_.SendAdvancedWork({1, 2, 0x0102, 0x0304, 0x0506, 9}); },
       {"A0 04 07 00 00 00 01 02 02 01 04 03 06 05 09 00"}},
      {"advanced work from the map",
       [&] { sender_.SendAdvancedWork({3, 4, 0, 0, 0, 0}, 32); },
       {"A0 20 07 00 00 00 03 04 00 00 00 00 00 00 00 00"}},
      {"resource 1",
       [&] { sender_.SendResourceCommand1(item, 59033); },
       {"A0 01 34 12 06 05 07 99 E6"}},
      {"radar", [&] { sender_.SendRadarCommand(0x0102, 2); }, {"A0 02 02 01 02"}},
      {"authorise worker",
       [&] { sender_.SendAuthoriseWorker(0x0102, 7); },
       {"A0 03 02 01 07 00 00 00"}},
      {"practice book", [&] { sender_.SendPracticeBook(3, 4); }, {"A0 06 03 04"}},
      {"resource 7", [&] { sender_.SendResourceCommand7(0x0102); }, {"A0 07 02 01"}},
      {"resource 8",
       [&] { sender_.SendResourceCommand8(item, 0x0809); },
       {"A0 08 34 12 06 05 07 09 08"}},
      {"invite worker",
       [&] { sender_.SendInviteWorker(7, item); },
       {"A0 0B 07 00 00 00 34 12 06 05 07"}},
      {"repair item", [&] { sender_.SendRepairItem(item, 17000); }, {"A0 0C 34 12 06 05 07 68 42"}},
      {"repair crystal", [&] { sender_.SendRepairCrystal(item); }, {"A0 0D 34 12 06 05 07"}},
      {"repair 14", [&] { sender_.SendRepairCommand14(item); }, {"A0 0E 34 12 06 05 07"}},
      {"repair 15", [&] { sender_.SendRepairCommand15(2, item); }, {"A0 0F 02 34 12 06 05 07"}},
      {"repair pay", [&] { sender_.SendRepairPay(9); }, {"A0 10 09 00 00 00"}},
      {"repair start", [&] { sender_.SendRepairStart(1); }, {"A0 11 01"}},
      {"repair window closed", [&] { sender_.SendRepairStart(2); }, {"A0 11 02"}},
      {"work cursor", [&] { sender_.SendWorkCursor(); }, {}},
      {"gold stove", [&] { sender_.SendGoldStove(3); }, {"A0 1D 03 00"}},
      {"gold stove stop", [&] { sender_.SendGoldStoveStop(); }, {"A0 1E"}},
      {"composing interrupted", [&] { sender_.SendComposeInterrupted(); }, {"A0 1F"}},

      // Lotteries, word collection and prizes.
      {"lottery card", [&] { sender_.SendLotteryCardCommand(); }, {"A2 01"}},
      {"gift exchange",
       [&] { sender_.SendGiftExchange(24, "\x01\x02\x00"s); },
       {"A2 02 18 01 02 00"}},
      {"choose word", [&] { sender_.SendChooseWord(3); }, {"A2 03 03"}},
      {"card trade, yes", [&] { sender_.SendCardTradeAnswer(7, 1); }, {"A2 05 07 00 00 00 01"}},
      {"card trade, no", [&] { sender_.SendCardTradeAnswer(7, 0); }, {"A2 05 07 00 00 00 02"}},
      {"card trade, other result",
       [&] { sender_.SendCardTradeAnswer(7, 2); },
       {"A2 05 07 00 00 00"}},
      {"word exchange",
       [&] { sender_.SendWordExchange({0, 3, 0, 0x0102}); },
       {"A2 06 02 03 00 04 02 01"}},
      {"word button 7", [&] { sender_.SendWordCommand(7); }, {"A2 07"}},
      {"word button 9", [&] { sender_.SendWordCommand(9); }, {"A2 09"}},
      {"word cash", [&] { sender_.SendWordCash(2000); }, {"A2 0B D0 07 00 00"}},
      {"lotto ticket",
       [&] { sender_.SendLottoNumbers21("\x01\x02\x03\x04\x05\x06"); },
       {"A2 15 01 02 03 04 05 06"}},
      {"lotto tickets", [&] { sender_.SendLottoTickets(3); }, {"A2 16 03 00"}},
      {"lotto package",
       [&] { sender_.SendLottoNumbers23(std::string(49, '\x01')); },
       {"A2 17 " + Hex(std::string(49, '\x01'))}},
      {"lotto second package",
       [&] { sender_.SendLottoNumbers24(std::string(53, '\x02')); },
       {"A2 18 " + Hex(std::string(53, '\x02'))}},
      {"lotto third package",
       [&] { sender_.SendLottoNumbers25(ticket25); },
       {"A2 19 " + Hex(ticket25)}},
      {"prize page", [&] { sender_.SendLottoPrizePage(0x0102, 3); }, {"A2 1A 02 01 03 00"}},
      {"period numbers", [&] { sender_.SendLotteryBuy(0x0102); }, {"A2 1B 02 01"}},
      {"prize period", [&] { sender_.SendLottoPeriod(0x0102); }, {"A2 1D 02 01"}},

      // Contests, horses, shark games, sea zones, services and proofs.
      {"race, empty data", [&] { sender_.SendRaceCommand(17); }, {"9B 11"}},
      {"race, duel",
       [&] { sender_.SendRaceCommand(20, "\x07\x00\x00\x00"s); },
       {"9B 14 07 00 00 00"}},
      {"horse name", [&] { sender_.SendHorseName("h"); }, {"9F 01 68"}},
      {"horse command", [&] { sender_.SendHorseCommand(2); }, {"9F 02 02"}},
      {"horse call", [&] { sender_.SendHorseCall(); }, {"9F 03"}},
      {"horse stable", [&] { sender_.SendHorseStable(); }, {"9F 04"}},
      {"horse discard", [&] { sender_.SendHorseDiscard(); }, {"9F 05"}},
      {"horse buy", [&] { sender_.SendHorseBuy(4); }, {"9F 06 04"}},
      {"direct move", [&] { sender_.SendDirectMove(140, 120); }, {"9F 07 64 00 64 00 8C 00 78 00"}},
      {"direct move into the own cell", [&] { sender_.SendDirectMove(110, 105); }, {}},
      {"direct move out of range", [&] { sender_.SendDirectMove(200, 120); }, {}},
      {"direct move to a taken cell", [&] { sender_.SendDirectMove(130, 100); }, {}},
      {"shark game", [&] { sender_.SendSharkGameCommand("\x0E\x03"); }, {"9F 0E 03"}},
      {"light effect removed",
       [&] { sender_.SendSharkGameCommand("\x3A\x03\x02\x01"); },
       {"9F 3A 03 02 01"}},
      {"convert", [&] { sender_.SendConvert(1); }, {"A5 01"}},
      {"sea zone feeding",
       [&] { sender_.SendSeaZoneCommand(5, "\x02\x01\x03\x00"s); },
       {"A6 05 02 01 03 00"}},
      {"sea zone editing ends", [&] { sender_.SendSeaZoneCommand(3); }, {"A6 03"}},
      {"service mail", [&] { sender_.SendServiceMail("m"); }, {"C7 03 6D"}},
      {"service talk", [&] { sender_.SendServiceTalk("t"); }, {"C7 04 74"}},
      {"mail command", [&] { sender_.SendMailCommand(3); }, {"31 AA 03"}},
      {"mail posting", [&] { sender_.SendMailPostingCommand(1); }, {"31 AA 02 01"}},
      {"item proof 5", [&] { sender_.SendItemProof5(); }, {"57 05 07 00 00 00 00"}},
      {"item proof 6", [&] { sender_.SendItemProof6(); }, {"57 06 07 00 00 00 00"}},
      {"raw", [&] { sender_.SendRaw("\x96\xC9\x01\x00\x02\x00\x03"s); }, {"96 C9 01 00 02 00 03"}},
  };
  // The rows are judged with EXPECT and not ASSERT, so one wrong row does not hide the results of
  // those behind it; c.name tells which row failed.
  for (const Case& c : cases) {
    // Done for each row, so a sequenced request gives the same bytes wherever it stands in the
    // table. The step is added before the value is used, which is why 0 here becomes 7 on the
    // wire.
    sender_.SetSequence(0);  // no key is set: sequenced requests carry 7 and the check byte 0
    EXPECT_NO_THROW(c.send()) << c.name;
    // Also called for the rows that send nothing: it pumps, so a message queued by mistake comes
    // out here and is charged to the right row.
    EXPECT_EQ(NewlySentHex(), c.bytes) << c.name;
  }

  // Sub-code 33 must have cleared the item 9 that an earlier row set.
  EXPECT_EQ(family_.travelItem, 0);
  // Just the two list commands keep their data, in the order of the rows; the commands 31 and 32,
  // which move money, leave no entry.
  EXPECT_EQ(family_.petBankLists, (std::vector<std::string>{"29:\x01\x02\x03\x04\x05", "28:\x09"}));
  // Three rows pass a text and two texts are kept. The rows of kind 5 and kind 6 both pass "r",
  // but it is sent and kept once.
  EXPECT_EQ(family_.lifeSkillTexts, (std::vector<std::string>{"n", "r"}));
  // 258 is 0x0102. Three lotto rows pass this value and one of them keeps it, before its request
  // is queued.
  EXPECT_EQ(family_.keptPeriods, std::vector<std::string>{"258 with 0 queued"});
  // The first notice comes when its request is already in the queue. The second belongs to the row
  // with the war marked, where no request is queued at all.
  EXPECT_EQ(family_.notices, (std::vector<std::string>{
                                 "脚夫功能已取消 after 1",
                                 "不是总坛组织人员或开战时间无法进入 after 0",
                             }));
}

// Covers arguments for which no request exists, which are errors of the caller and raise
// RangeError. This differs from the rows above that send nothing: there the state of the game
// forbids a valid request, and the call returns quietly.
TEST_F(FamilyRequestsTest, RequestsOutsideTheirRowsAreRefusedAndQueueNothing) {
  // Many rows stand just beside an accepted value: backpack commands 30 and 33 next to 29 and 31
  // or 32, mahjong 42 and 54 next to 41 and 53, store item 9 next to 7 and 8. The codes of 256
  // bytes are one longer than their one-byte length can tell. Negative numbers are refused instead
  // of being sent as large positive ones.
  const Case cases[] = {
      {"pet store kind 3", [&] { sender_.SendPetStore(3, 1); }, {}},
      {"mercenary list kind 2", [&] { sender_.SendMercenaryList(2, 1); }, {}},
      {"pet backpack 30", [&] { sender_.SendPetBankCommand(30, "x"); }, {}},
      {"pet backpack 33", [&] { sender_.SendPetBankCommand(33, "x", 1); }, {}},
      {"pet backpack, negative amount", [&] { sender_.SendPetBankCommand(31, "", -1); }, {}},
      {"life skill kind 0", [&] { sender_.SendPetLifeSkillCommand(0, 1, "x"); }, {}},
      {"life skill kind 7", [&] { sender_.SendPetLifeSkillCommand(7, 1, "x"); }, {}},
      {"life skill, negative player", [&] { sender_.SendPetLifeSkillCommand(5, -1, "x"); }, {}},
      {"ghost name 41", [&] { sender_.SendDevilName(41, "x"); }, {}},
      {"ghost command 40", [&] { sender_.SendDevilCommand(40); }, {}},
      {"ghost order 47", [&] { sender_.SendEquipCommand(47); }, {}},
      {"pet trade, negative money", [&] { sender_.SendPetTradeMoney(-5); }, {}},
      {"mahjong 42", [&] { sender_.SendMahjongCommand(42, "x"); }, {}},
      {"mahjong 54", [&] { sender_.SendMahjongCommand(54, "x"); }, {}},
      {"code confirmation, long password",
       [&] { sender_.SendCodeConfirm152(std::string(256, 'P'), "C"); },
       {}},
      {"strongbox code of 256 bytes",
       [&] { sender_.SendStrongBoxApply(std::string(256, '1')); },
       {}},
      {"strongbox take-out, long code",
       [&] { sender_.SendStrongBoxCommand(std::string(256, '1'), {}, 1); },
       {}},
      {"query, negative id", [&] { sender_.SendQueryPlayer(-1); }, {}},
      {"layout 2", [&] { sender_.SendHomeLayoutCommand(2); }, {}},
      {"store open 7", [&] { sender_.SendHomeStoreOpen(7, 1); }, {}},
      {"store item 9", [&] { sender_.SendHomeStoreItem(9, 1, {}); }, {}},
      {"store close 13", [&] { sender_.SendHomeStoreClose(13, 1); }, {}},
      {"loan, negative amount", [&] { sender_.SendLoanAmount(1, -1); }, {}},
      {"buy-up, negative price", [&] { sender_.SendBuyUpStall(1, 1, 1, -1); }, {}},
      {"authorise kind 3", [&] { sender_.SendAuthorise(3, "n"); }, {}},
      {"join siege 72", [&] { sender_.SendJoinSiege(72, 1); }, {}},
      {"service 85 through the generic form", [&] { sender_.SendServiceCommand158(85); }, {}},
      {"blast boat off the map", [&] { sender_.SendBlastBoatTarget(-1, 5); }, {}},
      {"merge invite, negative sect", [&] { sender_.SendSectMergeInvite(-2); }, {}},
      {"repair pay, negative", [&] { sender_.SendRepairPay(-1); }, {}},
      {"word command 6", [&] { sender_.SendWordCommand(6); }, {}},
      {"word cash, negative", [&] { sender_.SendWordCash(-1); }, {}},
      {"card trade, negative man", [&] { sender_.SendCardTradeAnswer(-1, 1); }, {}},
      {"race sub-code 0", [&] { sender_.SendRaceCommand(0, "x"); }, {}},
      {"raw, empty", [&] { sender_.SendRaw(""); }, {}},
  };
  for (const Case& c : cases) {
    // The list of expected bytes plays no part in this test; each row has to raise this type of
    // exception, and a quiet return counts as a failure.
    EXPECT_THROW(c.send(), RangeError) << c.name;
    // Nothing is pumped in this loop, so a message that slips into a queue is reported for its own
    // row and for those behind it; the first name reported is the one to look at.
    EXPECT_TRUE(NothingQueued()) << c.name;
  }
  // Some of the refused calls carry the text "x". The arguments must be checked before anything is
  // kept, or the game would remember a list or text the server never received.
  EXPECT_TRUE(family_.petBankLists.empty());
  EXPECT_TRUE(family_.lifeSkillTexts.empty());
}

// The large table runs without a key, where the check byte is 0 and a wrong one could pass unseen.
// Here a key is set, and five sequenced requests in a row show both the growing sequence value and
// the byte computed over what stands in front of it.
TEST_F(FamilyRequestsTest, SequencedRequestsEndWithTheCheckByteOfWhatPrecedesIt) {
  // The seed has four bytes, the least that changes the key; a shorter one would leave it as it
  // is.
  DeriveSessionKey("fam!");
  // Without the open window the first request would neither be sent nor take a sequence value, and
  // the values expected below would all be one step too high.
  family_.studyWindow = true;
  sender_.SendStudyFromMaster(0x01020304, 8015, 300);
  sender_.SendAdvancedWork({2, 1, 10, 20, 30, 4});
  sender_.SendPaidRestStart();
  sender_.SendItemProof5();
  sender_.SendItemProof6();
  // One call for all five: they are queued in turn and leave in the same pump step, in the order
  // of the calls.
  const std::vector<std::string> sent = NewlySentHex();
  const uint32_t step = protocol::kSequenceStep;
  // Appends the check byte to the bytes given and returns the result as hex. The byte is computed
  // over everything before it, command and sequence value included, so it must come last, after
  // the message is complete.
  const auto withCheck = [](std::string bytes) {
    return Hex(bytes + char(CheckByteOfBytes(bytes)));
  };
  // Request n carries n steps, since the sequence starts at 0. The place of the value differs: the
  // study request has it behind its arguments, where 0x01020304 is 04 03 02 01, 8015 is 4F 1F and
  // 300 is 2C 01, while the others have it right behind the sub-code. In the advanced work order
  // the values 10, 20, 30 and 4 follow as words, so the s suffix is needed for their zero bytes.
  EXPECT_EQ(
      sent,
      (std::vector<std::string>{
          withCheck("\x99\x12\x04\x03\x02\x01\x4F\x1F\x2C\x01"s + PackLong(step)),
          withCheck("\xA0\x04"s + PackLong(2 * step) + "\x02\x01\x0A\x00\x14\x00\x1E\x00\x04"s),
          withCheck("\x57\x04"s + PackLong(3 * step)),
          withCheck("\x57\x05"s + PackLong(4 * step)),
          withCheck("\x57\x06"s + PackLong(5 * step)),
      }));
}

// Pins down when a sequence value is used up. The study request looks at its window and its
// arguments before it draws a value, so neither a quiet return nor a refusal leaves a gap in the
// numbers; the work order draws its value at the start.
TEST_F(FamilyRequestsTest, TheSequenceAdvancesOnlyForRequestsThatAreBuilt) {
  sender_.SendStudyFromMaster(7, 1, 1);  // no study window
  EXPECT_EQ(sender_.GetSequence(), 0u);
  // Opens the window so that the next call gets as far as the check of its arguments; with the
  // window closed it would end before that.
  family_.studyWindow = true;
  // The negative player is refused with RangeError, and the sequence must still stand at 0
  // afterwards.
  EXPECT_THROW(sender_.SendStudyFromMaster(-7, 1, 1), RangeError);
  EXPECT_EQ(sender_.GetSequence(), 0u);
  // Comes last because the rest of the test has to do without a connection; the link's AddNotice
  // and KeepLottoPeriod could not run any more either.
  Commute.Free();  // the work order draws its value before anything can fail
  // All fields are zero, which raises no RangeError here; the failure is the absent connection,
  // reported as logic_error.
  EXPECT_THROW(sender_.SendAdvancedWork({}), std::logic_error);
  // Exactly one step although nothing was sent: the value drawn for the failed order is not given
  // back, and the next request would carry two steps.
  EXPECT_EQ(sender_.GetSequence(), protocol::kSequenceStep);
}

}  // namespace
