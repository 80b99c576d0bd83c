// The request builder: one operation per client request, each writing the code and fields and
// handing the bytes to the connection's Send. Bytes are written before the code substitution.
// A field that cannot be written (a negative 4-byte value, a coordinate outside 16 bits, a
// text too long for its length) raises RangeError before anything is queued.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// A group member's place in the group requests.
struct GroupMemberPlace {
  int32_t id = 0;
  int32_t x = 0, y = 0;
};

class Twb_MsgSender {
 public:
  Twb_MsgSender();  // the last notice time is now, the sequence counter 0

  uint32_t NextSequence();
  uint32_t GetSequence() const { return sequence_; }
  void SetSequence(uint32_t value) { sequence_ = value; }
  void ForgetWalkTarget();
  static bool InRect(int32_t left, int32_t top, int32_t y, int32_t x, int32_t bottom,
                     int32_t right);
  static std::string WordBytes(uint16_t value);
  static std::string IntBytes(int32_t value);
  // Sends nothing: puts the remaining points into the message log.
  void ShowPointsNotice();

  // Account, password and chat.
  void SendLogin(std::string_view account, std::string_view password);
  void SendSetPassword(std::string_view password, std::string_view secondaryCode);
  void SendChangePassword(std::string_view oldPassword, std::string_view newPassword,
                          std::string_view third);
  void SendDeleteRole(std::string_view password, std::string_view secondaryCode);
  void SendEchoValue(int32_t value);
  void SendReferrer(int32_t playerId, int32_t value);
  void SendServerAddress();
  // `links` is the chat editor's item-link block (a count byte, then 5 bytes per item); an
  // empty block is written as the count 0.
  void SendChat(uint8_t channel, std::string_view links, std::string_view text);
  void SendWhisper(int32_t targetId, std::string_view links, std::string_view text);
  void SendTalkNear(std::string_view links, std::string_view text);
  void SendLogout();
  void SendChannelSettings(std::string_view settings);
  void SendSpecialSettings(std::string_view settings);
  void SendItemEffectAck() {}  // sends nothing

  // Movement and scenes.
  void SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty);
  void SetPosition(int32_t x, int32_t y, uint8_t facing);
  void SendGroupPosition(int32_t x, int32_t y, uint8_t facing,
                         const std::vector<GroupMemberPlace>& members);
  void SendSceneChanged(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void SendGroupSceneChange(uint16_t map, uint8_t facing,
                            const std::vector<GroupMemberPlace>& members);
  void SendGroupMove(const std::vector<GroupMemberPlace>& members);
  void SendMoveNotice(uint8_t kind);

  // Items.
  void SendUseItem(uint16_t item, uint16_t slot, uint8_t a, uint8_t b, int32_t value = 0);
  void SendDropItem(uint16_t item, uint16_t count, uint8_t kind, int32_t x, int32_t y);
  void SendBonusData(std::string_view data);
  void SendPickUp(uint16_t item, uint16_t amount, uint8_t kind, int32_t x, int32_t y);
  void SendEquipItem(uint8_t slot, uint16_t row, uint16_t value, uint8_t kind);
  void SendUnequipSlot(uint8_t slot);

  // The role and the command panel.
  // `button` is the command panel's action button (4000..4025); its low byte is the action.
  void SendManAction(int32_t targetId, int32_t button);
  void SendNickname(std::string_view nickname);
  void SendSelectRole(uint8_t slot, std::string_view name);
  void SendClientReport();
  void SendCreateRole(uint8_t slot, std::string_view name);
  void SendMenuAnswer49(uint8_t answer, int32_t value);
  void SendInnerPower(uint8_t value);
  void SendSelectMartialArt(uint8_t flag, uint16_t skill);
  void SendInspectTarget(int32_t id);
  void SendConfirmWithPassword(std::string_view password, std::string_view secondaryCode);
  void SendNpcPick(int32_t number);
  void SendPendingActionDone();
  // The scene number and seconds the game master typed; the request carries the scene's last
  // digit (9602 standing in for a scene outside 9601..9613) and 300 seconds for none.
  void SendGmSceneTimer(int32_t scene, int32_t seconds);
  // Kinds 0..10; `value` is the man id of kind 2 and the number of kind 3.
  void SendObserve(int32_t kind, int32_t value = 0);
  void SendMartialCreateCommand(uint8_t sub, std::string_view data);
  void SendPointCard() {}  // point cards go through SendUsePointCard

  // Parties.
  void SendPartyName(std::string_view name);
  void SendDisbandParty();
  void SendPartyPickMember(int32_t manId);
  void SendLeaveParty();
  void SendPartyPickOutsider(int32_t manId);
  void SendPartyRequest(uint8_t kind, int32_t manId);

  // Asks the server to start a battle; nothing is sent for a game master unless the battle
  // type is 6.
  struct FieldAction {
    int32_t opponent = 0;
    uint8_t s1 = 1, s2 = 0, opponentIsMan = 0, battleKind = 0, s3 = 0, battleType = 0;
    int32_t ground = 0;
    int32_t random = 0;
    uint16_t eventNumber = 0;
    uint16_t extra = 0;
  };
  void SendFieldAction(const FieldAction& action);

 private:
  int32_t lastTargetX_ = -1, lastTargetY_ = -1;
  int32_t lastStartX_ = 0, lastStartY_ = 0;
  uint32_t sequence_ = 0;
  uint32_t lastNoticeTime_;
  int32_t walkCounter_ = 0;
};

inline Global<Twb_MsgSender> MsgSender;

// Hands a built request to the connection; std::logic_error when there is none.
void QueueRequest(std::string message);
