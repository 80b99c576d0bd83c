/*
 * Builds the sea zone's facilities from a list and plays the fight news about them through
 * SeaPort. ShowSeaZoneEquipment fills the slots, and the handlers chosen by RunSeaZoneMessage look
 * them up by number with ReadTarget, so news about an empty slot is read and skipped. The looping
 * handlers go on while a whole record is left, and a bad facility number drops the rest of the
 * message. News of the own ship in a fort builds everything again from the list saved in
 * FamilyStates.
 */
#include "handlers/families/estate/sea_zone_messages.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "features/sea/base/sea_zone_data.h"
#include "gfx/sound_form.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_state.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"

namespace sea188 {

constexpr uint16_t kFacilitySlots = 1000, kHeadquarters = 10000;
constexpr uint8_t kWaterGate = 20, kCannonTower = 30, kCannon = 40;
constexpr uint16_t kGate1X = 5344, kGate2X = 4816;
// Where the headquarters fires from and is hit, and where its damage numbers show.
constexpr int32_t kHqX = 7368, kHqY = 3912, kHqNumberX = 7312, kHqNumberY = 3814;
constexpr uint8_t kShotKind = 13;

struct Target {
  bool headquarters = false;
  bool held = false;  // the slot holds a facility
  uint16_t slot = 0;
  SeaFacility facility;
};

// The record's target: the headquarters, or a facility slot, held or not. A number outside
// 1..1000 (other than the headquarters where it may be named) ends the message: false, logged.
bool ReadTarget(FamilyBody& body, bool headquartersAllowed, Target& target) {
  const uint16_t number = body.Word();
  target = Target{};
  // Where the headquarters may not be named, 10000 falls through to the range check and ends the
  // message like any other bad number.
  if (number == kHeadquarters && headquartersAllowed) {
    target.headquarters = true;
    return true;
  }
  if (number == 0 || number > kFacilitySlots) {
    char line[96];
    std::snprintf(line, sizeof line, "message 188: facility number %u outside 1..%u, rest dropped",
                  unsigned(number), unsigned(kFacilitySlots));
    WriteClientLog(line);
    return false;
  }
  // Numbers count from 1 and slots from 0: 1 is slot 0 and 1000 is slot 999.
  target.slot = uint16_t(number - 1);
  const std::optional<SeaFacility> facility = Reach<SeaPort>().Facility(target.slot);
  target.held = facility.has_value();
  if (facility) target.facility = *facility;
  return true;
}

void EnsureAmmu() {
  if (!Reach<SeaPort>().AmmuExists()) Reach<SeaPort>().CreateAmmu();
}

void Shots(FamilyBody& body) {
  // A record takes 6 bytes: target 2, x 2 and y 2. Fewer bytes than that at the end are left
  // unread.
  while (body.Remaining() >= 6) {
    Target target;
    if (!ReadTarget(body, true, target)) return;
    // Read before the target is judged, so that a skipped record still leaves the reader at the
    // next one. The two declarators are evaluated in order, x first.
    const uint16_t x = body.Word(), y = body.Word();
    if (target.headquarters) {
      EnsureAmmu();
      Reach<SeaPort>().FireAmmu(kShotKind, kHqX, kHqY, x, y);
      Reach<SeaPort>().AddAmmuEffect(1, kHqX, kHqY);
      PlaySound("Ammu09", false);
    } else if (target.held) {
      Reach<SeaPort>().FireFacilityCannon(target.slot, x, y);
    }
  }
}

// A facility's impact shows at its cannon's last target.
void Hits(FamilyBody& body) {
  while (body.Remaining() >= 7) {
    Target target;
    if (!ReadTarget(body, true, target)) return;
    const uint16_t x = body.Word(), y = body.Word();
    const uint8_t kind = body.Byte();
    if (!target.headquarters && !target.held) continue;
    // Kinds 1 and 2 get effect 2 and the sound "Ammu01", other kinds effect 15 and "Ammu02". The
    // offsets below shift the picture from the point of impact: a heavy hit at 7000, 3900 on the
    // headquarters is passed on as 6890, 3740.
    const bool heavy = kind == 1 || kind == 2;
    if (target.headquarters) {
      EnsureAmmu();
      if (heavy) {
        Reach<SeaPort>().AddAmmuEffect(2, x - 110, y - 160);
      } else {
        Reach<SeaPort>().AddAmmuEffect(15, x - 55, y - 80);
      }
    } else {
      const int32_t tx = target.facility.targetX, ty = target.facility.targetY;
      if (heavy) {
        Reach<SeaPort>().AddFacilityEffect(target.slot, 2, 1, tx - 130, ty - 155);
      } else {
        Reach<SeaPort>().AddFacilityEffect(target.slot, 15, 1, tx - 30, ty - 65);
      }
    }
    PlaySound(heavy ? "Ammu01" : "Ammu02", false);
  }
}

// Only x tells the two gates apart. The result 0 means no gate, also for a water gate at another
// x, and such a facility gets no gate region.
uint8_t GateOf(const SeaFacility& f) {
  if (f.kind != kWaterGate) return 0;
  if (f.x == kGate1X) return 1;
  if (f.x == kGate2X) return 2;
  return 0;
}

void Strengths(FamilyBody& body) {
  while (body.Remaining() >= 6) {
    Target target;
    if (!ReadTarget(body, false, target)) return;
    const int32_t strength = body.Int();
    if (!target.held) continue;
    // f is the copy made by ReadTarget, so its kind and place stay the same while the port changes
    // the slot.
    const SeaFacility& f = target.facility;
    Reach<SeaPort>().SetStrength(target.slot, strength);
    // A gate at strength 0 gets passability 0, a value apart from the 1 and 2 that
    // ShowSeaZoneEquipment sets.
    if (strength == 0 && f.kind == kWaterGate) Reach<SeaPort>().SetGatePassability(0, f.x, f.y);
    if (f.kind == kWaterGate || f.kind == kCannonTower || f.kind == kCannon) {
      Reach<SeaPort>().ShowFacilityNumber(target.slot, strength);
    }
    Reach<SeaPort>().UpdateLook(target.slot, strength);
  }
}

void Destroyed(FamilyBody& body) {
  while (body.Remaining() >= 2) {
    Target target;
    if (!ReadTarget(body, false, target)) return;
    if (!target.held) continue;
    // Only the look goes to 0 here; the stored strength and a gate's passability are changed in
    // Strengths.
    Reach<SeaPort>().UpdateLook(target.slot, 0);
    Reach<SeaPort>().AddFacilityEffect(target.slot, 16, 1, target.facility.x - 66,
                                       target.facility.y - 130);
    PlaySound("Ammu02", false);
  }
}

void ShipsInFort(FamilyBody& body) {
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  while (body.Remaining() >= 5) {
    const int32_t ship = body.Int();
    const uint8_t side = body.Byte();
    if (!Reach<SeaPort>().KnowsShip(ship)) continue;
    Reach<SeaPort>().SetShipInFort(ship, side);
    // Building the facilities anew also sets the gates by OwnZoneSide again. Their strengths then
    // start from the values in the saved list.
    if (ship == Reach<SeaPort>().OwnShipId()) ShowSeaZoneEquipment(FamilyStates().seaFacilityList);
  }
}

void ShipFlags(FamilyBody& body) {
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  while (body.Remaining() >= 5) {
    const int32_t ship = body.Int();
    const uint8_t flag = body.Byte();
    // 1 switches the flag on and 2 switches it off; other values leave the ship as it is.
    if (flag == 1 || flag == 2) Reach<SeaPort>().SetShipFlag(ship, flag == 1);
  }
}

void HeadquartersHit(FamilyBody& body) {
  const uint16_t x = body.Word(), y = body.Word();
  EnsureAmmu();
  Reach<SeaPort>().AddAmmuEffect(2, x - 100, y - 160);
  PlaySound("Ammu01", false);
  Reach<SeaPort>().AddAmmuEffect(16, x - 60, y - 120);
  PlaySound("Ammu02", false);
}

}  // namespace sea188

void ShowSeaZoneEquipment(std::string_view list) {
  using namespace sea188;
  if (!Reach<SeaPort>().BoatManagerExists()) return;
  const std::vector<SeaZoneRecord> records = ReadSeaZoneData(list);
  // Checked before ClearFacilities, so an empty list leaves the present facilities standing.
  if (records.empty()) return;
  Reach<SeaPort>().ClearFacilities();
  // The gates stay closed to a ship of the attacking side.
  const uint8_t gateState = Reach<SeaPort>().OwnZoneSide() >= 2 ? 1 : 2;
  for (size_t i = 0; i < records.size(); ++i) {
    const SeaFacility f{records[i].code, records[i].x, records[i].y, records[i].value};
    const auto slot = uint16_t(i);
    // The number handed over is the slot plus 1, which ReadTarget turns back into the slot.
    Reach<SeaPort>().AddFacility(slot, uint16_t(slot + 1), f);
    if (const uint8_t gate = GateOf(f)) {
      Reach<SeaPort>().MakeGateRegion(slot, gate);
      Reach<SeaPort>().SetGatePassability(gateState, f.x, f.y);
    }
  }
  Reach<SeaPort>().NewSeaZoneMarker();
  FamilyStates().seaZone = true;
}

void RunSeaZoneMessage(uint8_t sub, FamilyBody& body) {
  using namespace sea188;
  switch (sub) {
    case 82:
      return Shots(body);
    case 83:
      return Hits(body);
    case 84:
      return Strengths(body);
    case 85:
      return Destroyed(body);
    case 86:
      return ShipsInFort(body);
    case 87:
      if (body.Byte() == 2) {
        Notice("距离太远或碉堡空间已满无法进入");
        Reach<SeaPort>().ClearRequestedFort();
      }
      return;
    case 88:
      return ShipFlags(body);
    case 89:
      return HeadquartersHit(body);
    case 90: {
      const int32_t value = body.Int();
      return Reach<SeaPort>().ShowMarkNumber(value, kHqNumberX, kHqNumberY);
    }
  }
}
