// A man's horse, Twb_Horse: it follows him in the followers' formation, comes to him when the
// player asks to mount, and while he rides it copies his place and facing under him. Riding is
// the server's decision: the horse asks to mount once it stands on its owner and asks to
// dismount at once. Only the own man's horse takes clicks and shows its attack, experience and
// food.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/men/followers/follower_walk.h"
#include "world/scene/map/map_drawable.h"

class Twb_Man;

class Twb_Horse final : public MapDrawable {
 public:
  enum State : uint8_t { kStanding, kFollowing, kComingToMount, kRidden };
  // The riders' looks whose figures carry another horse picture (the kind's + 6).
  static bool RiderTakesSecondPicture(uint8_t look);

  explicit Twb_Horse(Twb_Man& owner);

  // Row 0 .. 5 of the horse kinds: name, food maximum, food (full) and picture; others only
  // the kind.
  void SetKind(int32_t row);
  void SetName(std::string_view text) { name = text; }
  const std::string& GetHorseName() const { return name; }
  Twb_Man& Owner() const { return owner_; }

  void PlaceAt(int32_t x, int32_t y);
  // Its place in the formation behind the owner's new walk target.
  void FollowTo(int32_t tx, int32_t ty);
  void Stop();
  // A click on the own man's horse: refused in a group or with a precious escort, a dismount
  // request while he rides, else it comes to be mounted. Other men's horses: nothing.
  void ToggleRiding();
  void BeginMount();
  void SetRidden();
  void RequestDismount();
  void Update();

  MapObjectKind DrawKind() const override { return MapObjectKind::kHorse; }
  // Drawn on normal maps only, not under a hidden owner or one in a cart, nor under a rider
  // whose own figure shows a horse.
  bool Shown() const;
  void Draw(int32_t viewX, int32_t viewY) override;
  // The names pass (everybody's names shown) and the label under the mouse.
  void DrawName() override;
  // Its name; for the own horse also its attack, experience bar, food bar and food.
  void DrawInfo(int32_t viewX, int32_t viewY) const;

  uint8_t mountAsked = 0;
  int32_t kind = 0;
  int32_t picture = 0;
  std::string name;
  int32_t food = 0;
  int32_t foodMax = 0;
  uint32_t value = 0;  // the own horse's value, as the own role keeps it
  FollowerWalk walk;
  uint8_t state = kStanding;
  uint16_t standingFrameDelay = 120;

 private:
  bool OwnHorse() const;
  // Along a non-empty leg at the owner's effective step + 20; true on the target.
  bool WalkLeg(uint32_t now);

  Twb_Man& owner_;
};

// The width of the own horse's bars (0 .. 50 pixels): experience by the role's horse kind byte
// (kind 5 always full, kinds outside 1 .. 6 none), food by its maximum (none for a maximum of 0).
int32_t HorseExperienceBar(uint8_t kindByte, int64_t experience);
int32_t HorseFoodBar(int32_t food, int32_t foodMax);
// The food bar's colour by its width: green above 33, yellow above 17, else red.
uint16_t HorseFoodColour(int32_t width);
