// The shared window that asks for one name (a player's or an organisation's) and offers a
// drop-down list to pick it from: the friends of the per-role friend file, marked when in view,
// or every organisation the client knows. Made once by the widget kit's set-up; each question
// hands its answer to the asker's continuation: (1, text) on OK, (0, empty) on cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_Editor;
class Tvwo_AirLightList;

using TFlagTextEvent = std::function<void(uint8_t flag, const std::string& text)>;

// What the drop-down offers.
enum class NameListMode : uint8_t { kFriends = 0, kNone = 1, kOrganisations = 2 };

class Tvwo_TextInputForm : public Twb_Form {
 public:
  Tvwo_TextInputForm();
  ~Tvwo_TextInputForm() override;

  void Paint() override;

  // Clears the editor, focuses it and makes the window modal with the prompt and list.
  void AskText(const std::string& prompt, NameListMode mode, TFlagTextEvent continuation);
  void Ok();
  void Cancel();
  // Opens the drop-down list, or closes it when it is open.
  void DropDown();
  // A line chosen in the drop-down list goes into the editor.
  void TakeListLine(const std::string& line);

  int32_t PromptLineBytes = 20;
  uint16_t PromptColor = 0x0841, PromptBackColor = 0;
  std::string Prompt;
  int32_t PromptLeft = 18;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  TFlagTextEvent Continuation;
  Twb_Button* DropDownButton = nullptr;
  std::unique_ptr<Tvwo_AirLightList> List;
  bool ListOpen = false;
  NameListMode ListMode = NameListMode::kNone;
  Twb_Editor* Editor = nullptr;
  // The unconverted line last chosen from the list, while the text setting converts it.
  std::string ListText;

 private:
  void FillFriends();
  void FillOrganisations();
  void HideListLater();
};

inline Global<Tvwo_TextInputForm> FriendInputForm;

// The command panel's merge: the other organisation's name, refused when it is the own one.
void ConfirmMergeOrg(uint8_t flag, const std::string& name);
// Asks the merge with the organisation list, when the window exists.
void AskOrgMerge();
