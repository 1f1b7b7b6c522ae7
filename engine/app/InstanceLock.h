#pragma once
// One running game per data directory: a second instance would play on a store it cannot
// write and lose all it did, so it is refused before it touches anything.
#include <string>

namespace engine {

class InstanceLock {
 public:
  // Takes <dir>/instance.lock (made with the folder when missing). A folder we may not write
  // needs no lock: nothing can be saved in it by anyone.
  explicit InstanceLock(const std::string& dir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another process holds the lock; error then names the folder, the lock and its holder.
  bool held() const { return !refused_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  bool refused_ = false;
  std::string error_;
};

}  // namespace engine
