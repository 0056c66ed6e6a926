#include "engine/core/json_scratch_tree.h"

#include <nlohmann/json.hpp>

namespace quor::detail {

void JsonScratchTree::clear() {
    used_ = 0;
    open_.clear();
    pending_key_.clear();
}

JsonScratchTree::Node& JsonScratchTree::add(Kind kind) {
    if (used_ == nodes_.size()) nodes_.emplace_back();
    const auto index = static_cast<std::uint32_t>(used_++);
    Node& n = nodes_[index];
    n.kind = kind;
    n.text.clear();
    n.size = 0;
    n.first = n.last = n.next = kNone;
    if (!open_.empty()) {
        Node& parent = nodes_[open_.back()];
        if (parent.kind == Kind::Object) n.key.swap(pending_key_);
        if (parent.last == kNone)
            parent.first = index;
        else
            nodes_[parent.last].next = index;
        parent.last = index;
        ++parent.size;
    }
    return n;
}

void JsonScratchTree::key(std::string_view k) { pending_key_.assign(k.data(), k.size()); }

void JsonScratchTree::null() { add(Kind::Null); }

void JsonScratchTree::boolean(bool v) { add(Kind::Boolean).boolean = v; }

void JsonScratchTree::integer(std::int64_t v) { add(Kind::Integer).integer = v; }

void JsonScratchTree::unsigned_integer(std::uint64_t v) { add(Kind::Unsigned).unsigned_integer = v; }

void JsonScratchTree::number(double v) { add(Kind::Float).number = v; }

void JsonScratchTree::string(std::string_view v) { add(Kind::String).text.assign(v.data(), v.size()); }

void JsonScratchTree::begin_object() {
    add(Kind::Object);
    open_.push_back(static_cast<std::uint32_t>(used_ - 1));
}

void JsonScratchTree::begin_array() {
    add(Kind::Array);
    open_.push_back(static_cast<std::uint32_t>(used_ - 1));
}

void JsonScratchTree::end() {
    if (!open_.empty()) open_.pop_back();
}

std::uint32_t JsonScratchTree::member(std::uint32_t object, std::string_view k) const {
    std::uint32_t found = kNone;
    if (nodes_[object].kind != Kind::Object) return found;
    for (std::uint32_t i = nodes_[object].first; i != kNone; i = nodes_[i].next)
        if (nodes_[i].key == k) found = i;
    return found;
}

std::uint32_t JsonScratchTree::element(std::uint32_t array, std::size_t i) const {
    std::uint32_t at = nodes_[array].first;
    for (; at != kNone && i > 0; --i) at = nodes_[at].next;
    return at;
}

const char* JsonScratchTree::type_name(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "boolean";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
        default: return "number";
    }
}

nlohmann::json JsonScratchTree::to_json(std::uint32_t index) const {
    const Node& n = nodes_[index];
    switch (n.kind) {
        case Kind::Boolean: return n.boolean;
        case Kind::Integer: return n.integer;
        case Kind::Unsigned: return n.unsigned_integer;
        case Kind::Float: return n.number;
        case Kind::String: return n.text;
        case Kind::Array: {
            nlohmann::json out = nlohmann::json::array();
            out.get_ref<nlohmann::json::array_t&>().reserve(n.size);
            for (std::uint32_t i = n.first; i != kNone; i = nodes_[i].next) out.push_back(to_json(i));
            return out;
        }
        case Kind::Object: {
            nlohmann::json out = nlohmann::json::object();
            for (std::uint32_t i = n.first; i != kNone; i = nodes_[i].next) out[nodes_[i].key] = to_json(i);
            return out;
        }
        default: return nullptr;
    }
}

}  // namespace quor::detail
