// Message 183: the own role's mercenaries and Q-pets and those of the men around, the pet trade,
// the pet's carried items, money, errands and outings, the little ghost and a battle's poison
// mines. Each group of sub-codes lives in a file of its own; the dispatcher picks the case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "handlers/families/family_frame.h"

// Twb_StageCtrl.DispatchPetAndMercenary: [sub-code][body]; sub-codes without a case do nothing.
void DispatchPetAndMercenary(const std::string& payload);

// The cases, by file: mercenaries 1 to 9 (mercenary_messages.cpp); pet records, condition,
// reactions and work lines 10 to 26 and 32 (pet_record_messages.cpp); trade, carried items,
// errand results and money 27 to 31 and 35 to 39 (pet_errand_messages.cpp); errands under way,
// outings, the little ghost and the mines 33, 34, 40 to 44 and 50 to 55
// (pet_outing_messages.cpp).
void RunMercenaryCase(uint8_t sub, FamilyBody& body);
void RunPetRecordCase(uint8_t sub, FamilyBody& body);
void RunPetTradeCase(uint8_t sub, FamilyBody& body);
void RunPetItemCase(uint8_t sub, FamilyBody& body);
void RunPetOutingCase(uint8_t sub, FamilyBody& body);
void RunLittleGhostCase(uint8_t sub, FamilyBody& body);
void RunPoisonMineCase(uint8_t sub, FamilyBody& body);

// The stage controller keeps the entries of a put-on-pet (28) or take-back (29) request as it is
// sent; sub-codes 36 and 37 settle them. Whole 5-byte entries only.
void KeepPendingPetItems(uint8_t request, std::string_view records);

// Both item tables of the chosen pet emptied with their weight and counter, and with
// `withPending` the pending lists too.
void EmptyPetItemTables(bool withPending);

// Shared by the pet files: the notice line in a colour; the money replaced (attribute 60).
void PetNotice(const std::string& text, int32_t colour);
void SetOwnMoney(int32_t money);
// The chosen pet's name (empty without one).
std::string ChosenPetName();
// A fixed text field of `width` bytes: the bytes up to the first 0, cut at `width` without
// splitting a double-byte character.
std::string FixedText(FamilyBody& body, size_t width);
