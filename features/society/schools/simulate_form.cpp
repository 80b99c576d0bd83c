/*
 * Walks the player through linked question pages. Open loads the records and shows the shared
 * window; a click on an answer moves to another record, or closes the window and passes the
 * answer's text to the message window. Current selects the record and Answers holds its layout for
 * drawing and hit tests, so each change of Current must be followed by LayoutRecord. History
 * records the pages visited for Back, and Pop is a separate popup form for the page's example.
 */
#include "features/society/schools/simulate_form.h"

#include <cstdio>

#include "base/file_log.h"
#include "features/society/schools/school_message_form.h"
#include "ui/kit_draw.h"
#include "windows/chat/colours.h"

namespace {

constexpr int32_t kLineHeight = 20, kTextWidth = 450;
constexpr int32_t kAnswerLeft = 17, kAnswerRight = 450;
constexpr int32_t kButtonTop = 430, kButtonBottom = 454, kPageButtonWidth = 88, kPageButtonHeight = 24;
constexpr int32_t kPageHoverX = 88;


struct PageButton {
  int32_t left;
  int32_t labelLeft;
  const char* label;
};
enum : size_t { kBack, kExample, kTrainee };
constexpr PageButton kButtons[] = {{200, 220, "回上页"}, {295, 323, "举例"}, {390, 410, "见习生"}};

struct NoteLine {
  int32_t y;
  const char* text;
};
constexpr NoteLine kTraineeNote[] = {
    {290, "※附注"},
    {310, "【门派见习生】"},
    {330, "权利：使用门频、看门派状况、捐款。"},
    {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"},
    {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"}};

// Both edges count, yet the buttons cannot overlap: they cover 200 to 288, 295 to 383 and 390 to
// 478.
int32_t ButtonAt(int32_t x, int32_t y) {
  if (y < kButtonTop || y > kButtonBottom) return -1;
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    if (x >= kButtons[i].left && x <= kButtons[i].left + kPageButtonWidth) return int32_t(i);
  }
  return -1;
}

void DrawText16(int32_t x, int32_t y, std::string_view text, int32_t width, uint16_t colour,
                uint16_t back = 0) {
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, kLineHeight, width, back, colour, 0);
}

}  // namespace

TVorn_SimulatePop::TVorn_SimulatePop() {
  SetBounds(330, 130, 254, 300);
  Background = FindKitPicture("add007");
}

void TVorn_SimulatePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Background, Left, Top, true);
  for (size_t i = 0; i < kExampleParts; ++i) {
    const bool last = i + 1 == kExampleParts;
    // Each part opens with a label in its own colour, 6 bytes long or 10 in the last part. At 8
    // pixels a byte the rest starts at 12 + 48 = 60, or at 12 + 80 = 92.
    const size_t label = last ? 10 : 6;
    const std::string_view text = Parts[i].text;
    const int32_t y = Top + Parts[i].y;
    DrawText16(Left + 12, y, text.substr(0, label), 224, colour::kBlue);
    if (text.size() > label)
      DrawText16(Left + (last ? 92 : 60), y, text.substr(label), last ? 144 : 176, colour::kDark);
  }
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

TVorn_Simulate::TVorn_Simulate() {
  SetBounds(200, 30, 500, 479);
  Enabled = true;
  Background = FindKitPicture("sghost01");
  ButtonStrip = FindKitPicture("myteam06");
  // The window owns the popup, but the menu handler also knows it, so it must be taken off the
  // handler before it is freed.
  Pop = std::make_unique<TVorn_SimulatePop>();
  if (MenuHandler) MenuHandler->AddForm(Pop.get());
}

TVorn_Simulate::~TVorn_Simulate() {
  // Covers a window destroyed without CloseWindow. After CloseWindow has released the popup, Pop
  // is null and nothing is left to do.
  if (Pop && MenuHandler) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->RemoveForm(Pop.get());
  }
}

void TVorn_Simulate::Open(const std::string& path) {
  std::vector<SimulateRd> records = LoadSimulateFile(path);
  // Without records no window is made, and one already open keeps its pages.
  if (records.empty()) {
    WriteErrorLog("Simulate.dat: no explanation pages to show");
    return;
  }
  if (!MenuHandler) return;
  if (!SimulateForm) MenuHandler->AddForm(&SimulateForm.Create());
  SimulateForm->ShowPages(std::move(records));
}

void TVorn_Simulate::ShowPages(std::vector<SimulateRd> records) {
  Records = std::move(records);
  LayoutRecord();
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_Simulate::LayoutRecord() {
  // Cleared first, so a Current outside the records leaves no answer to click or highlight.
  Answers = {};
  if (Current >= 0 && size_t(Current) < Records.size())
    Answers = LayoutAnswers(Records[size_t(Current)]);
}

void TVorn_Simulate::CloseWindow() {
  // A second call would hand over a popup that has already been released.
  if (closed_) return;
  closed_ = true;
  History.clear();
  if (MenuHandler) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->RemoveForm(Pop.get());
    // Ownership passes to the handler through release; otherwise the destructor would delete the
    // same popup again.
    MenuHandler->FreeLater(Pop.release());
    MenuHandler->SetModal(0, this);
    MenuHandler->RemoveForm(this);
  }
  if (SimulateForm.get() == this) SimulateForm.FreeLater();
}

int32_t TVorn_Simulate::AnswerAt(int32_t x, int32_t y) const {
  if (x < kAnswerLeft || x > kAnswerRight) return -1;
  for (size_t i = 0; i < Answers.size(); ++i) {
    const AnswerPlace& a = Answers[i];
    // The bottom edge is excluded, so answers placed directly below each other do not share a
    // pixel row: two lines at y 100 cover 100 to 139.
    if (a.present && y >= a.y && y < a.y + kLineHeight * a.lines) return int32_t(i);
  }
  return -1;
}

// The step byte picks the outcome: 0 ends the walk with the answer's text, 1 does nothing, and a
// higher value n opens the record at index n - 1, so 3 opens index 2. The cast to size_t also
// turns away a negative Current.
void TVorn_Simulate::ChooseAnswer(int32_t answer) {
  if (size_t(Current) >= Records.size() || answer < 0 || answer >= int32_t(SimulateRd::kAnswers))
    return;
  const SimulateRd& record = Records[size_t(Current)];
  const uint8_t next = record.nextSteps[size_t(answer)];
  if (next == 0) {
    // Copied before closing, because the record belongs to this window, which CloseWindow gives
    // up.
    const std::string text = record.answers[size_t(answer)];
    CloseWindow();
    return TVorn_MessageForm::Open(text);
  }
  if (next == 1) return;
  // The step comes from the file and may point past its last record; the page then stays as it is
  // and the log names the bad step.
  if (size_t(next - 1) >= Records.size()) {
    char text[96];
    std::snprintf(text, sizeof text, "Simulate.dat: a step to record %d of %zu", next - 1,
                  Records.size());
    WriteErrorLog(text);
    return;
  }
  Current = next - 1;
  History.push_back(Current);
  LayoutRecord();
}

void TVorn_Simulate::Back() {
  // The last entry is the page on screen, so it is dropped and the one before it shown: from 0, 2,
  // 4 Back leads to 2. A single remaining entry is kept and page 0 shown.
  if (History.size() <= 1) {
    Current = 0;
  } else {
    History.pop_back();
    Current = History.back();
  }
  LayoutRecord();
}

void TVorn_Simulate::ShowExample() {
  if (size_t(Current) >= Records.size() || !Pop) return;
  Pop->Parts = ParseExample(Records[size_t(Current)].example);
  Twb_PopForm::PopupAt(*Pop, 0, 0);
}

void TVorn_Simulate::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t wx = x - Left, wy = y - Top;
  // Answers are tried before the buttons. The trainee button falls to the default, as it reacts
  // only to hovering, in Draw.
  if (const int32_t answer = AnswerAt(wx, wy); answer >= 0) return ChooseAnswer(answer);
  switch (ButtonAt(wx, wy)) {
    case kBack:
      return Back();
    case kExample:
      return ShowExample();
    default:
      return;
  }
}

void TVorn_Simulate::Paint() {
  // The window is filled from two pieces of the picture: rows 0 to 360, then rows 260 to 379 again
  // below them. 360 + 119 gives the window's height of 479.
  DrawKitPictureRect(Background, Left, Top, {0, 0, 500, 360}, true);
  DrawKitPictureRect(Background, Left, Top + 360, {0, 260, 500, 379}, true);
  for (const PageButton& b : kButtons) {
    DrawKitPictureRect(ButtonStrip, Left + b.left, Top + kButtonTop, {0, 0, kPageButtonWidth, kPageButtonHeight},
                       true);
    DrawText16(Left + b.labelLeft, Top + 435, b.label, kTextWidth, colour::kWhite);
  }
  if (size_t(Current) >= Records.size()) return;
  const SimulateRd& record = Records[size_t(Current)];
  DrawText16(Left + 30, Top + 23, record.question, kTextWidth, colour::kYellow);
  for (size_t i = 0; i < Answers.size(); ++i) {
    if (!Answers[i].present) continue;
    char number[8];
    std::snprintf(number, sizeof number, "%d.", int(i + 1));
    DrawText16(Left + kAnswerLeft, Top + Answers[i].y, number, kTextWidth, colour::kWhite);
    DrawText16(Left + 33, Top + Answers[i].y, record.answers[i], kTextWidth, colour::kWhite);
  }
}

void TVorn_Simulate::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t wx = handler.MouseX - Left, wy = handler.MouseY - Top;
  if (const int32_t button = ButtonAt(wx, wy); button >= 0) {
    const PageButton& b = kButtons[size_t(button)];
    DrawKitPictureRect(ButtonStrip, Left + b.left, Top + kButtonTop,
                       {kPageHoverX, 0, kPageHoverX + kPageButtonWidth, kPageButtonHeight}, true);
    DrawText16(Left + b.labelLeft, Top + 435, b.label, kTextWidth, colour::kDark, colour::kWhite);
    // The note is drawn only while the pointer rests on the button, so it needs no state of its
    // own.
    if (size_t(button) == kTrainee) {
      for (const NoteLine& line : kTraineeNote)
        DrawText16(Left + 20, Top + line.y, line.text, kTextWidth, colour::kWhite, colour::kBlue);
    }
  }
  if (const int32_t answer = AnswerAt(wx, wy); answer >= 0) {
    const size_t i = size_t(answer);
    // Current needs no check here: AnswerAt finds an answer only when LayoutRecord placed it from
    // a valid record.
    DrawText16(Left + 33, Top + Answers[i].y, Records[size_t(Current)].answers[i], kTextWidth, colour::kRed,
               colour::kGreen);
  }
  if (wx >= 0 && wx < Width && wy >= 0 && wy < Height) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}
