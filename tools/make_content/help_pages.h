// The help window's topic pages: one prepared screen picture per topic (three for the sects),
// in both text settings, for the news archive.
#pragma once

class FontFace;
class MrgWriter;

void AddHelpPages(MrgWriter& news, FontFace& face);
