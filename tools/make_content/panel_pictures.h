// The command panel's pictures: its titled window, the six page tabs and a button strip for
// every command icon, captioned with up to four characters of the command's hint.
#pragma once

#include <map>
#include <string>
#include <vector>

class FontFace;
class MrgWriter;

void AddPanelPictures(MrgWriter& menu, FontFace& face);
// The caption rows of each command icon picture, by picture name; no rows for a picture that
// shows a sign instead.
std::map<std::string, std::vector<std::string>> IconCaptions();
