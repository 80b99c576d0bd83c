// The product lists of the composition chooser: one rule per tool, station or category value,
// each a scan of the recipe table with a filter of its own or a fixed list, with the busy
// cursor's picture and, for some values, the own role's work kind.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/item_table.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_menu.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/compose/holy_zone.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kScanRecords = 16999;

// ---- Busy cursor pictures ----

struct CursorRow {
  const char* file;
  std::initializer_list<IdRange> values;
};

const CursorRow kCursorRows[] = {
    {"cursor\\cur09_02.ani",
     {{45205, 45205},
      {45252, 45253},
      {45260, 45260},
      {45303, 45304},
      {45312, 45312},
      {45355, 45356},
      {45402, 45402},
      {45422, 45422},
      {42003, 42003},
      {42115, 42115}}},
    {"cursor\\cur03_02.ani",
     {{45209, 45209},
      {45254, 45255},
      {45264, 45264},
      {45305, 45306},
      {45316, 45316},
      {45357, 45358},
      {45404, 45404},
      {45424, 45424},
      {42001, 42002},
      {42116, 42116},
      {45411, 45411},
      {45431, 45431}}},
    {"cursor\\cur02_02.ani",
     {{45212, 45213},
      {45215, 45217},
      {45267, 45268},
      {45270, 45272},
      {45319, 45320},
      {45322, 45324},
      {45406, 45407},
      {45409, 45410},
      {45426, 45427},
      {45429, 45430},
      {45011, 45011},
      {45024, 45024}}},
    {"cursor\\cur04_02.ani",
     {{45218, 45220},
      {45239, 45241},
      {45273, 45275},
      {45294, 45296},
      {45325, 45327},
      {45346, 45348},
      {45412, 45413},
      {45432, 45433},
      {41003, 41003},
      {41006, 41006},
      {41011, 41011},
      {41027, 41027},
      {20, 20},
      {22, 22},
      {25, 27},
      {107, 113}}},
    {"cursor\\cur10_02.ani",
     {{45224, 45226},
      {45244, 45244},
      {45279, 45281},
      {45331, 45333},
      {45414, 45414},
      {45419, 45419},
      {45434, 45434},
      {45439, 45439},
      {41001, 41001},
      {41037, 41037}}},
    {"cursor\\cur15_02.ani",
     {{45242, 45243}, {45297, 45298}, {45349, 45350}, {45418, 45418}, {45438, 45438}}},
    {"cursor\\cur11_02.ani", {{11, 15}, {18, 18}, {23, 24}, {101, 106}}},
    {"cursor\\cur51_02.ani", {{40145, 40145}, {45017, 45017}, {45031, 45031}, {58098, 58098}}},
};

const char* BusyCursorOf(uint16_t v) {
  for (const CursorRow& row : kCursorRows) {
    if (InRanges(std::span(row.values.begin(), row.values.size()), v)) return row.file;
  }
  return nullptr;
}

// The item the role holds for its target: the composition and item-action tools set it.
uint16_t RoleTool() {
  return wb_Role1 ? uint16_t(wb_Role1->targetItemId) : 0;
}

void SetWorkKind(uint8_t kind) {
  if (wb_Role1) wb_Role1->workKind = kind;
}

// ---- Recipe predicates ----

struct Rec {
  int32_t n;
  const ComposeRecipe& r;
  int32_t p() const { return r.productId; }
  int32_t cat() const { return r.productId / 1000; }
  int32_t m1() const { return r.materialIds[0]; }
  int32_t g() const { return r.groupCode; }
  int32_t skill() const { return r.skillIds[0]; }
  int32_t tier() const { return RecipeTier(r.skillIds[0]); }
  int32_t k() const { return WorkSkillIndex(r.skillIds[0]); }
  bool plain() const { return m1() != 0 && g() == 0; }
};

bool Learned(const Rec& rec) {
  return Reach<SkillsPort>().HasPracticeLevel(rec.skill() / 10000, rec.k() + 1,
                                              rec.r.skillLevels[0]);
}

bool MatchesCategory(int32_t v, int32_t cat) {
  if ((v >= 11 && v <= 15) || v == 18 || v == 20 || v == 22 || (v >= 25 && v <= 27)) {
    return cat == v;
  }
  if (v == 45011 || v == 45024) return cat == 23 || cat == 24;
  return false;
}

bool IsCategoryEquipment(int32_t v, const Rec& rec) {
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(uint16_t(rec.p()), index);
  return index != 0 && def.UseClass() == 2 && def.UseParam() == 1 && MatchesCategory(v, rec.cat());
}

bool IsStationRecipe(int32_t v, const Rec& rec) {
  const int32_t limit = v == 41001 ? 2 : 1;
  if (rec.tier() > limit) return false;
  if (v == 41001 && rec.k() != 6) return false;
  if ((v == 45011 || v == 45024) && rec.k() != 1) return false;
  if (IsCategoryEquipment(v, rec)) return true;
  return rec.plain();
}

// ---- Tool windows of the tiered tools ----

struct ToolWindow {
  uint16_t tools[3];
  int32_t lo, hi;
};

constexpr ToolWindow kToolWindows[] = {
    {{45205, 45260, 45312}, 100, 131}, {{45252, 45303, 45355}, 133, 164},
    {{45253, 45304, 45356}, 166, 197}, {{45209, 45264, 45316}, 400, 431},
    {{45254, 45305, 45357}, 433, 464}, {{45255, 45306, 45358}, 466, 497},
    {{45212, 45267, 45319}, 566, 597}, {{45213, 45268, 45320}, 533, 564},
    {{45215, 45270, 45322}, 166, 200}, {{45216, 45271, 45323}, 133, 164},
    {{45217, 45272, 45324}, 230, 261}, {{45218, 45273, 45325}, 900, 932},
    {{45219, 45274, 45326}, 933, 965}, {{45220, 45275, 45327}, 966, 998},
    {{45239, 45294, 45346}, 800, 831}, {{45240, 45295, 45347}, 833, 864},
    {{45241, 45296, 45348}, 866, 897}, {{45224, 45279, 45331}, 200, 232},
    {{45225, 45280, 45332}, 233, 265}, {{45226, 45281, 45333}, 266, 298},
    {{45242, 45297, 45349}, 600, 634}, {{45243, 45298, 45350}, 500, 537},
    {{45244, 45244, 45244}, 200, 362},
};

const ToolWindow* WindowOf(uint16_t v) {
  for (const ToolWindow& w : kToolWindows) {
    if (std::find(std::begin(w.tools), std::end(w.tools), v) != std::end(w.tools)) return &w;
  }
  return nullptr;
}

// The category of products a tiered tool makes: 59 the seeds' run, 61, 31 or the tool run.
int32_t WindowCategory(uint16_t v) {
  const IdRange cat61[] = {{45215, 45217}, {45270, 45272}, {45322, 45324}};
  const IdRange cat31[] = {{45242, 45243}, {45297, 45298}, {45349, 45350}};
  if (v == 45244) return 45;
  if (InRanges(cat61, v)) return 61;
  if (InRanges(cat31, v)) return 31;
  return 59;
}

// ---- Fixed ranges of the advanced tools and the category codes 101..113 ----

struct ProductRun {
  uint16_t v, first, last;
  uint16_t extra[3];
};

constexpr ProductRun kCodeRuns[] = {
    {101, 34101, 34110, {34361, 34362, 34363}}, {102, 34121, 34130, {34381, 34382, 34383}},
    {103, 34141, 34150, {34401, 34402, 34403}}, {104, 34161, 34170, {34421, 34422, 34423}},
    {105, 34181, 34190, {34441, 34442, 34443}}, {106, 34201, 34210, {34461, 34462, 34463}},
    {107, 34301, 34310, {34721, 34741, 34761}}, {108, 34341, 34350, {34841, 34861, 34881}},
    {109, 34221, 34230, {34481, 34501, 34521}}, {110, 34241, 34250, {34541, 34561, 34581}},
    {111, 34321, 34330, {34781, 34801, 34821}}, {112, 34261, 34270, {34601, 34621, 34641}},
    {113, 34281, 34290, {34661, 34681, 34701}},
};

struct ToolRun {
  uint16_t tools[2];
  uint16_t first, last;
};

constexpr ToolRun kToolRuns[] = {
    {{45402, 45422}, 16171, 16175}, {{45404, 45424}, 16111, 16115}, {{45406, 45426}, 16221, 16225},
    {{45407, 45427}, 16211, 16215}, {{45409, 45429}, 16261, 16265}, {{45410, 45430}, 16241, 16245},
    {{45411, 45431}, 16271, 16275}, {{45412, 45432}, 16151, 16155}, {{45413, 45433}, 16141, 16145},
    {{45414, 45434}, 16181, 16185}, {{45418, 45438}, 31701, 31708}, {{45419, 45439}, 45401, 45440},
    {{45017, 45017}, 28063, 28098}, {{45031, 45031}, 58027, 58031},
};

// ---- Fixed lists ----

struct FixedLine {
  const char* name;
  uint16_t id;
};

const FixedLine kThreads[] = {{"麻线线轴", 44314},       {"棉线线轴", 44315}, {"羊毛线线轴", 44316},
                              {"五行草纤维线轴", 44334}, {"格纹地毯", 49510}, {"熊皮地毯", 49511}};
const FixedLine kCloths[] = {
    {"棉布", 44329}, {"麻布", 44330}, {"羊毛布", 44331}, {"五行天丝绸缎", 44335}};
const FixedLine kCharcoals[] = {{"木炭", 44157},        {"焦炭", 44158}, {"黑炭", 44159},
                                {"无烟炭", 44160},      {"白炭", 44161}, {"赤炭", 44168},
                                {"千年桃花木炭", 44170}};
const FixedLine kLeathers[] = {{"兔皮皮革", 44317},    {"鹿皮皮革", 44318}, {"貂皮皮革", 44319},
                               {"鳄鱼皮皮革", 44320},  {"蛇皮皮革", 44321}, {"狼皮皮革", 44322},
                               {"豹皮皮革", 44323},    {"虎皮皮革", 44324}, {"熊皮皮革", 44325},
                               {"狐皮皮革", 44326},    {"羊皮皮革", 44327}, {"牛皮皮革", 44328},
                               {"千年蛇皮皮革", 44333}};
const FixedLine kOres[] = {{"玄铁矿", 44008}, {"乌金矿", 44009},    {"白金矿", 44010},
                           {"红石矿", 44011}, {"紫石矿", 44012},    {"绿石矿", 44013},
                           {"青铜矿", 44014}, {"玄冰离火矿", 44024}};

// ---- Day lists: the products of each station value on each day 1..7 ----

struct DayCell {
  uint16_t v;
  uint8_t day;
  std::initializer_list<IdRange> products;
};

const DayCell kDayCells[] = {
    {41262,
     2,
     {{63860, 63862},
      {63864, 63865},
      {63867, 63868},
      {63872, 63872},
      {63879, 63880},
      {63883, 63883},
      {63885, 63885},
      {63888, 63888},
      {63906, 63906}}},
    {41262, 4, {{63602, 63602}, {63644, 63645}}},
    {41262,
     7,
     {{41126, 41147},
      {41180, 41180},
      {41182, 41183},
      {41186, 41186},
      {41188, 41188},
      {41190, 41190},
      {41192, 41200}}},
    {41263, 1, {{63757, 63757}}},
    {41263, 2, {{63858, 63858}, {63908, 63908}}},
    {41263,
     3,
     {{41064, 41065},
      {41068, 41068},
      {63977, 63978},
      {63980, 63981},
      {63983, 63983},
      {63985, 63985}}},
    {41263, 4, {{63621, 63622}}},
    {41263, 5, {{63797, 63797}, {63815, 63815}, {63827, 63827}, {63837, 63837}}},
    {41264,
     1,
     {{63735, 63735},
      {63737, 63737},
      {63739, 63739},
      {63741, 63741},
      {63746, 63746},
      {63758, 63760},
      {63762, 63764},
      {63771, 63772},
      {63776, 63776},
      {63779, 63779},
      {63787, 63787}}},
    {41264, 2, {{63881, 63881}}},
    {41264,
     3,
     {{41054, 41059},
      {41061, 41062},
      {41067, 41067},
      {63951, 63952},
      {63954, 63954},
      {63956, 63956},
      {63958, 63959},
      {63963, 63964},
      {63966, 63967},
      {63970, 63971},
      {63974, 63975}}},
    {41264, 4, {{63617, 63617}, {63619, 63619}, {63646, 63648}}},
    {41264, 5, {{63846, 63849}}},
    {41264, 6, {{63670, 63671}, {63681, 63681}}},
    {41264,
     7,
     {{41107, 41107},
      {41109, 41109},
      {41111, 41112},
      {41114, 41115},
      {41117, 41117},
      {41119, 41119},
      {41122, 41122},
      {41124, 41124}}},
    {41265,
     3,
     {{41063, 41063},
      {41066, 41066},
      {41069, 41069},
      {63990, 63991},
      {63993, 63993},
      {63995, 63995},
      {63998, 63998}}},
    {41265, 4, {{63610, 63610}, {63614, 63614}}},
    {41265, 5, {{63838, 63841}}},
    {41265,
     6,
     {{63653, 63653},
      {63657, 63657},
      {63667, 63667},
      {63669, 63669},
      {63674, 63674},
      {63677, 63677}}},
    {41265, 7, {{41096, 41099}, {41125, 41125}}},
    {41266,
     1,
     {{63761, 63761},
      {63765, 63766},
      {63768, 63770},
      {63778, 63778},
      {63785, 63785},
      {63790, 63790}}},
    {41266, 3, {{41051, 41053}, {41060, 41060}, {63996, 63997}, {63999, 64000}}},
    {41266, 4, {{63611, 63612}, {63615, 63615}}},
    {41266, 5, {{63791, 63796}, {63798, 63814}, {63816, 63826}, {63842, 63845}}},
    {41266,
     6,
     {{63661, 63661},
      {63663, 63663},
      {63665, 63666},
      {63668, 63668},
      {63672, 63673},
      {63675, 63676}}},
    {41266, 7, {{41100, 41106}, {41121, 41121}, {41123, 41123}}},
    {41267, 1, {{63714, 63733}}},
    {41267, 2, {{63930, 63949}}},
    {41267, 3, {{41070, 41089}}},
    {41267, 4, {{63624, 63643}}},
    {41267, 5, {{63910, 63929}}},
    {41267, 6, {{63694, 63713}}},
    {41267, 7, {{41201, 41220}}},
};

constexpr uint16_t kPracticeRunStarts[] = {61262, 61292, 61322, 61352, 61382, 61412, 61442, 61472,
                                           61502, 61544, 61574, 61604, 61634, 61664, 61694};

// The special gear that the station lists leave out.
bool IsSpecialGearId(uint16_t id) {
  return GetSpecialGearKind(id) > 0;
}

bool Among(std::initializer_list<uint16_t> ids, int32_t v) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

}  // namespace

void TRusk_ComChooseForm2::SetToolItem(uint16_t value) {
  ToolItem = value;
  FillProductList(value);
  FillProductBytes();
}

void TRusk_ComChooseForm2::FillProductList(uint16_t v) {
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  ProductIds.fill(0);
  NoMaterialCheck = false;
  ProductList->Clear();
  ProductList->Selected = -1;
  TopPage = 0;
  if (const char* file = BusyCursorOf(v)) BusyCursorFile = file;

  const TRusk_ComPos& table = EnsureRecipeTable();
  const int32_t last = std::min(kScanRecords, table.RecipeCount());
  const auto scan = [&](const std::function<bool(const Rec&)>& keep) {
    for (int32_t n = 1; n <= last; ++n) {
      const Rec rec{n, table.Record(n)};
      if (keep(rec)) AddProductLine(rec.r.productId);
    }
  };
  const auto fixed = [&](std::span<const FixedLine> lines, uint8_t workKind) {
    for (const FixedLine& line : lines) AddProductText(line.name, line.id);
    SetWorkKind(workKind);
  };

  if ((v >= 11 && v <= 15) || v == 18 || v == 20 || v == 22 || (v >= 25 && v <= 27)) {
    // The later tiers of a tool list what the first tier lists; the mapping stays local.
    uint16_t t = RoleTool();
    if (t >= 45285 && t <= 45287) t = uint16_t(t - 55);
    if (t >= 45337 && t <= 45339) t = uint16_t(t - 107);
    if (t >= 45291 && t <= 45293) t = uint16_t(t - 55);
    if (t >= 45343 && t <= 45345) t = uint16_t(t - 107);
    if (t >= 45230 && t <= 45232) {
      const int32_t s = t - 45230;
      scan([&](const Rec& rec) {
        const int32_t d = rec.p() - v * 1000;
        return rec.cat() == v && ((s * 100 + 500 < d && d < s * 100 + 600) || d > 800) &&
               rec.plain() && Learned(rec);
      });
      BusyCursorFile = "cursor\\cur04_02.ani";
    } else if (t >= 45236 && t <= 45238) {
      const int32_t s = t - 45236;
      scan([&](const Rec& rec) {
        if (rec.cat() != v) return false;
        const int32_t d = rec.p() - v * 1000;
        if ((s * 100 + 500 < d && d < s * 100 + 601) || d > 800) return Learned(rec);
        return (s + 2) * 100 < d && d <= (s + 3) * 100 && rec.m1() != 0 &&
               (rec.g() == 0 || rec.g() == 24000) && Learned(rec);
      });
      BusyCursorFile = "cursor\\cur11_02.ani";
    } else {
      scan([&](const Rec& rec) {
        return IsStationRecipe(v, rec) && rec.cat() == v && rec.skill() != 190011;
      });
    }
  } else if (v == 23 || v == 24) {
    uint16_t t = RoleTool();
    if (t >= 45299 && t <= 45301) t = uint16_t(t - 54);
    if (t >= 45351 && t <= 45353) t = uint16_t(t - 106);
    if (t >= 45245 && t <= 45247) {
      const int32_t s = t - 45245;
      scan([&](const Rec& rec) {
        const int32_t d = rec.p() - v * 1000;
        return ((rec.cat() == v && s * 100 + 500 < d && d < s * 100 + 600) ||
                (rec.p() >= 23047 && rec.p() <= 23050 && rec.plain())) &&
               Learned(rec);
      });
      BusyCursorFile = "cursor\\cur11_02.ani";
    }
  } else if ((v >= 93 && v <= 97) || (v >= 160 && v <= 162)) {
    int32_t x = v;
    if (v == 96 || v == 160) x = 97;
    if (v == 97 || v == 162) x = 96;
    if (v == 161) x = 95;
    scan([&](const Rec& rec) {
      return rec.g() == 24908 + x && rec.m1() != 0 && rec.skill() <= 200000;
    });
    // A map outside the zones has no beast record: the zone's own list ends there.
    const int32_t slot = HolyZoneSlot(OwnManMap());
    if (slot >= 1 && slot <= 8) {
      const HolyBeastRecord beast = Reach<ShellPort>().HolyBeast(slot);
      for (int32_t m = 1; beast.series != 0 && m <= beast.level; ++m) {
        const int32_t code = 25000 + m * 100 + beast.series * 10 + (x - 92);
        scan([&](const Rec& rec) { return rec.g() == code && rec.m1() != 0; });
      }
    }
  } else if (v == 99) {
    NoMaterialCheck = true;
    scan([](const Rec& rec) { return rec.p() >= 49053 && rec.p() <= 49063 && rec.plain(); });
  } else if (v >= 101 && v <= 113) {
    const ProductRun& run = kCodeRuns[v - 101];
    scan([&](const Rec& rec) {
      return (rec.p() >= run.first && rec.p() <= run.last) ||
             std::find(std::begin(run.extra), std::end(run.extra), rec.p()) != std::end(run.extra);
    });
  } else if (v == 201) {
    scan([](const Rec& rec) { return rec.g() == 27001 && rec.m1() != 0 && rec.skill() <= 200000; });
  } else if (v == 40145) {
    scan([](const Rec& rec) {
      const int32_t p = rec.p(), cat = rec.cat();
      return (p >= 28045 && p <= 28051) || (p >= 28100 && p <= 28142) || cat == 42 || cat == 46 ||
             (cat == 43 && rec.plain());
    });
  } else if (v == 41001) {
    scan([](const Rec& rec) {
      return IsStationRecipe(41001, rec) && !IsSpecialGearId(uint16_t(rec.p()));
    });
  } else if (Among({41003, 41006, 41027}, v)) {
    fixed(kThreads, 3);
  } else if (v == 41010 || v == 41055) {
    const uint16_t t = RoleTool();
    if (t == 45003 || t == 45019) BusyCursorFile = "cursor\\cur15_02.ani";
    if (t == 45004) BusyCursorFile = "cursor\\cur16_02.ani";
    if (t == 45009 || t == 45022) BusyCursorFile = "cursor\\cur04_02.ani";
    if (t == 45012) BusyCursorFile = "cursor\\cur02_02.ani";
    for (int32_t cat : {31, 32}) {
      scan([cat](const Rec& rec) {
        return rec.cat() == cat && rec.plain() && rec.skill() <= 200000;
      });
    }
  } else if (v == 41011) {
    fixed(kCloths, 3);
  } else if (v == 41037) {
    NoMaterialCheck = true;
    scan([](const Rec& rec) {
      const int32_t p = rec.p();
      return p >= 49000 && p <= 49499 && rec.plain() && !(p >= 49053 && p <= 49063) &&
             !(p >= 49001 && p <= 49006) && p != 49008;
    });
  } else if (v >= 41262 && v <= 41267) {
    const uint8_t day = Reach<ChatPort>().DayValue();
    for (const DayCell& cell : kDayCells) {
      if (cell.v != v || cell.day != day) continue;
      const std::span products(cell.products.begin(), cell.products.size());
      scan([&](const Rec& rec) { return InRanges(products, uint16_t(rec.p())); });
    }
  } else if (v == 42001) {
    fixed(kCharcoals, 1);
  } else if (v == 42002) {
    fixed(kLeathers, 5);
  } else if (v == 42003) {
    fixed(kOres, 6);
  } else if (v == 42115 || v == 42116) {
    const uint16_t base = v == 42115 ? 59001 : 59301;
    for (uint16_t start : {uint16_t(base), uint16_t(base + 33), uint16_t(base + 66)}) {
      for (uint16_t id = start; id < start + 7; ++id) AddProductLine(id);
    }
    SetWorkKind(v == 42115 ? 6 : 1);
  } else if (v == 45011 || v == 45024) {
    scan([v](const Rec& rec) {
      return IsStationRecipe(v, rec) && rec.p() != 48024 && !IsSpecialGearId(uint16_t(rec.p())) &&
             (ItemKindOf(uint16_t(rec.p())) != 39 || rec.p() > 49499);
    });
  } else if (const ToolWindow* w = WindowOf(v)) {
    const int32_t cat = WindowCategory(v);
    scan([&](const Rec& rec) {
      const int32_t p = rec.p();
      if (cat == 45) {
        return ((rec.cat() == 45 && w->lo < p - 45000 && p - 45000 < w->hi && rec.plain()) ||
                p == 58214 || (p >= 58535 && p <= 58538) || (p >= 45033 && p <= 45040)) &&
               Learned(rec);
      }
      const int32_t d = p - cat * 1000;
      const bool inWindow = (w->lo < d && d < w->hi) || (cat == 31 && p > 31900);
      return rec.cat() == cat && inWindow && rec.plain() && Learned(rec);
    });
  } else if (v == 58098) {
    scan([](const Rec& rec) {
      const int32_t p = rec.p();
      return Among({28005, 28007, 28027, 28048, 28256}, p) || (p >= 28144 && p <= 28154) ||
             (p >= 58032 && p <= 58097);
    });
  } else if (std::find(std::begin(kPracticeRunStarts), std::end(kPracticeRunStarts), v) !=
             std::end(kPracticeRunStarts)) {
    const PracticePair pair = PracticePairOf(v);
    const int32_t q = wb_Role1 ? GetSkillValueByPair(*wb_Role1, pair.group, pair.skill) : 0;
    for (int32_t o = 0; o < 30; ++o) {
      const uint16_t product = uint16_t(v + o);
      const uint16_t n = table.RecordOf(product);
      // A practice product without recipe is not offered.
      if (n != 0 && q >= table.Record(n).skillLevels[0]) AddProductLine(product);
    }
  } else {
    for (const ToolRun& run : kToolRuns) {
      if (run.tools[0] != v && run.tools[1] != v) continue;
      scan([&](const Rec& rec) {
        return (rec.p() >= run.first && rec.p() <= run.last) ||
               (v == 45017 && rec.p() >= 29008 && rec.p() <= 29016);
      });
      if (v == 45411 || v == 45431) SetWorkKind(5);
    }
  }
}
