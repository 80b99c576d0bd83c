// The scroll control of the mall and table-game windows: two arrow buttons and a slider thumb
// that live in the holding window, and a track the window's paint draws. TWex_Scroll steps by
// pages of entries, TWex_Scroll2 by single entries.
#pragma once

#include <cstdint>

#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

// Must not outlive its window.
class TWex_Scroll {
 public:
  // The buttons and the thumb become children of the window; without one the control owns them
  // and leaves the track unplaced.
  TWex_Scroll(Twb_GrBasic* window, uint8_t thumbOrientation);
  virtual ~TWex_Scroll();
  TWex_Scroll(const TWex_Scroll&) = delete;
  TWex_Scroll& operator=(const TWex_Scroll&) = delete;

  // The thumb was dragged: the position under it, OnChange when it changed.
  virtual void ThumbMoved();
  // The thumb goes to the position's place; then OnChange.
  virtual void PlaceThumb();

  // The standard pictures at x, y in a column width x height; the height must exceed 37 for the
  // thumb to have room.
  void Layout(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
  void SetTrack(int32_t xOffset, int32_t yOffset, int32_t width, int32_t height);
  void SetPageSize(int32_t n);
  void SetMax(int32_t n);
  void DrawTrack() const;
  void StepBack();
  void StepForward();
  // Ignored outside 0..MaxPosition.
  void MoveTo(int32_t p);

  int32_t PageSize = 0;
  int32_t Position = 0;
  Twb_GrBasic* Window = nullptr;
  int32_t MaxPosition = 0;
  TNotifyEvent OnChange;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t TrackPicture = -1;
  uint16_t TrackX = 0, TrackY = 0;
  uint16_t TrackWidth = 0, TrackHeight = 0;
  int32_t FirstIndex = 0, LastIndex = 0;
  bool LaidOut = false;

 protected:
  // The two slots' work without the event; the first answers whether the position changed.
  bool FollowThumb();
  void PutThumb();
};

class TWex_Scroll2 : public TWex_Scroll {
 public:
  using TWex_Scroll::TWex_Scroll;

  // As the base, with the entries shown from Position before OnChange fires.
  void ThumbMoved() override;
  void PlaceThumb() override;

 private:
  void ShowFromPosition();
};
