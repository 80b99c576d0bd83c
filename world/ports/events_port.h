// What Events answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"

class MapDrawable;
class TVorn_Form;
class Twb_NPC;
class Ttal_ZoneCompound_Pop;
struct BoxStoredItem;

// A page of a talk whose pages each have their own speaker.
struct SpeakerPage {
  uint16_t speaker = 0;  // an NPC number, 0 the own role
  std::string text;
  bool operator==(const SpeakerPage&) const = default;
};

class EventsPort {
 public:
  virtual ~EventsPort() = default;

  // ---- The timed quiz (TVorn_StitchQA) and the quiz challenge (Ttal_StitchQA) ----
  // The quiz challenge's quiz window exists: commands and the window buttons refuse.
  virtual bool QuizOpen() const { return false; }
  // TVorn_StitchQA.CloseForm, when the window exists (the end of game 17).
  virtual void CloseQuizForm() { NotBuilt("CloseQuizForm"); }

  // ---- Entering a battle ----
  // A battle begins: the holy-beast window is closed and freed.
  virtual void CloseWorkWindows() {}

  // Ttal_NewHoly: its own feeding total while it exists.
  virtual void SetHolyFeedingTotal(int32_t /*total*/) {}

  // ---- TWex_NormalForm, the multi-purpose form (one instance; each opener closes the open one)
  // Mode 0, the text panel: the text in yellow, registered and shown.
  virtual void OpenTextForm(const std::string& /*text*/) { NotBuilt("OpenTextForm"); }
  virtual void CloseNormalForm() {}
  // Mode 3 or 4, the inner-pill window: focused and modal, its lines waiting for message 189.
  virtual void OpenQuizWindow(uint8_t /*mode*/) { NotBuilt("OpenQuizWindow"); }
  // Mode 2, focused and modal, showing the equipment set 1..3.
  virtual void ShowItemSet(int32_t /*set*/) { NotBuilt("ShowItemSet"); }

  // A new collection-card window, registered and shown.
  virtual void ShowCardWindow(uint16_t /*id*/) {}

  // ---- The NPC talk window (TVorn_NpcTalk) ----
  virtual bool NpcTalkOpen() const { return false; }
  // The open window, or one created with the talk kind and registered; then SetTalk.
  virtual void SetTalk(uint8_t /*kind*/, const std::string& /*data*/, uint8_t /*value*/) {
    NotBuilt("SetTalk");
  }

  // ---- The event pack's script calls ----
  // The event object's battle entry of an effect: its model (0 none) and its flag.
  virtual int32_t BattleModel(int32_t /*effectIndex*/) {
    NotBuilt("BattleModel");
    return 0;
  }
  virtual bool BattleEntryFlag(int32_t /*effectIndex*/) {
    NotBuilt("BattleEntryFlag");
    return false;
  }
  // ---- The event dialogue window (Twb_TalkForm) ----
  // Made on entering the game stage, freed on leaving it.
  virtual void CreateTalkWindow() { NotBuilt("CreateTalkWindow"); }
  virtual void FreeTalkWindow() {}
  // The portrait: an NPC's, the own role's for another object, none without an object.
  virtual void SetNpc(const Twb_NPC* /*npc*/, bool /*objectGiven*/) { NotBuilt("SetNpc"); }
  virtual void SetTitle(const std::string& /*text*/) { NotBuilt("SetTitle"); }
  // A speech of the own role (even lines) and the NPC (odd lines); empty lines are skipped.
  virtual void ShowSpeech(const std::vector<std::string>& /*lines*/) { NotBuilt("ShowSpeech"); }
  // A dialogue whose lines name their speakers.
  virtual void ShowDialogue(const std::vector<SpeakerPage>& /*pages*/) { NotBuilt("ShowDialogue"); }
  // Line 0, the question; also the text server message 94 sends.
  virtual void SetText(const std::string& /*text*/) { NotBuilt("SetText"); }
  virtual void SetAnswers(const std::vector<std::string>& /*answers*/) { NotBuilt("SetAnswers"); }
  // The question with its answers, modal; the chosen answer's index goes to the callback.
  // `effectShow`: opened by the effect runner, whose running effect the window then finishes.
  virtual void ShowWithCallback(std::function<void(int32_t)> /*callback*/, bool /*effectShow*/) {
    NotBuilt("ShowWithCallback");
  }
  // Hidden at the next widget tick, the running effect untouched.
  virtual void HideTalkForm() {}
  // The option procedures of the service menus and the continuations of their boxes.
  virtual void InnerPillChosen(int32_t /*line*/) { NotBuilt("InnerPillChosen"); }
  virtual void InnerPillConvertChosen(int32_t /*line*/, int32_t /*lastHeld*/) {
    NotBuilt("InnerPillConvertChosen");
  }
  virtual void ItemEffectQueryChosen(int32_t /*line*/) { NotBuilt("ItemEffectQueryChosen"); }
  virtual void SeaHeadquartersMenuChosen(int32_t /*line*/) {
    NotBuilt("SeaHeadquartersMenuChosen");
  }
  virtual void HeavenlyWeaponChosen(int32_t /*line*/) { NotBuilt("HeavenlyWeaponChosen"); }
  virtual void ToolGroupChosen(int32_t /*line*/) { NotBuilt("ToolGroupChosen"); }
  virtual void ToolGroupHovered(int32_t /*index*/) {}
  virtual void SiegeSideChosen(int32_t /*line*/) { NotBuilt("SiegeSideChosen"); }
  // Service 47: the battlefield talk of an NPC (kind 3 while the battlefield battle runs, else
  // kind 4, or that battle at once with its pass); nothing while a talk window is open.
  virtual void OpenNpcTalk(int32_t /*npc*/) { NotBuilt("OpenNpcTalk"); }
  // ---- The holy-beast workshop menu ----
  // The chosen line (-1: no line); false until it is built, and the menu closes.
  virtual bool DoChoice(Ttal_ZoneCompound_Pop& /*popUp*/, int32_t /*choice*/) {
    NotBuilt("DoChoice");
    return false;
  }
  // ---- The riddle lanterns (TVorn_GuessLightHandler) ----
  // A change of map frees the lanterns.
  virtual void ClearLights() {}
  // A click on a lantern the map drew.
  virtual void GuessLightClicked(MapDrawable* /*lantern*/) {}
  // ---- The zodiac pick (TWex_SelBallForm): made, registered and ShowChoice ----
  virtual void ShowChoice() { NotBuilt("ShowChoice"); }
};
