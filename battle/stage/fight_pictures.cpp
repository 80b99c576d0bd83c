// The battle screen's picture sets: made from the ten battle archives once per surface
// initialisation and freed when the surface goes; the sea monster sets on demand.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "battle/stage/battle_screen.h"
#include "battle/stage/fight_picture_names.h"
#include "gfx/wb_file.h"
#include "world/scene/scene_handle.h"
#include "world/skills/show_state.h"

namespace {

constexpr size_t kMonsterArchive = 5;

// The search order of a set's name: battle archives by their handle number, the run-long
// skill-show picture archives 1 and 3 and the scene pictures by the marks below.
constexpr int kKongFu = -1, kScenePic = -2, kKongFu3 = -3;
constexpr std::array<int, 13> kSearchOrder = {1, kKongFu, kScenePic, 9, 8,        7, 6,
                                              5, 4,       3,         2, kKongFu3, 0};

Twb_MrgFile* SceneArchive() {
  return SceneHandle ? SceneHandle->ScenePictureArchive() : nullptr;
}

}  // namespace

// Made per call: the run-long archives may come and go between loads.
struct TLUMEK::Search {
  std::array<Twb_MrgFile*, kSearchOrder.size()> order{};
  PictureSearch Of() const { return {order, SceneArchive()}; }
};

TLUMEK::Search TLUMEK::MakeSearch() const {
  Search search;
  for (size_t i = 0; i < kSearchOrder.size(); ++i) {
    const int mark = kSearchOrder[i];
    Twb_MrgFile*& slot = search.order[i];
    if (mark >= 0)
      slot = FightArchives[size_t(mark)].get();
    else if (mark == kScenePic)
      slot = SceneArchive();
    else if (ShowState)
      slot = ShowState->PictureArchive(mark == kKongFu ? 1 : 3);
  }
  return search;
}

void TLUMEK::LoadFightPictures() {
  for (size_t i = 0; i < FightArchives.size(); ++i)
    FightArchives[i] = OpenOptionalArchive(DataFolder + kFightArchiveNames[i]);
  const Search search = MakeSearch();
  for (size_t i = 0; i < kFightPictureNames.size(); ++i)
    FightPictures[i] = std::make_unique<TMyImage>(kFightPictureNames[i].name, search.Of());
  for (auto& archive : FightArchives) archive.reset();
}

void TLUMEK::LoadMonsterPictures() {
  auto& archive = FightArchives[kMonsterArchive];
  if (!archive) archive = OpenOptionalArchive(DataFolder + kFightArchiveNames[kMonsterArchive]);
  const Search search = MakeSearch();
  for (size_t i = 0; i < kMonsterPictureNames.size(); ++i)
    if (!MonsterPictures[i])
      MonsterPictures[i] = std::make_unique<TMyImage>(kMonsterPictureNames[i], search.Of());
  archive.reset();
}

void TLUMEK::ReleaseFightPictures() {
  // Every member is cleared, so nothing points at a freed set until the next load.
  for (auto& set : FightPictures) set.reset();
  for (auto& set : MonsterPictures) set.reset();
}

TMyImage* TLUMEK::FightPicture(std::string_view name) const {
  for (size_t i = 0; i < kFightPictureNames.size(); ++i)
    if (name == kFightPictureNames[i].name) return FightPictures[i].get();
  return nullptr;
}

TMyImage* TLUMEK::NumberedPicture(int32_t battleArt, int32_t twelve) const {
  for (size_t i = 0; i < kFightPictureNames.size(); ++i) {
    const FightPictureName& entry = kFightPictureNames[i];
    if ((battleArt != 0 && entry.battleArt == battleArt) || (twelve != 0 && entry.twelve == twelve))
      return FightPictures[i].get();
  }
  return nullptr;
}

TMyImage* TLUMEK::MonsterPicture(std::string_view name) const {
  for (size_t i = 0; i < kMonsterPictureNames.size(); ++i)
    if (name == kMonsterPictureNames[i]) return MonsterPictures[i].get();
  return nullptr;
}
