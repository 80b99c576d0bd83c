/*
 * Runs a talk window whose behaviour follows from its kind: fixed choice menus for kinds 1 to 3
 * and 5, a plain message for 4, and table-driven encounters or chapters from 6 on. NpcTalkOf makes
 * and registers the window, and SetTalk then fills it, picks the speaker and takes focus and
 * modality. Clicks set Selected and go to the chooser of the kind, while the next button leads
 * through NextPage. Most paths end in CloseForm, which gives up modality, unregisters the window
 * and has it freed later.
 */
#include "features/events/npc_talk.h"

#include <cmath>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/port.h"
#include "battle/stage/dialogue_battles.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/championship_menu_openers.h"
#include "features/events/npc_talk_texts.h"
#include "features/trade/rusk_store.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/client_switches.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/npc_table.h"

namespace {

constexpr uint16_t kMerchantNpc = 39014;
constexpr int32_t kCalledMerchant = 58204;
constexpr uint16_t kMerchantShop = 36;
constexpr int32_t kFirstWarMap = 9605;  // + headquarters 1..8
// A line is 16 pixels high (230 to 246) in steps of 18, so 2 pixels between lines belong to none.
constexpr int32_t kLineLeft = 203, kLineTop = 230, kLineStep = 18;
constexpr int32_t kLineRight = 551, kHoverRight = 503, kLineBottom = 246;

// Own role ids 71..400 are the game's staff roles: they take no side and call no merchant.
bool StaffRole() {
  const int32_t id = OwnRoleId();
  return id >= 71 && id <= 400;
}

void TalkRefusal(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The current headquarters, 1..8; 0 none.
int32_t CurrentHeadquarters() {
  // Only the low byte of slot 0 names the current headquarters. The slots from 1 on are compared
  // with organisation ids in IsOwnHeadquarters.
  const int32_t h = OrgManager ? OrgManager->territories[0] & 0xFF : 0;
  return h >= 1 && h <= 8 ? h : 0;
}

void EnterWarMapOf(int32_t h, void (*entry)()) {
  // Headquarters 3 gives map 9608. The target is set before the entry request is made.
  if (MenuHandler) MenuHandler->TargetMap = h + kFirstWarMap;
  entry();
}

}  // namespace

TVorn_NpcTalk::TVorn_NpcTalk(uint8_t kind) : TalkKind(kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = FindKitPicture("tlk002");
  // Kinds 1, 2, 3 and 5 are answered by clicking a line and get no button, so NextButton must be
  // checked before use.
  if (kind == 4 || kind >= 6) {
    NextButton = new Twb_Button(this);
    NextButton->SetBounds(490, 190, 36, 20);
    NextButton->Picture = FindKitPicture("arr202");
    NextButton->OnClick = [this] { NextPage(); };
  }
}

// The meaning of value depends on the kind: for an encounter it is the outcome, 1 to 4, and for a
// chapter the page, counted from 0. The data is used as the schedule text of kind 1.
void TVorn_NpcTalk::SetTalk(const std::string& data, uint8_t value) {
  Data = data;
  Value = value;
  Title.clear();
  Choices.clear();
  switch (TalkKind) {
    case 1:
      Title = "您好，想查询什么？";
      Choices = {"1.查询攻坛时间", "2.取消"};
      break;
    case 2:
      Title = std::string(HeadquartersName(CurrentHeadquarters())) + "总坛攻防战时间已到，欲加入何方？";
      Choices = {"1.加入攻方", "2.加入守方", "3.观战", "4.取消"};
      break;
    case 3:
      Title = "光明顶战役开战中，想加入吗？";
      Choices = {"1.加入光明顶战役", "2.观战", "3.取消"};
      break;
    case 4:
      Title = "这里是我们明教护坛五行旗的战场，机关重重，小心了...";
      break;
    case 5:
      Title = "旅途还好吗？有什么需要我帮忙的？";
      Choices = {"1.我想休息一下", "2.我想买些必需的物品", "3.我没有什么需要，谢谢你了"};
      break;
    default:
      if (const EncounterScene* scene = EncounterSceneOf(TalkKind)) {
        Title = scene->scene;
        for (size_t i = 0; i < scene->reactions.size(); ++i)
          Choices.push_back(std::to_string(i + 1) + "." + scene->reactions[i]);
      } else if (ChapterOf(TalkKind)) {
        Choices = ChapterPageTexts(TalkKind);
      }
  }
  if (TalkKind >= 6) {
    TimerRunning = 1;
    StartTime = wb_NowTime;
  }
  if (TalkKind == 5) {
    SetSpeaker(kMerchantNpc);
  } else if (const ChapterTalk* chapter = ChapterOf(TalkKind)) {
    SetSpeaker(chapter->speakers[0]);
  } else {
    // Other kinds take the NPC's id from the shared panel value, cut to 16 bits.
    SetSpeaker(uint16_t(Panel().pendingValue));
  }
  ShowWindow(this, true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  // Has to follow ShowWindow so that the button ends up hidden. A hidden button marks an encounter
  // that is still unanswered, and ChooseReaction relies on that.
  if (Encounter() && NextButton) NextButton->SetVisible(false);
}

// Takes face, figure and name from the NPC's record, then lets the kind override them. An NPC
// without a record gets no face and figure -1.
void TVorn_NpcTalk::SetSpeaker(uint16_t npcId) {
  const uint16_t index = NpcTable ? NpcTable->FindNpcRecord(npcId) : 0;
  const bool held = NpcTable && NpcTable->Holds(index);
  const uint16_t face = held ? NpcTable->Record(index).Portrait() : 0;
  const int32_t figure = held ? NpcTable->Record(index).Picture() : -1;
  const std::string recordName = held ? NpcTable->Record(index).Name() : std::string();
  FacePicture = face > 0 ? FindKitPicture("s" + std::to_string(face)) : -1;
  FigureNumber = figure;
  // Replaces the figure and the name by the player's own but leaves the face picture as set above.
  const auto ownSpeaks = [this] {
    const Twb_Man* own = GetOwnMan();
    FigureNumber = own ? own->GetLook() : 0;
    SetSpeakerName(wb_Role1 ? wb_Role1->GetName() : std::string());
  };
  if (Encounter()) return ownSpeaks();
  if (Chapter()) {
    if (npcId == kNarration) {
      FacePicture = FigureNumber = -1;
      return SetSpeakerName("");
    }
    // Covers both a missing record (-1) and a record without a figure (0): the player is then the
    // speaker.
    if (figure < 1) return ownSpeaks();
    return SetSpeakerName(recordName);
  }
  if (TalkKind == 5) return SetSpeakerName("商人");
  if (TalkKind == 1 || TalkKind == 2) return SetSpeakerName("总坛看守员");
  SetSpeakerName(recordName);
}

void TVorn_NpcTalk::SetSpeakerName(const std::string& text) {
  SpeakerName = text;
  // Centres the name on Left + 102, taking 3.4 pixels as half the width of a byte: 10 bytes move
  // the start 34 pixels to the left.
  NameX = Left + 102 - int32_t(std::lround(3.4 * double(text.size())));
  NameY = Top + 211;
}

int32_t TVorn_NpcTalk::LineAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < int32_t(Choices.size()); ++i) {
    const int32_t top = Top + kLineTop + kLineStep * i;
    if (x >= Left + kLineLeft && x < Left + kLineRight && y >= top &&
        y < Top + kLineBottom + kLineStep * i)
      return i;
  }
  return -1;
}

// Uses the same rows as LineAt but ends at 503 instead of 551, so the right end of a line can be
// clicked without being hovered.
int32_t TVorn_NpcTalk::HoveredLine(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < int32_t(Choices.size()); ++i) {
    const int32_t top = Top + kLineTop + kLineStep * i;
    if (x >= Left + kLineLeft && x < Left + kHoverRight && y >= top &&
        y < Top + kLineBottom + kLineStep * i)
      return i;
  }
  return -1;
}

int32_t TVorn_NpcTalk::SecondsLeft(uint32_t now) const {
  const int32_t total = Chapter() ? int32_t(kChapterMs / 1000) : int32_t(kEncounterMs / 1000);
  // The unsigned difference stays right when the clock wraps. Part seconds are dropped, so the
  // full time shows during the first second.
  const uint32_t elapsed = (now - StartTime) / 1000;
  return elapsed >= uint32_t(total) ? 0 : total - int32_t(elapsed);
}

void TVorn_NpcTalk::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t hit = LineAt(x, y);
  // Selected counts from 1. A miss leaves its former value, so the choosers have to check the
  // range themselves.
  if (hit >= 0) Selected = hit + 1;
  switch (TalkKind) {
    case 1:
      // A click on no line changes nothing: the keeper acts on a hit line only.
      if (hit >= 0) ChooseKeeper();
      return;
    case 2:
      return ChooseSiegeSide();
    case 3:
      return ChooseBattlefield();
    case 5:
      return ChooseMerchant();
    default:
      // Kind 4 and the chapters ignore clicks on their text and move on only by the next button.
      if (Encounter()) ChooseReaction();
  }
}

void TVorn_NpcTalk::ChooseKeeper() {
  if (Selected + 1 == 2) {
    if (OrgBattleSwitch >= 1) {
      Reach<SocietyPort>().ShowSchedule(Data);
    } else {
      TalkRefusal("尚未开放");
    }
  }
  CloseForm();
}

void TVorn_NpcTalk::ChooseSiegeSide() {
  if (Selected < 1 || Selected > 4) return;
  if (StaffRole() && Selected <= 2) return CloseForm();
  const int32_t h = CurrentHeadquarters();
  if (Selected == 1) {
    if (InParty()) {
      TalkRefusal("组队不能进入");
    } else if (h != 0) {
      // The members of the organisation that holds the headquarters are its defenders, so they
      // cannot attack it.
      if (IsOwnHeadquarters()) {
        TalkRefusal("守方不能加入攻方");
      } else {
        EnterWarMapOf(h, RequestWarEntry);
      }
    }
  } else if (Selected == 2) {
    if (InParty()) {
      TalkRefusal("组队不能进入");
    } else {
      EnterWarMapOf(h, RequestWarEntryB);
    }
  } else if (Selected == 3) {
    EnterWarMapOf(h, RequestWarEntryC);
  }
  CloseForm();
}

void TVorn_NpcTalk::ChooseBattlefield() {
  if (Selected < 1 || Selected > 3) return;
  if (Selected == 1) {
    if (InParty()) {
      TalkRefusal("组队不能进入");
    } else {
      StartDialogueBattle();
    }
  } else if (Selected == 2) {
    StartDialogueBattleB();
  }
  CloseForm();
}

void TVorn_NpcTalk::ChooseMerchant() {
  if (Selected == 1) {
    if (ServiceRequests* sender = ServiceSender()) sender->SendHeadquartersCommand();
    Panel().pendingValue = kCalledMerchant;
    return CloseForm();
  }
  if (Selected == 2) {
    if (StaffRole()) return CloseForm();
    // Hidden and not closed, because the answer comes back through NpcTalkWindow and is acted on
    // only while that window is still hidden.
    SetVisible(false);
    if (OKCancelForm) {
      // A refill shows the window again before it takes the question's modality, whose
      // dismissal answers here: the shown talk then stays.
      OKCancelForm->Ask(0, "确定现在要呼叫商人购买物品？", [](bool ok, int32_t) {
        if (NpcTalkWindow && !NpcTalkWindow->Visible) NpcTalkWindow->ConfirmCallMerchant(ok);
      });
    }
    return;
  }
  if (Selected == 3) CloseForm();
}

// Only a yes calls the merchant, but either answer closes the hidden window, which would otherwise
// stay registered.
void TVorn_NpcTalk::ConfirmCallMerchant(bool ok) {
  if (ok) {
    const uint8_t usedKind = Panel().lastItemByte;
    if (RecreationRequests* sender = RecreationSender())
      sender->SendGunCommand(15, std::string{char(1), char(usedKind)});
    CreateRuskStore();
    if (ServiceRequests* sender = ServiceSender()) sender->SendNpcService(kMerchantShop);
    Panel().pendingValue = kCalledMerchant;
  }
  CloseForm();
}

void TVorn_NpcTalk::ChooseReaction() {
  // Stops when nothing has been chosen yet or when the next button is already showing, which means
  // the choice was sent. A second click therefore sends nothing.
  if (Selected == -1 || !NextButton || NextButton->Visible) return;
  if (FacilityRequests* sender = FacilitySender()) sender->SendEncounterChoice(uint8_t(Selected));
  const EncounterScene* scene = EncounterSceneOf(TalkKind);
  Choices.clear();
  // The outcome shown comes from Value as given to SetTalk, not from the line clicked: Value 2
  // shows outcomes[1].
  if (scene && Value >= 1 && Value <= 4) {
    Choices.push_back(scene->outcomes[Value - 1]);
  } else {
    WriteClientLog("NPC talk: encounter " + std::to_string(TalkKind) + " has no outcome " +
                   std::to_string(Value));
  }
  NextButton->SetVisible(true);
  TimerRunning = 0;
}

void TVorn_NpcTalk::NextPage() {
  if (TalkKind == 4) return CloseForm();
  if (Encounter()) {
    // The fight of kind 6 starts only now, after the player has read the outcome.
    if (TalkKind == 6 && Value == 2) StartEncounterFight(0, 0);
    return CloseForm();
  }
  const ChapterTalk* chapter = ChapterOf(TalkKind);
  if (!chapter) return;
  // With 3 pages Value runs through 0, 1 and 2, and the next click ends the chapter. Only the page
  // and the speaker change here; Choices stays as SetTalk filled it.
  if (Value + 1 < chapter->pages) {
    ++Value;
    return SetSpeaker(chapter->speakers[Value]);
  }
  EndChapter();
}

void TVorn_NpcTalk::EndChapter() {
  // With the championship menu open the last page stays.
  if (ChampionshipMenu) return;
  // Kind 27 ends with a message of its own in place of a task question.
  if (TalkKind == 27) {
    if (MsgSender) MsgSender->SendRaw(std::string{char(155), char(28), char(2), char(5)});
    return CloseForm();
  }
  // NextPage has already checked that the chapter exists. The question receives the time at which
  // the talk began, not the present one.
  OpenTaskQuestion(ChapterOf(TalkKind)->menu, StartTime);
  CloseForm();
}

bool TVorn_NpcTalk::IsOwnHeadquarters() const {
  const int32_t h = CurrentHeadquarters();
  // A headquarters other than 0 implies that OrgManager exists, so the order of these tests
  // matters.
  return h != 0 && wb_Role1 && OrgManager->territories[size_t(h)] == wb_Role1->GetOrgId();
}

void TVorn_NpcTalk::CloseForm() {
  if (MenuHandler) {
    // Gives modality back only if this window still holds it, so that another form's modality is
    // not ended.
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(this);
  }
  // Freed later because the choosers and the next button call this from inside the window's own
  // methods, which must still return through it.
  if (NpcTalkWindow.get() == this) NpcTalkWindow.FreeLater();
}

// The kind counts only when a window is made; one that is already open is returned with the kind
// it has.
TVorn_NpcTalk& NpcTalkOf(uint8_t kind) {
  if (NpcTalkWindow) return *NpcTalkWindow;
  TVorn_NpcTalk& window = NpcTalkWindow.Create(kind);
  if (MenuHandler) MenuHandler->AddForm(&window);
  return window;
}
