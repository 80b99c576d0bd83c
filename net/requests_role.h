// Item, role, command-panel, party and field-action requests, with the resource family's
// answers (49).
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through RoleSender().
#pragma once

#include <cstdint>
#include <string_view>

class RoleRequests {
 public:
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
  // The resource family's answers (49): the typed verification code, [171][2] and its first four
  // bytes, or a new code asked, [171][1]; a confession accepted (1) or refused (2), [179][2];
  // the strengthening's conversion, [175][2].
  void SendPassCode(std::string_view typed);
  void SendPassCodeAgain();
  void SendConfessionAnswer(uint8_t answer, int32_t playerId);
  void SendStrengthenConvert();
  // An activity's hosted game ended: the activity's three values and 0 won, 1 lost, [124].
  void SendActivityResult(uint16_t v1, uint16_t v2, uint16_t v3, bool won);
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
  // A package chosen for a stored-value card: the server takes cards through SendUsePointCard
  // and has no request for the choice, so nothing is sent.
  void SendPointCard(std::string_view /*card*/, std::string_view /*password*/,
                     uint8_t /*package*/) {}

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

 protected:
  RoleRequests() = default;
  ~RoleRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
RoleRequests* RoleSender();
