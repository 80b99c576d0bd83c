// The option procedures of the server and local lists whose work belongs to subsystems that are
// not built yet (ships, the medicine box and the rest).
// A list installs ListOptionProcedure(option); the procedure runs the option through the items
// port, whose default does nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "windows/chat/lists/vorn_form.h"

// The procedure that runs the option on the shared list through the installed link.
ListProcedure ListOptionProcedure(ListOption option);
// The same for the list's buttons.
TNotifyEvent ListOptionButton(ListOption option);
