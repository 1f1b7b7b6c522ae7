/*
 * Keeps, per tag, the objects carrying it in creation order, so a lookup needs no scan of all
 * objects. Each entry stores the creation sequence beside the pointer, which allows a binary
 * search even after some pointers are blanked. Batch destruction blanks entries and calls
 * CompactTagIndex once at its end.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- tag index

namespace {
bool BySeq(const auto& e, std::uint64_t seq) { return e.seq < seq; }
}  // namespace

void Engine::IndexTag(GameObject& go) {
  if (go.tag_ == GameObject::kUntagged) return;
  auto it = tagIndex_.find(std::string_view(go.tag_));
  if (it == tagIndex_.end()) it = tagIndex_.emplace(go.tag_, std::vector<TagEntry>{}).first;
  auto& list = it->second;
  const std::uint64_t seq = go.transform_->seq_;
  // New objects come last; a retag of an older one goes to its creation slot.
  if (list.empty() || list.back().seq < seq) {
    list.push_back({seq, &go});
    return;
  }
  // With entries at sequences 3 and 9, retagging object 5 inserts it between them.
  list.insert(std::lower_bound(list.begin(), list.end(), seq, BySeq<TagEntry>), {seq, &go});
}

void Engine::UnindexTag(GameObject& go, bool hole) {
  if (go.tag_ == GameObject::kUntagged) return;
  // The lookup uses the current tag_, so a retag must unindex before it changes the tag.
  auto it = tagIndex_.find(std::string_view(go.tag_));
  auto* list = it == tagIndex_.end() ? nullptr : &it->second;
  const std::uint64_t seq = go.transform_->seq_;
  auto e = list ? std::lower_bound(list->begin(), list->end(), seq, BySeq<TagEntry>) : decltype(list->begin()){};
  if (!list || e == list->end() || e->object != &go) {
    Log::Error("Object missing from the tag index", &go);
    return;
  }
  if (!hole) {
    list->erase(e);
    return;
  }
  if (tagHoles_.empty() || tagHoles_.back() != list) tagHoles_.push_back(list);
  e->object = nullptr;
}

void Engine::CompactTagIndex() {
  for (auto* list : tagHoles_) std::erase_if(*list, [](const TagEntry& e) { return !e.object; });
  tagHoles_.clear();
}

// Null means the tag is not in the index; a known tag may still give an empty list, and entries
// can hold a null object until compaction.
const std::vector<Engine::TagEntry>* Engine::TaggedObjects(std::string_view tag) const {
  auto it = tagIndex_.find(tag);
  return it == tagIndex_.end() ? nullptr : &it->second;
}

}  // namespace engine
