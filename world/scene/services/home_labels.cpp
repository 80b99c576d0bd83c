// The labels over plots and houses on a village or town map.
#include <algorithm>
#include <string>

#include "gfx/back_surface.h"
#include "gfx/wb_tpu_chin.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/services/home_handle.h"

namespace {

// 16-bit 5-6-5 colours: 0xFFE0 has red and green full and blue at zero.
constexpr int32_t kWhite = 0xFFFF, kYellow = 0xFFE0;

// `large` picks between the renderer's two text calls in DrawLabel; the other fields go unchanged
// to either.
struct LabelText {
  bool large;
  int32_t colour, width, lineHeight;
};
constexpr LabelText kSoldText{false, kWhite, 168, 18};
// One character's width: a name stands as a column, a character a line.
constexpr LabelText kNameText{false, kYellow, 16, 20};
constexpr LabelText kHoverText{true, kYellow, 220, 18};

// Takes screen positions, so callers subtract the view first. Without a text renderer or a back
// surface the label is dropped.
void DrawLabel(const LabelText& look, int32_t x, int32_t y, const std::string& text) {
  if (!TextRenderer || !BackSurface) return;
  Twb_Chinese& t = *TextRenderer;
  if (look.large) {
    t.DrawTextLarge(x, y, 0, look.colour, 0, look.width, look.lineHeight, text, *BackSurface, 1);
  } else {
    t.DrawText(x, y, 0, look.colour, 0, look.width, look.lineHeight, text, *BackSurface, 1);
  }
}

}  // namespace

void Tmev_homeHandle::DrawSoldPlots(int32_t viewX, int32_t viewY) const {
  for (const Rmev_EmptySpace& h : Houses) {
    // From map to screen: a plot at x 2900 with the view at 2500 gets its label at 2900 + 30 -
    // 2500 = 430.
    if (h.kind == 0) DrawLabel(kSoldText, h.x + 30 - viewX, h.y + 20 - viewY, "此空地已售出");
  }
}

void Tmev_homeHandle::DrawHouseNames(int32_t viewX, int32_t viewY) const {
  for (const Rmev_EmptySpace& h : Houses) {
    DrawLabel(kNameText, h.labelX - viewX, h.labelY - viewY, h.name);
  }
}

// Not const, since it stores the owner text in the house record. Only the ground-floor map is
// compared, and a `HoveredMap` that fits no house draws nothing.
void Tmev_homeHandle::DrawHoveredHouse(int32_t viewX, int32_t viewY) {
  auto house = std::find_if(Houses.begin(), Houses.end(),
                            [&](const Rmev_EmptySpace& h) { return h.interiorMap1 == HoveredMap; });
  if (house == Houses.end()) return;
  Rmev_EmptySpace& h = *house;
  const Twb_Player* owner =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(h.ownerId)) : nullptr;
  std::string ownerLine;
  if (owner) {
    h.ownerName = GetPlayerName(*owner);
    ownerLine = h.ownerName + (h.kind == 0 ? "的空地" : "的家");
  } else {
    // Without an owner record a house gets the not-at-home text and a bare plot an empty line, so
    // `ownerName` need not be a player's name.
    h.ownerName = h.kind != 0 ? "主人不在家" : "";
    ownerLine = h.ownerName;
  }
  const HousePlotPlace* plot = FindHousePlot(h.map, h.plot);
  const int32_t x = h.x + 30 - viewX, y = h.y - viewY;
  if (GmSwitch != 0) DrawLabel(kHoverText, x, y - 60, std::to_string(h.ownerId));
  DrawLabel(kHoverText, x, y - 30, ownerLine);
  DrawLabel(kHoverText, x, y, plot ? plot->address : std::string());
}
