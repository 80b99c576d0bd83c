// The famous-family battle window's frame: background, plates, camps, countdown and scene.
#include <cstdio>
#include <string>

#include "base/now_time.h"
#include "battle/tournaments/famous_fight_form.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"

namespace {

// 16-bit colours with five bits of red, six of green and five of blue: 0xF800 fills only the red
// bits, 0x07E0 only the green and 0x001F only the blue.
constexpr uint16_t kFamousPaintRed = 0xF800, kFamousPaintWhite = 0xFFFF, kFamousPaintBlue = 0x001F,
                   kFamousPaintGreen = 0x07E0, kFamousPaintOrange = 0xFC00;
constexpr uint8_t kFamousPaintOutline = 1;
// The camp names show for the first 2000 ms of a cycle, stay hidden until it passes 3000 ms, and
// then the cycle starts again.
constexpr uint32_t kFamousBlinkShownMs = 2000, kFamousBlinkCycleMs = 3000, kFamousSecondMs = 1000;
constexpr const char* kFamousCampNames[] = {"《阵营一》", "《阵营二》", "《阵营三》"};
constexpr const char* kFamousSceneNames[] = {"三叉林", "冰 原"};
constexpr const char* kFamousScenePictures[] = {"Scene1750", "Scene1751"};

void FamousPicture(const char* name, int32_t x, int32_t y) {
  DrawKitPicture(FindKitPicture(name), x, y, true);
}

// The window's texts run on one line to the screen's right edge.
constexpr int32_t kFamousPaintScreenWidth = 800;

// A text on a coloured box.
void FamousBoxText(int32_t x, int32_t y, const std::string& text, uint16_t back, uint16_t ink) {
  DrawKitText(0, x, y, 0, text, 16, kFamousPaintScreenWidth - x, back, ink, 0);
}

// Without a box: the mode argument is 1 and the back colour 0, where FamousBoxText passes mode 0
// and a real back colour.
void FamousText(int32_t x, int32_t y, const std::string& text, uint16_t ink, uint8_t style = 0) {
  DrawKitText(0, x, y, 1, text, 16, kFamousPaintScreenWidth - x, 0, ink, style);
}

}  // namespace

// The order is the layering: the background must come first, or it would cover the plates, names
// and countdown. The picture's 500 x 400 area is laid out four times to fill 800 x 500: the
// right-hand pieces start at x 400 with source columns 100 to 500, the lower ones at y 300 with
// source rows 200 to 400.
void Ttal_FamousFight::Paint() {
  HideButtonsByRole();
  DrawKitPicture(Picture, 0, 0, false);
  DrawKitPictureRect(Picture, 400, 0, {100, 0, 500, 400}, false);
  DrawKitPictureRect(Picture, 0, 300, {0, 200, 500, 400}, false);
  DrawKitPictureRect(Picture, 400, 300, {100, 200, 500, 400}, false);
  FamousPicture("bullet01", 0, 0);
  FamousPicture("bullet02", 767, 0);
  FamousPicture("bullet03", 0, 464);
  FamousPicture("bullet04", 767, 464);
  FamousPicture("god001", 45, 130);
  FamousPicture("god002", 45, 230);
  FamousPicture("god003", 45, 336);
  const char* suffix = IsSimplifiedChinese(0) ? "s" : "";
  for (int32_t i = 1; i <= 4; ++i) {
    const std::string title = "Famous" + std::to_string(i) + suffix;
    FamousPicture(title.c_str(), 130 * i + 30, 30);
  }
  PaintCamps();
  PaintCountdown();
  PaintScene();
}

// Places 1 to 4 fill the upper row and 5 to 8 the lower one. Place 6 of camp 1 is written at x 180
// * 2 - 90 = 270, y 106 + 77 = 183, on the plate drawn at 260, 175.
void Ttal_FamousFight::PaintCamps() {
  for (int32_t camp = 1; camp <= kCamps; ++camp) {
    for (int32_t row = 0; row < 2; ++row) {
      for (int32_t col = 0; col < 4; ++col) {
        FamousPicture("market06", 80 + 180 * col, 135 + 40 * row + 105 * (camp - 1));
      }
    }
    for (int32_t p = 1; p <= kPlaces; ++p) {
      const int32_t x = 180 * (p <= 4 ? p : p - 4) - 90, y = 106 * camp + (p <= 4 ? 37 : 77);
      FamousText(x, y, Place(camp, p).name.Text(), kFamousPaintRed, kFamousPaintOutline);
    }
  }
  if (Camp >= 1 && Camp <= kCamps) {
    CampMarker->SetBounds(20, 107 * Camp + 29, 18, 18);
    CampMarker->Visible = true;
    return;
  }
  // Showing the window shows every child: the marker waits for a camp again.
  CampMarker->Visible = false;
  FamousBoxText(80, 106, "请选择欲加入阵营", kFamousPaintRed, kFamousPaintWhite);
  // The unsigned difference stays right when a 32-bit tick counter wraps round to zero.
  const uint32_t since = wb_NowTime - BlinkTick;
  if (since <= kFamousBlinkShownMs) {
    for (int32_t c = 1; c <= kCamps; ++c) {
      FamousText(5, 105 * c + 60, kFamousCampNames[c - 1], kFamousPaintRed, kFamousPaintOutline);
    }
  }
  if (since > kFamousBlinkCycleMs) BlinkTick = wb_NowTime;
}

// The count moves only while the window is painted, by at most one second per paint, and stops at
// zero. For 125 seconds the text reads 2分5秒; the red box starts at 59, so a full minute is still
// green.
void Ttal_FamousFight::PaintCountdown() {
  if (SecondsLeft > 0 && wb_NowTime - DecrementTick > kFamousSecondMs) {
    --SecondsLeft;
    DecrementTick = wb_NowTime;
  }
  const int32_t shown = SecondsLeft > 0 ? SecondsLeft : 0;
  char text[48];
  std::snprintf(text, sizeof text, "离开战时间剩余:%d分%d秒", int(shown / 60), int(shown % 60));
  if (shown < 60) {
    FamousBoxText(550, 450, text, kFamousPaintRed, kFamousPaintWhite);
  } else {
    FamousBoxText(550, 450, text, kFamousPaintGreen, kFamousPaintBlue);
  }
}

void Ttal_FamousFight::PaintScene() {
  FamousText(150, 435, "战场名称:", kFamousPaintBlue);
  // Guards the two-entry tables below, which are indexed with Scene - 1; any other value leaves
  // just the heading.
  if (Scene < 1 || Scene > 2) return;
  FamousText(170, 455, kFamousSceneNames[Scene - 1], kFamousPaintOrange, kFamousPaintOutline);
  FamousPicture(kFamousScenePictures[Scene - 1], 40, 418);
}
