// What message 188's role, skill and world sub-codes reach of subsystems not built yet: the
// characters' marks and follower figures, the advanced-skill windows and the NPC talk window, the
// logistics centre's lists in the shared selection list, the lanterns, the important notice and
// the treasure box. Operations keep the names they stand for and do nothing by default (see
// family_seams.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

// Twb_Man's owl mark and follower figures; Twb_Player's meridian and
// third-rebirth marks. The handlers call them only for characters the managers hold.
class RoleMarkersSeam {
 public:
  virtual ~RoleMarkersSeam() = default;
  virtual void SetOwlMark(int32_t /*manId*/, bool /*on*/) {}
  // AttachFollower, or AttachFollower2 for the second figure.
  virtual void AttachFollower(int32_t /*manId*/, int32_t /*companion*/, bool /*second*/) {}
  // DetachFollower and DetachFollower2.
  virtual void DetachFollowers(int32_t /*manId*/) {}
  virtual void SetMeridianMark(int32_t /*playerId*/) {}
  virtual void SetThirdRebirthMark(int32_t /*playerId*/) {}
};
inline Global<RoleMarkersSeam> RoleMarkersLink;
inline RoleMarkersSeam& RoleMarkers() {
  return SeamOf(RoleMarkersLink);
}

// The advanced-skill windows: the alchemy stove (Tmev_GoldStoveForm) and the crystal refining
// window (Tmev_StoneMaker).
class SkillWindowsSeam {
 public:
  virtual ~SkillWindowsSeam() = default;
  // The stove's state byte cleared, when the window exists.
  virtual void ClearGoldStoveState() {}
  // Both refining timers set to the tick, when the window exists.
  virtual void StartStoneMakerTimers(uint32_t /*tick*/) {}
};
inline Global<SkillWindowsSeam> SkillWindowsLink;
inline SkillWindowsSeam& SkillWindows() {
  return SeamOf(SkillWindowsLink);
}

// The logistics centre's lists in the shared selection list (TVorn_Form), with the settings of
// their kind; the lines of the item lists carry the item ids.
enum class LogisticsList : uint8_t {
  kOwnCentre,    // "物流中心所有物品", no line procedure
  kBankToStore,  // "请选择欲存放物品", AskStoreAmount
  kOtherCentre,  // "请选择欲提领物品", AskTakeAmount
  kPermitters,   // "玩家名单", ChooseLogisticsAction
  kAuthorised,   // "授权名单"
};
struct LogisticsLine {
  std::string text;
  uint16_t item = 0;
};
class LogisticsListsSeam {
 public:
  virtual ~LogisticsListsSeam() = default;
  virtual void ShowList(LogisticsList /*list*/, const std::vector<LogisticsLine>& /*lines*/) {}
  // The open list's line (1-based) takes the text.
  virtual void ReplaceLine(int32_t /*line*/, const std::string& /*text*/) {}
  // The chosen line (1-based) the amount prompts set.
  virtual int32_t ChosenLine() const { return 0; }
};
inline Global<LogisticsListsSeam> LogisticsListsLink;
inline LogisticsListsSeam& LogisticsLists() {
  return SeamOf(LogisticsListsLink);
}

// The world's lanterns (Tmev_WhishLightHandler with the write-a-wish window Tmev_EditWishMsg,
// TVorn_GuessLightHandler), the important notice (Tmev_ImportantMes), the treasure box
// (Tmev_JewelBox) and the per-role setting of the sect-merge invitations.
class WorldFeaturesSeam {
 public:
  virtual ~WorldFeaturesSeam() = default;
  virtual bool SectMergeInvitesOn() const { return false; }
  virtual void ShowImportantText(const std::string& /*text*/) {}
  virtual bool WishLanternsExist() const { return false; }
  virtual void CreateWishLanterns() {}
  // ClearLights and free.
  virtual void FreeWishLanterns() {}
  virtual void FreeGuessLanterns() {}
  // Lantern 1..36 lit with the wisher's name and wish.
  virtual void LightLantern(uint8_t /*lantern*/, const std::string& /*wisher*/,
                            const std::string& /*wish*/) {}
  virtual void SetOwnWish() {}
  // The chosen lantern, then the write-a-wish window created, registered once and opened.
  virtual void OpenWishEditor(uint8_t /*lantern*/) {}
  virtual bool JewelBoxExists() const { return false; }
  // Created, registered and filled from the box list; ignored while the box is open.
  virtual void OpenJewelBox(const std::string& /*list*/) {}
  // Removed from the window manager and freed.
  virtual void FreeJewelBox() {}
};
inline Global<WorldFeaturesSeam> WorldFeaturesLink;
inline WorldFeaturesSeam& WorldFeatures() {
  return SeamOf(WorldFeaturesLink);
}
