/*
 * Runs the pop-up's life, its hit tests and its clicks. ChampionshipMenuWindow creates the single
 * window and registers it, ShowPage sets the page and takes focus and modality, and
 * CloseChampionshipMenu undoes the registration and modality. A click on kind 254 leads to a
 * number prompt whose answer returns through AskPastEdition; on other kinds LineAt turns it into a
 * line for ChooseChampionshipLine.
 */
#include "battle/tournaments/championship_menu.h"

#include <string_view>

#include "base/file_log.h"
#include "battle/tournaments/championship_menu_choices.h"
#include "battle/tournaments/championship_menu_lines.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

constexpr int32_t kPop5LineX = 18, kPop5LineStep = 25;
constexpr int32_t kPop5ClickTop = 42, kPop5HoverTop = 45, kPop5LineBottom = 61;
constexpr int32_t kPop5PixelsPerByte = 12;
constexpr int32_t kPop5PastX = 60, kPop5PastY = 80, kPop5PastBottom = 96;
constexpr uint8_t kPop5PastResults = 254;
constexpr uint32_t kPop5Tick = 1000;

}  // namespace

Ttal_Pop_5::Ttal_Pop_5() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Visible = Enabled = true;
  Picture = FindKitPicture("ash002");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->Visible = CloseButton->Enabled = true;
  CloseButton->OnClick = [] { CloseChampionshipMenu(); };
}

void Ttal_Pop_5::ShowPage(uint8_t lineCount, uint8_t kind) {
  LineCount = lineCount;
  Kind = kind;
  // Drawing shows the page again every frame: the large layout is taken once.
  if (NewsPage() && !largeLayout_) {
    largeLayout_ = true;
    SetBounds(250, 80, 300, 400);
    Picture = FindKitPicture("ash004");
    CloseButton->SetBounds(264, 16, 16, 16);
  }
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Ttal_Pop_5::AskPastEdition(bool ok, int32_t number) {
  // Set before the checks, so a cancelled or unusable answer brings the window back too.
  ShownFlag = 1;
  if (!ok || number <= 0) return;
  if (number > 0xFFFF) {
    WriteClientLog("championship menu: edition " + std::to_string(number) +
                   " does not fit the request, nothing asked");
    return;
  }
  RequestBytes request(0x31);
  request.Byte(0x5A).Byte(0x03).Word(uint16_t(number));
  if (Commute) Commute->Send(request.str());
}

int32_t Ttal_Pop_5::ShownLines() const {
  const int32_t lines = int32_t(ChampionshipLines(Kind).size());
  // Taking the smaller count keeps LineIn from indexing past the kind's lines when LineCount is
  // larger.
  return LineCount < lines ? LineCount : lines;
}

int32_t Ttal_Pop_5::LineAt(int32_t x, int32_t y) const {
  return LineIn(x, y, kPop5ClickTop);
}

int32_t Ttal_Pop_5::HoveredLine(int32_t x, int32_t y) const {
  return LineIn(x, y, kPop5HoverTop);
}

// Line i's rectangle runs from Left + 18 to 12 pixels per byte of its text from Left, and from
// the given top to Top + 61, 25 pixels lower for each line.
int32_t Ttal_Pop_5::LineIn(int32_t x, int32_t y, int32_t topOffset) const {
  const std::span<const char* const> lines = ChampionshipLines(Kind);
  for (int32_t i = 0; i < ShownLines(); ++i) {
    const int32_t length = int32_t(std::string_view(lines[size_t(i)]).size());
    const int32_t top = Top + topOffset + kPop5LineStep * i;
    const int32_t bottom = Top + kPop5LineBottom + kPop5LineStep * i;
    if (x >= Left + kPop5LineX && x < Left + kPop5PixelsPerByte * length && y >= top && y < bottom)
      return i + 1;
  }
  return 0;
}

bool Ttal_Pop_5::OnPastEditions(int32_t x, int32_t y) const {
  const int32_t length = int32_t(std::string_view(kChampionshipPastEditions).size());
  return x >= Left + kPop5PastX && x < Left + kPop5PastX + 2 + 8 * length &&
         y >= Top + kPop5PastY && y < Top + kPop5PastBottom;
}

int32_t Ttal_Pop_5::SecondsLeft(uint32_t now) const {
  // The unsigned difference stays right when the clock wraps past zero. Only whole steps count:
  // 1999 ticks give 1, so 179 seconds are left.
  const uint32_t elapsed = (now - StartTime) / kPop5Tick;
  return elapsed >= uint32_t(kTaskSeconds) ? 0 : kTaskSeconds - int32_t(elapsed);
}

void Ttal_Pop_5::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Kind == kPop5PastResults) {
    if (!OnPastEditions(x, y)) return;
    if (!TextInputForm) {
      WriteClientLog("championship menu: no number prompt to ask for an edition");
      return;
    }
    ShownFlag = 0;
    // The answer comes through a callback, which looks the menu up again because it may have been
    // closed by then.
    TextInputForm->AskNumber("请输入查询届数", 0, [](bool ok, int32_t number) {
      if (ChampionshipMenu) ChampionshipMenu->AskPastEdition(ok, number);
    });
    return;
  }
  if (const int32_t line = LineAt(x, y); line != 0) ChooseChampionshipLine(*this, line);
}

Ttal_Pop_5& ChampionshipMenuWindow() {
  if (!ChampionshipMenu) {
    ChampionshipMenu.Create();
    if (MenuHandler) MenuHandler->AddForm(ChampionshipMenu.get());
  }
  return *ChampionshipMenu;
}

void CloseChampionshipMenu() {
  if (!ChampionshipMenu) return;
  if (MenuHandler) {
    // Modality is cleared only if this window holds it, so another modal form keeps its own.
    if (MenuHandler->Modal == ChampionshipMenu.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(ChampionshipMenu.get());
  }
  // The call can come from the window's own close button or MouseDown, which are still running, so
  // the window must outlive it.
  ChampionshipMenu.FreeLater();
}
