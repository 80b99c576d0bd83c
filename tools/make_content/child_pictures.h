// The pictures of the own child's command menu: its title bar and the strip of its command
// buttons (normal and under the mouse; the menu writes the labels).
#pragma once

class MrgWriter;

void AddChildPictures(MrgWriter& menu);
