// One JSON value held as a flat list of nodes, built event by event while a document streams past and
// cleared for the next value without giving its memory back: a cheap stand-in for a library tree when
// a reader looks at one small object at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quor::detail {

class JsonScratchTree {
public:
    /// The value kinds, as the JSON library tells them apart.
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
    /// Index meaning "no node".
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::int64_t integer = 0;
        std::uint64_t unsigned_integer = 0;
        double number = 0.0;
        std::string text;            ///< value of a string
        std::string key;             ///< member name when the parent is an object
        std::uint32_t size = 0;      ///< members or elements of an object or array
        std::uint32_t first = kNone;  ///< first member or element
        std::uint32_t last = kNone;   ///< last member or element
        std::uint32_t next = kNone;   ///< next member or element of the parent
    };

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
    /// Open objects and arrays; 0 once the root value is complete.
    std::size_t depth() const { return open_.size(); }

    // --- reading ----------------------------------------------------------------------------------
    /// The root value; the tree must hold one.
    std::uint32_t root() const { return 0; }
    const Node& node(std::uint32_t index) const { return nodes_[index]; }
    /// The value under that key of an object (the last one when a key repeats, as the JSON library
    /// keeps it), or kNone.
    std::uint32_t member(std::uint32_t object, std::string_view k) const;
    /// Element i of an array, or kNone past its end.
    std::uint32_t element(std::uint32_t array, std::size_t i) const;
    /// The library's name of a kind ("null", "boolean", "number", "string", "array", "object").
    static const char* type_name(Kind kind);
    /// The value as a library tree; a repeated key keeps its last value.
    nlohmann::json to_json(std::uint32_t index) const;

private:
    Node& add(Kind kind);

    std::vector<Node> nodes_;
    std::size_t used_ = 0;
    std::vector<std::uint32_t> open_;
    std::string pending_key_;
};

}  // namespace quor::detail
