// TVorn_Barbecue, the barbecue window at a campfire with a grill: the campfire burning as on the
// map, ten grill places around its fire, and the grillable food of bag 4 in a scrolled grid of
// 5 x 4 cells. Food dragged onto a place or into the fire goes on the grill; a press on a grilled
// piece takes it off. The server's answer to the open request opens it, modal; it closes with its
// close button or when its campfire leaves the map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class Twb_ScrollBar;
class TVorn_Barbecue;

// One food cell at its column (0-4) and row (0-3) of the grid; dropping it on a grill place or
// into the fire grills its piece.
class TVorn_BarbeImage final : public Twb_ItemTipCell {
 public:
  TVorn_BarbeImage(TVorn_Barbecue& window, int32_t column, int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  // The food entry the cell shows at the grid's scroll position.
  int32_t FoodIndex() const;

  int32_t Column = 0, Row = 0;

 private:
  TVorn_Barbecue& window_;
};

class TVorn_Barbecue final : public Twb_Form {
 public:
  static constexpr int32_t kGrillPlaces = 10, kFoodEntries = 310;
  static constexpr int32_t kColumns = 5, kRows = 4, kFoodBag = 4, kPlaceSide = 44;
  // An entry's mode: free to grill, sent to the grill (its cell stays empty), not available.
  enum FoodMode : uint8_t { kFoodFree = 1, kFoodSent = 2, kFoodUnavailable = 3 };

  struct FoodEntry {
    uint16_t Item = 0;  // 0: an empty entry
    uint16_t Value = 0;
    uint8_t Extra = 0;  // the fifth byte of its bag slot
    uint8_t State = 0;
    uint8_t Mode = 0;
  };

  TVorn_Barbecue();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // A press on a grilled piece takes it off the grill.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The grill list of the server's answer; the campfire the command panel remembers is the one
  // served from now on; the food read from bag 4; focused and modal.
  void Open(const std::vector<uint16_t>& items);
  // [152][19] sent, the modality ended, the window unregistered and freed at the window
  // manager's next tick, the global emptied.
  void Close();
  // The pieces on the grill, at most ten (the rest is dropped with a log line).
  void SetGrillList(const std::vector<uint16_t>& items);
  void AddToGrill(uint16_t item);
  void RemoveFromGrill(uint16_t item);
  // The grillable pieces of bag 4, at most 310, in slot order.
  void RebuildFoodList();
  void RefreshFoodScroll();
  void FoodScrolled();
  // The grill place (1-10) whose 44 x 44 square holds the screen point, -1 for none.
  int32_t GrillSlotAt(int32_t x, int32_t y) const;
  // A food entry sent to the grill, unless the grill is full.
  void PutOnGrill(int32_t food);
  // The food cell's release at the screen point: on a grill place or in the fire it grills.
  void FoodDropped(int32_t food, int32_t x, int32_t y);
  bool IsFoodShown(int32_t bag, int32_t food) const;
  bool IsFoodFree(int32_t bag, int32_t food) const;
  // The campfire's fire and grill by their current frames, at fixed screen points in the ring.
  void DrawFire() const;

  std::vector<std::string> GrillNames;
  std::vector<uint16_t> GrillIds;
  int32_t HoveredPlace = -1;
  int32_t ClickedPlace = -1;
  int32_t CampfireId = 0;
  int32_t CampfireSlot = -1;
  std::array<FoodEntry, kFoodEntries> Food{};
  uint16_t FoodCount = 0;
  int32_t HighestFirstRow = 0;
  int32_t FirstShownRow = 0;
  int32_t SelectedBag = kFoodBag;
  std::array<Point, kGrillPlaces> GrillPlaces{};
  Twb_ScrollBar* ScrollBar = nullptr;

 private:
  // The piece's id and name at the grill list's end, unless ten lie there.
  void AppendToGrill(uint16_t item);
  // The screen square of grill place n (1-10).
  Rect PlaceRect(int32_t n) const;
  // The food entry at the index, nullptr outside the list.
  const FoodEntry* FoodAt(int32_t food) const;

  int32_t background_ = -1, listBackdrop_ = -1, listFrame_ = -1, placeFrame_ = -1;
};

inline FormGlobal<TVorn_Barbecue> Barbecue;

// The server's grill list: a new window made, registered and opened on it; an open window only
// takes the list.
void ShowBarbecue(const std::vector<uint16_t>& items);
// The placed objects' tick: the window closes when the campfire it serves has left the map.
void CloseBarbecueWithoutCampfire();
