// The client's bitmap fonts rendered from a CJK TrueType font: the small and the large font, each
// in the simplified (".jpc") and the traditional (".twn") set, in Big5 glyph order, scrambled
// as the client stores them.
#pragma once

#include <string>
#include <vector>

class OutputFolder;

// The character each double-byte glyph index shows (0 for none): the traditional set shows the
// Big5 character of the index, the simplified set its GB counterpart where the conversion table
// has one.
std::vector<char32_t> GlyphCharacters(bool traditional, int glyphCount);

// The plain bits the small or the large font holds for a double-byte character.
std::string RenderDoubleGlyph(char32_t c, bool large);

// Writes "font\tatpc1" and "font\tatpc2" with both suffixes.
void WriteBitmapFonts(const OutputFolder& data);
