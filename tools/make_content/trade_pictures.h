// The pictures of the safe trade window: its background with the wells of its bag and offer
// cells, the number boxes and the training-point and coin buttons (the confirm, withdraw, money,
// tab, scroll and close pictures are other windows'); and the NPC shop window's background with
// its bag, goods and list wells.
#pragma once

class FontFace;
class MrgWriter;

void AddTradePictures(MrgWriter& menu, FontFace& face);
