// The first rows of page 1 of both character sheets: satiety, thirst, money, the seven base
// attributes and fame.
#pragma once

#include <vector>

class Twb_Form;
class Twb_FixedLabel;

class SheetAttributeRows {
 public:
  // Adds the captions and values to the page's group, hidden.
  void Create(Twb_Form& sheet, std::vector<Twb_FixedLabel*>& group);
  // Without a role nothing changes.
  void Refresh();

 private:
  std::vector<Twb_FixedLabel*> values_;
};
