// The sacred beast's feeding form (TZUL_FeedStBeastForm): the role's items that the beast eats,
// rebuilt every frame; a click asks how many of the item to feed and sends the feeding.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/wb_menu.h"

class TZUL_FeedStBeastForm final : public Twb_Form {
 public:
  TZUL_FeedStBeastForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void FillGrid();
  static bool CanFeed(uint16_t id);
  void AskFeedAmount(uint16_t id);
  void FeedConfirm(bool ok, int32_t amount);
  void ShowForm();
  void CloseForm();

  TVorn_Grid* Grid = nullptr;
  int32_t HeldCount = 0;
  uint16_t ItemId = 0;

 private:
  int32_t background_ = -1, market_ = -1;
};

inline FormGlobal<TZUL_FeedStBeastForm> FeedStBeastForm;

// The form made and registered when missing, then shown modal.
void OpenFeedStBeastForm();
