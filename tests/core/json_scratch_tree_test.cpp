/*
 * Runs nlohmann's SAX parser over short JSON texts and checks what a JsonScratchTree has kept of
 * them. build() clears the tree, lets a Feed forward each parser event to it, and requires a
 * successful parse that ends at depth 0. The tests then walk from root() by member name or element
 * index, and a lookup that finds nothing gives kNone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_scratch_tree.h"

namespace quor::detail {
namespace {

using Kind = JsonScratchTree::Kind;

// Feeds the parser's events of a JSON text into the tree.
struct Feed {
    using json = nlohmann::json;
    JsonScratchTree& t;
    // The comma runs the tree call and then yields true, which tells sax_parse to carry on; false
    // would end the parse.
    bool null() { return t.null(), true; }
    bool boolean(bool v) { return t.boolean(v), true; }
    bool number_integer(json::number_integer_t v) { return t.integer(v), true; }
    bool number_unsigned(json::number_unsigned_t v) { return t.unsigned_integer(v), true; }
    bool number_float(json::number_float_t v, const json::string_t&) { return t.number(v), true; }
    bool string(json::string_t& v) { return t.string(v), true; }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return t.begin_object(), true; }
    bool start_array(std::size_t) { return t.begin_array(), true; }
    bool end_object() { return t.end(), true; }
    bool end_array() { return t.end(), true; }
    bool key(json::string_t& k) { return t.key(k), true; }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }
};

// A failed ASSERT leaves this function but not the calling test, whose later checks still run.
void build(JsonScratchTree& t, const char* text) {
    t.clear();
    Feed feed{t};
    ASSERT_TRUE(nlohmann::json::sax_parse(text, &feed));
    ASSERT_EQ(t.depth(), 0u);
}

TEST(JsonScratchTree, ARepeatedKeyKeepsItsLastValue) {
    JsonScratchTree t(4, 3);
    build(t, R"({"a": 1, "b": "x", "a": [true], "c": null})");
    const auto a = t.member(t.root(), "a");
    ASSERT_NE(a, JsonScratchTree::kNone);
    EXPECT_EQ(t.node(a).kind, Kind::Array);
    EXPECT_EQ(t.node(t.element(a, 0)).kind, Kind::Boolean);
    EXPECT_EQ(t.node(t.member(t.root(), "b")).text, "x");
    EXPECT_EQ(t.member(t.root(), "missing"), JsonScratchTree::kNone);
    EXPECT_EQ(t.member(a, "a"), JsonScratchTree::kNone);  // an array has no members
    // The size counts key-value pairs as they arrive, so a, b, a, c make 4 although there are
    // three distinct names.
    EXPECT_EQ(t.node(t.root()).size, 4u);
}

TEST(JsonScratchTree, CountsEveryElementButKeepsOnlyTheFirstFewAndLevels) {
    JsonScratchTree t(2, 2);
    // "n" is the root's third member and is still found below, while the third element of "list"
    // is not kept.
    build(t, R"({"list": [1, -2, {"x": [9]}, 4.5], "deep": [[[1, 2], 3]], "n": 18446744073709551615})");
    const auto list = t.member(t.root(), "list");
    EXPECT_EQ(t.node(list).size, 4u);
    EXPECT_EQ(t.node(t.element(list, 0)).unsigned_integer, 1u);
    EXPECT_EQ(t.node(t.element(list, 1)).integer, -2);
    EXPECT_EQ(t.element(list, 2), JsonScratchTree::kNone);
    // Level 2 keeps the inner array's kind, not its content.
    const auto inner = t.element(t.member(t.root(), "deep"), 0);
    EXPECT_EQ(t.node(inner).kind, Kind::Array);
    // The inner array holds two elements in the text, yet its size stays 0.
    EXPECT_EQ(t.node(inner).size, 0u);
    // Members after skipped content are still found.
    EXPECT_EQ(t.node(t.member(t.root(), "n")).unsigned_integer, 18446744073709551615ull);
    // Cleared and reused, the tree holds only the new value.
    build(t, "[\"only\"]");
    EXPECT_EQ(t.node(t.root()).size, 1u);
    EXPECT_EQ(t.node(t.element(t.root(), 0)).text, "only");
}

}  // namespace
}  // namespace quor::detail
