/*
 * Runs the crystal refining window, from filling the slots to sending their contents. Items
 * dropped on a slot grid pass AcceptSlot, which records id and place in SlotIds and SlotPlaces; a
 * click on a filled cell goes through RemoveSlot and undoes that. Start sends a first request and
 * sets StartTime, and from then on Paint calls Animate, which plays the effects and, when the time
 * is up, sends the ids and resets the window. A nonzero StartTime is the one mark of a running
 * refinement, so the timing advances only while the window is being painted.
 */
#include "windows/skills/stone_maker.h"

#include <string>

#include "gfx/back_surface.h"
#include "gfx/simplified_chinese.h"
#include "gfx/surface_copy.h"
#include "net/requests_facilities.h"
#include "ui/form_drop.h"
#include "ui/item_grid.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/skills/holy_menu.h"
#include "world/scene/archive_pictures.h"

namespace {

// Both ends belong to the range, so {44068, 44068} stands for that single id.
struct StoneIdRange {
  uint16_t first, last;
};
constexpr StoneIdRange kStoneFirstSlot[] = {{36031, 36040}};
constexpr StoneIdRange kStoneSecondSlot[] = {{36051, 36060}};
// The third slot also takes what the first two accept: 36035 passes for slot 0 and slot 2. Gaps
// are refused, as with 44023, which lies between 44022 and 44025.
constexpr StoneIdRange kStoneThirdSlot[] = {
    {36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041}, {44068, 44068},
    {44070, 44070}, {44157, 44161}, {44168, 44168}, {44170, 44170}, {59201, 59230},
    {59234, 59264}, {59267, 59297}, {59401, 59430}, {59434, 59463}, {59467, 59496},
};

// N is deduced from the table, so tables of different lengths share this search without passing a
// count.
template <size_t N>
bool InStoneRanges(const StoneIdRange (&ranges)[N], uint16_t id) {
  for (const StoneIdRange& r : ranges) {
    if (id >= r.first && id <= r.last) return true;
  }
  return false;
}

constexpr int32_t kStoneSlotLefts[Tmev_StoneMaker::kSlots] = {281, 354, 429};
constexpr int32_t kStoneFireFrames = 10, kStoneSmokeFrames = 14;
constexpr int32_t kStoneFireWidth = 120, kStoneFireHeight = 92, kStoneSmokeWidth = 320,
                  kStoneSmokeHeight = 240;

// Frames are stacked downwards in one picture, so only top and bottom move: frame 3 covers rows
// 276 to 368.
Rect StoneFireRect(int32_t f) {
  return Rect{0, kStoneFireHeight * f, kStoneFireWidth, kStoneFireHeight * f + kStoneFireHeight};
}
Rect StoneSmokeRect(int32_t s) {
  return Rect{0, kStoneSmokeHeight * s, kStoneSmokeWidth,
              kStoneSmokeHeight * s + kStoneSmokeHeight};
}

// Every non-black pixel of the frame to the screen point.
void DrawStoneKeyed(const Twb_Mem8bit& picture, const Rect& frame, int32_t x, int32_t y) {
  // Without loaded pixels or a back surface nothing is drawn, while Animate's timing and requests
  // carry on regardless.
  if (picture.Pixels && BackSurface)
    CopyToSurface(ViewOf(picture), frame, *BackSurface, x, y, true);
}

}  // namespace

bool StoneSlotAccepts(int32_t n, uint16_t id) {
  switch (n) {
    case 0:
      return InStoneRanges(kStoneFirstSlot, id);
    case 1:
      return InStoneRanges(kStoneSecondSlot, id);
    case 2:
      return InStoneRanges(kStoneThirdSlot, id);
    default:
      return false;
  }
}

Tmev_StoneMaker::Tmev_StoneMaker() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Visible = true;
  Enabled = true;
  Picture = FindKitPicture("MDan1");
  {
    // The archive is needed only while the two pictures load; the inner scope releases it before
    // the rest of the window is built.
    const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\ItemNpc5.mrg");
    LoadKeyedPicture(archive.get(), "DanFire", Fire);
    LoadKeyedPicture(archive.get(), "DanSmoke", Smoke);
  }
  FireRect = StoneFireRect(0);
  SmokeRect = StoneSmokeRect(0);
  // The bag grid's drop handler returns false for whatever is dropped on it; items come back from
  // a slot through RemoveSlot instead.
  ItemGrid = MakeSlotGrid(
      *this, 24, 48, 232, 168, 0, 0, 0,
      [](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) { return false; });
  ItemGrid->SetPicture("market03");
  for (int32_t n = 0; n < kSlots; ++n) {
    TVorn_Grid* slot =
        MakeSlotGrid(*this, kStoneSlotLefts[n], 135, 44, 44, 1, 1, 2,
                     [this, n](uint16_t id, uint16_t, uint8_t place, uint8_t, uint16_t,
                               const std::string&) { return AcceptSlot(n, id, place); });
    slot->SetPicture("itmcell");
    slot->OnCellClick = [this, n](uint16_t id, uint16_t value, uint8_t place, uint8_t, uint16_t,
                                  const std::string&) {
      // Id 0 marks an empty cell, and a click there must not put a nonexistent item in the bag.
      if (id != 0) RemoveSlot(n, id, value, place);
    };
    SlotGrids[size_t(n)] = slot;
  }
  RefineButton = new Twb_Button(this);
  RefineButton->SetBounds(320, 254, 112, 36);
  RefineButton->Picture = FindKitPicture(IsSimplifiedChinese(0) ? "MDanB_s" : "MDanB");
  RefineButton->OnClick = [this] { Start(); };
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(490, 10, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
}

// Only id and place are remembered here. The item's value stays with the grid, whose click handler
// hands it to RemoveSlot when the item goes back.
bool Tmev_StoneMaker::AcceptSlot(int32_t n, uint16_t id, uint8_t place) {
  if (n < 0 || n >= kSlots) return false;
  if (!StoneSlotAccepts(n, id)) {
    Reach<ChatPort>().AddNotice("该栏位无法放置此物品", 0);
    return false;
  }
  SlotIds[size_t(n)] = id;
  SlotPlaces[size_t(n)] = place;
  return true;
}

void Tmev_StoneMaker::RemoveSlot(int32_t n, uint16_t id, uint16_t value, uint8_t place) {
  if (n < 0 || n >= kSlots) return;
  SlotGrids[size_t(n)]->RemoveItem(id, value, place, -1, -1);
  ItemGrid->AddItemByKind(id, value, place, 0, 1);
  // Zeroing the id makes the slot count as empty again for Start, which looks at SlotIds and not
  // at the grids.
  SlotIds[size_t(n)] = 0;
  SlotPlaces[size_t(n)] = 0;
}

void Tmev_StoneMaker::Start() {
  // The third slot is optional: if empty, its id goes out as 0 when the refinement ends.
  if (SlotIds[0] == 0 || SlotIds[1] == 0) {
    Reach<ChatPort>().AddNotice("晶炼资料不足喔", 0);
    return;
  }
  // This request only announces the start. The ids follow from Animate once kRefineMs has passed,
  // and hiding the button prevents a second start meanwhile.
  if (FacilityRequests* sender = FacilitySender()) sender->SendCrystalMake();
  RefineButton->SetVisible(false);
  SetTimers(MainLoopClock);
  if (Cursor) Cursor->LoadCursorFile(1, kRefineCursor, "cursor\\cur40_02.ani");
}

void Tmev_StoneMaker::SetTimers(uint32_t tick) {
  // Calling this during a refinement starts the full five seconds again, since the end is measured
  // from StartTime.
  StepTime = StartTime = tick;
}

void Tmev_StoneMaker::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  ItemGrid->Paint();
  for (TVorn_Grid* slot : SlotGrids) slot->Paint();
  // The effects come after the grids so that they lie on top of them.
  if (StartTime != 0) Animate();
}

void Tmev_StoneMaker::Animate() {
  const uint32_t now = MainLoopClock;
  // The unsigned difference stays right when the clock wraps around. At exactly 5000 ms the
  // animation still plays; the end comes with the first paint after that.
  if (now - StartTime > kRefineMs) {
    if (FacilityRequests* sender = FacilitySender()) {
      // The ids must be sent before SlotIds is cleared below, or the request would carry three
      // zeros.
      sender->SendCrystalMake78(SlotIds[0], SlotIds[1], SlotIds[2]);
    }
    if (Cursor) Cursor->SetCommandMode(false);
    StartTime = 0;
    RefineButton->SetVisible(true);
    for (TVorn_Grid* slot : SlotGrids) EmptyGrid(*slot);
    SlotIds = {};
    SlotPlaces = {};
    return;
  }
  // At most one step is taken per paint, so a slow frame delays the animation and does not skip
  // pictures. Fire repeats after 10 steps and smoke after 14, each on its own count.
  if (now - StepTime > kStepMs) {
    FireFrame = uint8_t((FireFrame + 1) % kStoneFireFrames);
    SmokeFrame = uint8_t((SmokeFrame + 1) % kStoneSmokeFrames);
    StepTime = now;
  }
  FireRect = StoneFireRect(FireFrame);
  SmokeRect = StoneSmokeRect(SmokeFrame);
  // These are screen points, not offsets from Left and Top. With the form at 140, 100 the fire
  // lies 320, 210 inside it, so moving the form means changing them too.
  DrawStoneKeyed(Fire, FireRect, 460, 310);
  DrawStoneKeyed(Smoke, SmokeRect, 380, 70);
}

void Tmev_StoneMaker::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void Tmev_StoneMaker::Show() {
  ShowModalForm(this);
}

// Closing during the refining sends nothing more; the refining cursor is let go with it.
void Tmev_StoneMaker::Close() {
  if (StartTime != 0 && Cursor) Cursor->SetCommandMode(false);
  // The form is dropped only while the global still holds this very object.
  if (StoneMakerWindow.get() == this) DropForm(StoneMakerWindow);
}

void OpenStoneMaker() {
  RegisteredForm(StoneMakerWindow).Show();
}
