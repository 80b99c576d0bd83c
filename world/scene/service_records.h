// The records the NPC services and the effect interpreter exchange with the windows and the role
// parts that are reached through the services link: talk pages, the role's pets and extra values,
// the shared selection list, mercenary offers and house doors.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A page of a talk whose pages each have their own speaker.
struct SpeakerPage {
  uint16_t speaker = 0;  // an NPC id, 0 none
  std::string text;
  bool operator==(const SpeakerPage&) const = default;
};

// What the pet services ask of the own role's pets.
struct PetState {
  bool away = false;          // either of the pet's two away flags
  bool holdsGoods = false;    // the pet holds money, or a porter is hired
  bool boarded = false;       // a fostered pet waits to be taken back
  bool allSlotsUsed = false;  // every pet slot of the role is used
};

// The shared selection list as a service sets it up; settings left at their blank value keep
// what the list has.
struct ListMenu {
  std::string picture;
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::string title;
  uint16_t titleColour = 0;
  uint8_t titleTop = 0;  // 0 unchanged
  bool largeTitle = false;
  uint16_t lineColour = 31;
  uint8_t lineLeft = 0;  // 0 centred
  std::vector<std::string> lines;
  uint8_t mode = 1;        // 1 text lines, 2 a scrolling list
  uint8_t lineHeight = 0;  // mode 1
  int16_t textTop = 0;     // mode 1
  int32_t value = 0;       // a number the option procedure reads back
  std::function<void(int32_t line)> chosen;
  std::function<void(int32_t index)> hovered;  // the 0-based line under the mouse
};

// A mercenary the hiring window offers.
struct MercenaryOffer {
  std::string name;
  int32_t id, price, level, experience, vitality, maximum;
};

// Where a house's street door is.
struct HouseDoor {
  uint16_t map = 0;
  int32_t x = 0, y = 0;
  uint8_t facing = 0;
};

// The own role's values that its later parts keep.
struct RoleExtras {
  int32_t prestige = 0;
  uint16_t selectedInnerForce = 0;
  int32_t specialPointsUsed = 0;
  bool extendedPoints = false;
  uint8_t levelByte = 0;
  bool hasShark = false;
  int32_t sharkSatiety = 0;
};
