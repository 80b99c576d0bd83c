// What the competitions-and-events family reaches above the handlers: the storage box's list,
// the top-organisation board, the command panel's attack mode and the quick-slot filler.
#pragma once

void InstallRaceLinks();
