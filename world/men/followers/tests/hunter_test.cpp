// Roaming monsters: their hour windows, rest and roam, the encounter test and its waits, the
// chase of the man the server names, catching the own man or letting him go, the server's
// reports and the fight-cursor click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/hunter_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/tests/roaming_fixture.h"

namespace {

// Runs roaming monsters through their state machine: they rest, roam, ask the server for an
// encounter, chase a man, and catch him or release him. Each test sets the clock and ticks all
// monsters through the manager, then reads the state, the requests sent and the events queued.
// Reports that would come from the server are given through SetState. Most distances are measured
// from the own man at (1000, 1000), and the contact times decide how soon he may be met again, so
// both must be set before a tick that tests for an encounter.
constexpr uint16_t kWolf = 7;  // the monster number, also its event object's slot

// Supplies the own man, one event that any monster can run, and helpers that bring a monster to a
// chosen point of its cycle.
class HunterTest : public RoamingTest {
 protected:
  void SetUp() override {
    RoamingTest::SetUp();
    HunterManager.Create();
    PlaceOwnMan(1000, 1000);
    // A monster's object runs one open event of one notice effect.
    Rusk_Event->EventTable.Items[0].EffectIds = {0};
    Rusk_Event->EffectTable.Items[0].Type = 14;
    // Both tables hold just entry 0, the event named in each monster's object and the effect that
    // event names.
    Rusk_Event->EventTable.Count = Rusk_Event->EffectTable.Count = 1;
  }
  // The objects whose events ran: the sources of the queued effects.
  static std::vector<int32_t> Triggered() {
    std::vector<int32_t> objects;
    for (int32_t i = 0; i < SceneCtrl->EffectCount(); ++i)
      objects.push_back(SceneCtrl->Source(i).number);
    return objects;
  }

  // A visible monster resting at its home (x, y) since now, its last encounter long ago.
  Twb_Hunter& Monster(uint16_t number, int32_t x, int32_t y) {
    TRusk_Object& object = Rusk_Objects->Items[number];
    object.Id = object.Number = number;
    object.Kind = TRusk_Object::kMonster;
    object.Events = {0};
    Twb_Hunter& h = *HunterManager->GetHunter(HunterManager->AddHunter(number, number, 50001));
    h.X = h.StartX = h.TargetX = h.HomeX = x;
    h.Y = h.StartY = h.TargetY = h.HomeY = y;
    // 255 as the first hour means shown at every hour; ShowByHour then turns the window into the
    // visible flag.
    h.ShowFrom[3] = 255;
    h.ShowByHour();
    h.StateTime = h.WalkStartTime = wb_NowTime;
    h.ContactTime = 0;
    return h;
  }
  // Moves the clock on and runs every monster's tick.
  void TickAt(uint32_t ms) {
    wb_NowTime = ms;
    HunterManager->UpdateAll();
  }
  // A monster that has rested long enough starts to roam at the next tick, and tests for an
  // encounter; the requests it made.
  std::vector<std::string> RoamAt(Twb_Hunter& h, uint32_t ms) {
    // The state is forced back to resting so the helper can be used repeatedly on one monster. A
    // rest lasts under 1200 ms, so 5000 ms is more than enough.
    h.State = Twb_Hunter::kResting;
    h.StateTime = ms - 5000;
    TickAt(ms);
    return Sent();
  }
};

TEST_F(HunterTest, TheHourWindowShowsTheMonster) {
  struct Case {
    uint8_t first, last, hour;
    bool shown;
  };
  // Both ends of a window count. Equal ends mean that single hour, and a first hour above the last
  // runs over the end of the day: 10 to 2 includes 11, 1 and 2 but not 5.
  const Case cases[] = {{255, 3, 7, true}, {5, 5, 5, true},  {5, 5, 4, false}, {5, 5, 6, false},
                        {10, 2, 11, true}, {10, 2, 1, true}, {10, 2, 2, true}, {10, 2, 5, false},
                        {10, 2, 10, true}, {3, 6, 2, false}, {3, 6, 3, true},  {3, 6, 6, true},
                        {3, 6, 7, false}};
  Twb_Hunter& h = Monster(kWolf, 500, 500);
  for (const Case& c : cases) {
    h.ShowFrom[3] = c.first;
    h.ShowUntil[3] = c.last;
    SceneCtrl->gameHour = c.hour;
    h.ShowByHour();
    EXPECT_EQ(h.Visible, c.shown) << int(c.first) << "-" << int(c.last) << " at " << int(c.hour);
  }
}

TEST_F(HunterTest, ARestingMonsterTestsNoEncounterAndItsFirstRoamStepDoes) {
  Twb_Hunter& h = Monster(kWolf, 1000, 1000);
  // The rest must be exceeded: at exactly RestTime the monster still rests, and one millisecond
  // later it roams. As it stands at the own man, that first step asks for the encounter, with
  // number 7 sent low byte first.
  TickAt(wb_NowTime + uint32_t(h.RestTime));
  EXPECT_EQ(h.State, Twb_Hunter::kResting);
  EXPECT_TRUE(Sent().empty());
  TickAt(wb_NowTime + 1);
  EXPECT_EQ(h.State, Twb_Hunter::kEncounterAsked);
  EXPECT_EQ(Sent(), std::vector<std::string>{"82 07 00"});
  // The wait for an answer works the same way: 4000 ms still waits and 4001 gives up.
  TickAt(wb_NowTime + 4000);
  EXPECT_EQ(h.State, Twb_Hunter::kEncounterAsked);
  TickAt(wb_NowTime + 1);
  EXPECT_EQ(h.State, Twb_Hunter::kResting) << "no answer in 4000 ms: it rests again";
}

TEST_F(HunterTest, EncountersWithTheOwnManKeepTheirDistanceInTime) {
  struct Case {
    uint16_t map;
    uint32_t gap;
  };
  // The usual gap since the last contact is 10000 ms. Maps 10611 to 10643 shorten it to 300; both
  // ends are checked, and 10644 is already back at the usual gap.
  for (const Case& c :
       {Case{kMap, 10000}, Case{10611, 300}, Case{10643, 300}, Case{10644, 10000}}) {
    SCOPED_TRACE(c.map);
    Own().map = c.map;
    Twb_Hunter& h = Monster(kWolf, 1000, 1000);
    h.ContactTime = wb_NowTime;
    // The refused try must not count as a test, or the next call, one millisecond later, would be
    // held back by the wait between tests.
    EXPECT_TRUE(RoamAt(h, h.ContactTime + c.gap - 1).empty());
    EXPECT_EQ(RoamAt(h, h.ContactTime + c.gap), std::vector<std::string>{"82 07 00"});
    HunterManager->Clear();
  }
}

TEST_F(HunterTest, TheEncounterAsksEverythingOfTheOwnManAndTheObject) {
  struct Case {
    const char* what;
    std::function<void(Twb_Hunter&)> change;
  };
  // Each entry breaks a single condition of an encounter that would otherwise be asked for, so a
  // failure points to the condition named.
  const Case refusals[] = {
      {"a type-7 ship", [this](Twb_Hunter&) { seams->shipType = 7; }},
      {"the night figure",
       [this](Twb_Hunter&) {
         Own().fixedFigure = 27068;
         SceneCtrl->gameHour = 2;
       }},
      {"a cart", [this](Twb_Hunter&) { Own().cart = 3; }},
      {"601 pixels across", [this](Twb_Hunter&) { PlaceOwnMan(1601, 1000); }},
      {"451 pixels down", [this](Twb_Hunter&) { PlaceOwnMan(1000, 1451); }},
      {"outside the leash", [](Twb_Hunter& h) { h.HomeX = 1601; }},
      {"tested 2000 ms ago", [](Twb_Hunter& h) { h.ContactTestTime = wb_NowTime + 3000; }},
      {"the object's condition",
       [](Twb_Hunter&) {
         Rusk_Objects->Items[kWolf].Requirements[0] = {43, 0, 100};  // combat experience 0
       }},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.what);
    // The fixture is rebuilt by hand for each refusal, as the changes touch the own man, the scene
    // and the objects, and would otherwise add up.
    TearDown();
    SetUp();
    Twb_Hunter& h = Monster(kWolf, 1000, 1000);
    c.change(h);
    EXPECT_TRUE(RoamAt(h, wb_NowTime + 5000).empty());
    EXPECT_NE(h.State, Twb_Hunter::kEncounterAsked);
  }
  // A disguised own man is met without the request.
  Twb_Hunter& h = Monster(kWolf + 1, 1000, 1000);
  Own().SetLook(12);
  EXPECT_TRUE(RoamAt(h, wb_NowTime + 5000).empty());
  EXPECT_EQ(h.State, Twb_Hunter::kEncounterAsked);
}

TEST_F(HunterTest, TheLeashIs450PixelsOnANormalMapAnd600OnASceneMap) {
  for (const auto& [mode, leash] : {std::pair{0, 450}, std::pair{1, 600}}) {
    SCOPED_TRACE(mode);
    SceneCtrl->sceneMode = uint8_t(mode);
    // The last distance allowed and the first refused: with a leash of 450 the home lies at x 550
    // and then at 549.
    for (const int32_t away : {leash, leash + 1}) {
      Twb_Hunter& h = Monster(kWolf, 1000 - away, 1000);
      h.X = 1000;  // it stands by the own man; its home lies away
      const bool asked = !RoamAt(h, wb_NowTime + 5000).empty();
      EXPECT_EQ(asked, away == leash) << away;
      HunterManager->Clear();
    }
  }
}

TEST_F(HunterTest, ARoamTargetLiesRoundHomeOrOnTheWayBackToIt) {
  SeedSharedRandom(7);
  Twb_Hunter& h = Monster(kWolf, 3000, 3000);
  int32_t widest = 0;
  for (int i = 0; i < 200; ++i) {
    h.ChooseTarget();
    widest = std::max({widest, std::abs(h.TargetX - 3000), std::abs(h.TargetY - 3000)});
  }
  // 150 round home on a scene map, moved at most a ring of 20-pixel cells off its cell.
  EXPECT_GT(widest, 130);
  EXPECT_LE(widest, 150 + 40);
  // From 1200 pixels east of home the target is on the straight line back, at most 38 cells on.
  h.X = 4200;
  for (int i = 0; i < 50; ++i) {
    h.ChooseTarget();
    EXPECT_LT(h.TargetX, 4200);
    // 38 cells of 20 pixels are 760, and 20 more allow for the shift to a cell's centre: the
    // target may not lie left of 3420.
    EXPECT_GE(h.TargetX, 4200 - 38 * 20 - 20);
    EXPECT_EQ(h.TargetX % 20, 10) << "a cell's centre";
  }
}

TEST_F(HunterTest, AMonsterMadeLateMayMeetTheOwnManSevenSecondsOn) {
  wb_NowTime = 20000;
  Twb_Hunter& late = *HunterManager->GetHunter(HunterManager->AddHunter(kWolf, kWolf, 50001));
  // Made at 20000, the monster counts its last contact as 3000 ms earlier. With the usual gap of
  // 10000 it may meet the own man from 27000 on, which the last two checks confirm to the
  // millisecond.
  EXPECT_EQ(late.ContactTime, 17000u);
  EXPECT_GE(late.RestTime, 900);
  EXPECT_LT(late.RestTime, 1200);
  wb_NowTime = 5000;
  // At a clock of 5000 the contact time isn't set back but is the moment of making.
  EXPECT_EQ(HunterManager->GetHunter(HunterManager->AddHunter(8, 8, 50001))->ContactTime, 5000u);
  // This monster was made without the helper, so its place, home and hours are filled in here;
  // otherwise it would not stand by the own man.
  late.X = late.HomeX = late.Y = late.HomeY = 1000;
  late.ShowFrom[3] = 255;
  late.ShowByHour();
  EXPECT_TRUE(RoamAt(late, 26999).empty());
  EXPECT_EQ(RoamAt(late, 27000), std::vector<std::string>{"82 07 00"});
}

TEST_F(HunterTest, AChasedOwnManFarAwayBringsAReleaseRequestEveryFourSeconds) {
  Twb_Hunter& h = Monster(kWolf, 1000, 199);
  HunterManager->SetState(kWolf, 1, kOwnId);
  EXPECT_EQ(h.State, Twb_Hunter::kChasing);
  EXPECT_EQ(h.FrameInterval, Twb_Hunter::kChaseFrameMs);
  EXPECT_EQ(h.ContactTime, wb_NowTime);
  const uint32_t start = wb_NowTime;
  // From y 199 to 1000 is 801 pixels, too far for a chase, so the monster lets go and tells the
  // server.
  TickAt(start + 20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 07 00"}) << "801 pixels away";
  EXPECT_EQ(h.State, Twb_Hunter::kReleased);
  // The last request went out at start + 20, so this is exactly 4000 ms later and still silent.
  // The repeat comes at 4021, and the one after it at 8022, 4001 ms on.
  TickAt(start + 4020);
  EXPECT_TRUE(Sent().empty());
  TickAt(start + 4021);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 07 00"});
  TickAt(start + 8022);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 07 00"});
  HunterManager->SetState(kWolf, 3, kOwnId);
  EXPECT_EQ(h.State, Twb_Hunter::kResting);
  EXPECT_EQ(h.ContactTime, start + 8022) << "the own man was let go";
  // 4078 ms after the last request another would be due if the monster were still waiting; the
  // server's report 3 has ended that.
  TickAt(start + 12100);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HunterTest, TheChaseWalksTowardsTheManAndCatchesTheOwnOneNearby) {
  Twb_Hunter& h = Monster(kWolf, 1000, 700);
  Twb_Hunter& other = Monster(kWolf + 1, 1000, 450);
  HunterManager->SetState(kWolf + 1, 1, kOwnId);
  HunterManager->SetState(kWolf, 1, kOwnId);
  const uint32_t start = wb_NowTime;
  int32_t lastY = h.Y;
  // Steps of 20 ms let the monster walk up gradually. The limit of 10 seconds ends the loop if it
  // never catches him, so the test fails instead of hanging.
  for (uint32_t t = start + 20; h.State == Twb_Hunter::kChasing && t < start + 10000; t += 20) {
    TickAt(t);
    EXPECT_GE(h.Y, lastY);
    lastY = h.Y;
  }
  EXPECT_EQ(h.State, Twb_Hunter::kCaught);
  // It starts 300 pixels above the own man and must be close when it catches him, past y 930.
  EXPECT_GT(h.Y, 1000 - 60 - 10);
  EXPECT_EQ(Triggered(), std::vector<int32_t>{kWolf});
  EXPECT_EQ(HunterManager->TriggeredHunterNo, kWolf);
  // One catch ends every other chase of the own man: the second monster goes home and its release
  // is sent, while only the first one's event runs.
  EXPECT_EQ(other.State, Twb_Hunter::kReleased) << "the other chaser lets him go";
  EXPECT_EQ(other.X, other.HomeX);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 08 00"});
}

TEST_F(HunterTest, ACatchTheObjectForbidsIsARelease) {
  Twb_Hunter& h = Monster(kWolf, 1000, 1030);
  // At 30 pixels the monster is near enough to catch, but the object's condition is tested first.
  // Unmet, it turns the catch into a release and no event runs.
  Rusk_Objects->Items[kWolf].Requirements[0] = {43, 0, 100};  // the own combat experience is 0
  HunterManager->SetState(kWolf, 1, kOwnId);
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(h.State, Twb_Hunter::kReleased);
  EXPECT_TRUE(Triggered().empty());
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 07 00"});
}

TEST_F(HunterTest, AChaseOfAnotherManStopsWhenHeIsNearOrFar) {
  ManManager->AddMan(6000);
  Twb_Man& other = *ManManager->GetManById(6000);
  other.map = kMap;
  Twb_Hunter& h = Monster(kWolf, 1000, 1000);
  // 50 pixels is too near to walk on and 900 too far. With another man neither leads to a catch or
  // a release, since only the own man's client side reports those.
  for (const int32_t away : {50, 900}) {
    other.PlaceAt(1000, 1000 + away, 4);
    HunterManager->SetState(kWolf, 1, 6000);
    const int32_t y = h.Y;
    TickAt(wb_NowTime + 500);
    EXPECT_EQ(h.State, Twb_Hunter::kChasing) << away;
    EXPECT_EQ(h.Y, y) << away;
  }
  EXPECT_TRUE(Sent().empty());
  ManManager->RemoveMan(6000);
  TickAt(wb_NowTime + 20);  // the man left: the monster waits for the server
  EXPECT_EQ(h.State, Twb_Hunter::kChasing);
  // The report names a man who isn't there and is ignored, so the earlier target number stays.
  HunterManager->SetState(kWolf, 1, 6001);  // a man not on the map
  EXPECT_EQ(h.ChaseTargetId, 6000);
}

TEST_F(HunterTest, TheServersReportsSetTheState) {
  Twb_Hunter& h = Monster(kWolf, 1000, 1000);
  h.X = 1200;
  // A window of the single hour 4, with the game at hour 4, lets the report that brings the
  // monster back show it again through its hours.
  h.ShowFrom[3] = 4;
  h.ShowUntil[3] = 4;
  SceneCtrl->gameHour = 4;
  HunterManager->SetState(kWolf, 0, 0);
  EXPECT_EQ(h.State, Twb_Hunter::kGone);
  EXPECT_EQ(h.Visible, 0);
  HunterManager->SetState(kWolf, 2, 0);
  EXPECT_EQ(h.State, Twb_Hunter::kMarked);
  HunterManager->SetState(kWolf, 4, 0);
  EXPECT_EQ(h.State, Twb_Hunter::kResting);
  EXPECT_EQ(h.X, 1000) << "back home";
  EXPECT_EQ(h.Visible, 1) << "shown by the hour again";
  // A number without a monster and a kind outside the known reports both leave the state as it
  // was.
  HunterManager->SetState(kWolf + 50, 2, 0);  // no such monster
  HunterManager->SetState(kWolf, 9, 0);       // no such kind
  EXPECT_EQ(h.State, Twb_Hunter::kResting);
}

TEST_F(HunterTest, TheGameTimeSendsEveryMonsterToRestButAMarkedOne) {
  Twb_Hunter& gone = Monster(1, 1000, 1000);
  Twb_Hunter& marked = Monster(2, 1000, 1000);
  Twb_Hunter& chasing = Monster(3, 1000, 1000);
  HunterManager->SetState(1, 0, 0);
  gone.X = 1500;
  HunterManager->SetState(2, 2, 0);
  HunterManager->SetState(3, 1, kOwnId);
  // The clock is moved so that the new contact times can be told from the old ones. The marked
  // monster keeps its state but gets the new time too.
  wb_NowTime += 777;
  HunterManager->ResetAll();
  EXPECT_EQ(gone.State, Twb_Hunter::kResting);
  EXPECT_EQ(gone.X, 1000);
  EXPECT_EQ(gone.Visible, 1);
  EXPECT_EQ(marked.State, Twb_Hunter::kMarked);
  EXPECT_EQ(chasing.State, Twb_Hunter::kResting);
  EXPECT_EQ(chasing.ChaseTargetId, 0);
  for (const Twb_Hunter* h : {&gone, &marked, &chasing}) EXPECT_EQ(h->ContactTime, wb_NowTime);
}

TEST_F(HunterTest, AFightCursorClickStartsTheEventsUnlessCaughtMarkedOrGone) {
  Cursor.Create();
  Twb_Hunter& h = Monster(kWolf, 1000, 1000);
  Twb_Hunter& chaser = Monster(kWolf + 1, 900, 900);
  Cursor->Kind = 1;
  h.OnClick();
  EXPECT_TRUE(Triggered().empty()) << "not a fight cursor";
  Cursor->Kind = 2;
  // In these states a fight cursor does nothing: the click neither queues an event nor changes the
  // state.
  for (const uint8_t state : {Twb_Hunter::kCaught, Twb_Hunter::kMarked, Twb_Hunter::kGone}) {
    h.State = state;
    h.OnClick();
    EXPECT_TRUE(Triggered().empty()) << int(state);
    EXPECT_EQ(h.State, state);
  }
  HunterManager->SetState(kWolf + 1, 1, kOwnId);
  h.State = Twb_Hunter::kResting;
  // Kind 10 counts as a fight cursor like kind 2. The click catches at once, without a walk, and
  // also releases the other monster that was chasing the own man.
  Cursor->Kind = 10;
  h.OnClick();
  EXPECT_EQ(h.State, Twb_Hunter::kCaught);
  EXPECT_EQ(Triggered(), std::vector<int32_t>{kWolf});
  EXPECT_EQ(chaser.State, Twb_Hunter::kReleased);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 08 00"});
}

TEST_F(HunterTest, ARoamingMonsterWalksAtItsSpeedAndStopsAtABlockedCell) {
  Twb_Hunter& h = Monster(kWolf, 1000, 1000);
  // A fresh contact time keeps the encounter test away, so only the walk is seen.
  h.ContactTime = wb_NowTime;  // no encounter now
  h.State = Twb_Hunter::kRoaming;
  h.TargetX = 1400;
  TickAt(wb_NowTime + 1000);
  EXPECT_EQ(h.X, 1100) << "200 pixels in 2000 ms";
  EXPECT_EQ(h.Y, 1000);
  // Together 4000 ms at 100 pixels a second cover the 400 pixels exactly, and on arrival the
  // monster rests.
  TickAt(wb_NowTime + 3000);
  EXPECT_EQ(h.X, 1400);
  EXPECT_EQ(h.State, Twb_Hunter::kResting) << "arrived";
  h.State = Twb_Hunter::kRoaming;
  h.StartX = h.X = 5960;
  // The scene ends at 300 * 20 = 6000. After 600 ms the walk would reach 6020, outside it, so the
  // monster rests at 5960 where it stood.
  h.TargetX = 6100;  // beyond the scene's 300 cells
  h.WalkStartTime = wb_NowTime;
  TickAt(wb_NowTime + 600);
  EXPECT_EQ(h.State, Twb_Hunter::kResting);
  EXPECT_EQ(h.X, 5960) << "the blocked step is not taken";
}

TEST_F(HunterTest, TheMapsMonsterListMakesTheMonstersAtTheirCells) {
  TRusk_EventPack& pack = *Rusk_Event;
  pack.MonsterCount = 2;
  TRusk_ListRecord& wolfRecord = pack.MonsterList[0];
  wolfRecord.Slot = 12;
  wolfRecord.Id = 50001;
  wolfRecord.X = 10;
  wolfRecord.Y = 20;
  wolfRecord.NpcByte1 = 3;
  wolfRecord.Name.Assign("狼");
  pack.MonsterList[0].PartsA[3] = 255;
  pack.MonsterList[1].Slot = 13;
  pack.MonsterList[1].Id = 50002;
  pack.MonsterList[1].X = 4;
  pack.MonsterList[1].Y = 5;
  // PartsA holds the first hours and PartsB the last ones, so this monster is hidden at hour 6.
  pack.MonsterList[1].PartsA[3] = 1;
  pack.MonsterList[1].PartsB[3] = 1;
  SceneCtrl->gameHour = 6;
  // Records give cells, and the mode gives the cell's size: x 10 becomes 200 on a scene map and
  // 480 on a normal one.
  for (const auto& [mode, cell] : {std::pair{1, 20}, std::pair{0, 48}}) {
    SceneCtrl->sceneMode = uint8_t(mode);
    HunterManager->Clear();
    HunterManager->LoadMapHunters();
    ASSERT_EQ(HunterManager->Count, 2);
    const Twb_Hunter& wolf = *HunterManager->GetHunter(0);
    // The monster's number is its place in the list, while the object comes from the record's
    // slot, 12.
    EXPECT_EQ(wolf.HunterNo, 0);
    EXPECT_EQ(wolf.ObjectIndex, 12);
    EXPECT_EQ(wolf.Name, "狼");
    EXPECT_EQ(wolf.X, 10 * cell);
    EXPECT_EQ(wolf.HomeY, 20 * cell);
    EXPECT_EQ(wolf.Facing, 3);
    EXPECT_EQ(wolf.Visible, 1);
    EXPECT_EQ(HunterManager->GetHunter(1)->Visible, 0) << "only in hour 1";
  }
  EXPECT_EQ(HunterManager->IndexOfHunter(1), 1);
  EXPECT_EQ(HunterManager->GetHunter(2), nullptr);
  EXPECT_EQ(HunterManager->GetHunter(-1), nullptr);
}

TEST_F(HunterTest, OnlyVisibleMonstersNearTheViewAreDrawnAndNoneMoveInZonesAndHomes) {
  Twb_Hunter& left = Monster(1, 40, 100);  // view 100, 100 on a scene map: 60 to the left
  Twb_Hunter& out = Monster(2, 39, 100);
  Monster(3, 959, 759);
  Monster(4, 960, 100);
  Twb_Hunter& hidden = Monster(5, 500, 300);
  hidden.Visible = 0;
  HunterManager->CollectDrawItems(100, 100);
  // Drawn are the monsters at x 40 and at (959, 759). One pixel further out on either side, at 39
  // and 960, they are left out, and so is the hidden one in the middle.
  ASSERT_EQ(MapCtrl->DrawCount(), 2);
  EXPECT_EQ(MapCtrl->DrawItem(0).Obj, &left);
  EXPECT_EQ(MapCtrl->FindDrawItem(&out), nullptr);
  MapCtrl->ClearDrawList();
  SceneCtrl->sceneMode = 0;
  HunterManager->CollectDrawItems(100, 100);
  EXPECT_EQ(MapCtrl->DrawCount(), 0) << "45 to the left on a normal map";
  for (const uint8_t mode : {6, 8}) {
    SceneCtrl->sceneMode = mode;
    // The monster is set roaming with a target far off, so an unchanged x shows that ticks don't
    // move it in modes 6 and 8.
    left.State = Twb_Hunter::kRoaming;
    left.TargetX = 400;
    TickAt(wb_NowTime + 1000);
    EXPECT_EQ(left.X, 40) << int(mode);
  }
}

}  // namespace
