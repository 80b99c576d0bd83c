// Family 151: mercenaries, the Q-pet's care and shop, pet trade, the pet backpack and life
// skills, the roaming pet and the little ghost.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through PetSender().
#pragma once

#include <cstdint>
#include <string_view>

#include "net/item_triple.h"

class PetRequests {
 public:
  // Q-pets and mercenaries (151.1 to 151.20).
  // Nothing is sent when no entry of the mercenary table has this id.
  void SendMercenaryName(int32_t mercenaryId, std::string_view name);
  void SendPetScripted2();
  void SendPetScripted3();
  void SendMercenaryPick(uint8_t entry);
  void SendMercenaryHire(uint8_t entry);
  // Kind 1 is the list window's choice (151.6); kind 0 writes 151.4 [2][value:2][text].
  void SendMercenaryList(int32_t kind, uint16_t value, std::string_view text = {});
  // Kind 1 buys the pet; kind 2 is the scripted pet shop.
  void SendPetStore(int32_t kind, uint8_t pet = 0);
  void SendPetRename(std::string_view name);
  void SendPetService9();
  void SendPetService10();
  void SendPetCollect(uint8_t pet);
  void SendPetChoice12(uint8_t choice);
  void SendPetFeed(uint16_t item);
  void SendPetFeed14();
  void SendPetFeed15(uint16_t item);
  void SendPetPunish();
  void SendPetScold();
  void SendPetPoints(std::string_view points);
  void SendPetService19();
  void SendPetService20();

  // Pet trade, pet backpack, life skills, the little ghost (151.21 to 151.46).
  void SendPetTradeRequest(int32_t manId);
  void SendPetTradeButton(uint8_t button);
  // `records` are 6-byte [item:2][count:2][kind:1][1] records.
  void SendPetTradeItems(uint8_t op, std::string_view records);
  void SendPetTradeMoney(int32_t amount);
  void SendPetListRequest();
  void SendMercenaryCommand();
  void SendPetSkill(std::string_view choice);
  // 29 and 28 carry the backpack window's two lists of [item:2][value:2][kind:1] records
  // (kept for the answer); 31 gives and 32 takes money.
  void SendPetBankCommand(uint8_t sub, std::string_view records, int32_t amount = 0);
  // Kinds 1..4 [kind][text]; 5 [5][playerId:4][text]; 6 [6][playerId:4].
  void SendPetLifeSkillCommand(int32_t kind, int32_t playerId, std::string_view text);
  void SendPetRoamStart();
  void SendPetRoamReport();
  void SendPetScriptedRequest();
  void SendDevilName(uint8_t sub, std::string_view name);  // 40 a new ghost, 42 a new name
  void SendDevilCommand(uint8_t sub);                      // 41
  void SendDevilItem(const ItemTriple& item);
  // 44 and 46 bare; 45 [action][a][b], the battle's current ghost action.
  void SendEquipCommand(uint8_t sub, std::string_view action = {}, uint8_t a = 0, uint8_t b = 0);

 protected:
  PetRequests() = default;
  ~PetRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
PetRequests* PetSender();
