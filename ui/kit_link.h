// What the widget kit asks of the subsystems beside and above it.
//
// The message log, the command panel, the practice window, the amusement hall and the item
// windows live in folders above ui/, which ui/ must not include. They reach the kit through this
// one interface: the game installs its implementation in KitLink; until it does (and in tests
// that install nothing) the defaults below stand for "none of them exists".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/walk_kind.h"

class Twb_Form;
class Twb_GrBasic;

// The stage controller as the input routing reads it.
struct KitStage {
  bool exists = false;
  int32_t stage = 0;          // 0 intro, 1 login, 2 role selection, 3 in game, 4 exit
  bool serverSwitch = false;  // moving to another server: all input is ignored
  bool walkLock = false;
};

// The scene controller and the map view.
struct KitScene {
  bool exists = false;
  int32_t mode = 0;  // 0 normal map ... 12 sea-zone editing
  uint16_t map = 0;
  // The three interaction locks or a running scripted event: NPC and horse clicks fall through.
  bool interactionLocked = false;
  // Any lock flag of the scene (the three interaction locks or the ground walk's own): ground
  // clicks do not walk.
  bool walkLocked = false;
  bool workPick = false;
  int32_t viewX = 0, viewY = 0;  // the map pixel at the view's top-left corner
};

// The own role and the own character.
struct KitRole {
  uint16_t coma = 0, paralysis = 0, sealedPoints = 0;
  int32_t busy = 0;
  bool waitsForAnswer = false;
  bool aboardShip = false;
  bool riding = false;
  int32_t workState = 0;
  int32_t workKind = 0;
  uint16_t workTool = 0;
  uint16_t targetItem = 0;
  int32_t ownManState = 0;      // the own character's state value
  bool refusesTargets = false;  // the own character takes no new walk target
  bool racing = false, raceFinished = false;
  int32_t ownId = 0;     // the own character's id
  int32_t x = 0, y = 0;  // the own character's map position
};

// The thing of the scene under the mouse, as the routing tells them apart.
enum class SceneObjectKind : uint8_t {
  kUnknown,
  kGroundItem,
  kBody,
  kNpc,
  kCarriage,
  kPet,
  kHorse,
  kMan,
  kHqObject,
  kHomeObject,
  kCart,
  kRiddleLantern,
  kWishLantern,
  kShip,
  kMapObject,  // a placed map object
  kSeaFacility,
  kChild,
  kMonster,  // a roaming monster
};

// Parts of the game that take input on their own.
enum class InputTarget : uint8_t {
  kPlayAssistant,  // takes a key when it is one of its hot keys
  kMiniGame,
  kDice,
  kDemoWindow,
  kBattleWidgets,
  kBattleScreen,
  kBattleHotKey,  // Alt or Ctrl with a function key in battle
  kShipBuilding,
  kShipHold,
  kLightBuilder,
  kHqEditor,
  kHomeEditor,
  kHqWorkWindow,
  kHomeWorkWindow,
  kSeaZoneEditor,
  kSeaBaseWindow,
  kSailingPanel,    // takes a key when it holds the focus
  kControlBarRows,  // Ctrl with the page or arrow keys
};

enum class InputKind : uint8_t { kMouseDown, kMouseUp, kMouseMove, kDblClick, kKeyDown, kKeyUp };

struct KitInput {
  InputKind kind = InputKind::kMouseDown;
  int32_t button = 0;
  uint8_t shift = 0;
  int32_t x = 0, y = 0;
  uint16_t key = 0;
};

// Windows of other subsystems that the kit's routing and cursor look at.
enum class GameWindow : uint8_t {
  kControlBar,
  kChatEditor,  // the control bar's chat line
  kMessageLog,
  kWhisperPartners,
  kMapWindow,
  kSmallMap,
  kMazeMap,
  kPracticeWindow,
  kPracticeExemptButton,  // the control-bar button the practice window lets through
  kSecondChooser,
  kCampChooser,
  kSailingPanel,
  kStoveWindow,
  kDemoWindow,
  kSystemButton1,  // ... kSystemButton1 + 4
};

// What kind of window holds the manager's pop-up slot.
enum class PopupKind : uint8_t {
  kPlain,
  kListText,    // the list-and-text window's or the crew allotment window's pop-up
  kSelectForm,  // a B-unit selection pop-up
  kRankPop,     // the famous-family ranking pop-up
};

// Windows the kit setup asks the game to create; the game keeps each in its own global.
enum class SetupWindow : uint8_t { kSelectionList, kFriendInput, kTableGamesSelect };

// The game-master id sets that gate the hot keys.
enum class GmSet : uint8_t {
  kRepeat,
  kWindow,
  kDisplay,
  kJump,
  kHeadquarters,
  kScreenshotFolder,
};

// One of the control bar's fourteen shortcut buttons (0..13) or its two extra buttons (14, 15).
struct KitShortcut {
  Twb_GrBasic* button = nullptr;
  int32_t value = 0;
};

// One record of a bag as the item grids copy it (the own role's 11-byte records, the child's
// 6-byte ones): its key fields.
struct KitBagItem {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t extra = 0;
  uint8_t state = 0;
};

// A slot of the own role's medicine box.
struct KitItemCount {
  uint16_t item = 0;
  uint16_t count = 0;
};

// A record of the NPC table as the battle talk panel shows it.
struct KitNpc {
  std::string name;
  uint16_t portrait = 0;  // 0 none: the figure of its look is drawn instead
  uint16_t look = 0;
};

// A known player as the list windows show them.
struct KitPlayer {
  int32_t id = 0;
  std::string name;
  std::string rankTitle;  // the note string shown as the rank title
};

class KitGameLink {
 public:
  virtual ~KitGameLink() = default;

  // The message log's overlay, drawn over the windows in every frame while the log exists.
  virtual void DrawNoteOverlay() {}

  // Run when a window is made modal: while the shared OK/cancel box holds a non-zero number
  // equal to the command panel's current command, a new modal window other than the message box
  // and the amusement hall's window and pop-up menu closes the open practice window.
  virtual void ApplyPracticeRule(const Twb_Form* /*newModal*/) {}

  // Whether a widget held with the right button drags an item icon that the manager draws at
  // the mouse: the shortcut-bar, inventory and equipment pictures.
  virtual bool DragsItemIcon(const Twb_GrBasic* /*source*/) const { return false; }

  // The cursor: whether it carries something, and carrying an item icon. The defaults reach
  // the kit's cursor.
  virtual bool CursorCarries() const;
  virtual void SetCursorCarrying(bool carrying);

  // ---- What the routing, the cursor and the dialogs read ----
  virtual KitStage Stage() const { return {}; }
  virtual KitScene Scene() const { return {}; }
  virtual KitRole Role() const { return {}; }
  virtual bool BattleRunning() const { return false; }
  virtual bool BattleMenuActive() const { return false; }
  virtual bool GameMaster() const { return false; }
  virtual bool OwnIdIn(GmSet /*set*/) const { return false; }
  virtual SceneObjectKind SceneObjectKindOf(const void* /*object*/) const {
    return SceneObjectKind::kUnknown;
  }
  // The player id of a scene object of kind kMan.
  virtual int32_t ManPlayerId(const void* /*man*/) const { return 0; }
  virtual Twb_GrBasic* Window(GameWindow /*which*/) const { return nullptr; }
  virtual KitShortcut Shortcut(int32_t /*index*/) const { return {}; }
  virtual PopupKind PopupKindOf(const Twb_GrBasic* /*popup*/) const { return PopupKind::kPlain; }
  // The scroll-up, scroll-down and thumb buttons of a list-and-text or crew pop-up.
  virtual std::array<Twb_GrBasic*, 3> PopupButtons(const Twb_GrBasic* /*popup*/) const {
    return {};
  }
  // The famous-family battle window: its chosen camp (1..3, 0 none or no window) and its three
  // camp buttons.
  virtual int32_t FamousFightCamp(std::array<Twb_GrBasic*, 3>& /*buttons*/) const { return 0; }
  // Whether a window closes itself instead of through its close button (the selection list and
  // the martial-art study window).
  virtual bool ClosesItself(const Twb_GrBasic* /*window*/) const { return false; }
  // The per-role setting that lets the arrow keys scroll the map.
  virtual bool KeyboardScrollSetting() const { return false; }
  // The connection: whether it works on its secondary socket, and the connected address.
  virtual bool UsesSecondarySocket() const { return false; }
  virtual std::string ConnectedAddress() const { return {}; }

  // ---- What they tell ----
  virtual void LeaveStage() {}
  virtual void SetAltF4Flag() {}
  virtual void AddNotice(const std::string& /*text*/, int32_t /*colour*/) {}
  // Hands a whole message to the connection's send entry.
  virtual void SendRaw(const std::string& /*message*/) {}
  // Hands an event on; true when the target took it.
  virtual bool Forward(InputTarget /*target*/, const KitInput& /*input*/) { return false; }
  virtual Twb_Form* CreateSetupWindow(SetupWindow /*which*/) { return nullptr; }

  // Scene objects under the mouse.
  virtual void PickUp(void* /*object*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void Drop(void* /*object*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual int32_t NpcNumber(const void* /*object*/) const { return 0; }
  virtual void SelectNpc(void* /*npc*/) {}
  virtual void ChampionNpcClick(int32_t /*npcNumber*/) {}
  // The click of a carriage, pet, placed object, cart, lantern, ship or sea facility.
  virtual void ClickObject(void* /*object*/) {}
  // A cart refuses the click while the own character holds a pending target that is not ready
  // and the cart is not boarding.
  virtual bool CartTakesClick(const void* /*cart*/) const { return true; }
  virtual void ToggleHoveredHorseRiding() {}
  // Another character clicked: the talk target and the horse command.
  virtual void ManClicked(void* /*man*/) {}
  virtual void RightClickObject(void* /*object*/) {}
  virtual void DoubleClickObject(void* /*object*/) {}
  virtual void WalkTo(WalkKind /*kind*/, int32_t /*x*/, int32_t /*y*/) {}
  // The housing handler's look at a click on the home maps; true when it used the click.
  virtual bool HomeClick(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) { return false; }
  virtual void StopOwnMan() {}

  // Work and advanced skills.
  // Ends the role's work: work state 0, quick slot refilled, ground drawer and selection list
  // cleared, work areas stopped, automatic work ended.
  virtual void EndWork() {}
  virtual bool AdvancedSkillAwaitsTarget() const { return false; }
  virtual bool HasAdvancedSkill() const { return false; }
  // Completes the pending advanced-skill action at the role's work spot and tool; its work mode
  // becomes 1 and the scene's work pick ends.
  virtual void CompleteAdvancedSkill() {}
  virtual void ClearAdvancedSkillPending() {}
  virtual bool AdvancedSkillHasEnergy() const { return false; }
  // Finds a work spot for the role's tool and stores it in the role.
  virtual bool FindRoleWorkSpot() { return false; }
  // Action 1 start, 2 continue, 3 stop.
  virtual void SendAdvancedWork(uint8_t /*action*/) {}
  virtual void SetWorkPick(bool /*on*/, uint32_t /*startTime*/) {}
  virtual void ClearRoleWorkFlag() {}
  virtual void FinishSceneEffect() {}
  // The alchemy stove in cursor kind 89: interrupts a running composition; true when it did.
  virtual bool InterruptStove() { return false; }
  virtual void ClearStovePending() {}

  // The command panel, the role's quick slots and the other things a cursor command ends in.
  virtual void UseFireworkItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {}
  virtual void ClearSailingFireFlag() {}
  virtual void FireCannon(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // The safe rectangle of a map (maps 9801, 9804, 9812, 9813 and 9823).
  virtual bool SafeZone(uint16_t /*map*/, int32_t& /*left*/, int32_t& /*top*/, int32_t& /*right*/,
                        int32_t& /*bottom*/) const {
    return false;
  }
  virtual void UseMapObject(void* /*object*/) {}
  virtual void ThrowAmmunition(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // Whether the command panel finds an item of the group; when not, its refusal runs.
  virtual bool CommandPanelFindsGroup(int32_t /*group*/) { return true; }
  virtual void CommandPanelPick(int32_t /*which*/, int32_t /*button*/, uint8_t /*shift*/) {}
  virtual void ClearGroundDrawerFlags(bool /*all*/) {}
  virtual void SetGroundDrawerWorkFlag() {}
  // Cursor kinds 70 and 71 on another character: its item effect, the quick slot cleared and
  // the item removed; false when the object is no other character.
  virtual bool UseItemOnMan(void* /*object*/, int32_t /*kind*/, uint16_t /*item*/) { return false; }
  virtual void ClearPendingAction() {}
  virtual void FillQuickSlot(uint8_t /*slot*/) {}
  virtual bool QuickSlotInUse(uint8_t /*slot*/) const { return false; }
  // Whether the quick slot's entry carries the per-role page value; EmptyQuickSlot empties it.
  virtual bool QuickSlotHoldsPageValue(uint8_t /*slot*/) const { return false; }
  virtual void EmptyQuickSlot(uint8_t /*slot*/) {}
  virtual void SetToolKindFromTool() {}
  virtual bool SelectionListPending() const { return false; }
  virtual void StopToolUse() {}
  virtual void StopItemTargeting() {}
  virtual bool RoleCanUseTargetItem() const { return false; }
  virtual void ShowShipInvitation() {}
  virtual void CombineSkillInviteAnswer(bool /*confirmed*/, int32_t /*number*/) {}
  virtual void SendGunCommand(uint8_t /*sub*/) {}
  virtual void SendServiceRequest(uint8_t /*code*/, int32_t /*value*/) {}
  virtual void SendGameTableCommand(uint8_t /*sub*/) {}
  virtual void HideItemWindow() {}
  virtual bool PracticeWindowIdle() const { return false; }
  virtual void PressPracticeWindow() {}
  virtual void SetPracticeBusy() {}
  virtual bool ChooserBusy() const { return false; }
  virtual void ClearChooserBusy() {}
  // The second composition chooser's next step, the pending bag slot set to state 3 first.
  virtual void ChooserNextStep() {}
  // Takes the command panel's pending value, leaving 0.
  virtual int32_t CommandPanelPendingValue() { return 0; }

  // The hot keys.
  virtual void EscapeToggles() {}
  virtual void StepNoteMode() {}
  virtual void ClearMessageLog() {}
  virtual void ResetMapPage() {}
  virtual void SetControlBarCtrl(bool /*held*/) {}
  virtual void SetKeyboardScroll(int32_t /*direction*/) {}
  // Alt+J: the role holds one of the leap items or enough inner power.
  virtual bool RoleCanLeap() const { return false; }
  virtual void SetMovementFlag() {}
  virtual int32_t GmWindowTarget() const { return 0; }
  virtual void GmCommand(int32_t /*target*/, uint8_t /*command*/) {}
  virtual void ShowGmWindow() {}
  virtual void GmToggleDisplay() {}
  virtual void GmJump(const std::string& /*answer*/) {}
  virtual void GmRunEvent(int32_t /*number*/) {}
  virtual void ReloadSettings() {}
  virtual void ToggleAssistant() {}
  virtual void SetHqRequestFlag() {}
  virtual void SendGmItemCommand(int32_t /*target*/, uint8_t /*function*/, int32_t /*value*/) {}
  virtual void GmWatchBattle() {}
  virtual void GmToggleInvisibility() {}
  // The battle being fought: its kind and number.
  virtual int32_t BattleKind() const { return 0; }
  virtual int32_t BattleNumber() const { return 0; }
  // The snapshot record written beside a screenshot (kind 2 in battle, else 1).
  virtual void RecordSnapshot(const std::string& /*file*/, int32_t /*kind*/) {}

  // ---- The item grids ----
  // The used records of the own role's bag 1..4 (at most 515).
  virtual std::vector<KitBagItem> RoleBag(int32_t /*bag*/) const { return {}; }
  // All 310 records of the own child's bag 1..4, used ones from the start; none without a child.
  virtual std::vector<KitBagItem> ChildBag(int32_t /*bag*/) const { return {}; }
  // The own role's bag (1..4) that keeps items of an item kind; 0 for none.
  virtual int32_t BagOfItemKind(uint8_t /*kind*/) const { return 0; }
  // The special-gear kind of an item id by the fixed id lists; -1 for every other id.
  virtual int32_t SpecialGearKind(uint16_t /*id*/) const { return -1; }
  // Fills and shows the item information pop-up for a piece (its id, 16-bit value and count
  // byte) centred on a screen position; price -1 leaves the item's own price rules. And hides it.
  virtual void ShowItemInfo(uint16_t /*item*/, uint16_t /*value*/, int32_t /*price*/, int32_t /*x*/,
                            int32_t /*y*/, uint8_t /*count*/) {}
  virtual void HideItemInfo() {}

  // ---- The list and text-input windows ----
  // The names of the used organisation slots up to the highest one, in slot order.
  virtual std::vector<std::string> OrganisationNames() const { return {}; }
  // The own role's friend names.
  virtual std::vector<std::string> FriendNames() const { return {}; }
  // The names of the players among the characters in view around the own character.
  virtual std::vector<std::string> NearbyPlayerNames() const { return {}; }
  // The advanced-skill authorisation: its mode (1 authorise, 2 cancel) and its five names.
  virtual uint8_t AuthorisationMode() const { return 0; }
  virtual std::array<std::string, 5> AuthorisedNames() const { return {}; }
  // The sea-supply window's current editor number (-1 none) while the window exists, and its
  // commit of one editor's value.
  virtual int32_t* SeaSupplyCurrentEditor() { return nullptr; }
  virtual void SeaSupplyCommit(int32_t /*editor*/) {}
  // The known players, by name (ignoring case) and by id; false when not known.
  virtual bool FindPlayerByName(const std::string& /*name*/, KitPlayer& /*player*/) const {
    return false;
  }
  virtual bool FindPlayerById(int32_t /*id*/, KitPlayer& /*player*/) const { return false; }
  // Every player the client knows, for readers that look many names up at once.
  virtual std::vector<KitPlayer> KnownPlayers() const { return {}; }
  // The name of a ship equipment by its number.
  virtual std::string ShipEquipmentName(uint8_t /*number*/) const { return {}; }
  // Whether the own role may hand out its school's goods.
  virtual bool MayHandOutSchoolGoods() const { return false; }
  // The 65 slots of the own role's medicine box.
  virtual std::vector<KitItemCount> MedicineBox() const { return {}; }
  // The items of the per-role child purchase list, and the child's current load and item count.
  virtual std::vector<uint16_t> ChildPurchaseItems() const { return {}; }
  virtual void ChildLoad(int32_t& load, int32_t& items) const { load = items = 0; }
  // The command panel's pending list request (111 or 112 for the school lists, 1 to 4 for the
  // school name prompts, 0 none), and clearing it.
  virtual int32_t PendingListRequest() const { return 0; }
  virtual void ClearPendingListRequest() {}
  // The command panel's procedure for the answer to a school name prompt (request 1 to 4).
  virtual void AnswerNamePrompt(int32_t /*request*/, uint8_t /*ok*/, const std::string& /*name*/) {}
  // Whether any of the main window's four edition flags is set.
  virtual bool AnyEditionFlag() const { return false; }
  // The client settings' notices of the own character being killed, or (killer) killing.
  virtual std::vector<std::string> DeathNoticeTexts(bool /*killer*/) const { return {}; }

  // ---- The battle talk panel ----
  // The NPC table's record of an NPC number; false when the table has none.
  virtual bool NpcRecord(uint16_t /*number*/, KitNpc& /*npc*/) const { return false; }
};

inline Global<KitGameLink> KitLink;

// The installed link, or the defaults when none is installed.
KitGameLink& Kit();
