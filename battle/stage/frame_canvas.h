// The canvas of the battle frame picture that the field's layers draw on.
#pragma once

class BattleCanvas;

BattleCanvas& FrameCanvas();
