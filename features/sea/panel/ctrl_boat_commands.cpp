/*
 * Turns the sailing panel's numbered command buttons into requests to the server. CommandButton
 * checks who gives the command and what state the ship is in, then sends at once, opens a window
 * or starts a cursor pick. A pick ends in MeleePicked, AidPicked or LandPicked, which look up what
 * lies under the mouse at that moment, test it and send the request. The toggle commands flip
 * their flag on the panel before sending, so flag and hint change without waiting for an answer.
 */
#include <cstdlib>
#include <string>

#include "base/byte_order.h"
#include "base/port.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/panel_requests.h"
#include "features/sea/panel/panel_ship.h"
#include "gfx/mouse_over.h"
#include "ui/add_button.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role_id.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kSeaHeadquartersMap = 9857;
constexpr uint8_t kGhostShip = 7;
constexpr uint8_t kAnchorRequest = 40, kSailRequest = 41, kRowRequest = 42;
constexpr uint8_t kMeleeRequest = 33, kAidRequest = 43, kRepairRequest = 23, kLandRequest = 52;
// Off is sent as 2 rather than 0, so the payload byte of a toggle is nonzero either way.
constexpr char kOn = 1, kOff = 2;
constexpr int32_t kMeleeReach = 100, kLandReach = 200, kGroundCell = 16;
constexpr int32_t kMeleeCursor = 1, kAidCursor = 6, kLandCursor = 49;

void PanelNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a scene the number is 0, which differs from kSeaHeadquartersMap, so the map tests in
// CommandButton then let the command go on.
uint16_t PanelMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// The player's ship under the mouse; null over anything else.
TVorn_Boat* ShipUnderMouse() {
  // MouseOver is an untyped pointer, so it is compared by address with the managed boats and used
  // as a boat only on a match.
  void* object = MouseOver;
  if (!object || !BoatManager) return nullptr;
  for (const auto& ship : BoatManager->boats) {
    if (ship && ship.get() == object) return ship.get();
  }
  return nullptr;
}

// The map point under the mouse.
void MousePoint(int32_t& x, int32_t& y) {
  // A mouse at 300 in a view that starts at 1000 gives 1300. A missing handler or map adds 0.
  x = (MenuHandler ? MenuHandler->MouseX : 0) + (MapCtrl ? MapCtrl->ViewX : 0);
  y = (MenuHandler ? MenuHandler->MouseY : 0) + (MapCtrl ? MapCtrl->ViewY : 0);
}

bool Moving(const TVorn_Boat& ship) {
  return ship.courseX != 0 || ship.courseY != 0;
}

void BeginPick(int32_t kind, void (TVorn_CtrlBoat::*picked)()) {
  if (!Cursor) return;
  Cursor->SetCursorKind(kind);
  // The pick can end after the panel is gone, so the callback keeps the method pointer and looks
  // CtrlBoat up again instead of holding a panel pointer.
  Cursor->BeginTargetPick([picked](int32_t, TShiftState) {
    if (CtrlBoat) (CtrlBoat.get()->*picked)();
  });
}

void SendToShip(uint8_t sub, int32_t ship) {
  std::string data;
  // The id travels as four bytes, lowest first: 258 is sent as 02 01 00 00.
  AppendLe32(data, uint32_t(ship));
  SendPanelRequest(sub, data);
}

}  // namespace

void TVorn_CtrlBoat::SetCommandHint(int32_t tag, const char* hint) {
  // Tags count from 1 and Commands from 0. The tag is not range-checked here, so callers must pass
  // 1 to Commands.size().
  if (Twb_AddButton* button = Commands[size_t(tag - 1)]) button->SetHint(hint);
}

void TVorn_CtrlBoat::CommandButton(int32_t tag) {
  if (tag < 1 || tag > int32_t(Commands.size())) return;
  // A ship's id is its captain's role id, so this compares the player with the captain. Tag 7 is
  // let through because repair depends on holding a repair post, not on rank.
  if (tag != 7 && OwnRoleId() != PanelShipId()) return PanelNotice("你不是船长，无法使用");
  const TVorn_Boat* own = PanelOwnShip();
  switch (tag) {
    case 1:
      if (PanelMap() == kSeaHeadquartersMap && Reach<SeaPort>().SeaFlag()) {
        return PanelNotice("海上总坛无法战斗");
      }
      if (ShipType == kGhostShip) return PanelNotice("幽灵船不能肉搏");
      return BeginPick(kMeleeCursor, &TVorn_CtrlBoat::MeleePicked);
    case 2: {
      // A target of (0, 0) stands for no course chosen yet, and the ship cannot get under way
      // without one.
      if (!own || (own->targetX == 0 && own->targetY == 0)) {
        return PanelNotice("请先点画面，启动行驶方向");
      }
      const bool wasUnderWay = UnderWay;
      UnderWay = !UnderWay;
      return SendPanelRequest(kAnchorRequest, std::string(1, wasUnderWay ? kOff : kOn));
    }
    case 3: {
      const bool wasFurled = SailsFurled;
      SailsFurled = !SailsFurled;
      // The hint names what the next click will do: once the sails are out it offers to furl them.
      SetCommandHint(3, wasFurled ? "收帆" : "扬帆");
      return SendPanelRequest(kSailRequest, std::string(1, wasFurled ? kOn : kOff));
    }
    case 4:
      if (own && Moving(*own)) return PanelNotice("请先把船停泊");
      return BeginPick(kAidCursor, &TVorn_CtrlBoat::AidPicked);
    case 5:
      // The search starts at 1, so a table with nobody but entry 0 counts as having no one to
      // assign.
      for (size_t entry = 1; entry < Crew.size(); ++entry) {
        if (Crew[entry].manId != 0) return OpenAllotWork(2);
      }
      return PanelNotice("没有船员可以分配工作");
    case 6: {
      const bool wasRowing = Rowing;
      Rowing = !Rowing;
      SetCommandHint(6, wasRowing ? "用水手划" : "无水手划");
      return SendPanelRequest(kRowRequest, std::string(1, wasRowing ? kOff : kOn));
    }
    case 7:
      if (HoldsRepair) {
        if (OKCancelForm) {
          // The dialog is given the post less 19, so a post of 21 would give 2. The answer comes
          // later, hence the new test of CtrlBoat.
          OKCancelForm->Ask(OwnRepairPost - 19, "你现在要修复船只吗？", [](bool ok, int32_t room) {
            if (ok && CtrlBoat) CtrlBoat->RepairConfirmed(room);
          });
        }
        return;
      }
      return PanelNotice(OwnRoleId() == PanelShipId() ? "船内没有修复室或修复室已满"
                                                      : "你担任的工作不是修复师");
    case 8:
      if (PanelMap() == kSeaHeadquartersMap) return PanelNotice("特殊场景不能使用此指令");
      // The slot gets its picture before BeginPick switches the cursor to the same number.
      if (Cursor) Cursor->LoadScreenSlot(kLandCursor, "cursor\\cur54_02.ani");
      return BeginPick(kLandCursor, &TVorn_CtrlBoat::LandPicked);
  }
}

void TVorn_CtrlBoat::RepairConfirmed(int32_t room) {
  std::string data = ShipIdBytes();
  data += char(room);
  SendPanelRequest(kRepairRequest, data);
}

void TVorn_CtrlBoat::MeleePicked() {
  const TVorn_Boat* target = ShipUnderMouse();
  const TVorn_Boat* own = PanelOwnShip();
  if (!target || !own) return;
  // The reach is a square, tested on each axis: a gap of 100 passes and 101 is refused. The
  // player's own ship passes too, at distance 0, and is dropped by the test below.
  if (std::abs(target->x - own->x) > kMeleeReach || std::abs(target->y - own->y) > kMeleeReach) {
    return PanelNotice("船只太远，无法肉搏");
  }
  // Ghost ships (7) and the ships of type 8 cannot be boarded.
  if (target->type >= 1 && target->type <= 6 && target != own)
    SendToShip(kMeleeRequest, target->id);
}

void TVorn_CtrlBoat::AidPicked() {
  const TVorn_Boat* target = ShipUnderMouse();
  if (!target || target == PanelOwnShip()) return;
  if (Moving(*target)) return PanelNotice("对方船要在停泊状态");
  SendToShip(kAidRequest, target->id);
  // The sea supply window hands its aid to this ship.
  Panel().pendingValue = target->id;
}

void TVorn_CtrlBoat::LandPicked() {
  // Ending the carry comes first so that it happens on each way out, including the refusals below.
  if (Cursor) Cursor->CancelCarry();
  const TVorn_Boat* own = PanelOwnShip();
  int32_t x = 0, y = 0;
  MousePoint(x, y);
  if (!own) return;
  if (std::abs(x - own->x) > kLandReach || std::abs(y - own->y) > kLandReach) {
    return PanelNotice("距离太远，无法登陆");
  }
  // Land is blocked in the sea's block map and free of marks in the fine cells.
  if (!GroundDrawer || !GroundDrawer->IsBlockedAt(x, y) ||
      GroundDrawer->TestCellBit(x / kGroundCell, y / kGroundCell)) {
    // An unsuitable point ends the pick without a notice. IsBlockedAt takes map points while
    // TestCellBit takes cells of 16, so x 1000 is tested as cell 62.
    return;
  }
  SendPanelRequest(kLandRequest, PanelPointBytes(x, y));
  PanelNotice("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海");
}
