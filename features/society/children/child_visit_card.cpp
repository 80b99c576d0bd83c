/*
 * Runs the card on which a player looks at children, one record at a time, beside a small animated
 * figure of the child. OpenChildCard creates the single card and hands it the message;
 * LoadChildren reads and filters the records, then either shows the first one or closes the card
 * and passes a list to the chat port. Visit times come separately through LoadVisits and are
 * matched to a child by key. No timer runs here: each Paint calls Animate, which advances the
 * frame, the speech bubble and the figure's state machine in Step. ShowRecord restarts that
 * machine in its turning state.
 */
#include "features/society/children/child_visit_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/game_date_text.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "features/society/forget_window.h"
#include "gfx/back_surface.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/mainrole.h"
#include "net/msg_fields.h"
#include "ui/directions.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"

namespace {

// Closeness counts up to 16, which the card shows as 100 %; grown is the stage after the four that
// ShowRecord has figures for.
constexpr uint8_t kGrown = 5, kFullCloseness = 16;
constexpr const char* kNoneToVisit = "目前没有未成年小孩可以探视";
constexpr const char* kNoneToTakeHome = "目前没有成年小孩可以领回";
constexpr const char* kNeverVisited = "没有探视过";
constexpr const char* kSeparator = "@#@";
constexpr uint8_t kListCode = 255, kTakeHomeList = 117;

// The figure's sprites: a toddler, the two small ones that walk, the ones that stop turning.
constexpr int32_t kToddler = 10590, kSmallBoy = 10591, kSmallGirl = 10594;
// These match ShowRecord's arithmetic for stage 3: 10589 + 3 for a boy, 10592 + 3 for a girl.
constexpr int32_t kMiddleBoy = 10592, kMiddleGirl = 10595;
constexpr int32_t kNormalSpeed = 100, kRunSpeed = 1500;

// All in milliseconds, compared with differences of wb_NowTime.
constexpr uint32_t kFrameMs = 80, kBubbleMs = 3000, kTurnMs = 800, kTalkMs = 3000,
                   kAwayMs = 5000;
constexpr CardPoint kComeBackPoint{120, 260};
constexpr std::array<CardPoint, 6> kToddlerPath{
    {{50, 175}, {181, 175}, {50, 252}, {181, 252}, {50, 326}, {181, 326}}};
// Copied to Path[7] to Path[9]. NextTarget adds kRunOffDrop to y, so the last point here is walked
// to as (550, 639), beyond the card's 500 by 399.
constexpr std::array<CardPoint, 3> kRunOffEven{{{30, 0}, {500, 0}, {550, 589}}};
constexpr std::array<CardPoint, 3> kRunOffOdd{{{480, 0}, {0, 0}, {0, 589}}};
constexpr int32_t kRunOffDrop = 50;

constexpr std::array<const char*, 10> kLabels = {
    "姓名:",           "性别:",           "生日:",
    "父亲名字:",       "母亲名字:",       "监护人:",
    "父亲对小孩的亲密度:", "母亲对小孩的亲密度:", "父亲上次探视时间:",
    "母亲上次探视时间:"};
constexpr uint16_t kCardLabelColour = 31, kCardValueColour = 0xFFFF;

void CardNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The reads follow the record's layout, so their order must not change.
ChildSummary ReadSummary(MsgFieldReader& reader) {
  ChildSummary child;
  child.key = reader.Word();
  child.guardian = reader.Byte();
  child.sex = reader.Byte();
  child.stage = reader.Byte();
  child.takeHome = reader.Byte();
  child.birthday = uint32_t(reader.Int());
  child.name = reader.Field(17);
  child.father = reader.Field(17);
  child.mother = reader.Field(17);
  child.fatherCloseness = reader.Byte();
  child.motherCloseness = reader.Byte();
  return child;
}

// Integer division rounds down: 5 gives 31 %, 16 gives 100 %. Values above 16 are not capped, so
// 20 would read 125 %.
std::string ClosenessText(uint8_t closeness) {
  return std::to_string(closeness * 100 / kFullCloseness) + " %";
}

// "yyyy/m/d,hh:mm"; a time before the first day means no visit yet.
std::string VisitText(double days) {
  // Written as a negation so that NaN, for which every comparison is false, also counts as no
  // visit.
  if (!(days >= 1.0)) return kNeverVisited;
  const auto parts = DateTimeParts(days);
  if (!parts) {
    WriteClientLog("child visit time " + std::to_string(days) + " outside the calendar");
    return {};
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d,%02d:%02d", parts->year, parts->month, parts->day,
                parts->hour, parts->minute);
  return text;
}

// The call names the player looking at the card: sex 1 gets the father's, anything else, a missing
// role included, the mother's.
const char* ParentCall() {
  return wb_Role1 && wb_Role1->sex == 1 ? "Pa..Pa.." : "Ma..Ma..";
}

// A stage outside 1 to 4 leaves the figure where it was.
CardPoint StartPoint(uint8_t stage, CardPoint current) {
  switch (stage) {
    case 1:
      return {120, 260};
    case 2:
      return {115, 270};
    case 3:
    case 4:
      return {115, 260};
    default:
      return current;
  }
}

Twb_Button* ArrowButton(Twb_GrBasic* parent, const char* picture, int32_t left) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, 320, 25, 25);
  return button;
}

}  // namespace

// Paint draws Pictures by index at fixed places, so their order here matters.
TVorn_ViewChild::TVorn_ViewChild() {
  SetBounds(180, 70, 500, 399);
  Enabled = true;
  Pictures = {FindKitPicture("clrball3"), FindKitPicture("clrball4"), FindKitPicture("lote02")};
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(474, 9, 16, 16);
  CloseButton->OnClick = [this] { CloseWindow(); };
  PrevButton = ArrowButton(this, "map011", 50);
  PrevButton->OnClick = [this] { PrevClick(); };
  NextButton = ArrowButton(this, "map012", 160);
  NextButton->OnClick = [this] { NextClick(); };
}

// Repeats the call in CloseWindow for a card that is destroyed without being closed first.
TVorn_ViewChild::~TVorn_ViewChild() {
  ForgetWindow(this);
}

// While a card exists, another message is dropped unread. The card joins the menu handler before
// loading, because loading may give it focus and make it modal, or close it at once.
void OpenChildCard(uint8_t mode, std::string_view payload) {
  if (ViewChild) return;
  TVorn_ViewChild& card = ViewChild.Create();
  if (MenuHandler) MenuHandler->AddForm(&card);
  card.LoadChildren(mode, payload);
}

// Reads the whole message before touching Records, so a bad one closes the card with nothing half
// loaded. Every path ends in a shown first record, a list handed to the chat, or a closed card.
void TVorn_ViewChild::LoadChildren(uint8_t mode, std::string_view payload) {
  std::vector<ChildSummary> all;
  try {
    MsgFieldReader reader(payload);
    const uint8_t count = reader.Byte();
    // The announced count is checked against the bytes left before any record is read.
    if (size_t(count) * ChildSummary::kBytes > reader.Remaining())
      throw RangeError("child card of " + std::to_string(count) + " children cut short");
    for (uint8_t i = 0; i < count; ++i) all.push_back(ReadSummary(reader));
  } catch (const RangeError& error) {
    WriteClientLog(std::string("child card closed: ") + error.what());
    return CloseWindow();
  }
  if (mode != kVisit && mode != kTakeHome) {
    WriteClientLog("child card in unknown mode " + std::to_string(mode) + " closed");
    return CloseWindow();
  }
  if (all.empty()) {
    CardNotice(mode == kVisit ? kNoneToVisit : kNoneToTakeHome);
    return CloseWindow();
  }
  Records.clear();
  // Taking home keeps only stage 5. Visiting keeps everyone except grown children with both
  // parents at full closeness: a grown child at 16 and 12 stays and is shown as stage 4, one at 16
  // and 16 is left out.
  for (ChildSummary& child : all) {
    const bool grown = child.stage == kGrown;
    if (mode == kTakeHome) {
      if (grown) Records.push_back(std::move(child));
      continue;
    }
    if (grown && child.fatherCloseness >= kFullCloseness &&
        child.motherCloseness >= kFullCloseness)
      continue;
    // A grown child its parents are not yet close to still plays on the card as a big child.
    if (grown) child.stage = 4;
    Records.push_back(std::move(child));
  }
  // Leaves before the empty check below, since ListGrownChildren has its own notice for an empty
  // list.
  if (mode == kTakeHome) return ListGrownChildren();
  if (Records.empty()) {
    CardNotice(kNoneToVisit);
    return CloseWindow();
  }
  ShowFirst();
}

// Needs at least one record; LoadChildren has ruled out an empty list before calling.
void TVorn_ViewChild::ShowFirst() {
  Index = 0;
  ShowRecord(Records[0].stage, Records[0].sex);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  PrevButton->SetVisible(false);
  NextButton->SetVisible(Records.size() > 1);
}

// Turns the records into one string, three fields each with a separator before every field: key 7
// named A with takeHome set becomes "@#@1@#@7@#@A". The string is local, so it can still be sent
// after the card has closed itself.
void TVorn_ViewChild::ListGrownChildren() {
  if (Records.empty()) {
    CardNotice(kNoneToTakeHome);
    return CloseWindow();
  }
  std::string list;
  for (const ChildSummary& child : Records) {
    list += kSeparator;
    list += child.takeHome != 0 ? "1" : "0";
    list += kSeparator + std::to_string(child.key) + kSeparator + child.name;
  }
  CloseWindow();
  Reach<ChatPort>().ShowServerList(kListCode, kTakeHomeList, list);
}

// Unlike LoadChildren, a message cut short is not refused: the records read before the cut replace
// the old visits and the rest is logged.
void TVorn_ViewChild::LoadVisits(std::string_view payload) {
  std::vector<ChildVisit> visits;
  try {
    MsgFieldReader reader(payload);
    const uint8_t count = reader.Byte();
    for (uint8_t i = 0; i < count; ++i) {
      if (reader.Remaining() < ChildVisit::kBytes)
        throw RangeError("child visits cut after " + std::to_string(i) + " records");
      ChildVisit visit;
      visit.key = reader.Word();
      visit.father = reader.Real();
      visit.mother = reader.Real();
      visits.push_back(visit);
    }
  } catch (const RangeError& error) {
    WriteClientLog(std::string(error.what()) + "; the whole ones kept");
  }
  Visits = std::move(visits);
  if (!Records.empty()) SetVisitTexts(Records[0].key);
}

// A child without a visit record gets empty texts, so the previous child's times do not stay on
// the card. That differs from a record with a time below 1, which gets the never-visited text.
void TVorn_ViewChild::SetVisitTexts(uint16_t key) {
  const auto visit = std::find_if(Visits.begin(), Visits.end(),
                                  [key](const ChildVisit& v) { return v.key == key; });
  if (visit == Visits.end()) {
    FatherVisitText.clear();
    MotherVisitText.clear();
    return;
  }
  FatherVisitText = VisitText(visit->father);
  MotherVisitText = VisitText(visit->mother);
}

// The check comes before the decrement, so Index cannot drop below 0.
void TVorn_ViewChild::PrevClick() {
  if (Index == 0 || Records.empty()) return;
  --Index;
  ShowRecord(Records[Index].stage, Records[Index].sex);
  NextButton->SetVisible(true);
  PrevButton->SetVisible(Index != 0);
}

void TVorn_ViewChild::NextClick() {
  if (size_t(Index) + 1 >= Records.size()) return;
  ++Index;
  ShowRecord(Records[Index].stage, Records[Index].sex);
  PrevButton->SetVisible(true);
  NextButton->SetVisible(size_t(Index) + 1 < Records.size());
}

// Freed later, not at once, because this runs inside the close button's own click handler and
// inside LoadChildren, which both still stand on the card.
void TVorn_ViewChild::CloseWindow() {
  ForgetWindow(this);
  if (ViewChild.get() == this) ViewChild.FreeLater();
}

// Sets up figure and texts for the record at Index, which the caller must have set first. Boys of
// stage 1 to 4 get sprites 10590 to 10593; girls share 10590 at stage 1, then get 10594 to 10596.
// Any other sex keeps the sprite and sex text of before.
void TVorn_ViewChild::ShowRecord(uint8_t stage, uint8_t sex) {
  if (sex == 1) {
    Sprite = 10589 + stage;
    SexText = "男";
  } else if (sex == 2) {
    Sprite = stage == 1 ? kToddler : 10592 + stage;
    SexText = "女";
  }
  Position = StartPoint(stage, Position);
  // Path[1] to Path[6] hold the wandering points, Path[7] to Path[9] the run-off; slot 0 is not
  // used as a target, which lets LastPathPoint use 0 for "none yet".
  if (stage == 1) std::copy(kToddlerPath.begin(), kToddlerPath.end(), Path.begin() + 1);
  if (stage == 2)
    for (size_t i = 1; i <= 6; ++i) Path[i] = {55 + SharedRandom(430), 417};
  BubbleText = ParentCall();
  Action = 1;
  Hidden = false;
  // Stage 4 needs no number of turns, as Step has nothing to follow its turning.
  if (stage == 1 || stage == 2) FullTurns = 1 + SharedRandom(3);
  if (stage == 3) FullTurns = 1 + SharedRandom(5);
  if (stage == 4 && sex == 1) {
    Action = 2;
    BubbleText = "我要做一位大侠";
  } else if (stage == 4) {
    BubbleText = "我是一个乖乖女";
  }
  const ChildSummary* child = Index < Records.size() ? &Records[Index] : nullptr;
  if (child) {
    // Guardian 1 is the mother; every other value shows the father.
    GuardianText = child->guardian == 1 ? child->mother : child->father;
    BirthdayText = GameDateText(child->birthday);
    FatherClosenessText = ClosenessText(child->fatherCloseness);
    MotherClosenessText = ClosenessText(child->motherCloseness);
    SetVisitTexts(child->key);
  }
  PickRunOffPoints();
  Turns = 0;
  TurningDone = false;
  LastPathPoint = 0;
  Frame = 0;
  State = kTurning;
}

void TVorn_ViewChild::PickRunOffPoints() {
  const auto& points = (SharedRandom(10) + 1) % 2 == 0 ? kRunOffEven : kRunOffOdd;
  std::copy(points.begin(), points.end(), Path.begin() + 7);
}

// Only records the leg. Step works out Position from Start, Target and the time since WalkTime, so
// a leg must begin here and not by setting Target alone.
void TVorn_ViewChild::WalkTo(CardPoint target) {
  Start = Position;
  Target = target;
  Direction = uint8_t(FacingBetween(Position.x, Position.y, target.x, target.y));
  Action = 1;
  WalkTime = wb_NowTime;
}

// Draws again until the point differs from the last one, so the same point is not picked twice
// running.
void TVorn_ViewChild::WalkToPathPoint() {
  int32_t point = 0;
  do {
    point = 1 + SharedRandom(6);
  } while (point == LastPathPoint);
  LastPathPoint = point;
  WalkTo(Path[size_t(point)]);
}

// Small children wander between path points without end. The toddler goes through a cycle: five
// path points, five random points, three run-off points, then it vanishes. PathWalks stays at 5
// until the return from kAway resets it, which keeps the later phases from falling back to the
// first.
void TVorn_ViewChild::NextTarget() {
  if (Sprite == kSmallBoy || Sprite == kSmallGirl) return WalkToPathPoint();
  if (Sprite != kToddler) return;
  if (PathWalks < 5) {
    ++PathWalks;
    return WalkToPathPoint();
  }
  if (!RunningOff) {
    WalkTo({11 + SharedRandom(480), 11 + SharedRandom(379) + kRunOffDrop});
    if (++RandomWalks >= 5) {
      RunningOff = true;
      RandomWalks = 0;
    }
    return;
  }
  // Steps 1, 2 and 3 take Path[7], Path[8] and Path[9], the last at run speed with a sound. The
  // fourth call finds no point left and hides the figure.
  ++RunStep;
  if (RunStep <= 3) {
    const CardPoint point = Path[size_t(6 + RunStep)];
    Speed = RunStep == 3 ? kRunSpeed : kNormalSpeed;
    if (RunStep == 3) PlaySound("sg09", true);
    return WalkTo({point.x, point.y + kRunOffDrop});
  }
  RunningOff = false;
  RunStep = 0;
  Hidden = true;
  AwayTime = wb_NowTime;
  State = kAway;
}

// Changes the text but does not switch the bubble on; a click in MouseDown does that.
void TVorn_ViewChild::BeginTalk() {
  State = kTalking;
  Action = 2;
  TalkTime = wb_NowTime;
  if (Sprite == kToddler) BubbleText = "我要喝Ne..Ne..";
  if (Sprite == kSmallBoy || Sprite == kSmallGirl) BubbleText = "我要学英文";
}

// Draws of 3, 6 or 9 start a talk, except during a run-off, which must not be interrupted.
void TVorn_ViewChild::TalkOrWalkOn() {
  const int32_t r = SharedRandom(10) + 1;
  if (r % 3 == 0 && !RunningOff) return BeginTalk();
  NextTarget();
}

void TVorn_ViewChild::Animate() {
  const uint32_t now = wb_NowTime;
  // At most one frame per paint, however long the pause, running 0 to 7 and round again.
  if (now - FrameTime > kFrameMs) {
    Frame = uint8_t((Frame + 1) % 8);
    FrameTime = now;
  }
  if (BubbleOn && now - BubbleTime > kBubbleMs) BubbleOn = false;
  Step(now);
}

void TVorn_ViewChild::Step(uint32_t now) {
  switch (State) {
    case kTurning: {
      // One direction per step of just over 800 ms, so a full turn of eight takes at least 6.4
      // seconds.
      if (now - TurnTime <= kTurnMs) return;
      TurnTime = now;
      if (++Direction > 7) {
        Direction = 0;
        ++Turns;
      }
      if (Turns < FullTurns) return;
      // Toddlers and small children walk off and stage 3 stops with a complaint. The stage 4
      // sprites match neither branch, so they go on turning.
      if ((Sprite == kToddler || Sprite == kSmallBoy || Sprite == kSmallGirl) && !TurningDone) {
        TurningDone = true;
        // The state first: a target that ends a run-off sends the figure away.
        State = kWalking;
        NextTarget();
      } else if (Sprite == kMiddleBoy || Sprite == kMiddleGirl) {
        Action = 2;
        Direction = 4;
        State = kStopped;
        BubbleOn = true;
        BubbleTime = now;
        BubbleText = "转得好累，不想转啦！";
      }
      return;
    }
    case kTalking:
      if (now - TalkTime <= kTalkMs) return;
      Direction = uint8_t(3 + SharedRandom(3));
      State = kWalking;
      NextTarget();
      BubbleText = ParentCall();
      return;
    case kWalking: {
      // A leg of no length is finished at once; going on would divide by a zero distance.
      if (Start == Target) return TalkOrWalkOn();
      const double dx = Target.x - Start.x, dy = Target.y - Start.y;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // Speed / 2000 is pixels per millisecond: 100 gives 50 pixels a second, 1500 gives 750. On a
      // 200 pixel leg at speed 100, 1000 ms makes a share of 0.25, or 50 pixels.
      const double share = double(Speed) * double(now - WalkTime) / (distance * 2000);
      // Clamped before the conversion: a long pause must not run past the target.
      const auto along = [share](int32_t from, int32_t to) {
        const double at = std::trunc(from + (to - from) * share);
        return from <= to ? std::min(at, double(to)) : std::max(at, double(to));
      };
      double x = along(Start.x, Target.x);
      const double y = along(Start.y, Target.y);
      if (std::fmod(x + y, 2.0) != 0) x += 1;
      x = Start.x <= Target.x ? std::min(x, double(Target.x)) : std::max(x, double(Target.x));
      Position = {int32_t(x), int32_t(y)};
      if (Position == Target) TalkOrWalkOn();
      return;
    }
    case kAway:
      if (now - AwayTime <= kAwayMs) return;
      // Position must be set before NextTarget, since WalkTo starts the new leg from it. With the
      // counters at 0 the toddler begins its cycle again at the five path points.
      Position = kComeBackPoint;
      Speed = kNormalSpeed;
      PathWalks = RandomWalks = RunStep = 0;
      RunningOff = false;
      Hidden = false;
      PickRunOffPoints();
      State = kWalking;
      NextTarget();
      BubbleOn = true;
      BubbleTime = now;
      BubbleText = "好好玩...";
      return;
    // Covers kStopped: the figure stands still until ShowRecord starts it turning again.
    default:
      return;
  }
}

// Label rows are 25 apart from 60 to 285, and the value rows below repeat those heights, so a row
// moved in one place must move in the other. Without a record only pictures and labels are drawn.
void TVorn_ViewChild::Paint() {
  Animate();
  DrawKitPicture(Pictures[0], Left, Top, true);
  DrawKitPicture(Pictures[1], Left + 28, Top + 100, true);
  DrawKitPicture(Pictures[2], Left + 225, Top + 45, true);
  for (size_t i = 0; i < kLabels.size(); ++i)
    DrawKitText(0, Left + 234, Top + 60 + 25 * int32_t(i), 1, kLabels[i], 16, 200, 0,
                kCardLabelColour, 0);
  if (Index >= Records.size()) return;
  const ChildSummary& child = Records[Index];
  const struct {
    int32_t x, y;
    const std::string& text;
  } values[] = {{276, 60, child.name},         {276, 85, SexText},
                {276, 110, BirthdayText},      {310, 135, child.father},
                {310, 160, child.mother},      {298, 185, GuardianText},
                {394, 210, FatherClosenessText}, {394, 235, MotherClosenessText},
                {370, 260, FatherVisitText},   {370, 285, MotherVisitText}};
  for (const auto& value : values)
    DrawKitText(0, Left + value.x, Top + value.y, 1, value.text, 16, 220, 0, kCardValueColour, 0);
}

// The order sets what covers what: card, buttons, figure, then bubble text.
void TVorn_ViewChild::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
  if (!Hidden && MainRole && BackSurface)
    MainRole->DrawRoleOnCanvas(Left + Position.x, Top + Position.y, Sprite, Action, Direction,
                               Frame, *BackSurface, GetBoundsRect(), 0);
  if (BubbleOn)
    DrawKitText(0, Position.x + 160, Position.y - 30, 1, BubbleText, 16, 200, 0, kCardValueColour, 0);
}

// A click on the figure shows its current text for three seconds. The box is reckoned from
// Position, edges included: at (120, 260) it spans x 250 to 318 and y 260 to 305.
void TVorn_ViewChild::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x < Position.x + 130 || x > Position.x + 198 || y < Position.y || y > Position.y + 45) return;
  BubbleOn = true;
  BubbleTime = wb_NowTime;
}
