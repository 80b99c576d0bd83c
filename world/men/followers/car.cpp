/*
 * Turns a kind number into a follower's class, figure and name, and moves it behind its owner.
 * SetKind picks the table row that decides the other fields, and the class then steers formation
 * place, drawing and talk. FollowTo turns the owner's walk target into a place of its own and
 * starts a leg; Update walks that leg by the clock in wb_NowTime, steps the animation and ends the
 * bubble. FollowTo raises the moving flag, and PlaceAt or the end of a leg clears it.
 */
#include "world/men/followers/car.h"

#include <algorithm>
#include <iterator>

#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_pets.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "world/men/man.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/pet_records.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The kinds whose figure and name the NPC table holds.
constexpr int32_t kCarNpcKinds[] = {10119, 27018, 38041, 38050, 38083, 38374,
                                    38458, 38554, 56011, 56323, 56410};
// Indexed by kind - 43001, so the order must follow the kinds: 43003 takes entry 2, figure 10215.
constexpr int32_t kBodyguardFigures[10] = {10136, 10020, 10215, 10317, 10320,
                                           10238, 10291, 10078, 10386, 10058};

enum class CarNaming : uint8_t { kFixed, kWagon, kConvoy, kNpcTable };
struct CarKindRow {
  IdRange kinds;
  int32_t carClass;
  int32_t figure;
  CarNaming naming;
  const char* name;
};
// Both ends of a range belong to it and the first row that fits is taken, so ranges must not
// overlap. Figure 0 in the last row is filled in from the NPC table.
constexpr CarKindRow kCarKindRows[] = {
    {{47037, 47060}, 1, 42101, CarNaming::kWagon, nullptr},
    {{47115, 47130}, 1, 42101, CarNaming::kWagon, nullptr},
    {{47061, 47072}, 2, 42102, CarNaming::kWagon, nullptr},
    {{47131, 47138}, 2, 42102, CarNaming::kWagon, nullptr},
    {{47161, 47161}, 2, 42102, CarNaming::kWagon, nullptr},
    {{47085, 47090}, 0, 42101, CarNaming::kConvoy, nullptr},
    {{47147, 47160}, 0, 42101, CarNaming::kConvoy, nullptr},
    {{51019, 51030}, 3, 10517, CarNaming::kFixed, "少妇"},
    {{51313, 51320}, 3, 10517, CarNaming::kFixed, "少妇"},
    {{51031, 51042}, 4, 10382, CarNaming::kFixed, "富豪"},
    {{51305, 51312}, 4, 10382, CarNaming::kFixed, "富豪"},
    {{51043, 51054}, 5, 10398, CarNaming::kFixed, "官绅"},
    {{51297, 51304}, 5, 10398, CarNaming::kFixed, "官绅"},
    {{51501, 51501}, 5, 10398, CarNaming::kFixed, "官绅"},
    {{51204, 51209}, 6, 10398, CarNaming::kFixed, "有钱官绅"},
    {{51283, 51296}, 6, 10398, CarNaming::kFixed, "有钱官绅"},
    {{59000, 59100}, 9, 0, CarNaming::kNpcTable, nullptr},
};

// The wagons' names: "到" + destination + "的" + the size of the train.
constexpr const char* kTrainSizes[3] = {"镖车", "镖车队", "镖车大队"};
constexpr const char* kFirstWagonPlaces[12] = {"大理",     "华山山脚", "衡山山脚", "西夏",
                                               "华山山脚", "衡山山脚", "大理",     "西夏",
                                               "衡山山脚", "大理",     "西夏",     "华山山脚"};
constexpr const char* kSecondWagonPlaces[8] = {"华山", "衡山", "西夏", "大理",
                                               "京城", "京城", "京城", "京城"};
constexpr const char* kConvoyNames[20] = {
    "从西夏到大理的贵重镖车大队",           "从西夏到华山山脚小茶店的贵重镖车大队",
    "从西夏到衡山山脚小茶店的贵重镖车大队", "从大理到华山山脚小茶店的贵重镖车大队",
    "从大理到衡山山脚小茶店的贵重镖车大队", "从大理到西夏的贵重镖车大队",
    "从京城到华山的贵重镖车大队",           "从京城到衡山的贵重镖车大队",
    "从京城到西夏的贵重镖车大队",           "从京城到大理的贵重镖车大队",
    "从华山到京城的贵重镖车大队",           "从衡山到京城的贵重镖车大队",
    "从西夏到京城的贵重镖车大队",           "从大理到京城的贵重镖车大队",
    "从华山到大理的贵重镖车大队",           "从华山到西夏的贵重镖车大队",
    "从华山到衡山的贵重镖车大队",           "从衡山到大理的贵重镖车大队",
    "从衡山到西夏的贵重镖车大队",           "从衡山到华山的贵重镖车大队"};

// Each block of kinds runs through its destinations for one train size before the next size
// begins. Kind 47050 is row 13: 13 % 12 = 1 gives 华山山脚 and 13 / 12 = 1 gives 镖车队.
std::string WagonName(int32_t kind) {
  const auto name = [](const char* place, int32_t size) {
    return std::string("到") + place + "的" + kTrainSizes[size];
  };
  if (kind >= 47037 && kind <= 47072) {
    const int32_t row = kind - 47037;
    return name(kFirstWagonPlaces[row % 12], row / 12);
  }
  if (kind >= 47115 && kind <= 47138) {
    const int32_t row = kind - 47115;
    return name(kSecondWagonPlaces[row % 8], row / 8);
  }
  return name("京城", 2);  // 47161
}

// Pass only kinds of the two kConvoy ranges: 47085 to 47090 use entries 0 to 5, and 47147 to 47160
// go on from 6 to 19.
std::string ConvoyName(int32_t kind) {
  return kConvoyNames[kind <= 47090 ? kind - 47085 : kind - 47147 + 6];
}

constexpr IdRange kPreciousEscorts[] = {
    {47085, 47090}, {47147, 47161}, {51051, 51051}, {51283, 51296}};

uint8_t CarSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

}  // namespace

Twb_Car::Twb_Car(Twb_Man& owner) : owner_(owner) {
  walk.frameTime = wb_NowTime;
}

// A bodyguard gets no name here, and a kind with no row returns before class, figure and name are
// touched; kind and name colour are set in either case.
void Twb_Car::SetKind(int32_t number) {
  kind = number;
  nameColour = 0xFFFF;
  if (number >= 43001 && number <= 43010) {
    carClass = kBodyguard;
    figure = kBodyguardFigures[number - 43001];
    return;
  }
  const bool fromNpcTable =
      std::find(std::begin(kCarNpcKinds), std::end(kCarNpcKinds), number) != std::end(kCarNpcKinds);
  const auto row = std::find_if(
      std::begin(kCarKindRows), std::end(kCarKindRows),
      [number](const CarKindRow& r) { return number >= r.kinds.first && number <= r.kinds.last; });
  if (!fromNpcTable && row == std::end(kCarKindRows)) return;
  const CarNaming naming = fromNpcTable ? CarNaming::kNpcTable : row->naming;
  // The listed kinds become class 8, while 59000 to 59100 become class 9 by their row; both read
  // the NPC table.
  carClass = fromNpcTable ? 8 : row->carClass;
  figure = fromNpcTable ? 0 : row->figure;
  switch (naming) {
    case CarNaming::kFixed:
      name = row->name;
      break;
    case CarNaming::kWagon:
      name = WagonName(number);
      break;
    case CarNaming::kConvoy:
      name = ConvoyName(number);
      break;
    case CarNaming::kNpcTable:
      // If the table or the record is missing, the figure stays 0 and Draw shows nothing.
      if (!NpcTable || number > UINT16_MAX) break;
      const uint16_t index = NpcTable->FindNpcRecord(uint16_t(number));
      if (!NpcTable->Holds(index) || NpcTable->Record(index).Number() != number) break;
      figure = NpcTable->Record(index).Picture();
      name = NpcTable->Record(index).Name();
      break;
  }
}

bool Twb_Car::IsEscortWagon(int32_t kind) {
  // The range test comes before the cast, or 112621 would wrap to 47085 and pass as an escort.
  return kind >= 0 && kind <= UINT16_MAX && InRanges(kPreciousEscorts, uint16_t(kind));
}

int32_t Twb_Car::GetAttackTargetId() const {
  return owner_.GetAttackTargetId();
}

void Twb_Car::PlaceAt(int32_t x, int32_t y) {
  walk.PlaceAt(x, y, wb_NowTime);
  moving = 0;
}

void Twb_Car::Stop() {
  PlaceAt(walk.x, walk.y);
}

// Places count from 0. The answer depends on which other carriages the owner has at the moment of
// the call, so it can change from one leg to the next.
void Twb_Car::FormationPlace(int32_t& count, int32_t& place) const {
  const bool first = owner_.Carriage(Twb_Man::kFirstCarriage) != nullptr;
  const bool named = owner_.Carriage(Twb_Man::kNamedCarriage) != nullptr;
  const bool fourth = owner_.Carriage(Twb_Man::kFourthCarriage) != nullptr;
  count = owner_.FormationCount();
  place = 0;
  switch (carClass) {
    case kBodyguard:
      place = first ? 1 : 0;
      break;
    case 8:
      place = first + named;
      break;
    case 9:
      count += owner_.Carriage(Twb_Man::kThirdCarriage) != nullptr;
      // The booleans count as 0 or 1: with the first and named carriages there and no fourth, 2 +
      // 1 - 0 - 1 = 2; with none of the three, 2 + 0 - 1 - 1 = 0.
      place = 2 + first - !named - !fourth;
      break;
    default:
      break;
  }
}

void Twb_Car::FollowTo(int32_t tx, int32_t ty) {
  int32_t count = 0, place = 0, dx = 0, dy = 0;
  FormationPlace(count, place);
  // The result can be ignored because a refused formation leaves both offsets 0, and the carriage
  // then heads for the owner's own target.
  FormationOffset(CarSceneMode(), count, owner_.facing, place, dx, dy);
  int32_t x = 0, y = 0;
  PlaceFollowerTarget(int64_t(tx) + dx, int64_t(ty) + dy, x, y);
  walk.StartLeg(x, y, wb_NowTime);
  moving = 1;
}

void Twb_Car::Update() {
  const uint32_t now = wb_NowTime;
  const int32_t step = owner_.GetEffectiveStep() + 20;
  if (moving) {
    // These tests come before the step: an empty leg has no length to divide by, and one that is
    // too long is jumped to its target instead of walked.
    if (walk.LegEmpty()) {
      moving = 0;
    } else if (walk.LegTooLong()) {
      walk.PlaceAt(walk.targetX, walk.targetY, now);
      moving = 0;
    } else if (walk.Advance(step, now)) {
      moving = 0;
    }
  }
  // A faster walk turns the frames faster: step 130 gives 26000 / 130 = 200 ms a frame. The floor
  // of 1 keeps a zero or negative step out of the division.
  walk.StepFrame(moving ? uint32_t(26000 / std::max(step, 1)) : frameDelay, now);
  bubble.Expire(now);
}

void Twb_Car::SetTalkBubble(std::string_view text) {
  bubble.Show(-83, -118, text, wb_NowTime);
}

void Twb_Car::OpenMercenaryWindow() {
  if (carClass != kBodyguard || !owner_.IsOwnMan() || owner_.cart != 0 || !wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const RoleMercenary* mercenary = role.SelectedMercenaryRecord();
  if (!mercenary || mercenary->inUse == 0) {
    Reach<ChatPort>().AddNotice("目前无佣兵跟随,无法使用此指令", 0);
    return;
  }
  // The stored record is shown at once; the command goes out afterwards, if there is a sender.
  Reach<HousingPort>().ShowMercenary(
      {mercenary->id, mercenary->name, mercenary->kind, mercenary->values, mercenary->attribute});
  if (auto* sender = PetSender()) sender->SendMercenaryCommand();
}
