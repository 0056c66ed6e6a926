/*
 * Keeps the fixed chapter, episode and trophy tables of the story and moves one player's progress
 * through them. Completing an episode looks up its row, pays the rewards once, then sets the
 * cursor to the following row, so the order of the episode table is the order of the story.
 * Trophies have no stored state: they are worked out from the set of completed episodes whenever
 * asked. The four relationship counters stay within 0 to 100, while experience, money and skill
 * points use saturating sums.
 */
#include "jov/rules/career/story_campaign.h"

#include <algorithm>

#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

// Episodes and trophies refer to these rows by id text, and nothing checks the match at build
// time, so an id has to change in all tables together. The first id is also spelled out in
// reset().
constexpr StoryChapter kStoryChapters[] = {
    {"ch1_street", 1, "Bölüm 1: Sokakların Tozu", "Ch 1: Dust of the Streets", "11 - 13", 0xe67e22},
    {"ch2_scout", 2, "Bölüm 2: Akademi Kapısı & Seçmeler", "Ch 2: Academy Trials", "13 - 15", 0x9b59b6},
    {"ch3_academy", 3, "Bölüm 3: U-17 Gençler Ligi", "Ch 3: U-17 Youth League", "15 - 17", 0x2ecc71},
    {"ch4_senior_debut", 4, "Bölüm 4: A Takım & Ateşten Gömlek", "Ch 4: Senior First-Team Debut", "17 - 19", 0x3498db},
    {"ch5_league_glory", 5, "Bölüm 5: Zirvon & Şampiyonluk", "Ch 5: League Title Race", "19 - 20", 0xf1c40f},
    {"ch6_national_pride", 6, "Bölüm 6: Ay-Yıldız & Dünya Sahnesi", "Ch 6: National Team & World", "20+", 0xc0392b},
};
// The four numbers that end a row are xp, money, coach trust and fan reputation: the street
// tournament pays 250, 25, 15 and 20. Inserting or moving a row changes which episode follows
// which.
constexpr StoryEpisode kStoryEpisodes[] = {
    {"ep_1_1_street_kickoff", "ch1_street", 1, "İlk Pas, Eski Top", "First Pass, Old Ball", "dialogue", 100, 0, 10, 5},
    {"ep_1_2_target_practice", "ch1_street", 2, "Duvardan Seken Hayaller", "Chalk Wall Target Test", "clutch_moment", 150, 10, 0, 10},
    {"ep_1_3_street_tournament", "ch1_street", 3, "Gazozuna Mahalle Maçı", "Neighborhood 4v4 Derby", "street_match", 250, 25, 15, 20},
    {"ep_1_4_scout_watching", "ch1_street", 4, "Kenardaki Gizemli Adam", "The Scout on the Sideline", "dialogue", 200, 0, 25, 15},
    {"ep_2_1_trials_day", "ch2_scout", 5, "Seçme Sabahı: Heyecan", "Academy Trial Morning", "dialogue", 200, 0, 10, 5},
    {"ep_2_2_one_on_one_trial", "ch2_scout", 6, "Kritik Sınav: Kaleci ile 1v1", "1v1 Keeper Trial Finish", "clutch_moment", 300, 50, 20, 15},
    {"ep_2_3_acceptance_call", "ch2_scout", 7, "Müjdeli Telefon", "Academy Acceptance Call", "dialogue", 250, 50, 15, 10},
    {"ep_3_1_locker_room_rivalry", "ch3_academy", 8, "Soyunma Odasında Gerilim", "Locker Room Rivalry", "dialogue", 250, 0, 10, 10},
    {"ep_3_2_counter_attack", "ch3_academy", 9, "Hızlı Hücumun Matematiği", "80th-Min Counter Attack", "clutch_moment", 400, 150, 20, 20},
    {"ep_3_3_u17_derby_final", "ch3_academy", 10, "U-17 Bölge Şampiyonluğu Finali", "U-17 Regional Cup Final", "full_match", 600, 300, 25, 30},
    {"ep_4_1_call_up", "ch4_senior_debut", 11, "A Takım Çağrısı", "First-Team Call-Up", "dialogue", 450, 500, 20, 25},
    {"ep_4_2_debut_sub", "ch4_senior_debut", 12, "İlk Profesyonel Maç (75. Dk)", "Pro Debut Sub (75th Min)", "clutch_moment", 700, 800, 30, 35},
    {"ep_4_3_press_conference", "ch4_senior_debut", 13, "Basın Odasının Flaşları", "First Press Conference", "press_conference", 400, 200, 15, 30},
    {"ep_5_1_derby_atmosphere", "ch5_league_glory", 14, "Derbi Arenası: Cehennem Sıcağı", "Derby Tunnel & Flares", "dialogue", 600, 500, 15, 30},
    {"ep_5_2_clutch_freekick", "ch5_league_glory", 15, "88. Dakika Serbest Vuruşu", "88th-Min Derby Free-Kick", "clutch_moment", 1200, 1500, 30, 50},
    {"ep_5_3_title_decider", "ch5_league_glory", 16, "Şampiyonluk Maçı", "League Title Decider", "full_match", 2000, 3500, 40, 70},
    {"ep_6_1_national_callup", "ch6_national_pride", 17, "Milli Takım Davetiyesi", "National Team Call-Up", "dialogue", 1000, 2000, 20, 80},
    {"ep_6_2_penalty_decider", "ch6_national_pride", 18, "90+4. Dakika: Penaltı", "90+4 Euro Ticket Penalty", "clutch_moment", 2500, 5000, 50, 150},
    {"ep_6_3_world_stage_final", "ch6_national_pride", 19, "Efsanelerin Arasında: Büyük Final", "World Stage Grand Final", "full_match", 5000, 10000, 100, 300},
};
// The third column must equal an episode id exactly. complete_episode refuses unknown ids, so a
// misspelt one could not be earned through it.
constexpr StoryTrophy kStoryTrophies[] = {
    {"trophy_street_cup", "ch1_street", "ep_1_3_street_tournament", "cup", "Mahalle Gazoz Kupası", "Neighborhood Street Derby Cup"},
    {"trophy_scout_star", "ch2_scout", "ep_2_3_acceptance_call", "award", "Akademi Seçmeleri Yıldızı", "Academy Trial Honors Plaque"},
    {"trophy_u17_cup", "ch3_academy", "ep_3_3_u17_derby_final", "cup", "U-17 Gençler Ligi Şampiyonluğu", "U-17 Youth Championship Trophy"},
    {"trophy_debut_jersey", "ch4_senior_debut", "ep_4_2_debut_sub", "memorabilia", "İlk A Takım Resmi Forması", "First Team Debut Jersey & Cap"},
    {"trophy_zirvon", "ch5_league_glory", "ep_5_3_title_decider", "cup", "Zirvon Şampiyonluk Kupası", "League Championship Trophy"},
    {"trophy_national_crest", "ch6_national_pride", "ep_6_1_national_callup", "memorabilia", "Ay-Yıldızlı Milli Takım Forması", "National Team Crest & Cap"},
    {"trophy_champions_cup", "ch6_national_pride", "ep_6_3_world_stage_final", "cup", "Dünya Sahnesi Şampiyonluk Kupası", "World Stage Grand Trophy"},
};

// The saturating sum comes first so that an extreme delta cannot wrap before the clamp. What
// exceeds the range is lost: 95 + 10 gives 100, and a later -10 gives 90, not 95.
std::int32_t counter_plus(std::int32_t value, std::int32_t delta) { return std::clamp(add_sat_i32(value, delta), 0, 100); }

}  // namespace

// Runs reset() so that a new director and a restarted one begin alike; its values override the
// member initialisers.
StoryCampaignDirector::StoryCampaignDirector() { reset(); }

// The starting ids are written directly, without a lookup, and must name the first chapter and its
// first episode.
void StoryCampaignDirector::reset() {
    current_chapter_id = "ch1_street";
    current_episode_id = "ep_1_1_street_kickoff";
    completed_episodes.clear();
    choices.clear();
    coach_trust = 50;
    fan_reputation = 10;
    team_chemistry = 50;
    player_morale = 80;
    skill_points = 0;
    // Replaces the whole profile, so body measurements, stats, mastery and the staff flags go back
    // to their defaults along with xp and money.
    rpg = PlayerRpgProfile{};
}

// The spans view constant tables with static storage and stay valid for the whole run.
std::span<const StoryChapter> StoryCampaignDirector::all_chapters() { return kStoryChapters; }
std::span<const StoryEpisode> StoryCampaignDirector::all_episodes() { return kStoryEpisodes; }
std::span<const StoryTrophy> StoryCampaignDirector::all_trophies() { return kStoryTrophies; }

// Compares text, not pointers. The returned copy still points at string literals, so its fields
// outlive the optional.
std::optional<StoryChapter> StoryCampaignDirector::find_chapter(std::string_view id) {
    for (const StoryChapter& c : kStoryChapters)
        if (id == c.id) return c;
    return std::nullopt;
}

std::optional<StoryEpisode> StoryCampaignDirector::find_episode(std::string_view id) {
    for (const StoryEpisode& e : kStoryEpisodes)
        if (id == e.id) return e;
    return std::nullopt;
}

// The loop stops one row early so that i + 1 stays inside the table. The last episode therefore
// gives the same empty result as an unknown id; complete_episode tells them apart by calling
// find_episode first.
std::optional<StoryEpisode> StoryCampaignDirector::find_next_episode(std::string_view id) {
    for (std::size_t i = 0; i + 1 < std::size(kStoryEpisodes); ++i)
        if (id == kStoryEpisodes[i].id) return kStoryEpisodes[i + 1];
    return std::nullopt;
}

// Does not require the id to be the current episode. A repeat pays nothing but still returns true
// and places the cursor after the repeated episode.
bool StoryCampaignDirector::complete_episode(std::string_view id) {
    const std::optional<StoryEpisode> episode = find_episode(id);
    if (!episode) return false;
    // insert reports true just for a new id, which ties the rewards to the first completion. After
    // a reset, the first episode leaves trust at 60, reputation at 15, xp at 100, money at 0 and
    // one skill point.
    if (completed_episodes.insert(std::string(id)).second) {
        coach_trust = counter_plus(coach_trust, episode->coach_trust_gain);
        fan_reputation = counter_plus(fan_reputation, episode->fan_reputation_gain);
        rpg.xp = add_sat_i32(rpg.xp, episode->xp_reward);
        rpg.money = add_sat_i32(rpg.money, episode->money_reward);
        skill_points = add_sat_i32(skill_points, 1);
    }
    // With no following row the cursor stays on the finished episode. Taking the chapter from the
    // cursor row carries the story across chapters: finishing ep_1_4_scout_watching sets
    // ch2_scout.
    const StoryEpisode cursor = find_next_episode(id).value_or(*episode);
    current_chapter_id = cursor.chapter_id;
    current_episode_id = cursor.id;
    return true;
}

// An empty key is refused before anything changes. Using a key again replaces the stored answer,
// and the new deltas add to those already applied.
bool StoryCampaignDirector::record_choice(std::string_view key, std::string_view choice, const StoryChoiceDelta& delta) {
    if (key.empty()) return false;
    choices[std::string(key)] = std::string(choice);
    coach_trust = counter_plus(coach_trust, delta.coach_trust);
    fan_reputation = counter_plus(fan_reputation, delta.fan_reputation);
    team_chemistry = counter_plus(team_chemistry, delta.team_chemistry);
    player_morale = counter_plus(player_morale, delta.player_morale);
    // A negative xp delta counts as 0, so a choice cannot take experience away.
    rpg.xp = add_sat_i32(rpg.xp, std::max(delta.xp, 0));
    return true;
}

// The delta order is trust, reputation, chemistry, morale, xp. After a reset, "ambitious" gives
// 50, 20, 48, 86 and 50 xp. An unrecognised tone gets the last set, yet its own text is what is
// stored.
bool StoryCampaignDirector::record_tone_choice(std::string_view key, std::string_view tone) {
    StoryChoiceDelta d;
    if (tone == "ambitious") d = {0, 10, -2, 6, 50};
    else if (tone == "team_player") d = {6, 4, 10, 5, 50};
    else if (tone == "tactical") d = {10, 2, 5, 2, 50};
    else d = {8, 4, 6, 4, 50};
    return record_choice(key, tone, d);
}

bool StoryCampaignDirector::is_episode_completed(std::string_view id) const {
    // The set is keyed by std::string and has no lookup by string_view, hence the temporary.
    return completed_episodes.count(std::string(id)) != 0;
}

bool StoryCampaignDirector::is_trophy_unlocked(std::string_view id) const {
    for (const StoryTrophy& t : kStoryTrophies)
        if (id == t.id) return is_episode_completed(t.required_episode_id);
    return false;
}

// Counting afresh keeps the number in step with completed_episodes, even after that public set is
// edited directly.
std::size_t StoryCampaignDirector::unlocked_trophy_count() const {
    return static_cast<std::size_t>(std::count_if(std::begin(kStoryTrophies), std::end(kStoryTrophies),
                                                  [&](const StoryTrophy& t) { return is_episode_completed(t.required_episode_id); }));
}

// Restores the cursor and counters alone; completed episodes, choices, skill points and the RPG
// profile stay as they are. An unknown id leaves its part of the cursor unchanged.
void StoryCampaignDirector::set_state_from_workspace(std::string_view chapter_id, std::string_view episode_id,
                                                     int coach_trust_in, int fan_reputation_in, int team_chemistry_in,
                                                     int player_morale_in) {
    if (find_chapter(chapter_id)) current_chapter_id = std::string(chapter_id);
    // Runs after the chapter so that a known episode decides: ch5_league_glory with
    // ep_2_1_trials_day ends in ch2_scout.
    if (const auto episode = find_episode(episode_id)) {
        current_episode_id = episode->id;
        current_chapter_id = episode->chapter_id;
    }
    // These are absolute values rather than deltas, so a plain clamp is enough.
    coach_trust = std::clamp(coach_trust_in, 0, 100);
    fan_reputation = std::clamp(fan_reputation_in, 0, 100);
    team_chemistry = std::clamp(team_chemistry_in, 0, 100);
    player_morale = std::clamp(player_morale_in, 0, 100);
}

}  // namespace quor::jov
