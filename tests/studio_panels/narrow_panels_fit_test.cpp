// The inspector and every tab of the Studio Tools dock drawn 250 px wide in the studio's own font, in both
// languages: every item the panels record (buttons, fields with their labels, value lines) lies inside the
// content region of the window it is drawn in, nothing laid out or drawn runs past that region's edges (no line
// of text, no widget, no picture, no table column's content), and no text is cut across inside its frame (a number
// field too narrow for its value, a combo too narrow for its choice). What is drawn is read back from the draw
// lists: every character's quad, its place and whether a clip rectangle cut it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/blueprint_tab.h"
#include "editor/app/dock_picture.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/panel_items.h"
#include "editor/app/plugins_tab.h"
#include "editor/app/studio_ui.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "editor/rules/inspector_rules.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/rules/tactics_nav_rules.h"
#include "editor/services/frame_phases.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "engine/assets/asset_registry.h"
#include "engine/components/builtin_catalog.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

constexpr float kNarrowest = 250.0f;

/// The content region of a window on screen, in x.
struct Span {
    float left = 0.0f;
    float right = 0.0f;
};

Span content_span(const ImGuiWindow& w) { return Span{w.ContentRegionRect.Min.x, w.ContentRegionRect.Max.x}; }

/// One failure per recorded item that starts left of the span or ends right of it (half a pixel of rounding).
void expect_inside(const std::map<std::string, UiRect>& items, Span span, const std::string& where) {
    for (const auto& [label, r] : items) {
        EXPECT_GE(r.x + 0.5f, span.left) << where << ": " << label;
        EXPECT_LE(r.x + r.width, span.right + 0.5f) << where << ": " << label << " ends at " << r.x + r.width
                                                    << ", the region at " << span.right;
    }
}

/// The characters of the UI fonts by where their pictures lie in the font atlas, so a draw list's text can be read
/// back: a glyph quad that covers only part of a character's picture was cut to a clip rectangle.
class GlyphIndex {
public:
    struct Glyph {
        unsigned codepoint = 0;
        ImVec2 uv0, uv1;  ///< the picture in the atlas
        ImVec2 p0, p1;    ///< the picture's corners from the pen's place at the line's top
    };

    GlyphIndex() {
        const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        white_ = atlas.TexUvWhitePixel;
        texture_ = atlas.TexID;
        for (const ImFont* font : atlas.Fonts)
            for (const ImFontGlyph& g : font->Glyphs) {
                if (!g.Visible) continue;
                glyphs_.push_back(Glyph{g.Codepoint, ImVec2(g.U0, g.V0), ImVec2(g.U1, g.V1), ImVec2(g.X0, g.Y0),
                                        ImVec2(g.X1, g.Y1)});
                starts_[{g.U0, g.V0}] = glyphs_.size() - 1;
                largest_ = ImVec2(std::max(largest_.x, g.U1 - g.U0), std::max(largest_.y, g.V1 - g.V0));
            }
    }
    /// The character whose picture holds the atlas part `uv0`..`uv1`; null for none.
    const Glyph* holding(ImVec2 uv0, ImVec2 uv1) const {
        const auto it = starts_.find({uv0.x, uv0.y});
        if (it != starts_.end()) return &glyphs_[it->second];
        for (const Glyph& g : glyphs_)  // cut at its top or left: rare, so looked for one by one
            if (g.uv0.x <= uv0.x && uv1.x <= g.uv1.x && g.uv0.y <= uv0.y && uv1.y <= g.uv1.y) return &g;
        return nullptr;
    }
    bool white(const ImVec2& uv) const { return uv.x == white_.x && uv.y == white_.y; }
    /// Whether a quad over this part of the atlas can be a character's, whole or cut (a picture's spans more).
    bool glyph_sized(const ImVec2& uv0, const ImVec2& uv1) const {
        return std::fabs(uv1.x - uv0.x) <= largest_.x && std::fabs(uv1.y - uv0.y) <= largest_.y;
    }
    ImTextureID texture() const { return texture_; }

private:
    std::vector<Glyph> glyphs_;
    std::map<std::pair<float, float>, std::size_t> starts_;
    ImVec2 white_;
    ImVec2 largest_{0.0f, 0.0f};
    ImTextureID texture_ = nullptr;
};

/// One character drawn: its quad on screen, the pen's place at its line's top, its code point, and whether a clip
/// rectangle cut its left or its right side off.
struct DrawnGlyph {
    ImVec2 min;
    ImVec2 max;
    ImVec2 pen;
    unsigned codepoint = 0;
    bool cut_left = false;
    bool cut_right = false;
    bool whole_across() const { return !cut_left && !cut_right; }
};

/// The characters a draw list holds: its textured quads (four corners, two triangles) over the font atlas that
/// are not the atlas's white pixel. Filled shapes use the white pixel; lines and images lie elsewhere.
std::vector<DrawnGlyph> drawn_glyphs(const ImDrawList& list, const GlyphIndex& index) {
    std::vector<DrawnGlyph> out;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback != nullptr || cmd.TextureId != index.texture()) continue;
        const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
        const unsigned n = cmd.ElemCount;
        for (unsigned i = 0; i + 3 <= n;) {
            const bool quad = i + 6 <= n && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 &&
                              idx[i + 3] == idx[i] && idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3;
            if (!quad) {
                i += 3;
                continue;
            }
            const ImDrawVert& a = list.VtxBuffer[cmd.VtxOffset + idx[i]];
            const ImDrawVert& c = list.VtxBuffer[cmd.VtxOffset + idx[i] + 2];
            i += 6;
            if (index.white(a.uv) || (a.uv.x == c.uv.x && a.uv.y == c.uv.y) || !index.glyph_sized(a.uv, c.uv)) continue;
            const GlyphIndex::Glyph* g = index.holding(a.uv, c.uv);
            if (g == nullptr) continue;
            // Where the pen stood: the quad's corner less the part of the picture cut off before it.
            const ImVec2 cut(g->uv1.x > g->uv0.x ? (a.uv.x - g->uv0.x) / (g->uv1.x - g->uv0.x) : 0.0f,
                             g->uv1.y > g->uv0.y ? (a.uv.y - g->uv0.y) / (g->uv1.y - g->uv0.y) : 0.0f);
            const ImVec2 pen(a.pos.x - g->p0.x - cut.x * (g->p1.x - g->p0.x), a.pos.y - g->p0.y - cut.y * (g->p1.y - g->p0.y));
            out.push_back(DrawnGlyph{a.pos, c.pos, pen, g->codepoint, a.uv.x != g->uv0.x, c.uv.x != g->uv1.x});
        }
    }
    return out;
}

/// The drawn characters in lines: by the top of their line, each line from left to right.
std::map<int, std::vector<DrawnGlyph>> text_lines(const std::vector<DrawnGlyph>& glyphs) {
    std::map<int, std::vector<DrawnGlyph>> lines;
    for (const DrawnGlyph& g : glyphs) lines[static_cast<int>(std::lround(g.pen.y))].push_back(g);
    for (auto& [top, line] : lines)
        std::sort(line.begin(), line.end(), [](const DrawnGlyph& a, const DrawnGlyph& b) { return a.min.x < b.min.x; });
    return lines;
}

/// A line's characters as text, a space where the gap between two is a space's or wider; one cut across as "|".
std::string line_text(const std::vector<DrawnGlyph>& line) {
    std::string out;
    const float space = ImGui::CalcTextSize(" ").x;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && line[i].min.x - line[i - 1].max.x >= space) out += ' ';
        char buf[5] = {};
        ImTextCharToUtf8(buf, line[i].codepoint);
        out += line[i].whole_across() ? buf : "|";
    }
    return out;
}

/// The windows a panel is drawn in: `root` and the child windows inside it drawn in the last frame (no popups,
/// no tooltips).
std::vector<const ImGuiWindow*> panel_windows(const ImGuiWindow& root) {
    std::vector<const ImGuiWindow*> out{&root};
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (!w->Active || w == &root || (w->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)) != 0) continue;
        for (const ImGuiWindow* p = w->ParentWindow; p != nullptr; p = p->ParentWindow)
            if (p == &root) {
                out.push_back(w);
                break;
            }
    }
    return out;
}

/// Whether an item lies in a window inside the panel that scrolls sideways (a wide table's): its scroll bar brings
/// what lies past the panel's edge into view.
bool in_sideways_scroller(const UiRect& item, const ImGuiWindow& root) {
    const float middle = item.y + item.height * 0.5f;
    for (const ImGuiWindow* w : panel_windows(root))
        if (w != &root && w->ScrollbarX && middle >= w->Pos.y && middle <= w->Pos.y + w->Size.y && item.x >= w->Pos.x)
            return true;
    return false;
}

std::string short_name(const ImGuiWindow& w) {
    const std::string_view name(w.Name);
    return std::string(name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1));
}

/// Canvases the user pans and zooms over: what lies past their edges is panned to, not cut.
constexpr std::string_view kPannedCanvases[] = {"##QuorBpCanvas"};

bool panned_canvas(const ImGuiWindow& w) {
    const std::string_view name(w.Name);
    return std::any_of(std::begin(kPannedCanvases), std::end(kPannedCanvases),
                       [&](std::string_view canvas) { return name.find(canvas) != std::string_view::npos; });
}

/// What of a panel lies past the left or right edge of the content region of the window it is in, one line each:
/// the right end of what each window laid out (every item and line of text, seen or scrolled away; a table counts
/// as wide as itself), the right end of each table column's content, and each drawn line of text with a
/// character outside the region. A window that scrolls sideways is left out (its content may be wider), and so
/// is a panned canvas.
/// The bars of tabs drawn in the last frame: a bar scrolls its own tabs (its list button reaches the ones out of view),
/// so the labels it shows cut at its ends are its scrolling, not a panel that does not fit.
std::vector<ImRect> tab_bar_rects() {
    std::vector<ImRect> out;
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = 0; i < g.TabBars.GetMapSize(); ++i)
        if (const ImGuiTabBar* bar = g.TabBars.TryGetMapData(i); bar != nullptr && bar->CurrFrameVisible == g.FrameCount)
            out.push_back(bar->BarRect);
    return out;
}

/// Whether a line of text lies in one of `bars` (its tabs scrolled out of view lie on either side of it).
bool in_tab_bar(const std::vector<DrawnGlyph>& line, const std::vector<ImRect>& bars) {
    const float middle = (line.front().min.y + line.front().max.y) * 0.5f;
    return std::any_of(bars.begin(), bars.end(), [&](const ImRect& r) { return middle >= r.Min.y && middle <= r.Max.y; });
}

std::set<std::string> past_the_edge(const ImGuiWindow& root, const GlyphIndex& index) {
    std::set<std::string> out;
    const std::vector<const ImGuiWindow*> windows = panel_windows(root);
    const std::vector<ImRect> bars = tab_bar_rects();
    for (const ImGuiWindow* w : windows) {
        if (w->ScrollbarX || panned_canvas(*w)) continue;
        const float left = w->ContentRegionRect.Min.x - 0.5f, right = w->ContentRegionRect.Max.x + 0.5f;
        if (w->DC.CursorMaxPos.x > right) {
            std::ostringstream line;
            line << short_name(*w) << ": laid out to " << w->DC.CursorMaxPos.x << ", the edge at " << right - 0.5f;
            out.insert(line.str());
        }
        // A character's place is its pen's on the left (a letter's picture may start a little before it) and the
        // end of its picture on the right.
        for (const auto& [top, glyphs] : text_lines(drawn_glyphs(*w->DrawList, index))) {
            if (in_tab_bar(glyphs, bars)) continue;
            float lo = glyphs.front().pen.x, hi = glyphs.front().max.x;
            for (const DrawnGlyph& g : glyphs) {
                lo = std::min(lo, std::max(g.pen.x, g.min.x));
                hi = std::max(hi, g.max.x);
            }
            if (lo >= left && hi <= right) continue;
            const std::string text = line_text(glyphs);
            std::ostringstream line;
            line << short_name(*w) << ": \"" << text << "\" drawn from " << lo << " to " << hi << ", the region "
                 << left + 0.5f << " to " << right - 0.5f;
            out.insert(line.str());
        }
    }
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = 0; i < g.Tables.GetMapSize(); ++i) {
        const ImGuiTable* t = g.Tables.TryGetMapData(i);
        // A table that scrolls keeps its columns in a child window of its own.
        if (t == nullptr || t->LastFrameActive != g.FrameCount ||
            std::find(windows.begin(), windows.end(), t->InnerWindow) == windows.end() || t->InnerWindow->ScrollbarX)
            continue;
        const float right = t->InnerWindow->ContentRegionRect.Max.x + 0.5f;
        for (int c = 0; c < t->ColumnsCount; ++c) {
            const ImGuiTableColumn& col = t->Columns[c];
            const float end = std::max(col.ContentMaxXFrozen, col.ContentMaxXUnfrozen);
            if (!col.IsEnabled || end <= right) continue;
            std::ostringstream line;
            line << short_name(*t->InnerWindow) << ": column " << c << " of a table laid out to " << end
                 << ", the edge at " << right - 0.5f;
            out.insert(line.str());
        }
    }
    return out;
}

/// The edges of the columns of the tables drawn in the last frame, where they clip their cells.
std::vector<float> table_column_edges() {
    std::vector<float> edges;
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = 0; i < g.Tables.GetMapSize(); ++i) {
        const ImGuiTable* t = g.Tables.TryGetMapData(i);
        if (t == nullptr || t->LastFrameActive != g.FrameCount) continue;
        for (int c = 0; c < t->ColumnsCount; ++c) {
            edges.push_back(t->Columns[c].ClipRect.Min.x);
            edges.push_back(t->Columns[c].ClipRect.Max.x);
        }
    }
    return edges;
}

/// The drawn lines of text of a panel with a character cut across by a clip rectangle (a frame or the window): a
/// value or a label that does not fit where it is shown. A cell cut at its table column's edge is the table's own
/// clipping and left to it. (A character a clip drops whole is not drawn at all and not seen here; the one it cuts
/// through, the usual case, is.)
std::set<std::string> cut_text(const ImGuiWindow& root, const GlyphIndex& index) {
    std::set<std::string> out;
    const std::vector<float> columns = table_column_edges();
    const std::vector<ImRect> bars = tab_bar_rects();
    const auto on_column_edge = [&columns](float x) {
        return std::any_of(columns.begin(), columns.end(), [x](float edge) { return std::fabs(edge - x) <= 0.5f; });
    };
    const auto cut_by_frame = [&](const DrawnGlyph& g) {
        return (g.cut_left && !on_column_edge(g.min.x)) || (g.cut_right && !on_column_edge(g.max.x));
    };
    for (const ImGuiWindow* w : panel_windows(root)) {
        for (const auto& [top, glyphs] : text_lines(drawn_glyphs(*w->DrawList, index))) {
            if (in_tab_bar(glyphs, bars) || std::none_of(glyphs.begin(), glyphs.end(), cut_by_frame)) continue;
            out.insert(short_name(*w) + ": \"" + line_text(glyphs) + "\" is cut where | stands");
        }
    }
    return out;
}

std::string joined(const std::set<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

class NarrowPanels : public HeadlessUiTest {
protected:
    NarrowPanels() : HeadlessUiTest(ImVec2(1000.0f, 4200.0f)) {}  // tall: every inspector section on screen

    void SetUp() override {
        if (!std::filesystem::is_regular_file(kStudioFont)) GTEST_SKIP() << "needs the studio's font";
        HeadlessUiTest::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->Clear();
        setup_studio_fonts_and_style(1.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        glyphs_ = std::make_unique<GlyphIndex>();
        state_ = english_state_with_empty_scene();
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    /// Draws `window` (as `find` gives it after each frame) scrolled from its top to its end a page at a time;
    /// `look` sees each page drawn. Only what is on the page is drawn, so each line of text is looked at once.
    template <class Find, class Look>
    void page_through(Find find, Look look) {
        ImGuiWindow* w = find();
        ASSERT_NE(w, nullptr);
        ImGui::SetScrollY(w, 0.0f);
        frame();
        frame();
        for (int page = 0; page < 60; ++page) {
            w = find();
            ASSERT_NE(w, nullptr);
            look(*w);
            if (w->Scroll.y >= w->ScrollMax.y) break;
            ImGui::SetScrollY(w, w->Scroll.y + std::max(w->InnerRect.GetHeight() - 2.0f * ImGui::GetTextLineHeight(), 20.0f));
            frame();
            frame();
        }
        ImGui::SetScrollY(find(), 0.0f);
        frame();
    }

    /// Pages through the window `find` gives: no line, widget or picture runs past its edges and no text is cut
    /// inside its frame (the failures name `where`).
    template <class Find>
    void expect_fits_when_paged(Find find, const std::string& where) {
        std::set<std::string> past, cut;
        page_through(find, [&](const ImGuiWindow& w) {
            past.merge(past_the_edge(w, *glyphs_));
            cut.merge(cut_text(w, *glyphs_));
        });
        EXPECT_TRUE(past.empty()) << where << ":" << joined(past);
        EXPECT_TRUE(cut.empty()) << where << ":" << joined(cut);
    }

    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    std::unique_ptr<GlyphIndex> glyphs_;
};

class NarrowInspector : public NarrowPanels {
protected:
    void draw() override {
        inspector_items().clear();
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(kNarrowest, height_));
        ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_inspector_panel_body(*state_, shell_);
        ImGui::End();
        expect_ui_stacks_balanced();
    }

    /// Every part at once on one new selected entity (an imported rig, a spot light, a following camera).
    std::uint64_t select_entity_with_every_part() {
        const std::string rig = state_->services.assets.insert(make_humanoid_demo());
        const std::uint64_t id = state_->document.scene.spawn("Everything", Transform64{});
        Entity& e = *state_->document.scene.get(id);
        e.mesh = MeshRef{MeshKind::Imported, rig};
        e.physics = PhysicsBodyComponent{};
        e.animation = AnimationPlayerComponent{};
        e.animator = AnimatorStateMachineComponent{};
        e.behavior = BehaviorComponent{};
        e.point_light = PointLightComponent{};
        e.point_light->is_spot = true;
        e.trigger_volume = TriggerVolumeComponent{};
        e.destructible = DestructibleComponent{};
        e.pickup = PickupComponent{};
        e.ai_brain = AiBrainComponent{};
        e.joint = PhysicsJointComponent{};
        e.camera = CameraComponent{};
        e.camera->follow_player = true;
        e.audio_emitter = AudioEmitterComponent{};
        e.particle_emitter = ParticleEmitterComponent{};
        state_->select_single(id);
        return id;
    }
    /// Opens the sections that start closed by clicking their headers (in a window tall enough to show them all).
    void open_closed_sections() {
        frame();
        frame();
        for (std::size_t i = 0; i < inspector_section_headers().size(); ++i) {
            if (inspector_section_headers()[i].open != SectionOpen::No) continue;
            const std::string title = inspector_section_title(i, Language::English);
            const std::string label = title.substr(0, title.find("##"));
            if (!inspector_items().has(label)) continue;
            click(centre_of(inspector_items().rect(label)));
        }
    }

    float height_ = 4150.0f;
};

// With one entity holding every part and every section open, and with an entity holding none (the add buttons),
// in a window as tall as the studio's (so it scrolls, its scroll bar taking room): each recorded item of the
// inspector lies inside its content region at 250 px, nothing laid out or drawn runs past the region's edges, and
// no character is cut across by its frame (a number field too narrow for its value cuts it).
TEST_F(NarrowInspector, EveryItemLiesInsideTheWindowAt250Px) {
    const std::uint64_t bare = state_->document.scene.spawn("Bare", Transform64{});
    const std::uint64_t every = select_entity_with_every_part();
    open_closed_sections();
    height_ = 880.0f;
    std::size_t checked = 0, pages = 0;
    for (const std::uint64_t id : {every, bare}) {
        state_->select_single(id);
        for (const bool turkish : {false, true}) {
            state_->language = language_of(turkish);
            frame();
            frame();
            const ImGuiWindow* window = ImGui::FindWindowByName("Inspector");
            ASSERT_NE(window, nullptr);
            const Span span = content_span(*window);
            // Section headers span the window's whole width and shorten their own titles.
            std::map<std::string, UiRect> items;
            for (const auto& [label, r] : inspector_items().all())
                if (r.x + 0.5f >= span.left) items.emplace(label, r);
            const std::string where = std::string(id == bare ? "bare " : "every part ") + (turkish ? "tr" : "en");
            expect_inside(items, span, where);
            checked += items.size();
            std::set<std::string> past, cut;
            page_through([] { return ImGui::FindWindowByName("Inspector"); }, [&](const ImGuiWindow& w) {
                past.merge(past_the_edge(w, *glyphs_));
                cut.merge(cut_text(w, *glyphs_));
                ++pages;
            });
            EXPECT_TRUE(past.empty()) << where << ":" << joined(past);
            EXPECT_TRUE(cut.empty()) << where << ":" << joined(cut);
        }
    }
    EXPECT_GT(checked, 150u);
    EXPECT_GT(pages, 8u);  // the part sections take several pages
}

class NarrowDock : public NarrowPanels {
protected:
    void SetUp() override {
        NarrowPanels::SetUp();
        if (IsSkipped()) return;
        tools_dock_state().view = ToolDockView{};
        tools_dock_state().last_export = ExportResults{};
        state_->dock.workspace_mode = 2;  // every tab
        state_->plugins.manager.set_enabled(kGameManagerPluginId, true);
    }
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(kNarrowest, 700));
        if (ImGui::Begin("Studio Tools", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
            ToolsDockContext ctx{state_.get(), &shell_, nullptr, &link_, &stats_, {}, ""};
            draw_bottom_tools_panel(ctx);
        }
        ImGui::End();
        expect_ui_stacks_balanced();
    }

    void check_every_tab();

    RenderFrameStats stats_;
    RenderSettings settings_;
    RendererLink link_{nullptr, &settings_, nullptr};
};

/// The open tab's body: the child window below the dock's tab bar.
ImGuiWindow* open_tab_body() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (ImGuiWindow* w : g.Windows)
        if (w->Active && std::string_view(w->Name).rfind("Studio Tools/", 0) == 0 &&
            std::string_view(w->Name).find("##ToolTabBody") != std::string_view::npos)
            return w;
    return nullptr;
}

/// Opens each tab of the dock in turn at 250 px in both languages: its recorded items (buttons, fields, pictures)
/// lie inside the tab's body, and nothing it lays out or draws runs past the body's edges (no line of text, no
/// widget, no picture, no table column's content) nor is any text cut across inside its frame. Tables clip their
/// own columns: text cut at a column's edge inside the region is the table's to show. The Game Manager shows its first
/// cockpit page, laid out by the one page drawer.
void NarrowDock::check_every_tab() {
    frame();
    frame();
    const ImGuiWindow* dock = ImGui::FindWindowByName("Studio Tools");
    ASSERT_NE(dock, nullptr);
    const ImGuiTabBar* bar = ImGui::GetCurrentContext()->TabBars.GetByKey(ImHashStr("##ToolTabs", 0, dock->ID));
    ASSERT_NE(bar, nullptr);
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : bar->Tabs) tabs.push_back(t.ID);
    ASSERT_EQ(tabs.size(), kToolTabCount);  // "All Tools" with the football plugin shows every tab
    std::size_t checked = 0, looked = 0;
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const ImGuiID tab : tabs) {
            ImGui::GetCurrentContext()->TabBars.GetByKey(ImHashStr("##ToolTabs", 0, dock->ID))->NextSelectedTabId = tab;
            for (int i = 0; i < 3; ++i) frame();
            const ImGuiWindow* body = open_tab_body();
            ASSERT_NE(body, nullptr);
            const std::string open(tool_tab_row(tools_dock_state().open_tab).english);
            const std::string where = open + (turkish ? " tr" : " en");
            std::map<std::string, UiRect> items;
            for (const auto& [label, r] : tools_dock_items().all()) {
                bool tab_label = false;
                for (const ToolTabRow& row : tool_tab_rows()) tab_label = tab_label || label == row.english;
                if (!tab_label && !in_sideways_scroller(r, *body)) items.emplace(label, r);
            }
            expect_inside(items, content_span(*body), where);
            checked += items.size();
            expect_fits_when_paged(open_tab_body, where);
            ++looked;
        }
    }
    EXPECT_GT(checked, 200u);
    EXPECT_EQ(looked, 2 * kToolTabCount);
}

// Over an empty scene with nothing going on.
TEST_F(NarrowDock, EveryTabsItemsLieInsideTheDockAt250Px) { check_every_tab(); }

// Each view of the built-in assets in the 250-px dock, in both languages: the meshes', textures' and sounds' cards
// and the empty prefab library, which shows only its hint. No line runs past the edge and none is cut.
TEST_F(NarrowDock, EveryBuiltInAssetViewFitsAt250Px) {
    shell_.projects.workspace.browser_shows_project_files = false;
    state_->dock.requested_tool_tab = "content_browser";
    frame();
    frame();
    ASSERT_EQ(tools_dock_state().open_tab, ToolTab::ContentBrowser);
    ASSERT_TRUE(state_->document.prefabs.empty());
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const char* view : {"3D Meshes", "QuorTex PBR (7)", "QuorSFX Audio (10)", "Prefabs"}) {
            frame();
            ASSERT_TRUE(tools_dock_items().has(view)) << view;
            click(centre_of(tools_dock_items().rect(view)));
            for (int i = 0; i < 3; ++i) frame();
            const std::string where = std::string(view) + (turkish ? " tr" : " en");
            expect_fits_when_paged(open_tab_body, where);
        }
    }
}

// Every lab whose page is built as data, in the game manager of the 250-px dock in both languages: no line, widget or
// drawing of its page runs past the edge, none is cut inside its frame, and its recorded items lie inside the dock.
TEST_F(NarrowDock, EveryLabPageFitsAt250Px) {
    std::vector<std::pair<int, std::string>> labs;
    for_each_lab([&]<class Lab>() {
        if constexpr (requires(Lab& m, LabPageContext& c, lab::LabPage& p) { m.page(c, p); })
            labs.emplace_back(Lab::place.position, std::string(Lab::place.en));
    });
    ASSERT_FALSE(labs.empty());
    state_->dock.requested_tool_tab = "jov_game_manager";
    frame();
    frame();
    ASSERT_EQ(tools_dock_state().open_tab, ToolTab::JovGameManager);
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const auto& [position, name] : labs) {
            state_->plugins.requested_game_manager_subtab = position - 1;
            for (int i = 0; i < 3; ++i) frame();
            ASSERT_EQ(state_->plugins.requested_game_manager_subtab, -1) << name;
            const std::string where = name + (turkish ? " tr" : " en");
            const ImGuiWindow* body = open_tab_body();
            ASSERT_NE(body, nullptr);
            std::map<std::string, UiRect> items;
            for (const auto& [label, r] : tools_dock_items().all()) {
                bool tab_label = false;  // the dock's own tabs scroll in its bar
                for (const ToolTabRow& row : tool_tab_rows()) tab_label = tab_label || label == row.english;
                if (!tab_label && !in_sideways_scroller(r, *body)) items.emplace(label, r);
            }
            expect_inside(items, content_span(*body), where);
            expect_fits_when_paged(open_tab_body, where);
        }
    }
}

// Over the stadium with every tab busy: an entity selected, save slots, a time trial, waves and a
// shoot-out running, the scene audited, a HUD with a widget selected, a visual script with a node selected, the
// lab's match played and its decision explained, a supply crate in the inventory, the game plugin shown, the
// built-in assets browsed, a frame measured in every phase.
TEST_F(NarrowDock, EveryTabFitsAt250PxWithTheStadiumAndEveryPanelBusy) {
    state_->load_template(ProjectTemplate::FootballStadium, &link_);
    ASSERT_FALSE(state_->document.scene.entities.empty());
    state_->select_single(state_->document.scene.entities.front().id);
    ASSERT_TRUE(state_->quick_save_slot("alpha"));
    ASSERT_TRUE(state_->quick_save_slot("a rather long save slot name"));
    state_->spawn_time_trial_course();
    state_->gameplay.waves.start(DVec3{}, 28.0f);
    state_->features.shootout.active = true;
    state_->run_scene_health_audit();
    state_->document.scene.hud_canvas = HudCanvasLayout::action_rpg_hud();
    ASSERT_FALSE(state_->document.scene.hud_canvas.widgets.empty());
    state_->viewport.hud_selected_widget = state_->document.scene.hud_canvas.widgets.front().id;
    load_blueprint_sample(*state_, blueprint_view_state(), BlueprintSample::ScoreIfElse);
    ASSERT_FALSE(state_->gameplay.blueprint.nodes.empty());
    blueprint_view_state().selected_node = state_->gameplay.blueprint.nodes.front().id;
    run_lab_tab_match(state_->features, state_->services);
    inspect_lab_carrier_decision(state_->features, state_->services);
    grant_supply_crate(state_->services, state_->gameplay, state_->language);
    plugins_tab_state().selected_id = std::string(kGameManagerPluginId);
    shell_.projects.workspace.browser_shows_project_files = false;  // the built-in assets' cards
    // A frame that spent a millisecond in each phase: every row of the console's phase table.
    FramePhaseProfile& phases = studio_frame_phases();
    const FramePhaseProfile::Clock::time_point start{};
    phases.begin_frame(start);
    for (const FramePhaseRow& row : frame_phase_rows())
        phases.lap(row.phase, start + std::chrono::milliseconds(1 + static_cast<int>(row.phase)));
    phases.end_frame(FramePhase::Present, start + std::chrono::milliseconds(20));
    check_every_tab();
    blueprint_view_state().selected_node = 0;
}

// A picture drawn through the scaling sink lands scaled about its top-left corner: points, radii and corner
// roundings scale, line widths and text sizes stay, clips follow the points, and texts measure in the picture's own
// units so that the picture's centring still centres them on screen.
TEST(ScaledPicture, ScalesAboutItsCornerAndKeepsLineWidthsAndTextSizes) {
    RecordingDrawSink out(7.0f, 13.0f);
    ScaledDrawSink sink(out, Vec2{100.0f, 50.0f}, 0.5f);
    const Rgba8 c{1, 2, 3, 255};
    sink.rect_filled(Vec2{100.0f, 50.0f}, Vec2{380.0f, 220.0f}, c, 6.0f);
    sink.circle_filled(Vec2{240.0f, 135.0f}, 4.0f, c, 0);
    sink.line(Vec2{120.0f, 60.0f}, Vec2{140.0f, 80.0f}, c, 1.0f);
    sink.push_clip(Vec2{100.0f, 50.0f}, Vec2{200.0f, 150.0f});
    sink.text(Vec2{200.0f, 100.0f}, c, "hi");
    sink.pop_clip();
    EXPECT_EQ(sink.text_size("hi").x, 28.0f);  // 14 px on screen are 28 of the picture's
    EXPECT_EQ(sink.line_height(), 26.0f);
    const std::vector<DrawCommand>& drawn = out.commands();
    ASSERT_EQ(drawn.size(), 6u);
    const auto at = [](const DrawCommand& cmd, std::size_t i, float x, float y) {
        EXPECT_EQ(cmd.points[i].x, x);
        EXPECT_EQ(cmd.points[i].y, y);
    };
    at(drawn[0], 0, 100.0f, 50.0f);  // the corner stays
    at(drawn[0], 1, 240.0f, 135.0f);
    EXPECT_EQ(drawn[0].rounding, 3.0f);
    at(drawn[1], 0, 170.0f, 92.5f);
    EXPECT_EQ(drawn[1].radius, 2.0f);
    at(drawn[2], 0, 110.0f, 55.0f);
    at(drawn[2], 1, 120.0f, 65.0f);
    EXPECT_EQ(drawn[2].thickness, 1.0f);
    EXPECT_EQ(drawn[3].op, DrawOp::PushClip);
    at(drawn[3], 1, 150.0f, 100.0f);
    EXPECT_EQ(drawn[4].text, "hi");
    at(drawn[4], 0, 150.0f, 75.0f);
    EXPECT_EQ(drawn[5].op, DrawOp::PopClip);
}

}  // namespace
}  // namespace quor::editor
