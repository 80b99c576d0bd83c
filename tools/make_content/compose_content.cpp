/*
 * Supplies sample data for composing: three items, the window pictures and one packed recipe. The
 * items and the recipe draw on the same constants, so the ids in the recipe match the item table
 * as long as both use them.
 */
#include "tools/make_content/compose_content.h"

#include "base/compose_recipes.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The item's id doubles as its picture number, and count limit and weight are fixed at 1.
ItemDef Item(const SampleItem& item, const char* description) {
  ItemDef d;
  d.SetId(item.id).SetName(item.name).SetKind(item.kind).SetMaxCount(1).SetWeight(1);
  return d.SetPicture(item.id).SetDescription(description);
}

}  // namespace

std::vector<ItemDef> ComposeItems() {
  return {Item(kSampleComposeTool, "炼制丹药的器具。"), Item(kSampleMaterial, "烧制而成的木炭。"),
          Item(kSampleProduct, "以木炭炼成的丹药。")};
}

void AddComposePictures(MrgWriter& menu, FontFace& face) {
  menu.Add("Get003", CountedEntry(PanelPicture(400, 360)));
  menu.Add("ato001", CountedEntry(ButtonStrip(face, 48, 20, Caption("自动", false))));
  menu.Add("ato001s", CountedEntry(ButtonStrip(face, 48, 20, "自动")));
}

void WriteComposeContent(const OutputFolder& data) {
  ComposeRecipe recipe;
  recipe.productId = kSampleProduct.id;
  // Only the first material slot is filled; the others keep ComposeRecipe's defaults.
  recipe.materialIds[0] = kSampleMaterial.id;
  recipe.materialCounts[0] = kSampleMaterialCount;
  recipe.productLevel = 1;
  data.Write("dat\\cmpnent.dat", PackRecipe(recipe));
}
