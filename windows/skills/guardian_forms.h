// The guardian-deity windows: the deity window of the current guardian slot (its figure, name,
// level, six effects, experience and piety, and the offering, follow, possession and point
// buttons), the point window that spreads the free points over the six effects, and the two
// selection lists of the deities by piety and by level.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"

struct GuardianRecord;

class TTal_God_Angel : public Twb_Form {
 public:
  TTal_God_Angel();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  void Close();
  void Offer();
  void OfferFlowers();
  void Follow();
  void Unfollow();
  void Possess();
  void ReleasePossession();
  void OpenPoints();

  WindowAnimation Animation;
};

class TTal_God_Angel_Point : public Twb_Form {
 public:
  TTal_God_Angel_Point();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  void Close();
  // Effect 1..6.
  void AddPoint(int32_t effect);
  void RemovePoint(int32_t effect);
  void Confirm();

  std::array<int32_t, 6> Planned{};
  int32_t Available = 0;
};

inline FormGlobal<TTal_God_Angel> GodAngelForm;
inline FormGlobal<TTal_God_Angel_Point> GodAngelPointForm;

// The current guardian record (slot 1 or 2), null for none.
const GuardianRecord* CurrentGuardianRecord();
// What the deity window shows for p points of effect 1..6: an integer or tenths of a percent.
std::string GuardianEffectText(int32_t effect, int32_t points);
// The width of the experience bar in pixels.
int32_t GuardianExperienceBar(int32_t experience);
// Item use of tablet 37186..37191: the slot of its deity becomes the current one and the window
// opens; an enshrined deity is refused with a notice. False when no slot holds the tablet's deity.
bool OpenGuardianWindow(uint16_t tablet);
// The two lists of items 37284 (piety) and 37338 (level) and their procedures.
void ShowGuardianPietyList();
void ShowGuardianLevelList();
void ChooseGuardianPiety(int32_t line);
void ChooseGuardianLevel(int32_t line);
