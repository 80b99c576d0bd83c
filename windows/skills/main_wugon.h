// The martial-art creation wizard, one window in four modes: the kind of art (1), its weapon
// category (2), then after the self-challenge the reference art and name of a general art (3)
// or of a combined art made with a partner (4). Each step closes the window and opens the next;
// the last hands over to the light builder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/creation_rules.h"

class Twb_Button;
class Twb_Editor;
class TVorn_WugonPop;

class TVorn_MainWugon : public Twb_Form {
 public:
  static constexpr uint8_t kChooseKind = 1, kChooseCategory = 2, kGeneral = 3, kCombined = 4;
  static constexpr uint8_t kInviting = 1, kInvited = 2;
  static constexpr uint8_t kGeneralArt = 1, kCombinedArt = 2;

  // Mode 2: the argument is the kind tag; mode 3: the category; mode 4: the partner role.
  TVorn_MainWugon(uint8_t mode, int32_t argument);
  ~TVorn_MainWugon() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Mode 4 takes the two partners' ids and looks their names up; then focus and modality.
  void ShowModal(std::string_view payload = {});
  // Hidden and not modal while a question, a pick or a preview runs; still registered.
  void Hide();
  void ChooseEntry(int32_t index);
  void OpenDropDown();
  void OKClicked();
  void CreateClicked();
  void SelfChallengeWon();
  void InviteAnswered(bool confirmed);
  void PartnerPicked();
  void ReferenceConfirmed(bool confirmed);
  // The partner's reference art and, from the inviting partner, the combined art's name.
  void SetPartnerChoice(uint16_t reference, const std::string& name);
  // Sends the cancel while a creation of mode 3, or of mode 4 as the inviting partner, had not
  // moved on to the builder; then the window goes.
  void CloseForm();

  // The question of step 6: invite a partner, answered by InviteAnswered while this window is
  // the open one.
  void AskInvitation();
  bool Inviting() const { return mode == kCombined && partnerRole == kInviting; }

  uint8_t mode;
  uint8_t category = 0;
  uint8_t kindTag = 0;
  uint8_t partnerRole = 0;
  Twb_Editor* nameEditor = nullptr;
  std::unique_ptr<TVorn_WugonPop> dropDown;
  std::vector<ReferenceArt> references;
  std::string chosenText;
  uint8_t chosenValue = 0;
  uint16_t referenceId = 0, referenceLevel = 0;
  std::string invitingName, invitedName;
  int32_t invitingId = 0, invitedId = 0;
  bool confirmed = false;
  uint16_t partnerReferenceId = 0;
  std::string partnerReferenceName;
  std::string combinedName;
  bool finished = false;
  // Tells a late answer of a question or pick from the window that asked it.
  uint32_t serial = 0;

 private:
  void CreateControls();
  // The drop-down taken from the window manager (closed first when it is open).
  void ReleaseDropDown();
  void FillReferences(uint8_t code);
  // The typed name after normalising, or empty when the editor is missing.
  std::string NormalisedName();
  void FocusEditor();
  // Hands the finished choice to the light builder and closes.
  void StartBuilder(uint8_t kind, uint8_t code, uint16_t partnerReference);
};

inline FormGlobal<TVorn_MainWugon> CreationWindow;

// Creates the window of the mode into the global (closing an open one first), registers it and
// shows it modally.
void OpenCreationWindow(uint8_t mode, int32_t argument);
// The action runs when the window that asked is still the open one; a late answer is dropped.
bool CreationWindowIs(uint32_t serial);
