#include "features/sea/panel/worker_pop.h"

#include <array>
#include <span>

#include "base/text_tables.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/cannon_part_name.h"
#include "features/sea/panel/ctrl_boat.h"
#include "ui/kit_draw.h"
#include "ui/ports/scene_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/carts/cart_manager.h"

namespace {

constexpr uint16_t kWorkerTextColour = 0xFFFF;
constexpr uint16_t kWorkerHotBack = 0x0010, kWorkerHotText = 0xFFE0;
constexpr int32_t kWorkerRowHeight = 16;
constexpr int32_t kWorkerSailCell = 22, kWorkerSailRow = 23;
constexpr int32_t kWorkerListRows = 7, kWorkerFirstColumnRows = 4;
constexpr Rect kWorkerCaptainRect{25, 15, 193, 31};

bool WorkerInside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Mast row i (1..4), relative to the pop-up.
Rect MastRowRect(int32_t i) {
  const int32_t top = 20 + 30 * (i - 1);
  return {75, top, 283, top + kWorkerRowHeight};
}

// Row i (1..7) of the cannon, repair-room and standby lists: four in the left column, three in
// the right one.
Rect ListRowRect(int32_t i) {
  const bool left = i <= kWorkerFirstColumnRows;
  const int32_t x = left ? 25 : 230;
  const int32_t top = 15 + 20 * (left ? i - 1 : i - 5);
  return {x, top, x + 184, top + kWorkerRowHeight};
}

std::span<const PostRow> ModeList(const TVorn_CtrlBoat& panel, uint8_t mode) {
  switch (mode) {
    case kWorkerPopCannons: return panel.CannonList;
    case kWorkerPopRepairRooms: return panel.RepairList;
    case kWorkerPopStandby: return panel.StandbyList;
    default: return panel.MastList;
  }
}

std::string ListRowLabel(uint8_t mode, int32_t i) {
  if (mode == kWorkerPopCannons) return CannonPartName(i);
  const std::string numeral(NumeralNames[i]);
  return (mode == kWorkerPopRepairRooms ? "修复室" : "待命") + numeral;
}

std::string CoordinateText(int32_t x, int32_t y) {
  const std::array<int32_t, 2> offsets = Reach<ScenePort>().CoordinateOffsets();
  return "座标：" + std::to_string(x + offsets[0]) + "_" + std::to_string(y + offsets[1]);
}

// The man of the clicked row of the mode's list; 0 for none.
int32_t ClickedMan(uint8_t mode, int32_t x, int32_t y) {
  if (!CtrlBoat) return 0;
  const std::span<const PostRow> rows = ModeList(*CtrlBoat, mode);
  const bool masts = mode == kWorkerPopMasts;
  const int32_t count = masts ? TVorn_CtrlBoat::kMastRows : kWorkerListRows;
  for (int32_t i = 1; i <= count; ++i) {
    if (WorkerInside(masts ? MastRowRect(i) : ListRowRect(i), x, y)) return rows[size_t(i - 1)].manId;
  }
  return 0;
}

}  // namespace

std::string SeaDateText(const GameCalendarPoint& calendar) {
  const auto padded = [](int32_t index, const char* lead) {
    return (index > 8 ? std::string() : std::string(lead)) + std::to_string(index + 1);
  };
  // An hour outside the twelve (never sent by a sound calendar) shows no name.
  const bool named = calendar.hour >= HourNames.kFirst && calendar.hour <= HourNames.kLast;
  return padded(calendar.month, " ") + "月" + " " + padded(calendar.day, " ") + "日" + " " +
         std::string(named ? HourNames[calendar.hour] : "") + "时" + " " +
         std::to_string(calendar.quarter) + "刻";
}

TVorn_WorkerPop::TVorn_WorkerPop() {
  SetBounds(181, 340, 435, 130);
  background_ = FindKitPicture("seaf55");
  rowIcon_ = FindKitPicture("seaf74");
  sailStrip_ = FindKitPicture("seaf56");
}

void TVorn_WorkerPop::Open() { Twb_PopForm::PopupAt(*this, 0, 0); }

bool TVorn_WorkerPop::IsOpen() const { return MenuHandler && MenuHandler->Popup == this; }

void TVorn_WorkerPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(background_, Left, Top, true);
  const int32_t mouseX = handler.MouseX - Left, mouseY = handler.MouseY - Top;
  const auto text = [&](int32_t x, int32_t y, const std::string& line, int32_t width,
                        const Rect* hot) {
    const bool lit = hot && WorkerInside(*hot, mouseX, mouseY);
    DrawKitText(0, Left + x, Top + y, lit ? 0 : 1, line, kWorkerRowHeight, width,
                lit ? kWorkerHotBack : 0, lit ? kWorkerHotText : kWorkerTextColour, 0);
  };
  if (Mode >= kWorkerPopMasts && Mode <= kWorkerPopStandby && CtrlBoat) {
    const std::span<const PostRow> rows = ModeList(*CtrlBoat, Mode);
    for (int32_t i = 1; i <= int32_t(rows.size()); ++i) {
      const PostRow& row = rows[size_t(i - 1)];
      if (row.manId == 0) continue;
      if (Mode == kWorkerPopMasts) {
        const int32_t y = 30 * (i - 1);
        DrawKitPicture(rowIcon_, Left + 30, Top + 15 + y, true);
        if (row.value >= 1 && row.value <= 16) {
          const int32_t column = (row.value - 1) % 8, line = (row.value - 1) / 8;
          DrawKitPictureRect(sailStrip_, Left + 33, Top + 17 + y,
                             Rect{column * kWorkerSailCell, line * kWorkerSailRow,
                                  (column + 1) * kWorkerSailCell, (line + 1) * kWorkerSailRow},
                             true);
        }
        const Rect hot = MastRowRect(i);
        text(75, hot.top, "第" + std::string(NumeralNames[i]) + "桅杆" + "_" + row.name, 300, &hot);
      } else {
        const Rect hot = ListRowRect(i);
        text(hot.left, hot.top, ListRowLabel(Mode, i) + ":" + row.name, hot.right - hot.left, &hot);
      }
    }
  }
  const std::string date = "时辰：" + SeaDateText(Reach<ScenePort>().Calendar());
  if (Mode == kWorkerPopPosition && BoatManager) {
    text(25, 15, "船长：" + BoatManager->ownerName, 168, &kWorkerCaptainRect);
    if (const TVorn_Boat* own = BoatManager->ownShip) {
      text(225, 15, "差腹_" + own->name, 200, nullptr);
      text(25, 55, CoordinateText(own->x, own->y), 300, nullptr);
    }
    text(25, 35, "海域：" + BoatManager->zoneName, 300, nullptr);
    text(25, 75, date, 300, nullptr);
  }
  if (Mode == kWorkerPopAnchoring) {
    text(25, 15, FerryText, 400, nullptr);
    if (CartManager) text(25, 35, CoordinateText(CartManager->OwnCartX, CartManager->OwnCartY), 300, nullptr);
    text(25, 55, date, 300, nullptr);
  }
  DrawChildren(handler);
}

void TVorn_WorkerPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!CtrlBoat) return;
  x -= Left;
  y -= Top;
  int32_t man = 0;
  if (Mode >= kWorkerPopMasts && Mode <= kWorkerPopStandby) man = ClickedMan(Mode, x, y);
  if (Mode == kWorkerPopPosition && BoatManager && WorkerInside(kWorkerCaptainRect, x, y) &&
      BoatManager->ownShipId != OwnRoleId()) {
    man = BoatManager->ownShipId;
  }
  if (man != 0) CtrlBoat->SetTalkTarget(man);
}
