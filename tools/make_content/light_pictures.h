// The pictures of the self-created arts' lights: the light builder's screen, title and the 144
// numbered light strips ("pic\VornGame4.mrg"), the light parts the preview plays
// ("pic\KongFu6.mrg"), the preview's scenery and health bars, and the window pictures of the
// builder's bar and the preview's demonstration window.
#pragma once

#include <string>

class FontFace;
class MrgWriter;
class OutputFolder;

void AddLightWindowPictures(MrgWriter& menu, FontFace& face);
void WriteLightArchives(const OutputFolder& data, FontFace& face);
// The preview's scenery "g10002" of "Pic\SceneBG.mrg", as JPEG data.
std::string LightStageScenery();
