/*
 * Chooses a runner by sub-code range from one table; the runner's switch then calls a small
 * function that reads its fields from the shared body in wire order and applies them. The horse
 * cases find a man on the map by the id at the front of the body, or update the own role's horse
 * fields. The shark cases edit one held record in place and, where the menu shows the changed
 * value, refresh it if it is open. The remaining cases store or show single values. Where records
 * repeat, each is read whole even if its man is not on the map, as the next one starts right
 * behind it.
 */
#include "handlers/families/pets/horse_messages.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "handlers/families/family_tables.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "windows/items/pets/horse_forms.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/board_games_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_records.h"
#include "world/role/pet_shark.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr size_t kHorseNameField = 11, kHorseRecord = 22, kStableHorses = 4;
// States other than these two leave the riding as it is.
constexpr uint8_t kStartRiding = 1, kStopRiding = 2;
constexpr uint8_t kStableHorseKind = 5;
constexpr int32_t kSharkRace = 59;

// ---- Horses ----

Twb_Man* HorseMan(FamilyBody& body) {
  // Takes the id off the body, so it must be called once per record and before the other fields
  // are read.
  return ManOnMap(body.Id());
}

// The kind on the wire is one above the number MountHorse takes, which leaves 0 free to mean no
// horse: 1 mounts horse 0. The name is set through man.horse, so MountHorse must have created it
// by then.
void MountNamed(Twb_Man& man, uint8_t kind, const std::string& name) {
  if (kind == 0) return man.DismountHorse();
  man.MountHorse(kind - 1);
  man.horse->SetName(name);
}

void Ride(Twb_Man& man, uint8_t state) {
  if (state == kStartRiding) man.StartRiding();
  if (state == kStopRiding) man.StopRiding();
}

void HorseName(FamilyBody& body) {
  Twb_Man* man = HorseMan(body);
  if (man && man->horse) man->horse->SetName(body.Rest());
}

void Riding(FamilyBody& body) {
  Twb_Man* man = HorseMan(body);
  const uint8_t state = body.Byte();
  if (man) Ride(*man, state);
}

void OwnHorseFood(FamilyBody& body) {
  const uint16_t food = body.Word();
  // The role's copy is updated even when the own man is not on the map or has no horse there.
  if (wb_Role1) wb_Role1->horseWord1 = food;
  Twb_Man* own = GetOwnMan();
  if (!own || !own->horse) return;
  own->horse->food = food;
  if (food != 0) {
    // Warns below a tenth of the maximum: with a foodMax of 500, 49 warns and 50 does not. The
    // notice comes again with each message that is still below it.
    if (int32_t(food) * 10 < own->horse->foodMax) Notice("马儿快饿死了");
    return;
  }
  own->DismountHorse();
  // Food 0 takes the horse away for every kind; the kind only selects the wording. It comes from
  // the role's horseShape, which OwnHorse stores, and a missing role gets the death text.
  const uint8_t kind = wb_Role1 ? wb_Role1->horseShape : 0;
  Notice(kind == kStableHorseKind ? "马儿回马厩" : "马儿死亡");
}

void Dismounted(FamilyBody& body) {
  if (Twb_Man* man = HorseMan(body)) man->DismountHorse();
}

void Mounted(FamilyBody& body) {
  Twb_Man* man = HorseMan(body);
  const uint8_t kind = body.Byte();
  const std::string name(body.Rest());
  if (man) MountNamed(*man, kind, name);
}

void HorsesOfMen(FamilyBody& body) {
  while (!body.AtEnd()) {
    Twb_Man* man = HorseMan(body);
    const uint8_t riding = body.Byte();
    const uint8_t kind = body.Byte();
    const std::string name = body.Field(kHorseNameField);
    // Only now may the entry be dropped: its fields have been read, so the next pass starts at the
    // next id.
    if (!man) continue;
    // The horse has to be there before the riding state is applied to it.
    MountNamed(*man, kind, name);
    Ride(*man, riding);
  }
}

void Stable(FamilyBody& body) {
  const std::string_view records = body.Rest();
  // The limit is 4 * 22 = 88 bytes, tested before the stable window sees the records. An empty
  // list is a normal answer and gets a notice instead of a window.
  if (records.size() > kStableHorses * kHorseRecord)
    throw RangeError("stable list of " + std::to_string(records.size()) +
                     " bytes: only four horses");
  if (records.empty()) return Notice("没有马匹可领");
  OpenStable(records);
}

void OwnHorse(FamilyBody& body) {
  const uint8_t kept = body.Byte();
  const uint8_t kind = body.Byte();
  const std::string name = body.Field(kHorseNameField);
  const uint32_t value = uint32_t(body.Int());
  const uint16_t food = body.Word();
  const uint16_t foodLimit = body.Word();
  const uint8_t stable = body.Byte();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  role.horseKeptByte = kept;
  role.horseShape = kind;
  role.horseName = name;
  role.horseValue = value;
  role.horseWord1 = food;
  role.horseWord2 = foodLimit;
  role.horseStableByte = stable;
  // Comes last so that it works on the complete new set of fields, not a mixture of old and new.
  role.ApplyHorse();
}

void DiedInStable(FamilyBody& body) {
  Notice("马厩中的马儿 " + std::string(body.Rest()) + " 老死");
}

void ManMoved(FamilyBody& body) {
  const int32_t id = body.Id();
  const int32_t x = body.Word(), y = body.Word();
  const int32_t tx = body.Word(), ty = body.Word();
  const bool own = id == OwnRoleId();
  // The extra value follows the coordinates only in the own role's message. It is read before the
  // man is looked up, so the attribute is set even if the own man is not on the map.
  const int32_t value = own ? body.Int() : 0;
  // A man already standing at the target is left alone. Any other is put at the start point,
  // facing the target, and then walks the leg.
  if (Twb_Man* man = ManOnMap(id); man && !(man->GetX() == tx && man->GetY() == ty)) {
    man->PlaceAt(x, y, Twb_Man::GetFacing(x, y, tx, ty));
    man->StartLeg(tx, ty);
  }
  if (own && wb_Role1) wb_Role1->SetAttribute(28, value);
}

void HorseResting(FamilyBody& body) {
  Notice("马儿正在休息，需" + std::to_string(body.Byte()) + "秒才能领");
}

void StableByte(FamilyBody& body) {
  const uint8_t value = body.Byte();
  if (wb_Role1) wb_Role1->horseStableByte = value;
}

// ---- The pet shark ----

PetSharkRecord& Shark() {
  // This is a reference, so the cases below change the held record itself.
  return OwnPetShark();
}

void SharkRecord(FamilyBody& body) {
  const std::string_view record = body.Rest();
  // Tested before parsing, so a short record throws and leaves the held one unchanged. A longer
  // one is accepted.
  if (record.size() < PetSharkRecord::kBytes)
    throw RangeError("shark record of " + std::to_string(record.size()) + " bytes");
  Shark() = PetSharkRecord::Parse(record);
}

// 15 carries the trainings today, 19 the games today; a lower training degree is stored and
// stops there.
void SharkTrainingChanged(uint8_t sub, FamilyBody& body) {
  const uint16_t training = body.Word();
  // Must be taken before the new value is stored, or the comparisons below would find no
  // difference.
  const uint16_t before = Shark().training;
  Shark().training = training;
  // From 40 to 43 gives a notice of 3. From 40 to 38 returns here, without reading the two further
  // bytes or refreshing the menu. An unchanged 40 goes on without a notice.
  if (training < before) return;
  if (training > before) Notice("训练度上升" + std::to_string(training - before));
  const uint8_t today = body.Byte();
  const uint8_t points = body.Byte();
  (sub == 15 ? Shark().trainingsToday : Shark().gamesToday) = today;
  Shark().points = points;
  if (Reach<BoardGamesPort>().MenuOpen()) Reach<BoardGamesPort>().ShowTraining(training, points);
}

void SharkFullness(uint8_t sub, FamilyBody& body) {
  const uint8_t fullness = body.Byte();
  // Only 18 carries this value, which lies behind the fullness byte.
  if (sub == 18) Shark().valueC = body.Real();
  Shark().fullness = fullness;
  if (Reach<BoardGamesPort>().MenuOpen()) Reach<BoardGamesPort>().ShowFullness(fullness);
}

void SharkCleared() {
  // Back to a default record, so no field of the former shark remains; the menu is then hidden, as
  // there is nothing left for it to show.
  Shark() = PetSharkRecord{};
  if (Reach<BoardGamesPort>().MenuOpen()) Reach<BoardGamesPort>().HideMenu();
}

void SharkName(FamilyBody& body) {
  Shark().name = CutText(body.Rest(), PetSharkRecord::kNameBytes);
}

void SharkAttributes(FamilyBody& body) {
  std::array<uint8_t, 4> attributes{};
  for (uint8_t& attribute : attributes) attribute = body.Byte();
  const uint8_t points = body.Byte();
  // Stored only after all five bytes are read, so the attributes and the points left change
  // together.
  Shark().attributes = attributes;
  Shark().points = points;
  if (Reach<BoardGamesPort>().MenuOpen()) Reach<BoardGamesPort>().RefreshAttributes();
}

void RaceSetUp(uint8_t sub, FamilyBody& body) {
  // Set-up messages are dropped once a race is running.
  if (!Reach<BoardGamesPort>().RaceRunning())
    Reach<BoardGamesPort>().HandRaceMenu(sub, std::string(body.Rest()));
}

void Race(uint8_t sub, FamilyBody& body) {
  // 28 opens the race unless one is running: the scene starts the mini game and the race menu
  // closes. Its body is then handed on like that of the other race sub-codes, so the start must
  // come before HandRace.
  if (sub == 28 && !Reach<BoardGamesPort>().RaceRunning()) {
    if (SceneCtrl) SceneCtrl->StartMiniGame(kSharkRace);
    Reach<BoardGamesPort>().CloseRaceMenu();
  }
  Reach<BoardGamesPort>().HandRace(sub, std::string(body.Rest()));
}

void SharkMenu(uint8_t sub, FamilyBody& body) {
  if (Reach<BoardGamesPort>().MenuOpen())
    Reach<BoardGamesPort>().HandMenu(sub, std::string(body.Rest()));
}

// ---- Single values ----

void OwnValue(FamilyBody& body) {
  const int32_t value = body.Int();
  if (wb_Role1) wb_Role1->horseMessageValue = value;
}

void TradeValue(FamilyBody& body) {
  const int32_t player = body.Id();
  const int32_t value = body.Int();
  // The value is shown only with safe trade on, a trade running and no blocking window open. The
  // first argument of ShowTradeValue tells the own side from the partner's.
  if (!Reach<ShellPort>().SafeTradeOn() || Reach<TradePort>().BlockingWindowOpen(false) ||
      !Reach<TradePort>().TradeRunning())
    return;
  Reach<TradePort>().ShowTradeValue(player == OwnRoleId(), value);
}

// The mall's three recommended goods; a cut body keeps the ones before.
void MallRecommendedItems(FamilyBody& body) {
  std::array<uint16_t, 3> items{};
  // All three are read into a local array before the tables are touched, so the stored set is
  // replaced as a whole.
  for (uint16_t& item : items) item = body.Word();
  if (!StageTables) StageTables.Create();
  StageTables->mallRecommendedItems = items;
}

void ItemGained(FamilyBody& body) {
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t state = body.Byte();
  if (wb_Role1) wb_Role1->AddItem(item, value, state, 0);
}

void RunHorseCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 2:
      return HorseName(body);
    case 3:
      return Riding(body);
    case 4:
      return OwnHorseFood(body);
    case 5:
      return Dismounted(body);
    case 6:
      return Mounted(body);
    case 7:
      return HorsesOfMen(body);
    case 8:
      return Stable(body);
    case 9:
      return OwnHorse(body);
    case 10:
      return DiedInStable(body);
    case 11:
      return ManMoved(body);
    case 12:
      return HorseResting(body);
    case 13:
      return StableByte(body);
    default:
      return;
  }
}

void RunSharkCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 14:
      return SharkRecord(body);
    case 15:
    case 19:
      return SharkTrainingChanged(sub, body);
    case 16:
    case 18:
      return SharkFullness(sub, body);
    case 17:
    case 21:
      return SharkCleared();
    case 20:
      return SharkName(body);
    case 22:
      return SharkAttributes(body);
    case 28:
    case 31:
    case 32:
    case 33:
    case 36:
    case 37:
      return Race(sub, body);
    case 38:
    case 39:
    case 40:
      return SharkMenu(sub, body);
    default:
      return RaceSetUp(sub, body);  // 23 to 27, 29, 30, 34, 35
  }
}

void RunSingleValueCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 50:
      return OwnValue(body);
    case 51:
      return TradeValue(body);
    case 52:
      return MallRecommendedItems(body);
    default:
      // The row for this runner ends at 53, which is the only sub-code left for the default.
      return ItemGained(body);
  }
}

// These ranges also limit what the default cases receive. Widening the second or third row without
// adding a case would send the new sub-codes to RaceSetUp or ItemGained. Sub-code 1 and 41 to 49
// belong to no row.
constexpr SubCodeRow kHorseRows[] = {
    {2, 13, RunHorseCase},
    {14, 40, RunSharkCase},
    {50, 53, RunSingleValueCase},
};

}  // namespace

void HandleHorse(const std::string& payload) {
  RunFamily(payload, kHorseRows);
}

std::span<const SubCodeRow> HorseRows() {
  return kHorseRows;
}
