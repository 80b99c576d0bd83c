// The shared modal boxes the whole client asks its questions with: the message box, the text or
// number prompt, the OK/cancel question, its large variant, and the OK/cancel question that
// answers cancel by itself when its time runs out. A caller passes the question and a
// continuation, which the box runs with the answer (confirmed true for OK, false for cancel).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_PasswdEditor;

using TNumberAnswer = std::function<void(bool confirmed, int32_t number)>;
using TTextAnswer = std::function<void(bool confirmed, const std::string& text)>;
using TNumberTagAnswer = std::function<void(bool confirmed, int32_t number, uint32_t tag)>;
using TTextTagAnswer = std::function<void(bool confirmed, const std::string& text, uint32_t tag)>;

// What the boxes share: the frame, the background picture and the prompt drawn in 0x0841,
// in lines of at most 20 columns that break between words.
class DialogBox : public Twb_Form {
 public:
  DialogBox(int32_t left, int32_t top, int32_t width, int32_t height, const char* background);
  void Paint() override;

  int32_t LineLength = 20;
  std::string Prompt;
  uint16_t PromptColor = 0x0841;
  uint16_t PromptBackColor = 0;

 protected:
  // CaptionX from the left margin, centred by the prompt's length; CaptionY as given.
  void CentrePrompt(const std::string& prompt, int32_t margin, int32_t top);
  bool IsModal() const;
  // Ends the modality this box holds; another window's modality is left alone.
  void EndModal();
  Twb_ModalButton* MakeButton(const char* picture, int32_t left, int32_t top);
};

class Twb_MessageForm : public DialogBox {
 public:
  Twb_MessageForm();
  void DismissModal() override;

  void ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }
  void ShowMessageThen(const std::string& text, TNotifyEvent continuation);
  // The closing button's action: hides the box, ends its modality, clears the focus and runs
  // the closing continuation.
  void Close();

  TNotifyEvent OnClose;
  Twb_DoCloseButton* CloseButton = nullptr;
};

class Twb_TextInputForm : public DialogBox {
 public:
  Twb_TextInputForm();
  void DismissModal() override;

  void AskText(const std::string& prompt, TTextAnswer continuation);
  void AskNumber(const std::string& prompt, int32_t limit, TNumberAnswer continuation);
  // Questions whose continuation gets the tag back; it runs on OK only. The number is clamped
  // into the limits as it is typed (0: no limit).
  void AskTextWithTag(uint32_t tag, const std::string& prompt, TTextTagAnswer continuation);
  void AskNumberWithTag(uint32_t tag, const std::string& prompt, int32_t lower, int32_t upper,
                        TNumberTagAnswer continuation);
  void Confirm();
  void Cancel();

  uint32_t Tag = 0;
  Twb_ModalButton* OKButton = nullptr;
  TNumberAnswer OnNumber;
  TTextAnswer OnText;
  // Set by callers after asking; they run after the plain continuation, on OK only.
  TNumberTagAnswer OnNumberTag;
  TTextTagAnswer OnTextTag;
  Twb_Editor* TextEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_ModalButton* CancelButton = nullptr;

 private:
  void Ask(const std::string& prompt, bool numbers, int32_t limit);
  // The editor in line mode (0 one line, 2 several), both editors empty, the box focused and
  // modal with the prompt.
  void ShowTextPrompt(const std::string& prompt, uint8_t lineMode);
};

// Geometry of the OK/cancel boxes.
struct OKCancelLayout {
  int32_t left, top, width, height;
  const char* background;
  int32_t okLeft, cancelLeft, buttonsTop;
  int32_t margin, promptTop;  // of the centred prompt
  bool frameSet3;
};

class Twb_OKCancelForm : public DialogBox {
 public:
  Twb_OKCancelForm();
  void DismissModal() override;

  void Ask(int32_t value, const std::string& question, TNumberAnswer continuation);
  void AskWithString(const std::string& value, const std::string& question,
                     TTextAnswer continuation);
  void Confirm();
  void Cancel();

  int32_t NumberValue = 0;
  std::string TextValue;
  uint8_t AnswerKind = 1;  // 1 number, 0 text
  // The skill book item use keeps while it asks about the violet oil, and whether the oil was
  // accepted (the book's requirement chain then waives the learning points).
  uint16_t PendingItemId = 0;
  uint16_t PendingItemValue = 0;
  uint8_t PendingItemKind = 0;
  bool BookOilAccepted = false;
  Twb_ModalButton* OKButton = nullptr;
  TNumberAnswer OnNumber;
  TTextAnswer OnText;
  Twb_ModalButton* CancelButton = nullptr;

 protected:
  explicit Twb_OKCancelForm(const OKCancelLayout& layout);
  // An earlier question still open is answered with cancel, with its own value.
  void AnswerOpenQuestion();
  // The buttons are reset and the box shown, focused and made modal.
  void BeginAsk(const std::string& question);
  void RunAnswer(bool confirmed, const std::string& text);

 private:
  int32_t margin_, promptTop_;
};

class Twb_OKCancelForm_Big : public Twb_OKCancelForm {
 public:
  Twb_OKCancelForm_Big();
};

class TVorn_OKCancelForm : public Twb_OKCancelForm {
 public:
  TVorn_OKCancelForm();
  // Counts the seconds down in every frame and answers cancel when they run out.
  void Paint() override;

  // 0 seconds never answers by itself.
  void AskTimed(int32_t value, const std::string& question, int32_t seconds,
                TNumberAnswer continuation);

  bool ShowCountdown = false;
  int32_t RemainingSeconds = 0;
  int32_t CountedSeconds = 0;
  int32_t TotalSeconds = 0;
  uint32_t StartTime = 0;
};

inline Global<Twb_MessageForm> MessageForm;
inline Global<Twb_TextInputForm> TextInputForm;
inline Global<Twb_OKCancelForm> OKCancelForm;
inline Global<TVorn_OKCancelForm> TimedOKCancelForm;
inline Global<Twb_OKCancelForm_Big> BigOKCancelForm;
// The game-master tools' three prompts.
inline Global<Twb_TextInputForm> GmTextInputForm1;
inline Global<Twb_TextInputForm> GmTextInputForm2;
inline Global<Twb_TextInputForm> GmTextInputForm3;
