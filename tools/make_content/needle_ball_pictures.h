// The pictures of the needle carving, the falling balls and find the cake: the archives
// "pic\VornGame3.mrg" and "pic\CatchPic.mrg" of their own, and their entries of the shared
// "pic\VornGame2.mrg", "pic\VornGB2.mrg", "pic\VornGame4.mrg" and "pic\VornGB3.mrg".
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

// "MB010" (the grey ball) and the cake game's "cake1"-"cake6", "cakeopen", the miss and start
// banners and the token.
void AddNeedleBallSheets4(MrgWriter& vornGame4, FontFace& face);
// "MB000" (the two ball boards) and "cakebg".
void AddNeedleBallBackgrounds3(MrgWriter& vornGB3);
// The needle's "Bee1"-"Bee4" and "BeeWord".
void AddNeedleBallSheets2(MrgWriter& vornGame2, FontFace& face);
// The carving board "BeeBg".
void AddNeedleBallBackgrounds2(MrgWriter& vornGB2);
void WriteNeedleBallPictures(const OutputFolder& data);
