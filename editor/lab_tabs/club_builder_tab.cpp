/*
 * Builds the club builder page from the director's current state and carries out its button
 * presses. Each page build wraps the shared director and the workspace record in a ClubBuilderLab,
 * then fills the identity, store and market sections and adds callbacks that later call the free
 * functions here. Text and colour edits change only the director; the identity, claim, draft,
 * reset, sync and screen steps also copy it into the record with capture_club_builder_record. The
 * copy has to come before a payload or route is made, because both are read from the record. Those
 * steps report through the tab's status, which the next page build shows.
 */
#include "editor/lab_tabs/club_builder_tab.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "jov/lab/lab_squads.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/workspace/studio_club_snapshots.h"
#include "jov/workspace_groups/club_builder_route.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

using ClubBuilderDirector = jov::ClubBuilderDirector;
// The same rows feed the sync payload and the form behind the screen route, so a change to the
// table reaches both.
constexpr const auto& kClubBuilderFields = jov::kClubBuilderRecordFields;

// The tab keeps the chosen role as an index into this array, and the text itself goes to
// filtered_market. Reordering the entries therefore changes what a stored index means: 2 is "DEF"
// now.
constexpr std::string_view kClubBuilderRoles[] = {"ALL", "GK", "DEF", "MID", "FWD"};

/// The green a colour editor shows for a text that is not a colour.
constexpr std::uint32_t kFallbackGreen = 0x16A34A;
/// The starting budget a reset installs.
constexpr int kResetBudget = 120000;

/// One screen button: its label and the screen it sets.
struct ScreenButton {
    LabText label;
    // Written to the record's target_screen and sent as "targetScreen", so this is a key for the
    // web game and not display text.
    std::string_view screen;
};
constexpr ScreenButton kClubBuilderScreens[] = {
    {{"Builder (#career-builder)", "Kurucu (#career-builder)"}, "builder"},
    {{"Store (#career-store)", "Mağaza (#career-store)"}, "store"},
    {{"Settings (#career-settings)", "Ayarlar (#career-settings)"}, "settings"},
};

// Texts with % marks are used as format strings. Both languages must keep the same placeholders in
// the same order, since one argument list serves both, and they must stay zero-terminated because
// they are passed on through data().
constexpr struct {
    LabText title{"Club Builder, 3rd-Kit Clash Guard, Starter Squad Draft Market & Credit Store",
                  "Kulüp Kurucu, 3. Forma Çakışma Koruması, Taslak Kadro Pazarı & Kredi Mağazası"};
    LabText source{"1:1 QuorJOV builderPolicy + settingsPolicy + storeScreen · Apply live to 3D Stadium kits in one click.",
                   "1:1 QuorJOV builderPolicy + settingsPolicy + storeScreen · Tek tıkla 3B Stadyum formalarına uygula."};
    LabText identity{"1) Club Identity & Kit Clash Guard", "1) Kulüp Kimliği & Forma Çakışma Koruması"};
    LabText name{"Club Name", "Kulüp Adı"};
    LabText code{"Code", "Kod"};
    LabText colours[3]{{"Home Shirt", "Ev Forma"}, {"Home Shorts", "Ev Şort"}, {"Away Shirt", "Dep Forma"}};
    LabText clash{"⚠ Clash: Non-white Home Shirt & Shorts cannot share the same hex!",
                  "⚠ Çakışma: Beyaz hariç Ev Forma & Şort aynı renk olamaz!"};
    // The first %s takes the readable text colour for the home shirt, the second the third shirt's
    // colour.
    LabText contrast{"✓ Kit contrast valid · Text: %s · Auto 3rd Kit: %s",
                     "✓ Forma kontrastı geçerli · Yazı: %s · Oto 3. Forma: %s"};
    LabText apply{"Apply Club Identity to 3D Squad", "3B Stadyum Kadrosuna Giy"};
    LabText applied{"Applied club identity in 3D: ", "Kulüp kimliği 3B sahaya uygulandı: "};
    LabText store{"2) Credit Store (Approved Credits: +%d · Orders: %d)",
                  "2) Kredi Mağazası (Onaylı Kredi: +%d · Sipariş: %d)"};
    // One layout for both languages; only the pack name put into %s differs.
    const char* pack_line = "%s — %d (+%d bonus) · %d TL";
    LabText claim{"Claim", "Yükle"};
    LabText claimed{"Claimed credit package: +", "Kredi paketi bütçeye eklendi: +"};
    LabText market{"3) Starter Squad Draft Market (%zu/%zu · Avg OVR %.1f)",
                   "3) Taslak Kadro Pazarı (%zu/%zu · Ort OVR %.1f)"};
    LabText budget{"Available: %d € · Committed: %d € · Starting: %d €",
                   "Kalan Bütçe: %d € · Harcanan: %d € · Başlangıç: %d €"};
    LabText role{"Role", "Mevki"};
    LabText sort{"Sort", "Sırala"};
    // The order is tied to BuilderMarketSort: market_sort turns index 0, 1 or 2 into the enum
    // value, and the same number picks the label.
    LabText sorts[3]{{"OVR (High)", "OVR (Yüksek)"}, {"Price (Low)", "Fiyat (Ucuz)"}, {"Age (Young)", "Yaş (Genç)"}};
    LabText reset{"Reset Draft", "Taslağı Sıfırla"};
    LabText reset_done{"Starter draft & budget reset.", "Taslak kadro ve başlangıç bütçesi sıfırlandı."};
    LabText player{"Player", "Oyuncu"};
    LabText price{"Price", "Fiyat"};
    LabText draft{"Draft", "Seç"};
    LabText drafted{"Drafted: ", "Kadroya alındı: "};
    LabText refused{"Insufficient budget or 32-player squad cap!", "Yetersiz bütçe veya 32 kişi kadro sınırı!"};
    LabText synced{"Synced Club Builder & Store state to live game.",
                   "Kulüp Kurucu & Mağaza durumu canlı oyuna eşitlendi."};
    LabText sync_failed{"Workspace sync failed.", "Çalışma alanı eşitlemesi başarısız."};
    LabText opened{"Opened live route: ", "Canlı rota açıldı: "};
} kClubBuilderText;

constexpr LabColour kClubBuilderTitleColour{0.25f, 0.90f, 0.72f, 1.0f};
constexpr LabColour kIdentityColour{0.35f, 0.85f, 1.0f, 1.0f};
constexpr LabColour kClubBuilderClashColour{1.0f, 0.42f, 0.35f, 1.0f};
constexpr LabColour kContrastColour{0.40f, 0.94f, 0.65f, 1.0f};
constexpr LabColour kStoreColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kMarketColour{0.38f, 0.92f, 0.68f, 1.0f};

/// A market column: its header, a fixed width or (width 0) a stretch weight.
struct MarketColumn {
    LabText header;
    float width = 0.0f;
    float weight = 0.0f;
};
// Must match the rows built in market_section: four text cells (player with age, role, overall,
// price) and then the draft button, which is why the last header is empty. Only the player column
// stretches; the others are fixed.
constexpr MarketColumn kMarketColumns[] = {
    {{"Player", "Oyuncu"}, 0.0f, 1.0f}, {{"Role", "Mevki"}, 42.0f}, {{"OVR", ""}, 34.0f},
    {{"Price", "Fiyat"}, 62.0f},        {{"", ""}, 54.0f},
};
constexpr float kMarketHeight = 155.0f;
/// Bytes of the name and code fields, the terminating zero included.
constexpr std::size_t kNameBytes = 64;
// Eight bytes leave seven for text. The limit counts bytes and not letters, so in UTF-8 a letter
// such as "Ş" uses two of them.
constexpr std::size_t kCodeBytes = 8;

// The index comes from the tab's state, so it is clamped before the cast: -1 gives sort 0 and 7
// gives sort 2. A fourth sort needs the upper bound, the labels and the array sizes changed
// together.
jov::BuilderMarketSort market_sort(std::int32_t index) {
    return static_cast<jov::BuilderMarketSort>(std::clamp(index, 0, 2));
}

// An index outside the list falls to the nearest end: -3 gives "ALL", 9 gives "FWD". The returned
// view points at the constant table, so it stays valid.
std::string_view role_filter(std::int32_t index) {
    return kClubBuilderRoles[static_cast<std::size_t>(
        std::clamp<std::int32_t>(index, 0, std::size(kClubBuilderRoles) - 1))];
}

Vec3 vec_of(const std::array<float, 3>& rgb) { return Vec3{rgb[0], rgb[1], rgb[2]}; }

}  // namespace

std::span<const std::string_view> club_builder_roles() { return kClubBuilderRoles; }

std::array<std::string, 3> club_builder_sort_labels(Language lang) {
    return {std::string(pick(kClubBuilderText.sorts[0], lang)), std::string(pick(kClubBuilderText.sorts[1], lang)),
            std::string(pick(kClubBuilderText.sorts[2], lang))};
}

std::string club_builder_payload(const jov::ClubBuilderRecord& record) {
    return lab::rows_payload(kClubBuilderFields, record);
}

// The text is parsed to a packed colour first, with the green as the fallback, so the editor has
// channels to show even while the stored text is not a colour. The stored text itself is not
// changed.
std::array<float, 3> builder_colour_channels(std::string_view hex) {
    const KitRgb01 rgb = kit_hex_to_rgb01(jov::parse_hex_color_to_int(hex, kFallbackGreen));
    return {rgb.r, rgb.g, rgb.b};
}

// Uses the override snapshot's own conversion, so picked colours have the form that the override's
// colour fields use. For example {1, 0.2, 0} becomes 255, 51, 0, which is "#ff3300".
std::string builder_colour_hex(const std::array<float, 3>& rgb) { return jov::ClubOverrideSnapshot::rgb01_to_hex(rgb); }

// An empty text returns false and leaves the former value, so clearing the field does not wipe the
// club's name or code. The field is the director's own string; the record is not touched here.
bool edit_club_builder_text(std::string& field, const std::string& typed) {
    if (typed.empty()) return false;
    field = typed;
    return true;
}

void edit_club_builder_colour(const ClubBuilderLab& lab, std::size_t editor, const std::array<float, 3>& rgb) {
    jov::ClubIdentitySettings& id = lab.director.identity;
    // The order must match the colours array in identity_section and the labels in
    // kClubBuilderText.colours, because the editor's index is all that links them.
    std::string* fields[] = {&id.home_shirt_hex, &id.home_shorts_hex, &id.away_shirt_hex};
    // An index of 3 or more is ignored, with neither a colour stored nor the third kit worked out
    // again.
    if (editor >= std::size(fields)) return;
    *fields[editor] = builder_colour_hex(rgb);
    // Runs after the new colour is stored so that the third kit is derived from the current
    // colours. The clash line, the accent colour and the goalkeeper's kit all read its result.
    lab.director.regenerate_third_kit();
}

// The clash test comes first, so the contrast text appears only when shirt and shorts pass it. The
// line is worked out from the director at each call and nothing is cached.
lab::StatusLine club_builder_clash_line(const ClubBuilderDirector& director, Language lang) {
    const jov::ClubIdentitySettings& id = director.identity;
    if (jov::has_home_kit_color_clash(id.home_shirt_hex, id.home_shorts_hex))
        return {std::string(pick(kClubBuilderText.clash, lang)), kClubBuilderClashColour};
    return {lab::format_text(pick(kClubBuilderText.contrast, lang).data(),
                             jov::resolve_contrasting_kit_text_color(id.home_shirt_hex), id.third_shirt_hex.c_str()),
            kContrastColour};
}

// The result refers to the workspace's override and the home squad directly, and its match-up
// callback refers to the context. It must not outlive them, so it is built when the button is
// pressed and dropped afterwards.
ClubIdentityStage club_identity_stage(LabPageContext& ctx) {
    FootballFeatures& f = ctx.features;
    return ClubIdentityStage{ctx.workspace.club_override, f.lab_home_squad,
                             [&ctx, &f] {
                                 // The context's match-up callback may be unset; the identity is
                                 // then still written, but no match-up is run.
                                 if (ctx.club_matchup) ctx.club_matchup(f.lab_home_squad, f.lab_away_squad);
                             },
                             ctx.stage};
}

// Works in a fixed order: guard, override, home squad, match-up, live view, record copy, report.
// The guard returns before the first write, so a held press leaves the override, squad and record
// as they were.
bool apply_club_identity_3d(const ClubBuilderLab& lab, ClubBuilderTabState& tab, ClubIdentityStage& stage,
                            Language lang) {
    // Away from a football venue the match-up loads the stadium: unsaved work goes through the guard first.
    if (lab::stage_needs_template(stage.target.current_template) && stage.target.unsaved_work &&
        stage.target.unsaved_work()) {
        // The question is optional. Without a callback the step is still held, and the status line
        // alone tells the user.
        if (stage.target.ask_to_load) stage.target.ask_to_load(ProjectTemplate::FootballStadium);
        lab::set_status_in_both(tab.status, lab::StampPlace::Front, false, lab::kStageHeld, "", lang);
        return false;
    }
    const jov::ClubIdentitySettings& id = lab.director.identity;
    // The override has three colour slots, filled with home shirt, home shorts and third shirt.
    // The away shirt is not part of this step; it reaches the record through the copy below.
    jov::ClubOverrideSnapshot& o = stage.club_override;
    o.club_name = id.club_name;
    o.short_code = id.club_code;
    o.primary_hex = id.home_shirt_hex;
    o.secondary_hex = id.home_shorts_hex;
    o.accent_hex = id.third_shirt_hex;
    // This is a reference to the squad that the match-up uses, so the edits below change the
    // studio's home side itself and not a copy.
    jov::ClubSquad& home = stage.home_squad;
    home.name = id.club_name;
    home.short_code = id.club_code;
    home.kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(id.home_shirt_hex));
    // The goalkeeper wears the third kit's colour, which sets him apart from the outfield players
    // in the home shirt.
    home.gk_kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(id.third_shirt_hex));
    // Has to follow the squad edits: the match-up is given the home squad as it stands at this
    // moment, so an earlier call would dress the old name and colours.
    if (stage.matchup) stage.matchup();
    if (stage.target.live_view != nullptr) *stage.target.live_view = false;
    jov::capture_club_builder_record(lab.director, lab.record);
    // A club named "North" with shirt #ff3300 and third kit #ffffff is reported as "Applied club
    // identity in 3D: North (#ff3300 / 3rd #ffffff)". The "3rd" stays the same in both languages.
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kClubBuilderText.applied,
                            id.club_name + " (" + id.home_shirt_hex + " / 3rd " + id.third_shirt_hex + ")", lang);
    return true;
}

int claim_club_builder_pack(const ClubBuilderLab& lab, ClubBuilderTabState& tab, std::string_view pack_id,
                            Language lang) {
    const int added = lab.director.claim_credit_package(pack_id);
    // The copy runs whatever the claim returned, which also carries over name and colour edits
    // made since the last button press. Nothing is saved or queued by this step.
    jov::capture_club_builder_record(lab.director, lab.record);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, added > 0, kClubBuilderText.claimed,
                            std::to_string(added), lang);
    return added;
}

bool draft_club_builder_player(const ClubBuilderLab& lab, ClubBuilderTabState& tab, std::string_view player_id,
                               Language lang) {
    // Looked up before drafting and held by value, so the report has the name and price whatever
    // select_player changes in the director.
    const std::optional<jov::BuilderMarketPlayer> player = lab.director.find_player(player_id);
    const bool drafted = lab.director.select_player(player_id);
    jov::capture_club_builder_record(lab.director, lab.record);
    // Both are needed: the player is read only when the lookup found one. A price of 4500 is
    // reported as "(-4500€)" after the name. Each other outcome gives the refusal text.
    if (drafted && player)
        lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kClubBuilderText.drafted,
                                player->name + " (-" + std::to_string(player->price) + "€)", lang);
    else
        lab::set_status_in_both(tab.status, lab::StampPlace::Front, false, kClubBuilderText.refused, "", lang);
    return drafted;
}

void reset_club_builder_draft(const ClubBuilderLab& lab, ClubBuilderTabState& tab, Language lang) {
    lab.director.reset_default_draft(kResetBudget);
    // Copied after the reset, so the record takes the new starting budget and drafted count and
    // not those of the discarded draft.
    jov::capture_club_builder_record(lab.director, lab.record);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kClubBuilderText.reset_done, "", lang);
}

bool sync_club_builder(const ClubBuilderLab& lab, ClubBuilderTabState& tab, const lab::LabLiveLink& link,
                       Language lang) {
    // The copy and the payload are passed as callables because the payload reads the record: it
    // must be built after the copy has run, or the command would carry the previous state.
    const lab::LabSendOutcome outcome =
        lab::send_lab(link, "apply_club_builder",
                      [&lab] { jov::capture_club_builder_record(lab.director, lab.record); },
                      [&lab] { return club_builder_payload(lab.record); });
    const lab::LabStatus said = lab::sync_report(outcome, kClubBuilderText.synced, lang, kClubBuilderText.sync_failed);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, said.ok, said.text_en, said.text_tr, lang);
    // Tells whether the workspace was saved, not whether the live game took the command.
    return outcome.saved;
}

std::string open_club_builder_screen(const ClubBuilderLab& lab, ClubBuilderTabState& tab, const lab::LabLiveLink& link,
                                     std::string_view screen, Language lang) {
    const auto copy = [&] {
        jov::capture_club_builder_record(lab.director, lab.record);
        // The capture leaves the record's screen alone, so it is set here by hand. It must be set
        // before the route is built, since the route is formed from the record's rows.
        lab.record.target_screen = std::string(screen);
    };
    const std::string route = lab::open_lab_route(
        link, copy, [&] { return jov::build_club_builder_route(jov::group_form(kClubBuilderFields, lab.record)); });
    // Unlike the sync command, this payload holds just the screen. For the store button it is the
    // one entry "targetScreen" with the value "store".
    const lab::PayloadEntry entries[] = {{"targetScreen", std::string(screen)}};
    lab::queue_lab_command(link, "open_club_builder_screen", lab::build_payload(entries));
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kClubBuilderText.opened, route, lang);
    return route;
}

namespace {

// The parameter tr is the language to show, whichever it is, and not a Turkish flag. Callbacks
// capture the lab by value, but that is a pair of references, so the director, record and tab must
// outlive the page.
void identity_section(LabPageContext& ctx, const ClubBuilderLab& lab, ClubBuilderTabState& tab, lab::LabPage& page,
                      Language tr) {
    jov::ClubIdentitySettings& id = lab.director.identity;
    lab::PageItems& s = page.section(std::string(pick(kClubBuilderText.identity, tr)), kIdentityColour);
    // The fields show the director's texts; it takes a typed text unless it is empty.
    s.width(220.0f).text_input(std::string(pick(kClubBuilderText.name, tr)), "", id.club_name, kNameBytes,
                               [&id](std::string typed) { edit_club_builder_text(id.club_name, typed); });
    s.same_line().width(60.0f).text_input(std::string(pick(kClubBuilderText.code, tr)), "", id.club_code, kCodeBytes,
                                          [&id](std::string typed) { edit_club_builder_text(id.club_code, typed); });
    const std::string* colours[] = {&id.home_shirt_hex, &id.home_shorts_hex, &id.away_shirt_hex};
    // The index is captured by value in each callback, so every editor keeps its own number after
    // the loop has moved on.
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        if (i > 0) s.same_line();
        s.colour(std::string(pick(kClubBuilderText.colours[i], tr)), builder_colour_channels(*colours[i]),
                 [lab, i](std::array<float, 3> rgb) { edit_club_builder_colour(lab, i, rgb); });
    }
    // Computed while the page is built, so a colour picked on this page changes the line at the
    // next build.
    const lab::StatusLine clash = club_builder_clash_line(lab.director, tr);
    s.coloured(clash.text, clash.colour);
    // The stage is assembled inside the press and not with the page, so it takes the context's
    // stage target as it is at that moment.
    s.button(std::string(pick(kClubBuilderText.apply, tr)), [&ctx, lab, &tab, tr] {
        ClubIdentityStage stage = club_identity_stage(ctx);
        apply_club_identity_3d(lab, tab, stage, tr);
    });
}

void store_section(const ClubBuilderLab& lab, ClubBuilderTabState& tab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(lab::format_text(pick(kClubBuilderText.store, tr).data(),
                                                      lab.director.approved_credits, lab.director.credit_orders),
                                     kStoreColour);
    for (const jov::StoreCreditPackage& pack : jov::all_store_credit_packages()) {
        s.line("\xE2\x80\xA2 " + lab::format_text(kClubBuilderText.pack_line,
                                                  is_turkish(tr) ? pack.name_tr : pack.name_en, pack.credits,
                                                  pack.bonus_credits, pack.display_price));
        // All claim buttons show the same word, so the pack's id after "##" keeps their labels
        // distinct. The callback owns a string copy of the id and does not depend on the pack
        // object.
        s.same_line().small_button(
            std::string(pick(kClubBuilderText.claim, tr)) + "##" + pack.id,
            [lab, &tab, id = std::string(pack.id), tr] { claim_club_builder_pack(lab, tab, id, tr); });
    }
}

void market_section(const ClubBuilderLab& lab, ClubBuilderTabState& tab, lab::LabPage& page, Language tr) {
    const ClubBuilderDirector& d = lab.director;
    // The two %zu marks need size_t arguments, here the number of drafted players and the squad
    // cap; %.1f takes their average overall.
    lab::PageItems& s = page.section(lab::format_text(pick(kClubBuilderText.market, tr).data(), d.owned_ids.size(),
                                                      jov::kBuilderSquadCap, d.owned_avg_overall()),
                                     kMarketColour);
    s.line(lab::format_text(pick(kClubBuilderText.budget, tr).data(), d.available_budget(), d.committed_spend(),
                            d.starting_budget));

    // Clamped the same way as in role_filter, so the combo shows the role that the table is
    // filtered by. The tab's own value changes only when the user picks a row.
    const std::size_t role =
        static_cast<std::size_t>(std::clamp<std::int32_t>(tab.role, 0, std::size(kClubBuilderRoles) - 1));
    s.width(90.0f).combo(std::string(pick(kClubBuilderText.role, tr)), std::string(kClubBuilderRoles[role]),
                         std::vector<std::string>(kClubBuilderRoles, kClubBuilderRoles + std::size(kClubBuilderRoles)),
                         role, [&tab](std::size_t row) { tab.role = static_cast<std::int32_t>(row); });
    const std::array<std::string, 3> sort_labels = club_builder_sort_labels(tr);
    // The enum value doubles as the index into the labels. Going through market_sort keeps it
    // within 0..2 even if the tab holds another number.
    const std::size_t sort = static_cast<std::size_t>(market_sort(tab.sort));
    s.same_line().width(120.0f).combo(std::string(pick(kClubBuilderText.sort, tr)), sort_labels[sort],
                                      std::vector<std::string>(sort_labels.begin(), sort_labels.end()), sort,
                                      [&tab](std::size_t row) { tab.sort = static_cast<std::int32_t>(row); });
    s.same_line().small_button(std::string(pick(kClubBuilderText.reset, tr)),
                               [lab, &tab, tr] { reset_club_builder_draft(lab, tab, tr); });

    lab::PageTable market{"BuilderMarketTbl", {}, {}};
    for (const MarketColumn& c : kMarketColumns)
        market.columns.push_back({std::string(pick(c.header, tr)), c.width, c.weight});
    market.height = kMarketHeight;
    const std::string draft(pick(kClubBuilderText.draft, tr));
    // The market is filtered and sorted afresh at each build, so a new role or sort shows at the
    // next one. The callback copies the player's id because p is valid only inside the loop.
    for (const jov::BuilderMarketPlayer& p : d.filtered_market(role_filter(tab.role), market_sort(tab.sort))) {
        lab::PageTableRow row;
        // A player aged 21 with overall 74 and price 4500 gives the cells "Name (21)", the
        // position, "74" and "4500€", in the order of kMarketColumns.
        row.cells = {lab::format_text("%s (%d)", p.name.c_str(), p.age), p.position, std::to_string(p.overall),
                     std::to_string(p.price) + "€"};
        // The player's id after "##" tells apart draft buttons that all show the same word.
        row.button = draft + "##" + p.id;
        row.button_press = [lab, &tab, id = p.id, tr] { draft_club_builder_player(lab, tab, id, tr); };
        market.rows.push_back(std::move(row));
    }
    s.table(std::move(market));
}

}  // namespace

void labs::ClubBuilderModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    // Built anew at each call from the shared director and the workspace record. It owns neither,
    // so copying it into the callbacks is cheap and they act on the live objects.
    const ClubBuilderLab lab{shared_club_builder_director(ctx.shared), ctx.workspace.club_builder};
    page.header = {std::string(pick(kClubBuilderText.title, tr)), lab::LineStyle::Coloured, kClubBuilderTitleColour};
    // The reference points into the summary list and could dangle once the list grows, so the line
    // is filled before anything else is added.
    lab::PageLine& source = page.summary.emplace_back();
    source.text = pick(kClubBuilderText.source, tr);
    source.style = lab::LineStyle::Dim;
    // A copy of the status as it is now; a press on this page changes the tab's status, which is
    // shown at the next build.
    page.status = tab.status;
    // The section titles carry the numbers 1 to 3 in their texts, so the order of these three
    // calls must follow them.
    identity_section(ctx, lab, tab, page, tr);
    store_section(lab, tab, page, tr);
    market_section(lab, tab, page, tr);
    page.action(std::string(pick(lab::kSyncLabel, tr)),
                [&ctx, lab, this, tr] { sync_club_builder(lab, tab, ctx.link, tr); });
    // The screen is captured as a view into the constant button table, which lasts as long as the
    // program. Capturing this means the module must outlive the page's actions.
    for (const ScreenButton& b : kClubBuilderScreens)
        page.action(std::string(pick(b.label, tr)), [&ctx, lab, this, screen = b.screen, tr] {
            open_club_builder_screen(lab, tab, ctx.link, screen, tr);
        });
}

}  // namespace quor::editor
