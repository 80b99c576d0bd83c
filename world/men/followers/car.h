// A carriage, Twb_Car: a follower the server attaches to a man (an escort wagon, an escorted
// passenger, a bodyguard or another figure). It walks to its place behind his walk target at his
// step + 20, animates, draws its figure, name and talk bubble, and says a line when clicked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/men/followers/follower_walk.h"
#include "world/men/followers/talk_bubble.h"
#include "world/scene/map/map_drawable.h"

class Twb_Man;

class Twb_Car final : public MapDrawable {
 public:
  static constexpr int32_t kNoClass = -1;
  static constexpr int32_t kBodyguard = 7;

  explicit Twb_Car(Twb_Man& owner);

  // Kind, class, figure and name from the kind's row; the name colour white. A kind without a
  // row keeps no class and no figure (nothing drawn).
  void SetKind(int32_t number);
  void SetName(std::string_view text) { name = text; }
  const std::string& GetName() const { return name; }
  // The precious-cargo escorts: kinds 47085-47090, 47147-47161, 51051 and 51283-51296.
  static bool IsEscortWagon(int32_t kind);
  int32_t GetAttackTargetId() const;
  Twb_Man& Owner() const { return owner_; }

  void PlaceAt(int32_t x, int32_t y);
  void Stop();
  // Its place behind the owner's new walk target (tx, ty) by its slot among his followers.
  void FollowTo(int32_t tx, int32_t ty);
  // The leg walked at the owner's effective step + 20, the animation, the bubble's expiry.
  void Update();

  MapObjectKind DrawKind() const override { return MapObjectKind::kCar; }
  void Draw(int32_t viewX, int32_t viewY) override;
  void DrawTexts(int32_t viewX, int32_t viewY) override { DrawTalkBubble(viewX, viewY); }
  void DrawName() override;
  void DrawTalkBubble(int32_t viewX, int32_t viewY) const;
  // The name's colour: for wagons (classes 0 to 2) the own role's escort state of the kind
  // (0 green, 1 yellow, 2 red), else the stored colour.
  uint16_t NameColour() const;

  // A mouse-down on it: a line by its class becomes its bubble (car_talk.cpp).
  void Talk();
  // The line it says now; empty for none.
  std::string ChooseLine() const;
  void SetTalkBubble(std::string_view text);
  // A double click on the own man's bodyguard: the mercenary's entry shown and asked for.
  void OpenMercenaryWindow();

  TalkBubble bubble;
  uint16_t nameColour = 0xFFFF;
  int32_t kind = 0;
  int32_t carClass = kNoClass;  // 0 to 9
  int32_t figure = 0;
  std::string name;
  FollowerWalk walk;
  uint8_t moving = 0;
  uint16_t frameDelay = 120;

 private:
  // Its place in the owner's formation: how many follow him and which place is its.
  void FormationPlace(int32_t& count, int32_t& place) const;

  Twb_Man& owner_;
};
