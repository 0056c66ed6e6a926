// Sample names the rule models, the lab defaults and the workspace defaults share (made-up names).
#pragma once

#include <array>
#include <string_view>

namespace quor::jov {

/// The sample club: workspace defaults, lab presets and the tutorial boot route's accepted club.
inline constexpr std::string_view kSampleClubName = "Dada VA";
/// kSampleClubName trimmed and lower-cased, as the tutorial boot route compares it.
inline constexpr std::string_view kSampleClubFolded = "dada va";
/// kSampleClubName percent-encoded for a route parameter.
inline constexpr std::string_view kSampleClubUrlEncoded = "Dada%20VA";
/// The sample manager of the sample club.
inline constexpr std::string_view kSampleManagerName = "Orhun Telvan";
/// Club of the match manager lab's home side.
inline constexpr std::string_view kManagerLabClubName = "Quor Athletic FC";

/// Given names of generated coaches (12 rows; index picked by the coach generator).
inline constexpr std::array<std::string_view, 12> kSampleCoachGivenNames = {
    "Atlas", "Bora", "Cemre", "Deniz", "Ekin", "Firat", "Gokay", "Ilgaz", "Kuzey", "Levent", "Mert", "Tolga"};
/// Family names of generated coaches (12 rows).
inline constexpr std::array<std::string_view, 12> kSampleCoachFamilyNames = {
    "Akyaka", "Balkir", "Cetindag", "Durukan", "Erguvan", "Gezgin",
    "Ilkay",  "Karatas", "Oransal", "Sazlik",  "Tuncel",  "Yelken"};
/// Display names of the play-style lab's default squad (initial and surname; 11 rows, slot order).
inline constexpr std::array<std::string_view, 11> kSampleSquadDisplayNames = {
    "K. Ardal", "S. Berk",   "T. Coskun", "A. Derin",  "M. Elvan", "O. Fidan",
    "E. Gurel", "B. Haskan", "C. Inal",   "D. Kalkan", "Y. Lacin"};
/// Display names of the match manager lab's matchday squad (18 rows, roster order: 11 starters, 7 bench).
inline constexpr std::array<std::string_view, 18> kSampleMatchdayDisplayNames = {
    "Emir Kaplan",  "Onur Demirci", "Baran Aksu",  "Kaan Yalvac",   "Sarp Ilgin",   "Tuna Erkan",
    "Alp Soyer",    "Efe Tandogan", "Arda Sirin",  "Berk Atalay",   "Cem Oksal",    "Doruk Aral",
    "Ege Bilgen",   "Harun Okcu",   "Ilker Sezen", "Mirac Toprak",  "Ozan Ergin",   "Rasim Caglar"};
/// Seven-letter key of the side-parted signature hair look in the web game's hair style list.
inline constexpr std::string_view kSignatureHairKey = "parting";

}  // namespace quor::jov
