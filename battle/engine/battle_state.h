// The battle state: everything one running battle knows, made when the client enters a battle
// and freed when it leaves (the global BattleState is empty between battles). Other subsystems
// test the global to know whether a battle runs and read the fields directly.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/battle_watches.h"
#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/attack_reach.h"
#include "battle/engine/battle_mines.h"
#include "battle/engine/map_placement.h"
#include "battle/stage/diamond_grid.h"
#include "battle/stage/draw_list.h"
#include "net/battle_wire.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_fighters.h"
#include "world/scene/battle_setup.h"

// The grid: cells 0..250 in both coordinates; the cell records also have the border -1.
inline constexpr int32_t kGridSide = 251;
inline constexpr int32_t kMergedSlots = 2 * BattleFighters::kSlots;
inline constexpr int32_t kCommandEntries = 35;
inline constexpr int32_t kBattleObjects = 1501;
inline constexpr int32_t kLargeObjects = 256;
inline constexpr int32_t kOpponentEntries = 250;
inline constexpr int32_t kTalkLines = 65;
inline constexpr int32_t kMarkerLists = 3;
inline constexpr int32_t kMarkersPerList = 100;
inline constexpr int32_t kTrailEntries = 31;
inline constexpr uint8_t kUnreachable = 99;

// A usable skill of a command entry.
struct CommandSkill {
  int32_t SkillId = 0;
  uint16_t Level = 0;
  std::array<uint8_t, 4> Spare{};
};

// A battle command entry (index 1..34 used).
struct TableStructure {
  uint8_t Enabled = 0;
  int32_t ButtonX = 0, ButtonY = 0;  // the command button's place
  std::string Name;                  // at most 20 bytes
  TGTime Timer;
  uint8_t Spare = 0;
  uint8_t Cleared = 0;  // cleared when the table is built
  uint8_t SkillCount = 0;
  std::array<CommandSkill, 16> Skills{};
  uint8_t HoverStarted = 0;  // the pointer rests on the button; Timer counts from its arrival
};

// The AI profile of one NPC slot: bytes 0..12 used (sight range, default 20; pursuit range;
// may-target flag ...), the rest zero.
using AiProfile = std::array<uint8_t, 32>;
// The AI profile's bytes the battle engine reads; 6, 7 and 12.. are carried only.
enum AiByte : size_t {
  kAiSightRange = 0,        // a new target at most this far
  kAiRoams = 1,        // 0: never wanders
  kAiAttackReach = 2,        // strikes at most this far (and more than 0)
  kAiPreferredAction = 3,       // the action code of a strike, 0 = at random
  kAiStationary = 4,   // never moves on its own
  kAiPassive = 5,      // never strikes
  kAiTargets = 8,      // 0: never keeps a target
  kAiStrikeGate = 9,   // 1: strikes only while hurt; above 1 never
  kAiPursuitRange = 10,     // a target farther away is dropped
  kAiAnchored = 11,    // as kAiStationary
  kAiSpare = 12,
};

// The flags of a cell of the field, from the battle area of the scene.
struct CellFlags {
  uint8_t Exists = 0;
  uint8_t StartSide = 0;  // 0 none, 1 or 2 the start area of that side
  uint8_t ExitCell = 0;   // 1: a start or exit cell
  uint8_t MoveCost = 0;   // 1 walkable, 2 slow, 30 a building, 99 impassable
};

class TLUMEK_Fight;

// A cell's occupancy counter per camp 0..254. Only TLUMEK_Fight::SetCampOccupancy writes them:
// it keeps the cell's count of occupying camps, which lets a flood skip the counters of an empty
// cell.
class CampCounters {
 public:
  uint16_t operator[](size_t camp) const { return counts_[camp]; }

 private:
  friend class TLUMEK_Fight;
  std::array<uint16_t, 255> counts_;
};

// What the cost floods keep on a cell, in a dense grid of its own beside the cell records: a
// flood then walks a few kilobytes instead of a 600-byte record per cell.
struct FloodCell {
  uint16_t FloodCost = 0;  // the move cost of the flood fill, 99 unreachable
  uint16_t ReachCost = 0;  // the second cost layer
  uint16_t OccupancyTotal = 0, OccupancyOthers = 0;  // as the last move flood summed them
  uint8_t OccupyingCamps = 0;  // the camps whose counter on the cell is above 0
};

// What the battle rules keep on a cell. A plain record without initialisers: the state takes
// the 37 MB grid as zeroed pages from the allocator instead of writing every byte.
struct CellRecord {
  static constexpr int32_t kCamps = 255;

  uint8_t MoveMark, RangeMark, EffectMark, FormationMark;
  int32_t FormationSkill;
  uint8_t FormationCamp;
  // The marked formation's columns: members needed, weapon slots (10 when cleared), family.
  uint8_t FormationNeed, FormationSlotA, FormationSlotB;
  uint16_t FormationFamily;
  CampCounters CampOccupancy;
  int32_t PixelX, PixelY;  // the anchor with the view origin at set-up
  uint8_t Spare;
  int32_t BaseX, BaseY;  // the anchor without the view origin
  uint8_t TerrainVariant, Terrain;
  uint16_t PlacedKind;  // an NPC kind the scripted battle table places here
  uint8_t PlacedCamp;
  uint16_t ItemId;  // the ground item
  std::array<uint8_t, 4> Counters;
  // ---- Cell occupancy and target marks ----
  uint8_t OnScreen;  // the cell's anchor lay on the screen at its last test
  // ---- Movement, action, speed and life messages ----
  std::array<int32_t, 5> SectMarks;  // the sect arrays 1..4 laid over the cell
  // ---- Cell item messages ----
  uint16_t ItemCamp;  // the ground item's variant; for items 58027..58030 the camp that sees it
  uint8_t ItemTag;    // the item record's byte 173, sent back by the pick-up request
  // ---- Battle keyboard input ----
  uint8_t CellMarkA, CellMarkB;  // the own firearm shots' marks; Ctrl shows them
};

static_assert(std::is_trivial_v<CellRecord>);

// A building of a headquarters or siege battle.
struct BattleObject {
  uint8_t InUse = 0;
  uint16_t Kind = 0;
  int32_t NpcRow = 0;
  int32_t Id = 0;             // Number + index x 100,000 + 200,000,000
  uint16_t Number = 0;        // 0: no building in this slot
  uint16_t Row = 0, Col = 0;  // anchor: covers Row - Rows + 1 .. Row, Col - Cols + 1 .. Col
  uint8_t CoverDepth = 0;
  uint8_t Variant = 0;
  uint8_t State = 0;   // 0 standing, 2 destroyed
  int32_t Health = 0;  // in 35ths
  int32_t Rows = 0, Cols = 0;
  uint8_t UnderAim = 0, SeeThrough = 0, NearHall = 0, InAttackRange = 0, InEffectMark = 0;
  uint8_t Camp = 0;
  uint8_t FireState = 0;
  uint8_t TargetRow = 0, TargetCol = 0;
  uint8_t AnimFrame = 0;
};

// ---- Siege buildings on a cell ----
// The battle objects the headquarters layout lists on a cell (at most 163), by the indexes the
// layout and the battle objects share.
struct ObjectsOnCell {
  static constexpr int32_t kMost = 163;
  std::array<int16_t, kMost> index{};
  int32_t count = 0;
  const int16_t* begin() const { return index.data(); }
  const int16_t* end() const { return index.data() + count; }
};
// The object's footprint (Row - Rows + 1 .. Row, Col - Cols + 1 .. Col) holds the cell.
bool ObjectCovers(const BattleObject& o, int32_t row, int32_t column);

// A scene element of the battle map with a type code 100..299.
struct LargeObject {
  uint8_t InUse = 0;
  int32_t Id = 0;  // NpcKind + index x 100,000 + 200,000,000
  uint16_t NpcKind = 0;
  int32_t NpcRow = 0;
  int32_t TypeCode = 0;
  int32_t OffsetX = 0, OffsetY = 0;  // from the element's screen point to its ground point
  int32_t Row = 0, Col = 0;
  int32_t Cols = 0, Rows = 0;  // 0: covers no cell
  uint8_t State = 0;           // 0 standing, 1 damaged, 2 destroyed
  int32_t Health = 0;
  uint8_t UnderAim = 0, InAttackRange = 0, InEffectMark = 0;
  uint8_t Camp = 0;
};

// A line of a dialogue battle: the speaker (an NPC kind, or -1) and the text id.
struct TalkLine {
  uint16_t Speaker = 0;  // an NPC kind
  uint32_t TextId = 0;   // an event text id
  std::array<uint8_t, 2> Spare{};
};

// A map marker; used entries sit at 0 .. Count - 1 of their list.
struct MapMarker {
  uint8_t Used = 0;
  int32_t Value = 0;
  int32_t Column = 0, Row = 0;
};
struct MarkerList {
  std::array<MapMarker, kMarkersPerList> Entries{};
  int32_t Count = 0;
};

// The one-second countdown notice the server starts.
struct TJumpTimeText {
  // ---- The countdown's operations (battle timers) ----
  static constexpr uint8_t kSparring = 1;
  static constexpr uint32_t kShownMs = 1000;
  void Start(uint8_t kind, int32_t seconds);
  void Clear();
  // Clears the notice once it has shown for a second.
  bool IsShowing();
  std::string Text() const;

  uint8_t Active = 0;
  uint8_t Kind = 0;  // 1: the sparring countdown
  int32_t Seconds = 0;
  TGTime Timer;
};

// The camp rule records of "rol\Lim.mrg" as read: two of 26 bytes.
inline constexpr size_t kLimitRecordSize = 26;
using LimitRecordPair = std::array<std::array<uint8_t, kLimitRecordSize>, 2>;

// A named countdown of the battle: the name shown with it and its start.
struct NamedTimer {
  bool Running = false;
  std::string Name;
  uint32_t Start = 0;
};

// Made and freed with the state.
struct TNpcCtrl {
  // ---- Battle command execution ----
  uint8_t Controlling = 0;    // the player steers the own mercenary directly
  uint8_t ControlledNpc = 0;  // that mercenary's NPC index
};

// ---- The stand-in fields the message families write until their Parts are built ----

// A cell of the battle field as the competition family marks it: its object number, a second
// word and two coordinate bytes.
struct FieldCell {
  uint16_t Object = 0, Second = 0;
  uint8_t Cx = 0, Cy = 0;
};

struct TallyEntry {
  int32_t Id = 0, Total = 0, Spare = 0;
};

// Pixels from a large object's scene point to its ground point.
struct GroundOffset {
  int32_t x = 0, y = 0;
};
// By type code, from the element's picture width and frame height.
GroundOffset LargeObjectGroundOffset(int32_t type, uint16_t w, uint16_t h);

// Player 0 is the own fighter. The counts in BattleFighters bound every walk: the arrays up to
// PlayerCount and NpcCount, the merged list up to their sum.
class TLUMEK_Fight : public BattleFighters {
 public:
  static constexpr int32_t kPlayerSlots = kSlots;
  static constexpr int32_t kGridSide = ::kGridSide;
  // A walker within this many pixels of its next point on both axes has reached it.
  static constexpr int32_t kLandingPx = 10;
  static constexpr int32_t kBuildings = kBattleObjects - 1;

  TLUMEK_Fight();
  ~TLUMEK_Fight();
  TLUMEK_Fight(const TLUMEK_Fight&) = delete;
  TLUMEK_Fight& operator=(const TLUMEK_Fight&) = delete;

  // ---- Lifetime, music, entry values and the view's start ----
  static constexpr uint8_t kLeavingMusic = 1, kEnteringMusic = 2;
  // Makes the state of a battle of the kind and plays its music; nullptr, logged, when the
  // state cannot be allocated (the entry is then abandoned).
  static TLUMEK_Fight* Create(uint8_t battleKind);
  // Reports a rich merchant's leaving, gives back the weather and the bar text, stops the
  // skill shows, plays the scene's music and frees the state.
  static void Destroy();
  // Clears the rule scratch, the header text, the kill count shown and the marker lists; the
  // game-master overlay when the debug switch is on for a game-master role.
  void Reset();
  // Mode 2 saves the music playing and plays the battle's; mode 1 plays the saved music, or
  // "sea" on a sea map.
  void PlayBattleMusic(uint8_t mode);
  // The timers and the view to their start values.
  void ResetView();
  // The values set on entering, after the state is made: slot count by kind and the stage's
  // map, the own role's study points and combat experience, mouse at the screen centre, the
  // view reset, every slot's links cleared.
  void EnterValues(int32_t stageMapId, uint16_t studyPoints, int64_t combatExp);
  // The 250, 55 or 50 fighter places of a battle of the kind on the map.
  static uint8_t SlotCountFor(uint8_t battleKind, int32_t mapId);

  // ---- Queries ----
  // The battle's shared draw: the random table's diagonal at (index + RandomBase) mod 256,
  // mod the modulus (1..255; 0 answers 0).
  uint8_t BattleRandom(uint8_t index, uint8_t modulus) const;
  // Merged index of the first living, visible fighter in use of the NPC kind, or -1.
  int32_t FindFighterByKind(int32_t kind) const;
  // Merged index of the first fighter in use with the id, or -1 (id 0: -1).
  int32_t FindFighterById(int32_t id) const;
  // The escort robbery flag is set and the own role holds item 51323.
  bool IsEscortRobber() const;
  // The merged entries every walk runs over: PlayerCount + NpcCount of them (sparse NPC slots
  // can put NPCs past entry 249).
  int32_t MergedCount() const {
    return std::min<int32_t>(PlayerCount, kSlots) + std::min<int32_t>(NpcCount, kSlots);
  }
  std::span<Human> MergedFighters() { return {Fighters.data(), size_t(MergedCount())}; }
  std::span<const Human> MergedFighters() const { return {Fighters.data(), size_t(MergedCount())}; }

  // ---- The result ----
  uint16_t ResultCode() const { return resultCode_; }
  int16_t ResultProof() const { return resultProof_; }
  // The one way to write the result code: the proof that goes with it follows.
  void SetResultCode(uint16_t code);
  // The proof of a result code for this battle and the own fighter.
  int16_t ProofFor(uint16_t code) const;

  // ---- Battle result: the end rules, the wait and the one report ----
  // The own fighter alone in its camp, nobody in the other camps: the report is 229, not 230.
  bool IsSoloBattle() const;
  // The runner of battle kind 11 (a man id); the race finish is his alone.
  int32_t RaceRunnerId = 0;
  // A check asked for inside the battle's first 5 s: the step runs it once they are over.
  uint8_t ResultCheckHeld = 0;

  // ---- The view and the merged list ----
  // Once per drawn frame: keys or screen edges, following, centring, the clamp, the shake.
  void ScrollView();
  // Files a request to bring the drawn position (PosX, PosY form) to the screen centre.
  void CenterView(int32_t x, int32_t y);
  // Fighters[0 .. PlayerCount - 1] from the players, then the NPCs up to NpcCount.
  void RebuildFighterList();
  // The leftmost view origin the field allows: 200 in battle kinds 4 and 9, else 0.
  int32_t ViewLeftLimit() const;

  // ---- Rules of later parts the view calls; each logs its wait until built ----
  // Marks the ranges of the pending command around the aim (mode 0: the aim follows the mouse).
  void MarkRange(int32_t mode, int32_t value);
  // The hover marks of the fighters, siege buildings and large objects under the aim.
  void RefreshAimHover();

  // ---- Cells ----
  CellFlags& CellFlagsAt(int32_t cellY, int32_t cellX) {
    return cellFlags_[size_t(cellY) * kGridSide + size_t(cellX)];
  }
  const CellFlags& CellFlagsAt(int32_t cellY, int32_t cellX) const {
    return cellFlags_[size_t(cellY) * kGridSide + size_t(cellX)];
  }
  // Rows and columns -1..250.
  CellRecord& CellRecordAt(int32_t cellY, int32_t cellX) {
    return cellRecords_[size_t(cellY + 1) * (kGridSide + 1) + size_t(cellX + 1)];
  }
  const CellRecord& CellRecordAt(int32_t cellY, int32_t cellX) const {
    return cellRecords_[size_t(cellY + 1) * (kGridSide + 1) + size_t(cellX + 1)];
  }
  // The floods' layer of the cell, rows and columns -1..250 as the records.
  FloodCell& FloodCellAt(int32_t cellY, int32_t cellX) {
    return floodCells_[size_t(cellY + 1) * (kGridSide + 1) + size_t(cellX + 1)];
  }
  const FloodCell& FloodCellAt(int32_t cellY, int32_t cellX) const {
    return floodCells_[size_t(cellY + 1) * (kGridSide + 1) + size_t(cellX + 1)];
  }
  // The camp's occupancy counter on the cell (rows and columns -1..250; camp below 255).
  void SetCampOccupancy(int32_t cellY, int32_t cellX, uint8_t camp, uint16_t count);
  static bool InGrid(int32_t cellY, int32_t cellX) {
    return cellY >= 0 && cellX >= 0 && cellY < kGridSide && cellX < kGridSide;
  }
  static bool InRecords(int32_t cellY, int32_t cellX) {
    return cellY >= -1 && cellX >= -1 && cellY < kGridSide && cellX < kGridSide;
  }

  // ---- Fields ----
  int32_t ViewX = 0, ViewY = 0;  // a field point (x, y) is drawn at (x + ViewX, y + ViewY)
  int32_t FieldOriginX = 0, FieldOriginY = 0;
  int32_t FieldWidth = 0, FieldHeight = 0;  // the battle map picture
  TGTime BattleTimer;                       // from the battle's start; time limits count on it
  TGTime MoveTimer;
  int32_t MouseX = 0, MouseY = 0;  // the last pointer position on the battle screen
  TGTime ResultTimer, SpareTimer1, LogicTimer, SpareTimer2;
  // The four timer slots the battle fills as it goes: named countdowns 1..4 at 0..3.
  std::array<NamedTimer, 4> Timers{};
  TJumpTimeText JumpTexts;
  int32_t AreaShiftX = 0, AreaShiftY = 0;  // minus the battle area's left and top edges
  std::string BarText;                     // handed back to the control bar when the state is freed
  KTime StatusTime;
  // The battle is over for this client: the step does nothing and the scene ends the battle.
  uint8_t StepHalted = 0;
  // The result block.
  uint16_t LastResult = 0;
  uint8_t ForceResult = 0;
  uint8_t ResultCheckRequest = 0;
  uint8_t LeaveEarly = 0;
  // Players and Npcs: BattleFighters.
  std::array<int32_t, 3> AfterPlayers{};  // cleared by Reset
  uint8_t AfterPlayersByte = 0;
  uint8_t SetupDone = 0;  // 1 after the set-up
  std::array<LargeObject, kLargeObjects> LargeObjects{};
  uint8_t Type107Destroyed = 0;
  std::vector<Human> Fighters = std::vector<Human>(kMergedSlots);  // the merged list
  std::vector<BattleObject> BattleObjects = std::vector<BattleObject>(kBattleObjects);
  // View and input bytes.
  uint8_t KeyScrollLeft = 0, KeyScrollRight = 0, KeyScrollUp = 0, KeyScrollDown = 0;
  uint8_t GridSize = 0;  // cells per side minus 1
  int32_t ObjectCount = 0;
  int32_t LargeObjectCount = 0;
  uint8_t WatchHold = 0;
  uint8_t DuelOpponent = 0;  // merged index of the kind-6 opponent
  uint8_t CampCount1 = 0, CampCount2 = 0, CampCountOther = 0;
  uint8_t OpeningStage = 0;
  // SlotCount, PlayerCount, NpcCount: BattleFighters.
  std::array<TableStructure, kCommandEntries> Commands{};
  uint8_t NpcThinker = 0;  // this client decides for the NPCs
  std::array<TalkLine, kTalkLines> TalkLines{};
  std::array<AiProfile, kSlots> AiProfiles{};
  std::array<CampRule, 2> CampRules{};
  // The [251][251][3] byte grid the competition family writes and the battle drawing reads.
  std::vector<std::array<uint8_t, 3>> Grid =
      std::vector<std::array<uint8_t, 3>>(size_t(kGridSide) * kGridSide);
  // Map markers: lists 1..3 at 0..2.
  std::array<MarkerList, kMarkerLists> Markers{};
  int32_t FigureItem = 0;  // the clay-figure item in effect
  int32_t SavedAttackSkill = 0, SavedAttackLevel = 0, SavedReachShape = 0;
  // The view's requests for one frame: following the own fighter, centring; the shake.
  int32_t FollowDX = 0, FollowDY = 0;
  int32_t CentreDX = 0, CentreDY = 0;
  uint8_t WreckShaking = 0;  // a heavy effect shakes the field: set and cleared by its drawing
  // The octopus's part 0 at its last drawing: its frame and screen point, for its effects.
  uint8_t OctopusFrame = 0;
  int32_t OctopusX = 0, OctopusY = 0;
  uint8_t AimX = 0, AimY = 0, PrevAimX = 0, PrevAimY = 0;  // the aimed cell
  int32_t AimMarkX = 0, AimMarkY = 0;                      // the aim marker on the screen
  int32_t OpponentNumber = 0;  // while watching: the man id the view follows
  uint8_t BattleKind = 0;
  int32_t MapId = 0;
  // The battle map header.
  uint8_t FieldLayout = 0;
  int32_t MapUnits = 0, FieldType = 0, SceneMapNumber = 0;
  uint8_t RosterMode = 0;
  uint8_t JoinMode = 0;  // 5 and 6 watching, 8 a special entry
  static constexpr uint8_t kWatcherJoinMode = 6;  // a watcher who joined an ongoing battle
  uint16_t EventBattle = 0;
  uint8_t RosterCount = 0;
  uint8_t OpponentTotal = 0;
  std::array<RosterEntry, kOpponentEntries> Roster{};
  int32_t RandomBase = 0;
  uint8_t GmOverlay = 0, KillCountShown = 0;
  std::array<std::array<uint8_t, 4>, kTrailEntries> Trail{};
  uint16_t EntryStudyPoints = 0;
  int64_t EntryCombatExp = 0;
  // The battle robs an escort: the flight command is refused while the role carries 51323.
  uint8_t EscortRobbery = 0;
  // The own fighter takes the own role's values at the next pass.
  uint8_t SyncPending = 0;
  uint8_t ObjectFlag = 0;
  std::array<uint8_t, 3> LoadBytes{};  // one-shot load bytes
  std::array<uint8_t, 2> EntryFlags{};
  std::array<int32_t, 2> ForcedEndCounters{};
  uint8_t EntryByte = 0;
  uint8_t HighestCamp = 0;
  uint8_t TowerAlarm = 0;
  int32_t TypedTargetId = 0;  // the fighter id the player typed in
  std::unique_ptr<TNpcCtrl> NpcCtrl;
  // The pending-command block.
  uint8_t PendingCommand = 0;
  uint8_t PendingSubCommand = 0;
  uint8_t RequestedCommand = 0;
  uint8_t CommandArmed = 0;
  uint8_t CommandStage = 0;
  std::array<uint8_t, 2> HotKeyBytes{};
  // What the view scroll and the header keep besides.
  uint8_t ViewScroll = 0;
  int32_t HeaderValue = 0;
  std::string SavedMusic;  // the music playing when the battle began

  // ---- Battle timers, map markers and command tests ----
  // The first index 0..99 of list 1..3 whose used entry marks the cell; -1 when none.
  int32_t FindMapMarker(int32_t list, int32_t column, int32_t row) const;
  // Adds a marker at the end of the list (a full list refuses, logged) or removes the first on
  // the cell: the list's last entry takes its place.
  void EditMapMarker(uint8_t column, uint8_t row, bool remove, uint16_t value, int32_t list);
  // Commands 22..26 are never offered; 27 needs a unique skill; 30..33 (n 1..4) a school weapon
  // whose table entry names the effect, not running yet.
  bool SectSkillCommandAllowed() const;
  bool UniqueSkillAllowed() const;
  bool SchoolEffectAllowed(int32_t n) const;
  // Command 34's name by the command panel's peace mode 0..2; another mode leaves it.
  void SetPeaceLabel(uint8_t mode);
  void StopContinuousAction();
  // The least milliseconds between two own actions of the skill whose show ended last; the
  // show's time is kept in ShowTimeMs for the sender.
  int32_t ActionWaitMs();
  // Battle kind 19: the own hero may act on the cell.
  bool HeroTargetAllowed(uint8_t row, uint8_t column) const;
  // Battle kind 19: the mini-map strike at (x 0..60, y 0..190); elsewhere nothing.
  void SendMapStrike(int32_t x, int32_t y);
  // The NPC roster message with the battle's check values.
  void SendNpcRoster(uint8_t code);
  std::array<uint8_t, 4> SchoolEffectActive{};  // school effects 1..4 at 0..3
  int32_t LastShownSkill = 0;                   // the AttackSkill whose effect show ended last
  int32_t ShowTimeMs = 0;
  uint8_t ContinuePending = 0, ContinueRequested = 0;

  // ---- Battle status display: command bar, item menu ----
  // The item of the open item menu under the pointer: items of PendingCommand placed at its
  // button shifted by the previous tick's shifts; the highest qualifying item, 0 none.
  uint8_t ItemAtPointer() const;
  bool OwnFighterReady() const { return Players[0].Gauge >= 43; }  // the action gauge
  uint8_t ReadyPrompt = 0;                         // the own fighter may be offered the command bar
  uint8_t RequestedItem = 0;                       // the open menu's item under the pointer
  int32_t ItemMenuShiftX = 0, ItemMenuShiftY = 0;  // the open menu's shift from its button
  uint8_t KillPanelOpen = 0;
  uint8_t ButtonDragMode = 0;  // command buttons are being dragged: no tooltip
  uint8_t RepeatPending = 0;   // the last command repeats by itself: no bar, no menu
  int32_t AnimFrameCount = 0;  // 75 ms animation frames since the battle began
  uint8_t TalkIndex = 0;       // the talk line of a dialogue battle being shown

  // ---- Entering and leaving a battle ----
  // What the scene controller writes from the enter-battle message.
  void TakeSetup(const BattleStateSetup& setup);
  void TakeCampRules(const LimitRecordPair& records, int32_t count);
  // The rising number over the fighter of the id, in its first idle slot.
  void StartRisingNumber(int32_t fighterId, int32_t value);
  BattleStateSetup Setup;  // the set-up as written, for the rules that read its other values

  // ---- Stand-in fields of the message families and the shell ----
  uint8_t Speed = 0;
  double SpeedValue = 0;  // the speed byte's fractional companion
  // The own school-skill qi (the commands that need it test it against 50) and the automatic
  // qi gathering.
  uint8_t SchoolQi = 0;
  uint8_t AutoQiGathering = 0;
  // The activity message's battle-wide values: the own fighter's status flags 1..4 (at 0..3)
  // and a state byte.
  std::array<uint8_t, 4> OwnStatusFlags{};
  uint8_t ActivityState = 0;

  FieldCell& Cell(int32_t x, int32_t y) { return Cells[size_t(x) * kGridSide + size_t(y)]; }

  std::vector<FieldCell> Cells = std::vector<FieldCell>(size_t(kGridSide) * kGridSide);
  uint8_t GridChanged = 0, LifeChanged = 0;
  std::array<int32_t, 2> EventIds{};
  uint8_t MoveRange = 4;
  struct Effect {
    uint8_t Kind = 0, Side = 0;
    uint16_t Value = 0;
  };
  std::array<Effect, 10> Effects{};
  std::array<std::array<uint8_t, 2>, 8> MarkedCellsA{}, MarkedCellsB{};
  // The event kind and the two switches of the kinds 10 to 12.
  uint8_t EventKind = 0, KindAggro = 0, Chosen = 0;
  std::string PeaceLabel;  // the attack-mode caption
  std::array<std::array<TallyEntry, 7>, 4> Tallies{};
  std::array<uint8_t, 4> TallyBytes{};

  BattleMines Mines;

  // ---- Battle data files: the scripted battle's map tables ----
  // Records 0..249 as read from the map's placement entry; the rest stay zero.
  std::array<MapPlacement, kPlacementRecords> Placements{};

  // ---- Battlefield cells and movement ----
  // The last row and column a walk over the grid reaches: GridSize, within the cell arrays.
  int32_t LastCell() const { return GridSize < kGridSide ? GridSize : kGridSide - 1; }
  // Terrain kind 1 slows (cost 2), 2..7 and 9 block; nothing on start cells or for kind 0.
  void PlaceTerrain(uint8_t kind, uint8_t variant, int32_t row, int32_t column);
  // The generated field's terrain along its middle band, the same on every client.
  void ScatterTerrain();
  bool IsStartCellAllowed(int32_t row, int32_t column) const;
  // FloodCost over the square of radius 13 (mode 1: the own jump range, all costs 1; battle
  // kind 19: the given range) around the cell; the start cell ends at 99.
  void FloodMoveCost(int32_t row, int32_t column, uint8_t camp, uint8_t mode, int32_t range);
  // The radius of that square for a walk (mode 0) of the given range; cells outside it keep
  // the costs of an earlier flood.
  int32_t MoveFloodRadius(int32_t range) const;
  // The cell's total occupancy, and the other camps' share added to its FloodCost (camp 255:
  // the total only).
  void SumCampOccupancy(int32_t row, int32_t column, uint8_t camp);
  // The second layer, ReachCost: steps only, or the attack costs of a shape (in the siege
  // kinds a first step under a standing building of the camp costs 100).
  void FloodReach(int32_t row, int32_t column, int32_t range);
  void FloodAttackCost(int32_t row, int32_t column, int32_t camp, int32_t shape, int32_t range);
  // Whether the line between two cells' anchors passes no cell of FloodCost 11 or more; the
  // first such cell otherwise.
  bool LineOfSight(int32_t targetRow, int32_t targetColumn, int32_t startRow, int32_t startColumn,
                   BattleCell& blocking) const;
  // The mover's (array 1 players, 2 NPCs) waypoints from the target back toward its cell;
  // outcome 5..8 reached, 1..4 cut at 7 waypoints, 0 a dead end.
  uint8_t TracePath(int32_t targetRow, int32_t targetColumn, int32_t index, uint8_t kind,
                    int32_t startColumn, int32_t startRow);
  // Within 10 pixels of its waypoint the walker turns to the next one.
  void AdvanceWaypoint(uint8_t kind, int32_t index);
  // One cell in the direction, or back the other way when that cell does not exist; a step off
  // the grid is refused.
  void StepToward(uint8_t direction, uint8_t& row, uint8_t& column) const;
  // The cheapest cell within the NPC's move range whose eight neighbours are all reachable.
  BattleCell FindFreeCellNear(int32_t npc) const;
  // The record of array 1 (players) or 2 (NPCs); nullptr out of range.
  Human* FighterRecord(uint8_t kind, int32_t index);

  // ---- Cell occupancy and target marks ----
  // Raise or lower the camp's counters on the cells a fighter of the size covers (mode 1 every
  // cell, mode 0 all but start cells, other modes nothing).
  void AddOccupancy(uint8_t mode, int32_t row, int32_t column, uint8_t camp, uint8_t size);
  void RemoveOccupancy(uint8_t mode, int32_t row, int32_t column, uint8_t camp, uint8_t size);
  void RaiseCampCount(uint8_t camp);
  // Rewrites TargetInRange and every living fighter's MarkA and MarkB (not the walking own one).
  void UpdateFighterMarks();
  bool PendingAimsAtFriends() const;
  // Of the other camp, or of the own camp for a command that aims at friends.
  bool IsValidTarget(const Human& fighter) const;
  // The effect area covers a cell of the NPC's footprint, above-left or mirrored below-right.
  bool NpcInEffect(int32_t npc) const;
  bool IsRaceBattle() const;
  // The index of the first player record in use with the id among the first PlayerCount; -1.
  int32_t FindPlayerById(int32_t id) const;
  bool FighterVisible(int32_t merged) const;
  // Sets the cell's OnScreen by its anchor and answers it.
  bool CellOnScreen(int32_t row, int32_t column);
  // Whether a large sea monster's hull holds the cell (true for every other NPC), and the
  // tentacle's forward extent.
  bool HullContainsCell(int32_t npc, int32_t row, int32_t column) const;
  bool InForwardExtent(int32_t npc, int32_t row, int32_t column) const;
  // Battle kind 8's large objects: the highest in use whose rectangle holds the cell (-1 none,
  // and outside kind 8), the marks the aim and the range marking leave on enemy objects.
  int32_t FindLargeObjectAt(int32_t row, int32_t column) const;
  void MarkLargeObjectsUnderAim();
  void MarkLargeObjectInRange(int32_t row, int32_t column);
  void MarkLargeObjectInEffect(int32_t row, int32_t column);
  void ClearLargeObjectEffectMarks();
  // The nearest enemy large object a monster NPC goes for (target kind 4), or -1; `distance`
  // gets the search's bound.
  int32_t ChooseLargeObjectTarget(int32_t npc, int32_t& distance);
  // LargeObjectCount within the records.
  int32_t LargeObjectsInPlay() const;
  // Race battles: a valid target other than the own fighter stands in the marked reach.
  uint8_t TargetInRange = 0;

  // ---- Attack and skill set-up; attack reach ----
  // Side 0 the own fighter, 1 the NPC of the slot: the action's shape, reach and area.
  void ExecuteSkill(int32_t side, int32_t slot);
  static uint8_t ReachForLevel(uint16_t level, bool npc);
  // TargetKind of an AI target: an index into the merged list, the battle objects or the large
  // objects.
  static constexpr uint8_t kPlayerTarget = 1, kNpcTarget = 2, kObjectTarget = 3,
                           kLargeObjectTarget = 4;
  // An enemy the AI may choose: used, living, shown, of another camp (neither camp 0), off the
  // safe rows and, under the life rule, above 1 life.
  bool IsAiEnemy(const Human& n, const Human& e) const;
  // The fighter (side 1 players, 2 NPCs; side 4 reads the NPC for the reach only) and the
  // action kind: how far it aims and how wide it covers around the aim.
  int32_t ReachOf(int32_t side, int32_t kind, int32_t index) const;
  int32_t AreaRadiusOf(int32_t side, int32_t kind, int32_t index) const;
  // May the fighter standing on t aim the action at p; does the action from t aimed at o cover p.
  bool InTargetReach(GridPoint p, GridPoint t, int32_t kind, int32_t side, int32_t index) const;
  bool InEffectArea(GridPoint p, GridPoint t, GridPoint o, int32_t kind, int32_t side,
                    int32_t index) const;

  // ---- Range marking ----
  // The move (pending command 1) or jump (18) range of the pending command, flooded and marked.
  void MarkCommandRange();
  // The per-cell marks of a marking pass, for the own fighter and the pending command.
  void MarkMoveCell(int32_t row, int32_t column);
  void MarkJumpCell(int32_t row, int32_t column);
  void MarkAttackCell(int32_t row, int32_t column);
  void MarkEffectCell(int32_t row, int32_t column);
  void MarkFormationCell(int32_t row, int32_t column, int32_t x, int32_t y, int32_t fighterIndex);
  // The own camp's formation cells; FormationShort when the own formation needs more.
  int32_t CountFormationCells();
  // ---- Formation cells (w-rt) ----
  // Whether the cell is one of player p's formation cells: its layout turned to his facing.
  bool FormationCellKind(int32_t row, int32_t column, int32_t player) const;
  // Marks the cell for player p's formation (FormationShort when it cannot join), or clears a
  // mark of his camp that his formation no longer covers.
  void SetFormationCell(int32_t row, int32_t column, int32_t player);
  uint8_t FormationMarked = 0;  // a formation cell was marked
  // ---- Formations standing and falling, the formation command (w-fm) ----
  // The formation command with its chosen skill: a sect array (4127..4130) asked of the server,
  // or the own formation laid.
  void ExecuteFormationCommand();
  // The own leader walks away or lays another: his formation and its cells are given up.
  void BreakOwnFormation();
  // While the own fighter stands in formation, a skill of its family (or 3800 in family 23)
  // becomes the formation's own skill; the attack takes that skill and the role's level in it.
  void ApplyFormationSkill(int32_t skill);
  // Records where a dead player (side 1) or NPC (side 2) fell in the ring of the last 31 falls.
  void AddTrailMark(uint8_t side, int32_t index);
  // Set when a pass marked at least one cell; cleared when the command is cancelled.
  uint8_t MoveMarked = 0, RangeMarked = 0, RangeMarkedToo = 0;
  uint8_t SafeZoneRefused = 0;  // a range mark fell in the safe zone
  uint8_t FormationShort = 0;
  uint8_t ZoneHit = 0;   // the effect area covers the objective item
  uint8_t TrailPos = 0;  // the next entry of Trail written

  // ---- Battle zones ----
  // The safe zone is every row from its first row on; the buffer zone adds the two rows in front
  // of it. Both depend on the battle kind and map; a battle without zones answers false.
  bool IsSafeZoneCell(int32_t row) const;
  bool IsBufferZoneCell(int32_t row) const;
  // A move or jump mark into a zone the own fighter may not enter from where he stands is
  // removed (ZoneMoveRefused); NoteZoneMove and NoteZoneAreaAttack tell the player once.
  void ClearZoneMoveMark(int32_t row, int32_t column);
  void NoteZoneMove(int32_t row, int32_t column);
  void NoteZoneAreaAttack(int32_t row);
  // The fixed cell sets of maps and scenes (battle kind 19 reads the own man's scene).
  bool InHqClosedArea(int32_t row, int32_t column) const;
  bool IsNpcBarrierCellA(int32_t row, int32_t column) const;
  bool IsNpcBarrierCellB(int32_t row, int32_t column) const;
  bool IsWarNpcBarrierCell(int32_t row, int32_t column) const;
  bool IsWarOwnBarrierCell(int32_t row, int32_t column) const;
  bool IsWallLineCell(int32_t row, int32_t column) const;
  bool IsEscapeCellA(int32_t row, int32_t column) const;
  bool IsTeleportCellA(int32_t row, int32_t column) const;
  bool IsTeleportCellB(int32_t row, int32_t column) const;
  bool IsTeleportCellC(int32_t row, int32_t column) const;
  // The objective item 40941 lies on an effect-marked cell (the objective battles only).
  bool IsSpecialItemInEffect(int32_t row, int32_t column) const;
  // The goal cells follow the objective items the server puts down and takes away.
  void NoteGroundItemPlaced(int32_t row, int32_t column);
  void NoteGroundItemRemoved(int32_t row, int32_t column);
  // The siege buildings' see-through marks follow the goal cells and the targets in reach.
  void UpdateObjectSeeThrough();
  uint8_t ZoneMoveRefused = 0;  // a move mark fell in a closed zone
  uint8_t GoalCellY = 0, GoalCellX = 0;
  uint8_t GoalItemACellY = 0, GoalItemACellX = 0;  // item 40421
  uint8_t GoalItemBCellY = 0, GoalItemBCellX = 0;  // item 40422

  // ---- The battle command sender ----
  // The masks of this battle's reports, from the own role's id and RandomBase.
  BattleMasks ReportMasks() const { return BattleMasksFor(OwnRoleId(), RandomBase); }
  uint8_t FleePending = 0;        // the own flight was asked; message 249 clears it
  uint8_t SetupEventByte = 0;     // the value of the starting event that message 219 reports
  uint8_t MaxFramesPerTick = 0;   // the most animation frames one tick caught up (237)
  uint8_t CommandInProgress = 0;  // a command was started and its action not yet sent
  // How the own move goes: 0 walking, 1 jumping, 2 jumping with the leaping art.
  uint8_t OwnMoveKind() const;

  // ---- Battle set-up ----
  // Once the field is loaded: commands, the own fighter, the NPCs, counts, cell anchors,
  // placement, camps, the merged list and the own fighter's first action.
  void SetupBattle();
  void InitCommandTable();
  void PrepareOwnFighter();
  void PrepareNpcs();
  // The command lists from the own role's equipped skills and weapon.
  void BuildCommandSkills();
  // PlayerCount and NpcCount from the highest used slots; SlotCount from their sum.
  void CountFighters();
  void CountCamps();
  struct CampTally {
    uint8_t Camp1 = 0, Camp2 = 0, OwnCamp = 0, Others = 0;
  };
  // The living, shown fighters by camp; nullopt in the kinds without camp results.
  std::optional<CampTally> CountLivingByCamp() const;
  void SetCellPixels();
  void PlaceFighters();
  // The own fighter alone on the kind's fixed cell, turned between the side anchors.
  void PlaceFightersFixed(int32_t a2x, int32_t a2y, int32_t a1x, int32_t a1y);
  void SetNpcFootprint(int32_t npc);
  // Code 11 turns player or NPC `slot` (side 0 / 1) toward the fighter whose id the field holds.
  void TurnToward(uint8_t side, uint8_t code, const std::string& field, int32_t slot);
  void CaptureHorse(uint8_t code, int32_t npc);
  // Every frame: re-anchors the fighters for a few frames after the drawing surface came back.
  void SnapFighters();
  void SaveBarText();
  bool IsNearOwnCell(int32_t cellY, int32_t cellX) const;
  bool AimObjectAt(int32_t cellY, int32_t cellX);
  bool SkillBlockedForSchool(int32_t skillId, int32_t school) const;
  // Hot key 1 re-selects command 3, 2 command 27, with the hot-key skill.
  void UseHotkeySkill(uint8_t hotKey);
  // The fixed blocked cells of the battles that have them (MoveCost 99).
  void BlockFixedCells();
  // Join modes 5, 6 and 8 watch the battle: their fighters take no room on the field.
  bool WatchingJoin() const { return JoinMode == 5 || JoinMode == 6 || JoinMode == 8; }
  // A fighter standing on a cell is drawn from the cell's anchor less these.
  static constexpr int32_t kAnchorDX = 81, kAnchorDY = 91;
  // 1 when the drawing surface came back; SnapFighters advances it to 0.
  uint8_t SnapCounter = 0;

  // ---- Battle field loading: the calls of later rules ----
  // The field's last row and column for its picture height: a row per 16 pixels, within the
  // grid.
  static uint8_t GridSizeFor(int32_t fieldHeight) {
    return uint8_t(std::clamp(fieldHeight / 16, 0, kGridSide - 1));
  }
  // The zone battles' buildings, set up with the field.
  void SetupBattleObjects();
  // Large object i from scene element i of type code 100..299 whose ground point lies on the
  // own cell: its kind, id and blocked rectangle.
  void SetupLargeObject(int32_t i, int32_t type, GroundOffset offset, int32_t row,
                        int32_t column);
  // The object's anchor and extents; its cells become impassable unless it is destroyed.
  void BlockObjectCells(int32_t i, int32_t row, int32_t column, int32_t rows, int32_t columns);

  // ---- Movement, action, speed and life messages ----
  // The own gauge step the automatic qi gathering keeps while it holds the gauge at 1.
  int32_t AutoQiSavedStep = 0;

  // ---- The header flags the battle receiver raises for the next logic step ----
  uint8_t ListStale = 0;      // rebuild the merged fighter list
  uint8_t RosterChanged = 0;  // refresh every fighter's cell and zone state
  uint8_t PlayersMoved = 0;   // a player fighter moved or changed: re-mark the ranges
  uint8_t NpcsMoved = 0;      // the same for the NPCs

  // ---- NPC arrivals, fighter states, formations and zones (battle messages) ----
  uint8_t AutoMode = 0;  // the own fighter fights by itself
  // The last ownerless enemy NPC that died: an NPC of its kind arriving takes its name.
  int32_t LastKillKind = 0;
  std::string LastKillName;
  int32_t Kind20ValueA = 0, Kind20ValueB = 0;  // battle kind 20: set when the own fighter jumps
  // Sect array k (1..4) of the player: its five cells marked; released, the marks taken away.
  void PlaceSectMarks(int32_t player, int32_t k);
  void ReleaseSectMarks(int32_t player);
  // The rules these messages call that later parts build; each logs its wait until then.
  void ReleaseFormation(int32_t player);
  void ResetResultWait(uint8_t camp);
  void LinkMercenary(int32_t npc);
  // The mercenary in NPC slot `npc` leaves the field: its master takes the field back.
  void ControlOwnMercenary(int32_t npc);

  // ---- Effect, refusal, cell item, element and headquarters messages ----
  // Evaluates the end rules (not in the battle's first 5 s unless ForceResult) and, once the
  // result's wait is over, reports it once (229 solo, else 230).
  void UpdateResult();
  // A destroyed object's rectangle (anchor and extents) becomes walkable; cells off the grid
  // are left alone.
  void OpenRectangle(int32_t row, int32_t column, int32_t rows, int32_t columns);
  uint8_t ShowCellItems = 0;      // items lying on cells are drawn
  int32_t LinkedObjectIndex = 0;  // the base number of the guards' object ids
  // Battle kind 5's objective: the kind of the guard linked last (kinds pass 32,767).
  int32_t LinkedNpcKind = 0;
  int32_t TowerCount = 0;   // key buildings still standing
  uint8_t EventEnding = 0;  // the end countdown of the event EventKind runs

  // ---- Battle step and timing ----
  // Once per drawn frame: the logic step, the gauges, the animation clock, the dialogue and the
  // view. Answers StepHalted, non-zero when the battle is over for this client (nothing runs).
  uint8_t Step();
  // The display timers, walking and pickups, the NPC AI, the re-marking, the result check and
  // the merged list; the change flags are cleared at its end.
  void LogicStep();
  void TickDamageColumns();
  void TickRiseSlots();
  void TickActivityLabels();
  void TickSkillLabels();
  void TickJumpTexts();
  void TickNoteTexts();
  void RunNpcAi();
  // A walking NPC within 10 pixels of its goal stands on its cell.
  void LandNpc(int32_t slot);
  // The standing NPC may think in this step: connection, overlay, statuses, kind and the draw
  // that keeps the turns near 40 a step.
  bool AiTurnOffered(int32_t slot) const;
  // The NPC of the slot turns toward FacingTarget: its fighter target, or a nearer enemy within
  // 10 cells (merged index, -1 none).
  void FaceNearestEnemy(int32_t slot);
  int32_t FacingTarget(int32_t slot) const;
  // Marks a fighter (side 1 player, 2 NPC) dead once its life fell below 1; else nothing.
  void CheckDeath(int32_t index, int32_t side);
  // The scripted dialogue of the dialogue battles, a line at a time.
  void PlayTalk();
  TGTime TalkTimer;          // paces the dialogue lines; its Counter counts the lines shown
  uint8_t TalkBase = 0;      // the first dialogue line of this battle
  int32_t TalkDelayMs = 0;   // how long the current line stays
  uint8_t LookChanged = 0;   // the drawing saw another weapon in a man's hand
  uint8_t FrameChanged = 0;  // a large monster's frame changed: re-mark like a moved NPC
  uint8_t FormationOn = 0;   // a formation was laid: the step counts its members from now on
  uint8_t EndNoticed = 0;    // the receiver has the battle's end notice
  // Operations of the step's later rules, declared here until their owners build them.
  void CheckPickups();
  void CheckFormation();
  void RunTowerFire();
  void MarkObjectsNearHall();
  void MarkObjectsUnderAim();
  // How many cells behind its anchor the object's picture reaches, by its kind.
  uint8_t ObjectCoverDepth(int32_t object) const;
  // The life of the NPC standing for a hall becomes the hall's health; at 0 the hall falls and
  // the outcome is decided.
  void UpdateObjectHealth(int32_t npcSlot, int32_t life);
  // ---- Siege buildings set up from the headquarters layout ----
  // Object i takes the layout record's kind, number and state, its id, full health and, for a
  // hall, the link to the first NPC of a hall kind (id by LinkedObjectIndex).
  void TakeLayoutObject(int32_t i, uint16_t kind, uint16_t number, uint8_t state);
  void LinkHallToNpc(BattleObject& o);
  // The move cost of the cells the object covers, by its kind, camp and state.
  void BlockObjectFootprint(const BattleObject& o);
  // Object i falls: destroyed, its cells walkable, the layout's record (and record number) told.
  void DestroyBattleObject(int32_t i, int32_t record);
  // NPC kind 60393 down to a fifth of its life takes the fleeing stance and its profile.
  void CheckNpcRetreat(int32_t slot);
  void TriggerTrapsAt(uint8_t row, uint8_t column, uint8_t camp);
  // One AI turn of the NPC: acts, rests, strikes or closes in, or wanders; keeps the target.
  void AiDecide(int32_t slot);
  // Rebuilds AiProfiles[slot] from the NPC's kind, table row, stance, battle kind and map; may
  // set the stance; the caller copies the profile into the fighter.
  void SetupAiProfile(int32_t slot);
  // The per-kind chance that the NPC acts at all this turn.
  bool AiShouldAct(int32_t slot);
  // A fleeing horse on an exit cell without a master leaves the battle.
  void CheckHorseFled(int32_t slot);
  bool AiMercenaryWantsRest(int32_t slot);
  bool AiWantsRest(int32_t slot);
  void AiRest(int32_t slot);
  // The merged index of the fighter the NPC goes after, or -1; `distance` gets the best
  // distance found. Writes TargetKind (and drops a target that died).
  int32_t AiChooseAction(int32_t slot, int32_t& distance);
  // A random wander step.
  void AiIdle(int32_t slot);
  // Carries out AiDecide's choice: strikes (reported as 215) or closes in on `target` (merged
  // index, or a battle object or large object by TargetKind), or only turns toward it;
  // `distance`, measured by the choice, is re-measured to the stored target.
  void AiExecuteAction(int32_t slot, int32_t target, int32_t& distance);
  // Index into the battle objects (TargetKind 3), or -1; `distance` as AiChooseAction.
  int32_t ChooseObjectTarget(int32_t slot, int32_t& distance);
  // A click on the field ends the auto mode while the own mercenary fights for the player.
  void CancelAutoModeForMercenary();
  void StepTowardWaypoint(uint8_t side, int32_t index);
  void UpdateJumpHeight(uint8_t side, int32_t index);

  // ---- Siege buildings: towers, traps, marks and object targets ----
  int32_t LastTowerTarget = -1;  // the merged index a tower chose last, -1 none
  // ObjectCount within the records.
  int32_t ObjectsInPlay() const;
  ObjectsOnCell ObjectsAt(int32_t row, int32_t column) const;
  // The cell exists, can be stood on (MoveCost below 99) and is the object's anchor.
  bool IsObjectAnchorCell(int32_t object, int32_t row, int32_t column) const;
  // The merged index of the enemy the tower shoots at, or -1.
  int32_t ChooseTowerTarget(int32_t tower);
  // A standing building of the camp, not a trap, covers the cell.
  bool IsUnderOwnBuilding(int32_t row, int32_t column, int32_t camp) const;
  // The buildings of the cell that the pending attack would reach or its area would cover.
  void MarkObjectsInAttackRange(int32_t row, int32_t column);
  void MarkObjectsInEffectArea(int32_t row, int32_t column);
  void ClearObjectEffectMarks();

  // ---- Battle end and watch screens ----
  uint8_t OutcomeDecided = 0;  // the sacred beast of a headquarters battle has fallen

  // ---- Battle field cell markers ----
  int32_t AimedItem = 0;    // the special throwing item being aimed, 0 none
  uint8_t CursorBlink = 0;  // 1..3: the short cursor animation of a chosen command runs

  // ---- Action shows ----
  uint8_t ThrowPending = 0;   // a throwing item went out: the own swing ends without a show
  uint8_t HitSent = 0;        // battle kinds 11 and 15: the own swing already reported its hit
  uint8_t SpecialHidden = 0;  // the special picture is hidden and its counters run

  // ---- Fighter drawing ----
  uint8_t SleepShown = 0;  // the sleeping NPCs show their sleep mark
  // Battle kind 15's show over the own fighter: which (1..3), running, and how far.
  uint8_t ShowKind = 0, ShowActive = 0, ShowProgress = 0;
  std::array<uint8_t, 4> TokenStates{};  // NPC kinds 60720..60723: their token overlay, 2..4

  // ---- Fighter entry drawing ----
  uint8_t HideFighters = 0;    // neither fighters nor their labels are drawn
  uint8_t OwnEffectFrame = 0;  // the own fighter's one-shot effect: 0 none, runs up to 8

  // ---- Command button layout: the per-role file, the hit test and the right drag ----
  uint8_t DraggedCommand = 0;  // the dragged command; 0 when the pointer was on no button
  uint8_t MouseDown = 0;       // a mouse button is held on the battle screen
  // Personal file, else the shared one; the default fills what they leave; a missing personal
  // file is then written.
  void LoadButtonLayout();
  // The 35 records of the personal file, record 0's x the own man's id; a failure logged.
  void SaveButtonLayout() const;
  bool PointerOnButton(int32_t command) const;
  // The first enabled command 1..34 whose button holds the pointer; 0 when none.
  uint8_t CommandButtonAt() const;
  // A right click while the menu's first stage is open over a command starts its drag.
  void StartButtonDrag(int32_t x, int32_t y);
  // Above y 500 the dragged button's centre follows the pointer.
  void MoveDraggedButton(int32_t x, int32_t y);
  // Any release ends a drag (saving the layout) and asks a result check in most kinds.
  void PointerReleased();

  // ---- Field pointer and clicks: the battle screen's presses and pointer moves ----
  uint8_t MouseButton = 0;  // the last press: 0 left, 1 right
  // Set after a martial-art hot key: field clicks are ignored while either is set.
  uint8_t InputLockA = 0, InputLockB = 0;
  uint8_t ItemAimMode = 0;  // an item from the shortcut bar is being aimed
  // A press on the field at screen (x, y): button 0 left, 1 right.
  void ClickField(int32_t x, int32_t y, uint8_t button);
  // The pointer at screen (x, y): the command under it, the aim and the dragged button.
  void PointerMoved(int32_t x, int32_t y);
  // After the marks of a walk or jump: the siege buildings' see-through in the zone kinds.
  void ZonePostPass();
  // ---- Field clicks and own actions: the result strip, the aimed action and the own move ----
  // A click at the pointer's place on a watcher's leave button, or on the result strip once a
  // result is set, runs the result rules.
  void ClickResultButton();
  // Orders the own walk or jump to the cell and reports it to the server.
  void OrderOwnMove(uint8_t row, uint8_t column);
  // Prepares the own walk or jump to the cell locally (jumpKind 0 walks).
  void StartOwnMove(uint8_t row, uint8_t column, uint8_t jumpKind);
  // The own man holds a firearm with its reload timer (the timer's Running flag: ready to shoot).
  bool OwnFirearmTimed() const;
  // Every cell's RangeMark and EffectMark cleared.
  void ClearAimMarks();

  // ---- Battle keyboard input: held keys and the debug switch ----
  uint8_t CtrlHeld = 0;       // Ctrl is down: names and grid show; game masters hide scenery
  uint8_t CtrlMarkShown = 0;  // Ctrl went down over a cell with a firearm mark
  uint8_t AiPaused = 0;       // the debug Pause key: the computer-controlled fighters wait
  uint8_t SnakeShown = 0;     // the snake pictures are loaded: the snake pass crosses the screen

  // ---- Battle stage drawing: the ground's element list and the square around an object ----
  // The layer-3 scene elements near the view the ground drawing found, as (slot, depth key).
  std::vector<std::pair<int32_t, int32_t>> FieldElements;
  // The rows and columns within `radius` of a cell, clipped to 0 .. LastCell().
  struct CellSquare {
    int32_t top, bottom, left, right;
    bool Holds(int32_t i, int32_t j) const {
      return i >= top && i <= bottom && j >= left && j <= right;
    }
  };
  CellSquare ClippedSquare(int32_t row, int32_t column, int32_t radius) const {
    const int32_t last = LastCell();
    return {std::max(0, row - radius), std::min(last, row + radius), std::max(0, column - radius),
            std::min(last, column + radius)};
  }
  // ---- Depth-sorted drawing: the frame's depth list and the field pictures' variants ----
  std::array<DepthEntry, kDrawEntries> DrawList{};
  std::array<DepthCell, kDrawObjects> DrawCells{};
  int32_t DrawObjectCount = 0;     // object entries of the depth list this frame
  std::vector<int32_t> DrawOrder;  // the frame's entries from the top of the screen down
  // Battle kinds 4 and 9: the cell objects' picture variant (0..4); kind 4's backdrop is drawn
  // in mode 2, its picture by the variant.
  int32_t StageVariant = 0, BackdropMode = 0;
  uint8_t BackdropVariant = 0;

  // ---- Pickups and tiger tallies: the per-step upkeep of the player fighters ----
  // The own fighter takes the own role's life and inner power; a rise waits out a heal flash.
  void SyncOwnVitals();
  // The own fighter takes the own role's statuses; confusion hands it to the automatic control
  // once it is ready, else the synchronisation is tried again.
  void SyncOwnStatuses();
  // The own fighter landed on the cell with an item: the server is asked for it, or a notice
  // says why not.
  void RequestPickup(int32_t row, int32_t column);
  // The own role's timed item effect of kind 8 ends after 90 s in battle kind 15; the berserk,
  // iron and shoes timers end in kinds 11 and 13.
  void EndTimedEffects();
  // Started, with the name of the man who used the item as its text, when the item's use is
  // announced; empty while no such effect runs.
  std::optional<TGTime> BerserkTimer, IronTimer, ShoesTimer;
  // What the continuous action replays at the next ready step.
  uint8_t ContinueStage = 0, ContinueAimY = 0, ContinueAimX = 0;
  std::array<uint8_t, 6> ContinueValues{};  // the command bytes of stages 1..5 at 1..5
  // Acts on the aimed cell (AimY, AimX) for a left click or the continuous action's replay: the
  // prepared action when the cell is in range, else the move when it is marked for moving.
  void ContinueAction();

  // ---- Battle command checks and execution ----
  // Whether PendingCommand may be carried out now; a refusal has told its reason at most once.
  bool CanUseCommand();
  // The hidden weapons of a throw of the skill into the own use-item fields; false when none fit.
  bool PrepareHiddenWeapon(int32_t skill);
  // Carries out RequestedCommand: refused, done at once, prepared with its marks for the field
  // click, or its sub-menu opened. fromClick only changes the rest command's message.
  void ExecuteCommand(bool fromClick);
  // Carries out the sub-menu choice RequestedItem of the chosen command.
  void ExecuteInnerPowerCommand();
  // Ends the own action (resetGauge: the gauge empties and the command may repeat).
  void FinishOwnAction(bool resetGauge);
  // Drops the pending command and its marks and asks for the command bar again.
  void CancelCommand();
  void ComputeJumpRange();
  // Undoes an item choice that was not carried out: a medicine or poison goes back to the bag.
  void ReturnChosenItem();
  // Prepares the aimed use of an item from the bag or the shortcut bar (own fighter ready).
  void UseItemInBattle(uint16_t item, uint16_t value, uint8_t kind);
  void NoteSummonItem(uint16_t item);
  // The escape item's countdown has run out: the battle ends with result 6.
  void CheckForcedResult();
  // The action flags besides MoveMarked, RangeMarked, RangeMarkedToo and CommandInProgress.
  uint8_t SkillActed = 0, SkillActedToo = 0, MoveOrdered = 0, MoveOrderedToo = 0, ItemActed = 0;
  uint8_t RepeatBlocked = 0;  // the equipment command keeps the last command from repeating
  uint8_t RepeatStage = 0, RepeatCommand = 0, RepeatItem = 0;
  int32_t ActionTime = 0;  // the result timer's milliseconds when the own action ended
  uint8_t EscapeCountdown = 0, GuardSummoned = 0;
  // ---- Action gauges and animation clock ----
  // Once per logic step: the own fighter's and the NPCs' gauges grow by the time passed, one
  // point per GaugeStepMs and the delay their statuses add.
  void AdvanceGauges();
  // Every frame (forced: at once, to start a new action on the same frame): the whole 75 ms
  // frames since the last tick advance the fighters' cycles; a cycle's end moves the action
  // shows on and reports the hits.
  void AdvanceAnimation(bool forced);
  // Battle kinds 11, 13 and 15, and kind 12 on the siege maps: the battles of the objective
  // items, whose own strikes are all reported.
  bool IsObjectiveBattle() const;

  // ---- NPC action execution: the walks of NPCs and of the own fighter ----
  // One walk of the NPC toward the cell: the step drawn, tested and perhaps refused, the
  // facing, the path, the occupancy, the gauge and the report.
  void NpcPerformAction(int32_t npc, uint8_t targetY, uint8_t targetX);
  // The own fighter starts its walk to the cell, already traced; nothing while it walks.
  void BeginOwnMove(uint8_t row, uint8_t column);
  // The own fighter stands where its mercenary in the NPC slot walks to.
  void PlaceOwnFighterAtNpc(int32_t npc);
  // The mercenary linked to the player (players-array index) walks to its master's new cell.
  void PlaceMercenaryAtMaster(int32_t player);
  // A fleeing horse's step becomes its escape cell (found set); else nothing.
  void TakeHorseFleeCell(int32_t npc, uint8_t& found, uint8_t& targetY, uint8_t& targetX);
  // Battle kind 8: a large sea monster keeps its row and walks toward a column set off from
  // its target's.
  void AdjustMonsterStep(int32_t npc, uint8_t& row, uint8_t& column);
  // The fixed start cell of a large sea monster on the monster maps; elsewhere nothing.
  void PlaceMonster(int32_t npc);

  // ---- Field items, cell sprites and cell effects ----
  // A further item cell of battle kinds 5 and 7 (the record's first two bytes; four carried).
  struct ItemCellRecord {
    uint8_t Column = 0, Row = 0;
    std::array<uint8_t, 4> Spare{};
  };
  std::vector<ItemCellRecord> ItemCells;  // ItemCellCount is its size
  // Battle kind 13: the items shown on up to ten cells.
  struct KindItem {
    uint8_t Row = 0, Column = 0;
    uint16_t ItemId = 0;
  };
  std::array<KindItem, 10> KindItems{};
  // The timed cell effect of the cell: Grid's bytes {Kind, Active, Age}.
  std::array<uint8_t, 3>& CellEffectAt(int32_t row, int32_t column) {
    return Grid[size_t(row) * kGridSide + size_t(column)];
  }

 private:
  // ---- Field clicks and own actions: the steps of ContinueAction ----
  void CarryOutAimedAction(uint8_t row, uint8_t column);
  void MoveToAimedCell(uint8_t row, uint8_t column);

  // ---- Pickups and tiger tallies: the steps of CheckPickups ----
  void LandOwnFighter();
  void OwnStandingUpkeep();
  // The automatic repetition, then the continuous action, of the last own command.
  void ReplayOwnCommand();

  // ---- Battle command execution ----
  void MarkOwnAttack();
  void UniqueSkillVariant();
  // False when the set-up stopped short (refused, or handed to the server): no marks to show.
  bool SetupSkillCommand(uint8_t command);
  bool SetupHiddenWeapon();
  void Rest(bool fromClick);
  void Flee();
  void SchoolEffect(uint8_t command);
  void ReportOwnAction(uint8_t code);
  void TakeMercenaryOrder(uint8_t order);
  void ChangeOccupancy(bool raise, uint8_t mode, int32_t row, int32_t column, uint8_t camp,
                       uint8_t size);
  bool ChangeOccupancyCell(bool raise, uint8_t mode, int32_t row, int32_t column, uint8_t camp,
                           int32_t amount);
  // The shaken view moves by -10..9 in both directions and the aim follows the mouse.
  void ShakeAim();

  uint16_t resultCode_ = 0;  // 0 none; +1,000 once reported
  int16_t resultProof_ = 0;
  std::vector<CellFlags> cellFlags_ = std::vector<CellFlags>(size_t(kGridSide) * kGridSide);
  struct FreeRecords {
    void operator()(CellRecord* records) const { std::free(records); }
  };
  static CellRecord* ZeroedRecords();
  std::unique_ptr<CellRecord[], FreeRecords> cellRecords_{ZeroedRecords()};
  std::vector<FloodCell> floodCells_ =
      std::vector<FloodCell>(size_t(kGridSide + 1) * (kGridSide + 1));
};

inline Global<TLUMEK_Fight> BattleState;

// ---- Battle zones ----
// The cell is in set 1 (teleport) or 2 (escape) of the running battle's map, for battle kinds
// 28 and 29; false without a battle.
bool IsMarkedCell(int32_t row, int32_t column, uint8_t battleKind, uint8_t set);

// ---- Cell occupancy and target marks ----
int32_t CellDistance(int32_t row1, int32_t column1, int32_t row2, int32_t column2);
// Far enough inside the screen to be worth drawing an effect.
bool PointOnScreen(int32_t x, int32_t y);

// The header and the used fighters as stable text, one value per line: replays and tests compare
// two states by it.
std::string DescribeBattleState(const TLUMEK_Fight& state);
