// The scene controller's host of the mini-games and table games: the start in scene mode 3, the
// game's tick, drawing and input, and the end, which pays the training rewards or reports the
// result to the event that started the game, then restores the scene.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "net/requests_mail.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "platform/cursor_table.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/mini_game_rewards.h"
#include "world/scene/weather.h"

namespace {

constexpr uint32_t kCountedGap = 10000;

bool GameIn(int32_t n, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [n](const auto& r) { return n >= r.first && n <= r.second; });
}

// Numbers that create no game object by design; any other number without one has no game yet.
bool MakesNothing(int32_t n) {
  return n == 0 || n == 10 || GameIn(n, {{40, 45}});
}

bool SendsStartMessage(int32_t n) {
  return !GameIn(n, {{36, 45}, {49, 51}, {55, 56}, {61, 64}});
}

bool SendsEndMessage(int32_t n) {
  return !GameIn(n, {{36, 45}, {49, 49}, {55, 56}, {61, 64}});
}

// Table games the hall may have made before the start keep their object.
bool KeepsExistingObject(int32_t n) {
  return n == 38 || GameIn(n, {{55, 59}});
}

// An abort frees the object of these games only; the others keep theirs for the next start.
bool AbortFreesObject(int32_t n) {
  return GameIn(n, {{1, 9}, {11, 32}, {38, 38}, {47, 48}, {50, 52}, {60, 60}});
}

// The games that take a left press, a left release, a mouse move, a key press and a key release.
bool TakesPress(int32_t n) {
  return !GameIn(n, {{3, 3}, {20, 20}, {27, 28}, {57, 59}});
}

bool TakesRelease(int32_t n) {
  return GameIn(n, {{1, 1},
                    {5, 7},
                    {9, 9},
                    {11, 11},
                    {13, 15},
                    {19, 19},
                    {24, 26},
                    {33, 35},
                    {37, 38},
                    {47, 53},
                    {60, 60},
                    {62, 64}});
}

bool TakesMove(int32_t n) {
  return GameIn(n, {{15, 15}, {37, 38}, {55, 55}, {57, 58}});
}

bool TakesKeyDown(int32_t n) {
  return GameIn(n, {{9, 9}, {14, 15}, {19, 20}, {27, 28}, {47, 48}, {52, 52}, {60, 60}});
}

bool TakesKeyUp(int32_t n) {
  return n == 15 || n == 27;
}

bool UsesWeather(int32_t n) {
  return n == 14 || n == 47 || n == 48 || n == 52 || n == 60;
}

void SendWedding(uint8_t sub) {
  if (auto* sender = MailSender()) sender->SendWeddingCommand(std::string(1, char(sub)));
}

// The chat line under the play area takes a press while a game runs.
bool InChatLine(int32_t x, int32_t y) {
  return x >= 281 && x < 617 && y >= 581 && y < 595;
}

Twb_GrBasic* ChatLine() {
  return Reach<ChatPort>().Window(GameWindow::kChatEditor);
}

void FocusChatLine() {
  if (MenuHandler && ChatLine()) MenuHandler->SetFocus(ChatLine());
}

// The cursor's pending tool comes back after a game: the practice (1), the work (2), the gold
// stove or the advanced skill (3). Then the cursor holds no tool.
void RestoreToolCursor() {
  if (!Cursor) return;
  Twb_Cursor& cursor = *Cursor;
  if (cursor.CommandKind == 1 && Reach<ChatPort>().Window(GameWindow::kPracticeWindow)) {
    Reach<SkillsPort>().ShowPracticeWindow();
    if (Reach<SkillsPort>().PracticeRunning()) cursor.LoadCursorFile(0, 45, "cursor\\cur36_02.ani");
  }
  if (cursor.CommandKind == 2 && wb_Role1 && wb_Role1->workState == 5) {
    const uint8_t work = wb_Role1->workKind;
    if (work >= 2 && work <= 4) wb_Role1->StartAutoWork(2);
    if (work >= 1 && work <= 4) cursor.ApplyCursor(22);
  }
  if (cursor.CommandKind == 3) {
    if (cursor.Kind == 47) cursor.ApplyCursor(47);
    if (Reach<ChatPort>().Window(GameWindow::kStoveWindow)) {
      cursor.ApplyCursor(89);
      Reach<SkillsPort>().ShowGoldStoveWindow();
    }
  }
  cursor.CommandKind = 0;
}

}  // namespace

void Twb_SceneCtrl::StartMiniGame(int32_t n) {
  savedSceneMode = sceneMode;
  if (n != 17) sceneMode = 3;
  miniGameNumber = uint32_t(n);
  miniGameFromEffect_ = effectBusy && !effects_.empty() &&
                        (effects_.front()->Type == 18 || effects_.front()->Type == 26);
  if (SendsStartMessage(n)) SendWedding(15);
  Reach<ChatPort>().HideSystemButtons();
  Reach<ChatPort>().SetMessageDisplayMode(1);
  Reach<ChatPort>().ClearMessageExtendedView();
  FocusChatLine();
  if (n == 17) {
    // The quiz window comes with the server's answer; it ends the game.
    if (auto* sender = ServiceSender()) sender->SendServiceRequest(13, 0);
    return;
  }
  if (!(miniGame_ && (KeepsExistingObject(n) || miniGame_->ReusedFor(n)))) {
    RetireMiniGame();
    if (HostedGames) {
      const auto maker = HostedGames->makers.find(n);
      if (maker != HostedGames->makers.end()) miniGame_ = maker->second(n);
    }
  }
  if ((n == 5 || n == 25 || n == 64) && Cursor) {
    // The bird games aim with cursors of their own.
    Cursor->LoadScreenSlot(16, "cursor\\Cur80_01.ani");
    Cursor->LoadScreenSlot(17, "cursor\\Cur80_03.ani");
    Cursor->LoadScreenSlot(18, "cursor\\Cur80_04.ani");
    Cursor->ApplyCursor(16);
  }
  // Without a game object nothing would ever end the game: it ends on the next tick.
  miniGameEndsNextTick_ = !miniGame_;
  if (!miniGame_ && !MakesNothing(n))
    WriteClientLog("mini-game " + std::to_string(n) + " has no game: it ends on the next tick");
}

void Twb_SceneCtrl::EndMiniGame() {
  const int32_t n = int32_t(miniGameNumber);
  // Without a game object no game wrote a result: the end reads none.
  const bool withoutGame = miniGameEndsNextTick_;
  miniGameEndsNextTick_ = false;
  if (Reach<ChatPort>().GameStopRequested()) {
    AbortMiniGame();
    SceneWeather.Free();
    return;
  }
  sceneMode = savedSceneMode;
  const bool counted = wb_NowTime - lastMiniGameEnd >= kCountedGap;
  Reach<ChatPort>().ShowSystemButtons();
  Reach<ChatPort>().SetMessageDisplayMode(1);
  if (HomeHandle && HomeHandle->BoardOpen) return EndHomeBoardGame();
  const uint8_t headKind = miniGameFromEffect_ && !effects_.empty() ? effects_.front()->Type : 0;
  if (!withoutGame && (counted || !MiniGameIsCounted(n))) {
    MiniGameEnd end;
    end.game = n;
    end.result = miniGameResult;
    end.training = headKind == 18;
    end.eventGame26 = headKind == 26;
    end.gameMaster = Reach<RolePort>().OwnRoleGameMaster();
    end.school = OwnSchool();
    if (miniGame_) {
      const HostedGameFacts facts = miniGame_->Facts();
      end.fishScore = facts.fishScore;
      end.fishCatches = facts.fishCatches;
      end.needleMarkX = facts.needleMarkX;
      end.ballLost = facts.ballLost;
      end.fruitScore = facts.fruitScore;
    }
    const MiniGameOutcome outcome = MiniGameRewards(end);
    if (outcome.training && WorkSender()) {
      WorkSender()->SendMiniGameResult(outcome.training->kind, outcome.training->value);
    }
    for (const std::string& notice : outcome.notices) EffectNotice(notice);
    if (outcome.eventResult && miniGameFromEffect_ && !effects_.empty() && Rusk_Event)
      Rusk_Event->GameEnded(*outcome.eventResult, effects_.front()->Id);
    if (outcome.cursorReset && Cursor) Cursor->ApplyCursor(0);
  }
  RetireMiniGame();
  if (UsesWeather(n)) SceneWeather.Free();
  if (n == 17) Reach<EventsPort>().CloseQuizForm();
  if (n >= 57 && n <= 59) {
    SendWedding(19);
    return;
  }
  if (SendsEndMessage(n) && headKind != 18) SendWedding(19);
  FinishMiniGame(true);
  RestoreToolCursor();
}

// A game chosen on the home game board pays nothing and reports nothing but its end.
void Twb_SceneCtrl::EndHomeBoardGame() {
  HomeHandle->BoardOpen = false;
  RetireMiniGame();
  if (UsesWeather(int32_t(miniGameNumber))) SceneWeather.Free();
  FinishMiniGame(true);
  RestoreToolCursor();
}

void Twb_SceneCtrl::FinishMiniGame(bool stamp) {
  // A game the hall, a home or an item started leaves the effect queue alone.
  if (miniGameFromEffect_) FinishEffect();
  miniGameFromEffect_ = false;
  if (stamp) lastMiniGameEnd = wb_NowTime;
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 1);
}

void Twb_SceneCtrl::AbortMiniGame() {
  const int32_t n = int32_t(miniGameNumber);
  miniGameEndsNextTick_ = false;
  sceneMode = savedSceneMode;
  Reach<ChatPort>().ShowSystemButtons();
  Reach<ChatPort>().SetMessageDisplayMode(1);
  if (AbortFreesObject(n)) RetireMiniGame();
  if (UsesWeather(n)) SceneWeather.Free();
  if (n == 17) Reach<EventsPort>().CloseQuizForm();
  if (n == 5 || n == 7 || n == 25) {
    if (Cursor) Cursor->ApplyCursor(0);
  }
  // A stopped game that hid the pointer may keep its object: the pointer comes back here.
  platform::SetPointerHidden(false);
  // A stopped game ends the board's road too, else the next game would lose its reward.
  if (HomeHandle) HomeHandle->BoardOpen = false;
  lastMiniGameEnd = wb_NowTime;
  if (Reach<ChatPort>().GameStopRequested()) {
    Reach<ChatPort>().ClearGameStop();
  } else if (auto* sender = ServiceSender()) {
    sender->SendFlag36(5, 1);
  }
}

// The game leaves MiniGame() at once; its object lives until the call it may be ending in returns.
// The free waits: a game ends inside its own Tick, Draw or input call, and freeing it there would
// pull the object from under the running call. The scene tick and the drawing free it later.
void Twb_SceneCtrl::RetireMiniGame() {
  if (!miniGame_) return;
  miniGame_->Retire();
  retiredMiniGames_.push_back(std::move(miniGame_));
}

void Twb_SceneCtrl::RunMiniGame() {
  if (miniGameEndsNextTick_) {
    EndMiniGame();
    return;
  }
  if (miniGame_) miniGame_->Tick(::MouseX, ::MouseY);
}

void Twb_SceneCtrl::DrawMiniGame() {
  // Frames run apart from ticks; a game that ended in the last tick or input goes here.
  retiredMiniGames_.clear();
  if (miniGame_) miniGame_->Draw();
}

void Twb_SceneCtrl::LateDrawMiniGame() {
  if (sceneMode == 3 && miniGame_) miniGame_->LateDraw();
}

void Twb_SceneCtrl::MiniGameMouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) {
  constexpr int32_t kLeft = 0, kRight = 1;
  if (button == kRight) {
    const int32_t n = int32_t(miniGameNumber);
    if (miniGame_ && (n == 4 || n == 16 || n == 38 || n == 57))
      miniGame_->MouseDown(button, shift, x, y);
    return;
  }
  if (button != kLeft) return;
  if (miniGame_ && TakesPress(int32_t(miniGameNumber))) miniGame_->MouseDown(button, shift, x, y);
  const Twb_GrBasic* chat = ChatLine();
  if (InChatLine(x, y) && !(shift & kCtrlKey) && sceneMode != 5 && chat && chat->Visible) {
    FocusChatLine();
    return;
  }
  if (MenuHandler) MenuHandler->WindowMouseDown(button, TShiftState(shift), x, y);
}

void Twb_SceneCtrl::MiniGameMouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) {
  if (button == 0 && miniGame_ && TakesRelease(int32_t(miniGameNumber)))
    miniGame_->MouseUp(button, shift, x, y);
}

void Twb_SceneCtrl::MiniGameMouseMove(int32_t shift, int32_t x, int32_t y) {
  if (miniGame_ && TakesMove(int32_t(miniGameNumber))) miniGame_->MouseMove(shift, x, y);
}

void Twb_SceneCtrl::MiniGameKeyDown(int32_t& key, int32_t shift) {
  if (miniGame_ && TakesKeyDown(int32_t(miniGameNumber))) miniGame_->KeyDown(key, shift);
  if (key != 8 && key != 13 && key != 37 && key != 39) return;
  if (auto* editor = MenuHandler ? dynamic_cast<Twb_Editor*>(MenuHandler->Focus) : nullptr) {
    uint16_t editorKey = uint16_t(key);
    editor->KeyDown(editorKey, TShiftState(shift));
  }
}

void Twb_SceneCtrl::MiniGameKeyUp(int32_t& key, int32_t shift) {
  if (miniGame_ && TakesKeyUp(int32_t(miniGameNumber))) miniGame_->KeyUp(key, shift);
}

void Twb_SceneCtrl::DrawDiceGame() {
  Reach<BoardGamesPort>().DrawDiceGame();
}
void Twb_SceneCtrl::DiceMouseDown(int32_t button, int32_t y, int32_t x) {
  Reach<BoardGamesPort>().DiceMouseDown(button, y, x);
}
void Twb_SceneCtrl::DiceMouseUp(int32_t y, int32_t x) {
  Reach<BoardGamesPort>().DiceMouseUp(y, x);
}
void Twb_SceneCtrl::DiceMouseMove(int32_t shift, int32_t x, int32_t y) {
  Reach<BoardGamesPort>().DiceMouseMove(shift, x, y);
}
