// The two lists the teaching window and the apprentice view share: a row of an art and its level,
// and the scroll bar beside a list.
#pragma once

#include <cstdint>
#include <string>

class Twb_GrBasic;
class TVorn_ScrollBar;

// The art's name left in 28 columns, its level right in 3.
std::string TeachListRow(const std::string& name, unsigned level);
// A list's scroll bar at `left`, its arrows at `buttons`, owned by the window.
TVorn_ScrollBar* AddTeachListBar(Twb_GrBasic& window, int32_t left, int32_t buttons);
