// The command line: the engine's flags, the executable's own beside them, and bad flags refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/app/Options.h"

namespace {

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
  error.clear();
  EXPECT_FALSE(bare.Parse({"--free-camera"}, error));
  EXPECT_EQ(error, "unknown option: --free-camera");
  EXPECT_TRUE(bare.Usage().starts_with("usage: other [options]\n"));
  EXPECT_EQ(bare.Usage().find("--free-camera"), std::string::npos);
}

}  // namespace
