// Fixtures of the widget kit's tests: a window manager and a clock for the logic, and for the
// drawing tests the fixture fonts, the text renderer, an 800x600 back surface and a picture
// database over an archive of pictures the test describes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_menu.h"

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Twb_MenuHandler& Handler() { return *MenuHandler; }
  // One frame as the main loop runs it: enter and leave, then every window drawn.
  void Frame();
  void MoveMouse(int32_t x, int32_t y) { Handler().SetMousePos(x, y); }
};

// A picture of the fixture archive: a solid colour, from column split on a second one, with a
// hole of colour 0 (transparent) where the rectangle says.
struct FixturePicture {
  std::string name;
  int32_t width = 0, height = 0;
  uint16_t colour = 0;
  Rect hole{};
  int32_t split = 0;
  uint16_t colour2 = 0;
};

class KitDrawTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "pic\menu.mrg" with the pictures and opens the picture database over it.
  void OpenPictures(const std::vector<FixturePicture>& pictures);
  uint16_t Pixel(int32_t x, int32_t y) const;
  // The pixels of the colour in the area, given in the points of a window at (left, top).
  int32_t Count(int32_t left, int32_t top, const Rect& area, uint16_t colour) const;
  // Whether a colour shows somewhere in an area of a drawn window.
  struct ColourCase {
    const char* what;
    Rect area;
    uint16_t colour;
    bool shown;
  };
  void ExpectColours(int32_t left, int32_t top, std::initializer_list<ColourCase> cases) const;
  // A surface of the back surface's size and format filled with colour.
  static std::unique_ptr<platform::Surface> Blank(uint16_t colour);
  // The number of pixels in which the back surface differs from the given one.
  int32_t DifferingPixels(platform::Surface& expected) const;
  // Every pixel of the text drawn at (x, y) in the 16-pixel font, in a box `width` wide, is on
  // the back surface.
  bool ShowsText(const std::string& text, uint16_t colour, int32_t x, int32_t y, uint8_t style = 0,
                 int32_t width = 400) const;

  TempDir dir_;

 private:
  std::string savedDataRoot_, savedMainRoot_;
};
