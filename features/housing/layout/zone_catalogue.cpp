// The headquarters catalogue (what each zone kind may be furnished with), and the kind codes
// and drawing heights of the models.
#include <array>
#include <cstdint>
#include <span>

#include "features/housing/layout/zone_layout.h"
#include "world/men/man_manager.h"

namespace {

// A row covers the models baseModel to baseModel + variants - 1, so {14, 4} stands for 14 to 17.
// Its position is also its entry number, by which KindName finds the name.
struct ZoneCatalogueRow {
  uint16_t baseModel;
  uint16_t variants;
  const char* name;
};

constexpr ZoneCatalogueRow kZoneDefenceRows[] = {
    {1, 1, "石墙"},      {2, 1, "木墙"},      {12, 1, "木制箭塔"}, {13, 1, "石制箭塔"},
    {76, 1, "木制城门"}, {78, 1, "石制城门"}, {42, 2, "幡"},       {36, 2, "武器架"},
    {79, 1, "木箭坑"},   {85, 1, "火龙阵"},   {87, 1, "落石海"},
};

// Entries 34 to 41 stay empty.
constexpr int32_t kZoneHallEntries = 42;
// Order matters where ranges overlap, because KindOf takes the first match: model 4 belongs to {4,
// 2} rather than {3, 2}, and 73 to {73, 2} rather than {72, 2}.
constexpr ZoneCatalogueRow kZoneHallRows[] = {
    {4, 2, "万岳字画"},    {29, 2, "苍松字画"},   {31, 2, "枫红字画"}, {26, 1, "万花朝宗毯"},
    {27, 1, "格子地毯"},   {28, 1, "龙凤呈祥毯"}, {14, 4, "虎皮地毯"}, {18, 4, "棕熊皮地毯"},
    {22, 4, "黑熊皮地毯"}, {38, 2, "长形屏风"},   {40, 2, "横形屏风"}, {33, 2, "单人床"},
    {3, 2, "双人床"},      {65, 1, "矮几"},       {91, 1, "茶几"},     {68, 2, "长桌"},
    {70, 2, "大理石长桌"}, {66, 1, "圆桌"},       {91, 1, "方桌"},     {67, 1, "竹制方桌"},
    {50, 1, "蛾慈"},       {51, 4, "方椅"},       {59, 2, "石制长椅"}, {61, 2, "木制长椅"},
    {55, 4, "太师椅"},     {63, 2, "龙椅"},       {73, 2, "无锁柜子"}, {72, 2, "有锁柜子"},
    {42, 2, "幡"},         {44, 2, "旗帜"},       {92, 1, "落地花瓶"}, {8, 1, "落地烛"},
    {46, 2, "威风八面"},   {48, 2, "气震山河"},
};

// The ranges of 98 and 99 run into the next row; the aliases below settle models 99 and 100 before
// these rows are searched.
constexpr ZoneCatalogueRow kZoneFortressRows[] = {
    {98, 2, "石墙"},    {99, 2, "木柱"},    {100, 1, "箭塔"},
    {101, 1, "火箭塔"}, {102, 1, "冰箭塔"}, {103, 1, "毒气柱"},
    {104, 1, "喷火柱"}, {78, 1, "石门"},    {1, 1, "石柱"},
};

// The spans point at constant tables and stay valid for the whole run; a value outside the enum
// gives an empty span.
std::span<const ZoneCatalogueRow> ZoneRowsOf(ZoneList list) {
  switch (list) {
    case ZoneList::kDefence:
      return kZoneDefenceRows;
    case ZoneList::kHall:
      return kZoneHallRows;
    case ZoneList::kFortress:
      return kZoneFortressRows;
  }
  return {};
}

// Models first..last have the code first + (model - first) x step.
struct ZoneCodeRun {
  uint16_t first, last;
  uint16_t code;
  uint16_t step = 0;
};
// With step 0 a whole run shares one code: 14 to 25 all give 45008. With step 1 the codes count
// up: model 95 gives 44003 + 2 = 44005. The runs do not overlap, so their order is free.
constexpr ZoneCodeRun kZoneKindCodes[] = {
    {1, 1, 45001},      {2, 2, 45002},        {3, 3, 45004},        {35, 35, 45004},
    {4, 5, 45005},      {29, 30, 45005},      {46, 49, 45005},      {6, 8, 45012},
    {38, 39, 45012},    {50, 58, 45012},      {91, 91, 45012},      {12, 12, 45006},
    {31, 32, 45006},    {13, 13, 45007},      {14, 25, 45008},      {26, 28, 45009},
    {33, 34, 45003},    {36, 37, 45015},      {92, 92, 45015},      {40, 41, 45016},
    {42, 43, 45010},    {44, 45, 45011},      {59, 62, 45013},      {63, 64, 45014},
    {65, 65, 45015},    {67, 67, 45015},      {66, 66, 45016},      {68, 71, 45016},
    {72, 72, 45017},    {80, 80, 45017},      {73, 74, 45018},      {75, 76, 45019},
    {77, 78, 45020},    {79, 79, 46001},      {85, 85, 46002},      {87, 87, 46003},
    {93, 97, 44003, 1}, {98, 98, 45028},      {155, 155, 45028},    {99, 99, 45029},
    {156, 156, 45029},  {100, 102, 45025, 1}, {103, 104, 45023, 1}, {160, 162, 41391, 1},
};

struct ZoneHeightRun {
  uint16_t first, last;
  int32_t rows;
};
// The runs are disjoint, and a model in none of them has height 0.
constexpr ZoneHeightRun kZoneHeights[] = {
    {1, 2, 6},    {12, 12, 9},   {13, 13, 12}, {36, 37, 5}, {42, 43, 5},
    {75, 76, 11}, {77, 78, 15},  {79, 86, 1},  {93, 93, 7}, {95, 95, 7},
    {97, 97, 7},  {161, 162, 7}, {94, 94, 8},  {96, 96, 8}, {160, 160, 8},
};

// Models that share a kind whatever the list's ranges say.
struct ZoneKindAlias {
  uint16_t model, kind;
  bool fortressOnly;
};
// KindOf tries these before the catalogue rows. They join models that lie apart, such as 35 to
// kind 3 and 80 to kind 72, which no base-plus-variants range could do. In the fortress they also
// keep 99 from falling under 98, and 100 from falling under 99.
constexpr ZoneKindAlias kZoneKindAliases[] = {
    {3, 3, false},   {35, 3, false}, {72, 72, false}, {80, 72, false},  {98, 98, true},
    {155, 98, true}, {99, 99, true}, {156, 99, true}, {100, 100, true},
};

}  // namespace

// Each call rebuilds all three lists from the rows, so changes made to the entries since the last
// call are lost. The hall list is longer than its rows, and the surplus entries keep their default
// values.
void TRusk_KDraw::InitCatalogue() {
  for (const ZoneList list : {ZoneList::kDefence, ZoneList::kHall, ZoneList::kFortress}) {
    std::vector<ZoneKindRd>& entries = Catalogue(list);
    entries.assign(list == ZoneList::kHall ? size_t(kZoneHallEntries) : ZoneRowsOf(list).size(),
                   ZoneKindRd{});
    const auto rows = ZoneRowsOf(list);
    for (size_t i = 0; i < rows.size(); ++i) entries[i] = {rows[i].baseModel, rows[i].variants, 0};
  }
}

const std::vector<ZoneKindRd>& TRusk_KDraw::Catalogue(ZoneList list) const {
  switch (list) {
    case ZoneList::kHall:
      return hallList;
    case ZoneList::kFortress:
      return fortressList;
    case ZoneList::kDefence:
      break;
  }
  // A value outside the enum ends here as well, so there is a list to refer to in each case.
  return defenceList;
}

const char* TRusk_KDraw::KindName(ZoneList list, int32_t entry) {
  const auto rows = ZoneRowsOf(list);
  return entry >= 0 && size_t(entry) < rows.size() ? rows[size_t(entry)].name : "";
}

// A running siege battle comes first, whatever the map number. Otherwise the map's hundreds
// decide: 9600 to 9605 give defence, 9606 to 9699 fortress, 9700 to 9799 hall. On other maps the
// result is false and `list` is left untouched, so callers must test the result before reading it.
bool TRusk_KDraw::ListOfCurrentMap(ZoneList& list) {
  const int32_t map = OwnManMap();
  if (TRusk_KBuildingNPC::SiegeBattleMap() != 0 || (map / 100 == 96 && map < 9606)) {
    list = ZoneList::kDefence;
  } else if (map / 100 == 96) {
    list = ZoneList::kFortress;
  } else if (map / 100 == 97) {
    list = ZoneList::kHall;
  } else {
    return false;
  }
  return true;
}

// The answer depends on the current map as well as the model: 155 is kind 98 in the fortress but 0
// in the hall. 0 also means that the map has no list.
uint16_t TRusk_KDraw::KindOf(uint16_t number) const {
  ZoneList list;
  if (!ListOfCurrentMap(list)) return 0;
  for (const ZoneKindAlias& alias : kZoneKindAliases)
    if (alias.model == number && (!alias.fortressOnly || list == ZoneList::kFortress))
      return alias.kind;
  // The first entry wins where two share a model (91 and 73).
  for (const ZoneKindRd& kind : Catalogue(list))
    if (kind.variants > 0 && number >= kind.baseModel && number < kind.baseModel + kind.variants)
      return kind.baseModel;
  return 0;
}

void TRusk_KDraw::FindKindOf(uint16_t number) {
  currentKind = KindOf(number);
}

// A model in no run gives 0.
uint16_t TRusk_KBuildingNPC::KindCodeOf(uint16_t model) {
  for (const ZoneCodeRun& run : kZoneKindCodes)
    if (model >= run.first && model <= run.last)
      return uint16_t(run.code + (model - run.first) * run.step);
  return 0;
}

int32_t TRusk_KBuildingNPC::HeightOf(uint16_t model) {
  for (const ZoneHeightRun& run : kZoneHeights)
    if (model >= run.first && model <= run.last) return run.rows;
  return 0;
}

// Both ranges also have runs in kZoneKindCodes; a model added only here would get code 0 from
// KindCodeOf.
bool TRusk_KBuildingNPC::IsBeast(uint16_t model) {
  return (model >= 93 && model <= 97) || (model >= 160 && model <= 162);
}
