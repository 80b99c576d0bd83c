/*
 * Reads one scene entry from the archives, puts it in place of the shown scene, and answers
 * questions about its walk grid and battle places. LoadScene resolves the name, finds the entry,
 * lets ParseSceneEntry read it into a separate SceneEntry, and passes that to Apply only when all
 * of it parsed. Apply relies on the limits the parser checked and indexes the fixed slots, places
 * and grid without testing again. The grid is shared: a load fills it, BlockFootprint adds blocked
 * cells on top, and IsBlocked and FindFreeSpot read it, so a footprint has to be added after its
 * scene is loaded.
 */
#include "world/scene/scene_handle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "ui/ports/battle_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/gate_flags.h"
#include "world/scene/map/ground_handle.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

constexpr size_t kSceneNameField = 51;
// The fixed sizes are sums of the fields read below and must change with them: the header is 51 +
// 4 x 2 = 59, an element 51 + 7 x 2 + 4 x 1 = 69, a battle place 4 x 2 + 1 = 9.
constexpr size_t kSceneHeaderBytes = 59;
constexpr size_t kElementFixedBytes = 69;
constexpr size_t kPlaceFixedBytes = 9;

// A bounds-checked cursor over an entry; a read past the end marks it short and yields zeros.
class SceneEntryCursor {
 public:
  explicit SceneEntryCursor(std::string_view bytes) : bytes_(bytes) {}
  // at_ never passes the size, so the subtraction cannot wrap. Once short_ is set every later read
  // fails too, which lets a caller make several reads and test Short() once.
  bool Has(size_t n) const { return !short_ && bytes_.size() - at_ >= n; }
  const char* Take(size_t n) {
    if (!Has(n)) {
      short_ = true;
      return nullptr;
    }
    const char* p = bytes_.data() + at_;
    at_ += n;
    return p;
  }
  uint16_t U16() {
    const char* p = Take(2);
    return p ? LoadLe16(p) : 0;
  }
  int16_t I16() { return int16_t(U16()); }
  uint8_t U8() {
    const char* p = Take(1);
    return p ? uint8_t(*p) : 0;
  }
  std::string Text() {
    const char* p = Take(kSceneNameField);
    return p ? LoadFieldText(p, kSceneNameField) : std::string();
  }
  bool Short() const { return short_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  bool short_ = false;
};

// The cells under the NPCs of pictures 41378 .. 41390, by row: first and last column offset.
constexpr int8_t kFootprintFrom[8] = {-6, -6, -7, -7, -8, -6, -4, -1};
constexpr int8_t kFootprintTo[8] = {5, 5, 5, 6, 7, 5, 3, 0};

bool Fail(std::string& why, const char* what) {
  why = what;
  return false;
}

bool ReadElements(SceneEntryCursor& in, SceneEntry& entry, const std::array<uint16_t, 4>& counts,
                  std::string& why) {
  for (size_t layer = 0; layer < 4; ++layer) {
    entry.layers[layer].resize(counts[layer]);
    for (SceneElementRecord& e : entry.layers[layer]) {
      // With the fixed part checked here, the field reads below cannot fail; only the mask, whose
      // size the element itself gives, needs its own test.
      if (!in.Has(kElementFixedBytes)) return Fail(why, "an element is cut short");
      e.interval = in.U16();
      e.pictureName = in.Text();
      e.frameWidth = in.U16();
      e.frameHeight = in.U16();
      e.x = in.U16();
      e.y = in.U16();
      e.spare = in.U16();
      e.depthRow = in.I16();
      e.animation = in.U8();
      e.frameCount = in.U8();
      const size_t maskWidth = in.U8(), maskHeight = in.U8();
      // The mask is stepped over, not kept; a 4 x 6 mask moves the cursor 24 bytes on to the next
      // element. A mask with a zero side takes no bytes and is valid.
      if (!in.Take(maskWidth * maskHeight) && maskWidth * maskHeight != 0)
        return Fail(why, "an element's mask is cut short");
    }
  }
  return true;
}

bool ReadPlaces(SceneEntryCursor& in, SceneEntry& entry, std::string& why) {
  in.U8();  // not used
  const uint8_t count = in.U8();
  if (in.Short()) return Fail(why, "the battle places are cut short");
  // Apply copies the places into an array of kMaxPlaces, so a larger count must be refused here.
  if (count > NQV_SceneHandle::kMaxPlaces) return Fail(why, "more than 10 battle places");
  entry.places.resize(count);
  for (SceneBattlePlace& place : entry.places) {
    if (!in.Has(kPlaceFixedBytes)) return Fail(why, "a battle place is cut short");
    place.anchorX = in.I16();
    place.anchorY = in.I16();
    place.secondX = in.I16();
    place.secondY = in.I16();
    place.side = in.U8();
    if (place.side > NQV_SceneHandle::kMaxPlaceSide) return Fail(why, "a battle place too large");
    // Widened before multiplying: the largest side, 251, gives 63001 cells and 252004 bytes. A
    // side of 0 is valid and leaves the place without cells.
    const size_t cells = size_t(place.side) * place.side;
    const char* p = in.Take(cells * 4);
    if (p == nullptr && cells != 0) return Fail(why, "a battle place's cells are cut short");
    place.cells.resize(cells);
    for (size_t i = 0; i < cells; ++i)
      std::copy_n(p + 4 * i, 4, reinterpret_cast<char*>(place.cells[i].data()));
  }
  return true;
}

bool IsGroundName(std::string_view name) {
  return !name.empty() && name.front() == 'g';
}

}  // namespace

std::optional<int32_t> SceneNumber(std::string_view name) {
  // The largest 32-bit value, 2147483647, has ten digits, so a longer name is turned away even
  // when it only carries leading zeros.
  if (name.size() > 10) return std::nullopt;
  return DecimalName(name);
}

std::optional<SceneEntry> ParseSceneEntry(std::string_view bytes, std::string& why) {
  SceneEntryCursor in(bytes);
  SceneEntry entry;
  if (!in.Has(kSceneHeaderBytes)) {
    why = "the header is cut short";
    return std::nullopt;
  }
  entry.groundName = in.Text();
  entry.mapWidth = in.U16();
  entry.mapHeight = in.U16();
  entry.rows = in.U16();
  entry.columns = in.U16();
  // Checked before any grid data is read: the grid has 350 cells to a row and 350 rows, and
  // ExpandWalkBits writes into it without bounds checks.
  if (entry.rows > NQV_SceneHandle::kMaxRows || entry.columns > NQV_SceneHandle::kMaxColumns) {
    why = "the walk grid is larger than 350 rows or 343 columns";
    return std::nullopt;
  }
  // One byte more than columns / 8 is stored per row, even when the columns divide evenly: 16
  // columns take 3 bytes, 343 take 43.
  const size_t bitBytes = size_t(entry.rows) * (entry.columns / 8 + 1);
  const char* bits = in.Take(bitBytes);
  if (bits == nullptr && bitBytes != 0) {
    why = "the walk bits are cut short";
    return std::nullopt;
  }
  entry.walkBits.assign(bits, bits + bitBytes);
  std::array<uint16_t, 4> counts{};
  for (uint16_t& c : counts) c = in.U16();
  // One test covers all four counts, since the cursor stays short after the first failed read.
  if (in.Short()) {
    why = "the element counts are cut short";
    return std::nullopt;
  }
  if (std::any_of(counts.begin(), counts.end(),
                  [](uint16_t c) { return c > NQV_SceneHandle::kLayerSlots; })) {
    why = "more than 200 elements in a layer";
    return std::nullopt;
  }
  if (!ReadElements(in, entry, counts, why) || !ReadPlaces(in, entry, why)) return std::nullopt;
  return entry;
}

NQV_SceneHandle::NQV_SceneHandle()
    : ground_(std::make_unique<TGroundHandle>()), grid_(size_t(kGridSide) * kGridSide, 0) {
  // Adds the archive to the list when it opens and returns a plain pointer to it. The list owns
  // the archive through a unique_ptr, so the pointer stays valid while the list grows.
  const auto open = [](std::vector<std::unique_ptr<Twb_MrgFile>>& archives,
                       const std::string& name) {
    auto archive = OpenOptionalArchive(name);
    if (!archive) return static_cast<Twb_MrgFile*>(nullptr);
    archives.push_back(std::move(archive));
    return archives.back().get();
  };
  // The order of opening is the order of searching, so the higher numbers come first here and for
  // the scene archives below.
  for (int32_t n = 12; n >= 2; --n)
    open(elementArchives_, "pic\\Scene" + std::to_string(n) + ".mrg");
  scenePictures_ = open(elementArchives_, "pic\\ScenePic.mrg");
  open(sceneArchives_, "dat\\WSG99.dat");
  for (int32_t n = 11; n >= 2; --n) open(sceneArchives_, "dat\\WSG" + std::to_string(n) + ".dat");
  open(sceneArchives_, "dat\\WSG.dat");
}

NQV_SceneHandle::~NQV_SceneHandle() = default;

namespace {

// Maps 10804 .. 10852 rain while the own role carries item 60547; leaving them gives the
// player's own weather switch back.
void SetSceneWeatherOfMap() {
  if (BattleRunning() || !SceneCtrl) return;
  Twb_SceneCtrl& scene = *SceneCtrl;
  const Twb_Man* own = GetOwnMan();
  const uint16_t map = own ? own->map : scene.mapNumber;
  if (map >= 10804 && map <= 10852 && wb_Role1 && wb_Role1->HasItem(60547, 0, 1)) {
    // Keeps the player's switch as 1 for on and 2 for off, so that 0 can mean that nothing is
    // kept. While it is not 0, Twb_SceneCtrl::ChangeWeather leaves the weather alone.
    scene.battleWeatherState = scene.weatherOn ? 1 : 2;
    if (!SceneWeather) SceneWeather.Create();
    scene.weatherOn = 1;
    SceneWeather->SetWeather(1, 3);
  } else if (scene.battleWeatherState != 0) {
    scene.weatherOn = scene.battleWeatherState == 1 ? 1 : 0;
    UpdateSceneWeather(map);
    scene.battleWeatherState = 0;
  }
}

// Battle ground 11314 and 11311 trade places except in the battles of kind 3 on maps 5609 ..
// 5708.
std::string ResolveSceneName(std::string_view name) {
  if (IsGroundName(name)) {
    const bool keep = BattleRunning() && Reach<BattlePort>().BattleKind() == 3 &&
                      Reach<BattlePort>().BattleMap() >= 5609 &&
                      Reach<BattlePort>().BattleMap() <= 5708;
    if (!keep && name == "g11314") return "g11311";
    if (!keep && name == "g11311") return "g11314";
    return std::string(name);
  }
  // Going through the number drops leading zeros, so "0105" and "105" resolve alike. The empty
  // result for a name that is no number is what LoadScene reports as an error.
  std::optional<int32_t> number = SceneNumber(name);
  if (!number) return {};
  NQV_SceneHandle::MapAlias(*number);
  return std::to_string(*number);
}

}  // namespace

bool NQV_SceneHandle::LoadScene(std::string_view name) {
  const std::string resolved = ResolveSceneName(name);
  if (resolved.empty()) {
    WriteErrorLog("LoadScene: the scene name \"" + std::string(name) + "\" is no number");
    return false;
  }
  // The weather and the gate flags come before the same-name return, so they are brought up to
  // date even when nothing is read.
  SetSceneWeatherOfMap();
  if (GateFlags) GateFlags->Clear();
  // The stored name is padded, so scenes below 1000 are read again every time.
  if (resolved == sceneName) return true;
  ResetElements();
  std::string padded = resolved;
  // Map numbers are stored with at least four digits: "105" is looked up as "0105", while "23001"
  // and ground names stay as they are.
  if (padded.size() < 4 && !IsGroundName(padded)) padded.insert(0, 4 - padded.size(), '0');
  // The first archive that holds the name decides. If its entry is refused, the load fails without
  // trying the archives after it.
  for (const auto& archive : sceneArchives_) {
    const int index = archive->IndexOf(padded);
    if (index < 0) continue;
    const int size = archive->Size(index);
    std::string bytes(size_t(std::max(size, 0)), '\0');
    // A failed or partial read leaves no bytes, so the parser refuses the entry at its header and
    // the error is logged below.
    if (size > 0 && archive->ReadAt(index, bytes.data(), size, 0) != size) bytes.clear();
    ++readCount;
    std::string why;
    std::optional<SceneEntry> entry = ParseSceneEntry(bytes, why);
    if (!entry) {
      WriteErrorLog("LoadScene: the scene entry " + padded + " of " + archive->FileName +
                    " is refused: " + why);
      return false;
    }
    Apply(*entry, padded);
    return true;
  }
  return false;
}

void NQV_SceneHandle::Apply(SceneEntry& entry, const std::string& name) {
  sceneName = name;
  groundName = entry.groundName;
  mapWidth = entry.mapWidth;
  mapHeight = entry.mapHeight;
  rows = entry.rows;
  columns = entry.columns;
  ExpandWalkBits(entry);
  for (size_t layer = 0; layer < 4; ++layer) {
    layerCounts_[layer] = int32_t(entry.layers[layer].size());
    for (size_t i = 0; i < entry.layers[layer].size(); ++i) {
      TElmHandle& element = elements_[layer][i];
      element.Fill(entry.layers[layer][i]);
      LoadElementPicture(element, element.pictureName);
    }
  }
  // Has to run before the new count and cells are set, because it zeroes placeCount and overwrites
  // the cells of every place.
  ResetBattlePlaces();
  placeCount = int32_t(entry.places.size());
  for (size_t i = 0; i < entry.places.size(); ++i) {
    SceneBattlePlace& place = places_[i];
    const SceneBattlePlace& read = entry.places[i];
    place.anchorX = read.anchorX;
    place.anchorY = read.anchorY;
    place.secondX = read.secondX;
    place.secondY = read.secondY;
    place.side = read.side;
    // The cell lists only grow. After a smaller place is copied in, the cells beyond side x side
    // keep the kUnreadCell value just set.
    if (place.cells.size() < read.cells.size()) place.cells.resize(read.cells.size());
    std::copy(read.cells.begin(), read.cells.end(), place.cells.begin());
  }
  ground_->SetGround(groundName);
  loaded = true;
  FixUpElements();
}

void NQV_SceneHandle::ExpandWalkBits(const SceneEntry& entry) {
  // Must match the row size used in ParseSceneEntry. The lowest bit of a byte is its first column,
  // so column 10 is bit 2 of byte 1 in its row.
  const size_t rowBytes = size_t(entry.columns) / 8 + 1;
  for (int32_t r = 0; r < entry.rows; ++r)
    for (int32_t c = 0; c < entry.columns; ++c)
      Cell(r, c) = (uint8_t(entry.walkBits[size_t(r) * rowBytes + size_t(c) / 8]) >> (c % 8)) & 1;
}

void NQV_SceneHandle::ResetBattlePlaces() {
  placeCount = 0;
  for (SceneBattlePlace& place : places_) {
    place.anchorX = place.anchorY = place.secondX = place.secondY = 0;
    std::fill(place.cells.begin(), place.cells.end(), SceneBattlePlace::kUnreadCell);
  }
}

void NQV_SceneHandle::FixUpElements() {
  // Goes by the ground's name, not the scene's, so scenes that share a numbered ground get the
  // same corrections. Grounds named "g..." have none.
  const std::optional<int32_t> ground =
      IsGroundName(groundName) ? std::nullopt : SceneNumber(groundName);
  if (!ground) return;
  const int32_t g = *ground;
  const bool home = (g >= 21000 && g <= 21009) || (g >= 22000 && g <= 22006);
  if (!(g >= 9900 && g <= 9904) && !home) return;
  for (int32_t layer = 2; layer <= 5; ++layer) {
    for (int32_t i = 0; i < LayerCount(layer); ++i) {
      TElmHandle& e = Element(layer, i);
      if (home) {
        if (e.pictureName == "2100008") {
          e.x = uint16_t(e.x - 60);
          e.y = uint16_t(e.y + 20);
        } else if (e.pictureName == "2100602") {
          e.x = uint16_t(e.x + 7);
          e.y = uint16_t(e.y + 2);
        }
        continue;
      }
      if (g == 9900 && e.pictureName == "990009") e.y = uint16_t(e.y - 20);
      e.partHeight = e.frameHeight;
      // Pictures starting with "9901" get a quarter of the frame height, except 990107 with half:
      // a frame height of 200 gives 50, or 100 for 990107.
      if (e.pictureName.compare(0, 4, "9901") == 0)
        e.partHeight = e.pictureName == "990107" ? e.partHeight / 2 : e.partHeight / 4;
    }
  }
}

bool NQV_SceneHandle::IsBlocked(int32_t row, int32_t column) const {
  // Tests the scene's own size, not the grid's, so cells left over from a larger scene are not
  // seen. Before the first load rows and columns are 0, which makes every cell blocked although
  // the grid holds zeros.
  if (row < 0 || column < 0 || row >= rows || column >= columns) return true;
  return grid_[size_t(row) * kGridSide + size_t(column)] == 1;
}

void NQV_SceneHandle::FindFreeSpot(int32_t& x, int32_t& y) const {
  if (x >= mapWidth - 1 || x < 0) x = 200;
  if (y >= mapHeight - 1 || y < 0) y = 200;
  if (!IsBlocked(y / kCell, x / kCell)) return;
  const int32_t x0 = x, y0 = y;
  int32_t cx = x0, cy = y0, k = -1;
  // The probe walks rings outwards; from ring k on every probed point lies at least 40 k pixels
  // from the start along one axis, so once that distance leaves the grid on every side no
  // later point can be free and the start is kept.
  const int32_t gridWidth = columns * kCell, gridHeight = rows * kCell;
  const auto offGrid = [&](int32_t d) {
    // Division truncates towards zero, so -19 / 20 still counts as cell 0 and only -20 and below
    // is off the grid.
    return x0 - d <= -kCell && y0 - d <= -kCell && x0 + d >= gridWidth && y0 + d >= gridHeight;
  };
  // Each step changes one coordinate and keeps the other, so the order of the cases matters. The
  // first ring probes the offsets (-20, 0), (-20, -20), (20, -20), (40, -20), (40, 20), (40, 40),
  // (-20, 40) and (-40, 40).
  for (int32_t s = 0;; ++s) {
    switch (s % 8) {
      case 0:
        cx = x0 - 20;
        ++k;
        if (k >= 1 && offGrid(40 * k)) return;
        break;
      case 1:
        cy = y0 - 20 * (2 * k + 1);
        break;
      case 2:
        cx = x0 + 20 * (2 * k + 1);
        break;
      case 3:
        cx = x0 + 20 * (2 * k + 2);
        break;
      case 4:
        cy = y0 + 20 * (2 * k + 1);
        break;
      case 5:
        cy = y0 + 20 * (2 * k + 2);
        break;
      case 6:
        cx = x0 - 20 * (2 * k + 1);
        break;
      default:
        cx = x0 - 20 * (2 * k + 2);
        break;
    }
    if (!IsBlocked(cy / kCell, cx / kCell)) {
      x = cx;
      y = cy;
      return;
    }
  }
}

int32_t NQV_SceneHandle::NearestBattlePlace(int32_t x, int32_t y) const {
  // Distance is the sum of both axis differences to the anchor. A place more than 100000 away is
  // not taken, and the result then stays 0.
  int32_t best = 100000, result = 0;
  for (int32_t i = 0; i < placeCount; ++i) {
    const int32_t d =
        std::abs(x - places_[size_t(i)].anchorX) + std::abs(y - places_[size_t(i)].anchorY);
    if (d <= best) {
      best = d;
      result = i;
    }
  }
  return result;
}

void NQV_SceneHandle::BlockFootprint(uint16_t pictureId, uint16_t x, uint16_t y) {
  if (pictureId < 41378 || pictureId > 41390) return;
  // The position's cell is in the top row and the shape extends down from it. At (400, 200) that
  // is row 10, column 20: row 10 is blocked from column 14 to 25, and row 17 from 19 to 20.
  const int32_t r0 = y / kCell, c0 = x / kCell;
  for (int32_t i = 0; i < 8; ++i) {
    for (int32_t j = kFootprintFrom[i]; j <= kFootprintTo[i]; ++j) {
      const int32_t r = r0 + i, c = c0 + j;
      // Clipped on both axes, because a column outside the grid would land in a neighbouring row
      // of the flat array.
      if (r >= 0 && c >= 0 && r < kGridSide && c < kGridSide) Cell(r, c) = 1;
    }
  }
}
