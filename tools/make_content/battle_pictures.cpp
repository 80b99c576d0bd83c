#include "tools/make_content/battle_pictures.h"

#include <cstdint>

#include "battle/stage/fight_picture_names.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

// A distinct, never black colour per set, so a set drawn in the wrong place shows.
std::string FlatPicture(uint32_t n) {
  const Rgb colour{uint8_t(64 + Hash(n, 1, 87) % 192), uint8_t(64 + Hash(n, 2, 87) % 192),
                   uint8_t(64 + Hash(n, 3, 87) % 192)};
  return EightBitEntryOf(Canvas(kWidth, kHeight, colour));
}

}  // namespace

void WriteBattlePictures(const OutputFolder& data) {
  MrgWriter sets;
  uint32_t n = 0;
  for (const FightPictureName& set : kFightPictureNames) sets.Add(set.name, FlatPicture(n++));
  data.Write("FightPic\\FightP2.mrg", sets.Build());
  MrgWriter monsters;
  for (const char* name : kMonsterPictureNames) monsters.Add(name, FlatPicture(n++));
  data.Write("FightPic\\FightM.mrg", monsters.Build());
}
