// The in-game scene controller: the hub of the running game. It lives while the game stage runs,
// owns the world managers (each in a global of its own), runs the world every tick (game clock,
// light, scene-change retry, arrival fallback, timed cursor actions, the queue of scripted
// effects), draws the scene by its mode and enters maps. Other subsystems read and write several
// of its fields directly; the scene mode and the map number are the two most consulted.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_source.h"
#include "world/scene/events/rusk_effect.h"
#include "world/scene/services/hosted_game.h"

// The scene modes that windows test: a scene map, and a battle shown.
inline constexpr uint8_t kSceneMapMode = 1;
inline constexpr uint8_t kBattleSceneMode = 2;

// What raised a queued effect: an NPC, a map object or nothing, by kind and number.
using EffectSource = EventSource;

// A place marked on the map by the server or the large map window.
struct MarkedPlace {
  int32_t x = 0, y = 0;
  uint16_t map = 0;
  int32_t extra = 0;
};

// The values of the server's enter-battle message that battle entry keeps.
struct EnterBattleValues {
  int32_t battleValue = 0;
  uint8_t sideByte = 0;
  uint8_t subKind = 0;
  uint8_t winnerSide = 0;
  uint8_t battleKind = 0;
  int32_t battleMap = 0;
  uint16_t eventBattleFlag = 0;
  uint8_t ownSide = 0;
  int32_t finalValue = 0;
  int32_t objectIndex = 0;
  int32_t kindValue = 0;  // non-zero: this client thinks for the NPCs
};

// The person a search found: where the server last reported him, and when (frame clock; 0 none).
struct FoundPerson {
  uint16_t map = 0;
  int32_t x = 0, y = 0;
  uint32_t time = 0;
};

// An entry of the team rosters of battle kinds 11 and 13: a fighter's id, his team number and
// (kind 13) a byte of his entry.
struct BattleTeamEntry {
  int32_t id = 0;
  int32_t team = 0;
  uint8_t extra = 0;
};

// An entry of the team contest's roster: a member's man id and the hero (1..36) he chose, 0
// none.
struct ContestRosterEntry {
  int32_t manId = 0;
  int32_t hero = 0;
};

class Twb_SceneCtrl {
 public:
  static constexpr uint32_t kRetryMs = 20000;
  // The overnight rest's length.
  static constexpr uint32_t kRestMs = 15000;
  static constexpr uint32_t kClockUnitMs = 75000;

  // Create: clears the flags, makes the particle system. No managers yet.
  Twb_SceneCtrl();
  // Destroy: frees the particle system and every queued effect unrun.
  ~Twb_SceneCtrl();
  Twb_SceneCtrl(const Twb_SceneCtrl&) = delete;
  Twb_SceneCtrl& operator=(const Twb_SceneCtrl&) = delete;

  // The world managers, each into its global, in the order the game makes them; the own man and
  // the own role take the own role's id.
  void CreateManagers(int32_t ownRoleId);
  void FreeManagers();

  // Once every 20 ms tick of the game stage.
  void Tick();
  // The scene into the frame picture, then the overlays over it; in this order every frame.
  void Draw();
  void DrawOverlays();
  // A text written in the sky by a character firework launched from the map point, in a random
  // colour, after a burst of rockets there; nothing while the ten firework slots are taken.
  void ShowFireworkText(int32_t x, int32_t y, std::string_view text);

  // The game clock: a value in units of 75 s set by the server. SetGameClock puts the clock
  // base back by the value's remainder modulo 4; SetGameClockExact takes the value as it is.
  void SetGameClock(uint32_t value);
  void SetGameClockExact(uint32_t value);
  void UpdateGameClock();
  // The minute of the game day, one game minute every 5 real seconds.
  int32_t GetGameMinute() const;
  void UpdateLight();
  // A timed action of cursor kind 60 raises the own role's four vitality values over its time.
  void RegenerateOverTime(uint32_t start, uint32_t duration);

  // Map entry, after the server placed the own man on map n.
  void EnterMap(uint16_t n);
  // Leaves a tool or target cursor, drops what the cursor carries, empties the effect queue and
  // resets the window manager; called before EnterMap when the map changes.
  void CancelCursorMode();
  // 1 "BAK001" or 4 "SCENE2" by the clock's parity, 2 "SCENE1", 3 "sea", by the own man's map.
  int32_t GetMusicKind() const;
  // Asks for the pending scene change again: through the server inside one map area, through
  // the stage controller across areas.
  void RechangeScene();
  // Maps 9902 and 9903 and the ship's return: the scene loaded again as on entry.
  void ReenterSceneMap(uint16_t n) { EnterSceneMap(n); }
  // The go-to-place question's answer: "map-x-y" asks the server for that place.
  void GoToPlaceConfirmed(bool confirmed, const std::string& text);

  // The effect queue: effects run one at a time, the head first.
  TRusk_Effect& PushEffect(EffectSource source);
  void FinishEffect();
  void ClearEffects();
  void RunEffect();
  // The collected question of the running effect, shown when the server says it is complete.
  void OpenEffectTalk();
  // The answer i of a question the talk window shows: its event runs for the source; the window
  // then finishes the effect.
  void ChooseTalkOption(int32_t answer);
  // Effect kind 3, the change of scene; it always finishes the effect.
  void RunChangeScene(const TRusk_Effect& effect);
  int32_t EffectCount() const { return int32_t(effects_.size()); }
  const TRusk_Effect& Effect(int32_t index) const { return *effects_.at(size_t(index)); }
  EffectSource Source(int32_t index) const { return effectSources_.at(size_t(index)); }

  // The hosted games (mode 3; game 17 keeps the mode) and the dice games (mode 4). The running
  // game sets miniGameResult and calls EndMiniGame; AbortMiniGame ends one without a result.
  void StartMiniGame(int32_t n);
  void EndMiniGame();
  void AbortMiniGame();
  void RunMiniGame();
  void DrawMiniGame();
  void LateDrawMiniGame();
  // Screen positions; the window manager calls them while the scene mode is 3.
  void MiniGameMouseDown(int32_t button, int32_t shift, int32_t x, int32_t y);
  void MiniGameMouseUp(int32_t button, int32_t shift, int32_t x, int32_t y);
  void MiniGameMouseMove(int32_t shift, int32_t x, int32_t y);
  void MiniGameKeyDown(int32_t& key, int32_t shift);
  void MiniGameKeyUp(int32_t& key, int32_t shift);
  // The dice games are drawn and played by their subsystem through the board games port.
  void DrawDiceGame();
  void DiceMouseDown(int32_t button, int32_t y, int32_t x);
  void DiceMouseUp(int32_t y, int32_t x);
  void DiceMouseMove(int32_t shift, int32_t x, int32_t y);
  HostedGame* MiniGame() const { return miniGame_.get(); }

  // Battle entry: the battle screen's set-up from where the own man stands, the request of an
  // event battle, and the way back to the map.
  void StartBattleAt(int32_t& targetId, uint8_t battleKind, uint8_t setupByte1, uint8_t targetIsMan,
                     uint8_t setupByte2, uint8_t setupByte3);
  void PrepareTalkBattle(uint8_t battleKind, uint8_t setupByte1, uint8_t targetIsMan,
                         uint8_t setupByte2, uint8_t setupByte3);
  void StartObjectBattle(int32_t effectIndex, int32_t x, int32_t y, uint8_t facing,
                         int32_t objectIndex);
  // The battle state of a battle the server starts: an event battle (no groups) from the event's
  // battle entry, a race from the race layout files and the participants.
  void PrepareEventBattle(const EnterBattleValues& values);
  void PrepareRaceBattle(const EnterBattleValues& values);
  // The field-action request of the battle just set up, with its opponent, event and extra.
  void SendBattleRequest(int32_t opponent, uint16_t eventNumber, uint16_t extra) const;
  void ResetBattleScreen();
  void ReturnFromBattle();

  // Sets mapAnchorX, mapAnchorY for mapNumber; (0, 0) when the map is not listed.
  void LookUpMapAnchor();

  // Fields in the order the game keeps them; times are values of the frame clock.
  bool battleRequestPending = false;
  bool sceneChangePending = false;
  uint32_t battleRequestTime = 0;
  uint32_t nextClockStep = 0;
  uint32_t clockBase = 0;
  uint32_t clockValue = 0;  // the server's game time, units of 75 s
  uint32_t miniGameNumber = 0;
  uint16_t mapNumber = 0;
  bool awaitingArrival = false;
  // The walking groups are rebuilt from the parties when the arrival completes.
  bool groupsPending = false;
  uint16_t targetMap = 0;
  int32_t targetX = 0, targetY = 0;  // wide enough for any place the server is asked for
  uint8_t targetFacing = 0;
  uint32_t sceneChangeTime = 0;
  uint32_t mapEntryTime = 0;
  uint32_t lastMiniGameEnd = 0;
  uint8_t sceneMode = 0;  // 0 normal map, 1 scene map, 2 battle, 3 mini-game ... 12
  int32_t diceKind = 0;
  int32_t musicKind = 0;
  int32_t mapAnchorX = 0, mapAnchorY = 0;
  bool effectBusy = false;
  uint32_t backgroundColour = 0;  // RGB565 behind the scene
  bool lightningOn = false;
  uint32_t lightningTime = 0;
  int32_t lightningCount = 0;
  uint32_t tintColour = 0;  // RGB565 added to every pixel of the shown scene
  uint16_t gameYear = 0;
  uint8_t gameMonth = 0, gameDay = 0, gameHour = 0, gameEighth = 0;
  uint32_t restStart = 0;
  // The timed cursor action (the cursor's work pick) and when it began.
  uint32_t actionStart = 0;
  bool actionRunning = false;
  bool orgWarNotice = false;
  bool homeMap = false;
  bool homeInterior = false;
  // The map the children's trips start their city routes from; 0 until a trip sets it.
  uint32_t tripBaseMap = 0;
  // The owner of the last plot in the map's house list.
  int32_t lastPlotOwner = 0;
  MarkedPlace markedPlace;
  FoundPerson foundPerson;
  uint8_t savedSceneMode = 0;
  int32_t lastNormalMap = 0;
  std::vector<uint32_t> tableSeats;
  uint8_t tableNumber = 0;
  uint8_t clockSetting1 = 0, clockSetting2 = 0;
  uint8_t sharkChoice = 0;
  int32_t sharkStake = 0;
  bool forcedWeather = false;
  bool eventBattle = false;
  // The weather switch the server sets for the player, and what a battle that holds the weather
  // found: 1 the switch was on, 2 it was off; 0 no battle holds it.
  uint8_t weatherOn = 0;
  uint8_t battleWeatherState = 0;
  // The NPC manager's slot of the first NPC of the running scripted effect; -1 none.
  int32_t eventNpcSlot = -1;
  // The shared result cell of the hosted games.
  int32_t miniGameResult = 0;
  // A life-and-death talisman is ready to be thrown, since that time.
  bool talismanReady = false;
  uint32_t talismanStart = 0;
  // What the last battle request set up for the battle screen.
  BattleSetup battleSetup;
  // The member last chosen in the organisation expel window when he was not on the map.
  std::string pendingMemberName;
  // Set: the next organisation rank list goes to a choice list.
  uint8_t choiceListRequest = 0;
  // The team rosters of battle kinds 11 (10 entries) and 13 (80 entries); a battle's roster
  // messages read them.
  std::array<BattleTeamEntry, 10> kind11Teams{};
  std::array<BattleTeamEntry, 80> kind13Teams{};
  // The team contest's roster, entries 1..10: message 169 fills it, the hero choice window reads
  // entries 1..5 every frame.
  std::array<ContestRosterEntry, 10> contestRoster{};

 private:
  // The steps of the tick.
  void RetrySceneChange();
  void RunArrivalFallback();
  void ExpireBattleRequest();
  void RunTimedAction();
  void RunRest();
  // The managers, the view, the ground's events and the work on maps with men.
  void TickMapWithMen();
  void RunGroundEvents(const class Twb_Man& own);
  void UpdateToolCursor();
  // The steps of map entry.
  void ResetForEntry();
  void PlayMapMusic();
  void ChangeWeather(uint16_t n);
  // Mode 0: the normal map's data, the own man off a blocked spot, the view's size and centre.
  void EnterNormalMap(uint16_t n);
  // A scene map: its scene loaded, the own man on a free cell, the view sized and centred.
  void EnterSceneMap(uint16_t n);
  // The ground the battle is drawn on, by the scene mode.
  void SetBattleGround();
  // The end steps every game shares.
  void FinishMiniGame(bool stamp);
  // The end of a game the home game board started: no reward, the board flag cleared.
  void EndHomeBoardGame();
  // The fill colour of the frame: fixed in games, editors and some battles.
  uint32_t FillColour() const;

  std::vector<std::unique_ptr<TRusk_Effect>> effects_;
  std::vector<EffectSource> effectSources_;
  std::unique_ptr<HostedGame> miniGame_;
  // An ended game may still be on the stack (it ends inside its own tick, drawing or input): it
  // waits here and is freed at the start of the next tick or drawing. A second end before then
  // (a new game started and ended in the same call) keeps the first one waiting too.
  std::vector<std::unique_ptr<HostedGame>> retiredMiniGames_;
  void RetireMiniGame();
  // A game without a game object ends on the next tick.
  bool miniGameEndsNextTick_ = false;
  // The running game was started by the head effect (and not by the hall, an item or a home).
  bool miniGameFromEffect_ = false;
};

inline Global<Twb_SceneCtrl> SceneCtrl;

// Ends the running head effect; nothing while there is no scene.
inline void FinishSceneEffect() {
  if (SceneCtrl) SceneCtrl->FinishEffect();
}

// The scene mode of a map on entering it, and on coming back from a battle (which sends maps
// 6457 and 109 to mode 1).
uint8_t SceneModeOfMap(uint16_t map);
uint8_t SceneModeAfterBattle(uint16_t map);
