// Teleporting: the place names a teleport item is sent to, the remembered places, and the effect
// that plays on a man the server teleports: a glow, the man rising, a burst, and the man gone;
// when the own man's effect has played, the final teleport request goes out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

class Twb_Man;

// A man's teleport effect; times are readings of the frame clock.
struct TeleportEffect {
  uint8_t active = 0;
  uint8_t kind = 0;  // 0 九门诀, 1 乾坤诀, 2 挪动时空仪, 3 凌波微步
  uint8_t soundPlayed = 0;
  uint32_t start = 0;
  uint32_t elapsed = 0;
  int32_t startY = 0;
  int32_t drawY = 0;  // where the figure stands while he rises
  uint8_t frame1 = 0, frame2 = 0;
  std::unique_ptr<Twb_MrgFile> archive;  // the second picture's, open until the next start
  std::unique_ptr<Twb_Mem8bit> pic1, pic2;
};

// The number 1-75 of a typed place name (the first of equal names), 0 when not listed.
uint8_t TeleportPlaceNumber(std::string_view name);
bool IsRememberablePlace(int32_t map);

// The text-input answers of teleport items 58117 and 48022: a listed place is sent as
// [153][34][1] or [153][34][3] while the own man is on the map; an unlisted one is told.
void OnTeleportPlaceTyped(bool confirmed, const std::string& text);
void OnTeleportPlaceTyped3(bool confirmed, const std::string& text);
// The remember-place questions: kind 1 remembers the place ([153][31]), kind 2 goes to the
// remembered one ([153][34][2]); cancel forgets the chosen slot.
void OnRememberPlaceAnswer(bool confirmed, int32_t kind);

// Starts (on not 0) or stops the man's effect. Without "pic\KongFu3.mrg" or the kind's second
// archive a box tells it, the line is logged and the effect stays off.
void PlayKongFuEffect(Twb_Man& man, uint8_t on, uint8_t kind);
// Entering a scene ends the own man's running effect: he stands at his start height again and
// no final request follows.
void CancelOwnTeleport();
// The per-frame step of a running effect.
void UpdateTeleportEffect(Twb_Man& man);
// Draws a man whose effect runs (action state 5) with the first (0) or second (1) sprite set.
void DrawTeleportingMan(Twb_Man& man, int32_t viewX, int32_t viewY, uint8_t spriteSet);
