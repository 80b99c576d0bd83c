// Installs what features/sea/ answers of SeaPort: called once at start-up.
#pragma once

void InstallSeaAnswers();
