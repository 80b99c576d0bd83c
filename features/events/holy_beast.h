// The holy beast of a zone: its window (Ttal_NewHoly) with names, level, experience bar and
// animated figure; the feeding window (Ttal_HolyGrowItem) listing the feed items that suit the
// beast; and the leader's money-feeding prompt (TInputEditForm).
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"
#include "world/scene/stage_tables.h"

class Twb_Button;
class Twb_Editor;

class Ttal_NewHoly : public Twb_Form {
 public:
  // The slot and a copy of its record are taken from the own man's zone map.
  Ttal_NewHoly();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  void DrawContents();
  void Close();
  // The experience bar's length in pixels (level 5 keeps the experience at 375000).
  int32_t BarLength();

  int32_t Slot = 0;
  HolyBeastRecord Beast;
  WindowAnimation Frame;
  uint16_t FrameInterval = 100;
};

inline FormGlobal<Ttal_NewHoly> NewHoly;

class Ttal_HolyGrowItem : public Twb_Form {
 public:
  Ttal_HolyGrowItem();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void FillGrid();
  // The item suits the beast of the zone's slot.
  static bool IsFeedItem(uint16_t id);
  int32_t CountInBag(uint16_t id, uint16_t value) const;
  void AskFeedCount(uint16_t id, uint16_t value);
  void SendFeed(bool ok, int32_t count);
  void Close();

  TVorn_Grid* Grid = nullptr;
  uint16_t FeedItemId = 0;
  int32_t FeedMax = -1;
  bool Asking = false;
};

inline FormGlobal<Ttal_HolyGrowItem> HolyGrowItem;

// The sea headquarters' feeding reward window takes the same prompt with its own confirmation.
class TInputEditForm : public Twb_Form {
 public:
  TInputEditForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void FocusEditor();
  virtual void Confirm();
  virtual void Close();

  Twb_Editor* Editor = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<TInputEditForm> HolyFeedPrompt;

// The beast window for the zone's slot: [155][33] asks for its values, then the window opens
// unless it is; a slot whose beast is not upgraded says so.
void OpenNewHoly();
// The money-feeding prompt made, registered and focused unless it is open.
void OpenHolyFeedPrompt();
