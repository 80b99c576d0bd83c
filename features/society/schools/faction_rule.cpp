/*
 * Shows and edits a school's rules and punishment criteria held in one 1570-byte record. Open
 * makes the window if none exists, and Fill replaces Record, from which the numbered rule lines
 * and the working copy Punish are built; Reset goes back to the same bytes. Edits stay in Rules,
 * Punish and the six range fields until Save sends them. Page switches only change flags and the
 * range of shown rules, and each Draw works out from these what is visible. SettingCriterion and
 * PickedKind carry a punishment choice from the pop-up through the minutes prompt.
 */
#include "features/society/schools/faction_rule.h"

#include <utility>

#include "base/file_log.h"
#include "base/port.h"
#include "base/text_utils.h"
#include "features/society/org_pictures.h"
#include "features/society/org_rule_editor.h"
#include "features/society/schools/own_school.h"
#include "features/society/schools/school_records.h"
#include "features/trade/unregister_window.h"
#include "net/requests_org.h"
#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_label.h"

namespace {

// One length byte and 100 text bytes, so rule n starts at (n - 1) * 101: rule 1 at 0, rule 2 at
// 101, rule 15 at 1414.
constexpr size_t kRuleSlot = 1 + TVorn_FactionRule::kRuleBytes;
constexpr size_t kRuleLineBytes = 50;
// The punishments start right after the fifteenth rule slot and have the last 55 bytes of the
// record for the five criteria.
constexpr size_t kPunishAt = TVorn_FactionRule::kRules * kRuleSlot;  // 1515
constexpr uint16_t kRuleText = 0x0841, kRangeText = 0xF800;
constexpr int32_t kCriterionStep = 50, kFirstCriterionY = 150;
// Minutes are stored in a uint8_t, so a limit above 255 would no longer survive the cast in
// MinutesEntered.
constexpr int32_t kMaxMinutes = 120;
// Kinds 2 and 3, as the pop-up lists them.
constexpr const char* kPunishNames[] = {"2.无法学习武功", "3.无法使用门频"};
constexpr int32_t kPopRows = 2;

// The six range fields: left, top, width, the bytes they take.
struct FieldPlace {
  int32_t left, top, width, bytes;
};
// The fields come in pairs, low then high, and the rest of the code relies on the high one being
// at the next index. The tops 150, 300 and 350 are the rows CriterionY gives for criteria 1, 4 and
// 5, so a change of row spacing must be made here and in kBetweenFields too.
constexpr FieldPlace kFieldPlaces[kRangeFields] = {{216, 150, 30, 3}, {281, 150, 30, 3},
                                                   {216, 300, 70, 7}, {313, 300, 70, 7},
                                                   {216, 350, 48, 5}, {295, 350, 48, 5}};
// Where the "?" between a criterion's two fields stands, and where mode 2 writes the numbers.
constexpr Point kBetweenFields[] = {{257, 150}, {289, 300}, {272, 350}};

template <class Button>
Button* NewButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top, int32_t width,
                  int32_t height, TNotifyEvent click) {
  auto* button = new Button(parent);
  button->Picture = picture;
  button->SetBounds(left, top, width, height);
  button->OnClick = std::move(click);
  return button;
}

bool ValidRule(int32_t n) {
  return n >= 1 && n <= TVorn_FactionRule::kRules;
}

std::string RulePrefix(int32_t n) {
  return std::to_string(n) + ".";
}

// A rule's text in its two lines, the first beginning with "n.": under 50 bytes all in the
// first; otherwise the first takes 49 or 50 bytes, never half a character, and the second all
// the rest, so that no byte of a 100-byte rule is lost.
OrgRuleLines NumberedLines(int32_t n, std::string_view text) {
  // The cut counts only the text and not the "n." in front, so the same text is split at the same
  // byte whether it is rule 3 or rule 12.
  const size_t first = text.size() < kRuleLineBytes ? text.size() : RuleCut(text, kRuleLineBytes);
  return {RulePrefix(n) + std::string(text.substr(0, first)), std::string(text.substr(first))};
}

int32_t CriterionY(int32_t c) {
  // Relative to the window's top: criterion 3 is at 150 + 50 * 2 = 250.
  return kFirstCriterionY + kCriterionStep * (c - 1);
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// ---- TVorn_PunishPop ----

TVorn_PunishPop::TVorn_PunishPop(TVorn_FactionRule& owner) : owner_(owner) {
  SetBounds(0, 0, 129, 118);
  Enabled = true;
  Background = FindKitPicture("cwugon6");
}

namespace {

// Row 0 covers 5 to 21 and row 1 covers 25 to 41, both ends included; the three pixels between
// them belong to no row. Drawing and clicking share this test, so the highlighted row is the one a
// click picks.
bool InPopRow(const Twb_GrBasic& pop, int32_t row, int32_t x, int32_t y) {
  const int32_t wx = x - pop.Left, wy = y - pop.Top;
  return wx >= 4 && wx <= 132 && wy >= 5 + 20 * row && wy <= 21 + 20 * row;
}

}  // namespace

void TVorn_PunishPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPictureRect(Background, Left, Top, Rect{5, 0, 134, 118}, true);
  for (int32_t i = 0; i < kPopRows; ++i) {
    const bool over = InPopRow(*this, i, handler.MouseX, handler.MouseY);
    DrawKitText(0, Left + 5, Top + 5 + 20 * i, over ? 0 : 1, kPunishNames[i], 15, 128,
                over ? 0xF800 : 0, over ? 0x0841 : 0xF800, 0);
  }
  DrawChildren(handler);
}

void TVorn_PunishPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kPopRows; ++i) {
    // Rows are handed over 1-based, and PunishmentPicked adds one more to reach the kind: the
    // first row becomes kind 2.
    if (InPopRow(*this, i, x, y)) return owner_.PunishmentPicked(i + 1);
  }
}

// ---- TVorn_FactionRule ----

TVorn_FactionRule::TVorn_FactionRule(uint8_t mode) : Mode(mode) {
  SetBounds(65, 37, 692, 500);
  Enabled = true;
  background_ = OrgPicture("org001");
  heading_ = OrgPicture("myteam03", "myteam04");
  footer_ = FindKitPicture("myteam05");
  ticked_ = FindKitPicture("ash010");
  unticked_ = FindKitPicture("ash009");
  fieldFrame_ = FindKitPicture("market06");
  kindFrame_ = FindKitPicture("yes003");
  editPicture_ = FindKitPicture("org014");
  emptyPicture_ = FindKitPicture("org015");
  // The fields exist in both modes because ResetPunishments fills them and PaintPunishments reads
  // their text; a reader's are locked here and hidden by DrawButtons.
  for (size_t f = 0; f < kRangeFields; ++f) {
    const FieldPlace& place = kFieldPlaces[f];
    Twb_Editor* field = f < 4 ? new TVorn_Editor(this) : new Twb_Editor(this);
    field->SetBounds(place.left, place.top, place.width, 16);
    field->SetMaxLength(place.bytes);
    field->SetFontColor(kRangeText);
    field->Editable = Mode == kMaster;
    Fields[f] = field;
  }
  // In reader mode these buttons and the pop-up stay null, so code that runs in both modes has to
  // test them first.
  if (Mode == kMaster) {
    RulesPageButton = NewButton<Twb_Button>(this, OrgPicture("myteam01", "myteam02"), 191, 433, 148,
                                            28, [this] { ShowRulesPage(); });
    PunishPageButton = NewButton<Twb_Button>(this, OrgPicture("myteam09", "myteam10"), 362, 433,
                                             148, 28, [this] { ShowPunishPage(); });
    SaveButton =
        NewButton<Twb_Button>(this, FindKitPicture("yes001"), 290, 398, 48, 20, [this] { Save(); });
    ResetButton = NewButton<Twb_Button>(this, FindKitPicture("yes002"), 362, 398, 48, 20,
                                        [this] { Reset(); });
    for (int32_t i = 1; i <= kRows; ++i) {
      EditButtons[size_t(i - 1)] = NewButton<Twb_Button>(this, emptyPicture_, 68, 75 + 50 * i, 48,
                                                         20, [this, i] { EditRuleLine(i); });
      auto* choose = new Twb_AddButton(this);
      choose->Picture = FindKitPicture("ivt005");
      choose->SetBounds(545, 98 + 50 * i, 17, 20);
      choose->Tag = uint32_t(i);
      // The tag holds the 1-based criterion, so all five buttons can share one handler that reads
      // it back.
      choose->OnTagClick = [this](uint32_t tag, int32_t) { ChoosePunishment(int32_t(tag)); };
      ChooseButtons[size_t(i - 1)] = choose;
    }
    // The menu handler gets a plain pointer while the window owns the pop-up, which is why the
    // destructor has to take it out again.
    Pop = std::make_unique<TVorn_PunishPop>(*this);
    if (MenuHandler) MenuHandler->AddForm(Pop.get());
  }
  PrevButton = NewButton<Twb_Button>(this, FindKitPicture("arr201"), 191, 398, 36, 20,
                                     [this] { PrevPage(); });
  NextButton = NewButton<Twb_Button>(this, FindKitPicture("arr202"), 474, 398, 36, 20,
                                     [this] { NextPage(); });
  CloseButton = NewButton<Twb_CloseButton>(this, FindKitPicture("cls002"), 648, 36, 16, 16,
                                           [this] { CloseWindow(); });
  TitleLabel = new Twb_FixedLabel(this);
  TitleLabel->SetBounds(274, 48, 144, 20);
  TitleLabel->SetFontColor(0xFFFF);
  TitleLabel->SetBackColor(0);
}

TVorn_FactionRule::~TVorn_FactionRule() {
  // This runs before the members are destroyed, so the editor is still alive while it is being
  // unregistered.
  if (Editor) UnregisterWindow(Editor.get());
  if (!Pop || !MenuHandler) return;
  // The handler may still hold the pop-up as the open one, as waiting to be shown, or in its list
  // of forms. All three are cleared before Pop is freed, or the handler would keep a dangling
  // pointer.
  if (MenuHandler->Popup == Pop.get()) MenuHandler->Popup = nullptr;
  MenuHandler->CancelShow(Pop.get());
  MenuHandler->RemoveForm(Pop.get());
}

void TVorn_FactionRule::Open(uint8_t mode, std::string_view payload) {
  // The mode counts only when the window is made; one already open keeps its mode and its current
  // page and just gets the new record.
  if (!FactionRule) {
    TVorn_FactionRule& window = FactionRule.Create(mode);
    if (MenuHandler) MenuHandler->AddForm(&window);
  }
  FactionRule->Fill(payload);
}

void TVorn_FactionRule::Fill(std::string_view payload) {
  // Record comes first because both ReceivedRule and ResetPunishments read from it. After the
  // resize it has exactly 1570 bytes, so their fixed offsets stay inside it even for a short or
  // empty payload.
  Record.assign(payload.substr(0, kRecordBytes));
  Record.resize(kRecordBytes, '\0');
  for (int32_t n = 1; n <= kRules; ++n) Rules[size_t(n)] = NumberedLines(n, ReceivedRule(n));
  ResetPunishments();
  const std::string name = OwnSchoolName();
  TitleLabel->SetCaption(name);
  // Centres the name in 144 pixels at 8 pixels a byte: a name of 8 bytes gets 277 + (144 - 64) / 2
  // = 317.
  TitleLabel->SetLeft(277 + (144 - 8 * int32_t(name.size())) / 2);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

std::string TVorn_FactionRule::ReceivedRule(int32_t n) const {
  // Before the first Fill the record is empty, and each rule then reads as empty text instead of
  // reaching past the end.
  if (!ValidRule(n) || Record.size() < kRecordBytes) return {};
  const size_t at = size_t(n - 1) * kRuleSlot;
  size_t length = uint8_t(Record[at]);
  // The length byte can claim up to 255, which would run into the following slots, so it is held
  // to the 100 bytes a slot has.
  if (length > kRuleBytes) {
    WriteClientLog("school rules: rule " + std::to_string(n) + " claims " + std::to_string(length) +
                   " bytes; 100 kept");
    length = kRuleBytes;
  }
  return Record.substr(at + 1, length);
}

// Undoes NumberedLines by dropping "n." (two bytes up to rule 9, three from rule 10) and joining
// both lines. An untouched rule therefore gives back its received bytes exactly, which SaveRules
// depends on to find changes.
std::string TVorn_FactionRule::EditedRule(int32_t n) const {
  if (!ValidRule(n)) return {};
  const OrgRuleLines& rule = Rules[size_t(n)];
  const size_t prefix = RulePrefix(n).size();
  return (rule.first.size() > prefix ? rule.first.substr(prefix) : std::string()) + rule.second;
}

std::string TVorn_FactionRule::KindName(uint8_t kind) const {
  // Jail (kind 1) has no name in the list; only its minutes show.
  return kind >= 2 && kind < 2 + kPopRows ? kPunishNames[kind - 2] : std::string();
}

// Rebuilds the working copy and the fields from Record, dropping whatever was ticked, picked or
// typed since. Fill and Reset both use it.
void TVorn_FactionRule::ResetPunishments() {
  for (int32_t c = 1; c <= kPunishCriteria; ++c) {
    const PunishRd punish =
        ReadPunish(std::string_view(Record).substr(kPunishAt + PunishRd::kBytes * size_t(c - 1)));
    const size_t i = size_t(c - 1);
    Punish.ticked[i] = punish.set != 0;
    Punish.kind[i] = punish.kind;
    Punish.minutes[i] = punish.minutes;
    const int32_t low = LowFieldOf(c);
    // A negative index means the criterion has no range; its tick, kind and minutes are already
    // set by then.
    if (low < 0) continue;
    Punish.fields[size_t(low)] = std::to_string(punish.low);
    Punish.fields[size_t(low + 1)] = std::to_string(punish.high);
  }
  for (size_t f = 0; f < kRangeFields; ++f) Fields[f]->SetText(Punish.fields[f]);
}

void TVorn_FactionRule::ResetRules() {
  for (int32_t n = 1; n <= kRules; ++n) Rules[size_t(n)] = NumberedLines(n, ReceivedRule(n));
}

// This and ShowPunishPage keep the two flags exclusive. Both start false, so a master first sees
// the rules without edit buttons, and Save and Reset do nothing until one page is chosen.
void TVorn_FactionRule::ShowRulesPage() {
  RuleEditing = true;
  PunishPage = false;
}

void TVorn_FactionRule::ShowPunishPage() {
  PunishPage = true;
  RuleEditing = false;
}

void TVorn_FactionRule::FlipTick(int32_t c) {
  if (c < 1 || c > kPunishCriteria) return;
  const size_t i = size_t(c - 1);
  Punish.ticked[i] = !Punish.ticked[i];
  // Ticking leaves the values alone, while unticking wipes the kind, the minutes and both range
  // fields, so a criterion ticked again starts from zero.
  if (Punish.ticked[i]) return;
  Punish.kind[i] = 0;
  Punish.minutes[i] = 0;
  const int32_t low = LowFieldOf(c);
  if (low < 0) return;
  for (int32_t f : {low, low + 1}) Fields[size_t(f)]->SetText("0");
}

void TVorn_FactionRule::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The boxes are drawn only on the punishment page, so only there do they take a click.
  if (Mode != kMaster || !PunishPage) return;
  const int32_t wx = x - Left, wy = y - Top;
  // The box picture is drawn at x 90, and the 16-pixel reach here and below matches where
  // PaintPunishments puts it.
  if (wx < 90 || wx > 106) return;
  for (int32_t c = 1; c <= kPunishCriteria; ++c) {
    if (wy >= CriterionY(c) && wy <= CriterionY(c) + 16) return FlipTick(c);
  }
}

void TVorn_FactionRule::ChoosePunishment(int32_t c) {
  if (c < 1 || c > kPunishCriteria || !Pop) return;
  if (!Punish.ticked[size_t(c - 1)]) return Notice("请先勾选此处罚");
  // The pop-up reports only a row and the prompt only a number, so the criterion is remembered
  // here until MinutesEntered needs it.
  SettingCriterion = c;
  Twb_PopForm::PopupAt(*Pop, Left + 417, Top + 168 + kCriterionStep * (c - 1));
}

// Takes the 1-based pop-up row and asks for the minutes. Nothing is written to Punish yet, so
// cancelling the prompt leaves the old punishment standing.
void TVorn_FactionRule::PunishmentPicked(int32_t row) {
  PickedKind = uint8_t(row + 1);
  const std::string name = KindName(PickedKind);
  if (name.empty() || !TextInputForm) return;
  // The substr drops the two bytes of "2." or "3." so that the question shows the bare name.
  TextInputForm->AskNumber("请输入处罚" + name.substr(2) + "(最长120分钟)", 0,
                           [](bool ok, int32_t minutes) {
                             // The answer goes through the global and not a captured pointer,
                             // because the window may be gone by the time the prompt is answered.
                             if (FactionRule) FactionRule->MinutesEntered(ok, minutes);
                           });
}

void TVorn_FactionRule::MinutesEntered(bool ok, int32_t minutes) {
  const int32_t c = SettingCriterion;
  // A cancelled prompt, 0 or 121 changes nothing. The kind and the minutes are stored together, so
  // one is not updated without the other.
  if (ok && minutes >= 1 && minutes <= kMaxMinutes && c >= 1 && c <= kPunishCriteria) {
    Punish.kind[size_t(c - 1)] = PickedKind;
    Punish.minutes[size_t(c - 1)] = uint8_t(minutes);
  }
  // Done after a refused or cancelled answer as well, so that the window is modal again in each
  // case.
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_FactionRule::EditRuleLine(int32_t row) {
  // Row 3 on the page that starts at rule 6 is rule 6 + 3 - 1 = 8.
  const int32_t n = FirstRule + row - 1;
  if (!ValidRule(n)) return;
  // The window gives up being modal only if it holds that place, so another modal form is left
  // alone.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, this);
  if (!Editor) {
    Editor = std::make_unique<Twb_EditOrgRule>(Twb_EditOrgRule::kSchoolRules);
    if (MenuHandler) MenuHandler->AddForm(Editor.get());
  }
  const OrgRuleLines& rule = Rules[size_t(n)];
  // The text goes out with its "n." in front, and RuleLineEdited reads the rule number back from
  // it.
  Editor->Open(
      TrimBlanks(rule.first) + TrimBlanks(rule.second),
      [this](bool ok, const std::string& text) { RuleLineEdited(ok, text); }, this);
}

void TVorn_FactionRule::RuleLineEdited(bool ok, const std::string& text) {
  if (!ok) return;
  const size_t point = text.find('.');
  // The number in the text decides which rule is replaced, not the row that was clicked: "3.abc"
  // puts "abc" into rule 3. Text without a point or with a number outside 1 to 15 is dropped.
  const int32_t n = TextToInt(std::string_view(text).substr(0, point));
  if (!ValidRule(n) || point == std::string::npos) return;
  const OrgRuleLines& rule = Rules[size_t(n)];
  // The editor was given trimmed lines. Without this check, confirming unchanged text would store
  // the rule without its outer blanks, and it would then count as edited.
  if (text == TrimBlanks(rule.first) + TrimBlanks(rule.second)) return;
  // The body is split as a received rule is, so the number in front never pushes its last bytes
  // out of the second line.
  Rules[size_t(n)] = NumberedLines(n, std::string_view(text).substr(point + 1));
}

void TVorn_FactionRule::Save() {
  if (Mode != kMaster) return;
  if (RuleEditing) SaveRules();
  if (PunishPage) SavePunishments();
}

// Sends only the rules that differ from Record, all in one request. Each takes its number, its
// length and its bytes, so rule 3 with "abc" becomes 3, 3, 'a', 'b', 'c'.
void TVorn_FactionRule::SaveRules() {
  std::string records;
  for (int32_t n = 1; n <= kRules; ++n) {
    const std::string text = EditedRule(n);
    if (text == ReceivedRule(n)) continue;
    records += char(n);
    records += char(text.size());
    records += text;
  }
  if (records.empty()) return;
  if (auto* sender = OrgSender()) sender->SendFactionCommand(2, records);
  Notice("修定成功");
}

// Unlike the rules, the criteria are sent whether or not they changed: ticked ones together in
// command 3, each unticked one by itself in command 4. A refused check returns before anything is
// sent.
void TVorn_FactionRule::SavePunishments() {
  // Typed numbers live only in the editors until now, so they are copied into Punish before it is
  // checked.
  for (size_t f = 0; f < kRangeFields; ++f) Punish.fields[f] = Fields[f]->RawText;
  if (const std::optional<PunishRefusal> refusal = CheckPunishments(Punish)) {
    if (refusal->field >= 0 && MenuHandler) MenuHandler->SetFocus(Fields[size_t(refusal->field)]);
    return Reach<ChatPort>().AddNotice(refusal->notice, 0);
  }
  OrgRequests* sender = OrgSender();
  std::string records;
  for (int32_t c = 1; c <= kPunishCriteria; ++c) {
    if (!Punish.ticked[size_t(c - 1)]) {
      if (sender) sender->SendFactionCommand(4, std::string(1, char(c)));
      continue;
    }
    records += char(c);
    records += PunishBytes(EditedPunish(Punish, c));
  }
  // With nothing ticked, only the command 4 requests have gone out and no success notice appears.
  if (records.empty()) return;
  if (sender) sender->SendFactionCommand(3, records);
  Notice("设定处罚成功");
}

void TVorn_FactionRule::Reset() {
  if (Mode != kMaster) return;
  if (PunishPage) return ResetPunishments();
  if (RuleEditing) ResetRules();
}

void TVorn_FactionRule::NextPage() {
  if (PunishPage) return;
  if (LastRule < kRules) {
    FirstRule += kRows;
    LastRule += kRows;
  } else if (Mode == kReader) {
    // A reader reaches the punishments by paging past rule 15. FirstRule becomes 12, which is not
    // 1, so the back button stays visible there, and PrevPage then restores 11 to 15.
    PunishPage = true;
    FirstRule = 12;
    LastRule = 16;
  }
}

void TVorn_FactionRule::PrevPage() {
  if (Mode == kReader && PunishPage) {
    PunishPage = false;
    FirstRule = 11;
    LastRule = kRules;
  } else if (FirstRule > 1) {
    FirstRule -= kRows;
    LastRule -= kRows;
  }
}

void TVorn_FactionRule::CloseWindow() {
  UnregisterWindow(this);
  // The close button's own click handler leads here, so the window is freed later and not while
  // that handler is still running.
  if (FactionRule.get() == this) FactionRule.FreeLater();
}

void TVorn_FactionRule::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitPicture(heading_, Left + 289, Top + 76, true);
  DrawKitPicture(footer_, Left + 190, Top + 432, true);
  if (PunishPage) return PaintPunishments();
  for (int32_t k = 0; k < kRows; ++k) {
    const int32_t n = FirstRule + k;
    if (!ValidRule(n)) continue;
    const OrgRuleLines& rule = Rules[size_t(n)];
    DrawKitText(0, 200, 165 + 50 * k, 1, rule.first, 110, 600, 0, kRuleText, 0);
    if (rule.second.empty()) continue;
    // The indent is as many blanks as "n." has characters, two or three, so that the second line
    // starts under the text and not under the number.
    const std::string indent(n < 10 ? 2 : 3, ' ');
    DrawKitText(0, 200, 190 + 50 * k, 1, indent + rule.second, 110, 600, 0, kRuleText, 0);
  }
}

void TVorn_FactionRule::PaintPunishments() const {
  const int32_t L = Left, T = Top;
  for (const FieldPlace& place : kFieldPlaces) {
    DrawKitPictureRect(fieldFrame_, L + place.left - 2, T + place.top - 2,
                       Rect{0, 0, place.width + 4, 20}, true);
  }
  for (const Point& at : kBetweenFields)
    DrawKitText(0, L + at.x, T + at.y, 1, "?", 15, 16, 0, kRuleText, 0);
  const struct {
    const char* text;
    int32_t x;
  } headers[] = {{"处罚范围", 210}, {"处罚项目", 410}, {"处罚时间", 575}};
  for (const auto& h : headers)
    DrawKitText(0, L + h.x, T + 120, 0, h.text, 15, 80, 0x0841, 0xFFFF, 0);
  for (int32_t c = 1; c <= kPunishCriteria; ++c) {
    const size_t i = size_t(c - 1);
    const int32_t y = CriterionY(c);
    DrawKitPicture(kindFrame_, L + 410, T + 142 + kCriterionStep * (c - 1), true);
    DrawKitPicture(Punish.ticked[i] ? ticked_ : unticked_, L + 90, T + y, true);
    // Criteria 1 to 5 take their captions from entries 29 to 33 of the command names.
    DrawKitText(0, L + 115, T + y, 1, MyFactionCommandNames(28 + c), 15, 100, 0, kRuleText, 0);
    DrawKitText(0, L + 420, T + y + 1, 1, KindName(Punish.kind[i]), 15, 150, 0, 0xFFE0, 0);
    if (Punish.minutes[i] != 0) {
      DrawKitText(0, L + 580, T + y + 1, 1, std::to_string(Punish.minutes[i]) + "分", 15, 80, 0,
                  kRangeText, 0);
    }
  }
  // The master's editors show their own text as child controls; a reader's are hidden, so their
  // text is written here at the same places.
  if (Mode == kMaster) return;
  for (size_t f = 0; f < kRangeFields; ++f) {
    const FieldPlace& place = kFieldPlaces[f];
    DrawKitText(0, L + place.left + 1, T + place.top, 1, Fields[f]->RawText, 15, 80, 0, kRangeText,
                0);
  }
}

// Sets visibility afresh before each drawing of the children, so the methods that switch pages
// need not touch any control.
void TVorn_FactionRule::DrawButtons() {
  const bool master = Mode == kMaster;
  const bool punishing = master && PunishPage;
  for (Twb_Button* b : {RulesPageButton, PunishPageButton, SaveButton, ResetButton})
    if (b) b->Visible = master;
  for (Twb_Editor* field : Fields) field->Visible = punishing;
  for (Twb_AddButton* choose : ChooseButtons)
    if (choose) choose->Visible = punishing;
  PrevButton->Visible = !punishing && FirstRule != 1;
  // On the last rules page the master has nowhere further to go, but a reader still needs the
  // button to reach the punishments.
  NextButton->Visible = master ? !PunishPage && LastRule != kRules : !PunishPage;
  for (int32_t r = 1; r <= kRows; ++r) {
    Twb_Button* edit = EditButtons[size_t(r - 1)];
    if (!edit) continue;
    const int32_t n = FirstRule + r - 1;
    edit->Visible = master && RuleEditing && !PunishPage;
    // A rule whose first line is just its number counts as empty and gets the other picture.
    edit->Picture = ValidRule(n) && TrimBlanks(Rules[size_t(n)].first) == RulePrefix(n)
                        ? emptyPicture_
                        : editPicture_;
  }
  CloseButton->Visible = true;
  TitleLabel->Visible = true;
}

void TVorn_FactionRule::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawButtons();
  DrawChildren(handler);
}
