/*
 * Marks the cells of the battle field in two passes of a frame. The first walks the grid, stores
 * each existing cell's screen point in its record and lays the fitting pictures and labels over
 * one another, so the order of the tests in DrawCell decides what ends up on top. Facts shared by
 * the whole frame are collected once beforehand and handed down with the cell. The second pass
 * marks the aimed cell from the stored screen point without computing it again, so it has to run
 * after the first.
 */
#include "battle/stage/cell_markers.h"

#include <array>
#include <cstdlib>
#include <cstdio>
#include <span>
#include <string>

#include "base/list_has.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/war_pictures.h"
#include "ui/ports/war_port.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"

namespace {

enum class Mark : uint8_t { Grid, Range, Cursor, Target, Exit, Formation, Blink, Move };

// One cell of the field being drawn: its place and what the frame knows of the own fighter.
struct MarkCell {
  int32_t row, column, x, y;
  TMyImage& chip2;
  BattleCanvas& canvas;
};

// The second value of a cut is the column in the set, the fourth the top edge, the last two the
// size. Formation cycles through columns 1 to 3 with the set's frame: frame 7 gives 1 + 7 % 3 = 2.
// Blink adds its phase to column 4, so phase 1 cuts column 5.
CellCut CutOf(Mark mark, const TMyImage& chip2, uint8_t blink) {
  switch (mark) {
    case Mark::Grid: return {0, 4, 0, 49, 96, 33};
    case Mark::Range: return {0, 4, 0, 0, 96, 33};
    case Mark::Cursor: return {0, 5, 0, 0, 96, 38};
    case Mark::Target: return {0, 7, 0, 0, 96, 33};
    case Mark::Exit: return {0, 9, 0, 0, 96, 33};
    case Mark::Formation: return {0, 1 + chip2.Frame % 3, 0, 0, 96, 33};
    case Mark::Blink: return {0, 4 + blink, 0, 49, 96, 33};
    case Mark::Move: break;
  }
  return {0, 0, 0, 0, 96, 33};
}

void Put(const MarkCell& cell, Mark mark, int32_t shiftX = 0, uint8_t blink = 0) {
  cell.canvas.Cell(cell.chip2, CutOf(mark, cell.chip2, blink), cell.x + shiftX, cell.y);
}
// One pixel further left than Put; the marks of scripted cells and the target mark go through
// here.
void PutShifted(const MarkCell& cell, Mark mark) { Put(cell, mark, -1); }

void Label(const MarkCell& cell, const char* text, int32_t dx = 30) {
  cell.canvas.Text(cell.x + dx, cell.y + 10, text, kWhiteText);
}

// A run of cells, rows and columns inclusive, that a scene marks and labels.
struct SpecialRun {
  int32_t scene;
  uint8_t row0, row1, column0, column1;
  Mark mark;
  const char* label;
  bool gated = false;  // shown only while the two tracked guards are both absent
};

// Fields are scene, first and last row, first and last column, mark, label. The first entry thus
// covers row 19, columns 43 to 69 of scene 17001. The closing true on the 17340 entry makes it the
// one run that the guards can hide.
constexpr SpecialRun kWarRuns[] = {
    {17001, 19, 19, 43, 69, Mark::Range, "传送"},   {17001, 73, 74, 43, 45, Mark::Range, "商店"},
    {17002, 16, 16, 47, 66, Mark::Range, "传送"},   {17002, 97, 97, 49, 84, Mark::Range, "传送"},
    {17003, 102, 102, 54, 79, Mark::Range, "传送"}, {17128, 37, 41, 51, 51, Mark::Range, "商店"},
    {17128, 37, 41, 75, 75, Mark::Range, "商店"},   {17128, 27, 27, 59, 63, Mark::Target, "休息"},
    {17129, 71, 74, 72, 72, Mark::Range, "商店"},   {17129, 71, 75, 52, 52, Mark::Range, "商店"},
    {17129, 88, 88, 54, 58, Mark::Target, "休息"},  {17339, 78, 82, 43, 44, Mark::Range, "商店"},
    {17339, 28, 28, 53, 68, Mark::Range, "传送"},   {17340, 33, 33, 54, 62, Mark::Range, "传送", true},
    {17340, 108, 108, 60, 72, Mark::Range, "传送"}, {17341, 80, 84, 42, 43, Mark::Range, "商店"},
    {17341, 105, 105, 63, 71, Mark::Range, "传送"},
};

constexpr SpecialRun kRaidRuns[] = {
    {17334, 79, 80, 36, 87, Mark::Range, "安全"},  {17334, 21, 21, 37, 70, Mark::Range, "传送"},
    {17334, 20, 20, 38, 69, Mark::Range, "传送"},  {17334, 81, 81, 36, 86, Mark::Target, "逃跑"},
    {17335, 21, 21, 37, 70, Mark::Range, "传送"},  {17335, 20, 20, 38, 69, Mark::Range, "传送"},
    {17335, 81, 81, 36, 86, Mark::Range, "传送"},  {17335, 80, 80, 36, 87, Mark::Range, "传送"},
    {17336, 81, 81, 36, 86, Mark::Range, "传送"},  {17336, 80, 80, 36, 87, Mark::Range, "传送"},
    {17336, 22, 22, 36, 71, Mark::Range, "安全"},  {17336, 21, 21, 37, 70, Mark::Range, "安全"},
    {17336, 20, 20, 38, 69, Mark::Target, "逃跑"},
};

// Does not stop at the first hit: a cell lying in several runs gets the mark and label of each, in
// table order.
void DrawSpecialRuns(const MarkCell& cell, std::span<const SpecialRun> runs, int32_t scene,
                     bool guardsPresent) {
  for (const SpecialRun& run : runs) {
    if (run.scene != scene || !LayerWithin(cell.row, run.row0, run.row1) ||
        !LayerWithin(cell.column, run.column0, run.column1) || (run.gated && guardsPresent))
      continue;
    PutShifted(cell, run.mark);
    Label(cell, run.label);
  }
}

// The tracked guards of kinds 60333 and 60334.
bool GuardsPresent(const TLUMEK& stage) {
  // -1 stands for an absent guard, so a single one present is enough to hide the gated run.
  return stage.TrackedNpcs[5] != -1 || stage.TrackedNpcs[6] != -1;
}

// With one of these commands pending, an effect mark shows as a target; with another command the
// same cell falls back to the plain range mark.
constexpr uint8_t kTargetCommands[] = {2, 3, 4, 5, 6, 17, 19, 20, 27};

// The raid scenes' arena, gates and the two cell lists the server sends.
void DrawRaidArt(TLUMEK& stage, const TLUMEK_Fight& fight, const MarkCell& cell) {
  auto put = [&](int32_t art, int32_t column) {
    if (TMyImage* set = stage.BattleArt(art))
      cell.canvas.Cell(*set, {0, column, 0, 0, 96, 33}, cell.x, cell.y);
  };
  const int32_t r = cell.row, c = cell.column;
  // The arena goes down first because the gate cells lie inside it: cell (37, 58) gets picture 6
  // and then the animated picture 5 on top.
  if (LayerWithin(r, 36, 64) && LayerWithin(c, 47, 70)) put(6, 3);
  if ((LayerWithin(r, 36, 39) || LayerWithin(r, 61, 64)) && LayerWithin(c, 56, 61)) put(5, stage.ArtFrame);
  // Entries hold the row first, then the column. A zero in either one marks an empty entry, so row
  // 0 and column 0 cannot be listed.
  auto listed = [&](const std::array<std::array<uint8_t, 2>, 8>& cells) {
    for (const auto& entry : cells)
      if (entry[0] != 0 && entry[1] != 0 && entry[0] == r && entry[1] == c) return true;
    return false;
  };
  if (listed(fight.MarkedCellsA)) put(4, stage.ArtFrame);
  if (listed(fight.MarkedCellsB)) put(3, stage.ArtFrame);
}

// The war heroes' skills: two area effects that cover the cells within their radius, and
// figures standing on the centre cells of the others.
void DrawHeroEffects(const TLUMEK& stage, const MarkCell& cell) {
  struct Figure {
    size_t slot;
    int32_t kind, model, dx;
    bool area;
  };
  // Each slot answers to one kind, and a slot holding another kind is skipped. The area effects
  // come first, so on a shared cell a figure is drawn over their pictures.
  static constexpr Figure kFigures[] = {{0, 60267, 41132, 46, true},  {2, 60270, 41182, 46, true},
                                        {1, 60269, 41057, 46, false}, {4, 60269, 41057, 46, false},
                                        {3, 60271, 44070, 56, false}};
  for (const Figure& f : kFigures) {
    const TLUMEK::HeroEffect& e = stage.HeroEffects[f.slot];
    if (e.Kind != f.kind) continue;
    if (f.area) {
      // An area effect without a positive centre is skipped whole, its centre figure included.
      if (e.CentreRow <= 0 || e.CentreColumn <= 0) continue;
      // Row and column distance are tested separately, which makes the area a square: radius 2
      // covers 5 by 5 cells. The centre cell passes too and gets its figure below, on top of the
      // area picture.
      if (std::abs(cell.row - e.CentreRow) <= e.Radius &&
          std::abs(cell.column - e.CentreColumn) <= e.Radius)
        DrawWarPictureFrame(stage, cell.canvas, stage.HeroEffectFrames[f.slot], cell.x, cell.y);
    }
    if (cell.row == e.CentreRow && cell.column == e.CentreColumn)
      cell.canvas.Figure(f.model, cell.x + f.dx, cell.y + 10);
  }
}

// What every cell of one frame shares.
struct FrameFacts {
  const Human& own;
  uint8_t kind;
  int32_t scene;       // the own man's scene
  int32_t sceneCtrl;   // the scene controller's scene
  int32_t ownManId;    // -1 without an own man
  bool hqClosedMaps;   // kind 5 on maps 9606..9613
  bool guardsPresent;
  bool matchHeld;      // a match battle that has not granted the own turn
  bool warAiming;      // kind 19's war HUD aims a hero skill
  uint8_t barMode;     // the control bar's event countdown mode
};

// The animation column of the sect and event cell pictures.
int32_t ArtClock(const TLUMEK& stage) {
  // Every picture using this column follows the frame of battle art 1, so they step together;
  // without that art they stay on column 0.
  const TMyImage* clock = stage.BattleArt(1);
  return clock ? clock->Frame : 0;
}

// Goes from mark 4 down to 1. A value of 1 draws the art of that number, while a larger value
// draws art 5 and ends the search. With marks 4, 3 and 2 at 1, 2 and 1, art 4 is drawn, then art
// 5, and mark 2 is not reached.
void DrawSectMarks(TLUMEK& stage, const MarkCell& cell, const CellRecord& record) {
  const int32_t column = ArtClock(stage);
  for (int32_t k = 4; k >= 1; --k) {
    const int32_t value = record.SectMarks[size_t(k)];
    if (value < 1) continue;
    TMyImage* art = stage.BattleArt(value > 1 ? 5 : k);
    if (art) cell.canvas.Cell(*art, {0, column, 0, 0, 96, 33}, cell.x, cell.y);
    if (value > 1) return;
  }
}

// The used entry of marker list 1..3 on the cell; null when none.
const MapMarker* MarkerOn(const TLUMEK_Fight& fight, int32_t list, int32_t row, int32_t column) {
  // The search takes the column before the row, the reverse of this function's own parameters.
  // Lists count from 1 but the Markers array from 0, hence the list - 1.
  const int32_t found = fight.FindMapMarker(list, column, row);
  return found < 0 ? nullptr : &fight.Markers[size_t(list - 1)].Entries[size_t(found)];
}

void DrawKind14Markers(TLUMEK& stage, const TLUMEK_Fight& fight, const MarkCell& cell,
                       uint8_t barMode) {
  // The control bar's event cells: a running countdown (mode 2) shows the other picture.
  if (barMode <= 2 && stage.IsControlBarCell(cell.row, cell.column))
    if (TMyImage* set = stage.BattleArt(barMode < 2 ? 1 : 5))
      cell.canvas.Cell(*set, {0, ArtClock(stage), 0, 0, 96, 33}, cell.x, cell.y);
  // The map markers' pictures cycle with the "Chip2" set.
  const CellCut cut{0, 1 + cell.chip2.Frame % 3, 0, 0, 96, 33};
  auto put = [&](int32_t art) {
    if (TMyImage* set = stage.BattleArt(art)) cell.canvas.Cell(*set, cut, cell.x, cell.y);
  };
  if (fight.MapId == 1736603 && MarkerOn(fight, 1, cell.row, cell.column)) {
    put(5);
    // Drawing a marker here also triggers the load of the war pictures, as long as the first hero
    // picture is still null.
    if (!stage.HeroPictures[0]) stage.LoadWarPictures();
  }
  if (fight.MapId == 1739700) {
    const MapMarker* marker = MarkerOn(fight, 2, cell.row, cell.column);
    // Only six mark pictures exist: other values are skipped.
    if (marker && LayerWithin(marker->Value, 1, 6)) put(marker->Value);
  }
}

// Later pictures cover earlier ones, so moving a block changes what is seen. Expects a cell that
// exists, with its screen point already refreshed by DrawCellMarkers.
void DrawCell(TLUMEK& stage, TLUMEK_Fight& fight, const FrameFacts& f, const MarkCell& cell) {
  const CellRecord& record = fight.CellRecordAt(cell.row, cell.column);
  const CellFlags& flags = fight.CellFlagsAt(cell.row, cell.column);
  const Human& own = f.own;
  // Range and target marks appear only while the own fighter is alive, has no action running and
  // no armed firearm.
  const bool idle = own.CurrentAction == 0 && !own.Dead && own.FirearmArmed == 0;
  const bool hqExcluded = f.hqClosedMaps && fight.InHqClosedArea(cell.row, cell.column);
  if (fight.CtrlHeld) Put(cell, Mark::Grid);

  bool target = false;
  // A target cell sets the flag that keeps both the range mark and the move mark off the same
  // cell.
  if (idle && ListHas(kTargetCommands, fight.PendingCommand) && record.EffectMark) {
    PutShifted(cell, Mark::Target);
    target = true;
    if (own.NpcKind == f.ownManId && fight.AimedItem != 0)
      cell.canvas.ItemPicture(uint16_t(fight.AimedItem), cell.x + 29, cell.y);
  }
  if (idle && !target && (record.RangeMark || record.EffectMark) && !fight.ContinuePending &&
      !hqExcluded)
    Put(cell, Mark::Range);

  const uint8_t kind = f.kind;
  if (kind == 11 && LayerWithin(cell.column, 65, 67) &&
      (LayerWithin(cell.row, 25, 27) || LayerWithin(cell.row, 82, 84))) {
    // The two goals are 3 by 3 blocks around (26, 66) and (83, 66). Only the centre gets the
    // target mark and the label, laid over its range mark.
    PutShifted(cell, Mark::Range);
    if (cell.column == 66 && (cell.row == 26 || cell.row == 83)) {
      PutShifted(cell, Mark::Target);
      Label(cell, "终点");
    }
  }
  if ((ListHas({23, 24, 31}, kind) && fight.IsTeleportCellA(cell.row, cell.column)) ||
      (kind == 25 && fight.IsTeleportCellB(cell.row, cell.column))) {
    PutShifted(cell, Mark::Range);
    Label(cell, "传送");
  }
  if (kind == 28 || kind == 29) {
    if (IsMarkedCell(cell.row, cell.column, kind, 1)) {
      PutShifted(cell, Mark::Range);
      Label(cell, "传送");
    } else if (IsMarkedCell(cell.row, cell.column, kind, 2)) {
      PutShifted(cell, Mark::Target);
      Label(cell, "逃跑");
    }
  }
  // The hero effects come last in this block so that they cover the run marks and teleport cells.
  if (kind == 19) {
    DrawSpecialRuns(cell, kWarRuns, f.scene, f.guardsPresent);
    if (fight.IsTeleportCellC(cell.row, cell.column)) {
      PutShifted(cell, Mark::Range);
      Label(cell, "传送");
    }
    DrawHeroEffects(stage, cell);
  }
  if (kind == 26) {
    DrawSpecialRuns(cell, kRaidRuns, f.scene, f.guardsPresent);
    if (LayerWithin(f.scene, 17334, 17336)) DrawRaidArt(stage, fight, cell);
  }
  if (kind == 15 && cell.row >= 90) {
    PutShifted(cell, Mark::Target);
    if (cell.row == 93) PutShifted(cell, Mark::Exit);
  }
  if (ListHas({23, 24, 31}, kind) && fight.IsEscapeCellA(cell.row, cell.column))
    PutShifted(cell, Mark::Exit);
  // With Ctrl held, exits within reach show even without a move mark. The comparison is strict: at
  // MoveRange 5 a cell with total 4 shows and one with total 5 does not. Kind 22 is left out here
  // but not in the move mark test below.
  if (fight.CtrlHeld && !ListHas({11, 13, 15, 19, 22, 23, 24, 25, 26, 28, 31}, kind) &&
      flags.ExitCell == 1 &&
      fight.FloodCellAt(cell.row, cell.column).OccupancyTotal < own.MoveRange)
    Put(cell, Mark::Exit);
  if (record.MoveMark && !target && !own.Dead) {
    if (!ListHas({11, 13, 15, 19, 23, 24, 25, 26, 28, 31}, kind) && flags.ExitCell == 1)
      Put(cell, Mark::Exit);
    // Only the move picture is held back by the closed area, a match turn not yet granted or skill
    // aiming; the exit mark above still shows. The picture sits one pixel lower than the other
    // marks.
    if (!hqExcluded && !f.matchHeld && !f.warAiming) {
      if (TMyImage* moveSet = stage.FightPicture("Chip2g"))
        cell.canvas.Cell(*moveSet, {0, 0, 0, 0, 96, 33}, cell.x, cell.y + 1);
    }
  }
  if (record.FormationMark) Put(cell, Mark::Formation);
  // Shows the exit under the own fighter's feet without needing a move mark. Kind 13 is left out
  // because it picks its exit cells by map and camp further down.
  if (flags.ExitCell == 1 && own.CurrentAction == 0 && cell.row == own.CellY &&
      cell.column == own.CellX && kind != 13)
    Put(cell, Mark::Exit);
  if (own.ManId == kFieldInspectorManId) {
    char text[16];
    std::snprintf(text, sizeof text, "%d,%d", cell.row, cell.column);
    cell.canvas.Text(cell.x + 20, cell.y + 10, text, kWhiteText);
  }
  if (kind == 13) {
    // On the city maps the exit row depends on the camp: camp 1 leaves by row 85, camp 2 by row
    // 27, both on columns 61 to 70. Other maps have two fixed exits for either camp.
    const bool cityMap = LayerWithin(fight.MapId, 9601, 9605);
    const bool exitCell =
        cityMap ? (LayerWithin(cell.column, 61, 70) &&
                   ((cell.row == 85 && own.Camp == 1) || (cell.row == 27 && own.Camp == 2)))
                : ((cell.row == 26 && cell.column == 20) || (cell.row == 27 && cell.column == 32));
    if (exitCell) Put(cell, Mark::Exit);
  }
  // Tests the scene controller's scene, not the own man's scene that the runs use.
  if ((f.sceneCtrl == 1750 || f.sceneCtrl == 1751) &&
      ((cell.row == 38 && cell.column == 67) || (cell.row == 70 && cell.column == 54) ||
       (cell.row == 117 && cell.column == 113))) {
    PutShifted(cell, Mark::Target);
    Label(cell, "补给点", 20);
  }
  DrawSectMarks(stage, cell, record);
  if (kind == 14) DrawKind14Markers(stage, fight, cell, f.barMode);
}

void DrawItemName(const MarkCell& cell, uint16_t item) {
  const std::string name = ItemName(item);
  // Counts bytes, not characters. Moving left 4 pixels per byte centres the name on the middle of
  // the 96 pixel cell if a byte is 8 pixels wide: 6 bytes start at x + 24.
  const int32_t length = int32_t(name.size());
  cell.canvas.Text(cell.x + 48 - 4 * length, cell.y - 15, name, kYellowText);
}

}  // namespace

void DrawCellMarkers(TLUMEK& stage, TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas) {
  Human& own = fight.Players[0];
  // Changes the fighter, not just the picture: with a weapon outside 14902..14910 an armed flag
  // left set would make DrawCell treat him as busy and hide range and target marks. It must
  // precede the cell loop.
  if (own.WeaponItem < 14902 || own.WeaponItem > 14910) own.FirearmArmed = 0;
  const FrameFacts facts{own,
                         fight.BattleKind,
                         OwnManMap(),
                         SceneCtrl ? SceneCtrl->mapNumber : 0,
                         GetOwnMan() ? GetOwnMan()->Id() : -1,
                         fight.BattleKind == 5 && LayerWithin(fight.MapId, 9606, 9613),
                         GuardsPresent(stage),
                         IsInMatchBattle() && own.TurnGranted == 0,
                         fight.BattleKind == 19 && Reach<WarPort>().WarHudAiming(),
                         BarEvents().countdownMode};
  const int32_t last = fight.LastCell();
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      // A cell that does not exist keeps whatever screen point its record held.
      if (!fight.CellFlagsAt(r, c).Exists) continue;
      CellRecord& record = fight.CellRecordAt(r, c);
      // The screen point and the OnScreen flag are stored even for cells that are then skipped,
      // since later steps read them.
      record.PixelX = record.BaseX + fight.ViewX;
      record.PixelY = record.BaseY + fight.ViewY;
      // The lower bounds let cells partly off the left or top edge through. A base x of 1000 with
      // a view of -1050 gives -50 and is drawn; a view of -1097 gives -97 and is not.
      record.OnScreen = LayerWithin(record.PixelX, -96, 899) && LayerWithin(record.PixelY, -32, 699);
      if (!record.OnScreen) continue;
      DrawCell(stage, fight, facts, {r, c, record.PixelX, record.PixelY, chip2, canvas});
    }
}

void DrawCursorCell(TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas) {
  const int32_t row = fight.AimY, column = fight.AimX;
  // The aim is a byte: cells past the grid's 251 have no record.
  if (!TLUMEK_Fight::InGrid(row, column)) return;
  const CellRecord& record = fight.CellRecordAt(row, column);
  const MarkCell cell{row, column, record.PixelX, record.PixelY, chip2, canvas};
  const Human& own = fight.Players[0];
  // The blink is drawn only when the aim rests on the own fighter's cell, yet any nonzero phase
  // ends the function below, so cursor and item names stay away for as long as it runs.
  if (fight.CursorBlink > 0 && row == own.CellY && column == own.CellX)
    Put(cell, Mark::Blink, 0, fight.CursorBlink);
  if (fight.CursorBlink != 0 || !fight.CellFlagsAt(row, column).Exists || fight.ButtonDragMode)
    return;
  Put(cell, Mark::Cursor);
  if (record.ItemId != 0 && record.OnScreen) DrawItemName(cell, record.ItemId);
  // On this map the value of a list 2 marker is used as an item number, cut to 16 bits, and named
  // like an item lying on the cell.
  if (fight.BattleKind == 14 && fight.MapId == 1736603 && record.OnScreen)
    if (const MapMarker* marker = MarkerOn(fight, 2, row, column))
      DrawItemName(cell, uint16_t(marker->Value));
}
