// The window that asks for one line of text with a drop-down list of likely answers beside the
// field (organisation names, friends, players nearby, earlier item searches, places, authorised
// names). Confirming hands the text (or a number) to the caller's procedure after the window
// has closed, so the procedure may open the next window at once. One exists at a time, in
// ListTextInputForm; callers refuse to open a second while it is set. Also the digits-only editor
// that keeps its value as a number.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_edit.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_ScrollButton;
class TVorn_TextInputForm;

// Eight entries visible, scrolled by its own small bar.
class TVorn_TextInputPop : public Twb_PopForm {
 public:
  explicit TVorn_TextInputPop(TVorn_TextInputForm& owner);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  PopupKind RoutingKind() const override { return PopupKind::kListText; }
  std::array<Twb_GrBasic*, 3> ScrollButtons() const override;

  void SetItemCount(int32_t n);
  void ScrollUp();
  void ScrollDown();
  void TrackThumb();
  void PlaceThumb();

  int32_t EntryCount = 0;
  int32_t FirstRow = 0;
  int32_t ShownRows = 0;
  int32_t Offset = 0;  // the first entry shown
  int32_t TrackPicture = -1;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 protected:
  // A list of another owner, which draws and picks its own entries: the width and the left of
  // the up and down buttons (the thumb runs 3 pixels further right).
  TVorn_TextInputPop(TVorn_TextInputForm* owner, int32_t width, int32_t scrollLeft);

 private:
  // The entry of a shown row when it exists; -1 otherwise.
  int32_t EntryOfRow(int32_t row) const;
  bool InRow(int32_t row, int32_t x, int32_t y) const;

  TVorn_TextInputForm* owner_ = nullptr;
};

using TOkNumberEvent = std::function<void(uint8_t ok, int32_t number)>;
using TOkTextEvent = std::function<void(uint8_t ok, const std::string& text)>;

class TVorn_TextInputForm : public Twb_Form {
 public:
  // 0 free text, 1 organisations, 2 friends, 3 players nearby, 4 earlier item searches,
  // 5 places, 6 authorised names.
  explicit TVorn_TextInputForm(uint8_t mode);
  ~TVorn_TextInputForm() override;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void DismissModal() override { Cancel(); }

  void AskText(const std::string& prompt, TOkTextEvent procedure);
  void Confirm();
  void Cancel();
  // Once only: the pop-up and the window go back to the manager, which frees them.
  void CloseWindow();
  void OpenList();
  void SelectEntry(int32_t index);
  void FillList();

  int32_t PromptWidth = 20;
  std::string Prompt;
  int32_t PromptX = 18, PromptY = 24;
  uint16_t PromptColor = 0x0841;
  uint16_t PromptBackColor = 0;
  Twb_Button* ListButton = nullptr;
  int32_t FieldPicture = -1;
  TOkNumberEvent OnNumber;
  TOkTextEvent OnText;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  Twb_Editor* Editor = nullptr;
  std::unique_ptr<TVorn_TextInputPop> Pop;
  uint8_t ListMode = 0;
  uint8_t PlaceCategory = 0;
  std::vector<std::string> Entries;

 private:
  bool closed_ = false;
};

inline FormGlobal<TVorn_TextInputForm> ListTextInputForm;

// Takes digits only and keeps them as NumberValue.
class TVorn_Editor : public Twb_Editor {
 public:
  using Twb_Editor::Twb_Editor;

  void CharInput(uint16_t code) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Hands the sea-supply window's edit over to this editor, committing the one it left.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t NumberValue = 0;

 private:
  void UpdateNumber();
};
