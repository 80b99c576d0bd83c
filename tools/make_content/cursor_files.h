// The cursor files of the program folder: the shape the pointer takes while a command of the
// command panel waits for the player to pick its target, and while timed work runs.
#pragma once

class OutputFolder;

void WriteCursorFiles(const OutputFolder& program);
