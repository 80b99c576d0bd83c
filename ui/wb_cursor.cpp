/*
 * Keeps the numbered cursor slots filled with files and decides which slot the mouse shows. Tick
 * advances the animation, ends a timed command that has run out and then, unless a command, pick
 * or carry holds the cursor, picks a shape from the widget or NPC under the mouse. A pick starts
 * with BeginTargetPick and ends in PickTarget, CancelPick or CancelCarry, where Kind selects the
 * action, so Kind must be read before it is reset to 0. LastKind remembers what RepeatLast can
 * resume. Counter is shared: a duration in milliseconds for timed commands, a step count in
 * PracticeTick.
 */
#include "ui/wb_cursor.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/file_log.h"
#include "base/item_numbers.h"
#include "gfx/item_pic_db.h"
#include "platform/files.h"
#include "ui/kit_clock.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"

namespace {

// The slots loaded at creation.
constexpr std::pair<int32_t, const char*> kFixedSlots[] = {
    {1, "18_02.ani"},  {2, "38_02.ani"},  {3, "22_02.ani"},  {4, "19_02.ani"},   {5, "21_02.ani"},
    {6, "24_02.ani"},  {7, "25_02.ani"},  {8, "26_02.ani"},  {9, "41_01.ani"},   {10, "38_01.cur"},
    {11, "40_02.ani"}, {12, "47_01.ani"}, {31, "49_01.ani"}, {105, "18_02.ani"},
};

// The work tools and the three cursors (slots 20, 21, 22) each group shows.
constexpr IdRange kCursor42Tools[] = {
    {45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}};
constexpr IdRange kCursor14Tools[] = {{45002, 45002}, {45405, 45405}, {45425, 45425}};
constexpr IdRange kCursor08Tools[] = {{45007, 45007}, {45021, 45021}, {45034, 45034},
                                      {45038, 45038}, {45401, 45401}, {45421, 45421}};
constexpr IdRange kCursor01Tools[] = {{45010, 45010}, {45023, 45023}, {45035, 45035},
                                      {45039, 45039}, {45403, 45403}, {45423, 45423}};
constexpr IdRange kCursor12Tools[] = {{45014, 45014}, {45026, 45026}, {45036, 45036},
                                      {45040, 45040}, {45214, 45214}, {45269, 45269},
                                      {45321, 45321}, {45408, 45408}, {45428, 45428}};
struct ToolCursors {
  std::span<const IdRange> tools;
  std::array<const char*, 3> files;
};
// Searched from the top, and the first group that lists the tool wins, so a tool that is also in a
// later group gets the files of the earlier one.
const ToolCursors kToolCursors[] = {
    {kAdvancedSkillTools, {"45_01.ani", "44_01.ani", "44_01.ani"}},
    {kCursor42Tools, {"42_02.ani", "42_01.ani", "43_01.ani"}},
    {kCursor14Tools, {"14_04.ani", "14_03.ani", "14_02.ani"}},
    {kCursor08Tools, {"08_02.cur", "08_04.ani", "08_03.ani"}},
    {kCursor01Tools, {"01_02.cur", "01_04.ani", "01_03.ani"}},
    {kCursor12Tools, {"12_01.cur", "12_04.ani", "12_02.ani"}},
};

// The target items and their two cursors (slots 23, 24).
struct ItemCursors {
  std::initializer_list<uint16_t> items;
  std::array<const char*, 2> files;
};
// The first file goes to slot 23 and the second to slot 24; Tick shows 24 while the role can use
// the target item and 23 while it cannot.
const ItemCursors kItemCursors[] = {
    {{45003, 45019}, {"15_01.cur", "15_02.ani"}}, {{45004}, {"16_01.cur", "16_02.ani"}},
    {{45009, 45022}, {"04_01.cur", "04_02.ani"}}, {{45012}, {"02_01.cur", "02_02.ani"}},
    {{45013, 45025}, {"10_01.cur", "10_02.ani"}},
};

// All of these go into the one slot 25, so loading the cursor of one NPC replaces that of the NPC
// before.
constexpr std::pair<int32_t, const char*> kNpcCursors[] = {
    {41003, "04_02.ani"}, {41006, "04_02.ani"}, {41027, "04_02.ani"}, {41008, "06_02.cur"},
    {42001, "03_02.ani"}, {42116, "03_02.ani"}, {42003, "09_02.ani"}, {42115, "09_02.ani"},
};
// The practice cursors of the values 0..10 (slot 15).
constexpr const char* kEffectCursors[] = {"29_02.ani", "28_02.ani", "30_02.ani", "31_02.ani",
                                          "32_02.ani", "33_02.ani", "34_02.ani", "35_02.ani",
                                          "36_02.ani", "37_02.ani", "39_02.ani"};

// NPCs whose cursor the tick shows (42002 has no file of its own).
constexpr int32_t kCursorNpcs[] = {41003, 41006, 41027, 42001, 42002, 42003, 42115, 42116};

// PracticeTick shows these in order as the practice advances; the sixth also announces the end in
// CommandElapsed.
constexpr const char* kPracticeTexts[] = {
    "收敛心神，研读秘笈...", "凝神静气，依法施为...", "大道无形，一气流行...",
    "心息相依，随心使力...", "周而复始，万法自然...", "元神归一，大功告成...",
};
constexpr const char* kPracticing = "修练中........";

// Being listed is not enough: InSafeZone also needs a rectangle for the map from the sea port.
constexpr uint16_t kSafeZoneMaps[] = {9801, 9804, 9812, 9813, 9823};

std::string CursorFile(const std::string& name) {
  return "cursor\\cur" + name;
}

std::string CursorPath(const std::string& name) {
  return platform::ProgramFolder() + CursorFile(name);
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void* ObjectUnderMouse() {
  return MenuHandler ? MenuHandler->MouseOverObject() : nullptr;
}

// The scene object under the mouse when it is of the kind; nullptr otherwise.
void* SceneObjectUnderMouse(SceneObjectKind kind) {
  void* object = ObjectUnderMouse();
  // A widget under the mouse covers the scene, so a click on a window does not reach the object
  // behind it.
  if (!object || (MenuHandler && MenuHandler->MouseOverWidget())) return nullptr;
  return Reach<ScenePort>().SceneObjectKindOf(object) == kind ? object : nullptr;
}

// The kinds whose practice a refusal in SkillWorkAnswer stops; PracticeTick and CommandElapsed
// name the same three, so a new kind has to be added in all of these places.
bool IsPracticeKind(int32_t kind) {
  return kind == 47 || kind == 65 || kind == 67;
}

}  // namespace

// Returns the name without the program folder: slot 10 gives "cursor\cur38_01.cur".
std::string FixedCursorFile(int32_t slot) {
  for (const auto& [fixed, name] : kFixedSlots) {
    if (fixed == slot) return CursorFile(name);
  }
  return {};
}

Twb_Cursor::Twb_Cursor() {
  for (const auto& [slot, name] : kFixedSlots) LoadSlot(slot, CursorPath(name));
}

// The path is used as given, so callers put the program folder in front. A missing file passes
// silently; the log is written when the file is there and still fails to load.
void Twb_Cursor::LoadSlot(int32_t slot, const std::string& path) {
  std::string error;
  if (!screen_.Load(slot, path, error) && platform::FileExists(path)) {
    WriteErrorLog("cursor file " + path + ": " + error);
  }
}

// Changes what the screen shows but not Kind, so a later SetCursorKind with the unchanged Kind
// will not bring the old shape back.
void Twb_Cursor::ApplyCursor(int32_t slot) {
  screen_.Select(int16_t(slot), MainLoopClock);
}

void Twb_Cursor::SetCursorKind(int32_t kind) {
  if (AnswerPending || kind == Kind) return;
  Kind = kind;
  // Kind is recorded even while CommandKind 2 forces the arrow, so code that chooses by Kind still
  // sees the requested command.
  ApplyCursor(CommandKind == 2 ? 0 : kind);
}

// Switching off resets Kind through SetCursorKind, which does nothing while an answer is pending;
// the mode is then off but the kind stays.
void Twb_Cursor::SetCommandMode(bool on) {
  if (on == CommandMode) return;
  CommandMode = on;
  if (!on) SetCursorKind(0);
}

void Twb_Cursor::SetCommandArgs(uint16_t a, uint16_t b, uint8_t c) {
  CommandArgA = a;
  CommandArgB = b;
  CommandArgC = c;
}

// Sets up the callback but no shape; the caller chooses the kind. QuickSlot goes back to 255, so a
// caller that wants a slot tied to this pick must set it afterwards.
void Twb_Cursor::BeginTargetPick(TPickEvent callback) {
  TargetPick = true;
  PickCallback = std::move(callback);
  QuickSlot = 255;
}

void Twb_Cursor::LoadCursorFile(int32_t mode, int32_t slot, const std::string& file) {
  // The slot is filled before it is selected, so the new file is in place when the cursor switches
  // to it.
  LoadScreenSlot(slot, file);
  SetCursorKind(slot);
  SetCommandMode(true);
  if (mode == 2) Reach<ScenePort>().SetWorkPick(true, MainLoopClock);
}

void Twb_Cursor::LoadScreenSlot(int32_t slot, const std::string& file) {
  LoadSlot(slot, platform::ProgramFolder() + file);
}

// Tools 37007 to 37011 need one cursor, in slot 44; the grouped tools fill slots 20 to 22. A tool
// in no group leaves the slots as they were. Tool 45002, for example, is in the group that puts
// 14_04.ani, 14_03.ani and 14_02.ani there, unless the advanced-skill group lists it first.
void Twb_Cursor::LoadToolCursors(uint16_t tool) {
  if (tool >= 37007 && tool <= 37011) {
    LoadSlot(44, CursorPath("46_01.ani"));
    return;
  }
  for (const ToolCursors& group : kToolCursors) {
    if (!InRanges(group.tools, tool)) continue;
    for (int32_t i = 0; i < 3; ++i) LoadSlot(20 + i, CursorPath(group.files[size_t(i)]));
    return;
  }
}

void Twb_Cursor::LoadItemCursors(uint16_t item) {
  for (const ItemCursors& group : kItemCursors) {
    for (uint16_t id : group.items) {
      if (id != item) continue;
      LoadSlot(23, CursorPath(group.files[0]));
      LoadSlot(24, CursorPath(group.files[1]));
      return;
    }
  }
}

// An NPC without an entry leaves slot 25 alone, so 42002 shows whatever file was loaded there
// last.
void Twb_Cursor::SetNpcCursor(int32_t npc) {
  for (const auto& [number, file] : kNpcCursors) {
    if (number == npc) LoadSlot(25, CursorPath(file));
  }
}

void Twb_Cursor::SetEffectCursor(int32_t value) {
  if (value < 0 || value >= int32_t(std::size(kEffectCursors))) return;
  LoadSlot(15, CursorPath(kEffectCursors[value]));
}

bool Twb_Cursor::InSafeZone(int32_t mapX, int32_t mapY) const {
  const uint16_t map = Reach<ScenePort>().Scene().map;
  bool listed = false;
  for (uint16_t m : kSafeZoneMaps) listed = listed || m == map;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (!listed || !Reach<SeaPort>().SafeZone(map, left, top, right, bottom)) return false;
  // The right and bottom edges are outside: with left 100 and right 200, x = 199 is in the zone
  // and x = 200 is not.
  return mapX >= left && mapX < right && mapY >= top && mapY < bottom;
}

// Ends a carry, a pick and command mode together, and clears LastKind so that RepeatLast has
// nothing to resume. It does nothing while an answer is pending, so the state the answer refers to
// survives.
void Twb_Cursor::CancelCarry() {
  if (AnswerPending) return;
  if (Carrying) {
    const int32_t x = MenuHandler ? MenuHandler->MouseX : 0;
    const int32_t y = MenuHandler ? MenuHandler->MouseY : 0;
    if (CarriedObject) Reach<MenPort>().Drop(CarriedObject, 0, x, y);
    if (MenuHandler && MenuHandler->RightDragSource) {
      // The source is detached before its release handler runs, so a nested call finds no source
      // and does not release it twice. Item icons end their drag on the left button's release,
      // other widgets on the right one's.
      Twb_GrBasic* source = std::exchange(MenuHandler->RightDragSource, nullptr);
      if (dynamic_cast<Twb_Image*>(source)) {
        source->MouseUp(0, x, y);
      } else {
        source->RightMouseUp(0, x, y);
      }
    }
  }
  LastKind = 0;
  // Needed besides SetCommandMode(false), which returns early and leaves the kind alone when
  // command mode was already off.
  SetCursorKind(0);
  TargetPick = false;
  SetCommandMode(false);
  Carrying = ShowCarriedIcon = false;
  PickCallback = nullptr;
  CarriedObject = nullptr;
}

// With clearKind false the cursor, the pending action and the quick slot stay, so the same command
// can go on with another click. In both cases a pending selection list forbids a repeat.
void Twb_Cursor::CommonPickEnding(bool clearKind) {
  if (clearKind) {
    Reach<ShellPort>().ClearPendingAction();
    SetCursorKind(0);
    Reach<RolePort>().FillQuickSlot(QuickSlot);
  }
  if (Reach<ChatPort>().SelectionListPending()) LastKind = 0;
}

void Twb_Cursor::PickTarget(int32_t button, TShiftState shift, int32_t x, int32_t y) {
  PickKept = false;
  // A continuation may end the pick or start another one, which replaces the stored callback
  // while it runs: it runs from a copy.
  if (const TPickEvent pick = PickCallback) pick(button, shift);
  // The flag is read and cleared in one step, so a kept pick applies to this press and not to the
  // next. Returning here skips the actions by kind below.
  if (std::exchange(PickKept, false)) {
    TargetPick = true;
    return;
  }
  // Variants of one command are folded into its base kind, since Tick and the skill work switch
  // between them: 20, 21 and 22 become 20, and 24 becomes 23. RepeatLast relies on this when it
  // tests for 20.
  LastKind = Kind >= 20 && Kind <= 22 ? 20 : Kind == 24 ? 23 : Kind;
  const KitScene scene = Reach<ScenePort>().Scene();
  // The mouse position is relative to the view: x = 300 with viewX = 1000 is map x 1300.
  const int32_t mapX = x + scene.viewX, mapY = y + scene.viewY;
  void* mapObject = SceneObjectUnderMouse(SceneObjectKind::kMapObject);
  // For commands that are used up by one press: with LastKind at 0 RepeatLast will not start them
  // again.
  const auto done = [this] {
    SetCursorKind(0);
    LastKind = 0;
  };
  switch (Kind) {
    case 22:
      if (mapObject) {
        Reach<ScenePort>().ClickObject(mapObject);
        CommonPickEnding(false);
        return;
      }
      break;
    case 44:
      done();
      Reach<ChatPort>().UseFireworkItem(CommandArgA, CommandArgB, CommandArgC);
      break;
    case 46:
      done();
      Reach<SeaPort>().ClearSailingFireFlag();
      if (InSafeZone(mapX, mapY)) {
        Notice("安全区域不能炮击");
      } else {
        Reach<SeaPort>().FireCannon(mapX, mapY);
      }
      break;
    case 52: {
      done();
      const KitRole role = Reach<MenPort>().Role();
      const double distance = std::hypot(double(mapX - role.x), double(mapY - role.y));
      // The fraction is cut off before the comparison, so the reach is just under 101: offsets
      // (100, 14) give 100.98 and pass, (100, 15) give 101.12 and are too far.
      if (int64_t(distance) <= 100) {
        if (mapObject) Reach<HousingPort>().UseMapObject(mapObject);
      } else {
        Notice("距离太远");
      }
      break;
    }
    case 56:
    case 58:
    case 63:
      if (mapObject) Reach<ScenePort>().ClickObject(mapObject);
      // Kind 63 keeps its cursor for the next object, while 56 and 58 end after one press.
      if (Kind == 63) {
        CommonPickEnding(false);
        return;
      }
      done();
      break;
    case 57:
      // A second throw within a second is not sent; the last kind stays for a repeat.
      if (MainLoopClock - LastThrowTime > 1000) {
        Reach<SeaPort>().ThrowAmmunition(mapX, mapY);
        done();
        LastThrowTime = MainLoopClock;
      }
      break;
    case 59:
    case 102:
      if (mapObject) {
        Reach<ScenePort>().ClickObject(mapObject);
      } else {
        Kind == 59 ? Reach<HousingPort>().SnowmanPlacePicked()
                   : Reach<HousingPort>().SandcastlePlacePicked();
      }
      done();
      // Returning skips CommonPickEnding, so the pending action is not cleared and the quick slot
      // is not refilled.
      return;
    case 61:
    case 101: {
      const int32_t kind = Kind;
      LoadSlot(kind, platform::ProgramFolder() +
                         (kind == 61 ? "cursor\\Cur25_02.ani" : "cursor\\Cur24_02.ani"));
      SetCursorKind(kind);
      if (kind == 101) ItemNumber = 101;
      // The pick is armed again at once, so each press leads to the next. The number passed to the
      // command panel is 1 for kind 61 and 2 for kind 101.
      BeginTargetPick([which = kind == 61 ? 1 : 2](int32_t b, TShiftState s) {
        Reach<ChatPort>().CommandPanelPick(which, b, s);
      });
      return;
    }
    case 64:
      CancelCarry();
      Reach<ScenePort>().ClearGroundDrawerFlags(true);
      break;
    case 70:
    case 71: {
      // Copied because done() sets Kind to 0 before the item use needs it.
      const int32_t kind = Kind;
      done();
      void* man = SceneObjectUnderMouse(SceneObjectKind::kMan);
      if (man && Reach<ItemsPort>().UseItemOnMan(man, kind, ItemNumber)) return;
      break;
    }
    default:
      break;
  }
  CommonPickEnding(true);
}

// Gives up the pick but keeps its kind in LastKind for RepeatLast; the cases that set LastKind to
// 0 are the commands that cannot be resumed. PickCallback is left in place, because a resumed pick
// runs it again.
void Twb_Cursor::CancelPick() {
  LastKind = Kind;
  if (Reach<RolePort>().QuickSlotInUse(QuickSlot)) Reach<RolePort>().FillQuickSlot(QuickSlot);
  switch (Kind) {
    case 20:
    case 21:
      Reach<RolePort>().StopToolUse();
      break;
    case 23:
    case 24:
      Reach<RolePort>().StopItemTargeting();
      break;
    case 6:
      Reach<SeaPort>().ShowShipInvitation();
      break;
    case 44:
      Reach<ChatPort>().UseFireworkItem(CommandArgA, CommandArgB, CommandArgC);
      LastKind = 0;
      break;
    case 46:
      LastKind = 0;
      Reach<SeaPort>().ClearSailingFireFlag();
      break;
    case 50:
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "请邀请合体技对象", [](bool confirmed, int32_t number) {
          Reach<SkillsPort>().CombineSkillInviteAnswer(confirmed, number);
        });
      }
      break;
    case 61:
      LastKind = 0;
      Reach<NetPort>().SendGunCommand(11);
      break;
    case 64:
      LastKind = 0;
      Reach<ScenePort>().ClearGroundDrawerFlags(false);
      break;
    case 101:
      LastKind = 0;
      break;
    default:
      break;
  }
  SetCursorKind(0);
  Reach<ShellPort>().ClearPendingAction();
  if (Reach<ChatPort>().SelectionListPending()) LastKind = 0;
}

// Resumes the last pick with the callback still stored from it. A LastKind of 0 means there is
// nothing to repeat.
void Twb_Cursor::RepeatLast() {
  if (LastKind == 0) return;
  SetCursorKind(LastKind);
  TargetPick = true;
  if (Reach<RolePort>().QuickSlotHoldsPageValue(QuickSlot))
    Reach<RolePort>().EmptyQuickSlot(QuickSlot);
  if (LastKind == 20) Reach<ScenePort>().SetGroundDrawerWorkFlag();
  if (LastKind != 63) Reach<RolePort>().SetToolKindFromTool();
}

// Also guards DrawCarried, which uses the item pictures and the menu handler without further
// tests.
bool Twb_Cursor::DrawsCarried() const {
  return Carrying && ShowCarriedIcon && DXSurItemDB && MenuHandler;
}

void Twb_Cursor::DrawCarried() {
  if (DrawsCarried())
    DXSurItemDB->DrawCursorIcon(MenuHandler->MouseX - 18, MenuHandler->MouseY - 18);
}

void Twb_Cursor::Tick() {
  screen_.Step(MainLoopClock);
  if (TimedActive) {
    const uint32_t elapsed = MainLoopClock - TimedStart;
    // The sign is tested first because a negative Counter cast to unsigned would be a huge
    // duration; as it is, it ends the command on this tick. The limit itself does not count as
    // elapsed: with 3000, the command ends at 3001 ms.
    if (Counter < 0 || elapsed > uint32_t(Counter)) {
      TTimedEvent callback = TimedCallback;
      // Runs before command mode goes off, because that resets Kind to 0 and the callback may need
      // the kind of the command.
      if (callback) callback(elapsed);
      TimedActive = false;
      SetCommandMode(false);
    }
  }
  if (CommandMode) return;
  if (Kind == 23 || Kind == 24) {
    SetCursorKind(Reach<RolePort>().RoleCanUseTargetItem() ? 24 : 23);
    return;
  }
  // A pick of kind 15 lapses once more than PickTimeout has passed since TimedStart, and the rules
  // below may then change the shape.
  if (Kind == 15 && MainLoopClock - TimedStart > PickTimeout) TargetPick = false;
  if (TargetPick || Carrying || Kind == 22 || Kind == 63) return;
  if (!MenuHandler) return;
  // Widgets come before scene objects, since they lie over the scene.
  if (Twb_GrBasic* widget = MenuHandler->MouseOverWidget()) {
    SetCursorKind(widget->GetKind());
    return;
  }
  void* object = MenuHandler->MouseOverObject();
  if (!object) {
    if (Kind != 0 && Kind != 4) SetCursorKind(0);
    return;
  }
  // The NPC shape is entered from the arrow alone. Once slot 25 shows, it stays until the mouse is
  // over a widget or over nothing, even if it moves straight to another object.
  if (Kind != 0 || Reach<ScenePort>().SceneObjectKindOf(object) != SceneObjectKind::kNpc) return;
  const int32_t npc = Reach<MenPort>().NpcNumber(object);
  for (int32_t number : kCursorNpcs) {
    if (number != npc) continue;
    SetNpcCursor(npc);
    SetCursorKind(25);
    return;
  }
}

void Twb_Cursor::BeginTimedCommand(int32_t durationMs, TTimedEvent callback) {
  // A duration of 0 starts nothing and the callback is not called; a negative one ends on the next
  // tick.
  if (durationMs == 0) return;
  TimedActive = true;
  SetCommandMode(true);
  TimedCallback = std::move(callback);
  Counter = durationMs;
  TimedStart = MainLoopClock;
  SetCursorKind(103);
  Twb_GrBasic* bar = Reach<ChatPort>().Window(GameWindow::kControlBar);
  Twb_GrBasic* chat = Reach<ChatPort>().Window(GameWindow::kChatEditor);
  if (bar && bar->Visible && chat && MenuHandler) MenuHandler->SetFocus(chat);
}

void Twb_Cursor::SendSkillStop() {
  Reach<RolePort>().SendAdvancedWork(3);
  SkillWorkKind = SkillWorkValue = 0;
}

bool Twb_Cursor::StartSkillWork(int32_t mode) {
  Reach<ScenePort>().SetWorkPick(Reach<ScenePort>().Scene().workPick, MainLoopClock);
  const bool energy = Reach<SkillsPort>().AdvancedSkillHasEnergy();
  // Work of kind 4 needs no spot; for the others the spot is searched only when there is energy.
  const bool spot = energy && (SkillWorkKind == 4 || Reach<SkillsPort>().FindRoleWorkSpot());
  if (energy && spot) {
    // Mode 1 begins the work and sets up its cursor, mode 0 sends the continuation, and another
    // mode sends nothing and just reports that work is possible.
    if (mode == 1) {
      Reach<RolePort>().SendAdvancedWork(1);
      Reach<ScenePort>().SetWorkPick(true, MainLoopClock);
      SetCursorKind(22);
      SkillWorkMode = 1;
    } else if (mode == 0) {
      Reach<RolePort>().SendAdvancedWork(2);
    }
    return true;
  }
  // Without energy or a spot everything is undone: the server is told to stop, the mode is cleared
  // so FollowSkillWorkMode does not continue, and the cursor is released.
  SendSkillStop();
  Notice(energy ? "取消做技能" : "(精力不足)无法工作");
  SkillWorkMode = 0;
  Reach<RolePort>().ClearRoleWorkFlag();
  CancelCarry();
  return false;
}

void Twb_Cursor::EndSkillWork() {
  Reach<ScenePort>().SetWorkPick(false, MainLoopClock);
  SetCommandMode(false);
  Reach<ScenePort>().FinishSceneEffect();
}

// Mode 2 tries to continue and mode 1 leaves the work running. In another mode the work ends,
// except under kind 48, whose chooser steps go on by themselves.
void Twb_Cursor::FollowSkillWorkMode() {
  if (SkillWorkMode == 2) {
    StartSkillWork(0);
  } else if (SkillWorkMode != 1 && Kind != 48) {
    EndSkillWork();
  }
}

void Twb_Cursor::SkillWorkAnswer(uint8_t answer) {
  if (answer == 1 && IsPracticeKind(Kind)) {
    Notice("黄金PK时间不能使用");
    Counter = 0;
    PracticeFlag = 0;
    CancelCarry();
  } else if (answer == 2) {
    Notice("条件不符，使用失败");
  }
  FollowSkillWorkMode();
}

// Sends or finishes what the elapsed command stood for, chosen by Kind, so it must run while the
// command's cursor kind is still set.
void Twb_Cursor::CommandElapsed() {
  switch (Kind) {
    case 15:
      Reach<ItemsPort>().HideItemWindow();
      break;
    case 40:
      Reach<NetPort>().SendServiceRequest(11, 0);
      break;
    case 41:
      Reach<NetPort>().SendServiceRequest(22, 0);
      break;
    case 60:
      Reach<NetPort>().SendServiceRequest(7, 0);
      break;
    case 66:
      Reach<NetPort>().SendServiceRequest(5, 0);
      break;
    case 45:
      if (Reach<ChatPort>().Window(GameWindow::kPracticeWindow) &&
          Reach<SkillsPort>().PracticeRunning()) {
        Reach<SkillsPort>().PressPracticeWindow();
      }
      break;
    case 47:
    case 65:
    case 67:
      Notice(kPracticeTexts[5]);
      Reach<NetPort>().SendGameTableCommand(6);
      Counter = 0;
      PracticeFlag = 0;
      break;
    case 48:
      if (Reach<ItemsPort>().ChooserBusy()) {
        Reach<ItemsPort>().ChooserNextStep();
      } else {
        EndSkillWork();
      }
      break;
    case 63:
      if (Reach<SkillsPort>().AdvancedSkillHasEnergy()) {
        Reach<SkillsPort>().ContinueAdvancedWork();
        // Returns before FollowSkillWorkMode, which would end the work just continued if
        // SkillWorkMode is 0.
        return;
      }
      Reach<SkillsPort>().CompleteAdvancedSkill();
      SetCursorKind(0);
      TargetPick = false;
      Notice("(精力不足)好..累..喔....");
      break;
    case 78:
      Reach<NetPort>().SendServiceRequest(3, Reach<ChatPort>().CommandPanelPendingValue());
      break;
    default:
      // With no cursor command in progress, a running practice is still pressed on, provided its
      // window exists.
      if (Kind == 0 && CommandKind == 0 && Reach<ChatPort>().Window(GameWindow::kPracticeWindow) &&
          Reach<SkillsPort>().PracticeRunning()) {
        Reach<SkillsPort>().PressPracticeWindow();
      }
      break;
  }
  FollowSkillWorkMode();
}

// Takes one step at most every five seconds, so twelve steps last at least a minute; each step
// shows the general practice line, a stage text or nothing.
void Twb_Cursor::PracticeTick() {
  if (MainLoopClock - LastStepTime <= 5000) return;
  ++Counter;
  const char* text = nullptr;
  if (Kind == 47) {
    // Stage texts appear at every fourth step: steps 12, 16 and 20 show the first, 24 the second
    // and 72 the sixth. Steps 4 and 8 are stage 0 and show nothing.
    const int32_t stage = Counter / 12;
    if (Counter % 4 != 0) {
      text = kPracticing;
    } else if (stage >= 1 && stage <= 6) {
      text = kPracticeTexts[stage - 1];
    }
  } else if (Kind == 65 || Kind == 67) {
    // Kind 65 shows each text for four stages, kind 67 for three.
    const int32_t perText = Kind == 65 ? 4 : 3;
    const int32_t stage = Counter / 12;
    if (Counter % 12 != 0) {
      text = kPracticing;
    } else if (stage >= 1 && stage <= 5 * perText) {
      // With kind 65, steps 12 to 48 give stages 1 to 4 and the first text, and step 60 gives
      // stage 5 and (5 - 1) / 4 = 1, the second. Stage 20 gives index 4, so the sixth text is left
      // for the end.
      text = kPracticeTexts[(stage - 1) / perText];
    }
  }
  if (text) Notice(text);
  LastStepTime = MainLoopClock;
}
