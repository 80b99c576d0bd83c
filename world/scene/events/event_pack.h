// The event pack: the script of the current map, its events, the conditions that guard them and
// the effects they have, in three fixed tables whose records are made once and overwritten by
// every load. It also holds the NPC and monster lists the NPC managers build their figures from,
// and the state of a running event. One instance lives with the map's event objects, which make
// and free it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "base/shared_random.h"
#include "base/short_string.h"
#include "world/scene/events/event_archives.h"
#include "world/scene/events/event_source.h"
#include "world/scene/events/event_texts.h"
#include "world/scene/events/rusk_check.h"
#include "world/scene/events/rusk_condition.h"
#include "world/scene/events/rusk_effect.h"

class TRusk_Object;

// One event: the conditions it must pass and the effects it has, run in list order. A new or
// reset event is open, without conditions or effects.
struct TRusk_Event {
  void Reset();

  std::vector<int32_t> ConditionIds;
  bool Status = true;  // open
  std::vector<int32_t> EffectIds;
};

// A table of N records made once; a record's id is its place. Count records are in use.
template <class T, int32_t N>
struct TRusk_Table {
  static constexpr int32_t kCapacity = N;

  TRusk_Table() : Items(size_t(N)) {}
  // Resets the records in use.
  void Reset() {
    for (int32_t i = 0; i < Count; ++i) Items[size_t(i)].Reset();
  }
  // The record of an id; nullptr outside the table.
  const T* Find(int32_t id) const { return id >= 0 && id < N ? &Items[size_t(id)] : nullptr; }

  int32_t Count = 0;
  std::vector<T> Items;
};

using TRusk_ConditionTable = TRusk_Table<TRusk_Condition, 2048>;
using TRusk_EffectTable = TRusk_Table<TRusk_Effect, 3200>;

struct TRusk_EventTable : TRusk_Table<TRusk_Event, 2048> {
  // The map of the event's first effect when that is a scene change (type 3); otherwise 0, also
  // for an event outside the table or without effects.
  int32_t FirstSceneMap(int32_t eventId, const TRusk_EffectTable& effects) const;
};

// An object of the map as the NPC and monster managers take it.
struct TRusk_ListRecord {
  int16_t Slot = 0;  // the event object's slot
  uint16_t Id = 0;   // the NPC number
  ShortString<20> Name;
  int32_t X = 0, Y = 0;  // cells
  uint8_t NpcByte1 = 0;  // facing
  uint8_t Shown = 0;
  std::array<uint8_t, 5> PartsA{}, PartsB{};  // show windows
};

// An NPC of the map: an event object of kind 2.
struct TRusk_NpcRecord : TRusk_ListRecord {
  uint8_t NpcByte2 = 0;  // movement
  int32_t X2 = 0, Y2 = 0;
  std::array<int32_t, 9> TalkIds{};  // the first is the chatter's text id
};

class TRusk_EventPack {
 public:
  static constexpr int32_t kNpcListCapacity = 801, kMonsterListCapacity = 501;
  static constexpr uint8_t kAddObject = 41;

  // Create: the tables with all their records, the four archives (the event packs and the text
  // tables), both text tables read, the condition tester; the run state cleared.
  TRusk_EventPack();
  // Destroy: frees the condition tester with the rest.
  ~TRusk_EventPack();
  TRusk_EventPack(const TRusk_EventPack&) = delete;
  TRusk_EventPack& operator=(const TRusk_EventPack&) = delete;

  // Loads the pack of a map by its entry name, then builds the NPC lists. A missing pack is an
  // empty one. A pack cut inside a record, or whose count a table cannot hold or the bytes left
  // cannot carry, ends the load there; each table counts the records it read. A scene change to
  // a map number past 16 bits or a cell off the largest map is logged and kept as a reset
  // effect, which does nothing.
  void LoadPack(std::string_view name);
  // Resets the working effect and condition and the records in use of the three tables.
  void ResetAll();
  // Both lists again from the event objects' 3200 slots, in slot order, until either is full.
  void BuildNpcLists();
  // The event steps of server family 185 (sub-codes 41 to 44); sub-code 41 adds an NPC object
  // and has the NPC manager place it. A payload too short for its fields changes nothing.
  void AddServerObject(uint8_t subCode, std::string_view payload);
  // The kind-3 requirement test of the object in a slot; false outside the slots.
  bool CanObjectFight(int32_t slot) const;
  // Sets `text` to the text of the id, from the first table that holds it; a negative id or one
  // in neither table leaves `text` as it was.
  void GetText(int32_t id, std::string& text) const;

  TRusk_EventTable EventTable;
  TRusk_ConditionTable ConditionTable;
  TRusk_EffectTable EffectTable;
  TRusk_Condition WorkCondition;  // each condition is copied here to be tested
  TRusk_Effect WorkEffect;        // reset at the start of every local run
  TRusk_Effect Question;          // the composed question of effects 32 and 34
  // The event texts, loaded when the pack is made: "Text2" of "pic\TextMrg2.mrg" is searched
  // first, then "Text" of "pic\TextMrg.mrg".
  TRusk_TextTable Text2Table, TextTable;

  // The map's positions are in 20-pixel cells (scene maps) instead of 48-pixel ones.
  bool SceneCells = false;

  std::array<TRusk_NpcRecord, kNpcListCapacity> NpcList{};
  int32_t NpcCount = 0;
  std::array<TRusk_ListRecord, kMonsterListCapacity> MonsterList{};  // kind 3, roaming monsters
  int32_t MonsterCount = 0;

  // Every condition of the event in order, each copied into the working condition and tested;
  // false at the first that fails, true when all pass (also without conditions). Sets
  // ConditionIds and, for an event with conditions, HasConditions, which it never clears.
  bool TestConditions(const TRusk_Event& event);

  // The random encounter of an area of kind 1 at slot `number`: the own man's look and id, the
  // distance walked (or sailed) since the last encounter, the role's encounter settings, the
  // area's rate and the charm carried; true when the area's events run now. A refusal may move
  // the role's encounter stage from 0 to 1.
  bool EncounterRuns(int32_t number, const TRusk_Object& area);
  // The uniform draws 0 .. n - 1 of the encounter.
  int32_t (*encounterRandom)(int32_t n) = SharedRandom;

  // The own role's test of an attribute by code (operators 0 >=, 1 <, 2 =, 3 <>), which the
  // kind-3 requirements and the conditions ask: CompareOwnAttribute from the start.
  bool (*compareAttribute)(int32_t code, int32_t op, int32_t value) = CompareOwnAttribute;

  // ---- Running events ----
  // The events of map object n for source `o`: refused while the server's answer, a battle's
  // result or a talk is awaited, while the scene changes, and for kinds 0 and 3 while effects
  // are queued; then by the object's kind. True when one ran or was sent.
  bool Happen(int32_t n, EventSource o);
  // The object's event list in order through Happen1, until one runs or is sent.
  bool RunObjectEvents(const TRusk_Object& object, EventSource source);
  // One event with its open-status test and the log lines of its refusals.
  bool Happen1(int32_t e, EventSource o);
  // A follow-up event: no status test, no log, HasConditions kept; a merchant-only effect
  // refuses a role without the merchant look.
  bool RunEvent(int32_t e, EventSource o);
  // The number the F11 prompt gave: a game master's event run through the first NPC without
  // any test, by the way the flags of the last run choose.
  void RunEventByNumber(int32_t e);
  // Map objects whose area holds the own point, in slot order; 1 when the mouse point lies on
  // the area of a kind-0 object and on an open cell of the walk grid, else -1.
  int32_t FindObjectsAt(int32_t ownX, int32_t ownY, std::vector<int32_t>& objects, int32_t mouseX,
                        int32_t mouseY) const;
  // The source and its number; nothing for none.
  void SetSource(EventSource object);
  // The effect ids of a message-125 payload's 2-byte entries (count of them); none for 0.
  void SetEffectList(int32_t count, std::string_view payload);
  // After a mini-game that effect started: 1 runs its success event, 0 its failure event.
  void GameEnded(int32_t result, int32_t effectId);
  // The battle sender gives up the awaited result.
  void CancelWaitResult();
  // The server's answer to a confirmation (message 125): [event id:4][effect ids: 2 each].
  void ServerAnswered(std::string_view payload);
  // A battle's result (message 129): won runs OnWin, lost OnLose, when a result is awaited.
  void BattleEventResult(bool won);

  // The state of a running event.
  EventSource Source;  // the event object or NPC that started it
  int16_t SourceNumber = 0;
  std::vector<int32_t> PendingEvents;
  int32_t PendingIndex = 0;
  std::vector<int32_t> EffectIds;
  std::vector<int32_t> ConditionIds;
  bool HasConditions = false;
  bool WaitServer = false;
  bool Busy = false;
  uint32_t BusySince = 0;
  bool EventRan = false;
  bool WaitResult = false;
  int32_t OnWin = -1, OnLose = -1;
  bool FromObjectKind3 = false;
  bool Talking = false;
  // A flag the server clears (family 184); no step of a run reads it.
  bool FWaitRandom = false;

 private:
  // Steps 4 to 7 of a run once the conditions passed: confirmation by the server, result
  // reporting or the local queueing; `merchantTest` adds the follow-up's merchant test.
  bool SendOrQueue(int32_t e, const TRusk_Event& event, EventSource o, bool merchantTest);
  bool Confirm(int32_t e, const TRusk_Event& event);
  bool ReportResult(int32_t e, const TRusk_Event& event);
  bool QueueLocally(int32_t e, const TRusk_Event& event, EventSource o, bool merchantTest);
  // Kinds 0, 2 and 3 of Happen.
  bool HappenOnObject(int32_t n, const TRusk_Object& object, EventSource o);
  // The pending events after PendingIndex, until one runs or is sent.
  bool TryNextPending();

  // The NPC record of a used kind-2 object at the list's end; false when the list is full.
  bool AppendNpcRecord(const TRusk_Object& object);
  // The talk text ids of an NPC: those of its first event's single speech, when that event is
  // closed and has no conditions.
  std::array<int32_t, 9> TalkIdsOf(const TRusk_Object& object) const;

  EventArchivePair packs_;
  std::unique_ptr<Twb_MrgFile> texts_, texts2_;
  std::string unpacked_;  // kept between loads, so a load reuses its room
};

inline Global<TRusk_EventPack> Rusk_Event;
