// What the general and the mail memo share: both keep their text as listed lines that each end
// in a one-byte terminator, keep the caret row inside the visible rows and draw the rows
// without their terminators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Twb_GrBasic;

// The character cell of font kinds 0..2; other kinds leave width and height as they are.
void MemoFontCell(uint8_t kind, int32_t& width, int32_t& height);
// A listed line without its terminator (empty for an empty line).
std::string_view WithoutTerminator(std::string_view line);
// The bytes of all lines, terminators included.
int32_t TotalBytes(const std::vector<std::string>& lines);
// Removes the character before a line's terminator, both bytes of a double-byte one; a line
// holding only its terminator becomes empty. Answers the new length without the terminator.
int32_t TrimLast(std::string& line);
// Moves a caret row lying outside 0 .. visibleRows - 1 to the nearest visible row and answers
// by how many lines the view has to scroll for it; 0 when the row was visible.
int32_t RowIntoView(int32_t& row, int32_t visibleRows);
// The caret moves both memos make alike: End, Home, Left and Right over whole characters of the
// edited line (End goes to lineLength), and Insert toggling the insert mode. False for any
// other key.
bool MoveMemoCaret(uint16_t key, std::string_view line, int32_t lineLength, int32_t& column,
                   bool& insertMode);
// Draws up to visibleRows lines from firstLine on, each without its terminator.
void PaintTerminatedRows(const Twb_GrBasic& memo, const std::vector<std::string>& lines,
                         int32_t firstLine, int32_t visibleRows, int32_t textLeft, int32_t textTop,
                         int32_t lineHeight);
