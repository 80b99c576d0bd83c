// The colour markup of list lines and texts: runs such as "[[[FontColor=Red BackColor=Black]]]"
// change the colours inside a text. Commands and colour names (TColorType) match without regard
// to letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TCommandType : uint8_t { FontColor, BackColor };

// The RGB565 value of a colour name, none when the name is not in the table.
std::optional<uint16_t> FindMarkupColor(std::string_view name);

// The character cell of font kind 0, 1 or 2 (8 x 15, 10 x 19, 12 x 24); another kind leaves
// width and height as they are.
void GetFontCellSize(int32_t fontKind, int32_t& width, int32_t& height);

// Draws the text with its markup runs into the back surface: plain pieces continue one after
// the other on a line, each draw wrapping at width with the cell height as line height. A colour
// name that is not in the table ends the drawing; so does a font kind outside 0..2.
void DrawMarkupText(int32_t X, int32_t Y, int32_t width, uint16_t fontColor, uint16_t backColor,
                    int32_t fontKind, std::string_view text);

// The text without its markup runs.
std::string StripMarkup(std::string_view text);
