/*
 * Runs two separate horse windows. The menu remembers which option was clicked, and its OK button
 * asks a follow-up question before a rename or discard request is sent. The stable decodes the
 * server's list into Records and Fees, which share one index, and shows one horse per page; its OK
 * button requests the horse on the current page. OpenStable must load the records before showing
 * the window, since painting, paging and collecting all rely on RecordCount and the page limits
 * set there.
 */
#include "windows/items/pets/horse_forms.h"

#include <cstdio>

#include "base/file_log.h"
#include "net/requests_family_misc.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/note_form.h"
#include "world/men/followers/horse_kinds.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kHorseMenuInk = 0x0841;
constexpr const char* kHorseOptions[] = {"更改马匹姓名", "丢弃马匹"};
// Bytes reserved for the name in a stable record, 3..16; the stamina follows at 17.
constexpr size_t kStableNameSpace = 14;
constexpr uint32_t kStableFigureMs = 150;
constexpr uint32_t kStableLastFrame = 6;

void HorseNotice(const std::string& text) {
  if (NoteForm) NoteForm->AddNotice(text, 0);
}

Twb_ModalButton* MenuButton(Twb_Form* window, const char* picture, int32_t left, int32_t top,
                            int32_t width, int32_t height) {
  auto* button = new Twb_ModalButton(window);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  return button;
}

// The own character's looks whose horses are drawn from the second set of horse figures.
bool RidesSecondHorseSet() {
  // Before the own man exists the first set of figures is used.
  const Twb_Man* own = GetOwnMan();
  if (!own) return false;
  const uint8_t look = own->GetLook();
  return (look >= 6 && look <= 8) || (look >= 132 && look <= 134);
}

}  // namespace

// ---- The horse menu ----

Twb_HorseNameForm::Twb_HorseNameForm() {
  SetBounds(290, 180, 238, 210);
  Picture = FindKitPicture("add005");
  OKButton = MenuButton(this, "yes001", 50, 165, 48, 20);
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = MenuButton(this, "yes002", 135, 165, 48, 20);
}

void Twb_HorseNameForm::Show() {
  if (MenuHandler) MenuHandler->SetFocus(OKButton);
}

int32_t Twb_HorseNameForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < int32_t(std::size(kHorseOptions)); ++i) {
    const int32_t width = 16 * int32_t(std::string_view(kHorseOptions[i]).size());
    if (x >= 40 && x < 40 + width && y >= 45 + 20 * i && y < 61 + 20 * i) return i;
  }
  return -1;
}

// Reads the global mouse position, as Paint does for the highlight. A press outside the options
// keeps the earlier selection.
void Twb_HorseNameForm::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t option = OptionAt(::MouseX - Left, ::MouseY - Top);
  if (option >= 0) Selected = option;
}

// Nothing is sent from here directly; each request waits for the dialog's confirmation. The
// callbacks capture nothing of the window, so they don't depend on it still being there.
void Twb_HorseNameForm::Confirm() {
  if (Selected == 0) {
    if (!TextInputForm) return;
    TextInputForm->AskText("请输入新名字", [](bool confirmed, const std::string& name) {
      if (confirmed && MiscFamilySender()) MiscFamilySender()->SendHorseName(name);
    });
  } else if (OKCancelForm) {
    OKCancelForm->Ask(0, "确定要丢弃马匹吗？", [](bool confirmed, int32_t) {
      if (confirmed && MiscFamilySender()) MiscFamilySender()->SendHorseDiscard();
    });
  }
}

void Twb_HorseNameForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 20, Top + 20, 1, "请选择项目", 18, 320, 0, kHorseMenuInk, 0);
  // Hovering takes precedence over the selection: a selected option under the mouse gets the hover
  // colours, and its red returns when the mouse leaves.
  const int32_t hovered = OptionAt(::MouseX - Left, ::MouseY - Top);
  for (int32_t i = 0; i < int32_t(std::size(kHorseOptions)); ++i) {
    const std::string_view text = kHorseOptions[i];
    const int32_t width = 16 * int32_t(text.size());
    if (i == hovered) {
      DrawKitText(0, Left + 40, Top + 45 + 20 * i, 0, text, 18, width, 0x07E0, 0x001F, 0);
    } else {
      DrawKitText(0, Left + 40, Top + 45 + 20 * i, 1, text, 18, width, 0,
                  i == Selected ? 0xF800 : kHorseMenuInk, 0);
    }
  }
}

void OpenHorseMenu() {
  // Without a menu handler the window isn't created, and the test below then makes the call do
  // nothing.
  if (!HorseNameForm && MenuHandler) MenuHandler->AddForm(&HorseNameForm.Create());
  if (HorseNameForm) HorseNameForm->Show();
}

// ---- The stable ----

Twb_HorseForm::Twb_HorseForm() {
  SetBounds(120, 50, 599, 422);
  Picture = FindKitPicture("alf001");
  OKButton = MenuButton(this, "saf001", 165, 350, 56, 30);
  OKButton->OnClick = [this] { Collect(); };
  CancelButton = MenuButton(this, "saf002", 365, 350, 56, 30);
  PreviousButton = new Twb_Button(this);
  PreviousButton->SetBounds(30, 310, 25, 25);
  PreviousButton->Picture = FindKitPicture("map011");
  PreviousButton->OnClick = [this] { PreviousPage(); };
  NextButton = new Twb_Button(this);
  NextButton->SetBounds(545, 310, 25, 25);
  NextButton->Picture = FindKitPicture("map012");
  NextButton->OnClick = [this] { NextPage(); };
}

// Rebuilds the list from scratch. A record holds the number at byte 0, the kind at 1, the name
// length at 2, the name from 3, two stamina words at 17 and 19 and the taming at 21. Bytes after
// the last whole record are logged but not read: 50 bytes give 2 horses and 6 left over.
void Twb_HorseForm::SetRecords(std::string_view data) {
  RecordCount = 0;
  const size_t whole = data.size() / kRecordSize;
  if (whole > size_t(kMaxHorses) || data.size() % kRecordSize != 0) {
    char line[96];
    std::snprintf(line, sizeof line, "stable list of %zu bytes: only four whole horses are kept",
                  data.size());
    WriteErrorLog(line);
  }
  // Limited by the horses kept, not the records read, so a skipped one doesn't use up a place: of
  // five records with one unknown kind, four remain.
  for (size_t i = 0; i < whole && RecordCount < kMaxHorses; ++i) {
    const std::string_view record = data.substr(i * kRecordSize, kRecordSize);
    const auto byte = [record](size_t at) { return uint8_t(record[at]); };
    // Low byte first: 0x2C, 0x01 gives 300.
    const auto word = [&byte](size_t at) { return uint16_t(byte(at) | byte(at + 1) << 8); };
    // Kinds count from 1 and table rows from 0, so kind 1 looks up row 0.
    const HorseKind* kind = HorseKindRow(int32_t(byte(1)) - 1);
    if (!kind) {
      WriteErrorLog("stable list: a horse of kind " + std::to_string(byte(1)) + " skipped");
      continue;
    }
    StableHorse& horse = Records[size_t(RecordCount)];
    horse.number = byte(0);
    horse.kind = byte(1);
    // The cap keeps an oversized length byte from pulling the stamina bytes into the name.
    horse.name = std::string(record.substr(3, std::min<size_t>(byte(2), kStableNameSpace)));
    horse.stamina = word(17);
    horse.staminaMax = word(19);
    horse.taming = byte(21);
    // Written at the same index as the record, before the count moves on; Collect and Paint read
    // both arrays by page number.
    Fees[size_t(RecordCount)] = kind->fee;
    ++RecordCount;
  }
  CurrentPage = 0;
  // One horse per page, so the last page is the count less one. An empty list stays at 0 instead
  // of wrapping to 255.
  LastPage = uint8_t(RecordCount > 0 ? RecordCount - 1 : 0);
}

void Twb_HorseForm::Show() {
  CurrentPage = 0;
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void Twb_HorseForm::PreviousPage() {
  if (CurrentPage > FirstPage) --CurrentPage;
}

void Twb_HorseForm::NextPage() {
  if (CurrentPage < LastPage) ++CurrentPage;
}

int32_t Twb_HorseForm::CurrentFigure() const {
  if (CurrentPage >= RecordCount) return 0;
  // The row can be used without a null test because SetRecords keeps only kinds that have one.
  const int32_t figure = HorseKindRow(Records[size_t(CurrentPage)].kind - 1)->picture;
  return RidesSecondHorseSet() ? figure + 6 : figure;
}

void Twb_HorseForm::Collect() {
  if (CurrentPage >= RecordCount) return;
  const int32_t fee = Fees[size_t(CurrentPage)];
  const uint64_t money = wb_Role1 ? wb_Role1->money : 0;
  // The sign is tested before the cast, since a negative fee would become a huge unsigned number.
  // Without an own role the money counts as 0, so a fee above 0 is refused.
  if (fee >= 0 && uint64_t(fee) > money) {
    HorseNotice("钱不够");
    return;
  }
  // Sends the number the server gave the horse, not the page, which can differ after a skipped
  // record.
  if (auto* sender = MiscFamilySender()) sender->SendHorseBuy(Records[size_t(CurrentPage)].number);
}

void Twb_HorseForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  static const char* const kTitle[] = {"领", "取", "马", "匹"};
  for (int32_t i = 0; i < 4; ++i) {
    DrawKitText(2, Left + 136 + 100 * i, Top + 20, 1, kTitle[i], 24, 24, 0, 0xFFE0, 1);
  }
  static const char* const kLabels[] = {"马匹姓名", "目前体力", "最大体力", "领取费用", "驯服度"};
  for (int32_t i = 0; i < 5; ++i) {
    DrawKitText(0, Left + 80, Top + 100 + 30 * i, 1, kLabels[i], 20, i == 4 ? 120 : 160, 0, 0xFFE0,
                0);
  }
  char page[32];
  std::snprintf(page, sizeof page, "%d/%d", CurrentPage + 1, LastPage + 1);
  // Moves the start left by 8 pixels for each character so that the text ends near 515: "1/4"
  // starts at 491.
  DrawKitText(0, Left + 515 - 8 * int32_t(std::string_view(page).size()), Top + 90, 1, page, 20,
              200, 0, 0xFFFF, 0);
  // Stepped before the early return, so the animation advances even when there is no horse to
  // show.
  Figure.Step(MainLoopClock, kStableFigureMs, kStableLastFrame);
  if (CurrentPage >= RecordCount) return;
  const StableHorse& horse = Records[size_t(CurrentPage)];
  // Must stay in the order of kLabels, as both loops place row i at the same height.
  const std::string values[] = {
      horse.name, std::to_string(horse.stamina), std::to_string(horse.staminaMax),
      std::to_string(Fees[size_t(CurrentPage)]), std::to_string(horse.taming)};
  for (int32_t i = 0; i < 5; ++i) {
    DrawKitText(0, Left + 160, Top + 100 + 30 * i, 1, values[i], 20, 20 * int32_t(values[i].size()),
                0, 0xFFFF, 0);
  }
  DrawWindowFigure(CurrentFigure(), 500, 320, 2, 3, int32_t(Figure.frame));
}

// An empty list returns before the window is touched, so a stable that is already open keeps its
// earlier contents.
void OpenStable(std::string_view records) {
  if (records.empty()) {
    HorseNotice("没有马匹可领");
    return;
  }
  if (!HorseForm && MenuHandler) MenuHandler->AddForm(&HorseForm.Create());
  if (!HorseForm) return;
  HorseForm->SetRecords(records);
  HorseForm->Show();
}
