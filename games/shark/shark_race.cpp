/*
 * Stages a race that the server decides: messages fill the slots and set targets, and Run moves
 * the pictures towards them on each tick. State goes from countdown to run-up when the countdown
 * ends, to racing with a progress report that finds an own shark, and to finished with the finish
 * message. Slots, Sharks and JumpAnimations share one index, and OwnSlot names the player's entry
 * in them. The view is built around that own shark, so the ranking, background and aiming steps
 * may run only when OwnShark is not null.
 */
#include "games/shark/shark_race.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/errors.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "games/shark/shark_race_table.h"
#include "games/shark/shark_requests.h"
#include "games/shark/shark_race_texts.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/msg_fields.h"
#include "ui/kit_clock.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSharkRaceGame = 59;
constexpr int32_t kRaceSharkWidth = 123, kRaceSharkHeight = 50, kRaceSharkStartX = 580;
// Sharks swim towards smaller x, so a shark that is ahead stands further left and one that is
// behind stands further right.
constexpr int32_t kRaceRight = TWex_SharkRace::kOriginX + TWex_SharkRace::kScreenWidth;  // 715
constexpr int32_t kRaceBehind = kRaceRight + kRaceSharkWidth;                             // 838
constexpr int32_t kRaceAhead = TWex_SharkRace::kOriginX - kRaceSharkWidth;                // -38
constexpr int32_t kRaceLine = TWex_SharkRace::kOriginY + 210;
constexpr uint32_t kRaceEndDelay = 7000;
// Bytes in one record of each message. A finish record is a 4-byte id and two 2-byte counts.
constexpr size_t kRaceStartRecord = 14, kRaceProgressRecord = 15, kRaceFinishRecord = 8;

constexpr const char* kRaceSharkPictures[4] = {"A_S_Black", "A_S_Blue", "A_S_Green", "A_S_Red"};

struct RaceBackground {
  const char* picture;
  uint8_t kind;
};
constexpr RaceBackground kRaceBackgrounds[5] = {
    {"F_S_Threshold", TWex_GameUnit::kStill}, {"F_S_Deep", TWex_GameUnit::kScroll},
    {"F_S_Deep", TWex_GameUnit::kScroll},     {"F_S_Shoal", TWex_GameUnit::kScroll},
    {"F_S_destination", TWex_GameUnit::kStill}};


// The frame interval of a racing shark by its speed, less a random part.
uint32_t RaceFrameInterval(double speed) {
  // Faster sharks change frames sooner: a speed of 45 gives 150 less the random part, and 60 or
  // more gives 100 less it. The random part keeps sharks of equal speed from moving in step.
  uint32_t interval = 100;
  if (speed < 30) {
    interval = 200;
  } else if (speed < 40) {
    interval = 175;
  } else if (speed < 50) {
    interval = 150;
  } else if (speed < 60) {
    interval = 125;
  }
  return interval - uint32_t(SharedRandom(25));
}

// The name padded with spaces to 17 bytes; longer names stay whole.
std::string RacePaddedName(const std::string& name) {
  return name.size() >= 17 ? name : name + std::string(17 - name.size(), ' ');
}

}  // namespace

TWex_SharkRace::TWex_SharkRace() : archive_(OpenOptionalArchive("pic\\WexGame.mrg")) {
  Twb_MrgFile* archive = archive_.get();
  FramePicture = LoadGameSprite(archive, "F_S_BF");
  BitePicture = LoadGameSprite(archive, "F_S_AniF");
  for (size_t i = 0; i < Backgrounds.size(); ++i) {
    Backgrounds[i] = std::make_unique<TWex_GameUnit>(archive, kRaceBackgrounds[i].picture, 3,
                                                     SharkGameOwner::kRace);
    Backgrounds[i]->Place(kOriginX, kOriginY, kScreenWidth, kScreenHeight, 6,
                          kRaceBackgrounds[i].kind);
  }
  Gate = std::make_unique<TWex_GameUnit>(archive, "A_S_Paling", 8, SharkGameOwner::kRace);
  Gate->Place(407, 95, 148, 296, 0, TWex_GameUnit::kOnce);
  for (size_t k = 0; k < Markers.size(); ++k) {
    Markers[k] = std::make_unique<TWex_GameUnit>(archive, "A_S_EndBall", 8, SharkGameOwner::kRace);
    Markers[k]->Place(155, 95 + 65 * int32_t(k), 62, 61, 200, TWex_GameUnit::kMarker);
    Markers[k]->FrameInterval = 300 + uint32_t(SharedRandom(200));
  }
  for (auto& obstacle : Obstacles) {
    obstacle = std::make_unique<TWex_GameUnit>(archive, "F_S_Branch1", 1, SharkGameOwner::kRace);
    obstacle->Place(0, 0, 0, 0, 5, TWex_GameUnit::kSlideRight);
  }
  // The animation takes the archive by reference, so it exists only when the archive opened. Its
  // users test BiteAnimation for null.
  if (archive) {
    BiteAnimation = std::make_unique<TWex_Ani>(*archive, "A_S_Atk", 16, 1);
    BiteAnimation->EndMode = 2;
  }
  Countdown = std::make_unique<TWex_Num>(archive, 0);
  Countdown->SetBounds(400, 235, 55, 55);
  // The countdown starts with the construction of the game, not with message 28. Run ticks it, and
  // its end leads into the run-up.
  Countdown->OnTimeUp = [this] { StartRun(); };
  Countdown->Start(5);
}

TWex_SharkRace::~TWex_SharkRace() = default;

// Spreads the lanes evenly by dividing the height by one more than the number of racers. Lane 1 of
// five lies at 90 + 270 / 6 - 12 = 123 before and after the race, and at 90 + 290 / 6 - 12 = 126
// during it. The result depends on State and players_, so both must be set before a caller places
// a shark.
int32_t TWex_SharkRace::LaneY(int32_t lane) const {
  const int32_t n = Players();
  if (State == kCountdown || State == kFinished) return 90 + lane * (270 / (n + 1)) - 12;
  if (State == kRacing) return 90 + lane * (290 / (n + 1)) - 12;
  return -12;
}

int32_t TWex_SharkRace::IndexOfPlayer(int32_t id) const {
  // Only filled slots are searched, so the zero id of an empty slot cannot match.
  for (int32_t i = 0; i < Players(); ++i)
    if (Slots[size_t(i)].Id == id) return i;
  return -1;
}

TWex_GameUnit* TWex_SharkRace::OwnShark() const {
  // kNoOwnSlot is 255 and therefore beyond the end of Sharks, so one range check covers both a
  // role that is not racing and a race not yet started.
  return OwnSlot < Sharks.size() ? Sharks[OwnSlot].get() : nullptr;
}

void TWex_SharkRace::HandleServerMessage(uint8_t sub, std::string_view data) {
  MsgFieldReader reader(data);
  try {
    switch (sub) {
      case 28:
        return Start(reader);
      case 31:
        return GiveUp(reader.Int());
      case 32:
        return Progress(reader);
      case 33:
        return Finish(reader);
      case 36:
        // The jump is only noted here. Run plays it once the shark has swum far enough into view.
        // An unknown id leaves a jump already waiting as it is.
        if (const int32_t slot = IndexOfPlayer(reader.Int()); slot >= 0) JumpSlot = slot;
        return;
      case 37: {
        // The biter is read into a variable first, because C++ does not fix the order in which two
        // reads in one argument list would happen.
        const int32_t biter = reader.Int();
        return Bite(biter, reader.Int());
      }
      default:
        return;
    }
  } catch (const RangeError&) {
    SharkRaceLog("cut short", sub);
  }
}

// The whole message is read before anything changes; a sixth record and later ones are left.
void TWex_SharkRace::Start(MsgFieldReader& reader) {
  std::array<uint8_t, 3> backgrounds{};
  for (uint8_t& background : backgrounds) background = reader.Byte();
  std::vector<Slot> players;
  while (!reader.AtEnd()) {
    if (players.size() == size_t(kSlots)) {
      SharkRaceLog("has more than five racers, five kept", 28);
      break;
    }
    Slot slot;
    slot.Stage = backgrounds[0];
    slot.Lane = reader.Byte();
    slot.Id = reader.Int();
    slot.Colour = reader.Byte();
    slot.Speed = reader.Real();
    players.push_back(slot);
  }
  static_assert(kRaceStartRecord == 1 + 4 + 1 + 8);
  StageBackgrounds = backgrounds;
  // Clears names, ranks and GaveUp marks left from an earlier start.
  Slots = {};
  const int32_t own = OwnRoleId();
  OwnSlot = kNoOwnSlot;
  for (size_t i = 0; i < players.size(); ++i) {
    Slots[i] = players[i];
    // The message carries no names. They come from the seating record of the table, and a racer
    // not found there keeps an empty name.
    if (SharkRaceSeating) {
      for (const SharkSeat& seat : SharkRaceSeating->seats)
        if (seat.id == Slots[i].Id) Slots[i].Name = seat.sharkName;
    }
    if (Slots[i].Id == own) OwnSlot = uint8_t(i);
  }
  // State and players_ are set before the sharks are placed, since LaneY reads both.
  State = kCountdown;
  players_ = int32_t(players.size());
  Sharks.clear();
  JumpAnimations.clear();
  for (size_t i = 0; i < players.size(); ++i) {
    const Slot& slot = Slots[i];
    const bool known = slot.Colour >= 1 && slot.Colour <= 4;
    if (!known) SharkRaceLog("names a shark colour outside 1..4, drawn without a picture", 28);
    const std::string picture = known ? kRaceSharkPictures[slot.Colour - 1] : "";
    auto shark = std::make_unique<TWex_GameUnit>(archive_.get(), picture, 8,
                                                 SharkGameOwner::kRace);
    shark->Place(kRaceSharkStartX, LaneY(slot.Lane), kRaceSharkWidth, kRaceSharkHeight, 0,
                 TWex_GameUnit::kRacer);
    shark->SpeedScale = 100;
    shark->SpeedFactor = 2 * slot.Speed;
    shark->TargetY = shark->CentreY;
    Sharks.push_back(std::move(shark));
    std::unique_ptr<TWex_Ani> jump;
    if (archive_ && known) {
      jump = std::make_unique<TWex_Ani>(*archive_, picture + "J", 16, 1);
      jump->EndMode = 2;
    }
    // A null entry is pushed as well when there is no animation, so the index keeps matching
    // Sharks.
    JumpAnimations.push_back(std::move(jump));
  }
}

void TWex_SharkRace::StartRun() {
  State = kRunUp;
  for (auto& shark : Sharks) {
    shark->FrameInterval = uint32_t(650 - shark->Speed);
    shark->SpeedScale = 200;
  }
}

void TWex_SharkRace::StopAll() {
  for (auto& shark : Sharks) shark->Stopped = true;
}

// Only marks the slot and tells the player. The mark then takes effect elsewhere: ApplyRanks no
// longer counts this shark as a rival, AimSharks can let it fall behind, and DrawFinished leaves
// it out.
void TWex_SharkRace::GiveUp(int32_t id) {
  const int32_t slot = IndexOfPlayer(id);
  if (slot < 0) return;
  Slots[size_t(slot)].GaveUp = true;
  SharkNotice(Slots[size_t(slot)].Name + "放弃比赛！");
}

void TWex_SharkRace::Bite(int32_t biter, int32_t victim) {
  // The animation plays even when an id is unknown; only the notice needs both names.
  if (BiteAnimation) BiteAnimation->Start(kOriginX + 145, kOriginY + 75, 100, 0);
  const int32_t b = IndexOfPlayer(biter), v = IndexOfPlayer(victim);
  if (b >= 0 && v >= 0)
    SharkNotice(Slots[size_t(v)].Name + " 遭 " + Slots[size_t(b)].Name + "咬伤速度减慢");
}

void TWex_SharkRace::Progress(MsgFieldReader& reader) {
  struct Report {
    int32_t id;
    double speed;
    uint8_t stage;
    uint16_t progress;
  };
  // All records are read before the first is applied, so a message cut short throws while the
  // slots are still unchanged.
  std::vector<Report> reports;
  while (!reader.AtEnd()) {
    Report report{};
    report.id = reader.Int();
    report.speed = reader.Real();
    report.stage = reader.Byte();
    report.progress = reader.Word();
    reports.push_back(report);
  }
  static_assert(kRaceProgressRecord == 4 + 8 + 1 + 2);
  // An id in no slot ends the handling there: the records before it stay applied.
  for (const Report& report : reports) {
    const int32_t i = IndexOfPlayer(report.id);
    if (i < 0) return;
    Slot& slot = Slots[size_t(i)];
    slot.Speed = report.speed;
    slot.Stage = report.stage;
    slot.Progress = report.progress;
    Sharks[size_t(i)]->SpeedFactor = slot.Speed;
    Sharks[size_t(i)]->FrameInterval = RaceFrameInterval(slot.Speed);
  }
  // When the own role is not racing, the slots and speeds are updated but the state, ranks and
  // background stay as they are. The steps below index Slots by OwnSlot without a check and rely
  // on this return.
  TWex_GameUnit* own = OwnShark();
  if (!own) return;
  const Slot& mine = Slots[OwnSlot];
  // A stage beyond the last or progress beyond the stage leaves nothing to swim.
  const int32_t stagesLeft = 4 - std::min<int32_t>(mine.Stage, 4);
  // A stage counts as 1000, and 600 progress fills it. In stage 2 with progress 300, two stages
  // are left, which gives 2000 - 500 = 1500.
  Remaining = std::max(0, stagesLeft * 1000 - int32_t(std::nearbyint(mine.Progress * 5.0 / 3.0)));
  // Moves the distance up to a multiple of 500, and a value already on a multiple goes to the
  // next: 1499 becomes 1500, 1500 becomes 2000 and 0 becomes 500.
  Remaining += 500 - Remaining % 500;
  ApplyRanks();
  // The first report after the countdown or run-up opens the race view. State changes before the
  // launches so that LaneY uses the spacing of the race.
  if (State == kCountdown || State == kRunUp) {
    // Launch also sets the own shark going again.
    State = kRacing;
    for (int32_t i = 0; i < Players(); ++i)
      Sharks[size_t(i)]->Launch(kRaceRight, LaneY(Slots[size_t(i)].Lane), 0);
  }
  // Comes before AimSharks, because a change of background relaunches the sharks and AimSharks
  // chooses its view by whether the own shark is stopped.
  ChangeBackground();
  AimSharks();
}

// A rank is one more than the number of sharks ahead that have not given up, comparing stage first
// and progress second. Equal sharks share a rank: progress 50, 50 and 30 in one stage gives 1, 1
// and 3. A shark that gave up still gets a rank itself.
void TWex_SharkRace::ApplyRanks() {
  for (int32_t i = 0; i < Players(); ++i) {
    Slot& slot = Slots[size_t(i)];
    slot.Rank = 1;
    for (int32_t j = 0; j < Players(); ++j) {
      const Slot& other = Slots[size_t(j)];
      if (j == i || other.GaveUp) continue;
      if (other.Stage > slot.Stage || (other.Stage == slot.Stage && other.Progress > slot.Progress))
        ++slot.Rank;
    }
  }
  OwnRank = Slots[OwnSlot].Rank;
}

// Stage 0 and stages above 3 keep the background shown.
void TWex_SharkRace::ChangeBackground() {
  const Slot& mine = Slots[OwnSlot];
  if (mine.Stage < 1 || mine.Stage > 3) return;
  const uint8_t index = StageBackgrounds[size_t(mine.Stage - 1)];
  if (index >= Backgrounds.size()) {
    SharkRaceLog("names a background outside 0..4, kept the shown one", 28);
    return;
  }
  // Without this return every report would launch the sharks again and throw away their positions.
  if (index == BackgroundIndex) return;
  BackgroundIndex = index;
  // Launch also sets the own shark going again.
  for (int32_t i = 0; i < Players(); ++i) {
    const Slot& slot = Slots[size_t(i)];
    // The own shark starts again at the right edge and the others are offset by their lead. With
    // own progress 100, a shark at 140 starts at 715 - 40 = 675. Sharks in another stage are put
    // outside the view by the next two lines.
    int32_t x = kRaceRight - (slot.Progress - mine.Progress);
    if (slot.Stage < mine.Stage) x = kRaceBehind;
    if (slot.Stage > mine.Stage) x = kRaceAhead;
    Sharks[size_t(i)]->Launch(x, LaneY(slot.Lane), 0);
  }
  // Run moves the obstacles only on background 1, so they are hidden when another one takes over.
  if (index != 1)
    for (auto& obstacle : Obstacles) obstacle->Visible = false;
}

// Sets where each shark heads, in one of two views. While the own shark still swims in from the
// right, targets are measured from the right edge. Once Run has stopped it near the middle, the
// others are placed by their progress relative to it. The caller must have made sure that an own
// shark exists.
void TWex_SharkRace::AimSharks() {
  const Slot& mine = Slots[OwnSlot];
  const TWex_GameUnit& own = *OwnShark();
  for (int32_t i = 0; i < Players(); ++i) {
    const Slot& slot = Slots[size_t(i)];
    TWex_GameUnit& shark = *Sharks[size_t(i)];
    if (own.Stopped) {
      if (i != OwnSlot) shark.TargetX = own.CentreX - (slot.Progress - mine.Progress);
      shark.SpeedFactor = std::abs(slot.Speed - mine.Speed);
      // Above a difference of 10, factor times scale stays near 10000: a difference of 20 gives a
      // scale of 500. The fixed value for smaller differences also avoids dividing by zero.
      shark.SpeedScale = shark.SpeedFactor > 10 ? int32_t(10000 / shark.SpeedFactor) : 10000;
    } else {
      shark.TargetX = slot.GaveUp ? kRaceBehind : kRaceRight - slot.Progress;
      shark.SpeedFactor = slot.Speed;
      shark.SpeedScale = 90;
    }
    // This comes last because it overrides both views: a shark in another stage leaves past the
    // edge on its side.
    if (i != OwnSlot && slot.Stage != mine.Stage) {
      shark.TargetX = slot.Stage < mine.Stage ? kRaceBehind : kRaceAhead;
      shark.SpeedFactor = slot.Speed;
      shark.SpeedScale = 90;
    }
  }
}

void TWex_SharkRace::Finish(MsgFieldReader& reader) {
  // Set before the launches below, since LaneY spaces the lanes differently once the race is
  // finished.
  State = kFinished;
  // The names are in the slots now; the next race's table brings its own record.
  SharkRaceSeating.Free();
  for (int32_t i = 0; i < Players(); ++i) {
    TWex_GameUnit& shark = *Sharks[size_t(i)];
    shark.Launch(kRaceRight, LaneY(Slots[size_t(i)].Lane), 0);
    shark.SpeedScale = 100;
    shark.SpeedFactor = 5 * Slots[size_t(i)].Speed;
  }
  BackgroundIndex = 4;
  FinishTime = MainLoopClock;
  const int32_t n = Players();
  ResultLines.assign(size_t(n + 2), std::string());
  int32_t k = 0;
  // A cut tail is left; the race still finishes.
  while (reader.Remaining() >= kRaceFinishRecord) {
    const int32_t id = reader.Int();
    const uint16_t wins = reader.Word(), losses = reader.Word();
    const int32_t i = IndexOfPlayer(id);
    // An unknown id uses up no place, so the next known racer takes that number.
    if (i < 0) continue;
    if (k >= n) {
      SharkRaceLog("names more finishers than racers, the rest left", 33);
      break;
    }
    // The first known finisher is the winner and gets extra speed for the swim past the line.
    if (k == 0) Sharks[size_t(i)]->SpeedFactor += 20;
    ResultLines[size_t(k)] = "第" + SharkNumeral(k + 1) + "名  " +
                             RacePaddedName(Slots[size_t(i)].Name) + "  " + std::to_string(wins) +
                             "胜" + std::to_string(losses) + "负";
    ++k;
  }
  if (!reader.AtEnd()) SharkRaceLog("ends in a cut record, left", 33);
  if (SceneCtrl && SceneCtrl->sharkChoice != 0) {
    // The prize is the stake times the result lines written, so a stake of 100 with four finishers
    // gives 400. The product is formed in 64 bits so that a large stake cannot overflow.
    const int64_t prize = int64_t(SceneCtrl->sharkStake) * k;
    ResultLines[size_t(n + 1)] = "恭喜第一名获得" + SharkCoinName(SceneCtrl->sharkChoice) + "  " +
                                 std::to_string(prize) + "两";
  }
}

void TWex_SharkRace::Run() {
  if (BackgroundIndex != 0) Backgrounds[BackgroundIndex]->Move();
  switch (State) {
    case kCountdown:
      Countdown->Tick();
      for (auto& shark : Sharks) shark->Move();
      return;
    case kRunUp:
      RunUp(kOriginX + 300);
      Gate->Move();
      return;
    case kRacing: {
      TWex_GameUnit* own = OwnShark();
      // The own shark is held once its x falls below 85 + (630 - 123) / 2 = 338. The next progress
      // report then aims the others relative to it.
      if (own && own->X < kOriginX + (kScreenWidth - kRaceSharkWidth) / 2) own->Stopped = true;
      // A waiting jump starts once its shark is left of 85 + 630 - 340 = 375. JumpSlot is then
      // cleared, even when there is no animation, so one message gives at most one jump.
      if (JumpSlot >= 0 && JumpSlot < Players() &&
          Sharks[size_t(JumpSlot)]->X < kOriginX + kScreenWidth - 340) {
        const TWex_GameUnit& shark = *Sharks[size_t(JumpSlot)];
        if (TWex_Ani* jump = JumpAnimations[size_t(JumpSlot)].get())
          jump->Start(shark.X - jump->FrameWidth / 2, shark.Y - jump->FrameHeight / 2, 100, 0);
        JumpSlot = -1;
      }
      for (auto& shark : Sharks) shark->Move();
      if (BackgroundIndex == 1) {
        SpawnObstacles();
        for (auto& obstacle : Obstacles) obstacle->Move();
      }
      return;
    }
    case kFinished:
      if (MainLoopClock - FinishTime > kRaceEndDelay) {
        // Nothing of the game is touched after it has been ended, hence the immediate return.
        EndHostedGame();
        return;
      }
      RunUp(kOriginX + 100);
      // The markers wait until some shark reaches the right side of the first one. The flag then
      // stays set, so they keep moving.
      if (!MarkersMoving)
        for (auto& shark : Sharks)
          MarkersMoving = MarkersMoving || shark->X < Markers[0]->X + Markers[0]->Width;
      if (MarkersMoving) {
        for (size_t k = 0; k < Markers.size(); ++k) {
          TWex_GameUnit& marker = *Markers[k];
          // The two middle markers are aimed twice as far left on each tick as the outer two.
          marker.TargetX = marker.CentreX - (k == 1 || k == 2 ? 2 : 1);
          marker.Move();
        }
      }
      return;
    default:
      return;
  }
}

// Every shark swims left, closing in on the line y 210 while right of driftAbove; past the left
// edge all stop.
void TWex_SharkRace::RunUp(int32_t driftAbove) {
  for (auto& shark : Sharks) {
    // The target itself moves 5 to the left on each tick, so the sharks keep swimming without any
    // message from the server.
    shark->TargetX -= 5;
    if (shark->X > driftAbove)
      shark->TargetY = shark->CentreY < kRaceLine ? shark->CentreY + 1 : shark->CentreY - 1;
    shark->Move();
    // The check follows each move, so sharks earlier in the list have already moved on the tick
    // that stops them all.
    if (shark->X < kOriginX + 12) StopAll();
  }
}

// Brings hidden obstacles back at random. Only the values 7 to 10 spawn one; any other value ends
// the pass for the remaining obstacles too, which keeps them sparse.
void TWex_SharkRace::SpawnObstacles() {
  for (auto& obstacle : Obstacles) {
    if (obstacle->Visible || SharedRandom(6) != 0) continue;
    const int32_t r = SharedRandom(12) + 1;
    if (r == 7 || r == 9) {
      // The random height leaves room for the shape: 315 + 40 and 242 + 113 both make 355, so the
      // wide and the tall branch share the same lower limit.
      obstacle->Spawn(archive_.get(), kOriginX + 12, 45 + SharedRandom(315), 113, 40, 1,
                      "F_S_Branch2");
      obstacle->Tag = 2;
    } else if (r == 8 || r == 10) {
      obstacle->Spawn(archive_.get(), kOriginX + 12, 45 + SharedRandom(242), 40, 113, 1,
                      "F_S_Branch3");
      obstacle->Tag = 3;
    } else {
      return;
    }
  }
}

TWex_SharkRace* RunningSharkRace() {
  if (!SceneCtrl || SceneCtrl->miniGameNumber != uint32_t(kSharkRaceGame)) return nullptr;
  // The cast gives null when there is no game object or it is of another type, so callers need
  // only one test.
  return dynamic_cast<TWex_SharkRace*>(SceneCtrl->MiniGame());
}

void RegisterSharkRaceGame(HostedGameTable& games) {
  games.makers[kSharkRaceGame] = [](int32_t) { return std::make_unique<TWex_SharkRace>(); };
}
