/*
 * Assembles the login answer byte by byte, with the chosen road expressed only by the marker text.
 */
#include "tests/support/login_answer.h"

namespace {

void AppendLe(std::string& out, uint32_t value, int width) {
  // Low byte first: 0x01020304 at width 4 becomes 04 03 02 01.
  for (int i = 0; i < width; ++i) out += char(value >> (8 * i));
}

const char* MarkerOf(const std::string& road) {
  if (road == "norole") return "%&wen!elor*2";
  if (road == "firstpassword") return "%&wen!elor*#";
  if (road == "secondcode") return "%&wen!elor*3";
  // An unknown road also gets the normal marker.
  return "%&wen!elor*1";
}

}  // namespace

std::string LoginAnswerBody(const std::string& road, uint32_t seed, int32_t roleId,
                            const std::string& roleName) {
  std::string body(1, char(1));
  AppendLe(body, seed, 4);
  const std::string marker = MarkerOf(road);
  body += char(marker.size());
  body += marker;
  // The length is a single byte, so a name may have at most 255 bytes.
  body += char(roleName.size());
  body += roleName;
  body.append(7, char(10));
  AppendLe(body, uint32_t(roleId), 4);
  body += char(1);
  body += char(1);
  return body;
}
