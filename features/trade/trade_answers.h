// Installs what features/trade/ answers of TradePort: called once at start-up.
#pragma once

void InstallTradeAnswers();
