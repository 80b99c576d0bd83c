// Page 0 of both character sheets: sex, birthday and nickname, then jing, qi, shen, inner force
// and the carried weight, each against its maximum.
#pragma once

#include <vector>

class Twb_Form;
class Twb_FixedLabel;

class SheetVitalsPage {
 public:
  // Makes the captions and values as children of the sheet, hidden.
  void Create(Twb_Form& sheet);
  // Fills the values from the own role and the own man; the carried weight is computed and
  // kept in the role as its load (attribute 50). Without a role nothing changes.
  void Refresh();
  void Show(bool visible);

 private:
  std::vector<Twb_FixedLabel*> group_;
  Twb_FixedLabel* sex_ = nullptr;
  Twb_FixedLabel* birthday_ = nullptr;
  Twb_FixedLabel* nickname_ = nullptr;
  std::vector<Twb_FixedLabel*> vitals_;  // jing, qi, shen, inner force, weight
};
