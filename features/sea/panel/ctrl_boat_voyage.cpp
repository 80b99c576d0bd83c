// The voyage half of the sailing panel: the ship's parts, leaving port with the default posts,
// the supplies, the boarding battle and the panel's end.
#include <algorithm>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/crew_steps.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/panel_requests.h"
#include "features/sea/panel/panel_ship.h"
#include "features/sea/panel/ship_landing.h"
#include "features/sea/sea_geometry.h"
#include "net/msg_fields.h"
#include "net/requests_role.h"
#include "ui/form_drop.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kVoyagePostsRequest = 15, kVoyageAnchorRequest = 40, kVoyageMoorAnswer = 2;
constexpr uint8_t kVoyageMastCategory = 1, kVoyageCannonCategory = 2, kVoyageRepairCategory = 5,
                  kVoyageSailCategory = 6, kVoyageStoreCategory = 9;
constexpr int32_t kVoyageCursorKind = 11;
// Work taken up again on deck: automatic work of cycle 2 under the work cursor of screen slot 22.
constexpr int32_t kVoyageAutoWorkCycle = 2, kVoyageCursorCommand = 1, kVoyageWorkCursor = 22;
constexpr int32_t kBoardingRandomRange = 113465536;  // draws 0..113465535

// The port map of each sea map that has one.
struct SeaPortMap {
  uint16_t sea, port;
};
constexpr SeaPortMap kSeaPortMaps[] = {
    {9801, 10400}, {9804, 66}, {9812, 10200}, {9813, 10100}, {9823, 10300}};

// The battle map base of a boarding battle by the two hull types; 0 for a pair with a ship of
// type 7 or 8, which has no battle map.
int32_t BoardingBattleBase(uint8_t own, uint8_t other) {
  const auto large = [](uint8_t type) { return type >= 3 && type <= 6; };
  const auto small = [](uint8_t type) { return type == 1 || type == 2; };
  if (large(own) && large(other)) return 9900;
  // The order of the ships does not matter for a mixed pair: types 4 and 2 give 9901, and so do 2
  // and 4.
  if ((large(own) && small(other)) || (small(own) && large(other))) return 9901;
  if (small(own) && small(other)) return 9904;
  return 0;
}

// Without a boat manager, or for a part it does not list, the value is 0, so the part adds nothing
// to the sums in ReadParts.
int8_t ShipManagerPartValue(uint8_t partId) {
  if (!BoatManager) return 0;
  const int32_t index = BoatManager->IndexOfShipItem(partId);
  return index >= 0 ? BoatManager->shipItems[size_t(index)].power : 0;
}

}  // namespace

// A sea map without a row gives 0, so 9804 gives 66 and 9805 gives 0.
uint16_t TVorn_CtrlBoat::PortMapOfSea(uint16_t seaMap) {
  for (const SeaPortMap& row : kSeaPortMaps) {
    if (row.sea == seaMap) return row.port;
  }
  return 0;
}

// Rebuilds everything derived from the ship's parts out of three-byte records: slot, part id,
// durability. The length is checked before anything is cleared, so a cut-off list leaves the
// former parts in place.
void TVorn_CtrlBoat::ReadParts(std::string_view records) {
  constexpr size_t kPartRecord = 3;
  if (records.size() % kPartRecord != 0) {
    WriteClientLog("sailing panel: a ship part record is cut short; parts dropped");
    return;
  }
  SailCount = 0;
  PartSum = 0;
  PartRoom = {};
  SailStrength = {};
  SailValue = {};
  PartList.clear();
  uint32_t durability = 0;
  for (size_t at = 0; at < records.size(); at += kPartRecord) {
    const uint8_t slot = uint8_t(records[at]), id = uint8_t(records[at + 1]);
    durability += uint8_t(records[at + 2]);
    // The tens of the id are the category: part 23 belongs to category 2, the cannons.
    const uint8_t category = id / 10;
    const int8_t value = ShipManagerPartValue(id);
    // The supply window loads against the rooms of the categories (9 the ammunition's).
    if (const int32_t own = IndexOfShipItem(PartTable, id); own >= 0 && category < PartRoom.size())
      PartRoom[category] = uint16_t(PartRoom[category] + PartTable[size_t(own)].capacity);
    if (category == kVoyageMastCategory || category == kVoyageCannonCategory ||
        category == kVoyageRepairCategory)
      PartList.push_back(std::to_string(id));
    if (category == kVoyageMastCategory) {
      // Masts use slots 4..6 and sails 1..3, and both map to index 0..2, so the mast in slot 4
      // works with the sail in slot 1.
      if (slot >= 4 && slot <= 6) {
        SailStrength[size_t(slot - 4)] = uint16_t(value);
        ++SailCount;
      } else {
        WriteClientLog("sailing panel: mast part in slot " + std::to_string(slot) + " ignored");
      }
    } else if (category == kVoyageSailCategory) {
      if (slot >= 1 && slot <= 3) SailValue[size_t(slot - 1)] = value;
    } else if ((category >= 2 && category <= 5) || category == 8 ||
               category == kVoyageStoreCategory) {
      PartSum = int16_t(PartSum + value);
    }
  }
  // Sorting as text gives number order here, because the listed categories 1, 2 and 5 have ids of
  // two digits only.
  std::sort(PartList.begin(), PartList.end());
  // Mast and sail values are added after the loop because the records may come in any order, and a
  // mast record overwrites its strength entry.
  for (size_t slot = 0; slot < SailStrength.size(); ++slot)
    SailStrength[slot] = uint16_t(SailStrength[slot] + SailValue[slot]);
  // The sum of all parts' durability becomes both the present value and the maximum, so reading
  // the parts puts the hull at full. The own boat gets the same figures.
  Durability = MaxDurability = uint16_t(durability);
  if (TVorn_Boat* ship = PanelOwnShip()) {
    ship->hull = int16_t(Durability);
    ship->hullMax = MaxDurability;
  }
  // Filled from the sorted list, so the cannon ids are in rising order.
  CannonParts.clear();
  for (const std::string& part : PartList) {
    const uint8_t id = uint8_t(std::stoi(part));
    if (id / 10 == kVoyageCannonCategory) CannonParts.push_back(id);
  }
  if (!CrewOnCaptainsClient()) BuildPostLists();
}

// Gives the captain the first post of each kind of work the ship has parts for, at most one record
// per kind. Parts 11, 12 and 21 give two records, first mast and first cannon. The ship's id
// serves as the captain's man id.
std::string TVorn_CtrlBoat::BuildDefaultPosts() const {
  const int32_t captain = PanelShipId();
  std::string records;
  bool mast = false, cannon = false, repair = false;
  for (const std::string& part : PartList) {
    const int32_t category = std::stoi(part) / 10;
    bool* taken = category == kVoyageMastCategory     ? &mast
                  : category == kVoyageCannonCategory ? &cannon
                  : category == kVoyageRepairCategory ? &repair
                                                      : nullptr;
    if (!taken || *taken) continue;
    *taken = true;
    const uint8_t post = category == kVoyageMastCategory     ? kPostMastFirst
                         : category == kVoyageCannonCategory ? kPostCannonFirst
                                                             : kPostRepairFirst;
    records += MsgPackInt(captain) + char(post);
  }
  return records;
}

void TVorn_CtrlBoat::SendDefaultPosts() {
  // A captain who already holds a mast post has had his posts assigned, and the defaults must not
  // replace them.
  if (CaptainMastPost != 0) return;
  const std::string records = BuildDefaultPosts();
  if (!records.empty()) SendPanelRequest(kVoyagePostsRequest, records);
}

// Switches the client from port to sea. The default posts go out first; then the sea flag, the
// crew marks and the role's ship id are set, which EndVoyage and Close take back. Only the
// captain's client shows the panel here and hides the control bar.
void TVorn_CtrlBoat::LeavePort() {
  SendDefaultPosts();
  if (BoatManager) BoatManager->atSea = true;
  MarkCrewAboard();
  const int32_t ship = PanelShipId();
  if (wb_Role1) wb_Role1->shipId = ship;
  MarkManAboard(CrewOwnManId(), ship);
  if (CrewOnCaptainsClient()) {
    LeavePortRequested = false;
    ShowWindow(this, true);
    ShowControlBar(false);
  }
  if (TVorn_Boat* own = PanelOwnShip()) own->SetState(kBoatSailing);
  RememberPosition();
  if (BoatManager) BoatManager->zoneName = ZoneName();
  if (Cursor) Cursor->SetCursorKind(kVoyageCursorKind);
  if (BattleScreen) BattleScreen->LoadMonsterPictures();
  ResumeWorkOnDeck();
}

void TVorn_CtrlBoat::ResumeWorkOnDeck() {
  int32_t item = 0;
  // The call fills item when work is pending; otherwise the role's work and the cursor stay as
  // they are.
  if (!Reach<ShellPort>().PendingWorkAtSea(item)) return;
  if (BoatManager) BoatManager->EnterDeck();
  if (wb_Role1) wb_Role1->StartAutoWork(kVoyageAutoWorkCycle);
  const bool wideTool = item == 45002 || item == 45405 || item == 45425;
  if (Cursor) {
    Cursor->LoadCursorFile(kVoyageCursorCommand, kVoyageWorkCursor,
                           wideTool ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani");
  }
}

// Derives the shown figures from Supplies: index 0 is food, 1 sailors, and all from 2 on are added
// up as ammunition. Counts of 5, 3, 10 and 20 with zeros after them show 5, 3 and 30. The fourth
// figure starts again at 0 until ShipState reports it.
void TVorn_CtrlBoat::ApplySupplies() {
  ShownFood = Supplies[0];
  ShownSailors = Supplies[1];
  uint32_t ammunition = 0;
  for (size_t kind = 2; kind < Supplies.size(); ++kind) ammunition += Supplies[kind];
  ShownAmmunition = uint16_t(ammunition);
  ShownFourth = 0;
  SelectFirstAmmunition();
}

void TVorn_CtrlBoat::RememberPosition() {
  const TVorn_Boat* own = PanelOwnShip();
  // Without an own ship the last known point is kept.
  if (!own) return;
  LastSailX = own->x;
  LastSailY = own->y;
  if (BoatManager) BoatManager->RememberSailPoint(own->x, own->y);
}

void TVorn_CtrlBoat::StartBoardingBattle(int32_t attacker, int32_t defender) {
  UnderWay = true;
  SetCommandHint(2, "起锚");
  // Sent before the two ships are looked up, so the ship moors even when no battle can be asked
  // for.
  SendPanelRequest(kVoyageAnchorRequest, std::string(1, char(kVoyageMoorAnswer)));
  if (Cursor) Cursor->CancelCarry();
  const TVorn_Boat* own = BoatManager ? BoatManager->BoatById(attacker) : nullptr;
  const TVorn_Boat* other = BoatManager ? BoatManager->BoatById(defender) : nullptr;
  if (!own || !other) {
    WriteClientLog("sailing panel: boarding battle between unknown ships; no battle asked");
    return;
  }
  const int32_t base = BoardingBattleBase(own->type, other->type);
  if (base == 0) {
    WriteClientLog("sailing panel: boarding battle of ship types " + std::to_string(own->type) +
                   " and " + std::to_string(other->type) + " has no battle map; none asked");
    return;
  }
  RoleRequests::FieldAction action;
  action.opponent = defender;
  action.s1 = 1;
  action.s2 = 1;
  action.opponentIsMan = 0;
  action.battleKind = 8;
  action.s3 = 1;
  action.battleType = 1;
  // The ground is the base times 100: two small ships have base 9904 and fight on ground 990400.
  action.ground = base * 100;
  action.random = SharedRandom(kBoardingRandomRange);
  if (RoleRequests* sender = RoleSender()) sender->SendFieldAction(action);
}

void TVorn_CtrlBoat::Close() {
  MarkCrewAshore();
  if (wb_Role1) wb_Role1->shipId = 0;
  MarkManAboard(CrewOwnManId(), 0);
  ShowControlBar(true);
  // A landing lasts for the voyage; the next one starts again.
  OwnShipLanding.Free();
  // Last: without a window manager the panel is freed at once.
  if (CtrlBoat.get() == this) DropForm(CtrlBoat);
}

// The sea flag and own ship id are cleared before Close. Close can free this panel, so the line
// after it works through the global BoatManager and uses no member.
void TVorn_CtrlBoat::EndVoyage() {
  if (BoatManager) {
    BoatManager->atSea = false;
    BoatManager->ownShipId = 0;
  }
  Close();
  if (BoatManager) BoatManager->ClearOtherBoats();
}
