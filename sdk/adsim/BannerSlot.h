#pragma once
// A banner of either network: an overlay rectangle at its place, labelled "Test banner". It loads
// when asked, pays when it is first seen after each load, and while shown refreshes every
// adsim.bannerRefreshSeconds (a new load, so new loaded and paid events). Hide and show never
// reload. A failed load is tried again after the same interval, shown or not.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/adsim/Sim.h"

namespace kit::adsim {

// Where on the screen: an anchor in [0, 1] from the top-left corner, and a size in pixels; a
// width of 0 spans the screen.
struct Placement {
  float anchorX = 0.5f, anchorY = 0.0f;
  float width = 320, height = 50;
};

class BannerSlot : public std::enable_shared_from_this<BannerSlot> {
 public:
  // Posted to the main thread.
  struct Hooks {
    std::function<void()> loaded;
    std::function<void(Error)> loadFailed;
    std::function<void(double dollars)> paid;  // impression and revenue of the creative shown
    std::function<void()> clicked;
  };

  static std::shared_ptr<BannerSlot> Create(std::string network, Kind kind, std::string unit, Placement placement,
                                            Hooks hooks);
  ~BannerSlot();

  void Load();
  void Show();
  void Hide();
  void Destroy();
  void Click();
  void SetPlacement(Placement placement) { placement_ = placement; }
  void SetWidth(float width) { placement_.width = width; }
  void SetPersonalised(bool on) { personalised_ = on; }

  const std::string& network() const { return network_; }
  const std::string& unit() const { return unit_; }
  Kind kind() const { return kind_; }
  const Placement& placement() const { return placement_; }
  bool visible() const { return visible_ && !destroyed_; }
  bool loaded() const { return loaded_; }
  bool loading() const { return loadTimer_ != 0; }
  bool destroyed() const { return destroyed_; }
  bool personalised() const { return personalised_; }
  std::string Label() const;  // "Test banner · Network B · …1712"

 private:
  BannerSlot() = default;
  void Impress();
  void ScheduleRefresh();
  void ScheduleRetry();

  std::string network_, unit_;
  Kind kind_ = Kind::Banner;
  Placement placement_;
  Hooks hooks_;
  bool visible_ = false, loaded_ = false, fresh_ = false, destroyed_ = false, personalised_ = false;
  int loadTimer_ = 0, refreshTimer_ = 0;
};

// Banners not destroyed, in creation order (what the overlay draws).
std::vector<std::shared_ptr<BannerSlot>> LiveBanners();
void ResetBanners();

}  // namespace kit::adsim
