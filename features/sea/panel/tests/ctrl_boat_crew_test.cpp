// The crew half of the sailing panel: posts, parts, leaving port, supplies, the men coming and
// going, the boarding battle and messages cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/crew_answers.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/invit_man.h"
#include "features/sea/sea_supply.h"
#include "features/sea/tests/ships_fixture.h"
#include "features/sea/time_bar.h"
#include "net/msg_fields.h"
#include "platform/files.h"
#include "tests/support/cursor_writer.h"
#include "tests/support/temp_dir.h"
#include "ui/add_button.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/player_manager.h"

namespace {

using Strings = std::vector<std::string>;

// A ship goes by its captain's id, so 7001 stands for both the other captain and his ship.
constexpr int32_t kCrewMan = 6001, kOtherCaptain = 7001;

// Builds a message from numbers. Appending one char at a time keeps zero bytes, at which a plain
// string literal would end, and values above 127 keep their bit pattern.
std::string Bytes(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) text += char(value);
  return text;
}

// Drives the panel by message bodies and reads the result from its fields, the boat manager and
// the chat notices. Panel() builds a ship and a panel for one of two viewpoints, captain or crew
// man. A test that calls it in a loop clears the panel and the boat at the end of each pass, so
// that no state reaches the next case.
class CtrlBoatCrewTest : public ShipsTest {
 protected:
  void SetUp() override {
    // The base goes first: ManManager, used below, is not created here.
    ShipsTest::SetUp();
    PlayerManager.Create();
    NamePlayer(kOwnId, "Own");
    NamePlayer(kCrewMan, "Mate");
    NamePlayer(kOtherCaptain, "Boss");
    ManManager->AddMan(kCrewMan);
  }
  static void NamePlayer(int32_t id, const char* name) {
    // AddPlayer's result is what GetPlayer takes, so the id is not passed on directly.
    SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
  }
  // The own man captains his own ship (type 3), or sails on another's as crew.
  TVorn_CtrlBoat& Panel(bool captain, uint8_t type = 3) {
    const int32_t ship = captain ? kOwnId : kOtherCaptain;
    TVorn_Boat& boat = PutBoat(0, ship, type, 3000, 3000);
    BoatManager->ownShipId = ship;
    BoatManager->ownShip = &boat;
    TVorn_CtrlBoat& panel = CtrlBoat.Create();
    panel.ShipType = type;
    // The captain takes entry 0 in both viewpoints and the other man entry 1. Both start with post
    // 0, which means no work assigned.
    panel.Crew[0] = {ship, captain ? "Own" : "Boss", 0};
    panel.Crew[1] = {captain ? kCrewMan : kOwnId, captain ? "Mate" : "Own", 0};
    return panel;
  }
  // The body starts with the sub-code byte; the 9C seen in front of outgoing requests is not part
  // of it.
  static void Send(const std::string& body) { CtrlBoat->HandleShipMessage(body); }
};

TEST_F(CtrlBoatCrewTest, TheCaptainStandsByOnEveryClientAndAtHisPostsOnHisOwn) {
  struct Case {
    bool captain;
    int32_t standby, mast, cannon;
    bool ownMast, ownCannon;
  };
  const Case cases[] = {
      {true, kOwnId, kOwnId, kCrewMan, true, false},
      // On the crew man's client the captain shows only in the standby list.
      {false, kOtherCaptain, 0, kOwnId, false, true},
  };
  for (const Case& c : cases) {
    TVorn_CtrlBoat& panel = Panel(c.captain);
    const int32_t captain = panel.Crew[0].manId, crew = panel.Crew[1].manId;
    // Sub-code 20 carries a result byte, 1 for success, and then records of a four-byte id and a
    // post. Here the captain gets post 1, the first mast, and the other man post 10, the first
    // cannon.
    Send(Bytes({20, 1}) + MsgPackInt(captain) + char(1) + MsgPackInt(crew) + char(10));
    EXPECT_EQ(panel.StandbyList[0].manId, c.standby) << c.captain;
    EXPECT_EQ(panel.MastList[0].manId, c.mast) << c.captain;
    EXPECT_EQ(panel.CannonList[0].manId, c.cannon) << c.captain;
    EXPECT_EQ(panel.CannonList[0].value, 10);
    EXPECT_EQ(panel.HoldsMast, c.ownMast) << c.captain;
    EXPECT_EQ(panel.HoldsCannon, c.ownCannon) << c.captain;
    // The captain's mast post is remembered on both clients, even where his mast row stays empty.
    EXPECT_EQ(panel.CaptainMastPost, 1);
    EXPECT_EQ(panel.Crew[1].post, 10);
    // The next pass calls Panel() again with the other viewpoint, so panel and boat go first.
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

TEST_F(CtrlBoatCrewTest, MastRowsShowTheSailFrameOfTheWind) {
  struct Case {
    uint8_t sector, frame;
  };
  // The frame does not grow with the sector, so the rows name both. Sector 8, which lies outside
  // the eight wind directions, shows the same frame 5 as sector 0.
  for (const Case c : {Case{0, 5}, Case{2, 1}, Case{3, 15}, Case{5, 3}, Case{8, 5}}) {
    TVorn_CtrlBoat& panel = Panel(true);
    // The sector is set before the message because the row takes its frame when the man is put on
    // the mast.
    panel.WindSector = c.sector;
    Send(Bytes({20, 1}) + MsgPackInt(kCrewMan) + char(2));
    // Post 2 is the second mast and so fills row 1 of the list.
    EXPECT_EQ(panel.MastList[1].manId, kCrewMan);
    EXPECT_EQ(panel.MastList[1].value, c.frame) << int(c.sector);
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

TEST_F(CtrlBoatCrewTest, AFailedAssignmentKeepsTheOldPosts) {
  TVorn_CtrlBoat& panel = Panel(true);
  Send(Bytes({20, 1}) + MsgPackInt(kCrewMan) + char(20));
  // A result byte of 2 reports failure. The record behind it names post 10, but it must not be
  // applied: the man stays on repair post 20 and only the notice appears.
  Send(Bytes({20, 2}) + MsgPackInt(kCrewMan) + char(10));
  EXPECT_EQ(panel.Crew[1].post, 20);
  EXPECT_EQ(panel.RepairList[0].manId, kCrewMan);
  EXPECT_EQ(chat_->notices, Strings{"分配工作失败"});
}

TEST_F(CtrlBoatCrewTest, AManComesAboardOnlyInPort) {
  TVorn_CtrlBoat& panel = Panel(true);
  // Panel() has already put the mate aboard, so his entry is emptied to let him arrive.
  panel.Crew[1] = {};
  BoatManager->atSea = true;
  Send(Bytes({18}) + MsgPackInt(kCrewMan));
  EXPECT_EQ(panel.FindCrewSlot(kCrewMan), 0) << "at sea nobody comes aboard";
  EXPECT_TRUE(chat_->notices.empty());
  BoatManager->atSea = false;
  Send(Bytes({18}) + MsgPackInt(kCrewMan));
  // FindCrewSlot counts from 1 and gives 0 for a man who is not aboard, so slot 2 is Crew[1].
  EXPECT_EQ(panel.FindCrewSlot(kCrewMan), 2);
  EXPECT_EQ(panel.Crew[1].name, "Mate");
  // Coming aboard also marks the man in the world with the ship's id, not just the panel's list.
  EXPECT_EQ(ManManager->GetManById(kCrewMan)->shipId, kOwnId);
  EXPECT_EQ(chat_->notices, Strings{"Mate已经登上船"});
}

TEST_F(CtrlBoatCrewTest, ACrewManLeavingEmptiesHisEntryAndRow) {
  TVorn_CtrlBoat& panel = Panel(true);
  // Post 11 is the second cannon, row 1. Giving it to him first lets the test see that leaving
  // clears the row as well as the crew entry.
  Send(Bytes({20, 1}) + MsgPackInt(kCrewMan) + char(11));
  Send(Bytes({19}) + MsgPackInt(kCrewMan));
  EXPECT_EQ(panel.FindCrewSlot(kCrewMan), 0);
  EXPECT_EQ(panel.CannonList[1].manId, 0);
  EXPECT_EQ(chat_->notices.back(), "Mate已经离开船");
}

TEST_F(CtrlBoatCrewTest, TheOwnManSentAshoreEntersThePortOfHisSea) {
  struct Case {
    uint16_t sea, port;
  };
  // A sea without a port leaves the man where he is.
  for (const Case c : {Case{9801, 10400}, Case{9804, 66}, Case{9823, 10300}, Case{9857, 9857}}) {
    SceneCtrl->mapNumber = c.sea;
    Panel(false);
    wb_Role1->shipId = kOtherCaptain;
    BoatManager->atSea = true;
    // When the id is the own man's, the handler closes the panel itself. Nothing may touch the
    // panel after this call, which is why the reference from Panel() isn't kept and the loop needs
    // no cleanup.
    Send(Bytes({19}) + MsgPackInt(kOwnId));
    EXPECT_EQ(SceneCtrl->mapNumber, c.port) << c.sea;
    EXPECT_FALSE(CtrlBoat) << "the panel closed";
    EXPECT_FALSE(BoatManager->atSea);
    EXPECT_EQ(BoatManager->ownShipId, 0);
    EXPECT_EQ(BoatManager->BoatById(kOtherCaptain), nullptr) << "every ship freed";
    EXPECT_EQ(wb_Role1->shipId, 0);
    EXPECT_EQ(chat_->notices.back(), "船长请你下船");
  }
}

TEST_F(CtrlBoatCrewTest, LeavingPortSendsTheCaptainsDefaultPosts) {
  struct Case {
    std::string parts;
    uint8_t captainMast;
    Strings sent;
  };
  // Parts come as triples of slot, part number and durability. In the first row part 11 gives post
  // 1, part 21 post 10 and part 51 post 20, sent as 01, 0A and 14, each behind the captain's id 88
  // 13 00 00 (5000). The second row lists its repair part first, but the cannon post still goes
  // out first. Parts 61 and 91 give no post, and in the last row a captain already on mast 2 sends
  // nothing.
  const Case cases[] = {
      {Bytes({4, 11, 50, 7, 21, 50, 10, 51, 50}),
       0,
       {"9C 0F 88 13 00 00 01 88 13 00 00 0A 88 13 00 00 14"}},
      // Only the first part of each kind gives a post.
      {Bytes({10, 51, 50, 7, 22, 50, 8, 21, 50}), 0, {"9C 0F 88 13 00 00 0A 88 13 00 00 14"}},
      {Bytes({1, 61, 50, 12, 91, 50}), 0, {}},
      {Bytes({4, 11, 50}), 2, {}},
  };
  for (const Case& c : cases) {
    TVorn_CtrlBoat& panel = Panel(true);
    panel.ReadParts(c.parts);
    panel.CaptainMastPost = c.captainMast;
    // Drops whatever the setup queued, so that the next check sees only the requests caused by
    // leaving port.
    TakeQueuedRequests();
    Send(Bytes({25, 1}));
    EXPECT_EQ(TakeQueuedRequests(), c.sent);
    EXPECT_TRUE(BoatManager->atSea);
    EXPECT_EQ(wb_Role1->shipId, kOwnId);
    EXPECT_EQ(BoatManager->ownShip->state, kBoatSailing);
    // The ship's position on leaving is kept as the last sailing position; Panel() placed it at
    // 3000.
    EXPECT_EQ(panel.LastSailX, 3000);
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

// The stage controller's pending action: work the own role did aboard his own ship, or none.
struct PendingSeaWorkFake final : public ShellPort {
  bool held = false;
  int32_t item = 0;
  bool PendingWorkAtSea(int32_t& tool) const override {
    // The tool is written only when work is held, so otherwise the caller's value stays as it was.
    if (held) tool = item;
    return held;
  }
};

TEST_F(CtrlBoatCrewTest, LeavingPortTakesUpThePendingWorkOnDeck) {
  struct Case {
    bool held;
    int32_t item;
    uint32_t cursorColour;  // of the work cursor's file; 0: no work goes on
  };
  // The two colours tell which cursor file was loaded: the last byte repeats the file's number, 14
  // or 43.
  constexpr uint32_t kWideToolColour = 0xFF000014, kOtherToolColour = 0xFF000043;
  // The last row repeats item 45002 without held work and expects no work cursor, so it is the
  // held answer that decides and not the item.
  const Case cases[] = {
      {true, 45002, kWideToolColour},
      {true, 45405, kWideToolColour},
      {true, 45425, kWideToolColour},
      {true, 45001, kOtherToolColour},
      {false, 45002, 0},
  };
  TempDir program;
  // Cursor files are looked up under the program path, so it points into the temporary folder,
  // where the test writes both files.
  platform::SetProgramPathOverride(program / "client");
  program.Write("cursor/cur14_02.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, kWideToolColour)}}));
  program.Write("cursor/cur43_01.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, kOtherToolColour)}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    PendingSeaWorkFake& shell = LayerAnswer<ShellPort>(std::make_unique<PendingSeaWorkFake>());
    shell.held = c.held;
    shell.item = c.item;
    // Leaving port changes the cursor, so the cursor has to exist before the message is sent.
    Cursor.Create();
    Panel(true);
    Send(Bytes({25, 1}));
    EXPECT_EQ(BoatManager->deckView, c.cursorColour != 0);
    // With work to go on, the cursor is kind 22 in command mode over the deck view; without it,
    // kind 11 and no command mode.
    EXPECT_EQ(Cursor->Kind, c.cursorColour != 0 ? 22 : 11);
    EXPECT_EQ(Cursor->CommandMode, c.cursorColour != 0);
    if (c.cursorColour != 0) {
      const auto* shown = Cursor->Screen().Shown();
      EXPECT_EQ(shown ? shown->argb[0] : 0u, c.cursorColour);
    }
    // The boat manager outlives the case, so the deck view is switched off by hand. Otherwise a
    // later case would find it already set.
    BoatManager->deckView = false;
    CtrlBoat.Free();
    Cursor.Free();
    BoatManager->boats[0].reset();
  }
  // The override is global and would go on pointing at the temporary folder in later tests.
  platform::SetProgramPathOverride("");
}

TEST_F(CtrlBoatCrewTest, PartsGiveTheHullTheSailsAndTheCannonKind) {
  TVorn_CtrlBoat& panel = Panel(false);
  // Slot 4 a mast, two cannons 23 and 20 (sorted: 20 first), slot 2 a sail.
  panel.ReadParts(Bytes({4, 11, 40, 8, 23, 30, 9, 20, 30, 2, 61, 100}));
  // The hull is the sum of the durabilities of the parts: 40 + 30 + 30 + 100 = 200. It becomes
  // both the current and the greatest value, and the ship takes it over.
  EXPECT_EQ(panel.Durability, 200);
  EXPECT_EQ(panel.MaxDurability, 200);
  EXPECT_EQ(BoatManager->ownShip->hull, 200);
  EXPECT_EQ(panel.SailCount, 1);
  // The list is sorted and leaves out the sail, part 61.
  EXPECT_EQ(panel.PartList, (Strings{"11", "20", "23"}));
  EXPECT_EQ(panel.CannonParts, (std::vector<uint8_t>{20, 23}));
  struct Case {
    uint8_t post, kind;
  };
  // The post picks from the sorted cannons, not from the order in the message: post 10 takes part
  // 20, which is kind 3, and post 11 takes part 23, which is kind 1.
  for (const Case c : {Case{10, 3}, Case{11, 1}}) {
    Send(Bytes({20, 1}) + MsgPackInt(kOwnId) + char(c.post));
    EXPECT_EQ(panel.CannonKind, c.kind) << int(c.post);
  }
}

TEST_F(CtrlBoatCrewTest, TheReloadBarLastsByTheTimeByte) {
  struct Case {
    uint8_t cannon, time;
    bool bar;
    int16_t seconds;
  };
  // Time bytes 2 and 5 are taken as seconds, 6 stands for 3 seconds, and 7 and 0 fall back to 5.
  // The last row reports cannon 2 while the own man serves the first, so no bar appears.
  const Case cases[] = {{1, 2, true, 2}, {1, 5, true, 5}, {1, 6, true, 3},
                        {1, 7, true, 5}, {1, 0, true, 5}, {2, 3, false, 0}};
  for (const Case& c : cases) {
    TVorn_CtrlBoat& panel = Panel(false);
    // The own man must hold a cannon post first, since the bar belongs to his cannon alone.
    Send(Bytes({20, 1}) + MsgPackInt(kOwnId) + char(10));
    Send(Bytes({50, c.cannon, c.time}));
    // This has to stop the test on failure, because the duration below is read through the bar.
    ASSERT_EQ(bool(panel.ReloadBar), c.bar) << int(c.time);
    EXPECT_EQ(panel.Loading, c.bar);
    if (c.bar) {
      EXPECT_EQ(panel.ReloadBar->duration, c.seconds) << int(c.time);
    }
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

TEST_F(CtrlBoatCrewTest, SuppliesAndStateReports) {
  TVorn_CtrlBoat& panel = Panel(false);
  // No parts were read here, so the greatest durability is set by hand.
  panel.MaxDurability = 900;
  // Sub-code 41 holds the money as four bytes and then records of a kind byte and a count word.
  // Kind 1 is the food. Kinds 4 and 8 are both ammunition and are shown as one sum, 7 + 5 = 12.
  Send(Bytes({41}) + MsgPackInt(1234) + Bytes({1}) + MsgPackWord(300) + Bytes({4}) +
       MsgPackWord(7) + Bytes({8}) + MsgPackWord(5));
  EXPECT_EQ(wb_Role1->money, 1234);
  EXPECT_EQ(panel.ShownFood, 300);
  EXPECT_EQ(panel.ShownAmmunition, 12);
  // Sub-code 76 gives six counts without kind bytes. The shown ammunition is their sum, 3 + 1 = 4,
  // and the kind becomes 2, the place of the first count that isn't zero.
  Send(Bytes({76}) + MsgPackWord(0) + MsgPackWord(3) + MsgPackWord(0) + MsgPackWord(0) +
       MsgPackWord(0) + MsgPackWord(1));
  EXPECT_EQ(panel.ShownAmmunition, 4);
  EXPECT_EQ(panel.AmmunitionKind, 2);
  // Sub-code 74 is two words, a byte and a word. The second word gives the sailors, the byte the
  // fourth value, and the last word the durability, which the ship's hull follows.
  Send(Bytes({74}) + MsgPackWord(90) + MsgPackWord(140) + Bytes({6}) + MsgPackWord(450));
  EXPECT_EQ(panel.ShownSailors, 140);
  EXPECT_EQ(panel.ShownFourth, 6);
  EXPECT_EQ(panel.Durability, 450);
  EXPECT_EQ(BoatManager->ownShip->hull, 450);
  Send(Bytes({43}) + MsgPackInt(kCrewMan) + MsgPackWord(470));
  EXPECT_EQ(panel.Durability, 470);
  EXPECT_EQ(chat_->notices.back(), "Mate辛苦修复船只，耐久度为 470");
  Send(Bytes({71, 1}));
  Send(Bytes({72, 1}));
  EXPECT_FALSE(panel.SailsFurled);
  EXPECT_TRUE(panel.Rowing);
}

TEST_F(CtrlBoatCrewTest, ABoardingBattleAsksTheMapOfBothHulls) {
  struct Case {
    uint8_t own, other;
    Strings sent;
  };
  const std::string moor = "9C 28 02";
  const std::string head = "30 59 1B 00 00 01 01 00 08 01 01 ";
  // The map depends on the pair of hulls and not on who attacks: 3 against 1 and 1 against 4 both
  // ask for 990100. The ship moors in every row, but with a type 7 or 8 on either side no battle
  // request follows.
  const Case cases[] = {
      {3, 1, {moor, head + "94 1B 0F 00"}},  // 990100
      {1, 4, {moor, head + "94 1B 0F 00"}},
      {4, 6, {moor, head + "30 1B 0F 00"}},  // 990000
      {1, 2, {moor, head + "C0 1C 0F 00"}},  // 990400
      {3, 7, {moor}},                        // a ghost ship has no battle map
      {8, 1, {moor}},
  };
  for (const Case& c : cases) {
    TVorn_CtrlBoat& panel = Panel(true, c.own);
    PutBoat(1, kOtherCaptain, c.other, 3050, 3000);
    TakeQueuedRequests();
    // Both values start opposite to what mooring leaves behind, so that the checks below can see
    // them change.
    panel.UnderWay = false;
    panel.SetCommandHint(2, "停泊");
    panel.StartBoardingBattle(kOwnId, kOtherCaptain);
    EXPECT_EQ(panel.Commands[1]->Hint, "起锚");
    const Strings sent = TakeQueuedRequests();
    // The sizes must agree before sent[0] and c.sent[1] are indexed.
    ASSERT_EQ(sent.size(), c.sent.size()) << int(c.other);
    EXPECT_EQ(sent[0], c.sent[0]);
    if (sent.size() > 1) {
      // Only the start of the request is compared, up to and including the map number; what
      // follows it is left open.
      EXPECT_EQ(sent[1].substr(0, c.sent[1].size()), c.sent[1]);
    }
    EXPECT_TRUE(panel.UnderWay);
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
    BoatManager->boats[1].reset();
  }
}

// What the reports change, to see that a dropped message changed nothing.
std::string PanelState(const TVorn_CtrlBoat& panel) {
  // Joins the watched fields into one string, so a single comparison covers them all. Money,
  // button hints and the row lists are not among them: a test for a report that writes such a
  // field has to add it here.
  std::string state;
  for (const CrewEntry& man : panel.Crew)
    state += std::to_string(man.manId) + "/" + std::to_string(man.post) + " ";
  // Each count ends with a comma, so that neighbouring numbers can't run together into the same
  // text.
  for (const uint16_t count : panel.Supplies) state += std::to_string(count) + ",";
  for (const SailRecord& sail : panel.Sails) state += std::to_string(sail.angle) + ",";
  state += std::to_string(panel.Durability) + std::to_string(panel.SailsFurled) +
           std::to_string(panel.Rowing) + std::to_string(panel.WindAngle) +
           std::to_string(bool(panel.ReloadBar)) + std::to_string(panel.ShownFourth);
  return state;
}

TEST_F(CtrlBoatCrewTest, MessagesCutShortOrOversizedAreDropped) {
  struct Case {
    std::string full;
    // With record 0 every cut is too short. Otherwise a cut is sound when whole records follow the
    // head.
    size_t head, record;  // the sub-code and head, then whole records: a sound shorter message
  };
  const std::string crew = MsgPackInt(kCrewMan), own = MsgPackInt(kOwnId);
  const Case cases[] = {
      {Bytes({16}) + crew + Bytes({1}), 0, 0},
      {Bytes({18}) + MsgPackInt(8001), 0, 0},
      {Bytes({19}) + crew, 0, 0},
      {Bytes({20, 1}) + crew + Bytes({10}) + own + Bytes({1}), 2, 5},
      {Bytes({23, 1, 0, 2, 0, 3, 0, 4}), 0, 0},
      {Bytes({24, 2, 90, 0}), 0, 0},
      {Bytes({25, 1}), 0, 0},
      {Bytes({31}) + MsgPackInt(8001) + MsgPackInt(8002), 1, 4},
      {Bytes({32, 10}) + crew + Bytes({20}) + own, 1, 5},
      {Bytes({33, 1, 9, 0, 2, 9, 0}), 1, 3},
      {Bytes({41}) + MsgPackInt(10) + Bytes({1, 9, 0}), 5, 3},
      {Bytes({43}) + crew + Bytes({9, 0}), 0, 0},
      {Bytes({50, 1, 3}), 0, 0},
      {Bytes({61, 90, 0}), 0, 0},
      {Bytes({70, 2}), 0, 0},
      {Bytes({71, 1}), 0, 0},
      {Bytes({72, 1}), 0, 0},
      {Bytes({74, 1, 0, 2, 0, 3, 4, 0}), 0, 0},
      {Bytes({76, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}), 0, 0},
      {Bytes({81}) + crew + Bytes({1, 0, 2, 0}), 0, 0},
  };
  TVorn_CtrlBoat& panel = Panel(false);
  // The own man gets cannon post 10, so that a reload message accepted by mistake would raise a
  // bar and change the state.
  Send(Bytes({20, 1}) + own + Bytes({10}));
  for (const Case& c : cases) {
    for (size_t cut = 1; cut < c.full.size(); ++cut) {
      // For sub-code 20, with head 2 and record 5, the cuts at 2 and 7 are valid shorter messages
      // and are skipped. The test for cut >= head comes first because the subtraction is unsigned
      // and would wrap below it.
      const bool sound = c.record != 0 && cut >= c.head && (cut - c.head) % c.record == 0;
      if (sound) continue;
      const std::string before = PanelState(panel);
      Send(c.full.substr(0, cut));
      // A message could close the panel, and the reference used in the next check would then be
      // dead, so the test stops here.
      ASSERT_TRUE(CtrlBoat) << int(c.full[0]) << " cut at " << cut;
      EXPECT_EQ(PanelState(panel), before) << int(c.full[0]) << " cut at " << cut;
    }
  }
  panel.ShownFourth = 7;  // an accepted supply list would show 0
  const std::string before = PanelState(panel);
  // Eight men are one more than the seven crew entries. Five entries are still free, so the
  // unchanged state shows that the list is refused as a whole and not filled as far as it goes.
  std::string eight = Bytes({31});
  for (int32_t man = 8001; man <= 8008; ++man) eight += MsgPackInt(man);
  std::string nine = Bytes({33});
  // Supply numbers run from 1 to 8. This list holds each of them and then number 1 again, nine
  // records in all. The two short lists in the loop use the numbers 9 and 0, just outside the
  // range.
  for (int index = 1; index <= 8; ++index) nine += Bytes({index, 1, 0});
  nine += Bytes({1, 1, 0});
  for (const std::string& oversized : {eight, nine, Bytes({33, 9, 1, 0}), Bytes({33, 0, 1, 0})}) {
    Send(oversized);
    EXPECT_EQ(PanelState(panel), before) << int(oversized[0]);
  }
}

TEST_F(CtrlBoatCrewTest, BeforeLeavingPortTheCaptainBuysInvitesOrIsAsked) {
  struct Case {
    bool captain;
    uint8_t sceneMode;
    uint16_t map;
    uint8_t type;
    bool supply, invite, asked;
  };
  // Scene mode 1 or map 9854 opens the supply window. Mode 0 on another map leads to the
  // invitation, or straight to the question for a type-1 ship. Mode 2 opens nothing.
  const Case cases[] = {
      {true, 1, 9804, 3, true, false, false},
      {true, 0, 9854, 3, true, false, false},
      {true, 0, 9804, 3, false, true, false},
      {true, 0, 9804, 1, false, false, true},  // a type-1 ship skips the invitation
      {true, 2, 9804, 1, false, false, false},
      {false, 1, 9804, 3, false, false, false},  // only the captain buys
  };
  OKCancelForm.Create();
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.sceneMode;
    SceneCtrl->mapNumber = c.map;
    TVorn_CtrlBoat& panel = Panel(c.captain, c.type);
    // The form is shared by all the cases, so an earlier question would still be standing in it.
    OKCancelForm->Prompt.clear();
    // The supply list sets number 1 to E0 01, which is 480 food, and number 2 to 150 sailors. Both
    // are taken in every case, even where no window follows.
    Send(Bytes({33, 1, 0xE0, 1, 2, 150, 0}));
    EXPECT_EQ(bool(SeaSupply), c.supply) << int(c.sceneMode) << " " << c.map;
    EXPECT_EQ(bool(InvitManGetOnShip), c.invite) << int(c.sceneMode) << " " << c.map;
    EXPECT_EQ(OKCancelForm->Prompt == "确定要出海吗？", c.asked) << int(c.type);
    EXPECT_EQ(panel.ShownFood, 480);
    EXPECT_EQ(panel.ShownSailors, 150);
    if (c.asked) {
      // Emptied just before the confirmation, so that 9C 12 01 is known to come from it and not
      // from the supply list.
      TakeQueuedRequests();
      OKCancelForm->Confirm();
      EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 12 01"});
    }
    SeaSupply.Free();
    InvitManGetOnShip.Free();
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

TEST_F(CtrlBoatCrewTest, CourseAndSailReportsTouchOnlyTheirShipAndMast) {
  TVorn_CtrlBoat& panel = Panel(false);
  // The message ends with the direction byte, 2, after the target 3400, 3000.
  Send(Bytes({23, 90, 0}) + MsgPackWord(3400) + MsgPackWord(3000) + Bytes({2}));
  EXPECT_EQ(BoatManager->ownShip->direction, 2);
  EXPECT_EQ(BoatManager->ownShip->state, kBoatSailing) << "a crew man's ship takes the course";
  // Masts count from 1 in the message, so mast 3 is index 2. The angle 180 also sets that row's
  // frame to 5, while the first mast keeps its zeros.
  Send(Bytes({24, 3}) + MsgPackWord(180));
  EXPECT_EQ(panel.Sails[2].angle, 180);
  EXPECT_EQ(panel.MastList[2].value, 5);
  EXPECT_EQ(panel.Sails[0].angle, 0);
  EXPECT_EQ(panel.MastList[0].value, 0);
}

TEST_F(CtrlBoatCrewTest, CrewListsFillFreeEntriesOnce) {
  TVorn_CtrlBoat& panel = Panel(true);
  NamePlayer(8001, "Cook");
  // The mate is already in slot 2, so he uses up no free entry and 8002 follows 8001 directly.
  // 8002 has no player record but is still taken aboard.
  Send(Bytes({31}) + MsgPackInt(8001) + MsgPackInt(kCrewMan) + MsgPackInt(8002));
  EXPECT_EQ(panel.FindCrewSlot(8001), 3);
  EXPECT_EQ(panel.Crew[2].name, "Cook");
  EXPECT_EQ(panel.FindCrewSlot(kCrewMan), 2) << "a man aboard keeps his one entry";
  EXPECT_EQ(panel.FindCrewSlot(8002), 4);
  // Slots 5, 6 and 7 are the last free ones, so the fourth man of this list finds no room. Unlike
  // a list of eight, it is not refused as a whole.
  Send(Bytes({31}) + MsgPackInt(8003) + MsgPackInt(8004) + MsgPackInt(8005) + MsgPackInt(8006));
  EXPECT_EQ(panel.FindCrewSlot(8005), 7);
  EXPECT_EQ(panel.FindCrewSlot(8006), 0) << "a full crew takes nobody";
  // Sub-code 32 puts the post before the man, the reverse of sub-code 20. Man 9999 is not aboard
  // and his record is passed over.
  Send(Bytes({32, 20}) + MsgPackInt(8001) + Bytes({3}) + MsgPackInt(9999));
  EXPECT_EQ(panel.Crew[2].post, 20);
}

TEST_F(CtrlBoatCrewTest, EnteringAMapOffTheSeaClosesThePanel) {
  struct Case {
    uint16_t map;
    bool stays;
  };
  // The sea maps run from 9800 to 9899 with both ends included; the rows stand on each side of
  // both limits.
  for (const Case c : {Case{9800, true}, Case{9899, true}, Case{9799, false}, Case{9900, false},
                       Case{66, false}}) {
    Panel(false);
    wb_Role1->shipId = kOtherCaptain;
    CloseSailingPanelOffSea(c.map);
    EXPECT_EQ(bool(CtrlBoat), c.stays) << c.map;
    // Closing the panel also takes the own man off the ship; while it stays open his ship id must
    // not change.
    EXPECT_EQ(wb_Role1->shipId, c.stays ? kOtherCaptain : 0) << c.map;
    CtrlBoat.Free();
    BoatManager->boats[0].reset();
  }
}

TEST_F(CtrlBoatCrewTest, TheLeavePortRequestGoesOnce) {
  EXPECT_TRUE(RequestLeavePort()) << "without a panel nothing holds it back";
  TVorn_CtrlBoat& panel = Panel(true);
  // The first request marks the panel as waiting, and a second is refused while the mark stands.
  // The report that the ship has left port, sub-code 25, takes it off.
  EXPECT_TRUE(RequestLeavePort());
  EXPECT_FALSE(RequestLeavePort());
  Send(Bytes({25, 1}));
  EXPECT_FALSE(panel.LeavePortRequested) << "leaving port clears it on the captain's client";
}

TEST_F(CtrlBoatCrewTest, AnchorAndRepairReports) {
  TVorn_CtrlBoat& panel = Panel(true);
  Send(Bytes({70, 1}));
  EXPECT_EQ(panel.Commands[1]->Hint, "停泊");
  // Moved away from the starting 3000, so that the remembered position can only come from the
  // report.
  BoatManager->ownShip->SetPosition(3300, 3100);
  Send(Bytes({70, 2}));
  EXPECT_EQ(panel.Commands[1]->Hint, "起锚");
  EXPECT_EQ(panel.LastSailX, 3300) << "anchoring remembers the position";
  // A repair sets the hull even on a sunk ship; the state report leaves a sunk ship's picture.
  panel.MaxDurability = 900;
  BoatManager->ownShip->state = kBoatSunk;
  Send(Bytes({74, 1, 0, 1, 0, 0}) + MsgPackWord(100));
  EXPECT_FALSE(BoatManager->ownHullLow);
  Send(Bytes({43}) + MsgPackInt(kCrewMan) + MsgPackWord(100));
  EXPECT_TRUE(BoatManager->ownHullLow);
}

}  // namespace
