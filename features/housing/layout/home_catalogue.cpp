/*
 * Ties each furniture kind to its run of model numbers and its name through one fixed table, and
 * turns a model number back into the kind it belongs to.
 */
#include "features/housing/layout/home_catalogue.h"

namespace {

struct CatalogueRow {
  uint16_t firstModel;
  uint16_t variants;
  const char* name;
};

// A row's position is its kind index, used by Name and by the kinds array alike, so reordering
// rows renumbers the kinds.
constexpr std::array<CatalogueRow, HomeCatalogue::kKinds> kCatalogueRows = {{
    {1, 4, "大型置物柜"},  {5, 4, "小型木柜"},    {9, 4, "大型书柜"},    {13, 4, "书架"},
    {17, 4, "收购摊"},     {21, 4, "贩卖摊"},      {25, 4, "雕花木纹床"}, {29, 4, "木板床"},
    {33, 4, "桧木装饰柜"}, {37, 4, "武器装饰柜"},  {41, 4, "锦缎屏风"},   {45, 4, "木制屏风"},
    {49, 4, "红桧木桌"},   {53, 4, "杉松木桌"},    {57, 4, "红桧木椅"},   {61, 4, "杉松木椅"},
    {65, 4, "镜子"},       {69, 4, "熊皮地毯"},    {73, 2, "格纹地毯"},   {75, 1, "翠绿瓷器"},
    {76, 1, "柳树春秋"},   {77, 1, "围棋盘"},
}};

}  // namespace

void HomeCatalogue::Init() {
  for (size_t i = 0; i < kinds.size(); ++i) {
    kinds[i] = {kCatalogueRows[i].firstModel, kCatalogueRows[i].variants, 0};
  }
}

const char* HomeCatalogue::Name(int32_t kind) {
  return kind >= 0 && kind < kKinds ? kCatalogueRows[size_t(kind)].name : "";
}

uint16_t HomeCatalogue::KindFirstModel(uint16_t model) {
  // Integer division drops the variant: model 10 gives (10 - 1) / 4 * 4 + 1 = 9.
  if (model >= 1 && model <= 72) return uint16_t((model - 1) / 4 * 4 + 1);
  if (model == 73 || model == 74) return 73;
  if (model >= 75 && model <= 77) return model;
  return 0;
}

int32_t HomeCatalogue::IndexOfFirstModel(uint16_t firstModel) const {
  if (firstModel == 0) return -1;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].firstModel == firstModel) return int32_t(i);
  }
  return -1;
}

uint16_t HomeCatalogue::FirstModelHolding(uint16_t model) const {
  for (const HomeFurnitureKind& kind : kinds) {
    // The end is exclusive: first model 73 with 2 variants holds 73 and 74, but not 75.
    if (model >= kind.firstModel && model < kind.firstModel + kind.variants) return kind.firstModel;
  }
  return 0;
}
