/*
 * Runs the button bar under the light grid and opens, finishes and closes the whole light-building
 * session. A start function makes bar and builder, sets the builder up with its limits, then
 * ShowBuilder fills the sound list and switches the scene mode. The buttons read the builder's
 * lights and the bar's chosen sound to preview them or pack them into a role command. A finished
 * or cancelled session ends in CloseLightBuilder, which closes the bar, putting the old scene mode
 * back, and then frees the builder.
 */
#include "windows/skills/light_form.h"

#include <algorithm>
#include <set>

#include "base/shared_random.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sound_form.h"
#include "net/msg_fields.h"
#include "net/requests_role.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/light_builder.h"
#include "windows/skills/light_preview.h"
#include "windows/skills/light_stage.h"
#include "windows/skills/wugon_pop.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/show_state.h"

namespace {

constexpr int32_t kLightBarLeft = 0, kLightBarTop = 380, kLightBarWidth = 800,
                  kLightBarHeight = 120;
constexpr int32_t kSoundListX = 164, kSoundListY = 37;
constexpr uint8_t kCreateGeneral = 4, kJointPreview = 8, kCreateCombined = 9, kCancelCreation = 10,
                  kChangeLights = 12;
constexpr int32_t kSounds = 120;

// Gives each bar a number of its own, so that a late answer to a question can tell whether the bar
// that asked is still the open one.
uint32_t NextBarSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

struct BarButton {
  const char* picture;
  const char* simplifiedPicture;  // nullptr: the same in both displays
  int32_t x, y, width, height;
  void (TVorn_LightForm::*action)();
};
const BarButton kBarButtons[] = {
    {"yes001", nullptr, 302, 66, 48, 20, &TVorn_LightForm::OKClicked},
    {"yes002", nullptr, 450, 66, 48, 20, &TVorn_LightForm::CancelClicked},
    {"ivt005", nullptr, 332, 18, 17, 20, &TVorn_LightForm::OpenDropDown},
    {"cwugon17", "cwugon18", 435, 16, 90, 25, &TVorn_LightForm::ListenClicked},
    {"cwugon13", "cwugon14", 575, 16, 90, 25, &TVorn_LightForm::PreviewClicked},
};

struct RowButton {
  const char* picture;
  int32_t y;
  void (TVorn_BuildLight::*action)();
};
// Heights count from the bar's top at 380, so the negative values put the buttons at 233 and 308
// on screen, beside the grid and around the row count that DrawTexts writes from 263.
const RowButton kRowButtons[] = {
    {"cwugon8", -147, &TVorn_BuildLight::RowUp},
    {"cwugon9", -72, &TVorn_BuildLight::RowDown},
};
constexpr int32_t kRowButtonX = 744, kRowButtonWidth = 21, kRowButtonHeight = 31;

void SendCreation(uint8_t sub, const std::string& data = {}) {
  if (auto* sender = RoleSender()) sender->SendMartialCreateCommand(sub, data);
}

std::string LightBytes(const TVorn_BuildLight& builder) {
  return std::string(builder.chosen.begin(), builder.chosen.end());
}

// The bar and the builder made; the caller sets the builder up.
TVorn_BuildLight& OpenBarAndBuilder() {
  // An open builder has to go first: closing it restores the scene mode, which the new bar then
  // saves. Otherwise the new bar would save the light-building mode and return to it on closing.
  if (LightBar) CloseLightBuilder();
  TVorn_LightForm& bar = LightBar.Create();
  if (MenuHandler) MenuHandler->AddForm(&bar);
  return LightBuilder.Create();
}

void ShowBuilder() {
  // Needs the builder's limits computed, since the list takes its length from soundsOffered.
  LightBar->FillSoundList();
  if (SceneCtrl) SceneCtrl->sceneMode = kLightBuildingMode;
}

}  // namespace

TVorn_LightForm::TVorn_LightForm() : serial(NextBarSerial()) {
  SetBounds(kLightBarLeft, kLightBarTop, kLightBarWidth, kLightBarHeight);
  savedMode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const bool simplified = IsSimplifiedChinese(0);
  for (const BarButton& spec : kBarButtons) {
    const char* picture =
        simplified && spec.simplifiedPicture ? spec.simplifiedPicture : spec.picture;
    MakePictureButton(this, FindKitPicture(picture), spec.x, spec.y, spec.width, spec.height,
                      [this, action = spec.action] { (this->*action)(); })
        ->Visible = true;
  }
  for (const RowButton& spec : kRowButtons) {
    MakePictureButton(this, FindKitPicture(spec.picture), kRowButtonX, spec.y, kRowButtonWidth,
                      kRowButtonHeight,
                      [action = spec.action] {
                        // Looked up at click time, because the bar is made before the builder.
                        if (LightBuilder) ((*LightBuilder).*action)();
                      })
        ->Visible = true;
  }
  soundList = std::make_unique<TVorn_WugonPop>(TVorn_WugonPop::kSounds);
  soundList->SetVisible(false);
  soundList->OnChoose = [this](int32_t entry) { ChooseSound(entry); };
  if (MenuHandler) MenuHandler->AddForm(soundList.get());
}

TVorn_LightForm::~TVorn_LightForm() {
  // The handler has been given plain pointers to the list, so they are cleared here, before the
  // member that owns it is destroyed after this body.
  if (!MenuHandler || !soundList) return;
  if (MenuHandler->DropDown == soundList.get()) MenuHandler->DropDown = nullptr;
  MenuHandler->CancelShow(soundList.get());
  MenuHandler->RemoveForm(soundList.get());
}

void TVorn_LightForm::Paint() {
  DrawKitPicture(FindKitPicture("cwugon26"), Left + 157, Top + 12, true);
  DrawKitText(0, Left + 85, Top + 20, 1, "音效挑选", 20, 80, 0, kCaptionColour, 0);
  DrawKitText(0, Left + 170, Top + 21, 1, chosenText, 20, 160, 0, kSoundColour, 0);
}

void TVorn_LightForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (LightBuilder) {
    const int32_t cell = LightBuilder->pickedCell != 0
                             ? LightBuilder->pickedCell
                             : TVorn_BuildLight::CellAt(handler.MouseX, handler.MouseY);
    if (cell != 0) {
      const Rect square = TVorn_BuildLight::CellSquare(cell);
      DrawKitPicture(FindKitPicture("cwugon28"), square.left - 1, square.top - 1, true);
    }
  }
  DrawChildren(handler);
}

void TVorn_LightForm::FillSoundList() {
  // The set drops repeats, so the loop below ends only if that many different numbers can be
  // drawn; the clamp to 120 guards this.
  const int32_t wanted = std::clamp(LightBuilder ? LightBuilder->soundsOffered : 0, 0, kSounds);
  std::set<std::string> drawn;  // decimal texts sort as text: 1, 10, 100, 101, 11 ...
  while (int32_t(drawn.size()) < wanted) drawn.insert(std::to_string(1 + SharedRandom(kSounds)));
  numbers.assign(drawn.begin(), drawn.end());
  std::vector<std::string> entries;
  for (size_t k = 0; k < numbers.size(); ++k) {
    // The shown number is the place in the list, not the sound's: if 1, 10 and 2 are drawn, the
    // third entry reads 3 with the title of sound 2. numbers keeps the sound for each place.
    entries.push_back(std::to_string(k + 1) + "." +
                      std::string(SelfArtSoundTitles[std::stoi(numbers[k])]));
  }
  soundList->SetEntries(std::move(entries));
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TVorn_LightForm::ChooseSound(int32_t index) {
  if (index < 0 || index >= int32_t(numbers.size())) return;
  // The buttons take a chosenText that isn't empty as the sign that a sound is picked, so it is
  // set together with the number and name.
  chosenText = soundList->entries[size_t(index)];
  soundNumber = uint16_t(std::stoi(numbers[size_t(index)]));
  soundName = std::string(SelfArtSoundNames[soundNumber]);
}

void TVorn_LightForm::OpenDropDown() {
  soundList->PopupAt(Left + kSoundListX, Top + kSoundListY);
}

void TVorn_LightForm::ListenClicked() {
  if (!chosenText.empty()) PlaySound(soundName, true);
}

void TVorn_LightForm::PreviewClicked() {
  if (!LightBuilder || !LightBuilder->SlotsFilled()) return;
  if (chosenText.empty()) {
    Reach<ChatPort>().AddNotice("请选择音效", 0);
    return;
  }
  const TVorn_BuildLight& builder = *LightBuilder;
  // A combined art is previewed by a command sent with the partner's id, and the bar stays; other
  // kinds hide the bar and load the lights into the editor window.
  if (builder.kind == TVorn_BuildLight::kCombined) {
    SendCreation(kJointPreview,
                 MsgPackInt(Creation().partnerId) + LightBytes(builder) + char(soundNumber));
    return;
  }
  ShowWindow(this, false);
  if (LightEditor) return;
  LightEditor.Create().Load(OwnRoleId(), 0, builder.chosen, soundName, true);
}

void TVorn_LightForm::OKClicked() {
  if (!LightBuilder) return;
  if (!LightBuilder->SlotsFilled()) {
    Reach<ChatPort>().AddNotice("请挑选武功光影", 0);
    return;
  }
  if (chosenText.empty() || !OKCancelForm) return;
  const uint32_t asked = serial;
  OKCancelForm->Ask(0, "确定要完成此自创「" + LightBuilder->name + "」武功？",
                    [asked](bool confirmed, int32_t) {
                      // The server or a battle may have closed the bar meanwhile.
                      if (LightBar && LightBar->serial == asked)
                        LightBar->FinishConfirmed(confirmed);
                    });
}

void TVorn_LightForm::FinishConfirmed(bool confirmed) {
  if (!LightBuilder) return;
  const TVorn_BuildLight& builder = *LightBuilder;
  const std::string lights = LightBytes(builder) + char(soundNumber);
  // A no does not lead back to the builder: it sends the cancel command and closes like the other
  // branches.
  if (!confirmed) {
    SendCreation(kCancelCreation);
  } else if (builder.kind == TVorn_BuildLight::kGeneral) {
    // Fixed-size parts come first, among them four light bytes and one sound byte; the name goes
    // last as the one part of varying length.
    SendCreation(kCreateGeneral,
                 MsgPackWord(builder.artId) + char(builder.category) + lights + builder.name);
  } else if (builder.kind == TVorn_BuildLight::kCombined) {
    SendCreation(kCreateCombined, MsgPackWord(builder.artId) + MsgPackWord(builder.partnerArtId) +
                                      char(builder.category) + lights + builder.name);
  } else {
    SendCreation(kChangeLights, MsgPackWord(builder.artId) + lights);
  }
  // Must stay last: builder refers to the object freed here.
  CloseLightBuilder();
}

void TVorn_LightForm::CancelClicked() {
  // A light change is dropped without a message; only a creation is cancelled by command.
  if (LightBuilder && LightBuilder->kind != TVorn_BuildLight::kLightChange)
    SendCreation(kCancelCreation);
  CloseLightBuilder();
}

void StartLightBuilder(const LightBuildStart& start) {
  TVorn_BuildLight& builder = OpenBarAndBuilder();
  builder.artId = start.referenceId;
  builder.referenceLevel = start.referenceLevel;
  builder.weaponLevel = start.weaponLevel;
  builder.name = start.name;
  builder.category = start.category;
  // Any kind other than combined is taken as general. The fields have to be in place before
  // ComputeLimits reads them.
  builder.kind = start.kind == TVorn_BuildLight::kCombined ? TVorn_BuildLight::kCombined
                                                           : TVorn_BuildLight::kGeneral;
  builder.partnerArtId = start.partnerReferenceId;
  builder.ComputeLimits();
  ShowBuilder();
}

void StartLightChange() {
  // A refused change leaves an open builder alone.
  const uint16_t art = Creation().lightChangeArt;
  if (!TVorn_BuildLight::Changeable(art)) return;
  OpenBarAndBuilder().StartLightChange(art);
  ShowBuilder();
}

void TVorn_LightForm::CloseForm() {
  // Restores the mode found when the bar was made. The builder is left alone here;
  // CloseLightBuilder frees it afterwards.
  if (SceneCtrl) SceneCtrl->sceneMode = savedMode;
  if (LightBar.get() == this) DropForm(LightBar);
}

void CloseLightBuilder() {
  if (LightBar) LightBar->CloseForm();
  LightBuilder.Free();
}

void CloseLightWindows() {
  if (LightEditor) TTAL_KFDemo::Close();
  CloseLightBuilder();
}
