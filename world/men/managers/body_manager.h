// The relics that fallen men leave on the map, in the body manager's 2,800 slots: each shows as
// the relic icon with the dead man's name, and the player drags one onto the own man to ask the
// server for it. The server removes it, or refuses, and the client words the refusal by whose
// relic it is.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "world/scene/map/map_drawable.h"

class Twb_Body final : public MapDrawable {
 public:
  static constexpr uint16_t kIconItem = 40937;
  static constexpr uint8_t kLying = 0, kPickUpAsked = 1;

  // The fields, and the label: "<name>的遗物" for a player the player list knows, "某人的遗物"
  // for another owner, "无名遗物" for owner 0.
  void Init(int32_t owner, uint16_t itemId, uint16_t y, uint16_t x, uint16_t value);

  MapObjectKind DrawKind() const override { return MapObjectKind::kBody; }
  // The icon, unless carried or asked for; the mouse on it makes it the object under the mouse.
  void Draw(int32_t viewX, int32_t viewY) override;
  // The green label of the relic under the mouse.
  void DrawName() override;
  // A press on a lying relic puts it on the cursor.
  void MouseDown();
  // Let go over `underMouse`: off the cursor, then dropped on it.
  void MouseUp(const void* underMouse);
  // Dropped on the own man: asked for (15) and hidden until the server answers.
  void DropOn(const void* object);

  int32_t Owner = 0;
  std::string Name;
  uint16_t X = 0, Y = 0;  // map pixels
  uint16_t ItemId = 0;
  uint16_t Value = 0;
  uint8_t State = kLying;
  uint8_t Carried = 0;
};

class Twb_BodyManager {
 public:
  static constexpr int32_t kSlots = 2800;

  void Clear();
  // A relic in slot Used while no slot below it is empty, else in the first empty one; nothing
  // when all slots are used. AddFromList is the same for the server's full list.
  Twb_Body* Add(int32_t owner, uint16_t itemId, uint16_t y, uint16_t x, uint16_t value);
  Twb_Body* AddFromList(int32_t owner, uint16_t itemId, uint16_t y, uint16_t x, uint16_t value) {
    return Add(owner, itemId, y, x, value);
  }
  // Frees a slot's relic; the cursor lets it go when it carries it ("物品已被别人捡走").
  void RemoveAt(int32_t slot);
  int32_t FindBody(uint16_t itemId, uint16_t value, uint8_t state, uint16_t y, uint16_t x) const;
  int32_t IndexOf(const Twb_Body* body) const;
  // Someone took it (53, 17): the lying relic with these values goes, else the one asked for.
  void RemoveReported(uint16_t itemId, uint16_t value, uint16_t y, uint16_t x);
  void RemoveGone(int32_t characterId, uint16_t itemId, uint16_t y, uint16_t x, uint16_t value);
  // The server refused (132): the first relic with the item and value lies again, and the player
  // is told why: his own relic is too heavy, another's is not his to take.
  void PickUpRefused(uint16_t itemId, uint16_t value);
  void MarkPickUp(Twb_Body& body);
  // The relics not asked for whose place lies near the view into the map's draw list: (view x -
  // 39, view y - 15) to (+ 839, + 555) on a normal map, (- 53, - 20) to (+ 853, + 560) in modes
  // 1, 6 and 8.
  void CollectDrawItems(int32_t viewX, int32_t viewY);

  int32_t Count = 0;
  std::array<std::unique_ptr<Twb_Body>, kSlots> Items;
  int32_t Used = 0;  // one past the highest slot that may be filled
};

inline Global<Twb_BodyManager> BodyManager;
