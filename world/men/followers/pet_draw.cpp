// The pet on screen: its figure in the depth-sorted pass (with the errand's report and return),
// its bubble and return face over everything, its label under the mouse, and its talk.
#include <string>

#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "ui/ports/chat_port.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/pet_load.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kReturnFaceMs = 15000;
constexpr int32_t kFaceSide = 88;
constexpr int32_t kRemarkLine = 18;
// The growth-stage glow shows at these game hours (the night).
bool NightHour(uint8_t hour) {
  return hour == 0 || hour == 1 || hour == 10 || hour == 11;
}

bool InWarScene(const Twb_Man* own) {
  return own && own->map >= 17011 && own->map <= 17090;
}

// The bubble's height over the pet by its kind; kinds outside 52001 .. 52019 keep theirs.
bool BubbleHeight(int32_t kind, int32_t& dy) {
  // dy is written only when the answer is true. 52019 has its own case, so the default's range
  // stops at 52018: kind 52001 gets -110, while kind 0 leaves dy alone and returns false.
  switch (kind) {
    case 52003:
    case 52014:
      dy = -88;
      return true;
    case 52002:
    case 52005:
      dy = -108;
      return true;
    case 52004:
      dy = -55;
      return true;
    case 52006:
      dy = -98;
      return true;
    case 52007:
    case 52019:
      dy = -78;
      return true;
    case 52011:
      dy = -130;
      return true;
    default:
      if (kind < 52001 || kind > 52018) return false;
      dy = -110;
      return true;
  }
}

}  // namespace

void Tvwo_Pet::Click() {
  if (owner_.cart != 0) return;
  const std::string line = ChooseSpeechLine();
  if (!line.empty()) ShowBubble(line);
}

void Tvwo_Pet::ShowBubble(std::string_view text) {
  // Starting from the present offset lets an unlisted kind keep its old height, since
  // BubbleHeight's answer is not checked here.
  int32_t dy = bubble.dy;
  BubbleHeight(kind, dy);
  bubble.Show(-53, dy, text, wb_NowTime);
}

void Tvwo_Pet::PetNews(const std::string& text, int32_t newsKind) {
  static constexpr int32_t kChannels[3] = {11, 14, 10};
  // The range test must precede the array index: kind 1 goes to channel 14, kind 3 is dropped
  // without a line.
  if (newsKind < 0 || newsKind > 2) return;
  Reach<ChatPort>().AddLogLine("<Q宝讯息>" + text, kChannels[newsKind], 0, 0);
}

void Tvwo_Pet::Draw(int32_t viewX, int32_t viewY) {
  const uint32_t now = wb_NowTime;
  const bool own = OwnedByOwnMan();
  // Comes before the early returns below, because a pet out of view leaves there and its finished
  // job would go unreported.
  if (outWandering && !workingAway && own && PetLoadStore && PetLoadStore->errandStart != 0)
    ReportFinishedJob(PetLoadStore->errandStart);
  const int32_t sx = walk.x - viewX, sy = walk.y - viewY;
  if (outWandering) {
    // Once out of view the pet stays so while it wanders, even if the view scrolls back over it;
    // the flag is cleared here after outWandering ends.
    if (sx > 900 || sx < -100 || sy > 600 || sy < 0) outOfView = 1;
  } else {
    outOfView = 0;
  }
  if ((outWandering && outOfView) || workingAway) return;
  // The return runs once: the pet is set 250 right of and below the owner, then sent walking to
  // its side place, and returnTime starts the face's clock. It stands before the owner's checks,
  // so a hidden owner does not delay it.
  if (returning) {
    walk.PlaceAt(owner_.GetX() + 250, owner_.GetY() + 250, now);
    returning = 0;
    returnFaceShown = 1;
    returnTime = now;
    FollowTo(owner_.GetX(), owner_.GetY());
  }
  if (owner_.StatusKind() == kHiddenStatusKind || owner_.HeldBack() || InWarScene(GetOwnMan()) ||
      owner_.cart != 0)
    return;
  // Without a SceneCtrl the mode counts as 0. Modes other than 0, 1, 6 and 8 draw no pet.
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const bool sceneLike = mode == 1 || mode == 6 || mode == 8;
  if ((mode != 0 && !sceneLike) || figure == 0 || !FramePic) return;
  const int32_t pose = moving ? 1 : 2;
  // The mouse point is set before the sprite call, which receives the pet as the object being
  // drawn.
  HitTestX = MouseX;
  HitTestY = MouseY;
  MapDrawable* drawn = this;
  if (MainRole && mode == 0) {
    MainRole->DrawSpritePart2(walk.x - viewX, walk.y - viewY, drawn, figure, pose, walk.facing,
                              walk.frame, *FramePic, 0, 0, 1, 1, 0, 0);
  } else if (MainRole) {
    MainRole->DrawSpritePart(walk.x - viewX, walk.y - viewY, drawn, figure, pose, walk.facing,
                             walk.frame, *FramePic, 0, 0, 1, 1, 0, 0);
  }
  // The night glow stands above the feet on the normal map and on scene maps of mode 1 only.
  if ((figure == 20507 || figure == 20508) && (mode == 0 || mode == 1) && SceneCtrl &&
      NightHour(SceneCtrl->gameHour))
    DrawGrowthAura(GetPetGrowthStage(), sx, sy - (mode == 0 ? 20 : 50));
}

void Tvwo_Pet::DrawOverlay(int32_t viewX, int32_t viewY) {
  bubble.Draw(walk.x, walk.y, viewX, viewY, name);
  if (!returnFaceShown || !OwnedByOwnMan()) return;
  // Unsigned subtraction keeps the age right when the millisecond clock wraps.
  const uint32_t e = wb_NowTime - returnTime;
  if (e >= kReturnFaceMs) {
    returnFaceShown = 0;
    return;
  }
  const int32_t face =
      CachePicDB ? CachePicDB->FindPicture(goodSpirits ? "ptface1" : "ptface2") : -1;
  // Four frames of 200 ms loop every 800 ms: at e = 1000 it is 5 % 4, frame 1.
  DrawMapStripFrame(face, int32_t(e / 200 % 4), kFaceSide, kFaceSide, walk.x - viewX - 50,
                    walk.y - viewY - 125);
  // The remark blinks with the clock.
  if (e % 2 == 0) {
    DrawMapText(walk.x - viewX - 65, walk.y - viewY - 145, kNameWhite, 128, kRemarkLine,
                goodSpirits ? "Q宝回来了精神看起来很不错" : "Q宝回来了精神看起来不是很好!");
  }
}

void Tvwo_Pet::DrawName() {
  if (MapCtrl) DrawInfo(MapCtrl->ViewX, MapCtrl->ViewY);
}

void Tvwo_Pet::DrawInfo(int32_t viewX, int32_t viewY) {
  const bool own = OwnedByOwnMan();
  const int32_t fed = own ? satiety : 100;
  // Satiety 30 is still red, 31 to 50 yellow, 51 and up green.
  nameColour = fed <= 30 ? kNameRed : fed <= 50 ? kNameYellow : kTitleGreen;
  // The labels start 4 pixels left of the pet for each byte of the name, so 6 bytes shift them by
  // 24.
  const int32_t x0 = walk.x - viewX - 4 * int32_t(name.size()), yb = walk.y - viewY;
  DrawMapText(x0, yb - 68, nameColour, 200, kMapLabelLineHeight, name);
  if (!own) return;
  DrawMapText(x0, yb - 108, kNameYellow, 200, kMapLabelLineHeight,
              "饱食度" + std::to_string(satiety));
  DrawMapText(x0, yb - 88, kNameYellow, 200, kMapLabelLineHeight,
              "疲劳值" + std::to_string(fatigue));
}
