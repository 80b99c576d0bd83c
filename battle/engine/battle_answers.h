// Installs what battle/engine/ answers of BattlePort: called once at start-up.
#pragma once

void InstallBattleAnswers();
