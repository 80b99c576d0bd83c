// A field canvas that only counts what the battle field's layers ask it to draw: the benchmarks
// time the layers' decisions without the blits.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/stage/field_objects.h"

class CountingCanvas final : public FieldCanvas {
 public:
  void Cell(TMyImage&, const CellCut&, int32_t, int32_t) override { ++drawn; }
  void Text(int32_t, int32_t, std::string_view, uint16_t) override { ++drawn; }
  void LargeText(int32_t, int32_t, std::string_view, uint16_t, uint8_t) override { ++drawn; }
  void ItemPicture(uint16_t, int32_t, int32_t) override { ++drawn; }
  void Picture(const Twb_MemSur&, const Rect&, int32_t, int32_t) override { ++drawn; }
  void Figure(int32_t, int32_t, int32_t) override { ++drawn; }
  void Sprite(int32_t, int32_t, int32_t) override { ++drawn; }
  void AdditiveCell(TMyImage&, const CellCut&, int32_t, int32_t) override { ++drawn; }
  void AdditivePicture(const Twb_MemSur&, const Rect&, int32_t, int32_t) override { ++drawn; }
  void SceneElement(int32_t, int32_t, int32_t, uint8_t, uint8_t) override { ++drawn; }
  void LayoutPiece(int32_t, int32_t, int32_t, int32_t, uint8_t) override { ++drawn; }
  void LifeBar(int32_t, int32_t, int32_t) override { ++drawn; }
  int64_t drawn = 0;
};
