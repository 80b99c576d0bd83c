// The check bytes by which the server recognises a request of a genuine client: twelve
// functions of the session key's exchange values and the own role's identity value. Functions
// 1..6 (CheckBase1..6) reduce one value by the base modulus; 7..12 (CheckMix1..6) combine
// three base values by a modulus of their own.
#pragma once

#include <array>
#include <cstdint>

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
