// The receive dispatcher: every message the server sends goes to the handler of its code. The
// table is fixed; only code 151 looks into its payload, whose first byte picks one of three
// handlers. A message without a handler is dropped, and its code told once in the error log.
// Handlers written by later subsystems are named here and do nothing until they exist; the stage
// controller reaches them through its tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using MessageHandler = void (*)(const std::string& payload);
using CodeHandler = void (*)(uint8_t code, const std::string& payload);

struct HandlerEntry {
  const char* name = nullptr;  // nullptr: the code has no handler and its messages are dropped
  MessageHandler run = nullptr;
  CodeHandler forward = nullptr;  // the battle forwarder, which passes the code on
};

// The entry a message goes to, or nullptr when it is dropped (code 151 without its sub-code
// too, as every family message without one).
const HandlerEntry* HandlerFor(uint8_t code, std::string_view payload);

// Twb_StageCtrl.Dispatch: hands one message to its handler; a handler's failure reaches the
// caller. The first message of each code without a handler (of each sub-code, for code 151)
// leaves one line in the error log.
void Dispatch(uint8_t code, const std::string& payload);

// The stage controller's per-message guard: a message its handler cannot read is dropped with
// one line in the error log (its code, first byte, length and the failure); the messages after
// it are still handled.
void DispatchLogged(uint8_t code, const std::string& payload);

// The 256 entries by code. Tests put recording handlers into slots and restore them.
std::array<HandlerEntry, 256>& HandlerTable();
