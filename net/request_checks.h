// The check byte of the single-code requests: the bytes a request has written before its
// check byte (its code, its sequence value where it carries one, its fields) choose one of the
// twelve check functions by their sum modulo the session key's choice count. An index beyond
// the twelve, or no key yet, gives the byte 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/request_bytes.h"

uint8_t CheckByteOfBytes(std::string_view written);
// Appends the check byte of what the request holds so far.
void AppendCheckByte(RequestBytes& request);
