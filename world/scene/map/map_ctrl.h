// The in-game view over the map and the painter of everything that stands on it: the view
// origin that follows the own character, the list of objects near the view sorted by their foot
// points (y, then x) so that what stands lower covers what stands higher, the overlay passes
// over that list, and the searches for free ground and reachable layout cells.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "ui/ports/housing_port.h"
#include "world/scene/draw_list.h"
#include "world/scene/map/map_drawable.h"
#include "world/scene/map/map_shows.h"

// The world managers that put their objects near the view into the list, in the order a frame
// adds them; each scene mode takes those it shows.
enum class DrawSource : uint8_t {
  kMen,  // with their carriages, pets and horses
  kChildren,
  kNpcs,
  kHunters,
  kGroundItems,
  kGushItems,
  kRelics,
  kCarts,
  kShips,
  kMapObjects,
  kLanterns,
  kCount
};
// Adds a manager's objects near the view whose top-left map pixel is (viewX, viewY).
using DrawSourceFn = std::function<void(int32_t viewX, int32_t viewY)>;

class LayoutCells;

class Twb_MapCtrl {
 public:
  static constexpr int32_t kMaxDrawItems = TDrawList::kCapacity;
  static constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
  static constexpr int32_t kSpotSide = 101;  // cells of the free-spot grid each way
  static constexpr int16_t kSpotFree = 0, kSpotBlocked = -1, kSpotMan = -2, kSpotTaken = -3;

  // ---- The view ----
  void SetMapSize(int32_t width, int32_t height);
  // Centres the view on a map point; a map smaller than the screen is centred in it and never
  // scrolls that way.
  void CenterView(int32_t x, int32_t y);
  // Moves the view after the own character at (x, y), once a scene tick: centred, or (per-role
  // option 30 stored as 1) kept within margins that widen towards where he walks (walkFacing
  // 0 .. 7, -1 while he stands), and scrolled by the screen's edges or the arrow keys.
  void FollowView(int32_t x, int32_t y, int32_t walkFacing);
  void SetViewTarget(int32_t x, int32_t y);

  // ---- The depth-sorted list ----
  // The gushing items are a source from the start; a manager installs its own when it is made
  // and an empty function takes it out.
  Twb_MapCtrl();
  void SetDrawSource(DrawSource source, DrawSourceFn add);
  // Adds an entry at its foot point; TDrawList says where equal keys go. A full list takes no
  // more.
  void AddDrawItem(MapDrawable* obj, int32_t elemNo, int32_t footX, int32_t footY);
  // Builds and draws the list of the frame for the scene mode: on a normal map the ground, the
  // objects near the view and the map elements in depth order, then the upper layers.
  void DrawScene();
  // How many rows from the top of the frame picture DrawScene covers with the ground first.
  int32_t RowsGroundCovers() const;
  // The passes over the finished list: effects, texts, icons, names, the Ctrl layer and the
  // flung gifts.
  void DrawOverlays();
  void DrawManIcons();
  // The entry of the frame's list drawing that object; nothing for others (widgets, pictures).
  const TDrawItem* FindDrawItem(const void* object) const;
  // The label of the drawn object under the mouse, whatever the names option says.
  void DrawHoveredLabel();
  int32_t DrawCount() const { return drawList_.Count(); }
  // Empties the list, as the start of every frame's drawing does.
  void ClearDrawList() { drawList_.Clear(); }
  const TDrawItem& DrawItem(int32_t index) const { return drawList_[index]; }

  // ---- Free spots (16-pixel cells on normal maps, 20-pixel ones on scene maps) ----
  void BuildSpotGridAroundOwnMan();
  void BuildSpotGrid(int32_t originX, int32_t originY);
  // A free cell on the square ring of radius r around grid cell (x, y).
  void SearchSpotRing(int32_t x, int32_t y, int32_t r);
  // Moves a point to the first free cell of the nearest ring around its cell (its own cell is
  // not looked at). True and unchanged in scene modes without a grid.
  bool MoveToFreeSpot(uint16_t& x, uint16_t& y, int32_t maxRing);
  // Hands out the point's cell, or the nearest free one, from the grid as the last build left
  // it, so that no two claims get the same cell.
  bool ClaimFreeSpot(uint16_t& x, uint16_t& y, int32_t maxRing);
  // Moves a point off a blocked 16-pixel cell of a normal map to the centre of the first free
  // cell of three rings of offsets; it stays when all are blocked.
  void SnapToFreeCell(int32_t& x, int32_t& y) const;
  int16_t SpotCell(int32_t column, int32_t row) const;

  // ---- Layout cells (home interior in scene mode 8, organisation zone otherwise) ----
  // Places a point near an anchor on a cell reachable from it within three steps of two.
  bool PlaceInLayout(uint16_t& x, uint16_t& y, int32_t anchorX, int32_t anchorY) const;
  bool CanReach(int32_t a1, int32_t b1, int32_t a2, int32_t b2) const;
  // Moves a point on a blocked layout cell to its first free neighbour.
  void SnapToFreeLayoutCell(int32_t& x, int32_t& y) const;
  // Moves a point onto the map point of the layout cell holding it; unchanged without a layout.
  void SnapToLayoutCell(int32_t& x, int32_t& y) const;
  static int32_t LayoutCellDistance(int32_t a1, int32_t b1, int32_t a2, int32_t b2);

  int32_t MinViewX = 0, MinViewY = 0;
  int32_t MaxViewX = 0, MaxViewY = 0;
  int32_t ViewX = 0, ViewY = 0;  // the map pixel at the screen's top-left corner
  int32_t MapWidth = 0, MapHeight = 0;
  uint32_t ViewTime = 0;
  float ViewTargetX = 0, ViewTargetY = 0;
  // Arrow-key scrolling: 0 none, 1 down, 2 right, 3 up, 4 left.
  int32_t ScrollKey = 0;
  // A ground item drawn once more after everything else.
  MapDrawable* DeferredGroundItem = nullptr;

  int32_t SpotX = 0, SpotY = 0;
  int32_t SpotCount = 0;
  int32_t SpotOriginX = 0, SpotOriginY = 0;

  // ---- The firework and wedding shows, drawn over the scene ----
  static constexpr int32_t kFireSlots = 100;
  // A burst of a kind and variant (1 .. 5 each) at a screen point, kept at the map point under
  // it; nothing when every slot is taken or the kind or variant is unknown.
  void AddFireEffect(int32_t screenX, int32_t screenY, int32_t kind, int32_t variant);
  // The show runs from its step: 0 a full show, 70 a short one, 1000 only the bursts already
  // launched (the show's kind is the caller's).
  void StartFireShow(int16_t step);
  // Ages the bursts once a scene tick while a show runs and has taken its first step; the show
  // ends when no slot runs.
  void UpdateFireEffects();
  void DrawFireEffects();
  // One launch of the show at the point of its step: random kinds (or the wedding's burst), or
  // the two kinds of themed show 1 .. 3.
  void LaunchRandomFirework();
  void LaunchThemedFirework(uint8_t theme);
  void DrawWeddingShow();
  void ResetWeddingShow();
  void LaunchWeddingText();

  std::array<TFireSlot, kFireSlots> FireSlots{};
  std::array<int16_t, kFireSlots> FireAges{};  // 0 idle, 1 .. 99 running, 100 ends the slot
  uint32_t FireStepTime = 0;
  int32_t WeddingPicA = -1, WeddingPicB = -1;
  // The stall advert bubbles, right and left of the stall ("vendor03", "vendor04").
  int32_t StallPicRight = -1, StallPicLeft = -1;
  WeddingPoints Wedding;
  NqvTime WeddingClock;
  uint8_t WeddingPhase1 = 0, WeddingPhase2 = 0;
  uint8_t ShowOn = 0;
  uint8_t WeddingBurst = 0;  // the next random launch is the wedding's burst
  int16_t ShowStep = 0;      // 70 starts a short show, 0 a full one, 75 and up launch no more
  uint8_t WeddingOn = 0;
  Rect WeddingFrame;
  int32_t WeddingFrameNo = 0;
  uint8_t ShowKind = 0;  // 1 .. 3 a themed show, else a random one

 private:
  void DrawNormalMap();
  void DrawSceneMap();
  // The organisation zone (mode 6) or home (mode 8) with its men: the layout's ground, its
  // placed objects in the depth list with the men.
  void DrawLayoutScene(int32_t mode);
  // The sea headquarters' layout under the zone editor (mode 12): false when the editor closed
  // instead, and nothing more is drawn.
  bool DrawSeaZoneLayout();
  // The normal map's standing objects of the frame, at the feet of their cells.
  void AddStandingObjects();
  // The inside of the own role's vehicle while its ride view is on: the ride scene, the scenery
  // only while the vehicle is under way, and the seated passengers.
  void DrawRideScene();
  void AddSources(std::initializer_list<DrawSource> sources);
  // The scene map's elements of the frame, each after every object of its row.
  void AddSceneElements();
  // The pictures under the sky lanterns, before the list is drawn.
  void DrawLanternGround();
  void DrawList(int32_t mode);
  // The cell size of the free-spot grid in the current scene mode; 0 without a grid.
  static int32_t SpotCellSize();
  void FillSpotGrid(int32_t originX, int32_t originY, bool withOwnMan);
  // The characters the grid marks, each with whether he is the own one.
  struct SpotMan {
    int32_t x, y;
    bool own;
  };
  static std::vector<SpotMan> MenOnOwnMap();
  int16_t& Spot(int32_t column, int32_t row) {
    return spotGrid_[size_t(column) * kSpotSide + size_t(row)];
  }
  // The layout of the scene mode, as housing draws it; none while it draws none.
  static const LayoutCells* ActiveLayout();
  // The show steps of the overlay passes: the firework show's launch and sparks, the wedding.
  void RunFireworkShow();
  void RunWeddingShow();
  void DrawWeddingPicture(int32_t picture, ShowPoint at);

  TDrawList drawList_;
  // Where the frame's list is drawn from: the view origin, or the screen's corner in the ride
  // view of a cart or coach; the overlay passes draw from the same.
  int32_t originX_ = 0, originY_ = 0;
  std::array<DrawSourceFn, size_t(DrawSource::kCount)> sources_;
  std::vector<int32_t> standing_;                        // the map elements of the frame
  std::vector<std::pair<int32_t, int32_t>> sceneDepth_;  // a scene map's depth elements
  std::vector<LayoutPiece> layoutPieces_;                // a layout's placed objects in view
  std::vector<int16_t> spotGrid_ =
      std::vector<int16_t>(size_t(kSpotSide) * kSpotSide, kSpotBlocked);
};

inline Global<Twb_MapCtrl> MapCtrl;

// The object when the running map's frame drew it as that kind; nullptr for another kind and for
// what the map did not draw (widgets, pictures).
template <class Object>
Object* DrawnAs(const void* object, MapObjectKind kind) {
  const TDrawItem* item = MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
  return item && item->Kind == kind ? static_cast<Object*>(item->Obj) : nullptr;
}
