// The end of the single-player games that leave like a hall table: the table-leave pair for the
// scene's table, then the host's end. The caller returns at once afterwards.
#pragma once

void LeaveHostedTable();
