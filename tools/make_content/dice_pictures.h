// The dice tables' pictures: the banker table's background, dice, cups, chip and buttons
// ("pic\GambleBG.mrg", "pic\Gamble1.mrg") and the group table's ("pic\GambleB2.mrg",
// "pic\Gamble2.mrg").
#pragma once

class FontFace;
class OutputFolder;

void WriteDicePictures(const OutputFolder& data, FontFace& face);
