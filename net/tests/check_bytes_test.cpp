/*
 * Tests the check value that requests carry, from the arithmetic up to the calls that requests
 * make. CheckFunctionFor turns a request's sum and the key's choice count into a function number,
 * and CheckValue computes that function from the key, the identity bytes and the constants. The
 * early tests pass these in directly; the fixture test at the end goes through the program-wide
 * key and the link's identity instead.
 */
#include "net/check_bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

#include "net/session_key.h"
#include "net_fixture.h"

namespace {

using protocol::CheckedRequest;
constexpr std::array<uint8_t, 8> kIdentity = {9, 9, 9, 9, 1, 2, 3, 4};

TEST(CheckValue, BeforeTheFirstKeyTheBaseFunctionsGiveTheirIdentityBytes) {
  const protocol::SessionKeyState zero;
  const struct {
    // Numbers outside 1 to 12, here 0, 13 and -1, give 0 rather than an error.
    int number, expected;
  } cases[] = {{1, 1}, {2, 0}, {3, 3}, {4, 2}, {5, 4}, {6, 97}, {0, 0}, {13, 0}, {-1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckValue(c.number, zero, kIdentity, protocol::kCheckConstants), c.expected)
        << c.number;
  }
}

TEST(CheckValue, EveryResultLiesBelowItsModulus) {
  std::mt19937 random(11);
  protocol::SessionKeyState key;
  for (int round = 0; round < 500; ++round) {
    // Each key is derived from the last one. The generator's fixed seed, and the left-to-right
    // evaluation inside the braces, make the 500 rounds repeat exactly.
    key = protocol::NextSessionKey(key, {uint8_t(random()), uint8_t(random()), 0, 0});
    for (int n = 1; n <= 12; ++n) {
      // Functions 1 to 6 share the base modulus; 7 to 12 each have their own, so function 7 reads
      // mixModuli[0] and function 12 reads mixModuli[5].
      const uint32_t modulus = n <= 6 ? protocol::kCheckConstants.baseModulus
                                      : protocol::kCheckConstants.mixModuli[n - 7];
      ASSERT_LT(CheckValue(n, key, kIdentity, protocol::kCheckConstants), modulus) << n;
    }
  }
}

TEST(CheckValue, OddInputsAreDefined) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  protocol::SessionKeyState key;
  for (double odd : {nan, inf, -inf, 1e300, -1e300, -0.5, -7.9}) {
    key.valueA = key.valueB = key.valueC = key.valueF = odd;
    key.valueE = float(odd);
    // NaN compares false with 0, so it takes the minimum here, like the negative values.
    key.valueD =
        odd > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    for (int n = 1; n <= 12; ++n) {
      const uint32_t modulus = n <= 6 ? protocol::kCheckConstants.baseModulus
                                      : protocol::kCheckConstants.mixModuli[n - 7];
      EXPECT_LT(CheckValue(n, key, kIdentity, protocol::kCheckConstants), modulus);
    }
  }
  key.valueA = nan;
  EXPECT_EQ(CheckValue(1, key, kIdentity, protocol::kCheckConstants), 1);  // NaN counts as 0
  // The sum is -6, and the result is brought into range as 251 - 6 = 245 instead of staying
  // negative.
  key.valueA = -7.9;  // truncated toward zero: -7 + 1, taken modulo 251
  EXPECT_EQ(CheckValue(1, key, kIdentity, protocol::kCheckConstants), 245);
}

TEST(CheckValue, AModulusOfZeroGivesZero) {
  const protocol::CheckConstants zero{0, {0, 0, 0, 0, 0, 0}, 0, 0};
  protocol::SessionKeyState key = protocol::NextSessionKey({}, {1, 2, 3, 4});
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(CheckValue(n, key, kIdentity, zero), 0) << n;
}

TEST(CheckFunctionFor, TheChoiceCountSelectsAmongTheTwelve) {
  // Twelve consecutive sums reach every function once.
  std::set<int> reached;
  for (int64_t sum = 0; sum < 12; ++sum)
    reached.insert(CheckFunctionFor(CheckedRequest::Walk, sum, 12));
  EXPECT_EQ(reached.size(), 12u);
  EXPECT_EQ(*reached.begin(), 1);
  EXPECT_EQ(*reached.rbegin(), 12);
  // Before the first key: the byte 0.
  EXPECT_EQ(CheckFunctionFor(CheckedRequest::Walk, 5, 0), 0);
  // Indexes of 12 and more take function 1 or none, by the request's own choice.
  const struct {
    CheckedRequest request;
    int wide;
  } cases[] = {{CheckedRequest::Walk, 1}, {CheckedRequest::Position, 0}};
  for (const auto& c : cases) {
    const int64_t constant = protocol::SelectionOf(c.request).constant;
    for (int64_t index = 12; index < 15; ++index) {
      // Subtracting the request's constant cancels the one added in the choice. For index 12 the
      // total is 1512, and 1512 modulo 15 is 12, the first index past the twelve functions.
      EXPECT_EQ(CheckFunctionFor(c.request, 15 * 100 + index - constant, 15), c.wide);
    }
    // Index 11 is the last one that maps directly, to function 12.
    EXPECT_EQ(CheckFunctionFor(c.request, 15 * 100 + 11 - constant, 15), 12);
  }
}

class CheckByteTest : public NetFixture {};

TEST_F(CheckByteTest, RequestsReadTheKeyInForceAndTheOwnIdentity) {
  link_.identity = kIdentity;
  EXPECT_EQ(CheckByteByNumber(5), 4);
  EXPECT_EQ(CheckByteFor(CheckedRequest::Walk, 1234), 0);  // no key yet
  // The key must be derived before `key` is bound below, or the reference would name the zero
  // state.
  DeriveSessionKey("\x10\x20\x30\x40");
  const auto& key = CurrentSessionKey();
  const int function = CheckFunctionFor(CheckedRequest::Walk, 1234, key.choiceCount);
  EXPECT_EQ(CheckByteFor(CheckedRequest::Walk, 1234),
            CheckValue(function, key, kIdentity, protocol::kCheckConstants));
  EXPECT_DOUBLE_EQ(ExchangeValueC(), key.valueC);
  EXPECT_DOUBLE_EQ(ExchangeValueE(), key.valueE);
  EXPECT_DOUBLE_EQ(ExchangeValueD(), double(key.valueD));
}

}  // namespace
