// Installs what battle/stage/ answers of BattleStagePort: called once at start-up.
#pragma once

void InstallBattleStageAnswers();
