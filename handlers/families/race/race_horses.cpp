// The horse race's standings and sprints, the refusals outside the opening times and the
// feeding of the holy beasts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "platform/clock.h"
#include "ui/ports/items_port.h"
#include "ui/ports/war_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

namespace {

// Keeps the horse race and the holy beasts in step with the server. Race messages work on the
// RaceState inside the own role: standings fill its riders, and a later sprint message compares
// its speed with the one stored there, so standings have to come first for the comparison to mean
// anything. Ids from kHorseIdBase up are horses without a player and are not looked up on the map.
// Holy-beast messages write to RaceFamily() and then refresh the picture of the record they
// changed.
constexpr int32_t kHorseIdBase = 100000000;
constexpr int32_t kOddHorse = 99824100, kEvenHorse = 99824101;
constexpr uint32_t kStaminaPerRace = 300;
constexpr int32_t kRiders = 7;

// "yyyy/m/d , hh:mm:ss" of a date-time value (days since 1899-12-30); empty, logged, for a value
// that is no date.
std::string OpeningTimeText(double days) {
  constexpr double kFirstDay = -693593, kLastDay = 2958466;
  // Tested before the conversion, because rounding an infinite or not-a-number value to an integer
  // gives no defined result.
  if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) {
    WriteErrorLog("message 169: an opening time that is no date");
    return {};
  }
  constexpr int64_t kDayMs = 86400000, kDaysTo1970 = 25569;
  // Day 25569 is 1 January 1970, so a value of 25569.5 becomes 43,200,000 milliseconds, half a day
  // after that date.
  const platform::LocalTime t = platform::CivilFromMilliseconds(
      int64_t(std::llround(days * double(kDayMs))) - kDaysTo1970 * kDayMs);
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d , %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

void Standings(RaceState& race, FamilyBody& body) {
  // The message has seven entries, stored at riders[1..7].
  for (int32_t n = 1; n <= kRiders; ++n) {
    const int32_t id = body.Int();
    const uint8_t speed = body.Byte(), place = body.Byte();
    // Places count from 1 and are stored from 0, so place 0 would wrap to 255. Riders read before
    // the bad entry stay updated.
    if (place == 0) throw RangeError("race place 0");
    if (id >= kHorseIdBase) {
      race.riders[size_t(n)] = {n % 2 ? kOddHorse : kEvenHorse, speed, uint8_t(place - 1)};
    } else if (Twb_Man* man = ManOnMap(id)) {
      race.riders[size_t(n)] = {id, speed, uint8_t(place - 1)};
      man->UpdateWalkTime();
      man->SetSpeed(speed);
    }
    race.running = 1;
    race.byteA = 0;
  }
  // Taken once per standings message, and only if enough is left: 450 becomes 150, while 299 stays
  // 299.
  if (race.stamina >= kStaminaPerRace) race.stamina -= kStaminaPerRace;
}

void Sprint(RaceState& race, FamilyBody& body) {
  const int32_t id = body.Int();
  const uint8_t speed = body.Byte();
  Twb_Man* man = id < kHorseIdBase ? ManOnMap(id) : nullptr;
  if (!man) return;
  // Stays 0 for a man who is not among the riders, so any speed above 0 then counts as a sprint.
  uint8_t previous = 0;
  for (int32_t n = 1; n <= kRiders; ++n)
    if (race.riders[size_t(n)].id == id) {
      previous = race.riders[size_t(n)].speed;
      break;
    }
  // The sprint state and the lines concern the own man; the speed itself is applied to every man
  // found.
  if (man->IsOwnMan()) {
    const std::string name = man->GetPlayerName();
    // The comparison is with the last standings, since this method does not store the new speed.
    // With 5 stored, 8 starts a sprint, and 5 or less ends it.
    if (previous < speed) {
      race.sprint = 1;
      race.byteB = 0;
      RaceLine(name + "加速冲刺");
    } else {
      race.sprint = 0;
      RaceLine(name + "恢复一般速度");
    }
  }
  man->UpdateWalkTime();
  man->SetSpeed(speed);
}

void Leaders(FamilyBody& body) {
  static constexpr const char* kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七"};
  std::string text = "赛马目前领先名次:";
  for (int32_t n = 1; n <= 3; ++n) {
    text += " " + std::to_string(n) + ".";
    const int32_t id = body.Int();
    // Horses are named by their position in this list, 1..3, not by their id.
    text += id >= kHorseIdBase ? Reach<WarPort>().HeroRoleName(n) : RacePlayerName(id);
  }
  RaceLine(text);
  const uint8_t place = body.Byte();
  // A place outside 1..7 has no ordinal and gives no line.
  if (place >= 1 && place <= 7) RaceLine(std::string("您目前排名第") + kOrdinals[place - 1], 2);
}

}  // namespace

void RaceOpeningTime(uint8_t sub, FamilyBody& body) {
  const std::string when = OpeningTimeText(body.Real());
  RaceLine("启动与加入时间不对");
  // Without a valid date the player still gets the refusal above, just not the next opening time.
  if (when.empty()) return;
  RaceLine(std::string(sub == 80 ? "马匹正在休息中.." : "") + "下次开启时间为: " + when);
}

void RaceHorses(uint8_t sub, FamilyBody& body) {
  // Handled before the role check, because the leaders' line needs no race state.
  if (sub == 85) return Leaders(body);
  if (!wb_Role1) return;
  RaceState& race = wb_Role1->race;
  switch (sub) {
    case 81:
      return Standings(race, body);
    case 82:
      race.byteB = body.Byte();
      return;
    case 83:
      race.byteC = body.Byte();
      race.running = 1;
      race.switch1 = race.switch2 = 1;
      race.sprint = 0;
      return;
    case 84:
      return Sprint(race, body);
    case 86: {
      const int32_t id = body.Int();
      const uint16_t x = body.Word(), y = body.Word(), tx = body.Word(), ty = body.Word();
      Twb_Man* man = id < kHorseIdBase ? ManOnMap(id) : nullptr;
      // The own man is left out, so the message cannot overwrite his walk; the coordinates are
      // read in any case.
      if (man && !man->IsOwnMan()) man->WalkTo(x, y, tx, ty);
      return;
    }
    default:
      return;
  }
}

void RaceHolyBeasts(uint8_t sub, FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  if (sub == 51) {
    while (!body.AtEnd()) {
      const uint8_t n = body.Byte(), series = body.Byte(), level = body.Byte();
      // Records count from 1. Those read before a bad number have already been applied.
      if (n < 1 || n > 8) throw RangeError("holy-beast record " + std::to_string(n));
      family.holyBeasts[n - 1].series = series;
      family.holyBeasts[n - 1].level = level;
      // Must follow the assignments, as the picture is chosen from the record's level.
      HolyBeastPicture(n);
    }
    return;
  }
  family.feedingValue = body.Int();
  const int32_t total = body.Int();
  const Twb_Man* own = GetOwnMan();
  if (own && own->map >= 9601 && own->map <= 9613) {
    int32_t r = own->map % 9600;
    // Folds the thirteen maps onto records 1..8: 9601..9605 give 1..5, 9606 gives 1 again and 9613
    // gives 8.
    if (r >= 6) r -= 5;
    family.holyBeasts[size_t(r - 1)].feedingTotal = total;
    HolyBeastPicture(r);
    Reach<EventsPort>().SetHolyFeedingTotal(total);
  }
  // These lines appear on any map, even when no record was updated above.
  if (sub == 54) {
    RaceLine("此次贡献喂养值:" + std::to_string(family.feedingValue), 2);
    RaceLine("圣兽累计喂养值:" + std::to_string(total), 2);
  }
}
