// Giving flowers: a flower item used from the bag opens the window, where the player writes a
// love message or picks one of the built-in phrases, then names the recipient by clicking his
// character on the map or typing his name. The flower goes out as request 128 and the message as
// a love chat line that the own message log shows too. The window is made once and stays hidden
// between uses; its close button frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/form_global.h"
#include "ui/mail_memo.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Label;
class Twb_Man;
class Twb_ScrollButton;

// The phrase list: four rows from First, drawn red, the hovered one green on a red box.
class Tvwo_ListBox : public Twb_ListBox {
 public:
  explicit Tvwo_ListBox(Twb_GrBasic* parent);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The shown row (0..3) whose click area holds the surface point; -1 when none does.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t First = 0;
  int32_t Chosen = -1;  // the phrase chosen last, -1 before any
};

class Tvwo_ListBoxForm : public Twb_PopForm {
 public:
  Tvwo_ListBoxForm();
  ~Tvwo_ListBoxForm() override;

  void Paint() override;
  void Fill();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  Tvwo_ListBox* List = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
};

class Tvwo_Memo : public TRusk_Memo {
 public:
  using TRusk_Memo::TRusk_Memo;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

class Tvwo_GiveFlowerForm : public Twb_Form {
 public:
  Tvwo_GiveFlowerForm();
  ~Tvwo_GiveFlowerForm() override;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void CloseWindow();
  void TogglePhrases();
  // A phrase of the list becomes the message.
  void TakePhrase(int32_t index);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void UpdateThumb();
  void PickOnMap();
  void TypeName();
  void NameEntered(uint8_t confirmed, const std::string& name);
  void TargetPicked();

  uint16_t FlowerItemId = 0;
  uint8_t PickMode = 0;  // 1 picked on the map, 2 typed
  std::string LoveText;
  uint8_t PhrasesShown = 0;
  int32_t LineCount = 0;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Label* HintLabel = nullptr;
  Twb_Button* ArrowButton = nullptr;
  Tvwo_Memo* Memo = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Button* PickButton = nullptr;
  Twb_Button* NameButton = nullptr;
  std::unique_ptr<Tvwo_ListBoxForm> PhraseList;

 private:
  void HideBoth();
  void Send(int32_t recipientId, const std::string& recipientName);
};

inline FormGlobal<Tvwo_GiveFlowerForm> GiveFlowerForm;

// The value as 4 little-endian bytes.
std::string PackInt32(int32_t value);
// The memo's lines, each trimmed of blanks and followed by one blank.
std::string JoinedMemoLines(const TMemoEditor& memo);
// The character under the mouse when a target pick ends on the map; nullptr for anything else.
const Twb_Man* PickedCharacter();
// The id of the known player of that name, letters compared without case; 0 when none.
int32_t KnownPlayerId(const std::string& name);
// The use of a flower item: the window, made and registered when absent, opened for the item.
void OpenFlowerWindow(uint16_t item);
