/*
 * Puts one question at a time to the player and hands the answer to a stored continuation. Asking
 * first cancels a question still open on the same box, then stores the new values, makes the box
 * modal and centres the prompt. A button press ends the modality before it runs the continuation,
 * so the continuation may ask again on the same box. Dismissing queues the hide and, except on the
 * message box, answers cancel. The timed variant counts down while it is painted and presses its
 * own cancel button at zero.
 */
#include "ui/wb_dialogs.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "gfx/word_wrap.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_edit.h"

namespace {

constexpr int32_t kFrameWidth = 8;
constexpr int32_t kPromptLineHeight = 18;
constexpr int32_t kButtonWidth = 48, kButtonHeight = 20;
constexpr uint16_t kCountdownColour = 0xF800;

// The decimal number of a typed answer; -1 when it is none.
int32_t AnswerNumber(const std::string& text) {
  // Empty text is caught here because strtol would accept it as 0. Trailing characters fail as
  // well: "12a" stops at the 'a' and gives -1. The range test matters where long is wider than 32
  // bits.
  if (text.empty()) return -1;
  // strtol sets errno on overflow but does not clear it on success, so an old value would reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return -1;
  return int32_t(value);
}

// The values are positional and must follow the member order of OKCancelLayout.
const OKCancelLayout kOKCancel{300, 200, 194, 133, "add009", 30, 112, 89, 18, 24, true};
const OKCancelLayout kBigOKCancel{242, 188, 150, 240, "add002", 40, 150, 175, 50, 50, true};
const OKCancelLayout kTimedOKCancel{300, 200, 194, 133, "add009", 25, 107, 85, 18, 24, false};

}  // namespace

// ---- DialogBox ----

DialogBox::DialogBox(int32_t left, int32_t top, int32_t width, int32_t height,
                     const char* background) {
  SetBounds(left, top, width, height);
  SetBorderWidth(kFrameWidth);
  Picture = FindKitPicture(background);
  TextFlag = 1;
}

void DialogBox::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  int32_t y = Top + CaptionY;
  // Wrapping is redone on every paint, so a changed Prompt or LineLength shows at once without any
  // cached lines to refresh.
  for (const std::string& line : WrapWords(Prompt, LineLength)) {
    DrawKitText(0, Left + CaptionX, y, 1, line, kPromptLineHeight, LineLength * 8, PromptBackColor,
                PromptColor, 0);
    y += kPromptLineHeight;
  }
}

void DialogBox::CentrePrompt(const std::string& prompt, int32_t margin, int32_t top) {
  const int32_t length = int32_t(prompt.size());
  // A column is 8 pixels wide, so each unused one moves the prompt 4 pixels right. With margin 18,
  // 10 bytes of a 20-column line start at 18 + 10 * 4 = 58. A prompt that fills the line or wraps
  // starts at the margin.
  CaptionX = length < LineLength ? margin + (LineLength - length) * 4 : margin;
  CaptionY = top;
}

bool DialogBox::IsModal() const {
  return MenuHandler && MenuHandler->Modal == this;
}

void DialogBox::EndModal() {
  // The check keeps a box that is closed late from ending the modality of a window opened after
  // it.
  if (IsModal()) MenuHandler->SetModal(0, nullptr);
}

Twb_ModalButton* DialogBox::MakeButton(const char* picture, int32_t left, int32_t top) {
  auto* button = new Twb_ModalButton(this);
  button->SetBounds(left, top, kButtonWidth, kButtonHeight);
  button->Picture = FindKitPicture(picture);
  return button;
}

// ---- Twb_MessageForm ----

Twb_MessageForm::Twb_MessageForm() : DialogBox(300, 200, 196, 144, "add004") {
  UseFrameSet3();
  CloseButton = new Twb_DoCloseButton(this);
  CloseButton->SetBounds(64, 98, kButtonWidth, kButtonHeight);
  CloseButton->Picture = FindKitPicture("yes001");
  CloseButton->OnClick = [this] { Close(); };
}

void Twb_MessageForm::DismissModal() {
  // Queues the hide and leaves OnClose unrun, unlike Close.
  if (MenuHandler) MenuHandler->HideLater(this);
}

void Twb_MessageForm::ShowMessageThen(const std::string& text, TNotifyEvent continuation) {
  Caption = Prompt = text;
  CentrePrompt(text, 18, 24);
  if (MenuHandler) {
    // Withdraws a hide queued by an earlier dismissal, which would otherwise take the new message
    // away.
    MenuHandler->CancelHide(this);
    MenuHandler->SetModal(1, this);
    MenuHandler->ShowLater(this);
  }
  OnClose = std::move(continuation);
}

void Twb_MessageForm::Close() {
  SetVisible(false);
  EndModal();
  if (MenuHandler) MenuHandler->SetFocus(nullptr);
  // The continuation may show another message and so assign OnClose while it is still running; the
  // copy keeps the running function alive.
  TNotifyEvent continuation = OnClose;
  FireEvent(continuation);
}

// ---- Twb_TextInputForm ----

Twb_TextInputForm::Twb_TextInputForm() : DialogBox(300, 200, 194, 195, "add001") {
  UseFrameSet3();
  OKButton = MakeButton("yes001", 30, 149);
  OKButton->OnClick = [this] { Confirm(); };
  const auto makeEditor = [this](Twb_Editor* editor, int32_t height, int32_t maxLength) {
    editor->SetBounds(20, 107, 140, height);
    editor->FontColor = 0xFFE0;
    editor->CaretPicture = FindKitPicture("crt007");
    editor->Picture = FindKitPicture("yes003");
    editor->SetMaxLength(maxLength);
    // Enter presses the OK button, so the keyboard and the mouse take the same path to Confirm.
    editor->OnEnter = [this] { OKButton->MouseDown(0, 0, 0); };
  };
  TextEditor = new Twb_Editor(this);
  makeEditor(TextEditor, 32, 16);
  PasswordEditor = new Twb_PasswdEditor(this);
  // The font goes before the bounds set by makeEditor, because the editor's layout divides its
  // width by the character width.
  PasswordEditor->SetFontSize(2);
  PasswordEditor->BackColor = 0;
  makeEditor(PasswordEditor, 26, 10);
  CancelButton = MakeButton("yes002", 112, 149);
  CancelButton->OnClick = [this] { Cancel(); };
}

void Twb_TextInputForm::ShowTextPrompt(const std::string& prompt, uint8_t lineMode) {
  CancelButton->State = 0;
  TextEditor->SetLineMode(lineMode);
  TextEditor->Clear();
  PasswordEditor->Clear();
  if (MenuHandler) {
    MenuHandler->CancelHide(this);
    MenuHandler->SetFocus(TextEditor);
    MenuHandler->SetModal(1, this);
  }
  // Confirm reads whichever editor is visible, so hiding the password editor here makes the text
  // editor the source of the answer.
  PasswordEditor->SetVisible(false);
  Prompt = prompt;
  CentrePrompt(prompt, 18, 24);
  OKButton->State = 0;
}

void Twb_TextInputForm::Ask(const std::string& prompt, bool numbers, int32_t limit) {
  // A second question on the open box answers the first with cancel; the box stays shown.
  if (IsModal()) Cancel();
  // Changed only after the open question is cancelled, since Cancel picks its continuation by
  // NumbersOnly.
  TextEditor->SetNumbersOnly(numbers ? 1 : 0);
  TextEditor->NumberMin = 0;
  TextEditor->NumberMax = numbers ? limit : 0;
  // Tagged continuations left from an earlier question would otherwise run along with the new
  // answer.
  OnNumberTag = nullptr;
  OnTextTag = nullptr;
  ShowTextPrompt(prompt, numbers ? 2 : 0);
}

void Twb_TextInputForm::AskTextWithTag(uint32_t tag, const std::string& prompt,
                                       TTextTagAnswer continuation) {
  if (IsModal()) Cancel();
  // The plain continuation is dropped after Cancel has had its chance to run it, so OK on the new
  // question reaches the tagged one alone.
  OnText = nullptr;
  OnTextTag = std::move(continuation);
  Tag = tag;
  TextEditor->SetNumbersOnly(0);
  ShowTextPrompt(prompt, 0);
}

void Twb_TextInputForm::AskNumberWithTag(uint32_t tag, const std::string& prompt, int32_t lower,
                                         int32_t upper, TNumberTagAnswer continuation) {
  if (IsModal()) Cancel();
  OnNumber = nullptr;
  OnNumberTag = std::move(continuation);
  Tag = tag;
  TextEditor->SetNumbersOnly(1);
  TextEditor->NumberMin = lower;
  TextEditor->NumberMax = upper;
  ShowTextPrompt(prompt, 0);
}

void Twb_TextInputForm::AskText(const std::string& prompt, TTextAnswer continuation) {
  Ask(prompt, false, 0);
  // Stored after Ask, which may still need the previous OnText to cancel the open question.
  OnText = std::move(continuation);
}

void Twb_TextInputForm::AskNumber(const std::string& prompt, int32_t limit,
                                  TNumberAnswer continuation) {
  Ask(prompt, true, limit);
  OnNumber = std::move(continuation);
}

void Twb_TextInputForm::Confirm() {
  EndModal();
  Twb_Editor* editor = TextEditor->Visible ? TextEditor : PasswordEditor;
  // Copied because a continuation that asks again clears the editor.
  const std::string text = editor->RawText;
  if (TextEditor->NumbersOnly == 1) {
    const int32_t number = AnswerNumber(text);
    // The temporary copies let a continuation replace OnNumber or OnText while it runs.
    FireEvent(TNumberAnswer(OnNumber), true, number);
    FireEvent(TNumberTagAnswer(OnNumberTag), true, number, Tag);
  } else {
    FireEvent(TTextAnswer(OnText), true, text);
    FireEvent(TTextTagAnswer(OnTextTag), true, text, Tag);
  }
}

void Twb_TextInputForm::Cancel() {
  EndModal();
  // A cancelled number question reports -1 and a text question an empty string; the tagged
  // continuations are not run.
  if (TextEditor->NumbersOnly == 1) {
    FireEvent(TNumberAnswer(OnNumber), false, -1);
  } else {
    FireEvent(TTextAnswer(OnText), false, std::string());
  }
}

void Twb_TextInputForm::DismissModal() {
  // The hide is queued before the answer, so a continuation that asks again can withdraw it
  // through ShowTextPrompt.
  if (MenuHandler) MenuHandler->HideLater(this);
  Cancel();
}

// ---- Twb_OKCancelForm and its variants ----

Twb_OKCancelForm::Twb_OKCancelForm() : Twb_OKCancelForm(kOKCancel) {}

Twb_OKCancelForm::Twb_OKCancelForm(const OKCancelLayout& layout)
    : DialogBox(layout.left, layout.top, layout.width, layout.height, layout.background),
      margin_(layout.margin),
      promptTop_(layout.promptTop) {
  if (layout.frameSet3) UseFrameSet3();
  OKButton = MakeButton("yes001", layout.okLeft, layout.buttonsTop);
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = MakeButton("yes002", layout.cancelLeft, layout.buttonsTop);
  CancelButton->OnClick = [this] { Cancel(); };
}

void Twb_OKCancelForm::AnswerOpenQuestion() {
  // A second question on the open box answers the first with cancel; the box stays shown.
  if (IsModal()) Cancel();
}

void Twb_OKCancelForm::BeginAsk(const std::string& question) {
  OKButton->State = CancelButton->State = 0;
  if (MenuHandler) {
    MenuHandler->CancelHide(this);
    MenuHandler->SetFocus(OKButton);
    MenuHandler->SetModal(1, this);
  }
  Prompt = question;
  CentrePrompt(question, margin_, promptTop_);
}

void Twb_OKCancelForm::Ask(int32_t value, const std::string& question, TNumberAnswer continuation) {
  // Must precede the assignments below: the earlier continuation is still to receive the old
  // NumberValue.
  AnswerOpenQuestion();
  NumberValue = value;
  AnswerKind = 1;
  BeginAsk(question);
  OnNumber = std::move(continuation);
}

void Twb_OKCancelForm::AskWithString(const std::string& value, const std::string& question,
                                     TTextAnswer continuation) {
  AnswerOpenQuestion();
  TextValue = value;
  AnswerKind = 0;
  BeginAsk(question);
  OnText = std::move(continuation);
}

void Twb_OKCancelForm::RunAnswer(bool confirmed, const std::string& text) {
  if (AnswerKind == 1) {
    // NumberValue is passed for cancel as well, so the caller can tell which item was refused.
    FireEvent(TNumberAnswer(OnNumber), confirmed, NumberValue);
  } else {
    FireEvent(TTextAnswer(OnText), confirmed, text);
  }
}

void Twb_OKCancelForm::Confirm() {
  EndModal();
  bool answer = true;
  // In scene mode 3 an OK press is turned into a refusal with a notice. A text question still gets
  // its TextValue then, whereas Cancel passes an empty string.
  if (Reach<ScenePort>().Scene().exists && Reach<ScenePort>().Scene().mode == 3) {
    Reach<ChatPort>().AddNotice("请先离开小游戏", 0);
    answer = false;
  }
  RunAnswer(answer, TextValue);
}

void Twb_OKCancelForm::Cancel() {
  EndModal();
  RunAnswer(false, std::string());
}

void Twb_OKCancelForm::DismissModal() {
  // Queued first for the same reason as in the text prompt: BeginAsk can take the hide back if the
  // continuation asks again.
  if (MenuHandler) MenuHandler->HideLater(this);
  Cancel();
}

Twb_OKCancelForm_Big::Twb_OKCancelForm_Big() : Twb_OKCancelForm(kBigOKCancel) {}

TVorn_OKCancelForm::TVorn_OKCancelForm() : Twb_OKCancelForm(kTimedOKCancel) {}

void TVorn_OKCancelForm::AskTimed(int32_t value, const std::string& question, int32_t seconds,
                                  TNumberAnswer continuation) {
  Ask(value, question, std::move(continuation));
  // The timer starts after Ask, so time spent cancelling an earlier question is not counted.
  // ShowCountdown is left as the caller set it.
  RemainingSeconds = TotalSeconds = seconds;
  CountedSeconds = 0;
  StartTime = MainLoopClock;
}

void TVorn_OKCancelForm::Paint() {
  DialogBox::Paint();
  if (RemainingSeconds != 0) {
    // Unsigned subtraction keeps the elapsed time right when the 32-bit clock wraps.
    const uint32_t elapsed = MainLoopClock - StartTime;
    // Recounts about once a second. For 3 seconds, the paint at 1 ms gives 3, at 1001 ms 2, at
    // 2001 ms 1 and at 3001 ms 0. After a long gap between paints the clock decides, not the
    // number of counts.
    if (uint64_t(CountedSeconds) * 1000 < elapsed) {
      RemainingSeconds = std::max<int32_t>(TotalSeconds - int32_t(elapsed / 1000), 0);
      ++CountedSeconds;
    }
    // Hides the zero and cancels through the button. RemainingSeconds stays 0, so later paints
    // skip this block unless a new timed question is asked.
    if (RemainingSeconds == 0) {
      ShowCountdown = false;
      CancelButton->MouseDown(0, 0, 0);
    }
  }
  if (ShowCountdown) {
    DrawKitText(0, Left + 166, Top + 10, 1, std::to_string(RemainingSeconds), kPromptLineHeight,
                LineLength * 8, 0, kCountdownColour, 0);
  }
}
