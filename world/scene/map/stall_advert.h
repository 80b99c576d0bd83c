// The advert bubble beside a man's carried stall, drawn in the map's overlay pass.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Twb_Man;
struct ManStallAdvert;

// Where the bubble of a stall at screen position (x, y) goes: the right-hand picture
// ("vendor03") past the middle of the screen, the left-hand one ("vendor04") before it.
struct StallAdvertPlace {
  bool rightHand = false;
  int32_t pictureX = 0, textX = 0, y = 0;
};
// Nothing when the stall lies too far outside the screen.
std::optional<StallAdvertPlace> PlaceStallAdvert(int32_t screenX, int32_t screenY,
                                                 uint8_t sceneMode);

// The line to show now: every 3000 ms the next one, empty lines passed over; the shown index
// and the time it last changed are kept by the caller.
uint8_t NextStallAdvertLine(const std::array<std::string, 5>& lines, uint8_t& shown,
                            uint32_t& lineTime, uint32_t now);
uint8_t CurrentStallAdvertLine(ManStallAdvert& advert, uint32_t now);

// The man's bubble and its shown line, when he has set up a stall with an advert.
void DrawStallAdvert(Twb_Man& man);
