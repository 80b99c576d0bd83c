// Normal maps and their pictures written into a temporary data folder, for the tests and
// benchmarks of the ground drawing, the map control and the free-spot searches.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/map_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/map/ground_table.h"

namespace map_fixtures {

using picture_fixtures::EightBitEntry;
using picture_fixtures::JpegEntry;
using picture_fixtures::JpegPixel565;

// A flat colour (blue, green, red) for each ground texture, all different.
inline uint32_t TextureColour(int32_t texture) {
  return uint32_t(40 + 5 * texture) | uint32_t(200 - 4 * texture) << 8 |
         uint32_t((60 + 37 * texture) % 256) << 16;
}

// The mask atlas: one column of eight 48 x 48 masks, each white (the neighbour shows) on its
// left half and black on its right half.
inline std::string MaskAtlas() {
  std::vector<uint8_t> indices(48 * 384);
  for (int32_t y = 0; y < 384; ++y)
    for (int32_t x = 0; x < 48; ++x) indices[size_t(y) * 48 + x] = x < 24 ? 1 : 0;
  return EightBitEntry(48, 384, {0x0000, 0xFFFF}, indices);
}

// A w x h 8-bit picture of one colour.
inline std::string SolidPicture(int32_t w, int32_t h, uint16_t colour) {
  return EightBitEntry(w, h, {colour}, std::vector<uint8_t>(size_t(w) * h, 0));
}

// Everything a normal map needs in a data folder: the map entries, sea block maps, every ground
// texture as a flat JPEG, the mask atlas, the coast and cliff sheets and placed objects.
class MapContent {
 public:
  std::map<std::string, std::string> maps;  // entry name -> packed map
  std::map<std::string, std::string> seaBlocks;
  ObjectDefWriter objectDefs;
  MrgWriter objectPictures;  // pic\Rusk_Com12.mrg, searched first
  std::vector<std::pair<std::string, std::string>> commonPictures;  // more of pic\Rusk_Com.mrg
  bool textures = true;

  // The flat texture JPEGs by texture number, encoded once.
  static const std::vector<std::string>& TextureJpegs() {
    static const std::vector<std::string> jpegs = [] {
      std::vector<std::string> all;
      for (int32_t t = 0; t < kGroundTextureCount; ++t) {
        const uint32_t colour = TextureColour(t);
        all.push_back(JpegEntry(480, 384, [colour](int, int) { return colour; }));
      }
      return all;
    }();
    return jpegs;
  }

  // The colour the client shows for a texture.
  static uint16_t TextureShown(int32_t texture) {
    return JpegPixel565(TextureJpegs()[size_t(texture)], 10, 10);
  }

  // Writes the archives and files under dir.
  void Write(const TempDir& dir) const {
    MrgWriter mapArchive, seaArchive, textureArchive, defaults, common, common5;
    for (const auto& [name, packed] : maps) mapArchive.Add(name, packed);
    for (const auto& [name, bits] : seaBlocks) seaArchive.Add(name, bits);
    const std::vector<std::string>& jpegs = TextureJpegs();
    for (int32_t t = 0; t < kGroundTextureCount && textures; ++t)
      textureArchive.Add(kGroundTextureNames[size_t(t)], jpegs[size_t(t)]);
    if (textures) {
      defaults.Add("Dirt1", jpegs[0]);
      // The water of the maps whose coast changes with the time: textures 18 .. 20, 23 .. 25.
      for (int32_t i = 0; i < 6; ++i)
        textureArchive.Add("water" + std::to_string(7 + i), jpegs[size_t(i < 3 ? 18 + i : 20 + i)]);
    }
    common5.Add("Mask3", MaskAtlas());
    common.Add("Coast", SolidPicture(432, 2976, 0xF800));
    common.Add("Mt1", SolidPicture(432, 2108, 0x07E0));
    for (const auto& [name, entry] : commonPictures) common.Add(name, entry);
    dir.Write("pic/MapMrg5.mrg", mapArchive.Build());
    dir.Write("dat/SeaBK.mrg", seaArchive.Build());
    dir.Write("pic/Rusk_J5.mrg", textureArchive.Build());
    dir.Write("pic/Rusk_J.mrg", defaults.Build());
    dir.Write("pic/Rusk_Com.mrg", common.Build());
    dir.Write("pic/Rusk_Com5.mrg", common5.Build());
    dir.Write("pic/Rusk_Com12.mrg", objectPictures.Build());
    dir.Write("pic/Comt2.Pos", objectDefs.Positions());
    dir.Write("pic/S02.pak", objectDefs.Data());
  }
};

// Points DataRoot at a temporary folder for the life of the object.
class MapDataRoot {
 public:
  MapDataRoot() : saved_(DataRoot) { DataRoot = dir_.Path(); }
  ~MapDataRoot() { DataRoot = saved_; }
  MapDataRoot(const MapDataRoot&) = delete;
  MapDataRoot& operator=(const MapDataRoot&) = delete;
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string saved_;
};

}  // namespace map_fixtures
