// The role-creation window of stage 2: a birthplace picked on a full-screen map first, then the
// name and nickname, seven attributes raised with free points, sex, face and figure, and the
// birthday. It checks what it can, asks the server to reserve the name and, once the name is
// granted, builds the new role's record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/add_button.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"

// The looks of one kind (faces or figures) for one sex: first to last, without `skipped`.
struct LookRange {
  uint8_t first, last, skipped;
};

class Twb_NewRoleForm : public Twb_Form {
 public:
  static constexpr int32_t kAttributeCount = 7;
  static constexpr int32_t kAttributeCap = 30;

  Twb_NewRoleForm();
  // 4 over a town of the birthplace map, else 0.
  int32_t GetKind() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // On the birthplace map: leaves it, taking the town under the press.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Free points by the server variant, the attributes at their base values.
  void ResetAttributes();
  void AddPoint(int32_t i);
  void RemovePoint(int32_t i);
  void Reroll();
  void ChooseMale();
  void ChooseFemale();
  void HeadPrev();
  void HeadNext();
  void BodyPrev();
  void BodyNext();
  void HeadFromSlider();
  void HeadSliderToValue();
  void BodyFromSlider();
  void BodySliderToValue();
  void Submit();
  // [birthplace:2][n][name][m][nickname][7 values][face][figure][month][day]
  std::string BuildRoleRecord() const;

  // The town (0-based) of the birthplace map under a screen point; -1 outside every town.
  static int32_t TownAt(int32_t x, int32_t y);
  static LookRange FaceRange(uint8_t look);
  static LookRange FigureRange(uint8_t look);

  uint16_t BirthplaceMap = 1305;
  std::array<int32_t, 5> MapPictures{};  // the map, then the four town highlights
  uint32_t AnimationTime = 0;
  uint8_t FrameCounter = 0;
  uint8_t Action = 2;
  bool Submitted = false;
  int32_t FreePoints = 0;
  std::array<int32_t, kAttributeCount> Values{};
  std::array<int32_t, kAttributeCount> BaseValues{};
  bool RerollAsked = false;
  bool BirthplaceView = true;
  std::array<Twb_AddButton*, kAttributeCount> PlusButtons{};
  std::array<Twb_AddButton*, kAttributeCount> MinusButtons{};
  Twb_Button* RerollButton = nullptr;
  Twb_Button* MaleButton = nullptr;
  Twb_Button* FemaleButton = nullptr;
  Twb_Button* CreateButton = nullptr;
  Twb_Editor* NameEditor = nullptr;
  Twb_Editor* NicknameEditor = nullptr;
  Twb_Button* BodyPrevButton = nullptr;
  Twb_Button* BodyNextButton = nullptr;
  Twb_ScrollButton* BodySlider = nullptr;
  Twb_Button* HeadPrevButton = nullptr;
  Twb_Button* HeadNextButton = nullptr;
  Twb_ScrollButton* HeadSlider = nullptr;
  Twb_Button* MonthButton = nullptr;
  Twb_Button* DayButton = nullptr;
  uint8_t FaceLook = 1, OtherFaceLook = 128;
  uint8_t FigureLook = 1, OtherFigureLook = 128;

 private:
  void BuildChildren();
  void PaintBirthplaceMap();
  void PaintRole();
  void StepAnimation();
  void UpdatePlusButtons();
  void UpdateMinusButtons();
  void SwapSex();
  // The step buttons of faces and figures by the looks shown, and optionally the sliders.
  void UpdateLookButtons();
  void UpdateSliders();
};

inline Global<Twb_NewRoleForm> NewRoleForm;
