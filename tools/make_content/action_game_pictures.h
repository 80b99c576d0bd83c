// The action games' pictures: the sprite archive "pic\VornGame.mrg" (the number board and the
// games' sheets, 8-bit keyed on black) and the backgrounds "pic\VornGB.mrg" (640 x 480 JPEG).
// Other games add their entries through one line each in WriteActionGamePictures.
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

struct ActionGameArchives {
  MrgWriter& sprites;      // "pic\VornGame.mrg"
  MrgWriter& backgrounds;  // "pic\VornGB.mrg"
};

// The number board: "NumBoard", "Number01" (digits 1-9, 48 x 48 cells), "Number" (0-9, 24 x 48).
void AddNumberBoardPictures(ActionGameArchives& out, FontFace& face);
// The drinking contest: "Drink01", "Drink02", "WineQty" and the background "DrinkBG".
void AddDrinkingPictures(ActionGameArchives& out, FontFace& face);
// Paper cutting: frame strips, holder and paper, blade, cutter, stroke, sheet, banners and the
// background "CutPaper".
void AddPaperPictures(ActionGameArchives& out, FontFace& face);

void WriteActionGamePictures(const OutputFolder& data, FontFace& face);
