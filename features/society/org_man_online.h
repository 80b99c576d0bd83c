// The organisation's members online, nine to a page, with name, rank and title. A click on a
// member the client knows (not the own man) makes him the whisper partner and closes the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"

class Twb_Button;
class Twb_CloseButton;

class Twb_OrgManOnLine : public Twb_Form {
 public:
  static constexpr int32_t kPageLines = 9;

  Twb_OrgManOnLine();
  ~Twb_OrgManOnLine() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Repeated [name length:1][name][rank:1][title length:1][title]; a cut last record is
  // dropped (and logged).
  void ShowMembers(const std::string& payload);
  void PreviousPage();
  void NextPage();
  void Close();
  int32_t MemberCount() const { return int32_t(Names.size()); }

  std::vector<std::string> Names, Ranks, Titles;
  int16_t FirstLine = 0, LastLine = -1;
  int16_t PageCount = 0, Page = 0;
  Twb_Button* PreviousButton = nullptr;
  Twb_Button* NextButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;

 private:
  void ShowLines();
  void DrawLine(int32_t j, uint16_t font, uint16_t back) const;
  // Whether the mouse point lies on shown line j (1..9).
  bool OnLine(int32_t j, int32_t x, int32_t y) const;
};

inline FormGlobal<Twb_OrgManOnLine> OrgManOnLine;

// Message 92's window: made, registered and filled unless one is already open.
void ShowOrgMembersOnline(const std::string& payload);
