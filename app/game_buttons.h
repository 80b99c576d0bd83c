// The game screen's own buttons, made when the game stage is entered: the six system buttons
// (windows/chat/sys_button.h), the two money buttons that the player may drag elsewhere (their
// places are kept per account in "prlfile\MoneyBtn<account number>.prl") and the two cart buttons,
// shown only while riding.
#pragma once

#include <array>
#include <memory>

#include "base/globals.h"
#include "ui/cart_button.h"
#include "ui/wb_button.h"

struct GameButtons {
  std::array<std::unique_ptr<Twb_DragButton>, 2> money;
  std::array<std::unique_ptr<TVorn_CartButton>, 2> cart;
};

inline Global<GameButtons> GameScreenButtons;

// After a server transfer the system and money buttons are not made again.
void CreateGameButtons(bool transferred);
void FreeGameButtons();

// Moves the money buttons to the file's places, or writes the file when it does not exist.
void LoadMoneyButtons();
// Writes both money buttons' places.
void SaveMoneyButtons();
