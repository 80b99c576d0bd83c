/*
 * Draws the world map window, moves it page by page and decides on opening whether the detailed
 * small map takes its place. Draw drives this: a hidden window resets its state, the first normal
 * draw tries the small map, and until an arrow moves the map the page follows the own man.
 * Pictures, names and markers share the scroll of one page, so the page must be settled before the
 * scroll is read. SetMarks merely stores the marks that a later Draw places.
 */
#include "windows/chat/maps/world_map_form.h"

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/scene_port.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/small_map_places.h"
#include "windows/chat/maps/world_map_places.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kFoundPersonShowMs = 60000;
// The own marker and the marks use the cell that starts 12 pixels into their pictures, the found
// person's dot the first cell of its own.
constexpr Rect kPlaceMarkerCell{12, 0, 24, 12};
constexpr Rect kFoundMarkerCell{0, 0, 12, 12};
// The groups of scene maps whose detailed small map replaces the world map.
constexpr int32_t kSmallMapGroups[] = {0, 13, 28, 33, 81, 82};

struct ArrowButton {
  int32_t left, top;
  const char* picture;
  void (TRusk_MapForm::*click)();
};
// The constructor pairs these rows by index with the button fields, so the order must stay left,
// right, up, down.
constexpr ArrowButton kArrowButtons[] = {{25, 270, "map011", &TRusk_MapForm::PageLeft},
                                         {750, 270, "map012", &TRusk_MapForm::PageRight},
                                         {750, 240, "map013", &TRusk_MapForm::PageUp},
                                         {750, 300, "map014", &TRusk_MapForm::PageDown}};

// Without a scene controller the mode counts as 0, which makes the own marker use the scaled
// position.
uint8_t WorldMapSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

}  // namespace

TRusk_MapForm::TRusk_MapForm() {
  SetBounds(0, 0, 800, 600);
  Twb_Button** buttons[] = {&LeftButton, &RightButton, &UpButton, &DownButton};
  for (size_t i = 0; i < std::size(kArrowButtons); ++i) {
    const ArrowButton& arrow = kArrowButtons[i];
    auto* button = new Twb_Button(this);
    button->SetBounds(arrow.left, arrow.top, 25, 25);
    button->Picture = FindKitPicture(arrow.picture);
    // Binds the row's member function to this form, so one loop can wire four different handlers.
    button->OnClick = [this, click = arrow.click] { (this->*click)(); };
    *buttons[i] = button;
  }
  OwnPic = FindKitPicture("inf005");
  MarkPic = FindKitPicture("inf006");
  FoundPic = FindKitPicture("fpoint");
  const auto pictures = WorldMapPictures();
  // Keeps the index of WorldMapPictures, which DrawPages uses for both arrays.
  for (size_t i = 0; i < pictures.size(); ++i) pagePictures_[i] = FindKitPicture(pictures[i].name);
  spotPicture_ = FindKitPicture("Map018");
}

void TRusk_MapForm::PageLeft() {
  // A blocked press returns before Navigated is set, so the page goes on following the own man.
  if (PageCol == 2 && (PageRow == -2 || PageRow == -1 || PageRow == 1)) return;
  if (PageCol >= 2 && PageRow <= -2) PageRow = 0;
  if (PageCol > -1) --PageCol;
  Navigated = true;
}

void TRusk_MapForm::PageRight() {
  if ((PageCol == 2 && (PageRow == -2 || PageRow == -1)) || (PageCol == 0 && PageRow == 1)) return;
  if (PageCol < ColCount - 1) ++PageCol;
  Navigated = true;
  // Tests the column just entered: from 2, 1 the row is kept at 3, 1, while from 0, -1 the page
  // becomes 1, 0.
  if (PageCol != 0 && !(PageCol == 3 && PageRow == 1)) PageRow = 0;
}

// Steps first and then limits by column: row -2 is the top in column 2, -1 in column 0 and 0
// elsewhere.
void TRusk_MapForm::PageUp() {
  --PageRow;
  if (PageCol != 0 && PageCol != 2 && PageRow < 0) PageRow = 0;
  if (PageCol == 2 && PageRow < -2) PageRow = -2;
  if (PageCol == 0 && PageRow < -1) PageRow = -1;
  Navigated = true;
}

void TRusk_MapForm::PageDown() {
  if (PageRow < RowCount - 1) ++PageRow;
  Navigated = true;
}

void TRusk_MapForm::SetMarks(const uint8_t* records, size_t size) {
  constexpr size_t kRecord = 6;
  // An incomplete last record is dropped, so 20 bytes give 3 marks, and extra records are cut off
  // at kMaxMarks. Empty input clears the marks.
  const size_t count = std::min(size / kRecord, size_t(kMaxMarks));
  // The low byte comes first: E8 03 reads as 1000.
  const auto word = [records](size_t at) { return uint16_t(records[at] | records[at + 1] << 8); };
  for (size_t i = 0; i < count; ++i) {
    Marks[i] = {word(i * kRecord), word(i * kRecord + 2), word(i * kRecord + 4)};
  }
  MarkCount = uint8_t(count);
}

void TRusk_MapForm::OpenSmallMap() {
  // Set before the checks, so the attempt is made once per opening; each early return leaves 1,
  // which means the world map is drawn.
  SmallMapState = 1;
  const Twb_Man* own = GetOwnMan();
  if (WorldMapSceneMode() != kSceneMapMode || !own) return;
  bool smallMapGroup = false;
  for (const int32_t group : kSmallMapGroups) smallMapGroup |= own->map / 100 == group;
  if (!smallMapGroup) return;
  if (!SmallMapForm && MenuHandler) MenuHandler->AddForm(&SmallMapForm.Create());
  // The group test is only a first filter; the exact map must be on the small map too.
  if (!SmallMapForm || !IsOnSmallMap(own->map)) return;
  SmallMapState = 2;
  SmallMapForm->Open();
}

WorldMapPoint TRusk_MapForm::OwnMarker(WorldMapScroll scroll) const {
  const Twb_Man* own = GetOwnMan();
  if (!own) return {};
  // These values stand unless he is riding.
  int32_t x = own->GetX(), y = own->GetY();
  if (wb_Role1 && wb_Role1->FGetOnCartID != 0) Reach<ScenePort>().OwnRidePosition(x, y);
  return OwnMarkerPosition(own->map, WorldMapSceneMode(), x, y, scroll);
}

void TRusk_MapForm::DrawPages() const {
  const WorldMapScroll scroll = Scroll();
  const auto pictures = WorldMapPictures();
  for (const uint8_t index : WorldMapPagePictures(PageCol, PageRow)) {
    const WorldMapPicture& picture = pictures[index];
    DrawKitPicture(pagePictures_[index], picture.x - scroll.x, picture.y - scroll.y, false);
  }
}

void TRusk_MapForm::DrawPlaceNames(WorldMapScroll scroll) const {
  for (const WorldMapPlaceName& place : WorldMapPlaceNames()) {
    // Names and spots are stored as world-picture points, so the scroll comes off here; the marker
    // functions return window points.
    DrawKitText(0, place.x - scroll.x, place.y - scroll.y, 1, place.text, 15, 100, 0, place.colour,
                0);
  }
  for (const WorldMapPicture& spot : WorldMapSpots()) {
    DrawKitPicture(spotPicture_, spot.x - scroll.x, spot.y - scroll.y, true);
  }
}

void TRusk_MapForm::DrawMarks(WorldMapScroll scroll) const {
  // The second limit keeps the index inside Marks whatever MarkCount holds.
  for (size_t i = 0; i < std::min<size_t>(MarkCount, kMaxMarks); ++i) {
    const WorldMapMark& mark = Marks[i];
    const WorldMapPoint at = MarkPosition(mark.MapNo, mark.X, mark.Y, scroll);
    DrawKitPictureRect(MarkPic, at.x, at.y, kPlaceMarkerCell, true);
  }
}

void TRusk_MapForm::DrawFoundPerson(WorldMapScroll scroll) const {
  // Drawn on even clock values alone, on top of the blinking in Draw, so the dot flickers
  // differently from the other markers.
  if (MainLoopClock % 2 != 0 || !SceneCtrl) return;
  const FoundPerson& found = SceneCtrl->foundPerson;
  const WorldMapPoint at = FoundPersonPosition(found.map, found.x, found.y, scroll);
  DrawKitPictureRect(FoundPic, at.x, at.y, kFoundMarkerCell, true);
}

void TRusk_MapForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) {
    // The next opening follows the own man again and retries the small map.
    Navigated = false;
    SmallMapState = 0;
    if (SmallMapForm && SmallMapForm->Visible && MenuHandler)
      MenuHandler->HideLater(SmallMapForm.get());
    return;
  }
  if (WorldMapSceneMode() == kBattleSceneMode) {
    Navigated = false;
    return;
  }
  if (SmallMapState == 0) OpenSmallMap();
  // The small map has taken over, so nothing of this form is drawn, its buttons included.
  if (SmallMapState == 2) return;
  const bool rowsMove = PageCol == 0 || PageCol >= 2;
  UpButton->SetEnabled(rowsMove);
  DownButton->SetEnabled(rowsMove);
  // Runs on each draw until an arrow sets Navigated, so the page changes along with the own map.
  if (!Navigated) {
    if (const Twb_Man* own = GetOwnMan()) {
      const WorldMapPage page = FollowOwnMap(own->map, WorldMapSceneMode(), {PageCol, PageRow});
      PageCol = page.col;
      PageRow = page.row;
    }
  }
  DrawPages();
  const WorldMapScroll scroll = Scroll();
  DrawPlaceNames(scroll);
  // Flips on each draw, so the markers appear on every second one.
  BlinkPhase ^= 1;
  if (BlinkPhase == 1) {
    const WorldMapPoint own = OwnMarker(scroll);
    // A found time of 0 is no search at all.
    if (SceneCtrl && SceneCtrl->foundPerson.time != 0) {
      // A person found at clock 5000 shows up to 64999; at 65000 the time is cleared and the
      // search ends.
      if (MainLoopClock - SceneCtrl->foundPerson.time < kFoundPersonShowMs) {
        DrawFoundPerson(scroll);
      } else {
        SceneCtrl->foundPerson.time = 0;
      }
    }
    // Drawn after the found dot and before the marks, so marks lie on top where they meet.
    DrawKitPictureRect(OwnPic, own.x, own.y, kPlaceMarkerCell, true);
    DrawMarks(scroll);
  }
  Twb_Form::Draw(handler);
}
