// Installs what features/housing/ answers of HousingPort: called once at start-up.
#pragma once

void InstallHousingAnswers();
