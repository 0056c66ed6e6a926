// The commands of the three built-in plugins and the reply data of the tab openers and staging
// commands: the plugins' own rows, then one row per registered director (its lab opener, its staging command) in
// registry order, the game manager's lab rows (its commands and openers) in bar order, by sub-tab.
#include "plugins/builtin_studio_plugins.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "jov/directors/director_registry.h"

namespace quor {
namespace {

// Columns are id, Turkish title, English title, Turkish description, English description, the
// order palette_row() fills for directors. The first five ids have no row in kLabOpeners, so they
// sort as sub-tab 0 and lead the list; the other 24 open sub-tabs 5 to 28. A new lab needs a row
// here and one in kLabOpeners under the same id: without the second, its command would sort among
// the rows that open no lab. Wording such as the 88 clubs is repeated in the opener's reply, and
// nothing keeps the two in step.
constexpr BuiltinCommandText kGameManagerCommands[] = {
    {"open_game_manager", "JOV Oyun Yöneticisini Aç", "Open JOV Game Manager", "QuorJOV canlı oyun yönetimi sekmesine odaklan", "Focus the QuorJOV live game management tab"},
    {"launch_stadium_match", "Canlı Stadyum Maçı Başlat", "Launch Live Stadium Match", "Gömülü görünümde stadyum maçı başlat", "Start stadium match in embedded viewport"},
    {"launch_hali_saha_5v5", "Canlı Halı Saha 5v5 Başlat", "Launch Live Halı Saha 5v5", "Gömülü görünümde 5v5 Pro Halı Saha maçı başlat", "Start 5v5 Pro Artificial Turf match in embedded viewport"},
    {"sync_workspace_push", "Ayarları QuorJOV'ye Gönder", "Push Workspace to QuorJOV", "DUDUDER_IZIVOVEZO_V1 ayarlarını canlı oyuna uygula", "Apply DUDUDER_IZIVOVEZO_V1 settings live to running game"},
    {"run_ts_tests", "QuorJOV TS + Modüler Testleri Koş", "Run QuorJOV TS & Modular Tests", "Strict tsc ve 130+ Node 26 modüler sözleşme testini çalıştır", "Run strict tsc and 130+ Node 26 modular contract tests"},
    {"open_v3_flag_lab", "V3 AI Bayrakları A/B Lab Aç", "Open V3 AI Flags A/B Lab", "260+ JOV V3 AI mekanizma bayrağını canlı A/B karşılaştırmayla yönet", "Toggle 260+ JOV V3 AI mechanism flags with Home/Away A/B splits"},
    {"open_club_catalog", "Kulüp Kataloğunu Aç (88 Kulüp)", "Open Club Catalog (88 Clubs)", "5 ligden 88 kulübü forma renkleri ve V3 taktik kimliğiyle seç", "Browse 88 clubs across 5 leagues with kit colors & V3 tactical DNA"},
    {"open_tactics_board", "2B Etkileşimli Taktik Tahtasını Aç", "Open 2D Interactive Tactics Board", "Oyuncuları 2B sahada sürükleyip 3B sahneye ve canlı oyuna uygula", "Drag players on a 2D pitch and apply live to 3D arena & QuorJOV"},
    {"open_zavoni_bank", "Zavoni Animasyon Bankasını Aç", "Open Zavoni Animation Bank", "Zavoni kliplerini ve temas karelerini incele, editörde önizle veya 3B rige aktar", "Browse Zavoni clips & contact frames, preview in editors or import to 3D rig"},
    {"open_stadium_lab", "Saha PBR, Kale Ağı & Atmosfer Lab Aç", "Open Stadium, Pitch & Net Lab", "12 çim biçme deseni, 7 zemin koşulu, 11 kale mimarisi ve 3B Spring-Mass file fiziğini yönet", "Tune 12 pitch mowing patterns, 7 turf conditions, 11 goal styles & 3D Spring-Mass net physics"},
    {"open_choreo_lab", "Koreografi & Mikro-Poz Zaman Çizelgesi Lab Aç", "Open Choreography & Micro-Pose Lab", "Koreografi & Mikro-Poz Zaman Çizelgesi Lab ayarlarını yönet", "Direct the Choreography & Micro-Pose Lab"},
    {"open_crowd_char_lab", "Tribün Tifo & Karakter Stüdyosu Lab Aç", "Open Crowd Tifo & Character Studio", "Tribün Tifo & Karakter Stüdyosu ayarlarını yönet", "Direct the Crowd Tifo & Character Studio lab"},
    {"open_audio_announcer_lab", "7-Kanal Ses, Spiker & PA Yankı Laboratuvarı Aç", "Open 7-Bus Audio, Announcer & PA Reverb Lab", "7-Kanal Ses, Spiker & PA Yankı Laboratuvarı ayarlarını yönet", "Direct the 7-Bus Audio, Announcer & PA Reverb Lab"},
    {"open_camera_assist_lab", "13-Modlu Kamera, Yardım & Zorluk Laboratuvarı Aç", "Open 13-Mode Camera, Assist & Difficulty Lab", "13-Modlu Kamera, Yardım & Zorluk Laboratuvarı ayarlarını yönet", "Direct the 13-Mode Camera, Assist & Difficulty Lab"},
    {"open_ball_training_lab", "32-Panelli Top, 15 Antrenman & Saha Boyutu Lab Aç", "Open 32-Panel Ball, 15 Drills & Venue Sizer Lab", "32-Panelli Top, 15 Antrenman & Saha Boyutu Lab ayarlarını yönet", "Direct the 32-Panel Ball, 15 Drills & Venue Sizer Lab"},
    {"open_competition_kit_lab", "14-Desen Forma PBR & Turnuva Motoru Lab Aç", "Open 14-Pattern Kit PBR & Competition Lab", "14-Desen Forma PBR & Turnuva Motoru Lab ayarlarını yönet", "Direct the 14-Pattern Kit PBR & Competition Lab"},
    {"open_facility_campus_lab", "4-Katlı Kulüp Tesisi & 3B Kampüs Lab Aç", "Open 4-Story Club Facility & 3D Campus Lab", "4-Katlı Kulüp Tesisi & 3B Kampüs Lab ayarlarını yönet", "Direct the 4-Story Club Facility & 3D Campus Lab"},
    {"open_football_life_lab", "Zuzadere Vivi 6-Bölüm Hikaye & Fizik/Ustalık Lab Aç", "Open Zuzadere Vivi Story & Physique/Mastery Lab", "Zuzadere Vivi 6-Bölüm Hikaye & Fizik/Ustalık Lab ayarlarını yönet", "Direct the Zuzadere Vivi Story & Physique/Mastery Lab"},
    {"open_club_economy_lab", "Kulüp Ekonomisi, 60-Rol Personel Ağacı & Maç P&L Lab Aç", "Open Club Economy, 60-Role Staff Org & Match P&L Lab", "Kulüp Ekonomisi, 60-Rol Personel Ağacı & Maç P&L Lab ayarlarını yönet", "Direct the Club Economy, 60-Role Staff Org & Match P&L Lab"},
    {"open_broadcast_analytics_lab", "Yayın Analitiği, 3.5-10.0 Oyuncu Reytingi & Stinger Lab Aç", "Open Broadcast Analytics, Player Ratings & Stinger Lab", "Yayın Analitiği, 3.5-10.0 Oyuncu Reytingi & Stinger Lab ayarlarını yönet", "Direct the Broadcast Analytics, Player Ratings & Stinger Lab"},
    {"open_netcode_lab", "Ağ, Lockstep Gecikme & Çevrimiçi Lobi Lab Aç", "Open Netcode, Lockstep Latency & Online Lobby Lab", "Ağ, Lockstep Gecikme & Çevrimiçi Lobi Lab ayarlarını yönet", "Direct the Netcode, Lockstep Latency & Online Lobby Lab"},
    {"open_transfer_scout_lab", "Transfer Pazarı, Sözleşme & Scout Ağı Lab Aç", "Open Transfer Market, Contracts & Scouting Lab", "Transfer Pazarı, Sözleşme & Scout Ağı Lab ayarlarını yönet", "Direct the Transfer Market, Contracts & Scouting Lab"},
    {"open_stadium_architect_lab", "3B Stadyum Mimarı, Tribün Genişletme & Köşe Maskotları Lab Aç", "Open 3D Stadium Architect, Tiered Stands & Mascots Lab", "3B Stadyum Mimarı, Tribün Genişletme & Köşe Maskotları Lab ayarlarını yönet", "Direct the 3D Stadium Architect, Tiered Stands & Mascots Lab"},
    {"open_media_press_lab", "Kulüp Sosyal Medya, Basın Toplantısı, 5 Sponsorluk & Bildirimler Lab Aç", "Open Club Social Media, Press Q&A, 5 Sponsors & Notifications Lab", "Kulüp Sosyal Medya, Basın Toplantısı, 5 Sponsorluk & Bildirimler Lab ayarlarını yönet", "Direct the Club Social Media, Press Q&A, 5 Sponsors & Notifications Lab"},
    {"open_development_lab", "Futbolcu Gelişim, Spor Bilimi & WebGPU Render Bütçesi Lab Aç", "Open Player Development, Sports Science & WebGPU Render Budget Lab", "Futbolcu Gelişim, Spor Bilimi & WebGPU Render Bütçesi Lab ayarlarını yönet", "Direct the Player Development, Sports Science & WebGPU Render Budget Lab"},
    {"open_career_sim_lab", "Kariyer Lig Simülatörü, 5 Taktik Kimlik & Poisson İstatistik Lab Aç", "Open Career League Simulator, 5 Tactical Identities & Poisson Lab", "Kariyer Lig Simülatörü, 5 Taktik Kimlik & Poisson İstatistik Lab ayarlarını yönet", "Direct the Career League Simulator, 5 Tactical Identities & Poisson Lab"},
    {"open_calendar_replay_lab", "Kariyer Sezon Takvimi & 5-Açılı 3B Tekrar Stüdyosu Lab Aç", "Open Career Season Calendar & 5-Angle 3D Replay Studio", "Kariyer Sezon Takvimi & 5-Açılı 3B Tekrar Stüdyosu ayarlarını yönet", "Direct the Career Season Calendar & 5-Angle 3D Replay Studio lab"},
    {"open_builder_store_lab", "Takım Kurucu, 3. Forma Çakışma & Kredi Mağazası Lab Aç", "Open Club Builder, 3rd-Kit Clash & Credit Store Lab", "Takım Kurucu, 3. Forma Çakışma & Kredi Mağazası Lab ayarlarını yönet", "Direct the Club Builder, 3rd-Kit Clash & Credit Store Lab"},
    {"open_tactics_v3_lab", "Taktik V3 Şema-5 (33 Rol Arketipi & 14 Talimat) Lab Aç", "Open Tactics V3 Schema-5 (33 Role Archetypes & 14 Instructions) Lab", "Taktik V3 Şema-5 (33 Rol Arketipi & 14 Talimat) Lab ayarlarını yönet", "Direct the Tactics V3 Schema-5 (33 Role Archetypes & 14 Instructions) Lab"},
};

// These rows keep the order written here, since builtin_arena_commands() does not sort; one added
// at the end still comes before the directors' staging commands. The list of
// builtin_staging_replies() is built from the directors alone, so a new row here brings no reply
// with it.
constexpr BuiltinCommandText kArenaCommands[] = {
    {"load_hali_saha_3d", "Pro Halı Saha 3B Sahnesi Yükle", "Load Pro Halı Saha 3D Arena", "44x24m 3G/4G Halı Saha kafes arenası şablonunu 3B WebGPU sahnesine yükle", "Load 44x24m 3G/4G Halı Saha cage arena template into 3D WebGPU viewport"},
    {"load_stadium_3d", "FIFA 3B Stadyum Sahnesi Yükle", "Load FIFA 3D Stadium Arena", "105x68m FIFA stadyum şablonunu 3B WebGPU sahnesine yükle", "Load 105x68m FIFA stadium template into 3D WebGPU viewport"},
    {"apply_3g_turf_pbr", "3G/4G Pro Halı PBR Dokusu Üret", "Generate 3G/4G Pro Turf PBR", "Sentetik 3G/4G halı rulo/granül PBR doku setini GPU'ya yükle", "Synthesize and upload 3G/4G synthetic turf roll+crumb PBR texture set to GPU"},
    {"test_goal_net_shot", "3B Kale Ağına Test Şutu At", "Fire Test Shot into 3D Goal Net", "Doğu kalesi 3B Spring-Mass ağına gerçek zamanlı şut darbesi uygula", "Apply real-time ball impact impulse to East 3D Spring-Mass goal net"},
    {"trigger_mexican_wave", "360° Meksika Dalgası Başlat", "Start 360° Mexican Wave", "3.000+ GPU-Instanced tribün seyircisinde tek draw call ile 360° Meksika Dalgası başlat", "Trigger a 360° stadium Mexican Wave across 3,000+ GPU-instanced fans in 1 draw call"},
    {"blow_referee_whistle_pa", "Hakem Düdüğü Çal (Stadyum PA)", "Blow Referee Whistle (Stadium PA)", "Prosedürel hakem düdüğünü Stadyum PA yankı DSP filtresiyle canlı çal", "Play procedural referee whistle through the Stadium PA Reverb DSP engine"},
    {"snap_tele_broadcast_cam", "26° Tele Yayın Kamerasına Geç", "Snap 26° Tele Broadcast Cam", "3B WebGPU stadyumunu FIFA/JOV 26° telefoto ana yayın lensiyle kadrajla", "Frame the 3D WebGPU stadium using the 26° FIFA/JOV telephoto Broadcast lens"},
    {"cycle_match_ball_style", "32-Panelli Top Stilini Değiştir", "Cycle 32-Panel Match Ball Style", "9 JOV maç topu stili arasında anlık geçiş yapıp 3B WebGPU ağını yeniden üret", "Cycle through all 9 JOV match ball styles and regenerate the 3D WebGPU mesh live"},
    {"apply_studio_kits_3d", "14-Desen PBR Formaları 3B Sahaya Giy", "Dress 3D Squad with 14-Pattern PBR Kits", "Stüdyo Ev Sahibi & Deplasman formalarını 256x256 PBR dokuya pişirip 22 3B oyuncuya anında uygula", "Bake Home & Away 14-pattern jerseys into 256x256 WebGPU PBR textures and apply live to all 22 3D players"},
    {"load_facility_campus_3d", "4-Katlı 3B Kulüp Tesisi Kampüsü Yükle", "Load 4-Story 3D Club Facility Campus", "33 odalı 4-katlı kulüp merkezi, 11 mini oyun salonu ve 41x24m açık antrenman sahasını 3B WebGPU sahnesine yükle", "Load the 33-room 4-story club HQ, 11 lounge minigames & 41x24m outdoor training pitch into 3D WebGPU"},
    {"trigger_broadcast_stinger", "3B Yayın Stinger Perdesi Oynat", "Play 3D Broadcast Stinger Curtain", "Slash/Split/Shutter/Diamond yayın geçiş perdesini 3B WebGPU görünümü üzerinde canlı oynat", "Animate Slash/Split/Shutter/Diamond broadcast transition curtain live across the 3D WebGPU viewport"},
    {"upgrade_stadium_3d", "3B Stadyum Yükseltmelerini Sahneye İnşa Et", "Build 3D Stadium Upgrades in Viewport", "Aktif kapasite kademesi (600–2000), 2. kat tribün, çatı, LED pano, koltuk boyası ve 4 köşe maskotunu 3B sahneye uygula", "Construct active capacity tier (600–2000), Tier-2 stands, canopy roofs, LED boards, seat paint & 4 corner mascots in 3D"},
    {"audit_render_budget", "3B WebGPU Render Bütçesini Denetle", "Audit 3D WebGPU Render Budget", "Aktif 3B sahnenin frustum eleme, LOD0/LOD1/LOD2 üçgen tasarrufu, draw call ve VRAM bütçe notunu (S/A/B/C) hesapla", "Compute frustum culling, LOD0/LOD1/LOD2 triangle savings, draw calls & VRAM budget grade (S/A/B/C) for the active scene"},
    {"capture_3d_replay_clip", "3B Çok-Açılı Gol Tekrarı Klibi Yakala", "Capture 3D Multi-Angle Replay Clip", "Aktif 3B sahneden 121 karelik ağır çekim gol tekrarı ve 3 kamera yer imi yakalayıp 3B oynatıcıyı başlat", "Synthesize a 121-frame slow-mo 3D highlight reel with 3 camera bookmarks and begin playback"},
};

// Served as it stands: no director adds to it and no sort touches it, so this order is the one the
// caller sees.
constexpr BuiltinCommandText kRigCommands[] = {
    {"toggle_articulation", "İkincil Rig Eklemlemesini Aç/Kapat", "Toggle Secondary Rig Articulation", "3B WebGPU karakterlerinde canlı ikincil rig salınımını aç/kapat", "Toggle live secondary rig articulation on 3D WebGPU humanoids"},
    {"play_freekick_choreo_3d", "3B Frikik Koreografisini Oynat", "Play 3D Freekick Choreography", "Seçili oyuncuda 3 fazlı frikik top koyma koreografisini 3B WebGPU sahnesinde oynat", "Play the 3-phase freekick ball-placement choreography live in 3D WebGPU viewport"},
    {"spawn_3d_rig_mannequin", "14-Eklemli 3B FK İskelet Mankeni Kur", "Spawn 14-Joint 3D FK Rig Mannequin", "Aktif animasyon tuning ofsetlerini 14 parçalı 3B WebGPU FK iskelet mankeninde merkez dairede görselleştir", "Visualize active animation tuning offsets on a 14-part 3D WebGPU FK skeleton mannequin at center circle"},
    {"stage_aerial_gk_pose_3d", "3B Havada Vuruş & Kaleci CCD IK Pozu Kur", "Stage 3D Aerial Strike & GK CCD IK Pose", "Aktif 122-kanal yüz morph, havada vuruş biyomekaniği veya Kaleci 2-geçişli CCD IK hedefini 3B sahada görselleştir", "Stage active 122-channel facial morph, aerial strike biomechanics or GK 2-pass CCD IK target in 3D viewport"},
};

// Columns are sub-tab, command, window id, then the reply in English and in Turkish; the languages
// stand the other way round from the command tables, so texts modelled on those must be swapped.
// The sub-tab is the sort key of both the opener list and the game manager's commands, so the
// number and not the position of a row decides its place among the labs. Each number from 5 to 28
// is used once here. If a director's lab shared one, this table's row would come first, because
// own rows go in first and the sort is stable.
constexpr BuiltinLabOpener kLabOpeners[] = {
    {5, "open_v3_flag_lab", "###JovV3FlagsTab", "Opened V3 AI Flags A/B Lab", "V3 AI Bayrakları A/B Laboratuvarı açıldı"},
    {6, "open_club_catalog", "###JovClubCatalogTab", "Opened 88-Club JOV Catalog", "88 Kulüplü JOV Kataloğu açıldı"},
    {7, "open_tactics_board", "###JovTacticsBoardTab", "Opened Interactive 2D Tactics Board", "Etkileşimli 2B Taktik Tahtası açıldı"},
    {8, "open_zavoni_bank", "###JovZavoniBankTab", "Opened Zavoni Animation Bank", "Zavoni Animasyon Bankası açıldı"},
    {9, "open_stadium_lab", "###JovStadiumLabTab", "Opened Stadium, Pitch PBR & Net Lab", "Saha PBR, Kale Ağı & Atmosfer Laboratuvarı açıldı"},
    {10, "open_choreo_lab", "###JovChoreoLabTab", "Opened Choreography & Micro-Pose Lab", "Koreografi & Mikro-Poz Zaman Çizelgesi Lab açıldı"},
    {11, "open_crowd_char_lab", "###JovCrowdCharTab", "Opened Crowd Tifo & Character Studio", "Tribün Tifo & Karakter Stüdyosu açıldı"},
    {12, "open_audio_announcer_lab", "###JovAudioLabTab", "Opened 7-Bus Audio, Announcer & PA Reverb Lab", "7-Kanal Ses, Spiker & PA Yankı Laboratuvarı açıldı"},
    {13, "open_camera_assist_lab", "###JovCameraAssistTab", "Opened 13-Mode Camera, Assist & Difficulty Lab", "13-Modlu Kamera, Yardım & Zorluk Laboratuvarı açıldı"},
    {14, "open_ball_training_lab", "###JovBallTrainingTab", "Opened 32-Panel Ball, 15 Drills & Venue Sizer Lab", "32-Panelli Top, 15 Antrenman & Saha Boyutu Lab açıldı"},
    {15, "open_competition_kit_lab", "###JovCompKitTab", "Opened 14-Pattern Kit PBR & Competition Lab", "14-Desen Forma PBR & Turnuva Motoru Lab açıldı"},
    {16, "open_facility_campus_lab", "###JovFacilityTab", "Opened 4-Story Club Facility & 3D Campus Lab", "4-Katlı Kulüp Tesisi & 3B Kampüs Lab açıldı"},
    {17, "open_football_life_lab", "###JovZuzadereViviTab", "Opened Zuzadere Vivi Story & Physique/Mastery Lab", "Zuzadere Vivi 6-Bölüm Hikaye & Fizik/Ustalık Lab açıldı"},
    {18, "open_club_economy_lab", "###JovClubEconTab", "Opened Club Economy, 60-Role Staff Org & Match P&L Lab", "Kulüp Ekonomisi, 60-Rol Personel Ağacı & Maç P&L Lab açıldı"},
    {19, "open_broadcast_analytics_lab", "###JovBroadcastAnalyticsTab", "Opened Broadcast Analytics, Player Ratings & Stinger Lab", "Yayın Analitiği, 3.5-10.0 Oyuncu Reytingi & Stinger Lab açıldı"},
    {20, "open_netcode_lab", "###JovNetcodeLabTab", "Opened Netcode, Lockstep Latency & Online Lobby Lab", "Ağ, Lockstep Gecikme & Çevrimiçi Lobi Lab açıldı"},
    {21, "open_transfer_scout_lab", "###JovTransferScoutTab", "Opened Transfer Market, Contracts & Scouting Lab", "Transfer Pazarı, Sözleşme & Scout Ağı Lab açıldı"},
    {22, "open_stadium_architect_lab", "###JovStadiumArchTab", "Opened 3D Stadium Architect, Tiered Stands & Mascots Lab", "3B Stadyum Mimarı, Tribün Genişletme & Köşe Maskotları Lab açıldı"},
    {23, "open_media_press_lab", "###JovMediaPressTab", "Opened Club Social Media, Press Q&A, 5 Sponsors & Notifications Lab", "Kulüp Sosyal Medya, Basın Toplantısı, 5 Sponsorluk & Bildirimler Lab açıldı"},
    {24, "open_development_lab", "###JovDevBudgetTab", "Opened Player Development, Sports Science & WebGPU Render Budget Lab", "Futbolcu Gelişim, Spor Bilimi & WebGPU Render Bütçesi Lab açıldı"},
    {25, "open_career_sim_lab", "###JovCareerSimTab", "Opened Career League Simulator, 5 Tactical Identities & Poisson Lab", "Kariyer Lig Simülatörü, 5 Taktik Kimlik & Poisson İstatistik Lab açıldı"},
    {26, "open_calendar_replay_lab", "###JovCalendarReplayTab", "Opened Career Season Calendar & 5-Angle 3D Replay Studio", "Kariyer Sezon Takvimi & 5-Açılı 3B Tekrar Stüdyosu açıldı"},
    {27, "open_builder_store_lab", "###JovBuilderStoreTab", "Opened Club Builder, 3rd-Kit Clash & Credit Store Lab", "Takım Kurucu, 3. Forma Çakışma & Kredi Mağazası Lab açıldı"},
    {28, "open_tactics_v3_lab", "###JovTacticsV3Schema5Tab", "Opened Tactics V3 Schema-5 (33 Role Archetypes & 14 Instructions) Lab", "Taktik V3 Şema-5 (33 Rol Arketipi & 14 Talimat) Lab açıldı"},
};


// The plugin's own rows, then the row each registered director gives (none when `of` answers nullopt).
template <class Row, class Of>
std::vector<Row> with_directors(std::span<const Row> own, Of of) {
    // Copied, because the source is a constant table and the result grows by up to one row per
    // director. An empty `own` leaves just the directors' rows.
    std::vector<Row> rows(own.begin(), own.end());
    // Registry order becomes row order here. `of` is asked once per director: an empty optional
    // skips the director, a filled one is appended. Ids are not compared, so a director that
    // reuses one of the plugin's own ids adds a second row with it.
    for (const jov::DirectorEntry& director : jov::director_registry())
        if (std::optional<Row> row = of(director)) rows.push_back(*row);
    return rows;
}

// Ties a director's named texts to the column order of the command tables. The row is filled by
// position, so a column moved in BuiltinCommandText has to be followed here as well as in each
// table.
BuiltinCommandText palette_row(std::string_view id, const jov::PaletteTexts& t) {
    return {id, t.title_tr, t.title_en, t.description_tr, t.description_en};
}

/// The sub-tab of the lab a game manager command opens; 0 for a command that opens none.
int sub_tab_opened_by(std::string_view command) {
    // The plugin's own openers are searched first, so they win if a director's lab carries the
    // same command. For example, open_netcode_lab matches the row numbered 20 and returns without
    // reading the registry.
    for (const BuiltinLabOpener& opener : kLabOpeners)
        if (opener.command == command) return opener.sub_tab;
    // A director's command row gets its number back from the lab it was made from, so it sorts by
    // the same key as that lab's row in builtin_lab_openers() and both lists place the lab alike.
    // If two directors shared a command, the first registered would give the number.
    for (const jov::DirectorEntry& director : jov::director_registry())
        if (director.lab.command == command) return director.lab.sub_tab;
    // Zero lies below 5, the lowest number in kLabOpeners, so commands such as run_ts_tests sort
    // ahead of those labs. An unknown command gets the same answer.
    return 0;
}

// The game manager's lab rows in bar order, the rows that open no lab first: a lab of its own added after the
// directors' labs takes the sub-tab after the last, as a new director's lab does, and its rows, put last in the
// plugin's own tables, land after the directors' rows, so a new lab of either kind moves no other lab's row.
template <class Row, class SubTab>
std::vector<Row> in_bar_order(std::vector<Row> rows, SubTab sub_tab) {
    // Stability matters for rows that share a key: the five commands at 0 could otherwise come out
    // in a different order than the table's. Say a new own lab takes 31 while directors hold 29
    // and 30: the rows arrive as 28, 31, 29, 30 and leave as 28, 29, 30, 31. The key is computed
    // twice per comparison, and for commands each time is a linear search; callers pay for that
    // once, as they keep the result in a static.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return sub_tab(a) < sub_tab(b); });
    return rows;
}

}  // namespace

// Merges the plugin's commands with one row per director's lab and sorts them all by sub-tab. A
// command row carries no number itself, so the sort key is looked up from its id through
// sub_tab_opened_by().
std::span<const BuiltinCommandText> builtin_game_manager_commands() {
    // Built on the first call and kept until the program ends. The registry is read at that one
    // moment, so a director added to it afterwards would not appear. C++ guards the initialisation
    // of a local static, so first calls from two threads still build the list once.
    static const std::vector<BuiltinCommandText> rows = in_bar_order(
        with_directors<BuiltinCommandText>(kGameManagerCommands, [](const jov::DirectorEntry& d) {
            // There is no test for an empty command, unlike for the staging rows: each registered
            // director is taken to have a lab and gives one row.
            return std::optional(palette_row(d.lab.command, d.lab.palette));
        }),
        [](const BuiltinCommandText& row) { return sub_tab_opened_by(row.id); });
    return rows;
}

// The plugin's arena rows come first, then the staging commands in registry order. Nothing is
// sorted by sub-tab, so moving a director in the registry moves its row here, while its lab row
// keeps its place as long as its sub-tab number is its own.
std::span<const BuiltinCommandText> builtin_arena_commands() {
    // Has to be static: the returned span only points at the vector's rows, and a plain local
    // would be gone before the caller reads them.
    static const std::vector<BuiltinCommandText> rows =
        with_directors<BuiltinCommandText>(kArenaCommands, [](const jov::DirectorEntry& d) {
            // A director may have a lab and no staging command; it then gets no row here while its
            // lab row stays. The empty optional is written with its full type because both returns
            // of a lambda with a deduced return type must agree, and std::nullopt has a type of
            // its own.
            if (d.staging_command.empty()) return std::optional<BuiltinCommandText>();
            return std::optional(palette_row(d.staging_command, d.staging.palette));
        });
    return rows;
}

// The table has static storage, so the span can point straight at it with no vector in between.
// Rows from directors would need a static merged list, as the arena commands have.
std::span<const BuiltinCommandText> builtin_rig_commands() { return kRigCommands; }

// Takes the same merge and sort as the game manager's commands, but the five commands that open no
// lab have no row here. An index into one list therefore does not fit the other; rows are to be
// matched by command.
std::span<const BuiltinLabOpener> builtin_lab_openers() {
    // Each opener carries its own number, so the sort needs no search by command. Two directors
    // registered with sub-tabs 30 and then 29 come out as 29, 30.
    static const std::vector<BuiltinLabOpener> rows = in_bar_order(
        with_directors<BuiltinLabOpener>(kLabOpeners, [](const jov::DirectorEntry& d) {
            // Filled by position with the English reply before the Turkish one, as in kLabOpeners
            // and opposite to palette_row().
            return std::optional(
                BuiltinLabOpener{d.lab.sub_tab, d.lab.command, d.lab.window_id, d.lab.opened.en, d.lab.opened.tr});
        }),
        [](const BuiltinLabOpener& row) { return row.sub_tab; });
    return rows;
}

// Gives the texts answered to the directors' staging commands. The list is empty when no director
// has such a command, so callers must not count on a first row.
std::span<const BuiltinStagingReply> builtin_staging_replies() {
    // The braces stand for an empty own table. Row has to be named in the call, because braces
    // carry no type to deduce it from.
    static const std::vector<BuiltinStagingReply> rows =
        with_directors<BuiltinStagingReply>({}, [](const jov::DirectorEntry& d) {
            // The same test as in builtin_arena_commands(), so each director's row there has one
            // reply here under the same id and in the same order. Changing one of the two filters
            // alone would leave a command without its reply, or a reply without its command.
            if (d.staging_command.empty()) return std::optional<BuiltinStagingReply>();
            // The reply comes from `staged`, while the palette row of the same command uses
            // `palette`, so a reworded title does not change the reply. English again goes before
            // Turkish.
            return std::optional(BuiltinStagingReply{d.staging_command, d.staging.staged.en, d.staging.staged.tr});
        });
    return rows;
}

}  // namespace quor
