// The war heroes' effect animation, loaded on demand.
#include <array>
#include <string>

#include "battle/stage/archive_pictures.h"
#include "battle/stage/battle_screen.h"

void TLUMEK::LoadWarPictures() {
  static const std::array<std::string, 3> kNames = {"twelve_5", "twelve_6", "twelve_7"};
  LoadArchivePictures(DataFolder + "pic\\twelve2.mrg", kNames, HeroPictures, "LoadWarPictures");
  // A picture that did not load stays as an empty one: the markers ask for it once, not in
  // every frame.
  for (auto& picture : HeroPictures) {
    if (!picture) picture = std::make_unique<Twb_Mem8bit>();
    picture->SetKeyFlag(1);
  }
}
