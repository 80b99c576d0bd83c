// The records the widget kit and the ports it asks pass between them: the stage, the scene and
// the map view, the own role, the thing under the mouse, players, NPCs and items as the input
// routing and the kit's windows read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/walk_kind.h"

class Twb_Form;
class Twb_GrBasic;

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
enum class SetupWindow : uint8_t { kSelectionList, kFriendInput };

// The game-master id sets that gate the hot keys.
enum class GmSet : uint8_t {
  kRepeat,
  kWindow,
  kDisplay,
  kJump,
  kHeadquarters,
  kScreenshotFolder,
};

// A game-master order as its sender keeps it in the window manager for the server's answer and
// the repeat key: the target and the command, with the jail order's days or the command's text.
struct GmOrder {
  int32_t target = 0;
  uint8_t command = 0;
  std::optional<uint8_t> days;
  std::optional<std::string> text;
};
