// The tables of a scripted battle's map from the "rol" archives, each entry named by the map
// number. A missing archive or entry leaves its table as it is (zero in a fresh state).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_files.h"
#include "battle/stage/battle_screen.h"
#include "gfx/wb_file.h"
#include "world/scene/scene_handle.h"

namespace {

// The callback below indexes Placements with the record number unchecked, so that table needs at
// least this many rows; records past the limit are not read.
constexpr int32_t kPlacementsRead = 250;
constexpr int32_t kTalkLinesRead = 64;
// Placements beyond these rows and columns stay in the table and mark no cell.
constexpr uint8_t kPlacementCells = 151;
constexpr int32_t kAreas = 10;
// A scene entry is 12 bytes: the name's length in byte 0, the name in bytes 1 to 10, the battle
// area in byte 11.
constexpr size_t kSceneEntry = 12, kSceneNameField = 10;

// Low byte first, whatever the host's byte order or the alignment of p: bytes 0x34 0x12 give
// 0x1234.
uint16_t U16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
  return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16;
}

// Hands each whole record of the map's entry, up to the limit, to take(index, bytes); take
// answers false to stop. Answers the records read, -1 without the archive or entry.
template <size_t N, typename Take>
int32_t ReadRecords(const std::string& archiveName, const std::string& mapFile, int32_t limit,
                    Take take) {
  // A missing archive or entry answers -1 and an entry too short for one record answers 0, which
  // LoadMapScene tells apart.
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive(archiveName);
  if (!archive) return -1;
  const int entry = archive->IndexOf(MapEntryName(mapFile));
  if (entry < 0) return -1;
  // The division drops a trailing partial record: a 20-byte entry of 8-byte records counts 2, and
  // the last 4 bytes are ignored.
  const int32_t count = std::min(int32_t(archive->Size(entry) / int(N)), limit);
  archive->Seek(entry, 0);
  int32_t i = 0;
  for (std::array<uint8_t, N> bytes{}; i < count; ++i) {
    if (archive->ReadNext(entry, bytes.data(), int(N)) != int(N)) break;
    // The record that stops the loop has already been taken, so it is counted too.
    if (!take(i, bytes.data())) return i + 1;
  }
  return i;
}

}  // namespace

// Keeps what lies between the last backslash and the next dot: "map\\17001.map" gives "17001". The
// dot is searched from there on, so one in a folder name does not cut the result; without a dot
// the rest is kept.
std::string MapEntryName(const std::string& mapFile) {
  const size_t slash = mapFile.rfind('\\');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = mapFile.find('.', from);
  return mapFile.substr(from, (dot == std::string::npos ? mapFile.size() : dot) - from);
}

void TLUMEK::LoadMapTables(const std::string& mapFile) {
  LoadMapPlacements(mapFile);
  LoadMapTalk(mapFile);
  LoadMapScene(mapFile);
  LoadMapBehaviour(mapFile);
  // The limit flag is the first camp rule's byte 17 (LimitFlag), with or without an entry.
  LoadBattleLimits(mapFile);
}

void TLUMEK::LoadMapPlacements(const std::string& mapFile) {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  ReadRecords<8>(DataFolder + "rol\\Rol.mrg", mapFile, kPlacementsRead,
                 [&state](int32_t i, const uint8_t* p) {
                   // Stored before its kind is tested, so the kind-0 record that ends the list
                   // also lands in the table.
                   MapPlacement& placed = state.Placements[size_t(i)];
                   placed = MapPlacement{p[0], p[1], U16(p + 2), p[4], {p[5], p[6], p[7]}};
                   // Cells take rows and columns 0 to 150. When two records name the same cell,
                   // the later one's kind and camp stay.
                   if (placed.Row < kPlacementCells && placed.Column < kPlacementCells) {
                     CellRecord& cell = state.CellRecordAt(placed.Row, placed.Column);
                     cell.PlacedKind = placed.NpcKind;
                     cell.PlacedCamp = placed.Camp;
                   }
                   return placed.NpcKind != 0;
                 });
}

void TLUMEK::LoadMapTalk(const std::string& mapFile) {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  ReadRecords<8>(DataFolder + "rol\\Tlk.mrg", mapFile, kTalkLinesRead,
                 [&state](int32_t i, const uint8_t* p) {
                   state.TalkLines[size_t(i)] = TalkLine{U16(p), U32(p + 2), {p[6], p[7]}};
                   return true;
                 });
}

void TLUMEK::LoadMapBehaviour(const std::string& mapFile) {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  // The limit is the table's own size and the record size is the profile's, so the raw copy stays
  // inside the table.
  ReadRecords<sizeof(AiProfile)>(
      DataFolder + "rol\\Beh.mrg", mapFile, int32_t(state.AiProfiles.size()),
      [&state](int32_t i, const uint8_t* p) {
        std::copy_n(p, sizeof(AiProfile), state.AiProfiles[size_t(i)].data());
        return true;
      });
}

// False means there is no battle state or the map's entry could not be used; a map without an
// entry answers true and keeps the field it has.
bool TLUMEK::LoadMapScene(const std::string& mapFile) {
  if (!BattleState) return false;
  std::array<uint8_t, kSceneEntry> entry{};
  const int32_t read = ReadRecords<kSceneEntry>(DataFolder + "rol\\Sce.mrg", mapFile, 1,
                                                [&entry](int32_t, const uint8_t* p) {
                                                  std::copy_n(p, kSceneEntry, entry.data());
                                                  return true;
                                                });
  if (read < 0) return true;
  const std::string where = "The scene entry of " + MapEntryName(mapFile);
  // Each rejected entry goes through here, so that no cells of an earlier field stay in use beside
  // a scene that was refused.
  auto noField = [this, &where](const std::string& why) {
    WriteClientLog(where + " " + why + ": the field has no cells");
    ClearBattleField(*BattleState);
    return false;
  };
  if (read == 0) return noField("is shorter than 12 bytes");
  // The clamp keeps the name out of the area byte: a length byte of 200 still reads 10 characters.
  const size_t length = std::min<size_t>(entry[0], kSceneNameField);
  const std::string scene(reinterpret_cast<const char*>(entry.data() + 1), length);
  AreaIndex = entry[11];
  if (AreaIndex >= kAreas) return noField("names battle area " + std::to_string(AreaIndex));
  if (!SceneHandle || !SceneHandle->LoadScene(scene))
    return noField("names the scene \"" + scene + "\", which does not load");
  // placeCount belongs to the scene just loaded, so this test has to follow LoadScene; the earlier
  // one against kAreas needs no scene.
  if (AreaIndex >= SceneHandle->placeCount)
    return noField("names battle area " + std::to_string(AreaIndex) + ", which the scene lacks");
  return TakeBattleArea(*BattleState, SceneHandle->Place(AreaIndex));
}
