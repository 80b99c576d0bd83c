// What the scene controller and the characters ask of the stage controller, the per-role
// settings, the message log and the login road, which live above world/. The shell installs its
// implementation in SceneLink; until it does (and in tests that install none) the defaults below
// stand for "nothing above".
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

// One of the twenty work-area plots of the farm maps 95xx.
struct WorkPlot {
  uint8_t state = 0;  // 0 plain ground
  uint16_t item = 0;  // what grows there
};

class SceneGameLink {
 public:
  virtual ~SceneGameLink() = default;

  // The martial arts' show player: a man's skill show played at a screen point (at the man for
  // kind 0, at the point for other kinds) with the show speed 10. No player is built yet.
  virtual void PlaySkillShow(int32_t /*x*/, int32_t /*y*/, int32_t /*showId*/, bool /*atPoint*/) {}
  // Whether the id is among the stage controller's ids whose sect titles are not shown.
  virtual bool SectTitleHidden(int32_t /*id*/) const { return false; }
  // The arrival step of message 49, which the tick runs itself when the message never comes.
  virtual void RunPendingAction() {}
  // The stage controller's own scene change (the request of code 8).
  virtual void SdChangeScene(uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // The account the stage controller logged in with; the scene-change retries log it.
  virtual std::string AccountText() const { return {}; }
  // The control bar shows the name of the map entered.
  virtual void ShowMapName(const std::string& /*name*/) {}
  // The music the per-role settings choose instead of the map's; empty when they choose none.
  virtual std::string OwnMusic() const { return {}; }
  // The login answer's shortened-work flag: some timed work takes half as long.
  virtual bool ShortenedWork() const { return false; }
  // The practice time the special settings file sets in ms; -1 while its switch is off.
  virtual int32_t SpecialPracticeMs() const { return -1; }

  // The per-role option byte n (1 .. 32) as stored; the map drawing and view read 5, 6, 13
  // and 30.
  virtual uint8_t RoleOption(int32_t /*n*/) const { return 0; }
  // The control bar's Ctrl flag: ships are drawn last and ground items again.
  virtual bool CtrlHeld() const { return false; }
  // The work areas: the spot of a kind under a map point (1 and up, 0 or less none), a spot's
  // flag, and plot n (1 .. 20) of the farm maps.
  virtual int32_t FindWorkAreaSpot(int32_t /*mapX*/, int32_t /*mapY*/, int32_t /*kind*/) const {
    return 0;
  }
  virtual bool WorkSpotFlag(int32_t /*spot*/) const { return false; }
  virtual WorkPlot Plot(int32_t /*n*/) const { return {}; }
  // The child manager's current selection, recorded when a ground object is picked for a child.
  virtual int32_t ChildSelection() const { return -1; }
  // The stage controller's walk limiter: at most one walk request in 600 ms.
  virtual void RequestWalk(int32_t /*x*/, int32_t /*y*/) {}
  // The stage controller reports where the own man stopped and which way he faces.
  virtual void SetPositionAt(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // The stage controller's notice of an equipment effect put on or taken off.
  virtual void EquipmentChanged(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*level*/,
                                bool /*takenOff*/) {}
  // The message log's line on a friend: state 1 came on-line, 2 went off-line.
  virtual void ShowFriendOnline(int32_t /*playerId*/, int32_t /*state*/) {}
};

inline Global<SceneGameLink> SceneLink;

// The installed link, or the defaults when none is installed.
SceneGameLink& SceneShell();
