// The tables the stage controller keeps for the handlers between messages belong to one login:
// an accepted login answer starts them afresh, so a re-login does not carry the last role's
// records into the next.
#pragma once

// Empties the family handlers' records (competitions, master, resources, the headquarters'
// cabinet and the shared family values) and the server notices' state; the once-a-run free-PK
// warning stays shown.
void ClearLoginTables();
