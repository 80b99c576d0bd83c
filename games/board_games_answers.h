// The board and table games answer BoardGamesPort for the handlers and the scene below them.
#pragma once

void InstallBoardGamesAnswers();
