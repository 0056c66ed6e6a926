// Video-review offside judge (version 2): margin in centimetres, marginal flag, the movement that
// made the offside and a Turkish one-line verdict title.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

/// Number of body-part labels.
inline constexpr std::int32_t kOffsideBodyPartCount = 11;

/// The judge's verdict.
struct OffsideV2VerdictResult {
    std::int32_t margin_cm = 0;   ///< margin rounded half away from zero
    bool is_marginal = false;     ///< 0 <= margin < 0.35 m
    std::string body_part_tr;     ///< Turkish body-part label, "" for an unknown index
    std::string run_up_driver;    ///< "already_offside", "receiver_driven", "line_driven", "combined", "marginal_run_up"
    std::string verdict_title;    ///< UTF-8 title for the broadcast graphic
};

/// Turkish label of body part 0..10; "" for any other index.
std::string offside_v2_part_label_tr(std::int32_t index);
/// Verdict of an attacker `margin_m` beyond the line (negative = onside) and the run-up measurements.
OffsideV2VerdictResult evaluate_offside_v2_verdict(double margin_m, double start_offside_m, double receiver_advance_m,
                                                   double line_shift_m, std::int32_t body_part,
                                                   std::int32_t interference, std::int32_t line_reference);

}  // namespace quor::jov
