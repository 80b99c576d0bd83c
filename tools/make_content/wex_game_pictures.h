// "pic\WexGame.mrg": the four-seat table games' pictures. The widgets' and the tile table's
// entries are added here; another table adds its own with one call in WriteWexGameArchive.
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

// The countdown digits, the emote panel, buttons, bubbles and animations.
void AddWexWidgetPictures(MrgWriter& archive, FontFace& face);
// The tile table, its pieces, seats, portraits, buttons, boxes, score sheet and animations.
void AddChessMjPictures(MrgWriter& archive, FontFace& face);
void WriteWexGameArchive(const OutputFolder& data, FontFace& face);
