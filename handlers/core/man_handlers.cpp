/*
 * Applies the server's messages about men and players to the shared managers for men, players,
 * parties and walking groups. Messages 2, 48 and 97 make a man who is not there yet, and 64 and 96
 * do the same for players; the other messages about a man or player only look him up, so an
 * unknown id gets no entry from them. Party records name their leader by player id, and a joining
 * man reaches his walking group through his player's party and that party's leader, so the player
 * and party data must be in place before he joins. Fields are read ahead of the changes they
 * cause.
 */
#include "handlers/core/man_handlers.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/payload_fields.h"
#include "net/msg_sender.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr size_t kManHeadSize = 6;  // [manId:4][mapId:2] before each man record
constexpr size_t kManRecordSize = 90, kJoinRecordSize = 48;
constexpr size_t kWalkRecordSize = 12;
constexpr uint8_t kFlagA = 1, kFlagB = 2;
// On this map a position message also moves a boat, see HandleManPosition.
constexpr uint16_t kSeaSceneMap = 9857;
constexpr size_t kPartyHeadSize = 7;  // [partyId:2][leaderId:4][nameLength:1] before the name
// A man joining with one of these escorts in tow is held back from drawing for a moment.
constexpr IdRange kArrivingEscorts[] = {{43001, 43010}, {47037, 47072}, {47085, 47090},
                                        {47115, 47138}, {47147, 47160}, {51019, 51054},
                                        {51204, 51209}, {51283, 51320}};

bool IsOwnMan(const Twb_Man& man) {
  return ManManager && &man == ManManager->ownMan;
}

Twb_Man* KnownMan(int32_t id) {
  return ManManager ? ManManager->GetManById(id) : nullptr;
}

Twb_Player* KnownPlayer(int32_t id) {
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
}

// The man with the id, made when absent; RangeError when every slot holds another man.
Twb_Man& ManOrNew(int32_t id, bool& created) {
  // Must be asked before AddMan, since afterwards the id has a slot and a new man could not be
  // told from a known one.
  created = ManManager && ManManager->GetIndexById(id) < 0;
  Twb_Man* man = ManManager ? ManManager->GetMan(ManManager->AddMan(id)) : nullptr;
  // Also thrown when there is no ManManager, so code that runs after this call may use ManManager
  // without a test.
  if (!man) throw RangeError("no slot for another man");
  return *man;
}

// Each [manId:4][mapId:2][record] of the payload: the man found or made, then what `read`
// does with him and the record (a copy of its own, so that a whole map's men cost no moving of
// the payload's tail). A record cut short makes no man.
template <typename Read>
void ForEachManRecord(const std::string& payload, size_t recordSize, Read read) {
  // With 90-byte records the step is 96, so two men fill 192 bytes. If the payload ends inside the
  // second record, the first man is already applied and stays; the error comes before ManOrNew is
  // reached for the second.
  for (size_t at = 0; at < payload.size(); at += kManHeadSize + recordSize) {
    const int32_t id = IdAt(payload, at);
    const uint16_t map = U16At(payload, at + 4);
    std::string record(Slice(payload, at + kManHeadSize, recordSize));
    bool created = false;
    Twb_Man& man = ManOrNew(id, created);
    read(man, map, created, record);
  }
}

// A man joining while no map change runs walks with his party's group, which is made for the
// party's leader when it does not exist yet.
void JoinPartyGroup(Twb_Man& man) {
  // Groups are keyed by the leader's man id, not by the party id. The leader's own arrival makes
  // the group but does not add him as a member, and a party whose leader is not known yet gets no
  // group here.
  if (!PartyManager || !GroupManager || !man.player) return;
  const Twb_Party* party =
      PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(man.player->partyId)));
  if (!party || !party->leader) return;
  const int32_t leaderId = party->leader->id;
  if (GroupManager->IndexOfGroup(leaderId) < 0) GroupManager->AddGroup(leaderId, party->name);
  if (man.Id() != leaderId) GroupManager->AddMemberToGroup(leaderId, &man);
}

// These records have no size the loop could step by. It takes the 4-byte id off the front and
// counts on ReadPlayerRecord to take the record itself off `rest`, leaving the next id in front.
void ReadPlayerRecords(const std::string& payload, bool online) {
  std::string rest = payload;
  while (!rest.empty()) {
    const int32_t id = IdAt(rest, 0);
    rest.erase(0, 4);
    // Without the manager nothing can tell where this record ends, so the remaining ones cannot be
    // reached either.
    if (!PlayerManager) return;
    PlayerManager->ReadPlayerRecord(PlayerManager->AddPlayer(id), rest);
    if (online) Reach<ChatPort>().ShowFriendOnline(id, 1);
  }
}

}  // namespace

void HandleManAppear(const std::string& payload) {
  ForEachManRecord(payload, kManRecordSize,
                   [](Twb_Man& man, uint16_t map, bool, std::string& record) {
                     man.SetMap(map);
                     man.ReadManRecord(record);
                     // The prison look is given last, once both the map and the record are in the
                     // man.
                     if (map == Twb_Man::kPrisonMap) man.SetPrisonLook();
                   });
}

void HandleManData(const std::string& payload) {
  ForEachManRecord(payload, kManRecordSize,
                   [](Twb_Man& man, uint16_t map, bool, std::string& record) {
                     man.ReadManRecord(record);
                     man.SetMap(map);
                   });
}

// Works like HandleManAppear with a shorter record, 54 bytes a man with the head. The record is
// read first because the escort and the party looked at afterwards belong to the man it describes.
void HandleManJoinScene(const std::string& payload) {
  ForEachManRecord(payload, kJoinRecordSize,
                   [](Twb_Man& man, uint16_t map, bool created, std::string& record) {
                     man.ReadJoinRecord(record);
                     man.SetMap(map);
                     const Twb_Car* escort = man.Carriage(Twb_Man::kFirstCarriage);
                     // Only a man made by this very record is held back; one already on the map
                     // keeps drawing. The range test has to precede the cast: a kind of 108537
                     // would be cut to 43001 and pass for an escort.
                     if (created && escort && escort->kind >= 0 && escort->kind <= UINT16_MAX &&
                         InRanges(kArrivingEscorts, uint16_t(escort->kind))) {
                       man.appearHold = 1;
                       man.appearTime = wb_NowTime;
                     }
                     // ManManager needs no test here, as ManOrNew would have thrown without it.
                     Reach<SocietyPort>().PlaceFollower(man.Id(), ManManager->GetIndexById(man.Id()));
                     if (!SceneCtrl || !SceneCtrl->awaitingArrival) JoinPartyGroup(man);
                     if (map == Twb_Man::kPrisonMap) man.SetPrisonLook();
                   });
}

void HandleManWalk(const std::string& payload) {
  // Each record is [manId:4][x:2][y:2][tx:2][ty:2]. The fields are read outside the try, so a
  // record cut short still ends the whole message: of 30 bytes the first two men walk and the
  // third record raises the error.
  for (size_t at = 0; at < payload.size(); at += kWalkRecordSize) {
    const std::string_view record = Slice(payload, at, kWalkRecordSize);
    const int32_t id = IdAt(record, 0);
    const int32_t x = U16At(record, 4), y = U16At(record, 6);
    const int32_t tx = U16At(record, 8), ty = U16At(record, 10);
    // One man's failure costs only his record.
    try {
      Twb_Man* man = KnownMan(id);
      // The own man is skipped, so this message never starts a walk for him.
      if (man && !IsOwnMan(*man)) man->WalkTo(x, y, tx, ty);
    } catch (const std::exception&) {
    }
  }
}

void HandleManPosition(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const int32_t x = U16At(payload, 4), y = U16At(payload, 6);
  const uint8_t facing = ByteAt(payload, 8);
  Twb_Man* man = KnownMan(id);
  if (man) man->PlaceAt(x, y, facing);
  // The boat is placed even when no man with this id is known, which is why the test for the man
  // comes after it.
  if (SceneCtrl && SceneCtrl->mapNumber == kSeaSceneMap) Reach<SeaPort>().PlaceBoat(id, x, y);
  if (!man || !IsOwnMan(*man)) return;
  // The own man was put somewhere else: the walk he asked for is forgotten.
  if (MsgSender) MsgSender->ForgetWalkTarget();
  Reach<ShellPort>().ClearPendingWalk();
  if (MapCtrl) MapCtrl->CenterView(x, y);
}

void HandleManLeave(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  // A man found here also proves that ManManager exists, which the last line relies on.
  if (!KnownMan(id)) return;
  // Only a group this man leads is found by his id. It is taken down while he still exists, before
  // his removal.
  if (GroupManager && GroupManager->IndexOfGroup(id) >= 0) GroupManager->RemoveGroup(id);
  ManManager->RemoveMan(id);
}

void HandleNicknameChanged(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  // The nickname is all that follows the id, without a length. IdAt has already required four
  // bytes, so substr cannot start past the end; exactly four bytes give an empty nickname.
  const std::string nickname = payload.substr(4);
  Twb_Player* player = KnownPlayer(id);
  if (!player) return;
  SetPlayerNickname(*player, nickname);
  if (wb_Role1 && id == wb_Role1->roleId)
    Reach<ChatPort>().AddNotice("外号更改为 " + player->nickname, 0);
}

void HandleManFace(const std::string& payload) {
  const int32_t id = IdAt(payload, 0), target = IdAt(payload, 4);
  const uint8_t emotion = ByteAt(payload, 8);
  // Tested after the fields are read, so a payload cut short is an error whether the pictures are
  // on or off.
  if (!Reach<ShellPort>().EmotionPicturesOn()) return;
  if (Twb_Man* man = KnownMan(id)) man->ShowEmotion(emotion, target);
}

void HandleHunterData(const std::string& payload) {
  const int32_t gameTime = IdAt(payload, 0), ageValue = IdAt(payload, 4);
  if (SceneCtrl) SceneCtrl->SetGameClockExact(uint32_t(gameTime));
  if (StageTables) StageTables->onlineTime = ageValue;
  if (HunterManager) HunterManager->ResetAll();
}

void HandleManFightMark(const std::string& payload) {
  if (Twb_Man* man = KnownMan(IdAt(payload, 0))) man->ShowFightMark();
}

void HandleManCart(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint16_t kind = U16At(payload, 4);
  Twb_Man* man = KnownMan(id);
  if (!man) return;
  // Kind 0 means no cart: it takes the first carriage off instead of attaching one.
  if (kind != 0) {
    man->AttachCarriage(Twb_Man::kFirstCarriage, kind);
  } else {
    man->DetachCarriage(Twb_Man::kFirstCarriage);
  }
}

void HandleManMarker(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint8_t kind = ByteAt(payload, 4);
  Twb_Man* man = KnownMan(id);
  if (!man) return;
  // As with the cart, 0 clears the mark and other values set it.
  if (kind != 0) {
    man->SetTimedMark(kind);
  } else {
    man->ClearTimedMark();
  }
}

void HandlePlayerValue(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint16_t sect = U16At(payload, 4);
  if (Twb_Player* player = KnownPlayer(id)) player->sectId = sect;
}

void HandleManFlags(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint8_t which = ByteAt(payload, 4), value = ByteAt(payload, 5);
  Twb_Man* man = KnownMan(id);
  if (!man) return;
  // One message sets one value: which = 2 with value = 7 makes rankNumber 7 and leaves factionRank
  // alone. Other selectors change nothing.
  if (which == kFlagA) man->factionRank = value;
  if (which == kFlagB) man->rankNumber = value;
}

void HandlePlayerList(const std::string& payload) {
  ReadPlayerRecords(payload, false);
}

// Records follow each other with names of varying length: a 5-byte name makes a record of 12
// bytes. A name cut short raises the error before its party is added, and the groups are then not
// rebuilt.
void HandlePartyMembers(const std::string& payload) {
  for (size_t at = 0; at < payload.size();) {
    const uint16_t partyId = U16At(payload, at);
    const int32_t leaderId = IdAt(payload, at + 2);
    const size_t nameLength = ByteAt(payload, at + 6);
    const std::string_view name = Slice(payload, at + kPartyHeadSize, nameLength);
    // Moved on before the party is looked up, so that the `continue` below goes to the next record
    // instead of repeating this one.
    at += kPartyHeadSize + nameLength;
    Twb_Party* party =
        PartyManager ? PartyManager->GetParty(PartyManager->AddParty(partyId)) : nullptr;
    if (!party) continue;
    // A leader missing from the player list is handed on as null, and JoinPartyGroup makes no
    // group for a party without a leader.
    party->SetHead(KnownPlayer(leaderId), CutText(name, Twb_Party::kNameBytes));
  }
  // Done once after the last record, when all heads of the message are set.
  if (GroupManager) GroupManager->RebuildFromParties();
}

void HandlePlayerOnline(const std::string& payload) {
  ReadPlayerRecords(payload, true);
}
