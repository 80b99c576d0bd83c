// The show of a self-created art's move, built from the art's four lights: each light's frames
// are stacked in its picture, one frame a page, light after light.
#include <array>
#include <string>

#include "base/text_utils.h"
#include "world/skills/kf_manager.h"
#include "world/skills/light_frames.h"
#include "world/skills/show_list.h"
#include "world/skills/show_state.h"

namespace {

constexpr int32_t kLightNumberBase = 1000;  // a light's text is "1" and its three digits
constexpr int32_t kFrameSide = 350, kNarrowFrameSide = 348;  // "1016" is narrower
constexpr int16_t kFrameDx = -1, kFrameDy = 9;
constexpr int16_t kSelfMadeFrameTime = 25;
constexpr uint16_t kMasteredLevel = 50;  // from this level the show plays plainly at the caster
constexpr uint8_t kLearningKind = 98, kMasteredKind = 99;

}  // namespace

void KFShowList::BuildSelfMadeShow(int32_t id, int32_t owner) {
  const int32_t art = id / 100;
  ShowState->CurrentArchive = kSelfMadeShowArchive;
  Handles.push_back(std::make_unique<NQV_KFHandle>(*ShowState));
  NQV_KFHandle& handle = *Handles.back();
  handle.header = {};

  const NQV_KFManager& data = Data();
  const bool ownersList = owner >= 1 && owner <= OwnerArtLists::kOwners;
  std::array<std::string, 4> lights;
  data.GetSelfMadeLights(art, ownersList ? owner : 0, lights);
  TFileType& script = handle.script;
  script.kind = data.GetRoleArtLevel(art) < kMasteredLevel ? kLearningKind : kMasteredKind;
  for (const std::string& light : lights) {
    if (light.empty()) continue;  // the art is in no list: a show without pages
    const int32_t side = light == "1016" ? kNarrowFrameSide : kFrameSide;
    const int32_t frames = LightFrameCount(DecimalName(light).value_or(0) - kLightNumberBase);
    for (int32_t f = 0; f < frames; ++f) {
      TPagePicture item;
      item.dx = kFrameDx;
      item.dy = kFrameDy;
      item.flag = 1;
      item.name = light;
      item.pictureIndex = 0;
      item.spare = 1;
      item.source = Rect{0, f * side, side, f * side + side - 1};
      script.pages.push_back(TPageData{{item}, {}, 0});
    }
  }
  const int32_t pages = int32_t(script.pages.size());
  // Every page is a lead-in page: the lead-in reaches past the last.
  script.lastPage = uint8_t(pages > 0 ? pages - 1 : 0);
  script.leadInLast = uint8_t(pages);
  handle.selfMadePageCount = pages;
  script.frameTime = kSelfMadeFrameTime;
  const SelfMadeArtRec* record =
      FindSelfMadeArt(ownersList ? data.OwnerArts.Records(owner) : data.OwnArts(), art);
  const int32_t sound = record ? record->sound : 0;
  if (sound >= SelfArtSoundNames.kFirst && sound <= SelfArtSoundNames.kLast) {
    script.sound1 = script.sound2 = std::string(SelfArtSoundNames[sound]);
  }
  handle.showId = id;
  handle.PreparePictures();
}
