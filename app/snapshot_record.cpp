#include "app/snapshot_record.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/display_text.h"
#include "base/file_log.h"
#include "base/msg_helpers.h"
#include "base/shared_random.h"
#include "gfx/simplified_chinese.h"
#include "handlers/core/state_notice.h"
#include "net/commute.h"
#include "platform/files.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr size_t kTextField = 25;  // a length byte and 24 bytes
constexpr size_t kTextBytes = kTextField - 1;
constexpr int32_t kSaltRange = 30;
constexpr int32_t kAreaHalfWidth = 400, kAreaHalfHeight = 300;
constexpr int32_t kBattleScene = 2, kBattleSnapshot = 2;

// The addend and the mask of one masked field, and which salt term it adds.
enum class Salt { kNone, kPlain, kSquare };
struct Masking {
  uint32_t addend, mask;
  Salt salt;
};
constexpr Masking kSaltField{0x3A71, 0x5D2E19C4, Salt::kNone};
constexpr Masking kKindField{0x1F0B, 0x2C84E61B, Salt::kNone};
constexpr Masking kMapPlace[3] = {{0x0E57, 0x71A3C02D, Salt::kSquare},
                                  {0x2B90, 0x0C6D5F38, Salt::kPlain},
                                  {0x44C2, 0x63F1079A, Salt::kPlain}};
constexpr Masking kManPlace[3] = {{0x1D26, 0x4A0E93B7, Salt::kSquare},
                                  {0x3F85, 0x17B2D46E, Salt::kPlain},
                                  {0x0A3C, 0x58E7217F, Salt::kPlain}};
constexpr uint32_t kSimplifiedMark = 202, kTraditionalMark = 193;

uint32_t Masked(int64_t value, const Masking& masking, int32_t salt) {
  const int64_t term = masking.salt == Salt::kSquare  ? int64_t(salt) * salt
                       : masking.salt == Salt::kPlain ? salt
                                                      : 0;
  return uint32_t(value + masking.addend + term) ^ masking.mask;
}

class RecordWriter {
 public:
  explicit RecordWriter(std::string& buffer) : buffer_(buffer) {}

  void Put(size_t record, uint32_t a, uint32_t b, uint32_t c, const std::string& text) {
    char* at = buffer_.data() + record * TAL_PhCamera::kRecordSize;
    StoreLe32(at, a);
    StoreLe32(at + 4, b);
    StoreLe32(at + 8, c);
    // The text reversed; a long one keeps the first 24 bytes of its reversed form.
    const std::string reversed = ReverseText(text).substr(0, kTextBytes);
    std::fill(at + 12, at + 12 + kTextField, '\0');
    at[12] = char(reversed.size());
    reversed.copy(at + 13, reversed.size());
  }
  void PutPlace(size_t record, const Masking (&masking)[3], int32_t id, int32_t x, int32_t y,
                const std::string& name, int32_t salt) {
    Put(record, Masked(id, masking[0], salt), Masked(x, masking[1], salt),
        Masked(y, masking[2], salt), name);
  }

 private:
  std::string& buffer_;
};

std::string ShownName(const std::string& name) {
  return IsSimplifiedChinese(0) ? Big5TextToGB(name) : name;
}

// The scene's mode, the own character, the map's anchor and view, the server's time and the
// people, NPCs and fighters the snapshot may tell of.
SnapshotWorld WorldNow() {
  SnapshotWorld world;
  if (SceneCtrl) {
    world.sceneMode = SceneCtrl->sceneMode;
    world.anchorX = SceneCtrl->mapAnchorX;
    world.anchorY = SceneCtrl->mapAnchorY;
  }
  if (const Twb_Man* own = GetOwnMan()) {
    world.own = {own->Id(), own->map, own->GetX(), own->GetY(), false, own->GetPlayerName()};
  }
  if (MapCtrl) {
    world.viewLeft = MapCtrl->ViewX;
    world.viewTop = MapCtrl->ViewY;
  }
  if (ServerNotices) world.serverTimeText = ServerNotices->serverTimeText;
  if (ManManager) {
    for (int32_t i = 0; i < ManManager->UsedCount(); ++i) {
      const Twb_Man* man = ManManager->GetMan(i);
      if (!man) continue;
      world.characters.push_back({man->Id(), man->map, man->GetX(), man->GetY(),
                                  man->StatusKind() == kHiddenStatusKind, man->GetPlayerName()});
    }
  }
  if (NpcManager) {
    for (int32_t i = 0; i < NpcManager->Used; ++i) {
      const Twb_NPC* npc = NpcManager->Items[size_t(i)].get();
      if (npc) world.npcs.push_back({npc->NpcNo, npc->X, npc->Y, npc->Visible != 0, npc->Name});
    }
  }
  return world;
}

bool InArea(const SnapshotWorld& world, int32_t x, int32_t y) {
  return x >= world.own.x - kAreaHalfWidth && x < world.own.x + kAreaHalfWidth &&
         y >= world.own.y - kAreaHalfHeight && y < world.own.y + kAreaHalfHeight;
}

}  // namespace

std::string SnapshotFileName(const std::string& pictureFile) {
  const size_t folderEnd = pictureFile.find_last_of("\\/");
  const size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
  const size_t dot = pictureFile.find('.', nameStart);
  return pictureFile.substr(0, dot) + ".psf";
}

std::vector<SnapshotWorld::Man> CollectNearby(const SnapshotWorld& world) {
  std::vector<SnapshotWorld::Man> nearby;
  const auto add = [&](int32_t id, int32_t x, int32_t y, const std::string& name) {
    if (nearby.size() >= TAL_PhCamera::kNearbyLimit) return;
    nearby.push_back({id, world.own.map, x - world.viewLeft, y - world.viewTop, false, name});
  };
  for (const SnapshotWorld::Man& man : world.characters) {
    if (man.map == world.own.map && InArea(world, man.x, man.y) && man.id != world.own.id &&
        !man.hidden) {
      add(man.id, man.x, man.y, man.name);
    }
  }
  for (const SnapshotWorld::Npc& npc : world.npcs) {
    if (npc.visible && InArea(world, npc.x, npc.y)) {
      add(npc.number + TAL_PhCamera::kNpcIdBase, npc.x, npc.y, npc.name);
    }
  }
  return nearby;
}

std::string TAL_PhCamera::BuildRecord(const SnapshotWorld& world, int32_t kind, int32_t salt,
                                      const platform::LocalTime& time,
                                      const std::string& serverAddress,
                                      const std::string& localAddress) {
  const bool battle = world.sceneMode == kBattleScene && kind == kBattleSnapshot;
  const bool map = world.sceneMode == 0 || (world.sceneMode == 1 && kind == 1);
  if (!battle && !map) return {};
  std::string buffer(kRecordSize * kRecordCount, '\0');
  RecordWriter records(buffer);
  const SnapshotWorld::Man& own = world.own;
  records.Put(0, Masked(salt, kSaltField, salt), Masked(kind, kKindField, salt),
              IsSimplifiedChinese(0) ? kSimplifiedMark : kTraditionalMark, DateTimeToText(time));
  records.Put(1, 0, 0, 0, serverAddress);
  records.Put(2, 0, 0, 0, localAddress);
  records.PutPlace(3, kMapPlace, own.map, own.x + world.anchorX, own.y + world.anchorY,
                   world.serverTimeText, salt);
  records.PutPlace(4, kManPlace, own.id, own.x - world.viewLeft, own.y - world.viewTop,
                   ShownName(own.name), salt);
  size_t next = 5;
  if (battle) {
    for (const SnapshotWorld::Fighter& fighter : world.fighters) {
      if (!fighter.used || fighter.left) continue;
      if (fighter.id == own.id) {
        records.PutPlace(4, kManPlace, fighter.id, fighter.column, fighter.row,
                         ShownName(fighter.name), salt);
      } else if (next < kRecordCount) {
        records.PutPlace(next++, kManPlace, fighter.id, fighter.column, fighter.row,
                         ShownName(fighter.name), salt);
      }
    }
  } else {
    for (const SnapshotWorld::Man& man : CollectNearby(world)) {
      records.PutPlace(next++, kManPlace, man.id, man.x, man.y, ShownName(man.name), salt);
    }
  }
  return buffer;
}

bool TAL_PhCamera::WriteRecord(const std::string& pictureFile, int32_t kind,
                               const platform::LocalTime& time) {
  const std::string server = Commute ? Commute->GetServerAddress() : std::string();
  SnapshotWorld world = WorldNow();
  if (world.sceneMode == kBattleScene && kind == kBattleSnapshot) {
    world.fighters = Reach<BattlePort>().MergedFighterList();
  }
  const std::string record =
      BuildRecord(world, kind, SharedRandom(kSaltRange), time, server, GetLocalIP());
  if (platform::WriteWholeFile(SnapshotFileName(pictureFile), record)) return true;
  WriteErrorLog("TAL_PhCamera.WriteRecord: cannot write the record of " + pictureFile);
  return false;
}
