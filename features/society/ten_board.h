// The top-ten list the server sends for a ranking: a title, ten names, each name's value as its
// hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Label;

class TVorn_TenBoard : public Twb_Form {
 public:
  static constexpr int32_t kRows = 10;

  explicit TVorn_TenBoard(uint8_t listCode);

  // The title of a list code; empty for a code without one.
  static std::string TitleOf(uint8_t listCode);
  static bool KnownList(uint8_t listCode) { return !TitleOf(listCode).empty(); }

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowModal();
  void Close();

  std::string Title;
  std::array<TVorn_Label*, kRows> Labels{};
  std::array<std::string, kRows> Names;
  std::array<int64_t, kRows> Values{};
};

inline FormGlobal<TVorn_TenBoard> TenBoard;
