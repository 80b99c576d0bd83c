// The screenshot hot key (Alt+P): the back surface, stamped with the time and the server, saved
// as a 24-bit bitmap beside the program.
#pragma once

#include <string>

// The name of the server at the address: the first field of the first line of "server.ini" in
// the program folder whose second field ("*"-separated) equals it; empty when none does.
std::string FindServerName(const std::string& address);

// Writes "bmp" + the first free number from 10001 + ".bmp" in the program folder (for a game
// master fighting a battle of kind 6, into a folder of its own); nothing when all numbers are
// taken. Answers the file written, empty when none.
std::string TakeScreenshot();
