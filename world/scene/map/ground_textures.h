// The texture set of the loaded normal map: one 480 x 384 picture for every ground texture the
// map uses, in texture-number order, then the default texture, which also stands in for every
// code whose texture is not in the set.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/jpeg_entry.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/scene/map/ground_table.h"
#include "world/scene/normal_map.h"

class GroundTextures {
 public:
  // Opens the texture archives and loads the default texture alone.
  GroundTextures();

  // Frees every texture of the set; the default one stays.
  void Free();
  // The textures the map's cells use (all three frames of an animated code). With coastByTime
  // the water textures of codes 80 to 94 come in their second form (Water1 .. Water6 become
  // water7 .. water12). A texture no archive holds is shown in a message box, name + "缺图",
  // and stays black.
  void Load(const NormalMap& map, bool coastByTime);

  // The picture of a ground code in an animation frame.
  const Twb_PlainPic& ForCode(uint8_t code, int32_t frame) const;
  // The index in the set of texture number t, -1 when not loaded; the default comes last.
  int32_t IndexOf(int32_t texture) const { return indexOf_[size_t(texture)]; }
  int32_t Count() const { return int32_t(pictures_.size()); }

 private:
  void LoadTexture(Twb_PlainPic& picture, std::string_view name, bool mustExist);

  std::array<int32_t, kGroundTextureCount> indexOf_{};
  std::vector<std::unique_ptr<Twb_PlainPic>> pictures_;  // the used textures, then the default
  Twb_MrgFile textures5_, textures4_, defaults_;
  TIJL_JpgToBmp decoder_;
};
