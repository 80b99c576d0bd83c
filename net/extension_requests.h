// The extension family (code 193) and the point-card top-up, built with the shared body writer.
#pragma once

#include <cstdint>
#include <string_view>

void SendDailyLoginClaim();
// Only kind 3 (the assistant's auto-compose) fills the sequence value and check byte.
void SendAutoCompose(uint8_t kind, uint16_t recipe);
void SendUsePointCard(std::string_view cardNumber, std::string_view cardPassword, uint8_t kind);
void SendStoredValueCard(std::string_view cardNumber, std::string_view cardPassword, uint8_t kind);
void SendCardRefresh();
// Nothing is sent for the value 0.
void SendCommandFormValue(int32_t value);
void SendCommandFormRequest(int32_t value, uint8_t kind);
