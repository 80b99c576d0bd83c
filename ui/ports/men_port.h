// What Men answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"
#include "ui/walk_kind.h"

class Twb_Form;
class Twb_GrBasic;

// A character as the game-master lists name it.
struct MapPerson {
  int32_t id = 0;
  int32_t x = 0, y = 0;  // map pixels
  std::string name;
};

// The pet the role has, as the pet-merchant services test it.
struct ChoicePetState {
  bool allRecordsUsed = false;  // all five pet records in use
  bool follows = false;         // a pet follows the role
  bool out = false;             // one of the following pet's outing marks is set
  bool carriesMoney = false;    // the pet carries money or goods
  bool porterHired = false;
  bool boarded = false;  // a pet is boarded with the merchant
};

// The own role's party as the spar invitations read it.
struct SparParty {
  bool inParty = false;
  bool leader = false;
  int32_t memberCount = 0;
};

// One record of the checkpoint table: kind 0 is the finish line, 1..12 intermediate points.
struct RaceCheckpoint {
  int32_t x = 0, y = 0;
  uint8_t kind = 255;
};

struct OwnManPlace {
  int32_t id = 0;
  int32_t map = 0;
  int32_t x = 0, y = 0;
};

// The own role and the own character.
struct KitRole {
  uint16_t coma = 0, paralysis = 0, sealedPoints = 0;
  int32_t busy = 0;
  bool waitsForAnswer = false;
  bool aboardShip = false;
  bool riding = false;
  int32_t workState = 0;  // 5 while the role works at a spot
  int32_t workKind = 0;   // the kind (1-4) of the role's automatic work
  uint16_t workTool = 0;  // the tool in the role's hand
  uint16_t targetItem = 0;
  int32_t ownManState = 0;      // the own character's state value
  bool refusesTargets = false;  // the own character takes no new walk target
  bool racing = false, raceFinished = false;
  int32_t ownId = 0;     // the own character's id
  int32_t x = 0, y = 0;  // the own character's map position
};

// A known player as the list windows show them.
struct KitPlayer {
  int32_t id = 0;
  std::string name;
  std::string rankTitle;  // the note string shown as the rank title
};

class MenPort {
 public:
  virtual ~MenPort() = default;
  // The characters on the own character's map in manager order, the own one included.
  virtual std::vector<MapPerson> CharactersOnOwnMap() const { return {}; }

  // The control bar's timer runs on map 2496 alone.
  virtual void SetControlBarTimer(bool /*running*/) {}

  virtual void ShowHeart(int32_t /*man*/) {}
  virtual void JoinLovers(int32_t /*a*/, int32_t /*b*/) {}
  virtual void PartLovers(int32_t /*a*/, int32_t /*b*/) {}

  virtual void ShowTalkBubble(int32_t /*manId*/, const std::string& /*text*/) {}
  // The party chat of the masked maps: the sender is a known player whose group text equals the
  // player manager's own.
  virtual bool SameGroupText(int32_t /*sender*/) const { return false; }

  virtual void SetOwlMark(int32_t /*manId*/, bool /*on*/) {}
  // AttachFollower, or AttachFollower2 for the second figure.
  virtual void AttachFollower(int32_t /*manId*/, int32_t /*companion*/, bool /*second*/) {}
  // DetachFollower and DetachFollower2.
  virtual void DetachFollowers(int32_t /*manId*/) {}
  virtual void SetMeridianMark(int32_t /*playerId*/) {}
  virtual void SetThirdRebirthMark(int32_t /*playerId*/) {}

  // The pump sends every normal message at once while a battle runs or while the own man
  // carries the flag that server message 186 sub-code 82 sets.
  virtual bool OwnManSendsAtOnce() const { return false; }
  virtual OwnManPlace OwnMan() const { return {}; }
  virtual RaceCheckpoint Checkpoint(int32_t /*kind*/, int32_t /*number*/) const { return {}; }
  // The ids of the other men in the current screen view, at most `limit` of them.
  virtual std::vector<int32_t> VisibleManIds(size_t /*limit*/) const { return {}; }
  // The own man shows the action (an emotion) towards the man of that id, 0 none.
  virtual void PlayOwnManAction(uint8_t /*action*/, int32_t /*targetId*/) {}
  // The id of the known player whose name equals `name` ignoring case; -1 when none.
  virtual int32_t PlayerIdByName(const std::string& /*name*/) const { return -1; }
  // The ids of the other men at most `dx` pixels left or right and `dy` up or down of the own
  // man, at most `limit` of them.
  virtual std::vector<int32_t> ManIdsAround(int32_t /*dx*/, int32_t /*dy*/,
                                            size_t /*limit*/) const {
    return {};
  }
  // The character manager's direct-move mode: its range in 16-pixel cells (0 when off) and
  // whether a ground cell is free.
  virtual int32_t DirectMoveRange() const { return 0; }

  virtual KitRole Role() const { return {}; }
  // The player id of a scene object of kind kMan.
  virtual int32_t ManPlayerId(const void* /*man*/) const { return 0; }
  // Scene objects under the mouse.
  virtual void PickUp(void* /*object*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void Drop(void* /*object*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual int32_t NpcNumber(const void* /*object*/) const { return 0; }
  virtual void SelectNpc(void* /*npc*/) {}
  virtual void ToggleHoveredHorseRiding() {}
  // Another character clicked: he becomes the talk target.
  virtual void ManClicked(void* /*man*/) {}
  // A horse under the mouse right-clicked: the own horse's name window.
  virtual void RightClickObject(void* /*object*/) {}
  virtual void DoubleClickObject(void* /*object*/) {}
  virtual void WalkTo(WalkKind /*kind*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void StopOwnMan() {}
  virtual void SetMovementFlag() {}
  // ---- The list and text-input windows ----
  // The names of the used organisation slots up to the highest one, in slot order.
  virtual std::vector<std::string> OrganisationNames() const { return {}; }
  // The names of the players among the characters in view around the own character.
  virtual std::vector<std::string> NearbyPlayerNames() const { return {}; }
  // The known players, by name (ignoring case) and by id; false when not known.
  virtual bool FindPlayerByName(const std::string& /*name*/, KitPlayer& /*player*/) const {
    return false;
  }
  virtual bool FindPlayerById(int32_t /*id*/, KitPlayer& /*player*/) const { return false; }
  // Every player the client knows, for readers that look many names up at once.
  virtual std::vector<KitPlayer> KnownPlayers() const { return {}; }

  virtual void ShowOwnTalkBubble(const std::string& /*text*/) {}
  virtual int32_t NpcCount() const { return 0; }
  // ---- Spar invitations ----
  virtual SparParty Party() const { return {}; }
  // Whether the player's character is on the map with a merchant's role kind.
  virtual bool IsMerchantInView(int32_t /*playerId*/) const { return false; }

  // Whether the inviter's man is known and in a busy state.
  virtual bool InviterBusy(int32_t /*inviterId*/) const { return false; }
  // A roaming monster picked for a PK: its own fight start.
  virtual void FightMonster(void* /*monster*/) {}
  // The own man's heart circle ends (when he is in the man list).
  virtual void EndHeartCircle() {}

  virtual ChoicePetState PetState() const { return {}; }

  // A known player's name by id; false when the player is not known.
  virtual bool PlayerName(int32_t id, std::string& name) const {
    KitPlayer player;
    if (!FindPlayerById(id, player)) return false;
    name = player.name;
    return true;
  }

  // The items lying on the ground of the map.
  virtual int32_t GroundItemCount() const { return 0; }

  // ---- Other windows and managers ----
  // The own man may use the freezing charm 58179.
  virtual bool HasFreezeQualification() const { return false; }

  // The own man's portable-bank flag set and its bank item slot (items 48012 and 48015).
  virtual void SetPortableBankSlot(int32_t /*slot*/) {}

  virtual int32_t HunterTargetValue() {
    NotBuilt("HunterTargetValue");
    return 0;
  }
  virtual bool PetWithYou() {
    NotBuilt("PetWithYou");
    return false;
  }
  virtual bool MercenaryWithYou() {
    NotBuilt("MercenaryWithYou");
    return false;
  }
  // The own man's horse and whether he rides it; the character manager keeps the horse to
  // make it again after a change of map area.
  virtual bool HasHorse() {
    NotBuilt("HasHorse");
    return false;
  }
  virtual bool Riding() {
    NotBuilt("Riding");
    return false;
  }
  virtual void KeepHorseForChange() { NotBuilt("KeepHorseForChange"); }
  virtual void ToggleRiding() { NotBuilt("ToggleRiding"); }
};
