// Installs what world/men/ answers of MenPort: called once at start-up.
#pragma once

void InstallMenAnswers();
