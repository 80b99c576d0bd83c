// Installs what windows/chat/ answers of ChatPort: called once at start-up.
#pragma once

void InstallChatAnswers();
