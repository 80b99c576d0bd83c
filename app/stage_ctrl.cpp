/*
 * Runs the client as a chain of numbered stages: entering one builds its windows and data, and
 * leaving it frees them and enters NextStage. Each tick first hands received messages to the
 * dispatcher, then pushes out waiting requests, then does the work of CurrentStage, so a stage
 * change made by a handler is already seen by that work. Drawing follows the same stage number: a
 * single picture up to stage 2, the scene in stage 3. Walk requests share WalkLimitTime and the
 * pending fields, which hold a target back until the interval has passed.
 */
#include "app/stage_ctrl.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>

#include "app/account/account_windows.h"
#include "app/account/batch_top_up.h"
#include "app/game_buttons.h"
#include "app/game_set.h"
#include "app/main_form.h"
#include "app/stage_pictures.h"
#include "app/sys_form.h"
#include "assistant/play_assistant.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/display_mode.h"
#include "gfx/item_pic_db.h"
#include "gfx/machine_class.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/surface_copy.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/ports/men_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/costume_form.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "windows/items/pets/horse_forms.h"
#include "windows/items/use/ghost_form.h"
#include "windows/skills/exchange_point_form.h"
#include "windows/skills/inner_force.h"
#include "windows/skills/new_info_form.h"
#include "windows/skills/wugon_form.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Runs one step of a stage change; a failure is dropped and the change goes on.
template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (...) {
  }
}

// Makes the window and hands its address to MenuHandler, which must already exist. AddForm comes
// before ShowForm, so the handler knows the window before it has to show it.
template <class Window>
void Register(Global<Window>& window, bool shown) {
  MenuHandler->AddForm(&window.Create());
  if (shown) MenuHandler->ShowForm(window.get(), true);
}

template <class Window>
void Unregister(Global<Window>& window) {
  // The handler lets go of the window before it is freed, so it is not left with a pointer to a
  // dead one. A window that was never made skips the removal.
  if (window && MenuHandler) MenuHandler->RemoveForm(window.get());
  window.Free();
}

void DrawPicture(const Twb_PlainPic* picture, int32_t x, int32_t y) {
  // A stage without a picture, for example after a failed load, leaves the surface as it was.
  if (!picture || !BackSurface) return;
  CopyToSurface(ViewOf(*picture), Rect{0, 0, picture->Width, picture->Height}, *BackSurface, x, y,
                false);
}

// The reminder for the n-th hour of play (1 from the first).
const char* ReminderText(int32_t n) {
  static const char* const kTexts[] = {
      "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！",
      "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧",
      "系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔.....",
      "系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了",
      "系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧",
      "系统讯息: 明天再继续玩吧，我好想睡觉喔.....",
  };
  // n must be at least 1; RemindPlayTime raises its counter before it asks. From the sixth
  // reminder on the last text repeats: n = 5 gives index 4, while n = 6 and n = 9 both give 5.
  return kTexts[n < 6 ? n - 1 : 5];
}

}  // namespace

Twb_StageCtrl::Twb_StageCtrl() {
  // The routes look up MenuHandler at each event and use it without a test, so it must exist
  // whenever input is delivered. Keys are passed by reference, so a change made by the handler
  // reaches the caller.
  Routes.dblClick = [] { MenuHandler->DblClick(); };
  Routes.keyDown = [](uint16_t& key, uint8_t shift) { MenuHandler->KeyDown(key, shift); };
  Routes.keyUp = [](uint16_t& key, uint8_t shift) { MenuHandler->KeyUp(key, shift); };
  Routes.mouseDown = [](int32_t button, uint8_t shift, int32_t x, int32_t y) {
    MenuHandler->MouseDown(button, shift, x, y);
  };
  Routes.mouseUp = [](int32_t button, uint8_t shift, int32_t x, int32_t y) {
    MenuHandler->MouseUp(button, shift, x, y);
  };
  Routes.mouseMove = [](uint8_t shift, int32_t x, int32_t y) {
    MenuHandler->MouseMove(shift, x, y);
  };
  Routes.charInput = [](uint16_t code) { MenuHandler->CharInput(code); };
  Commute.Create();
  LoginState.Create();
  // Zeroed, then filled from the run that ended with an automatic login to make.
  Resume = LoadResumeRecord();
  NextStage = 0;
  EnterNextStage();
}

Twb_StageCtrl::~Twb_StageCtrl() {
  LoginState.Free();
  Commute.Free();
}

void Twb_StageCtrl::EnterNextStage() {
  CurrentStage = NextStage;
  // The focused window may have gone with the stage just left. This comes before the switch
  // because the role stage sets a focus of its own.
  if (MenuHandler) MenuHandler->Focus = nullptr;
  switch (CurrentStage) {
    case 0:
      NextStage = 1;
      EnterIntroStage();
      break;
    case 1:
      // Set before the entry work: if that work throws, LeaveStage drops the failure, and the next
      // leave still goes on to stage 2.
      NextStage = 2;
      MsgSender.Create();
      EnterLoginStage();
      break;
    case 2:
      NextStage = 3;
      EnterRoleStage();
      break;
    case 3:
      GameEntryTime = wb_NowTime;
      // A transfer enters the game stage a second time, after leaving it freed the builder.
      if (!MsgSender) MsgSender.Create();
      LoadItemPictures();
      NextStage = 4;
      EnterGameStage();
      SceneCtrl.Create().CreateManagers(LoginState ? LoginState->ownRoleId : 0);
      // The settings file is named after the own man's id, so it is read after the managers have
      // been given the own role id.
      if (GameSet) GameSet->Load(GameSetFileName(Reach<MenPort>().OwnMan().id));
      break;
    default:
      break;
  }
}

void Twb_StageCtrl::EnterIntroStage() {
  stagePicture_ = LoadIntroPicture();
}

void Twb_StageCtrl::EnterLoginStage() {
  stagePicture_ = LoadLoginPicture();
  Register(LoginForm, true);
  Register(DarkCodeForm, false);
  LoginFromResumeRecord();
}

void Twb_StageCtrl::EnterRoleStage() {
  Register(NewRoleForm, false);
  Register(MonthPop, false);
  Register(DatePop, false);
  MenuHandler->SetFocus(NewRoleForm->NameEditor);
}

void Twb_StageCtrl::EnterGameStage() {
  Reach<TradePort>().CreateRewardBag();
  Register(NoteForm, true);
  Register(NoteForm2, true);
  // The callback tests ControlForm because that window is registered only after this one, and the
  // stage's exit frees NoteForm2 first.
  NoteForm2->OnTopMoved = [] {
    if (ControlForm) ControlForm->PlaceSecondLogButtons();
  };
  Register(ControlForm, true);
  Register(CommandForm, false);
  Register(SysForm, false);
  Reach<SkillsPort>().CreateSheetWindows();
  Register(WugonForm, false);
  Register(ChannelPop, false);
  Register(SelectTalkerForm, false);
  Register(TalkerPop, false);
  Register(ItemInfoForm, false);
  Reach<EventsPort>().CreateTalkWindow();
  Register(ShowMap, false);
  Register(ItemForm, false);
  Register(WorldMapForm, false);
  Reach<SocietyPort>().CreateGroupPicWindow();
  const bool transferred = Commute && Commute->useSecondary;
  CreateGameButtons(transferred);
  ControlForm->SelectChannel(2);
  // After the control bar took the focus to the front, so that the strip lies over it.
  if (!transferred) Reach<SocietyPort>().ShowImportantNotices();
}

void Twb_StageCtrl::LeaveGameStage() {
  FreeGameButtons();
  Unregister(TalkerPop);
  Unregister(SelectTalkerForm);
  Reach<SocietyPort>().FreeGroupPicWindow();
  // A server transfer keeps the strip for the next game stage, which does not make it again.
  if (!(Commute && Commute->useSecondary)) Reach<SocietyPort>().FreeImportantNotices();
  Reach<EventsPort>().FreeTalkWindow();
  Reach<SkillsPort>().FreeSheetWindows();
  Reach<TradePort>().FreeStageTradeWindows();
  Unregister(WugonForm);
  Unregister(ChannelPop);
  Unregister(ItemForm);
  Unregister(NoteForm2);
  Unregister(NoteForm);
  Unregister(SysForm);
  Unregister(ControlForm);
  Unregister(CommandForm);
  // The panel's pending values (the command waiting for its answer, the mini-game's stop, the
  // last item) belong to this game, not to the next login.
  PanelValues.Free();
  if (ItemInfoForm) ItemInfoForm->HideItemInfo();
  Unregister(ItemInfoForm);
  // A hide still waiting in the handler is called off first, as it would otherwise refer to a
  // freed window.
  if (ShowMap && MenuHandler) MenuHandler->CancelHide(ShowMap.get());
  Unregister(ShowMap);
  Unregister(WorldMapForm);
  // EnterGameStage does not make this window, so it may not exist here; the helper copes with
  // that.
  Unregister(SmallMapForm);
  // The horse, costume, ghost and look windows made on first use go with the stage.
  Unregister(HorseNameForm);
  Unregister(HorseForm);
  DropForm(CutBBInfoForm);
  DropForm(GhostForm);
  DropForm(RoleLookForm);
  // The inner-force windows belong to the role of this game (the use-force one may be modal).
  DropForm(UseForceForm);
  DropForm(InpowerForm);
  // The point exchange keeps itself modal in every frame; the help window stays for the next
  // game, hidden on its list.
  DropForm(ExchangePointWindow);
  if (NewInfoForm) NewInfoForm->HideToList();
  Unregister(ChildLookForm);
  Unregister(StallStyleForm);
}

void Twb_StageCtrl::LeaveStage() {
  // CurrentStage must still name the stage being left; it moves on when EnterNextStage runs at the
  // end. Each step has its own guard, so a throw while freeing one window does not keep the next
  // from being freed.
  switch (CurrentStage) {
    case 0:
      Guarded([this] { stagePicture_.reset(); });
      break;
    case 1:
      Guarded([] { Unregister(LoginForm); });
      Guarded([] { Unregister(DarkCodeForm); });
      // The role stage loads no picture of its own and goes on showing the login one, so the
      // picture normally stays until stage 2 is left. When that stage is skipped, its exit work
      // does not run and the picture has to go here.
      if (SkipRoleStage) Guarded([this] { stagePicture_.reset(); });
      break;
    case 2:
      Guarded([] { Unregister(NewRoleForm); });
      Guarded([] { Unregister(MonthPop); });
      Guarded([] { Unregister(DatePop); });
      Guarded([this] { stagePicture_.reset(); });
      break;
    case 3:
      Guarded([] { StopMusic(); });
      // The windows go first, then the scene's managers, then the scene. MsgSender is freed after
      // them, so it is still there during their exit work.
      Guarded([this] { LeaveGameStage(); });
      Guarded([] {
        if (SceneCtrl) SceneCtrl->FreeManagers();
      });
      Guarded([] { SceneCtrl.Free(); });
      Guarded([] { MsgSender.Free(); });
      Guarded([] { DXSurItemDB.Free(); });
      break;
    case 4:
      Guarded([] {
        if (MainForm) MainForm->Close();
      });
      break;
    default:
      break;
  }
  Working = false;
  Guarded([this] { EnterNextStage(); });
}

void Twb_StageCtrl::Tick() {
  Working = true;
  // A message is taken only when both its code and its body have arrived, as the two queues are
  // matched by position. Commute is tested on every pass, since a handler may have freed it.
  while (Commute && !Commute->receivedCodes.empty() && !Commute->receivedBodies.empty()) {
    const uint8_t code = Commute->receivedCodes.front();
    const std::string payload = std::move(Commute->receivedBodies.front());
    // Both entries leave the queues before the dispatch, so a handler that throws does not make
    // the next tick meet the same message again.
    Commute->receivedCodes.pop_front();
    Commute->receivedBodies.pop_front();
    DispatchLogged(code, payload);
  }
  if (Commute) {
    // Sending follows the dispatch, so that requests queued by the handlers can leave in the same
    // tick.
    Commute->PumpSend();
    Commute->Flush();
  }
  if (MenuHandler) MenuHandler->Tick();
  AdvanceEchoValue(wb_NowTime);
  switch (CurrentStage) {
    case 1:
      CheckConnectTimeout();
      break;
    case 3:
      RemindPlayTime();
      FlushPendingWalk();
      if (SoundForm) SoundForm->Tick();
      if (SceneCtrl) SceneCtrl->Tick();
      Reach<TradePort>().TickNumberLottery();
      if (PlayAssistant) PlayAssistant->AssistantTick();
      if (BatchTopUp) BatchTopUp->Step();
      break;
    case 4:
      LeaveStage();
      break;
    default:
      break;
  }
}

bool Twb_StageCtrl::CoversBackSurface() const {
  if (!BackSurface) return false;
  if (CurrentStage <= 2) {
    const Twb_PlainPic* picture = stagePicture_.get();
    // Draw puts the picture at 0, 0, so it must be at least as large as the surface both ways: 800
    // by 600 covers a surface of that size but not one of 1024 by 768.
    return picture && picture->Pixels && picture->Width >= BackSurface->Width() &&
           picture->Height >= BackSurface->Height();
  }
  // These conditions mirror what Draw needs to reach the shading, so a change to one belongs in
  // the other too.
  return CurrentStage == 3 && SceneCtrl && FramePic && MaskLayerPic &&
         BackSurface->Width() == kFramePicWidth && BackSurface->Height() == kFramePicHeight;
}

void Twb_StageCtrl::Draw() {
  if (MenuHandler) MenuHandler->FireMouseEnterLeave();
  if (CurrentStage <= 2) {
    DrawPicture(stagePicture_.get(), 0, 0);
    return;
  }
  if (CurrentStage != 3 || !SceneCtrl) return;
  // The scene's drawing starts with the fill of the whole frame picture, so it needs no clear.
  SceneCtrl->Draw();
  if (FramePic && MaskLayerPic && BackSurface) {
    // The lock lives only in this block, so the surface is unlocked before the mini-game and the
    // overlays are drawn. They come after the shading and so are not tinted by it. If the lock
    // fails, this frame goes without the shading.
    SurfaceLock lock(*BackSurface);
    if (lock) {
      MaskLayerPic->Shade(FramePic->Pixels, lock.Area().pixels, lock.Area().pitch,
                          SceneCtrl->tintColour, DisplayIs555);
    }
  }
  SceneCtrl->LateDrawMiniGame();
  SceneCtrl->DrawOverlays();
}

void Twb_StageCtrl::SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  if (MsgSender) MsgSender->SendWalk(x, y, tx, ty);
  // Cleared even without a MsgSender, so a held target is not tried again on every tick. The new
  // WalkLimitTime then starts the next interval.
  DeferredWalk = false;
  PendingSourceX = -1;
  WalkLimitTime = wb_NowTime;
}

void Twb_StageCtrl::Sd_ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  if (MsgSender) MsgSender->SendSceneChanged(map, x, y, facing);
}

void Twb_StageCtrl::RequestWalk(int32_t tx, int32_t ty) {
  // With a walk sent at 1000, a request at 1600 still waits and one at 1601 goes out. Each further
  // target within the interval overwrites the last, so only the newest is kept.
  if (wb_NowTime - WalkLimitTime <= kWalkInterval) {
    PendingSourceX = PendingTargetX = tx;
    PendingSourceY = PendingTargetY = ty;
    DeferredWalk = true;
    return;
  }
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  if (PendingSourceX != -1)
    SendWalk(PendingSourceX, PendingSourceY, tx, ty);
  else
    SendWalk(own.x, own.y, tx, ty);
}

void Twb_StageCtrl::FlushPendingWalk() {
  if (!DeferredWalk || wb_NowTime - WalkLimitTime <= kWalkInterval) return;
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  // The walk starts from where the own man stands now, not from where he stood when the target was
  // asked for. SendWalk clears the flag, so a held target goes out once.
  SendWalk(own.x, own.y, PendingTargetX, PendingTargetY);
}

void Twb_StageCtrl::ClearPendingWalk() {
  DeferredWalk = false;
  // -1 in the X alone means that no source is kept. RequestWalk tests nothing else, so the Y may
  // keep its old value.
  PendingSourceX = -1;
}

void Twb_StageCtrl::SetPositionAt(int32_t x, int32_t y, uint8_t facing) {
  if (MsgSender) MsgSender->SetPosition(x, y, facing);
}

void Twb_StageCtrl::RemindPlayTime() {
  const uint32_t elapsed = wb_NowTime - GameEntryTime;
  // The first reminder comes once 3,000,000 ms (50 minutes) have passed, the second after
  // 6,600,000 ms (110 minutes), then one each hour. The product is taken in 64 bits because from
  // 597 reminders on it would not fit a signed 32-bit number.
  if (int64_t(elapsed) <= int64_t(RemindersShown) * 3600000 + 3000000) return;
  ++RemindersShown;
  if (NoteForm) NoteForm->AddLogLine(ReminderText(RemindersShown), 12, 1, -1);
}

bool Twb_StageCtrl::HasListedId(int32_t id) const {
  // IdCount is a public field set apart from the array, so it is held to 0..200 before it serves
  // as an offset: 250 searches all 200 entries, -3 searches none and gives false.
  const int32_t count = std::clamp<int32_t>(IdCount, 0, int32_t(IdList.size()));
  return std::find(IdList.begin(), IdList.begin() + count, id) != IdList.begin() + count;
}

void Twb_StageCtrl::LoadItemPictures() {
  CreateItemPicDB(VideoClass);
}

void Twb_StageCtrl::ReloadStagePicture() {
  // The assignment frees the old picture even when the load fails; the stage then has none to
  // draw.
  stagePicture_ = LoadLoginPicture();
}
