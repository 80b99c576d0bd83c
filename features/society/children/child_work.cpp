// The own child's work at the work spots of a map: choosing the spot with the pick cursor, the
// tool or seed it takes along, the request, and the spot's display while any child works.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/now_time.h"
#include "features/society/children/child_manager.h"
#include "gfx/mouse_over.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_cursor.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint8_t kWorkCommand = 16;
constexpr uint8_t kFarming = 4;
constexpr uint32_t kWorkStepMs = 3200;
constexpr int32_t kPickCursor = 64, kOnSpotCursor = 67;
constexpr uint16_t kSentHoe = 45014;
// Both are negative so that OrderWork can sort out failures with one test. For the other work
// kinds a missing tool also gives -1, so -1 means a missing seed only while WorkKind is farming.
constexpr int32_t kNoSeed = -1, kNoHoe = -2;

// The order matters: ChooseWorkItem takes the first seed of this list that the child holds, not
// the first one in its bags.
constexpr uint16_t kWorkSeeds[] = {44201, 44202, 44203, 44204, 44205, 44211, 44218, 44219,
                                   44220, 44221, 44222, 44226, 44227, 44228, 44229, 44231,
                                   55001, 55002, 55003, 55028, 55029, 55030, 55031, 55032,
                                   55033, 55034, 55035, 55036, 55037, 55038, 55039, 55040,
                                   55041, 55042, 55043, 55044, 55045, 55046, 55047, 55048};
constexpr uint16_t kHoes[] = {45014, 45026};

// The tools of work kinds 1 to 3, tried in this order.
struct KindTools {
  // Rows with fewer than three tools are filled up with 0, which the search must not take for an
  // item.
  uint8_t kind;
  uint16_t tools[3];
};
constexpr KindTools kToolsByKind[] = {
    {1, {45010, 45023, 0}},
    {2, {45001, 45002, 45018}},
    {3, {45007, 45021, 0}},
};

// How far from the child, in squared screen pixels, a piece works.
struct WorkReach {
  // Kept squared so that InReach needs no root: 40000 is 200 pixels, 52900 is 230, 16900 is 130
  // and 12100 is 110. Shorter item rows are filled with zeros by the language.
  int32_t squared;
  uint16_t items[8];
};
constexpr WorkReach kReaches[] = {
    {40000, {45001, 45018, 45033, 45037}},
    {52900, {45002}},
    {16900, {45007, 45010, 45021, 45023, 45034, 45035, 45038, 45039}},
    {12100, {45014, 45026, 45036, 45040, 45214}},
};
constexpr int32_t kSeedReach = 12100;

// The pick cursors of the selection list's work lines 1 to 4 and the kind each chooses.
struct WorkLine {
  const char* pickCursor;
  const char* onSpotCursor;
  uint8_t kind;
};
constexpr WorkLine kWorkLines[] = {
    {"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
    {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
    {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
    {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2},
};

template <class List>
bool Listed(const List& list, uint16_t id) {
  // Id 0 is refused first, or it would match the zeros that fill up the shorter rows of kReaches.
  return id != 0 && std::find(std::begin(list), std::end(list), id) != std::end(list);
}

void WorkNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// ---- A child at its spot ----

void TVorn_ChildMan::StartWork() {
  // Ticks restart from 0 with the clock set to now, so the first WorkTick that does something
  // comes more than 3200 ms later.
  Working = 1;
  WorkTime = wb_NowTime;
  WorkTicks = 0;
  Reach<HousingPort>().SetSpotWorker(Id, WorkSpot, WorkItem);
  Reach<HousingPort>().SetSpotBusy(WorkSpot, 1);
}

void TVorn_ChildMan::StopWork() {
  Working = 0;
  Reach<HousingPort>().SetSpotBusy(WorkSpot, 0);
}

void TVorn_ChildMan::WorkTick() {
  if (Working != 1 || wb_NowTime - WorkTime <= kWorkStepMs) return;
  HousingPort& spots = Reach<HousingPort>();
  if (++WorkTicks > 6) {
    WorkTicks = 0;
    spots.SetSpotWorker(Id, WorkSpot, WorkItem);
    spots.SetSpotBusy(WorkSpot, 1);
  }
  if (WorkTicks == 1) spots.MarkSpotFinished(WorkSpot);
  // The own child leaves the busy value at 1 until tick 6. For another child the value follows the
  // ticks, 2, 3, 4, 5, and on tick 6 it is set to 6 and straight away to 0.
  if (Id == TVorn_ChildManager::OwnChildId()) {
    if (WorkTicks >= 6) spots.SetSpotBusy(WorkSpot, 0);
  } else if (WorkTicks >= 2) {
    // Another player's child shows its progress on the spot.
    spots.SetSpotBusy(WorkSpot, WorkTicks);
    if (WorkTicks >= 6) spots.SetSpotBusy(WorkSpot, 0);
  }
  WorkTime = wb_NowTime;
}

// ---- The own child's work order ----

int32_t TVorn_ChildManager::ChooseWorkItem() const {
  // The test for 0 skips the filler entries of the tool rows before the bags are asked.
  const auto held = [this](uint16_t id) { return id != 0 && HasItem(1, id, 0, 0) > 0; };
  if (WorkKind == kFarming) {
    const auto seed = std::find_if(std::begin(kWorkSeeds), std::end(kWorkSeeds), held);
    // The hoe is checked before the seed result is used, so a child with neither reports the
    // missing hoe. The hoe itself is not returned: farming answers with the seed, and OrderWork
    // adds the hoe to the message.
    if (std::none_of(std::begin(kHoes), std::end(kHoes), held)) return kNoHoe;
    return seed != std::end(kWorkSeeds) ? *seed : kNoSeed;
  }
  for (const KindTools& row : kToolsByKind) {
    if (row.kind != WorkKind) continue;
    const auto tool = std::find_if(std::begin(row.tools), std::end(row.tools), held);
    return tool != std::end(row.tools) ? *tool : -1;
  }
  return -1;
}

// Compares the cursor with the child's place on the screen, its map position less the view's
// corner. An item in neither list has reach 0 and is refused, while a distance exactly equal to
// the reach is accepted: with a seed, 110 pixels pass and 111 do not.
bool TVorn_ChildManager::InReach(int32_t screenX, int32_t screenY, int32_t item) const {
  if (!OwnChild || item <= 0 || item > 0xFFFF) return false;
  int32_t reach = Listed(kWorkSeeds, uint16_t(item)) ? kSeedReach : 0;
  for (const WorkReach& row : kReaches) {
    if (Listed(row.items, uint16_t(item))) reach = row.squared;
  }
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // Widened to 64 bits before subtracting, so that neither the differences nor their squares can
  // overflow for far-apart positions.
  const int64_t dx = int64_t(OwnChild->X) - viewX - screenX;
  const int64_t dy = int64_t(OwnChild->Y) - viewY - screenY;
  return reach > 0 && dx * dx + dy * dy <= reach;
}

// Opens the pick: cursors, then the ground drawer's pick mode, then the click handler. OrderWork
// reads WorkKind when the click comes, so setting it last is early enough as long as the handler
// is not run from within BeginTargetPick.
void TVorn_ChildManager::BeginWorkPick(int32_t line) {
  if (line < 1 || line > int32_t(std::size(kWorkLines))) return;
  const WorkLine& chosen = kWorkLines[line - 1];
  if (Cursor) {
    Cursor->LoadScreenSlot(kPickCursor, chosen.pickCursor);
    Cursor->LoadScreenSlot(kOnSpotCursor, chosen.onSpotCursor);
    Cursor->SetCursorKind(kPickCursor);
  }
  if (GroundDrawer) {
    GroundDrawer->childPickMode = true;
    GroundDrawer->childPicked = false;
    GroundDrawer->pickedChild = -1;
  }
  if (Cursor) {
    Cursor->BeginTargetPick([](int32_t, TShiftState) {
      // The manager is looked up again at the click because it may have been freed since the pick
      // began; the handler captures nothing.
      if (ChildManager) ChildManager->OrderWork();
    });
  }
  WorkKind = chosen.kind;
}

void TVorn_ChildManager::OrderWork() {
  // Without a pick the order ends here with the cursor and pick mode untouched, so the player can
  // click again.
  if (!GroundDrawer || !GroundDrawer->childPicked) return;
  if (Cursor) Cursor->CancelCarry();
  GroundDrawer->childPickMode = false;
  GroundDrawer->childPicked = false;
  const int32_t item = ChooseWorkItem();
  if (item < 0) {
    // A missing hoe arrives as kNoHoe and falls through to the tool notice, which kinds 1 to 3
    // share.
    if (WorkKind == kFarming && item == kNoSeed) {
      WorkNotice("没有种子");
    } else if (WorkKind >= 1 && WorkKind <= kFarming) {
      WorkNotice("小孩身上没有此技能的工具");
    }
    WorkKind = 0;
    return;
  }
  if (!InReach(::MouseX, ::MouseY, item)) {
    WorkNotice("距离太远，无法工作");
    WorkKind = 0;
    return;
  }
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  const int32_t spot =
      Reach<HousingPort>().FindWorkAreaSpot(viewX + ::MouseX, viewY + ::MouseY, WorkKind);
  // The spot has to fit the single byte it gets in the message and in the child's WorkSpot; 0 and
  // below count as no spot.
  if (spot <= 0 || spot > 0xFF) return;
  std::string data{char(WorkKind), char(spot)};
  // Farming sends six bytes, kind, spot, hoe and seed; the other kinds send four, kind, spot and
  // tool. The hoe word is 45014 even when the child holds 45026.
  data += WorkKind == kFarming ? MsgPackWord(kSentHoe) + MsgPackWord(uint16_t(item))
                               : MsgPackWord(uint16_t(item));
  if (MailRequests* sender = MailSender()) sender->SendChildCommand(kWorkCommand, data);
  // OwnChild needs no test here, because InReach has already answered false without one. StartWork
  // later passes these two values on to the spot.
  OwnChild->WorkSpot = uint8_t(spot);
  OwnChild->WorkItem = uint16_t(item);
}

// The kind is cleared before the drawer is tested, so work mode ends even when there is no ground
// drawer.
void TVorn_ChildManager::EndWorkMode() {
  WorkKind = 0;
  if (!GroundDrawer) return;
  GroundDrawer->childPickMode = false;
  GroundDrawer->childPicked = false;
}
