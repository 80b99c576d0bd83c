/*
 * Drives an 800 by 600 view over a regional picture. Open first settles the own region and view,
 * then derives the target and member points for that region, and Scroll brings the view back
 * inside the picture. The points are kept in picture pixels and Paint subtracts the view's corner,
 * so scrolling needs no recalculation. A target or member point of (0, 0) means there is no marker
 * to draw.
 */
#include "windows/chat/maps/small_map_form.h"

#include <algorithm>

#include "base/shared_random.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct EdgeButton {
  int32_t left, top;
  const char* picture;
};
constexpr EdgeButton kEdgeButtons[4] = {
    {25, 287, "map011"}, {750, 287, "map012"}, {387, 25, "map013"}, {387, 550, "map014"}};

constexpr Rect kOwnMarkerRect{12, 0, 24, 12};
constexpr Rect kTargetMarkerRect{0, 0, 12, 12};

// The target of the scene change the scene controller holds.
bool SceneTarget(int32_t& map, int32_t& x, int32_t& y) {
  if (!SceneCtrl) return false;
  map = SceneCtrl->targetMap;
  x = SceneCtrl->targetX;
  y = SceneCtrl->targetY;
  return map != 0;
}

}  // namespace

TWex_MapForm::TWex_MapForm() {
  SetBounds(0, 0, 800, 600);
  FramePicture = FindKitPicture("SMap001");
  OwnMarker = FindKitPicture("inf005");
  MemberMarker = FindKitPicture("inf006");
  TargetMarker = FindKitPicture("fpoint");
  for (int32_t i = 0; i < 4; ++i) {
    auto* button = new Twb_Button(this);
    button->SetBounds(kEdgeButtons[i].left, kEdgeButtons[i].top, 25, 25);
    button->Picture = FindKitPicture(kEdgeButtons[i].picture);
    // Ids 1 to 4 follow the order of kEdgeButtons and must match the tags that Scroll tells apart.
    button->Id = i + 1;
    button->OnClickId = [this](int32_t tag) { Scroll(tag); };
    Buttons[size_t(i)] = button;
  }
}

void TWex_MapForm::PlaceOwnMan(bool selectPicture) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  // Writes Region as well as the point; it becomes 0 when the map has no anchor.
  OwnPoint = MapToSmallMap(own.map, own.x, own.y, Region);
  if (!selectPicture) return;
  const SmallMapRegion& region = SmallMapRegionInfo(Region);
  RegionPicture = Region == 0 ? -1 : FindKitPicture(region.picture);
  RegionWidth = region.width;
  RegionHeight = region.height;
  ViewX = OwnPoint.x - 400;
  ViewY = OwnPoint.y - 300;
}

void TWex_MapForm::Open() {
  SetVisible(true);
  // Must come before the target and the members, which are kept only if their region equals
  // Region.
  PlaceOwnMan(true);
  TargetPoint = {};
  int32_t map = 0, x = 0, y = 0;
  if (SceneTarget(map, x, y) && IsOnSmallMap(map)) {
    int32_t targetRegion = 0;
    const SmallMapPoint target = MapToSmallMap(map, x, y, targetRegion);
    if (targetRegion == Region) TargetPoint = target;
  }
  RefreshMembers();
  // Tag 0 moves nothing and only clamps the view, which PlaceOwnMan may have left off the picture.
  Scroll(0);
}

void TWex_MapForm::Scroll(int32_t tag) {
  switch (tag) {
    case 1:
      ViewX -= 80;
      break;
    case 2:
      ViewX += 80;
      break;
    case 3:
      ViewY -= 60;
      break;
    case 4:
      ViewY += 60;
      break;
    default:
      break;
  }
  // With region 1, 1374 wide, ViewX stays within 0 to 574.
  if (ViewX <= 0)
    ViewX = 0;
  else if (ViewX + 800 >= RegionWidth)
    ViewX = RegionWidth - 800;
  if (ViewY <= 0)
    ViewY = 0;
  else if (ViewY + 600 >= RegionHeight)
    ViewY = RegionHeight - 600;
}

void TWex_MapForm::SetMembers(const MemberPlace* places, int32_t count) {
  MemberCount = std::clamp(count, 0, kMembers);
  std::copy_n(places, MemberCount, Members.begin());
  RefreshMembers();
}

void TWex_MapForm::RefreshMembers() {
  MemberPoints.fill({});
  for (int32_t i = 0; i < MemberCount; ++i) {
    const MemberPlace& place = Members[size_t(i)];
    // The region alone is not enough: map 8119 has an anchor but is not to be shown.
    if (!IsOnSmallMap(place.map)) continue;
    int32_t region = 0;
    const SmallMapPoint point = MapToSmallMap(place.map, place.x, place.y, region);
    if (region == Region) MemberPoints[size_t(i)] = point;
  }
}

void TWex_MapForm::Paint() {
  DrawKitPictureRect(RegionPicture, Left, Top, {ViewX, ViewY, ViewX + 800, ViewY + 600}, false);
  DrawKitPicture(FramePicture, Left, Top, true);
  if (SharedRandom(2) == 0) return;
  // Follows the man's movement without recentring the view or changing the picture.
  PlaceOwnMan(false);
  DrawKitPictureRect(OwnMarker, OwnPoint.x - ViewX, OwnPoint.y - ViewY, kOwnMarkerRect, true);
  for (const SmallMapPoint& member : MemberPoints)
    if (member != SmallMapPoint{})
      DrawKitPictureRect(MemberMarker, member.x - ViewX, member.y - ViewY, kOwnMarkerRect, true);
  if (TargetPoint != SmallMapPoint{})
    DrawKitPictureRect(TargetMarker, TargetPoint.x - ViewX, TargetPoint.y - ViewY,
                       kTargetMarkerRect, true);
}
