/*
 * Enabling gives each wake two lines, either taken back from parked_ or created by GenerateWake,
 * one at once and one a frame later. Update advances a wake only when it holds both, using the
 * first as the left line and the second as the right. Disabling parks the renderers and drops the
 * points, while _lrs tracks the created objects for OnDestroy.
 */
#include "vehicles/boats/WakeGenerator.h"
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

void WakeGenerator::OnEnable() {
  parked_.resize(wakes.size());
  for (int i = 0; i < static_cast<int>(wakes.size()); ++i) {
    auto& lines = parked_[i];
    // A disable before the second line exists parks just one, so an incomplete set is destroyed
    // and built afresh.
    const bool whole = lines.size() == 2 && lines[0] && lines[1];
    if (!whole) {
      for (auto& lr : lines)
        if (lr) Destroy(lr->gameObject());
      lines.clear();
      StartRoutine(GenerateWake(i));
      continue;
    }
    // The lines put away by the last disable: shown again, empty, as fresh ones would be.
    wakes[i].lines.clear();
    for (auto& lr : lines) {
      lr->SetPositionCount(0);
      lr->gameObject().SetActive(true);
      WakeLine line;
      line.lineRenderer = lr;
      wakes[i].lines.push_back(std::move(line));
    }
    lines.clear();
  }
}

void WakeGenerator::OnDisable() {
  // Put away rather than destroyed: a boat taken and left again costs no objects.
  parked_.resize(wakes.size());
  for (std::size_t i = 0; i < wakes.size(); ++i) {
    for (auto& line : wakes[i].lines) {
      if (!line.lineRenderer) continue;
      line.lineRenderer->gameObject().SetActive(false);
      parked_[i].push_back(line.lineRenderer);
    }
    wakes[i].lines.clear();
  }
}

void WakeGenerator::OnDestroy() {
  // Entries may already be gone, since OnEnable destroys the objects of incomplete sets without
  // removing them from this list.
  for (int i = static_cast<int>(_lrs.size()) - 1; i >= 0; --i)
    if (_lrs[i]) Destroy(_lrs[i].get());
  _lrs.clear();
  parked_.clear();
}

void WakeGenerator::AddLine(Wake& wake) {
  GameObject& go = GameObject::Create(gameObject().name() + " Wake Line");
  auto& lr = go.AddComponent<LineRenderer>();
  // World space keeps dropped points in place on the water while the boat moves on.
  lr.SetUseWorldSpace(true);
  lr.SetWidthMultiplier(lineWidth);
  if (lineMaterial) lr.SetMaterial(lineMaterial);
  _lrs.emplace_back(go);
  WakeLine line;
  line.lineRenderer = Ref<LineRenderer>(lr);
  wake.lines.push_back(std::move(line));
}

Routine WakeGenerator::GenerateWake(int wakeIndex) {
  AddLine(wakes[wakeIndex]);
  co_await NextFrame{};
  // The list may have shrunk during the wait, so the index is checked again.
  if (wakeIndex < static_cast<int>(wakes.size())) AddLine(wakes[wakeIndex]);
}

WakePoint WakeGenerator::CreateWakePoint(const Vector3& position, float sign) const {
  WakePoint p(position);
  Vector3 d = transform().right() * sign;
  // Flattened so that points drift along the surface even when the hull rolls.
  d.y = 0;
  p.dir = d;
  return p;
}

void WakeGenerator::DoWake(float sign, Wake& wake, WakeLine& line) {
  Vector3 origin = transform().TransformPoint({wake.origin.x * sign, wake.origin.y, wake.origin.z});
  origin.y = 0;
  if (line.points.empty()) {
    line.points.push_back(CreateWakePoint(origin, sign));
  } else if (Vector3::Distance(line.points.front().pos, origin) > genDistance) {
    line.points.insert(line.points.begin(), CreateWakePoint(origin, sign));
  }
  const float dt = Time::deltaTime();
  // Walking backwards lets an erase leave the indices still to be visited unchanged.
  for (int i = static_cast<int>(line.points.size()) - 1; i >= 0; --i) {
    WakePoint& p = line.points[i];
    if (p.age > maxAge) {
      line.points.erase(line.points.begin() + i);
      continue;
    }
    p.age += dt;
    p.pos += p.dir * (dt * 3);
  }
  if (!line.lineRenderer) return;
  scratch_.clear();
  // The live origin leads the line, keeping it attached to the hull between drops.
  scratch_.push_back(origin);
  for (auto& p : line.points) scratch_.push_back(p.pos);
  line.lineRenderer->SetPositionCount(static_cast<int>(scratch_.size()));
  line.lineRenderer->SetPositions(scratch_);
}

void WakeGenerator::Update() {
  for (auto& w : wakes) {
    if (w.lines.size() != 2) continue;
    DoWake(-1, w, w.lines[0]);
    DoWake(1, w, w.lines[1]);
  }
}
