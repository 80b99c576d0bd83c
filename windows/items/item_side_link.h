// What the system buttons, the inventory window and the item pictures read of, and tell to,
// the parts of the game above windows/ (the own character, the battle, the chat line, the item
// pop-up) and those not built yet (the martial-art and character windows, the command panel,
// item use from the quick-use bar, the item action menu, the waist pouch moves, bag sorting, the
// advanced-skill controller, the quiz, shark-race and zone-work windows).
//
// The game installs its implementation in ItemSideLink; until it does (and in tests that
// install nothing) the defaults below stand for "none of them exists": no window, no state
// set, nothing done.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class Twb_GrBasic;

// The windows of the system buttons beside the inventory.
enum class SysWindow : uint8_t {
  kMartialArts,    // button 0
  kSheet,          // button 1
  kMerchantSheet,  // button 1, for merchants
  kCommandPanel,   // button 3
  kSystemMenu,     // button 4
};

// The own character and role as the item side tests them.
struct ItemSideStates {
  uint8_t roleKind = 0;  // the own character's role kind; 11-18 and 138-145 are merchants
  bool blocking = false;
  bool onHorse = false;
  bool inCarriage = false;
  bool sailing = false;
  bool onShip = false;
  bool quizFlag = false;    // the quiz event holds the role
  bool quizWindow = false;  // the quiz event's window exists
  uint8_t lowStates = 0;    // the own character's six low state bits
  bool dropLocked = false;  // the stage controller's drop lock (set by the activity message)
  bool matchRunning = false;
};

class ItemSideGameLink {
 public:
  virtual ~ItemSideGameLink() = default;

  virtual ItemSideStates States() const { return {}; }

  // ---- The system buttons' windows ----
  virtual Twb_GrBasic* SystemWindow(SysWindow /*which*/) const { return nullptr; }
  // What a window rebuilds before it shows: the martial-art lists, a character sheet's values.
  virtual void Refresh(SysWindow /*which*/) {}
  // The character sheet's page flag, cleared whenever a button opens or hides the sheet.
  virtual void ClearSheetPage() {}
  // The command panel's inventory flag.
  virtual bool InventoryAllowed() const { return true; }
  virtual bool AdvancedWorkRunning() const { return false; }
  virtual bool ZoneWorkWindowExists() const { return false; }

  // ---- The chat line ----
  // Whether the chat input line takes one more item link (it holds at most five).
  virtual bool ChatTakesItemLink() const { return false; }
  // Inserts a link (the byte 0 and the piece's five bytes) at the chat input line's caret.
  virtual void InsertChatItemLink(const std::string& /*run*/) {}

  // ---- Item actions of later parts ----
  // The item action menu, opened with its text: the item's name, "#@#" and the offered range;
  // false when one is already open.
  virtual bool OpenItemActionMenu(const std::string& /*text*/) { return false; }
  // Item use by the right button on a quick-use slot.
  virtual void UseQuickSlot(int32_t /*slot*/) {}
  // The waist pouch: a bag piece put into a row, a row taken back into the bags.
  virtual void PutInPocket(int32_t /*row*/, int32_t /*bag*/, int32_t /*slot*/) {}
  virtual void TakeFromPocket(int32_t /*row*/) {}
  // Drops a bag piece to the ground.
  virtual void DropBagItem(int32_t /*bag*/, int32_t /*slot*/) {}
  virtual void SortBags() {}
  // The close button cancels the battle's pending command.
  virtual void CancelBattleCommand() {}
  // The command panel's target pick that a summons item starts, carrying the item id.
  virtual void BeginSummonsPick(uint16_t /*id*/) {}
  // Opens the maze map window.
  virtual void ShowMazeMap() {}

  // ---- What the inventory window draws and tests ----
  // The quick-use slot (0..7) whose picture the widget is; -1 for any other widget.
  virtual int32_t QuickSlotOf(const Twb_GrBasic* /*widget*/) const { return -1; }
  // The advanced-skill controller's figures panel over the window.
  virtual void DrawFiguresPanel(int32_t /*left*/, int32_t /*top*/, bool /*pouchButton*/,
                                int32_t /*layout*/) {}
  virtual bool IsJailMap(uint16_t /*map*/) const { return false; }
  // The items lying on the ground of the map.
  virtual int32_t GroundItemCount() const { return 0; }
  // A placed map object keeps the own character's spot clear (no dropping there).
  virtual bool SpotKeptClear() const { return false; }
  // The control bar's training block: its reason, empty when training is allowed.
  virtual std::string TrainingBlock() const { return {}; }
};

inline Global<ItemSideGameLink> ItemSideLink;

// The installed link, or the defaults when none is installed.
ItemSideGameLink& ItemSide();

// The scene controller's scene number and kind (0 normal map, 1 scene map, ...); 0 without a
// scene.
uint16_t SceneNumber();
int32_t SceneKind();
