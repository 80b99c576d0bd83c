#include "windows/items/use/use_piece.h"
