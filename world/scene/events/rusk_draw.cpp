/*
 * Prepares what the map drawing works from: archives, work pictures, ground sheets, the map itself
 * and its sea block bits. The constructor opens the map and sea archives once and keeps them for
 * later loads. LoadMap then reads the sea bits, resolves the name of the shared map data, picks
 * the sheets for it, resets the view and unpacks the entry into the map. A map that cannot be read
 * is left cleared instead of stopping the program.
 */
#include "world/scene/events/rusk_draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/lzss.h"
#include "base/shared_random.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/events/battle_ground.h"
#include "world/scene/safe_points.h"

namespace {

// Upper bound of an unpacked map, summed from the map's own limits; ReadMapEntry falls back on it
// as the buffer size.
constexpr int32_t kLargestMapEntry = 6 + NormalMap::kMaxColumns * NormalMap::kMaxRows * 5 +
                                     4 * (4 + 12 * NormalMap::kMaxObjects) + 8 +
                                     NormalMap::kWalkBytes;

// The names of the work pictures 0 to 13 (object archive) and 18 to 45 (work archive).
constexpr const char* kWorkPictureNames[14] = {"DropStone", "farm1", "farm2", "farm3", "farm4",
                                               "farm5",     "fruit", "Mayn",  "My",    "Rice",
                                               "Vigitable", "Ma",    "KTree", "KSTree"};

int32_t Number(const std::string& name) {
  // A name that does not begin with a number gives 0, which lies in none of the ranges tested
  // below.
  return std::atoi(name.c_str());
}

bool Between(int32_t n, int32_t first, int32_t last) {
  return n >= first && n <= last;
}

// The entry of the map data that a map shows: maps that share their ground with another.
std::string MapDataName(std::string n) {
  for (const char* twin : {"9853", "9854", "9855", "9856"})
    if (n == twin) n = "9120";
  if (n == "9140" || n == "9141") n = "9122";
  if (n == "6457") n = "1000";
  if (n == "8201") n = "9501";
  if (n == "9302") n = "9103";
  if (n == "9301") n = "9104";
  // Tests the prefix, not a number range, so 9507 becomes 9501. It runs last, and 9501 itself
  // comes out unchanged.
  if (n.rfind("95", 0) == 0) n = "9501";
  return n;
}

bool CoastChangesWithTime(const std::string& n) {
  const int32_t v = Number(n);
  // LoadMap passes the name of the map data: 9853 arrives as 9120 and is caught by the range, not
  // by the 98 prefix.
  return n.rfind("98", 0) == 0 || Between(v, 9119, 9120) || Between(v, 9220, 9223) ||
         Between(v, 9136, 9137) || Between(v, 9314, 9316);
}

bool FlowingMap(const std::string& n) {
  const int32_t v = Number(n);
  return Between(v, 9130, 9134) || v == 9306 || Between(v, 9311, 9313);
}

// Loads a picture of the map drawing; false when the archive does not hold it.
bool LoadSheet(Twb_Mem8bit& sheet, Twb_MrgFile* archive, const std::string& name) {
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry < 0) return false;
  archive->Seek(entry, 0);
  sheet.LoadFromMrg(*archive, entry);
  return true;
}

// A sheet with black as its transparent colour; a missing one is named in `missing`.
std::unique_ptr<Twb_Mem8bit> KeyedSheet(Twb_MrgFile* archive, const std::string& name,
                                        std::string& missing) {
  auto sheet = std::make_unique<Twb_Mem8bit>();
  // The sheet is returned even when its picture is missing, so the caller holds an object and not
  // a null pointer.
  if (!LoadSheet(*sheet, archive, name)) missing += " " + name;
  sheet->SetKeyFlag(1);
  sheet->SetColorKey(0);
  return sheet;
}

}  // namespace

TRusk_Draw::TRusk_Draw()
    : seaArchive1_(OpenOptionalArchive("dat\\SeaBK1.mrg")),
      seaArchive_(OpenOptionalArchive("dat\\SeaBK.mrg")) {
  // ReadMapEntry searches in this order, so a map held by several archives comes from the one with
  // the highest number.
  for (int32_t n = 15; n >= 5; --n) {
    const std::string name = "pic\\MapMrg" + std::to_string(n) + ".mrg";
    if (auto archive = OpenOptionalArchive(name)) mapArchives_.push_back(std::move(archive));
  }
  objectDefs.Load();
  std::string missing;
  if (!LoadSheet(cells.Mask, objectPictures.Archive("pic\\Rusk_Com5.mrg"), "Mask3"))
    missing = " Mask3";
  Twb_MrgFile* common = objectPictures.Archive("pic\\Rusk_Com.mrg");
  for (int32_t i = 0; i < 14; ++i)
    workPictures[size_t(i)] = KeyedSheet(common, kWorkPictureNames[i], missing);
  Twb_MrgFile work("pic\\workpic2.mrg");
  // Three runs of names: 18 to 21 give 44218 to 44221, 22 to 24 give 55001 to 55003, and 25 to 45
  // give 55028 to 55048.
  const auto workName = [](int32_t i) {
    if (i < 22) return std::to_string(44218 + i - 18);
    if (i < 25) return std::to_string(55001 + i - 22);
    return std::to_string(55028 + i - 25);
  };
  // Indices 14 to 17 are filled by neither loop.
  for (int32_t i = 18; i <= 45; ++i)
    workPictures[size_t(i)] = KeyedSheet(&work, workName(i), missing);
  if (!missing.empty()) WriteErrorLog("map pictures missing:" + missing);
  // Makes the coast and cliff sheets exist before the first LoadMap.
  LoadSheets("");
}

void TRusk_Draw::LoadSheets(const std::string& name) {
  // The two flags choose the archive and picture below and stay set, so they tell which kind of
  // sheet is loaded.
  coastByTime = CoastChangesWithTime(name);
  flowing = FlowingMap(name);
  std::string missing;
  coastSheet = coastByTime
                   ? KeyedSheet(objectPictures.Archive("pic\\Rusk_Com4.mrg"), "Coast2", missing)
                   : KeyedSheet(objectPictures.Archive("pic\\Rusk_Com.mrg"), "Coast", missing);
  cliffSheet = flowing
                   ? KeyedSheet(objectPictures.Archive("pic\\Rusk_Com5.mrg"), "MazRoad", missing)
                   : KeyedSheet(objectPictures.Archive("pic\\Rusk_Com.mrg"), "Mt1", missing);
  if (!missing.empty()) WriteErrorLog("map pictures missing:" + missing);
}

void TRusk_Draw::LoadMap(const std::string& requested) {
  const std::string name = requested == "9115" ? "9114" : requested;
  // Looked up by the map's own name, before MapDataName: 9853 shows the ground of 9120 but takes
  // its own sea entry. 9115 has already become 9114 for both.
  LoadSeaBlockMap(name);
  mapName = MapDataName(name);
  LoadSheets(mapName);
  ResetView();
  std::string unpacked;
  // Read runs only on an unpacked entry; if either step fails, the map is cleared so that it is
  // not left half filled.
  if (!ReadMapEntry(mapName, unpacked) || !map.Read(unpacked, mapName)) map.Clear();
  scrollX = scrollY = 0;
  LoadTextures();
  // These corrections must follow the read, which supplies the walk bits. They go by the data
  // name, so 6457 gets those of 1000.
  if (mapName == "2000") {
    map.SetWalkBit(8501, 5572, false);
    map.SetWalkBit(8836, 5751, false);
  } else if (mapName == "1000") {
    map.SetWalkBit(9624, 2011, false);
    map.SetWalkBit(9305, 2200, false);
  }
}

bool TRusk_Draw::ReadMapEntry(const std::string& name, std::string& unpacked) {
  for (const auto& archive : mapArchives_) {
    const int entry = archive->IndexOf(name);
    // The first archive holding the name decides; a read error there ends the search without
    // trying the others.
    if (entry < 0) continue;
    std::string packed(size_t(std::max(archive->Size(entry), 0)), '\0');
    try {
      archive->ReadAt(entry, packed.data(), int(packed.size()), 0);
    } catch (const StreamError&) {
      WriteErrorLog("the map " + name + " cannot be read from " + archive->FileName);
      return false;
    }
    const int32_t announced = LzssOriginalLength(int32_t(packed.size()), packed.data());
    // An announced length that is not positive, or reaches the bound, is not used for the
    // allocation; the buffer then takes the largest size.
    unpacked.assign(
        size_t(announced > 0 && announced < kLargestMapEntry ? announced : kLargestMapEntry), '\0');
    const int32_t length = LzssDecode(int32_t(packed.size()), packed.data(), unpacked.data(),
                                      int32_t(unpacked.size()));
    unpacked.resize(size_t(length));
    // A length mismatch is only shown; the decoded bytes still go to the caller, where map.Read
    // may refuse them.
    if (length != announced) platform::ShowMessageBox("express error");
    return true;
  }
  WriteErrorLog("the map " + name + " is in no map archive; it is left empty");
  return false;
}

void TRusk_Draw::ResetView() {
  // FloorMod keeps the remainder from going negative when the view starts left of or above the
  // map. The 2 added cells make up for the division rounding down and for the cell cut by the near
  // edge.
  view.visibleColumns =
      (800 - FloorMod(view.viewX, NormalMap::kCellSize)) / NormalMap::kCellSize + 2;
  view.visibleRows = (512 - FloorMod(view.viewY, NormalMap::kCellSize)) / NormalMap::kCellSize + 2;
  viewReset = true;
  tick = 0;
  for (size_t i = 0; i < animationSpeed.size(); ++i) {
    animationSpeed[i] = uint8_t(SharedRandom(8));
    animationPhase[i] = uint8_t(SharedRandom(8));
  }
  objectPictures.Clear();
}

void TRusk_Draw::LoadSeaBlockMap(const std::string& name) {
  // Cleared first, so a map without a sea entry does not keep the bits of the previous one.
  std::fill(map.seaBlockBits.begin(), map.seaBlockBits.end(), 0);
  if (name == "9857") {
    LoadSpecialBlockMap();
    return;
  }
  for (Twb_MrgFile* archive : {seaArchive1_.get(), seaArchive_.get()}) {
    if (!archive) continue;
    const int entry = archive->IndexOf(name);
    if (entry < 0) continue;
    try {
      // Cut to kSeaBytes; a shorter entry leaves the rest at 0.
      archive->ReadAt(entry, map.seaBlockBits.data(),
                      std::min(archive->Size(entry), NormalMap::kSeaBytes), 0);
    } catch (const StreamError&) {
      // A failed read may have filled part of the bits, so they are cleared again.
      std::fill(map.seaBlockBits.begin(), map.seaBlockBits.end(), 0);
      WriteErrorLog("the sea block map " + name + " cannot be read from " + archive->FileName);
    }
    // The first archive with the entry ends the search, even after a failed read.
    return;
  }
}

void TRusk_Draw::LoadSpecialBlockMap() {
  std::string bits;
  platform::ReadWholeFile(DataRoot + "dat\\9857.sbk", bits);
  std::fill(map.seaBlockBits.begin(), map.seaBlockBits.end(), 0);
  // Copies no more than the array holds, and a short file leaves the rest at 0.
  std::memcpy(map.seaBlockBits.data(), bits.data(),
              std::min<size_t>(bits.size(), map.seaBlockBits.size()));
  // Clears whole elements, 8736 and 9216 to 9219, not single bits. It has to follow the copy,
  // which would overwrite them.
  map.seaBlockBits[8736] = 0;
  std::fill_n(map.seaBlockBits.begin() + 9216, 4, 0);
}

void TRusk_Draw::ComputeBattleGround(int32_t pixelX, int32_t pixelY, int32_t kind) {
  // The code is taken from the map as it is now, so it must be computed again after another map is
  // loaded.
  battleGround = BattleGroundCode(map, pixelX, pixelY, kind);
}

void TRusk_Draw::RelocateToSafePoint(int32_t mapNumber, int32_t& x, int32_t& y) const {
  int32_t safeX = 0, safeY = 0;
  // Without a safe point x and y stay as they were; the result goes to separate variables because
  // both are also the search's input.
  if (!SafePointFor(mapNumber, x, y, safeX, safeY)) return;
  x = safeX;
  y = safeY;
}
