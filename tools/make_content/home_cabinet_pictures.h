// The backgrounds of the home cabinet ("home15") and bookcase ("home14") windows: a panel with
// the wells of the player's cells and of the furniture's cells.
#pragma once

class MrgWriter;

void AddHomeCabinetPictures(MrgWriter& menu);
