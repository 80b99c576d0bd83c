// A child drawn on the map: the children near the view put into the map's depth-sorted list,
// each figure (plain, in costume, whirling, riding a cart or aboard a ship), the busy child's
// state icon and the label of the child under the cursor.
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/port.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "ui/ports/sea_port.h"
#include "world/men/man_manager.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The sprite sets' animation sets: walking, standing, and a large costume's standing.
constexpr int32_t kChildWalkSet = 1, kChildStandSet = 7, kLargeCostumeStandSet = 2;
constexpr int32_t kLargeCostumeFirst = 10'000;
// Costume families that walk in the child's own figure.
constexpr int32_t kPlainWalkCostumes[2] = {41, 43};
// A worn piece that glows in the first three double hours of the night.
constexpr uint16_t kNightGlowPiece = 27'068;
constexpr int32_t kNightGlowColourEffect = 10, kNightGlowHours = 3;
// Maps on which no child is drawn or named.
constexpr uint16_t kChildlessMapFirst = 17'011, kChildlessMapLast = 17'090;
constexpr uint16_t kChildNameColour = 0xFFE0;
constexpr int32_t kChildNameWidth = 200;
constexpr int32_t kStateIconFrames = 3, kStateIconSide = 64;
constexpr uint32_t kStateIconFrameMs = 240;
constexpr int32_t kSeatedCartsLast = 500;  // the ride view of these carts is in screen pixels

// Without a scene the answer is 0, the mode that the drawing below treats as the normal one.
uint8_t ChildSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}
bool CartRideShown() {
  return CartManager && CartManager->RidingFlag;
}
bool ChildShipScene() {
  return Reach<SeaPort>().ShipSceneShown();
}
// The own man's map decides, not the child's. Both ends of the range belong to it, and without an
// own man the answer is false.
bool OnChildlessMap() {
  const Twb_Man* own = ManManager ? ManManager->ownMan : nullptr;
  return own && own->map >= kChildlessMapFirst && own->map <= kChildlessMapLast;
}

// How one figure of a frame is drawn: its foot on the screen, its animation set and colour
// effect, and the three-quarter (second) variant of the sprite drawing or the full one.
struct ChildFigure {
  int32_t x, y;
  int32_t kind;
  int32_t effect;
  bool second;
};

// The first three Wear entries go along as layers for the body given by model, which is the
// child's Look or a costume sprite. Both drawing methods take the same arguments, so the variant
// is chosen by pointer and the call written once.
void DrawChildFrame(TVorn_ChildMan& child, const ChildFigure& f, int32_t model) {
  if (!MainRole || !FramePic) return;
  std::array<uint16_t, 3> layers = {child.Wear[0].item, child.Wear[1].item, child.Wear[2].item};
  auto draw = f.second ? &Tmainrole::DrawManFrame2 : &Tmainrole::DrawManFrame;
  ((*MainRole).*draw)(f.x, f.y, static_cast<MapDrawable*>(&child), model, f.kind, child.Facing,
                      child.Frame, layers, *FramePic, f.effect, false, 1, true, 0, 0);
}

// Chooses between three drawings. A walking child whose sprite / 1000 is 41 or 43, such as 41,250,
// appears in its own Look; a sprite up to the limit replaces the body model and keeps the Wear
// layers; a larger one is drawn by itself without them.
void DrawChildCostume(TVorn_ChildMan& child, const ChildFigure& f) {
  const int32_t sprite = child.CostumeSprite;
  if (f.kind == kChildWalkSet &&
      (sprite / 1000 == kPlainWalkCostumes[0] || sprite / 1000 == kPlainWalkCostumes[1])) {
    DrawChildFrame(child, f, child.Look);
    return;
  }
  // The limit itself still goes this way: 10,000 is drawn as a body model, 10,001 as a large
  // costume.
  if (sprite <= kLargeCostumeFirst) {
    DrawChildFrame(child, f, sprite);
    return;
  }
  if (!MainRole || !FramePic) return;
  // Large costumes stand in set 2 where the others use 7; other sets keep their number. The
  // figure's colour effect is not passed on in the call below.
  const int32_t kind = f.kind == kChildStandSet ? kLargeCostumeStandSet : f.kind;
  auto draw = f.second ? &Tmainrole::DrawSpritePart2 : &Tmainrole::DrawSpritePart;
  ((*MainRole).*draw)(f.x, f.y, static_cast<MapDrawable*>(&child), sprite, kind, child.Facing,
                      child.Frame, *FramePic, 0, 0, 1, 1, 0, 0);
}

void DrawDressedChild(TVorn_ChildMan& child, const ChildFigure& f) {
  if (child.HasCostume == 1) {
    DrawChildCostume(child, f);
  } else {
    DrawChildFrame(child, f, child.Look);
  }
}

// The glow needs the piece in Wear[1] and a game hour of 0, 1 or 2; without a scene there is none.
int32_t NightGlowEffect(const TVorn_ChildMan& child) {
  const bool night = SceneCtrl && SceneCtrl->gameHour < kNightGlowHours;
  return child.Wear[1].item == kNightGlowPiece && night ? kNightGlowColourEffect : 0;
}

// Settles the pose first, then the drawing by scene mode. Mode 0 uses the second variant except
// for a cart rider; in the other modes the home map decides, and childless maps show nothing.
// Whirling is tested first in both branches: it shows the Look without a costume, with WhirlLevel
// as the colour effect in place of the glow, and then adds the whirl.
void DrawChildOnLand(TVorn_ChildMan& child, int32_t vx, int32_t vy) {
  const uint8_t mode = ChildSceneMode();
  // A jump borrows the walking set until JumpDuration has passed since LegTime; if Action still
  // says jumping after that, the child is shown standing.
  const bool leaping =
      child.Action == TVorn_ChildMan::kJumping && wb_NowTime - child.LegTime <= child.JumpDuration;
  const int32_t kind =
      child.Action == TVorn_ChildMan::kWalking || leaping ? kChildWalkSet : kChildStandSet;
  ChildFigure f{child.X - vx, child.Y - vy, kind, NightGlowEffect(child), true};
  const bool whirling = child.WhirlFlags & 2;
  if (mode == 0) {
    if (whirling) {
      DrawChildFrame(child, {f.x, f.y, f.kind, child.WhirlLevel, true}, child.Look);
      child.DrawWhirl(vx, vy);
    } else if (child.CartId != 0 && child.State == kChildWithOwner) {
      // Riding with its owner it shows only in the cart's ride view, at full size.
      f.second = false;
      if (CartRideShown()) DrawDressedChild(child, f);
    } else {
      DrawDressedChild(child, f);
    }
    return;
  }
  if (OnChildlessMap()) return;
  f.second = SceneCtrl && SceneCtrl->homeMap;
  if (whirling) {
    f.effect = child.WhirlLevel;
    DrawChildFrame(child, f, child.Look);
    child.DrawWhirl(vx, vy);
  } else {
    DrawDressedChild(child, f);
  }
}

// Places the child by its boat position and draws its Look in the full variant; a costume is not
// consulted here.
void DrawChildAboard(TVorn_ChildMan& child, int32_t vx, int32_t vy) {
  if (ChildSceneMode() != 0) return;
  const int32_t kind = child.Action == TVorn_ChildMan::kWalking ? kChildWalkSet : kChildStandSet;
  DrawChildFrame(child, {child.BoatX - vx, child.BoatY - vy, kind, NightGlowEffect(child), false},
            child.Look);
}

void DrawChildLabel(const TVorn_ChildMan& child, int32_t left, int32_t top) {
  DrawMapText(left, top, kChildNameColour, kChildNameWidth, kMapLabelLineHeight, child.Name);
}

}  // namespace

void TVorn_ChildMan::Draw(int32_t vx, int32_t vy) {
  HitTestX = MouseX;
  HitTestY = MouseY;
  // A child on foot takes the land drawing in any case. One on a cart or aboard takes it just
  // while the cart ride is shown; otherwise the ship scene draws it, and with neither it stays
  // hidden.
  if ((CartId == 0 && OnBoat == 0) || CartRideShown()) {
    // The work tick hangs on this drawing call, so how often it runs here follows how often the
    // standing child is drawn.
    if (Action == kStanding) WorkTick();
    // A failure is logged and ends here, so that one child that cannot be drawn does not stop the
    // rest of the map.
    try {
      DrawChildOnLand(*this, vx, vy);
    } catch (const std::exception& failure) {
      WriteErrorLog("child " + std::to_string(Id) + " not drawn: " + failure.what());
    }
  } else if (ChildShipScene()) {
    DrawChildAboard(*this, vx, vy);
  }
}

void TVorn_ChildMan::DrawStateIcon(int32_t vx, int32_t vy) {
  const uint8_t mode = ChildSceneMode();
  if (State < 1 || State > 4 || !(mode == 0 || mode == 1 || mode == 6 || mode == 8)) return;
  // The frame moves on by at most one a call, after more than 240 ms, so a round of three takes
  // over 720 ms. The check that follows turns 3 back to 0 before the frame chooses a source
  // column.
  if (wb_NowTime - IconTime > kStateIconFrameMs) {
    ++IconFrame;
    IconTime = wb_NowTime;
  }
  if (IconFrame >= kStateIconFrames) IconFrame = 0;
  if (!ManManager || !CachePicDB || !BackSurface) return;
  // States 1 to 4 show the men's status icons 3 to 6.
  const int32_t picture = ManManager->StatusPicture(State + 2);
  const int32_t side = mode == 0 ? 32 : 48;
  // Half the icon's side comes off X to centre it over the child: 16 of 32 in mode 0, 24 of 48 in
  // the others.
  const int32_t left = X - vx - (mode == 0 ? 16 : 24), top = Y - vy - (mode == 0 ? 120 : 150);
  CachePicDB->StretchDrawPicture(picture, *BackSurface, Rect{left, top, left + side, top + side},
                                 Rect{kStateIconSide * IconFrame, 0, kStateIconSide * (IconFrame + 1), kStateIconSide},
                                 true);
}

void TVorn_ChildMan::DrawName() {
  if (!MapCtrl) return;
  // Must come before the CartId test below, which would leave a child riding with its owner
  // without a name.
  if (CartRideShown() && State == kChildWithOwner) {
    DrawNameForCart();
    return;
  }
  if (CartId != 0 || OnChildlessMap()) return;
  const bool aboard = ChildShipScene();
  DrawChildLabel(*this, (aboard ? BoatX : X) - MapCtrl->ViewX - 40,
             (aboard ? BoatY : Y) - MapCtrl->ViewY - 90);
}

void TVorn_ChildMan::DrawNameForCart() {
  if (!MapCtrl) return;
  // For carts up to 500, X and Y are already screen positions, so the view origin must not be
  // taken off again: X = 400 puts the label at 360 wherever the view stands.
  const bool seated = CartId <= kSeatedCartsLast;
  DrawChildLabel(*this, X - (seated ? 0 : MapCtrl->ViewX) - 40, Y - (seated ? 0 : MapCtrl->ViewY) - 100);
}

void TVorn_ChildManager::AddVisibleToDrawList(int32_t vx, int32_t vy) {
  if (!MapCtrl || !SceneCtrl) return;
  const bool normal = SceneCtrl->sceneMode == 0;
  // The margins keep figures that stand partly over a side edge. With vx = 1000 in mode 0, X from
  // 955 to 1844 passes, as the right bound is excluded.
  const int32_t left = vx - (normal ? 45 : 60), right = vx + (normal ? 845 : 860);
  // The extra depth keeps a child whose foot is below the view while its body reaches up into it.
  // The top needs no such margin, since the figure rises from the foot.
  const int32_t bottom = vy + (normal ? 630 : 660);
  const uint16_t map = SceneCtrl->mapNumber;
  for (int32_t i = 0; i < Top; ++i) {
    TVorn_ChildMan* child = Slots[size_t(i)].get();
    // Slots below Top can be empty, hence the null test before the map and visibility checks.
    if (!child || child->MapId != map || child->Visible != 1) continue;
    if (child->X < left || child->X >= right || child->Y < vy || child->Y >= bottom) continue;
    MapCtrl->AddDrawItem(child, 0, child->X, child->Y);
  }
}

// Finds the child by its owner's id plus kIdOffset and lists it at its boat position without the
// view test above. The slot is returned even when nothing was added to the list.
int32_t TVorn_ChildManager::AddShipChildToDrawList(int32_t ownerId) {
  const int32_t slot = IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset);
  TVorn_ChildMan* child = GetChild(slot);
  if (child && child->State == kChildWithOwner && MapCtrl)
    MapCtrl->AddDrawItem(child, 0, child->BoatX, child->BoatY);
  return slot;
}
