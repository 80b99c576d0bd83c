// The in-scene editor of the sea base's defences (scene mode 12): the placed facilities, an
// occupancy grid of 16-pixel cells, the placement rules, the drawing of the facilities and the
// cursor preview, and the request that sends the finished layout. It exists once, only while the
// layout is arranged, beside the building window (sea_build_link.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "features/sea/base/sea_zone_shapes.h"

struct KitInput;

// One placed facility; code, x, y and value are its wire record.
struct TZUL_SZ_Element {
  uint8_t code = 0;
  uint16_t x = 0, y = 0;
  int32_t value = 0;
  uint16_t picture = 0;
  uint8_t kind = 0;
  SeaZoneRect rect;  // footprint in map pixels
};

class TZUL_SeaZoneEdit {
 public:
  static constexpr int32_t kMaxElements = 1000;
  static constexpr int32_t kGridColumns = 801, kGridRows = 594;
  static constexpr uint8_t kAddMode = 0, kRemoveMode = 1;

  // Screen coordinates unless said otherwise; the map point is the map view's origin plus them.
  void LoadElements(std::string_view zoneData);
  void MouseDown(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  // The arrow keys move the map view's origin.
  void ScrollLeft();
  void ScrollRight();
  void ScrollUp();
  void ScrollDown();
  void PlaceAt(int32_t x, int32_t y);
  // True when the chosen kind may stand there; sets point, pending rectangle and, on failure,
  // the refusal reason (2 sea, 3 land, 4 or 5 taken).
  bool CheckPlacement(int32_t x, int32_t y);
  void CommitAdd();
  void RemoveHovered();
  // The building window's water-gate question answered.
  void GateDecision(bool confirmed);
  // Slot of the facility standing as water gate 1 (gate 0) or 2 (gate 1), or -1.
  int32_t FindGate(int32_t gate) const;
  void DrawChosenAt(int32_t x, int32_t y) const;
  void DrawElement(const TZUL_SZ_Element& element) const;
  void DrawElements() const;
  void DrawCursor();
  // Remove mode: the last facility whose footprint holds the map point under the cursor becomes
  // the hovered one (-1 for none).
  void ScanHover();
  // [166][3] when nothing changed, else [166][1] with the list and the stock data.
  void SendLayout(const std::string& stockData) const;
  // Scene mode 1 again and the editor freed (its global becomes none).
  static void CloseEdit();

  bool CellTaken(int32_t column, int32_t row) const;

  uint8_t changed = 0;
  uint8_t refusalReason = 0;
  int32_t count = 0;
  uint8_t placing = 0;
  uint8_t chosenKind = 0;
  std::array<TZUL_SZ_Element, kMaxElements> facilities{};
  uint8_t mousePressed = 0;
  int32_t cursorX = 0, cursorY = 0;
  int32_t pointX = 0, pointY = 0;
  SeaZoneRect pending;
  uint8_t mode = kAddMode;
  int32_t hoverIndex = -1;

 private:
  void MarkCells(uint8_t kind, const SeaZoneRect& rect, uint8_t taken);
  void InsertSorted(const TZUL_SZ_Element& element);
  void ShowRefusal();
  void PlaceGate(int32_t gate);
  void ReplaceGate(int32_t index);

  std::array<uint8_t, size_t(kGridColumns) * kGridRows> grid_{};
};

// The editor while the layout is arranged, none otherwise.
inline Global<TZUL_SeaZoneEdit> SeaZoneEdit;

// Message 194.3's opening: the editor created when missing, then the stored zone data loaded.
void LoadSeaZoneEditor(std::string_view zoneData);
// Mode 12's presses, releases, moves and arrow keys; false when no editor exists.
bool ForwardSeaZoneEditInput(const KitInput& input);
