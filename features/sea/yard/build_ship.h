// The shipyard building screen (scene mode 5): the captain fits parts from the ship's hold onto
// the ship's slots, takes them off, throws them away and has parts made in four builder slots.
// The model changes only when the server's message 186 confirms a request of family 156.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"

class Twb_MrgFile;
// A record of the ship-part table (the part table's reader, complete where the fields are read).
struct ShipItemRecord;

// One place of the screen: a builder slot, a ship slot, a hold place or the held part.
struct ShipPartRd {
  uint16_t partId = 0;  // 0 empty; only the low byte is sent or looked up
  int32_t kind = 0;     // part kind 1..6; on a builder slot the slot number
  std::string name;     // up to 20 bytes
  std::string picture;  // "B" and the id in three digits
  uint8_t durability = 0;
  int32_t count = 0;    // 1 while filled
  uint8_t present = 0;  // the place exists (a ship slot the type has)
  std::string owner;    // on a builder slot: the builder's name, up to 16 bytes
};

inline constexpr int32_t kYardBuilders = 4, kYardShipSlots = 42, kYardPages = 12,
                         kYardPlaces = 50, kYardColumns = 7, kYardSlotRects = 21;
inline constexpr int32_t kYardHoldLimit = 50;
inline constexpr int32_t kYardUpperFirst = 13, kYardLowerFirst = 28;
inline constexpr int32_t kYardUpperShown = 5, kYardLowerShown = 4;
inline constexpr int32_t kYardPressedSlot = 100;  // pressed place 100 + r: slot rectangle r
inline constexpr uint8_t kYardSceneMode = 5;

// A builder slot's part and worker animations with their last-change times (milliseconds).
struct YardBuilderAnimation {
  int32_t partFrame = 0;    // 0..3, every 10 s
  int32_t workerFrame = 0;  // 0..7, every 60 ms
  uint32_t partFrameTime = 0, workerFrameTime = 0;
};

class TVorn_BuildShip {
 public:
  TVorn_BuildShip();
  ~TVorn_BuildShip();
  TVorn_BuildShip(const TVorn_BuildShip&) = delete;
  TVorn_BuildShip& operator=(const TVorn_BuildShip&) = delete;

  // One message 186 whose payload starts with its sub-code (1..13, 40).
  void HandleMessage(const std::string& payload);
  void Tick();
  void Draw();
  void MouseDown(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  // A press on the stock row, the builder slots and the ship slots; the hold strip forwards its
  // own presses here.
  void PressAt(int32_t x, int32_t y);

  // For the hold strip, the part-making window and the order windows.
  // The 1-based number of the first of rects[0..lastIndex-1] that holds (x, y); -1 for none.
  static int32_t HitTest(const Rect* rects, int32_t lastIndex, int32_t x, int32_t y);
  // Loads the archive entry into the picture (colour-keyed on black); false when it is missing.
  bool LoadPicture(Twb_Mem8bit& picture, const std::string& entry);
  void RefreshStockRow(int32_t firstPage);
  void RefreshUpperRow(int32_t firstSlot);
  void RefreshLowerRow(int32_t firstSlot);
  int32_t IndexOfShipItem(uint16_t partId) const;  // -1 when unknown
  std::string PartName(uint16_t partId) const;      // empty when unknown
  int32_t PartKind(uint16_t partId) const;          // 0 when unknown
  // The large picture "m" + three digits, shown while the part-making window is open.
  void ShowPartPicture(uint16_t partId);
  void FreePartPicture();
  // The ship slot shown by slot rectangle 1..21.
  int32_t RectangleSlot(int32_t rectangle) const;

  // ---- The model, read and written by the hold strip and the part-making window ----
  std::vector<ShipItemRecord> partTable;
  std::array<ShipPartRd, kYardBuilders + 1> builders{};  // 1..4
  std::array<YardBuilderAnimation, kYardBuilders + 1> animations{};
  std::array<ShipPartRd, kYardShipSlots + 1> slots{};  // 1..42
  std::array<std::array<ShipPartRd, kYardPlaces + 1>, kYardPages + 1> hold{};  // [1..12][1..50]
  std::array<int32_t, kYardPages + 1> selection{};  // per page, 1..50
  int32_t firstPage = 1;                            // 1..6
  int32_t firstUpper = kYardUpperFirst, firstLower = kYardLowerFirst;
  uint8_t yard = 0, offer = 0;
  int32_t captainId = -1;
  std::string shipName;
  uint8_t shipType = 0;
  int32_t pressed = 0;  // 0 none, 1..7 a stock column, 100 + r a slot rectangle
  ShipPartRd heldPart;
  bool holding = false;
  int32_t selectedColumn = 0;  // 0..7
  int32_t captainSlot = 0;     // the builder slot the captain works in, 0 none
  bool holdHasRoom = true;
  bool busy = false;    // the part-making window is open
  bool loaded = false;  // pictures loaded; nothing drawn or animated before
  // Set by a close (subs 12 and 13): the caller frees the instance once the call returned.
  bool closed = false;

  // ---- Screen rectangles ----
  std::array<Rect, kYardBuilders> builderRects{};
  std::array<Rect, kYardColumns> stockRects{};
  std::array<Rect, kYardSlotRects> slotRects{};
  Rect discardRect{};

  // ---- Pictures ----
  Twb_Mem8bit background, nameBar, compBack, emptyFrame;
  std::unique_ptr<Twb_Mem8bit> largePart;  // the chosen part's, none until one is chosen
  std::array<Twb_Mem8bit, 13> slotPictures;  // ship slots 1..12
  std::array<Twb_Mem8bit, kYardUpperShown> upperPictures;
  std::array<Twb_Mem8bit, kYardLowerShown> lowerPictures;
  std::array<Twb_Mem8bit, kYardColumns> stockPictures;
  std::array<Twb_Mem8bit, kYardBuilders + 1> builderPictures, workerPictures;

 private:
  friend struct BuildShipMessages;
  const ShipItemRecord* PartRecord(uint16_t partId) const;
  bool IsCaptain() const;
  // The part of stock column 1..7 when the row starts at that page: its page's selected place,
  // none when empty.
  ShipPartRd* StockPart(int32_t fromPage, int32_t column);
  void RefreshRow(int32_t firstSlot, Twb_Mem8bit* pictures, int32_t shown);
  void DrawRow(int32_t firstSlot, const Twb_Mem8bit* pictures, int32_t shown, int32_t firstRect);
  void LoadSlotPictures();
  void LoadScreenPictures();
  ShipPartRd MakePart(uint16_t partId, uint8_t durability) const;
  void ClearModel(int32_t pageSelection);
  void Enter();
  void MarkSlots(std::string_view entries);
  void FillBuilder(uint8_t slot, int32_t id, uint16_t partId);
  void LoadHold(std::string_view pairs);
  // Stores a part into the hold (a finished part, the held part): its place, 0 when no page
  // takes it. A full page ends the walk for a finished part; the held part passes over it.
  int32_t StoreInHold(const ShipPartRd& part, bool fullPageEndsWalk);
  int32_t HoldCount() const;
  void ReturnHeldPart();
  void RemoveHoldPart(uint16_t partId, uint8_t durability);
  void ClearShipSlot(int32_t slot);
  void PressBuilder(int32_t builder);
  void Reset();
  void Close();

  std::unique_ptr<Twb_MrgFile> archive_;
};

// "B" and the part id in three digits.
std::string YardPartPicture(uint16_t partId);

// The shipyard global: at most one screen.
inline Global<TVorn_BuildShip> Shipyard;
