#pragma once
// A kit event: handlers added one by one and removed by the id Add returned. Raising runs a
// snapshot, so a handler may add or remove handlers; each handler's exception is contained.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/kit/Dispatch.h"

namespace kit::adsim {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    if (!handler) return 0;
    int id = ++lastId_;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }
  // True when the handler was still there.
  bool Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { handlers_.clear(); }
  int Count() const { return static_cast<int>(handlers_.size()); }

  void Raise(const Args&... args) const {
    auto snapshot = handlers_;
    for (auto& [id, fn] : snapshot) {
      if (!Contains(id)) continue;  // removed by an earlier handler of this raise
      RunGuarded("ad event", [&] { fn(args...); });
    }
  }

 private:
  bool Contains(int id) const {
    for (auto& h : handlers_)
      if (h.first == id) return true;
    return false;
  }
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace kit::adsim
