// The layers' cells go through the picture set's keyed plain blit; their texts are the battle
// text's frame-picture mode in the normal font.
#include "battle/stage/frame_canvas.h"

#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_text.h"
#include "battle/stage/my_image.h"
#include "gfx/item_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"

namespace {

constexpr uint8_t kKeyed = 0xFF;  // keyed whenever the picture's key flag is set

class FramePictureCanvas final : public BattleCanvas {
 public:
  void Cell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    set.DrawCell(c.row, c.column, c.originX, c.originY, c.width, c.height, x, y, 1, 0);
  }
  void Text(int32_t x, int32_t y, std::string_view text, uint16_t colour) override {
    DrawBattleText(x, y, text, colour, 1, 15);
  }
  void LargeText(int32_t x, int32_t y, std::string_view text, uint16_t colour,
                 uint8_t mode) override {
    if (mode == 4 || mode == 5) DrawBattleText(x, y, text, colour, mode, 15);
  }
  void ItemPicture(uint16_t item, int32_t x, int32_t y) override {
    // No pointer test: the pointer position passed lies on no picture.
    if (DXSurItemDB) DXSurItemDB->DrawItemPictureTo(-1, -1, x, y, item);
  }
  void Picture(const Twb_MemSur& picture, const Rect& part, int32_t x, int32_t y) override {
    if (FramePic && picture.Pixels) FramePic->DrawRectTo(x, y, picture, part, 1);
  }
  void Figure(int32_t model, int32_t x, int32_t y) override {
    if (MainRole && FramePic)
      MainRole->DrawSpritePart(x, y, nullptr, model, 1, 5, 1, *FramePic, 0, 0, 1, 0, 0, 0);
  }
  void Sprite(int32_t sprite, int32_t x, int32_t y) override {
    if (MainRole && FramePic)
      MainRole->DrawSpritePart(x, y, nullptr, sprite, 1, 0, 3, *FramePic, 0, 0, 1, 0, 0, 0);
  }
  void AdditiveCell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    set.DrawCellAdditive(c.row, c.column, c.originX, c.originY, c.width, c.height, x, y);
  }
  void AdditivePicture(const Twb_MemSur& picture, const Rect& part, int32_t x, int32_t y) override {
    if (FramePic && picture.Pixels) FramePic->DrawAdditiveRectTo(x, y, picture, part, kKeyed);
  }
};

}  // namespace

BattleCanvas& FrameCanvas() {
  static FramePictureCanvas canvas;
  return canvas;
}
