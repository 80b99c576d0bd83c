// The climbing card table's own pictures of "pic\WexGame.mrg" (the table background, seat frame,
// portraits, turn arrows, leave box and its buttons, and the score sheet's buttons are the
// widgets' and the tile table's): the felt, the small and large card faces, the card backs, the
// table's buttons, the doubling mark and the shuffle, win and banner animations.
#pragma once

class FontFace;
class MrgWriter;

void AddPokerPictures(MrgWriter& wexGame, FontFace& face);
