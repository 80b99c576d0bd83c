// What the effect interpreter, the NPC services, battle entry and the game host call of the
// subsystems that are not built yet: the battle screen and state, the event pack's script
// calls, the talk window and the service windows, houses, ships and the table games. Each
// operation is one callee, under its own name; until its subsystem installs an implementation
// in ServicesLink, the default writes "not built: <name>" to the client log and does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// The battle screen's set-up record, filled before a battle request.
struct BattleSetup {
  uint8_t battleKind = 0;
  uint8_t groundSource = 0;  // 1 scene map, 3 event model, 4 normal ground, 5 zone, 8 fixed
  uint8_t targetIsMan = 0;
  uint8_t setupByte1 = 0, setupByte2 = 0, setupByte3 = 0;
  int32_t groundPicture = 0;
  int32_t seed = 0;
  bool operator==(const BattleSetup&) const = default;
};

// A page of a talk whose pages each have their own speaker.
struct SpeakerPage {
  uint16_t speaker = 0;  // an NPC id, 0 none
  std::string text;
  bool operator==(const SpeakerPage&) const = default;
};

// What the pet services ask of the own role's pets.
struct PetState {
  bool away = false;          // either of the pet's two away flags
  bool holdsGoods = false;    // the pet holds money, or a porter is hired
  bool boarded = false;       // a fostered pet waits to be taken back
  bool allSlotsUsed = false;  // every pet slot of the role is used
};

class SceneServicesLink {
 public:
  virtual ~SceneServicesLink() = default;

  // ---- The event pack's script calls ----
  virtual void RunEvent(int32_t event, void* source);
  virtual std::string GetText(int32_t textId);
  // A hosted game's outcome: 1 runs the success event, 0 the failure event, others nothing.
  virtual void GameEnded(int32_t result);
  // The event object's battle entry of an effect: its model (0 none) and its flag.
  virtual int32_t BattleModel(int32_t effectIndex);
  virtual bool BattleEntryFlag(int32_t effectIndex);
  virtual void RefreshEventObject(void* source);
  // The kind of the event object in a slot (3 a monster); the hunter manager's target value.
  virtual int32_t EventObjectKind(int32_t objectIndex);
  virtual int32_t HunterTargetValue();

  // ---- The talk window ----
  virtual void TalkPages(void* source, const std::string& title,
                         const std::vector<std::string>& pages);
  virtual void TalkQuestion(void* source, const std::string& title, const std::string& text,
                            const std::vector<std::string>& answers);
  virtual void TalkSpeakerPages(const std::vector<SpeakerPage>& pages);
  virtual std::string TalkCurrentText();

  // ---- The battle screen and state ----
  virtual void TLUMEK_SetSetup(const BattleSetup& setup);
  // The limit records of an event model from "rol\Lim.mrg"; the screen's model flag after.
  virtual bool TLUMEK_LoadLimits(int32_t model);
  virtual void LeaveBattle();
  virtual bool HeadquartersAtWar(int32_t n);
  virtual int32_t HeadquartersOwner(int32_t n);
  // Modes 6 (zones) and 8 (homes) load their layout again after a battle, the own man on a
  // free cell.
  virtual void ReloadLayoutAfterBattle(int32_t mode);

  // ---- The own role's later parts ----
  virtual bool PorterHired();
  virtual void CancelPorter();
  virtual bool PetWithYou();
  virtual PetState Pets();
  virtual bool MercenaryWithYou();
  virtual int32_t OnlineCounter();  // units of 75 s
  // The own man's horse and whether he rides it; the character manager keeps the horse to
  // make it again after a change of map area.
  virtual bool HasHorse();
  virtual bool Riding();
  virtual void KeepHorseForChange();
  virtual void ToggleRiding();
  virtual bool GameMasterFlag();
  // The command panel's or the housing handler's stop-game flag; cleared after an abort.
  virtual bool GameStopRequested();
  virtual void ClearGameStop();
  virtual bool RoleFainted();
  // The own role's two battle-result fields cleared before an event battle.
  virtual void ClearBattleResult();
  // The faction manager's block flag: the schools' contests take no sign-ups.
  virtual bool FactionBlocked();
  // The martial-arts show's pictures for the own man, and his show flag set.
  virtual void LoadKongFuPictures();
  virtual std::string GetKFName(int32_t art);
  virtual void LoadPracticeCursor(int32_t value);
  virtual void ShowStudyWindow(void* source);

  // ---- The message window ----
  virtual void SetMessageDisplayMode(int32_t mode);
  // The message log already holds the line: some notices are not repeated.
  virtual bool LogHoldsLine(const std::string& text);
  // The six system buttons and the important-notice window, hidden or shown later.
  virtual void HideSystemButtons();
  virtual void ShowSystemButtons();

  // ---- Houses, ships ----
  virtual bool IsBuiltHouseMap(int32_t map);
  virtual bool ShipManagerExists();
  virtual int32_t CurrentShipKind();

  // ---- Service windows ----
  virtual void OpenEventStore();
  virtual void ShowRankingBoard(int32_t board);
  virtual void OpenFactionRaceForm(int32_t school);
  virtual void ConfirmRecordMartialArt(const std::string& question);
  // The OK/cancel box of a school whose wedding makes the role leave it (layout 0 or 1).
  virtual void ConfirmLeaveSchoolForMarriage(int32_t layout);
  // Either of the two per-role switches that close service 136.
  virtual bool RoleSettingsBarService136();
  // The command panel's continuations of the marriage services: the picked partner of a
  // proposal, and the OK/cancel boxes of a divorce and a forced divorce.
  virtual void ProposalTargetPicked();
  virtual void ConfirmDivorce();
  virtual void ConfirmForcedDivorce();
  // The picked man to watch (36), or to ask the server about (219).
  virtual void WatchTargetPicked();
  virtual void SendWatchManRequest();
  virtual void OpenCartTicket(int32_t station);
  virtual void OpenCartSchedule(int32_t station);
  // The selection list of the 27 advanced tool groups.
  virtual void ShowToolGroupList();
  // The advanced-skill controller's porter order kind.
  virtual void SetPorterOrderKind(int32_t kind);

  // ---- The dice games (scene mode 4) ----
  virtual void DrawDiceGame();
  virtual void DiceMouseDown(int32_t button, int32_t y, int32_t x);
  virtual void DiceMouseUp(int32_t y, int32_t x);
  virtual void DiceMouseMove(int32_t shift, int32_t x, int32_t y);
};

inline Global<SceneServicesLink> ServicesLink;

// The installed link, or the logging defaults.
SceneServicesLink& Services();
