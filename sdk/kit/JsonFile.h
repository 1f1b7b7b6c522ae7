#pragma once
// The JSON files the kits read their settings from: one object per file, later files laid over
// earlier ones, values found by dotted paths ("adA.units.banner").
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kit::json {

enum class ReadResult { Ok, Missing, Malformed };

// Reads a file holding one JSON object into out: a regular file of at most 1 MiB, nested at
// most 32 levels. On Malformed, problem says why (by position only: the parser's own message
// quotes the text, which may hold a key).
ReadResult ReadObject(const std::string& path, nlohmann::json& out, std::string& problem);

// Objects merge key by key; anything else replaces.
void Overlay(nlohmann::json& base, const nlohmann::json& over);

// The value at a dotted path, or nullptr.
const nlohmann::json* Find(const nlohmann::json& root, std::string_view dotted);

// The value at a dotted path, made (with every object on the way) when absent.
nlohmann::json& Make(nlohmann::json& root, std::string_view dotted);

}  // namespace kit::json
