// The instanced stadium crowd: card-stunt colours in the club's colours and a motion phase per seat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/instance_batch.h"

namespace quor {

class Scene;

/// Card-stunt pattern of the crowd.
enum class CrowdTifoPattern : std::uint8_t {
    ClubLettering = 0,
    VerticalStripes = 1,
    HorizontalBands = 2,
    CheckerMosaic = 3,
    CenterCrest = 4,
    MexicanWave = 5,
};

/// How the crowd moves.
enum class CrowdWaveMode : std::uint8_t {
    CheerRandom = 0,
    MexicanWave = 1,
    Synchronized = 2,
    Calm = 3,
};

/// Three colour channels in 0..1.
using TifoRgb = std::array<float, 3>;

/// One crowd request.
struct CrowdTifoSpec {
    std::string banner_code = "JOV";  ///< the stand text, sanitised before use
    CrowdTifoPattern pattern = CrowdTifoPattern::ClubLettering;
    CrowdWaveMode wave_mode = CrowdWaveMode::CheerRandom;
    float density = 0.92f;  ///< share of occupied seats, held to 0.35..1
    TifoRgb primary_rgb{0.95f, 0.96f, 1.0f};
    TifoRgb secondary_rgb{0.12f, 0.24f, 0.56f};
    TifoRgb accent_rgb{0.96f, 0.8f, 0.22f};
    TifoRgb away_rgb{0.86f, 0.14f, 0.18f};
    std::uint32_t seed = 0x2027F00Du;  ///< 0 means 0x2027F00D
};

/// Name of the crowd batch in a scene.
inline constexpr std::string_view kStadiumCrowdBatchName = "Stadium Crowd (GPU Instanced)";
/// Most seats the stands hold.
inline constexpr std::size_t kStadiumCrowdSeatCount = 3096;

/// Id of a pattern; "club_lettering" for an unknown value.
std::string_view crowd_tifo_pattern_id(CrowdTifoPattern pattern);
/// Id of a wave mode; "cheer_random" for an unknown value.
std::string_view crowd_wave_mode_id(CrowdWaveMode mode);
/// Label of a pattern in Turkish or English; "Club Lettering" for an unknown value.
std::string_view crowd_tifo_pattern_label(CrowdTifoPattern pattern, bool turkish);
/// Label of a wave mode in Turkish or English; "Organic Cheering" for an unknown value.
std::string_view crowd_wave_mode_label(CrowdWaveMode mode, bool turkish);
/// Pattern with exactly that id; value 0 for anything else.
CrowdTifoPattern crowd_tifo_pattern_from_id(std::string_view id);
/// Wave mode with exactly that id; value 0 for anything else.
CrowdWaveMode crowd_wave_mode_from_id(std::string_view id);

/// Upper-case ASCII letters and digits of the text, at most six; "JOV" when none.
std::string sanitize_tifo_banner_code(std::string_view text);
/// Contrast ratio of two colours (channels held to 0..1), 1..21.
float rgb01_contrast_ratio(const TifoRgb& a, const TifoRgb& b);
/// The first choice when it reads at 1.65:1 or more on the background, else the second, else light or dark.
TifoRgb pick_readable_tifo_letter_rgb(const TifoRgb& background, const TifoRgb& second, const TifoRgb& first);
/// Whether the seat at (row, column) of a rows x columns block shows a lit pixel of the sanitised text.
bool seat_carries_tifo_code(std::string_view text, int row, int column, int rows, int columns, bool mirror);
/// The seven row bytes of a character's 5x7 glyph (bit 4 leftmost), or none.
std::optional<std::array<std::uint8_t, 7>> glyph_rows_for(char c);

/// The crowd of the four stands as one batch of cubes.
InstanceBatch build_stadium_crowd_tifo(const CrowdTifoSpec& spec);
/// Replaces the scene's first batch named like "Stadium Crowd…" (or appends one); returns the seat count.
std::size_t apply_stadium_crowd_tifo_to_scene(Scene& scene, const CrowdTifoSpec& spec);

}  // namespace quor
