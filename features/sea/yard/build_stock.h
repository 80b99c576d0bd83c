// The hold strip along the bottom of the shipyard screen: the stock row's paging and place
// arrows, the scroll arrows of the ship's two small-slot rows, the finish button, the discard
// box, the builders' time bars and names, the hover frames and part tooltips, and a chat line
// with its channel controls standing in for the hidden control bar. It keeps no model: what it
// shows and changes lives in the shipyard screen (BuildShip), which creates and closes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"
#include "ui/kit_records.h"
#include "ui/wb_menu.h"

class TVorn_BuildShip;
class TVorn_ChannelPop;
class TVorn_DlgButton;
class TVorn_TimeBar;
class Twb_Button;
class Twb_Editor;

class TVorn_BuildStock final : public Twb_Form {
 public:
  static constexpr int32_t kBuilderSlots = 4;

  // Create: the strip at (0, 480), 800 by 120, its children, the pop-up registered.
  TVorn_BuildStock();
  ~TVorn_BuildStock() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Presses no child took go to the shipyard screen.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FocusChat();
  // The stock arrows; the arrow keys Left, Right, Up and Down call them too.
  void PrevPage();
  void NextPage();
  void PrevPlace();
  void NextPlace();
  // The small-slot rows' arrows.
  void UpperBack();
  void UpperOn();
  void LowerBack();
  void LowerOn();
  // A row's first shown slot, its range, how many it shows, its two arrows and its refresh.
  struct StockRow {
    int32_t TVorn_BuildShip::*first;
    int32_t firstSlot, lastFirst, shown;
    Twb_Button* TVorn_BuildStock::*back;
    Twb_Button* TVorn_BuildStock::*on;
    void (TVorn_BuildShip::*refresh)(int32_t);
  };
  static const StockRow kStockUpperRow, kStockLowerRow;
  // One step back or on: an arrow at the end of the row's range hides itself instead.
  void StepRow(const StockRow& row, bool on);
  // The finish button: the captain asks the server to finish the ship.
  void Finish();

  // Channel 0..8 on the drop-down button and the control bar's button, the chat line focused;
  // SelectChannel opens the whisper-partner form for channel 1 as well.
  void SetChannel(int32_t channel);
  void SelectChannel(int32_t channel);
  // From the whisper-partner form: a known player becomes the control bar's whisper target.
  void SetWhisperTarget(const std::string& name);

  // A builder's time bar in its place (slot 1..4), filling in 120 s; freed again (also when the
  // screen takes the builder out).
  void StartBuilderBar(int32_t slot);
  void FreeBuilderBar(int32_t slot);

  // The part-making window opens over the screen: the drop-down button, the chat line and the
  // two right-hand row arrows hide; shown again when it closes (the lower-row arrow stays hidden
  // on a type-1 ship).
  void HideForPartMaking();
  void ShowAfterPartMaking();
  // The four controls above: drop-down button, chat line, upper and lower right arrows.
  std::array<Twb_GrBasic*, 4> PartMakingControls() const;

  // The bars advanced and drawn; a filled bar reports and, unless its own non-captain builder
  // waits for the server, goes.
  void PaintBuilderBars();
  // Over the screen: the hover frame with the part name or tooltip, and the arrows' key hints.
  void DrawHoverHelp(int32_t x, int32_t y) const;
  void DrawKeyHints(int32_t x, int32_t y) const;

  // Frees the time bars and the pop-up, ends the modality, leaves the window manager and
  // empties the global; the window itself is freed after the running call.
  void Close();

  // Children, in order.
  Twb_Button* FinishButton = nullptr;
  Twb_Editor* ChatLine = nullptr;
  int32_t ChatFramePicture = -1;
  int32_t DiscardPicture = -1;
  int32_t HoverPicture = -1;
  int32_t SelectionPicture = -1;
  Twb_Button* ChannelButton = nullptr;
  TVorn_DlgButton* ChannelDropDown = nullptr;
  std::unique_ptr<TVorn_ChannelPop> ChannelPop;
  Twb_Button* PageLeft = nullptr;
  Twb_Button* PageRight = nullptr;
  Twb_Button* UpperLeft = nullptr;
  Twb_Button* UpperRight = nullptr;
  Twb_Button* LowerLeft = nullptr;
  Twb_Button* LowerRight = nullptr;
  Twb_Button* PlaceUp = nullptr;
  Twb_Button* PlaceDown = nullptr;
  // Builder slots 1..4 at index 0..3: none until a builder joins.
  std::array<std::unique_ptr<TVorn_TimeBar>, kBuilderSlots> TimeBars;
  std::array<Rect, kBuilderSlots> TimeBarPlaces{};
  // A filled bar has sent its report: one request per fill.
  std::array<bool, kBuilderSlots> FillReported{};
  // The place number, in its hold page, of the part the selected stock column shows.
  uint8_t ShownPlace = 1;
};

inline FormGlobal<TVorn_BuildStock> BuildStock;

// Made, registered and focused on its chat line (the shipyard screen entering).
TVorn_BuildStock& OpenBuildStock();

// The arrow keys of scene mode 5: Left, Right, Up and Down page and step the stock row while
// the strip exists; false for another input.
bool ForwardToShipHold(const KitInput& input);
