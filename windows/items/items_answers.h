// Installs what windows/items/ answers of ItemsPort: called once at start-up.
#pragma once

void InstallItemsAnswers();
