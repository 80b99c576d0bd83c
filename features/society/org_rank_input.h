// The organisation's member input, Twb_OrgRankForm: a member's name and, in mode 1, the title
// granted to him or, in mode 2, the rank (2..5) given to him, picked from the rank pop-up
// Twb_RankPop. Its continuation gets the length of the name, "@#@", the name and the second
// field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/society/org_rank_tree.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_Editor;

class Twb_RankPop : public Twb_PopForm {
 public:
  Twb_RankPop();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t Chosen = 5;
  // The chosen rank's digit.
  std::function<void(const std::string&)> OnPick;
  int32_t Background = -1;
};

class Twb_OrgRankForm : public Twb_Form {
 public:
  static constexpr uint8_t kTitleMode = 1, kRankMode = 2;

  Twb_OrgRankForm();
  ~Twb_OrgRankForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // A fresh window (one still open goes), registered, laid out for the mode and asking.
  static void Open(uint8_t mode, OrgFormResult continuation);
  void SetMode(uint8_t mode);
  void AskNames(OrgFormResult continuation);
  void Confirm();
  void Cancel();
  // The trimmed name's length in bytes, "@#@", the trimmed name and the trimmed second field.
  std::string ResultText() const;

  Twb_Button* DropButton = nullptr;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  Twb_Editor* NameEditor = nullptr;
  Twb_Editor* SecondEditor = nullptr;
  uint8_t Mode = 0;
  std::unique_ptr<Twb_RankPop> Pop;
  int32_t Background = -1;

 private:
  void Leave(bool ok, const std::string& text);
  OrgFormResult continuation_;
};

inline FormGlobal<Twb_OrgRankForm> OrgRankForm;
