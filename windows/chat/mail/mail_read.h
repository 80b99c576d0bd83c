// The two windows that show the letters the server keeps: the mail list, with read states,
// marks for deleting, reply and new-letter buttons; and the read window with one letter.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TRusk_ListBox;
class TRusk_Memo;
class Twb_Button;
class Twb_Label;
class Twb_ScrollButton;

class TRusk_ReadMailForm : public Twb_Form {
 public:
  TRusk_ReadMailForm();
  ~TRusk_ReadMailForm() override;

  void Paint() override;
  void ContentChanged() override;

  // Shows the first of the letters being read: sender filtered, title and text masked.
  void ShowLetter();
  void Reply();
  void CloseWindow();

  // The first and last character of a sender's name: a blank or zero byte becomes a line
  // feed, a marked two-byte character "》".
  static std::string FilterSenderName(const std::string& name);
  // Kind 1 tests a single byte, kind 2 a two-byte code.
  static bool IsMarkedChar(int32_t kind, uint8_t lead, uint8_t trail);

  Twb_Label* SenderLabel = nullptr;
  Twb_Label* TitleLabel = nullptr;
  TRusk_Memo* Text = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Button* ReplyButton = nullptr;
  Twb_Button* CloseButton = nullptr;

 private:
  int32_t stamp_ = -1;
};

class TRusk_ListMailForm : public Twb_Form {
 public:
  static constexpr int32_t kRows = 8;

  TRusk_ListMailForm();
  ~TRusk_ListMailForm() override;

  void Paint() override;

  // The list from the listed letters; the bird's system flag is set, then cleared by any
  // unread letter.
  void Fill();
  void DeleteMarked();
  void ReplySelected();
  void WriteNew();
  void CloseWindow();

  TRusk_ListBox* List = nullptr;
  Twb_Label* CountLabel = nullptr;
  Twb_Label* UnreadLabel = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t UnreadCount = 0;
};

inline FormGlobal<TRusk_ReadMailForm> ReadMailForm;
inline FormGlobal<TRusk_ListMailForm> ListMailForm;
