// The skill shows' side of the skill data manager: the cache of loaded shows (a key per show and
// user, a handle per key), the speed entries and the current fighter that pace a fighter's
// shows. A caller asks StartKFShow for a show id and draws the slot it gets every frame until
// the show reports its end; the end of a battle empties the cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/errors.h"
#include "world/skills/kf_handle.h"

class KFShowState;
class NQV_KFManager;

// A fighter's attribute value the server sends for the pace of its shows.
struct SpeedEntry {
  int32_t fighterId = 0;
  uint16_t attribute = 0;
  uint16_t value = 0;
};

// One cached show: the id as asked, who plays it (0 on the map; in battle the fighter's slot,
// + 1000 or + 2000 for its second and third show) and the owner number the caller passed, with
// the kind byte of the loaded script.
struct ShowKey {
  int32_t id = -1;  // -1: free
  int32_t user = 0;
  int32_t kind = -1;  // -1: none
  int32_t spare = 0;
  int32_t owner = 0;
};

class KFShowList {
 public:
  static constexpr size_t kMaxSpeedEntries = 255;
  static constexpr int32_t kKeys = 2000;
  // While no more keys than this are held, a key matches by id, user and owner; past it by id.
  static constexpr int32_t kExactKeys = 250;

  // RangeError once the list holds 255 entries.
  void AddSpeedEntry(const SpeedEntry& entry) {
    if (SpeedEntries.size() >= kMaxSpeedEntries) throw RangeError("speed entry list is full");
    SpeedEntries.push_back(entry);
  }

  // The manager's creation, after its tables: opens the show and picture archives (the shared
  // show state, freed with this list unless a newer list has made its own) and empties the
  // cache.
  void OpenShows();

  // The slot of the show's handle, loaded on first use, and its kind as the caller stages it
  // (written into `kind`; a key kind without a staging kind leaves it). The slot stays valid
  // until the next reset; -1 while the archives are not open.
  int32_t StartKFShow(int32_t id, int32_t& kind, int32_t user, int32_t owner);
  // One frame of the slot's show, additive or colour-keyed: true once it has ended, the handle
  // then rewound for its next use. A slot not issued since the last reset draws nothing and
  // answers true.
  bool DrawShow(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY, int32_t slot);
  bool DrawShowPlain(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY,
                     int32_t slot, int32_t flag);
  // Forgets and frees every cached show and empties the shared picture cache.
  void ResetShows();
  // The show speed factor for the fighter's show: by the value of its first speed entry of
  // attribute 3004 while it is the current fighter; 10 otherwise.
  void SetSpeedFromFighter(int32_t fighterId);
  // The show whose archive entry is played for the id.
  static int32_t ShowAlias(int32_t id);
  // The kind some arts are staged with instead of their script's.
  int32_t AdjustShowKind(int32_t id, int32_t kind) const;

  std::vector<SpeedEntry> SpeedEntries;
  int32_t CurrentFighterId = 0;  // set by the battle stage before a fighter's show
  std::array<ShowKey, kKeys + 1> Keys{};
  int32_t FillPosition = 0;  // where the next new key goes
  // Handle i belongs to key i.
  std::vector<std::unique_ptr<NQV_KFHandle>> Handles;

 protected:
  // Only the skill data manager is a show list: the show side reads the data side's lookups.
  KFShowList();
  ~KFShowList();
  KFShowList(const KFShowList&) = delete;
  KFShowList& operator=(const KFShowList&) = delete;

 private:
  // The index of the key that matches, else -1 after writing a new key.
  int32_t FindShowKey(int32_t id, int32_t user, int32_t owner);
  // Loads the show from the first of the archives 10 .. 1 that holds its entry, or the first
  // entry of archive 1; answers the archive number.
  int32_t LoadArchivedShow(int32_t id);
  // Builds the show of a self-created art's move from the art's four lights.
  void BuildSelfMadeShow(int32_t id, int32_t owner);
  const NQV_KFManager& Data() const;

  KFShowState* openedState_ = nullptr;  // the shared state this list made, freed with it
};
