/*
 * Builds, moves and draws the weather particles, and decides from the map, the hour, the weather
 * switch and a battle's hold what should fall. SetWeather rebuilds the particles and their picture
 * grid through Build and LoadPictures. Run then starts or stops the scene snow, lets Tick move the
 * particles through Update and Animate, and draws them at the positions Tick left.
 * UpdateSceneWeather and ChangeMapWeather choose between scene snow and the stored server weather
 * for a map. All times are differences from wb_NowTime, and flakes live in map coordinates while
 * pieces live in screen coordinates.
 */
#include "world/scene/weather.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <numbers>
#include <span>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "ui/ports/battle_port.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kViewWidth = 800, kViewHeight = 600;
// The width is the view plus a margin on both sides, 800 + 2 * 200, so a flake moved by it from
// beyond one edge comes in at the other.
constexpr int32_t kSpawnWidth = 1200, kSpawnMargin = 200;
// The three row tables share the index 0 to 4, a particle's picture row: higher rows sway wider,
// fall farther in a period and land no higher on the screen.
constexpr int32_t kSwayByRow[] = {2, 4, 6, 8, 10};
constexpr int32_t kFallByRow[] = {60, 70, 80, 90, 100};
constexpr int32_t kLandingLine[] = {150, 250, 250, 400, 450};
constexpr int32_t kLightLandingLine = 350;
constexpr int32_t kPieceCount = 200;
constexpr int32_t kBurstGroup = 100;
constexpr uint32_t kBattleFallCut = 3000;

struct KindRow {
  const char* archive;
  int32_t rows, columns;
  int32_t counts[3];  // by density 1, 2, 3
  bool sine;          // the sway curve; otherwise a constant push to the right
  // Fall and landing periods: base + random(spread).
  uint32_t fallBase, fallSpread, landBase, landSpread;
};
// The position in the table is the kind less one, so the order of the rows is fixed.
constexpr KindRow kWeatherKinds[] = {
    {"pic\\ItemNpc1.mrg", 5, 4, {200, 400, 700}, true, 3000, 500, 1000, 500},  // 1 scene snow
    {"pic\\ItemNpc1.mrg", 5, 4, {200, 400, 700}, true, 3000, 500, 1000, 500},  // 2 snow
    {"pic\\ItemNpc3.mrg", 5, 4, {200, 400, 700}, false, 50, 150, 200, 300},    // 3 rain
    {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true, 600, 4000, 1500, 800},      // 4 leaves
    {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true, 600, 4000, 1500, 800},      // 5 flowers
    {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true, 600, 4000, 1500, 800},      // 6 maple
    {"pic\\Twelve2.mrg", 5, 5, {200, 400, 700}, false, 50, 150, 200, 300},     // 7 ice
    {"pic\\Twelve2.mrg", 5, 5, {200, 400, 700}, false, 50, 150, 200, 300},     // 8 flame
    {"pic\\Twelve.mrg", 5, 5, {8, 25, 50}, false, 600, 4000, 1500, 800},       // 9 zodiac
    {"pic\\ItemNpc6.mrg", 7, 6, {200, 200, 200}, true, 600, 1000, 1500, 800},  // 10 pieces
};

// Needs a kind from 1 to 10, since kind 0 would read before the table. Build checks this before
// calling.
const KindRow& RowOf(uint8_t kind) {
  return kWeatherKinds[kind - 1];
}

// The entry name of the picture in row r (from 1) and column c (from 0).
std::string PictureName(uint8_t kind, int32_t r, int32_t c) {
  char name[32];
  switch (kind) {
    case 1:
    case 2:
      std::snprintf(name, sizeof name, "snow%d_%d", r, c + 1);
      break;
    case 3:
      // Column 0 has a picture for each row, rain1 to rain5, while the other columns are shared by
      // all rows: column 2 is always rain12.
      std::snprintf(name, sizeof name, "rain%d", c == 0 ? r : c + 10);
      break;
    case 4:
    case 5:
    case 6: {
      static constexpr const char* kBases[] = {"leaf", "flower", "maple"};
      // Here every cell has its own picture: row 2 gives leaf2 in column 0 and leaf21 to leaf25
      // after it.
      std::snprintf(name, sizeof name, "%s%d", kBases[kind - 4], c == 0 ? r : r * 10 + c);
      break;
    }
    case 7:
    case 8:
      std::snprintf(name, sizeof name, "%s%d", kind == 7 ? "Ice" : "Flame", c == 0 ? r : c + 10);
      break;
    case 9: {
      // An offset per column, with row r added: row 1 shows 31, 35, 39, 42 and 35. Columns 1 and 4
      // share their pictures.
      static constexpr int32_t kOffsets[] = {30, 34, 38, 41, 34};
      std::snprintf(name, sizeof name, "Twelve%d", r + kOffsets[c]);
      break;
    }
    default:
      std::snprintf(name, sizeof name, "Piece0%d0%d", r, c);
  }
  return name;
}

constexpr IdRange kSnowMedium[] = {{20, 24},       {1000, 1000},  {1300, 1305}, {2800, 2803},
                                   {3300, 3304},   {5000, 5000},  {6000, 6000}, {8100, 8106},
                                   {21000, 21007}, {22000, 22006}};
constexpr IdRange kSnowLight[] = {
    {66, 66},     {1200, 1200}, {1306, 1308}, {1500, 1500}, {1602, 1603}, {1900, 1901},
    {1907, 1907}, {2100, 2102}, {2107, 2108}, {2200, 2201}, {2203, 2203}, {2300, 2303},
    {2400, 2402}, {2500, 2501}, {2806, 2810}, {3000, 3000}, {3100, 3100}, {3305, 3306},
    {3501, 3501}, {3701, 3701}, {4000, 4000}, {4100, 4100}, {4200, 4200}, {4300, 4300},
    {4400, 4400}, {4500, 4500}, {4600, 4600}, {5100, 5100}, {5200, 5200}, {8000, 8000},
    {9501, 9522}};
constexpr IdRange kSnowHeavy[] = {
    {1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}};
constexpr IdRange kEveryKind[] = {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}};
constexpr IdRange kEveryKindButSnow[] = {
    {66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},   {1500, 1502},
    {1510, 1510},   {1600, 1602},   {1700, 1700},   {1900, 1901},   {2000, 2000},   {2100, 2102},
    {2108, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},   {2400, 2402},   {2449, 2449},
    {2500, 2501},   {2800, 2803},   {2806, 2810},   {3000, 3000},   {3100, 3100},   {3300, 3304},
    {3400, 3400},   {3404, 3404},   {3500, 3502},   {3701, 3701},   {3706, 3706},   {3800, 3800},
    {3802, 3802},   {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4302},
    {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},   {5100, 5100},
    {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},   {6200, 6200},   {6301, 6301},
    {6400, 6400},   {6450, 6450},   {7000, 7000},   {7101, 7102},   {7201, 7202},   {7301, 7301},
    {7303, 7303},   {7305, 7305},   {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},
    {9123, 9124},   {9501, 9524},   {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
    {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007}};

struct View {
  int32_t x = 0, y = 0;
};
View CurrentView() {
  return MapCtrl ? View{MapCtrl->ViewX, MapCtrl->ViewY} : View{};
}

// While a battle holds the weather the automatic start and stop are suspended.
bool BattleHoldsWeather() {
  return SceneCtrl && SceneCtrl->battleWeatherState != 0;
}
bool WeatherSwitchedOn() {
  return SceneCtrl && SceneCtrl->weatherOn != 0;
}
uint16_t CurrentMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// In a kind-3 battle on the battle maps 5633 to 5640 the snow falls faster.
bool FastFallBattle() {
  // The port is asked only once a battle is known to be running.
  if (!BattleRunning() || Reach<BattlePort>().BattleKind() != 3) return false;
  const int32_t map = Reach<BattlePort>().BattleMap();
  return map >= 5633 && map <= 5640;
}

int32_t NearestWhole(double v) {
  // With the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
  return int32_t(std::nearbyint(v));
}

}  // namespace

// The kind is stored first, even if nothing can be built for it. Kind 0 empties the particles, but
// a kind above 10 or a density Build refuses leaves the old ones in place. An accepted call always
// starts over with new particles, even for the same kind.
void TB_WeatherManager::SetWeather(uint8_t newKind, uint8_t density) {
  kind = newKind;
  if (kind == 0) {
    particles.clear();
  } else if (kind <= kPieces) {
    Build(density, kind);
  }
}

void TB_WeatherManager::Build(uint8_t density, uint8_t buildKind) {
  if (buildKind < 1 || buildKind > kPieces) return;
  const KindRow& k = RowOf(buildKind);
  // The density indexes counts[density - 1], so anything but 1 to 3 must stop here. Pieces have a
  // fixed number and may come with any density.
  if (buildKind != kPieces && (density < 1 || density > 3)) return;
  const int32_t count = buildKind == kPieces ? kPieceCount : k.counts[density - 1];
  // The last index is included because a fall progress of exactly 1 looks it up. The sine makes
  // one whole wave per fall and ends near 0, where the next fall begins, so there is no jump
  // sideways.
  for (size_t i = 0; i <= kSwaySteps; ++i) {
    swayTable[i] = k.sine ? std::sin(double(i) * 2 * std::numbers::pi / kSwaySteps) : 1.0;
  }
  archiveName = k.archive;
  pictureRows = k.rows;
  pictureColumns = k.columns;
  LoadPictures(buildKind);
  ReseedSharedRandom();

  const View view = CurrentView();
  const uint32_t now = wb_NowTime;
  particles.assign(size_t(count), TB_WeatherElement{});
  for (int32_t i = 0; i < count; ++i) {
    TB_WeatherElement& e = particles[size_t(i)];
    e.kind = buildKind;
    e.density = density;
    if (buildKind == kPieces) {
      // The first hundred pieces lie at x 149 to 298, the second at 501 to 650, in screen
      // coordinates. Burst replaces these places when it wakes a group.
      e.baseX = i < kBurstGroup ? 149 + SharedRandom(150) : 501 + SharedRandom(150);
      e.baseY = 237 - SharedRandom(70);
      e.active = 0;
    } else {
      e.baseX = view.x - kSpawnMargin + SharedRandom(kSpawnWidth);
      // Flakes are spread over the whole view and the 200 above it, so a new weather is at once in
      // full fall instead of entering from the top.
      e.baseY = view.y - kSpawnMargin + SharedRandom(kViewHeight + kSpawnMargin);
    }
    e.drawnX = e.baseX;
    e.drawnY = e.baseY;
    e.startTime = now;
    if (buildKind == kPieces) {
      e.row = uint8_t(SharedRandom(7));
      e.sway = kSwayByRow[SharedRandom(5)];
      e.fall = 60;
    } else {
      e.row = uint8_t(density == 1 ? SharedRandom(2) : SharedRandom(5));
      e.sway = kSwayByRow[e.row];
      e.fall = kFallByRow[e.row];
    }
    // The random part spreads the periods so that particles do not move in step: rain gets 50 to
    // 199 ms, snow 3000 to 3499.
    e.fallPeriod = k.fallBase + uint32_t(SharedRandom(int32_t(k.fallSpread)));
    e.landingPeriod = k.landBase + uint32_t(SharedRandom(int32_t(k.landSpread)));
  }
}

void TB_WeatherManager::LoadPictures(uint8_t pictureKind) {
  // The grid is made new before the archive is opened. If opening fails, the error is logged and
  // the cells stay without pixels: the particles still move, but Draw skips them.
  pictures = std::make_unique<Twb_Mem8bit[]>(size_t(pictureRows) * pictureColumns);
  std::unique_ptr<Twb_MrgFile> archive;
  try {
    archive = std::make_unique<Twb_MrgFile>(archiveName);
  } catch (const std::exception& e) {
    char line[256];
    std::snprintf(line, sizeof line, "weather: cannot open %s: %s", archiveName.c_str(), e.what());
    WriteErrorLog(line);
    return;
  }
  for (int32_t r = 0; r < pictureRows; ++r) {
    for (int32_t c = 0; c < pictureColumns; ++c) {
      Twb_Mem8bit& picture = pictures[size_t(r * pictureColumns + c)];
      // Rows are named from 1 and columns from 0. A name the archive does not hold leaves its cell
      // empty, which is no error.
      const int entry = archive->IndexOf(PictureName(pictureKind, r + 1, c));
      if (entry >= 0) {
        archive->Seek(entry, 0);
        picture.LoadFromMrg(*archive, entry);
      }
      picture.SetKeyFlag(1);
      picture.SetColorKey(0);
    }
  }
}

// Starts scene snow only from kind 0 and stops only scene snow, so weather of other kinds goes on
// whatever the hour. A battle's hold suspends both decisions but not the moving and drawing.
void TB_WeatherManager::Run() {
  const bool held = BattleHoldsWeather();
  const bool snowTime = WeatherSwitchedOn() && IsWeatherHour() && sceneHasWeather != 0;
  if (kind == 0) {
    if (!held && snowTime) {
      SetWeather(kSceneSnow, SceneWeatherDensity(CurrentMap()));
    } else if (!held) {
      return;
    }
  }
  // In scene mode 3 the snow stays past its hour.
  if (kind == kSceneSnow && !held && !snowTime && !(SceneCtrl && SceneCtrl->sceneMode == 3)) {
    SetWeather(0, 2);
  }
  Tick();
  Draw();
}

void TB_WeatherManager::Tick() {
  for (TB_WeatherElement& e : particles) {
    // Pieces at rest are skipped, since Update would animate and move them as if they had been
    // thrown.
    if (e.kind != kPieces || e.active) Update(e);
  }
}

void TB_WeatherManager::Draw() const {
  if (!FramePic || kind < 1 || kind > kPieces) return;
  // Pieces are already in screen coordinates, so the view must not be taken off again.
  const View view = kind == kPieces ? View{} : CurrentView();
  for (const TB_WeatherElement& e : particles) {
    if (kind == kPieces && !e.active) continue;
    if (e.row >= pictureRows || e.column >= pictureColumns) continue;
    const Twb_Mem8bit& picture = pictures[size_t(e.row * pictureColumns + e.column)];
    if (picture.Pixels) FramePic->DrawTo(e.drawnX - view.x, e.drawnY - view.y, picture, 1);
  }
}

void TB_WeatherManager::Burst(int32_t group, int32_t x, int32_t y) {
  if (kind != kPieces || group < 1) return;
  // Group 1 is the particles 0 to 99 and group 2 is 100 to 199. A group that would reach past the
  // end is ignored whole.
  const size_t first = size_t(group - 1) * kBurstGroup;
  if (first + kBurstGroup > particles.size()) return;
  for (size_t i = first; i < first + kBurstGroup; ++i) {
    TB_WeatherElement& e = particles[i];
    e.active = 1;
    // Animation and fall both count from this time. A group still in flight is therefore thrown
    // afresh, with the sway and periods it got in Build.
    e.startTime = wb_NowTime;
    e.column = 0;
    e.baseX = x + SharedRandom(150);
    e.baseY = y - SharedRandom(70);
  }
}

// Moves one particle to its place at the present time. A landed flake only plays its landing;
// otherwise the place is the base plus sway and fall, both taken from the progress t through the
// fall period. Flakes are also kept around the view and may land, while pieces go out below the
// screen.
void TB_WeatherManager::Update(TB_WeatherElement& e) const {
  if (e.kind < 1 || e.kind > kPieces) return;
  const uint32_t now = wb_NowTime;
  // The signed difference leaves a particle alone whose start lies ahead, and still works when the
  // 32-bit clock wraps: start 0xFFFFFFFB and now 5 give 10.
  if (int32_t(now - e.startTime) < 0) return;
  if (e.landed) {
    Animate(e);
    return;
  }
  // Pieces play their columns while falling, flakes only after landing. Animate may restart the
  // time, so it has to come before t is reckoned.
  if (e.kind == kPieces) Animate(e);
  // The strict comparison leaves at least 1, as the next line divides by the period. Once cut, a
  // snow period is at most 499 and is not cut again.
  if (e.fallPeriod > kBattleFallCut && FastFallBattle()) e.fallPeriod -= kBattleFallCut;
  double t = double(now - e.startTime) / e.fallPeriod;
  if (t > 1) {
    e.startTime = now;
    t = 0;
    // The next fall goes on from where the particle was last drawn, so a long way down is a chain
    // of falls of up to 100 pixels each.
    e.baseY = e.drawnY;
  }
  const double sway = swayTable[size_t(NearestWhole(kSwaySteps * t))];
  if (e.kind == kPieces) {
    e.drawnX = e.baseX + NearestWhole(sway * e.sway);
    e.drawnY = e.baseY + NearestWhole(e.fall * t);
    if (e.drawnY > kViewHeight) e.active = 0;
    return;
  }
  const View view = CurrentView();
  // With the view at x 0, a flake at 1001 moves to -199 and one at -201 to 999. This keeps the
  // flakes around the player as the view scrolls.
  if (e.baseX > view.x + kViewWidth + kSpawnMargin) {
    e.baseX -= kSpawnWidth;
  } else if (e.baseX < view.x - kSpawnMargin) {
    e.baseX += kSpawnWidth;
  }
  // Only flakes left above the view are moved, by 800 down. Those below it come back when their
  // landing ends.
  if (e.baseY < view.y - kSpawnMargin) e.baseY += kSpawnMargin + kViewHeight;
  e.drawnX = e.baseX + NearestWhole(sway * e.sway);
  e.drawnY = e.baseY + NearestWhole(e.fall * t);
  const int32_t line = e.density == 1 ? kLightLandingLine : kLandingLine[std::min<int>(e.row, 4)];
  // The line is measured from the view's top. Past it each update has one chance in fifty, so
  // flakes come to rest at different heights.
  if (!e.landed && e.drawnY - view.y > line && SharedRandom(50) == 0) {
    e.landed = 1;
    // The landing animation counts from here, not from the start of the fall.
    e.startTime = now;
  }
}

// Chooses the picture column from the time since startTime. When the landing period is over a
// piece goes out, while a flake is put back above the view to fall again.
void TB_WeatherManager::Animate(TB_WeatherElement& e) const {
  const uint32_t now = wb_NowTime;
  const double t = double(now - e.startTime) / std::max<uint32_t>(e.landingPeriod, 1);
  if (t > 1) {
    e.startTime = now;
    e.landed = 0;
    e.column = 0;
    if (e.kind == kPieces) {
      e.active = 0;
    } else {
      const View view = CurrentView();
      e.baseX = view.x - kSpawnMargin + SharedRandom(kSpawnWidth);
      // From 199 above the view's top down to the top itself, so a returning flake enters from
      // above instead of appearing in mid-screen.
      e.baseY = view.y - SharedRandom(kSpawnMargin);
      e.drawnX = e.baseX;
      e.drawnY = e.baseY;
    }
  } else if (e.kind == kPieces) {
    // Progress 0 to 1 gives columns 0 to 5: at the end 11 / 2 is 5 in whole numbers, and at a
    // quarter 2.75 rounds to 3 and gives 1.
    e.column = uint8_t(NearestWhole(11 * t) / 2);
  } else {
    // Flakes use columns 0 to 3: halfway 5 / 3 gives 1, and only the last moments, from 9 / 3 on,
    // give 3.
    e.column = uint8_t(std::min(NearestWhole(10 * t) / 3, 3));
  }
}

bool SceneHasWeather(uint16_t map) {
  return SceneWeatherDensity(map) != 0;
}

// The lists share no map, so the order of the tests does not matter now; a map entered in two
// would take the first match.
uint8_t SceneWeatherDensity(uint16_t map) {
  if (InRanges(kSnowMedium, map)) return 2;
  if (InRanges(kSnowLight, map)) return 1;
  if (InRanges(kSnowHeavy, map)) return 3;
  return 0;
}

// Kind 2 needs a map of the first list; any other kind may also fall on the second. The kind
// itself is not checked, so 0 passes on a listed map.
bool MapAllowsWeather(uint16_t map, uint8_t weatherKind) {
  if (InRanges(kEveryKind, map)) return true;
  return weatherKind != 2 && InRanges(kEveryKindButSnow, map);
}

bool IsWeatherHour() {
  // Without a scene the hour counts as 0, a weather hour, so callers also need the switch test,
  // which fails without a scene.
  const uint8_t hour = SceneCtrl ? SceneCtrl->gameHour : 0;
  return hour == 0 || hour == 1 || hour == 5 || hour == 6 || hour == 7 || hour == 11;
}

void UpdateSceneWeather(uint16_t map) {
  if (IsWeatherHour() && WeatherSwitchedOn() && SceneHasWeather(map)) {
    if (!SceneWeather) SceneWeather.Create();
    // This rebuilds the flakes even if scene snow is already falling, and replaces any other kind.
    SceneWeather->SetWeather(TB_WeatherManager::kSceneSnow, SceneWeatherDensity(map));
  } else if (SceneWeather) {
    if (WeatherSwitchedOn()) {
      SceneWeather.Free();
    } else {
      // The density means nothing for kind 0, which only empties the particles.
      SceneWeather->SetWeather(0, 2);
    }
  }
}

void ChangeMapWeather(uint16_t map) {
  UpdateSceneWeather(map);
  // The call above may have freed the manager, and it creates one only for scene snow. Without a
  // manager the server weather is not started here.
  if (!SceneWeather) return;
  // Run relies on this flag for the current map, so it is set before the early return below.
  SceneWeather->sceneHasWeather = SceneHasWeather(map) ? 1 : 0;
  // Scene snow takes precedence over the server's weather, and a battle's hold keeps whatever is
  // falling.
  if (SceneWeather->kind == TB_WeatherManager::kSceneSnow || BattleHoldsWeather()) return;
  if (MapAllowsWeather(map, ServerWeather.kind)) {
    SceneWeather->SetWeather(ServerWeather.kind, ServerWeather.density);
  } else {
    SceneWeather->SetWeather(0, 2);
  }
}
