/*
 * Plays a scripted input file against the real game on a headless engine and reads the log back.
 * The constructor builds the engine, attaches the kits if asked, installs the key map and
 * registers the game; Load then brings in the scene, Play hands a parsed script to the input
 * module, and Step moves the frames on. Lines filters what the engine logged on the way.
 */
#include "support/ShippedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/EngineBridge.h"
#include "sdk/kit/Env.h"
#include "sdk/wd/Watchdog.h"
#include "support/KitReset.h"

namespace testsupport {

std::string ShippedScriptText(const std::string& name) {
  std::ifstream in(engine::Application::contentPath() + "/input/" + name);
  std::stringstream text;
  // A file that did not open inserts no characters, so the result is an empty string and not an
  // error.
  text << in.rdbuf();
  return text.str();
}

std::string ShippedScriptHeader(const std::string& name) {
  std::stringstream text(ShippedScriptText(name));
  // Reading stops at the first line that is empty or lacks a leading '#'; getline drops the
  // newline, so each kept line gets it back.
  std::string header, line;
  while (std::getline(text, line) && !line.empty() && line[0] == '#') header += line + '\n';
  return header;
}

engine::InputScript ShippedScript(const std::string& name) {
  return engine::InputScript::Parse(ShippedScriptText(name), name);
}

ShippedRun::ShippedRun(const ShippedRunOptions& options) : options_(options) {
  if (options_.attachKits) {
    kit::Env::Reset();
    ResetKits();
    dataDir_.emplace("herotown-run");
  }
  engine::testing::TestEngineOptions o;
  o.seed = options_.seed;
  t_ = std::make_unique<engine::testing::TestEngine>(o);
  if (options_.attachKits) {
    t_->SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    kit::BridgeOptions bridge;
    bridge.dataDir = dataDir_->str();
    bridge.installCrashHandlers = false;
    bridge.virtualTime = true;
    bridge.unattended = true;
    kit::AttachToEngine(t_->engine(), bridge);
  }
  if (options_.shippedKeys) kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
  content::GameOptions game;
  game.startAt = options_.startAt;
  content::RegisterGame(t_->engine(), game);
}

ShippedRun::~ShippedRun() {
  if (!options_.attachKits) return;
  ResetKits();  // while the engine still runs: a card up gives the game back
  // The engine goes before Env and the watchdog are put away; the data folder outlasts it and is
  // removed with dataDir_.
  t_.reset();
  kit::Env::Reset();
  kit::wd::Shutdown();
}

void ShippedRun::Load() {
  t_->engine().LoadSceneNow(options_.scene);
  t_->Step(options_.framesAfterLoad);
}

int ShippedRun::Play(const std::string& name) {
  if (!std::ifstream(engine::Application::contentPath() + "/input/" + name)) ADD_FAILURE() << "no shipped run " << name;
  engine::InputScript script = ShippedScript(name);
  // Read before the script is moved into the input module.
  const int bad = script.badLines();
  engine::InputModule::Get().Play(std::move(script));
  return bad;
}

void ShippedRun::Step(int frames, const std::function<void()>& each) {
  for (int i = 0; i < frames; ++i) {
    t_->Step(1);
    if (each) each();
  }
}

std::vector<std::string> ShippedRun::Lines(const std::vector<std::string>& wanted, bool firstOnly) {
  std::vector<std::string> lines;
  for (const auto& e : log().entries()) {
    if (std::find(wanted.begin(), wanted.end(), e.text) == wanted.end()) continue;
    // Log a, b, a with both wanted gives a, b, a, or a, b with firstOnly.
    if (firstOnly && std::find(lines.begin(), lines.end(), e.text) != lines.end()) continue;
    lines.push_back(e.text);
  }
  return lines;
}

}  // namespace testsupport
