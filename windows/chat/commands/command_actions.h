// What the command panel's action files share: the actions of each page, called by the
// dispatcher after the common refusals, and the small helpers they read the world through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "windows/items/use/item_use_steps.h"

class Twb_CommandForm;
class Twb_Car;
class Twb_Man;
class Twb_NPC;

// The actions of the pages; a number without an action does nothing.
void RunTalkCommand(int32_t command);
void RunFightCommand(Twb_CommandForm& panel, int32_t command);
void RunPartyCommand(Twb_CommandForm& panel, int32_t command);
void RunCompanionCommand(int32_t command);
void RunInnerCommand(Twb_CommandForm& panel, int32_t command);
void RunEmoteCommand(Twb_CommandForm& panel, int32_t command);
void RunOrgCommand(Twb_CommandForm& panel, int32_t command);
void RunSystemCommand(int32_t command);
// Entries 3012, 3014 and 3017: the explanation pages before becoming a teacher, taking a master
// or opening the school command window.
void ExplainSchoolAction(int32_t command);

// The continuations of the fight picks by the cursor shape at the click: the PK (10, and the
// attack cursor 2 of the rest of the game), the spar (1, and the duel ticket's 105) and the
// join picks (1 challenge, 2 PK, 6 join, 31 multi-side join, 12 watch).
void PkPicked(int32_t cursor);
void SparPicked(int32_t cursor);
void JoinPicked(int32_t cursor);

// ---- The world as the commands read it ----
void PanelNotice(const std::string& text);
// Sends a request the panel built, once the connection exists.
void PanelSend(const std::string& request);
int32_t OwnManId();         // 0 without the own man
uint16_t PanelOwnSchool();  // 0 without the role
uint16_t SceneMap();        // the scene controller's map
int32_t SceneMode();
// The own role's injury is past fainting.
bool OwnRoleUnconscious();
// Own man ids 71..400 and role ids 100..300 belong to the server: their commands do nothing.
bool ReservedManId();
bool ReservedRoleId();
bool InRangeOf(int32_t value, int32_t low, int32_t high);
// The scene sets of the commands, by the scene controller's map.
bool RestrictedScene(uint16_t map);
bool ConferenceScene(uint16_t map);
bool HeadquartersScene(uint16_t map);
bool HomeScene(uint16_t map);
// The inns where no one may be attacked: three of them, or all eight when wide.
bool InnScene(uint16_t map, bool wide);
// The own man's party: in one, its leader, its member count and the id of the member it lists
// first (0 for none).
struct OwnParty {
  bool inParty = false;
  bool leader = false;
  int32_t members = 0;
  int32_t firstMember = 0;
};
OwnParty OwnPartyOf();
// The other men in view, at most 251.
std::vector<int32_t> VisibleManIds();

// ---- Target picks ----
// The object under the mouse at the pick's click.
struct PickedObject {
  enum Kind : uint8_t { kNone, kMan, kNpc, kMonster, kCarriage, kOther } kind = kNone;
  void* object = nullptr;
  Twb_Man* man() const;
  Twb_NPC* npc() const;
  Twb_Car* carriage() const;
};
PickedObject PickedUnderMouse();
// Sets the cursor shape and starts a pick whose click runs the continuation.
void BeginPanelPick(int32_t cursorKind, std::function<void()> continuation);
int32_t CursorKind();
void EndPick();
// The set-up values of a fight by its kind, as the field action carries them: the battle type,
// the third and second set-up bytes and whether the target is a man (an NPC's number becomes
// its fighter id).
struct FightSetup {
  uint8_t battleType, s3, targetIsMan, s2;
};
inline constexpr FightSetup kNpcFight{1, 0, 0, 1}, kPkFight{1, 0, 1, 1},
    kChallengeFight{2, 0, 1, 1}, kJoinFight{5, 0, 1, 1}, kMultiJoinFight{8, 0, 1, 1},
    kWatchFight{6, 2, 1, 0};
// Stops the own man, prepares the battle engine and sends the field action.
void StartFight(int32_t target, uint16_t secondWord, const FightSetup& setup);
