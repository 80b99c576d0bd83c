// The battle screen, which lives for the whole run, and the battle state, which exists only while
// a battle runs; the input root and the menu (BattleHandle, BattleMenu), which live from one
// surface initialisation to the next surface loss, are the widget kit's. Stand-ins until the
// battle subsystem is built: they keep what the shell gives them and fight no battle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_input.h"
#include "battle/stage/battle_talk_panel.h"
#include "battle/stage/fight_picture_names.h"
#include "battle/stage/my_image.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/scene/battle_setup.h"

struct SceneBattlePlace;

class TLUMEK {
 public:
  TLUMEK() = default;
  // HeroPictures looks into TwelveSmall: the screen stays where it was made.
  TLUMEK(const TLUMEK&) = delete;
  TLUMEK& operator=(const TLUMEK&) = delete;
  void SetDataFolder(const std::string& folder) { DataFolder = folder; }
  // Every main tick while a battle is shown: the command bar and the item menu.
  void HudTick();
  // Every main tick after HudTick: the talk window of a dialogue battle while a line is shown.
  void DrawTalkWindowStep();

  std::string DataFolder;
  // Read by the battle state: the fourth request byte (6: no game-master overlay) and the flag
  // that holds the gauges and the view's scrolling while a dialogue line is shown.
  uint8_t RequestByteD = 0;
  uint8_t GaugesHeld = 0;
  // ---- Battle step and timing ----
  uint8_t ObjectsPlaced = 0;  // the hall was found: the step stops looking for it
  uint16_t HallRow = 0, HallCol = 0;  // the hall's anchor; 0: not yet seen
  uint8_t HallSightings = 0;          // 0..2; at 2 the objects are placed
  int32_t LivingNpcs = 0;     // battle kind 29: NPCs in use with life left
  // The battle's shared random table; every client of a battle reads it on the diagonal.
  std::array<std::array<uint8_t, 256>, 256> RandomTable{};
  // The battle being entered: its number and kind from the enter-battle message, the running
  // flag, and the fog picture of its kind-14 fog battle.
  uint16_t BattleId = 0;
  uint8_t BattleKind = 0;
  uint8_t Running = 0;
  // 1 while the battlefield battle runs: an NPC's talk then offers to join it; its setter
  // waits for the battlefield messages.
  uint8_t TalkMode = 0;
  uint8_t FogActive = 0;
  // What the martial-art creation message keeps for the battle of a creation: its last
  // sub-code, eleven values and nine flags.
  uint8_t CreationSub = 0;
  std::array<int32_t, 11> CreationValues{};
  std::array<uint8_t, 9> CreationFlags{};
  // Values the events family sets for the running event: two longs, two bytes, a word and a
  // long of the battle field, the top-organisation fight's three longs, and the war god's
  // effect stamps (effects 5, 6, 7, 8, 11, 12).
  std::array<int32_t, 2> EventValues{};
  std::array<uint8_t, 2> EventBytes{};
  uint16_t EventWord = 0;
  int32_t EventLong = 0;
  std::array<int32_t, 3> TopOrgValues{};
  std::array<uint32_t, 6> WarGodStamps{};
  // The counters the control bar shows: kills, escorted villagers and villagers killed, the
  // item counter and the three side counters.
  int32_t KillCount = 0, EscortCount = 0, VillagersKilled = 0, ItemCounter = 0;
  std::array<int32_t, 3> SideCounters{};

  // ---- Entering and leaving a battle ----
  // Closes what cannot stay open, creates the battle state with its entry values and music and
  // hides the main screen's windows. A state that cannot be made abandons the entry, logged.
  void EnterBattle();
  // Shows the main screen's windows again, frees the state and restores the music and the
  // weather; the stage's flags and the scene's per-battle tables are cleared with or without a
  // state.
  void LeaveBattle();
  void CloseWindowsForBattle();
  void ResetEventCounters();
  // The two camp rule records of the role file's entry in "rol\Lim.mrg" (the name between the
  // last "\" and the last "."); a missing entry leaves them. False without the archive.
  bool LoadBattleLimits(const std::string& roleFile);
  // The limit flag the camp rules carry: byte 17 of the first record.
  uint8_t LimitFlag() const { return LimitRecords[0][17]; }

  // ---- Battle pictures and data files ----
  // "FightDat\RandomTab.Dat" into RandomTable, whole 256-byte rows from row 0; bytes past the
  // table are ignored. A missing file leaves the table; a read error shows a message box.
  void LoadRandomTable();
  // The scripted battle's tables of the map file ("rol\" + map number + ".xxx") into the
  // battle state, in order: placements, talk, scene, behaviour, camp rules.
  void LoadMapTables(const std::string& mapFile);
  // Placement records up to the one of NPC kind 0 or record 249; those on rows and columns
  // below 151 mark their cell.
  void LoadMapPlacements(const std::string& mapFile);
  void LoadMapTalk(const std::string& mapFile);  // at most 64 talk records
  // The scene name and battle area of the map; loads the scene and copies the area. False (a
  // field without cells, logged) for an area number above 9, a scene that does not load or an
  // area it lacks; true when the map has no scene entry.
  bool LoadMapScene(const std::string& mapFile);
  void LoadMapBehaviour(const std::string& mapFile);  // at most 250 AI profiles
  uint8_t AreaIndex = 0;  // the scene's battle area the battle uses, 0..9

  // ---- Battle field loading ----
  // Once per battle, when both EnterDone and FieldDataArrived are set (it clears them): the
  // field by battle kind, the kind's set-ups, the battle set-up and the opening reports.
  void LoadBattleField();
  // The field from the scene the battle kind and map name: size, cell anchors, cell flags. A
  // scene that does not load, an area above 9 or one the scene lacks: no cells, logged.
  void LoadFieldScene(int32_t map);
  std::string FieldSceneName(int32_t map);
  void AdjustStartCells(const SceneBattlePlace& area);
  // Kind 9's fixed opening lines; kind 6 finds the duel's opponent.
  void PrepareOpeningTalk();

  // ---- Battle pictures ----
  // Opens the ten battle archives, makes the picture table's sets and closes the archives.
  void LoadFightPictures();
  // Makes the sea monster sets still missing, from "FightPic\FightM.mrg".
  void LoadMonsterPictures();
  void ReleaseFightPictures();  // every set, the monster sets too
  // The set of a picture table name, "nBArt" n (1..6), "Twelve" family number n (1..16), and a
  // monster set by name; null while not loaded or for another name or number.
  TMyImage* FightPicture(std::string_view name) const;
  TMyImage* BattleArt(int32_t n) const { return NumberedPicture(n, 0); }
  TMyImage* Twelve(int32_t n) const { return NumberedPicture(0, n); }
  TMyImage* MonsterPicture(std::string_view name) const;
  // Open only while a picture loader runs.
  std::array<std::unique_ptr<Twb_MrgFile>, kFightArchiveCount> FightArchives;
  std::array<std::unique_ptr<TMyImage>, kFightPictureCount> FightPictures;  // in load order
  std::array<std::unique_ptr<TMyImage>, kMonsterPictureCount> MonsterPictures;

 private:
  struct Search;
  Search MakeSearch() const;
  TMyImage* NumberedPicture(int32_t battleArt, int32_t twelve) const;

 public:

  static constexpr size_t kLimitRecordSize = 26;
  BattleSetup Setup;  // the request values prepared before asking the server for a battle
  int32_t MapId = 0;
  // The camp rule records as read, for the state that the next battle creates.
  std::array<std::array<uint8_t, kLimitRecordSize>, 2> LimitRecords{};
  std::array<int32_t, 7> TrackedNpcs{};  // NPC indices of kinds 60328..60334, -1 none
  std::array<std::unique_ptr<Twb_Mem8bit>, 7> ThirteenPictures;
  std::array<uint8_t, 6> StageFlags{};
  uint8_t ActionPending = 0;
  uint8_t EnterDone = 0, FieldDataArrived = 0, StartPending = 0;
  int32_t ScoreCamp1 = 0, ScoreCamp2 = 0;  // battle kind 11: the two camps' scores
  std::array<uint8_t, 24> HudScratch{};
  std::array<std::array<uint8_t, 24>, 5> StatusPanels{};

  // ---- The battle's first tick ----
  // Once after entering, on the first tick (clears StartPending): battle kind 14's arena markers
  // and the opening view of kinds 27, 28, 29 and 31 on the own fighter.
  void AfterBattleStart();

  // ---- Movement, action, speed and life messages ----
  // While set, message 213 leaves the AI profiles of battle kind 3's NPCs as they are.
  uint8_t SpecialFlag = 0;

  // ---- Fighter rosters ----
  // The own fighter's record as it was when it left the battle.
  Human SavedOwnFighter;

  // ---- Action shows and animation counters per frame ----
  // Once per battle frame, drawn or not: plays each actor's show, advances the actor and reports
  // the swing when it ends, then the looping pictures' counters. Actors need a battle state.
  void AnimateActions();
  // One frame of one actor's show from (fromX, fromY) to (toX, toY): side 1 player, 2 NPC, 5..8
  // a battle object by its kind; other sides nothing.
  void PlayActionShow(int32_t side, int32_t index, int32_t fromX, int32_t fromY, int32_t toX,
                      int32_t toY);
  // One frame of the show the server started on player i, over its own cell, with its label.
  void PlayEffectShow(int32_t i);
  // The looping pictures' counters by the frame clock.
  void AdvanceFrameCounters();
  int32_t ArtFrame = 0;  // 0..5, every 300 ms
  uint32_t ArtFrameTime = 0;
  int16_t LookOverlayFrame = 0, LookOverlayFrame2 = 0;  // 0..10 and 0..28, every 80 ms
  uint32_t OverlayFrameTime = 0;
  int32_t SpecialFrame = 0, SpecialStep = 0, SpecialFrame2 = 0;
  // Battle kind 19's counters; HeroEffectFrames by effect slot.
  int32_t WarFrame6 = 0, WarFrame24 = 0;
  std::array<int32_t, 3> HeroEffectFrames{};
  int32_t WarPulseA = 0, WarPulseB = 0, WarPulseC = 0;
  uint32_t WarHoldTime = 0;  // WarHold runs out 20 s after it
  uint8_t WarHold = 0;
  // Battle kind 19's skill shows and base attacks: skill 4090's shots, skill 4098's mark (set,
  // its time, its uses), when a skill last started the weather, the last base-attack notice.
  int32_t WarShots = 0;
  uint8_t WarSkillMark = 0;
  uint32_t WarSkillMarkTime = 0;
  int32_t WarSkillMarkUses = 0;
  uint32_t WarWeatherTime = 0;
  uint32_t BaseNoticeTime = 0;
  uint8_t BaseNoticeShown = 0;
  int32_t TokenFrame = 0, CrownFrame = 0;  // battle kind 14's arenas
  uint32_t SlowFrameTime = 0;              // every 200 ms

  // ---- The battle frame's drawing ----
  // Once per drawn battle frame, into the frame picture: the ground and backdrop, the cell marks,
  // objects and items, the depth-sorted fighters and objects between the cell markers, effects
  // and sprites, the labels, the falling objects, the upper layers, the sea monsters' effects,
  // the cursor cell and the overlay, the frame's action shows, then the fog while it is shown.
  void DrawBattle();
  void DrawFieldGround();
  // One fighter of the merged list at a screen point; class 0 a player, 1 an NPC, 2 a large
  // sea monster.
  void DrawFighter(uint8_t fighterClass, int32_t index, uint8_t direction, uint8_t frame,
                   int32_t x, int32_t y);
  // A mercenary (the own man's, or NPC kind 38520) drawn with its owner's look (owner: the
  // owner's player slot).
  void DrawMercenary(int32_t owner, int32_t index, uint8_t direction, uint8_t frame, int32_t x,
                     int32_t y);
  // ---- Fighter entry drawing ----
  // Draw slot `slot` of the merged list with what stands on and around it, and the per-frame
  // duties carried by its drawing: its pill frames, the kind-11 score line, the own role's timed
  // effects and the player's countdown.
  void DrawFighterEntry(int32_t slot);
  // A large sea monster (class 2): its frame noted in the battle, its body and its effects.
  void DrawSeaMonster(int32_t index, int32_t x, int32_t y);
  // Battle kind 8: the octopus's smoke and wreck around its part 0, once per frame.
  void DrawSeaMonsterEffects();
  // The effect animations, each running on its set's `Frame` counter; a phase of 3 starts one.
  void DrawSmokeEffect(bool tinted, uint8_t phase, int32_t y, int32_t x);
  void DrawFireEffect(uint8_t phase, int32_t x, int32_t y);
  void DrawWreckEffect(uint8_t phase, int32_t x, int32_t y);
  void DrawFallingObjects();
  void DrawFieldElements();

  // ---- Depth-sorted drawing of the field (field_objects.h, depth_order.h) ----
  // Battle kind 4's backdrop and kinds 4 and 9's flat cell objects, before the depth list.
  void DrawFieldBackdrop();
  void DrawCellObjects();
  // The frame's depth list from the kind's objects (the layout drawing's pieces in the zone
  // kinds) and the fighters.
  void BuildDrawList();
  // Orders the list and draws it from the top of the screen down; a fighter entry goes to
  // `fighter` with its index into the merged list.
  void DrawFieldObjects(const std::function<void(int32_t)>& fighter);

  // ---- Mouse input on the battle screen (what no window took) ----
  // A press goes to the field's click unless a martial-art hot key locked the input.
  void MouseDown(int32_t x, int32_t y, uint8_t button);
  void MouseUp();
  void MouseMove(int32_t x, int32_t y);

  // ---- Keyboard on the battle screen (what no window took) ----
  // Every key down while a battle state exists: held keys, the command hot keys, the result
  // keys and the debug keys. shift: the kit's Alt and Ctrl bits.
  void KeyDown(uint16_t key, uint8_t shift);
  void KeyUp(uint16_t key);
  // Ctrl + letter chooses a command while the command bar is open.
  void CommandHotkey(uint16_t key);
  // A game-master viewer's label filter: Ctrl+Z asks for a fighter id.
  void AskTargetId(uint16_t key);
  // Ctrl + F1..: the martial art bound to the key for the weapon in hand.
  void UseArtHotkey(uint16_t key);
  // Alt + F1.. (kind 0), or the play assistant's kinds 1..3: a special attack's slot.
  void UseSkillHotkey(uint16_t key, uint8_t kind);
  // On the own mercenary's cell: its window's list.
  void DoubleClick();

  // ---- Headquarters objects on the field ----
  // The picture of battle object `object` (0..1500) on the cell of the 7 x 7 square around its
  // anchor that holds it: the anchor itself, when it exists and is passable (move cost below 99).
  void DrawObjectCells(int32_t object);
  // ---- Fighter drawing: the pictures over fighters ----
  static constexpr size_t kFighterSheetFiles = 8;
  std::array<Twb_Mem8bit, kFighterSheetFiles> FighterSheets;  // loaded at their first use
  uint8_t FighterSheetsLoaded = 0;
  std::unique_ptr<Twb_Mem8bit> SpecialPicture;  // NPC 60443's picture

  // ---- Picture slots of the special battles ----
  // The snake king's pictures "Snake1".."Snake4" of "pic\twelve2.mrg", loaded anew (what the
  // slots held is freed; a missing entry leaves its slot empty) when it arrives; the snake pass
  // starts from step 0.
  void LoadSnakePictures();
  // The picture "twelve_9" of "pic\twelve2.mrg" into its own slot while that is empty, when NPC
  // 60443 arrives.
  void LoadTwelveNine();
  // "Thirteen1s".."Thirteen7s" of "pic\Thirteen.mrg" into the empty slots of ThirteenPictures,
  // colour-keyed, when a battle is entered.
  void LoadThirteenPictures();
  // The war pictures, in battle kind 19 and on maps 1736603 and 1739900 only: every empty slot
  // of "twelve31".."twelve62" ("pic\twelve.mrg"), "twelve_1".."twelve_9" ("pic\twelve2.mrg")
  // and "Vaskerod1".."Vaskerod4" ("pic\Orbisk.mrg") whose entry exists, colour-keyed. The marker
  // pictures "twelve_5".."twelve_7" are asked for while the first is missing: those that did not
  // load stay as empty pictures, so the archives open once, not in every frame.
  void LoadWarPictures();
  std::unique_ptr<Twb_Mem8bit> TwelveNine;
  uint8_t TwelveNineLoaded = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 32> TwelveLarge;  // "twelve31".."twelve62"
  std::array<std::unique_ptr<Twb_Mem8bit>, 9> TwelveSmall;   // "twelve_1".."twelve_9"
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> Vaskerod;
  // "Snake1".."Snake4"; the pass's step and frame (the skill-show step advances them).
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> SnakePictures;
  int32_t SnakeFrame = 0, SnakeStep = 0;
  // The war mode's picture frames, 0 off, else the 1-based frame.
  int32_t HeroAuraFrame = 0, ScreenOverlayFrame = 0, CentreOverlayFrame = 0, OwnOverlayFrame = 0;

  // ---- Cell markers: the control bar's event cells and the war heroes' area effects ----
  // One of the control bar's shown event cells of the running battle's map (211200, 211400,
  // 1713300); false without a battle or on another map.
  bool IsControlBarCell(int32_t row, int32_t column) const;
  // The markers' animation: the war pictures "twelve_5".."twelve_7".
  std::span<std::unique_ptr<Twb_Mem8bit>, 3> HeroPictures{TwelveSmall.data() + 4, 3};
  // The war mode's effect slots 0..4 (kind, centre cell, radius), cleared when a battle is left.
  struct HeroEffect {
    int32_t Kind = 0;
    std::array<uint8_t, 8> Extra{};
    int32_t CentreColumn = 0, CentreRow = 0, Radius = 0;
  };
  std::array<HeroEffect, 5> HeroEffects{};

  // ---- Field items, cell sprites and cell effects (the battle frame's steps 5, 7, 8, 10) ----
  void DrawFieldItems();
  void DrawMapMarkerSprites();
  void DrawCellEffects();
  // The per-map cell sprites, the kill tally line and the snake pass.
  void DrawCellSprites();
  // ---- Fighter labels: the timed buffs of battle kind 28 ----
  // Buffs 1..6 at 0..5: the millisecond clock when each started, 0 none.
  std::array<uint32_t, 6> EffectStarted{};
  // Each buff running more than 30 s is announced once and its start forgotten.
  void AnnounceBuffEnds(uint32_t now);
};

inline Global<TLUMEK> BattleScreen;
