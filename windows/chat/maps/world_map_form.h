// The full-screen world map (Ctrl+M): the world picture seen page by page through four arrow
// buttons, its place names and four spots, and three blinking markers: the own position, the
// marks the server sends when the map opens and the person a search has just found. In the
// scene maps that have a small map of their own it hands over to the small-map window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/world_map_anchors.h"

// A mark of the server: map number and map pixel position.
struct WorldMapMark {
  uint16_t MapNo = 0, X = 0, Y = 0;
};

class TRusk_MapForm : public Twb_Form {
 public:
  static constexpr int32_t kMaxMarks = 10;

  TRusk_MapForm();

  void PageLeft();
  void PageRight();
  void PageUp();
  void PageDown();

  void Draw(Twb_MenuHandler& handler) override;

  // Stores whole 6-byte records [map:2][x:2][y:2] (little-endian), at most ten.
  void SetMarks(const uint8_t* records, size_t size);
  // The own marker's window position: the own man's place, or his ride's while he rides.
  WorldMapPoint OwnMarker(WorldMapScroll scroll) const;

  int32_t OwnPic = -1, MarkPic = -1, FoundPic = -1;
  int32_t PageCol = 0, PageRow = 0;
  int32_t PageWidth = 400, PageHeight = 300;
  uint8_t ColCount = 4, RowCount = 2;
  bool Navigated = false;
  uint8_t BlinkPhase = 0;
  std::array<WorldMapMark, kMaxMarks> Marks{};
  uint8_t MarkCount = 0;
  uint8_t SmallMapState = 0;  // 0 not checked since hidden, 1 this window draws, 2 the small map
  Twb_Button* LeftButton = nullptr;
  Twb_Button* RightButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;

 private:
  WorldMapScroll Scroll() const { return WorldMapScrollOf({PageCol, PageRow}); }
  void DrawPages() const;
  void DrawPlaceNames(WorldMapScroll scroll) const;
  void DrawMarks(WorldMapScroll scroll) const;
  void DrawFoundPerson(WorldMapScroll scroll) const;
  void OpenSmallMap();

  std::array<int32_t, 9> pagePictures_{};
  int32_t spotPicture_ = -1;
};

inline Global<TRusk_MapForm> WorldMapForm;
