/*
 * Carries the rules from the server's message through local editing and back. ShowRules parses the
 * payload into Rules as display lines that begin with "n.", and Paint draws the page that
 * FirstRule and LastRule mark. EditRow lends one rule to the editor, whose answer comes back to
 * ApplyEditedRule, which splits the text again and sets Changed. ViewRanks and CloseClicked look
 * at Changed to send the set, and then Leave runs the continuation and gives the window up, so
 * sending has to come before Leave.
 */
#include "features/society/org_rule_form.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "features/society/org_pictures.h"
#include "features/society/org_rule_editor.h"
#include "features/trade/unregister_window.h"
#include "net/msg_fields.h"
#include "net/requests_org.h"
#include "net/requests_services.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kLineBytes = 50;
constexpr uint16_t kRuleText = 0x0841;

// A template so that the caller gets the concrete button type back and can store it in a typed
// member without a cast.
template <class Button>
Button* NewRuleButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                      int32_t width, int32_t height) {
  auto* button = new Button(parent);
  button->Picture = picture;
  button->SetBounds(left, top, width, height);
  return button;
}

// Slot 0 of Rules is no rule, so a number passes this test before it indexes the array.
bool ValidRule(int32_t n) {
  return n >= 1 && n <= Twb_OrgRuleForm::kRules;
}

// The text after the rule's number and point.
std::string_view RuleBody(std::string_view text) {
  // Cuts at the first point only, so later points survive: "3.a.b" gives "a.b". The result is a
  // view into the argument.
  const size_t point = text.find('.');
  return point == std::string_view::npos ? text : text.substr(point + 1);
}

}  // namespace

OrgRuleLines SplitRule(std::string_view text) {
  if (text.size() < kLineBytes) return {std::string(text), {}};
  // A text of 120 single-byte characters gives lines of 49 and 50 bytes and loses the last 21;
  // "1." followed by two-byte characters fills the first line to 50.
  const size_t first = RuleCut(text, kLineBytes);
  const std::string_view rest = text.substr(first);
  return {std::string(text.substr(0, first)),
          std::string(rest.substr(0, WholeCharsCut(rest, kLineBytes)))};
}

Twb_OrgRuleForm::Twb_OrgRuleForm() {
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(8);
  Enabled = true;
  Background = OrgPicture("org001");
  EditPicture = FindKitPicture("org014");
  EmptyPicture = FindKitPicture("org015");
  RanksButton = NewRuleButton<Twb_ModalButton>(this, OrgPicture("org002"), 183, 426, 148, 28);
  RanksButton->OnClick = [this] { ViewRanks(); };
  ModifyButton = NewRuleButton<Twb_Button>(this, OrgPicture("org003"), 353, 426, 148, 28);
  ModifyButton->OnClick = [this] { Modify(); };
  CloseButton = NewRuleButton<Twb_CloseButton>(this, FindKitPicture("cls002"), 640, 28, 16, 16);
  CloseButton->OnClick = [this] { CloseClicked(); };
  UpButton = NewRuleButton<Twb_Button>(this, FindKitPicture("arr201"), 236, 390, 36, 20);
  UpButton->OnClick = [this] { PageUp(); };
  EditButtons[0] = NewRuleButton<Twb_Button>(this, FindKitPicture("arr202"), 406, 390, 36, 20);
  EditButtons[0]->OnClick = [this] { PageDown(); };
  for (int32_t r = 1; r <= kRows; ++r) {
    // The buttons step by 50, from 117 for row 1 to 317 for row 5, the same step as the text rows
    // in Paint.
    EditButtons[size_t(r)] = NewRuleButton<Twb_Button>(this, EmptyPicture, 60, 67 + 50 * r, 48, 20);
    EditButtons[size_t(r)]->OnClick = [this, r] { EditRow(r); };
  }
  TitleLabel = new Twb_FixedLabel(this);
  TitleLabel->SetBounds(266, 40, 144, 20);
  TitleLabel->SetFontColor(0xFFFF);
  TitleLabel->SetBackColor(0);
}

Twb_OrgRuleForm::~Twb_OrgRuleForm() {
  // AddForm was given a bare pointer, so the editor is unregistered before the unique_ptr frees
  // it.
  if (Editor) UnregisterWindow(Editor.get());
}

void Twb_OrgRuleForm::Open(std::string_view payload, OrgFormResult continuation) {
  if (OrgRuleForm || !MenuHandler) return;
  Twb_OrgRuleForm& window = OrgRuleForm.Create();
  MenuHandler->AddForm(&window);
  window.ShowRules(payload, std::move(continuation));
}

void Twb_OrgRuleForm::ShowRules(std::string_view payload, OrgFormResult continuation) {
  OrgName = OwnOrgName();
  TitleLabel->SetLeft(CentredOrgNameLeft(OrgName.size()));
  // Read once for the row buttons; Modify asks for the rank again at the click.
  MayEdit = OwnOrgRank() == 1;
  MsgFieldReader reader(payload);
  // Each rule is stored as soon as it is read, so those before a cut record are kept. A number
  // that comes twice keeps its later text.
  try {
    while (!reader.AtEnd()) {
      const uint8_t n = reader.Byte();
      const std::string text = reader.TextL1();
      if (!ValidRule(n)) {
        WriteClientLog("organisation rules: rule number " + std::to_string(n) + " skipped");
        continue;
      }
      Rules[n] = SplitRule(std::to_string(n) + "." + text);
    }
  } catch (const RangeError&) {
    WriteClientLog("organisation rules: the last rule is cut short");
  }
  // Rules the payload left out become a bare "n.", which RowEmpty takes as empty and the editor
  // can still fill.
  for (int32_t n = 1; n <= kRules; ++n) {
    if (Rules[size_t(n)].first.empty()) Rules[size_t(n)] = {std::to_string(n) + ".", {}};
  }
  continuation_ = std::move(continuation);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

// This joined form is what the editor receives and what ApplyEditedRule compares the answer with.
std::string Twb_OrgRuleForm::RuleText(int32_t n) const {
  if (!ValidRule(n)) return {};
  const OrgRuleLines& rule = Rules[size_t(n)];
  return TrimBlanks(rule.first) + TrimBlanks(rule.second);
}

std::string Twb_OrgRuleForm::RulesRequest() const {
  std::string body;
  for (int32_t n = 1; n <= kRules; ++n) {
    const OrgRuleLines& rule = Rules[size_t(n)];
    // Only the first line carries the number. The trimmed temporary lives to the end of this
    // expression, so RuleBody's view is copied in time.
    const std::string text =
        std::string(RuleBody(TrimBlanks(rule.first))) + TrimBlanks(rule.second);
    body += char(n);
    // The length is one byte, so count and text are both held to 255; an empty rule still goes
    // out, with length 0.
    body += char(std::min(text.size(), size_t(255)));
    body += text.substr(0, 255);
  }
  return body;
}

void Twb_OrgRuleForm::SendRules() const {
  if (auto* sender = OrgSender()) sender->SendOrgRules(RulesRequest());
}

void Twb_OrgRuleForm::ApplyEditedRule(bool flag, const std::string& text) {
  if (!flag) return;
  // The rule is found from the text and not from the row: "12.abc" gives 12.
  const int32_t n = TextToInt(text.substr(0, text.find('.')));
  // An answer equal to the present rule leaves Changed alone, so it causes no request.
  if (!ValidRule(n) || text == RuleText(n)) return;
  Changed = true;
  Rules[size_t(n)] = SplitRule(text);
}

bool Twb_OrgRuleForm::RowEmpty(int32_t row) const {
  const int32_t n = FirstRule + row - 1;
  if (!ValidRule(n)) return true;
  const std::string first = TrimBlanks(Rules[size_t(n)].first);
  return !first.empty() && first.back() == '.';
}

void Twb_OrgRuleForm::PageUp() {
  if (FirstRule == 1) return;
  FirstRule -= kRows;
  LastRule -= kRows;
}

void Twb_OrgRuleForm::PageDown() {
  // Testing for the last page first keeps LastRule + 1 inside the array. Both bounds move
  // together: 1-5, 6-10, 11-15.
  if (LastRule == kRules || Rules[size_t(LastRule + 1)].first.empty()) return;
  FirstRule += kRows;
  LastRule += kRows;
}

void Twb_OrgRuleForm::Modify() {
  if (OwnOrgRank() == 1) {
    EditMode = true;
    return;
  }
  Reach<ChatPort>().AddNotice("第一位阶才能修改", 0);
  // Without rank 1 the window closes and its continuation is dropped without being called.
  Leave(false, false, std::string());
}

void Twb_OrgRuleForm::EditRow(int32_t row) {
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, this);
  // On the second page row 3 is rule 6 + 3 - 1 = 8.
  const int32_t n = FirstRule + row - 1;
  if (!Editor) {
    Editor = std::make_unique<Twb_EditOrgRule>();
    if (MenuHandler) MenuHandler->AddForm(Editor.get());
  }
  Editor->Open(
      RuleText(n), [this](bool flag, const std::string& text) { ApplyEditedRule(flag, text); },
      this);
}

void Twb_OrgRuleForm::ViewRanks() {
  if (Changed && wb_Role1 && wb_Role1->CanSendRequest()) SendRules();
  Leave(true, true, "ViewRank");
}

void Twb_OrgRuleForm::CloseClicked() {
  if (Changed) SendRules();
  Leave(true, false, std::string());
}

void Twb_OrgRuleForm::Leave(bool tell, bool flag, const std::string& choice) {
  // Taken out of the member first, so the call runs from a local and not from the window's state.
  const OrgFormResult continuation = std::move(continuation_);
  if (tell && continuation) continuation(flag, choice);
  UnregisterWindow(this);
  if (Editor) UnregisterWindow(Editor.get());
  // Leave runs inside the click handler of one of this window's own buttons, so the freeing is put
  // off.
  if (OrgRuleForm.get() == this) OrgRuleForm.FreeLater();
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 1);
}

void Twb_OrgRuleForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  TitleLabel->SetCaption(OrgName);
  for (int32_t k = 0; k < kRows; ++k) {
    const int32_t n = FirstRule + k;
    const OrgRuleLines& rule = Rules[size_t(n)];
    // Text positions are fixed and not taken from Left and Top, so they have to be changed
    // together with the bounds set in the constructor.
    DrawKitText(0, 200, 165 + 50 * k, 1, rule.first, 110, 600, 0, kRuleText, 0);
    if (rule.second.empty()) continue;
    // The indent is as long as "n.": two characters up to rule 9, three from rule 10.
    const std::string indent(n < 10 ? 2 : 3, ' ');
    DrawKitText(0, 200, 190 + 50 * k, 1, indent + rule.second, 110, 600, 0, kRuleText, 0);
  }
}

void Twb_OrgRuleForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  UpButton->Visible = FirstRule != 1;
  EditButtons[0]->Visible = LastRule != kRules;
  const bool editing = EditMode || MayEdit;
  for (int32_t r = 1; r <= kRows; ++r) {
    Twb_Button* button = EditButtons[size_t(r)];
    button->Visible = editing;
    button->Picture = RowEmpty(r) ? EmptyPicture : EditPicture;
  }
  DrawChildren(handler);
}
