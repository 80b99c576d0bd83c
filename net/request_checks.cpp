/*
 * Reduces the bytes written so far to a check function's number, so fields appended afterwards are
 * not covered.
 */
#include "net/request_checks.h"

#include "net/check_bytes.h"
#include "net/session_key.h"

uint8_t CheckByteOfBytes(std::string_view written) {
  const uint32_t choiceCount = CurrentSessionKey().choiceCount;
  if (choiceCount == 0) return 0;
  uint64_t sum = 0;
  for (unsigned char c : written) sum += c;
  // Numbers start at 1: sum 25 with choice count 10 gives 6.
  return CheckByteByNumber(int(sum % choiceCount) + 1);  // numbers past 12 give 0
}

void AppendCheckByte(RequestBytes& request) {
  request.Byte(CheckByteOfBytes(request.str()));
}
