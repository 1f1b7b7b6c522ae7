#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read captured lines; the console stays quiet unless asked.
  if (!std::getenv("HEROTOWN_TEST_LOG")) engine::Log::SetConsole(false);
  return RUN_ALL_TESTS();
}
