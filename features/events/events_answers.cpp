/*
 * Connects EventsPort to the event windows and list procedures, so that callers of the port need
 * not know them. Calls are passed on to global windows or free functions, and many do nothing when
 * their window does not exist. The talk window has a life cycle here: CreateTalkWindow makes and
 * registers it, the setters and show calls work on it, and FreeTalkWindow withdraws it from the
 * menu manager before freeing it. InstallEventsAnswers must run before the port can reach this
 * object.
 */
#include "features/events/events_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/port.h"
#include "features/events/card_system.h"
#include "features/events/challenge_quiz.h"
#include "features/events/event_service_lists.h"
#include "features/events/guess_light_handler.h"
#include "features/events/holy_beast.h"
#include "features/events/holy_menu_choice.h"
#include "features/events/normal_form.h"
#include "features/events/npc_talk.h"
#include "features/events/stitch_quiz.h"
#include "features/events/talk_form.h"
#include "features/events/zodiac_forms.h"
#include "features/society/confession_board.h"
#include "features/society/org_ranking_board.h"
#include "ui/ports/men_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"
#include "windows/items/box_store_list.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/compose/special_armor.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/inlay_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/storage_form.h"
#include "windows/items/strongbox_dialog.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

// Holds no fields: what it changes lives in the windows themselves, so the order of calls matters
// for them and not for this object.
class EventsAnswers final : public EventsPort {
 public:
  // The total is stored in the open window's beast; with the window closed it is dropped, not kept
  // for the next opening.
  void SetHolyFeedingTotal(int32_t total) override {
    if (NewHoly) NewHoly->Beast.feedingTotal = total;
  }

  void CloseWorkWindows() override {
    if (NewHoly) NewHoly->Close();
  }

  // The services' list procedures.
  void ToolGroupChosen(int32_t line) override { ChooseToolSet(line); }
  // The index counts from 0 here, unlike the line of ToolGroupChosen; ShowToolSetItems adds the
  // one. The list is passed along because the names are placed relative to its corner.
  void ToolGroupHovered(int32_t index) override {
    if (SelectionList) ShowToolSetItems(*SelectionList, index);
  }
  void SeaHeadquartersMenuChosen(int32_t line) override { ChooseSeaHeadquartersAction(line); }
  void SiegeSideChosen(int32_t line) override { ChooseSiegeSide(line); }
  void HeavenlyWeaponChosen(int32_t line) override { ChooseHeavenlyWeaponAction(line); }
  void InnerPillChosen(int32_t line) override { ChooseFiveElementPill(line); }
  void InnerPillConvertChosen(int32_t line, int32_t lastHeld) override {
    ChoosePillToConvert(line, lastHeld);
  }
  void ItemEffectQueryChosen(int32_t line) override { ChooseTokenQuery(line); }

  // ---- The event dialogue window ----
  void CreateTalkWindow() override {
    // Creation comes first because the manager is given the bare pointer. FreeTalkWindow has to
    // undo this registration.
    TalkForm.Create();
    if (MenuHandler) MenuHandler->AddForm(TalkForm.get());
  }
  // Leaving the game with a talk open: the manager keeps no modality or queued show or hide of
  // the freed window.
  void FreeTalkWindow() override {
    if (TalkForm && MenuHandler) {
      Twb_TalkForm* window = TalkForm.get();
      MenuHandler->RemoveForm(window);
      MenuHandler->CancelShow(window);
      MenuHandler->CancelHide(window);
      // Modality is cleared only if this window holds it, so another modal window keeps its own.
      if (MenuHandler->Modal == window) MenuHandler->SetModal(0, nullptr);
    }
    // Stands outside the manager check, so the window is freed even when there is no manager to
    // withdraw it from.
    TalkForm.Free();
  }
  void SetNpc(const Twb_NPC* npc, bool objectGiven) override {
    if (TalkForm) TalkForm->SetNpc(npc, objectGiven);
  }
  void SetTitle(const std::string& text) override {
    if (TalkForm) TalkForm->SetTitle(text);
  }
  void ShowSpeech(const std::vector<std::string>& lines) override {
    if (TalkForm) TalkForm->ShowSpeech(lines);
  }
  // Splits the pages into two lists that run in step: entry i of speakers belongs to entry i of
  // lines. Both must grow together, or texts would be shown under the wrong speaker.
  void ShowDialogue(const std::vector<SpeakerPage>& pages) override {
    if (!TalkForm) return;
    std::vector<uint16_t> speakers;
    std::vector<std::string> lines;
    for (const SpeakerPage& page : pages) {
      speakers.push_back(page.speaker);
      lines.push_back(page.text);
    }
    TalkForm->ShowDialogue(speakers, lines);
  }
  void SetText(const std::string& text) override {
    if (TalkForm) TalkForm->SetText(text);
  }
  void SetAnswers(const std::vector<std::string>& answers) override {
    if (TalkForm) TalkForm->SetAnswers(answers);
  }
  void ShowWithCallback(std::function<void(int32_t)> callback, bool effectShow) override {
    // Without a window the callback is discarded uncalled, so a caller must not count on getting
    // an answer.
    if (TalkForm) TalkForm->ShowWithCallback(std::move(callback), effectShow);
  }
  void HideTalkForm() override {
    // The hide is queued with the manager and the window stays allocated; FreeTalkWindow cancels a
    // hide still waiting.
    if (TalkForm && MenuHandler) MenuHandler->HideLater(TalkForm.get());
  }

  // ---- The holy-beast workshop menu and the card collection ----
  bool DoChoice(Ttal_ZoneCompound_Pop& popUp, int32_t choice) override {
    ::DoChoice(popUp, choice);
    // Reported for every choice, since no result of the free function is looked at.
    return true;
  }
  // The id plays no part: the same card window opens for each value.
  void ShowCardWindow(uint16_t /*id*/) override { OpenCardSystem(); }
  // ---- The NPC talk window ----
  bool NpcTalkOpen() const override { return bool(NpcTalkWindow); }
  void SetTalk(uint8_t kind, const std::string& data, uint8_t value) override {
    NpcTalkOf(kind).SetTalk(data, value);
  }
  void OpenNpcTalk(int32_t npc) override {
    // The range is checked before the narrowing; otherwise 65537 would wrap and open the talk of
    // NPC 1.
    if (npc >= 0 && npc <= 65535) OpenBattlefieldTalk(uint16_t(npc));
  }
  // ---- The riddle lanterns, the zodiac draw and the multi-purpose form ----
  void ClearLights() override { TVorn_GuessLightHandler::ClearLights(); }
  void GuessLightClicked(MapDrawable* lantern) override {
    // The port hands over a general map object, and the cast lets through riddle lanterns alone;
    // null or another kind is ignored. The leading :: is needed because the bare name would find
    // this method instead of the free function.
    if (auto* light = dynamic_cast<TVorn_GuessLight*>(lantern)) ::GuessLightClicked(*light);
  }
  void ShowChoice() override { OpenSelBallForm(); }
  // ---- The timed quiz and the quiz challenge ----
  bool QuizOpen() const override { return bool(ChallengeQuiz); }
  void CloseQuizForm() override {
    if (StitchQA) StitchQA->CloseForm();
  }

  // ---- The multi-purpose form (TWex_NormalForm) ----
  void OpenTextForm(const std::string& text) override {
    // The text is put into the label before the form is shown. Mode 0 is the plain text use of a
    // form that the calls below open in modes 2, 3 and 4.
    TWex_NormalForm& form = OpenNormalForm(0);
    form.mainLabel.text = text;
    if (MenuHandler) MenuHandler->ShowForm(&form, true);
  }
  void CloseNormalForm() override { TWex_NormalForm::CloseForm(); }
  void OpenQuizWindow(uint8_t mode) override {
    // Other modes are turned away before a form is opened, so a wrong value leaves the screen as
    // it was.
    if (mode != 3 && mode != 4) return;
    OpenNormalForm(mode).ShowQuestion(std::string());
  }
  void ShowItemSet(int32_t set) override {
    TWex_NormalForm& form = OpenNormalForm(2);
    // The question is set to empty text first, then the item set is filled into the same form.
    form.ShowQuestion(std::string());
    form.ShowItemSet(set);
  }
};

}  // namespace

// Ownership of the object passes to the port registry through the unique_ptr.
void InstallEventsAnswers() {
  AdoptAnswer<EventsPort>(std::make_unique<EventsAnswers>());
}
