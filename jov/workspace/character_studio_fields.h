// The character studio group's field rows and its group in the workspace document: the reader, the writer, the
// character page's controls and the character payload all take their keys, words and ranges from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"

namespace quor::jov {

/// The character page's hair styles in the web game's order (one more short cut of the game sits at position 5 of its
/// list, which the workspace does not accept, see the README, so it is not offered) and its beards.
inline constexpr WordLabel kCharacterHairLabels[] = {
    {"short", "Short", "Kısa"},
    {"buzz", "Buzz Cut", "3 Numara"},
    {"fade", "Fade", "Fade (Yan Kazınmış)"},
    {"mohawk", "Mohawk", "Mohawk (Davala)"},
    {"crest", "Crest", "Punk Mohawk"},
    {"receding", "Receding", "Açık Alın"},
    {"horseshoe", "Horseshoe", "Tepe Açık"},
    {"long", "Long", "Uzun"},
    {"curtains", "Curtains (90s)", "Perde (90'lar)"},
    {"ponytail", "Ponytail", "At Kuyruğu"},
    {"braid", "Braid", "Örgü"},
    {"bun", "Bun", "Topuz"},
    {"topknot", "Topknot", "Üst Topuz"},
    {"afro", "Afro", "Afro"},
    {"curly", "Curly", "Kıvırcık"},
    {"spiky", "Spiky", "Dikenli"},
    {"dreads", "Dreads", "Rasta"},
    {"mullet", "Mullet", "Kupa (Mullet)"},
    {"bald", "Bald", "Kel"},
    {"custom", "Custom Sculpt", "Özel (Çizim)"},
};
inline constexpr WordLabel kCharacterBeardLabels[] = {
    {"none", "None", "Yok"},
    {"stubble", "Stubble", "Kirli Sakal"},
    {"full", "Full Beard", "Tam Sakal"},
    {"heavy", "Heavy Beard", "Gür Sakal"},
    {"goatee", "Goatee", "Keçi Sakalı"},
    {"mustache", "Mustache", "Bıyık"},
};

/// The group's rows, fields in record order; the payload carries every one as the group writes it, and the character
/// page edits every one.
inline constexpr Field<CharacterAppearanceSnapshot> kCharacterStudioFields[] = {
    field<&CharacterAppearanceSnapshot::hair_style>("hairStyle")
        .in_group(word(CharacterAppearanceSnapshot::kHairStyles))
        .in_payload()
        .edited(combo_hint("Hair Style (21)", "Saç Stili (21)", kCharacterHairLabels)),
    field<&CharacterAppearanceSnapshot::beard_style>("beardStyle")
        .in_group(word(CharacterAppearanceSnapshot::kBeardStyles))
        .in_payload()
        .edited(combo_hint("Beard Style (6)", "Sakal Stili (6)", kCharacterBeardLabels)),
    field<&CharacterAppearanceSnapshot::hair_hex>("hairHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Hair", "Saç")),
    field<&CharacterAppearanceSnapshot::skin_hex>("skinHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Skin", "Ten")),
    field<&CharacterAppearanceSnapshot::boots_hex>("bootsHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Boots", "Krampon")),
    field<&CharacterAppearanceSnapshot::height_m>("heightM")
        .in_group(fraction(1.65f, 2.06f))
        .in_payload()
        .edited(rule_slider_hint("Height (m)", "Boy (m)", "%.2fm")),
    field<&CharacterAppearanceSnapshot::build_width>("buildWidth")
        .in_group(fraction(0.85f, 1.18f))
        .in_payload()
        .edited(rule_slider_hint("Build", "Yapı", "%.2fx")),
    field<&CharacterAppearanceSnapshot::shirt_number>("shirtNumber")
        .in_group(unsigned_range(1, 99))
        .in_payload()
        .edited(rule_slider_hint("Shirt #", "Forma No")),
};

/// The group in the workspace document.
inline constexpr auto kCharacterStudioGroup = document_group<kCharacterStudioFields>("characterStudio");

}  // namespace quor::jov
