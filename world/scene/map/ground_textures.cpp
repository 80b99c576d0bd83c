/*
 * Decodes the ground textures a map needs and hands them out by ground code. Load marks the
 * textures of the map's cells, rebuilds the set in texture order and records each one's position
 * in indexOf_; ForCode goes from code to texture to that position. The last picture is the default
 * texture, and both Load and ForCode rely on it being there.
 */
#include "world/scene/map/ground_textures.h"

#include <algorithm>
#include <string>

#include "gfx/jpeg_picture.h"
#include "platform/sysinfo.h"

namespace {

constexpr std::string_view kDefaultTexture = "Dirt1";

// The second water set of maps whose coast changes with the time.
std::string_view TimedWaterName(int32_t texture, std::string_view name) {
  // Texture 24 is the second of its three and becomes kTimed[3 + 1], water11.
  static constexpr std::string_view kTimed[] = {"water7",  "water8",  "water9",
                                                "water10", "water11", "water12"};
  constexpr int32_t kWater1 = 18, kWater4 = 23;
  if (texture >= kWater1 && texture < kWater1 + 3) return kTimed[texture - kWater1];
  if (texture >= kWater4 && texture < kWater4 + 3) return kTimed[3 + texture - kWater4];
  return name;
}

}  // namespace

GroundTextures::GroundTextures()
    : textures5_("pic\\Rusk_J5.mrg"), textures4_("pic\\Rusk_J4.mrg"), defaults_("pic\\Rusk_J.mrg") {
  // Free also sets up the first state; it needs the archives already open.
  Free();
}

void GroundTextures::Free() {
  indexOf_.fill(-1);
  pictures_.clear();
  pictures_.push_back(std::make_unique<Twb_PlainPic>());
  LoadTexture(*pictures_.back(), kDefaultTexture, false);
}

void GroundTextures::Load(const NormalMap& map, bool coastByTime) {
  std::array<bool, kGroundTextureCount> used{};
  for (int32_t c = 0; c < map.width; ++c) {
    for (int32_t r = 0; r < map.height; ++r) {
      const uint8_t code = map.Cell(c, r).ground;
      for (int32_t frame = 0; frame < (IsAnimatedGround(code) ? 3 : 1); ++frame) {
        const int32_t texture = GroundTexture(code, frame);
        if (texture >= 0) used[size_t(texture)] = true;
      }
    }
  }
  // The default is moved out before the clear and put back last, so it need not be decoded again.
  // The other pictures are destroyed here, which ends the references ForCode gave out to them.
  std::unique_ptr<Twb_PlainPic> fallback = std::move(pictures_.back());
  pictures_.clear();
  indexOf_.fill(-1);
  for (int32_t t = 0; t < kGroundTextureCount; ++t) {
    if (!used[size_t(t)]) continue;
    indexOf_[size_t(t)] = int32_t(pictures_.size());
    pictures_.push_back(std::make_unique<Twb_PlainPic>());
    const std::string_view name = kGroundTextureNames[size_t(t)];
    LoadTexture(*pictures_.back(), coastByTime ? TimedWaterName(t, name) : name, true);
  }
  pictures_.push_back(std::move(fallback));
}

void GroundTextures::LoadTexture(Twb_PlainPic& picture, std::string_view name, bool mustExist) {
  picture.SetSize(kGroundTextureWidth, kGroundTextureHeight);
  const auto clear = [&] {
    std::fill_n(picture.Pixels, size_t(kGroundTextureWidth) * kGroundTextureHeight, uint16_t(0));
  };
  clear();
  Twb_MrgFile* const archives[] = {mustExist ? &textures5_ : &defaults_,
                                   mustExist ? &textures4_ : nullptr};
  // The first archive holding the name decides. When its entry fails to decode, the picture is
  // blacked again in case something was written into it, and the second archive is not tried.
  for (Twb_MrgFile* archive : archives) {
    const int entry = archive ? archive->IndexOf(name) : -1;
    if (entry < 0) continue;
    if (!DecodeJpegPicture(decoder_, *archive, entry, picture)) clear();
    return;
  }
  if (mustExist) platform::ShowMessageBox(std::string(name) + "缺图");
}

const Twb_PlainPic& GroundTextures::ForCode(uint8_t code, int32_t frame) const {
  const int32_t texture = GroundTexture(code, frame);
  const int32_t index = texture < 0 ? -1 : indexOf_[size_t(texture)];
  return *pictures_[index < 0 ? pictures_.size() - 1 : size_t(index)];
}
