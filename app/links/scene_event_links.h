// The scene-event handlers' seams that the shell fills from what is built: the world map's
// marks, the vehicle restored for a ship battle and the command panel's item in use.
#pragma once

void InstallSceneEventLinks();
