// TVorn_KidsMenu: the twelve commands a click on the own child on the map offers. Each opens a
// kind of the child window, one of the shared lists, asks for a name, sends a request or starts
// a target pick; every command closes the menu. At most one exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_ChildMan;
class Twb_CloseButton;

// The commands in menu order, 1..12 at 0..11; the child window's pages carry them as titles.
inline constexpr std::array<const char*, 12> kChildCommandNames = {
    "小孩状况", "装备物品", "贩卖物品", "练习技能", "放置物品", "更改名字",
    "技能列表", "购买物品", "战斗辅助", "保留资源", "取出物品", "更换保姆"};

class TVorn_KidsMenu : public Twb_Form {
 public:
  static constexpr int32_t kCommands = 12;

  TVorn_KidsMenu();
  ~TVorn_KidsMenu() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void CloseMenu();
  // The command whose button holds the surface point, 1..12; 0 for none.
  int32_t CommandAt(int32_t x, int32_t y) const;
  void RunCommand(int32_t command);

  std::vector<std::string> Labels;
  Twb_CloseButton* CloseButton = nullptr;
  int32_t FramePicture = -1, TitlePicture = -1, ButtonPicture = -1;

 private:
  // The refusal that the child's ride or work sets on a command, or nullptr.
  const char* Refusal(int32_t command) const;
  void AskNewName();
  void DrawButton(int32_t command, bool over) const;
};

inline FormGlobal<TVorn_KidsMenu> KidsMenu;

// A press on a child on the map: the own child's menu, when no menu and no modal window is open.
void ClickChild(const TVorn_ChildMan& child);
// The nanny pick's click: the spouse, near enough, becomes the child's nanny.
void PickNanny();
