/*
 * Turns a press on a placed piece, or the need for its label, into the matching effect, starting
 * from a record index. FurnitureRecordOf finds that index, and ShownFurnitureRecord resolves it
 * against HomeLayout, giving null for anything out of range, at which the callers stop. A left
 * press picks its use from the record's model, while the right press and the label go by the
 * catalogue kind. Requests leave through HomeSender; ClickFurniture instead stores its choice in
 * HomeHandle before it opens a menu or an input.
 */
#include "features/housing/furniture_use.h"

#include <string>

#include "features/housing/game_board_form.h"
#include "features/housing/house_command_menu.h"
#include "features/housing/house_input_form.h"
#include "features/housing/layout/home_layout.h"
#include "features/trade/player_trade_handle.h"
#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "net/requests_home.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/home_handle.h"

namespace {

// Own ids in this range use no furniture, nor ids above 1900 while a trade runs.
constexpr int32_t kFurnNoUseFirstId = 71, kFurnNoUseLastId = 400, kFurnTradeLimitId = 1900;
constexpr uint8_t kFurnUseSub = 5;       // [157][5][record + 1]
constexpr uint8_t kFurnPriceInput = 5;   // the sales stall's good price
constexpr uint8_t kFurnCommandMenu = 3;  // the furniture use rights
constexpr uint8_t kFurnFeeInput = 6;     // the fee for a bed or the board
constexpr uint16_t kFurnLabelColour = 0xFFE0;
constexpr int32_t kFurnLabelLine = 20, kFurnLabelWidth = 300;

enum class FurnitureUse { kNone, kCabinet, kBuyUpStall, kSalesStall, kBed, kGameBoard };

struct FurnitureUseRun {
  uint16_t first, last;
  FurnitureUse use;
};
// Both ends of a run are inclusive and no two runs overlap, so their order is free. Models 33 to
// 76 lie in no run: they have a label offset below but nothing to open.
constexpr FurnitureUseRun kFurnitureUseRuns[] = {
    {1, 16, FurnitureUse::kCabinet},     {17, 20, FurnitureUse::kBuyUpStall},
    {21, 24, FurnitureUse::kSalesStall}, {25, 32, FurnitureUse::kBed},
    {77, 77, FurnitureUse::kGameBoard},
};

// Scans the runs in turn. Model 0 lies below the first run, so a record without a model gives
// kNone and a press on it does nothing.
FurnitureUse FurnitureUseOfModel(uint16_t model) {
  for (const FurnitureUseRun& run : kFurnitureUseRuns)
    if (model >= run.first && model <= run.last) return run.use;
  return FurnitureUse::kNone;
}

// The label's offset from the anchor cell's pixel for models first..last.
struct FurnitureLabelRun {
  uint16_t first, last;
  int16_t dx, dy;
};
// DrawFurnitureLabel subtracts these offsets, so a larger dx moves the label left and a negative
// one moves it right. The rows are not sorted by model (3 stands before 2), so the lookup has to
// scan them rather than search by halves.
constexpr FurnitureLabelRun kFurnitureLabelRuns[] = {
    {1, 1, 80, 100},    {3, 3, 80, 100},   {2, 2, 0, 100},     {4, 4, 0, 100},
    {5, 5, 60, 80},     {7, 7, 60, 80},    {6, 6, 10, 80},     {8, 8, 10, 80},
    {9, 9, 70, 110},    {11, 11, 70, 110}, {10, 10, -10, 110}, {12, 12, -10, 110},
    {13, 13, 50, 130},  {15, 15, 50, 130}, {14, 14, -30, 130}, {16, 16, -30, 130},
    {17, 17, 20, 90},   {19, 19, 20, 90},  {18, 18, 10, 90},   {20, 20, 10, 90},
    {21, 24, 20, 110},  {25, 25, 60, 70},  {27, 27, 60, 70},   {26, 26, 0, 70},
    {28, 28, 0, 70},    {29, 29, 30, 60},  {31, 31, 30, 60},   {30, 30, 0, 70},
    {32, 32, 0, 70},    {33, 33, 70, 150}, {35, 35, 70, 150},  {34, 34, 0, 150},
    {36, 36, 0, 150},   {37, 37, 60, 100}, {39, 39, 60, 100},  {38, 38, 20, 100},
    {40, 40, 20, 100},  {41, 41, 80, 120}, {43, 43, 80, 120},  {42, 42, -30, 120},
    {44, 44, -30, 120}, {45, 45, 70, 120}, {47, 47, 70, 120},  {46, 46, -30, 120},
    {48, 48, -30, 120}, {49, 49, 50, 70},  {51, 51, 50, 70},   {50, 50, 15, 65},
    {52, 52, 15, 65},   {53, 53, 50, 65},  {55, 55, 50, 65},   {54, 54, 15, 65},
    {56, 56, 15, 65},   {57, 58, 30, 80},  {59, 64, 30, 70},   {65, 65, 0, 100},
    {68, 68, 0, 100},   {66, 67, 30, 100}, {69, 74, 0, 100},   {75, 75, 32, 100},
    {76, 76, 30, 110},  {77, 77, 24, 58},
};

// Record `record` of the interior on screen; none outside the slot's 120 records.
const PlacedItemRecord* ShownFurnitureRecord(int32_t record) {
  if (!HomeLayout || !HomeLayout->building) return nullptr;
  const TTAL_KBuildingNPC& building = *HomeLayout->building;
  // Both indexes are tested while still signed; after the casts to size_t below, a negative one
  // would turn into a huge index.
  if (record < 0 || record >= TTAL_KBuildingNPC::kRecords || building.shownSlot < 0 ||
      building.shownSlot >= TTAL_KBuildingNPC::kSlots)
    return nullptr;
  return &building.slots[size_t(building.shownSlot)][size_t(record)];
}

bool OwnRoleResides() {
  return HomeHandle && HomeHandle->IsResident(OwnRoleId());
}

// The catalogue kind (1..22) whose models hold the model; 0 for none.
int32_t FurnitureCatalogueKind(uint16_t model) {
  if (!HomeLayout) return 0;
  // The catalogue index counts from 0 and kinds from 1, so an index of -1 becomes kind 0, which
  // callers test as "none".
  return HomeLayout->catalogue.IndexOfFirstModel(HomeCatalogue::KindFirstModel(model)) + 1;
}

}  // namespace

int32_t FurnitureRecordOf(const void* object) {
  if (!object || !HomeLayout || !HomeLayout->building) return -1;
  // Modules are matched by address, so the pointer must be to an element of the building's own
  // array; a copy of a module gives -1.
  for (const TTAL_NPCModule& module : HomeLayout->building->modules)
    if (&module == object) return module.record;
  return -1;
}

void UsePlacedFurniture(int32_t record) {
  const int32_t own = OwnRoleId();
  if (own >= kFurnNoUseFirstId && own <= kFurnNoUseLastId) return;
  if (PlayerTradeHandle && own > kFurnTradeLimitId) return;
  const PlacedItemRecord* placed = ShownFurnitureRecord(record);
  if (!placed) return;
  const bool resident = OwnRoleResides();
  HomeRequests* sender = HomeSender();
  switch (FurnitureUseOfModel(placed->model)) {
    case FurnitureUse::kCabinet:
      // The record goes out counted from 1: record 0 is sent as 1 and record 119 as 120, which
      // still fits the byte.
      if (sender) sender->SendHomeStoreOpen(kFurnUseSub, uint8_t(record + 1));
      return;
    case FurnitureUse::kBuyUpStall:
      if (sender) sender->SendUseObject16();
      return;
    case FurnitureUse::kSalesStall:
      if (sender) sender->SendUseObject20();
      // resident can be true only when HomeHandle is set, so no second null test is needed.
      // Visitors send the same request but leave the input mode alone.
      if (resident) HomeHandle->InputMode = kFurnPriceInput;
      return;
    case FurnitureUse::kBed:
      // A visitor's request goes out at once, while the resident is asked first and the request
      // waits for ConfirmPaidRest. The callback captures nothing, so it does not depend on this
      // call's locals.
      if (!resident) {
        if (sender) sender->SendUseObject34();
      } else if (OKCancelForm) {
        OKCancelForm->Ask(0, "是否要休息？",
                          [](bool confirmed, int32_t) { ConfirmPaidRest(confirmed); });
      }
      return;
    case FurnitureUse::kGameBoard:
      // The resident's board opens locally without a request; a visitor only sends one.
      if (resident) {
        OpenHomeGameBoard();
      } else if (sender) {
        sender->SendUseObject33();
      }
      return;
    case FurnitureUse::kNone:
      return;
  }
}

void CommandPlacedFurniture(int32_t record) {
  // ClickFurniture does not test residence itself, so this check is what keeps a visitor's right
  // press from reaching it.
  if (OwnRoleResides()) ClickFurniture(record);
}

void ClickFurniture(int32_t record) {
  const PlacedItemRecord* placed = ShownFurnitureRecord(record);
  if (!placed || !HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  // Stored counted from 1, like the record in the cabinet request: record 4 becomes slot 5.
  home.FurnitureSlot = uint8_t(record + 1);
  if (const int32_t kind = FurnitureCatalogueKind(placed->model)) home.FurnitureKind = kind;
  // MenuKind or InputMode is set before the opener is called, since the openers take no argument
  // to tell them what to show. Other kinds open nothing, and only the slot and kind stay
  // remembered.
  switch (home.FurnitureKind) {
    case 1:
    case 2:
    case 3:
    case 4:
      home.MenuKind = kFurnCommandMenu;
      return OpenHouseCommandMenu();
    case 7:
    case 8:
    case 22:
      home.InputMode = kFurnFeeInput;
      return OpenHousingInput();
    default:
      return;
  }
}

FurnitureLabelOffset FurnitureLabelOffsetOf(uint16_t model) {
  // A model outside the table gets a zero offset, which puts the label on the anchor pixel itself.
  for (const FurnitureLabelRun& run : kFurnitureLabelRuns)
    if (model >= run.first && model <= run.last) return {run.dx, run.dy};
  return {};
}

void DrawFurnitureLabel(int32_t record, int32_t viewX, int32_t viewY) {
  const PlacedItemRecord* placed = ShownFurnitureRecord(record);
  if (!placed || !TextRenderer || !BackSurface) return;
  const int32_t kind = FurnitureCatalogueKind(placed->model);
  // Kind 0 must leave here, because the name lookup below takes kind - 1 and would get -1.
  if (kind == 0) return;
  const std::string name = HomeCatalogue::Name(kind - 1);
  const FurnitureLabelOffset offset = FurnitureLabelOffsetOf(placed->model);
  // HomeLayout needs no test here, as a non-null record proves it is set. With the anchor at (500,
  // 400) and the view at (100, 50), model 1 (80, 100) draws at (320, 250) and model 10 (-10, 110)
  // at (410, 240).
  const MapPoint anchor = HomeLayout->CellToPixel(LayoutCell{placed->x, placed->y});
  TextRenderer->DrawText(anchor.x - offset.dx - viewX, anchor.y - offset.dy - viewY, 0,
                         kFurnLabelColour, 0, kFurnLabelWidth, kFurnLabelLine, name, *BackSurface,
                         1);
}

void ConfirmPaidRest(bool confirmed) {
  if (!confirmed) return;
  if (HomeRequests* sender = HomeSender()) sender->SendHomeRest35();
}

void ConfirmPaidMiniGame(bool confirmed) {
  // As with the rest, a refusal sends nothing, and so does a confirmation when there is no sender.
  if (!confirmed) return;
  if (HomeRequests* sender = HomeSender()) sender->SendHomeCallback36();
}
