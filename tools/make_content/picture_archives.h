// The archives of the data folder that hold or will hold pictures and sounds: the named picture
// database's fifteen archives and two news archives, the intro pictures, the glow masks, the
// sound, battle and battle-map archives the client opens, and the login background beside the
// program.
#pragma once

class FontFace;
class OutputFolder;

void WritePictureArchives(const OutputFolder& program, const OutputFolder& data, FontFace& face);
