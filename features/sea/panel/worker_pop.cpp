/*
 * Builds the crew pop-up's text from live game state, paints it and resolves clicks on it. Lines()
 * turns Mode into placed lines: modes 1 to 4 read the sailing panel's post lists, 5 the ship
 * manager, 7 the ferry text and the own cart. Draw and MouseDown both call Lines() afresh, so the
 * painted and the clickable layout come from the same rules and nothing is cached between calls.
 * Positions are relative to the window, so Draw adds Left and Top while hit tests subtract them.
 */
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
constexpr int32_t kWorkerRowHeight = 16, kWorkerWideText = 300;
constexpr int32_t kWorkerSailCell = 22, kWorkerSailRow = 23, kWorkerSailsPerRow = 8;
constexpr int32_t kWorkerFirstColumnRows = 4;
constexpr Rect kWorkerIconCell{0, 0, 29, 29};

// The span views the panel's own list, so it must not be kept past a change to that list. Masts
// are the default branch; Lines() lets only modes 1 to 4 reach this.
std::span<const PostRow> WorkerModeList(const TVorn_CtrlBoat& panel, uint8_t mode) {
  switch (mode) {
    case kWorkerPopCannons: return panel.CannonList;
    case kWorkerPopRepairRooms: return panel.RepairList;
    case kWorkerPopStandby: return panel.StandbyList;
    default: return panel.MastList;
  }
}

std::string WorkerNumeral(int32_t i) { return std::string(NumeralNames[i]); }

// Mast row i (1..4): icon, sail and "第N桅杆_name" with its row.
WorkerPopLine WorkerMastLine(int32_t i, const PostRow& row) {
  WorkerPopLine line;
  line.x = 75;
  // Masts stand 30 apart: mast 3 has y = 20 + 30 * 2 = 80 and the row {75, 80, 283, 96}.
  line.y = 20 + 30 * (i - 1);
  line.width = kWorkerWideText;
  line.text = "第" + WorkerNumeral(i) + "桅杆" + "_" + row.name;
  line.hasRow = true;
  line.row = {75, line.y, 283, line.y + kWorkerRowHeight};
  line.man = row.manId;
  line.mastRow = true;
  line.sailFrame = row.value;
  return line;
}

// Row i (1..7) of the cannon, repair-room and standby lists: four in the left column, three in
// the right one.
WorkerPopLine WorkerListLine(uint8_t mode, int32_t i, const PostRow& row) {
  WorkerPopLine line;
  const bool left = i <= kWorkerFirstColumnRows;
  line.x = left ? 25 : 230;
  // The right column starts again at the top, hence i - 5: row 4 sits at y 75 on the left, row 5
  // at y 15 and row 7 at y 55 on the right.
  line.y = 15 + 20 * (left ? i - 1 : i - 5);
  line.width = 184;
  const std::string label = mode == kWorkerPopCannons       ? CannonPartName(i)
                            : mode == kWorkerPopRepairRooms ? "修复室" + WorkerNumeral(i)
                                                            : "待命" + WorkerNumeral(i);
  line.text = label + ":" + row.name;
  line.hasRow = true;
  line.row = {line.x, line.y, line.x + line.width, line.y + kWorkerRowHeight};
  line.man = row.manId;
  return line;
}

WorkerPopLine WorkerPlainLine(int32_t x, int32_t y, std::string text) {
  WorkerPopLine line;
  line.x = x;
  line.y = y;
  line.width = kWorkerWideText;
  line.text = std::move(text);
  return line;
}

// The scene's two offsets are added for display only; the stored position stays as it is.
std::string WorkerCoordinateText(int32_t x, int32_t y) {
  const std::array<int32_t, 2> offsets = Reach<ScenePort>().CoordinateOffsets();
  return "座标：" + std::to_string(x + offsets[0]) + "_" + std::to_string(y + offsets[1]);
}

std::string WorkerDateLine() { return "时辰：" + SeaDateText(Reach<ScenePort>().Calendar()); }

void WorkerPositionLines(std::vector<WorkerPopLine>& lines) {
  if (!BoatManager) return;
  WorkerPopLine captain = WorkerPlainLine(25, 15, "船长：" + BoatManager->ownerName);
  captain.hasRow = true;
  captain.row = {25, 15, 193, 31};
  // The captain's own client has nobody to talk to on this line.
  if (BoatManager->ownShipId != OwnRoleId()) captain.man = BoatManager->ownShipId;
  lines.push_back(captain);
  // Without an own ship the name and coordinate lines are left out, but the others keep their
  // fixed places, so a gap shows instead of the text moving up.
  const TVorn_Boat* own = BoatManager->ownShip;
  if (own) lines.push_back(WorkerPlainLine(225, 15, "差腹_" + own->name));
  lines.push_back(WorkerPlainLine(25, 35, "海域：" + BoatManager->zoneName));
  if (own) lines.push_back(WorkerPlainLine(25, 55, WorkerCoordinateText(own->x, own->y)));
  lines.push_back(WorkerPlainLine(25, 75, WorkerDateLine()));
}

// These lines carry no row rectangle, so they neither light up nor react to a click.
void WorkerAnchoringLines(const std::string& ferryText, std::vector<WorkerPopLine>& lines) {
  lines.push_back(WorkerPlainLine(25, 15, ferryText));
  if (CartManager) {
    lines.push_back(WorkerPlainLine(25, 35, WorkerCoordinateText(CartManager->OwnCartX, CartManager->OwnCartY)));
  }
  lines.push_back(WorkerPlainLine(25, 55, WorkerDateLine()));
}

}  // namespace

std::string SeaDateText(const GameCalendarPoint& calendar) {
  // The calendar counts months and days from 0, the text from 1. Index 8 becomes " 9" with the
  // blank in front, index 9 becomes "10" without it, which keeps both two characters wide.
  const auto padded = [](int32_t index, const char* lead) {
    return (index > 8 ? std::string() : std::string(lead)) + std::to_string(index + 1);
  };
  // An hour outside the twelve (never sent by a sound calendar) shows no name.
  const bool named = calendar.hour >= HourNames.kFirst && calendar.hour <= HourNames.kLast;
  return padded(calendar.month, " ") + "月" + " " + padded(calendar.day, " ") + "日" + " " +
         std::string(named ? HourNames[calendar.hour] : "") + "时" + " " +
         std::to_string(calendar.quarter) + "刻";
}

Rect SailStripCell(uint8_t frame) {
  const int32_t column = (frame - 1) % kWorkerSailsPerRow, line = (frame - 1) / kWorkerSailsPerRow;
  return {column * kWorkerSailCell, line * kWorkerSailRow, (column + 1) * kWorkerSailCell,
          (line + 1) * kWorkerSailRow};
}

TVorn_WorkerPop::TVorn_WorkerPop() {
  SetBounds(181, 340, 435, 130);
  background_ = FindKitPicture("seaf55");
  rowIcon_ = FindKitPicture("seaf74");
  sailStrip_ = FindKitPicture("seaf56");
}

void TVorn_WorkerPop::Open() { Twb_PopForm::PopupAt(*this, 0, 0); }

bool TVorn_WorkerPop::IsOpen() const { return MenuHandler && MenuHandler->Popup == this; }

std::vector<WorkerPopLine> TVorn_WorkerPop::Lines() const {
  std::vector<WorkerPopLine> lines;
  if (Mode >= kWorkerPopMasts && Mode <= kWorkerPopStandby && CtrlBoat) {
    const std::span<const PostRow> rows = WorkerModeList(*CtrlBoat, Mode);
    for (int32_t i = 1; i <= int32_t(rows.size()); ++i) {
      const PostRow& row = rows[size_t(i - 1)];
      // An empty post is skipped without renumbering: if post 2 is free, post 3 still keeps its
      // own label and place.
      if (row.manId == 0) continue;
      lines.push_back(Mode == kWorkerPopMasts ? WorkerMastLine(i, row) : WorkerListLine(Mode, i, row));
    }
  }
  if (Mode == kWorkerPopPosition) WorkerPositionLines(lines);
  if (Mode == kWorkerPopAnchoring) WorkerAnchoringLines(FerryText, lines);
  return lines;
}

void TVorn_WorkerPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(background_, Left, Top, true);
  for (const WorkerPopLine& line : Lines()) {
    if (line.mastRow) {
      // The icon picture is a button strip; its first frame is the icon.
      DrawKitPictureRect(rowIcon_, Left + 30, Top + line.y - 5, kWorkerIconCell, true);
      if (line.sailFrame >= 1 && line.sailFrame <= 16) {
        DrawKitPictureRect(sailStrip_, Left + 33, Top + line.y - 3, SailStripCell(line.sailFrame),
                           true);
      }
    }
    // Highlighting depends on the row alone, not on its man, so the captain's line lights up on
    // his own client too, though a click there changes nothing.
    const bool lit =
        line.hasRow && line.row.Contains(handler.MouseX - Left, handler.MouseY - Top);
    DrawKitText(0, Left + line.x, Top + line.y, lit ? 0 : 1, line.text, kWorkerRowHeight,
                line.width, lit ? kWorkerHotBack : 0, lit ? kWorkerHotText : kWorkerTextColour, 0);
  }
  DrawChildren(handler);
}

void TVorn_WorkerPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The target belongs to the sailing panel, so without one there is nothing to set. Mode 7 stops
  // here as well.
  if (!CtrlBoat || (Mode > kWorkerPopPosition)) return;
  for (const WorkerPopLine& line : Lines()) {
    if (!line.hasRow || !line.row.Contains(x - Left, y - Top)) continue;
    if (line.man != 0) CtrlBoat->SetTalkTarget(line.man);
    // The first row under the mouse ends the search, even when its man is 0.
    return;
  }
}
