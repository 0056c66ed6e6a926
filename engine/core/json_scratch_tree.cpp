/*
 * Turns a stream of parse events into nodes that refer to each other by index, children chained
 * through first, last and next. Value events go through add(), which links the node to the
 * innermost container in open_; begin() and end() move that position. While skipped_ is above
 * zero, events only adjust the nesting count. Nodes past used_ are leftovers that add() resets and
 * reuses, so indices and references from before clear() must not be kept.
 */
#include "engine/core/json_scratch_tree.h"

namespace quor::detail {

void JsonScratchTree::clear() {
    used_ = 0;
    open_.clear();
    skipped_ = 0;
    pending_key_.clear();
}

// The new node, or null when the value is not kept.
JsonScratchTree::Node* JsonScratchTree::add(Kind kind) {
    if (skipped_ > 0) return nullptr;
    Node* parent = open_.empty() ? nullptr : &nodes_[open_.back()];
    // With kept_elements_ at 4, a fifth element raises size to 5 but gets no node, so size can
    // exceed the length of the chain.
    if (parent && parent->kind == Kind::Array && parent->size >= kept_elements_) {
        ++parent->size;
        return nullptr;
    }
    if (used_ == nodes_.size()) {
        nodes_.emplace_back();
        parent = open_.empty() ? nullptr : &nodes_[open_.back()];  // the vector may have moved
    }
    const auto index = static_cast<std::uint32_t>(used_++);
    Node& n = nodes_[index];
    n.kind = kind;
    n.number = 0.0;
    n.text.clear();
    n.size = 0;
    n.first = n.last = n.next = kNone;
    if (parent) {
        // The swap leaves the node's old key in pending_key_, so key() must precede each member.
        // Outside objects a reused node keeps a stale key, which member() never reads.
        if (parent->kind == Kind::Object) n.key.swap(pending_key_);
        if (parent->last == kNone)
            parent->first = index;
        else
            nodes_[parent->last].next = index;
        parent->last = index;
        ++parent->size;
    }
    return &n;
}

void JsonScratchTree::key(std::string_view k) {
    if (skipped_ == 0) pending_key_.assign(k.data(), k.size());
}

void JsonScratchTree::null() { add(Kind::Null); }

void JsonScratchTree::boolean(bool v) {
    if (Node* n = add(Kind::Boolean)) n->boolean = v;
}

void JsonScratchTree::integer(std::int64_t v) {
    if (Node* n = add(Kind::Integer)) n->integer = v;
}

void JsonScratchTree::unsigned_integer(std::uint64_t v) {
    if (Node* n = add(Kind::Unsigned)) n->unsigned_integer = v;
}

void JsonScratchTree::number(double v) {
    if (Node* n = add(Kind::Float)) n->number = v;
}

void JsonScratchTree::string(std::string_view v) {
    if (Node* n = add(Kind::String)) n->text.assign(v.data(), v.size());
}

void JsonScratchTree::begin(Kind kind) {
    const std::size_t level = open_.size();  // of the new node, when kept
    // With kept_depth_ at 2, containers at levels 0 and 1 are opened; one at level 2 gets a node,
    // but its content is skipped and its size stays 0.
    if (add(kind) == nullptr || level >= kept_depth_)
        ++skipped_;
    else
        open_.push_back(static_cast<std::uint32_t>(used_ - 1));
}

void JsonScratchTree::begin_object() { begin(Kind::Object); }

void JsonScratchTree::begin_array() { begin(Kind::Array); }

void JsonScratchTree::end() {
    // Skipped containers lie inside the open ones, so they close first.
    if (skipped_ > 0)
        --skipped_;
    else if (!open_.empty())
        open_.pop_back();
}

std::uint32_t JsonScratchTree::member(std::uint32_t object, std::string_view k) const {
    std::uint32_t found = kNone;
    if (nodes_[object].kind != Kind::Object) return found;
    for (std::uint32_t i = nodes_[object].first; i != kNone; i = nodes_[i].next)
        if (nodes_[i].key == k) found = i;
    return found;
}

// Walks the chain, so the cost grows with i; the kind is not checked, and an object would yield
// its i-th member.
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

}  // namespace quor::detail
