// What the handlers ask of the stage controller, the main window, the account windows and the
// chat windows, which live above handlers/. The shell installs its implementation in
// StageHooksLink; until it does (and in tests that install none) the defaults below do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/item_links.h"

class StageHooks {
 public:
  virtual ~StageHooks() = default;

  // TWex_PassForm.AskCode: the verification window (created and registered when absent) asks
  // with the prompt for the code, within the attempts; the judge gets whether the player
  // confirmed, whether it was the last attempt and the text, and true closes the window.
  using CodeJudge = std::function<bool(bool confirmed, bool last, const std::string& text)>;
  virtual void AskCode(const std::string& /*prompt*/, const std::string& /*code*/,
                       uint8_t /*attempts*/, uint8_t /*mode*/, CodeJudge /*judge*/) {}

  // The stage machine: the login stage is followed by the game; the role stage is skipped.
  virtual void SetNextStageGame() {}
  // The one quit path, the continuation of every fatal message.
  virtual void QuitGame() {}
  // The player ends the program at once (a normal exit, status 0).
  virtual void EndByPlayer() {}
  // Twb_StageCtrl.SelectRole: the client report, then [25][slot][data].
  virtual void SelectRole(uint8_t /*slot*/, const std::string& /*data*/) {}

  // The login window: the reason of the last refusal, and its continuation after a message.
  virtual void KeepRefusalReason(uint8_t /*reason*/) {}
  virtual void AfterLoginMessage() {}
  // Hides the login window and gives the secondary-code window the focus.
  virtual void AskFirstSecrets() {}
  // The identity registration window: opened (created when absent), shown again with empty
  // fields, or closed and forgotten.
  virtual void OpenRealNameForm() {}
  virtual void ReopenRealNameForm() {}
  virtual void CloseRealNameForm() {}

  // The account's play time ran out at login (stage 1 only): the login window gives way to the
  // renewal window, with the connection kept.
  virtual void OpenRenewal() {}

  // The role-creation window: input again after a refused name; the new role's record, none
  // when the window does not exist.
  virtual void RoleNameRefused() {}
  // The role-creation window takes the base values kept in the login road (a re-roll); false
  // when the window does not exist.
  virtual bool ApplyNewRoleBaseValues() { return false; }
  virtual std::optional<std::string> BuildRoleRecord() { return std::nullopt; }

  // Message 50 sub-code 67: keeps the ticket and the game server's address; the gateway is
  // closed by the caller.
  virtual void KeepTransfer(int32_t /*ticket*/, const std::string& /*address*/) {}

  // Received chat (message 4): the line's announced item links go to the message window; the
  // per-role refused talkers and chat channel switches (1..13); a whisperer joins the recent
  // talkers; a near line shows over its speaker's man.
  virtual void KeepItemLinks(const ItemLinkSet& /*links*/) {}
  virtual bool RefusesTalker(int32_t /*id*/) const { return false; }
  virtual bool ChannelSwitch(int32_t /*channel*/) const { return true; }
  virtual void AddRecentTalker(int32_t /*id*/, const std::string& /*name*/) {}
  virtual void ShowTalkBubble(int32_t /*manId*/, const std::string& /*text*/) {}
  // The chat of the masked and war maps: the sender's group text equals the player manager's
  // own (message 169 sets both); the war HUD of kind 19 exists and lists the id in a member
  // slot; the battle's player fighter with the id (the first one, and with ownCampOnly one of
  // the camp of fighter record 0) and that camp; the hero name of the record holding the
  // player on the hero maps. Empty or false while those parts are absent.
  virtual bool SameGroupText(int32_t /*sender*/) const { return false; }
  virtual bool WarHudExists() const { return false; }
  virtual bool WarHudMember(int32_t /*id*/) const { return false; }
  struct WarFighter {
    std::string name;
    uint8_t ownCamp = 0;  // the camp of fighter record 0
  };
  virtual std::optional<WarFighter> FighterOf(int32_t /*id*/, bool /*ownCampOnly*/) const {
    return std::nullopt;
  }
  virtual std::string HeroNameOf(int32_t /*playerId*/) const { return {}; }
  // The per-role option that shows the emotion pictures of message 19; on by default.
  virtual bool EmotionPicturesOn() const { return true; }
  // Every roaming bounty hunter refreshed, each in a guard of its own (message 51).

  // The game master's list of locked accounts (message 156): the window, made when absent,
  // takes the lines and opens.
  virtual void ShowLockList(const std::vector<std::string>& /*lines*/) {}
  // The stage controller's current stage (1 the login).
  virtual uint8_t CurrentStage() const { return 0; }
  // Message 148: the disc value kept for the answer; with `ask` the player is asked who gave
  // the disc (Twb_StageCtrl.AnswerDiscGiver answers), else the question is closed.
  virtual void AskDiscGiver(int32_t /*value*/, bool /*ask*/) {}
  // The batch top-up window (TForm4): waiting for a card of its own, a card's result logged,
  // its state set (1 ready for the next card).
  virtual bool BatchTopUpWaiting() const { return false; }
  virtual void LogBatchCardResult(const std::string& /*card*/, uint8_t /*result*/) {}
  virtual void SetBatchTopUpState(uint8_t /*state*/) {}
  // The control bar's chat input line takes the focus when it is shown.
  virtual void FocusChatInput() {}
  // The attribute list window, made when absent: the combat statistics (message 140 kind 5)
  // and a player's record (message 172), which counts its lines its own way.
  virtual void ShowAttributeLines(const std::vector<std::string>& /*lines*/,
                                  int32_t /*lineCount*/) {}
  // The game master's monitor command: the main window's flag and the value kept beside it.
  virtual bool GmWatchOn() const { return false; }
  virtual int32_t GmMonitorValue() const { return 0; }
  // The game-master window hides at the next window tick.
  virtual void HideGmFormLater() {}
};

inline Global<StageHooks> StageHooksLink;

// The installed hooks, or the defaults when none are installed.
StageHooks& Hooks();
