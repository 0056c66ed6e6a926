// The match labs' kinds, audit cases and run contexts with their slugs, and the labs' workspace group record: which
// native match lab opens, the tactical phase audit's case, run context, box, seed and speed, the role profile's
// side, the gameplay preset and the keeper's line bias, one member and one row each. The director keeps them among
// its own state; the two steps below fill the record from it and give them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class MatchLabsDiagnosticsDirector;

/// The five native match labs.
enum class NativeMatchLabKind : std::uint8_t { TacticalPhase = 0, RoleProfile = 1, GoalkeeperPress = 2, Kit = 3, SetPiece = 4 };
/// Cases of the tactical audit.
enum class TacticalAuditCase : std::uint8_t { Settled = 0, Wide = 1, Counter = 2, OffsideLine = 3 };
/// Run contexts of the tactical audit.
enum class TacticalRunContext : std::uint8_t { Wide = 0, WideLoose = 1, Central = 2 };

/// The slugs of the native match labs, in enumerator order.
inline constexpr std::string_view kNativeMatchLabSlugs[] = {"tactical-phase", "role-profile", "goalkeeper-press",
                                                            "kit", "set-piece"};
/// The slugs of the tactical audit cases, in enumerator order.
inline constexpr std::string_view kTacticalAuditCaseSlugs[] = {"settled", "wide", "counter", "offside-line"};
/// The slugs of the run contexts, in enumerator order.
inline constexpr std::string_view kTacticalRunContextSlugs[] = {"wide", "wide-loose", "central"};

struct MatchLabsRecord {
    NativeMatchLabKind lab_kind = NativeMatchLabKind::TacticalPhase;
    TacticalAuditCase audit_case = TacticalAuditCase::Settled;
    TacticalRunContext run_context = TacticalRunContext::Wide;
    std::string gameplay_preset = "Default";  ///< the preset's label
    bool role_profile_defensive = false;
    std::int32_t players_in_box = 5;
    std::int32_t audit_seed = 2027;
    std::int32_t target_speed = 1;
    float gk_line_distance_bias = 0.0f;

    friend bool operator==(const MatchLabsRecord&, const MatchLabsRecord&) = default;
};

/// The record takes the director's lab, audit case and run context, gameplay preset, role side, box, seed, speed and
/// keeper line bias (narrowed to a 32-bit float).
void capture_match_labs_record(const MatchLabsDiagnosticsDirector& director, MatchLabsRecord& record);
/// The director opens the record's lab, applies its gameplay preset (an unknown one gives the default preset), then
/// takes its audit case, run context, role side, box, seed, speed and keeper line bias, which overrides the
/// preset's.
void take_match_labs_record(const MatchLabsRecord& record, MatchLabsDiagnosticsDirector& director);

}  // namespace quor::jov
