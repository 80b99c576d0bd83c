/*
 * Creates, places and removes the game screen's buttons. CreateGameButtons builds them into
 * GameScreenButtons, which owns them, and registers plain pointers with MenuHandler, which must
 * exist by then. Dropping a money button writes both places to the account's file, and
 * LoadMoneyButtons reads them back when the buttons are next made. FreeGameButtons takes the
 * pointers out of MenuHandler before the buttons are destroyed.
 */
#include "app/game_buttons.h"

#include <cstdio>
#include <string>

#include "app/stage_ctrl.h"
#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "handlers/core/login_state.h"
#include "platform/files.h"
#include "platform/sdl_display.h"
#include "ui/kit_draw.h"
#include "windows/chat/sys_button.h"

namespace {

struct ButtonPlace {
  int32_t left, top, width, height;
  const char* simplified;  // picture with the simplified-text setting
  const char* traditional;
};

constexpr ButtonPlace kMoneyButtons[] = {
    {660, 5, 44, 44, "Btn211", "Btn211"},
    {710, 5, 44, 44, "Btn212", "Btn212"},
};
constexpr struct {
  ButtonPlace place;
  const char* caption;
} kCartButtons[] = {
    {{345, 20, 36, 36, "ctg006", "ctg006"}, "切换内外"},
    {{390, 20, 36, 36, "ctg007", "ctg007"}, "下车"},
};

// Left and top as two little-endian 32-bit numbers: 660 and 5 are stored as 94 02 00 00 05 00 00
// 00, and two buttons make 16 bytes.
constexpr size_t kRecordSize = 8;

template <class Button>
Button& MakeButton(std::unique_ptr<Button>& button, const ButtonPlace& place, uint32_t tag) {
  button = std::make_unique<Button>();
  button->SetBounds(place.left, place.top, place.width, place.height);
  button->Picture =
      FindKitPicture(TraditionalTextSetting == 0 ? place.simplified : place.traditional);
  button->Tag = tag;
  button->Id = int32_t(tag);
  MenuHandler->AddForm(button.get());
  return *button;
}

std::string MoneyButtonFile() {
  char name[48];
  std::snprintf(name, sizeof name, "prlfile\\MoneyBtn%d.prl", int(LoginAccountNumber));
  return DataRoot + name;
}

template <class Buttons>
void Unregister(Buttons& buttons) {
  for (auto& button : buttons) {
    // After a server transfer the money pointers are null and are passed over.
    if (button && MenuHandler) MenuHandler->RemoveForm(button.get());
  }
}

}  // namespace

void CreateGameButtons(bool transferred) {
  GameButtons& buttons = GameScreenButtons.Create();
  if (!transferred) {
    CreateSysButtons();
    for (uint32_t i = 0; i < buttons.money.size(); ++i) {
      Twb_DragButton& button = MakeButton(buttons.money[i], kMoneyButtons[i], i);
      // The index is captured by value because the click comes after the loop has ended. StageCtrl
      // is tested at the click, not when the button is made.
      button.OnClick = [i](int32_t) {
        if (StageCtrl) StageCtrl->OpenMoneyButton(i);
      };
      button.OnDrop = [](Twb_GrBasic*, Twb_GrBasic*) { SaveMoneyButtons(); };
      MenuHandler->ShowForm(&button, true);
    }
    // Must follow the loop: a missing file makes it save the starting places, and that save gives
    // up if either button is null.
    LoadMoneyButtons();
  }
  // Unlike the money buttons, these are registered but not shown here.
  for (uint32_t i = 0; i < buttons.cart.size(); ++i) {
    TVorn_CartButton& button = MakeButton(buttons.cart[i], kCartButtons[i].place, i);
    button.SetHint(kCartButtons[i].caption);
    button.SetShowHint(true);
    button.SetCaption(kCartButtons[i].caption);
    button.OnClick = [i] {
      if (!StageCtrl) return;
      if (i == 0) {
        StageCtrl->RestoreVehicle();
      } else {
        StageCtrl->LeaveCart();
      }
    };
  }
}

void FreeGameButtons() {
  if (!GameScreenButtons) return;
  FreeSysButtons();
  Unregister(GameScreenButtons->money);
  Unregister(GameScreenButtons->cart);
  GameScreenButtons.Free();
}

void LoadMoneyButtons() {
  if (!GameScreenButtons) return;
  const std::string fileName = MoneyButtonFile();
  if (!platform::FileExists(fileName)) {
    SaveMoneyButtons();
    return;
  }
  std::string bytes;
  platform::ReadWholeFile(fileName, bytes);  // a short file moves what it holds
  for (size_t i = 0; i < GameScreenButtons->money.size(); ++i) {
    // A 12-byte file moves only the first button; the second keeps its place.
    if (bytes.size() < (i + 1) * kRecordSize || !GameScreenButtons->money[i]) break;
    Twb_DragButton& button = *GameScreenButtons->money[i];
    const int32_t left = int32_t(LoadLe32(&bytes[i * kRecordSize]));
    const int32_t top = int32_t(LoadLe32(&bytes[i * kRecordSize + 4]));
    // A dragged button stays within its size of the screen; a place beyond that is damage, and
    // summing it with the mouse and the picture would overflow.
    if (left < -button.Width || left > platform::kScreenWidth || top < -button.Height ||
        top > platform::kScreenHeight) {
      char text[80];
      std::snprintf(text, sizeof text, ": money button %d at %d,%d is off the screen, skipped",
                    int(i), int(left), int(top));
      WriteErrorLog(fileName + text);
      // The button keeps its present place and the next record is still read. The file itself
      // stays as it is until the next save.
      continue;
    }
    button.Left = left;
    button.Top = top;
  }
}

void SaveMoneyButtons() {
  if (!GameScreenButtons) return;
  std::string bytes;
  for (const auto& button : GameScreenButtons->money) {
    // Leaving before the write keeps the stored places when the buttons were not made, as after a
    // server transfer.
    if (!button) return;
    char record[kRecordSize];
    StoreLe32(record, uint32_t(button->Left));
    StoreLe32(record + 4, uint32_t(button->Top));
    bytes.append(record, kRecordSize);
  }
  platform::WriteWholeFile(MoneyButtonFile(), bytes);
}
