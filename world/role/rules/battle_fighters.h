// The fighter record of the battle state and the two fighter arrays, as the own role's rules,
// the skill shows and the handlers read and change them. The battle state (battle/engine/)
// holds them while a battle runs; world/ reaches them through Reach<BattlePort>().Fighters().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/battle_watches.h"
#include "ui/ports/battle_port.h"

// A stopwatch of the battle: started at a millisecond time for a duration in seconds.
struct BattleStopwatch {
  uint32_t StartTime = 0;
  int32_t Duration = 0;
  bool Running = false;
};

// One of a fighter's four status groups: an active flag, the status kind, the marker drawn for
// it, and two values.
struct FighterStatusGroup {
  uint8_t Active = 0;
  uint8_t Kind = 0;
  uint8_t Marker = 0;
  int32_t Value1 = 0, Value2 = 0;
};

// A cell of a fighter's sect array: column, row and a value.
struct SectMarkCell {
  uint8_t Column = 0, Row = 0;
  int32_t Value = 0;
};

// A battle picture item (the battle engine's).
class TKImage;

// A step of a fighter's path: the cell's column and row.
struct Waypoint {
  uint8_t Column = 0, Row = 0, Spare = 0;
};

// A fighter record: a player (ManId the man id) or an NPC (ManId 100,000,000 + 100,000 x slot
// + kind). Copied whole into the merged list every logic step.
struct Human {
  static constexpr size_t kStatuses = 28;
  static constexpr int32_t kMercenaryKind = 38179;

  uint8_t Spare0 = 0;
  uint8_t InUse = 0;  // 0: free slot
  int32_t NpcKind = 0;
  int32_t ManId = 0;
  std::array<uint8_t, 2> Spare1{};
  int32_t Life = 0, MaxLife = 0;  // dead below 1
  // What the fighter is linked to: a mercenary's master (man id, player index), an
  // object-linked NPC's object (id, index); 0 and -1 when none.
  int32_t LinkId = 0;
  int32_t LinkIndex = -1;
  std::string Name;  // at most 20 bytes
  uint8_t Camp = 0;  // 1 and 2 the two sides, 0 none
  uint8_t Spare2 = 0;
  uint16_t Spare3 = 0;
  // The player's mercenary and a second linked NPC (NPC indices), -1 when none.
  int32_t LinkedNpc = -1;
  int32_t LinkedNpc2 = -1;
  uint8_t Dead = 0;           // 1 once the fighter died
  uint8_t CurrentAction = 0;  // the command being carried out, 0 none
  uint8_t ActionCode = 0;     // the command code reported to the server
  // The formation the fighter stands in.
  int32_t FormationSkill = 0;
  int32_t FormationId = 0;
  uint8_t InFormation = 0;
  uint8_t FormationMembers = 0;
  std::array<uint16_t, 12> FormationSlotSkills{};
  uint16_t NameIndex = 0;  // an NPC's name entry of the event pack, 0: the NPC table's name
  // The index in its own array and the array (1 players, 2 NPCs): meaningful in merged entries.
  uint8_t ListIndex = 0;
  uint8_t ListKind = 0;
  int32_t PosX = 0, PosY = 0;  // drawing anchor in field pixels
  uint8_t AnimFrame = 0;
  uint8_t Direction = 0;               // 0..7
  uint8_t AimCellX = 0, AimCellY = 0;  // the cell the action is centred on
  uint8_t Spare4 = 0;
  uint8_t TargetCellX = 0, TargetCellY = 0;  // the target's cell at the action
  uint8_t Spare5 = 0;
  uint8_t TargetCellX2 = 0, TargetCellY2 = 0;
  int32_t NpcRow = 0;  // NPC table row 0..10000
  // The placement number (0..249) and whether the set-up gave the fighter its start cell.
  uint8_t StartDraw = 0;
  uint8_t Placed = 0;
  uint8_t CellX = 0, CellY = 0;
  int32_t DestX = 0, DestY = 0;          // drawing anchor of the target cell
  uint8_t PrevCellY = 0, PrevCellX = 0;  // the cell before the last move or the placement
  uint8_t Arrived = 0;
  uint8_t Gauge = 0;        // 0..255, may act at 43
  int32_t TargetIndex = 0;  // the AI target: merged index and kind (1 player, 2 NPC)
  uint8_t TargetKind = 0;
  uint8_t MoveRange = 0;
  uint8_t JumpRange = 0;
  int32_t AttackSkill = 0;  // skill id x 100 + level code
  uint16_t AttackSkillLevel = 0;
  uint8_t SkillSlot = 0;  // which of an NPC's three table skills its strike tries
  uint8_t AiBehaviour = 0;
  uint8_t FollowOff = 0;  // kinds 60236, 60237: 0 escorts the master
  std::array<uint8_t, 32> AiProfileCopy{};
  // The firearm's reload timer and the countdown timer, made by the battle message receiver;
  // a merged copy shares them, the state's end frees them.
  std::shared_ptr<KTime> EffectObjectA;
  uint8_t FirearmArmed = 0;
  std::array<uint8_t, 3> Spare6{};
  uint8_t Hidden = 0;       // not a target and not counted
  uint16_t WeaponItem = 0;  // the item id of the weapon in hand
  uint16_t UseItemId = 0;   // the item the action uses, 0 none
  int32_t Spare7 = 0;
  std::string Text;
  std::array<uint8_t, 2> Spare8{};
  uint8_t SectPoints = 0;
  std::shared_ptr<KTime> EffectObjectB;
  uint8_t Spare9 = 0;
  int32_t Spare10 = 0;
  TGTime GaugeTimer;  // the own fighter's and the NPCs'
  int32_t ReachShape = 0;
  uint8_t Reach = 0, Reach2 = 0;
  int32_t InnerPower = 0;
  int32_t Spare11 = 0;
  std::array<int16_t, kStatuses> Statuses{};  // set by the server
  int32_t GaugeStepMs = 0;                    // milliseconds per gauge point
  int32_t GaugeCarryMs = 0;
  std::array<uint8_t, 4> WeaponEffect{};  // attribute-weapon effects active
  uint8_t KindRole = 0;                   // battle kind 5: 1 and 2 restrict the commands
  // The sect array the fighter lays.
  int32_t SectMarkSkill = 0;
  uint8_t SectMarkCount = 0;
  uint8_t SectMarkReady = 0;
  uint8_t SectMarkBanner = 0;
  // The footprint of a large NPC.
  uint8_t SizeKind = 0;
  uint8_t SizeA = 0, SizeB = 0;
  uint8_t FootprintA = 0, FootprintB = 0;
  // A horse running away from its capture, toward its flight cell.
  uint8_t HorseFleeing = 0;
  uint8_t HorseFled = 0;  // the horse has left the battle
  int32_t FleeCellY = 0, FleeCellX = 0;
  // The walked path.
  std::array<Waypoint, 8> Waypoints{};
  uint8_t WaypointCount = 0;
  uint8_t WaypointIndex = 0;
  int32_t WaypointX = 0, WaypointY = 0;
  uint8_t HoldsTally = 0;  // carries a tiger tally
  uint8_t Spare13 = 0;
  int32_t Score = 0;  // the score of score battles
  std::array<uint8_t, 3> Spare14{};
  uint8_t ClassId = 0;  // the class in battle kinds 11 and 13
  // ---- Target marks (cell occupancy and target marks) ----
  uint8_t MarkA = 0;  // 1: the fighter covers the aimed cell
  uint8_t MarkB = 0;  // 1: a valid target inside the pending command's effect area
  uint8_t Cloak = 0;  // 1: cloaked, not drawn unless hidden is set or it is the own man

  // ---- What the message families keep on a fighter ----
  // The fighter's mark in a marking battle: 1 marked, 2 promoted.
  uint8_t FighterMark = 0;
  std::array<FighterStatusGroup, 4> StatusGroups{};
  BattleStopwatch SchoolSkillTimer;
  int32_t LastChange = 0;
  uint8_t HurtEffect = 0, HealEffect = 0, Changed = 0;
  int32_t EventCounter = 0;
  // Battle kinds 11, 13 and 15: the race poison's slow-down of the own gauge, 200 while slowed.
  int32_t RaceSlow = 0;
  uint16_t PoisonTurns = 0;
  uint8_t SpecialA = 0, SpecialB = 0;
  uint16_t StateA = 0, StateB = 0, StateC = 0;
  uint8_t Mark = 0;
  int32_t MarkOn = 0;
  uint16_t MarkWord = 0;
  std::string Caption;  // at most 30 bytes
  uint8_t CaptionOn = 0;
  int32_t CaptionX = 0, CaptionY = 0;
  uint8_t AiSet = 0;
  uint8_t WarGodFlag = 0;
  // A show the fighter plays: two action bytes, the flag, the show's number and turns, and three
  // pairs of position bytes.
  uint8_t Action = 0, Action2 = 0, ShowFlag = 0;
  int32_t ShowNumber = 0, ShowTurns = 0;
  std::array<uint8_t, 6> ShowPlaces{};
  // Set when the fighter stepped on a poison mine; the fighter drawing clears it.
  uint8_t MineFlag = 0;
  // A player's special arts that came into play, named over him by the show caption: the
  // special-art code (17, 19, 21-33, 59-62), the second special-art code (18) and the inner-art
  // code (34-46, 73). The caption clears them when it has run.
  uint8_t ShowKindA = 0, EffectSecond = 0, ShowKindB = 0;

  // ---- Rising numbers (a server message starts them, the battle step runs them) ----
  std::array<uint8_t, 4> RiseStep{};  // 0 idle, else the step
  std::array<int32_t, 4> RiseValue{};

  // ---- Range marking ----
  uint8_t TrailMark = 0;  // the kind of mark left where the fighter falls

  // ---- The battle command sender ----
  // An NPC's cell under the battle's cell mask (BattleMasks::cellY, cellX), kept beside CellY and
  // CellX by whoever places the NPC; the reports mask the present cell themselves.
  uint8_t MaskedCellX = 0, MaskedCellY = 0;
  // The rest of the action-item block besides UseItemId: value, kind byte, class and count
  // bytes, the item's table index.
  uint16_t UseItemValue = 0;
  uint8_t UseItemKind = 0, UseItemClass = 0, UseItemCount = 0;
  uint16_t UseItemIndex = 0;

  // ---- Movement, action, speed and life messages ----
  int32_t RestX = 0, RestY = 0;  // the drawn position where the fighter last came to rest
  uint8_t JumpKind = 0;          // 0 walking, 1 or 2 jumping
  int32_t JumpLength = 0;        // the straight pixel distance of the whole jump
  uint8_t MoveResetByte = 0;     // cleared when a move starts
  uint8_t ActionPhase = 0;       // 0 none, 1 started .. 4 finished
  int32_t ActionCount = 0;       // the actions counted on the arena maps of battle kind 14
  // The sect array's cells, entries 1..5 at 1..5.
  std::array<SectMarkCell, 6> SectMarkCells{};
  int32_t SavedGaugeStepMs = 0;
  int32_t KindStepCopy = 0;  // the gauge step a battle kind fixed
  // The damage column: the life lost since the last step, less the parts already shown.
  int32_t DamagePending = 0;
  uint8_t DamageColumnStep = 0;  // 0 idle, else the column's step
  std::array<uint8_t, 4> DamagePartSet{};
  std::array<int32_t, 4> DamagePart{};
  uint8_t EffectKind = 0, EffectToggle = 0;  // kind 20 blinks with every life change
  uint32_t MoneySeen = 0;                    // the own money the last notice counted from
  std::shared_ptr<TKImage> CountdownImage;   // the countdown's picture ("014")

  // ---- Fighter rosters (the messages that place, list and take out fighters) ----
  // A player's appearance and profession from his man; an NPC's look and role table values.
  uint16_t Look = 0, RoleKind = 0;
  uint16_t MapObjectIndex = 0;     // the map's event object whose name an NPC takes, 0 none
  uint8_t DirectionFromOwner = 0;  // a mount placed facing 255 took the own fighter's facing
  uint16_t TeamByte = 0;           // battle kind 13: the byte of the fighter's roster entry
  uint16_t PlayerWord = 0;         // the man's organisation: kind 5 tells tally holders by it
  uint8_t Chosen = 0;              // battle kind 28: one of the stage's listed fighters
  uint8_t StageFlagA = 0, StageFlagB = 0;  // battle kind 28: the stage's two flag bytes

  // ---- NPC arrivals, fighter states, formations and zones (battle messages) ----
  uint16_t Level = 0;       // a carriage NPC's level: its maximum life is Level x 50 + 100
  uint8_t SavedCamp = 0;    // the own camp before confusion, given back when it ends
  uint8_t SectMarkValue = 0;  // the sect array's value byte, kept for the battle rules

  // ---- The battle receiver ----
  uint8_t TurnGranted = 0;  // a match battle lets the own fighter act at once

  // ---- Effect, label and refusal messages ----
  // The short text bouncing over the fighter and the four note texts (players only); a text
  // shows while its step is not 0, the step being its animation step that the logic step
  // advances and ends.
  struct NoteText {
    std::string Text;  // at most 34 bytes
    int32_t X = 0, Y = 0;
    uint8_t Step = 0;
  };
  std::string JumpText;  // at most 6 bytes
  int32_t JumpTextX = 0, JumpTextY = 0;
  uint8_t JumpTextStep = 0;
  std::array<NoteText, 4> NoteTexts{};  // note texts 1..4 at 0..3
  uint8_t EffectThird = 0;                // an NPC's third effect code (19)
  // A skill show played over a player (a joint attack): skill id x 100 + 1 (0 none), its name
  // shown as the label, and two arguments; the show clears them when it ends.
  int32_t EffectShowId = 0;
  std::string EffectShowName;
  uint8_t JointArgA = 0, JointArgB = 0;

  // ---- Action shows ----
  int32_t AnimTick = 0;  // the action's animation counter, 0 again when its show ends

  // ---- Fighter drawing ----
  uint8_t ShowStage = 0;                // the swing's phase 1, 2 or 3 that the pose follows
  std::array<uint8_t, 6> WarEffects{};  // battle kind 19: the war mode's six marks, 1 active
  int32_t JumpHeight = 0;               // pixels above the ground while jumping
  uint8_t CloakToo = 0;                 // 1: cloaked by a second source
  uint8_t SeesCloaked = 0;              // own fighter (player 0): 1 sees cloaked fighters
  // A large sea monster: the frame last drawn (its hull follows it), and a dead one's fade
  // (250 down to 10).
  uint8_t ShownFrame = 0, FadeLevel = 0;
  // ---- Battle kind 19's war mode ----
  uint8_t HeroSlot = 0;                   // the fighter's hero place 1..14, 0 none
  std::array<uint8_t, 75> EffectFlags{};  // flags 1..74 set by item effects (0 unused)
  // Two of the flags: the fighter is hidden in the war, and (own fighter) sees such fighters.
  uint8_t HiddenW() const { return EffectFlags[36]; }
  uint8_t SeesHiddenW() const { return EffectFlags[35]; }

  // ---- Fighter drawing: what is drawn beside and over a player ----
  uint8_t SpecialLook = 0;  // the man wears a look of the special-look table
  uint8_t CloneShown = 0, CompanionShown = 0;
  uint16_t CompanionKind = 0;     // the companion's NPC kind; 65535 a clone of the fighter; 0 none
  int32_t CompanionLife = 0;      // the companion is drawn while above 0
  uint8_t JointLightPending = 0;  // a joint-attack light is due over the player
  // The two pill effects running over the player and their frames (B shows two sheets).
  uint8_t PillEffectA = 0, PillEffectB = 0;
  int16_t PillFrameA = 0, PillFrameB = 0, PillFrameC = 0;
  // ---- Activity updates of the server (outside the battle messages) ----
  // Four status flags, the second status word beside ActivityMark and ActivityAmount, a link
  // to another fighter and a state byte.
  std::array<uint8_t, 4> StatusFlags{};  // statuses 1..4 at 0..3
  uint16_t SecondStatusWord = 0;
  uint8_t LinkFlag = 0;
  int32_t LinkValue = 0;
  uint8_t StateByte = 0;

  // ---- Battle step and timing: the displays the logic step counts down ----
  static constexpr size_t kColumnEntries = 31;
  std::array<int32_t, kColumnEntries> DamageColumn{};  // newest first
  uint8_t ColumnStyle = 0;     // how the column is drawn; cleared when it ends
  uint8_t SkillLabelStep = 0;  // 0 no skill name shown, else its step
  std::string SkillLabel;      // at most 30 bytes
  int32_t SkillLabelId = 0, SkillLabelX = 0, SkillLabelY = 0;
  int16_t ActivityMark = 0;  // the activity status; its label cycles while it has an amount
  int32_t ActivityAmount = 0;
  uint8_t ActivityStep = 0, CounterStep = 0;
  int32_t ActivityValue = 0, CounterValue = 0;
  uint8_t RaceMode = 0;  // 6 holds the race label
  int32_t RaceStep = 0;
  uint8_t TallyFlag = 0;

  // ---- Battle command execution ----
  uint8_t SectCharging = 0;      // a school skill gathers qi: the own commands wait for it
  uint8_t PlayerControlled = 0;  // a mercenary its master steers directly

  // ---- NPC action execution: walks and jumps ----
  uint8_t NewDirection = 0;  // the facing of the move being started
  int32_t JumpLeft = 0;      // the straight pixel distance still to go of a jump

  // ---- Fighter entry drawing ----
  // The main loop's clock at the last 100 ms step of the pill frames of draw slot (index) c.
  uint32_t AnimTime = 0;
  // The formation picture shown over the fighter and its frame.
  uint8_t FormationShown = 0, FormationFrame = 0;
};

// The two fighter arrays: players (the own fighter first) and NPCs, 250 places each, and the
// counts of places the battle walks (the highest used index plus one).
struct BattleFighters {
  static constexpr int32_t kSlots = 250;
  // NPC ids encode their place: (id - 100,000,000) div 100,000.
  static constexpr int32_t kNpcIdBase = 100000000;
  static constexpr int32_t kNpcSlotSpan = 100000;

  std::array<Human, kSlots> Players{};
  std::array<Human, kSlots> Npcs{};
  uint8_t SlotCount = 0;
  uint8_t PlayerCount = 0;
  uint8_t NpcCount = 0;
};
