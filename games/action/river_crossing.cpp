/*
 * Runs a ferry puzzle in which Draw carries the game forward and MouseDown takes the moves. Until
 * the first press Draw shows the instructions; after that each call moves the raft if it is under
 * way, paints the scene, tests the rules, the time limit and the win, and leaves the table once
 * the closing delay has passed. MouseDown boards or lands people and sends the raft off, but
 * accepts no move while the raft travels or once the puzzle is won or failed. The seat flags, side
 * and the bank flags of each person tie the two together.
 */
#include "games/action/river_crossing.h"

#include <string>

#include "base/now_time.h"
#include "games/action/game_end.h"
#include "games/host/banner_text.h"
#include "games/host/game_pictures.h"
#include "games/host/named_picture.h"
#include "games/host/table_game_end.h"
#include "gfx/simplified_chinese.h"

namespace {

struct RiverPlace {
  int32_t x, y;
};

struct RiverPerson {
  bool rows;
  RiverPlace nearBank, farBank;
};

// Indexed like people. Entries 0, 2 and 5 can row; the places are where MovePerson puts each
// picture and its 50 by 100 click area.
constexpr RiverPerson kRiverPeople[Tmev_PassRiver::kPeople] = {
    {true, {93, 323}, {580, 0}},     {false, {163, 363}, {650, 30}},  {true, {90, 220}, {375, -5}},
    {false, {145, 255}, {430, 10}},  {false, {200, 290}, {500, 65}},  {true, {255, 325}, {565, 85}},
    {false, {310, 360}, {610, 120}}, {false, {365, 390}, {655, 150}},
};

constexpr int32_t kRiverFarStop = 385, kRiverStep = 8, kRiverSeatY = 55;
constexpr int32_t kRiverSeat1X = 25, kRiverSeat2X = 110;
constexpr uint32_t kRiverLimit = 120000, kRiverFailDelay = 3000, kRiverSuccessDelay = 6000;
constexpr uint32_t kRiverRaftStep = 30;
constexpr uint16_t kRiverTextColour = 0x07FF;

// Per punishment: the strip, its odd and even cells, the victim's place.
struct RiverPunishmentLook {
  int32_t strip;  // index into "Hit" + 1 .. 3
  Rect odd, even;
  RiverPlace victim;
};
// Picked by punishment - 1, so the rows have to keep the order of the punishment values. strip
// counts from 0: the second row's 2 is the picture loaded as Hit3.
constexpr RiverPunishmentLook kRiverPunishments[3] = {
    {0, Rect{74, 0, 148, 111}, Rect{0, 0, 74, 111}, {570, 330}},
    {2, Rect{78, 0, 160, 116}, Rect{0, 0, 80, 116}, {570, 345}},
    {1, Rect{80, 0, 156, 128}, Rect{0, 0, 78, 128}, {570, 340}},
};

}  // namespace

Tmev_PassRiver::Tmev_PassRiver() {
  const std::unique_ptr<Twb_MrgFile> scenes = OpenOptionalArchive("pic\\VornGB3.mrg");
  field_ = LoadGameJpeg(scenes.get(), "RBG");
  instructions_ = LoadGameJpeg(scenes.get(), "GMIST");
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  for (size_t i = 0; i < people.size(); ++i) {
    nearLooks_[i] = LoadGameSprite(sheets.get(), "LRole" + std::to_string(i + 1));
    farLooks_[i] = LoadGameSprite(sheets.get(), "RRole" + std::to_string(i + 1));
    MovePerson(people[i], kRiverPeople[i].nearBank.x, kRiverPeople[i].nearBank.y);
  }
  for (size_t i = 0; i < hits_.size(); ++i)
    hits_[i] = LoadGameSprite(sheets.get(), "Hit" + std::to_string(i + 1));
  fight_ = LoadGameSprite(sheets.get(), "RFight");
  raft_ = LoadGameSprite(sheets.get(), "RBoat");
  // Just one of the two buttons is loaded, and DrawScene tells which by testing goSprite_.
  if (IsSimplifiedChinese(0)) {
    goPicture_ = FindNamedPicture("RPBtns");
  } else {
    goSprite_ = LoadGameSprite(sheets.get(), "RPButton");
  }
}

Tmev_PassRiver::~Tmev_PassRiver() = default;

// Moves the click area along with the picture; setting x and y alone would leave presses answering
// at the old place.
void Tmev_PassRiver::MovePerson(Person& person, int32_t x, int32_t y) {
  person.x = x;
  person.y = y;
  person.hit = Rect{x, y, x + 50, y + 100};
}

bool Tmev_PassRiver::CanRow() const {
  if (!seat1Taken && !seat2Taken) return false;
  for (int32_t i = 0; i < kPeople; ++i) {
    if (kRiverPeople[i].rows && people[size_t(i)].aboard) return true;
  }
  return false;
}

// Tests the robber first, then master and mistress, so a single punishment is chosen even if
// several rules break at once. This is no plain query: a breach is stored for DrawPunishment and
// sets the result to 0.
bool Tmev_PassRiver::CheckRules() {
  const auto anyOn = [this](bool nearBank, std::initializer_list<int32_t> who) {
    for (const int32_t i : who) {
      if (Near(i) == nearBank) return true;
    }
    return false;
  };
  const bool teachersApart = Near(kMaster) != Near(kMistress);
  Punishment found = kNoPunishment;
  if (Near(kHero) != Near(kRobber) && anyOn(Near(kRobber), {2, 3, 4, 5, 6, 7})) {
    found = kByRobber;
  } else if (teachersApart && anyOn(Near(kMaster), {6, 7})) {
    found = kByMaster;
  } else if (teachersApart && anyOn(Near(kMistress), {3, 4})) {
    found = kByMistress;
  }
  if (found == kNoPunishment) return false;
  punishment = found;
  ruleBroken = true;
  SetMiniGameResult(0);
  return true;
}

// Free of side effects, so Draw can ask it about the time limit without setting a result as
// AllAcross does.
bool Tmev_PassRiver::EveryoneAcross() const {
  for (const Person& person : people) {
    if (!person.farSide) return false;
  }
  return true;
}

bool Tmev_PassRiver::AllAcross() {
  if (!EveryoneAcross()) return false;
  SetMiniGameResult(1);
  return true;
}

// Boards a person in seat 1 if it is free, otherwise in seat 2, or puts one already aboard ashore
// where the raft lies. With both seats taken, boarding does nothing.
void Tmev_PassRiver::PressPerson(Person& person) {
  if (!person.aboard) {
    if (BothSeatsTaken()) return;
    person.seat = seat1Taken ? 2 : 1;
    (person.seat == 1 ? seat1Taken : seat2Taken) = true;
    person.aboard = true;
    MovePerson(person, raftX + (person.seat == 1 ? kRiverSeat1X : kRiverSeat2X),
               raftY + kRiverSeatY);
    return;
  }
  // The index comes from the pointer distance, so person must be an element of people, not a copy.
  const size_t index = size_t(&person - people.data());
  const RiverPlace bank = side == 1 ? kRiverPeople[index].farBank : kRiverPeople[index].nearBank;
  MovePerson(person, bank.x, bank.y);
  person.aboard = false;
  person.farPicture = side == 1;
  (person.seat == 1 ? seat1Taken : seat2Taken) = false;
  person.seat = 0;
}

void Tmev_PassRiver::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  started = true;
  if (AllAcross() || CheckRules() || failed) return;
  if (moving) return;
  for (Person& person : people) {
    const bool onRaftSide = side == 1 ? person.farSide : person.nearSide;
    if (person.hit.Contains(x, y) && onRaftSide) PressPerson(person);
  }
  if (!kGoRect.Contains(x, y)) return;
  if (CanRow()) {
    noRower = false;
    moving = true;
    // From here on side names the bank the raft is heading for: 1 far, 0 near.
    side = uint8_t(1 - side);
  } else {
    noRower = true;
  }
}

// From 135 the raft stops at 391 on the far bank and at 127 back on the near one.
void Tmev_PassRiver::MoveRaft() {
  const bool towardsFar = side == 1;
  if (towardsFar ? raftX > kRiverFarStop : raftX < kRaftStartX) {
    moving = false;
    return;
  }
  raftWatch_.Start();
  if (!raftWatch_.Passed(kRiverRaftStep)) return;
  raftX += towardsFar ? kRiverStep : -kRiverStep;
  for (Person& person : people) {
    if (!person.aboard) continue;
    MovePerson(person, raftX + (person.seat == 1 ? kRiverSeat1X : kRiverSeat2X),
               raftY + kRiverSeatY);
    // The bank changes with the first step, not on landing, so EveryoneAcross holds once the last
    // load has moved off, and nobody needs to step ashore.
    person.nearSide = !towardsFar;
    person.farSide = towardsFar;
  }
}

void Tmev_PassRiver::DrawInstructions() {
  DrawWholePicture(*instructions_, 80, 0, false);
  constexpr int32_t kWidth = 520;
  DrawNoteText(340, 120, "游戏说明", kRiverTextColour, kWidth);
  DrawNoteText(150, 150,
               "河边有一个木筏，一次可以上去两个人，但是只有师父、师母、大侠可以移动木筏，游戏目的"
               "只有一个，就是将所有人都带到对岸去，不过有三点需要注意。",
               kRiverTextColour, kWidth);
  DrawNoteText(150, 240, "1.当大侠跟大盗不在同一边时，大盗会伤害与他同一边的任何人。",
               kRiverTextColour, kWidth);
  DrawNoteText(150, 270, "2.当师父看见师母不在的时候，会趁机教训男弟子。", kRiverTextColour,
               kWidth);
  DrawNoteText(150, 300, "3.当师母看见师父不在的时候，会趁机教训女弟子。", kRiverTextColour,
               kWidth);
  DrawStartCall(kWidth);
  // Renewed at each draw of the instructions, so reading them costs no playing time.
  startTime = wb_NowTime;
}

void Tmev_PassRiver::DrawScene() {
  DrawWholePicture(*field_, 80, 0, false);
  DrawWholePicture(*raft_, raftX, raftY);
  if (goSprite_) {
    DrawWholePicture(*goSprite_, kGoRect.left, kGoRect.top);
  } else {
    DrawNamedPicture(goPicture_, kGoRect.left, kGoRect.top);
  }
  for (size_t i = 0; i < people.size(); ++i) {
    const Twb_Mem8bit& look = people[i].farPicture ? *farLooks_[i] : *nearLooks_[i];
    DrawWholePicture(look, people[i].x, people[i].y);
  }
}

// Returns the first person on the punisher's bank: from 2 to 7 for the robber, 6 or 7 for the
// master, 3 or 4 for the mistress. -1 means nobody, and DrawPunishment then leaves the victim out.
int32_t Tmev_PassRiver::Victim() const {
  if (punishment == kByRobber) {
    for (int32_t i = 2; i < kPeople; ++i) {
      if (Near(i) == Near(kRobber)) return i;
    }
    return -1;
  }
  if (punishment == kNoPunishment) return -1;
  const bool bank = Near(punishment == kByMaster ? kMaster : kMistress);
  const int32_t first = punishment == kByMaster ? 6 : 3;
  if (Near(first) == bank) return first;
  return Near(first + 1) == bank ? first + 1 : -1;
}

void Tmev_PassRiver::DrawPunishment(uint32_t now) {
  if (punishment == kNoPunishment) return;
  const RiverPunishmentLook& look = kRiverPunishments[punishment - 1];
  // The clock's parity picks the cell, so the strip flickers between its two pictures as time
  // runs.
  DrawPicture(*hits_[size_t(look.strip)], now % 2 ? look.odd : look.even, 600, 250);
  DrawPicture(*fight_, look.odd, 600, 305);
  const int32_t victim = Victim();
  if (victim < 0) return;
  const Twb_Mem8bit& picture = *farLooks_[size_t(victim)];
  DrawWholePicture(picture, look.victim.x, look.victim.y);
}

void Tmev_PassRiver::Draw() {
  const uint32_t now = wb_NowTime;
  if (!started) {
    DrawInstructions();
    return;
  }
  if (moving) MoveRaft();
  DrawScene();
  if (noRower) DrawNoteText(450, 10, "船上没有人会开船", kBannerYellow, 300);
  // Comes after MoveRaft, which changes the banks, so a breach is caught in the same draw. Without
  // the ruleBroken test failureTime would be renewed at each draw and the delay before leaving
  // would not run out.
  if (!ruleBroken && CheckRules()) {
    failed = true;
    failureTime = now;
  }
  // Everyone across has won: the time limit no longer fails the puzzle.
  if (!failed && now - startTime > kRiverLimit && !EveryoneAcross()) {
    failed = true;
    failureTime = now;
  }
  DrawSecondsLeft(startTime, now, int32_t(kRiverLimit / 1000));
  if (failed) {
    DrawBannerText(325, 250, "闯关失败");
    if (now - failureTime > kRiverFailDelay) {
      LeaveHostedTable();
      return;
    }
  }
  DrawPunishment(now);
  if (AllAcross()) {
    DrawBannerText(325, 250, "闯关成功");
    successWatch_.Start();
    if (successWatch_.Passed(kRiverSuccessDelay)) LeaveHostedTable();
  }
}

void RegisterRiverCrossingGame(HostedGameTable& table) {
  table.makers[31] = [](int32_t) { return std::make_unique<Tmev_PassRiver>(); };
}
