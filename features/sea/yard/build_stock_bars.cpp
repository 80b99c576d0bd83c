// The builders' time bars of the hold strip: one per builder slot while its part is being made
// by the captain or by the own role; a filled bar tells the server the part is done.
#include "features/sea/time_bar.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "net/requests_recreation.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint8_t kPartDoneRequest = 4;
constexpr uint8_t kBuilderBarKind = 3;
constexpr Rect kBuilderBarArea{0, 0, 48, 6};
constexpr uint16_t kBuilderBarFrameColour = 31, kBuilderBarFillColour = 21;
constexpr int16_t kBuilderBarSeconds = 120;

bool IsBuilderSlot(int32_t slot) {
  return slot >= 1 && slot <= TVorn_BuildStock::kBuilderSlots;
}

void SendPartDone(const TVorn_BuildShip& yard, int32_t slot) {
  if (RecreationRequests* sender = RecreationSender()) {
    sender->SendShipCommand(kPartDoneRequest, std::string{char(yard.yard), char(slot)});
  }
}

}  // namespace

void TVorn_BuildStock::StartBuilderBar(int32_t slot) {
  if (!IsBuilderSlot(slot)) return;
  auto bar = std::make_unique<TVorn_TimeBar>();
  bar->Start(kBuilderBarKind, kBuilderBarArea, TimeBarPlaces[size_t(slot - 1)],
             kBuilderBarFrameColour, kBuilderBarFillColour, kBuilderBarSeconds);
  TimeBars[size_t(slot - 1)] = std::move(bar);
  FillReported[size_t(slot - 1)] = false;
}

void TVorn_BuildStock::FreeBuilderBar(int32_t slot) {
  if (!IsBuilderSlot(slot)) return;
  TimeBars[size_t(slot - 1)].reset();
  FillReported[size_t(slot - 1)] = false;
}

void TVorn_BuildStock::PaintBuilderBars() {
  if (!Shipyard) return;
  TVorn_BuildShip& yard = *Shipyard;
  const bool captain = OwnRoleId() == yard.captainId;
  for (int32_t slot = 1; slot <= kBuilderSlots; ++slot) {
    const size_t index = size_t(slot - 1);
    if (!TimeBars[index]) continue;
    TimeBars[index]->Draw();
    if (!TimeBars[index]->full) continue;
    const std::string& owner = yard.builders[size_t(slot)].owner;
    if (!captain && !owner.empty() && owner == Reach<ShellPort>().OwnRoleState().name) {
      // The own builder's bar stays until the server answers; it reports once per fill.
      if (!FillReported[index]) SendPartDone(yard, slot);
      FillReported[index] = true;
      return;
    }
    if (captain) SendPartDone(yard, slot);
    YardBuilderAnimation& animation = yard.animations[size_t(slot)];
    animation.partFrame = animation.workerFrame = 0;
    animation.partFrameTime = 0;
    if (yard.captainSlot == slot) yard.captainSlot = 0;
    FreeBuilderBar(slot);
  }
}
