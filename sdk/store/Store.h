#pragma once
// In-app store: every feature a purchase would unlock is simply available.
#include <functional>
#include <string>
#include <string_view>

namespace kit::store {

class Store {
 public:
  using PurchaseCallback = std::function<void(const std::string& productId, bool success)>;

  // True for every product id; an empty id names nothing.
  static bool IsOwned(std::string_view productId);
  // Succeeds at the next drain, with no UI; an empty id fails there, logged.
  static void Purchase(std::string productId, PurchaseCallback callback);
};

}  // namespace kit::store
