// The ship manager's side of the own ship: sailing it, boarding and leaving it, the deck view,
// its burning spots when the hull is low, and the rain around it.
#include <cmath>
#include <string>

#include "base/byte_order.h"
#include "features/sea/boat.h"
#include "features/sea/boat_fire.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_rain.h"
#include "features/sea/slot_rule.h"
#include "gfx/mouse_over.h"
#include "net/requests_recreation.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Cap of sailedDistance; once it is reached, SailOwnBoatTo stops measuring legs.
constexpr float kMostSailed = 800;
constexpr int32_t kDeckEnterCursor = 11;
constexpr uint8_t kSailToCommand = 46, kSailTextCommand = 15, kSetSailCommand = 18;

struct DeckPoint {
  int16_t x, y;
};
// The burning spots of the deck scene: kind 1 of the large hulls, kind 2 of the large hulls,
// kind 1 of the small hulls.
constexpr DeckPoint kLargeFires[] = {
    {223, 390}, {380, 330},   {169, 386},  {267, 450},  {313, 630},  {745, 655},
    {815, 686}, {825, 630},   {900, 650},  {907, 528},  {946, 466},  {688, 463},
    {752, 515}, {1414, 654},  {1235, 574}, {778, 825},  {1634, 750}, {787, 283}};
constexpr DeckPoint kLargeEmbers[] = {{840, 530},  {988, 542},  {757, 444}, {385, 614},
                                      {1173, 579}, {1308, 603}, {551, 704}, {985, 855},
                                      {1550, 627}, {1107, 480}};
constexpr DeckPoint kSmallFires[] = {{784, 644},  {822, 667},  {880, 638},  {963, 697},
                                     {1015, 677}, {1055, 720}, {944, 554},  {1005, 558},
                                     {1174, 652}, {1235, 660}, {1350, 709}, {630, 615},
                                     {586, 575},  {885, 372}};

// The deck's hot spots by hull: types 1, 2 and 7, then types 3 to 6.
constexpr Rect kSmallDeckSpots[] = {{423, 818, 572, 890},
                                    {776, 935, 990, 1028},
                                    {1046, 379, 1131, 451},
                                    {1296, 392, 1456, 473},
                                    {1458, 566, 1490, 626}};
constexpr Rect kLargeDeckSpots[] = {{1057, 351, 1100, 400},
                                    {1372, 225, 1518, 301},
                                    {1506, 400, 1593, 475},
                                    {1630, 485, 1770, 560}};

// The command is dropped silently while no request sender exists.
void SendShip(uint8_t sub, const std::string& data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendShipCommand(sub, data);
}

// The array length is a template parameter because the two hull tables differ in length.
template <size_t N>
bool InAny(const Rect (&spots)[N], int32_t x, int32_t y) {
  for (const Rect& spot : spots) {
    if (spot.Contains(x, y)) return true;
  }
  return false;
}

}  // namespace

// 0 stands for no own ship. It falls outside the type ranges tested below, so callers need no null
// check of their own.
uint8_t TVorn_BoatManager::OwnHullType() const {
  return ownShip ? ownShip->type : 0;
}

// Sends four bytes, x before y, each cut to 16 bits with the low byte first: 300 goes out as 2C
// 01.
void TVorn_BoatManager::SendSailTo(int32_t x, int32_t y) {
  std::string data;
  AppendLe16(data, uint16_t(x));
  AppendLe16(data, uint16_t(y));
  SendShip(kSailToCommand, data);
}

// Only the captain, whose role id equals the ship's id, sets a course. The distance adds up the
// straight legs between chosen points, not the water actually covered: from (100, 100) to (400,
// 500) adds 500, and a second leg of that length is cut from 1000 to 800.
void TVorn_BoatManager::SailOwnBoatTo(int32_t x, int32_t y) {
  if (!ownShip || ownShipId != OwnRoleId()) return;
  ownShip->SetCourse(x, y);
  // The course is already set here, so a ship at the cap still sails; only the measuring ends.
  if (sailedDistance >= kMostSailed) return;
  sailedDistance += std::hypot(float(x - lastSailX_), float(y - lastSailY_));
  lastSailX_ = x;
  lastSailY_ = y;
  if (sailedDistance > kMostSailed) sailedDistance = kMostSailed;
}

// Sets the start of the next measured leg without adding to sailedDistance.
void TVorn_BoatManager::RememberSailPoint(int32_t x, int32_t y) {
  lastSailX_ = x;
  lastSailY_ = y;
}

// The ship is put where the own man stands, not the man where the ship is. The steps after that
// run even when no ship was found, so the zone name and the loading flag are brought up to date
// either way.
void TVorn_BoatManager::BoardOwnBoat() {
  const int32_t id = wb_Role1 ? wb_Role1->shipId : 0;
  Twb_Man* own = GetOwnMan();
  if (TVorn_Boat* ship = BoatById(id); ship && own) {
    ship->SetState(kBoatSailing);
    ship->SetPosition(own->GetX(), own->GetY());
  }
  if (own) own->shipId = ownShipId;
  zoneName = ZoneName();
  if (CtrlBoat) CtrlBoat->Loading = false;
}

// Only types 1 to 6 switch to the deck view; for other types the first block is skipped and just
// the fire test runs.
void TVorn_BoatManager::EnterDeck() {
  const uint8_t type = OwnHullType();
  if (type >= 1 && type <= 6) {
    if (Cursor) Cursor->SetCursorKind(kDeckEnterCursor);
    deckView = true;
    Reach<SeaPort>().ShowDeckControls();
    // The deck is shown, not entered: no arrival is awaited from the server.
    if (SceneCtrl) SceneCtrl->ReenterSceneMap(TVorn_Boat::DeckMap(type));
    Reach<SeaPort>().QueueSupplyButton();
  }
  // shipFiresMade keeps a second entry from lighting the same spots again and using up more fire
  // slots.
  if (ownHullLow && !shipFiresMade) StartShipFires();
}

// RemoveBoat needs ownShipId, so the id is cleared only after it. The role and the man then lose
// their ship ids too, otherwise they would still point to the removed ship.
void TVorn_BoatManager::LeaveOwnBoat() {
  if (deckView) RestoreVehicle();
  atSea = false;
  RemoveBoat(ownShipId);
  ownShipId = 0;
  if (wb_Role1) wb_Role1->shipId = 0;
  if (Twb_Man* own = GetOwnMan()) own->shipId = 0;
}

void TVorn_BoatManager::ClearCrewShipIds(const std::array<int32_t, kCrewPosts>& crew) {
  if (!ManManager) return;
  for (const int32_t id : crew) {
    // An id of 0 is an empty post, and a crew member who is not among the loaded men is passed
    // over.
    if (Twb_Man* man = id != 0 ? ManManager->GetManById(id) : nullptr) man->shipId = 0;
  }
}

// A ship sailing straight along one axis has one course component at 0, so either one is enough.
bool TVorn_BoatManager::IsOwnBoatMoving() const {
  return ownShip && (ownShip->courseX != 0 || ownShip->courseY != 0);
}

bool TVorn_BoatManager::IsOverDeckHotspot() const {
  if (!MapCtrl) return false;
  // Adding the view's corner turns the mouse position into map coordinates: mouse (100, 250) with
  // the view at (400, 600) gives (500, 850), inside the first small-deck spot.
  const int32_t x = MouseX + MapCtrl->ViewX, y = MouseY + MapCtrl->ViewY;
  switch (OwnHullType()) {
    case 1:
    case 2:
    case 7:
      return InAny(kSmallDeckSpots, x, y);
    case 3:
    case 4:
    case 5:
    case 6:
      return InAny(kLargeDeckSpots, x, y);
    default:
      return false;
  }
}

// The box is measured from the view's top left corner, or from (0, 0) without a map. A view at
// (1000, 1000) accepts roughly 200 to 2200 across and 400 to 1600 down, so ships somewhat outside
// the screen count as well.
bool TVorn_BoatManager::IsInView(int32_t x, int32_t y) const {
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  return Rect{viewX - 800, viewY - 600, viewX + 1200, viewY + 600}.Contains(x, y);
}

// A refusal sends only the byte 2. A confirmation sends the pending text first, if there is any,
// and then the byte 1.
void TVorn_BoatManager::ConfirmSetSail(bool confirmed, const std::string& pendingText) {
  if (!confirmed) {
    SendShip(kSetSailCommand, std::string(1, '\2'));
    return;
  }
  if (!pendingText.empty()) SendShip(kSailTextCommand, pendingText);
  SendShip(kSetSailCommand, std::string(1, '\1'));
}

void TVorn_BoatManager::RestoreVehicle() {
  Reach<ShellPort>().RestoreVehicle();
}

void TVorn_BoatManager::LeaveDeck() {
  // Without the deck view nothing may run, since the steps below would stop the man and move the
  // map view.
  if (!deckView) return;
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  deckView = false;
  if (Cursor) Cursor->CancelCarry();
  if (MapCtrl && ownShip) MapCtrl->CenterView(ownShip->x, ownShip->y);
}

// Returns the slot used, or -1 when no slot is free or the fire cannot be made; in both cases the
// slots stay unchanged. The slot owns the new fire.
int32_t TVorn_BoatManager::AddShipFire(uint8_t kind, int32_t x, int32_t y) {
  const int32_t slot = FindFreeShipFireSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TVorn_BoatFire> fire = TVorn_BoatFire::Create(
      kind, shipArchives[0].get(), {wakePictures[0].get(), wakePictures[1].get()});
  if (!fire) return -1;
  fire->x = x;
  fire->y = y;
  shipFires[size_t(slot)] = std::move(fire);
  return slot;
}

void TVorn_BoatManager::StartShipFires() {
  // The points parameter is generic because the tables differ in length. The result of AddShipFire
  // is ignored, so spots that find no free slot are left out.
  const auto light = [this](uint8_t kind, int32_t dx, int32_t dy, const auto& points) {
    for (const DeckPoint& p : points) AddShipFire(kind, p.x + dx, p.y + dy);
  };
  const uint8_t type = OwnHullType();
  if (type >= 3 && type <= 6) {
    // The offsets shift the table's points onto the scene: the first large fire, (223, 390), is
    // lit at (98, 195).
    light(1, -125, -195, kLargeFires);
    light(2, -115, -205, kLargeEmbers);
  } else if (type == 1 || type == 2) {
    light(1, -125, -195, kSmallFires);
  }
  // Set for every hull type, even when no spot was lit.
  shipFiresMade = true;
}

// Destroys the fires but leaves shipFiresMade as it was.
void TVorn_BoatManager::ClearShipFires() {
  for (auto& fire : shipFires) fire.reset();
}

void TVorn_BoatManager::BeginSeaRain() {
  if (!ownShip) return;
  // A square of 2000 by 2000 around the ship's position at this moment; it is not moved along here
  // when the ship sails on.
  rainArea = {ownShip->x - 1000, ownShip->y - 1000, ownShip->x + 1000, ownShip->y + 1000};
  raining = true;
  StartSeaRain();
}

void TVorn_BoatManager::StartSeaRain() {
  for (size_t drop = 0; drop < rainDrops.size(); ++drop) {
    rainDrops[drop] = std::make_unique<TVorn_SeaRain>(shipArchives[0].get());
    // The integer division lays the drops out in columns of five: drop 7 starts at x 300 and y
    // 200.
    rainDrops[drop]->x = int32_t(300 * (drop / 5));
    rainDrops[drop]->y = int32_t(100 * (drop % 5));
  }
}

void TVorn_BoatManager::StopSeaRain() {
  for (auto& drop : rainDrops) drop.reset();
  raining = false;
}
