// The stadium environment group's field rows and its group in the workspace document: the reader, the writer, the
// stadium page's combos and net sliders and the stadium payload take their keys, words and ranges from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::jov {

/// Every text of the stadium: as given, an alias's canonical value, or the field's default (by its key).
inline constexpr Rule<std::string> kStadiumText = text_through_keyed(&normalize_stadium_text);

/// The stadium page's words of each text it offers, in the page's order (the group keeps any text, normalised).
inline constexpr WordLabel kStadiumPitchStyleLabels[] = {
    {"broadcast", "Broadcast Stripes (18)", "TV Çizgili (18 Bant)"},
    {"classic", "Classic", "Klasik"},
    {"wide", "Wide Stripes", "Geniş Şerit"},
    {"horizontal", "Horizontal Stripes", "Yatay Şerit"},
    {"narrow", "Narrow Stripes", "İnce Şerit"},
    {"diagonal", "Diagonal", "Diagonal"},
    {"checker", "Checker", "Kareli"},
    {"rings", "Center Rings", "Santra Desenli"},
    {"double-stripe", "Double Stripe", "Çift Şerit"},
    {"triple-stripe", "Triple Stripe", "Üçlü Şerit"},
    {"mixed-stripe", "Mixed Stripe", "Karışık Şerit"},
    {"wide-checker", "Wide Checker", "Geniş Kareli"},
};
// Only the first text of a row is the stored word; the English and Turkish labels can be reworded
// without touching saved documents. "worn" is also a pitch condition, but the two are separate
// fields, each normalised under its own key, so changing one list leaves the other alone.
inline constexpr WordLabel kStadiumGrassStyleLabels[] = {
    {"stadium", "Stadium", "Stadyum"},
    {"fresh", "Fresh Cut", "Yeni Biçilmiş"},
    {"worn", "Natural Worn", "Doğal Çim"},
    {"mediterranean", "Mediterranean", "Akdeniz"},
    {"hybrid", "Hybrid Reinforced", "Hibrit"},
    {"community", "Community", "Mahalle Sahası"},
};
// Dropping a row takes the choice off the page but does not make the word invalid in a document,
// because the field's group rule is kStadiumText and not this list. The heavier mud grades are
// words of their own, so code that compares with "muddy" alone does not match "muddy-heavy" or
// "muddy-extreme".
inline constexpr WordLabel kStadiumConditionLabels[] = {
    {"pristine", "Pristine", "Kusursuz"},
    {"firm", "Firm", "Sert Zemin"},
    {"dry", "Dry", "Kuru"},
    {"worn", "Worn", "Yıpranmış"},
    {"muddy", "Muddy", "Çamurlu"},
    {"muddy-heavy", "Heavy Mud", "Ağır Çamur"},
    {"muddy-extreme", "Extreme Mud", "Aşırı Çamurlu"},
};
// These are names, not colour values: nothing in the table says how a line is drawn, so a new row
// here adds a choice and a label but no colour. Whatever turns the word into a colour has to know
// it too.
inline constexpr WordLabel kStadiumLineColorLabels[] = {
    {"white", "White", "Beyaz"},
    {"ivory", "Ivory", "Krem"},
    {"yellow", "Yellow", "Sarı"},
    {"sky", "Sky Blue", "Açık Mavi"},
    {"orange", "Orange", "Turuncu"},
};
// Several words here also appear in other lists: "broadcast" and "classic" are mowing patterns as
// well, and "night" is a time of day. A word therefore has meaning only together with its field's
// key, and a search for one of them has to look at which field it belongs to before changing it.
inline constexpr WordLabel kStadiumGoalStyleLabels[] = {
    {"broadcast", "Broadcast Tower", "Broadcast Kule"},
    {"classic", "Classic Sloped", "Klasik Eğimli"},
    {"championship", "Championship Suspended", "Şampiyona Askılı"},
    {"box", "Rigid Box", "Kutu (Rigid Box)"},
    {"continental", "Continental Curve", "Kıta Kıvrımlı"},
    {"slim", "Minimal Cable", "İnce Kablo"},
    {"retro", "Retro A-Frame", "Retro A-Çerçeve"},
    {"jov", "JOV Trapezoid", "JOV Trapez"},
    {"night", "Night Foldaway", "Gece Katlanır"},
    {"training", "Training Portable", "Antrenman Portatif"},
    {"street", "Street Scrap", "Sokak / Mahalle"},
};
// The weave is stored apart from the net's two numbers. The rows below link neither to it, so
// "tight" can stand beside a tension of 0.4 and "loose" beside 2.0; tension and damping have their
// own sliders and the same range of 0.4 to 2.0.
inline constexpr WordLabel kStadiumGoalNetLabels[] = {
    {"balanced", "Balanced Square", "Dengeli Kare"},
    {"loose", "Loose Deep", "Gevşek Derin"},
    {"tight", "Tight Snappy", "Gergin Sıkı"},
    {"hex", "Hexagonal", "Altıgen (Hex)"},
    {"diamond", "Diamond", "Baklava"},
    {"heavy", "Heavy Braided", "Ağır Örgü"},
};
// The labels hold Turkish letters outside ASCII, as in "Gündüz (Öğlen)", so the file has to stay
// in an encoding the compiler reads correctly, and a label's length in bytes is greater than its
// number of letters. The stored words are plain ASCII.
inline constexpr WordLabel kStadiumTimeOfDayLabels[] = {
    {"day", "Day (Noon)", "Gündüz (Öğlen)"},
    {"afternoon", "Afternoon", "Akşamüstü"},
    {"night", "Night (Floodlights)", "Gece (Projektör)"},
};
// Weather and pitch condition are independent fields: the rows hold no check between them, so
// "snow-heavy" with a "dry" pitch can be stored. Like the other lists, this one has to be declared
// before kStadiumEnvironmentFields, whose constant rows name it in their combo hints.
inline constexpr WordLabel kStadiumWeatherLabels[] = {
    {"sunny", "Sunny", "Güneşli"},
    {"rain", "Rain", "Yağmur"},
    {"rain-heavy", "Heavy Rain", "Çok Yağmurlu"},
    {"snow-light", "Light Snow", "Az Karlı"},
    {"snow-normal", "Snow", "Normal Karlı"},
    {"snow-heavy", "Heavy Snow", "Çok Karlı"},
};

/// The group's rows, fields in record order; the payload carries every one as the group writes it, and the stadium page
/// edits every one.
inline constexpr Field<StadiumEnvironmentSnapshot> kStadiumEnvironmentFields[] = {
    field<&StadiumEnvironmentSnapshot::pitch_style>("pitchStyle")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Mowing Pattern", "Biçme Deseni", kStadiumPitchStyleLabels)),
    field<&StadiumEnvironmentSnapshot::grass_style>("grassStyle")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Grass Surface", "Çim Yüzeyi", kStadiumGrassStyleLabels)),
    field<&StadiumEnvironmentSnapshot::pitch_condition>("pitchCondition")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Pitch Condition", "Zemin Koşulu", kStadiumConditionLabels)),
    field<&StadiumEnvironmentSnapshot::pitch_line_color>("pitchLineColor")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Line Color", "Çizgi Rengi", kStadiumLineColorLabels)),
    field<&StadiumEnvironmentSnapshot::weather>("weather")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Weather", "Hava Durumu", kStadiumWeatherLabels)),
    field<&StadiumEnvironmentSnapshot::time_of_day>("timeOfDay")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Time of Day", "Günün Saati", kStadiumTimeOfDayLabels)),
    field<&StadiumEnvironmentSnapshot::goal_style>("goalStyle")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Goal Frame Style", "Kale Mimarisi", kStadiumGoalStyleLabels)),
    field<&StadiumEnvironmentSnapshot::goal_net_system>("goalNetSystem")
        .in_group(kStadiumText)
        .in_payload()
        .edited(combo_hint("Net Weave System", "File Sistemi", kStadiumGoalNetLabels)),
    field<&StadiumEnvironmentSnapshot::net_tension>("netTension")
        .in_group(fraction(0.4f, 2.0f))
        .in_payload()
        .edited(rule_slider_hint("Net Tension", "File Gerginliği", "%.2fx")),
    field<&StadiumEnvironmentSnapshot::net_damping>("netDamping")
        .in_group(fraction(0.4f, 2.0f))
        .in_payload()
        .edited(rule_slider_hint("Net Damping", "Sönümleme", "%.2fx")),
};

/// The group in the workspace document.
inline constexpr auto kStadiumEnvironmentGroup = document_group<kStadiumEnvironmentFields>("stadiumEnvironment");

}  // namespace quor::jov
