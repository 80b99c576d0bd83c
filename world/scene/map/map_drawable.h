// What the map control draws: an object of a world manager near the view, known by its kind,
// drawn at its map position less the view origin, and asked for its layers above the objects.
#pragma once

#include <cstdint>

// The kinds of drawable objects; each scene mode draws some of them.
enum class MapObjectKind : uint8_t {
  kMan,
  kCar,  // a carriage of a character
  kPet,
  kHorse,
  kChild,
  kNpc,
  kHunter,  // a roaming monster
  kGroundItem,
  kBody,  // a relic
  kGushItem,
  kCart,  // a coach or ferry
  kBoat,
  kNpcBoat,
  kSeaZoneEqu,
  kItemNpc,  // a placed map object
  kGuessLight,
  kWishLight,
};

class MapDrawable {
 public:
  virtual MapObjectKind DrawKind() const = 0;
  virtual void Draw(int32_t viewX, int32_t viewY) = 0;
  // The overlay passes, in this order; a kind overrides those it has. The first draws effects
  // above all objects, the second texts over objects, the third a character's status icons and
  // marker, the fourth names and titles (when names are shown; a character's label in a coach
  // while the own role rides one); the timed head icon comes after all passes.
  virtual void DrawEffects(int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawTexts(int32_t /*viewX*/, int32_t /*viewY*/) {}
  virtual void DrawIcons() {}
  virtual void DrawName() {}
  virtual void DrawTimedIcon() {}

 protected:
  ~MapDrawable() = default;
};
