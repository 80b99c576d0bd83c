// The fixed texts and id lists of the item information pop-up: attribute and basic-skill names,
// gem effects, poisons, ticket stations, house deeds and the items counted in uses.
#pragma once

#include <cstdint>
#include <string>

// The name of an attribute code followed by a blank; empty for codes without a name.
std::string AttributeName(int32_t code);
// Gem effect n of list 1..3 (the first, second and third effect of a gem); empty when none.
std::string GemEffectText(int list, uint32_t n);
// Poison n (1..8) put on a piece; empty outside.
std::string PoisonName(uint32_t n);
// "臂力:" ... "根骨:", the packed attributes of attribute gear, n = 1..7; empty outside.
std::string PackedAttributeName(uint32_t n);
// What an antidote of cure form 1..5 cures; empty outside.
std::string CureFormText(uint32_t form);
// Station n (1-based) of the line of travel ticket 38001..38006; empty outside.
std::string TicketStation(uint16_t ticket, uint32_t n);
// The type name (1..6) of the raised weapons 15901-15906; empty outside.
std::string RaisedWeaponName(uint32_t type);
// The attribute a training item's value raises, with the amount; empty when the value lies
// outside the item's range.
std::string TrainingItemLine(uint16_t id, uint16_t value);
// Whether the item's count byte counts its remaining uses.
bool CountsUses(uint16_t id);
// Whether the item's count byte is shown as one use.
bool CountsAsOneUse(uint16_t id);
// The house kind and slot named by a deed's value; false for values that name no house.
bool DeedHouse(uint16_t value, uint16_t& kind, uint8_t& slot);
// The condition text of a count out of maxCount, with its colour; empty for a count of 0.
std::string ConditionText(uint32_t count, uint32_t maxCount, uint16_t& textColour);
// A gear condition out of 1000 with its colour.
std::string GearConditionText(uint16_t value, uint16_t& textColour);
// "自修熟练度 +" with the percentage of a condition gear's count 1..10; empty outside.
std::string ProficiencyText(uint32_t count);
// The lottery ticket's numbers, the training pass's issue and hour, the treasure map's level.
std::string DescriptionOf(uint16_t id, uint16_t value, const std::string& name,
                          const std::string& description, int32_t lotteryIssue);
