// The drawing state a window benchmark needs: the client's simplified fonts as the content
// generator renders them (through FreeType, once for the whole run) copied under a data folder
// and loaded, the glyph cache, the text renderer and an 800 x 600 back surface.
#pragma once

class TempDir;

void SetUpTextScreen(const TempDir& dir);
