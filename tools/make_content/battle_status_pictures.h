// The pictures of the battle status display: the command buttons in their normal and pointer
// looks, the kill panel's tab, the item menu box and the talk window with its faces.
#pragma once

class FontFace;
class MrgWriter;

void AddBattleStatusPictures(MrgWriter& menu, FontFace& face);
