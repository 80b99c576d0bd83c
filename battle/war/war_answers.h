// Installs what battle/war/ answers of WarPort: called once at start-up.
#pragma once

void InstallWarAnswers();
