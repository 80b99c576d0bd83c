// Installs what net/ answers of NetPort: called once at start-up.
#pragma once

void InstallNetAnswers();
