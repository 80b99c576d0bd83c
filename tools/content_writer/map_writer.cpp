/*
 * Collects map and object data through setters and lays it out as the client's bytes.
 * NormalMapWriter keeps cells, object lists and walk bits apart until Unpacked joins them in file
 * order, and Packed compresses that result. SeaBlockWriter fills a bit grid of fixed size.
 * ObjectDefWriter grows its positions and its records together, each position pointing at the
 * record's start.
 */
#include "tools/content_writer/map_writer.h"

#include <stdexcept>

#include "tools/content_writer/little_endian.h"
#include "tools/content_writer/lzss_encoder.h"

namespace {

constexpr int32_t kWalkByteRows = 1441;
// Each byte covers eight cells across, so the grid spans 1928 by 1441 cells whatever the map's own
// size.
constexpr size_t kWalkBytes = 241 * kWalkByteRows;
constexpr int32_t kSeaByteRows = 480;
constexpr size_t kSeaBytes = 80 * kSeaByteRows;

}  // namespace

NormalMapWriter::NormalMapWriter(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows), cells_(size_t(columns) * rows), walkBits_(kWalkBytes, '\0') {
  if (columns < 0 || rows < 0) throw std::invalid_argument("a map has no negative size");
}

MapCellBytes& NormalMapWriter::Cell(int32_t column, int32_t row) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
    throw std::out_of_range("no such map cell");
  // Cells lie column after column: in a map of 10 rows, cell (2, 3) has index 23.
  return cells_[size_t(column) * rows_ + row];
}

void NormalMapWriter::FillGround(uint8_t ground) {
  for (MapCellBytes& cell : cells_) cell.ground = ground;
}

void NormalMapWriter::AddObject(int32_t list, int32_t number, int32_t column, int32_t row) {
  objects_.at(size_t(list)).push_back({number, column, row});
}

// The highest bit is the leftmost cell: (10, 5) sets 0x20 in byte 1446. y must stay below 1441, or
// the index falls in the next byte column.
void NormalMapWriter::BlockWalkCell(int32_t x, int32_t y) {
  walkBits_.at(size_t(x / 8) * kWalkByteRows + size_t(y)) |= char(0x80 >> (x % 8));
}

void NormalMapWriter::SetScrollSteps(int32_t x, int32_t y) {
  scrollX_ = x;
  scrollY_ = y;
}

std::string NormalMapWriter::Unpacked() const {
  std::string out;
  PutLe(out, uint32_t(columns_), 2);
  PutLe(out, uint32_t(rows_), 2);
  // Steps are stored with 128 added, so -128 to 127 fits a byte and 0 becomes 0x80.
  out += char(scrollX_ + 128);
  out += char(scrollY_ + 128);
  for (const MapCellBytes& c : cells_) {
    for (uint8_t b : {c.ground, c.maskColumn, c.noGround, c.cliff, c.coast}) out += char(b);
  }
  for (const auto& list : objects_) {
    PutLe(out, uint32_t(list.size()), 4);
    for (const auto& o : list)
      for (int32_t v : o) PutLe(out, uint32_t(v), 4);
  }
  out.append(8, '\0');
  return out + walkBits_;
}

std::string NormalMapWriter::Packed() const { return LzssEncode(Unpacked(), true); }

SeaBlockWriter::SeaBlockWriter() : bits_(kSeaBytes, '\0') {}

void SeaBlockWriter::Block(int32_t column, int32_t row) {
  // Here the lowest bit is the leftmost cell, the reverse of the walk bits: (10, 5) sets 0x04 in
  // byte 485.
  bits_.at(size_t(column / 8) * kSeaByteRows + size_t(row)) |= char(1 << (column % 8));
}

void ObjectDefWriter::Add(int32_t number, const std::string& pictureFile, int32_t frameWidth,
                          int32_t frameHeight, int32_t anchorX, int32_t anchorY,
                          uint8_t frameCount, int8_t speedAdjust) {
  // Checked before anything is appended, so a refused name leaves both files as they were. The
  // 100-byte field holds a length byte and 99 of text.
  if (pictureFile.size() > 99) throw std::invalid_argument("a picture file name of 99 bytes at most");
  // The offset is the data's size before this record is added.
  AddRawPosition(number, int32_t(data_.size()));
  std::string record(100, '\0');
  record[0] = char(pictureFile.size());
  record.replace(1, pictureFile.size(), pictureFile);
  PutLe(record, uint32_t(number), 4);
  for (int32_t v : {frameWidth, frameHeight, anchorX, anchorY}) PutLe(record, uint32_t(v), 2);
  PutLe(record, 255, 2);
  PutLe(record, frameCount, 2);
  // The cast to a byte stops sign extension: -1 is written as FF 00.
  PutLe(record, uint8_t(speedAdjust), 2);
  record.append(6, '\0');
  // The fine and coarse block bytes of the object, which the client skips.
  const size_t coarse = size_t(frameHeight / 48) * size_t(frameWidth / 48);
  // Only whole 48-pixel cells count: a 96 by 144 frame has 6 and adds 60 zero bytes, and a frame
  // under 48 either way adds none.
  record.append(coarse * 9 + coarse, '\0');
  data_ += record;
}

void ObjectDefWriter::AddRawPosition(int32_t number, int32_t offset) {
  PutLe(positions_, uint32_t(number), 4);
  PutLe(positions_, uint32_t(offset), 4);
}
