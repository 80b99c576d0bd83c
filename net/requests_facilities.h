// Family 158 from sub-code 40: the logistics centre, the advanced-skill reports, the owl,
// servants and book boys, the sect merge, wishes, the jewel box, the crystal maker, the sea
// headquarters war and the item-use lists.
// A part of the request builder (net/msg_sender.h), declared apart so that a caller of these
// requests alone includes this header and reaches them through FacilitySender().
#pragma once

#include <cstdint>
#include <string_view>

#include "net/item_triple.h"

class FacilityRequests {
 public:
  // Logistics centre, advanced skills, servants, sect merge, sea war and services (158.40+).
  void SendExpress40();
  void SendExpress42();
  void SendExpress44();
  void SendExpress47();
  void SendLogisticsStore(uint16_t item, uint16_t value, uint16_t count);
  void SendAuthorise(uint8_t kind, std::string_view name);  // 1 grants, 2 withdraws
  void SendLogisticsCollect(std::string_view name);
  void SendLogisticsDropPermitter(std::string_view name);
  void SendLogisticsTake(int32_t ownerId, uint16_t item, uint16_t value, uint16_t count);
  void SendSkillPractice(uint8_t skill);
  void SendBookPractice(uint16_t book);  // the book id's low byte
  void SendTrainSkill(uint8_t skill, uint8_t level);
  void SendStudyBook(uint16_t book);
  // The study taken up again after a re-login carries the book id in four bytes.
  void SendStudyBookResumed(uint16_t book);
  void SendSkillBook74(uint8_t slot, uint8_t state);
  void SendSkillBook80(uint8_t slot, uint8_t state, const ItemTriple& item);
  void SendBuyOwl();
  void SendOwlReturn(uint8_t state);
  void SendHireServant();
  void SendDismissServant();
  // The reaction (1..4) chosen in a roadside encounter of the NPC talk.
  void SendEncounterChoice(uint8_t choice);
  void SendHireBookBoy(uint8_t kind);
  void SendNpcService56();
  void SendCompose57();
  void SendSectMergeInvite(int32_t sect);
  void SendSectMergeAnswer(uint8_t answer);
  void SendFactionAnswer60(uint8_t answer);
  void SendSectMergeReview();
  void SendWishText(uint8_t light, std::string_view text);
  void SendWish(uint8_t light);
  void SendUseItem64();
  void SendJewelBoxPut(uint16_t item, uint8_t count);
  void SendJewelBoxTake(uint16_t item, uint8_t count);
  void SendSeaFacility67(int32_t characterId, uint16_t facility);
  void SendSeaFacility68(int32_t boatId, uint16_t facility);
  void SendBlastBoatTarget(int32_t x, int32_t y);
  // 70 enters the sea headquarters (refused while the war is marked); 71 joins the war.
  void SendJoinSiege(uint8_t sub, uint8_t side = 0);
  void SendBuyBlastBoat();
  void SendPointExchange(uint8_t kind, uint16_t count);
  void SendCrystalMake();
  void SendCrystalMake78(uint16_t first, uint16_t second, uint16_t third);
  void SendDoublingMaterial(uint16_t item);
  void SendAddHole(const ItemTriple& piece);
  void SendDollCart(const ItemTriple& used);
  void SendComposeBook(uint16_t manual, const ItemTriple& used);
  void SendRestoreBook(uint16_t book, const ItemTriple& used);
  void SendNpcService85(uint8_t choice);
  void SendServiceCommand158(uint8_t sub, std::string_view data = {});  // 86 or 87

 protected:
  FacilityRequests() = default;
  ~FacilityRequests() = default;
};

// The request builder's part that sends these requests; nullptr while there is no builder.
FacilityRequests* FacilitySender();
