/*
 * Turns a match lab record into a page address: the lab kind becomes a slug, the slug picks the
 * branch, and only the tactical phase branch carries numbers, each clamped first.
 */
#include "jov/workspace_groups/match_labs_route.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/match_ai/match_labs_fields.h"

namespace quor::jov {

namespace {
/// The slug at an enumerator's place in its list; the first slug for a place past the list.
template <class E>
std::string_view slug_in(std::span<const std::string_view> slugs, E value) {
    // A negative value would wrap to a huge size_t here, so the single comparison below covers
    // both ends.
    const auto place = static_cast<std::size_t>(value);
    // front() needs a list with at least one slug.
    return place < slugs.size() ? slugs[place] : slugs.front();
}
}  // namespace

std::string build_match_lab_route(const MatchLabsRecord& group) {
    const MatchLabsRecord& g = group;
    const std::string_view kind = slug_in(kNativeMatchLabSlugs, g.lab_kind);
    if (kind == "kit") return "cppmatch.html?lab=kit";
    if (kind == "set-piece") return "cppmatch.html?lab=set-piece&kind=free-kick";
    if (kind == "role-profile")
        return std::string("cppmatch.html?lab=role-profile") + (g.role_profile_defensive ? "&phase=defense" : "");
    if (kind == "goalkeeper-press") return "cppmatch.html?lab=goalkeeper-press";
    // No test guards this return, so a listed kind without a branch above also lands here. Zero
    // players in the box go out as 1, a seed of -5 as 0.
    return "cppmatch.html?lab=tactical-phase&case=" + detail::percent_encode(slug_in(kTacticalAuditCaseSlugs, g.audit_case)) +
           "&run-context=" + detail::percent_encode(slug_in(kTacticalRunContextSlugs, g.run_context)) +
           "&players-in-box=" + std::to_string(std::clamp(g.players_in_box, 1, 10)) +
           "&seed=" + std::to_string(std::clamp(g.audit_seed, 0, 9999999));
}

}  // namespace quor::jov
