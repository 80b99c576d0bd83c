// What the command panel reads of, and opens in, the parts of the game that windows/ cannot
// reach or that are not built yet: the stage controller's flags, the ship, horse, home, porter
// and servant states, and the windows of later subsystems. The shell installs its implementation
// in CommandLink (app/links/command_links.cpp); until it does (and in tests that install nothing)
// the defaults stand for "none of them exists", and opening a window of a part not built writes
// "not built: <window>" to the client log.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// The windows the panel's commands open that belong to other subsystems.
enum class PanelWindow : uint8_t {
  kMercenary,        // the selected mercenary's window (2019)
  kHouseCard,        // the home's card (2022)
  kAmusementHall,    // the amusement-hall menu of kind 1 (2024)
  kPorterStorage,    // the storage of the porter's chosen way (2033's list; arg the line)
  kInlay,            // the inlay window in mode 3 or 4 (2035's list; arg the mode)
  kPractice,         // the practice window with its skill list (3001)
  kAutoPractice,     // the automatic practice window after the third transmigration (3001)
  kInnerPower,       // the inner-power window (3002)
  kUseForce,         // the use-force window (3003)
  kCastrationInfo,   // the castration information window (3011's procedure)
  kCastrationAnim,   // picture animation 0, then the castration procedure (3011)
  kRankNames,        // the rank-name window, arg 2 ranks, 1 titles (5009, 5012)
  kExpelMembers,     // the expel window (5014)
  kZoneLayout,       // the headquarters layout editing (5024)
  kDepot,            // the headquarters depot window (5025 on map 2885)
  kBuyUpPrice,       // the buy-up amount window (5028)
  kOrgMergePrompt,   // the organisation-name prompt with its drop-down list (5026)
  kLeaveSchool,      // the password confirmation for leaving the school (8000)
  kDeleteRole,       // the password confirmation for deleting the role (8003)
  kAuction,          // the auction house (8002)
  kNewcomerInfo,     // the newcomer information window (8006)
  kMonthCard,        // the prepaid-card window (8008)
  kRechargeChooser,  // the top-up chooser (8008)
  kInvitation,       // the wedding invitation window (8014)
  kAuctionQuery,     // the auction-item query prompt (8017)
  kQuizScore,        // the quiz score window (8021)
  kItemExchange,     // the item exchange window (8029)
  kDailyLogin,       // the daily login gift (8030)
  kRewardBag,        // the reward bag (8035)
  kAssistant,        // the play assistant's window, shown or hidden (8036)
  kLightEffects,     // the light-effect list (8034)
  kPillEffects,      // the pill-effect list (8037)
  kMall,             // the item mall (8023)
  kQPetTradePick,    // the Q-pet trade with the picked man (2018; arg the man's id)
  kPublicEnemyPick,  // the public-enemy pick's continuation (2014; arg the man's id)
  kCount
};

// The name a window is logged with while its part is not built.
const char* PanelWindowName(PanelWindow window);

// What the commands test of the stage controller, the own role's later parts and the windows
// that block them.
struct PanelWorld {
  // Windows whose existence refuses or silences commands.
  bool quizWindow = false;         // the intelligence-challenge quiz window
  bool famousFightWindow = false;  // the famous-family battle window
  bool amusementHall = false;
  bool partyDiceTable = false;
  bool useForceOpen = false;
  bool ruleWindowOpen = false, onlineWindowOpen = false, officersWindowOpen = false;
  bool priceWindowOpen = false;
  bool quizScoreWindow = false;
  // The stage controller.
  bool competition = false;
  bool serverKind3 = false;  // the login answer marked the server with kind 3
  bool safeTradeBlocked = false;
  int32_t keptRoleValue = 0;  // the kept value of the full role record
  uint32_t topUpMask = 0;
  int32_t playTime = 0;        // the play-time counter (9600 is 200 hours)
  uint8_t hqUpgradeFlags = 0;  // bit n: headquarters slot n upgraded
  // The own role and character beyond what the world keeps.
  bool onHorse = false;
  bool aboardShip = false;
  uint8_t shipType = 0;
  bool shipAtSea = false;
  int32_t shipX = 0, shipY = 0;  // the ship's position while aboard
  uint8_t porterState = 0;       // 0 none, 1 or 2 storing
  bool servantHired = false;
  bool ownsStrongBox = false;
  bool petFollows = false;        // the role's pet-following flag
  bool mercenaryFollows = false;  // the role's mercenary-following flag
  bool petTradeSwitch = false;    // the per-role Q-pet trade switch
  bool safeTradeSwitch = false;   // the per-role safe-trade switch
  bool masterSwitch = false;      // the per-role master-and-apprentice switch
  bool coinExchangeAvailable = false, mallAvailable = false;
  uint16_t formItem = 0;         // the role's form-item value
  uint16_t innerArt = 0;         // the inner art chosen in the martial-art lantern, 0 none
  bool basicInnerPower = false;  // either basic inner-power value is not 0
  // The home handle.
  int32_t homeOwner = 0, homeTenant = 0;
  // The map's size in pixels.
  int32_t mapWidth = 0, mapHeight = 0;
};

// The per-role settings' command shortcut pages: page p (1..9) at p - 1, -1 an empty slot.
using CommandPageTable = std::array<std::array<int16_t, 8>, 9>;
struct CommandPages {
  CommandPageTable* pages = nullptr;
  int16_t* current = nullptr;
};

class CommandGameLink {
 public:
  virtual ~CommandGameLink() = default;

  virtual PanelWorld World() const { return {}; }
  // Opens the window; the default logs it as not built.
  virtual void OpenPanelWindow(PanelWindow window, int32_t arg);
  // The channel on the sailing panel while it shows, else on the ship hold window while it
  // exists (not for channel 8); true when one took it. `quiet` sets it without the whisper form.
  virtual bool SelectShipChannel(int32_t /*channel*/, bool /*quiet*/) { return false; }
  // The sailing panel's channel while it shows; -1 otherwise.
  virtual int32_t ShipChannel() const { return -1; }
  // The home handle's tax-wait flag, the servant flag, the porter's state and its order.
  virtual void SetTaxWait() {}
  virtual void SetServantHired(bool /*hired*/) {}
  virtual void ClearPorter() {}
  virtual void SetPorterState(uint8_t /*state*/) {}
  // The martial-art study window: its modality cleared, unregistered and freed, and the running
  // event effect finished; nothing when it is not open.
  virtual void CloseMartialStudyWindow() {}
  // Whether the inviter's man is known and in a busy state.
  virtual bool InviterBusy(int32_t /*inviterId*/) const { return false; }
  // Whether the character manager takes the man into a party.
  virtual bool CanJoinParty(int32_t /*manId*/) const { return true; }
  // Ends the cursor's tool modes before the amusement hall opens.
  virtual void EndToolModes() {}
  // A roaming monster picked for a PK: its own fight start.
  virtual void FightMonster(void* /*monster*/) {}
  // The nickname change [19][text] through the stage controller.
  virtual void SendNickname(const std::string& /*text*/) {}
  // The text script switch: the renderer takes the script and the setting is saved.
  virtual void ApplyTextScript(uint8_t /*traditional*/) {}
  // Ends the game after the role was deleted: the connection closes and the stage quits.
  virtual void EndGame() {}
  // The scene's talisman start time and flag (the throw belongs to the scene).
  virtual void StartTalismanThrow() {}
  // The per-role settings' command pages; none without the settings.
  virtual CommandPages ShortcutPages() { return {}; }
  // Roasts the piece of a quick-use slot on a placed map object (it refuses what cannot be
  // roasted with its own notice).
  virtual void RoastItem(void* /*object*/, uint16_t /*item*/, uint8_t /*kind*/,
                         uint16_t /*value*/) {}
  // Whether the shark race's window or its seat menu is visible.
  virtual bool SharkRaceShown() const { return false; }
  // The own man's heart circle ends (when he is in the man list).
  virtual void EndHeartCircle() {}
  // Runs event 17 for the NPC manager's first NPC.
  virtual void RunDieForLoveEvent() {}
};

inline Global<CommandGameLink> CommandLink;

// The installed link, or the defaults when none is installed.
CommandGameLink& Commands();
