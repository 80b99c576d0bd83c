// The Q-pet trade partner pick: the continuation of the command panel's Q-pet trade, run by the
// click of its target pick.
#pragma once

// A player fit for a pet trade who carries no Q-pet is asked for the trade, one who carries one
// is refused with a notice; either ends the pick. A click on an NPC shows a hint and, like a
// click on anything else, leaves the pick running.
void PickQPetTradePartner();
