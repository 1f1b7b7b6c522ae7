/*
 * Sums the sections of the skid-mark objects by ground and logs the total with its breakdown, or
 * nothing when there are no such objects.
 */
#include "app/SkidMarkReport.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "vehicles/wheels/qvSkidmark.h"

namespace app {

void ReportSkidMarks() {
  auto marks = engine::FindObjectsOfType<com::tarvel::games::qvSkidmark>(false);
  if (marks.empty()) return;
  // Each copy is named after its template and "_" and the ground's material.
  std::map<std::string, int> byGround;
  int total = 0;
  for (const auto& m : marks) {
    const std::string& name = m->gameObject().name();
    const auto cut = name.rfind('_');
    // "Skid_Grass" counts under "Grass"; a name without an underscore counts under the whole name.
    byGround[cut == std::string::npos ? name : name.substr(cut + 1)] += m->numMarks;
    total += m->numMarks;
  }
  std::string line = "Skid marks: " + std::to_string(total) + " sections (";
  bool first = true;
  for (const auto& [ground, n] : byGround) {
    line += (first ? "" : ", ") + ground + " " + std::to_string(n);
    first = false;
  }
  engine::Log::Info(line + ")");
}

}  // namespace app
