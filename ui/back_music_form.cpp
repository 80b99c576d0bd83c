/*
 * Plays a pressed row straight away while SelectedRow merely remembers it; the lasting choice sits
 * behind ShellPort, where Confirm changes it. Restore replays that stored choice, or the scene's
 * music when there is none, and closes the window, so it serves both cancelling and settling on
 * the default row. Open, Close and MakeModal work on the BackMusicForm global, and MakeModal does
 * nothing before Open.
 */
#include "ui/back_music_form.h"

#include <string_view>

#include "base/port.h"
#include "gfx/mouse_over.h"
#include "gfx/sound_form.h"
#include "ui/kit_draw.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"

namespace {

struct Row {
  const char* text;
  const char* music;  // empty: the scene's music
};
constexpr Row kMusicRows[TB_SetBackMusicForm::kRows] = {
    {"《江湖路》", "scene1"},     {"《勇闯海波浪》", "sea"},        {"《英雄聚Tarvel》", "bak001"},
    {"《天涯任我行》", "scene2"}, {"《风起云涌震九州》", "fight3"}, {"《石破天惊憾武林》", "fight"},
    {"《预设值》", ""},
};

// The default music of the scene being shown; nothing plays for a scene without one.
void PlaySceneMusic() {
  const std::string music = SceneMusicName(Reach<ScenePort>().Scene().musicKind);
  if (!music.empty()) PlayMusic(music);
}

void PlayRow(int32_t row) {
  // The default row has an empty music name in the table, so it must branch off here and look up
  // the scene's tune.
  if (row == TB_SetBackMusicForm::kDefaultRow) {
    PlaySceneMusic();
  } else {
    PlayMusic(kMusicRows[row].music);
  }
}

Twb_Button* MakeButton(Twb_Form& parent, const char* picture, int32_t left, int32_t top,
                       int32_t width, int32_t height) {
  auto* button = new Twb_Button(&parent);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

TB_SetBackMusicForm::TB_SetBackMusicForm() : Title("请选择音乐类别") {
  SetBounds(300, 80, 295, 326);
  Picture = FindKitPicture("Cwugon2");
  CloseButton = MakeButton(*this, "cls002", 268, 12, 16, 16);
  CloseButton->SetKind(9);
  CloseButton->OnClick = [this] { Restore(); };
  for (int row = 0; row < kRows; ++row) {
    // The rectangles are in screen coordinates, fixed once from the window's position, and shared
    // by Paint and MouseDown. Row 2 starts at 80 + 75 + 50 = 205 and ends before 225; the 5 pixels
    // up to row 3 belong to no row.
    const int32_t top = Top + 75 + 25 * row;
    RowRects[size_t(row)] = {Left + 70, top, Left + 70 + 150, top + 20};
  }
  OKButton = MakeButton(*this, "yes001", 50, 260, 20, 48);
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = MakeButton(*this, "yes002", 190, 260, 20, 48);
  CancelButton->OnClick = [this] { Restore(); };
}

void TB_SetBackMusicForm::Open() {
  if (BackMusicForm) return;
  TB_SetBackMusicForm& window = BackMusicForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
}

void TB_SetBackMusicForm::Close() {
  if (!BackMusicForm) return;
  if (MenuHandler) {
    // Modality ends only if this window holds it, so another modal window keeps its own.
    if (MenuHandler->Modal == BackMusicForm.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(BackMusicForm.get());
  }
  // The window outlives this call when a manager exists, because the click handler of its own
  // button may still be running.
  BackMusicForm.FreeLater();
}

void TB_SetBackMusicForm::MakeModal() {
  if (!BackMusicForm || !MenuHandler) return;
  MenuHandler->SetFocus(BackMusicForm.get());
  MenuHandler->SetModal(1, BackMusicForm.get());
}

void TB_SetBackMusicForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 60, Top + 40, 1, Title, 24, Width, 0, 1344, 0);
  for (int row = 0; row < kRows; ++row) {
    const Rect& r = RowRects[size_t(row)];
    const bool over = MouseX >= r.left && MouseX < r.right && MouseY >= r.top && MouseY < r.bottom;
    DrawKitText(0, r.left, r.top, 1, kMusicRows[row].text, 18, 200, over ? 2016 : 0,
                over ? 2113 : 31, 0);
  }
}

void TB_SetBackMusicForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int row = 0; row < kRows; ++row) {
    const Rect& r = RowRects[size_t(row)];
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
      SelectedRow = row;
      PlayRow(row);
      return;
    }
  }
}

void TB_SetBackMusicForm::Confirm() {
  // No selection (-1) counts as the default. The own music is dropped first because Restore reads
  // it to decide what to play.
  if (SelectedRow < 0 || SelectedRow == kDefaultRow) {
    Reach<ShellPort>().DropOwnMusic();
    Restore();
    return;
  }
  if (!OKCancelForm) return;
  const int32_t row = SelectedRow;
  // The answer captures the row by value and not the window, which may be closed by then; hence
  // the static Close and the check of the global.
  OKCancelForm->Ask(row, std::string("现在选择的是") + kMusicRows[row].text,
                    [row](bool confirmed, int32_t) {
                      if (confirmed) {
                        Reach<ShellPort>().ChooseOwnMusic(kMusicRows[row].music);
                        Close();
                      } else {
                        Reach<ShellPort>().DropOwnMusic();
                        if (BackMusicForm) BackMusicForm->Restore();
                      }
                    });
}

void TB_SetBackMusicForm::Restore() {
  const std::string own = Reach<ShellPort>().OwnMusic();
  if (!own.empty()) {
    PlayMusic(own);
  } else {
    PlaySceneMusic();
  }
  Close();
}
