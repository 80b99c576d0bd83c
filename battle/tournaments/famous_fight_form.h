// The famous-family battle window (Ttal_FamousFight): three camps of eight places, the
// battlefield scene, the countdown to the start, and the opener's or the joiner's buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/short_string.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

struct FamousFightPlace {
  int32_t id = 0;  // 0: a free place
  ShortString<30> name;
};

// A member already present when a joiner's window opens.
struct FamousFightMember {
  int32_t id = 0;
  uint8_t camp = 0;
};

class Ttal_FamousFight : public Twb_Form {
 public:
  static constexpr int32_t kCamps = 3, kPlaces = 8;
  static constexpr int32_t kSceneIds[2] = {1750, 1751};

  Ttal_FamousFight();

  void Paint() override;
  // Paints, keeps the window focused and modal, then claims the mouse inside its 500 x 400
  // bounds and draws the buttons.
  void Draw(Twb_MenuHandler& handler) override;

  void ShowModal();
  void JoinCamp();
  // The leader asks for scene 1 or 2; the window changes when the server confirms.
  void ChooseScene(uint8_t scene);
  void StartBattle();
  // The leader cancels the battle, a joiner with a camp leaves it; the window closes.
  void LeaveOrCancel();

  bool IsLeader() const;
  // Puts the man in the first free place of the camp (1..3) with the name the character
  // manager knows; none when the camp is out of range or full.
  std::optional<FamousFightPlace> AddMember(int32_t id, uint8_t camp);
  // Frees the first place of each camp that holds the man; the places freed, camp by camp.
  std::vector<FamousFightPlace> RemoveMember(int32_t id);
  // Once the own man joined a camp only that camp's button stays; the join button goes too.
  void KeepOnlyCampButton(uint8_t camp);

  FamousFightPlace& Place(int32_t camp, int32_t place) {
    return Camps[size_t(camp - 1)][size_t(place - 1)];
  }

  uint8_t Camp = 0;      // the chosen camp, 0 for none
  int32_t LeaderId = 0;  // the opener's man id; 0 in a joiner's window
  uint8_t Battlefield = 0;
  uint8_t Scene = 1;  // 1 scene 1750, 2 scene 1751
  int32_t SecondsLeft = 0;
  uint32_t DecrementTick = 0;
  uint32_t BlinkTick = 0;
  std::array<std::array<FamousFightPlace, kPlaces>, kCamps> Camps{};

  Twb_Button* CampMarker = nullptr;
  Twb_Button* CloseButton = nullptr;
  Twb_Button* JoinButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* StartButton = nullptr;
  std::array<Twb_Button*, 2> SceneButtons{};
  std::array<Twb_Button*, kCamps> CampButtons{};

 private:
  // Step 1 of the painting: the buttons the role does not use go.
  void HideButtonsByRole();
  void PaintCamps();
  void PaintCountdown();
  void PaintScene();
};

inline FormGlobal<Ttal_FamousFight> FamousFight;

// The activity message's openers, each only while no battle window exists (true when it made
// one): the opener's window, led by the own man; a joiner's, with the members already present.
// Both count the seconds down from now and show the window modal.
bool OpenFamousFightAsLeader(uint8_t battlefield, int32_t seconds);
bool OpenFamousFightAsJoiner(uint8_t battlefield, int32_t seconds,
                             const std::vector<FamousFightMember>& members);
// The server confirmed the leader's scene (1 or 2).
void SetFamousFightScene(uint8_t scene);
// The window's chosen camp (0 without a window) and its camp buttons.
int32_t FamousFightChosenCamp(std::array<Twb_GrBasic*, 3>& buttons);
void CloseFamousFight();
