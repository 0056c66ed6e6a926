/*
 * Turns offside measurements in metres into a verdict record in whole centimetres. The evaluator
 * first fills the margin, marginal flag, part label and run-up driver, then builds the one-line
 * Turkish title from the finished margin and label plus two optional suffix codes. It works only
 * from its arguments and constant tables, so one call leaves nothing behind for the next.
 */
#include "jov/rules/presentation/offside_verdict.h"

#include "jov/rules/common/saturating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quor::jov {
namespace {

// The row position is the body part index. Some literals are split because a hex escape swallows
// every hex digit after it: unsplit, the last "a" of row 2 would join the escape.
constexpr std::array<const char*, 11> kLabels = {
    "ba\xc5\x9f",          "g\xc3\xb6vde",         "kal\xc3\xa7" "a",    "sol uyluk",
    "sa\xc4\x9f uyluk",    "sol bald\xc4\xb1r",    "sa\xc4\x9f bald\xc4\xb1r", "sol ayak",
    "sa\xc4\x9f ayak",     "sol omuz",             "sa\xc4\x9f omuz",
};

constexpr const char* kDot = " \xc2\xb7 ";       // " · "
constexpr const char* kMinus = "\xe2\x88\x92";   // U+2212

}  // namespace

std::string offside_v2_part_label_tr(std::int32_t index) {
    if (index < 0 || index >= kOffsideBodyPartCount) return "";
    return kLabels[static_cast<std::size_t>(index)];
}

OffsideV2VerdictResult evaluate_offside_v2_verdict(double margin_m, double start_offside_m, double receiver_advance_m,
                                                   double line_shift_m, std::int32_t body_part,
                                                   std::int32_t interference, std::int32_t line_reference) {
    OffsideV2VerdictResult r;
    r.margin_cm = round_to_i32(margin_m * 100.0);  // halves away from zero, NaN 0, held to int32
    // Tests the metres, not the rounded figure: 0.349 m shows as 35 cm and is still marginal,
    // while -0.004 m shows as 0 cm and is not.
    r.is_marginal = margin_m >= 0.0 && margin_m < 0.35;
    r.body_part_tr = offside_v2_part_label_tr(body_part);
    if (start_offside_m >= 0.05) {
        r.run_up_driver = "already_offside";
    } else if (margin_m >= 0.35) {
        // Only a forward run and a negative line shift count; opposite signs become 0. One must
        // exceed the other by more than 5 cm to be named: advance 0.40 with shift -0.10 gives 0.40
        // > 0.15, so "receiver_driven".
        const double adv = std::max(receiver_advance_m, 0.0);
        const double step = std::max(-line_shift_m, 0.0);
        if (adv > step + 0.05)
            r.run_up_driver = "receiver_driven";
        else if (step > adv + 0.05)
            r.run_up_driver = "line_driven";
        else
            r.run_up_driver = "combined";
    } else {
        r.run_up_driver = "marginal_run_up";
    }
    std::string title = "VAR";
    title += kDot;
    title += "OFSAYT";
    title += kDot;
    title += r.margin_cm < 0 ? kMinus : "+";
    // The sign is already written, so only the size is needed. Widening first keeps the lowest
    // int32 value representable once it is made positive.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(r.margin_cm));
    title += std::to_string(magnitude);
    title += " cm";
    if (!r.body_part_tr.empty()) {
        title += kDot;
        title += r.body_part_tr;
    }
    switch (interference) {
        case 2: title += kDot, title += "rakiple m\xc3\xbc" "cadeleye girdi"; break;
        case 3: title += kDot, title += "kaleciyi perdeledi"; break;
        case 4: title += kDot, title += "kurtar\xc4\xb1\xc5\x9f/sekmeden d\xc3\xb6nen top"; break;
        default: break;
    }
    switch (line_reference) {
        case 0: title += kDot, title += "\xc3\xa7izgi: orta saha"; break;
        case 1: title += kDot, title += "\xc3\xa7izgi: top"; break;
        default: break;
    }
    r.verdict_title = std::move(title);
    return r;
}

}  // namespace quor::jov
