// The voucher slot machine's pictures: the cabinet with its three reel windows and the prize
// board, and the lever's strip of five frames (up, three on the way down, fully pulled), each in
// a day and a night colouring.
#pragma once

class MrgWriter;

void AddLabaPictures(MrgWriter& menu);
