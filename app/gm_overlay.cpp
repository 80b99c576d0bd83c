/*
 * Collects diagnostic texts from whichever game objects exist at the moment and draws them at
 * fixed screen places. GmOverlayLines only reads state and returns a fresh list; DrawGmOverlay
 * asks for that list on each call and paints it, so nothing is kept between frames. Each source is
 * tested before use, and a missing one drops its line or counts as 0.
 */
#include "app/gm_overlay.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/frame_rate.h"
#include "ui/kit_draw.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The canvas pen's colour 255: pure red.
constexpr uint16_t kOverlayColour = 0xF800;
constexpr int32_t kOverlayLineHeight = 16;

// The compiler cannot match the values against the format here, so callers cast each to int for
// %d. Longer texts are cut at 159 bytes.
std::string OverlayText(const char* format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The window's own class name, as the overlay names the window in front.
std::string FormClassName(const Twb_Form& form) {
  // Through a reference to a polymorphic class, typeid gives the actual window's class and not
  // Twb_Form.
  const char* mangled = typeid(form).name();
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be released with free and not
  // delete.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

}  // namespace

std::vector<OverlayLine> GmOverlayLines() {
  std::vector<OverlayLine> lines;
  lines.push_back({20, 20, OverlayText("%d", int(MeasuredFrameRate()))});
  if (wb_Role1) {
    lines.push_back(
        {36, 20,
         OverlayText("人数:%d/%d   地上物:%d", int(ManManager ? ManManager->ManCount() : 0),
                     int(PlayerManager ? PlayerManager->Count() : 0),
                     int(GdItemManager ? GdItemManager->Count : 0))});
  }
  if (const Twb_Man* own = GetOwnMan()) {
    lines.push_back(
        {20, 40, OverlayText("(%d  %d,%d)", int(own->map), int(own->GetX()), int(own->GetY()))});
  }
  if (SceneCtrl && SceneCtrl->sceneMode == 2 && Reach<BattlePort>().BattleKind() > 0) {
    if (const auto bytes = Reach<BattlePort>().OverlayBattleBytes()) {
      lines.push_back({20, 60, OverlayText("CJ:%d ,CI:%d", int(bytes->cj), int(bytes->ci))});
      if (bytes->computerDeciding) lines.push_back({20, 80, "战斗:思考人"});
    }
  }
  // A focus that is null or no Twb_Form gives a null pointer and no line.
  if (const auto* form =
          dynamic_cast<const Twb_Form*>(MenuHandler ? MenuHandler->Focus : nullptr)) {
    const std::string name = FormClassName(*form);
    // Centres the name on x = 400 by moving left 4 pixels per character: ten characters start at
    // 360.
    lines.push_back({400 - 4 * int32_t(name.size()), 20, name});
  }
  if (Reach<SeaPort>().Sailing()) {
    if (const auto ship = Reach<SeaPort>().OwnShipZone()) {
      const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
      lines.push_back({20, 360, "海域：" + ship->zoneName});
      lines.push_back(
          {20, 380, OverlayText("座标：%d_%d", int(ship->x + viewX), int(ship->y + viewY))});
    }
  }
  return lines;
}

void DrawGmOverlay() {
  for (const OverlayLine& line : GmOverlayLines()) {
    // The width reaches to x = 800, so a line at 20 gets 780 pixels.
    DrawKitText(0, line.x, line.y, 1, line.text, kOverlayLineHeight, 800 - line.x, 0,
                kOverlayColour, 0);
  }
}
