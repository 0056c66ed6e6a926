/*
 * Builds a bilingual studio page over three shared objects held by reference: the story director
 * with its profile, the workspace snapshot and the character appearance. Building the page turns
 * them into labels, bars and callbacks, and the callbacks edit the snapshot directly or go through
 * the director. Story actions run in the director first and are then copied back into the
 * snapshot, while height, weight and the helper flags flow the other way, from the snapshot into
 * the profile. The weight is held to the range of its height before it is shown or applied. Two
 * page actions at the end hand the snapshot's values and route to the live link.
 */
#include "editor/lab_tabs/football_life_tab.h"

#include <algorithm>
#include <cmath>

#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/football_life_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "jov/rules/career/player_rpg.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/football_life_record.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

// The position in this table is the tone number that record_story_tone takes. The ids are stored
// in the director's records, so rewording a label is harmless but changing an id is not.
constexpr FootballLifeChoice kTones[] = {
    {"ambitious", {"Ambitious", "Hırslı"}},
    {"team_player", {"Team", "Takım"}},
    {"tactical", {"Tactical", "Taktik"}},
    {"humble", {"Humble", "Mütevazı"}},
};

// The ids are the keys for by_focus and run_training_session, and the order gives both the focus
// buttons and the mastery bars. kShortNames repeats this order separately, so the two lists must
// change together.
constexpr FootballLifeChoice kFocuses[] = {
    {"dribbling", {"Dribbling", "Dribling"}}, {"finishing", {"Finishing", "Bitiricilik"}},
    {"passing", {"Passing", "Pas"}},          {"pace", {"Pace", "Hız"}},
    {"stamina", {"Stamina", "Dayanıklılık"}},
};

// Dialogue has no entry here: story_episode_kind_label falls back to kDialogueKind for an id it
// does not find.
constexpr FootballLifeChoice kKinds[] = {
    {"training", {"Drill", "Antrenman"}},         {"full_match", {"Match", "Tam Maç"}},
    {"street_match", {"Street", "Sokak Maçı"}},    {"clutch_moment", {"Clutch", "Kritik An"}},
    {"press_conference", {"Press", "Basın"}},
};
constexpr LabText kDialogueKind{"Dialogue", "Diyalog"};

constexpr LabColour kFootballLifeTitleColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kFootballLifePickColour{0.14f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kChapterColour{0.98f, 0.82f, 0.34f, 1.00f};
constexpr LabColour kCompleteColour{0.10f, 0.56f, 0.36f, 1.00f};
constexpr LabColour kTrophyColour{1.00f, 0.84f, 0.26f, 1.00f};
constexpr LabColour kLockedColour{0.52f, 0.58f, 0.65f, 1.00f};
constexpr LabColour kPhysiqueTitleColour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kOpenColour{0.16f, 0.44f, 0.72f, 1.00f};
// One colour for each meter, at the same index as the meter labels and the values in story_meters.
constexpr LabColour kMeterColours[] = {
    {0.26f, 0.78f, 0.96f, 1.00f}, {0.98f, 0.72f, 0.24f, 1.00f}, {0.32f, 0.90f, 0.58f, 1.00f}, {0.78f, 0.54f, 0.98f, 1.00f}};

/// The fixed buffers of the physique and training messages, their terminating zero included.
constexpr std::size_t kPhysiqueStatusBytes = 128;
constexpr std::size_t kTrainingStatusBytes = 160;

// Each pair is English, then Turkish. Where a text is a format string, both languages must hold
// the same conversions in the same order, because one argument list serves both.
constexpr struct {
    LabText title{"1. Zuzadere Vivi Story Director", "1. Zuzadere Vivi Hikaye Yönetmeni"};
    LabText trophies{"Trophies", "Kupa"};
    LabText chapter{"Ch", "Bölüm"};
    LabText complete{"✓ Complete Episode", "✓ Seçili Bölümü Tamamla"};
    LabText completed{"✓ Completed episode · Trophies: ", "✓ Bölüm tamamlandı · Kupa: "};
    LabText reset{"Reset", "Sıfırla"};
    LabText tone{"Simulate Branching Choice Tone", "Diyalog Seçim Tonu Simüle Et"};
    LabText tone_recorded{"✓ Recorded dialogue tone: ", "✓ Diyalog seçimi kaydedildi: "};
    // The order must match the `values` array in story_meters: trust, reputation, chemistry,
    // morale.
    LabText meters[4] = {{"Coach Trust", "Hoca Güveni"},
                         {"Fan Rep", "Taraftar İtibarı"},
                         {"Team Chemistry", "Takım Uyumu"},
                         {"Player Morale", "Oyuncu Morali"}};
    LabText cabinet{"Career Trophy Cabinet", "Kariyer Kupa Müzesi"};
    LabText physique{"2. Integer Physique/BMI Rules & Monthly Mastery Engine",
                     "2. Fizik/BMI Kuralları & Aylık Ustalık Gelişimi"};
    LabText height{"Height (cm)", "Boy (cm)"};
    LabText weight{"Weight (kg)", "Kilo (kg)"};
    LabText apply{"🧍 Apply Physique to 3D Hero", "🧍 3B Oyuncu Fiziğine Uygula"};
    // The time comes last, so when the text is too long for its buffer the cut takes the time
    // before the figures.
    LabText applied{"✓ Updated 3D hero physique: %dcm / %dkg (BMI %.1f · %s)",
                    "✓ 3B kahraman fiziği güncellendi: %dcm / %dkg (BMI %.1f · %s)"};
    LabText coach{"Personal Coach (+30 Mastery)", "Özel Koç (+30 Ustalık)"};
    LabText doctor{"Doctor (+7 Fatigue)", "Doktor (+7 Yorgunluk)"};
    LabText train{"🏋 Run Training", "🏋 Antrenman Yap"};
    LabText trained{"✓ Trained (%s): +%d mastery, +%d permanent stat · Monthly %d/2 (%s)",
                    "✓ Antrenman (%s): +%d ustalık, +%d kalıcı puan · Aylık %d/2 (%s)"};
    LabText rest{"💤 Rest (-25 Fat.)", "💤 Dinlen (-25 Yorg.)"};
    LabText month{"📅 New Month (0/2)", "📅 Yeni Ay (0/2)"};
    // The doubled percent sign prints a single one, so a fatigue of 10 reads "10%".
    LabText training_line{"Monthly Stat Cap: %d / 2 · Fatigue: %d%% · Skill Pts: %d",
                          "Aylık Kalıcı Puan: %d / 2 · Yorgunluk: %d%% · Yetenek Puanı: %d"};
    LabText open{"🚀 Open QuorJOV Zuzadere Vivi (#football-life)", "🚀 QuorJOV Zuzadere Vivi'ı Aç (#football-life)"};
    LabText opened{"✓ Opened Zuzadere Vivi route: ", "✓ Zuzadere Vivi rotası açıldı: "};
    LabText sync{"↗ Sync Zuzadere Vivi State Live", "↗ Zuzadere Vivi Durumunu Canlı Oyuna Eşitle"};
    // The bracket left open here is closed by sync_football_life after it adds the time.
    LabText synced{"✓ Pushed Zuzadere Vivi workspace to QuorJOV (", "✓ Zuzadere Vivi çalışma alanı QuorJOV'ye gönderildi ("};
    LabText sync_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
} kFootballLifeText;

// Same order as kFocuses. physique_stat_text pairs each entry with its stat field by a written
// index, so a reordering would mislabel the numbers without any error.
constexpr const char* kShortNames[] = {"DRI", "FIN", "PAS", "PAC", "STA"};

// Gives an owned, zero-terminated string, which the formatting calls need for c_str(); a string
// view does not promise the terminating zero.
std::string football_life_str(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

// The message is a function of the language and not a finished text, so the wording can be
// produced for a language other than `lang`.
lab::LabStatus football_life_ok_status(const lab::LabMessage& text, Language lang) {
    return lab::status_in_both(true, text, lang);
}

/// A message formatted into a buffer of `bytes`, cut back to a whole UTF-8 character.
template <typename... Values>
std::string fixed_buffer_text(std::size_t bytes, const std::string& format, Values... values) {
    // The whole text is formatted first and cut afterwards, so a long value never overruns
    // anything.
    const std::string text = lab::format_text(format.c_str(), values...);
    // One byte is kept for the terminating zero: 128 gives at most 127 bytes of text. `bytes` must
    // be at least 1, since 0 would wrap round to a huge limit. Cutting on a character boundary
    // matters because the Turkish letters and the symbols take several bytes each.
    return std::string(quor::detail::utf8_truncate(text, bytes - 1));
}

/// The group's chapter, episode and meters from the director.
void follow_story(const FootballLifeLab& lab) {
    // Copies from the director to the snapshot only. Physique, focus and the helper flags are left
    // alone, so completing or resetting a story does not pull those back from the profile. The lab
    // is const, but its members are references, so the writes reach the real workspace.
    lab.snapshot.chapter_id = lab.story.current_chapter_id;
    lab.snapshot.episode_id = lab.story.current_episode_id;
    lab.snapshot.coach_trust = lab.story.coach_trust;
    lab.snapshot.fan_reputation = lab.story.fan_reputation;
    lab.snapshot.team_chemistry = lab.story.team_chemistry;
    lab.snapshot.player_morale = lab.story.player_morale;
}

}  // namespace

std::span<const FootballLifeChoice> story_tones() { return kTones; }
std::span<const FootballLifeChoice> training_focuses() { return kFocuses; }

std::string_view story_episode_kind_label(std::string_view kind, Language lang) {
    // A plain scan is enough for a handful of entries. The match is exact, so a different letter
    // case also ends up as dialogue.
    for (const FootballLifeChoice& k : kKinds)
        if (k.id == kind) return pick(k.label, lang);
    return pick(kDialogueKind, lang);
}

// The totals 19 and 7 are written into the text, not counted from the director's lists. If the
// lists grow, change them here; the 7 also stands in complete_story_episode and in the cabinet
// heading of story_section.
std::string story_title_text(const jov::StoryCampaignDirector& story, Language lang) {
    return lab::format_text("%s (%zu/19 · %zu/7 %s)", football_life_str(kFootballLifeText.title, lang).c_str(),
                            story.completed_episodes.size(), story.unlocked_trophy_count(),
                            football_life_str(kFootballLifeText.trophies, lang).c_str());
}

void choose_story_chapter(jov::ZuzadereViviWorkspaceSnapshot& snapshot, std::string_view chapter_id) {
    // Stored before the search, so an id without episodes still becomes the chapter while the
    // earlier episode stays selected.
    snapshot.chapter_id = std::string(chapter_id);
    for (const jov::StoryEpisode& e : jov::StoryCampaignDirector::all_episodes())
        if (chapter_id == e.chapter_id) {
            // The first match in the director's list order wins; without the return, the chapter's
            // last episode would end up selected. The director is not told of the choice, which
            // reaches it when the episode is completed or a tone is recorded.
            snapshot.episode_id = e.id;
            return;
        }
}

std::optional<std::string> story_chapter_line(const jov::ZuzadereViviWorkspaceSnapshot& snapshot, Language lang) {
    const std::optional<jov::StoryChapter> chapter = jov::StoryCampaignDirector::find_chapter(snapshot.chapter_id);
    // With no chapter there is no line at all, and story_section then leaves the row out.
    if (!chapter) return std::nullopt;
    return std::string(is_turkish(lang) ? chapter->title_tr : chapter->title_en) + " (" + chapter->age_range + ")";
}

std::vector<StoryEpisodeRow> story_episode_rows(const FootballLifeLab& lab, Language lang) {
    std::vector<StoryEpisodeRow> rows;
    for (const jov::StoryEpisode& e : jov::StoryCampaignDirector::all_episodes()) {
        if (lab.snapshot.chapter_id != e.chapter_id) continue;
        // Held in a named string because the label is a view, while the %s below needs
        // zero-terminated text that lives through the call.
        const std::string kind(story_episode_kind_label(e.kind, lang));
        // The tick comes from the director's record and the highlight from the snapshot, so an
        // episode can be completed without being selected and the reverse. The number is padded to
        // two digits: 1 reads "#01".
        rows.push_back({e.id,
                        lab::format_text("%s #%02d [%s] %s (+%d XP)", lab.story.is_episode_completed(e.id) ? "✓" : "○",
                                         e.number, kind.c_str(), is_turkish(lang) ? e.title_tr : e.title_en, e.xp_reward),
                        lab.snapshot.episode_id == e.id});
    }
    return rows;
}

std::optional<lab::LabStatus> complete_story_episode(const FootballLifeLab& lab, Language lang) {
    // Completes the episode picked in the snapshot, not the director's current one. On refusal the
    // function leaves before follow_story, so the snapshot keeps its selection.
    if (!lab.story.complete_episode(lab.snapshot.episode_id)) return std::nullopt;
    // Must come after the completion, so that the snapshot takes the ids and meters the director
    // holds once the episode is done.
    follow_story(lab);
    return football_life_ok_status(
        [&](Language l) -> std::string {
            // The trophy count is read when the text is built, after the completion, so it is the
            // count as it stands then.
            return football_life_str(kFootballLifeText.completed, l) +
                   std::to_string(lab.story.unlocked_trophy_count()) + "/7 (" + lab::now_hms() + ")";
        },
        lang);
}

void reset_story(const FootballLifeLab& lab) {
    lab.story.reset();
    follow_story(lab);
}

lab::LabStatus record_story_tone(const FootballLifeLab& lab, std::size_t tone, Language lang) {
    // An index past the end takes the last tone instead of reading outside the table: 9 becomes 3,
    // which is "humble".
    const FootballLifeChoice& choice = kTones[std::min(tone, std::size(kTones) - 1)];
    // The key joins episode and tone, so different tones for one episode get different keys: an
    // episode "x" with the humble tone gives "x_humble".
    lab.story.record_tone_choice(lab.snapshot.episode_id + "_" + std::string(choice.id), choice.id);
    // Only the meters are copied here. Calling follow_story instead would also overwrite the
    // chapter and episode picked in the list with the director's current ones.
    lab.snapshot.coach_trust = lab.story.coach_trust;
    lab.snapshot.fan_reputation = lab.story.fan_reputation;
    lab.snapshot.team_chemistry = lab.story.team_chemistry;
    lab.snapshot.player_morale = lab.story.player_morale;
    return football_life_ok_status(
        [&](Language l) -> std::string {
            return football_life_str(kFootballLifeText.tone_recorded, l) + football_life_str(choice.label, l) + " (" +
                   lab::now_hms() + ")";
        },
        lang);
}

std::vector<StoryMeter> story_meters(const jov::ZuzadereViviWorkspaceSnapshot& s, Language lang) {
    // This order is tied to the label and colour tables, which the loop below reads with the same
    // index.
    const int values[] = {s.coach_trust, s.fan_reputation, s.team_chemistry, s.player_morale};
    std::vector<StoryMeter> meters;
    // The clamp affects the display only: 130 is shown as 100 and -5 as 0, while the snapshot
    // keeps its number and football_life_payload sends it unclamped.
    for (std::size_t i = 0; i < 4; ++i)
        meters.push_back(
            {football_life_str(kFootballLifeText.meters[i], lang), std::clamp(values[i], 0, 100), kMeterColours[i]});
    return meters;
}

std::vector<lab::StatusLine> story_trophy_lines(const jov::StoryCampaignDirector& story, Language lang) {
    std::vector<lab::StatusLine> lines;
    for (const jov::StoryTrophy& t : jov::StoryCampaignDirector::all_trophies()) {
        // Locked trophies get a line too, so the cabinet lists the full set and only the icon and
        // colour change.
        const bool unlocked = story.is_trophy_unlocked(t.id);
        lines.push_back({std::string(" ") + (unlocked ? "🏆" : "🔒") + " " + (is_turkish(lang) ? t.title_tr : t.title_en),
                         unlocked ? kTrophyColour : kLockedColour});
    }
    return lines;
}

bool hold_story_weight(jov::ZuzadereViviWorkspaceSnapshot& snapshot) {
    const auto [lo, hi] = jov::physique_weight_range_for_height(snapshot.height_cm);
    // std::clamp is undefined when the upper bound is below the lower one. Taking the larger of
    // the two as the upper bound keeps the call valid, and such a reversed range simply yields
    // `lo`.
    const int held = std::clamp(snapshot.weight_kg, lo, std::max(lo, hi));
    const bool moved = held != snapshot.weight_kg;
    snapshot.weight_kg = held;
    return moved;
}

std::string physique_summary_text(const jov::ZuzadereViviWorkspaceSnapshot& s, const jov::PlayerRpgProfile& profile) {
    // The index is an integer in tenths, so 231 is multiplied by 0.1 for printing and reads 23.1.
    const int bmi = jov::compute_physique_bmi_tenths(s.height_cm, s.weight_kg);
    // The overall is worked out from adjusted stats at the snapshot's height and weight. The
    // profile is const here and keeps its unadjusted stats, so the deltas do not pile up from one
    // page build to the next.
    const jov::PlayerRpgStats adjusted = jov::apply_physique_deltas_to_stats(profile.stats, s.height_cm, s.weight_kg);
    return lab::format_text("BMI: %.1f (19.0–27.0) · OVR: %d · XP: %d · %d€", bmi * 0.1, adjusted.average_overall(),
                            profile.xp, profile.money);
}

std::string physique_stat_text(const jov::ZuzadereViviWorkspaceSnapshot& s, const jov::PlayerRpgProfile& profile) {
    const jov::PlayerRpgStats d = jov::evaluate_physique_stat_deltas(s.height_cm, s.weight_kg);
    const jov::PlayerRpgStats a = jov::apply_physique_deltas_to_stats(profile.stats, s.height_cm, s.weight_kg);
    // The first number of each pair already includes the delta shown in brackets. The plus flag
    // prints a sign for zero as well, hence "(+0)".
    return lab::format_text("%s %d (%+d) · %s %d (%+d) · %s %d (%+d) · %s %d (%+d) · %s %d (%+d)", kShortNames[0],
                            a.dribbling, d.dribbling, kShortNames[1], a.finishing, d.finishing, kShortNames[2], a.passing,
                            d.passing, kShortNames[3], a.pace, d.pace, kShortNames[4], a.stamina, d.stamina);
}

float physique_build_width(int bmi_tenths) {
    // An index of 22.0 (220) gives 0.96, and 231 gives 0.96 + 0.0045 × 11 = 1.0095. The fused form
    // rounds once, so splitting it into a product and a sum could change the last bit.
    const float width = std::fma(0.0045f, static_cast<float>(bmi_tenths - 220), 0.96f);
    // The limits take hold at 184 and below (0.798 becomes 0.8) and at 283 and above (1.2435
    // becomes 1.24).
    return std::clamp(width, 0.8f, 1.24f);
}

int apply_football_life_physique(const FootballLifeLab& lab) {
    jov::ZuzadereViviWorkspaceSnapshot& s = lab.snapshot;
    // The height has to be settled first, because the weight range is looked up from it, and the
    // index is taken only after both. The limits are those of the height slider in
    // physique_section; keep them equal, or applying would shift a height the slider allows.
    s.height_cm = std::clamp(s.height_cm, 168, 198);
    hold_story_weight(s);
    const int bmi = jov::compute_physique_bmi_tenths(s.height_cm, s.weight_kg);
    lab.story.rpg.height_cm = s.height_cm;
    lab.story.rpg.weight_kg = s.weight_kg;
    // The appearance stores metres: 180 cm becomes 1.8.
    lab.appearance.height_m = static_cast<float>(s.height_cm) / 100.0f;
    lab.appearance.build_width = physique_build_width(bmi);
    return bmi;
}

lab::LabStatus physique_applied_status(const jov::ZuzadereViviWorkspaceSnapshot& s, Language lang) {
    // Works the index out again from the snapshot, so the message is right only if
    // apply_football_life_physique has already held the values.
    const int bmi = jov::compute_physique_bmi_tenths(s.height_cm, s.weight_kg);
    return football_life_ok_status(
        [&](Language l) -> std::string {
            return fixed_buffer_text(kPhysiqueStatusBytes, football_life_str(kFootballLifeText.applied, l), s.height_cm,
                                     s.weight_kg, bmi * 0.1, lab::now_hms().c_str());
        },
        lang);
}

lab::LabStatus run_story_training(const FootballLifeLab& lab, Language lang) {
    jov::PlayerRpgProfile& profile = lab.story.rpg;
    // The flags are copied before the session, so it runs with what the snapshot says even if no
    // checkbox callback has fired since the snapshot changed.
    profile.has_coach = lab.snapshot.has_coach;
    profile.has_physician = lab.snapshot.has_doctor;
    // The session runs once, outside the message function. Building the text again, for instance
    // in the other language, therefore does not train again.
    const jov::MasteryAwardResult r = profile.run_training_session(lab.snapshot.training_focus);
    return football_life_ok_status(
        [&](Language l) -> std::string {
            // The focus appears as its id, such as "pace", in both languages, not as the
            // translated label.
            return fixed_buffer_text(kTrainingStatusBytes, football_life_str(kFootballLifeText.trained, l),
                                     lab.snapshot.training_focus.c_str(), r.mastery_gained, r.permanent_points_gained,
                                     r.monthly_stat_gains, lab::now_hms().c_str());
        },
        lang);
}

std::string story_training_line(const jov::StoryCampaignDirector& story, Language lang) {
    // The skill points belong to the director itself, while the monthly count and the fatigue come
    // from its profile.
    return lab::format_text(football_life_str(kFootballLifeText.training_line, lang).c_str(),
                            story.rpg.monthly_stat_gains, story.rpg.fatigue, story.skill_points);
}

std::string story_mastery_overlay(const FootballLifeLab& lab, std::size_t focus, Language lang) {
    // An index past the end takes the last focus: 7 becomes 4, which is stamina.
    const FootballLifeChoice& f = kFocuses[std::min(focus, std::size(kFocuses) - 1)];
    const jov::PlayerRpgStats adjusted =
        jov::apply_physique_deltas_to_stats(lab.story.rpg.stats, lab.snapshot.height_cm, lab.snapshot.weight_kg);
    // Mixes two sources under one id: the stat is adjusted for physique, the mastery is the
    // profile's raw count. The mastery is not clamped here, so a value above 100 would show as it
    // is even though its bar stops at full.
    return lab::format_text("%s (%d) · %d/100", football_life_str(f.label, lang).c_str(), adjusted.by_focus(f.id),
                            lab.story.rpg.mastery.by_focus(f.id));
}

std::string football_life_payload(const jov::ZuzadereViviWorkspaceSnapshot& s) {
    // The entries stand in alphabetical order of their keys; put a new one in its place. The
    // integers are cast to 64 bits explicitly, while the two flags go in as booleans.
    const lab::PayloadEntry entries[] = {
        {"chapterId", s.chapter_id},
        {"coachTrust", static_cast<std::int64_t>(s.coach_trust)},
        {"episodeId", s.episode_id},
        {"fanReputation", static_cast<std::int64_t>(s.fan_reputation)},
        {"hasCoach", s.has_coach},
        {"hasDoctor", s.has_doctor},
        {"heightCm", static_cast<std::int64_t>(s.height_cm)},
        {"playerMorale", static_cast<std::int64_t>(s.player_morale)},
        {"teamChemistry", static_cast<std::int64_t>(s.team_chemistry)},
        {"trainingFocus", s.training_focus},
        {"weightKg", static_cast<std::int64_t>(s.weight_kg)},
    };
    return lab::build_payload(entries);
}

std::string open_football_life(const FootballLifeLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang) {
    if (link.push_workspace) link.push_workspace();  // the route opens whatever the save did
    // Built once, so that the route shown, the one in the message and the one returned are the
    // same string.
    const std::string route = lab.snapshot.build_football_life_route();
    const lab::PayloadEntry entries[] = {{"chapterId", lab.snapshot.chapter_id}, {"episodeId", lab.snapshot.episode_id}};
    // Each link function may be empty and is tested before its call, so one that is not set is
    // skipped and the others still run. The command carries just the chapter and episode; the full
    // set of values goes with sync_football_life.
    if (link.queue_command) link.queue_command("open_football_life_chapter", lab::build_payload(entries));
    if (link.navigate) link.navigate(route);
    status = football_life_ok_status(
        [&](Language l) -> std::string {
            return football_life_str(kFootballLifeText.opened, l) + route + " (" + lab::now_hms() + ")";
        },
        lang);
    return route;
}

lab::LabStatus sync_football_life(const FootballLifeLab& lab, const lab::LabLiveLink& link, Language lang) {
    // The payload is passed as a function, so the snapshot is read when sync_lab asks for it. The
    // result decides between the two messages below.
    const bool saved = lab::sync_lab(link, kFootballLifeCommand, {}, [&] { return football_life_payload(lab.snapshot); });
    if (!saved)
        return lab::status_in_both(
            false, [&](Language l) -> std::string { return football_life_str(kFootballLifeText.sync_failed, l); },
            lang);
    return football_life_ok_status(
        [&](Language l) -> std::string {
            return football_life_str(kFootballLifeText.synced, l) + lab::now_hms() + ")";
        },
        lang);
}

namespace {

// `tr` is the page language, which may be either one, not a flag for Turkish. The callbacks below
// capture `lab` by value: that copies three references, so they still reach the shared objects
// once the caller's local struct is gone.
void story_section(LabPageContext& ctx, const FootballLifeLab& lab, lab::LabPage& page, Language tr) {
    jov::ZuzadereViviWorkspaceSnapshot& snap = lab.snapshot;
    lab::PageItems& s = page.section(story_title_text(lab.story, tr), kFootballLifeTitleColour);
    const auto chapters = jov::StoryCampaignDirector::all_chapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Breaks the buttons into two rows: indices 0 to 2 share the first, and index 3 starts the
        // second.
        if (i != 0 && i != 3) s.same_line();
        // The callback owns a copy of the id, so it does not depend on the local `chapters`. An
        // empty optional leaves the button in its default colour.
        s.small_button(
            football_life_str(kFootballLifeText.chapter, tr) + " " + std::to_string(chapters[i].number),
            [&snap, id = std::string(chapters[i].id)] { choose_story_chapter(snap, id); },
            snap.chapter_id == chapters[i].id ? std::optional(kFootballLifePickColour) : std::nullopt);
    }
    if (const auto line = story_chapter_line(snap, tr)) s.coloured(*line, kChapterColour);

    lab::PageItems& episodes = s.child("StoryEpisodesChild", 108.0f);
    // Selecting a row changes only the snapshot. The id is copied into the callback because the
    // rows are temporary and end with this loop.
    for (const StoryEpisodeRow& row : story_episode_rows(lab, tr))
        episodes.selectable(row.label, row.selected, [&snap, id = row.id] { snap.episode_id = id; });

    s.small_button(
        football_life_str(kFootballLifeText.complete, tr),
        [&ctx, lab, tr] {
            // With no status nothing is reported, so a refused completion does not put a new
            // message on the status line.
            if (const auto status = complete_story_episode(lab, tr)) ctx.report(*status);
        },
        kCompleteColour);
    s.same_line().small_button(football_life_str(kFootballLifeText.reset, tr), [lab] { reset_story(lab); });

    s.dim(football_life_str(kFootballLifeText.tone, tr) + ":");
    // same_line comes before the first button too, which puts the whole row beside the caption.
    for (std::size_t i = 0; i < std::size(kTones); ++i)
        s.same_line().small_button(football_life_str(kTones[i].label, tr),
                                   [&ctx, lab, i, tr] { ctx.report(record_story_tone(lab, i, tr)); });
    // story_meters has already held the values to 0..100, so the fraction stays within 0 and 1: 45
    // fills 0.45 of the bar.
    for (const StoryMeter& meter : story_meters(snap, tr))
        s.progress(static_cast<float>(meter.value) / 100.0f, meter.label + ": " + std::to_string(meter.value) + "/100",
                   meter.colour);
    s.dim(lab::format_text("%s (%zu/7):", football_life_str(kFootballLifeText.cabinet, tr).c_str(),
                           lab.story.unlocked_trophy_count()));
    for (const lab::StatusLine& line : story_trophy_lines(lab.story, tr)) s.coloured(line.text, line.colour);
}

void physique_section(LabPageContext& ctx, const FootballLifeLab& lab, lab::LabPage& page, Language tr) {
    jov::ZuzadereViviWorkspaceSnapshot& snap = lab.snapshot;
    jov::PlayerRpgProfile& profile = lab.story.rpg;
    lab::PageItems& s = page.section(football_life_str(kFootballLifeText.physique, tr), kPhysiqueTitleColour);
    // The weight is held within the range of the height as the page is built, and again when the height moves, so
    // that the profile takes the held weight with the height.
    hold_story_weight(snap);
    // Shared by both sliders, and it reads the snapshot, so it has to run after the slider has
    // written its value. It looks the weight range up afresh, since a new height can make the
    // current weight invalid.
    const auto to_profile = [&snap, &profile] {
        hold_story_weight(snap);
        profile.height_cm = snap.height_cm;
        profile.weight_kg = snap.weight_kg;
    };
    // These bounds belong to the height at the time the page is built. When the height slider
    // moves, the weight slider gets its new bounds at the next build, and until then to_profile
    // does the holding.
    const auto [lo, hi] = jov::physique_weight_range_for_height(snap.height_cm);
    s.width(130.0f).slider_int(football_life_str(kFootballLifeText.height, tr), snap.height_cm, 168, 198, "%d",
                               to_profile);
    s.same_line().width(130.0f).slider_int(football_life_str(kFootballLifeText.weight, tr), snap.weight_kg, lo, hi,
                                           "%d", to_profile);
    s.line(physique_summary_text(snap, profile));
    s.dim(physique_stat_text(snap, profile));
    // The order matters: applying first corrects the snapshot, which the status then reads.
    s.small_button(football_life_str(kFootballLifeText.apply, tr), [&ctx, lab, tr] {
        apply_football_life_physique(lab);
        ctx.report(physique_applied_status(lab.snapshot, tr));
    });

    s.separator();
    for (std::size_t i = 0; i < std::size(kFocuses); ++i) {
        if (i > 0) s.same_line();
        // The focus lives in the snapshot alone; run_story_training hands it to the profile as an
        // argument.
        s.small_button(
            football_life_str(kFocuses[i].label, tr),
            [&snap, id = std::string(kFocuses[i].id)] { snap.training_focus = id; },
            snap.training_focus == kFocuses[i].id ? std::optional(kFootballLifePickColour) : std::nullopt);
    }
    // The profile follows at once, without waiting for the next training session.
    s.check(football_life_str(kFootballLifeText.coach, tr), snap.has_coach,
            [&snap, &profile] { profile.has_coach = snap.has_coach; });
    s.same_line().check(football_life_str(kFootballLifeText.doctor, tr), snap.has_doctor,
                        [&snap, &profile] { profile.has_physician = snap.has_doctor; });
    s.small_button(football_life_str(kFootballLifeText.train, tr),
                   [&ctx, lab, tr] { ctx.report(run_story_training(lab, tr)); });
    s.same_line().small_button(football_life_str(kFootballLifeText.rest, tr),
                               [&profile] { profile.rest_recovery(25); });
    // Clears the monthly counter only; fatigue, mastery and points already gained stay as they
    // are.
    s.same_line().small_button(football_life_str(kFootballLifeText.month, tr),
                               [&profile] { profile.monthly_stat_gains = 0; });
    s.dim(story_training_line(lab.story, tr));
    for (std::size_t i = 0; i < std::size(kFocuses); ++i) {
        // Converted to float before the division, since an integer division by 100 would give 0
        // for everything below 100. A mastery of 30 fills 0.3 of the bar.
        const float mastery = static_cast<float>(profile.mastery.by_focus(kFocuses[i].id));
        s.progress(std::clamp(mastery / 100.0f, 0.0f, 1.0f), story_mastery_overlay(lab, i, tr));
    }
}

}  // namespace

void labs::FootballLifeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    // Binds references and copies nothing, so edits go straight into the shared story and the
    // workspace. The context is captured by reference in the callbacks and must therefore outlive
    // them.
    const FootballLifeLab lab{shared_story_campaign(ctx.shared), ctx.workspace.football_life, ctx.workspace.character_studio};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured,
                   kFootballLifeTitleColour};
    story_section(ctx, lab, page, tr);
    physique_section(ctx, lab, page, tr);
    page.action(
        football_life_str(kFootballLifeText.open, tr),
        [&ctx, lab, tr] {
            // Filled in by open_football_life through its reference parameter. The returned route
            // is not needed here, because the message already contains it.
            lab::LabStatus status;
            open_football_life(lab, ctx.link, status, tr);
            ctx.report(status);
        },
        kOpenColour);
    // Success and failure both give a status, so each press is reported.
    page.action(football_life_str(kFootballLifeText.sync, tr),
                [&ctx, lab, tr] { ctx.report(sync_football_life(lab, ctx.link, tr)); });
}

}  // namespace quor::editor
