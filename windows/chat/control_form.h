// The control bar along the bottom of the game screen: the four vital gauges, the status icons
// with their hints, map name, position, game calendar and clock, the chat input line with its
// channel button, the shortcut rows and the mail bird; and the chat sending of that input line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/chat/chat_sender.h"
#include "windows/chat/event_counters.h"

class TB_Image;
class Twb_BirdButton;
class Twb_Button;
class Twb_DlgButton;
class Twb_Editor;
class Twb_ShortCutImage;
class Twb_TagButton;

class Twb_ControlForm : public Twb_Form {
 public:
  static constexpr int32_t kHistorySize = 20;
  static constexpr uint32_t kChatGapMs = 2000;

  Twb_ControlForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // ---- Layout ----
  void ToggleSideButton();
  void ToggleShortcutBar();
  // Second-log state 0 -> 1 -> 2 -> 0; the second log shows only in state 0.
  void CycleNoteForm2Size();
  // The log-window and bird buttons by the second log's top (its state 0) or at their rest.
  void PlaceSecondLogButtons();
  // Esc in the game: the three layout toggles, the second log alternating between states 0
  // and 1.
  void EscapeToggles();
  // The names of the role's set states, the info window's texts and the pregnancy; "无" when
  // there is none.
  std::string GetStateText() const;
  bool HasStateFlags() const;
  // The hint of status icon 0..6: food, water, money, states, morality, study points, combat.
  std::string IconHint(size_t icon) const;
  bool IsCountdownKind4Map() const;
  // The eight command shortcuts of the current command page.
  void SetCommandPage(int32_t page, const std::array<int16_t, 8>& commands);

  // ---- The shortcut rows (control_shortcuts.cpp) ----
  // Command pages 1..9: a step back or on shows the page's shortcuts; nothing past the ends.
  void PreviousTagPage();
  void NextTagPage();
  // The first free slot from the current page on (showing each full page's successor).
  void AddCommandShortcut(int32_t command);
  // A panel icon dropped on a shortcut: the slot shows its picture and number as they are
  // (loading the page later empties a number without an icon); the current page keeps it.
  void StoreCommandShortcut(Twb_TagButton& tag, int32_t command, int32_t picture);
  void TagButtonClicked(int32_t command);
  // A shortcut dragged onto nothing empties it, onto another shortcut swaps the two.
  void TagButtonDropped(Twb_TagButton& dragged, Twb_GrBasic* target);
  // Quick-use pages 1..50: the shown slots saved, the page changed, the page's slots loaded
  // and the cursor's selected slot dropped.
  void PreviousShortcutPage();
  void NextShortcutPage();
  void ToggleFirstShortcutPage();
  void ToggleLastShortcutPage();
  // A quick-use slot dragged onto nothing, another slot, a placed map object or an item.
  void ShortcutDropped(Twb_ShortCutImage& dragged, Twb_GrBasic* target);
  // Ctrl with PageUp, PageDown or an arrow key; false for another key.
  bool ShortcutKey(uint16_t key);

  // ---- Chat ----
  // The input line's Enter: checks, masking, the channel's request, the echo and the history.
  void SendChatLine();
  // The text with the forbidden words found in the upper-case copy cut out of it.
  static std::string MaskDirtyWords(const std::string& text, const std::string& upperText);
  void HistoryPrevious();
  void HistoryNext();
  void SelectChannel(int32_t channel);
  // As SelectChannel without the whisper-partner form; 7 and 8 become 0.
  void SetChannel(int32_t channel);
  void SetTalkTarget(int32_t playerId);
  void SetTalkTargetByName(bool confirmed, const std::string& name);
  void OpenChannelPop();
  int32_t Channel() const;

  // Children.
  Twb_Button* LayoutButton = nullptr;
  Twb_Button* ShortcutBarButton = nullptr;
  Twb_Button* LogWindowButton = nullptr;
  Twb_Button* BirdToggle = nullptr;
  Twb_Editor* Input = nullptr;
  Twb_Button* ChannelListButton = nullptr;
  Twb_Button* TagPageUp = nullptr;
  Twb_Button* TagPageDown = nullptr;
  Twb_Button* QuickPageBack = nullptr;
  Twb_Button* QuickPageForward = nullptr;
  Twb_DlgButton* ChannelButton = nullptr;
  std::array<Twb_TagButton*, 8> Tags{};
  std::array<Twb_ShortCutImage*, 8> QuickSlots{};
  Twb_BirdButton* Bird = nullptr;
  TB_Image* PagePicture = nullptr;

  // Bar state.
  uint8_t LayoutFlag = 0;        // 0 full, 1 compact
  uint8_t ShortcutRowsFlag = 0;  // 0 shown, 1 hidden
  uint8_t NoteForm2State = 0;
  // The pet's battle settings: non-zero reinforces in battle, acts on its own.
  uint8_t PetReinforce = 0;
  uint8_t PetActive = 0;
  bool CtrlHeld = false;
  std::string MapName;
  // The lottery period last asked for, and the item id of the teleport item in use.
  uint16_t LottoPeriod = 0;
  uint16_t TravelItem = 0;
  int32_t CommandPage = 1;
  int32_t QuickPage = 1;
  // The counters of the running event battle (event_counters.h), at the end of Paint; the
  // Christmas-tree counter follows the bird button.
  std::vector<CounterText> EventCounters() const;
  void DrawEventCounters();
  bool RemainingShown = false;
  // The 80 bytes the activity message stores for the bar; no reader is described yet.
  std::array<uint8_t, 80> DataBlock{};
  uint8_t RemainingKind = 0;  // 1..4
  uint16_t RemainingCount = 0;

  // Chat state.
  int32_t TalkPartner = 0;  // 0 none
  uint32_t LastSendTime = 0;
  std::array<std::string, kHistorySize> InputHistory;
  int32_t HistoryIndex = 0;
  ChatRepeatGuard WorldRepeat;

 private:
  void PaintGauges();
  void PaintTexts(int32_t rowsOffset);
  void PaintRemainingCount();
  void DrawHints(Twb_MenuHandler& handler);
  void DrawGaugeTexts(Twb_MenuHandler& handler);
  void ShowShortcutRows(bool shown);
  // The top of the clock and date: the second log's top in state 0, else the bar's.
  int32_t ClockTop() const;

  void StoreSentLine();

  std::array<int32_t, 4> fullBars_{}, compactBars_{};
  std::array<int32_t, 7> icons_{};
  int32_t background_ = -1, top_ = -1, frame_ = -1, compactFrame_ = -1, rowsTop_ = -1,
          rowsMiddle_ = -1, rowsBottom_ = -1, clock_ = -1, qiWounded_ = -1, qiChilled_ = -1;
};

inline Global<Twb_ControlForm> ControlForm;

// The pixels of a gauge strip of `width` shown for a value: none while the maximum is 0, all
// once the value reaches the maximum.
int32_t GaugeLength(int64_t value, int64_t maximum, int32_t width);
