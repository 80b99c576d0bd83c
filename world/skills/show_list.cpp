// The cache of the manager's shows and the calls that start, draw and reset them.
#include "world/skills/show_list.h"

#include <cstdio>

#include "base/file_log.h"
#include "base/port.h"
#include "gfx/pic_cache.h"
#include "gfx/wb_file.h"
#include "ui/ports/battle_port.h"
#include "world/skills/kf_manager.h"
#include "world/skills/pure_show.h"
#include "world/skills/show_state.h"

namespace {

constexpr int32_t kSelfMadeShowAbove = 999999;  // 7-digit ids: a self-created art's moves
constexpr int32_t kRepeatedHitShow = 801401;    // always matched by id, user and owner
constexpr int32_t kSpeedAttribute = 3004;

// Both ends are included; every id in the range plays the entry named by alias.
struct AliasRange {
  int32_t first, last, alias;
};
constexpr AliasRange kAliases[] = {
    {110800, 110810, 110705}, {360900, 360910, 360800}, {190500, 190510, 801001},
    {382900, 382910, 801001}, {151105, 151106, 151107}, {330700, 330710, 800901},
};

// The staging kind of a script's kind byte; -1: none, the caller's value stays.
int32_t StagingKind(int32_t keyKind) {
  switch (keyKind) {
    case 0:
      return 4;
    case 1:
    case 2:
      return 1;
    case 3:
    case 4:
      return 2;
    case 5:
      return 3;
    case 6:
      return 5;
    case 7:
      return 6;
    case 8:
      return 0;
    case 9:
      return 5;
    case 10:
      return 9;
    case 11:
      return 10;
    case 12:
      return 11;
    case 13:
      return 12;
    // BuildSelfMadeShow sets 98 while the art's level is below 50 and 99 from there on.
    case 98:
      return 5;
    case 99:
      return 8;
    default:
      return -1;
  }
}

struct FixedKind {
  int32_t art;
  int32_t kind;
};
// These are art numbers, not show ids: {1334, 10} covers the ids 133400 to 133499.
constexpr FixedKind kFixedKinds[] = {{1334, 10}, {1337, 10}, {1338, 10}, {1339, 10},
                                     {2129, 10}, {2130, 10}, {2212, 10}, {2727, 10},
                                     {1511, 5},  {2230, 4},  {3937, 4},  {3942, 1}};

// The factor of a speed entry's value; -1 above 600, where the factor stays.
int32_t FactorOfSpeedValue(int32_t value) {
  struct Step {
    int32_t last, factor;
  };
  // Ascending upper bounds, of which the first that holds the value wins: 45 passes 19 and 39,
  // stops at 59 and gives 8.
  constexpr Step kSteps[] = {{19, 10}, {39, 9}, {59, 8}, {79, 6}, {99, 4}, {299, 2}, {600, 0}};
  for (const Step& step : kSteps) {
    if (value <= step.last) return step.factor;
  }
  return -1;
}

}  // namespace

KFShowList::KFShowList() = default;

KFShowList::~KFShowList() {
  // The handles were built on *ShowState, so they go before the state can be freed.
  Handles.clear();
  // The pointer comparison keeps an older list from freeing a state that a newer one has created
  // since.
  if (openedState_ && ShowState.get() == openedState_) ShowState.Free();
}

const NQV_KFManager& KFShowList::Data() const {
  // Valid because the protected constructor leaves the manager as the class that derives from this
  // one.
  return static_cast<const NQV_KFManager&>(*this);
}

void KFShowList::OpenShows() {
  openedState_ = &ShowState.Create();
  ResetShows();
}

// On a miss the key is written at once, so the caller must add the matching handle next; otherwise
// key and handle indexes no longer agree.
int32_t KFShowList::FindShowKey(int32_t id, int32_t user, int32_t owner) {
  // With up to 250 keys held, two users of one show get a handle each; beyond that they share the
  // first one with the id, except for 801401.
  const bool exact = FillPosition <= kExactKeys || id == kRepeatedHitShow;
  for (int32_t k = 0; k < FillPosition; ++k) {
    const ShowKey& key = Keys[size_t(k)];
    if (key.id == id && (!exact || (key.user == user && key.owner == owner))) return k;
  }
  // Rather than wrap and let keys and handles part, a full table starts the cache afresh.
  if (FillPosition >= kKeys) ResetShows();
  Keys[size_t(FillPosition)] = ShowKey{id, user, -1, 0, owner};
  ++FillPosition;
  return -1;
}

int32_t KFShowList::StartKFShow(int32_t id, int32_t& kind, int32_t user, int32_t owner) {
  // Checked before FindShowKey, so that no key is written for a show that cannot be loaded.
  if (!ShowState) {
    static bool logged = false;
    if (!logged) WriteClientLog("skill shows: started before the show archives were opened");
    logged = true;
    return -1;
  }
  // Replaced before the lookup, so both ids share one cache key.
  if (id == 132101) id = 102703;
  int32_t slot = FindShowKey(id, user, owner);
  CreateShowCaption();
  const bool cached = slot >= 0;
  const bool builtSelfMade = !cached && id > kSelfMadeShowAbove;
  int32_t archive = 0;
  if (!cached) {
    if (builtSelfMade) {
      BuildSelfMadeShow(id, owner);
    } else {
      archive = LoadArchivedShow(id);
    }
    // The new handle is the last one, at the same index as the key FindShowKey has just written.
    slot = int32_t(Handles.size()) - 1;
    Keys[size_t(slot)].kind = Handles.back()->script.kind;
  }
  const int32_t keyKind = Keys[size_t(slot)].kind;
  // A script kind without a staging kind gives -1, and the caller's value stands.
  if (const int32_t staged = StagingKind(keyKind); staged >= 0) kind = staged;
  BattlePort& battle = Reach<BattlePort>();
  if (battle.Fighters() && (cached || archive == 10 || archive == 2 || archive == 1)) {
    const int32_t level = battle.CurrentAttackLevel(), art = id / 100;
    // In a battle the attack level can override the staged kind, so this is worked out on cached
    // starts too.
    if (level >= 50 && (art == 1915 || art == 3314) && keyKind == 10) kind = 10;
    if (level >= 200 && art == 5507 && keyKind == 4) kind = 0;
  }
  if (!builtSelfMade) kind = AdjustShowKind(id, kind);
  return slot;
}

int32_t KFShowList::LoadArchivedShow(int32_t id) {
  char entry[16];
  // The alias picks only the archive entry; the cache key keeps the id as asked, so an id and its
  // alias hold separate handles.
  std::snprintf(entry, sizeof entry, "%d", int(ShowAlias(id)));
  int32_t archive = 1, index = 0;  // not found: the first entry of "dat\KKF.dat"
  // Counting down lets an entry in a higher-numbered archive take precedence over the same name in
  // a lower one.
  for (int32_t n = kShowArchiveCount; n >= 1; --n) {
    const Twb_MrgFile* file = ShowState->ShowArchive(n);
    const int found = file ? file->IndexOf(entry) : -1;
    if (found < 0) continue;
    archive = n;
    index = found;
    break;
  }
  ShowState->CurrentArchive = archive;
  Handles.push_back(std::make_unique<NQV_KFHandle>(*ShowState));
  Handles.back()->LoadScript(index, entry, id);
  return archive;
}

bool KFShowList::DrawShow(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY,
                          int32_t slot) {
  // Answering true lets a caller that waits for the end of the show finish instead of waiting
  // forever.
  if (slot < 0 || size_t(slot) >= Handles.size()) return true;
  NQV_KFHandle& handle = *Handles[size_t(slot)];
  const bool ended = handle.Draw(casterX, casterY, targetX, targetY);
  // The handle stays cached, so it has to be set back before the slot is drawn again.
  if (ended) handle.Rewind();
  return ended;
}

bool KFShowList::DrawShowPlain(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY,
                               int32_t slot, int32_t flag) {
  if (slot < 0 || size_t(slot) >= Handles.size()) return true;
  NQV_KFHandle& handle = *Handles[size_t(slot)];
  const bool ended = handle.DrawPlain(casterX, casterY, targetX, targetY, flag);
  if (ended) handle.Rewind();
  return ended;
}

// Keys, fill position and handles are emptied together, because handle i must belong to key i.
void KFShowList::ResetShows() {
  Keys.fill(ShowKey{});
  FillPosition = 0;
  Handles.clear();
  if (CachePictures) CachePictures->Clear();
}

void KFShowList::SetSpeedFromFighter(int32_t fighterId) {
  if (!ShowState) return;
  int32_t factor = kNormalShowSpeed;
  if (fighterId > 0 && fighterId == CurrentFighterId) {
    for (const SpeedEntry& entry : SpeedEntries) {
      // Only the first matching entry counts; later ones for the same fighter are not read.
      if (entry.fighterId != fighterId || entry.attribute != kSpeedAttribute) continue;
      factor = FactorOfSpeedValue(entry.value);
      if (factor < 0) return;  // above 600 the factor stays
      break;
    }
  }
  ShowState->SpeedFactor = factor;
}

// For example 110803 lies in the first range and plays 110705; an id outside the ranges plays
// itself.
int32_t KFShowList::ShowAlias(int32_t id) {
  if (id >= kSelfMadeShowAbove) return id;
  for (const AliasRange& range : kAliases) {
    if (id >= range.first && id <= range.last) return range.alias;
  }
  return id;
}

int32_t KFShowList::AdjustShowKind(int32_t id, int32_t kind) const {
  const int32_t art = id / 100;
  for (const FixedKind& fixed : kFixedKinds) {
    // The fixed kinds come first and ignore both the script's kind and the level.
    if (fixed.art == art) return fixed.kind;
  }
  if (art < 5527 || art > 5532) return kind;
  // Arts 5527 to 5532 go by the role's level: 185 gives kind 10, 200 gives 0, and below 1 the kind
  // passed in stays.
  const int32_t level = Data().GetRoleArtLevel(art);
  if (level >= 200) return 0;
  if (level >= 180) return 10;
  if (level >= 1) return 9;
  return kind;
}
