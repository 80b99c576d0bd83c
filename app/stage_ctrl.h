// The stage controller: moves the client through its stages (0 intro picture, 1 login, 2 role
// selection and creation, 3 in game, 4 exit), does the per-tick work of the current stage,
// hands every received message to the dispatcher and draws the stage's picture or the scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resume_record.h"
#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/socket.h"

// Where the main window's input goes; each route is called only when it is set.
struct StageRoutes {
  std::function<void()> dblClick;
  std::function<void(uint16_t&key, uint8_t shift)> keyDown, keyUp;
  std::function<void(int32_t button, uint8_t shift, int32_t x, int32_t y)> mouseDown, mouseUp;
  std::function<void(uint8_t shift, int32_t x, int32_t y)> mouseMove;
  std::function<void(uint16_t code)> charInput;
};

class Twb_StageCtrl {
 public:
  static constexpr uint32_t kWalkInterval = 600;
  static constexpr size_t kIdListCapacity = 200;

  // Installs the routes to the window manager, creates the connection and enters the intro.
  Twb_StageCtrl();
  // Frees the connection with the controller.
  ~Twb_StageCtrl();
  Twb_StageCtrl(const Twb_StageCtrl&) = delete;
  Twb_StageCtrl& operator=(const Twb_StageCtrl&) = delete;

  // Current := next, then the new stage's entry work.
  void EnterNextStage();
  // The current stage's exit work, each step guarded, then working := 0 and the next stage.
  void LeaveStage();
  void Tick();
  void Draw();
  // Draw writes every pixel of the back surface: the stage picture before the game, or the
  // scene's frame shaded by the light layer. A clear of the back surface before it is then never
  // seen.
  bool CoversBackSurface() const;

  // At most one walk request per 600 ms; a newer target within that time waits for the tick.
  void RequestWalk(int32_t tx, int32_t ty);
  void FlushPendingWalk();
  // The stage controller's own scene change: the request of code 8.
  void Sd_ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void ClearPendingWalk();
  // Where the own man stopped and which way he faces, for the server (code 7, sub-code 1).
  void SetPositionAt(int32_t x, int32_t y, uint8_t facing);
  void RemindPlayTime();
  // The view-switch button (and the reconnection handlers): the ride view closes, the map's
  // weather comes back and both ride buttons hide.
  void RestoreVehicle();
  // The get-off button: asks to get off the own vehicle while its ride view is on.
  void LeaveCart();
  // The item picture database by the video class, over "pic\items.mrg".
  void LoadItemPictures();
  // The login background again after a surface loss (stages 1 and 2).
  void ReloadStagePicture();
  void FreeStagePicture() { stagePicture_.reset(); }
  // Whether the id is among the first IdCount entries of the id list.
  bool HasListedId(int32_t id) const;
  const Twb_PlainPic* StagePicture() const { return stagePicture_.get(); }

  // The chat requests of the control bar's input line, each carrying the line's item links:
  // the public channels [2][c], the whisper, customer service and near chat to the given ids.
  void TalkWorld(const std::string& text);
  void TalkChannel2(const std::string& text);
  void TalkSect(const std::string& text);
  void TalkOrganisation(const std::string& text);
  void TalkParty(const std::string& text);
  void TalkPrivate(int32_t playerId, const std::string& text);
  void TalkSpecial(const std::string& text);
  void SendTalkToIds(const std::vector<int32_t>& ids, const std::string& text);
  void TalkLove(const std::string& text);
  void TalkWish(const std::string& text);

  // The login road: connecting and logging in, the connection's events and the quit paths.
  void ConnectAndLogin(const std::string& account, const std::string& password);
  // Sends the login again on the open connection and re-arms the connect time-out.
  void LoginAgain(const std::string& account, const std::string& password);
  void OnConnected();
  void OnDisconnected();
  void OnSocketError(platform::SocketErrorKind kind, int code);
  // The one quit path, the continuation of every fatal message.
  void QuitGame();
  void QuitQuietly();
  void ExitFromLogin();
  // Overwrites the credentials with filler texts.
  void WipeCredentials();
  void SetNewPassword(const std::string& text) { newPassword_ = text; }
  void SetSecondaryCode(const std::string& text) { secondaryCode_ = text; }
  const std::string& AccountText() const { return account_; }
  // Keeps the creation text and sends [32][slot + 1][text].
  void CreateRole(const std::string& text);
  // The client report, then the role request [25][slot][text].
  void SelectRole(uint8_t slot, const std::string& text);
  // The one-byte quit notice [5], sent before a disconnect the player asked for.
  static void SendQuitNotice();
  // The continuation of the disc-giver prompt: the giver's player id, after an optional region
  // prefix, goes out with the stored value; anything else asks again.
  void AnswerDiscGiver(bool confirmed, const std::string& text);
  // Asks the player who gave the disc; AnswerDiscGiver takes the answer.
  void PromptDiscGiver();
  // The money buttons' click: tag 1 opens the month-card window.
  void OpenMoneyButton(uint32_t tag);

  StageRoutes Routes;
  uint32_t WalkLimitTime = 0;
  uint32_t GameEntryTime = 0;
  int32_t PendingSourceX = -1, PendingSourceY = -1;
  int32_t PendingTargetX = 0, PendingTargetY = 0;
  int32_t RemindersShown = 0;
  bool DeferredWalk = false;
  bool Working = false;
  bool SkipRoleStage = false;
  uint8_t CurrentStage = 0;
  uint8_t NextStage = 0;
  bool UserQuit = false, PlayerQuit = false;
  std::array<int32_t, kIdListCapacity> IdList{};
  int32_t IdCount = 0;
  // Where the next connection goes: the gateway, or the game server of a transfer.
  std::string GameServerAddress;
  int32_t GameServerPort = 0;
  bool ConnectFailureShown = false;
  int32_t SocketErrorCount = 0;  // send and receive errors of the whole run
  int32_t SelectedRoleSlot = 0;  // 0 or 1, set by the role-creation window
  int32_t RequestedRoleSlot = 0;
  std::array<std::string, 2> CreatedRoleNames;
  // Kept from the last run when it ended with a password remembered for the automatic login.
  ResumeRecord Resume;
  // A lost connection was already reported to the player (or quit on); its disconnect event
  // adds no message of its own.
  bool LossReported = false;
  // Message 148 asked for the disc giver without a prompt, with this value.
  bool DiscGiverPending = false;
  int32_t DiscGiverValue = 0;
  // The speed charm is worn: set while it halves the battle's speed, with the speed it had.
  bool SpeedHalved = false;
  std::optional<uint8_t> SpeedBeforeHalving;
  // The own fighter's move range the battle gave while the charm halved it.
  std::optional<uint8_t> RangeBeforeHalving;

 private:
  void EnterIntroStage();
  void EnterLoginStage();
  // Stage 1 with a remembered account: the login window is filled and the login starts.
  void LoginFromResumeRecord();
  // Shows the quit message unless the automatic re-login takes over.
  void ReportLoss(const char* text);
  void EnterRoleStage();
  void EnterGameStage();
  void LeaveGameStage();
  void SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty);
  // Stage 1: the 50,000 ms connect time-out.
  void CheckConnectTimeout();

  std::unique_ptr<Twb_PlainPic> stagePicture_;
  std::string account_, password_, newPassword_, secondaryCode_;  // never logged
};

inline Global<Twb_StageCtrl> StageCtrl;
