// Installs what features/events/ answers of EventsPort: called once at start-up.
#pragma once

void InstallEventsAnswers();
