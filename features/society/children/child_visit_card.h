// TVorn_ViewChild: the card through which a parent visits the couple's children who stay away
// (mode 1), one child at a time with its data, the parents' closeness, their last visits and a
// small figure playing on the card; or (mode 2) the list of grown children to take home, handed
// on to the shared list window. At most one exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;

// One child as the server lists it (63 bytes).
struct ChildSummary {
  static constexpr size_t kBytes = 63;
  uint16_t key = 0;
  uint8_t guardian = 0;  // 1 the mother, else the father
  uint8_t sex = 0;       // 1 boy, 2 girl
  uint8_t stage = 0;     // 1..5, 5 grown up
  uint8_t takeHome = 0;
  uint32_t birthday = 0;  // game quarters
  std::string name, father, mother;
  uint8_t fatherCloseness = 0, motherCloseness = 0;  // 0..16, 16 = 100 %
};

// The parents' last visits to one child (18 bytes): days since 1899-12-30.
struct ChildVisit {
  static constexpr size_t kBytes = 18;
  uint16_t key = 0;
  double father = 0, mother = 0;
};

struct CardPoint {
  int32_t x = 0, y = 0;
  bool operator==(const CardPoint&) const = default;
};

class TVorn_ViewChild : public Twb_Form {
 public:
  // Figure states: turning on the spot, a talk pause, walking, run off the card, stopped.
  enum : uint8_t { kTurning = 1, kTalking = 2, kWalking = 3, kAway = 4, kStopped = 5 };
  enum : uint8_t { kVisit = 1, kTakeHome = 2 };

  TVorn_ViewChild();
  ~TVorn_ViewChild() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // [count:1] + count records of 63 bytes; a short payload closes the card.
  void LoadChildren(uint8_t mode, std::string_view payload);
  // [count:1] + count visit records of 18 bytes; the visit texts follow the first child shown.
  void LoadVisits(std::string_view payload);
  void PrevClick();
  void NextClick();
  void CloseWindow();
  void ShowRecord(uint8_t stage, uint8_t sex);
  void NextTarget();
  void BeginTalk();
  // One step of the figure, run at the start of every Paint.
  void Animate();

  std::vector<ChildSummary> Records;
  uint16_t Index = 0;
  std::vector<ChildVisit> Visits;
  std::string SexText, BirthdayText, GuardianText;
  std::string FatherClosenessText, MotherClosenessText;
  std::string FatherVisitText, MotherVisitText;

  // The figure.
  int32_t Sprite = 0;
  uint8_t Action = 1;  // 1 walking, 2 posing
  uint8_t Direction = 0, Frame = 0;
  CardPoint Position, Start, Target;
  int32_t Speed = 100;
  uint32_t WalkTime = 0;
  uint8_t State = 0;
  uint32_t FrameTime = 0, TurnTime = 0, TalkTime = 0, AwayTime = 0, BubbleTime = 0;
  int32_t Turns = 0, FullTurns = 0;
  bool TurningDone = false;
  std::array<CardPoint, 10> Path{};  // 1..6 the play path, 7..9 the run-off
  int32_t LastPathPoint = 0;
  int32_t PathWalks = 0, RandomWalks = 0, RunStep = 0;
  bool RunningOff = false;
  bool Hidden = false;
  bool BubbleOn = false;
  std::string BubbleText;

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* PrevButton = nullptr;
  Twb_Button* NextButton = nullptr;
  std::array<int32_t, 3> Pictures{-1, -1, -1};

 private:
  void ShowFirst();
  void ListGrownChildren();
  void SetVisitTexts(uint16_t key);
  void WalkTo(CardPoint target);
  void WalkToPathPoint();
  void PickRunOffPoints();
  // At a target: a talk one time in three (never while running off), else the next target.
  void TalkOrWalkOn();
  void Step(uint32_t now);
};

inline FormGlobal<TVorn_ViewChild> ViewChild;

// The card made and registered when none is open, then filled.
void OpenChildCard(uint8_t mode, std::string_view payload);
