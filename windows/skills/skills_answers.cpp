#include "windows/skills/skills_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "platform/clock.h"
#include "ui/jpg_anim.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_lists.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/inlay_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "windows/items/storage_form.h"
#include "windows/skills/apprentice_view.h"
#include "windows/skills/exchange_point_form.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/skills/info_form.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/learn_point_convert.h"
#include "windows/skills/learn_restriction_form.h"
#include "windows/skills/light_form.h"
#include "windows/skills/light_preview.h"
#include "windows/skills/light_stage.h"
#include "windows/skills/logout_study_form.h"
#include "windows/skills/main_wugon.h"
#include "windows/skills/merchant_sheet.h"
#include "windows/skills/new_info_form.h"
#include "windows/skills/pill_effect_list.h"
#include "windows/skills/point_drill_form.h"
#include "windows/skills/practice_window.h"
#include "windows/skills/record_wugon.h"
#include "windows/skills/skill_delete_form.h"
#include "windows/skills/study_window.h"
#include "windows/skills/teaching_form.h"
#include "windows/skills/transmigration_form.h"
#include "windows/skills/wugon_form.h"
#include "world/men/followers/hunter.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/created_arts.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/high_level_skill.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

// Only arts have attribute rows; a self-created art's index is its category.
constexpr uint16_t kLastArtId = 9999;

const KFAtrRec* ArtRow(uint16_t art) {
  const int32_t row = KFManager && art <= kLastArtId ? KFManager->IndexOfKF(art) : -1;
  return row < 0 ? nullptr : &(*KFAtr)[size_t(row)];
}

class SkillsAnswers final : public HighLevelSkillAnswers {
 public:
  void SetServantHired(bool hired) override {
    if (AdvancedSkillState* state = State()) state->servantHired = hired;
  }
  void ClearPorter() override { CancelPorter(); }
  void SetPorterState(uint8_t state) override {
    if (AdvancedSkillState* porter = PorterJob()) porter->autoWorkKind = state;
  }

  // The logistics centre's permit mode (1 grant, 2 revoke, 3 show) that the answer with the
  // authorised names reads, and those names.
  void SetPorterOrderKind(int32_t kind) override {
    if (HighLevelSkillController) HighLevelSkillController->permitMode = uint8_t(kind);
  }
  uint8_t AuthorisationMode() const override {
    return HighLevelSkillController ? HighLevelSkillController->permitMode : 0;
  }
  std::array<std::string, 5> AuthorisedNames() const override {
    return HighLevelSkillController ? HighLevelSkillController->authorisedNames
                                    : std::array<std::string, 5>{};
  }

  uint8_t SkillFlag(uint16_t skill, uint8_t flag) const override {
    UltimateArtCategory(flag, skill);
    return flag;
  }

  // Names and rows from the skill data manager; nothing before it exists.
  std::string GetKFName(int32_t art) override { return KFManager ? KFManager->GetKFName(art) : ""; }
  // The battle's function-key hot keys read the martial-arts window's category lists.
  int32_t ArtHotkey(int32_t row, int32_t k) override {
    if (!WugonForm || row < 0 || row >= kMartialCategories || k < 0 ||
        k >= MartialLists::kListCapacity) {
      return 0;
    }
    return WugonForm->List(row)[size_t(k)];
  }
  std::string ArtName(uint16_t id) const override {
    return KFManager ? KFManager->GetKFName(id) : "";
  }
  std::string SkillName(uint16_t skill) const override { return ArtName(skill); }
  bool FindArt(uint16_t art, int32_t& weaponType, std::string& name) const override {
    const KFAtrRec* row = ArtRow(art);
    if (!row) return false;
    weaponType = row->categories[0];
    name = KFManager->GetKFName(art);
    return true;
  }
  std::optional<float> ArtKindValue(uint16_t art) const override {
    const KFAtrRec* row = ArtRow(art);
    return row ? std::optional<float>(row->growthA) : std::nullopt;
  }

  // ---- The martial-arts window and the character sheets ----
  void OpenSkillsWindow(SysWindow which) override {
    if (!MenuHandler) return;
    if (which == SysWindow::kSheet) {
      if (!InfoForm) return;
      MenuHandler->SetFocus(InfoForm.get());
      InfoForm->RefreshSheet();
      return;
    }
    if (which == SysWindow::kMerchantSheet) {
      if (!InfoForm2) return;
      MenuHandler->SetFocus(InfoForm2.get());
      InfoForm2->RefreshSheet();
      return;
    }
    if (!WugonForm) return;
    MenuHandler->SetFocus(WugonForm.get());
    WugonForm->RefreshSkills();
  }
  // Made hidden on entering the game stage, in this order, and freed on leaving it.
  void CreateSheetWindows() override {
    if (!MenuHandler) return;
    MenuHandler->AddForm(&InfoForm.Create());
    MenuHandler->AddForm(&InfoForm2.Create());
  }
  void FreeSheetWindows() override {
    if (InfoForm && MenuHandler) MenuHandler->RemoveForm(InfoForm.get());
    if (InfoForm2 && MenuHandler) MenuHandler->RemoveForm(InfoForm2.get());
    InfoForm.Free();
    InfoForm2.Free();
  }
  void HideSheetWindows() override {
    if (!MenuHandler) return;
    if (InfoForm) MenuHandler->ShowForm(InfoForm.get(), false);
    if (InfoForm2) MenuHandler->ShowForm(InfoForm2.get(), false);
  }
  void RefreshSkillsWindow() override {
    if (WugonForm) WugonForm->RefreshSkills();
  }
  void RefreshMartialArts() override { RefreshSkillsWindow(); }
  // ---- The study window ----
  bool StudyWindowOpen() const override { return bool(StudyWindow); }
  bool StudyWindowExists() const override { return bool(StudyWindow); }
  bool CopyBookOpen() const override { return bool(StudyWindow); }
  // The study result of messages 104 and 185 while the window is open.
  void LoadTeachList(const std::string& text) override {
    if (StudyWindow) StudyWindow->ApplyStudyResult(text);
  }
  void ClearStudyWaiting() override {
    if (StudyWindow) StudyWindow->ready = true;
  }
  void CloseStudyWindow() override {
    if (!StudyWindow) return;
    StudyWindow->ready = true;
    StudyWindow->Close();
  }
  // The master's list; the master is the one the panel chose to study from.
  void OpenStudyWindow(const std::vector<TeachOffer>& entries, const std::string& master) override {
    std::vector<TVorn_StudyWugon::TeachRow> rows;
    for (const TeachOffer& e : entries) rows.push_back({e.name, e.art, e.level});
    ::OpenStudyWindow(std::move(rows), Panel().studyPartner, master,
                      TVorn_StudyWugon::kPlayerTeacher);
    StudyWindow->ShowOwnSkills(TVorn_StudyWugon::kPlayerTeacher);
  }
  // The book of recorded arts teaches each of its arts up to level 100.
  void OpenCopyBook(const std::vector<CopyBookEntry>& entries,
                    const std::string& masterText) override {
    std::vector<TVorn_StudyWugon::TeachRow> rows;
    for (const CopyBookEntry& e : entries) rows.push_back({e.name, e.id, 100});
    ::OpenStudyWindow(std::move(rows), 0, masterText, TVorn_StudyWugon::kCopyBook);
  }
  void ShowOwnSkills() override {
    if (StudyWindow) StudyWindow->ShowOwnSkills(StudyWindow->mode);
  }
  void ShowStudyWindow(int32_t npc, const std::string& name,
                       const std::vector<TeachOffer>& taught) override {
    std::vector<TVorn_StudyWugon::TeachRow> rows;
    for (const TeachOffer& e : taught) rows.push_back({e.name, e.art, e.level});
    ::OpenStudyWindow(std::move(rows), npc, name, TVorn_StudyWugon::kNpcTeacher);
    if (ServiceRequests* sender = ServiceSender()) sender->SendFlag36(5, 2);
    StudyWindow->ShowOwnSkills(TVorn_StudyWugon::kNpcTeacher);
  }
  // A pill starts fast point spending: its rate, and the time its 8 minutes count from.
  void StartQuickSpending(uint16_t, int32_t step) override {
    Panel().quickRate = uint16_t(step);
    Panel().quickEnd = wb_NowTime;
  }
  // ---- The master's teaching ----
  bool TeachingSet() const override { return SkillData().Teaching.configured != 0; }
  std::vector<TeachingArt> TeachingArts() const override {
    std::vector<TeachingArt> arts;
    const auto& entries = SkillData().Teaching.entries;
    for (size_t j = 0; j < TeachingData::kSentEntries && !entries[j].current.name.empty(); ++j) {
      arts.push_back({entries[j].current.art, entries[j].current.name});
    }
    return arts;
  }
  void OpenTeachingWindow() override { ::OpenTeachingWindow(); }
  // The server's list made the window, unregistered, when none was open.
  void SetTeachingCount(int32_t count) override {
    if (!TeachingWindow) TeachingWindow.Create();
    TeachingWindow->SetTeachCount(count);
  }
  void OpenLearnRestriction(uint16_t art, const std::string& name) override {
    ::OpenLearnRestriction(art, name);
  }
  // The apprentice view of a master's teaching or offer.
  void SetOfferCount(int32_t count) override { OpenApprenticeView().SetOfferCount(count); }
  void ShowOfferText(const std::string& text) override { OpenApprenticeView().ShowOffer(text); }

  // ---- The practice window ----
  bool DrillWindowOpen() const override { return bool(::DrillWindow); }
  bool DrillWugonOpen() const override { return bool(::DrillWindow); }
  // After a reconnection: made, filled and shown, its refill switch restored.
  void RestoreDrillWindow(uint8_t refillSwitch, int32_t) override {
    OpenPracticeWindow(0);
    if (::DrillWindow) ::DrillWindow->ResumeAutoPractice(refillSwitch != 0);
  }
  // Message 112: the art's line, then the refill while the switch's work state is on.
  void SetDrillProgress(uint16_t art, uint16_t level, int32_t proficiency) override {
    if (!::DrillWindow) return;
    ::DrillWindow->SetProgress(art, level, proficiency);
  }
  // A practice that is not running, or one in the cursor's background mode, shows no cursor.
  bool DrillCursorHeld() const override {
    return !::DrillWindow || ::DrillWindow->idle || (Cursor && Cursor->CommandKind == 1);
  }
  void CloseDrillWindow() override {
    if (::DrillWindow) ::DrillWindow->CloseForm();
  }
  void ClosePracticeWindow() override { CloseDrillWindow(); }
  // The resume captures a window whose refill is on and whose practice runs.
  PracticeState Practice() const override {
    if (!::DrillWindow) return {};
    return {true, ::DrillWindow->refill, ::DrillWindow->idle};
  }
  DrillWindowState DrillWindow() const override {
    return {false, ::DrillWindow ? ::DrillWindow->practiceItem : uint16_t(0)};
  }
  // The request leaves inside the window's own click: the manager frees it afterwards.
  void FreeDrillWindow() override {
    if (!::DrillWindow) return;
    if (MenuHandler) MenuHandler->RemoveForm(::DrillWindow.get());
    ::DrillWindow.FreeLater();
  }
  bool PracticeRunning() const override { return ::DrillWindow && !::DrillWindow->idle; }
  void PressPracticeWindow() override {
    if (::DrillWindow) ::DrillWindow->Replay();
  }
  void SetPracticeBusy() override {
    if (::DrillWindow) ::DrillWindow->idle = true;
  }
  // A window made modal while the OK/cancel box asks about the stored joint-practice partner
  // ends the practice window.
  void ApplyPracticeRule(const Twb_Form* window) override {
    if (!::DrillWindow || !window || !OKCancelForm) return;
    if (window == OKCancelForm.get() || window == MessageForm.get()) return;
    const int32_t partner = Panel().pendingValue;
    if (partner != 0 && OKCancelForm->NumberValue == partner) ::DrillWindow->CloseForm();
  }
  void OpenDrillWindow(uint16_t item) override { OpenPracticeWindow(item); }
  void ShowPracticeWindow() override { ShowWindow(::DrillWindow.get(), true); }

  // ---- Skill deletion ----
  void ShowSkillDeletion() override { OpenSkillDeletion(); }
  void OpenNewInfo() override { OpenNewInfoForm(); }
  void OpenPointExchange() override { ::OpenPointExchange(); }
  void SkillDeletionDone() override { SkillDeletionResult(); }
  // ---- The point-spending window of books and pills ----
  void OpenDrillWugon(uint8_t mode) override { OpenPointDrill(mode); }
  void StoreDrillCaps(const std::vector<DrillCap>& caps) override {
    if (PointDrillWindow) PointDrillWindow->StoreCaps(caps);
  }
  // ---- Offline self-study (item 37368 and the NPC service) ----
  void FillLogoutStudy() override { OpenLogoutStudy(); }
  void FillOfflineStudyList() override { OpenLogoutStudy(); }

  // ---- The martial-art creation wizard ----
  bool CreationWindowOpen() const override { return bool(CreationWindow); }
  void OpenCreationWindow(uint8_t mode, int32_t argument) override {
    ::OpenCreationWindow(mode, argument);
  }
  void ShowPartners(int32_t invitingId, int32_t invitedId) override {
    if (CreationWindow) CreationWindow->ShowModal(MsgPackInt(invitingId) + MsgPackInt(invitedId));
  }
  void ContinueAfterChallenge() override {
    if (CreationWindow) CreationWindow->SelfChallengeWon();
  }
  void SetArtText(uint16_t reference, const std::string&, const std::string& name) override {
    if (CreationWindow) CreationWindow->SetPartnerChoice(reference, name);
  }
  void AskInvitePartner() override {
    if (CreationWindow) CreationWindow->AskInvitation();
  }
  // The cursor's cancelled partner pick asks again; the answer reaches the open window alone.
  void CombineSkillInviteAnswer(bool confirmed, int32_t) override {
    if (CreationWindow) CreationWindow->InviteAnswered(confirmed);
  }
  void CloseCreationWindow() override {
    if (CreationWindow) CreationWindow->CloseForm();
  }
  // The creation's end: the wizard, the light builder and the preview.
  void CloseCreationWindows() override {
    CloseCreationWindow();
    CloseLightWindows();
  }
  void HideCreationForPreview() override {
    if (CreationWindow) CreationWindow->Hide();
  }
  // The set number until the self-challenge, then the weapon class the challenge may wield.
  int32_t CreationWeaponClass() const override { return Creation().setNumber; }
  // ---- Recorded arts, attribute allocation, learning-point conversion ----
  bool RecordedArtsOpen() const override { return bool(RecordWugonWindow); }
  void OpenRecordedArts(const std::string& body) override { ::OpenRecordedArts(body); }
  void OpenPillWindow() override { OpenTransmigration(); }
  void SetPillValue(int32_t index, uint8_t value) override {
    if (TransmigrationWindow) TransmigrationWindow->SetValue(index, value);
  }
  void SetPillMode(uint8_t mode) override {
    if (TransmigrationWindow) TransmigrationWindow->kind = mode;
  }
  void SetPillOption(uint8_t freePoints) override {
    if (TransmigrationWindow) TransmigrationWindow->freePoints = freePoints;
  }
  void ClosePillWindow() override { CloseTransmigration(); }
  // The holder asks and is freed before the answer; it never has a confirmed flag to report.
  bool OpenLearnPointReset() override {
    OpenLearnPointConversion();
    return false;
  }
  void LearnPointResetStep2() override { ReleaseLearnPointHolder(); }

  // ---- Self-created arts' lights: the builder (scene mode 11) and the preview (10) ----
  void CloseLightWindow() override {
    if (LightBar) LightBar->CancelClicked();
  }
  void BeginLightBuilding(const LightBuildStart& start) override { StartLightBuilder(start); }
  void StartLightChange() override { ::StartLightChange(); }
  bool LightEditorExists() const override { return bool(LightEditor); }
  void HideLightChoiceForPreview() override { ShowWindow(LightBar.get(), false); }
  void StartLightPreview(const LightPreview& preview, uint8_t mode) override {
    if (!LightEditor) LightEditor.Create();
    LightEditor->Load(preview.creatorId, preview.partnerId, preview.lights, preview.soundName,
                      mode == 1);
  }
  void DrawLightStage(uint8_t mode) override { ::DrawLightStage(mode); }
  void DrawLightStageTexts(uint8_t mode) override { ::DrawLightStageTexts(mode); }
  void TickLightStage(uint8_t mode) override { ::TickLightStage(mode); }
};

}  // namespace

void InstallSkillsAnswers() {
  AdoptAnswer<SkillsPort>(std::make_unique<SkillsAnswers>());
}
