// The model/save/phone lab director: presets, audit values and its scene preview.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/model_save_phone_director.h"

namespace quor::jov::msp_test {
namespace {

using Director = ModelViewerSavePhoneDirector;

// Checks what the director derives from its config: the audit JSON, the save audit and the staging
// plan for a preview scene. A test loads a preset or edits the config directly and then asks for
// one of these; a later edit shows in the next call. Staged entities are looked up by tag and name
// in a local Scene, and the tag is also what lets a second staging replace the first. audit_of
// parses the text again, so a malformed audit throws and fails the calling test.
nlohmann::json audit_of(const Director& d) { return nlohmann::json::parse(d.to_model_save_phone_audit_json()); }

// The result of apply_preset is dropped, so a mistyped id yields the default director instead of a
// failure.
Director on_preset(std::string_view id) {
    Director d;
    d.apply_preset(id);
    return d;
}

TEST(ModelSavePhoneDirector, PresetsWriteEveryFieldAndUnknownIdsResetToTheDefault) {
    Director d;
    EXPECT_TRUE(d.apply_preset("luxury-bus-showcase"));
    // The default director is the luxury bus preset, so applying that preset to a fresh one
    // changes nothing.
    EXPECT_EQ(d, Director{});
    // Ids have to match exactly: these differ by letter case, by being empty and by a trailing
    // space.
    for (const std::string_view bad : {"Match-Player-Back", "", "president-phone-zh "}) {
        // Starting from another preset and editing a field makes the reset visible; a fresh
        // director would equal the default even if apply_preset did nothing.
        Director changed = on_preset("president-phone-zh");
        changed.config.contact_name = "edited";
        EXPECT_FALSE(changed.apply_preset(bad)) << bad;
        EXPECT_EQ(changed, Director{}) << bad;
        EXPECT_EQ(changed.config.preset_id, "luxury-bus-showcase");
    }
    // Two presets are applied in a row so that any field the second one failed to write would
    // still hold the first one's value and break the comparison.
    Director chain = on_preset("match-player-back");
    EXPECT_TRUE(chain.apply_preset("save-backup-recovery"));
    // Aggregate initialisation follows the declaration order of the members, so reordering or
    // inserting a field in the config means changing this list as well.
    ModelViewerSavePhoneConfig expected{"save-backup-recovery", "goals", "goal-championship", "front", "bosphorus",
                                        "p1", "career", 5, true, "es", "notifications", "Bosphorus Club", "start"};
    EXPECT_EQ(chain.config, expected);
    for (const std::string_view id : Director::kPresetIds) {
        Director p;
        EXPECT_TRUE(p.apply_preset(id)) << id;
        EXPECT_EQ(p.config.preset_id, id);
    }
}

TEST(ModelSavePhoneDirector, AuditValuesOfEveryPreset) {
    // The expected values come from several rules at once. For save-backup-recovery the contact
    // name Bosphorus Club gives the initials BC, the locale es gives the Spanish title, and the
    // glyph name start gives START.
    const struct {
        std::string_view preset, hash, squad_hash, primary, intl, title, initials, glyph;
        int schema;
        bool recovered, restored;
    } rows[] = {
        {"luxury-bus-showcase", "#models?category=club-vehicles&model=club-bus-luxury&view=front",
         "#squads?team=anka-sk&player=p10", "jov.save.career", "tr", "KUL\xC3\x9C" "P TELEFONU", "AS",
         "\xE2\x9C\x95", 5, false, true},
        {"match-player-back", "#models?category=players&model=match-player&view=back",
         "#squads?team=tessaro-sk&player=p9", "jov.save.football-life", "en", "CLUB PHONE", "TF", "\xE2\x96\xB3", 3,
         false, true},
        {"save-backup-recovery", "#models?category=goals&model=goal-championship&view=front",
         "#squads?team=bosphorus&player=p1", "jov.save.career", "es", "TEL\xC3\x89" "FONO DEL CLUB", "BC", "START",
         5, true, false},
        {"president-phone-zh", "#models?category=managers&model=match-manager&view=front",
         "#squads?team=yildiz-fc&player=p7", "jov.save.league", "zh-CN",
         "\xE4\xBF\xB1\xE4\xB9\x90\xE9\x83\xA8\xE6\x89\x8B\xE6\x9C\xBA", "YA", "\xE2\x97\x80 \xE2\x96\xB6", 2, false,
         true},
    };
    for (const auto& row : rows) {
        const nlohmann::json a = audit_of(on_preset(row.preset));
        EXPECT_EQ(a["format"], "QUORMODELPHONE1");
        EXPECT_EQ(a["presetId"], row.preset);
        EXPECT_EQ(a["modelViewer"]["canonicalHash"], row.hash) << row.preset;
        // These two counts repeat the sizes that the catalogue test pins, so adding a model or a
        // category means updating both places.
        EXPECT_EQ(a["modelViewer"]["catalogCount"], 24u);
        EXPECT_EQ(a["modelViewer"]["categoryCount"], 7u);
        EXPECT_EQ(a["squadBrowser"]["hash"], row.squad_hash) << row.preset;
        EXPECT_EQ(a["saveRepository"]["primaryKey"], row.primary) << row.preset;
        EXPECT_EQ(a["saveRepository"]["backupKey"], std::string(row.primary) + ".backup") << row.preset;
        EXPECT_EQ(a["saveRepository"]["schemaVersion"], row.schema) << row.preset;
        EXPECT_EQ(a["saveRepository"]["wrotePrimary"], true);
        EXPECT_EQ(a["saveRepository"]["rotatedBackup"], true);
        // Recovery and the restored command are opposites in these presets: the one with a corrupt
        // primary recovers from the backup and reports no restored command.
        EXPECT_EQ(a["saveRepository"]["recoveredFromBackup"], row.recovered) << row.preset;
        EXPECT_EQ(a["saveRepository"]["restoredRejectedCommand"], row.restored) << row.preset;
        EXPECT_EQ(a["presidentPhone"]["intlLocale"], row.intl) << row.preset;
        EXPECT_EQ(a["presidentPhone"]["phoneTitle"], row.title) << row.preset;
        EXPECT_EQ(a["presidentPhone"]["contactInitials"], row.initials) << row.preset;
        EXPECT_EQ(a["presidentPhone"]["preMatchGlyphSymbol"], row.glyph) << row.preset;
        EXPECT_EQ(a["presidentPhone"]["appCount"], 7u);
        EXPECT_EQ(a["presidentPhone"]["localeCount"], 4u);
    }
    const nlohmann::json def = audit_of(Director{});
    EXPECT_EQ(def["modelViewer"]["category"], "clubVehicles");
    EXPECT_EQ(def["modelViewer"]["categorySlug"], "club-vehicles");
    EXPECT_EQ(def["modelViewer"]["modelId"], "club-bus-luxury");
    EXPECT_EQ(def["presidentPhone"]["app"], "home");
    EXPECT_EQ(def["presidentPhone"]["preMatchGlyph"], "cross");
    EXPECT_EQ(def["squadBrowser"]["teamId"], "anka-sk");
    EXPECT_EQ(def["squadBrowser"]["playerId"], "p10");
}

TEST(ModelSavePhoneDirector, AuditFallsBackOnEditedValues) {
    Director d;
    // With no model id the category supplies its default, match-manager, and that model turns the
    // requested back view into front.
    d.config.model_category = "managers";
    d.config.model_id = "";
    d.config.model_view = "back";
    // A schema version of 0 is raised to 1 in the audit.
    d.config.save_schema_version = 0;
    // The audit keeps the unknown locale as it was given, while the tag and the title derived from
    // it fall back to Turkish.
    d.config.phone_locale = "fr";
    d.config.squad_team_id = "";
    d.config.squad_player_id = "";
    const nlohmann::json a = audit_of(d);
    EXPECT_EQ(a["modelViewer"]["view"], "front");
    EXPECT_EQ(a["modelViewer"]["modelId"], "match-manager");
    EXPECT_EQ(a["saveRepository"]["schemaVersion"], 1);
    EXPECT_EQ(a["presidentPhone"]["locale"], "fr");
    EXPECT_EQ(a["presidentPhone"]["intlLocale"], "tr");
    EXPECT_EQ(a["presidentPhone"]["phoneTitle"], "KUL\xC3\x9C" "P TELEFONU");
    EXPECT_EQ(a["squadBrowser"]["hash"], "#squads");
    // A text that is not UTF-8 is written with a replacement character, not thrown.
    d.config.contact_name = "\xC3 x";
    // Initials take the first byte of each word. The lone \xC3 is the first word and x the second,
    // giving "\xC3X"; writing the JSON then turns the stray byte into the three-byte replacement
    // character.
    EXPECT_EQ(audit_of(d)["presidentPhone"]["contactInitials"], "\xEF\xBF\xBDX");
}

// The workspace group shows the corrupt-primary switch as "backupRecovered": every slot and schema version first
// writes an envelope the audit accepts, so the backup heals the primary exactly when it is corrupted.
TEST(ModelSavePhoneDirector, TheSaveRecoversFromTheBackupExactlyWhenThePrimaryIsCorrupted) {
    // The values include ones that get replaced, an empty slot and versions below 1. Writing and
    // checking have to agree on the replacement, otherwise a clean primary would be rejected and
    // count as recovered.
    for (const std::string& slot : {std::string("career"), std::string(), std::string("a"), std::string(28, 's'),
                                    std::string("slot_2-x"), std::string("kayÄ±t")}) {
        for (const std::int32_t schema : {-4, 0, 1, 5, 99, 150}) {
            for (const bool corrupt : {false, true}) {
                Director d;
                d.config.save_slot = slot;
                d.config.save_schema_version = schema;
                d.config.simulate_corrupt_primary = corrupt;
                EXPECT_EQ(d.evaluate_save_audit().recovered_from_backup, corrupt) << slot << " " << schema;
            }
        }
    }
}

// Returns pointers into the scene in entity order, which the index checks below count on. Take the
// list after the last staging, as restaging removes the tagged entities it points to.
std::vector<const Entity*> tagged(const Scene& scene) {
    std::vector<const Entity*> out;
    for (const Entity& e : scene.entities)
        if (e.tag == Director::kSceneTag) out.push_back(&e);
    return out;
}

// Gives the first entity with that name, or null when there is none, so callers assert before they
// dereference.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(ModelSavePhoneStaging, TenTaggedEntitiesReplacedOnRestaging) {
    Scene scene;
    // One entity stays untagged and the other gets the director's tag by hand. Staging clears by
    // tag alone, so the first has to survive and the second has to go, though no plan created it.
    const std::uint64_t other = scene.spawn("Mine", Transform64{});
    const std::uint64_t placed = scene.spawn("Placed by hand", Transform64{});
    scene.get(placed)->tag = std::string(Director::kSceneTag);
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 10u);
    // The second staging returns 10 again, and the scene then holds 10 tagged entities, not 20.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 10u);
    const auto t = tagged(scene);
    ASSERT_EQ(t.size(), 10u);
    // Position matters here: the turntable comes first, the body second and the beacon last in the
    // plan.
    EXPECT_EQ(t[0]->name, "JovModelViewer_Turntable");
    EXPECT_EQ(t[1]->name, "JovModelViewer_BusBody");
    EXPECT_EQ(t[9]->name, "JovSaveVault_Beacon");
    EXPECT_NE(scene.get(other), nullptr);
    EXPECT_EQ(scene.get(placed), nullptr);
}

TEST(ModelSavePhoneStaging, BodyPillarsAndBeaconFollowTheEvaluations) {
    const struct {
        std::string_view preset;
        std::string_view body;
        std::string_view raised;  // empty: none
        // Pillars stand 3 apart in the order of the phone apps, beginning at -9. Staff has index
        // 2, so x is -9 + 2 * 3 = -3, and notifications with index 3 stands at 0.
        double raised_x;
        // The beacon is amber when the save was recovered from its backup and green otherwise.
        bool amber;
    } rows[] = {
        {"luxury-bus-showcase", "JovModelViewer_BusBody", "JovPhoneApp_home", -9.0, false},
        {"save-backup-recovery", "JovModelViewer_GoalFrame", "JovPhoneApp_notifications", 0.0, true},
        {"match-player-back", "JovModelViewer_Humanoid", "JovPhoneApp_staff", -3.0, false},
        {"president-phone-zh", "JovModelViewer_Humanoid", "JovPhoneApp_stadium", 6.0, false},
    };
    for (const auto& row : rows) {
        // A new scene for each row keeps a body or pillar from an earlier preset from satisfying
        // the lookups.
        Scene scene;
        apply_staging_plan(scene, on_preset(row.preset).staging_plan());
        EXPECT_NE(named(scene, row.body), nullptr) << row.preset;
        const Entity* raised = named(scene, row.raised);
        ASSERT_NE(raised, nullptr) << row.preset;
        EXPECT_EQ(raised->transform.position.x, row.raised_x);
        // The pillar of the selected app stands at 1.5; the unselected height is 0.9, as the last
        // loop shows.
        EXPECT_EQ(raised->transform.position.y, 1.5);
        // The comparison is exact, so the products are written out in float to get the same
        // rounding as the staged colour.
        EXPECT_EQ(raised->material.emissive, (Rgb{0.24f * 1.7f, 0.92f * 1.7f, 1.0f * 1.7f}));
        const Entity* beacon = named(scene, "JovSaveVault_Beacon");
        ASSERT_NE(beacon, nullptr);
        EXPECT_EQ(beacon->material.base_color,
                  row.amber ? (Rgba{1.0f, 0.72f, 0.18f, 1.0f}) : (Rgba{0.24f, 0.96f, 0.6f, 1.0f}))
            << row.preset;
        // Channel 1 is green: 1.224 is 1.7 times the amber's 0.72, and 1.536 is 1.6 times the
        // other colour's 0.96.
        EXPECT_FLOAT_EQ(beacon->material.emissive[1], row.amber ? 1.224f : 1.536f);
    }

    Director referee;
    // The category and the model disagree on purpose. The body follows the resolved route, where
    // the model wins, so a humanoid appears and not a goal frame.
    referee.config.model_category = "goals";
    referee.config.model_id = "match-referee";
    Scene scene;
    // No phone app is called settings, so no pillar is selected and those found below have to be
    // low and unlit.
    referee.config.phone_app = "settings";
    apply_staging_plan(scene, referee.staging_plan());
    EXPECT_NE(named(scene, "JovModelViewer_Humanoid"), nullptr);
    for (const Entity* e : tagged(scene))
        if (e->name.starts_with("JovPhoneApp_")) {
            EXPECT_EQ(e->transform.position.y, 0.9) << e->name;
            EXPECT_EQ(e->material.emissive, (Rgb{0.0f, 0.0f, 0.0f})) << e->name;
        }
}

}  // namespace
}  // namespace quor::jov::msp_test
