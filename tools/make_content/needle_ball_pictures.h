// The pictures of the needle carving, the falling balls and find the cake: their entries of the
// archives other writers own and hand in ("pic\VornGame2.mrg", "pic\VornGB2.mrg",
// "pic\VornGame3.mrg", "pic\VornGame4.mrg", "pic\VornGB3.mrg", "pic\CatchPic.mrg").
#pragma once

class FontFace;
class MrgWriter;

// "MB010" (the grey ball) and the cake game's "cake1"-"cake6", "cakeopen", the miss and start
// banners and the token.
void AddNeedleBallSheets4(MrgWriter& vornGame4, FontFace& face);
// "MB000" (the two ball boards) and "cakebg".
void AddNeedleBallBackgrounds3(MrgWriter& vornGB3);
// The needle's "Bee1"-"Bee4" and "BeeWord".
void AddNeedleBallSheets2(MrgWriter& vornGame2, FontFace& face);
// The carving board "BeeBg".
void AddNeedleBallBackgrounds2(MrgWriter& vornGB2);
// The needle's creatures "Bee5" (stung) and "Bee6".
void AddNeedleBallCatchPictures(MrgWriter& catchPic);
// The ball game's insects "CB001"-"CB003", balls "MB001"-"MB010" but grey, bursts "MB011"-"MB014".
void AddNeedleBallSheets3(MrgWriter& vornGame3);
