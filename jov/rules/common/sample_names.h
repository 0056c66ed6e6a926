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
/// Squad identifier of the sample club in the web game's squad archive (model viewer lab and its workspace group).
inline constexpr std::string_view kSampleClubSquadId = "anka-sk";
/// The sample manager of the sample club.
inline constexpr std::string_view kSampleManagerName = "Orhun Telvan";
/// Club of the match manager lab's home side.
inline constexpr std::string_view kManagerLabClubName = "Quor Athletic FC";

/// A sample club of the competition pool: id (lower-case kebab-case), display name, three-letter code.
struct SampleClubName {
    std::string_view id;
    std::string_view name;
    std::string_view short_code;
};
/// The made-up pool clubs 2-4 and 6-15 of the competitions' built-in club pool, in pool order.
inline constexpr std::array<SampleClubName, 13> kSamplePoolClubs = {{
    {"harbour-vale", "Harbour Vale", "HBV"},  {"north-quay", "North Quay", "NQY"},
    {"ashgrove", "Ashgrove", "ASH"},          {"skybridge-city", "Skybridge City", "SKC"},
    {"redmoor", "Redmoor", "RDM"},            {"kestrel-park", "Kestrel Park", "KSP"},
    {"marlow-united", "Marlow United", "MLU"}, {"tidewater", "Tidewater", "TDW"},
    {"emberfield", "Emberfield", "EMB"},      {"garnet-town", "Garnet Town", "GRT"},
    {"brightwell", "Brightwell", "BRW"},      {"azure-lake", "Azure Lake", "AZL"},
    {"stonecross", "Stonecross", "STX"},
}};
/// Opponents of the career calendar's six seeded league rounds, round order.
inline constexpr std::array<std::string_view, 6> kSampleCalendarOpponents = {
    "Harbour Vale", "North Quay", "Ashgrove", "Redmoor", "Kestrel Park", "Tidewater"};
/// Sample staff member of the calendar's staff contract offer.
inline constexpr std::string_view kSampleCalendarStaffName = "Selin Arkan";
/// Sample players of the calendar's player contract offer and development milestone.
inline constexpr std::string_view kSampleCalendarTransferPlayer = "Deniz Orkun";
inline constexpr std::string_view kSampleCalendarDevelopmentPlayer = "Kerem Yalin";
/// Sample person names of the facility decor lab's name guard, preset order.
inline constexpr std::string_view kSampleDecorNameExecutive = "Emilio Rodr\xC3\xADguez";
inline constexpr std::string_view kSampleDecorNameMedia = "M\xC3\xBCjdat \xC3\x96zt\xC3\xBCrkol";
inline constexpr std::string_view kSampleDecorNameTactical = "\xC3\x81lvaro Col\xC3\xB3n";
inline constexpr std::string_view kSampleDecorNameGuard = "\xC5\x81ukasz Wei\xC3\x9F";
/// First names and surnames of the transfer scouting search (ten each, indexed by the search's hashes).
inline constexpr std::array<std::string_view, 10> kSampleScoutFirstNames = {
    "Aren", "Bastian", "Caio", "Dario", "Emre", "Fabian", "Goran", "Hakan", "Ivo", "Jonas"};
inline constexpr std::array<std::string_view, 10> kSampleScoutLastNames = {
    "Altuner", "Brevik", "Castell", "Dorsan", "Elmaz", "Fonteyn", "Gravel", "Hollis", "Irmak", "Jaskar"};
/// Journalists of the two press conference questions, and the name used when an answer names nobody.
inline constexpr std::string_view kSamplePressJournalistScout = "Nilay Korkmazer";
inline constexpr std::string_view kSamplePressJournalistTitle = "Ferit Alagoz";
inline constexpr std::string_view kSamplePressFallbackName = "Kaan";
/// Players of the club builder's default draft market (eighteen, market order) and its four sample clubs.
inline constexpr std::array<std::string_view, 18> kSampleBuilderPlayerNames = {
    "Arif Solmaz",  "Ozan Kirac",    "Levent Tamer", "Rafael Oyarzo", "Cengiz Ulu",   "Piet Lammers",
    "Tolga Ersoy",  "Marco Ventris", "Eren Saglam",  "Kerim Batu",    "Luca Ferrant", "Selim Duru",
    "Noah Vidmar",  "Baris Temiz",   "Jon Arrieta",  "Umut Cevik",    "Omer Nazli",   "Hasan Gokce"};
inline constexpr std::array<std::string_view, 4> kSampleBuilderClubs = {
    "Kuzeyspor", "Lodos Gencler", "Mavikent FK", "Ayaz Birlik"};
/// Players of the development lab's default squad (squad order).
inline constexpr std::array<std::string_view, 4> kSampleDevelopmentSquadNames = {
    "Efe Karadag", "Mert Sayin", "Can Ozbilek", "Yigit Erol"};
/// The eight clubs of a career division season, table order (each shown with " JOV" after it).
inline constexpr std::array<std::string_view, 8> kSampleDivisionClubs = {
    "Anatolia", "Bosphor", "Cappadoce", "Dorukkent", "Egekoy", "Firtinali", "Gokova", "Hisarbey"};
/// Names of the six starter players of the transfer lab's squad, squad order.
inline constexpr std::array<std::string_view, 6> kSampleStarterSquadNames = {
    "Tarik Ozden", "Malik Verhoef", "Sinan Kaplaner", "Leo Ardenne", "Yusuf Camlica", "Bruno Tessari"};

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
