// The requests the connection holds queued, for the fixtures that send through the real
// request builder without a socket.
#pragma once

#include <string>
#include <vector>

// Every queued request (the priority queue first) as hexadecimal bytes; both queues are emptied.
std::vector<std::string> TakeQueuedRequests();
// The same as the bytes themselves.
std::vector<std::string> TakeRawQueuedRequests();
