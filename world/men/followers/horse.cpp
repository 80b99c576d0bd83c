/*
 * Moves a horse through its four states and sends the mount and dismount requests. FollowTo and
 * BeginMount start a leg in walk; each Update call advances it by the shared clock and ends it
 * standing or, on the owner's spot, with a request to mount. Neither request makes the horse
 * ridden or frees it: SetRidden starts the copying of the owner's place, and PlaceAt, Stop or a
 * new leg ends it.
 */
#include "world/men/followers/horse.h"

#include <algorithm>

#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "world/men/followers/horse_kinds.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kAskToMount = 1, kAskToDismount = 2;

}  // namespace

bool Twb_Horse::RiderTakesSecondPicture(uint8_t look) {
  return (look >= 6 && look <= 8) || (look >= 132 && look <= 134);
}

Twb_Horse::Twb_Horse(Twb_Man& owner) : owner_(owner) {
  walk.frameTime = wb_NowTime;
}

void Twb_Horse::SetKind(int32_t row) {
  // Stored before the lookup, so an unknown row still changes the kind while name, food and
  // picture keep their earlier values.
  kind = row;
  const HorseKind* k = HorseKindRow(row);
  if (!k) return;
  SetName(k->name);
  foodMax = food = k->foodMax;
  picture = k->picture;
}

bool Twb_Horse::OwnHorse() const {
  return GetOwnMan() == &owner_;
}

void Twb_Horse::PlaceAt(int32_t x, int32_t y) {
  walk.PlaceAt(x, y, wb_NowTime);
  state = kStanding;
}

void Twb_Horse::FollowTo(int32_t tx, int32_t ty) {
  const int32_t count = owner_.FormationCount();
  int32_t dx = 0, dy = 0;
  // The horse takes the last place: with a count of 3 it asks for place 2. Where the tables have
  // no such place the offset stays 0 and it heads for the owner's target itself.
  FormationOffset(SceneCtrl ? SceneCtrl->sceneMode : 0, count, owner_.facing, count - 1, dx, dy);
  int32_t x = 0, y = 0;
  PlaceFollowerTarget(int64_t(tx) + dx, int64_t(ty) + dy, x, y);
  walk.StartLeg(x, y, wb_NowTime);
  state = kFollowing;
}

void Twb_Horse::Stop() {
  PlaceAt(walk.x, walk.y);
}

void Twb_Horse::ToggleRiding() {
  if (!OwnHorse()) return;
  // Tested before riding, so in a group a mounted man gets the notice too and no dismount request
  // goes out.
  if (owner_.group) {
    Reach<ChatPort>().AddNotice("组队不可骑马", 0);
  } else if (owner_.riding) {
    RequestDismount();
  } else if (const Twb_Car* first = owner_.Carriage(Twb_Man::kFirstCarriage);
             first && Twb_Car::IsEscortWagon(first->kind)) {
    Reach<ChatPort>().AddNotice("保贵重镖无法骑马", 0);
  } else {
    BeginMount();
  }
}

void Twb_Horse::BeginMount() {
  walk.StartLeg(owner_.GetX(), owner_.GetY(), wb_NowTime);
  state = kComingToMount;
  mountAsked = 0;
}

void Twb_Horse::SetRidden() {
  state = kRidden;
  mountAsked = 0;
}

void Twb_Horse::RequestDismount() {
  if (auto* sender = MiscFamilySender()) sender->SendHorseCommand(kAskToDismount);
}

bool Twb_Horse::WalkLeg(uint32_t now) {
  return walk.Advance(owner_.GetEffectiveStep() + 20, now);
}

void Twb_Horse::Update() {
  const uint32_t now = wb_NowTime;
  const int32_t step = owner_.GetEffectiveStep() + 20;
  switch (state) {
    case kFollowing:
      if (walk.LegEmpty()) {
        state = kStanding;
        return;
      }
      if (walk.LegTooLong()) {
        walk.PlaceAt(walk.targetX, walk.targetY, now);
        state = kStanding;
        return;
      }
      if (WalkLeg(now)) state = kStanding;
      break;
    case kComingToMount:
      if (!walk.LegEmpty()) WalkLeg(now);
      if (!walk.AtTarget()) break;
      // The finished leg is emptied here, so a target set below starts a new leg from this spot
      // and this moment, not from the old start.
      walk.legStartX = walk.x;
      walk.legStartY = walk.y;
      walk.legStartTime = now;
      if (owner_.GetX() == walk.x && owner_.GetY() == walk.y) {
        // One request an approach: a lost answer is not asked again.
        if (!mountAsked && MiscFamilySender()) MiscFamilySender()->SendHorseCommand(kAskToMount);
        mountAsked = 1;
      } else if (owner_.actionState == kManWalking) {
        // Heads for where the owner is going, not where he is now; otherwise the horse would keep
        // arriving behind a walking man.
        walk.targetX = owner_.targetX;
        walk.targetY = owner_.targetY;
      } else {
        walk.targetX = owner_.GetX();
        walk.targetY = owner_.GetY();
      }
      break;
    case kRidden:
      walk.x = owner_.GetX();
      walk.y = owner_.GetY();
      walk.facing = owner_.facing;
      break;
    default:
      break;
  }
  const bool riddenWalking = state == kRidden && owner_.actionState == kManWalking;
  const int32_t ownerStep = std::max(owner_.GetEffectiveStep(), 1);
  // A faster walk turns frames faster: at an owner's step of 200 a following horse waits 26000 /
  // 220 = 118 ms, a ridden one 130 ms. The floor of 1 prevents a division by zero.
  const uint32_t delay = state == kFollowing ? uint32_t(26000 / std::max(step, 1))
                         : riddenWalking     ? uint32_t(26000 / ownerStep)
                                             : standingFrameDelay;
  walk.StepFrame(delay, now);
}
