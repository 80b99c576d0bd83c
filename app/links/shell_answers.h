// Installs what app/links/ answers of ShellPort: called once at start-up.
#pragma once

void InstallShellAnswers();
