/*
 * Builds sprite sets, palette records and item records as raw bytes, and puts them in a temporary
 * data root for the sprite repository to read. Each solid frame gets a colour computed from its
 * set, direction and number, so a test can draw through the repository and then find or count that
 * colour in the picture. SpriteWorld collects archive entries in memory and writes them in Build,
 * which then creates the repository. DataRoot and ItemTable are globals shared with the code under
 * test, and the destructor restores the one and frees the other.
 */
#include "gfx/tests/sprite_world.h"

#include <algorithm>
#include <cstring>

#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"

namespace sprite_test {

// The entry is the frame count, the palette, one record per frame and then all packed pixels. A
// record ends with the running total of packed bytes, which is where its frame stops: frames
// packed to 30 and 20 bytes store 30 and 50.
std::string SpriteSetEntry(const TSpritePalette& palette, const std::vector<TestFrame>& frames) {
  Bytes entry;
  entry.I32(int32_t(frames.size()));
  for (uint16_t c : palette) entry.U16(c);
  // The packer is slow to start; the fixtures repeat few frame contents.
  static std::map<std::string, std::string> packedFrames;
  std::string packed;
  for (const TestFrame& f : frames) {
    auto [it, added] = packedFrames.try_emplace(f.pixels);
    if (added) it->second = LzssEncode(f.pixels, false);
    packed += it->second;
    entry.U16(uint16_t(f.offsetX)).U16(uint16_t(f.offsetY)).U16(f.width).U16(f.height);
    entry.I32(int32_t(packed.size()));
  }
  entry.Raw(packed);
  return entry.str();
}

// The 1 added matches the palette index, which skips 0. With base 0x100 and 3 frames a direction,
// frame 1 of direction 2 is 0x100 + 6 + 1 + 1 = 0x108.
uint16_t SolidColour(uint16_t base, int perDirection, int direction, int frame) {
  return uint16_t(base + direction * perDirection + frame + 1);
}

std::string SolidSet(uint16_t base, int perDirection, int16_t offsetX, int16_t offsetY, uint16_t w,
                     uint16_t h) {
  TSpritePalette palette{};
  std::vector<TestFrame> frames;
  for (int d = 0; d < 8; ++d) {
    for (int k = 0; k < perDirection; ++k) {
      // The index is stored as one byte per pixel, so perDirection can be at most 31, where the
      // last index is 8 * 31 = 248.
      const int index = d * perDirection + k + 1;
      palette[size_t(index)] = SolidColour(base, perDirection, d, k);
      frames.push_back({offsetX, offsetY, w, h, std::string(size_t(w) * h, char(index))});
    }
  }
  return SpriteSetEntry(palette, frames);
}

// Six variants span 1536 values, so records whose colours must differ need bases at least that far
// apart.
uint16_t PaletteColour(uint16_t base, int variant, int index) {
  return index == 0 ? 0 : uint16_t(base + 256 * variant + index);
}

// The name field is a length byte and six bytes padded with zeros, so a name may have at most six
// characters.
std::string PaletteRecord(std::string_view name, uint16_t base) {
  Bytes record;
  record.U8(uint8_t(name.size())).Raw(name).Zeros(6 - name.size());
  for (int v = 0; v < 6; ++v)
    for (int i = 0; i < 256; ++i) record.U16(PaletteColour(base, v, i));
  return record.str();
}

// The id is stored low byte first. Each code is a length byte followed by its characters, with no
// terminator.
ItemDef Item(uint16_t id, std::string_view female, std::string_view male) {
  ItemDef item;
  item.bytes[130] = uint8_t(id);
  item.bytes[131] = uint8_t(id >> 8);
  auto text = [&](size_t at, std::string_view code) {
    item.bytes[at] = uint8_t(code.size());
    std::memcpy(item.bytes + at + 1, code.data(), code.size());
  };
  text(186, female);
  text(460, male);
  return item;
}

void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

Box FindColour(const Twb_MemSur& pic, uint16_t c) {
  // Starts inside out, so the first match sets all four sides: a lone pixel at (3, 5) gives (3,
  // 5)-(4, 6), right and bottom being exclusive. With no match right stays below left, and the
  // empty box is returned.
  Box box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < pic.Height; ++y) {
    for (int32_t x = 0; x < pic.Width; ++x) {
      // Pitch is in bytes and pixels are 16 bits wide, hence the halving.
      if (pic.Pixels[size_t(y) * (pic.Pitch / 2) + x] != c) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }
  return box.right < box.left ? Box{} : box;
}

int CountColour(const Twb_MemSur& pic, uint16_t c) {
  int n = 0;
  for (int32_t y = 0; y < pic.Height; ++y)
    for (int32_t x = 0; x < pic.Width; ++x) n += pic.Pixels[size_t(y) * (pic.Pitch / 2) + x] == c;
  return n;
}

std::unique_ptr<Twb_PlainPic> Scene(uint16_t colour) {
  auto pic = std::make_unique<Twb_PlainPic>();
  pic->SetSize(800, 600);
  // Filled as one run, which relies on rows following each other without padding.
  std::fill_n(pic->Pixels, 800 * 600, colour);
  return pic;
}

SpriteWorld::SpriteWorld() : oldDataRoot_(DataRoot) {
  DataRoot = dir.Path();
  dir.MakeDir("role");
  dir.MakeDir("pic");
  dir.Write("dat/item3.dat", "");
  for (const char* name : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"})
    dir.Write(name, "");
}

SpriteWorld::~SpriteWorld() {
  // The repository goes first, while the item table and the data root it was built on are still in
  // place.
  role_.reset();
  ItemTable.Free();
  DataRoot = oldDataRoot_;
}

// Entries wait in memory until Build, and a second one under the same name replaces the first.
// Palettes, by contrast, writes its file at once.
SpriteWorld& SpriteWorld::Add(const std::string& archive, const std::string& name,
                              std::string entry) {
  archives_[archive][name] = std::move(entry);
  return *this;
}

SpriteWorld& SpriteWorld::Palettes(const std::string& file, std::string bytes) {
  dir.Write(file, bytes);
  return *this;
}

SpriteWorld& SpriteWorld::Items(const std::vector<ItemDef>& items) {
  ItemTable.Create();
  for (const ItemDef& item : items) ItemTable->Add(item);
  return *this;
}

// A further call replaces the repository, so a reference from an earlier Build is no longer valid.
Tmainrole& SpriteWorld::Build() {
  for (const auto& [archive, entries] : archives_) {
    MrgWriter writer;
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    std::string path = archive;
    std::replace(path.begin(), path.end(), '\\', '/');
    dir.Write(path, writer.Build());
  }
  role_ = std::make_unique<Tmainrole>();
  // The shell's budgets for the largest memory class.
  role_->BodyBudget = role_->CostumeBudget = role_->NpcBudget = 10 * 1048576;
  return *role_;
}

}  // namespace sprite_test
