#include "sdk/kit/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kit::json {
namespace {

// Calls step(key) for each part of a dotted path; stops when it returns false.
template <class Step>
void EachKey(std::string_view dotted, Step step) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = dotted.find('.', start);
    const bool last = dot == std::string_view::npos;
    if (!step(std::string(dotted.substr(start, last ? std::string_view::npos : dot - start)), last) || last) return;
    start = dot + 1;
  }
}

}  // namespace

ReadResult ReadObject(const std::string& path, nlohmann::json& out, std::string& problem) {
  std::ifstream in(path);
  if (!in) return ReadResult::Missing;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t end = std::min<std::size_t>(e.byte, text.size());
    const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(end), '\n');
    problem = "not valid JSON (line " + std::to_string(line) + ")";
    return ReadResult::Malformed;
  }
  if (!out.is_object()) {
    problem = "not a JSON object";
    return ReadResult::Malformed;
  }
  return ReadResult::Ok;
}

void Overlay(nlohmann::json& base, const nlohmann::json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      Overlay(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

const nlohmann::json* Find(const nlohmann::json& root, std::string_view dotted) {
  const nlohmann::json* node = &root;
  EachKey(dotted, [&](const std::string& key, bool) {
    const auto it = node->is_object() ? node->find(key) : node->end();
    node = it == node->end() ? nullptr : &*it;
    return node != nullptr;
  });
  return node;
}

nlohmann::json& Make(nlohmann::json& root, std::string_view dotted) {
  nlohmann::json* node = &root;
  EachKey(dotted, [&](const std::string& key, bool) {
    if (!node->is_object()) *node = nlohmann::json::object();
    node = &(*node)[key];
    return true;
  });
  return *node;
}

}  // namespace kit::json
