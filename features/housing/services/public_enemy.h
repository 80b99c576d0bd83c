// Seizing a public enemy of the own faction: the command panel's pick names a man and asks the
// server whether he is one; on its word the fight against him starts.
#pragma once

// The pick's click: the man under the mouse is asked about, refusals are noticed.
void SeizeEnemyPicked();
// The server confirmed the picked man: the fight starts when he can still be reached.
void AttackSeizedEnemy();
