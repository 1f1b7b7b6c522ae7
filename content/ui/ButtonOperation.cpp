/*
 * Invokes onPress on the frame its virtual button goes down.
 */
#include "content/ui/ButtonOperation.h"

#include "kits/vin/VirtualInput.h"

namespace content::ui {

void ButtonOperation::Update() {
  if (kit::vin::GetButtonDown(button)) onPress.Invoke();
}

}  // namespace content::ui
