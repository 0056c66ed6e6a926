// What the user sets on a floodlight while a goal's celebration strobes it is the user's. The table walks every part
// the celebration holds (the behaviour, replaced or removed; the light level; the emissive) against every way the
// user edits it (the inspector, typed and dragged; the palette; a visual script; undo and redo of a step taken before
// or during the celebration) and every way the celebration ends (its timer, a match-up, the football project opened
// over the venue, another venue's load taken back by undo, play and stop, a save and a quick save in its middle),
// through the studio's own operations. In every cell the edit is recorded and marked like any edit, a save writes it,
// the studio that opens the file shows it, and the end of the celebration leaves it on the light; what the user did
// not touch comes back as the celebration found it, and no light keeps a strobe's level after its loan ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/commands/command_palette.h"
#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_shell.h"
#include "engine/gameplay/blueprint.h"
#include "engine/scene/scene.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::frame_of;

constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kTower = "Floodlight Tower 1";

Entity* floodlight(Scene& scene, const std::string& name = kTower) {
    for (Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

BehaviorComponent users_float() {
    BehaviorComponent bob;
    bob.kind = BehaviorKind::BobFloat;
    bob.speed = 1.1f;
    bob.amplitude = 0.3f;
    return bob;
}

/// A turntable the user switched off.
BehaviorComponent users_turntable() {
    BehaviorComponent turn;
    turn.kind = BehaviorKind::RotateY;
    turn.enabled = false;
    return turn;
}

/// The glow the visual script's "Set Glow Tint" gives at `g`, as the script computes it.
Rgb glow_tint(float g) { return Rgb{0.22f * g, 0.86f * g, g}; }

/// A part of the floodlight a celebration holds, and the user's value for it at `t` of the way (0 < t <= 1; 1 is
/// where an edit ends).
struct Part {
    const char* name;
    std::function<void(Entity&, float)> set;
    bool behaviour;  ///< replacing it ends the loan of the light at once
};

const Part kParts[] = {
    {"the behaviour, Bob Float given", [](Entity& e, float) { e.behavior = users_float(); }, true},
    {"the behaviour, removed", [](Entity& e, float) { e.behavior.reset(); }, true},
    {"the light level", [](Entity& e, float t) { e.point_light->intensity = 30.0f + 60.0f * t; }, false},
    // The glow the script's tint gives at 3 x t, so that the palette's and the script's rows set the same value.
    {"the emissive", [](Entity& e, float t) { e.material.emissive = glow_tint(3.0f * t); }, false},
};

/// The parts a celebration holds, compared one by one; the first that differs is named.
std::string differs(const Entity& a, const Entity& b) {
    if (a.behavior != b.behavior) return "the behaviour";
    if (a.point_light.has_value() != b.point_light.has_value()) return "the light";
    if (a.point_light && a.point_light->intensity != b.point_light->intensity)
        return "the light level (" + std::to_string(a.point_light->intensity) + " for " +
               std::to_string(b.point_light->intensity) + ")";
    if (a.material.emissive != b.material.emissive) return "the emissive";
    return "";
}

bool strobes(const Scene& scene) {
    return std::any_of(scene.entities.begin(), scene.entities.end(), [](const Entity& e) {
        return e.behavior && e.behavior->kind == BehaviorKind::StadiumFloodStrobe;
    });
}

/// On `event` -> Set Glow Tint 3 on Tower 1.
BlueprintGraph tinting_graph(BlueprintNodeKind event) {
    BlueprintGraph g;
    const std::uint32_t on = g.add_node(event);
    const std::uint32_t tint = g.add_node(BlueprintNodeKind::SetGlowTint, 0, 0, 3.0f, 0.0f, kTower);
    g.connect(on, tint);
    return g;
}

// The rows' operations reach the fixture's studio, so its parts are open to them.
class CelebrationLoan : public ::testing::Test {
public:
    void SetUp() override {
        s.language = Language::English;
        fs::create_directories(folder / "quorjov" / "client" / "src" / "quor");
        s.load_template(ProjectTemplate::FootballStadium);
        // Tower 1 carries a behaviour of the user's (switched off, so that it holds still): the one a removal takes.
        Entity* own = floodlight(s.document.scene);
        ASSERT_NE(own, nullptr);
        own->behavior = users_turntable();
        ASSERT_TRUE(save_project_file(s, base, nullptr));
        for (const char* name : {"Floodlight Tower 1", "Floodlight Tower 2", "Floodlight Tower 3", "Floodlight Tower 4"}) {
            const Entity* e = floodlight(s.document.scene, name);
            ASSERT_NE(e, nullptr) << name;
            ASSERT_TRUE(e->point_light.has_value()) << name;
            saved.push_back(*e);
        }
        services.shell = &shell;
    }

    /// Back at the saved stadium, its match held still (no goal but the user's), nothing unsaved.
    void back_at_saved_scene() {
        ASSERT_TRUE(load_project_file(s, base, nullptr));
        shell.guard = UnsavedChangesGuard{};
        s.features.match_demo_enabled = false;
        ASSERT_FALSE(can_undo(s.document));
        ASSERT_FALSE(unsaved(s.document));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) s.run_frame(frame_of(kFrame));
    }

    void run_out() {
        for (int i = 0; i < 400 && s.features.celebration_time_left > 0.0f; ++i) s.run_frame(frame_of(kFrame));
        ASSERT_EQ(s.features.celebration_time_left, 0.0f);
    }

    Entity& tower() {
        Entity* e = floodlight(s.document.scene);
        EXPECT_NE(e, nullptr);
        return *e;
    }

    /// One change through the door setting `part` on Tower 1, as a button or a combo row of the inspector does.
    void step(const Part& part, float t) {
        ASSERT_TRUE(change_scene(s.document, [&] { part.set(tower(), t); }));
    }

    void run_palette_row(const std::string& label) {
        bool ran = false;
        for (const PaletteEntry& row : build_palette_rows(s, services)) {
            if (row.label != label) continue;
            row.action();
            ran = true;
            break;
        }
        ASSERT_TRUE(ran) << label;
    }

    /// The stadium's floodlights in `scene` are those saved, Tower 1 with `expected`; where `scene` holds no Tower 1
    /// (another venue's), nothing is checked.
    void expect_floodlights(Scene& scene, const Entity& expected, const std::string& where) {
        if (floodlight(scene) == nullptr) return;
        for (const Entity& own : saved) {
            const Entity* e = floodlight(scene, own.name);
            ASSERT_NE(e, nullptr) << where << ": " << own.name;
            const std::string off = differs(*e, own.name == kTower ? expected : own);
            EXPECT_EQ(off, "") << where << ": " << own.name;
        }
    }

    /// `file` opened in another studio holds the stadium's floodlights, Tower 1 with `expected`.
    void expect_file_holds(const fs::path& file, const Entity& expected, const std::string& where) {
        ASSERT_TRUE(load_project_file(viewer, file, nullptr)) << where;
        EXPECT_FALSE(strobes(viewer.document.scene)) << where << ": the file holds the strobe";
        expect_floodlights(viewer.document.scene, expected, where);
    }

    EditorState s;
    EditorState viewer;
    StudioShell shell;
    PaletteServices services;
    std::vector<Entity> saved;
    const fs::path folder = testing::test_home() / "celebration-loan";
    const fs::path base = folder / "stadium.quorscene";
};

/// A way the user edits a part of Tower 1. `before` runs before the goal; `during` makes the edit while the
/// celebration strobes and answers where the part ends (1: the user's value, 0: the value saved), or nothing when the
/// way cannot reach the part.
struct Way {
    const char* name;
    std::function<void(CelebrationLoan&, const Part&)> before;
    std::function<std::optional<float>(CelebrationLoan&, const Part&)> during;
    int steps_added;  ///< undo steps the edit adds (an undo takes one away)
    bool ends_every_loan = false;    ///< a step of the history: the scene it reads back is lent nothing
    bool marks_every_frame = false;  ///< the script goes on setting the tint each frame
};

/// A way the celebration ends; `after` brings back the scene that holds Tower 1 where the end took it away.
struct End {
    const char* name;
    std::function<void(CelebrationLoan&)> end;
    std::function<void(CelebrationLoan&)> after = [](CelebrationLoan&) {};
};

TEST_F(CelebrationLoan, WhatTheUserSetsDuringAGoalsCelebrationIsTheirsHoweverItIsSetAndHoweverItEnds) {
    const auto nothing_before = [](CelebrationLoan&, const Part&) {};
    const Way ways[] = {
        {"the inspector, a value typed (Ctrl+click, Enter)", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             begin_gesture(f.s.document);  // the field becomes active on the click
             f.frames(3);                  // the user types while the strobe runs
             part.set(f.tower(), 1.0f);    // Enter
             gesture_moved(f.s.document);
             end_gesture(f.s.document);
             return 1.0f;
         },
         1},
        {"the inspector, a value dragged", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             begin_gesture(f.s.document);
             for (int k = 1; k <= 4; ++k) {
                 f.frames(1);
                 part.set(f.tower(), k / 4.0f);
                 gesture_moved(f.s.document);
             }
             end_gesture(f.s.document);
             return 1.0f;
         },
         1},
        {"the palette, firing a visual script's tint", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             if (part.name != std::string("the emissive")) return std::nullopt;
             f.s.gameplay.blueprint = tinting_graph(BlueprintNodeKind::ManualFire);
             f.run_palette_row("Fire QuorBlueprint Test Event");
             return 1.0f;
         },
         1},
        {"a visual script tinting it every tick", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             if (part.name != std::string("the emissive")) return std::nullopt;
             f.s.gameplay.blueprint = tinting_graph(BlueprintNodeKind::OnTick);
             f.frames(3);
             return 1.0f;
         },
         0, false, true},
        {"undo of a step taken before", [](CelebrationLoan& f, const Part& part) { f.step(part, 1.0f); },
         [](CelebrationLoan& f, const Part&) -> std::optional<float> {
             f.s.undo();
             return 0.0f;
         },
         -1, true},
        {"redo of a step taken before",
         [](CelebrationLoan& f, const Part& part) {
             f.step(part, 1.0f);
             f.s.undo();
         },
         [](CelebrationLoan& f, const Part&) -> std::optional<float> {
             f.s.redo();
             return 1.0f;
         },
         1, true},
        {"undo of a step taken during", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             f.step(part, 0.5f);
             f.s.undo();
             return 0.0f;
         },
         0, true},
        {"redo of a step taken during", nothing_before,
         [](CelebrationLoan& f, const Part& part) -> std::optional<float> {
             f.step(part, 1.0f);
             f.s.undo();
             f.s.redo();
             return 1.0f;
         },
         1, true},
    };
    const End ends[] = {
        {"its timer", [](CelebrationLoan& f) { f.run_out(); }},
        {"a match-up on the venue",
         [](CelebrationLoan& f) {
             apply_jov_club_matchup(f.s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
             f.s.features.match_demo_enabled = false;
         }},
        {"the football project opened over the venue",
         [](CelebrationLoan& f) {
             ASSERT_TRUE(open_project_workspace(f.s, f.shell, f.folder / "quorjov", true));
             f.s.features.match_demo_enabled = false;
         }},
        {"the cage loaded as a step, then undone",
         [](CelebrationLoan& f) { f.s.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage); },
         [](CelebrationLoan& f) {
             ASSERT_TRUE(f.s.step_history(false));
             f.s.features.match_demo_enabled = false;
         }},
        {"play and stop",
         [](CelebrationLoan& f) {
             f.s.enter_play();
             f.frames(3);
             f.s.stop_play();
             f.run_out();
         }},
        {"a save in its middle", [](CelebrationLoan&) {}},
        {"a quick save in its middle", [](CelebrationLoan& f) {
             ASSERT_TRUE(f.s.quick_save_slot("loan"));
             f.run_out();
         }},
    };
    const fs::path during_file = folder / "during.quorscene";
    const fs::path after_file = folder / "after.quorscene";
    std::size_t cells = 0;
    for (const Part& part : kParts) {
        for (const Way& way : ways) {
            for (const End& end : ends) {
                SCOPED_TRACE(std::string(part.name) + " | " + way.name + " | " + end.name);
                back_at_saved_scene();
                if (HasFatalFailure()) return;
                way.before(*this, part);
                const std::size_t steps_before = undo_steps(s.document);
                const bool unsaved_before = unsaved(s.document);
                s.trigger_goal_celebration(true, nullptr, true);  // the bridge's "GOAL! Home (+1)"
                frames(5);
                ASSERT_TRUE(strobes(s.document.scene));
                ASSERT_NE(tower().point_light->intensity, saved.front().point_light->intensity) << "the strobe runs";
                EXPECT_EQ(undo_steps(s.document), steps_before) << "the goal recorded a step";
                EXPECT_EQ(unsaved(s.document), unsaved_before) << "the goal set the mark";

                const std::optional<float> t = way.during(*this, part);
                if (!t) continue;
                ++cells;
                Entity expected = saved.front();
                if (*t > 0.0f) part.set(expected, *t);
                EXPECT_EQ(static_cast<long>(undo_steps(s.document)), static_cast<long>(steps_before) + way.steps_added)
                    << "the edit's steps";
                EXPECT_TRUE(unsaved(s.document)) << "the edit set no mark";
                // What a step and a save write is the user's value, and the rest as found.
                {
                    Scene written = scene_as_user_left(s.features, s.document.scene);
                    expect_floodlights(written, expected, "as a save writes it");
                }
                // A light whose behaviour the user replaced left the celebration at once, with what they left.
                if (part.behaviour || way.ends_every_loan) {
                    EXPECT_EQ(differs(tower(), expected), "") << "Tower 1 right after the edit";
                    EXPECT_FALSE(lent_to_celebration(s.features, tower().id));
                }
                frames(4);
                if (*t > 0.0f && !part.behaviour) {
                    Entity users = tower();
                    part.set(users, *t);
                    EXPECT_EQ(differs(tower(), users), "") << "the strobe took the user's value back";
                }
                if (!part.behaviour && !way.ends_every_loan) {
                    EXPECT_TRUE(lent_to_celebration(s.features, tower().id)) << "what the user left alone still strobes";
                }

                const bool saved_in_middle = end.name == std::string("a save in its middle");
                if (saved_in_middle) {
                    ASSERT_TRUE(save_project_file(s, during_file, &shell));
                    EXPECT_FALSE(unsaved(s.document)) << "the save left the mark";
                    expect_file_holds(during_file, expected, "saved in its middle");
                    run_out();
                    if (!way.marks_every_frame) {
                        EXPECT_FALSE(unsaved(s.document)) << "the celebration's end marked the saved scene";
                    }
                }
                end.end(*this);
                if (HasFatalFailure()) return;
                EXPECT_EQ(s.features.celebration_time_left, 0.0f);
                EXPECT_TRUE(s.features.celebration_loans.empty()) << "a loan outlived the celebration";
                EXPECT_FALSE(strobes(s.document.scene));
                end.after(*this);
                if (HasFatalFailure()) return;
                expect_floodlights(s.document.scene, expected, "after the celebration");
                frames(20);
                EXPECT_FALSE(strobes(s.document.scene));
                expect_floodlights(s.document.scene, expected, "frames after the celebration");
                ASSERT_TRUE(save_project_file(s, after_file, &shell));
                expect_file_holds(after_file, expected, "saved after the celebration");
                if (end.name == std::string("a quick save in its middle")) {
                    ASSERT_TRUE(s.quick_load_slot("loan"));
                    s.features.match_demo_enabled = false;
                    expect_floodlights(s.document.scene, expected, "the quick slot loaded");
                }
            }
        }
    }
    // Four parts by eight ways by seven ends, less the palette's and the script's rows where they reach no part.
    EXPECT_EQ(cells, 4u * 8u * 7u - 2u * 3u * 7u);
}

// A copy made of a strobing floodlight (duplicated, or copied and pasted) is not lent: it starts from what the user
// left on the original, and keeps it after the celebration.
TEST_F(CelebrationLoan, ACopyOfALentFloodlightTakesWhatTheUserLeftNotTheStrobe) {
    back_at_saved_scene();
    s.trigger_goal_celebration(true, nullptr, true);
    frames(5);
    ASSERT_TRUE(strobes(s.document.scene));
    // The user's own light level, set during the celebration, goes with the copies.
    step(kParts[2], 1.0f);
    Entity expected = saved.front();
    expected.point_light->intensity = tower().point_light->intensity;
    const std::uint64_t original = tower().id;

    s.document.multi_selection.clear();
    s.document.selected_entity = original;
    s.duplicate_selected_entities();
    ASSERT_TRUE(s.document.selected_entity.has_value());
    const std::uint64_t duplicate = *s.document.selected_entity;
    ASSERT_NE(duplicate, original);

    s.document.multi_selection.clear();
    s.document.selected_entity = original;
    s.copy_selected_entities();
    s.paste_clipboard_entities();
    ASSERT_TRUE(s.document.selected_entity.has_value());
    const std::uint64_t pasted = *s.document.selected_entity;
    ASSERT_NE(pasted, duplicate);

    for (const std::uint64_t id : {duplicate, pasted}) {
        const Entity* copy = s.document.scene.get(id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(differs(*copy, expected), "") << copy->name << " right after the copy";
    }
    run_out();
    frames(20);
    EXPECT_FALSE(strobes(s.document.scene));
    for (const std::uint64_t id : {duplicate, pasted}) {
        const Entity* copy = s.document.scene.get(id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(differs(*copy, expected), "") << copy->name << " after the celebration";
    }
    expect_floodlights(s.document.scene, expected, "the original after the celebration");
}

}  // namespace
}  // namespace quor::editor
