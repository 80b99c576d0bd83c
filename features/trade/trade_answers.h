// Installs what features/trade/ answers of TradePort: called once at start-up.
#pragma once

#include <memory>

class TradePort;

void InstallTradeAnswers();
// The same answers as an object, for the tests that stack fakes over them.
std::unique_ptr<TradePort> MakeTradeAnswers();
