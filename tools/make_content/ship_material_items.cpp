/*
 * Turns a table of ids and names into item definitions for the shipbuilding materials, which share
 * one weight, count limit and description.
 */
#include "tools/make_content/ship_material_items.h"

#include "tools/make_content/item_content.h"

namespace {

struct ShipMaterial {
  uint16_t id;
  const char* name;
};

constexpr ShipMaterial kShipMaterials[] = {
    {44152, "柚木"}, {44153, "樟木"}, {44154, "松木"}, {44155, "杉木"}, {44169, "铁木"},
    {44016, "玄铁"}, {44017, "钢材"}, {44018, "精铁"}, {44019, "生铁"},
};

}  // namespace

std::vector<ItemDef> ShipMaterialItems() {
  std::vector<ItemDef> items;
  for (const ShipMaterial& material : kShipMaterials) {
    ItemDef d;
    // The kind comes from the sample wood, so irons and woods alike follow it if it changes.
    d.SetId(material.id).SetName(material.name).SetKind(kSampleWood.kind).SetMaxCount(1);
    items.push_back(d.SetWeight(1).SetDescription("造船用的材料。"));
  }
  return items;
}
