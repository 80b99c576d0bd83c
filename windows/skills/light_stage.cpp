/*
 * Routes the scene's drawing and ticking by scene mode, and input by its target, to the light
 * preview, its demonstration window or the light builder, doing nothing when that object does not
 * exist.
 */
#include "windows/skills/light_stage.h"

#include "windows/skills/kf_demo.h"
#include "windows/skills/light_builder.h"
#include "windows/skills/light_preview.h"

void DrawLightStage(uint8_t mode) {
  if (mode == kLightEditingMode && LightEditor) {
    // Drawn before stepped, so the preview's state moves on once per drawn frame.
    LightEditor->DrawScene();
    LightEditor->Step();
  } else if (mode == kLightBuildingMode && LightBuilder) {
    LightBuilder->Draw();
  }
}

void DrawLightStageTexts(uint8_t mode) {
  if (mode == kLightBuildingMode && LightBuilder) LightBuilder->DrawTexts();
}

void TickLightStage(uint8_t mode) {
  if (mode == kLightBuildingMode && LightBuilder) LightBuilder->Tick();
}

// The target decides here, not the scene mode. True means the receiver exists, even for a kind of
// input it ignores, such as a key for the builder.
bool ForwardLightInput(InputTarget target, const KitInput& input) {
  if (target == InputTarget::kDemoWindow && DemoWindow) {
    if (input.kind == InputKind::kMouseDown) DemoWindow->ClickScene(input.x, input.y, input.button);
    if (input.kind == InputKind::kKeyDown) DemoWindow->ArrowKey(input.key);
    return true;
  }
  if (target != InputTarget::kLightBuilder || !LightBuilder) return false;
  switch (input.kind) {
    case InputKind::kMouseDown:
      LightBuilder->MouseDown(input.button, input.x, input.y);
      break;
    case InputKind::kMouseUp:
      LightBuilder->MouseUp(input.button, input.x, input.y);
      break;
    case InputKind::kMouseMove:
      LightBuilder->MouseMove(input.x, input.y);
      break;
    default:
      break;
  }
  return true;
}
