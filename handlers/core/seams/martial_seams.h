// The martial-art windows the creation and training messages tell things to, which are not built
// yet: the creation, light and demonstration windows, the drill, study, martial-arts and
// skill-deletion windows, and the sea-base editors. Operations keep the names of what they stand
// for and do nothing by default (see handlers/families/family_seams.h for the pattern).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

// The scene mode of light building, which the light choice window starts.
inline constexpr uint8_t kLightBuildingMode = 11;

// A light preview of message 182 sub-code 9.
struct LightPreview {
  int32_t casterId = 0, targetId = 0;
  uint8_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
  std::string lightName;
};

class MartialWindowsSeam {
 public:
  virtual ~MartialWindowsSeam() = default;

  // ---- TVorn_MainWugon, the martial-art creation window ----
  virtual bool CreationWindowOpen() const { return false; }
  // Creates a creation window of the kind (1 a set's creation, 3 after the challenge, 4 the
  // co-creation) for the side (-1 none, 1 the own man challenged, 2 the partner), registers and
  // shows it.
  virtual void OpenCreationWindow(uint8_t /*kind*/, int32_t /*side*/) {}
  // ShowPartners: the co-creation window takes both men's ids and shows their names.
  virtual void ShowPartners(int32_t /*manId*/, int32_t /*otherId*/) {}
  // ContinueAfterChallenge: the first stage closes into a kind-3 window with the same set byte;
  // the second hides, gives the panel its set byte and asks "请邀请合体技对象".
  virtual void ContinueAfterChallenge() {}
  // SetArtText: the window takes the art number, the art's name and its text.
  virtual void SetArtText(uint16_t /*artNo*/, const std::string& /*name*/,
                          const std::string& /*text*/) {}
  // The shared OK/cancel box asks "请邀请合体技对象" (tag 0) with the window's invite continuation.
  virtual void AskInvitePartner() {}
  // CloseForm of the creation window alone, and of the light-building window (scene mode 11).
  virtual void CloseCreationWindow() {}
  virtual void CloseLightWindow() {}
  // The creation's end: the creation window, the light choice window and the light frames go;
  // with a light editor the demonstration window closes.
  virtual void CloseCreationWindows() {}

  // ---- Light effects of created arts ----
  // The light choice window and the light frames object made, the frames of the art the panel
  // chose loaded (TVorn_BuildLight.LoadForArt); answers how many frames there are.
  virtual int32_t LoadLightFrames() { return 0; }
  // TVorn_LightForm.ShowChoices with the offered "k." + name lines.
  virtual void ShowLightChoices(const std::vector<std::string>& /*lines*/) {}
  // The light-show name table's entry (1 .. 120).
  virtual std::string LightShowName(int32_t /*number*/) const { return {}; }
  virtual bool LightEditorExists() const { return false; }
  // Before a preview of the own man's light: the light choice window hidden and the creation
  // window not modal; of another man's: the creation window hidden and not modal.
  virtual void HideLightChoiceForPreview() {}
  virtual void HideCreationForPreview() {}
  // TTAL_EditLight made when absent, and its preview started (mode 1 first, 2 again).
  virtual void StartLightPreview(const LightPreview& /*preview*/, uint8_t /*mode*/) {}

  // ---- TVorn_DrillWugon, the drill window ----
  virtual bool DrillWindowOpen() const { return false; }
  // Created, registered, its list filled and shown, its jing refill restored.
  virtual void RestoreDrillWindow(uint8_t /*refillByte*/, int32_t /*refillSkill*/) {}
  // The art's row of the window's lists takes the level and experience.
  virtual void SetDrillProgress(uint16_t /*art*/, uint16_t /*level*/, int32_t /*experience*/) {}
  // The window's stopped flag (drilling cannot go on) or the cursor's display mode 1: the drill
  // cursor is not shown again.
  virtual bool DrillCursorHeld() const { return false; }

  // ---- The other martial-art windows ----
  // TVorn_StudyWugon.LoadTeachList: the master's teaching list.
  virtual void LoadTeachList(const std::string& /*text*/) {}
  // Twb_WugonForm.RefreshSkills.
  virtual void RefreshMartialArts() {}
  // NQV_DelSKillForm, when open, is marked done and refreshed.
  virtual void SkillDeletionDone() {}

  // ---- The sea base (sub-code 20) ----
  virtual bool SeaBuildWindowOpen() const { return false; }
  // TZUL_SeaZoneEdit.CloseEdit and TSea_Build.CloseForm.
  virtual void CloseSeaEditors() {}
};
inline Global<MartialWindowsSeam> MartialWindowsLink;
inline MartialWindowsSeam& MartialWindows() {
  return SeamOf(MartialWindowsLink);
}
