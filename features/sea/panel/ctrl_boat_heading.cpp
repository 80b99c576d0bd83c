/*
 * Handles the ship's heading, the wind and the power they give. Turning steps SelectedHeading
 * round the ring and mirrors it by wind sector into PendingHeading; confirming makes that the
 * CurrentHeading and sends its angle, and cancelling returns the selection to the current heading.
 * SetupMasts fills the sail records from the crew's posts, and ComputePower and ComputeMaxPower
 * read them, so it must run again after the posts change. Turning and confirming need a mast post,
 * a ship at sea and open sails.
 */
#include <array>
#include <algorithm>
#include <cstdlib>

#include "base/byte_order.h"
#include "base/port.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/ctrl_boat_layout.h"
#include "features/sea/panel/panel_requests.h"
#include "features/sea/panel/panel_rounding.h"
#include "features/sea/panel/panel_ship.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"

namespace {

constexpr const char* kFurledText = "现在是收帆状态";
constexpr uint8_t kHeadingRequest = 17;

// Wind sectors 0..8: the headings turned to h + 8 and those turned to h - 8 (first..last, an
// empty range where first > last).
struct MirrorRule {
  uint8_t upFirst, upLast, downFirst, downLast;
};
constexpr std::array<MirrorRule, 9> kMirrorRules = {{
    {6, 8, 9, 13},
    {4, 8, 9, 11},
    {1, 8, 1, 0},
    {1, 7, 16, 16},
    {1, 4, 13, 16},
    {1, 2, 11, 16},
    {1, 0, 9, 16},
    {7, 8, 9, 14},
    {1, 0, 1, 0},
}};

// sin(d) in hundredths for d = 0..90.
constexpr std::array<int32_t, 91> kSineHundredths = {
    0,  2,  3,  5,  7,  9,  10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28, 29, 31, 33, 34, 36, 37,
    39, 41, 42, 44, 45, 47, 48, 50, 52, 53, 54, 56, 57, 59, 60, 62, 63, 64, 66, 67, 68, 69, 71,
    72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 87, 88, 89, 90, 91, 91, 92, 93,
    93, 94, 96, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};

// Sine in hundredths, 0 outside 0..360.
int32_t SineHundredths(int32_t d) {
  // The table holds one quarter turn and the other three are folded onto it: 210 degrees reads
  // entry 30 and gives -50.
  if (d == 360) d = 0;
  if (d < 0 || d > 359) return 0;
  if (d <= 90) return kSineHundredths[size_t(d)];
  if (d <= 180) return kSineHundredths[size_t(180 - d)];
  if (d <= 270) return -kSineHundredths[size_t(d - 180)];
  return -kSineHundredths[size_t(360 - d)];
}

// Stepping off either end comes round to the other: 0 becomes kHeadings, and kHeadings + 1 becomes
// 1.
uint8_t WrapHeading(int32_t heading) {
  return uint8_t(heading < 1                           ? TVorn_CtrlBoat::kHeadings
                 : heading > TVorn_CtrlBoat::kHeadings ? 1
                                                       : heading);
}

int32_t BasePower(uint8_t shipType) {
  return shipType >= 1 && shipType <= kShipBasePower.size() ? kShipBasePower[shipType - 1] : 0;
}

}  // namespace

uint8_t TVorn_CtrlBoat::MirrorHeading(uint8_t heading) const {
  // In sector 0 heading 7 becomes 15, heading 10 becomes 2 and heading 3 stays. A sector outside
  // the table uses row 8, which changes nothing.
  const MirrorRule& rule = kMirrorRules[WindSector < kMirrorRules.size() ? WindSector : 8];
  if (heading >= rule.upFirst && heading <= rule.upLast) return uint8_t(heading + 8);
  if (heading >= rule.downFirst && heading <= rule.downLast) return uint8_t(heading - 8);
  return heading;
}

void TVorn_CtrlBoat::SetWindAngle(uint16_t angle) {
  WindAngle = angle;
  // Sectors of 45 degrees, counted clockwise from the one around 0.
  if (angle <= 23 || (angle >= 339 && angle <= 360)) {
    WindSector = 0;
  } else if (angle <= 338) {
    // Angle 90 gives (90 - 24) / 45 = 1 and so sector 6; the ends 24 and 338 give 7 and 1.
    WindSector = uint8_t(8 - (angle - 24) / 45 - 1);
  } else {
    WindSector = kNoWindSector;
  }
  // The mirror depends on the sector, so a change of wind must renew the pending heading even when
  // the player has not turned.
  PendingHeading = MirrorHeading(SelectedHeading);
}

uint8_t TVorn_CtrlBoat::HeadingOfAngle(int32_t angle) const {
  // Takes off one full turn at most, so 370 becomes 10.
  if (angle > 360) angle -= 360;
  // The table is searched first for headings 1 to 11; the fixed ranges below serve the angles it
  // does not cover.
  for (uint8_t h = 1; h <= 11; ++h) {
    if (SectorStart[h - 1] <= angle && angle < SectorStart[h]) return h;
  }
  if (angle >= 338 && angle <= 359) return 12;
  if (angle >= 0 && angle <= 22) return 13;
  if (angle >= 23 && angle <= 44) return 14;
  if (angle >= 45 && angle <= 67) return 15;
  return 16;
}

double TVorn_CtrlBoat::Sine(int32_t degrees) {
  return SineHundredths(degrees) / 100.0;
}

void TVorn_CtrlBoat::ComputePower() {
  int32_t wind = 0;
  if (!SailsFurled && WindAngle != kNoWind) {
    for (int32_t i = 0; i < SailCount && i < kSailRecords; ++i) {
      const SailRecord& sail = Sails[size_t(i)];
      // A sail square to the wind (90) gives its full strength and one in line with it (0) gives
      // nothing. Beyond 180 the sine is negative and the sail takes power away.
      const int32_t d = std::abs(int32_t(WindAngle) - int32_t(sail.angle));
      wind += RoundHalfEven(int64_t(SineHundredths(d)) * sail.strength, 100);
    }
  }
  const int32_t sailors = Supplies[kPanelSupplySailors - 1];
  const int32_t rowing = Rowing ? RoundHalfEven(sailors, 10) : 0;
  const int32_t base = BasePower(ShipType);
  // Without sailors half of the hull's base power counts. With 40 sailors at the oars, rowing adds
  // 4.
  Power = sailors == 0 ? wind + RoundHalfEven(base, 2) + PartSum : wind + rowing + base + PartSum;
  if (Power < 0) Power = 0;
}

// Counts each sail at full strength and the rowing share whether or not the sailors row, so this
// is the top of the gauge and not the present state.
void TVorn_CtrlBoat::ComputeMaxPower() {
  int32_t strengths = 0;
  for (int32_t i = 0; i < SailCount && i < kSailRecords; ++i)
    strengths += Sails[size_t(i)].strength;
  MaxPower = strengths + RoundHalfEven(Supplies[kPanelSupplySailors - 1], 10) +
             BasePower(ShipType) + PartSum;
}

void TVorn_CtrlBoat::SetupMasts() {
  Sails = {};
  int32_t manned = 0;
  for (const CrewEntry& man : Crew)
    manned += man.post >= kPostMastFirst && man.post <= kPostMastLast;
  // The server may man one mast with several men; the records stop at their table's end.
  SailCount = uint8_t(std::min(manned, kSailRecords));
  int32_t strengths = 0;
  for (int32_t mast = 1; mast <= manned; ++mast) {
    for (const CrewEntry& man : Crew) {
      if (man.post != mast) continue;
      // The sail slot that drives this mast, by the hull's rigging.
      const bool oneSail = ShipType == 2 || ShipType == 7;
      const bool twoSails = ShipType == 4 || ShipType == 6;
      // Types 2 and 7 use strength slot 2, types 4 and 6 use slots 1 and 3, and for other types
      // the slot is the mast number. When several men share a mast, the later crew entry stays in
      // its record.
      const int32_t slot = oneSail ? 2 : twoSails ? (mast == 1 ? 1 : 3) : mast;
      SailRecord& sail = Sails[size_t(mast - 1)];
      sail.manId = man.manId;
      // The sail angle is a copy taken now, so a later turn does not reach it until SetupMasts
      // runs again.
      sail.angle = SectorStart[size_t(SelectedHeading - 1)];
      sail.strength = SailStrength[size_t(slot - 1)];
    }
  }
  for (int32_t i = 0; i < SailCount; ++i) strengths += Sails[size_t(i)].strength;
  Power = strengths + RoundHalfEven(Supplies[kPanelSupplySailors - 1], 10);
  ComputeMaxPower();
}

bool TVorn_CtrlBoat::MayTurn() const {
  return HoldsMast && PanelAtSea();
}

void TVorn_CtrlBoat::StepHeading(int32_t step) {
  SelectedHeading = WrapHeading(SelectedHeading + step);
  PendingHeading = MirrorHeading(SelectedHeading);
  HeadingPending = true;
}

void TVorn_CtrlBoat::Turn(int32_t step) {
  // A player who may not turn gets no message, unlike one whose sails are furled.
  if (!MayTurn()) return;
  if (SailsFurled) return Reach<ChatPort>().AddNotice(kFurledText, 0);
  StepHeading(step);
  Focus();
}

void TVorn_CtrlBoat::TurnLeft() {
  Turn(-1);
}

void TVorn_CtrlBoat::TurnRight() {
  Turn(1);
}

// More than a query: it shows the furled notice itself, so callers need only return on false.
bool TVorn_CtrlBoat::HeadingSettable() const {
  if (!MayTurn() || !HeadingPending) return false;
  if (SailsFurled) Reach<ChatPort>().AddNotice(kFurledText, 0);
  return !SailsFurled;
}

void TVorn_CtrlBoat::EndPendingHeading() {
  // Clearing the flag stops the blinking, so the button must get its plain picture here or it
  // could stay lit.
  HeadingPending = false;
  ConfirmLit = false;
  if (ConfirmButton) ConfirmButton->Picture = Pictures.confirm;
  Focus();
}

void TVorn_CtrlBoat::ConfirmHeading() {
  if (!HeadingSettable()) return;
  CurrentHeading = PendingHeading;
  // The request is the ship id, one byte for the mast post and the heading's start angle in two
  // bytes, low byte first.
  std::string data = ShipIdBytes();
  data += char(OwnMast);
  AppendLe16(data, SectorStart[size_t(CurrentHeading - 1)]);
  SendPanelRequest(kHeadingRequest, data);
  EndPendingHeading();
}

void TVorn_CtrlBoat::CancelHeading() {
  if (!HeadingSettable()) return;
  // PendingHeading keeps its old value here; the next step works it out again.
  SelectedHeading = CurrentHeading;
  EndPendingHeading();
}
