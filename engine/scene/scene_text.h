// A scene's document written with where each entity's object stands in it, and written again after a change with
// the objects of the entities that stayed the same taken from the document before: a scene that changed in a few
// entities is written in about the time of copying its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

class Scene;

/// Where the objects of the written (persistent) entities stand in a scene document, in the order written: the
/// offset of each object's first byte and the end of the last one. Empty for a document it was not made for, or
/// one of 4 GiB or more.
class SceneTextIndex {
public:
    /// How many objects it knows (the number of written entities, or 0 when it knows none).
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    /// The object text of written entity `i` in `text`, the document the index was made with.
    std::string_view object(std::string_view text, std::size_t i) const;
    /// Gives back the heap it does not use.
    void shrink_to_fit() { starts_.shrink_to_fit(); }
    bool operator==(const SceneTextIndex&) const = default;

private:
    friend std::string write_scene_text(const Scene&, std::size_t, std::span<const std::string_view>, SceneTextIndex*,
                                        bool, std::string);
    std::vector<std::uint32_t> starts_;
    std::uint32_t last_end_ = 0;
};

/// The scene's document, the same text as `Scene::to_json_pretty(expected_bytes)`. Entity `i` of the scene's list
/// whose `kept[i]` is not empty takes that text as its object: the object a document written before held for an
/// entity of the same value and the same data components under the same component types (the caller answers for
/// it). `index`, when given, receives where each written entity's object stands in the text. With `huge_pages` the
/// text is laid in huge pages where the system gives them (as `to_json_pretty` lays it), else in ordinary ones. The
/// text is written into the heap of `buffer` (emptied first), which saves taking new memory when it is large enough.
std::string write_scene_text(const Scene& scene, std::size_t expected_bytes, std::span<const std::string_view> kept,
                             SceneTextIndex* index, bool huge_pages, std::string buffer);

}  // namespace quor
