// Installs what ui/ answers of KitPort: called once at start-up.
#pragma once

void InstallKitAnswers();
