// The authorised names of a house or of a piece of its furniture: a modal list of the names and
// a line telling whether the own organisation is authorised. The server's lists fill it; it only
// shows, and it lives until its close button frees it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class Tmev_PermitFriListForm final : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kRows = 12;

  Tmev_PermitFriListForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void CloseClicked() override { Close(); }

  // The flag set (never cleared) and the names appended in message order.
  void Fill(bool organisationAuthorised, const std::vector<std::string>& names);
  // The names counted and the shown lines set; the window focused and modal.
  void ShowList();
  void Close();
  // The line under the title: whether the own organisation is authorised.
  const char* OrganisationLine() const;

  int32_t ShownLines = 0;
  bool OrganisationAuthorised = false;
  std::vector<std::string> Names;

 private:
  int32_t track_ = -1;
};

inline FormGlobal<Tmev_PermitFriListForm> PermitFriListForm;

// A list message: the window made and registered when absent, filled, shown when `show`.
void FillPermitFriList(bool organisationAuthorised, const std::vector<std::string>& names,
                       bool show);
