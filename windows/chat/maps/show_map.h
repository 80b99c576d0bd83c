// The maze map: a background with up to 18 map pieces, each drawn once the player has found
// it. It lives through the game stage and is shown by the maze map item; the next key press or
// a press on the map hides it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Ttal_ShowMap : public Twb_Form {
 public:
  static constexpr int kPieces = 18;

  Ttal_ShowMap();
  // Nothing while a battle is shown.
  void Draw(Twb_MenuHandler& handler) override;

  // The pieces a message names (bytes 1..18; other values are ignored) become the found ones.
  void SetFoundPieces(std::string_view pieces);
  // The maze map item: the manager's maze flag set and the map focused, which shows it.
  void Open();

  std::array<bool, kPieces> Found{};
  std::array<int32_t, kPieces> PiecePictures{};
};

inline Global<Ttal_ShowMap> ShowMap;
