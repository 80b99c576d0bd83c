// Installs what features/society/ answers of SocietyPort: called once at start-up.
#pragma once

void InstallSocietyAnswers();
