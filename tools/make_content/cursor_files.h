// The cursor files of the program folder: the shape the pointer takes while a command of the
// command panel waits for the player to pick its target, and while timed work runs.
#pragma once

#include <string>

class Canvas;
class OutputFolder;

void WriteCursorFiles(const OutputFolder& program);
// A static 32 x 32 cursor file of the picture, its hot spot at (15, 15).
std::string CursorFileOf(const Canvas& picture);
