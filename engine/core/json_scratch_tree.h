// One JSON value held as a flat list of nodes, built event by event while a document streams past and
// cleared for the next value without giving its memory back: a cheap stand-in for a library tree when
// a reader looks at one small object at a time. It keeps only what such a reader looks at: the first
// few elements of each array (the rest are counted) and the first few levels of nesting (a value on
// the deepest kept level keeps its kind, not its content), so hostile text cannot make it grow faster
// than the library's own tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::detail {

class JsonScratchTree {
public:
    /// The value kinds, as the JSON library tells them apart.
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
    /// Index meaning "no node".
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Node {
        Kind kind = Kind::Null;
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsigned_integer;
            double number = 0.0;
        };
        std::uint32_t size = 0;       ///< members, or elements (kept or not), of an object or array
        std::uint32_t first = kNone;  ///< first kept member or element
        std::uint32_t last = kNone;   ///< last kept member or element
        std::uint32_t next = kNone;   ///< next kept member or element of the parent
        std::string text;             ///< value of a string
        std::string key;              ///< member name when the parent is an object
    };

    /// Keeps kept_elements elements per array and nodes down to kept_depth levels below the root.
    JsonScratchTree(std::size_t kept_elements, std::size_t kept_depth)
        : kept_elements_(kept_elements), kept_depth_(kept_depth) {}

    // --- building ---------------------------------------------------------------------------------
    /// Forgets the value; node memory and string capacity stay for the next one.
    void clear();
    /// The member name for the next value of the open object.
    void key(std::string_view k);
    void null();
    void boolean(bool v);
    void integer(std::int64_t v);
    void unsigned_integer(std::uint64_t v);
    void number(double v);
    void string(std::string_view v);
    void begin_object();
    void begin_array();
    /// Closes the innermost open object or array.
    void end();
    /// Open objects and arrays, kept or not; 0 once the root value is complete.
    std::size_t depth() const { return open_.size() + skipped_; }

    // --- reading ----------------------------------------------------------------------------------
    /// The root value; the tree must hold one.
    std::uint32_t root() const { return 0; }
    const Node& node(std::uint32_t index) const { return nodes_[index]; }
    /// The value under that key of an object (the last one when a key repeats, as the JSON library
    /// keeps it), or kNone (also for any other kind of value).
    std::uint32_t member(std::uint32_t object, std::string_view k) const;
    /// Kept element i of an array, or kNone.
    std::uint32_t element(std::uint32_t array, std::size_t i) const;
    /// The library's name of a kind ("null", "boolean", "number", "string", "array", "object").
    static const char* type_name(Kind kind);

private:
    Node* add(Kind kind);
    void begin(Kind kind);

    std::size_t kept_elements_;
    std::size_t kept_depth_;
    std::vector<Node> nodes_;
    std::size_t used_ = 0;
    std::vector<std::uint32_t> open_;
    std::size_t skipped_ = 0;  // open containers whose content is not kept
    std::string pending_key_;
};

}  // namespace quor::detail
