// The command line: the engine's flags, the executable's own beside them, and bad flags refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/app/Options.h"

namespace {

// Feeds argument lists to app::ParseOptions, which accepts the engine's flags and the executable's
// own in one list and, when it refuses, returns nothing and puts the reason in error. A bare
// engine::OptionParser shows that the executable's flags are not known to the engine itself. The
// refusals run as a table through one parameterised test that compares the whole message, and the
// last test takes the limits themselves to show that they are included.
TEST(Options, TheExecutablesOwnFlagsLiveBesideTheEnginesAndAreUnknownToTheEngineAlone) {
  std::string error;
  auto game = app::ParseOptions({"--headless", "--services-config", "over.json", "--free-camera", "--scene", "2"}, error);
  ASSERT_TRUE(game) << error;
  EXPECT_TRUE(game->run.headless);
  EXPECT_EQ(game->run.scene, 2);
  EXPECT_EQ(game->servicesConfig, "over.json");
  EXPECT_TRUE(game->content.freeCamera);
  EXPECT_EQ(game->run.program, "herotown");
  EXPECT_NE(app::Usage().find("  --services-config FILE   services configuration overrides\n"), std::string::npos);

  engine::OptionParser bare("other");
  // The string is shared with the first parse, so it is emptied to make sure the message compared
  // below comes from this one.
  error.clear();
  EXPECT_FALSE(bare.Parse({"--free-camera"}, error));
  EXPECT_EQ(error, "unknown option: --free-camera");
  EXPECT_TRUE(bare.Usage().starts_with("usage: other [options]\n"));
  EXPECT_EQ(bare.Usage().find("--free-camera"), std::string::npos);
}

}  // namespace

namespace {

// One row of the table: the arguments, and the exact message expected for them.
struct BadFlag {
  std::vector<std::string> args;
  std::string error;
};

class BadFlags : public ::testing::TestWithParam<BadFlag> {};

// Each is refused with its message rather than run: an empty or swallowed value, and run limits
// that would never end a run.
TEST_P(BadFlags, AreRefusedWithTheirMessage) {
  std::string error;
  EXPECT_FALSE(app::ParseOptions(GetParam().args, error));
  EXPECT_EQ(error, GetParam().error);
}

// A flag standing where a value belongs is named in the message, so --headless is not taken for a
// directory. For --frames one row is a single step over the limit and another has too many digits
// for a 64-bit integer. The texts inf and nan can be read as floating-point numbers, so the range
// check has to turn them away.
INSTANTIATE_TEST_SUITE_P(
    Options, BadFlags,
    ::testing::Values(
        BadFlag{{"--data-dir", ""}, "--data-dir needs a directory"},
        BadFlag{{"--data-dir", "--headless"}, "--data-dir needs a value, not the flag --headless"},
        BadFlag{{"--services-config", "--free-camera"}, "--services-config needs a value, not the flag --free-camera"},
        BadFlag{{"--services-config", ""}, "--services-config needs a file"},
        BadFlag{{"--data-dir"}, "--data-dir needs a value"},
        BadFlag{{"--frames", "99999999999999999999"}, "--frames needs a whole number from 0 to 500000000"},
        BadFlag{{"--frames", "500000001"}, "--frames needs a whole number from 0 to 500000000"},
        BadFlag{{"--seconds", "1e99"}, "--seconds needs a number of seconds from 0 to 10000000"},
        BadFlag{{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 10000000"},
        BadFlag{{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 10000000"},
        BadFlag{{"--screenshot", "f.png@99999999999"},
                "--screenshot frame must be a whole number from 0 to 500000000: f.png@99999999999"},
        BadFlag{{"--seed", "99999999999999999999"}, "--seed needs a whole number"}));

TEST(Options, TheLongestRunsAllowedStillParse) {
  std::string error;
  auto game = app::ParseOptions({"--frames", "500000000", "--seconds", "1e7", "--screenshot", "a@b.png@500000000"}, error);
  // Stops the test here on a refusal, since the lines below dereference the result.
  ASSERT_TRUE(game) << error;
  EXPECT_EQ(*game->run.frames, 500000000);
  EXPECT_EQ(*game->run.seconds, 1e7);
  EXPECT_EQ(game->run.screenshots.at(0).path, "a@b.png");
}

}  // namespace
