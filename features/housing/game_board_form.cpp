/*
 * Lists the home's small games in a modal scrolling window and starts the one clicked.
 * OpenHomeGameBoard creates the form, fills it through ShowGames and then sets BoardOpen in
 * HomeHandle. LineAt serves both the hover colour and the click, so the red name is the one a
 * press starts. Choosing a game leaves BoardOpen set, while Cancel clears it.
 */
#include "features/housing/game_board_form.h"

#include <array>

#include "gfx/simplified_chinese.h"
#include "platform/rect.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kBoardUpTop = 60, kBoardDownTop = 318;
constexpr int32_t kBoardThumbMin = 78, kBoardThumbMax = 300;
constexpr int32_t kBoardNameLeft = 30, kBoardFirstRow = 88, kBoardRowPitch = 20;
constexpr int32_t kBoardRowHeight = 16, kBoardByteWidth = 12;
constexpr uint16_t kBoardBlue = 31, kBoardRed = 0xF800;

// The board's names, each with its game's number in front.
constexpr std::array<const char*, Tmev_Game_BoardForm::kGames> kHomeGameNames = {
    " 1. 喝酒",     " 2. 点穴",       " 3. 闪身",      " 4. 下楼梯",     " 5. 抓麻雀",
    " 6. 切纸",     " 7. 抓毒物",     " 8. 骑神雕",    " 9. 绝情谷刺字", "11. 气功打鱼",
    "12. 采水果",   "13. 捉蜜蜂",     "14. 接人",      "15. 游标逃跑",   "16. 医病人",
    "18. 打穴",     "19. 电流急急棒", "20. 对战方块",  "21. 戒虫蛮",     "22. 找玄铁令",
    "23. 找小泥偶", "24. 拼图",       "25. 抓麻雀2代", "26. 切纸2代",    "27. 刺苍蝇",
    "28. 比快刀",   "29. 比内力",     "30. 杀刺客",    "31. 过河",       "32. 找错误",
};

}  // namespace

Tmev_Game_BoardForm::Tmev_Game_BoardForm() {
  SetBounds(100, 50, 300, 400);
  Picture = FindKitPicture("ash004");
  track_ = FindKitPicture("scr004");
  PlaceScrollParts(kBoardUpTop, kBoardThumbMin, kBoardThumbMax);
  // Set after PlaceScrollParts so that this position of the down button is the one that stays.
  DownButton->SetBounds(230, kBoardDownTop, 12, 12);
  PageLines = kRows;
  CancelButton =
      MakePictureButton(this, FindKitPicture(IsSimplifiedChinese(0) ? "flw003s" : "flw003"), 220,
                        350, 48, 20, [this] { Cancel(); });
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(DownButton),
        static_cast<Twb_GrBasic*>(Thumb)}) {
    part->Visible = part->Enabled = true;
  }
  Enabled = true;
}

int32_t Tmev_Game_BoardForm::GameOfLine(int32_t line) {
  if (line >= 16) return line + 2;
  if (line >= 10) return line + 1;
  return line;
}

void Tmev_Game_BoardForm::ShowGames() {
  Names.assign(kHomeGameNames.begin(), kHomeGameNames.end());
  LineCount = int32_t(Names.size());
  ShownLines = TopLine + kRows <= LineCount ? kRows : LineCount;
  ShowModalForm(this);
}

void Tmev_Game_BoardForm::Close() {
  Names.clear();
  DropForm(GameBoardForm);
}

void Tmev_Game_BoardForm::Cancel() {
  if (HomeHandle) HomeHandle->BoardOpen = false;
  Close();
}

// Each name's rectangle starts at x 30 and ends 12 pixels a byte from the window's left edge.
int32_t Tmev_Game_BoardForm::LineAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < ShownLines && TopLine + i < int32_t(Names.size()); ++i) {
    const int32_t top = Top + kBoardFirstRow + kBoardRowPitch * i;
    const Rect area{Left + kBoardNameLeft, top,
                    Left + kBoardByteWidth * int32_t(Names[size_t(TopLine + i)].size()),
                    top + kBoardRowHeight};
    if (area.Contains(x, y)) return TopLine + i + 1;
  }
  return 0;
}

void Tmev_Game_BoardForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line == 0) return;
  // Uses Close rather than Cancel, so BoardOpen stays set for the game just started. Close comes
  // last because it drops this form.
  if (SceneCtrl) SceneCtrl->StartMiniGame(GameOfLine(line));
  Close();
}

void Tmev_Game_BoardForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // The track is drawn in two pieces that meet at Top + 125: picture rows 0 to 40, then 100 to
  // 296. Leaving out the rows between shortens it by 60 pixels.
  DrawKitPictureRect(track_, Left + 239, Top + 85, Rect{0, 0, 10, 40}, true);
  DrawKitPictureRect(track_, Left + 239, Top + 125, Rect{0, 100, 10, 296}, true);
}

void Tmev_Game_BoardForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(0, Left + 50, Top + 30, 1, "请 点 选 想 要 玩 的 游 戏", 12, 312, 0, kBoardBlue, 0);
  const int32_t hovered = LineAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < ShownLines && TopLine + i < int32_t(Names.size()); ++i) {
    const std::string& name = Names[size_t(TopLine + i)];
    DrawKitText(0, Left + kBoardNameLeft, Top + kBoardFirstRow + kBoardRowPitch * i, 1, name,
                kBoardRowHeight, kBoardByteWidth * int32_t(name.size()), 0,
                TopLine + i + 1 == hovered ? kBoardRed : kBoardBlue, 0);
  }
  DrawChildren(handler);
}

void OpenHomeGameBoard() {
  RegisteredForm(GameBoardForm).ShowGames();
  if (HomeHandle) HomeHandle->BoardOpen = true;
}
