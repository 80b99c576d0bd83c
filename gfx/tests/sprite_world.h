// Fixtures for the sprite repository's tests: sprite-set entries whose frames are solid blocks
// of colours unique to set, direction and frame, costume palette files, item records, and a
// data root holding them in role archives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/item_table.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"

namespace sprite_test {

struct TestFrame {
  int16_t offsetX = 0, offsetY = 0;
  uint16_t width = 0, height = 0;
  std::string pixels;  // width x height palette indices
};

// An entry of frames in storage order (direction by direction), each packed by LZSS.
std::string SpriteSetEntry(const TSpritePalette& palette, const std::vector<TestFrame>& frames);

// A set of perDirection frames in each of the eight directions, every frame a solid w x h block
// placed at the given offsets. Frame k of direction d shows palette index d * perDirection + k
// + 1, whose colour is SolidColour(base, perDirection, d, k).
std::string SolidSet(uint16_t base, int perDirection, int16_t offsetX = 0, int16_t offsetY = 0,
                     uint16_t w = 4, uint16_t h = 4);
uint16_t SolidColour(uint16_t base, int perDirection, int direction, int frame);

// A costume palette record: colour i of variant v is base + 256 v + i, colour 0 stays 0.
std::string PaletteRecord(std::string_view name, uint16_t base);
uint16_t PaletteColour(uint16_t base, int variant, int index);

ItemDef Item(uint16_t id, std::string_view female, std::string_view male);

// A rectangle that tests compare and print.
struct Box {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Box&) const = default;
};
void PrintTo(const Box& b, std::ostream* os);
// The box at (x, y) of size x size pixels.
inline Box At(int32_t x, int32_t y, int32_t size = 4) {
  return {x, y, x + size, y + size};
}

// The bounding box of the pixels of colour c (empty when there are none), and their count.
Box FindColour(const Twb_MemSur& pic, uint16_t c);
int CountColour(const Twb_MemSur& pic, uint16_t c);
// An 800 x 600 picture filled with colour.
std::unique_ptr<Twb_PlainPic> Scene(uint16_t colour = 0);

// A data root with the role folders, the three mandatory palette files (empty unless written)
// and "dat\item3.dat". Entries go into archives named as the repository names them; Build
// writes everything and creates the repository with budgets of 10 MiB.
class SpriteWorld {
 public:
  SpriteWorld();
  ~SpriteWorld();

  SpriteWorld& Add(const std::string& archive, const std::string& name, std::string entry);
  SpriteWorld& Palettes(const std::string& file, std::string bytes);
  SpriteWorld& Items(const std::vector<ItemDef>& items);
  Tmainrole& Build();

  TempDir dir;

 private:
  std::string oldDataRoot_;
  std::map<std::string, std::map<std::string, std::string>> archives_;
  std::unique_ptr<Tmainrole> role_;
};

}  // namespace sprite_test
