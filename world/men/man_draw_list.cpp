// The men's share of a frame: the shared animation counters and the men near the view put into
// the map's depth-sorted list.
#include <cstdlib>

#include "base/globals.h"
#include "gfx/cache_pic_db.h"
#include "net/requests_services.h"
#include "ui/ports/society_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kCounterStepMs = 200, kUnionStepMs = 100;
// The status kinds with an icon and their pictures, in the order the manager keeps them.
constexpr int32_t kIconStatus[8] = {2, 3, 4, 5, 6, 11, 13, 15};
constexpr const char* kIconPictures[8] = {"fgt001", "anm001", "anm014", "anm008",
                                          "anm012", "anm021", "seaf68", "anm022"};

// Steps a counter after its time; true when it stepped.
bool Due(uint32_t now, uint32_t& time, uint32_t step = kCounterStepMs) {
  if (now - time <= step) return false;
  time = now;
  return true;
}

// A man in the affection act sorts by the ground below his climb; the one over the whirl picture
// sorts 30 pixels further back while he is still low.
int32_t SpiralDepth(const Twb_Man& man) {
  if (!(man.effects & Twb_Man::kSpiralEffect)) return man.GetY();
  if (man.spiral.picture == 1 && man.spiral.height < 10) return man.GetY() - 30;
  return man.GetY() + man.spiral.height;
}

constexpr uint8_t kPendingEmotion = 27;

// The command panel's pending emotion toward the man: shown by the own man and sent once he
// stands within 130 by 115 pixels of him on normal maps, 100 by 75 in the other modes.
void CompletePendingEmotion(Twb_Man& own, const Twb_Man& man, uint8_t mode) {
  if (!wb_Role1 || wb_Role1->emotionDone || wb_Role1->emotionTargetId == 0 ||
      wb_Role1->emotionTargetId != man.Id()) {
    return;
  }
  const int32_t reachX = mode == 0 ? 130 : 100, reachY = mode == 0 ? 115 : 75;
  if (std::abs(man.GetX() - own.GetX()) > reachX || std::abs(man.GetY() - own.GetY()) > reachY)
    return;
  own.ShowEmotion(kPendingEmotion, man.Id());
  if (ServiceSender() && ManManager)
    ServiceSender()->SendEmotion(man.Id(), kPendingEmotion, ManManager->GetVisibleManIds());
  wb_Role1->emotionDone = 1;
}

}  // namespace

void Twb_ManManager::LoadStatusPictures() {
  for (size_t i = 0; i < statusPictures_.size(); ++i)
    statusPictures_[i] = CachePicDB ? CachePicDB->FindPicture(kIconPictures[i]) : -1;
}

int32_t Twb_ManManager::StatusPicture(int32_t kind) const {
  for (size_t i = 0; i < statusPictures_.size(); ++i)
    if (kIconStatus[i] == kind) return statusPictures_[i];
  return -1;
}

void Twb_ManManager::StepCounters(uint32_t now) {
  if (Due(now, generalFrameTime)) generalFrame = uint8_t((generalFrame + 1) % 6);
  if (Due(now, divineFrameTime)) divineFrame = uint8_t((divineFrame + 1) % 4);
  for (size_t i = 0; i < rankingFrames.size(); ++i) {
    if (!PlayerManager || PlayerManager->specialIds[i] == 0) continue;
    if (Due(now, rankingFrameTimes[i]))
      rankingFrames[i] = rankingFrames[i] >= 12 ? 5 : uint8_t(rankingFrames[i] + 1);
  }
  if (RankUnion && RankUnion->ChampionId > 0 && Due(now, unionFrameTime, kUnionStepMs))
    unionFrame = unionFrame >= 16 ? 1 : uint8_t(unionFrame + 1);
}

void Twb_ManManager::AddMenToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl || !ownMan) return;
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (mode != 0 && mode != 1 && mode != 6 && mode != 8) return;
  const int32_t margin = mode == 0 ? 45 : 60;
  const int32_t left = viewX - margin, right = viewX + 800 + margin;
  const int32_t top = viewY, bottom = viewY + (mode == 0 ? 630 : 660);
  for (int32_t i = 0; i < usedCount_; ++i) {
    Twb_Man* man = slots_[size_t(i)].get();
    if (!man || !man->visible || man->map != ownMan->map) continue;
    const int32_t x = man->GetX(), y = man->GetY();
    if (x < left || x >= right || y < top || y >= bottom) continue;
    MapCtrl->AddDrawItem(man, 0, x, SpiralDepth(*man));
    CompletePendingEmotion(*ownMan, *man, mode);
    man->AddFollowersToDrawList();
  }
}

void Twb_ManManager::AddCartPassengersToDrawList(int32_t x, int32_t y) {
  const TVorn_Cart* cart = CartManager ? CartManager->OwnCart() : nullptr;
  if (!MapCtrl || !cart) return;
  const bool screen = RideViewFromScreen();
  const int32_t left = screen ? 0 : x - 60, right = screen ? 800 : x + 860;
  const int32_t top = screen ? 0 : y, bottom = screen ? 540 : y + 660;
  for (int32_t seat = 1; seat <= TVorn_Cart::kSeats; ++seat) {
    Twb_Man* man =
        cart->Passenger(seat) != 0 ? GetManById(int32_t(cart->Passenger(seat))) : nullptr;
    if (!man) continue;
    const int32_t mx = man->GetX(), my = man->GetY();
    if (mx >= left && mx < right && my >= top && my < bottom) {
      if (!man->visible) continue;
      MapCtrl->AddDrawItem(man, 0, mx, my);
    }
    if (Answers<SocietyPort>) Reach<SocietyPort>().AddVisibleToDrawList(*man);
  }
}
