// The organisation's rank tree, Twb_ViewOrgRankForm: its name, three figures and the fifteen
// rank holders (one, two, four and eight by level) with their hints; it leads on to the rules or
// to changing a rank.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_FixedLabel;
class Twb_ModalButton;
class Twb_CloseButton;

// What the organisation windows tell their opener: a flag and a choice or a typed text.
using OrgFormResult = std::function<void(bool flag, const std::string& text)>;

struct OrgRankEntry {
  std::string name;  // padded for centring
  uint8_t level = 0;
  std::string hint;
};

// The rank entries after message 88's figures: [name length:1][name][level:1][hint length:1]
// [hint], at most fifteen; a cut entry ends the list (logged) and keeps the ones before it.
std::vector<OrgRankEntry> ReadRankEntries(std::string_view data);
// Blanks in front that centre the name in a 140-pixel slot of 8-pixel cells; an empty name
// stays empty.
std::string CentredRankName(std::string_view name);
// The left edge that centres a text of `bytes` in the 144-pixel label at 266.
int32_t CentredOrgNameLeft(size_t bytes);

class Twb_ViewOrgRankForm : public Twb_Form {
 public:
  static constexpr int32_t kSlots = 15;

  Twb_ViewOrgRankForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Message 88: made and registered with its figures when none is open (another one is
  // ignored), then shown with its entries.
  static void Open(uint16_t first, int64_t second, uint16_t third, std::string_view entries,
                   OrgFormResult continuation);
  void ShowRanks(std::string_view entries, OrgFormResult continuation);

  void ViewRules();
  void ChangeRank();
  void CloseClicked();

  Twb_FixedLabel* NameLabel = nullptr;
  Twb_FixedLabel* FirstLabel = nullptr;
  Twb_FixedLabel* SecondLabel = nullptr;
  // Slot 0 the third figure, slots 1..15 the ranks.
  std::array<Twb_FixedLabel*, kSlots + 1> Slots{};
  Twb_ModalButton* RulesButton = nullptr;
  Twb_ModalButton* ChangeButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  std::vector<OrgRankEntry> Entries;
  uint16_t FirstFigure = 0;
  int64_t SecondFigure = 0;
  uint16_t ThirdFigure = 0;
  // The own organisation holds one of the eight headquarters.
  bool Feeding = false;
  int32_t Background = -1;

 private:
  // The continuation told, then the window's modality off, unregistered and freed.
  void Leave(bool flag, const std::string& choice);
  void PlaceEntries();
  void DrawFeeding() const;

  OrgFormResult continuation_;
};

inline FormGlobal<Twb_ViewOrgRankForm> ViewOrgRankForm;

// The own organisation's name from the own man's player record; empty when unknown.
std::string OwnOrgName();
// The own rank among the fifteen of the own organisation's record; -1 when unknown.
int32_t OwnOrgRank();
