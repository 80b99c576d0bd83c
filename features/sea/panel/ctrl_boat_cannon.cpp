/*
 * Takes a cannon from loading to the shot. LoadCannon sends the load request, StartReloadBar puts
 * up the bar and sets Loading, Aim needs that bar to be full and turns the cursor into the aiming
 * one, and FireAt sends the picked point. Aim removes the bar but leaves Loading set, so the
 * ammunition kind cannot be stepped while a shot is being aimed.
 */
#include <string>

#include "base/byte_order.h"
#include "base/port.h"
#include "features/sea/boat.h"
#include "features/sea/frame_time.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/panel_requests.h"
#include "features/sea/panel/panel_ship.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/time_bar.h"
#include "ui/ports/chat_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_cursor.h"

namespace {

constexpr uint8_t kLoadRequest = 30, kFireRequest = 31;
constexpr int32_t kAimCursor = 46;
constexpr int32_t kAngleLowest = 15, kAngleHighest = 85, kAngleDefault = 45;
// The reload bar: the part of "seaf45" it fills, and where it stands in the panel.
constexpr Rect kReloadFill{74, 138, 143, 145};
constexpr Rect kReloadPlace{19, 142, 87, 149};

// The number the editor's text stands for; -1 for text that is no number.
int32_t AngleOfText(const std::string& text) {
  // The length limit keeps the value within 0..99. "07" reads as 7; a sign or a space makes the
  // text no number.
  if (text.empty() || text.size() > 2) return -1;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Also posts the notice when ammunition is out, so callers test it last in their condition: a man
// without a cannon post gets no message.
bool TVorn_CtrlBoat::CannonReady() const {
  if (!HasAmmunition) Reach<ChatPort>().AddNotice("弹药用尽了", 0);
  return HasAmmunition;
}

void TVorn_CtrlBoat::LoadCannon() {
  if (!HoldsCannon || !PanelAtSea() || Loading || !CannonReady()) return;
  const TVorn_Boat* ship = PanelOwnShip();
  if (ship && IsInSafeArea(ship->x, ship->y)) {
    return Reach<ChatPort>().AddNotice("船只在安全区域不能发炮", 0);
  }
  // A standing bar means a load is running or waiting to be fired, so no second request goes out.
  if (ReloadBar) return;
  // Posts 10..16 become cannon numbers 1..7; post 12 is cannon 3.
  ShotCannon = uint8_t(OwnCannonPost - 9);
  std::string data = ShipIdBytes();
  data += char(ShotCannon);
  data += char(AmmunitionKind);
  SendPanelRequest(kLoadRequest, data);
}

void TVorn_CtrlBoat::StartReloadBar(int16_t seconds) {
  ReloadBar = std::make_unique<TVorn_TimeBar>();
  ReloadBar->Start(4, kReloadFill, kReloadPlace, 0, 0, seconds);
  Loading = true;
}

void TVorn_CtrlBoat::Aim() {
  if (!HoldsCannon || !PanelAtSea() || !CannonReady()) return;
  if (!Cursor || Cursor->Kind == kAimCursor || !ReloadBar) return;
  // Advanced before full is read, so that the test does not rest on the bar's last step.
  ReloadBar->Advance();
  if (!ReloadBar->full) return;
  // Aiming uses up the load: another Aim does nothing until a new bar has been started and filled.
  ReloadBar.reset();
  // A missing editor and unreadable text both give -1 and so share the range check: "9", "90" or
  // an empty field all become 45, which is also written back for the player to see.
  int32_t angle = AngleEditor ? AngleOfText(AngleEditor->RawText) : -1;
  if (angle < kAngleLowest || angle > kAngleHighest) {
    angle = kAngleDefault;
    if (AngleEditor) AngleEditor->SetText(std::to_string(kAngleDefault));
  }
  FiringAngle = uint8_t(angle);
  Cursor->LoadScreenSlot(kAimCursor, "cursor\\cur52_02.ani");
  Cursor->SetCursorKind(kAimCursor);
  // The pick needs no procedure of its own: the shot goes out from the cursor's step for its
  // aiming kind (FireAt).
  Cursor->BeginTargetPick(nullptr);
}

// Relies on Aim having set FiringAngle and on a held cannon post; neither is checked again here.
void TVorn_CtrlBoat::FireAt(int32_t mapX, int32_t mapY) {
  std::string data = ShipIdBytes();
  data += char(OwnCannonPost - 9);
  data += PanelPointBytes(mapX, mapY);
  data += char(FiringAngle);
  data += char(CannonKind);
  SendPanelRequest(kFireRequest, data);
}

void TVorn_CtrlBoat::StepFiringAngle(int32_t step) {
  if (!AngleEditor) return;
  const int32_t angle = AngleOfText(AngleEditor->RawText);
  // Only the bound in the step's direction stops it: 84 goes up to 85 and no further, while a
  // typed 5 may still rise to 6. Text that is no number is left alone.
  if (angle < 0 || (step > 0 && angle >= kAngleHighest) || (step < 0 && angle <= kAngleLowest)) {
    return;
  }
  AngleEditor->SetText(std::to_string(angle + step));
}
