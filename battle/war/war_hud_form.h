// The war HUD of battle kind 19: the bottom bar with the viewed hero, its skills and items, and
// the minimap in the top right corner. One exists at a time, made together with the WarHud
// state and freed with it; every frame it also arms the own fighter's attack or skill command.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/war/war_hud_picture_names.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

struct WarHudState;
struct DotaHero;
struct DotaHeroKind;

class Ttal_Warkind_19_Form : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 0, kTop = 444, kWidth = 800, kHeight = 156;

  Ttal_Warkind_19_Form();

  void Paint() override;
  // Paints, draws the children, then the hover hints.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Pic(WarHudPic pic) const { return Pictures[size_t(kWarHudInterface + int32_t(pic))]; }
  // The picture of a skill by its family numbering on the own map; -1 outside the family.
  int32_t SkillPicture(int32_t number) const;
  // The item-effect icon "Dthing" + number (1..77); -1 outside.
  int32_t ItemEffectPicture(int32_t number) const;

  // The indexes looked up at creation, in the order of WarHudPictureNames().
  std::vector<int32_t> Pictures;

 private:
  void PaintMinimap(const WarHudState& hud, int32_t map) const;
  void PaintHero(const WarHudState& hud, const DotaHero& hero) const;
  void PaintItems(const DotaHero& hero) const;
  void PaintSkillBar(const WarHudState& hud, const DotaHero& hero, int32_t map) const;
  void DrawHints(WarHudState& hud);
};

inline FormGlobal<Ttal_Warkind_19_Form> WarHudForm;

// Makes the HUD and its state when absent (registered with the window manager), and shows it.
void ShowWarHud();
// Unregisters and frees the HUD with its state; nothing without one.
void FreeWarHud();
// Step 12 of a frame: the own fighter's command armed by the click mode.
void ArmWarCommand(WarHudState& hud);
// The hero's kind from the war tables, none for a kind outside 1..51.
const DotaHeroKind* WarHeroKindOf(const DotaHero& hero);
// The item pop-up of the viewed hero's item place 1..6; nothing without a viewed hero or while
// it is open for that place already.
void ShowWarItemInfo(int32_t place);
