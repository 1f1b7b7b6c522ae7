/*
 * Treats every non-empty product id as owned and grants its purchase through a posted task.
 */
#include "sdk/store/Store.h"

#include "sdk/kit/Dispatch.h"
#include "sdk/kit/KitLog.h"

namespace kit::store {

bool Store::IsOwned(std::string_view productId) { return !productId.empty(); }

void Store::Purchase(std::string productId, PurchaseCallback callback) {
  // Posted, so the callback never runs inside Purchase; the lambda owns the id and callback until
  // then.
  Dispatch::Post([id = std::move(productId), callback = std::move(callback)] {
    bool ok = !id.empty();
    if (ok)
      KitLog::Info("store", "purchase of '" + id + "' granted");
    else
      KitLog::Error("store", "purchase without a product id");
    if (callback) callback(id, ok);
  });
}

}  // namespace kit::store
