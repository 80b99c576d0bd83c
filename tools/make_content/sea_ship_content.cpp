/*
 * Produces the data files and pictures for ships, and the sea zone's map. The two record files are
 * packed byte by byte, so the order and width of the appended fields are the format.
 * WriteSeaShipContent writes its files itself, whereas the water textures are returned as archive
 * bytes and the zone map is added to archives that the caller builds.
 */
#include "tools/make_content/sea_ship_content.h"

#include <string>

#include "base/byte_order.h"
#include "tools/content_writer/map_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/ammu_content.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/map_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/sea_effect_pictures.h"

namespace {

// The fields of a part that differ between samples; the record's constant bytes are filled in by
// ShipItemFile.
struct SamplePart {
  uint8_t id;
  const char* name;
  uint8_t durability;
  uint16_t material;
  uint8_t materialCount;
  int8_t power;
  uint8_t kind;
  uint8_t capacity;
};

// A length byte, the text, zero-filled to the field.
void AppendCounted(std::string& out, const std::string& text, size_t field) {
  // The text must fit the field, since the subtraction below is unsigned and would wrap, and the
  // length must fit one byte. A 6-byte name in a field of 20 takes 1 + 6 + 14 = 21 bytes.
  out.push_back(char(text.size()));
  out += text;
  out.append(field - text.size(), '\0');
}

std::string ShipItemFile() {
  static constexpr SamplePart kParts[] = {
      {11, "松木船身", 100, kSampleWood.id, 20, 0, 1, 10},
      {12, "铁木船身", 160, kSampleTimber.id, 30, 2, 1, 20},
      {21, "麻布帆", 60, kSampleWood.id, 10, 1, 2, 0},
      {31, "青铜炮", 80, kSampleMaterial.id, 5, 3, 3, 2},
      {41, "船锚", 120, kSampleTimber.id, 8, 0, 4, 0},
  };
  std::string out;
  // The count comes first, then records of 54 bytes each: five parts make 4 + 5 * 54 = 274 bytes.
  AppendLe32(out, uint32_t(std::size(kParts)));
  for (const SamplePart& p : kParts) {
    out.push_back(char(p.id));
    AppendCounted(out, p.name, 20);
    out.push_back(char(p.durability));
    // The zero bytes hold the later fields at their offsets; leaving one out would shift the rest
    // of the record and all records after it.
    out.push_back('\0');
    AppendLe16(out, p.material);
    out.push_back(char(p.materialCount));
    out.push_back('\0');
    out.append(16, '\0');  // materials 1..4 none
    out.push_back(char(1));  // life skill 1, level 2
    out.push_back(char(2));
    out.append(4, '\0');
    out.push_back(char(p.power));
    out.push_back(char(p.kind));
    out.push_back(char(p.capacity));
    out.push_back('\0');
  }
  return out;
}

struct SampleServerShip {
  int32_t id;
  const char* name;
  uint16_t homeX, homeY;
};

std::string ServerShipFile() {
  static constexpr SampleServerShip kShips[] = {
      {100000011, "海盗小艇", 3000, 2500},
      {kSampleServerShip, "黑风海盗船", 5200, 4100},
      {100000036, "海盗旗舰", 9000, 7000},
  };
  std::string out;
  // Unlike the part file, this one has no count in front. A record is 4 + 23 + 2 + 2 = 31 bytes,
  // so three ships make 93.
  for (const SampleServerShip& s : kShips) {
    AppendLe32(out, uint32_t(s.id));
    AppendCounted(out, s.name, 22);
    AppendLe16(out, s.homeX);
    AppendLe16(out, s.homeY);
  }
  return out;
}

constexpr uint8_t kSeaWater = 80, kSeaSand = 38;

// A bow wave: a ring of foam on the water round the hull's waterline, the rest black (the wave is
// blended by the larger channel, so black leaves the sea as it is); the second frame spreads.
Canvas BowWave(int width, int height, int waterline, int frame) {
  Canvas c(width, height, Rgb{0, 0, 0});
  // The second frame widens both rings by 4 pixels but raises their height by a third of that,
  // which keeps them flat on the slanted sea. For a width of 270 the outer radius goes from 81 to
  // 85.
  const double cx = width / 2.0, cy = waterline, spread = frame * 4;
  c.Ring(cx, cy, width * 0.30 + spread, height * 0.12 + spread / 3, 2, Rgb{170, 195, 215});
  c.Ring(cx, cy, width * 0.24 + spread, height * 0.09 + spread / 3, 1.5, Rgb{120, 150, 180});
  return c;
}

bool IslandCell(int column, int row) {
  return column >= kIslandCells[0] && column <= kIslandCells[2] && row >= kIslandCells[1] &&
         row <= kIslandCells[3];
}

}  // namespace

void WriteSeaShipContent(const OutputFolder& data) {
  data.Write("dat\\ShipItem.dat", ShipItemFile());
  data.Write("dat\\SerShip.Dat", ServerShipFile());
  // Bow waves by hull size: "AFire" the largest hulls, "BFire" the middle, "CFire" the small.
  // The box of the hull size's sprites, and the waterline a little below the ship's point in it.
  const struct {
    const char* prefix;
    int width, height, waterline;
  } wakes[] = {{"AFire", 270, 224, 145}, {"BFire", 220, 224, 135}, {"CFire", 214, 114, 70}};
  MrgWriter wakeArchive;
  for (const auto& w : wakes) {
    // Entry names count from 1 while the frame that sets the spread counts from 0: "AFire1" has
    // spread 0 and "AFire2" spread 4.
    for (int frame = 0; frame < 2; ++frame) {
      wakeArchive.Add(w.prefix + std::to_string(frame + 1),
                      PlainEntry(BowWave(w.width, w.height, w.waterline, frame)));
    }
  }
  data.Write("pic\\BWFire.mrg", wakeArchive.Build());
  // Two helpers fill ship1, so it is built after both have run.
  MrgWriter ship1, ship2;
  AddShipEffectPictures(ship1, ship2);
  AddSeaRainPictures(ship1);
  data.Write("pic\\VornShip.mrg", ship1.Build());
  data.Write("pic\\VornShip01.mrg", ship2.Build());
}

std::string TimedWaterTextures() {
  MrgWriter textures;
  // Six entries, "water7" to "water12", reuse three textures in turn: i = 4 stores "Water2" as
  // "water11".
  for (int i = 0; i < 6; ++i) {
    const std::string water = "Water" + std::to_string(i % 3 + 1);
    textures.Add("water" + std::to_string(7 + i), JpegData(GroundTexture(water), kJpegQuality));
  }
  return textures.Build();
}

void AddSeaZoneMap(MrgWriter& maps, MrgWriter& seaBlocks) {
  NormalMapWriter map(kSeaMapColumns, kSeaMapRows);
  SeaBlockWriter land;
  // The water goes down first; the loop then lays sand over the land cells.
  map.FillGround(kSeaWater);
  for (int c = 0; c < kSeaMapColumns; ++c) {
    for (int r = 0; r < kSeaMapRows; ++r) {
      // Sea cells are skipped and keep their water. Land is every column west of the coast limit
      // plus the island's rectangle, and it alone is blocked for ships; walkers are not blocked on
      // the water here.
      if (c >= kSeaCoastColumns && !IslandCell(c, r)) continue;
      map.Cell(c, r).ground = kSeaSand;
      land.Block(c, r);
    }
  }
  // Both archives use the map number as the key, so the map and its block bits can be paired.
  maps.Add(std::to_string(kSampleSeaMap), map.Packed());
  seaBlocks.Add(std::to_string(kSampleSeaMap), land.Bits());
}
