// The small map: a full-screen window showing one of four regional world pictures with blinking
// markers for the own character, the party members and the target of the pending scene change.
// Buttons at the four edges scroll the picture.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/small_map_places.h"

// A party member's place as the map window keeps it.
struct MemberPlace {
  uint16_t map = 0, x = 0, y = 0;
};

class TWex_MapForm : public Twb_Form {
 public:
  static constexpr int32_t kMembers = 10;

  TWex_MapForm();

  // Shows the window on the own character's region, centred on him, with the target and the
  // party members of that region.
  void Open();
  // Tag 1 left, 2 right, 3 up, 4 down; every tag then keeps the view on the picture.
  void Scroll(int32_t tag);
  // The party members' places (the map window's list, at most ten), kept and shown.
  void SetMembers(const MemberPlace* places, int32_t count);
  // The markers of the members that stand on the own region.
  void RefreshMembers();

  // The region picture, the frame and, every other frame on average, the markers.
  void Paint() override;

  int32_t FramePicture = -1;
  std::array<Twb_Button*, 4> Buttons{};  // left, right, up, down; owned as children
  int32_t OwnMarker = -1, MemberMarker = -1, TargetMarker = -1;
  int32_t RegionPicture = -1;
  int32_t ViewX = 0, ViewY = 0;
  int32_t RegionWidth = 0, RegionHeight = 0;
  int32_t Region = 0;
  SmallMapPoint OwnPoint, TargetPoint;
  std::array<SmallMapPoint, kMembers> MemberPoints{};
  std::array<MemberPlace, kMembers> Members{};
  int32_t MemberCount = 0;

 private:
  // The own point; with selectPicture the region's picture becomes current and the view centres
  // on him.
  void PlaceOwnMan(bool selectPicture);
};

inline Global<TWex_MapForm> SmallMapForm;
