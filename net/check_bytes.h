// The check bytes by which the server recognises a request of a genuine client: twelve
// functions of the session key's exchange values and the own role's identity value. Functions
// 1..6 (CheckBase1..6) reduce one value by the base modulus; 7..12 (CheckMix1..6) combine
// three base values by a modulus of their own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "net/protocol_values.h"

// Function `number` over the given inputs; 0 for a number outside 1..12. Every result lies
// in 0 .. modulus - 1, and a modulus of 0 gives 0. Real values become integers by truncation
// toward zero; NaN counts as 0 and values beyond +-2^62 as +-2^62, so no sum overflows.
uint8_t CheckValue(int number, const protocol::SessionKeyState& key,
                   const std::array<uint8_t, 8>& identity,
                   const protocol::CheckConstants& constants);

// Function k over the session key in force and the own role's identity (the battle sender's
// choice by number); 0 for any other k.
uint8_t CheckByteByNumber(int k);

// The function (1..12) a request picks from the sum of its selection fields, or 0 when it
// takes the byte 0: also before the first seed, when the key holds no choice count.
int CheckFunctionFor(protocol::CheckedRequest request, int64_t fieldSum, uint32_t choiceCount);
// The check byte a request carries.
uint8_t CheckByteFor(protocol::CheckedRequest request, int64_t fieldSum);

// The exchange values E, C and D of the key in force.
double ExchangeValueE();
double ExchangeValueC();
double ExchangeValueD();

// The battle's own check values, a rule of this client agreed with the server, built on the
// check functions: `check` gives the value of function 1..12 (the client's CheckByteByNumber,
// the server's CheckValue over the connection's key).
// The battle proof byte: function 1 + the battle's random base mod 12.
uint8_t BattleProofByte(int32_t randomBase, const std::function<uint8_t(int)>& check);
// An NPC roster entry's two integrity bytes and its check byte: functions picked by the byte
// sum of the man id, by the camp, and by the sum of the entry's bytes before the check byte.
std::array<uint8_t, 3> RosterEntryChecks(int32_t manId, uint8_t camp,
                                         const std::function<uint8_t(int)>& check);
