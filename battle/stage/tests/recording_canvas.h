// A canvas that writes what the battle field's layers draw, as text lines the tests compare.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"

using Lines = std::vector<std::string>;

// Writes each drawing as "set row,column origin size @x,y", "text @x,y colour: text" or
// "large<mode> @x,y colour: text".
class RecordingCanvas : public BattleCanvas {
 public:
  // Keeps a reference, so the stage must outlive the canvas. Set names are looked up at the moment
  // of drawing, so a picture slot filled after construction is still found.
  explicit RecordingCanvas(const TLUMEK& stage) : stage_(stage) {}
  void Cell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    char buf[160];
    // snprintf cuts a line that would not fit the buffer instead of writing past it.
    std::snprintf(buf, sizeof buf, "%s %d,%d %d,%d %dx%d @%d,%d", NameOf(set), c.row, c.column,
                  c.originX, c.originY, c.width, c.height, x, y);
    drawn.push_back(buf);
  }
  void Text(int32_t x, int32_t y, std::string_view text, uint16_t colour) override {
    char buf[64];
    std::snprintf(buf, sizeof buf, "text @%d,%d %04X: ", x, y, colour);
    // Only the prefix goes through the fixed buffer. The text is appended as a string, so its
    // length is not limited by the buffer and the view needs no terminating zero.
    drawn.push_back(buf + std::string(text));
  }
  void LargeText(int32_t x, int32_t y, std::string_view text, uint16_t colour,
                 uint8_t mode) override {
    char buf[64];
    std::snprintf(buf, sizeof buf, "large%d @%d,%d %04X: ", mode, x, y, colour);
    drawn.push_back(buf + std::string(text));
  }
  void ItemPicture(uint16_t item, int32_t x, int32_t y) override {
    drawn.push_back("item " + std::to_string(item) + " @" + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void Picture(const Twb_MemSur& picture, const Rect& p, int32_t x, int32_t y) override {
    char buf[96];
    // A single picture is identified by its address, which differs between runs, so an expected
    // line has to be built from the same pointer.
    std::snprintf(buf, sizeof buf, "picture %p %d,%d..%d,%d @%d,%d",
                  static_cast<const void*>(&picture), p.left, p.top, p.right, p.bottom, x, y);
    drawn.push_back(buf);
  }
  void Figure(int32_t model, int32_t x, int32_t y) override {
    drawn.push_back("figure " + std::to_string(model) + " @" + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void Sprite(int32_t sprite, int32_t x, int32_t y) override {
    drawn.push_back("sprite " + std::to_string(sprite) + " @" + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void AdditiveCell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    char buf[160];
    // Unlike the line for a plain cell, this one leaves out the cell's origin, so a comparison
    // cannot notice a wrong origin here.
    std::snprintf(buf, sizeof buf, "add %s %d,%d %dx%d @%d,%d", NameOf(set), c.row, c.column,
                  c.width, c.height, x, y);
    drawn.push_back(buf);
  }
  void AdditivePicture(const Twb_MemSur& picture, const Rect& p, int32_t x, int32_t y) override {
    char buf[96];
    std::snprintf(buf, sizeof buf, "add picture %p %d,%d..%d,%d @%d,%d",
                  static_cast<const void*>(&picture), p.left, p.top, p.right, p.bottom, x, y);
    drawn.push_back(buf);
  }
  // Hands over the lines so far and leaves the list empty, so the next comparison sees just what
  // was drawn after this call.
  std::vector<std::string> Take() { return std::exchange(drawn, {}); }

  std::vector<std::string> drawn;

 private:
  const char* NameOf(const TMyImage& set) const {
    // Finds the set by address, not by content. The slot index also selects the name, so the slots
    // and the name table must keep the same order; a set outside these slots is written as "?".
    for (size_t i = 0; i < kFightPictureCount; ++i)
      if (stage_.FightPictures[i].get() == &set) return kFightPictureNames[i].name;
    return "?";
  }
  const TLUMEK& stage_;
};
