/*
 * Shows a ten by ten board, asks before a poke and sends the confirmed one to the server.
 * MouseDown stores the chosen cell and hides the window; PokeConfirmed shows it again and builds
 * the request from the stored cell and the numbers that Load set. A sent poke clears MayPoke,
 * which blocks further ones until it is set again. Cells are marked by Load and MarkPoked, not by
 * the click itself.
 */
#include "features/trade/prize_games/happy_poke_form.h"

#include <string>

#include "base/byte_order.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

constexpr uint8_t kPokeActivity = 0x31, kPokeRequest = 0x46, kPokeLeave = 0x47;
// Cell (x, y)'s mark sits at (75 + 65x, 56 + 40y) on the screen, its hit area 54 by 38.
constexpr int32_t kPokeLeft = 75, kPokeTop = 56, kPokeStepX = 65, kPokeStepY = 40,
                  kPokeCellWidth = 54, kPokeCellHeight = 38;
constexpr uint16_t kPokeWhite = 0xFFFF, kPokeRed = 0xF800;

// Simplified Chinese uses the name with an s added: HaPoke2 becomes HaPoke2s.
int32_t PokePicture(const char* name) {
  return FindKitPicture(IsSimplifiedChinese(0) ? std::string(name) + "s" : std::string(name));
}

// The body starts with the command byte; the activity byte 0x31 goes in front of it here.
void SendPoke(std::string body) {
  if (MsgSender) MsgSender->SendRaw(std::string{char(kPokeActivity)} + std::move(body));
}

}  // namespace

TTal_HappyPoke::TTal_HappyPoke() {
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  Visible = Enabled = true;
  background_ = FindKitPicture("HaPoke1");
  header_ = PokePicture("HaPoke2");
  mark_ = PokePicture("HaPoke6");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(640, 12, 16, 16);
  CloseButton->OnClick = [] { CloseGame(); };
}

TTal_HappyPoke& TTal_HappyPoke::Open() {
  return RegisteredForm(HappyPokeForm);
}

void TTal_HappyPoke::CloseGame() {
  // Without a window no leave request is sent, so a second close does nothing.
  if (!HappyPokeForm) return;
  SendPoke(std::string(1, char(kPokeLeave)));
  DropForm(HappyPokeForm);
}

void TTal_HappyPoke::BringToFront() {
  ShowModalForm(this);
}

void TTal_HappyPoke::Load(uint16_t game, int32_t board, const std::array<uint8_t, 100>& cells) {
  for (uint8_t x = 1; x <= kSide; ++x) {
    // The message runs down each column: cell (3, 5) is byte 2 * 10 + 4 = 24 and lands in
    // Cells[2][4].
    for (uint8_t y = 1; y <= kSide; ++y)
      Cells[x - 1][y - 1] = cells[size_t((x - 1) * kSide + y - 1)];
  }
  GameNumber = game;
  BoardNumber = board;
}

void TTal_HappyPoke::MarkPoked(uint8_t x, uint8_t y) {
  if (x >= 1 && x <= kSide && y >= 1 && y <= kSide) Cells[x - 1][y - 1] = 1;
}

std::array<uint8_t, 2> TTal_HappyPoke::CellAt(int32_t x, int32_t y) {
  for (uint8_t i = 1; i <= kSide; ++i) {
    for (uint8_t j = 1; j <= kSide; ++j) {
      // Screen positions that do not depend on Left and Top, the same as the marks in Paint. Cell
      // (1, 1) covers 140 to 194 across and 96 to 134 down, and the gaps of 11 and 2 pixels
      // between cells hit nothing.
      const int32_t left = kPokeLeft + kPokeStepX * i, top = kPokeTop + kPokeStepY * j;
      if (Rect{left, top, left + kPokeCellWidth, top + kPokeCellHeight}.Contains(x, y)) {
        return {i, j};
      }
    }
  }
  return {0, 0};
}

void TTal_HappyPoke::MouseDown(TShiftState, int32_t x, int32_t y) {
  const auto [i, j] = CellAt(x, y);
  // The test for 0 must precede Poked, which subtracts 1 from both numbers to index the array.
  if (i == 0 || !MayPoke || Poked(i, j) || !OKCancelForm) return;
  // Kept in members because the answer arrives in a later callback.
  ChosenX = i;
  ChosenY = j;
  ShowWindow(this, false);
  OKCancelForm->Ask(0, "「戳戳乐」确定使用,游戏点数消费这一格？", [](bool confirmed, int32_t) {
    // Goes through the global and not a captured pointer, since the window may have been closed
    // before the answer comes.
    if (HappyPokeForm) HappyPokeForm->PokeConfirmed(confirmed);
  });
}

void TTal_HappyPoke::PokeConfirmed(bool confirmed) {
  // The window was hidden for the question, so it returns on cancel as well.
  ShowWindow(this, true);
  if (!confirmed) return;
  std::string body(1, char(kPokeRequest));
  // Low byte first: game 258 goes out as 02 01. With the 4-byte board number and the two cell
  // bytes the body is 9 bytes long, 10 with the activity byte.
  AppendLe16(body, GameNumber);
  AppendLe32(body, uint32_t(BoardNumber));
  body += char(ChosenX);
  body += char(ChosenY);
  SendPoke(std::move(body));
  MayPoke = false;
}

void TTal_HappyPoke::Paint() {
  DrawKitPicture(background_, Left, Top, false);
  // Two cuts of one header picture, columns 200 to 400 and 400 to 560, each placed beside its
  // counter.
  DrawKitPictureRect(header_, Left + 14, Top + 24, Rect{200, 0, 400, 50}, true);
  DrawKitPictureRect(header_, Left + 344, Top + 24, Rect{400, 0, 560, 50}, true);
  DrawKitText(2, Left + 200, Top + 39, 1, std::to_string(CounterB), 24, 100, 0, kPokeWhite, 0);
  DrawKitText(2, Left + 510, Top + 39, 1, std::to_string(CounterC), 24, 100, 0, kPokeRed, 0);
  for (uint8_t x = 1; x <= kSide; ++x) {
    for (uint8_t y = 1; y <= kSide; ++y) {
      if (Poked(x, y)) {
        DrawKitPicture(mark_, kPokeLeft + kPokeStepX * x, kPokeTop + kPokeStepY * y, true);
      }
    }
  }
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TTal_HappyPoke::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
