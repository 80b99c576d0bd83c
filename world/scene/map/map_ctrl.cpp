/*
 * Keeps the view over the map and draws a frame of the world by scene mode. DrawScene empties the
 * draw list, draws the ground of the current mode, lets the draw sources add their objects, adds
 * the map's own elements as entries without an object, and draws the list in order. The list is
 * left filled for DrawOverlays, DrawManIcons and DrawHoveredLabel, which therefore come after it.
 * CenterView sets the view limits from the map size, and FollowView then moves the view within
 * them as the own character walks.
 */
#include "world/scene/map/map_ctrl.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/gush_item.h"
#include "world/scene/air_light.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/map/stall_advert.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr int32_t kOptionNames = 5, kOptionRelicsLast = 6, kOptionMarginView = 30;
// The foot x of a scene map's element: past every object's, so that an element covers every
// object standing on its row.
constexpr int32_t kSceneElementFootX = 65535;

bool KeepsMargins() {
  return Reach<ShellPort>().RoleOption(kOptionMarginView) == 1;
}
bool OptionOn(int32_t n) {
  return Reach<ShellPort>().RoleOption(n) != 0;
}

int32_t CurrentMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// Whether a kind is drawn from the list in a scene mode.
bool DrawnInMode(MapObjectKind kind, int32_t mode) {
  using K = MapObjectKind;
  // Outside modes 0, 1, 6 and 8 every kind is refused, so in mode 12 the main loop of DrawList
  // shows only the entries without an object.
  const bool withMen = mode == 0 || mode == 1 || mode == 6 || mode == 8;
  switch (kind) {
    case K::kMan:
    case K::kChild:
    case K::kCar:
    case K::kPet:
    case K::kGroundItem:
    case K::kGushItem:
    case K::kBody:
      return withMen;
    case K::kNpc:
    case K::kHunter:
    case K::kItemNpc:
      return mode == 0 || mode == 1;
    case K::kHorse:
    case K::kCart:
    case K::kBoat:
    case K::kNpcBoat:
      return mode == 0;
    case K::kSeaZoneEqu:
      return mode == 0 && SceneCtrl && SceneCtrl->mapNumber == 9857;
    case K::kGuessLight:
    case K::kWishLight:
      return mode == 1;
  }
  return false;
}

// How the view follows the own character along one axis.
struct AxisRule {
  int32_t screen;
  int32_t nearLimit, nearWide;  // the margin at the near edge, and when he walks towards it
  int32_t farLimit, farWide;
  int32_t backLimit, onLimit;  // edge scrolling happens only within these margins
  int32_t backKey, onKey;      // the arrow keys that scroll back and on
};
// The scroll limits lie further in than the margins by more than one 32-pixel step, so a scroll
// step can't push him past a margin: at 81 a step on leaves him at 49, above 40, and at 699 a step
// back leaves him at 731, below 760.
constexpr AxisRule kHorizontal{Twb_MapCtrl::kScreenWidth, 40, 100, 760, 700, 720, 80, 4, 2};
constexpr AxisRule kVertical{Twb_MapCtrl::kScreenHeight, 100, 160, 440, 380, 400, 140, 3, 1};

// The view origin along one axis for the own character at `pos`: centred, or kept within
// margins that widen towards where he walks and scrolled by the mouse at a screen edge or the
// arrow keys; then clamped.
int32_t FollowAxis(const AxisRule& rule, int32_t pos, int32_t view, bool towardsNear,
                   bool towardsFar, int32_t mouse, int32_t scrollKey, int32_t minView,
                   int32_t maxView) {
  const int32_t d = pos - view;
  // d is his distance from the near screen edge. Between the limits it is kept, so the view stands
  // still; past one, the limit or the wider value replaces it. With position 1000 and view 970, d
  // is 30: standing gives margin 40 and view 960, walking towards that edge gives margin 100 and
  // view 900.
  const int32_t margin = d < rule.nearLimit  ? (towardsNear ? rule.nearWide : rule.nearLimit)
                         : d > rule.farLimit ? (towardsFar ? rule.farWide : rule.farLimit)
                                             : d;
  if (!KeepsMargins())
    return std::clamp(pos - rule.screen / 2, minView, std::max(minView, maxView));
  view = pos - margin;
  if ((mouse <= 5 || scrollKey == rule.backKey) && margin < rule.backLimit)
    view -= 32;
  else if ((mouse >= rule.screen - 5 || scrollKey == rule.onKey) && margin > rule.onLimit)
    view += 32;
  // std::clamp needs its low bound not above the high one, which the max ensures.
  return std::clamp(view, minView, std::max(minView, maxView));
}

// The view origin along one axis for a map of `size` pixels on a screen of `screen`.
void CentreAxis(int32_t size, int32_t screen, int32_t near, int32_t& minView, int32_t& maxView,
                int32_t& view) {
  // A map smaller than the screen is centred and pinned: 600 pixels on a screen of 800 give -100
  // for the view and both limits.
  if (size < screen) {
    minView = maxView = view = -((screen - size) / 2);
    return;
  }
  minView = 0;
  maxView = size - screen;
  view = near < 0 ? 0 : size < near + screen ? size - screen : near;
}

}  // namespace

// The sources set here look their manager up when called, so managers may be created or freed
// later. The remaining sources stay empty until SetDrawSource fills them.
Twb_MapCtrl::Twb_MapCtrl() {
  SetDrawSource(DrawSource::kMen, [](int32_t viewX, int32_t viewY) {
    if (ManManager) ManManager->AddMenToDrawList(viewX, viewY);
  });
  SetDrawSource(DrawSource::kNpcs, [](int32_t viewX, int32_t viewY) {
    if (NpcManager) NpcManager->CollectDrawItems(viewX, viewY);
  });
  SetDrawSource(DrawSource::kGushItems, [](int32_t viewX, int32_t viewY) {
    if (GushItemManager) GushItemManager->AddToDrawList(viewX, viewY);
  });
  SetDrawSource(DrawSource::kHunters, [](int32_t viewX, int32_t viewY) {
    if (HunterManager) HunterManager->CollectDrawItems(viewX, viewY);
  });
  SetDrawSource(DrawSource::kGroundItems, [](int32_t viewX, int32_t viewY) {
    if (GdItemManager) GdItemManager->CollectDrawItems(viewX, viewY);
  });
  SetDrawSource(DrawSource::kRelics, [](int32_t viewX, int32_t viewY) {
    if (BodyManager) BodyManager->CollectDrawItems(viewX, viewY);
  });
  SetDrawSource(DrawSource::kMapObjects, [](int32_t viewX, int32_t viewY) {
    if (ItemNpcManager) ItemNpcManager->AddToDrawList(viewX, viewY);
  });
  if (CachePicDB) {
    WeddingPicA = CachePicDB->FindPicture("wbbd001");
    WeddingPicB = CachePicDB->FindPicture("wbbd002");
    StallPicRight = CachePicDB->FindPicture("vendor03");
    StallPicLeft = CachePicDB->FindPicture("vendor04");
  }
  FireStepTime = wb_NowTime;
  ResetWeddingShow();
}

// Replaces whatever the source held; an empty function switches it off, as AddSources skips empty
// ones.
void Twb_MapCtrl::SetDrawSource(DrawSource source, DrawSourceFn add) {
  sources_[size_t(source)] = std::move(add);
}

void Twb_MapCtrl::AddSources(std::initializer_list<DrawSource> sources) {
  for (DrawSource source : sources)
    if (sources_[size_t(source)]) sources_[size_t(source)](ViewX, ViewY);
}

// Changes the size alone; the view limits keep their old values until CenterView runs.
void Twb_MapCtrl::SetMapSize(int32_t width, int32_t height) {
  MapWidth = width;
  MapHeight = height;
}

void Twb_MapCtrl::SetViewTarget(int32_t x, int32_t y) {
  ViewTargetX = float(x) + 0.3f;
  ViewTargetY = float(y) + 0.6f;
}

void Twb_MapCtrl::CenterView(int32_t x, int32_t y) {
  SetViewTarget(x, y);
  ViewTime = wb_NowTime;
  CentreAxis(MapWidth, kScreenWidth, x - kScreenWidth / 2, MinViewX, MaxViewX, ViewX);
  CentreAxis(MapHeight, kScreenHeight, y - kScreenHeight / 2, MinViewY, MaxViewY, ViewY);
}

// walkFacing is negative when he stands. Facings 1 to 3 lead left and 5 to 7 right, while 0 and 4
// count towards both sides, so the wider margin applies to them too; vertically 7, 0 and 1 lead
// up, 3 to 5 down, and 2 and 6 count as both. An axis on which the map doesn't exceed the screen
// is left as CenterView placed it.
void Twb_MapCtrl::FollowView(int32_t x, int32_t y, int32_t walkFacing) {
  const int32_t f = walkFacing;
  const bool walking = f >= 0;
  if (MapWidth > kScreenWidth)
    ViewX = FollowAxis(kHorizontal, x, ViewX, walking && f <= 4, walking && (f == 0 || f >= 4),
                       MouseX, ScrollKey, MinViewX, MaxViewX);
  if (MapHeight > kScreenHeight)
    ViewY = FollowAxis(kVertical, y, ViewY, walking && (f <= 2 || f >= 6),
                       walking && f >= 2 && f <= 6, MouseY, ScrollKey, MinViewY, MaxViewY);
  SetViewTarget(x, y);
  ViewTime = wb_NowTime;
  UpdateFireEffects();
}

// Once kMaxDrawItems is reached, further entries are dropped. An entry without an object carries
// elemNo, and its kMan is a mere filler, so readers must test Obj before Kind.
void Twb_MapCtrl::AddDrawItem(MapDrawable* obj, int32_t elemNo, int32_t footX, int32_t footY) {
  if (drawList_.Count() >= kMaxDrawItems) return;
  drawList_.Add({footX, footY, obj, obj ? 0 : elemNo, obj ? obj->DrawKind() : MapObjectKind::kMan});
}

void Twb_MapCtrl::DrawScene() {
  ClearDrawList();
  // The origin is stored apart from the view because the ride scene may set it to 0, and the
  // overlays must use the origin the objects were drawn with.
  originX_ = ViewX;
  originY_ = ViewY;
  switch (CurrentMode()) {
    case 0:
      // The ride view keeps no ground item for last.
      if (RideViewShown()) return DrawRideScene();
      DrawNormalMap();
      break;
    case 1:
      DrawSceneMap();
      break;
    case 6:
    case 8:
      DrawLayoutScene(CurrentMode());
      break;
    case 12:
      // Closing the sea zone's editor ends the frame's drawing.
      if (!DrawSeaZoneLayout()) return;
      break;
    default:
      return;
  }
  // The lanterns rise after everything else is drawn; their glow goes into the light layer.
  if (AirLightManager) AirLightManager->UpdateAll(ViewX, ViewY);
  if (DeferredGroundItem != nullptr) {
    MapDrawable* item = DeferredGroundItem;
    // Emptied before the draw, so a request is served once.
    DeferredGroundItem = nullptr;
    if (item->DrawKind() == MapObjectKind::kGroundItem) item->Draw(ViewX, ViewY);
  }
}

int32_t Twb_MapCtrl::RowsGroundCovers() const {
  // The path of DrawScene on which the ground is the first thing drawn.
  if (CurrentMode() != 0 || RideViewShown() || !GroundDrawer) return 0;
  return GroundDrawer->RowsGroundCovers(ViewX, ViewY);
}

void Twb_MapCtrl::DrawNormalMap() {
  if (!GroundDrawer) return;
  // The ground comes first: DrawGround also receives standing_, which AddStandingObjects reads
  // further down.
  GroundDrawer->DrawGround(ViewX, ViewY, standing_);
  using S = DrawSource;
  AddSources({S::kMen, S::kChildren, S::kNpcs, S::kHunters, S::kGroundItems, S::kRelics, S::kCarts,
              S::kShips, S::kMapObjects});
  DrawLanternGround();
  AddStandingObjects();
  DrawList(0);
  Reach<SeaPort>().DrawBoatOverlays(ViewX, ViewY);
  GroundDrawer->DrawUpperObjects();
  GroundDrawer->DrawTopObjects();
}

void Twb_MapCtrl::AddStandingObjects() {
  const std::vector<TPlacedObject>& standers = GroundDrawer->map.objects[kStandingObjects];
  for (int32_t e : standing_) {
    const TPlacedObject& o = standers[size_t(e)];
    AddDrawItem(nullptr, e, o.column * kCell, o.row * kCell + kCell);
  }
}

void Twb_MapCtrl::DrawSceneMap() {
  // The ground and the lowest elements; the depth layer joins the list at its depth keys.
  sceneDepth_.clear();
  if (SceneHandle) SceneHandle->DrawScene(ViewX, ViewY, sceneDepth_);
  using S = DrawSource;
  AddSources({S::kMen, S::kChildren, S::kNpcs, S::kHunters, S::kGroundItems, S::kGushItems,
              S::kRelics, S::kMapObjects, S::kLanterns});
  DrawLanternGround();
  AddSceneElements();
  DrawList(1);
  if (SceneHandle) SceneHandle->DrawUpperLayers(ViewX, ViewY);
}

void Twb_MapCtrl::AddSceneElements() {
  for (const auto& [slot, depthKey] : sceneDepth_)
    AddDrawItem(nullptr, slot, kSceneElementFootX, depthKey);
}

// The piece numbers go into ElemNo; DrawList hands them back to the housing port, together with
// the mode that tells the home from the other layout.
void Twb_MapCtrl::DrawLayoutScene(int32_t mode) {
  const bool home = mode == 8;
  layoutPieces_.clear();
  Reach<HousingPort>().DrawLayoutGround(home, ViewX, ViewY, layoutPieces_);
  using S = DrawSource;
  AddSources({S::kMen, S::kChildren, S::kGroundItems, S::kRelics});
  DrawLanternGround();
  for (const LayoutPiece& piece : layoutPieces_)
    AddDrawItem(nullptr, piece.number, piece.x, piece.y);
  DrawList(mode);
}

// False means the editors were just closed and the frame ends there; without a ground drawer the
// result is true, so that DrawScene still goes on to the lanterns.
bool Twb_MapCtrl::DrawSeaZoneLayout() {
  if (Reach<SeaPort>().SeaZoneBuilding() && Reach<SeaPort>().SeaBuildWindowOpen()) {
    if (MiscFamilyRequests* sender = MiscFamilySender()) sender->SendSeaZoneCommand(3);
    Reach<SeaPort>().CloseSeaEditors();
    return false;
  }
  if (!GroundDrawer) return true;
  GroundDrawer->DrawGround(ViewX, ViewY, standing_);
  AddStandingObjects();
  DrawList(12);
  Reach<SeaPort>().DrawSeaZoneElements(ViewX, ViewY);
  Reach<SeaPort>().DrawSeaZoneOverlay(ViewX, ViewY);
  return true;
}

// Draws the list itself instead of through DrawList: of the objects only men and children appear,
// and the depth elements and upper layers need the cart manager's SceneryFlag. The scene's ground
// is drawn either way.
void Twb_MapCtrl::DrawRideScene() {
  if (RideViewFromScreen()) originX_ = originY_ = 0;
  sceneDepth_.clear();
  if (SceneHandle) SceneHandle->DrawScene(originX_, originY_, sceneDepth_);
  if (ManManager) ManManager->AddCartPassengersToDrawList(originX_, originY_);
  AddSceneElements();
  const bool scenery = CartManager && CartManager->SceneryFlag && SceneHandle;
  for (int32_t i = 0; i < drawList_.Count(); ++i) {
    const TDrawItem& item = drawList_[i];
    if (item.Obj == nullptr) {
      if (scenery) SceneHandle->DrawDepthElement(originX_, originY_, item.ElemNo, 0, 0);
    } else if (item.Kind == MapObjectKind::kMan || item.Kind == MapObjectKind::kChild) {
      item.Obj->Draw(originX_, originY_);
    }
  }
  if (scenery) SceneHandle->DrawUpperLayers(originX_, originY_);
}

void Twb_MapCtrl::DrawLanternGround() {
  if (AirLightManager && SkyLanternsShown()) AirLightManager->DrawGroundPictures(ViewX, ViewY);
}

// Modes 0 and 12 expect GroundDrawer to exist, which both callers check before. The list is drawn
// by index, so a later entry covers an earlier one; what must lie on top is held back or repeated
// afterwards.
void Twb_MapCtrl::DrawList(int32_t mode) {
  const bool ctrl = Reach<ChatPort>().CtrlHeld();
  const bool relicsLast = OptionOn(kOptionRelicsLast);
  std::vector<MapDrawable*> ships;
  for (int32_t i = 0; i < drawList_.Count(); ++i) {
    const TDrawItem& item = drawList_[i];
    if (item.Obj == nullptr) {
      if (mode == 0 || mode == 12) GroundDrawer->DrawStandingObject(ViewX, ViewY, item.ElemNo, i);
      if (mode == 1 && SceneHandle) SceneHandle->DrawDepthElement(ViewX, ViewY, item.ElemNo, 0, 0);
      if (mode == 6 || mode == 8)
        Reach<HousingPort>().DrawLayoutObject(mode == 8, item.ElemNo, ViewX, ViewY);
      continue;
    }
    // With option 6 relics are skipped here and drawn once at the end, whereas ground items under
    // Ctrl are drawn both here and in the repeat.
    if (!DrawnInMode(item.Kind, mode) || (item.Kind == MapObjectKind::kBody && relicsLast))
      continue;
    if (item.Kind == MapObjectKind::kBoat && ctrl) {
      ships.push_back(item.Obj);
      continue;
    }
    item.Obj->Draw(ViewX, ViewY);
  }
  // Between the list and its repeats: the ships Ctrl held back on a normal map, the falling
  // gifts' landing on a scene map.
  for (MapDrawable* ship : ships) ship->Draw(ViewX, ViewY);
  // Runs after the loop has drawn the falling items, since a true Tick ends in FreeManager.
  if (mode == 1 && GushItemManager && GushItemManager->Tick()) TWex_GushItemMrg::FreeManager();
  // Every ground item again while Ctrl is held, then every relic with option 6: two layers.
  const auto drawAll = [this](MapObjectKind kind) {
    for (int32_t i = 0; i < drawList_.Count(); ++i)
      if (drawList_[i].Obj && drawList_[i].Kind == kind) drawList_[i].Obj->Draw(ViewX, ViewY);
  };
  if (ctrl && (mode == 0 || mode == 1)) drawAll(MapObjectKind::kGroundItem);
  if (relicsLast) drawAll(MapObjectKind::kBody);
}

// Each layer of overlays gets its own pass over the whole list, so that names lie above effects
// whichever object comes first in the list. With the passes merged, the effects of a later object
// could cover the name of an earlier one.
void Twb_MapCtrl::DrawOverlays() {
  using K = MapObjectKind;
  const auto pass = [this](auto each) {
    for (int32_t i = 0; i < drawList_.Count(); ++i)
      if (drawList_[i].Obj) each(drawList_[i].Kind, *drawList_[i].Obj);
  };
  pass([this](K kind, MapDrawable& o) {
    if (kind == K::kMan || kind == K::kChild || kind == K::kHunter)
      o.DrawEffects(originX_, originY_);
  });
  pass([this](K kind, MapDrawable& o) {
    if (kind == K::kMan || kind == K::kNpc || kind == K::kPet || kind == K::kCar ||
        kind == K::kItemNpc)
      o.DrawTexts(originX_, originY_);
    // A null result of the cast leaves the advert out; the names below rely on the kind alone with
    // a static_cast, so a kMan entry must be a Twb_Man.
    if (auto* man = kind == K::kMan ? dynamic_cast<Twb_Man*>(&o) : nullptr) DrawStallAdvert(*man);
  });
  pass([](K kind, MapDrawable& o) {
    if (kind == K::kMan) o.DrawIcons();
  });
  if (OptionOn(kOptionNames)) {
    const bool riding = OwnVehicleNumber() != 0;
    pass([riding](K kind, MapDrawable& o) {
      if (kind == K::kMan && riding)
        static_cast<Twb_Man&>(o).DrawNameInCoach();
      else if (kind == K::kMan || kind == K::kNpc || kind == K::kChild || kind == K::kHunter ||
               kind == K::kHorse || kind == K::kCar || kind == K::kBoat || kind == K::kNpcBoat)
        o.DrawName();
    });
  }
  // Repeated on top of the passes above: ground items drawn here cover names as well, and NPCs get
  // their names even with option 5 off.
  if (Reach<ChatPort>().CtrlHeld()) {
    pass([this](K kind, MapDrawable& o) {
      if (kind == K::kNpc) o.DrawName();
      if (kind == K::kGroundItem) o.Draw(ViewX, ViewY);
    });
  }
  RunFireworkShow();
  if (AirLightManager && SkyLanternsShown()) AirLightManager->DrawLabels();
  DrawCashGiftShow(ViewX, ViewY);
  RunWeddingShow();
}

const TDrawItem* Twb_MapCtrl::FindDrawItem(const void* object) const {
  // Entries without an object hold a null Obj, so a search for null would find one of them.
  if (object == nullptr) return nullptr;
  // Only addresses are compared, and those of the MapDrawable part, so the caller must pass that
  // same address.
  for (int32_t i = 0; i < drawList_.Count(); ++i)
    if (static_cast<const void*>(drawList_[i].Obj) == object) return &drawList_[i];
  return nullptr;
}

// Works on the list DrawScene left: an object that is no longer in it is taken for a layout object
// or furniture and gets no label of its own.
void Twb_MapCtrl::DrawHoveredLabel() {
  using K = MapObjectKind;
  const TDrawItem* item = FindDrawItem(MouseOver);
  // The zone layout's objects and the house's furniture stand in the list without an object of
  // their own.
  if (item == nullptr) {
    Reach<HousingPort>().DrawZoneObjectLabel(MouseOver);
    Reach<HousingPort>().DrawFurnitureLabel(MouseOver);
    return;
  }
  switch (item->Kind) {
    case K::kMan:
      if (CartManager && CartManager->RidingFlag) {
        static_cast<Twb_Man*>(item->Obj)->DrawNameInCoach();
      } else {
        item->Obj->DrawName();
      }
      return;
    case K::kCart:
      if (CartManager) static_cast<TVorn_Cart*>(item->Obj)->DrawLabel(*CartManager, ViewX, ViewY);
      return;
    case K::kGushItem:  // falling gifts and sea-zone facilities have no label
    case K::kSeaZoneEqu:
      return;
    default:
      item->Obj->DrawName();
  }
}

void Twb_MapCtrl::DrawManIcons() {
  for (int32_t i = 0; i < drawList_.Count(); ++i) {
    const TDrawItem& item = drawList_[i];
    // Obj is tested first because the entries without one also carry kMan.
    if (item.Obj && item.Kind == MapObjectKind::kMan) item.Obj->DrawTimedIcon();
  }
}
