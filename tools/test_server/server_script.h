// The test server's script: a text file of steps, one per line, '#' starting a comment.
//
//   expect <code> [<sub>]      wait for the client's next message of that code (and first
//                              payload byte); messages of other codes before it are logged
//   expect <code> = <byte>...  the same, with the whole payload given byte by byte: two
//                              hexadecimal digits, or .. for any byte
//   send <code> <field>...     one server message; the fields are
//                                b:N  one byte        w:N  2 bytes     l:N  4 bytes
//                                s1:TEXT  1-byte length and text       s2:TEXT  2-byte length
//                                t:TEXT  the text alone                z:N  N zero bytes
//                                x:HEX   bytes in hexadecimal
//                              numbers decimal or 0x-hexadecimal, little-endian; TEXT is
//                              written in UTF-8 here and sent in GBK, without blanks
//   login <road> <roleId> [<account>=<road>...]
//                              an accepted login answer with a new session key; road is
//                              normal, norole (role creation), firstpassword or secondcode;
//                              an account named after the ids gets its own road
//   refuse <reason>            a refused login answer
//   role <account> <name> <figure> [<nickname>]
//                              the role the account holds: the login answers of its logins
//                              name it and the entry gives the own man its name, figure
//                              (the look, 1 .. 255) and nickname; a role the client creates
//                              (request 25 with the creation's data) takes its place. Without
//                              one the role is "Tester" in figure 1
//   enter-world [<time> <map> <x> <y> [<part>...]]
//                              message 30: the game time and a role record whose own man stands
//                              on the map at x, y (all 0 when not given); the parts fill it:
//                                item:<piece>         a piece of the item list
//                                worn:<slot>:<piece>  the piece worn in equipment slot 1..9
//                                attr:<code>:<value>  a plain attribute the record carries
//                                                     (attr:231 gives a look of its own)
//                                skill:<entry>:<id>:<level>[:<exp>]
//                                                     martial art entry 0..49; the skill
//                                                     count grows to cover it
//                                slot:<n>:<art>       the art in use of category 0..14
//                                basic:<n>:<level>    the level of basic skill 0..14
//                                gm                   the game master's debug switch on
//                                pet:<kind>[:<name>]  the own man's following pet, sent
//                                                     after the record as message 183
//                                                     sub-code 23 (kind 1 .. 65535)
//                              a piece being <id>[/<value>[/<variant>]]
//   man-appear <id> <map> <x> <y> <facing> <name> <look> <speed> [<part>...]
//                              message 2: another man's record; the parts give him followers:
//                                carriage:<kind>  named:<kind>:<name>  pet:<kind>:<name>
//   say <id> <text>            message 4: man id says the rest of the line as near chat
//   transfer <ticket>          message 50 sub-code 67 naming the game server; the following
//                              steps talk to the client's connection there
//   close                      closes the connection
//   wait <ms>                  lets the client run
// After the last step the server keeps the connection until the client closes it.
//
// Reactive rules stand among the steps; from the line the script reaches them on they answer
// beside the steps until the client closes (server_rules.h):
//   on <code> <step>           each client message of that code is answered with the step, any
//                              step that sends one message (send, say, man-walk, place ...)
//   on-walk                    each walk request is answered as the server passes walks round:
//                              message 6 of the own role (the last login's id), from and to as
//                              asked
//   on-chat <id>               each near-chat line the player types comes back as man id's
//                              near chat
//   every <ms> [+<first>] <step>
//                              the step every so many milliseconds, the first time <first> ms
//                              after the rule is reached (one period when not given)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/role_record_bytes.h"
#include "tools/test_server/server_roles.h"
#include "tools/test_server/server_rules.h"

struct ServerStep {
  enum class Kind {
    kExpect,
    kSend,
    kLogin,
    kRefuse,
    kEnterWorld,
    kTransfer,
    kClose,
    kWait,
    kExpectWalk,
    kRule,
    kRole
  };
  Kind kind = Kind::kWait;
  int line = 0;
  uint8_t code = 0;
  int sub = -1;                    // expect: the first payload byte, -1 for any
  bool wholePayload = false;       // expect: the payload must match `payload` byte by byte
  std::vector<int> payload;        // expect: each byte, -1 for any
  std::string body;                // send: the payload
  std::string road;                // login
  int64_t number = 0;              // login: role id; refuse: reason; transfer: ticket; wait: ms;
                                   // enter-world: game time
  uint16_t map = 0, x = 0, y = 0;  // enter-world: the own man's place
  RoleRecordBytes record;          // enter-world: the rest of the role record
  bool lookGiven = false;          // enter-world: the parts give the own look (attr:231)
  uint16_t petKind = 0;            // enter-world: the own man's pet, 0 for none
  std::string petName;             // enter-world: its name (GBK)
  // expect-walk: the walk request's from and to points, -1 for any.
  std::array<int32_t, 4> walk{-1, -1, -1, -1};
  // login: the roads of named accounts, before the step's own road.
  std::vector<std::pair<std::string, std::string>> accountRoads;
  ServerRule rule;      // rule: what it answers; code and body hold the message it sends
  std::string account;  // role
  ServerRole role;      // role
};

// One line's words as a step; false when they are not one.
bool ParseStepWords(const std::vector<std::string>& words, ServerStep& step);

// The steps in file order; false with the number and the text of the first bad line.
bool ParseServerScript(std::string_view text, std::vector<ServerStep>& steps, std::string& error);

// Whether the script sends on real time (a wait step, an every rule) rather than only in answer
// to the client: a client run against it must tick in real time for its steps to meet the
// server's messages where they were written.
bool GoesByRealTime(const std::vector<ServerStep>& steps);
