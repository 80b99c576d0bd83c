// The apprentice's view of a master: his name, school, school features, self-introduction and
// the arts he teaches, beside the arts the apprentice can learn now. With a pending offer the
// accept and refuse buttons answer it; closing without an answer refuses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class TVorn_ScrollBar;

struct LearnableArt {
  std::string name;
  uint16_t level = 0;
};

class Tmev_WuGonTrainInfo : public Twb_Form {
 public:
  static constexpr size_t kLearnable = 31;

  Tmev_WuGonTrainInfo();

  // The master's name, school and introduction, focus and modality, and the arts the apprentice
  // can learn of the offered ones.
  void ShowOffer(const std::string& text);
  void SetOfferCount(int32_t count);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void Accept();
  void Refuse();
  void CloseForm();

  std::string FormatOfferRow(size_t record) const;
  std::string FormatLearnRow(size_t index) const;

  uint8_t LearnableCount = 0;
  TVorn_ScrollBar* LearnBar = nullptr;
  TVorn_ScrollBar* OfferBar = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* AcceptButton = nullptr;  // offer mode only
  Twb_Button* RefuseButton = nullptr;
  std::array<LearnableArt, kLearnable> Learnable{};
  std::string Introduction, MasterName, SchoolName;
  bool Answered = false;
  bool OfferMode = false;

 private:
  void Answer(uint8_t answer);
  void AddLearnable(const std::string& name, uint16_t level);
  int32_t Pictures[2] = {-1, -1};
};

inline FormGlobal<Tmev_WuGonTrainInfo> ApprenticeView;

// The view made and registered when absent.
Tmev_WuGonTrainInfo& OpenApprenticeView();
