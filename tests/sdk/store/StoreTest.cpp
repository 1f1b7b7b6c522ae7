/*
 * Covers the store's ownership query and its purchase callback. Results are never delivered inside
 * Purchase but at the next drain, in call order, and an empty product id is reported to the
 * callback as a failure as well as logged.
 */
#include "sdk/store/Store.h"

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::store::Store;

namespace {

class StoreTest : public SdkTest {};

TEST_F(StoreTest, EverythingIsOwnedAndAPurchaseSucceedsAtTheNextFrame) {
  EXPECT_TRUE(Store::IsOwned("remove_ads"));
  std::vector<std::pair<std::string, bool>> results;
  auto record = [&](const std::string& id, bool ok) { results.emplace_back(id, ok); };
  Store::Purchase("remove_ads", record);
  Store::Purchase("", record);
  EXPECT_TRUE(results.empty());
  kit::Dispatch::Drain();
  EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"remove_ads", true}, {"", false}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[kit:store] purchase without a product id"));
}

}  // namespace
