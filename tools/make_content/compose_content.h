// The composition of the sample content: the pick tool, its material and its product as items,
// the recipe file with the one recipe that makes the product of the material, and the
// pictures of the composition windows.
#pragma once

#include <vector>

#include "base/item_table.h"
#include "tools/make_content/item_content.h"

class FontFace;
class MrgWriter;
class OutputFolder;

// The tool whose product list holds the sample product (a right press opens the chooser).
inline constexpr SampleItem kSampleComposeTool{45017, "炼丹工具", 18};
inline constexpr SampleItem kSampleMaterial{44157, "木炭", 18};
inline constexpr SampleItem kSampleProduct{28063, "精炼丹", 18};
inline constexpr int kSampleMaterialCount = 2;

// The three items, for "Dat\Item4.dat".
std::vector<ItemDef> ComposeItems();
// The composition windows' pictures.
void AddComposePictures(MrgWriter& menu, FontFace& face);
// "dat\cmpnent.dat": record 1 makes the product of two pieces of the material.
void WriteComposeContent(const OutputFolder& data);
