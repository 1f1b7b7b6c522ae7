/*
 * Forwards two plain methods to two events, so a caller that knows just an operation's name can
 * run the listeners attached to either one.
 */
#pragma once
// Two event lists that buttons and clip events fire.
#include "engine/core/Engine.h"

class EventInvoke : public engine::Behaviour {
  ENGINE_COMPONENT(EventInvoke, engine::Behaviour)
 public:
  engine::Event<> Method;
  engine::Event<> Method2;

  void CallEventNow() { Method.Invoke(); }
  void CallEventNow2() { Method2.Invoke(); }

  static void Reflect(engine::TypeBuilder<EventInvoke>& t) {
    t.Op("CallEventNow", &EventInvoke::CallEventNow).Op("CallEventNow2", &EventInvoke::CallEventNow2);
  }
};
