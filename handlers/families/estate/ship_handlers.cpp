/*
 * Carries out message 186, the ships: building and selling, boarding, sailing, shots and wrecks.
 * HandleShips finds the sub-code's row in kShipRows and calls its function with the whole payload
 * and a reader on the rest; functions that treat their sub-codes differently look at the first
 * byte again. The ships' state lies largely behind SeaPort: the boat manager, the ship panel and
 * the own ship's id. Boarding, ShipList and Boats create a missing boat manager, while handlers
 * such as Shot and Hit do nothing without one.
 */
#include "handlers/families/estate/ship_handlers.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sound_form.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/estate/sea_zone_messages.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace ship_cases {

constexpr int32_t kRoleMoneyCode = 60;
// The impact coordinates in Hit travel with 30000 added, so that an unsigned word can carry
// negative ones.
constexpr int32_t kSeaOffset = 30000;
// Distance from a sea point to the corner of the view, so that the point lies inside the view
// after boarding.
constexpr int32_t kViewLeft = 403, kViewUp = 246;
constexpr uint8_t kRefuse = 2;

// A case of message 186: the whole payload, and a reader on the data after the sub-code.
using ShipCase = void (*)(const std::string& whole, FamilyBody& body);
struct ShipRow {
  uint8_t first, last;
  ShipCase run;
};

bool IsHarbourSea(uint16_t map) {
  return map >= 9853 && map <= 9856;
}

// The key that ship ids are compared with to recognise the own ship. It falls back on the role's
// id while there is no own man.
int32_t OwnManShipKey() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : OwnRoleId();
}

void SetMoney(int32_t money) {
  if (wb_Role1) wb_Role1->SetAttribute(kRoleMoneyCode, money);
}

void Shipyard(const std::string& whole, FamilyBody& body) {
  const uint8_t sub = uint8_t(whole[0]);
  // Sub-code 1 carries a result: 2 and 3 give a notice, and only 1 goes on to the shipyard.
  // Sub-codes 1 and 2 create a missing shipyard, while the higher ones need one that exists.
  if (sub == 1) {
    const uint8_t result = body.Byte();
    if (result == 2) Notice("造船厂已客满，请稍待！");
    if (result == 3) Notice("每人最多只能拥有三艘船");
    if (result != 1) return;
  }
  if (sub <= 2) {
    if (!Reach<SeaPort>().ShipyardExists()) Reach<SeaPort>().CreateShipyard();
  } else if (!Reach<SeaPort>().ShipyardExists()) {
    return;
  }
  Reach<SeaPort>().HandleMessage(whole);
}

void OwnShips(const std::string&, FamilyBody& body) {
  if (body.AtEnd()) {
    Notice("你没有任何船只");
    return;
  }
  // A choice that is already open keeps its content, and the new list is dropped.
  if (!Reach<SeaPort>().ShipChoiceOpen()) Reach<SeaPort>().FillShipChoice(1, std::string(body.Rest()));
}

// One list window serves several actions, and the mode tells it which: 15 gives 2, 44 gives 3, 49
// gives 5 and 83 gives 6. Unlike OwnShips, this fills it without asking whether it is open.
void ShipChoice(const std::string& whole, FamilyBody& body) {
  uint8_t mode = 0;
  switch (uint8_t(whole[0])) {
    case 15:
      mode = 2;
      break;
    case 44:
      mode = 3;
      break;
    case 47:
      mode = Reach<ChatPort>().SelectionListMarked(156) ? 7 : 4;  // the consignment option's mark
      break;
    case 49:
      mode = 5;
      break;
    default:
      mode = 6;
      break;  // 83
  }
  Reach<SeaPort>().FillShipChoice(mode, std::string(body.Rest()));
}

void ToPanel(const std::string& whole, FamilyBody&) {
  // Without a panel the message is dropped; nothing is kept for a panel opened later.
  if (Reach<SeaPort>().PanelExists()) Reach<SeaPort>().HandleShipMessage(whole);
}

void BoardInvite(const std::string&, FamilyBody& body) {
  const int32_t inviter = body.Id();
  const std::string ship(body.Rest());
  // A battle or the war mode rules out boarding.
  if (BattleRunning() || Reach<WarPort>().WarHudExists()) {
    // The inviter gets the refusal at once, without a question to the player, through the same
    // function that the form calls.
    AnswerBoardInvite(false, inviter);
    return;
  }
  const std::string name = HeldPlayer(inviter) ? PlayerNameById(inviter) : std::string();
  if (!OKCancelForm) return;
  OKCancelForm->Ask(inviter, name + "邀请你上「" + ship + "」号，你是否愿意跟他(她)一起冒险？",
                    AnswerBoardInvite);
}

void Movement(const std::string&, FamilyBody& body) {
  if (Reach<SeaPort>().BoatManagerExists()) Reach<SeaPort>().ReadBoatMove(std::string(body.Rest()));
}

// Changes scene for a role boarding another's ship; a scene map outside the sea table has no sea
// to go to and stays.
void GoToSea(int32_t ship, const SeaPoint& sea, uint16_t map) {
  if (!SceneCtrl) return;
  // Remembered before the checks, so it is set even when the scene then stays.
  SceneCtrl->savedSceneMode = SceneCtrl->sceneMode;
  if (SceneCtrl->sceneMode != 1 && !IsHarbourSea(map)) return;
  if (sea.map == 0) {
    WriteClientLog("boarding ship " + std::to_string(ship) + ": map " + std::to_string(map) +
                   " has no sea; the scene stays");
    return;
  }
  SceneCtrl->CancelCursorMode();
  SceneCtrl->EnterMap(sea.map);
  ::MouseOver = nullptr;
  // For map 66 the entry point 1318, 4869 puts the view at 915, 4623.
  if (MapCtrl) {
    MapCtrl->ViewX = sea.x - kViewLeft;
    MapCtrl->ViewY = sea.y - kViewUp;
  }
  if (Twb_Man* own = GetOwnMan()) own->shipId = ship;
  SceneCtrl->sceneMode = 0;
}

void Boarding(const std::string&, FamilyBody& body) {
  const int32_t ship = body.Id();
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const uint8_t sceneMode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const bool ownShip = ship == OwnManShipKey();
  SeaPoint sea;
  // Outside the harbours, in scene mode 0, the own ship starts at the last ground point. Every
  // other case asks the table, which leaves sea unchanged for a map it does not list.
  if (!IsHarbourSea(map) && ownShip && sceneMode == 0) {
    const auto [x, y] = Reach<KitPort>().LastGroundPoint();
    sea.x = x;
    sea.y = y;
  } else {
    SeaEntryPoint(sea, map);
  }
  if (!ownShip) GoToSea(ship, sea, map);
  const uint8_t kind = body.Byte();
  const std::string name = body.TextL1();
  // The manager has to exist before it is given the own ship's id and the boat, and the panel
  // below before it is given its parts and kind.
  if (!Reach<SeaPort>().BoatManagerExists()) Reach<SeaPort>().CreateBoatManager();
  Reach<SeaPort>().SetOwnShipId(ship);
  // A point of 0, 0 counts as none found, and the own man's place is used instead if there is one.
  if (sea.x == 0 && sea.y == 0) {
    if (const Twb_Man* own = GetOwnMan()) {
      sea.x = own->GetX();
      sea.y = own->GetY();
    }
  }
  Reach<SeaPort>().AddBoat(ship, kind, name, sea.x, sea.y, 0, 0);
  if (wb_Role1) wb_Role1->shipId = ship;
  if (!Reach<SeaPort>().PanelExists()) Reach<SeaPort>().OpenPanel();
  Reach<SeaPort>().ReadParts(std::string(body.Rest()));
  Reach<SeaPort>().SetPanelShipKind(kind);
  if (ownShip) {
    Reach<SeaPort>().ShowPanel(false);
  } else {
    // Sailing on another's ship hides the control bar.
    if (MenuHandler && ControlForm) MenuHandler->ShowForm(ControlForm.get(), false);
    Reach<SeaPort>().SetBoarded();
    Reach<SeaPort>().ShowPanel(true);
  }
  // A ship's id doubles as its captain's player id. No name is set for a captain who is not held.
  if (HeldPlayer(ship)) Reach<SeaPort>().SetCaptainName(PlayerNameById(ship));
}

void Repaired(const std::string&, FamilyBody& body) {
  const int32_t money = body.Int();
  // Taken before SetMoney overwrites it, because the notice shows the cost: 5000 held and 4200
  // left gives 800. With 64 bits the subtraction cannot overflow.
  const int64_t held = wb_Role1 ? int64_t(wb_Role1->money) : 0;
  Notice("整艘船已修复好" + std::to_string(held - money));
  SetMoney(money);
}

void Supplies(const std::string&, FamilyBody& body) {
  Reach<SeaPort>().FillSupply(std::string(body.Rest()));
}

void Supplied(const std::string&, FamilyBody& body) {
  const int32_t money = body.Int();
  const uint8_t ok = body.Byte();
  // The new total is taken over on failure too.
  SetMoney(money);
  Notice(ok == 1 ? "补给成功" : "补给失败");
}

void ShipSold(const std::string&, FamilyBody& body) {
  SetMoney(body.Int());
  Notice("卖船成功");
}

void Shot(const std::string&, FamilyBody& body) {
  const int32_t shooter = body.Id();
  const uint8_t gun = body.Byte();
  const uint16_t shot = body.Word();
  const uint16_t targetX = body.Word();
  const uint16_t targetY = body.Word();
  const uint8_t elevation = body.Byte();
  const uint8_t kind = body.Byte();
  const uint8_t shooterClass = body.Byte();
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  bool fired = false;
  if (shooter == Reach<SeaPort>().OwnShipId()) {
    Reach<SeaPort>().SpendAmmunition(kind);
    const uint8_t reloading = Reach<SeaPort>().ReloadingGun();
    // A gun's number in the message is 9 below that of ReloadingGun: gun 2 matches 11. Only a
    // match starts the animation and sets the flag passed to FireShot.
    if (reloading != 0 && reloading == gun + 9) {
      Reach<SeaPort>().StartShotAnimation();
      fired = true;
    }
  }
  Reach<SeaPort>().FireShot(shooter, targetX, targetY, shot, kind, elevation, fired, shooterClass);
  if (Reach<SeaPort>().IsInView(targetX, targetY)) PlaySound("Ammu09", false);
}

void Hit(const std::string&, FamilyBody& body) {
  const uint16_t effect = body.Word();
  // A word of 31200 means 1200, and one of 29900 means -100.
  const int32_t x = int32_t(body.Word()) - kSeaOffset;
  const int32_t y = int32_t(body.Word()) - kSeaOffset;
  const int32_t target = body.Id();
  const uint8_t kind = body.Byte();
  const uint8_t hit = body.Byte();
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  if (Reach<SeaPort>().IsInView(x, y)) {
    // Target 0 is a shot that met no ship. Blocked ground gets effect 2; anything else, also when
    // there is no GroundDrawer, gets effect 4.
    if (target != 0) {
      Reach<SeaPort>().ShowShipHit(effect, kind, x, y, target, hit);
    } else if (GroundDrawer && GroundDrawer->IsBlockedAt(x, y)) {
      Reach<SeaPort>().AddHitEffect(effect, 2, x - 105, y - 185);
      PlaySound("Ammu01", false);
    } else {
      Reach<SeaPort>().AddHitEffect(effect, 4, x - 25, y - 80);
      PlaySound("Ammu02", false);
    }
  }
  // This stands outside the view check, so the own ship is marked as under fire even when the
  // impact is out of view.
  if (target == Reach<SeaPort>().OwnShipId() && Reach<SeaPort>().Sailing()) {
    Reach<SeaPort>().SetUnderFire();
    PlaySound("Ammu01", false);
  }
}

void Durability(const std::string&, FamilyBody& body) {
  const int32_t ship = body.Id();
  const uint16_t durability = body.Word();
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  Reach<SeaPort>().UpdateHull(ship, durability);
  if (ship == Reach<SeaPort>().OwnShipId()) Reach<SeaPort>().UpdateOwnHull(durability);
}

// The last ship read off the list, 0 for an empty list.
int32_t ReadShipList(FamilyBody& body, uint16_t map) {
  int32_t last = 0;
  while (!body.AtEnd()) {
    const int32_t ship = body.Id();
    const uint8_t kind = body.Byte();
    const std::string name = body.TextL1();
    const uint16_t maxDurability = body.Word();
    const uint16_t durability = body.Word();
    const uint16_t x = body.Word();
    const uint16_t y = body.Word();
    // Set before the dock test, so a ship lying at the dock still counts as the last one.
    last = ship;
    // The dock is one fixed point in each harbour. A ship there gets neither a boat nor new hull
    // values, but its record has been read in full, so the next one starts in the right place.
    const bool dock = ((map == 9853 || map == 9854) && x == 980 && y == 1127) ||
                      ((map == 9855 || map == 9856) && x == 1056 && y == 1104);
    if (dock) continue;
    if (Reach<SeaPort>().KnowsShip(ship)) Reach<SeaPort>().SetHull(ship, durability, maxDurability);
    if (ship == Reach<SeaPort>().OwnShipId())
      Reach<SeaPort>().SetOwnHull(durability, maxDurability);
    else
      Reach<SeaPort>().AddBoat(ship, kind, name, x, y, durability, maxDurability);
  }
  return last;
}

void ShipList(const std::string&, FamilyBody& body) {
  if (!Reach<SeaPort>().BoatManagerExists()) Reach<SeaPort>().CreateBoatManager();
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const int32_t last = ReadShipList(body, map);
  // last is 0 for an empty list, and that must not be taken for the own ship.
  const bool ownLast = last != 0 && last == OwnManShipKey();
  if (!Reach<SeaPort>().PanelExists()) {
    Reach<SeaPort>().ClearPanelFlag();
    Reach<SeaPort>().OpenPanel();
    if (ownLast || (SceneCtrl && SceneCtrl->sceneMode == 0)) Reach<SeaPort>().ShowPanel(false);
  }
  // The facility list of message 194 may have come while there was no boat manager, when
  // ShowSeaZoneEquipment does nothing. By now the manager has been created, so the saved list can
  // be shown.
  if (map == 9857 && ownLast && !FamilyStates().seaFacilityList.empty())
    ShowSeaZoneEquipment(FamilyStates().seaFacilityList);
}

void OtherShip(const std::string& whole, FamilyBody& body) {
  const int32_t ship = body.Id();
  if (!Reach<SeaPort>().BoatManagerExists() || ship == Reach<SeaPort>().OwnShipId()) return;
  if (uint8_t(whole[0]) == 62)
    Reach<SeaPort>().RemoveBoat(ship);
  else
    Reach<SeaPort>().SetBoatSailing(ship, body.Byte());
}

void Wrecks(const std::string&, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t ship = body.Id();
    // The skipped bytes and the name are not used, but they have to be passed to reach the place
    // and the next record.
    body.Skip(1);
    body.TextL1();
    const uint16_t x = body.Word();
    const uint16_t y = body.Word();
    body.Skip(1);
    const bool own = ship == Reach<SeaPort>().OwnShipId();
    if (own && Reach<SeaPort>().Sailing()) Reach<ShellPort>().RestoreVehicle();
    Reach<SeaPort>().SinkBoat(ship, x, y);
    if (own && wb_Role1) wb_Role1->shipId = 0;
  }
}

void SeaBattle(const std::string&, FamilyBody& body) {
  const int32_t a = body.Id();
  const int32_t b = body.Id();
  // Only the player whose own ship is the first of the two starts the battle; being the second
  // does nothing here.
  if (Reach<SeaPort>().PanelExists() && a == OwnManShipKey())
    Reach<SeaPort>().StartBoardingBattle(a, b);
}

void ShipFlags(const std::string&, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    // Anything but 1 counts as 0. The id and the flag are both read before the man is looked up,
    // so a man who is not on the map does not shift the next record.
    const uint8_t flag = body.Byte() == 1 ? 1 : 0;
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    man->shipFlag = flag;
    if (man->childFollows)
      Reach<SocietyPort>().SetOnBoat(id, flag);
  }
}

void Boats(const std::string&, FamilyBody& body) {
  SeaPort& boats = Reach<SeaPort>();
  if (!Reach<SeaPort>().BoatManagerExists()) Reach<SeaPort>().CreateBoatManager();
  ForEachRecord(body.Rest(), size_t(14), [&boats](std::string_view record) {
    Reach<SeaPort>().ReadBoat(std::string(record));
  });
}

void ServerShips(const std::string&, FamilyBody& body) {
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  while (!body.AtEnd()) Reach<SeaPort>().ReadServerShip(body.Id());
}

void NpcTarget(const std::string&, FamilyBody& body) {
  // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // so two reads inside one call could swap the ship and its target.
  const int32_t ship = body.Id();
  Reach<SeaPort>().SetNpcTarget(ship, body.Id());
}

void Consigned(const std::string&, FamilyBody& body) {
  Notice(body.Byte() == 1 ? "寄卖成功" : "寄卖失败");
}

void Choices(const std::string& whole, FamilyBody& body) {
  switch (uint8_t(whole[0])) {
    case 104:
      Reach<SeaPort>().FillChoices(std::string(body.Rest()));
      return;
    case 105:
      // 105 and 106 only change a window that exists, while 104 above fills the choices without
      // asking.
      if (Reach<SeaPort>().ChoiceWindowExists())
        Reach<SeaPort>().AddShip(std::string(body.Rest()));
      return;
    default: {  // 106
      const uint8_t key = body.Byte();
      if (Reach<SeaPort>().ChoiceWindowExists()) Reach<SeaPort>().RemoveShip(key);
    }
  }
}

void ShipServerList(const std::string&, FamilyBody& body) {
  Reach<ChatPort>().ShowServerList(181, 107, std::string(body.Rest()));
}

// Both bounds belong to a row and no two rows overlap, so their order does not matter. A sub-code
// in a gap, such as 28 or 55, does nothing.
constexpr ShipRow kShipRows[] = {
    {1, 13, Shipyard},       {14, 14, OwnShips},         {15, 15, ShipChoice},
    {16, 16, ToPanel},       {17, 17, BoardInvite},      {18, 26, ToPanel},
    {27, 27, Movement},      {30, 30, Boarding},         {31, 33, ToPanel},
    {40, 40, Shipyard},      {41, 41, ToPanel},          {42, 42, Repaired},
    {43, 43, ToPanel},       {44, 44, ShipChoice},       {45, 45, Supplies},
    {46, 46, Supplied},      {47, 47, ShipChoice},       {48, 48, ShipSold},
    {49, 49, ShipChoice},    {50, 50, ToPanel},          {51, 51, Shot},
    {52, 52, Hit},           {53, 53, Durability},       {54, 54, ToPanel},
    {60, 60, ShipList},      {61, 61, ToPanel},          {62, 62, OtherShip},
    {70, 74, ToPanel},       {75, 75, OtherShip},        {76, 76, ToPanel},
    {77, 77, Wrecks},        {80, 80, SeaBattle},        {81, 81, ToPanel},
    {82, 82, ShipFlags},     {83, 83, ShipChoice},       {100, 100, Boats},
    {101, 101, ServerShips}, {102, 102, NpcTarget},      {103, 103, Consigned},
    {104, 106, Choices},     {107, 107, ShipServerList},
};

struct SeaEntry {
  uint16_t first, last;
  int32_t x, y;
  uint16_t sea;  // 0: the harbour map itself
};
constexpr SeaEntry kSeaEntries[] = {
    {66, 66, 1318, 4869, 9804},        {10100, 10100, 10089, 865, 9813},
    {10110, 10110, 3984, 4848, 9804},  {10200, 10200, 11084, 8944, 9812},
    {10300, 10300, 11708, 4875, 9823}, {10400, 10400, 10300, 1945, 9801},
    {9853, 9856, 422, 800, 0},
};

}  // namespace ship_cases

void HandleShips(const std::string& payload) {
  // An empty payload has no sub-code. Past this check the functions can read whole[0] without a
  // test of their own.
  if (payload.empty()) return;
  const uint8_t sub = uint8_t(payload[0]);
  for (const ship_cases::ShipRow& row : ship_cases::kShipRows) {
    if (sub < row.first || sub > row.last) continue;
    FamilyBody body(std::string_view(payload).substr(1));
    row.run(payload, body);
    return;
  }
}

// Map 66 gives 1318, 4869 on sea map 9804. Harbour map 9854 has 0 as its sea, so it gives 422, 800
// on 9854 itself. A map that is not listed leaves the point as the caller made it, and GoToSea
// recognises that by a map of 0.
void SeaEntryPoint(SeaPoint& point, uint16_t map) {
  for (const ship_cases::SeaEntry& entry : ship_cases::kSeaEntries) {
    if (map < entry.first || map > entry.last) continue;
    point = {entry.x, entry.y, entry.sea != 0 ? entry.sea : map};
    return;
  }
}

// The answer is the inviter's id followed by one byte, 1 for yes and 2 for no. Both the confirm
// form and the automatic refusal in BoardInvite end here; without a sender no answer goes out.
void AnswerBoardInvite(bool confirmed, int32_t inviterId) {
  if (!RecreationSender()) return;
  RecreationSender()->SendShipCommand(
      14, MsgPackInt(inviterId) + char(confirmed ? 1 : ship_cases::kRefuse));
}
