/*
 * Shows a small control bar over a running light preview and passes clicks, arrow keys and replays
 * to LightEditor, which holds the preview's state. What the bar shows and what closing does depend
 * on whether the own role is the editor's partner or its creator. Close drops the window, restores
 * the scene mode and then frees the editor, in that order.
 */
#include "windows/skills/kf_demo.h"

#include <utility>

#include "gfx/simplified_chinese.h"
#include "platform/keys.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "windows/items/picture_button.h"
#include "windows/skills/light_form.h"
#include "windows/skills/light_preview.h"
#include "windows/skills/light_stage.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kDemoLeft = 565, kDemoTop = 10, kDemoWidth = 200, kDemoHeight = 70;
constexpr int32_t kFrontNameX = 585, kFrontNameY = 266, kBackNameY = 146;
constexpr int32_t kCreatorsPartnerNameX = 555;

bool OwnIsPartner() {
  // The test for 0 keeps a missing partner from matching an own id of 0. Without an editor the
  // answer is false, so the own role is then treated as the creator.
  return LightEditor && LightEditor->partnerId != 0 && LightEditor->partnerId == OwnRoleId();
}

// A button at its screen place, which the window's children take relative to it.
Twb_Button* DemoButton(Twb_Form* parent, const char* picture, int32_t x, int32_t y, int32_t width,
                       int32_t height, TNotifyEvent onClick) {
  // Screen x 595 and y 40 become 30 and 30 inside the window at 565, 10.
  Twb_Button* button = MakePictureButton(parent, FindKitPicture(picture), x - kDemoLeft,
                                         y - kDemoTop, width, height, std::move(onClick));
  button->Visible = true;
  return button;
}

void DrawName(int32_t x, int32_t y, const std::string& name) {
  DrawKitText(0, x, y, 1, name, 100, 200, 0, TTAL_KFDemo::kNameColour, 0);
}

// The other man's name while the character manager knows him.
std::string OtherName(int32_t id) {
  // Id 0 stands for nobody; it and a man the manager does not know give an empty name.
  const Twb_Man* man = ManManager && id != 0 ? ManManager->GetManById(id) : nullptr;
  return man ? man->GetPlayerName() : std::string();
}

}  // namespace

TTAL_KFDemo::TTAL_KFDemo() {
  SetBounds(kDemoLeft, kDemoTop, kDemoWidth, kDemoHeight);
  Picture = FindKitPicture("cwugon5");
  replayButton = DemoButton(this, "cwugon10", 595, 40, 90, 25, [this] { Replay(); });
  closeButton = DemoButton(this, IsSimplifiedChinese(0) ? "cwugon20" : "cwugon19", 700, 40, 50, 25,
                           [this] { CloseClicked(); });
}

void TTAL_KFDemo::Paint() {
  DrawKitPicture(Picture, kDemoLeft, kDemoTop, true);
  if (!LightEditor) return;
  const std::string ownName = wb_Role1 ? wb_Role1->GetName() : std::string();
  // The creator's name stands at the front in both views: the partner sees himself at the back,
  // while the creator sees his own name in front and the partner's behind it.
  if (OwnIsPartner()) {
    DrawName(kFrontNameX, kBackNameY, ownName);
    DrawName(kFrontNameX, kFrontNameY, OtherName(LightEditor->creatorId));
  } else {
    DrawName(kFrontNameX, kFrontNameY, ownName);
    DrawName(kCreatorsPartnerNameX, kBackNameY, OtherName(LightEditor->partnerId));
  }
}

void TTAL_KFDemo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void TTAL_KFDemo::ClickScene(int32_t x, int32_t y, int32_t button) {
  // The position is tested and passed on in screen coordinates, with no window offset taken off.
  if (button != platform::kButtonLeft || !kStage.Contains(x, y) || !LightEditor) return;
  LightEditor->MoveLightTo(x, y);
}

void TTAL_KFDemo::ArrowKey(uint16_t key) {
  if (LightEditor) LightEditor->Pan(key);
}

void TTAL_KFDemo::Replay() {
  if (LightEditor) LightEditor->Replay();
}

void TTAL_KFDemo::CloseClicked() {
  if (!OwnIsPartner()) Close();
}

void OpenDemoWindow() {
  if (DemoWindow) return;
  TTAL_KFDemo& window = DemoWindow.Create();
  if (MenuHandler) {
    MenuHandler->AddForm(&window);
    MenuHandler->ShowForm(&window, true);
  }
}

void TTAL_KFDemo::Close() {
  // Read before LightEditor is freed, since the answer comes from its partner id.
  const bool ownIsPartner = OwnIsPartner();
  // The window is gone after this, so the rest uses globals and no member; Close is static for
  // that reason as well as for calls from outside the window.
  DropForm(DemoWindow);
  // Without an editor there is no preview to end, and the scene mode and system buttons stay as
  // they are.
  if (!LightEditor) return;
  if (SceneCtrl) {
    if (!ownIsPartner && LightBar) {
      SceneCtrl->sceneMode = kLightBuildingMode;
      ShowWindow(LightBar.get(), true);
    } else {
      SceneCtrl->sceneMode = SceneCtrl->savedSceneMode;
    }
  }
  LightEditor.Free();
  Reach<ChatPort>().ShowSystemButtons();
}
