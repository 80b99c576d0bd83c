/*
 * Gathers a scene's grid, elements and places, then writes them in one pass. Block, AddElement and
 * AddPlace only store what they are given; Build does all the encoding, so calls may come in any
 * order before it. The public name and map size are read at that moment too.
 */
#include "tools/content_writer/scene_writer.h"

#include <algorithm>

#include "tools/content_writer/little_endian.h"

namespace {

// Takes 51 bytes whatever the name: a length byte and 50 of text. A longer name is cut, not
// refused.
void PutSceneName(std::string& out, const std::string& name) {
  const size_t n = std::min<size_t>(name.size(), 50);
  out += char(n);
  out += name.substr(0, n);
  out.append(50 - n, '\0');
}

}  // namespace

SceneEntryWriter::SceneEntryWriter(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows), blocked_(size_t(columns) * size_t(rows), 0) {
  // A starting value from the 20-pixel cells, which a caller may replace before Build.
  mapWidth = uint16_t(columns * 20);
  mapHeight = uint16_t(rows * 20);
}

void SceneEntryWriter::Block(int32_t column, int32_t row) {
  // Cells outside the grid are ignored, so a shape may hang over the edge.
  if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
    blocked_[size_t(row) * size_t(columns_) + size_t(column)] = 1;
}

void SceneEntryWriter::AddElement(int32_t layer, const SceneElementSpec& element) {
  // Layers 2 to 5 map to slots 0 to 3; the number is not checked, so the caller must keep to that
  // range.
  layers_[size_t(layer - 2)].push_back(element);
}

void SceneEntryWriter::AddPlace(const ScenePlaceSpec& place) {
  places_.push_back(place);
}

std::string SceneEntryWriter::Build() const {
  std::string out;
  PutSceneName(out, groundName);
  PutLe(out, mapWidth, 2);
  PutLe(out, mapHeight, 2);
  PutLe(out, uint32_t(rows_), 2);
  PutLe(out, uint32_t(columns_), 2);
  // There is one byte more than the full eights even when columns divide evenly: 16 columns take 3
  // bytes, the last one zero.
  const size_t rowBytes = size_t(columns_) / 8 + 1;
  for (int32_t r = 0; r < rows_; ++r) {
    std::string row(rowBytes, '\0');
    // The lowest bit is the leftmost cell: column 10 sets 0x04 in byte 1.
    for (int32_t c = 0; c < columns_; ++c)
      if (blocked_[size_t(r) * size_t(columns_) + size_t(c)]) row[size_t(c) / 8] |= char(1 << (c % 8));
    out += row;
  }
  // All four counts come before the first element.
  for (const auto& layer : layers_) PutLe(out, uint32_t(layer.size()), 2);
  for (const auto& layer : layers_) {
    for (const SceneElementSpec& e : layer) {
      PutLe(out, e.interval, 2);
      PutSceneName(out, e.picture);
      PutLe(out, e.frameWidth, 2);
      PutLe(out, e.frameHeight, 2);
      PutLe(out, e.x, 2);
      PutLe(out, e.y, 2);
      PutLe(out, 0, 2);
      PutLe(out, uint16_t(e.depthRow), 2);
      out += char(e.animation);
      out += char(e.frameCount);
      out += char(e.maskWidth);
      out += char(e.maskHeight);
      // One zero byte per mask cell, so the size must follow the two mask bytes just written.
      out.append(size_t(e.maskWidth) * e.maskHeight, '\0');
    }
  }
  out += '\0';
  out += char(places_.size());
  for (const ScenePlaceSpec& p : places_) {
    PutLe(out, uint16_t(p.anchorX), 2);
    PutLe(out, uint16_t(p.anchorY), 2);
    PutLe(out, uint16_t(p.secondX), 2);
    PutLe(out, uint16_t(p.secondY), 2);
    out += char(p.side);
    // Exactly side x side cells are written: side 3 gives 36 bytes. A short list is filled up with
    // the default flags, and surplus cells are left out.
    for (size_t i = 0; i < size_t(p.side) * p.side; ++i) {
      if (i < p.cells.size()) out.append(reinterpret_cast<const char*>(p.cells[i].data()), 4);
      else out += std::string("\x01\x02\x03\x04", 4);
    }
  }
  return out;
}
