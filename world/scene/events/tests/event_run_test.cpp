/*
 * Runs events on a pack built directly in the global tables and checks what they leave behind:
 * effects in the scene's queue, requests to the server, notices and log lines. An event comes in
 * through an object with Happen, by number with Happen1, or as a follow-up with RunEvent. Without
 * conditions its effects are queued at once; with conditions a request goes out and ServerAnswered
 * queues what the server allows. WaitServer, WaitResult and HasConditions carry over from one call
 * to the next, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/event_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Stands in for the chat, the shell and the battle stage. It records the notices and lets a test
// claim that memory is short.
struct RunSeams final : ChatPort, ShellPort, BattleStagePort {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  // The answer comes from the recorded notices, so code that asks before adding a line finds its
  // own earlier one. The test of the full bags expects a single notice from two runs.
  bool LogHoldsLine(const std::string& text) override {
    for (const std::string& line : notices) {
      if (line == text) return true;
    }
    return false;
  }
  std::string AccountText() const override { return "tester"; }
  bool MemoryNotEnough() const override { return memoryShort; }
  Strings notices;
  bool memoryShort = false;
};

// A map with event objects and a pack built in place: events, conditions and effects by id.
class EventRunTest : public EventTest {
 protected:
  // The base fixture goes first and the ports are answered before the managers are created. The
  // own man and the role get the same number, 5000.
  void SetUp() override {
    EventTest::SetUp();
    wb_NowTime = 50000;
    seams = &LayerAnswer<ChatPort, ShellPort, BattleStagePort>(std::make_unique<RunSeams>());
    Commute.Create();
    MsgSender.Create();
    SceneCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(5000).AddOwnMan();
    GetOwnMan()->map = 9001;
    wb_Role1.Create().SetRoleId(5000);
    NpcManager.Create();
    Rusk_Objects.Create();
    // A borrowed pointer to the global pack, usable until TearDown frees the globals.
    pack = Rusk_Event.get();
  }
  // The globals are freed before the base fixture is taken down. GmSwitch and the clock are plain
  // values that would otherwise carry over into the next test.
  void TearDown() override {
    FreeAllGlobals();
    GmSwitch = 0;
    wb_NowTime = 0;
    EventTest::TearDown();
  }

  // Event e with its conditions and effects; effect ids name effects of the given types.
  void Event(int32_t e, std::vector<int32_t> conditions, std::vector<int32_t> effects,
             bool open = true) {
    // The record is written in place and the table's Count is left as it is, so the tests can use
    // whatever numbers suit them without filling the places before.
    TRusk_Event& event = pack->EventTable.Items[size_t(e)];
    event.Status = open;
    event.ConditionIds = std::move(conditions);
    event.EffectIds = std::move(effects);
  }
  TRusk_Effect& Effect(int32_t id, uint8_t type) {
    TRusk_Effect& effect = pack->EffectTable.Items[size_t(id)];
    effect.Type = type;
    // The Id is set to the place, as loading a pack does, so that an entry of Queue names the
    // effect the test put there.
    effect.Id = id;
    return effect;
  }
  void Condition(int32_t id, uint8_t type) { pack->ConditionTable.Items[size_t(id)].Type = type; }
  // The object's id, number and slot are made equal, so the number after the @ in a Queue entry is
  // also the slot given here.
  TRusk_Object& Object(int32_t slot, uint8_t kind, std::vector<int32_t> events) {
    TRusk_Object& object = Rusk_Objects->Items[size_t(slot)];
    object.Id = object.Number = slot;
    object.Kind = kind;
    object.Events = std::move(events);
    return object;
  }
  Twb_NPC& Npc(uint16_t objectId) {
    // AddNpc gives the place in the manager's list, which has nothing to do with the object
    // number. The returned reference must not be used once that NPC is removed.
    const int32_t slot = NpcManager->AddNpc(objectId, 40001);
    return *NpcManager->Items[size_t(slot)];
  }
  // The queue as "event:effect@source" entries.
  static Strings Queue() {
    // An effect queued without a source shows as @0.
    Strings queue;
    for (int32_t i = 0; i < SceneCtrl->EffectCount(); ++i) {
      queue.push_back(std::to_string(SceneCtrl->Effect(i).EventId) + ":" +
                      std::to_string(SceneCtrl->Effect(i).Id) + "@" +
                      std::to_string(SceneCtrl->Source(i).number));
    }
    return queue;
  }
  // The whole log file is read, including lines of earlier steps in the same test. A check that a
  // line is absent therefore covers everything the test did so far.
  std::string ClientLog() const {
    std::string log;
    platform::ReadWholeFile(ClientLogFile->FileName(), log);
    return log;
  }
  // Taking the requests empties their queue, so each call shows those sent since the last one.
  // Some tests call it just to drop them.
  static Strings Sent() { return TakeQueuedRequests(); }

  RunSeams* seams = nullptr;
  TRusk_EventPack* pack = nullptr;
};

TEST_F(EventRunTest, AnEventWithoutConditionsQueuesItsEffectsInOrderWithItsSource) {
  Effect(4, 14);
  Effect(9, 1);
  // The ids are listed as 9, 4 and not in rising order, so the queue shows whether the event's own
  // order is kept.
  Event(1, {}, {9, 4});
  Object(20, TRusk_Object::kTrigger, {1});
  EXPECT_TRUE(pack->Happen(20, EventSource::OfObject(Rusk_Objects->Items[20])));
  EXPECT_EQ(Queue(), (Strings{"1:9@20", "1:4@20"}));
  EXPECT_EQ(pack->SourceNumber, 20);
  EXPECT_TRUE(pack->EventRan);
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(ClientLog().find("TRusk_EventPack.Happen(objType = 0, ObjID=20)! account=tester"),
            std::string::npos);
}

TEST_F(EventRunTest, AnEventWithoutEffectsStillStopsTheListAndAClosedOneYields) {
  Effect(4, 14);
  Event(1, {}, {});
  Event(2, {}, {4});
  Event(3, {}, {4}, false);
  // Event 1 is open but empty: it counts as run, so event 2 is not reached. The closed event 3 and
  // the number -1 are passed over and event 2 runs in their place. With nothing but a closed event
  // in the list, Happen returns false.
  const struct {
    std::vector<int32_t> events;
    Strings queue;
  } cases[] = {{{1, 2}, {}}, {{3, 2}, {"2:4@21"}}, {{-1, 2}, {"2:4@21"}}, {{3}, {}}};
  for (const auto& c : cases) {
    SceneCtrl->ClearEffects();
    Object(21, TRusk_Object::kNpc, c.events);
    const bool ran = pack->Happen(21, EventSource::OfObject(Rusk_Objects->Items[21]));
    EXPECT_EQ(ran, c.events != std::vector<int32_t>{3});
    EXPECT_EQ(Queue(), c.queue) << c.events.front();
  }
  const std::string log = ClientLog();
  EXPECT_NE(log.find("EventTable.Items[3].Status=关)! account=tester"), std::string::npos);
  EXPECT_NE(log.find("TRusk_EventPack.Happen1(EventID=-1)! account=tester"), std::string::npos);
}

// The whole exchange: a flag and a request go out, a second run is refused, the answer brings the
// effects, and an answer without effects leads on to the object's next event.
TEST_F(EventRunTest, AnEventWithConditionsWaitsForTheServersAnswer) {
  Condition(3, 7);
  Condition(5, 8);
  Effect(4, 14);
  Effect(6, 14);
  Event(1, {3, 5}, {4, 6});
  Event(2, {}, {6});
  Object(22, TRusk_Object::kTrigger, {1, 2});
  EXPECT_TRUE(pack->Happen(22, EventSource::OfObject(Rusk_Objects->Items[22])));
  EXPECT_TRUE(Queue().empty()) << "nothing before the answer";
  EXPECT_TRUE(pack->WaitServer && pack->Busy && pack->HasConditions);
  EXPECT_EQ(pack->BusySince, 50000u);
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "24 05 02");
  // 6B is 107 in hex, the request that lists the event's conditions and effects.
  EXPECT_EQ(sent[1].substr(0, 2), "6B");
  // The event, the check value 3 + 5 + 4 + 6 = 18, two conditions and both effects.
  EXPECT_NE(sent[1].find("12 00 00 00 00 00 00 00 02 03 00 05 00 04 00 06 00"), std::string::npos)
      << sent[1];
  EXPECT_FALSE(pack->Happen(22, EventSource::OfObject(Rusk_Objects->Items[22])))
      << "no second run while the answer is awaited";

  // An answer is a 32-bit event number and then 16-bit effect ids up to its end. The order of the
  // server counts: 6 comes before 4 although the event lists 4, 6. The source is still the object
  // 22 that started the run.
  pack->ServerAnswered(Bytes().I32(1).U16(6).U16(4).str());
  EXPECT_EQ(Queue(), (Strings{"1:6@22", "1:4@22"}));
  EXPECT_FALSE(pack->WaitServer || pack->Busy);
  EXPECT_EQ(Sent(), Strings{"24 05 01"});

  // No effect ids: the object's next event is tried.
  SceneCtrl->ClearEffects();
  // Index 0 is event 1 in the object's list {1, 2}, so the next one to try is event 2. That has no
  // conditions and is queued directly.
  pack->PendingIndex = 0;
  pack->ServerAnswered(Bytes().I32(1).str());
  EXPECT_EQ(Queue(), Strings{"2:6@22"});
  EXPECT_EQ(Sent(), Strings{"24 05 01"});
  // None left: the flag is sent a second time.
  pack->ServerAnswered(Bytes().I32(2).str());
  EXPECT_EQ(Sent(), (Strings{"24 05 01", "24 05 01"}));
  EXPECT_TRUE(pack->EffectIds.empty());
}

// HasConditions stays set after an event with conditions, and RunEvent goes by it. Event 2 has no
// conditions of its own and is still sent to the server when it follows event 1.
TEST_F(EventRunTest, AFollowUpKeepsTheServerConfirmationOfAnEventWithConditions) {
  Condition(3, 7);
  Effect(4, 14);
  Event(1, {3}, {4});
  Event(2, {}, {4});
  EXPECT_TRUE(pack->Happen1(1, nullptr));
  Sent();
  // Ends the wait by hand and leaves HasConditions set, which a follow-up depends on.
  pack->WaitServer = false;
  EXPECT_TRUE(pack->RunEvent(2, nullptr));
  EXPECT_TRUE(Queue().empty());
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "24 05 02");
  EXPECT_EQ(sent[1].substr(0, 2), "6B");
  EXPECT_TRUE(pack->HasConditions) << "only the next Happen1 clears it";
  pack->WaitServer = false;
  EXPECT_TRUE(pack->Happen1(2, nullptr));
  // The same event 2 is now queued at once, since Happen1 starts afresh and cleared the mark of
  // the earlier run.
  EXPECT_EQ(Queue(), Strings{"2:4@0"});
  // A follow-up whose condition fails runs nothing; one outside the table neither.
  Condition(8, 11);
  Event(3, {8}, {4});
  SceneCtrl->ClearEffects();
  // Conditions are tested on this side before anything is sent: the condition of type 11 fails
  // here, so there is no request and no wait.
  EXPECT_FALSE(pack->RunEvent(3, nullptr));
  EXPECT_FALSE(pack->RunEvent(-1, nullptr));
  EXPECT_TRUE(Queue().empty() && Sent().empty());
  EXPECT_FALSE(pack->WaitServer);
}

TEST_F(EventRunTest, AFullRoleAMerchantAndAMerchantsServiceAreRefused) {
  Effect(4, 14);
  Event(1, {}, {4});
  Object(23, TRusk_Object::kNpc, {1});
  // Bag 1 alone reaches the limit of 286. Bag 5 is filled as well to show that it is not counted:
  // with 285 in bag 1 the sum is 385 and the event still runs.
  wb_Role1->bagCount[1] = 286;
  wb_Role1->bagCount[5] = 100;
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(pack->Happen(23, nullptr));
  EXPECT_EQ(seams->notices, Strings{"身上物品已满"}) << "once";
  wb_Role1->bagCount[1] = 285;
  EXPECT_TRUE(pack->Happen(23, nullptr)) << "fewer than 286 outside the last bag";
  wb_Role1->bagCount[1] = 286;
  GetOwnMan()->map = 17011;
  SceneCtrl->ClearEffects();
  EXPECT_TRUE(pack->Happen(23, nullptr)) << "the open NPC maps take no count";

  // The queue must be empty before a monster is tried, because a queued effect alone would refuse
  // it and hide the check of the look.
  SceneCtrl->ClearEffects();
  Object(24, TRusk_Object::kMonster, {1});
  GetOwnMan()->SetLook(11);
  EXPECT_FALSE(pack->Happen(24, nullptr));
  EXPECT_NE(
      ClientLog().find("TRusk_EventPack.Happen(items[24].objType=3, FBody=11)! account=tester"),
      std::string::npos);
  GetOwnMan()->SetLook(1);
  EXPECT_TRUE(pack->Happen(24, nullptr));
  // No source was passed to Happen, yet the entry names object 24: for a monster the pack fills in
  // the source itself.
  EXPECT_EQ(Queue(), Strings{"1:4@24"}) << "a monster is its own source";
  EXPECT_TRUE(pack->FromObjectKind3);
  // One queued effect refuses trigger areas and monsters, not NPCs.
  Object(25, TRusk_Object::kTrigger, {1});
  for (int32_t slot : {24, 25}) EXPECT_FALSE(pack->Happen(slot, nullptr)) << slot;
  EXPECT_NE(ClientLog().find("Happen(ObjID=25, EffCount=1, objtype=0)! account=tester"),
            std::string::npos);
  EXPECT_NE(ClientLog().find("Happen(ObjID=24, EffCount=1, objtype=3)! account=tester"),
            std::string::npos);
  EXPECT_TRUE(pack->Happen(23, nullptr));
  EXPECT_EQ(Queue().size(), 2u);

  SceneCtrl->ClearEffects();
  Effect(7, 27).Param = 35;
  Event(2, {}, {4, 7, 4});
  // The effects are taken in order: the first 4 is queued, effect 7 is refused, and the run stops
  // there, so the second 4 is not queued.
  EXPECT_FALSE(pack->RunEvent(2, nullptr));
  EXPECT_EQ(seams->notices.back(), "你不是商人");
  EXPECT_EQ(Queue(), Strings{"2:4@0"}) << "what was queued before stays";
  GetOwnMan()->SetLook(140);
  SceneCtrl->ClearEffects();
  EXPECT_TRUE(pack->RunEvent(2, nullptr));
  // With the look 140 the service is allowed, and all three effects of the event are queued.
  EXPECT_EQ(Queue().size(), 3u);
}

// An encounter area runs its events only when its roll does, and then logs no kind line.
TEST_F(EventRunTest, AnEncounterAreaRunsItsEventsOnlyWhenItsRollDoes) {
  Effect(4, 14);
  Event(1, {}, {4});
  Object(26, TRusk_Object::kEncounter, {1}).Rate = 99;
  // A fixed roll of 60 takes chance out of the test. With the rate 99 unchanged in both runs, the
  // walked distance alone decides.
  pack->encounterRandom = [](int32_t) { return 60; };
  // Set beforehand to show the difference: a roll that fails leaves the mark alone, and one that
  // succeeds clears it.
  pack->FromObjectKind3 = true;
  EXPECT_FALSE(pack->Happen(26, nullptr)) << "not walked far enough";
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(pack->FromObjectKind3);
  wb_Role1->walkedDistance = 800;
  EXPECT_TRUE(pack->Happen(26, nullptr));
  // Unlike a monster, the area does not become its own source, so the entry shows @0 when none is
  // passed.
  EXPECT_EQ(Queue(), Strings{"1:4@0"});
  EXPECT_FALSE(pack->FromObjectKind3);
  EXPECT_EQ(ClientLog().find("objType = 1"), std::string::npos);
}

// While a battle result is awaited, Happen refuses objects, but Happen1 still runs an event. Its
// effects are then reported to the server one by one and do not enter the queue.
TEST_F(EventRunTest, AnAwaitedBattleResultReportsEffectsAndRunsTheOutcome) {
  Effect(4, 14);
  Effect(5, 14);
  Event(1, {}, {4, 5});
  Event(2, {}, {5});
  Event(3, {}, {4});
  Object(25, TRusk_Object::kTrigger, {1});
  pack->WaitResult = true;
  EXPECT_FALSE(pack->Happen(25, nullptr));
  EXPECT_NE(ClientLog().find("TRusk_EventPack.Happen(FWaitResult, ObjID=25)! account=tester"),
            std::string::npos);
  EXPECT_TRUE(pack->Happen1(1, nullptr));
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "one 111 per effect";
  EXPECT_EQ(sent[0].substr(0, 2), "6F");
  EXPECT_TRUE(Queue().empty());

  pack->OnWin = 2;
  pack->OnLose = 3;
  // Winning runs the event in OnWin while the wait still stands, so the one effect of event 2 is
  // sent and not queued. The wait ends after that; in the other order the effect would land in the
  // queue.
  pack->BattleEventResult(true);
  EXPECT_EQ(Sent().size(), 1u) << "event 2 reported while the result was awaited";
  EXPECT_FALSE(pack->WaitResult);
  pack->BattleEventResult(false);
  EXPECT_TRUE(Queue().empty() && Sent().empty()) << "nothing awaited: only the wait ends";
  pack->WaitResult = true;
  pack->BattleEventResult(false);
  pack->WaitResult = false;
  // Without a source the entries below show @0 and not an object of an earlier run.
  pack->Source = nullptr;
  Effect(8, 26).War.OnSuccess = 3;
  pack->EffectTable.Items[8].War.OnFailure = 2;
  // The game's effect 8 names both follow-ups: result 1 runs event 3, which queues effect 4, and
  // result 0 runs event 2, which queues effect 5. Result 2 runs neither.
  pack->GameEnded(1, 8);
  pack->GameEnded(0, 8);
  pack->GameEnded(2, 8);
  EXPECT_EQ(Queue(), (Strings{"3:4@0", "2:5@0"}));

  pack->WaitResult = pack->WaitServer = true;
  // Cancelling drops the listed effects along with both waits, so a later step cannot run them.
  pack->EffectIds = {4};
  pack->CancelWaitResult();
  EXPECT_FALSE(pack->WaitResult || pack->WaitServer);
  EXPECT_TRUE(pack->EffectIds.empty());
}

TEST_F(EventRunTest, TooLittleBattleMemoryStopsBeforeTheBattle) {
  Effect(4, 14);
  Effect(2, 2);
  Condition(3, 7);
  Event(1, {}, {4, 2});
  Event(2, {3}, {4, 2});
  seams->memoryShort = true;
  EXPECT_FALSE(pack->Happen1(1, nullptr));
  // Effect 4 stands before the battle in the list and stays queued; the run stops when it reaches
  // the effect of type 2.
  EXPECT_EQ(Queue(), Strings{"1:4@0"});
  EXPECT_FALSE(pack->Happen1(2, nullptr));
  EXPECT_FALSE(pack->WaitServer || pack->Busy);
  // With conditions the first flag has already gone out when the lack of memory is found, so the
  // second flag follows to take it back. The request itself is not sent.
  EXPECT_EQ(Sent(), (Strings{"24 05 02", "24 05 01"})) << "no 107";
  EXPECT_NE(ClientLog().find("Happen1(LUMEK.MemoryNotEnough())!　account=tester"),
            std::string::npos);
}

// The count of conditions in the request is one byte, so 255 is the most it can express and 256
// would be written as 0.
TEST_F(EventRunTest, AnEventOfOver255ConditionsIsRefusedAndTheFlagGoesBack) {
  for (int32_t c = 0; c < 256; ++c) Condition(c, 7);
  std::vector<int32_t> conditions(256);
  for (int32_t c = 0; c < 256; ++c) conditions[size_t(c)] = c;
  Effect(4, 14);
  Event(1, conditions, {4});
  EXPECT_FALSE(pack->Happen1(1, nullptr));
  EXPECT_FALSE(pack->WaitServer || pack->Busy || pack->EventRan);
  // The refusal comes before the flag 02 is sent, but the flag 01 goes out all the same.
  EXPECT_EQ(Sent(), Strings{"24 05 01"});
  EXPECT_TRUE(Queue().empty());
  // A game master's run of an event without conditions sends the list the last test left.
  Event(2, {}, {4});
  GmSwitch = 1;
  wb_Role1->SetRoleId(1100);
  pack->RunEventByNumber(2);
  // The run takes the way of confirmation because of what event 1 left, and is refused on the 256
  // conditions although event 2 has none.
  EXPECT_FALSE(pack->WaitServer || pack->EventRan);
  EXPECT_EQ(Sent(), Strings{"24 05 01"});
}

TEST_F(EventRunTest, ARemovedSourceNpcLeavesItsEffectsWithoutASource) {
  Effect(4, 1).TextIds = {1};
  Event(1, {}, {4, 4});
  Object(30, TRusk_Object::kNpc, {1});
  // This NPC is added first, so the one of object 30 stands at place 1, which is the place removed
  // below.
  Npc(31);
  Twb_NPC& npc = Npc(30);
  EXPECT_TRUE(pack->Happen(30, EventSource::OfNpc(npc)));
  ASSERT_EQ(SceneCtrl->EffectCount(), 2);
  EXPECT_EQ(SourceNpc(SceneCtrl->Source(0)), &npc);
  NpcManager->RemoveAt(1);
  // The source holds no pointer to the NPC; it is looked up again on each use. After the removal
  // the lookup gives null and the reference npc is no longer valid.
  EXPECT_EQ(SourceNpc(SceneCtrl->Source(0)), nullptr);
  EXPECT_EQ(SourceName(SceneCtrl->Source(1)), "");
  EXPECT_EQ(SourceNpc(pack->Source), nullptr);
  SceneCtrl->RunEffect();  // the speech reads its source: none
  EXPECT_TRUE(pack->Talking);
  SceneCtrl->FinishEffect();
  Npc(30);  // the same object's NPC placed again is the source again
  EXPECT_NE(SourceNpc(SceneCtrl->Source(0)), nullptr);
  // Numbers off the object slots name nothing.
  for (int32_t number : {-1, TRusk_objArray::kSlots}) {
    // The two numbers directly outside the valid range, which is 0 to kSlots - 1.
    EventSource outside;
    outside.kind = EventSource::Kind::kObject;
    outside.number = number;
    EXPECT_EQ(FindSourceObject(outside), nullptr) << number;
    EXPECT_FALSE(SourcePresent(outside)) << number;
  }
}

TEST_F(EventRunTest, AGameMasterRunsAnEventByNumberThroughTheFirstNpc) {
  Condition(3, 11);  // fails: no test is made
  Effect(4, 14);
  Event(5, {3}, {4});
  Npc(42);
  Npc(43);
  const struct {
    uint8_t gm;
    int32_t id, event;
    Strings queue;
  } cases[] = {{1, 1100, 5, {"5:4@42"}},    {1, 1101, 5, {}},   {1, 1100, -5, {}}, {0, 1100, 5, {}},
               {1, 2750003, 5, {"5:4@42"}}, {1, 2750006, 5, {}}};
  // Both GmSwitch and the role's number must fit: 1100 and 2750003 pass, 1101 and 2750006 do not,
  // and 1100 fails with the switch off. When it passes, event 5 runs despite its failing
  // condition, with the first NPC, object 42, as its source.
  for (const auto& c : cases) {
    SceneCtrl->ClearEffects();
    GmSwitch = c.gm;
    wb_Role1->SetRoleId(c.id);
    pack->RunEventByNumber(c.event);
    EXPECT_EQ(Queue(), c.queue) << int(c.gm) << " " << c.id << " " << c.event;
  }
  wb_Role1->SetRoleId(1100);
  pack->HasConditions = true;
  pack->RunEventByNumber(5);
  EXPECT_EQ(Sent().size(), 2u) << "the flags of the last run choose the confirmation";
}

// The objects under the own man in slot order; the hand when the mouse rests on a trigger area
// over an open cell of the map kind's walk grid.
TEST_F(EventRunTest, ObjectsUnderTheOwnManAndATriggerUnderTheMouseOnAnOpenCell) {
  // The objects are placed out of slot order, 5 before 2, so the result shows that the search goes
  // by slot.
  const auto place = [this](int32_t slot, uint8_t kind) {
    TRusk_Object& object = Object(slot, kind, {});
    object.X = object.Y = 1;  // 48-pixel cells
    object.Width = object.Height = 100;
  };
  place(5, TRusk_Object::kTrigger);    // 48 .. 147
  place(2, TRusk_Object::kEncounter);  // centred on 48: -1 .. 97
  place(9, TRusk_Object::kTrigger);
  Rusk_Objects->Items[9].Id = -1;  // a free slot holds nothing
  TRusk_Draw& ground = GroundDrawer.Create();
  ground.map.width = ground.map.height = 30;
  SceneHandle.Create();
  SceneHandle->rows = SceneHandle->columns = 300;
  // Names the one grid a case blocks. The expected result tells whether that grid is the one
  // consulted for the case's mode, map and ship.
  enum Blocked { kNone, kWalkBit, kSeaBit, kSceneGrid };
  const struct {
    uint8_t mode;
    int32_t map, ship;
    Blocked blocked;
    int32_t mouse, found;
  } cases[] = {
      {0, 9001, 0, kNone, 100, 1},       {0, 9001, 0, kWalkBit, 100, -1},
      {0, 9001, 0, kSeaBit, 100, 1},     {0, 9850, 7, kSeaBit, 100, -1},
      {0, 9850, 7, kWalkBit, 100, 1},    {0, 9850, 0, kWalkBit, 100, -1},
      {0, 9900, 7, kWalkBit, 100, -1},   {0, 9799, 7, kSeaBit, 100, 1},
      {1, 9001, 0, kWalkBit, 100, 1},    {1, 9001, 0, kSceneGrid, 100, -1},
      {0, 9001, 0, kNone, 30, -1},  // on the encounter area only
  };
  // In mode 0 the walk bits decide, except on map 9850 with a ship, where the sea bits do. The
  // maps 9799 and 9900 still use the walk bits with the same ship. In mode 1 the grid of
  // SceneHandle decides, and a single row leaves the tested cell outside it.
  for (const auto& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    SceneCtrl->mapNumber = c.map;
    wb_Role1->shipId = c.ship;
    ground.SetWalkBit(100, 100, c.blocked == kWalkBit);
    // The mouse at 100 is in cell 100 / 48 = 2 both ways, so it is bit 2 of row 2. The bits are
    // rewritten for each case, so a block does not last into the next.
    ground.map.seaBlockBits[2] = c.blocked == kSeaBit ? 1 << 2 : 0;  // 48-pixel cell (2, 2)
    SceneHandle->rows = c.blocked == kSceneGrid ? 1 : 300;
    // The 77 is a leftover that the search must clear before it adds the objects it finds.
    std::vector<int32_t> under{77};
    EXPECT_EQ(pack->FindObjectsAt(60, 60, under, c.mouse, c.mouse), c.found)
        << int(c.mode) << " " << c.map << " " << c.ship << " " << c.blocked;
    // The point 60, 60 lies in both areas. Object 9 covers it too but is skipped because its Id is
    // -1.
    EXPECT_EQ(under, (std::vector<int32_t>{2, 5}));
  }
}

TEST_F(EventRunTest, CutOrFuzzedAnswersAreLoggedAndSkipped) {
  Effect(4, 14);
  Effect(3199, 14);
  pack->Source = nullptr;
  pack->WaitServer = true;
  // Two bytes are fewer than the four of the event number. The length is given explicitly because
  // the text contains a zero byte. The wait must end even so, or later events would remain
  // refused.
  pack->ServerAnswered(std::string("\x01\x00", 2));
  EXPECT_FALSE(pack->WaitServer);
  EXPECT_NE(NewErrors().find("message 125: shorter than its event id"), std::string::npos);
  // Behind event 1 come the ids 4, 65535 and 3199 and then one stray byte. The id outside the
  // table is skipped without ending the list, so 3199, the last place, is still queued.
  pack->ServerAnswered(Bytes().I32(1).U16(4).U16(0xFFFF).U16(3199).U8(4).str());
  EXPECT_EQ(Queue(), (Strings{"1:4@0", "1:3199@0"}));
  const std::string errors = NewErrors();
  EXPECT_NE(errors.find("effect 65535 outside the table"), std::string::npos);
  EXPECT_NE(errors.find("an effect id cut short"), std::string::npos);
  // The count promises far more than the three bytes hold. Reading stops with the bytes: 04 00
  // gives the id 4 and the single 05 is dropped.
  pack->SetEffectList(0x7FFFFFFF, std::string("\x04\x00\x05", 3));
  EXPECT_EQ(pack->EffectIds, std::vector<int32_t>{4});
  pack->SetEffectList(-3, "abcd");
  EXPECT_TRUE(pack->EffectIds.empty());
  // The payloads are 0 to 12 bytes long and are computed from the seed, so a failure can be
  // repeated. The unsigned arithmetic wraps by definition. No result is compared; the loop passes
  // if ServerAnswered gets through them all.
  for (uint32_t seed = 1; seed < 300; ++seed) {
    std::string payload;
    for (uint32_t i = 0, x = seed; i < seed % 13; ++i, x = x * 1103515245u + 12345u)
      payload.push_back(char(x >> 16));
    pack->ServerAnswered(payload);
  }
  SUCCEED();
}

}  // namespace
