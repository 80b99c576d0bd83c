/*
 * Owns the 36 wish lanterns and decides what a click on one does. Create replaces the whole set
 * and registers a callback with the map's lantern source, through which the lanterns in view enter
 * the draw list. LightLantern stores a wish on a lantern; a later click then opens it for reading.
 * Wishes and the wished-today flag live in the handler object, so a new set starts without them.
 */
#include "features/society/lanterns/wish_light_handler.h"

#include <cstdio>

#include "base/file_log.h"
#include "features/events/lantern_source.h"
#include "features/society/lanterns/read_wish_msg.h"
#include "gfx/mouse_over.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct LightPlace {
  int32_t x, y;
};
// Lanterns 21..36 stand 180 pixels below lanterns 1..16.
constexpr int32_t kUpperRow = 20, kLowerRowDrop = 180;
constexpr LightPlace kLightPlaces[kUpperRow] = {
    {103, 720},  {213, 683},  {323, 637},  {447, 593},  {551, 557},  {655, 522},  {751, 488},
    {843, 457},  {928, 429},  {1022, 401}, {1114, 378}, {1256, 365}, {1326, 395}, {1405, 417},
    {1487, 445}, {1582, 476}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945},
};

LightPlace PlaceOf(int32_t number) {
  // Numbers count from 1 and the table from 0. Lantern 20 reads entry 19; lantern 36 reads entry
  // 15, (1582, 476), and drops to (1582, 656).
  if (number <= kUpperRow) return kLightPlaces[number - 1];
  const LightPlace above = kLightPlaces[number - kUpperRow - 1];
  return {above.x, above.y + kLowerRowDrop};
}

}  // namespace

Tmev_WhishLightHandler::Tmev_WhishLightHandler() {
  for (int32_t n = 1; n <= kLightCount; ++n) {
    auto light = std::make_unique<Tmev_WishLight>();
    const LightPlace place = PlaceOf(n);
    light->number = n;
    light->x = place.x;
    light->y = place.y;
    light->picture = FestivalLantern::StripPicture(n);
    lights[size_t(n - 1)] = std::move(light);
  }
}

Tmev_WhishLightHandler::~Tmev_WhishLightHandler() {
  // The lanterns go from the mouse-over pointer before they are freed.
  for (const auto& light : lights)
    if (MouseOver == static_cast<MapDrawable*>(light.get())) MouseOver = nullptr;
  // An empty function takes the wish lanterns out of the source, while the riddle lanterns that
  // share it keep their own queue.
  SetLanternQueue(LanternSet::kWishes, {});
}

void Tmev_WhishLightHandler::Create() {
  // Making the new set frees the one it replaces, whose queue leaves the source; the new one
  // hands in its own after.
  WhishLightHandler.Create();
  // The callback looks the handler up through the global at each call instead of capturing a
  // pointer, so it stays harmless when no set exists.
  SetLanternQueue(LanternSet::kWishes, [](int32_t viewX, int32_t viewY) {
    if (WhishLightHandler) WhishLightHandler->AddToDrawList(viewX, viewY);
  });
}

void Tmev_WhishLightHandler::ClearLights() {
  WhishLightHandler.Free();
}

Tmev_WishLight* Tmev_WhishLightHandler::Light(int32_t number) const {
  if (number < 1 || number > kLightCount) return nullptr;
  return lights[size_t(number - 1)].get();
}

void Tmev_WhishLightHandler::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!SceneCtrl || SceneCtrl->mapNumber != FestivalLantern::kLanternMap || !MapCtrl) return;
  // The draw list gets a plain pointer; the lantern stays owned by this set.
  for (const auto& light : lights)
    if (light->InView(viewX, viewY)) MapCtrl->AddDrawItem(light.get(), 0, light->x, light->y);
}

void Tmev_WhishLightHandler::LightLantern(uint8_t lantern, const std::string& wisher,
                                          const std::string& wish) {
  Tmev_WishLight* light = Light(lantern);
  // Light gives null outside 1..36, so a number such as 0 or 37 is logged and changes nothing.
  if (!light) {
    char line[64];
    std::snprintf(line, sizeof line, "WishLight: lantern %d ignored", lantern);
    return WriteErrorLog(line);
  }
  light->wisher = wisher;
  light->wish = wish;
  light->hasWish = 1;
}

void ClickWishLight(const Tmev_WishLight& lantern) {
  // The wish is checked before the wished-today flag, so a player who has already wished can still
  // read the lanterns of others; only asking for an empty one is refused.
  if (lantern.hasWish) return Tmev_ReadWishMsg::ShowWishOf(uint8_t(lantern.number));
  if (WhishLightHandler && WhishLightHandler->wishedToday)
    return Reach<ChatPort>().AddNotice("你今天许过愿了", 0);
  if (FacilityRequests* sender = FacilitySender()) sender->SendWish(uint8_t(lantern.number));
}
