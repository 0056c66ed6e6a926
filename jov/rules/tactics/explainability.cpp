/*
 * Turns integer codes into Turkish labels and reduces a player's utility breakdown to its
 * strongest contribution. The label functions share one bounds-checked lookup and differ in table
 * and fallback text; the projection uses two of them and then scans the eight contributions.
 * Nothing here keeps state between calls.
 */
#include "jov/rules/tactics/explainability.h"

#include <array>
#include <cmath>
#include <span>

#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

// In this and the following tables the position of an entry is its code, so inserting or
// reordering entries relabels existing codes.
constexpr std::array<const char*, 8> kMoments{"Oyun dışı",       "Duran top",    "Ceza sahası savunması",
                                              "Savunma geçişi",  "Yerleşik savunma", "Sahipsiz top",
                                              "Hücum geçişi",    "Yerleşik hücum"};
constexpr std::array<const char*, 4> kFamilies{"Duran top", "Savunma", "Mücadele", "Hücum"};
constexpr std::array<const char*, 11> kTasks{"Aktif görev yok",
                                             "Kaleyi koru",
                                             "Ceza sahası tehdidini marke et",
                                             "Emniyet şeklini koru",
                                             "Merkeze geri koş",
                                             "Topa sahip olmayı destekle",
                                             "Karşı pres",
                                             "Geçiş kademesi",
                                             "Geride güvence",
                                             "Pas desteği ver",
                                             "Boş alana koş"};
constexpr std::array<const char*, 9> kOverrides{"Taktikten yerel sapma yok", "Kale tarafı güvenliği",
                                                "Kaleci güvenliği",          "Ceza sahası tehdidi kapsaması",
                                                "Karşı pres bağlamı",        "Geçiş kapsaması",
                                                "Topa sahip olma desteği",   "Kontra fırsatı",
                                                "Yerel emniyet şekli"};
constexpr std::array<const char*, 7> kOnBall{"Pas", "Şut", "Orta", "Dripling", "Kontrol", "Uzaklaştırma", "Top taşıma"};

// An index outside the table, such as 7 for the seven on-ball actions, gives the fallback. The
// results point at string literals, which live for the whole program and must not be freed.
const char* label_of(std::span<const char* const> table, std::int32_t index, const char* fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return fallback;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

const char* explain_moment_label_tr(std::int32_t i) { return label_of(kMoments, i, "Bilinmeyen an"); }
const char* explain_family_label_tr(std::int32_t i) { return label_of(kFamilies, i, "Bilinmeyen aile"); }
const char* explain_task_label_tr(std::int32_t i) { return label_of(kTasks, i, "Görev"); }
const char* explain_local_override_label_tr(std::int32_t i) { return label_of(kOverrides, i, "Yerel karar"); }
const char* explain_on_ball_action_label_tr(std::int32_t i) { return label_of(kOnBall, i, "Aksiyon"); }

ProjectedPlayerExplanationV3 project_player_explanation_v3(const PlayerUtilityBreakdownV3& b) {
    ProjectedPlayerExplanationV3 out;
    out.player_number = b.player_number;
    out.hard_safety = b.hard_safety;
    out.task_label = explain_task_label_tr(b.task);
    out.local_override_label = explain_local_override_label_tr(b.local_override);

    struct Source {
        const char* name;
        double value;
    };
    // The scan starts from native, and a comparison with NaN is false, so a NaN there would stay
    // dominant against any other value; it is replaced by 0. A NaN in a later entry loses its
    // comparison and is never picked.
    const std::array<Source, 8> sources{{{"native", std::isnan(b.native) ? 0.0 : b.native},
                                         {"local", b.local},
                                         {"tactic", b.tactic},
                                         {"trait", b.trait},
                                         {"readiness", b.readiness},
                                         {"affect", b.affect},
                                         {"fatigue", b.fatigue},
                                         {"difficulty", b.difficulty}}};
    std::size_t dominant = 0;
    // Magnitudes are compared, so a strong negative contribution can win. The strict comparison
    // keeps native when native is 0.3 and fatigue is -0.3, and also when all are zero.
    for (std::size_t i = 1; i < sources.size(); ++i)
        if (std::fabs(sources[i].value) > std::fabs(sources[dominant].value)) dominant = i;
    out.dominant_source = sources[dominant].name;

    // The sign survives into the percentage: -0.42 becomes -42. Values beyond -1 or 1 are capped
    // before rounding, so even an infinite contribution gives -100 or 100.
    const double v = sources[dominant].value;
    if (v < -1.0) {
        out.dominant_percent = -100;
    } else {
        out.dominant_percent = round_to_i32(std::min(v, 1.0) * 100.0);
    }
    return out;
}

std::int32_t ball_flight_model_engine_code(std::string_view model) { return model == "engine" ? 0 : 1; }

// Out-of-range patterns go to the nearest end: -3 gives 0 and 20 gives 13.
std::int32_t rendered_uniform_index(std::int32_t pattern) { return pattern < 0 ? 0 : pattern > 13 ? 13 : pattern; }

}  // namespace quor::jov
