// What the shipyard screen asks of its hold strip and of the part-making window.
#pragma once

#include <cstdint>

class TVorn_BuildShip;

// Created, registered, its chat line focused; a ship of type 1 hides the lower-row arrows.
void OpenYardStrip(const TVorn_BuildShip& screen);
void CloseYardStrip();
void SetStripShownPlace(int32_t place);
void ShowStripPlaceArrows();
// A builder's time bar of 120 s in the strip's place of that builder slot; freed again.
void StartBuilderBar(int32_t slot);
void FreeBuilderBar(int32_t slot);
bool MakePartWindowOpen();
void OpenMakePartWindow();
