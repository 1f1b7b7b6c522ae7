/*
 * Registers Log for bindings by name; its body is empty.
 */
#include "services/analytics/Logging.h"

void Logging::Reflect(engine::TypeBuilder<Logging>& t) { t.Op("Log", &Logging::Log); }

void Logging::Log(engine::Ref<engine::Object>) {}
