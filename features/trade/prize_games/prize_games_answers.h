// Installs what the prize-game windows answer of PrizeGamesPort: called once at start-up.
#pragma once

void InstallPrizeGamesAnswers();
