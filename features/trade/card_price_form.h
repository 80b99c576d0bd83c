// The price form of the card market (Ttal_InputPriceForm): the card's number and password and
// the price asked, money and optionally pieces of a tradable item, checked field by field
// before the offer goes out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;

class Ttal_InputPriceForm : public Twb_Form {
 public:
  enum Field { kNumber, kPassword, kItemName, kCount, kMoney, kFields };

  Ttal_InputPriceForm();

  void CloseForm();
  // Focuses field 0..4 and makes the form modal; any other value only makes it modal.
  void FocusField(int32_t field);
  static bool IsDigits(std::string_view text);
  // The item named in field 2 exists and may be traded; else its notice.
  bool CheckItemName();
  void SubmitOffer();
  // The privileged role's test aid: the last offer sent again as it was; nothing before the first
  // offer or once the privilege is gone.
  void ResendLastOffer();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::string Text(Field field) const;

  std::array<Twb_Editor*, kFields> Editors{};
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* ResendButton = nullptr;  // only on a form made while the role is privileged

 private:
  void Refuse(Field field);
  void Clear(Field field);

  int32_t background_ = -1;
};

inline FormGlobal<Ttal_InputPriceForm> CardPriceForm;
// The last offer request sent while the role was privileged, empty before the first. Kept beside
// the form, which each offer it sends frees.
inline Global<std::string> LastCardOffer;

// The card number of 2 to 10 bytes as it is sent: its first two characters followed by the
// rest read as a number in eight digits ("AB123" gives "AB00000123"); empty when the rest is no
// number or the number has another length.
std::string CardNumberText(std::string_view number);
