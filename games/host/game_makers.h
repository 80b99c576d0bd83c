// Registers the hosted games' makers by game number in HostedGames (the scene controller's
// host makes a game object from them on the start).
#pragma once

void InstallGameMakers();
