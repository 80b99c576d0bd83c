// The battle screen's menu holder and its talk panel: a dialogue with four answer lines that
// one NPC on one map opens. While the panel is open it takes the mouse from the windows and the
// scene (the manager's ModalFlags and the holder's Open flag are set).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "battle/stage/battle_widgets.h"
#include "platform/rect.h"

class TLUMEK_Menu;

class TTalk {
 public:
  explicit TTalk(TLUMEK_Menu& holder);

  // Opens only for NPC 46004 on map 2000.
  void Open(uint16_t npcNumber);
  // Any answer closes the panel 150 ms later; nothing is sent.
  void MouseDown();
  void MouseMove() { Options.Hover(); }
  void StartClose();
  void Close();
  // The panel, its text, answers, NPC name and picture; then the close check.
  void Draw();

  bool Shown = false;
  uint16_t NpcNumber = 0;
  Rect PanelRect{};
  int32_t Background = -1;
  int32_t X = 100, Y = 100;
  std::string Text;
  int32_t Width = 593, Height = 377;
  bool Closing = false;
  int64_t CloseStart = 0;  // local time in ms
  TLUMEK_ListBox Options;

 private:
  void DrawNpc() const;

  TLUMEK_Menu& holder_;
};

class TLUMEK_Menu {
 public:
  TLUMEK_Menu() : Talk(std::make_unique<TTalk>(*this)) {}

  void MouseDown() { Talk->MouseDown(); }
  void MouseMove() { Talk->MouseMove(); }
  // Every frame, after the battle screen.
  void Draw() { Talk->Draw(); }

  bool Open = false;
  std::unique_ptr<TTalk> Talk;
};

// Made when the drawing surface is initialised.
inline Global<TLUMEK_Menu> BattleMenu;
