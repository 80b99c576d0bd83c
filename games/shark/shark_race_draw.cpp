// The race's drawing: the background, then the state's units and texts, the frame last.
#include <string>

#include "games/board/sheet_animation.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/shark/shark_race.h"
#include "games/shark/shark_race_texts.h"
#include "gfx/wb_pic.h"

namespace {

constexpr uint16_t kRaceOwnColour = 0xF800, kRaceOtherColour = 0xFE04, kRaceResultColour = 0x07FF;

void DrawRaceText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawGameText(x, y, text, GameTextStyle{true, 0, colour, 0, 640, 20});
}

void DrawWhole(const Twb_Mem8bit* picture, int32_t x, int32_t y) {
  // A picture that could not be loaded is null and is simply left out.
  if (picture) DrawPicture(*picture, Rect{0, 0, picture->Width, picture->Height}, x, y);
}

}  // namespace

void TWex_SharkRace::Draw() {
  Backgrounds[BackgroundIndex]->Draw();
  // Drawn ahead of the sharks and the gate, which therefore cover it where they overlap.
  if (State == kCountdown) Countdown->Draw();
  if (State == kCountdown || State == kRunUp) {
    for (auto& shark : Sharks) shark->Draw();
    Gate->Draw();
  } else if (State == kRacing) {
    DrawRacing();
  } else if (State == kFinished) {
    DrawFinished();
  }
  DrawWhole(FramePicture.get(), kOriginX, kOriginY);
}

void TWex_SharkRace::DrawRacing() {
  for (int32_t i = 0; i < Players(); ++i) {
    const TWex_GameUnit& shark = *Sharks[size_t(i)];
    TWex_Ani* jump = JumpAnimations[size_t(i)].get();
    // A running jump takes the place of the shark's normal picture for that frame. The entry may
    // be null, so it is tested first.
    if (jump && jump->Running && shark.Visible) {
      jump->Update();
    } else {
      shark.Draw();
    }
    const int32_t x = shark.CentreX - 24, y = shark.CentreY - 12;
    // The rank is left out when its corner lies outside the play area, as for sharks waiting
    // beyond either edge.
    if (PlayArea.Contains(x, y))
      DrawRaceText(x, y, std::to_string(Slots[size_t(i)].Rank),
                   i == OwnSlot ? kRaceOwnColour : kRaceOtherColour);
  }
  // Obstacles are drawn after the sharks and so pass in front of them.
  if (BackgroundIndex == 1)
    for (auto& obstacle : Obstacles) obstacle->Draw();
  // Both values date from the last progress report and do not change between reports.
  DrawRaceText(kOriginX + 123, kOriginY + 420,
               "目前名次：第" + SharkNumeral(OwnRank) + "名  距离终点：" + std::to_string(Remaining),
               kRaceOwnColour);
  // Comes last so that the bite lies above sharks, obstacles and text, with BitePicture over the
  // animation.
  if (BiteAnimation && BiteAnimation->Running) {
    BiteAnimation->Update();
    DrawWhole(BitePicture.get(), kOriginX + 140, kOriginY + 70);
  }
}

void TWex_SharkRace::DrawFinished() {
  // Sharks that gave up do not appear at the finish.
  for (int32_t i = 0; i < Players(); ++i)
    if (!Slots[size_t(i)].GaveUp) Sharks[size_t(i)]->Draw();
  for (auto& marker : Markers) marker->Draw();
  // Lines are 30 pixels apart. Five racers make seven lines, the last at y 270, and the blank one
  // keeps its space.
  for (size_t k = 0; k < ResultLines.size(); ++k)
    DrawRaceText(kOriginX + 79, kOriginY + 90 + 30 * int32_t(k), ResultLines[k],
                 kRaceResultColour);
}
