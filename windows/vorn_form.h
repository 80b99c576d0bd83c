// The shared selection list as the list builders fill it: its settings, lines and parallel
// lists, and which option procedure each pick, button and hover runs. The window that draws
// it and runs the procedures grows here from this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// The option procedures a list kind installs.
enum class ListOption : uint8_t {
  kNone,
  kCloseList,
  kTalkToLinePlayer,
  kTalkToLinePlayer2,
  kNameBoughtShip,
  kCloseShipEquipment,
  kAskExpelApprentice,
  kDrawOnlineMark,
  kTakeOneSchoolItem,
  kAskSchoolItemCount,
  kShowListItemInfo,
  kAskPardon,
  kAskExpelVote,
  kAcceptPenaltyList,
  kChooseGuardian,
  kShowKillNotices,
  kChooseMedicineBox,
  kTakeOneMedicine,
  kAskMedicineCount,
  kShowMedicineInfo,
  kChooseShipTrade,
  kChooseSchoolStock,
  kCloseWarning,
  kChooseMidwifeService,
  kAskBuyCount,
  kSendChildPurchase,
  kChooseChildWork,
  kChooseBattleAssist,
  kChooseFeeMonths,
  kChooseNursery,
  kTakeChildHome,
  kChooseResourcePlace,
  kChooseBagAction,
  kAskTopUpChoice,
  kChooseTimeQuery,
};

struct ListButton {
  int32_t left = 0, top = 0;
  bool visible = false;
  ListOption option = ListOption::kNone;
};

struct ListRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

class TVorn_Form {
 public:
  // Nothing while shown; otherwise the bounds, and every setting back to its blank state.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void ResetLayout();
  void ClearLines();
  void AddLine(const std::string& text);
  // Mode 1 short centred lines, 2 a scrolling list; nothing while shown.
  void ShowForm(uint8_t mode);
  void CloseList() { Shown = false; }
  void SetLineHeight(uint8_t height) { LineHeight = height; }
  // Only in mode 1.
  void SetTextTop(int16_t y);
  // Moves the up button by (dx, dy), the down button by dx and the lines by dy; nothing when
  // the up button would leave the window's left edge.
  void MoveScrollBar(int16_t dx, int16_t dy);

  bool Shown = false;
  uint8_t Mode = 0;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::string BackPictureName = "cwugon2";
  std::string Title;
  uint16_t TitleColor = 0x001F;
  bool LargeTitle = false;
  int32_t TitleLeft = 0, TitleTop = 30;
  std::string Subtitle;
  uint16_t SubtitleColor = 0;
  int32_t SubtitleLeft = 0, SubtitleTop = 65;
  std::string Note;
  uint16_t NoteColor = 0;
  int32_t NoteLeft = 0, NoteTop = 65;
  int32_t LineLeft = 0;
  uint16_t LineColor = 0x001F;
  int32_t LineHeight = 0;
  int32_t TextTop = 0;
  bool HoverHighlight = true;
  bool CloseOnChoose = true;
  bool CloseOnRightChoose = true;
  ListOption OnChoose = ListOption::kNone;
  ListOption OnRightChoose = ListOption::kNone;
  ListOption OnHover = ListOption::kNone;
  std::vector<std::string> Lines;
  std::vector<int32_t> Values;
  std::vector<std::string> Texts2;
  uint32_t Context = 0;
  int32_t Context2 = 0;
  // The two texts a top-up choice keeps: the card number and its password.
  std::array<std::string, 2> CardTexts;
  ListButton OkButton, CancelButton;
  ListButton CloseButton;
  // The scroll bar's up button (left, top) and down button (left), inside the window.
  ListRect ScrollBar;
  int32_t DownButtonLeft = 0;
};

inline Global<TVorn_Form> SelectionList;
