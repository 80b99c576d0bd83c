// The role-creation window's choices: the attribute points, the re-roll, the sex and the steps
// and sliders of faces and figures.
#include <utility>

#include "app/account/new_role_form.h"
#include "handlers/core/login_state.h"
#include "net/requests_services.h"

namespace {

constexpr uint8_t kRerollRequest = 3;
// Sex is not stored apart: a look below 128 is male, from 128 on female, for faces and figures
// alike.
constexpr uint8_t kFirstFemaleLook = 128;

// Free points by the server variant of the login answer (variants 2, 3, 4, then 1), else 5.
int32_t StartingPoints() {
  if (!LoginState) return 5;
  // The order decides when several flags are set: flags[1] together with flags[2] gives 12, not
  // 32.
  const std::array<bool, 4>& flags = LoginState->variantFlags;
  if (flags[1]) return 12;
  if (flags[2]) return 32;
  if (flags[3]) return 15;
  if (flags[0]) return 12;
  return 5;
}

void Enable(Twb_Button& button, bool on) {
  button.SetEnabled(on);
}

// The look for slider position p, and the position for look v, linear over the sex's range.
uint8_t LookAt(const Twb_ScrollButton& slider, const LookRange& range) {
  // The division rounds down: with the body slider's 499 to 551 and looks 1 to 8, Left 525 gives 1
  // + 26 * 7 / 52 = 4. The span test below prevents a division by zero.
  const int32_t span = slider.MaxPos - slider.MinPos;
  if (span <= 0) return range.first;
  return uint8_t(range.first + (slider.Left - slider.MinPos) * (range.last - range.first) / span);
}

void PlaceAt(Twb_ScrollButton& slider, const LookRange& range, uint8_t look) {
  // On the body slider look 4 of 1 to 8 goes to 499 + 52 * 3 / 7 = 521. This rounds down as well,
  // and LookAt would read 521 as 3, so the look field and not the slider holds the choice.
  slider.Left = slider.MinPos +
                (slider.MaxPos - slider.MinPos) * (look - range.first) / (range.last - range.first);
}

}  // namespace

LookRange Twb_NewRoleForm::FaceRange(uint8_t look) {
  // A skipped value of 0 means no gap, as no look has that number.
  return look < kFirstFemaleLook ? LookRange{1, 4, 0} : LookRange{128, 132, 0};
}

LookRange Twb_NewRoleForm::FigureRange(uint8_t look) {
  return look < kFirstFemaleLook ? LookRange{1, 8, 5} : LookRange{128, 134, 131};
}

// The base values are the floor for RemovePoint, so the minus buttons start switched off. Clearing
// RerollAsked lets Reroll send again.
void Twb_NewRoleForm::ResetAttributes() {
  FreePoints = StartingPoints();
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    BaseValues[size_t(i)] = LoginState ? LoginState->newRoleBaseValues[size_t(i)] : 0;
    Values[size_t(i)] = BaseValues[size_t(i)];
    SetStepButtonEnabled(*PlusButtons[size_t(i)], true);
    SetStepButtonEnabled(*MinusButtons[size_t(i)], false);
  }
  RerollAsked = false;
}

// Tests no limit itself: it relies on the plus buttons being off at 30 or without free points. The
// sum of Values and FreePoints stays the same.
void Twb_NewRoleForm::AddPoint(int32_t i) {
  ++Values[size_t(i)];
  --FreePoints;
  SetStepButtonEnabled(*MinusButtons[size_t(i)], true);
  UpdatePlusButtons();
}

void Twb_NewRoleForm::RemovePoint(int32_t i) {
  --Values[size_t(i)];
  ++FreePoints;
  SetStepButtonEnabled(*PlusButtons[size_t(i)], true);
  UpdateMinusButtons();
}

void Twb_NewRoleForm::UpdatePlusButtons() {
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    if (Values[size_t(i)] == kAttributeCap || FreePoints == 0) {
      SetStepButtonEnabled(*PlusButtons[size_t(i)], false);
    }
  }
}

void Twb_NewRoleForm::UpdateMinusButtons() {
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    if (Values[size_t(i)] == BaseValues[size_t(i)]) {
      SetStepButtonEnabled(*MinusButtons[size_t(i)], false);
    }
    // The removal has just freed a point, so an attribute below 30 may grow again, even if its
    // button was off only because FreePoints was 0.
    if (Values[size_t(i)] < kAttributeCap) SetStepButtonEnabled(*PlusButtons[size_t(i)], true);
  }
}

void Twb_NewRoleForm::Reroll() {
  if (RerollAsked) return;
  if (auto* sender = ServiceSender()) sender->SendOptionToggle(kRerollRequest);
  RerollAsked = true;
}

void Twb_NewRoleForm::ChooseMale() {
  // A press on the sex already shown must not reach SwapSex, which would switch to the other one.
  if (FaceLook < kFirstFemaleLook) return;
  SwapSex();
}

void Twb_NewRoleForm::ChooseFemale() {
  if (FaceLook >= kFirstFemaleLook) return;
  SwapSex();
}

// The other sex's looks come back as they were left.
void Twb_NewRoleForm::SwapSex() {
  // Both pairs change together, so face and figure stay of one sex; buttons and sliders then
  // follow the new ranges.
  std::swap(FaceLook, OtherFaceLook);
  std::swap(FigureLook, OtherFigureLook);
  UpdateLookButtons();
  UpdateSliders();
}

void Twb_NewRoleForm::UpdateLookButtons() {
  const LookRange faces = FaceRange(FaceLook), figures = FigureRange(FigureLook);
  Enable(*HeadPrevButton, FaceLook != faces.first);
  Enable(*HeadNextButton, FaceLook != faces.last);
  Enable(*BodyPrevButton, FigureLook != figures.first);
  Enable(*BodyNextButton, FigureLook != figures.last);
}

void Twb_NewRoleForm::UpdateSliders() {
  HeadSliderToValue();
  BodySliderToValue();
}

void Twb_NewRoleForm::HeadPrev() {
  if (FaceLook > FaceRange(FaceLook).first) --FaceLook;
  UpdateLookButtons();
  HeadSliderToValue();
}

void Twb_NewRoleForm::HeadNext() {
  if (FaceLook < FaceRange(FaceLook).last) ++FaceLook;
  UpdateLookButtons();
  HeadSliderToValue();
}

// Steps over the gap: 6 goes to 5 and on to 4, and 132 ends at 130. The gap is never at an end of
// the range, so the second step stays inside.
void Twb_NewRoleForm::BodyPrev() {
  const LookRange range = FigureRange(FigureLook);
  if (FigureLook > range.first) --FigureLook;
  if (FigureLook == range.skipped) --FigureLook;
  UpdateLookButtons();
  BodySliderToValue();
}

void Twb_NewRoleForm::BodyNext() {
  const LookRange range = FigureRange(FigureLook);
  if (FigureLook < range.last) ++FigureLook;
  if (FigureLook == range.skipped) ++FigureLook;
  UpdateLookButtons();
  BodySliderToValue();
}

void Twb_NewRoleForm::HeadFromSlider() {
  FaceLook = LookAt(*HeadSlider, FaceRange(FaceLook));
  UpdateLookButtons();
}

void Twb_NewRoleForm::HeadSliderToValue() {
  PlaceAt(*HeadSlider, FaceRange(FaceLook), FaceLook);
}

void Twb_NewRoleForm::BodyFromSlider() {
  const LookRange range = FigureRange(FigureLook);
  FigureLook = LookAt(*BodySlider, range);
  // Left 532 reads as look 5, the male gap, and becomes 4. The slider keeps its dragged position
  // until BodySliderToValue runs on release.
  if (FigureLook == range.skipped) --FigureLook;
  UpdateLookButtons();
}

void Twb_NewRoleForm::BodySliderToValue() {
  PlaceAt(*BodySlider, FigureRange(FigureLook), FigureLook);
}
