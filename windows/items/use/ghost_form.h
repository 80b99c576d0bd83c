// The little ghost: a pet the server raises and the player names, feeds, renames and discards
// through one window, which shows its hunger, hit points, experience, growth stage and special
// attack and skill as the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"

class Twb_Label;
class Twb_Button;
class Twb_CloseButton;
class TB_Image;
class TB_ItemGrid;
class TVorn_ScrollBar;

struct GhostState {
  std::string GhostName;  // at most 10 bytes
  int32_t MaxPoints = 0, Points = 0, Exp = 0;
  uint8_t Hunger = 0;  // 0..24
  uint16_t SpriteId = 0;
  WindowAnimation Anim;
  uint8_t Stage = 0;  // 0, 1, 2
  uint8_t SpecialSkill = 0;
};

class TB_DevilForm : public Twb_Form {
 public:
  static constexpr size_t kMaxNameBytes = 10;
  static constexpr int32_t kHungerBarWidth = 167;

  TB_DevilForm();

  // Creates and registers the window when there is none; does not show it.
  static void Open();
  // Frees the window, if any, and empties GhostForm.
  static void Drop();
  void Show();
  void RefillFood();

  void SetAge(uint16_t age);
  void SetPoints(int32_t points);
  void SetMaxPoints(int32_t points);
  void SetExp(int32_t exp);
  void SetHunger(uint8_t hunger);
  void SetSpecialSkill(uint8_t skill);
  void SetName(std::string_view name);

  void FeedAt(int32_t index);
  void AskName();
  void ConfirmDiscard();
  void NameEntered(bool ok, const std::string& text);
  void DiscardConfirmed(bool ok);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_Label* NameLabel = nullptr;
  Twb_Label* HungerCaption = nullptr;
  Twb_Label* StageLabel = nullptr;
  Twb_Label* AttackLabel = nullptr;
  Twb_Label* SkillLabel = nullptr;
  Twb_Label* PointsLabel = nullptr;
  Twb_Label* ExpLabel = nullptr;
  Twb_Button* DiscardButton = nullptr;
  Twb_Button* NameButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  TB_Image* HungerBar = nullptr;
  TVorn_ScrollBar* FoodScroll = nullptr;
  TB_ItemGrid* FoodGrid = nullptr;
  bool NotNamed = true;
  bool NameRequested = false;
  GhostState Ghost;

 private:
  void ShowPoints();
  void CountFoodLines();
};

inline FormGlobal<TB_DevilForm> GhostForm;

// The ghost item used from a bag or a quick-use slot (the item rules refuse it in battle): an
// unnamed ghost is asked its name, a named one shows with its food; false when the role's basic
// poison is too weak to keep one (the player is told).
bool UseGhostItem();
