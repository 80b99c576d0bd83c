// The stage pictures: the intro picture from "pic\newinfo.mrg" and the login background from
// a JPEG file of the program folder.
#pragma once

#include <memory>
#include <string>

#include "gfx/wb_pic.h"

// "ver001s" (simplified setting) or "ver001" of the archive; none when it is missing or damaged.
std::unique_ptr<Twb_PlainPic> LoadIntroPicture();
// "backpic_gat.jpg" for language type 2, else "backpic.jpg"; none when it cannot be decoded.
std::unique_ptr<Twb_PlainPic> LoadLoginPicture();
