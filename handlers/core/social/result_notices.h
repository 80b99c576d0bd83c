// Message 26, the result notices: [result:1][tail]. One result answers a request of mail, the
// post station and escort agency, organisations, the word lottery, weddings, composing, shops
// or battle; most show a fixed notice, some with the tail, and some change the own role or a
// window as well. Results without a row do nothing.
#pragma once

#include <string>

void HandleResultNotice(const std::string& payload);
