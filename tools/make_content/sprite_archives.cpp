#include "tools/make_content/sprite_archives.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "battle/war/dota_tables.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_names.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/cart_content.h"
#include "tools/make_content/figure_painter.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/sea_boat_sprites.h"
#include "tools/make_content/sea_facility_sprites.h"

namespace {

// The default costume every figure wears when it has no first item.
constexpr const char* kDefaultCostume = "MA01";
// The archive "role\\NPC.mrg", one of those searched for NPC sets.
constexpr int32_t kNpcArchive = 29;

uint16_t Rgb565(int r, int g, int b) {
  return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The actions a look is drawn with (the repository maps the others onto these) and how many
// frames each direction holds: the role creation cycles looks 1, 2 and 128 through 12 frames
// of actions 2 and 3 and 15 of actions 4 to 6, the others through frames 0 to 6; on the map
// every look walks (1) and stands (7) through 8 frames.
struct ActionSet {
  int32_t action;
  int frames;
  Motion motion;
};
std::vector<ActionSet> ActionsOf(int32_t look) {
  std::vector<ActionSet> sets = {{1, 8, Motion::kWalk}, {7, 8, Motion::kStand}};
  if (look == 1 || look == 2 || look == 128) {
    sets.insert(sets.end(), {{2, 12, Motion::kStand},
                             {3, 12, Motion::kWalk},
                             {4, 15, Motion::kGesture},
                             {5, 15, Motion::kGesture},
                             {6, 15, Motion::kGesture}});
    return sets;
  }
  const bool attacks = look == 3 || look == 4 || look == 129 || look == 130;
  if (attacks) {
    sets.insert(sets.end(),
                {{2, 8, Motion::kStand}, {3, 8, Motion::kWalk}, {4, 8, Motion::kGesture}});
  } else {
    sets.insert(sets.end(), {{2, 8, Motion::kStand}, {4, 8, Motion::kGesture}});
  }
  return sets;
}

struct FrameBox {
  int offsetX = kFigureOffsetX;
  int width = kFigureWidth, height = kFigureHeight;
};

// The frame records and packed frames of a set's eight directions, painted by
// paint(direction, phase). Frames with the same pixels are packed once.
class SetPacker {
 public:
  // Frames of the figures' size unless a set gives its own.
  template <class Paint>
  std::string Pack(int frames, int16_t offsetY, Paint paint, FrameBox box = {}) {
    std::string records, packed;
    for (int direction = 0; direction < 8; ++direction) {
      for (int k = 0; k < frames; ++k) {
        auto [it, added] = packedFrames_.try_emplace(paint(direction, double(k) / frames));
        if (added) it->second = LzssEncode(it->first, false);
        packed += it->second;
        char record[12];
        StoreLe16(record, uint16_t(int16_t(box.offsetX)));
        StoreLe16(record + 2, uint16_t(offsetY));
        StoreLe16(record + 4, uint16_t(box.width));
        StoreLe16(record + 6, uint16_t(box.height));
        StoreLe32(record + 8, uint32_t(packed.size()));
        records.append(record, sizeof record);
      }
    }
    return records + packed;
  }

 private:
  std::map<std::string, std::string> packedFrames_;
};

std::string SetEntry(int frameCount, const TSpritePalette& palette, const std::string& frames) {
  std::string entry(4 + 512, '\0');
  StoreLe32(entry.data(), uint32_t(frameCount));
  for (size_t i = 0; i < palette.size(); ++i) StoreLe16(entry.data() + 4 + 2 * i, palette[i]);
  return entry + frames;
}

// Skin and hair of a look; the body sets carry them in their own palette.
TSpritePalette BodyPalette(int32_t look) {
  const int n = look % 16;
  TSpritePalette p{};
  const int skin[3] = {232 - 6 * (n % 4), 190 - 8 * (n % 4), 152 - 8 * (n % 4)};
  p[kSkin] = Rgb565(skin[0], skin[1], skin[2]);
  p[kSkinShade] = Rgb565(skin[0] - 40, skin[1] - 44, skin[2] - 40);
  static const int kHairColours[4][3] = {{30, 24, 24}, {66, 42, 26}, {40, 36, 52}, {90, 60, 34}};
  p[kHair] = Rgb565(kHairColours[n % 4][0], kHairColours[n % 4][1], kHairColours[n % 4][2]);
  p[kEye] = Rgb565(20, 16, 16);
  p[kMouth] = Rgb565(170, 70, 70);
  p[kUnder] = Rgb565(214, 206, 188);
  p[kUnderShade] = Rgb565(160, 150, 132);
  return p;
}

// A costume palette record: the name, then six colour variants of the robe.
std::string CostumePaletteRecord(const std::string& name) {
  std::string record(kCostumePaletteRecordSize, '\0');
  record[0] = char(name.size());
  name.copy(record.data() + 1, 6);
  for (int v = 0; v < 6; ++v) {
    TSpritePalette p{};
    const uint8_t* c = kCostumeRobes[v];
    p[kRobe] = Rgb565(c[0], c[1], c[2]);
    p[kRobeShade] = Rgb565(c[0] * 2 / 3, c[1] * 2 / 3, c[2] * 2 / 3);
    p[kSash] = Rgb565(222, 186, 104);
    p[kTrim] = Rgb565(240, 232, 210);
    p[kShoe] = Rgb565(36, 30, 28);
    for (int i = 0; i < 256; ++i) StoreLe16(record.data() + 7 + 512 * v + 2 * i, p[size_t(i)]);
  }
  return record;
}

// A townsman-like person is one layer: body and robe painted into each frame, the robe's
// colours joined to the body's palette. NPC frames hang 10 pixels higher than a character's.
void AddPerson(MrgWriter& archive, SetPacker& packer, int32_t sprite, const TSpritePalette& robe) {
  TSpritePalette palette = BodyPalette(5);
  for (int i = kRobe; i <= kShoe; ++i) palette[size_t(i)] = robe[size_t(i)];
  for (const auto& [action, motion] : {std::pair{1, Motion::kWalk}, {2, Motion::kStand}}) {
    const std::string frames =
        packer.Pack(8, kFigureOffsetY - 10, [motion](int direction, double phase) {
          std::string pixels =
              PaintFigureFrame(FigureLayer::kBody, false, motion, direction, phase);
          const std::string over =
              PaintFigureFrame(FigureLayer::kCostume, false, motion, direction, phase);
          for (size_t i = 0; i < pixels.size(); ++i)
            if (over[i] != 0) pixels[i] = over[i];
          return pixels;
        });
    archive.Add(NpcSetName(sprite, action), SetEntry(8 * 8, palette, frames));
  }
}

void AddTownsman(MrgWriter& archive, SetPacker& packer) {
  const std::string robe = CostumePaletteRecord("X");
  TSpritePalette palette{};
  for (int i = kRobe; i <= kShoe; ++i) palette[size_t(i)] = LoadLe16(robe.data() + 7 + 2 * i);
  AddPerson(archive, packer, kTownsmanSprite, palette);
}

// A round beast of the painter's kind in a body colour of its own: walking and standing, eight
// frames a direction.
void AddBeast(MrgWriter& archive, SetPacker& packer, int32_t sprite, int kind, int r, int g,
              int b) {
  TSpritePalette palette{};
  palette[kRobe] = Rgb565(r, g, b);
  palette[kRobeShade] = Rgb565(r * 2 / 3, g * 2 / 3, b * 2 / 3);
  palette[kTrim] = Rgb565(240, 228, 200);
  palette[kSash] = Rgb565(226, 150, 150);
  palette[kEye] = Rgb565(20, 16, 16);
  palette[kShoe] = Rgb565(40, 36, 30);
  for (const int action : {1, 2}) {
    const std::string frames = packer.Pack(
        8, kFigureOffsetY - 10,
        [kind](int direction, double phase) { return PaintPetFrame(kind, direction, phase); });
    archive.Add(NpcSetName(sprite, action), SetEntry(8 * 8, palette, frames));
  }
}

struct BeastColour {
  int r, g, b;
};
BeastColour PetColour(int kind) {
  return {90 + kind * 37 % 150, 70 + kind * 53 % 150, 60 + kind * 71 % 150};
}
BeastColour HorseColour(int row) {
  return {120 + row * 20, 70 + row * 12, 30 + row * 8};
}

// The pets 20500 to 20518 and the horses 20581 to 20586.
void AddBeasts(MrgWriter& archive, SetPacker& packer) {
  for (int kind = 0; kind < kPetSprites; ++kind) {
    const BeastColour c = PetColour(kind);
    AddBeast(archive, packer, kFirstPetSprite + kind, kind, c.r, c.g, c.b);
  }
  for (int row = 0; row < kHorseSprites; ++row) {
    const BeastColour c = HorseColour(row);
    AddBeast(archive, packer, kFirstHorseSprite + row, row, c.r, c.g, c.b);
  }
}

// A robe of one colour, its shade two thirds of it, with the common sash, trim and shoes.
TSpritePalette RobeOf(int r, int g, int b) {
  TSpritePalette robe{};
  robe[kRobe] = Rgb565(r, g, b);
  robe[kRobeShade] = Rgb565(r * 2 / 3, g * 2 / 3, b * 2 / 3);
  robe[kSash] = Rgb565(222, 186, 104);
  robe[kTrim] = Rgb565(240, 232, 210);
  robe[kShoe] = Rgb565(36, 30, 28);
  return robe;
}

// The people in robes of their own colour: the followers and the light preview's targets.
void AddFollowerPeople(MrgWriter& archive, SetPacker& packer) {
  for (const FollowerPerson& person : kFollowerPeople)
    AddPerson(archive, packer, person.sprite, RobeOf(person.r, person.g, person.b));
}

// The war heroes' looks: the first hero kind's look is painted, the others name its sets (a
// look a follower already has keeps that person).
void AddWarHeroes(MrgWriter& archive, SetPacker& packer) {
  const int32_t painted = DotaHeroLook(1);
  AddPerson(archive, packer, painted, RobeOf(kWarHeroRobe[0], kWarHeroRobe[1], kWarHeroRobe[2]));
  std::set<int32_t> named = {painted};
  for (const FollowerPerson& person : kFollowerPeople) named.insert(person.sprite);
  for (int32_t kind = 2; kind <= DotaTables::kKinds; ++kind) {
    const int32_t look = DotaHeroLook(kind);
    if (!named.insert(look).second) continue;
    for (const int action : {1, 2})
      archive.AddAlias(NpcSetName(look, action), NpcSetName(painted, action));
  }
}

// The coaches and ferries: a standing and a moving set of each look.
void AddVehicles(MrgWriter& archive, SetPacker& packer) {
  const FrameBox box{-kVehicleWidth / 2, kVehicleWidth, kVehicleHeight};
  std::vector<VehicleLook> looks(std::begin(kVehicleLooks), std::end(kVehicleLooks));
  // The escort wagons: a plain cart and a laden one.
  looks.push_back(
      {kWagonSprites[0], {Rgb{120, 90, 60}, Rgb{70, 50, 30}, Rgb{40, 34, 30}, Rgb{200, 60, 40}}});
  looks.push_back(
      {kWagonSprites[1], {Rgb{100, 70, 40}, Rgb{200, 170, 90}, Rgb{40, 34, 30}, Rgb{200, 60, 40}}});
  for (const VehicleLook& ship : kShipLooks) looks.push_back(ship);
  for (const VehicleLook& facility : kFacilityLooks) looks.push_back(facility);
  for (const VehicleLook& look : looks) {
    TSpritePalette palette{};
    for (size_t i = 0; i < look.colours.size(); ++i) {
      const Rgb& c = look.colours[i];
      palette[i + 1] = Rgb565(c.r, c.g, c.b);
    }
    for (int action : {1, 2}) {
      const std::string frames = packer.Pack(
          8, int16_t(kVehicleOffsetY),
          [action, sprite = look.sprite, ship = IsShipSprite(look.sprite)](int direction,
                                                                           double phase) {
            if (IsFacilitySprite(sprite)) return PaintFacilityFrame(sprite, phase);
            return ship ? PaintShipFrame(direction, action == 1 ? phase : 0)
                        : PaintVehicleFrame(direction, action == 1 ? phase : 0);
          },
          box);
      archive.Add(NpcSetName(look.sprite, action), SetEntry(8 * 8, palette, frames));
    }
  }
}

}  // namespace

uint16_t PetBodyColour(int kind) {
  const BeastColour c = PetColour(kind);
  return Rgb565(c.r, c.g, c.b);
}

uint16_t HorseBodyColour(int row) {
  const BeastColour c = HorseColour(row);
  return Rgb565(c.r, c.g, c.b);
}

void WriteRoleFolder(const OutputFolder& data) {
  std::map<int32_t, MrgWriter> archives;
  for (int32_t i = 0; i < kRoleArchiveCount; ++i) archives[i];
  SetPacker packer;
  std::map<std::string, std::string> packedSets;  // by layer, sex and action
  std::string malePalettes, femalePalettes;
  for (int32_t look : kCreationLooks) {
    const TRoleModel* model = FindRoleModel(look);
    const bool female = !model->male;
    for (const ActionSet& set : ActionsOf(look)) {
      const std::string key = std::to_string(female) + "/" + std::to_string(set.action) + "/" +
                              std::to_string(set.frames);
      auto [body, bodyAdded] = packedSets.try_emplace("b" + key);
      const auto layerPainter = [&](FigureLayer layer) {
        return [layer, female, &set](int direction, double phase) {
          return PaintFigureFrame(layer, female, set.motion, direction, phase);
        };
      };
      if (bodyAdded) {
        body->second = packer.Pack(set.frames, kFigureOffsetY, layerPainter(FigureLayer::kBody));
      }
      auto [robe, robeAdded] = packedSets.try_emplace("c" + key);
      if (robeAdded) {
        robe->second = packer.Pack(set.frames, kFigureOffsetY, layerPainter(FigureLayer::kCostume));
      }
      MrgWriter& archive = archives[RoleSetArchive(look, set.action)];
      const std::string action = std::to_string(set.action);
      archive.Add(model->bodyName + action,
                  SetEntry(8 * set.frames, BodyPalette(look), body->second));
      archive.Add(model->costumePrefix + kDefaultCostume + ".cp" + action,
                  SetEntry(8 * set.frames, TSpritePalette{}, robe->second));
    }
    (female ? femalePalettes : malePalettes) +=
        CostumePaletteRecord(model->palettePrefix + kDefaultCostume);
  }
  AddTownsman(archives[kNpcArchive], packer);
  AddBeasts(archives[kNpcArchive], packer);
  AddFollowerPeople(archives[kNpcArchive], packer);
  AddVehicles(archives[kNpcArchive], packer);
  AddWarHeroes(archives[kNpcArchive], packer);

  for (auto& [index, archive] : archives) {
    const std::string name = RoleArchiveName(index);
    const std::string bytes = archive.Build();
    if (name == "role\\npc31.mrg") {
      data.WriteSparse(name, bytes, kNpc31MinSize);
    } else if (name == "role\\npc32.mrg") {
      data.WriteSparse(name, bytes, kNpc32MinSize);
    } else {
      data.Write(name, bytes);
    }
  }
  data.Write("role\\boy01.pal", malePalettes);
  data.Write("role\\boy02.pal", "");
  data.Write("role\\girl.pal", femalePalettes);
}
