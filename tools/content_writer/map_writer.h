// Builds normal maps and the object definitions of their placed objects in the client's
// formats: fixtures for the tests and benchmarks, and the content generator's maps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MapCellBytes {
  uint8_t ground = 0, maskColumn = 0, noGround = 0, cliff = 0, coast = 0;
};

class NormalMapWriter {
 public:
  // Every cell of ground 0 and walkable.
  NormalMapWriter(int32_t columns, int32_t rows);

  MapCellBytes& Cell(int32_t column, int32_t row);
  void FillGround(uint8_t ground);
  // List 0 ground, 1 standing, 2 upper, 3 top objects.
  void AddObject(int32_t list, int32_t number, int32_t column, int32_t row);
  // Sets the walk bit of 16-pixel cell (x, y): blocked.
  void BlockWalkCell(int32_t x, int32_t y);
  void SetScrollSteps(int32_t x, int32_t y);

  // The map entry as the client reads it once unpacked, and packed with the LZSS header.
  std::string Unpacked() const;
  std::string Packed() const;

  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }

 private:
  int32_t columns_, rows_;
  int32_t scrollX_ = 0, scrollY_ = 0;
  std::vector<MapCellBytes> cells_;  // by column, then row
  std::array<std::vector<std::array<int32_t, 3>>, 4> objects_;
  std::string walkBits_;
};

// The sea block bits of a map: one bit per 48-pixel cell.
class SeaBlockWriter {
 public:
  SeaBlockWriter();
  void Block(int32_t column, int32_t row);
  const std::string& Bits() const { return bits_; }

 private:
  std::string bits_;
};

// The two files of the object definitions: "pic\Comt2.Pos", records of (number, offset), and
// "Pic\S02.pak", the records they point to.
class ObjectDefWriter {
 public:
  // frameCount 255: a still picture. pictureFile is the file name whose part before the first
  // "." names the picture entry.
  void Add(int32_t number, const std::string& pictureFile, int32_t frameWidth,
           int32_t frameHeight, int32_t anchorX, int32_t anchorY, uint8_t frameCount = 255,
           int8_t speedAdjust = 0);
  // A record of the positions file pointing anywhere, for damaged fixtures.
  void AddRawPosition(int32_t number, int32_t offset);

  const std::string& Positions() const { return positions_; }
  const std::string& Data() const { return data_; }

 private:
  std::string positions_;
  std::string data_;
};
