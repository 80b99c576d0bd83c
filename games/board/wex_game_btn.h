// A picture button of the table games drawn from a list of frame rectangles on its picture.
// Kind 0 fires on the press; kinds 1 and 2 show the press and fire during their first paint
// more than 250 ms later. Kind 2 shows frame 0 while hovered and frame 1 otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rect.h"

class Twb_MenuHandler;
class Twb_Mem8bit;
class Twb_MrgFile;

class TWex_GameBtn {
 public:
  // With an archive the picture is its named entry; without one the name is looked up in the
  // named-picture database. With twoFrames the frames are firstFrame and the rectangle of the
  // same size just right of it; otherwise firstFrame alone.
  TWex_GameBtn(Twb_MrgFile* archive, bool twoFrames, const Rect& firstFrame,
               std::string_view pictureName);
  ~TWex_GameBtn();

  void SetBounds(int16_t x, int16_t y, int16_t width, int16_t height);
  void MouseDown(int32_t extra);
  void Paint();
  // Finds the hover from the handler's mouse point (claiming MouseOver), then paints.
  void Draw(Twb_MenuHandler& handler);

  uint32_t PressTime = 0;
  uint8_t Frame = 0;
  int16_t X = 0, Y = 0, Width = 0, Height = 0;
  bool Pressed = false;
  bool Hover = false;
  std::unique_ptr<Twb_Mem8bit> Picture;
  int32_t PictureIndex = -1;
  std::vector<Rect> Frames;
  uint32_t Tag = 0;
  uint8_t Kind = 1;
  bool Enabled = true;
  bool Visible = true;
  bool HintEnabled = false;
  std::function<void(uint32_t tag)> OnClick;
  std::function<void(uint32_t tag)> OnHover;
};
