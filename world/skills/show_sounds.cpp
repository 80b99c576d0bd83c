// The sounds of a show's pages. The same-name throttle of the sound player keeps a page's sound
// from repeating while the page stays on screen for several frames.
#include <string>

#include "base/shared_random.h"
#include "base/text_utils.h"
#include "gfx/sound_form.h"
#include "world/skills/kf_handle.h"

namespace {

constexpr int32_t kLongSoundPicture = 1000;
constexpr const char kPlainHitSound[] = "801201";  // a show that names no sound

void PlayNamed(const std::string& name) {
  if (!name.empty()) PlaySound(name, true);
}

}  // namespace

void NQV_KFHandle::PlayPageSounds(const TPageData& current, bool allOnScreen) {
  const std::string& first = script.sound1;
  const std::string& second = script.sound2;
  const bool onFirstPage = page == script.soundPage1, onSecondPage = page == script.soundPage2;
  if (current.pictures.empty() || current.pictures[0].name.empty()) {
    if (!allOnScreen) return;
    if (onFirstPage) PlayNamed(first);
    if (onSecondPage) PlayNamed(second);
    return;
  }
  const std::string& picture = current.pictures[0].name;
  if (DecimalName(picture).value_or(0) >= kLongSoundPicture) {
    // Once per loop, on screen or not.
    if (!longSoundPlayed) PlayNamed(first);
    longSoundPlayed = true;
    return;
  }
  if (picture == "990" || picture == "991") {
    if (allOnScreen && SharedRandom(8) == 1) PlayNamed(first);
    return;
  }
  if (page == 0) soundPlayed = false;
  if (!allOnScreen || longSoundPlayed) return;
  if (onFirstPage) {
    PlayNamed(first);
    soundPlayed = true;
  }
  if (onSecondPage) {
    PlayNamed(second);
    soundPlayed = true;
  }
  if (soundPlayed) return;
  if (page == script.soundPage1 - 1 && !first.empty()) {
    PlayNamed(first);
  } else if (page == script.soundPage2 - 1 && !second.empty()) {
    PlayNamed(second);
  } else if (first.empty() && second.empty()) {
    PlaySound(kPlainHitSound, true);
  } else {
    return;
  }
  soundPlayed = true;
}

void NQV_KFHandle::PlayPlainPageSounds() {
  if (page == script.soundPage1) PlayNamed(script.sound1);
  if (page == script.soundPage2) PlayNamed(script.sound2);
}
