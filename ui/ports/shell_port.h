// What Shell answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

enum class GmSet : uint8_t;
enum class InputTarget : uint8_t;
enum class SetupWindow : uint8_t;
struct KitInput;
#include "ui/ports/role_port.h"

struct ItemLinkSet;
struct SavedToolState;
struct ShortcutStore;
class Twb_Form;
class Twb_GrBasic;
class Twb_Man;

// One entry of the per-role friends list: the name and its mark (the tick chooses the entry
// for friends talk).
struct FriendEntry {
  std::string name;
  std::string mark;
};

// The per-role settings' command shortcut pages: page p (1..9) at p - 1, -1 an empty slot.
using CommandPageTable = std::array<std::array<int16_t, 8>, 9>;

struct CommandPages {
  CommandPageTable* pages = nullptr;
  int16_t* current = nullptr;
};

// What the commands test of the stage controller, the own role's later parts and the windows
// that block them.
// What the stage controller keeps of a master's offer to take the player as apprentice: his id
// and name, and the school features of message 185 sub-code 28 while they are held.
struct MasterOfferState {
  int32_t masterId = 0;
  std::string masterName;
  bool featuresHeld = false;
  std::array<int8_t, 10> features{};
};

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
  uint16_t formItem = 0;          // the role's form-item value
  uint16_t innerArt = 0;          // the inner art chosen in the martial-art lantern, 0 none
  bool basicInnerPower = false;   // either basic inner-power value is not 0
  // The home handle.
  int32_t homeOwner = 0, homeTenant = 0;
  // The map's size in pixels.
  int32_t mapWidth = 0, mapHeight = 0;
};

// The per-role settings' lists, parallel by entry; null without settings.
struct RoleContacts {
  std::vector<std::string>* refusedIds = nullptr;
  std::vector<std::string>* friendNames = nullptr;
  std::vector<std::string>* friendMarks = nullptr;
  std::vector<std::string>* friendIds = nullptr;
};

// The per-role material filter of the gathering skills: 50 flags per category for its base
// materials, 100 per category for its further ones; a flag of 0 keeps the material.
struct MaterialFilter {
  std::array<uint8_t, 200> base{};
  std::array<uint8_t, 400> extra{};
};

// The windows of the system buttons beside the inventory.
enum class SysWindow : uint8_t {
  kMartialArts,    // button 0
  kSheet,          // button 1
  kMerchantSheet,  // button 1, for merchants
  kCommandPanel,   // button 3
  kSystemMenu,     // button 4
};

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
  kLeaveSchool,      // the password confirmation for leaving the school (8000)
  kDeleteRole,       // the password confirmation for deleting the role (8003)
  kDeleteSkills,     // the password confirmation of the skill deletion window
  kSelfCastration,   // the password confirmation of self-castration (arg its purpose)
  kAuction,          // the auction house (8002)
  kNewcomerInfo,     // the newcomer information window (8006)
  kMonthCard,        // the prepaid-card window (8008)
  kRechargeChooser,  // the top-up chooser (8008)
  kInvitation,       // the wedding invitation window (8014)
  kQuizScore,        // the quiz score window (8021)
  kItemExchange,     // the item exchange window (8029)
  kDailyLogin,       // the daily login gift (8030)
  kRewardBag,        // the reward bag (8035)
  kAssistant,        // the play assistant's window, shown or hidden (8036)
  kLightEffects,     // the light-effect list (8034)
  kPillEffects,      // the pill-effect list (8037)
  kMall,             // the item mall (8023)
  kPublicEnemyPick,  // the public-enemy pick's click (2014)
  kCount
};

// TWex_PassForm.AskCode: the verification window (created and registered when absent) asks
// with the prompt for the code, within the attempts; the judge gets whether the player
// confirmed, whether it was the last attempt and the text, and true closes the window.
using CodeJudge = std::function<bool(bool confirmed, bool last, const std::string& text)>;

// A city's holy beast (slots 1..8): its upgrade series (0 not yet upgraded, 1..3), its level
// (1..5), the accumulated feeding value and the figure it is drawn with. The competitions
// family keeps the table.
struct HolyBeastRecord {
  uint8_t series = 0, level = 0;
  int32_t feedingTotal = 0;
  int32_t picture = 0;
};

// The own role's pet shark as the stage controller keeps its record: its id (0 when the role has
// none), its fullness and its colour (1 black, 2 blue, 3 green, 4 red).
struct PetSharkState {
  int32_t id = 0;
  uint8_t fullness = 0;
  uint8_t colour = 0;
};

// One of the stage controller's eight model overrides: while active, some battle NPCs are drawn
// with its sprite model.
struct StageModelOverride {
  uint8_t active = 0;
  int32_t model = 0;
};

// The default chat colour of each slot.
inline constexpr std::array<uint16_t, 8> kDefaultChannelColours = {0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                                   0xFE04, 0xF01F, 0xFFE0, 0xF816};

// The name a window is logged with while its part is not built.
const char* PanelWindowName(PanelWindow window);

// The stage controller as the input routing reads it.
struct KitStage {
  bool exists = false;
  int32_t stage = 0;          // 0 intro, 1 login, 2 role selection, 3 in game, 4 exit
  bool serverSwitch = false;  // moving to another server: all input is ignored
  bool walkLock = false;
};

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // The online time the server reported, in units of 75 seconds.
  virtual uint32_t OnlineUnits() const { return 0; }
  // Makes one of the shared windows the kit's setup registers, of whichever subsystem holds it;
  // none while that subsystem is not built.
  virtual Twb_Form* CreateSetupWindow(SetupWindow /*which*/) { return nullptr; }
  // Hands a web page to the desktop's browser.
  virtual void OpenWebPage(const std::string& /*address*/) {}
  // The game-master display switches: the characters' always, the map's and the NPCs' too
  // with `mapAndNpcs`.
  virtual void ToggleGmDisplay(bool /*mapAndNpcs*/) {}

  // The besieged-city maps: both character sheets, the command panel, the system window and the
  // inventory are hidden.
  virtual void HideRoleWindows() {}
  // Twb_StageCtrl.RestoreVehicle and the sailing panel's flag (kind 8).
  virtual void RestoreVehicle() {}

  virtual void AskCode(const std::string& /*prompt*/, const std::string& /*code*/,
                       uint8_t /*attempts*/, uint8_t /*mode*/, CodeJudge /*judge*/) {}
  // The code window (TWex_PassForm) as the exchange codes of message 189 use it: shown, the
  // server's code-entry values (the third cleared on a result), a failed try counted (true once
  // the attempts are used up), and CloseCodeForm: modality ended, unregistered and freed.
  virtual bool CodeEntryShown() const { return false; }
  virtual void SetCodeEntryValues(int32_t /*first*/, int32_t /*second*/, bool /*clearThird*/) {}
  virtual bool ExchangeWindowShown() const { return false; }
  virtual bool CountExchangeTry() { return false; }
  virtual void CloseCodeForm() {}
  // The stage machine: the login stage is followed by the game; the role stage is skipped.
  virtual void SetNextStageGame() {}
  // The one quit path, the continuation of every fatal message.
  virtual void QuitGame() {}
  // The player ends the program at once (a normal exit, status 0).
  virtual void EndByPlayer() {}
  // Twb_StageCtrl.SelectRole: the client report, then [25][slot][data].
  virtual void SelectRole(uint8_t /*slot*/, const std::string& /*data*/) {}
  // The login window: the reason of the last refusal, and its continuation after a message.
  virtual void KeepRefusalReason(uint8_t /*reason*/) {}
  virtual void AfterLoginMessage() {}
  // Hides the login window and gives the secondary-code window the focus.
  virtual void AskFirstSecrets() {}
  // The identity registration window: opened (created when absent), shown again with empty
  // fields, or closed and forgotten.
  virtual void OpenRealNameForm() {}
  virtual void ReopenRealNameForm() {}
  virtual void CloseRealNameForm() {}
  // The account's play time ran out at login (stage 1 only): the login window gives way to the
  // renewal window, with the connection kept.
  virtual void OpenRenewal() {}
  // The role-creation window: input again after a refused name; the new role's record, none
  // when the window does not exist.
  virtual void RoleNameRefused() {}
  // The role-creation window takes the base values kept in the login road (a re-roll); false
  // when the window does not exist.
  virtual bool ApplyNewRoleBaseValues() { return false; }
  virtual std::optional<std::string> BuildRoleRecord() { return std::nullopt; }
  // Message 50 sub-code 67: keeps the ticket and the game server's address; the gateway is
  // closed by the caller.
  virtual void KeepTransfer(int32_t /*ticket*/, const std::string& /*address*/) {}
  virtual bool RefusesTalker(int32_t /*id*/) const { return false; }
  virtual bool ChannelSwitch(int32_t /*channel*/) const { return true; }
  // The per-role option that shows the emotion pictures of message 19; on by default.
  virtual bool EmotionPicturesOn() const { return true; }
  // The game master's list of locked accounts (message 156): the window, made when absent,
  // takes the lines and opens.
  virtual void ShowLockList(const std::vector<std::string>& /*lines*/) {}
  // The stage controller's current stage (1 the login).
  virtual uint8_t CurrentStage() const { return 0; }
  // Message 148: the disc value kept for the answer; with `ask` the player is asked who gave
  // the disc (Twb_StageCtrl.AnswerDiscGiver answers), else the question is closed.
  virtual void AskDiscGiver(int32_t /*value*/, bool /*ask*/) {}
  // The batch top-up window (TForm4): waiting for a card of its own, a card's result logged,
  // its state set (1 ready for the next card).
  virtual bool BatchTopUpWaiting() const { return false; }
  virtual void LogBatchCardResult(const std::string& /*card*/, uint8_t /*result*/) {}
  virtual void SetBatchTopUpState(uint8_t /*state*/) {}
  // The attribute list window, made when absent: the combat statistics (message 140 kind 5)
  // and a player's record (message 172), which counts its lines its own way.
  virtual void ShowAttributeLines(const std::vector<std::string>& /*lines*/,
                                  int32_t /*lineCount*/) {}
  // The main window's delayed-study flag, set by the server: the study window's number study
  // then goes out a minute after it was asked for.
  virtual bool DelayedStudy() const { return false; }
  // The main window's first line-kind flag (the login answer's line kind, or message 50
  // sub-code 11): the alchemy stove then composes low alchemy levels without counting materials.
  virtual bool ServerModeFlag() const {
    NotBuilt("ServerModeFlag");
    return false;
  }
  // The stage controller's end of fast point spending, as the server's end of it does.
  virtual void HandleQuickPointsEnded() { NotBuilt("HandleQuickPointsEnded"); }
  // The game master's monitor command: the main window's flag and the value kept beside it.
  virtual bool GmWatchOn() const { return false; }
  virtual int32_t GmMonitorValue() const { return 0; }
  // The game-master window hides at the next window tick.
  virtual void HideGmFormLater() {}

  virtual bool SafeTradeOn() const { return false; }

  virtual bool SectMergeInvitesOn() const { return false; }

  // The own role's points balance, which the message log shows on request.
  virtual int32_t RemainingPoints() const { return 0; }
  // The main window: the account the launcher gave (the prefix of numeric accounts), the
  // program's version text and the server number.
  virtual std::string AccountPrefix() const { return {}; }
  virtual std::string ClientVersion() const { return {}; }
  // The name of the current input method, which the war HUD shows.
  virtual std::string InputMethodName() const { return {}; }
  virtual int32_t ServerNumber() const { return 0; }
  // The stage controller and the message log.
  virtual void ClearPendingWalk() {}
  virtual std::vector<FriendEntry> Friends() const { return {}; }
  // A number 0..n-1 of the shared pseudo-random generator.
  virtual int32_t Random(int32_t /*n*/) { return 0; }
  // The stage controller's user-quit flag: the coming disconnection is the player's own.
  virtual void SetQuitFlag() {}
  virtual void KeepPetLifeSkillText(const std::string& /*text*/) {}

  // ---- What the routing, the cursor and the dialogs read ----
  virtual KitStage Stage() const { return {}; }
  virtual bool GameMaster() const { return false; }
  virtual bool OwnIdIn(GmSet /*set*/) const { return false; }
  // The per-role setting that lets the arrow keys scroll the map.
  virtual bool KeyboardScrollSetting() const { return false; }
  // ---- What they tell ----
  virtual void LeaveStage() {}
  // The player closes the program with Alt+F4: the quit path wipes the remembered login.
  virtual void SetAltF4Flag() {}
  virtual void ClearPendingAction() {}
  // Closing the practice window: no practice is resumed after a reconnection (the rest of the
  // stored action stays).
  virtual void ForgetResumedPractice() { NotBuilt("ForgetResumedPractice"); }
  // The game-master window's jump target (0 none), and a command sent for a target.
  virtual int32_t GmWindowTarget() const { return 0; }
  virtual void GmCommand(int32_t /*target*/, uint8_t /*command*/) {}
  virtual void ShowGmWindow() {}
  // The game-master display switches, as the window's command 19 toggles them.
  virtual void GmToggleDisplay() {}
  // The game master's jump to the place "map-x-y" typed, and the event run by its number.
  virtual void GmJump(const std::string& /*answer*/) {}
  virtual void GmRunEvent(int32_t /*number*/) {}
  // The test settings file read again.
  virtual void ReloadSettings() {}
  // The last watched player's battle watched again.
  virtual void GmWatchBattle() {}
  // The snapshot record written beside a screenshot (kind 2 in battle, else 1).
  virtual void RecordSnapshot(const std::string& /*file*/, int32_t /*kind*/) {}
  // The own role's friend names.
  virtual std::vector<std::string> FriendNames() const { return {}; }
  // The items a child may be sent to buy, in item-table order.
  virtual std::vector<uint16_t> QuickBuyItems() const { return {}; }
  // Whether any of the main window's four edition flags is set.
  virtual bool AnyEditionFlag() const { return false; }
  // The client settings' notices of the own character being killed, or (killer) killing.
  virtual std::vector<std::string> DeathNoticeTexts(bool /*killer*/) const { return {}; }
  virtual void AddDeathNotice(bool /*killer*/, const std::string& /*entry*/) {}

  // ---- The per-role settings ----
  virtual bool ShowSystemMessages() const { return true; }
  // The eight chat colour slots (RGB565).
  virtual uint16_t ChannelColour(int32_t slot) const;
  virtual bool WhisperOpen() const { return true; }
  virtual void SetChannelColour(int32_t /*slot*/, uint16_t /*colour*/) {}
  virtual RoleContacts Contacts() { return {}; }
  // The subscription flags of channels 1..13 (at 0..12) and the hot-key flags of the chat
  // selector's channels 0..7.
  virtual std::array<uint8_t, 13> ChannelFlags() const;
  virtual void StoreChannelFlags(const std::array<uint8_t, 13>& /*flags*/) {}
  virtual std::array<uint8_t, 8> HotKeyFlags() const;
  virtual void StoreHotKeyFlags(const std::array<uint8_t, 8>& /*flags*/) {}
  virtual MaterialFilter MaterialFilterFlags() const {
    NotBuilt("MaterialFilterFlags");
    return {};
  }
  // The flags stored, and the list of kept materials built again from them.
  virtual void StoreMaterialFilter(const MaterialFilter& /*filter*/) {
    NotBuilt("StoreMaterialFilter");
  }
  // The material is on the list of kept materials.
  virtual bool KeepsMaterial(uint16_t /*item*/) const { return false; }
  // ---- The stage controller ----
  virtual bool HasDirtyWord(std::string_view /*text*/) const { return false; }
  // The test of a role, pet, child, organisation or sect name.
  virtual bool CheckNameAllowed(std::string_view /*name*/) const {
    NotBuilt("CheckNameAllowed");
    return false;
  }
  virtual void TalkWorld(const std::string& /*text*/) {}
  virtual void TalkChannel2(const std::string& /*text*/) {}
  virtual void TalkSect(const std::string& /*text*/) {}
  virtual void TalkOrganisation(const std::string& /*text*/) {}
  virtual void TalkParty(const std::string& /*text*/) {}
  virtual void TalkPrivate(int32_t /*id*/, const std::string& /*text*/) {}
  virtual void TalkSpecial(const std::string& /*text*/) {}
  virtual void SendTalkToIds(const std::vector<int32_t>& /*ids*/, const std::string& /*text*/) {}
  // The flower's love line (channel 11) and the sky lantern's wish (channel 13): the text starts
  // with the recipient's id as 4 little-endian bytes.
  virtual void TalkLove(const std::string& /*text*/) { NotBuilt("TalkLove"); }
  virtual void TalkWish(const std::string& /*text*/) { NotBuilt("TalkWish"); }
  // A game master whose own id is one of the configured game-master role ids.
  virtual bool IsGmRole() const { return false; }
  // The server announced that it is saving and has not yet announced the end.
  virtual bool ServerSaving() const { return false; }
  // The stage controller's spar-waiting flag.
  virtual void SetSparWaiting() {}
  // The pet shark's record that the horse messages keep.
  virtual PetSharkState PetShark() const { return {}; }
  // The role's setting for the number lottery's draw animation.
  virtual bool DrawAnimationOn() const { return false; }
  // The period the server last named for the first prize scheme (message 188 sub-code 78).
  virtual uint16_t PrizeSchemePeriod() const { return 0; }
  // Model override entry n (1..8).
  virtual StageModelOverride ModelOverride(int32_t /*n*/) const {
    NotBuilt("ModelOverride");
    return {};
  }

  virtual PanelWorld World() const { return {}; }
  virtual MasterOfferState MasterOffer() const { return {}; }
  // The apprentice view closed: the school features are no longer held.
  virtual void ClearSchoolFeatures() {}
  // Opens the window; the default logs it as not built.
  virtual void OpenPanelWindow(PanelWindow window, int32_t arg);
  // The text script switch: the renderer takes the script and the setting is saved.
  virtual void ApplyTextScript(uint8_t /*traditional*/) {}
  // Ends the game after the role was deleted: the connection closes and the stage quits.
  virtual void EndGame() {}
  // The per-role settings' command pages; none without the settings.
  virtual CommandPages ShortcutPages() { return {}; }

  // The own character is one of the three characters that server message 47 listed last.
  virtual bool OwnCharacterListed() const { return false; }
  // The password confirmation window in mode 8 (server transfer).
  virtual void ConfirmServerTransfer() {}

  // ---- The system buttons' windows ----
  virtual Twb_GrBasic* SystemWindow(SysWindow /*which*/) const { return nullptr; }

  // The fixed list of unstorable goods (and the belt bag while it holds something, after its
  // own notice); with checkKinds also the item classes that never go into a store.
  virtual bool IsUnstorableItem(uint8_t /*checkKinds*/, uint16_t /*id*/) const { return false; }
  // The display-mode window made modal again after its warning.
  virtual void DisplayModesModal() {}

  // The per-role settings' stored shortcut pages; none before the settings exist.
  virtual ShortcutStore* Shortcuts() { return nullptr; }
  // The stage controller keeps what the role record carries for it: the value the text filter
  // derives its band from, the combat-experience wrap count and the birthday's first bytes.
  virtual void KeepRecordTrailer(int32_t /*stageValue*/, uint8_t /*expWrapCount*/) {}
  virtual void KeepBirthday(const std::array<uint8_t, 4>& /*head*/) {}
  // The payment pages' QR pictures are built again (the top-up switch is on).
  virtual void RenewQrPictures() {}
  // The per-role settings' automatic study-point banking option.
  virtual bool AutoBankingOn() const { return false; }

  // The stage controller's pending advanced tool and pending-work record.
  virtual void KeepPendingAdvancedTool(int32_t /*item*/) {}
  virtual void KeepPendingWork(const SavedToolState& /*work*/) {}
  // Whether the pending action is the own role's work aboard his own ship, which he takes up
  // again on deck once the ship leaves port; item := the tool he worked with.
  virtual bool PendingWorkAtSea(int32_t& /*item*/) const { return false; }

  // The view-switch and get-off buttons, queued to be shown (with the get-off caption) or hidden.
  virtual void ShowRideButtons(bool /*show*/, const char* /*getOffCaption*/) {}

  // Whether the id is among the stage controller's ids whose sect titles are not shown.
  virtual bool SectTitleHidden(int32_t /*id*/) const { return false; }
  // The arrival step of message 49, which the tick runs itself when the message never comes.
  virtual void RunPendingAction() {}
  // The stage controller's own scene change (the request of code 8).
  virtual void SdChangeScene(uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // The account the stage controller logged in with; the scene-change retries log it.
  virtual std::string AccountText() const { return {}; }
  // The music the per-role settings choose instead of the map's; empty when they choose none.
  virtual std::string OwnMusic() const { return {}; }
  // The music window's choice, kept in the per-role settings: the tune set as the own music,
  // or the own music turned off (its name stays).
  virtual void ChooseOwnMusic(const std::string& /*name*/) {}
  virtual void DropOwnMusic() {}
  // The login answer's shortened-work flag: some timed work takes half as long.
  virtual bool ShortenedWork() const { return false; }
  // The practice time the special settings file sets in ms; -1 while its switch is off.
  virtual int32_t SpecialPracticeMs() const { return -1; }
  // The per-role option byte n (1 .. 32) as stored; the map drawing and view read 5, 6, 13
  // and 30.
  virtual uint8_t RoleOption(int32_t /*n*/) const { return 0; }
  // The stage controller's walk limiter: at most one walk request in 600 ms.
  virtual void RequestWalk(int32_t /*x*/, int32_t /*y*/) {}
  // The stage controller reports where the own man stopped and which way he faces.
  virtual void SetPositionAt(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // The stage controller's notice of an equipment effect put on or taken off.
  virtual void EquipmentChanged(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*level*/,
                                bool /*takenOff*/) {}
  // The own fighter's new move range while the speed charm halves it: the stage keeps the range
  // to give back when the charm comes off and answers its half (0 and 1 stay); without the
  // charm the range as given.
  virtual uint8_t HalveOwnMoveRange(uint8_t range) { return range; }

  // Either of the two per-role switches that close service 136.
  virtual bool RoleSettingsBarService136() {
    NotBuilt("RoleSettingsBarService136");
    return false;
  }
  virtual void ConfirmDeleteRole(int32_t /*kind*/) { NotBuilt("ConfirmDeleteRole"); }
  // Received chat (message 4): the line's announced item links go to the message window; the
  // per-role refused talkers and chat channel switches (1..13); a whisperer joins the recent
  // talkers; a near line shows over its speaker's man.
  virtual void KeepItemLinks(const ItemLinkSet& /*links*/) {}
  virtual void AddRecentTalker(int32_t /*id*/, const std::string& /*name*/) {}
  // The slot toy's prize slots as if they were message 50 sub-code 115's payload.
  virtual void HandleActivityMessage(const std::string& /*payload*/) {}
  // The war mode enters its battle with a 24-byte body as if message 209 had brought it.
  virtual void HandleSceneEvent(const std::string& /*body*/) { NotBuilt("HandleSceneEvent"); }
  // The holy-beast record of zone slot 1..8 (an empty record for other slots).
  virtual HolyBeastRecord HolyBeast(int32_t /*slot*/) const { return {}; }
  // The sea headquarters' beast value, -1 until the server has sent it; the feeding amount per
  // unit of a city's holy beast.
  virtual int32_t BeastValue() const { return -1; }
  virtual int32_t FeedingPerUnit() const { return 0; }
  // The collection flags the server keeps: card slot 1..16 of the set with that id collected,
  // and the set's reward claimed.
  virtual bool HasCard(int32_t /*setId*/, int32_t /*slot*/) const { return false; }
  virtual bool IsCardSetClaimed(int32_t /*setId*/) const { return false; }
  virtual std::string MaskDirtyWords(const std::string& text, const std::string& /*upper*/) const {
    return text;
  }
  // The stage controller keeps the pet backpack lists (sub-code 29 the first, 28 the second)
  // and the pet life-skill text for the server's answers.
  virtual void KeepPetBankList(uint8_t /*sub*/, const std::string& /*data*/) {}
  virtual void FillQuickSlots(uint16_t /*id*/, int32_t /*count*/) {}
  // ---- The own role and character ----
  virtual ChatRole OwnRoleState() const { return {}; }
  // Hands an event on; true when the target took it.
  virtual bool Forward(InputTarget /*target*/, const KitInput& /*input*/) { return false; }
  // The login's connection attempt or answer is no longer awaited.
  virtual void EndWaiting() {}
};
