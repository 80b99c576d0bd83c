// The interpreter of the queue's head effect: a table over the kinds 0 .. 35; any other kind
// finishes at once. A kind either finishes its effect within the call or leaves it running for
// the window, game, battle, cursor or server answer it started.
#include <array>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/man_overlays.h"
#include "world/men/managers/npc_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/own_rules.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/effects/effect_game_choice.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/effects/study_teacher.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

// The head effect and what a kind's handler needs; the handler answers whether the effect
// finishes now.
struct EffectCall {
  // The effect is a reference to the queue's head, so a handler must read what it needs before
  // anything removes that head.
  Twb_SceneCtrl& scene;
  const TRusk_Effect& effect;
  EffectSource source;
};

using KindHandler = bool (*)(EffectCall&);

// Fills the table places of kinds that do nothing here, so they do not hold up the queue.
bool FinishAtOnce(EffectCall&) {
  return true;
}

// The text of an id; empty for -1 (an empty line) and for an id no table holds.
std::string EventText(int32_t id) {
  // Stays empty when there is no event pack, so callers can use the result without a test.
  std::string text;
  if (Rusk_Event) Rusk_Event->GetText(id, text);
  return text;
}

void SetTalking(bool on) {
  if (Rusk_Event) Rusk_Event->Talking = on;
}

// The talk window shows the source's portrait and is titled with its name.
void PresentSource(EffectSource source) {
  // For a source that is no NPC the pointer is null and the title becomes empty.
  Reach<EventsPort>().SetNpc(SourceNpc(source), SourcePresent(source));
  Reach<EventsPort>().SetTitle(SourceName(source));
}

// Builds one page for each text id in order; an id without text still gives an empty page, so the
// page count equals the id count. The effect stays running while the window is open.
bool Talk(EffectCall& call) {
  SetTalking(true);
  std::vector<std::string> pages;
  for (int32_t id : call.effect.TextIds) pages.push_back(EventText(id));
  PresentSource(call.source);
  Reach<EventsPort>().ShowSpeech(pages);
  return false;
}

// The schools' contest sign-ups are closed while the faction manager blocks them.
bool IsOwnSchoolTarget(int32_t battleId) {
  // Battle id 0 is excluded first, so an effect without a battle cannot match a school whose
  // contest lookup also answers 0.
  return battleId != 0 && battleId == SchoolContestBattle(OwnSchool()) &&
         !Reach<SocietyPort>().FactionBlocked();
}

bool IsSchoolContestPlace(uint16_t school, const std::string& npcName) {
  if (Reach<SocietyPort>().FactionBlocked()) return false;
  return (school == 21 && npcName == "门派比武") || (school == 22 && npcName == "明教门派比武报名");
}

// Runs its refusals before any side effect: a refused battle sends nothing, does not stop the man
// and finishes the effect. Once the request is started the effect stays at the head, marked by
// battleRequestPending and its time.
bool Battle(EffectCall& call) {
  Twb_Man* own = GetOwnMan();
  // These roles are turned away without a notice.
  if (!own || IsStaffRole() || own->Id() == 1066 || IsMerchant()) return true;
  const int32_t battleId = call.effect.War.BattleId;
  if (IsOwnSchoolTarget(battleId) || IsSchoolContestPlace(OwnSchool(), SourceName(call.source))) {
    EffectNotice("目前非报名时间");
    return true;
  }
  // A leader is refused here and a plain member by the next test, so battle 46099 can only be
  // entered alone.
  if (LeadsParty() && battleId == 46099) {
    EffectNotice("请解散队伍");
    return true;
  }
  // A member who does not lead finishes silently; only a lone man or a leader goes on.
  if (InParty() && !LeadsParty()) return true;
  if (auto* sender = ServiceSender()) sender->SendEventAnswer(call.effect.EventId, call.effect.Id);
  // Stopped before the battle starts, so that the position and facing passed below are read after
  // the stop.
  own->StopAtCurrentPosition();
  call.scene.battleRequestPending = true;
  call.scene.battleRequestTime = wb_NowTime;
  // The source number is passed on only when the event pack flags it with FromObjectKind3;
  // otherwise the battle gets object 0.
  const int32_t object = Rusk_Event && Rusk_Event->FromObjectKind3 ? Rusk_Event->SourceNumber : 0;
  call.scene.StartObjectBattle(call.effect.Id, own->GetX(), own->GetY(), own->facing, object);
  Reach<BattleStagePort>().ClearBattleResult();
  return false;
}

bool ChangeScene(EffectCall& call) {
  call.scene.RunChangeScene(call.effect);
  return true;
}

bool IsMerchantBarredQuestion(int32_t value) {
  // The array size must match the list: with a larger size the unused places would be 0 and
  // question 0 would be barred too.
  static constexpr std::array<int32_t, 22> kBarred = {
      10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098, 23001, 23115, 25001,
      25028, 26001, 32040, 33005, 33012, 36007, 36152, 45383, 54225, 54267, 54274};
  for (int32_t v : kBarred) {
    if (v == value) return true;
  }
  return false;
}

// A question in the talk window, titled with its source's name; its answer comes back through
// ChooseTalkOption, and the window finishes the effect. Question 54186 keeps the question text
// the window holds (server message 94 sets it).
void ShowQuestion(EffectSource source, const TRusk_Effect& question) {
  SetTalking(true);
  PresentSource(source);
  if (question.Param != 54186) Reach<EventsPort>().SetText(EventText(question.Param));
  // The answers keep the order of question.Answers, because the window reports an index and
  // ChooseTalkOption looks it up in the same list.
  std::vector<std::string> answers;
  for (const TRusk_Answer& answer : question.Answers) answers.push_back(EventText(answer.textId));
  Reach<EventsPort>().SetAnswers(answers);
  // The callback captures nothing and looks up SceneCtrl when the answer arrives, so it holds no
  // reference to a scene or effect that may be gone by then.
  Reach<EventsPort>().ShowWithCallback(
      [](int32_t answer) {
        if (SceneCtrl) SceneCtrl->ChooseTalkOption(answer);
      },
      true);
}

// A barred merchant question finishes without a word, while NPC 39025 on map 9804 tells the player
// to fetch a ship first. Otherwise the effect waits for the talk window.
bool Question(EffectCall& call) {
  const int32_t value = call.effect.Param;
  if (IsMerchant() && IsMerchantBarredQuestion(value)) return true;
  if (call.scene.mapNumber == 9804 && SourceNpcId(call.source) == 39025 &&
      !Reach<SeaPort>().ShipManagerExists()) {
    EffectNotice("要先领船出海喔!");
    return true;
  }
  ShowQuestion(call.source, call.effect);
  return false;
}

bool Shop(EffectCall& call) {
  if (IsStaffRole()) return true;
  // The store is created before the request goes out, so it exists when the server's answer comes.
  Reach<TradePort>().CreateStore();
  if (auto* sender = ServiceSender()) sender->SendNpcService(uint16_t(call.effect.Param));
  return false;
}

bool RunEvent(EffectCall& call) {
  // The event number is in Param2, not in Param as for most single-value kinds here; the current
  // source is handed on to the new event.
  if (Rusk_Event) Rusk_Event->RunEvent(call.effect.Param2, call.source);
  return true;
}

bool Notice(EffectCall& call) {
  const std::string text = EventText(call.effect.Param);
  // A line the chat log already holds is not added again, but the effect finishes either way.
  if (!Reach<ChatPort>().LogHoldsLine(text)) EffectNotice(text);
  return true;
}

// Finishes on every path, even after opening the study window, so unlike a talk it does not keep
// the queue waiting.
bool Study(EffectCall& call) {
  if (IsStaffRole() || IsMerchant()) return true;
  Twb_Man* own = GetOwnMan();
  // The man is stopped before the remaining tests, so he halts even if study is then refused.
  if (own) own->StopAtCurrentPosition();
  if (Reach<RolePort>().RoleFainted()) {
    EffectNotice("昏迷中......");
    return true;
  }
  // An open study window or a party ends the effect without a notice.
  if (Reach<SkillsPort>().StudyWindowExists() || InParty()) return true;
  const Twb_NPC* npc = SourceNpc(call.source);
  if (!npc) return true;
  Reach<SkillsPort>().ShowStudyWindow(npc->NpcNo, OwnMasterNpcName(), NpcTeachList(*npc));
  return true;
}

bool RandomEvent(EffectCall& call) {
  const std::vector<int32_t>& events = call.effect.Values;
  // Tested before the draw, since an empty list has no event to index.
  if (events.empty()) return true;
  // The drawn number is used directly as an index, so for four events it must lie in 0 .. 3.
  if (Rusk_Event)
    Rusk_Event->RunEvent(events[size_t(SharedRandom(int32_t(events.size())))], call.source);
  return true;
}

// Serves kinds 18 and 26 alike. It gathers the facts, lets ChooseEffectGame decide, and leaves the
// effect running only when a game was started.
bool MiniGame(EffectCall& call) {
  if (IsStaffRole()) return true;
  EffectGameFacts facts;
  facts.school = OwnSchool();
  // Both functions are called only if the chosen value asks about an art, so most games never look
  // up a skill.
  facts.artLevel = [](uint16_t art) { return GetOwnSkillLevel(art); };
  facts.artName = [](uint16_t art) { return Reach<SkillsPort>().GetKFName(art); };
  // Mode 2 with n 1 means exactly one: two tickets answer false, just as none does.
  facts.holdsOneTicket50660 = wb_Role1 && wb_Role1->HasItem(50660, 2, 1);
  const EffectGameChoice choice = ChooseEffectGame(call.effect.Type, call.effect.Param, facts);
  if (choice.game < 0) {
    // An empty refusal means there is no game for this value, and the effect ends without a
    // notice.
    if (!choice.refusal.empty()) EffectNotice(choice.refusal);
    return true;
  }
  Reach<ChatPort>().SetMessageDisplayMode(3);
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 2);
  // Cleared before the start, so that the result of an earlier game is not taken for this one's.
  call.scene.miniGameResult = 0;
  call.scene.StartMiniGame(choice.game);
  return false;
}

bool NpcService(EffectCall& call) {
  // The service itself decides whether the effect finishes now; its answer is passed on unchanged.
  return RunNpcService(call.scene, call.effect.Param, call.source);
}

bool Practice(EffectCall& call) {
  // Without a cursor the practice still starts; only the cursor's look and command mode are left
  // out.
  if (Cursor) {
    Cursor->SetEffectCursor(call.effect.Param);
    Cursor->SetCursorKind(15);
    Cursor->SetCommandMode(true);
  }
  // The start time is set together with the running flag, so the flag is never on with the time of
  // an earlier action.
  call.scene.actionStart = wb_NowTime;
  call.scene.actionRunning = true;
  EffectNotice("修练中........");
  return false;
}

bool EventAnswer(EffectCall& call) {
  // Sends the same answer as Battle does, but finishes without waiting for anything.
  if (auto* sender = ServiceSender()) sender->SendEventAnswer(call.effect.EventId, call.effect.Id);
  return true;
}

bool Dice(EffectCall&) {
  if (IsStaffRole()) return true;
  if (auto* sender = RecreationSender()) sender->SendDiceCommand(1);
  // The effect stays at the head after the command is sent.
  return false;
}

bool FurtherService(EffectCall& call) {
  return RunFurtherService(call.scene, call.effect.Param, call.effect.Param2, call.source);
}

bool PagedTalk(EffectCall& call) {
  SetTalking(true);
  std::vector<SpeakerPage> pages;
  for (const CodeValue& entry : call.effect.PairList) {
    // A value of -1 makes a page with no text and the default speaker. For any other entry the
    // code is the speaker and the value the text id, so code 39025 with value 100 shows text 100
    // spoken by 39025.
    if (entry.value == -1) {
      pages.push_back({});
    } else {
      pages.push_back({uint16_t(entry.code), EventText(entry.value)});
    }
  }
  Reach<EventsPort>().ShowDialogue(pages);
  return false;
}

// Prepares an empty question in the event pack, then runs the listed events; AddAnswer effects
// append to that question. OpenEffectTalk shows it later, so this effect must stay at the head
// until then.
bool CollectedQuestion(EffectCall& call) {
  if (Rusk_Event) {
    // The old question is emptied before the events run; otherwise its answers would stand before
    // the new ones and shift the indexes.
    Rusk_Event->Question.Reset();
    Rusk_Event->Question.Answers.clear();
    Rusk_Event->Question.Param = call.effect.Param;
  }
  for (int32_t event : call.effect.Values) {
    if (Rusk_Event) Rusk_Event->RunEvent(event, call.source);
  }
  return false;
}

// The answer joins the collected question and the effect finishes at once: nothing else would
// end it, and the queue behind it would stall.
bool AddAnswer(EffectCall& call) {
  if (Rusk_Event) Rusk_Event->Question.AddAnswer(call.effect.Param, call.effect.Param2);
  return true;
}

bool Show(EffectCall& call) {
  // Show 680 plays the martial-art show on the own man.
  if (call.effect.Param2 == 680) {
    // The effect does not wait for the show to end; any other Param2 finishes without a show.
    if (Twb_Man* own = GetOwnMan()) StartKongFuShow(*own);
  }
  return true;
}

// The place in the table is the effect's kind: 9 is Question, 18 and 26 are MiniGame, 32 is
// CollectedQuestion. A new handler must replace an entry in place, since inserting one would shift
// all kinds after it.
constexpr std::array<KindHandler, 36> kEffectKinds = {
    FinishAtOnce,      Talk,         Battle,       ChangeScene,
    FinishAtOnce,      FinishAtOnce, FinishAtOnce, FinishAtOnce,
    FinishAtOnce,      Question,     Shop,         RunEvent,
    FinishAtOnce,      FinishAtOnce, Notice,       Study,
    RandomEvent,       FinishAtOnce, MiniGame,     NpcService,
    Practice,          FinishAtOnce, EventAnswer,  FinishAtOnce,
    FinishAtOnce,      Dice,         MiniGame,     FurtherService,
    PagedTalk,         FinishAtOnce, FinishAtOnce, FinishAtOnce,
    CollectedQuestion, FinishAtOnce, AddAnswer,    Show};

}  // namespace

// Runs the head effect once. A handler that answers true has its effect finished here; one that
// answers false leaves it to whatever it started.
void Twb_SceneCtrl::RunEffect() {
  effectBusy = true;
  if (effects_.empty()) {
    FinishEffect();
    return;
  }
  const TRusk_Effect& head = *effects_.front();
  // Checked before the table is indexed: kind 35 is the last with a handler, and 36 finishes at
  // once.
  if (head.Type >= kEffectKinds.size()) {
    FinishEffect();
    return;
  }
  // effects_ and effectSources_ run in parallel, so both fronts must belong to the same effect.
  EffectCall call{*this, head, effectSources_.front()};
  if (kEffectKinds[head.Type](call)) FinishEffect();
}

void Twb_SceneCtrl::OpenEffectTalk() {
  if (effects_.empty() || !Rusk_Event) return;
  // The collected question is shown with the source of the effect now at the head.
  ShowQuestion(effectSources_.front(), Rusk_Event->Question);
}

// Runs the event of the chosen answer with the head's source, but does not finish the effect
// itself.
void Twb_SceneCtrl::ChooseTalkOption(int32_t answer) {
  if (effects_.empty()) return;
  const TRusk_Effect& head = *effects_.front();
  // The collected question's answers live in the event pack, a question's in its effect.
  const std::vector<TRusk_Answer>& answers =
      head.Type == 32 && Rusk_Event ? Rusk_Event->Question.Answers : head.Answers;
  // Answers count from 0; a negative or too large number runs no event.
  if (answer >= 0 && answer < int32_t(answers.size()) && Rusk_Event) {
    Rusk_Event->RunEvent(answers[size_t(answer)].eventId, effectSources_.front());
  }
}
