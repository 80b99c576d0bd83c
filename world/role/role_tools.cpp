// Tools in the hand and the automatic work on the map: a tool waits for a click on a work spot,
// a target item for a click on an NPC; the work repeats while the role holds the items. Every
// refusal gives the piece back (its in-hand state cleared).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "base/globals.h"
#include "base/item_numbers.h"
#include "gfx/mouse_over.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The state handed to ClearItemStateById must match the one the piece is in: GiveToolBack passes
// 17 for advanced skill tools and 4 for others, and a target item uses 4.
constexpr uint8_t kToolInHand = 4, kAdvancedToolInHand = 17;
constexpr uint8_t kWorkingAtSpot = 5, kWorkingTrainMode = 2;
// The clicks decide by cursor shape. For a tool, 20 gives it back, 21 starts the work and other
// shapes do nothing; for a target item, only 24 goes on.
constexpr int32_t kToolIdle = 20, kToolOverSpot = 21, kToolWorking = 22, kTargetIdle = 23,
                  kTargetOverNpc = 24;
constexpr int32_t kHoeSpotGroup = 4;

constexpr uint16_t kKind1[] = {45010, 45023, 45035, 45039}, kKind2[] = {45011, 45012, 45024},
                   kKind3[] = {45009, 45022}, kKind4[] = {45006, 45020}, kKind5[] = {45008},
                   kKind6[] = {45007, 45021, 45034, 45038}, kKind7[] = {45013, 45025},
                   kKind9[] = {45014, 45015, 45026, 45027, 45036, 45040},
                   kKind10[] = {45001, 45002, 45018, 45033, 45037},
                   kKind11[] = {45003, 45004, 45019}, kKind201[] = {45403, 45423},
                   kKind206[] = {45401, 45421}, kKind209[] = {45408, 45428},
                   kKind210[] = {45405, 45425};

struct ToolKindRow {
  uint8_t kind;
  std::span<const uint16_t> ids;
};
// No row may use kind 0, which ToolKindOf returns for an id in no list. The advanced hoe 45214 is
// such an id, although WorkKindOf gives it work kind 1.
constexpr ToolKindRow kToolKinds[] = {
    {1, kKind1},     {2, kKind2},     {3, kKind3},     {4, kKind4},    {5, kKind5},
    {6, kKind6},     {7, kKind7},     {9, kKind9},     {10, kKind10},  {11, kKind11},
    {201, kKind201}, {206, kKind206}, {209, kKind209}, {210, kKind210}};

// The ids are compared as 32-bit numbers, so one above 65535 matches nothing instead of wrapping:
// 110537 is not taken for 45001.
bool Among(std::span<const uint16_t> ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

uint8_t ToolKindOf(int32_t id) {
  for (const ToolKindRow& row : kToolKinds) {
    if (Among(row.ids, id)) return row.kind;
  }
  return 0;
}

// The automatic-work kind a tool starts: 1 hoes, 2-4 the others; 0 for tools outside the table.
constexpr uint16_t kWork1[] = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428},
                   kWork2[] = {45001, 45002, 45018, 45033, 45037, 45405, 45425},
                   kWork3[] = {45007, 45021, 45034, 45038, 45401, 45421},
                   kWork4[] = {45010, 45023, 45035, 45039, 45403, 45423};

uint8_t WorkKindOf(int32_t id) {
  if (Among(kWork1, id)) return 1;
  if (Among(kWork2, id)) return 2;
  if (Among(kWork3, id)) return 3;
  if (Among(kWork4, id)) return 4;
  return 0;
}

// Hoes that ask the advanced-skill work mode first. Mode 2 takes only the first advanced hoes;
// mode 3 takes no hoe, and an advanced hoe tried in it puts the mode back to 1.
constexpr uint16_t kModeHoes[] = {45014, 45026, 45214, 45269, 45321, 45408, 45428};
constexpr uint16_t kMode2Hoes[] = {45214, 45269, 45321},
                   kModeResetHoes[] = {45214, 45269, 45321, 45408, 45428};

// The tools whose id becomes the second automatic-work item of a kind-2 cycle.
constexpr uint16_t kCycleTools[] = {45001, 45002, 45007, 45010, 45014, 45018, 45021,
                                    45023, 45026, 45033, 45034, 45035, 45036, 45037,
                                    45038, 45039, 45040, 45214, 45269, 45321, 45401,
                                    45403, 45405, 45408, 45421, 45423, 45425, 45428};

// Composition recipe groups by target item.
int32_t RecipeGroupOf(int32_t item) {
  switch (item) {
    case 45013:
    case 45025:
      return 41001;
    case 45003:
    case 45004:
    case 45019:
      return 41010;
    case 45009:
    case 45022:
      return 41011;
    case 45012:
      return 41037;
    default:
      return 0;
  }
}

void ToolNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t CursorKind() {
  return Cursor ? Cursor->Kind : 0;
}

void SetCursorKind(int32_t kind) {
  if (Cursor) Cursor->SetCursorKind(kind);
}

bool NormalScene() {
  return SceneCtrl && SceneCtrl->sceneMode == 0;
}

// The map point under the mouse.
int32_t MouseMapX() {
  // Example: with the mouse at 300 and the view at 1200 the map point is 1500. Without a map
  // controller the screen position itself is returned.
  return MouseX + (MapCtrl ? MapCtrl->ViewX : 0);
}
int32_t MouseMapY() {
  return MouseY + (MapCtrl ? MapCtrl->ViewY : 0);
}

}  // namespace

bool Twb_Role::IsAdvancedSkillTool(int32_t id) {
  return InRanges(kAdvancedSkillTools, id);
}

// Kind and id are set as a pair: 45014 gives 9 and 45014, while 45214 gives 0 and 0. Code that
// needs the tool whatever its kind reads heldItemId instead.
void Twb_Role::SetToolKind(int32_t id) {
  toolKind = ToolKindOf(id);
  toolItemId = toolKind != 0 ? uint16_t(id) : 0;
}

// Works from the three held fields, so they must describe the tool in hand when this is called.
void Twb_Role::GiveToolBack() {
  ClearItemStateById(uint16_t(heldItemId), heldItemValue, heldItemVariant,
                     IsAdvancedSkillTool(heldItemId) ? kAdvancedToolInHand : kToolInHand);
}

// The value is kept signed and cast back here: 40000 is stored as -25536 and becomes 40000 again,
// so the piece is still matched.
void Twb_Role::GiveTargetItemBack() {
  ClearItemStateById(uint16_t(targetItemId), uint16_t(targetItemValue), targetItemVariant,
                     kToolInHand);
}

// Shared by a fresh use and by StartAutoWork, which keeps the click handler already installed. It
// leaves the cursor idle, so a caller that wants to work at once must set the shape afterwards.
void Twb_Role::ResumeToolUse(int32_t id, uint16_t value, uint8_t variant) {
  SetToolKind(id);
  heldItemId = id;
  heldItemValue = value;
  heldItemVariant = variant;
  SetCursorKind(kToolIdle);
  Reach<ScenePort>().SetGroundDrawerWorkFlag();
}

// The handler captures this role, which must therefore outlive the pick. Without a cursor the tool
// is recorded but no click handler is installed.
void Twb_Role::BeginToolUse(int32_t id, uint16_t value, uint8_t variant) {
  if (Cursor) Cursor->LoadToolCursors(uint16_t(id));
  ResumeToolUse(id, value, variant);
  if (Cursor) Cursor->BeginTargetPick([this](int32_t, TShiftState) { ToolClick(); });
}

void Twb_Role::BeginItemTarget(int32_t id, uint16_t value, uint8_t variant) {
  targetItemId = id;
  targetItemValue = int16_t(value);
  targetItemVariant = variant;
  if (Cursor) Cursor->LoadItemCursors(uint16_t(id));
  SetCursorKind(kTargetIdle);
  if (Cursor) Cursor->BeginTargetPick([this](int32_t, TShiftState) { ItemTargetClick(); });
}

void Twb_Role::CancelToolUse() {
  GiveToolBack();
  toolKind = 0;
}

void Twb_Role::CancelItemTarget() {
  GiveTargetItemBack();
}

// True means the notice was shown and the click is used up. Hoes outside kModeHoes, and points
// with no spot of group 4, pass without the work mode being read.
bool Twb_Role::HoeRefused(int32_t x, int32_t y) {
  if (!Among(kModeHoes, heldItemId) || Reach<HousingPort>().FindWorkAreaSpot(x, y, kHoeSpotGroup) <= 0) {
    return false;
  }
  const int32_t mode = Reach<SkillsPort>().WorkMode();
  // The local mode keeps the value read before the reset, so this click is still refused; a later
  // one reads the mode afresh.
  if (mode == 3 && Among(kModeResetHoes, heldItemId)) Reach<SkillsPort>().SetWorkMode(1);
  // Example: mode 2 lets 45214 through and refuses 45408. Mode 3 refuses both and resets the mode,
  // but refuses 45014 without resetting it.
  if (mode == 3 || (mode == 2 && !Among(kMode2Hoes, heldItemId))) {
    ToolNotice("锄头工具不符");
    return true;
  }
  return false;
}

void Twb_Role::ToolClick() {
  if (MouseOver && Reach<HousingPort>().IsItemNpc(MouseOver)) return;
  const int32_t x = MouseMapX(), y = MouseMapY();
  if (HoeRefused(x, y)) return;
  if (!NormalScene()) return GiveToolBack();
  const int32_t shape = CursorKind();
  if (shape == kToolIdle) {
    GiveToolBack();
    workKind = 0;
    return;
  }
  if (shape != kToolOverSpot) return;
  const Twb_Man* own = GetOwnMan();
  // A boat trip waives the reach test; otherwise a missing own man counts as too far. Reach is
  // tested with the screen position, while StartWorkAt takes the map point.
  if (!Reach<SeaPort>().BoatTripUnderWay() &&
      !(own && own->InItemReach(uint16_t(heldItemId), MouseX, MouseY))) {
    ToolNotice("距离太远，无法工作");
    workKind = 0;
    GiveToolBack();
    return;
  }
  if (workKind == kWorkingAtSpot) return;
  if (!Reach<HousingPort>().StartWorkAt(x, y, uint16_t(heldItemId), heldItemValue, heldItemVariant)) {
    GiveToolBack();
    workKind = 0;
    return;
  }
  // An advanced tool does not enter the working state. It is only remembered as the first
  // automatic item, which StartAutoWork(1) later takes in hand.
  if (IsAdvancedSkillTool(heldItemId)) {
    autoWorkItem1 = uint16_t(heldItemId);
    Reach<ShellPort>().KeepPendingAdvancedTool(heldItemId);
    return;
  }
  workKind = kWorkingAtSpot;
  SetCursorKind(kToolWorking);
  // A tool without a work kind leaves workState as it was.
  if (const uint8_t kind = WorkKindOf(heldItemId); kind != 0) workState = kind;
  // The spot, facing and value are saved because later rounds have no click to take them from.
  // They must be set before KeepPendingWork below copies them.
  workX = uint16_t(x);
  workY = uint16_t(y);
  workFacing = Reach<ScenePort>().DrawerFacing();
  workValue = Reach<ScenePort>().DrawerValue();
  trainMode = kWorkingTrainMode;
  Reach<ShellPort>().KeepPendingWork(
      {workState, workX, workY, workFacing, workValue, trainMode, heldItemId});
  ToolNotice("自动做技能启动");
}

void Twb_Role::ItemTargetClick() {
  if (CursorKind() != kTargetOverNpc) return GiveTargetItemBack();
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->InToolReach(uint16_t(targetItemId), MouseX, MouseY)) {
    GiveTargetItemBack();
    ToolNotice("距离太远，无法合成物品");
    return;
  }
  const bool overNpc =
      MouseOver && Reach<ScenePort>().SceneObjectKindOf(MouseOver) == SceneObjectKind::kNpc;
  const int32_t npc = overNpc ? Reach<MenPort>().NpcNumber(MouseOver) : 0;
  // These two items open the category list at the three NPCs; anywhere else they fall through to
  // recipe group 41001.
  if ((targetItemId == 45013 || targetItemId == 45025) &&
      (npc == 41002 || npc == 41008 || npc == 41026)) {
    Reach<ItemsPort>().ShowComposeCategories(41002);
    return;
  }
  if (const int32_t group = RecipeGroupOf(targetItemId); group != 0) {
    Reach<ItemsPort>().ShowComposeRecipes(group);
  }
}

// Cycle 1 swaps the held tool for the first automatic item, cycle 2 goes back to the second. True
// means a tool was found and tried, even if the work itself did not start.
bool Twb_Role::StartAutoWork(int32_t cycle) {
  if (workState < 1 || workState > 4) return false;
  if (cycle == 1) {
    // Must come before ResumeToolUse, which overwrites heldItemId.
    autoWorkItem2 = uint16_t(heldItemId);
    uint16_t value = 0;
    uint8_t variant = 0;
    // Passing false ends the work without trying another cycle, so the two methods cannot call
    // each other endlessly.
    if (!FindToolSlot(autoWorkItem1, value, variant)) {
      StopAutoWork(false);
      return false;
    }
    ResumeToolUse(autoWorkItem1, value, variant);
  } else if (cycle == 2) {
    // A held item outside the list, such as an advanced tool not named there, keeps the second
    // item remembered earlier.
    if (Among(kCycleTools, heldItemId)) autoWorkItem2 = uint16_t(heldItemId);
    uint16_t value = 0;
    uint8_t variant = 0;
    if (!FindToolSlot(autoWorkItem2, value, variant)) {
      StopAutoWork(false);
      return false;
    }
    // ContinueAutoWork does nothing while this is 5, so the previous work must be cleared first.
    workKind = 0;
    ResumeToolUse(autoWorkItem2, value, variant);
  } else {
    return false;
  }
  Reach<ScenePort>().SetDrawerFacing(workFacing);
  // ResumeToolUse has just set the idle shape, which ContinueAutoWork would answer by giving the
  // tool back.
  SetCursorKind(kToolOverSpot);
  ContinueAutoWork();
  return true;
}

// Repeats the work at the saved spot without a reach test. It also runs in scene mode 3, where
// ToolClick would give the tool back.
void Twb_Role::ContinueAutoWork() {
  if (!SceneCtrl || (SceneCtrl->sceneMode != 0 && SceneCtrl->sceneMode != 3)) {
    return GiveToolBack();
  }
  const int32_t shape = CursorKind();
  if (shape == kToolOverSpot) {
    if (workKind == kWorkingAtSpot) return;
    if (Reach<HousingPort>().StartWorkAt(workX, workY, uint16_t(heldItemId), heldItemValue,
                                         heldItemVariant)) {
      // An advanced tool keeps its shape and workKind, as in ToolClick.
      if (!IsAdvancedSkillTool(heldItemId)) {
        SetCursorKind(kToolWorking);
        workKind = kWorkingAtSpot;
      }
    } else {
      GiveToolBack();
      workKind = 0;
    }
  } else if (shape == kToolIdle) {
    GiveToolBack();
    workKind = 0;
  }
}

// With goOn the next round is tried first: work kind 1 needs both automatic items in the bag,
// kinds 2 to 4 only the held one. If they have run out, or goOn is false, everything below is
// reset.
void Twb_Role::StopAutoWork(bool goOn) {
  if (workState != 0) {
    if (!goOn) {
      ToolNotice("取消自动");
    } else if (workState == 1) {
      if (autoWorkItem1 != 0 && CountItemById(autoWorkItem1) > 0) {
        if (autoWorkItem2 != 0 && CountItemById(autoWorkItem2) > 0) {
          StartAutoWork(1);
          return;
        }
        ToolNotice("取消自动");
      }
    } else if (heldItemId != 0 && CountItemById(uint16_t(heldItemId)) > 0) {
      StartAutoWork(2);
      return;
    }
  }
  workState = 0;
  workX = workY = 0;
  autoWorkItem1 = autoWorkItem2 = 0;
  workValue = 0;
  trainMode = 0;
  Reach<ShellPort>().ClearPendingAction();
  toolKind = 0;
  // The command is cleared before sending, so a second stop sends nothing more.
  if (Cursor && (Cursor->CommandKind == 1 || Cursor->CommandKind == 2)) {
    Cursor->CommandKind = 0;
    SendHeldItemAction(3);
  }
}
