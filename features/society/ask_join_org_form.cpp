/*
 * Shows a modal window with an invitation to join an organisation and passes the player's answer
 * on. ShowOrgInvitationWindow creates and registers the one window, then ShowInvitation cuts the
 * message text into the inviter's name and a record of fixed fields, which ReadOrgInvitation
 * decodes. Paint draws from that stored record once Received is set, and RuleUp and RuleDown move
 * the rule number it shows. Both answer buttons end in Answer, which takes what it needs out of
 * the window before releasing it and then calls the continuation.
 */
#include "features/society/ask_join_org_form.h"

#include <cstdio>
#include <utility>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "features/society/forget_window.h"
#include "features/society/org_pictures.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "world/men/managers/org_commands.h"

namespace {

constexpr char kSeparator[] = "@#@";
constexpr int32_t kLabelLeft = 237, kLabelWidth = 144;
// Names 2..15 go in pairs on these lines, the even-numbered left.
constexpr int32_t kPairLines[] = {163, 181, 201, 221, 241, 261, 281};
constexpr int32_t kFiguresEnd = 652;

// The coordinates are surface positions, not offsets from Left and Top, so moving the form in the
// constructor alone would leave this text behind.
void DrawWhite(int32_t x, int32_t y, const std::string& text, int32_t width = 114) {
  DrawKitText(0, x, y, 0, text, 20, width, 0, 0xFFFF, 0);
}

// Right-aligns a figure against kFiguresEnd at 8 pixels a character, a minus sign included: 1234
// has four characters and starts at 652 - 32 = 620.
void DrawFigure(int64_t value, int32_t y) {
  const std::string text = std::to_string(value);
  DrawWhite(kFiguresEnd - 8 * int32_t(text.size()), y, text);
}

Twb_ModalButton* MakeAnswerButton(Twb_GrBasic* parent, int32_t left, const char* picture) {
  auto* button = new Twb_ModalButton(parent);
  button->SetBounds(left, 383, 59, 28);
  button->Picture = OrgPicture(picture);
  return button;
}

Twb_Button* MakeRuleButton(Twb_GrBasic* parent, int32_t top, const char* picture) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(556, top, 12, 12);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

// The field widths add up to kSize: 21 for the name, 15 * 17 = 255 for the members, 4 + 4 + 8 for
// the figures and 15 * 101 = 1515 for the rules make 1807. Changing one width shifts the fields
// after it.
OrgInvitationRecord ReadOrgInvitation(std::string_view bytes) {
  OrgInvitationRecord record;
  MsgFieldReader reader(bytes.substr(0, OrgInvitationRecord::kSize));
  try {
    record.name = reader.Field(21);
    for (std::string& member : record.members) member = reader.Field(17);
    // The record carries the third figure before the 64-bit second one, so these reads must keep
    // this order although Paint shows them as first, second, third.
    record.firstFigure = reader.Int();
    record.thirdFigure = reader.Int();
    record.secondFigure = reader.Int64();
    for (std::string& rule : record.rules) rule = reader.Field(101);
  } catch (const RangeError&) {
    WriteClientLog("organisation invitation cut at " + std::to_string(bytes.size()) +
                   " bytes; the fields past the cut stay empty");
  }
  return record;
}

Twb_AskJoinOrgForm::Twb_AskJoinOrgForm() {
  Twb_GrBasic::SetBounds(109, 49, 610, 450);
  Picture = OrgPicture("org017");
  AcceptButton = MakeAnswerButton(this, 229, "org018");
  AcceptButton->OnClick = [this] { Answer(1); };
  DeclineButton = MakeAnswerButton(this, 330, "org019");
  DeclineButton->OnClick = [this] { Answer(0); };
  RuleUpButton = MakeRuleButton(this, 286, "org020");
  RuleUpButton->OnClick = [this] { RuleUp(); };
  RuleDownButton = MakeRuleButton(this, 320, "org021");
  RuleDownButton->OnClick = [this] { RuleDown(); };
  NameLabel = new Twb_FixedLabel(this);
  NameLabel->SetBounds(kLabelLeft, 38, kLabelWidth, 20);
  NameLabel->SetFontColor(0xFFFF);
  NameLabel->SetBackColor(0);
}

Twb_AskJoinOrgForm::~Twb_AskJoinOrgForm() {
  ForgetWindow(this);
}

void Twb_AskJoinOrgForm::ShowInvitation(const std::string& text, TInviteAnswer continuation) {
  // Without a separator the whole text becomes the inviter's name and the record is empty, which
  // ReadOrgInvitation logs as cut at 0 bytes.
  const size_t split = text.find(kSeparator);
  InviterName = text.substr(0, split);
  RecordText = split == std::string::npos ? std::string() : text.substr(split + 3);
  Record = ReadOrgInvitation(RecordText);
  Received = true;
  Continuation = std::move(continuation);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Twb_AskJoinOrgForm::RuleUp() {
  if (ShownRule > 1) --ShownRule;
}

void Twb_AskJoinOrgForm::RuleDown() {
  if (ShownRule < OrgInvitationRecord::kRules) ++ShownRule;
}

void Twb_AskJoinOrgForm::Answer(uint8_t flag) {
  // Both values move to locals because the window may be gone after FreeLater; no member may be
  // touched from there on.
  const TInviteAnswer continuation = std::move(Continuation);
  const std::string inviter = InviterName;
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (AskJoinOrgForm.get() == this) AskJoinOrgForm.FreeLater();
  if (continuation) continuation(flag, inviter);
}

int32_t Twb_AskJoinOrgForm::QuestionLeft() const {
  return (620 - int32_t(InviterName.size())) / 2;
}

void Twb_AskJoinOrgForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  if (!Received) return;
  NameLabel->SetCaption(Record.name);
  const int32_t cells = 8 * int32_t(TrimBlanks(Record.name).size());
  // Centres the name at 8 pixels a byte: 10 bytes take 80 of the 144 pixels and shift the label by
  // 32 to 269. From 18 bytes on there is no room left and the label stays at 237.
  NameLabel->SetLeft(cells >= kLabelWidth ? kLabelLeft : kLabelLeft + (kLabelWidth - cells) / 2);

  DrawWhite(229, 145, Record.members[0]);
  for (size_t n = 2; n <= OrgInvitationRecord::kMembers; ++n)
    DrawWhite(n % 2 == 0 ? 229 : 365, kPairLines[(n - 2) / 2], Record.members[n - 1]);
  DrawFigure(Record.firstFigure, 143);
  DrawFigure(Record.secondFigure, 162);
  DrawFigure(Record.thirdFigure, 181);

  char number[8];
  std::snprintf(number, sizeof number, "%d.", int(ShownRule));
  // RuleUp and RuleDown keep ShownRule within 1 to 15, so the index stays inside the rules.
  DrawWhite(165, 335, number + Record.rules[size_t(ShownRule - 1)], 500);
  DrawWhite(QuestionLeft(), 395, InviterName + "邀请是否愿意加入组织？", 500);
}

void ShowOrgInvitationWindow(const std::string& text) {
  if (AskJoinOrgForm) return;
  Twb_AskJoinOrgForm& window = AskJoinOrgForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  // The continuation captures nothing of the window, since Answer calls it after the release.
  window.ShowInvitation(text, [](uint8_t flag, const std::string& inviter) {
    OrgAnswerJoin(flag == 1, inviter);
  });
}
