/*
 * Lists a school's duty holders and members and, in kDutyMode, lets the duties be reassigned.
 * FillMyFactionMember makes the window and calls Fill, which parses the payload and builds the
 * text lines that clicks are later matched against. DutyLines and SlotIds run in parallel, one
 * entry for each slot, and hold the edits until SaveDuties copies the ids into the player's own
 * school record and sends them. Clicking a listed member, or in the other mode a duty holder too,
 * makes that player the whisper target.
 */
#include "features/society/schools/my_faction_member.h"

#include <algorithm>

#include "base/byte_order.h"
#include "features/society/schools/own_school.h"
#include "base/file_log.h"
#include "base/game_date_text.h"
#include "features/society/forget_window.h"
#include "net/requests_org.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/text_input_form.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/control_form.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"

namespace {

// Sizes of the fixed fields in the payload; the widths below are those of the displayed lines and
// differ from them.
constexpr size_t kNameBytes = 17, kTitleBytes = 9,
                 kHolderBytes = TVorn_MyFactionMember::kSlots * kNameBytes;
// A duty line is 12 bytes of post name followed by up to 16 of holder name. HolderOfLine cuts the
// line at these places, so building and reading must use the same widths.
constexpr size_t kPostColumn = 12, kHolderColumn = 16;
constexpr int32_t kFirstPostEntry = 14;  // the command names' entry of post 1
constexpr int32_t kMaxSlotsPerMan = 3;

void MemberNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The text cut or filled with spaces to exactly n bytes.
std::string Pad(const std::string& text, size_t n) {
  std::string padded = text.substr(0, n);
  padded.resize(n, ' ');
  return padded;
}

// Lines 0-1 belong to post 1, 2-3 to post 2 ...
std::string PostName(int32_t line) {
  return std::string(MyFactionCommandNames(kFirstPostEntry + line / 2));
}

// A line may end before the holder column is full, since DutyHolderEntered adds the name without
// padding; substr then returns what is there. The size check avoids the exception substr throws
// for a start beyond the end.
std::string HolderOfLine(const std::string& line) {
  return NormaliseGbText(line.size() > kPostColumn ? line.substr(kPostColumn, kHolderColumn) : "");
}

TVorn_ScrollBar* NewListBar(TVorn_MyFactionMember& window, int32_t left, int32_t top,
                            int32_t height) {
  auto* bar = new TVorn_ScrollBar(window);
  bar->SetUpButtonPicture("scr001");
  bar->SetDownButtonPicture("scr002");
  bar->SetThumbPicture("scr003");
  bar->SetBackPicture("vscrBG1");
  bar->SetBounds(left, top, 25, height);
  return bar;
}

}  // namespace

// The mode decides which widgets exist: DutyBar is created only in kDutyMode, so code must check
// Mode before using it. RosterBar exists in both modes and scrolls the single combined list in the
// other one.
TVorn_MyFactionMember::TVorn_MyFactionMember(uint8_t mode) : Mode(mode) {
  Twb_GrBasic::SetBounds(25, 80, 750, 408);
  Picture = FindKitPicture("teach01");
  CloseButton = MakeKitWidget<Twb_CloseButton>(*this, "cls002", 702, 25, 16, 16);
  CloseButton->OnClick = [this] { CloseWindow(); };
  if (Mode == kDutyMode) {
    MakeKitWidget<Twb_Button>(*this, "Buy002", 628, 60, 56, 30)->OnClick = [this] { SaveDuties(); };
    MakeKitWidget<Twb_Button>(*this, "Buy003", 628, 100, 56, 30)->OnClick = [this] {
      LoadDuties();
    };
    DutyBar = NewListBar(*this, 345, 162, 206);
    RosterBar = NewListBar(*this, 655, 162, 206);
  } else {
    RosterBar = NewListBar(*this, 655, 63, 358);
  }
}

TVorn_MyFactionMember::~TVorn_MyFactionMember() {
  ForgetWindow(this);
}

// Reads three sections in a row: the status, the holder names and the counted member records. A
// payload may end after any of them, and what follows keeps its former content. Members is
// appended to without clearing, so this expects a freshly made window.
void TVorn_MyFactionMember::ReadPayload(const std::string& payload) {
  std::string_view rest = payload;
  Status = ReadFactionStatus(rest);
  // remove_prefix must not be given more than the view holds, hence the minimum here and at the
  // later steps.
  rest.remove_prefix(std::min(rest.size(), MyFactionStatusRd::kBytes));
  if (!rest.empty()) {
    for (size_t s = 0; s < kSlots; ++s)
      HolderNames[s] = ReceivedFieldText(rest, s * kNameBytes, kNameBytes);
    rest.remove_prefix(std::min(rest.size(), kHolderBytes));
  }
  if (rest.empty()) return;
  // A single remaining byte is taken as the whole count.
  const uint16_t count = rest.size() >= 2 ? LoadLe16(rest.data()) : uint8_t(rest[0]);
  rest.remove_prefix(std::min<size_t>(rest.size(), 2));
  for (uint16_t n = 0; n < count; ++n) {
    // Only a record with no bytes at all ends the loop early; one cut in the middle is still
    // added, with the fields that can be read.
    if (rest.empty()) {
      WriteClientLog("school roster cut after " + std::to_string(n) + " of " +
                     std::to_string(count) + " members");
      return;
    }
    // The flag follows the 17 bytes of name and 9 of title, so it sits at offset 26. A shortened
    // record counts as 0, which lists the man as a trainee.
    const uint8_t formal = rest.size() >= MyFactionMemberRd::kBytes ? uint8_t(rest[26]) : 0;
    Members.push_back({ReceivedFieldText(rest, 0, kNameBytes),
                       ReceivedFieldText(rest, kNameBytes, kTitleBytes), formal});
    rest.remove_prefix(std::min(rest.size(), MyFactionMemberRd::kBytes));
  }
}

// Each post has two slots, and its name stands only on the first: slots 0 and 1 give the name and
// then a blank column. Every line built here is 28 bytes long.
void TVorn_MyFactionMember::BuildDutyLines() {
  DutyLines.clear();
  for (size_t s = 0; s < kSlots; ++s) {
    const std::string post = s % 2 == 0 ? PostName(int32_t(s)) : std::string();
    DutyLines.push_back(Pad(post, kPostColumn) + Pad(HolderNames[s], kHolderColumn));
  }
}

// The name is padded to 16 bytes so that a click can cut it back out of the line, whatever title
// follows.
void TVorn_MyFactionMember::BuildRosterLines() {
  RosterLines.clear();
  for (const MyFactionMemberRd& member : Members) {
    RosterLines.push_back(Pad(member.name, kHolderColumn) + member.title +
                          (member.formal != 1 ? "(见习生)" : ""));
  }
}

// The lines must be built before the scroll bars get their counts, and everything is in place
// before the form is shown.
void TVorn_MyFactionMember::Fill(const std::string& payload) {
  ReadPayload(payload);
  BuildDutyLines();
  BuildRosterLines();
  if (Mode == kDutyMode) {
    DutyBar->SetCount(int32_t(DutyLines.size()));
    RosterBar->SetCount(int32_t(RosterLines.size()));
    LoadDuties();
  } else {
    // One list holds a header, the duty lines, a second header and the roster. MouseDown relies on
    // this order and on the second header standing at index 9.
    Lines = {"    指令    负责人员"};
    Lines.insert(Lines.end(), DutyLines.begin(), DutyLines.end());
    Lines.push_back(Pad(" ", 10) + "门派人员清单");
    Lines.insert(Lines.end(), RosterLines.begin(), RosterLines.end());
    RosterBar->SetCount(int32_t(Lines.size()));
  }
  PaymentDayText = GameDateText(Status.paymentDay);
  if (Mode == kDutyMode) {
    const size_t year = PaymentDayText.find("年");
    // Cuts everything up to and including the year sign, leaving the rest of the date. The sign's
    // length is measured in bytes, as find and erase count them.
    if (year != std::string::npos) PaymentDayText.erase(0, year + std::string("年").size());
  }
  FoundingDateText = GameDateText(Status.foundingDate);
  for (size_t i = 0; i < SignTexts.size(); ++i)
    SignTexts[i] = Status.specialities[i] >= 0 ? "+" : "";
  ShowModalForm(this);
}

// Without a school record the ids stay as they are. Seats and SlotIds must match in length,
// because the copies here and in SaveDuties go by the size of the source alone.
void TVorn_MyFactionMember::LoadDuties() {
  if (const Twb_Faction* school = OwnSchoolRecord())
    std::copy(school->seats.begin(), school->seats.end(), SlotIds.begin());
}

// The local record is changed at once, without waiting for an answer. The command carries four
// bytes for each slot in slot order, and an id of 0 marks an empty slot.
void TVorn_MyFactionMember::SaveDuties() {
  if (Twb_Faction* school = OwnSchoolRecord())
    std::copy(SlotIds.begin(), SlotIds.end(), school->seats.begin());
  std::string ids;
  for (int32_t id : SlotIds) AppendLe32(ids, uint32_t(id));
  if (OrgRequests* sender = OrgSender()) sender->SendFactionCommand(7, ids);
  MemberNotice("权责分配设定完成");
  CloseWindow();
}

// The answer arrives later, so the row is kept in SelectedRow for DutyHolderEntered. The choices
// offered are the formal members only, and the editor starts with the present holder, if there is
// one.
void TVorn_MyFactionMember::AskDutyHolder(int32_t line) {
  SelectedRow = line;
  if (ListTextInputForm) return;
  TVorn_TextInputForm& form = ListTextInputForm.Create(uint8_t(0));
  if (MenuHandler) MenuHandler->AddForm(&form);
  for (const MyFactionMemberRd& member : Members)
    if (member.formal == 1) form.Entries.push_back(member.name);
  form.Pop->SetItemCount(int32_t(form.Entries.size()));
  // The callback looks the window up through the global instead of capturing this, because the
  // window may have closed by the time the text is entered.
  form.AskText("请输入指令「" + PostName(line) + "」的负责人员(清除此栏位请输入空白)",
               [](uint8_t ok, const std::string& name) {
                 if (MyFactionMember) MyFactionMember->DutyHolderEntered(ok != 0, name);
               });
  const std::string holder = HolderOfLine(DutyLines[size_t(line)]);
  if (!holder.empty()) form.Editor->SetText(holder);
}

// Every refusal returns before the line or the id is changed, so the slot keeps its former holder.
// The name must belong to a player known to PlayerManager, since the id to be stored comes from
// there.
void TVorn_MyFactionMember::DutyHolderEntered(bool ok, const std::string& typed) {
  if (!ok || SelectedRow < 0 || size_t(SelectedRow) >= kSlots) return;
  const size_t slot = size_t(SelectedRow);
  std::string& line = DutyLines[slot];
  const std::string name = NormaliseGbText(typed);
  // An empty name clears the slot: the post column stays, the holder column turns to spaces and
  // the id becomes 0.
  if (name.empty()) {
    line = Pad(line, kPostColumn) + std::string(kHolderColumn, ' ');
    SlotIds[slot] = 0;
    return;
  }
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
  if (!player) return MemberNotice("此人不在线上");
  // Flipping the lowest bit gives the other slot of the same post: 4 and 5 point at each other.
  if (SlotIds[slot ^ 1] == player->id) return MemberNotice("同一指令不能同一个人");
  // A man found in two slots may take a third; a count of 3 meets the limit and is refused.
  if (std::count(SlotIds.begin(), SlotIds.end(), player->id) >= kMaxSlotsPerMan)
    return MemberNotice("一人最多只能有三项指令");
  for (const MyFactionMemberRd& member : Members) {
    // Both names are put into upper case first, so a difference in case doesn't let a trainee
    // through.
    if (member.formal == 0 && UpperCaseName(member.name) == UpperCaseName(GetPlayerName(*player)))
      return MemberNotice("不能设定见习生");
  }
  line = Pad(line, kPostColumn) + name;
  SlotIds[slot] = player->id;
}

void TVorn_MyFactionMember::CloseWindow() {
  DutyLines.clear();
  RosterLines.clear();
  Lines.clear();
  if (MyFactionMember.get() == this) DropForm(MyFactionMember);
}

int32_t TVorn_MyFactionMember::LineAt(const TVorn_ScrollBar& bar, size_t lines, int32_t left,
                                      int32_t right, int32_t rowsTop, int32_t x, int32_t y) const {
  if (x < Left + left || x > Left + right) return -1;
  for (int32_t r = 0; r < bar.VisibleLines; ++r) {
    const int32_t top = Top + rowsTop + kRowStep * r;
    if (y < top || y > top + 16) continue;
    const int32_t line = bar.Position + r;
    return line < int32_t(lines) ? line : -1;
  }
  return -1;
}

// In kDutyMode the two lists stand side by side and have a scroll bar each: a duty line opens the
// name question, a roster line picks a whisper target. The other mode has one list, and the index
// alone tells what was clicked.
void TVorn_MyFactionMember::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Mode == kDutyMode) {
    const int32_t duty = LineAt(*DutyBar, DutyLines.size(), 171, 299, kDutyRowsTop, x, y);
    if (duty >= 0) return AskDutyHolder(duty);
    const int32_t member = LineAt(*RosterBar, RosterLines.size(), 390, 518, kDutyRowsTop, x, y);
    if (member >= 0) WhisperToListed(RosterLines[size_t(member)].substr(0, kHolderColumn));
    return;
  }
  const int32_t line = LineAt(*RosterBar, Lines.size(), 390, 600, kViewRowsTop, x, y);
  // Lines 0 and 9 are the two headers; 1-8 the duty lines.
  if (line <= 0 || line == 9) return;
  const std::string& text = Lines[size_t(line)];
  // In a duty line the name follows the post column, while in a roster line, from index 10 on, it
  // comes first.
  WhisperToListed(line <= 8 ? HolderOfLine(text) : text.substr(0, kHolderColumn));
}

void WhisperToListed(const std::string& name) {
  const std::string normalised = NormaliseGbText(name);
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(normalised)) : nullptr;
  // An unfilled duty slot arrives as nothing but spaces, so an empty name gets the same notice as
  // a player who isn't found.
  if (!player || normalised.empty()) return MemberNotice("此人不在线上");
  if (ControlForm) ControlForm->SetTalkTarget(player->id);
}

void FillMyFactionMember(uint8_t mode, const std::string& payload) {
  // An open window keeps its content and any unsaved duty changes; the new payload is dropped.
  if (MyFactionMember) return;
  // Any other value becomes kViewMode, so the constructor sees just these two modes.
  if (mode != TVorn_MyFactionMember::kDutyMode) mode = TVorn_MyFactionMember::kViewMode;
  TVorn_MyFactionMember& window = MyFactionMember.Create(mode);
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.Fill(payload);
}
