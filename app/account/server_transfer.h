// The main loop's half of a server transfer: once the gateway has closed on a transfer, the next
// tick switches the connection to the game server and the tick after it connects there and
// logs in with the own role id and the transfer password, once per run.
#pragma once

class TForm1;

void RunServerTransfer(TForm1& form);
