/*
 * Stages four light parts over the creator, an optional partner and three targets. The constructor
 * loads the scenery and the bar picture and switches the scene mode. Load then fills the parts and
 * their running frame totals in partEnds, on which the step interval and the whole timetable rest.
 * From there drawing and Step alternate: Step sets the layers, source rectangles, pose and
 * counters that the next DrawScene reads. Replay rewinds the step and frame counters, and
 * MoveLightTo ends in it.
 */
#include "windows/skills/light_preview.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/file_log.h"
#include "gfx/jpeg_entry.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "platform/keys.h"
#include "ui/ports/chat_port.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/light_stage.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr const char* kPartArchives[] = {"pic\\KongFu6.mrg", "pic\\KongFu7.mrg"};
constexpr int32_t kCreatorX = 600, kCreatorY = 400, kCreatorBarX = 555, kCreatorBarY = 283;
constexpr int32_t kPartnerY = 280, kPartnerBarX = 525, kPartnerBarY = 163;
constexpr int32_t kPartnerXForCreator = 570, kPartnerXForPartner = 600;
// A bar is cut from the bar picture between x 768 and 798 plus its length, so it is 30 pixels wide
// at length 0 and 66 at the full 36.
constexpr int32_t kQiBarLeft = 768, kQiBarBase = 798, kFullLowerBar = 36, kLowerBarGap = 7;
constexpr int32_t kBarCounterEnd = 35;
constexpr int32_t kPeopleDirection = 2;
// The targets stand (action 1) facing direction 5; an action outside 1 to 3 would draw nothing.
constexpr int32_t kTargetSprite = 10507, kTargetAction = 1, kTargetDirection = 5;
constexpr std::array<std::array<int32_t, 2>, 3> kTargets = {{{280, 160}, {180, 200}, {80, 240}}};
constexpr uint16_t kLeftArrow = 37, kRightArrow = 39;

// The own man always, another while the character manager knows him.
Twb_Man* PersonOf(int32_t id) {
  if (id == OwnRoleId()) return GetOwnMan();
  return ManManager ? ManManager->GetManById(id) : nullptr;
}

// On failure the background is left untouched, without pixels, and DrawScene leaves it out.
void LoadScenery(Twb_PlainPic& background) {
  auto archive = OpenOptionalArchive("pic\\SceneBG.mrg");
  const int entry = archive ? archive->IndexOf("g10002") : -1;
  TIJL_JpgToBmp decoder;
  if (entry >= 0) decoder.Open(entry, *archive);
  // The buffer below has three bytes a pixel for 1200 x 600, so another channel count or a smaller
  // picture must be turned away before Decode.
  if (!decoder.Opened || decoder.Channels != 3 ||
      decoder.Width < TTAL_EditLight::kBackgroundWidth ||
      decoder.Height < TTAL_EditLight::kBackgroundHeight) {
    WriteClientLog("light preview: scenery g10002 missing or too small, stage left dark");
    return;
  }
  std::vector<uint8_t> pixels(size_t(TTAL_EditLight::kBackgroundWidth) *
                              TTAL_EditLight::kBackgroundHeight * 3);
  decoder.Decode(pixels.data(),
                 Rect{0, 0, TTAL_EditLight::kBackgroundWidth, TTAL_EditLight::kBackgroundHeight});
  background.SetSize(TTAL_EditLight::kBackgroundWidth, TTAL_EditLight::kBackgroundHeight);
  background.FromBGR24(pixels.data());
  background.SetKeyFlag(1);
  background.SetColorKey(0);
}

// Light `light`'s part: entry "1" and three digits, from the first archive that has it.
void LoadPart(uint8_t light, Twb_Mem8bit& part) {
  char name[8];
  // Light 7 gives "1007"; the largest, 255, gives "1255", which fits the buffer with its
  // terminator.
  std::snprintf(name, sizeof name, "1%.3d", light);
  for (const char* archiveName : kPartArchives) {
    auto archive = OpenOptionalArchive(archiveName);
    const int entry = archive ? archive->IndexOf(name) : -1;
    // A missing archive counts like a missing entry: the next one is tried, and if none has the
    // light the part keeps no pixels.
    if (entry < 0) continue;
    archive->Seek(entry, 0);
    part.LoadFromMrg(*archive, entry);
    break;
  }
  part.SetKeyFlag(1);
  part.SetColorKey(0);
}

}  // namespace

TTAL_EditLight::TTAL_EditLight() {
  LoadScenery(background);
  if (SceneCtrl) {
    // Saved before it is overwritten; the other way round, light editing itself would be the mode
    // to return to.
    SceneCtrl->savedSceneMode = SceneCtrl->sceneMode;
    SceneCtrl->sceneMode = kLightEditingMode;
  }
  OpenDemoWindow();
  Reach<ChatPort>().HideSystemButtons();
  auto archive = OpenOptionalArchive("FightPic\\FightPic.mrg");
  if (const int entry = archive ? archive->IndexOf("chip2") : -1; entry >= 0) {
    archive->Seek(entry, 0);
    barPicture.LoadFromMrg(*archive, entry);
  }
  barPicture.SetKeyFlag(1);
  barPicture.SetColorKey(0);
}

// partEnds holds running totals, not lengths: lights 80, 81, 10 and 200 have 6, 12, 6 and 12
// frames, so the ends become 6, 18, 24 and 36, and StepMs answers 10.
void TTAL_EditLight::Load(int32_t creator, int32_t partner,
                          const std::array<uint8_t, kParts>& lights, const std::string& sound,
                          bool firstTime) {
  int32_t total = 0;
  for (size_t i = 0; i < lights.size(); ++i) {
    total += FramesOfLight(lights[i]);
    partEnds[i] = total;
    parts[i] = std::make_unique<Twb_Mem8bit>();
    LoadPart(lights[i], *parts[i]);
  }
  if (firstTime) stepWatch = FrameWatch{};
  creatorId = creator;
  partnerId = partner;
  soundName = sound;
  PlaySound(soundName, true);
  stepCount = 0;
}

Rect TTAL_EditLight::FrameRect(uint8_t frame) {
  return {0, kPartSize * frame, kPartSize, kPartSize * frame + kPartSize};
}

// Even parts play on layer A, odd ones on B, and neighbours share one step. With ends 6, 12, 18
// and 24, part 0 shows in steps 0-5, part 1 in 5-10, part 2 in 10-15 and part 3 from 15. Step 20
// matches no branch and keeps the layers of step 19.
void TTAL_EditLight::PlaceLayers(int32_t c) {
  const int32_t e0 = partEnds[0], e1 = partEnds[1], e2 = partEnds[2], e3 = partEnds[3];
  if (c >= 0 && c <= e0 - 2) {
    partA = 0, partB = kNoPart;
  } else if (c == e0 - 1) {
    partA = 0, partB = 1;
  } else if (c >= e0 && c <= e1 - 3) {
    partA = kNoPart, partB = 1;
  } else if (c == e1 - 2) {
    partA = 2, partB = 1;
  } else if (c >= e1 - 1 && c <= e2 - 4) {
    partA = 2, partB = kNoPart;
  } else if (c == e2 - 3) {
    partA = 2, partB = 3;
  } else if (c >= e2 - 2 && c <= e3 - 5) {
    partA = kNoPart, partB = 3;
  }
}

// The ranges match the overlaps in PlaceLayers. A part of 6 frames is advanced 6 times and wraps
// to 0, so the next part on the same layer starts at its first frame.
void TTAL_EditLight::AdvanceFrames(int32_t c) {
  const int32_t e0 = partEnds[0], e1 = partEnds[1], e2 = partEnds[2], e3 = partEnds[3];
  const auto grow = [](uint8_t& frame, int32_t frames) {
    frame = uint8_t(frame + 1 >= frames ? 0 : frame + 1);
  };
  if (c >= 0 && c <= e0 - 1) grow(frameOfA, e0);
  if (c >= e0 - 1 && c <= e1 - 2) grow(frameOfB, e1 - e0);
  if (c >= e1 - 2 && c <= e2 - 3) grow(frameOfA, e2 - e1);
  if (c >= e2 - 3 && c <= e3 - 4) grow(frameOfB, e3 - e2);
}

void TTAL_EditLight::Step() {
  stepWatch.Start();
  // Taken before AdvanceFrames runs, so a counter moved on in this call reaches the screen through
  // the next call.
  frameA = FrameRect(frameOfA);
  frameB = FrameRect(frameOfB);
  barCounter = barCounter >= kBarCounterEnd ? 0 : barCounter + 1;
  pose = kPlaying;
  const bool passed = stepWatch.Passed(StepMs());
  if (passed) figureFrame = (figureFrame + 1) % 8;
  // The three shared steps shorten the run: four parts of 6 frames end at step 24 - 3 = 21. Before
  // Load the ends are zero, so this branch is taken at once. The people's frame has already moved
  // on above and keeps running after the light ends.
  if (stepCount >= partEnds[3] - 3) {
    pose = kEnded;
    partA = partB = kNoPart;
    return;
  }
  if (!passed) return;
  PlaceLayers(stepCount);
  AdvanceFrames(stepCount);
  ++stepCount;
}

void TTAL_EditLight::Replay() {
  stepCount = 0;
  frameOfA = frameOfB = 0;
  PlaySound(soundName, true);
}

// A click at (400, 300) puts the top left corner at (225, 125), half a part away.
void TTAL_EditLight::MoveLightTo(int32_t x, int32_t y) {
  lightX = x - kPartSize / 2;
  lightY = y - kPartSize / 2;
  Replay();
}

// From -300, two presses of the right key reach -400, where the 1200 pixel scenery ends at x 800;
// further presses are clamped there.
void TTAL_EditLight::Pan(uint16_t key) {
  if (key == kLeftArrow) backgroundX += kPanStep;
  if (key == kRightArrow) backgroundX -= kPanStep;
  backgroundX = std::clamp(backgroundX, kBackgroundMinX, kBackgroundMaxX);
}

// Both divisions drop the remainder, so the bar moves in jumps: with a maximum of 1000, 400 gives
// ratio 2 and length 18, while 600 gives ratio 1 and the full 36. The first test also keeps the
// division from a zero divisor.
int32_t TTAL_EditLight::OwnBarLength(int32_t qiMax, int32_t qi) {
  if (qi <= 0) return 0;
  const int32_t ratio = qiMax / qi;
  return ratio <= 0 ? kFullLowerBar : kFullLowerBar / ratio;
}

// Somebody who can't be found gets neither figure nor bars. The upper bar runs with barCounter;
// the lower one shows a real value for the own role and is full for others.
void TTAL_EditLight::DrawPerson(int32_t id, int32_t x, int32_t y, int32_t barX,
                                int32_t barY) const {
  Twb_Man* man = PersonOf(id);
  if (!man) return;
  if (MainRole) {
    std::array<uint16_t, 3> items = man->WornEffectItems();
    MainRole->DrawManFrame(x, y, nullptr, man->GetLook(), pose, kPeopleDirection, figureFrame,
                           items, *FramePic, 0, false, 1, true, 0, 0);
  }
  if (!barPicture.Pixels) return;
  FramePic->DrawRectTo(barX, barY, barPicture, Rect{kQiBarLeft, 10, kQiBarBase + barCounter, 14},
                       1);
  const int32_t lower =
      id == OwnRoleId() && wb_Role1 ? OwnBarLength(wb_Role1->qiMax, wb_Role1->qi) : kFullLowerBar;
  FramePic->DrawRectTo(barX, barY + kLowerBarGap, barPicture,
                       Rect{kQiBarLeft, 16, kQiBarBase + lower, 20}, 1);
}

// Painted from back to front: scenery, partner, creator, targets, then the light added over them.
void TTAL_EditLight::DrawScene() {
  if (!FramePic || !FramePic->Pixels) return;
  if (background.Pixels) FramePic->DrawTo(backgroundX, kBackgroundTop, background, 1);
  const bool ownIsPartner = partnerId != 0 && partnerId == OwnRoleId();
  if (partnerId != 0) {
    DrawPerson(partnerId, ownIsPartner ? kPartnerXForPartner : kPartnerXForCreator, kPartnerY,
               kPartnerBarX, kPartnerBarY);
  }
  DrawPerson(creatorId, kCreatorX, kCreatorY, kCreatorBarX, kCreatorBarY);
  if (MainRole) {
    for (const auto& [x, y] : kTargets) {
      MainRole->DrawSpritePart(x, y, nullptr, kTargetSprite, kTargetAction, kTargetDirection,
                               figureFrame, *FramePic, 0, 0, 1, 1, 0, 0);
    }
  }
  const std::pair<uint8_t, const Rect*> layers[] = {{partA, &frameA}, {partB, &frameB}};
  for (const auto& [part, rect] : layers) {
    // kNoPart is 5, beyond kParts, so the first test drops an idle layer before it can index
    // parts.
    if (part < kParts && parts[part] && parts[part]->Pixels)
      FramePic->DrawAdditiveRectTo(lightX, lightY, *parts[part], *rect, 1);
  }
}
