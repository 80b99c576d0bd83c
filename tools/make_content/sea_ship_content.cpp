#include "tools/make_content/sea_ship_content.h"

#include <string>

#include "base/byte_order.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/output_folder.h"

namespace {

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
  AppendLe32(out, uint32_t(std::size(kParts)));
  for (const SamplePart& p : kParts) {
    out.push_back(char(p.id));
    AppendCounted(out, p.name, 20);
    out.push_back(char(p.durability));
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
  for (const SampleServerShip& s : kShips) {
    AppendLe32(out, uint32_t(s.id));
    AppendCounted(out, s.name, 22);
    AppendLe16(out, s.homeX);
    AppendLe16(out, s.homeY);
  }
  return out;
}

}  // namespace

void WriteSeaShipContent(const OutputFolder& data) {
  data.Write("dat\\ShipItem.dat", ShipItemFile());
  data.Write("dat\\SerShip.Dat", ServerShipFile());
}
