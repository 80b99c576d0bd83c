// What follows a man: his four carriage slots, his horse and his pet, attached and freed, sent
// after him on each leg, stopped with him, stepped each frame and listed for drawing.
#include <algorithm>
#include <exception>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/port.h"
#include "ui/ports/society_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint32_t kAppearHoldMs = 2000;
// Carriages step and draw in this slot order.
constexpr int32_t kCarriageOrder[4] = {1, 2, 4, 3};

}  // namespace

// The own man is never held back. Others are while appearHold is set and less than 2000 ms have
// passed since appearTime: at 1999 ms still held, at 2000 free.
bool Twb_Man::HeldBack() const {
  return appearHold && !IsOwnMan() && wb_NowTime - appearTime < kAppearHoldMs;
}

Twb_Car* Twb_Man::Carriage(int32_t slot) const {
  return slot >= 1 && slot <= 4 ? carriages[size_t(slot - 1)].get() : nullptr;
}

// Slots count from 1, the array from 0. A carriage already in the slot is destroyed once the new
// one is ready, so pointers got earlier from Carriage(slot) end here.
void Twb_Man::AttachCarriage(int32_t slot, int32_t kind, std::string_view name) {
  if (slot < 1 || slot > 4) return;
  auto car = std::make_unique<Twb_Car>(*this);
  car->SetKind(kind);
  if (!name.empty()) car->SetName(name);
  car->PlaceAt(x_, y_);
  carriages[size_t(slot - 1)] = std::move(car);
}

void Twb_Man::DetachCarriage(int32_t slot) {
  if (slot >= 1 && slot <= 4) carriages[size_t(slot - 1)].reset();
}

// Dismounting first clears riding and restores the walking speed, so the new horse starts beside
// him unridden until StartRiding or the caller says otherwise.
void Twb_Man::MountHorse(int32_t kind) {
  DismountHorse();
  horse = std::make_unique<Twb_Horse>(*this);
  horse->SetKind(kind);
  if (Twb_Horse::RiderTakesSecondPicture(GetLook())) horse->picture += 6;
  horse->PlaceAt(x_, y_);
}

void Twb_Man::DismountHorse() {
  horse.reset();
  if (riding) {
    UpdateWalkTime();
    SetSpeed(20);
  }
  riding = 0;
}

// Start point and start time move together, so the leg is measured from where he mounts and not
// from where it began.
void Twb_Man::StartRiding() {
  if (!horse) return;
  legStartX = x_;
  legStartY = y_;
  legStartTime = wb_NowTime;
  riding = 1;
  horse->SetRidden();
}

void Twb_Man::StopRiding() {
  riding = 0;
  legStartX = x_;
  legStartY = y_;
  legStartTime = wb_NowTime;
  UpdateWalkTime();
  SetSpeed(20);
  // SendFollowers passes over a ridden horse, so its own position is stale until it is put at the
  // man here.
  if (horse) horse->PlaceAt(x_, y_);
}

// Each test adds 0 or 1: the first carriage and a horse give 2. The pet is not counted.
int32_t Twb_Man::FormationCount() const {
  return (Carriage(kFirstCarriage) != nullptr) + (Carriage(kNamedCarriage) != nullptr) +
         (horse != nullptr) + (Carriage(kFourthCarriage) != nullptr);
}

void Twb_Man::SendFollowers(int32_t tx, int32_t ty, bool fromStartLeg) {
  if (childFollows) {
    if (IsOwnMan()) {
      Reach<SocietyPort>().FollowOwnOwner(tx, ty, facing);
    } else {
      // Here facing stands between tx and ty, unlike in FollowOwnOwner above.
      Reach<SocietyPort>().FollowOwnerLeg(id_ + kChildIdOffset, tx, facing, ty);
    }
  }
  for (int32_t slot : kCarriageOrder)
    if (Twb_Car* car = Carriage(slot)) car->FollowTo(tx, ty);
  // The own pet away on an errand and at work stays where it is.
  if (pet && !(fromStartLeg && pet->outWandering && pet->workingAway)) pet->FollowTo(tx, ty);
  if (horse && !riding) horse->FollowTo(tx, ty);
}

void Twb_Man::StopFollowers() {
  for (int32_t slot : {kFirstCarriage, kNamedCarriage})
    if (Twb_Car* car = Carriage(slot)) car->Stop();
  if (pet) pet->Stop();
  if (horse && !riding) horse->Stop();
}

namespace {

// A follower whose step fails is logged and the others still step.
template <class Step>
void StepGuarded(const char* follower, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("Twb_Man.Update: ") + follower + ": " + error.what());
  }
}

}  // namespace

void Twb_Man::UpdateFollowers() {
  for (int32_t slot : kCarriageOrder)
    if (Twb_Car* car = Carriage(slot)) StepGuarded("carriage", [car] { car->Update(); });
  // A pet of kind 0 is not stepped, though it is still sent along and listed for drawing.
  if (pet && pet->kind >= 1) StepGuarded("pet", [this] { pet->Update(); });
  if (horse) StepGuarded("horse", [this] { horse->Update(); });
}

// Followers are not tested against the view themselves; they are listed wherever they stand once
// the caller has accepted the man.
void Twb_Man::AddFollowersToDrawList() {
  if (!MapCtrl) return;
  for (int32_t slot : kCarriageOrder)
    if (Twb_Car* car = Carriage(slot)) MapCtrl->AddDrawItem(car, 0, car->walk.x, car->walk.y);
  if (pet) MapCtrl->AddDrawItem(pet.get(), 0, pet->walk.x, pet->walk.y);
  if (horse) {
    if (riding) {
      // A ridden horse takes the rider's place less one pixel in x: a man at 500, 300 lists it at
      // 499, 300.
      MapCtrl->AddDrawItem(horse.get(), 0, x_ - 1, y_);
    } else {
      MapCtrl->AddDrawItem(horse.get(), 0, horse->walk.x, horse->walk.y);
    }
  }
}
