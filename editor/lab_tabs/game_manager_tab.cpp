#include "editor/lab_tabs/game_manager_tab.h"

#include <cstdio>

#include "editor/editor_state.h"
#include "editor/lab_tabs/ai_v3_audit_tab.h"
#include "editor/lab_tabs/audio_palette_tab.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/camera_emblem_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/career_tactics_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/choreo_lab_tab.h"
#include "editor/lab_tabs/choreo_menu_api_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/cockpit_tabs.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/contract_hair_tab.h"
#include "editor/lab_tabs/cup_replay_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/devtools_diag_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/facility_mind_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/football_life_session_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/lab_tabs/goal_net_physics_tab.h"
#include "editor/lab_tabs/match_broadcast_tab.h"
#include "editor/lab_tabs/figure_hub_builder_tab.h"
#include "editor/lab_tabs/gfx_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/pad_trace_tab.h"
#include "editor/lab_tabs/player_motor_tab.h"
#include "editor/lab_tabs/playstyle_adapter_tab.h"
#include "editor/lab_tabs/skill_setpiece_tab.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/tab_body.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/manager_brain_tab.h"
#include "editor/lab_tabs/match_handoff_tab.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/match_loop_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/mind_manager_tab.h"
#include "editor/lab_tabs/model_save_phone_tab.h"
#include "editor/lab_tabs/morale_tutorial_tab.h"
#include "editor/lab_tabs/netcode_tab.h"
#include "editor/lab_tabs/phone_locker_tab.h"
#include "editor/lab_tabs/master_host_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/milestones_probe_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_tab.h"
#include "editor/lab_tabs/setpiece_probe_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/lab_tabs/trophies_media_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_tab.h"
#include "editor/lab_tabs/workforce_contracts_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "jov/live/live_bridge_state.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

constexpr LabSubTabSlot kSlots[] = {
    {5, {"V3 AI Flags", "V3 AI Bayrakları"}, SubTabCount::V3Flags, &draw_jov_v3_flags_subtab},
    {6, {"Club Catalog", "Kulüp Kataloğu"}, SubTabCount::Clubs, &draw_jov_club_catalog_subtab},
    {7, {"Tactics Board (2D)", "Taktik Tahtası (2B)"}, SubTabCount::None, &draw_jov_tactics_board_subtab},
    {8, {"Zavoni Animations", "Zavoni Animasyonlar"}, SubTabCount::ZavoniClips, &draw_jov_zavoni_bank_subtab},
    {9, {"Stadium, Pitch & Net Lab", "Saha, Kale Ağı & Atmosfer"}, SubTabCount::None, &draw_jov_stadium_lab_subtab},
    {10, {"Choreo & Poses", "Koreografi & Poz"}, SubTabCount::ChoreoEntries, &draw_jov_choreo_lab_subtab},
    {11, {"Crowd Tifo & Character", "Tribün Tifo & Karakter"}, SubTabCount::None, &draw_jov_crowd_char_lab_subtab},
    {12, {"Audio, Announcer & PA", "Ses, Spiker & PA Yankı"}, SubTabCount::None, &draw_jov_audio_lab_subtab},
    {13, {"Camera, Assist & Difficulty", "Kamera, Yardım & Zorluk"}, SubTabCount::None, &draw_jov_camera_assist_lab_subtab},
    {14, {"Ball, Drills & Venues", "Top, Antrenman & Saha"}, SubTabCount::None, &draw_jov_ball_training_lab_subtab},
    {15, {"Tournaments & Kits", "Turnuva & Forma"}, SubTabCount::None, &draw_jov_competition_kit_lab_subtab},
    {16, {"Facility & 3D Campus", "Tesis & 3B Kampüs"}, SubTabCount::None, &draw_jov_facility_lab_subtab},
    {17, {"Zuzadere Vivi & Story", "Zuzadere Vivi & Hikaye"}, SubTabCount::None, &draw_jov_football_life_lab_subtab},
    {18, {"Club Economy & Staff", "Kulüp Ekonomisi & Personel"}, SubTabCount::None, &draw_jov_club_economy_lab_subtab},
    {19, {"Broadcast, Ratings & xG", "Yayın, Reyting & xG"}, SubTabCount::None, &draw_jov_broadcast_analytics_lab_subtab},
    {20, {"Netcode, Latency & Lobby", "Ağ, Lockstep & Lobi"}, SubTabCount::None, &draw_jov_netcode_lab_subtab},
    {21, {"Transfers, Contracts & Scout", "Transfer, Sözleşme & Scout"}, SubTabCount::None, &draw_jov_transfer_scout_lab_subtab},
    {22, {"3D Stadium Architect", "3B Stadyum Mimarı"}, SubTabCount::None, &draw_jov_stadium_architect_lab_subtab},
    {23, {"Media, Press & Sponsors", "Medya, Basın & Sponsor"}, SubTabCount::None, &draw_jov_media_press_lab_subtab},
    {24, {"Development & GPU Budget", "Gelişim & GPU Bütçesi"}, SubTabCount::None, &draw_jov_development_lab_subtab},
    {25, {"Career League Simulator", "Kariyer Lig Simülatörü"}, SubTabCount::None, &draw_jov_career_sim_lab_subtab},
    {26, {"Calendar & 3D Replay", "Takvim & 3B Tekrar"}, SubTabCount::None, &draw_jov_calendar_replay_lab_subtab},
    {27, {"Club Builder & Store", "Takım Kurucu & Mağaza"}, SubTabCount::None, &draw_jov_builder_store_lab_subtab},
    {28, {"Tactics V3 (33 Roles)", "Taktik V3 (33 Rol)"}, SubTabCount::None, &draw_jov_tactics_v3_lab_subtab},
    {29, {"Manager V3 & Discipline", "Menajer V3 & Disiplin"}, SubTabCount::None, &draw_jov_manager_brain_lab_subtab},
    {30, {"3D Rig & Anim Tuning", "3B İskelet & Tuning"}, SubTabCount::None, &draw_jov_anim_tuning_lab_subtab},
    {31, {"Set-Piece & Kick Probe", "Duran Top & Vuruş Probu"}, SubTabCount::None, &draw_jov_setpiece_probe_lab_subtab},
    {32, {"PlayStyles & Affinity", "PlayStyle & Mevki Adaptörü"}, SubTabCount::None, &draw_jov_playstyle_adapter_lab_subtab},
    {33, {"Match Labs & Role/Phase", "Maç Lab & Rol/Faz"}, SubTabCount::None, &draw_jov_match_labs_lab_subtab},
    {34, {"Street & Surface Physics", "Halı Saha & Zemin Fiziği"}, SubTabCount::None, &draw_jov_street_match_lab_subtab},
    {35, {"Morph 122, Anim FSM & GK IK", "Morph 122, Anim FSM & GK IK"}, SubTabCount::None, &draw_jov_character_motion_lab_subtab},
    {36, {"Morale, Tutorial & Clock", "Moral, Eğitim, Saat & Birikinti"}, SubTabCount::None, &draw_jov_morale_tutorial_lab_subtab},
    {37, {"Coach DNA & Coverage V3", "Koç DNA, Kapsam & V3 Audit"}, SubTabCount::None, &draw_jov_coach_coverage_lab_subtab},
    {38, {"Realism, RCS xG & Replay", "Gerçekçilik, xG, Tekrar & Haptics"}, SubTabCount::None, &draw_jov_realism_replay_lab_subtab},
    {39, {"25-Stat Skill & Set-Piece Takers", "25-Stat Beceri & Duran Top Vurucuları"}, SubTabCount::None, &draw_jov_skill_setpiece_lab_subtab},
    {40, {"Goal Net Cloth & Lighting (40)", "Kale Ağı Fiziği & Stadyum Işık (40)"}, SubTabCount::None, &draw_jov_goal_net_physics_lab_subtab},
    {41, {"Audio DSP, Control & 9-Palettes", "Ses DSP, Kontrol & 9-Palet Tema"}, SubTabCount::None, &draw_jov_audio_palette_lab_subtab},
    {42, {"Camera Geometry, 40x40 Crest & Life RPG", "Kamera Geometrisi, 40×40 Arma & Life RPG"}, SubTabCount::None, &draw_jov_camera_emblem_lab_subtab},
    {43, {"12-Slot Gamepad, Friendly & Settlement", "12-Yuva Gamepad, Dostluk & Eleme Yerleşimi"}, SubTabCount::None, &draw_jov_gamepad_settlement_lab_subtab},
    {44, {"24-Model Viewer, Save Vault & Phone", "24-Model Vitrini, Kayıt & Başkan Telefonu"}, SubTabCount::None, &draw_jov_model_save_phone_lab_subtab},
    {45, {"PlayerMotor V1, BallCarry & 120 FPS (45)", "Oyuncu Motoru V1, Top Taşıma & 120 FPS (45)"}, SubTabCount::None, &draw_jov_player_motor_lab_subtab},
    {46, {"Facility Clock, Mind, Businesses & Focus", "Tesis Saati, Zihin Kanıtı, İşletme & Odak"}, SubTabCount::None, &draw_jov_facility_mind_lab_subtab},
    {47, {"4-Floor Levels, 13 Desk Items & Name Guard", "4-Kat Kotu, 13 Masa Dekoru & İsim Kalkanı"}, SubTabCount::None, &draw_jov_facility_decor_lab_subtab},
    {48, {"Goal Broadcast, Offside v2 & W12 Commentary", "Gol Rejisi, Ofsayt v2 VAR & W12 Spiker"}, SubTabCount::None, &draw_jov_match_broadcast_lab_subtab},
    {49, {"Staff Impact, Ticket Elasticity & Session", "Personel Etkisi, Bilet & Oturum Politikası"}, SubTabCount::None, &draw_jov_career_ops_lab_subtab},
    {50, {"Pad Roster, Action Trace v2 & Authority (50)", "Kol Sahipliği, Aksiyon İzi v2 & Otorite (50)"}, SubTabCount::None, &draw_jov_pad_trace_realism_lab_subtab},
    {51, {"Result Events, Handoff & Gen Authority (51)", "Sonuç Olayları, Devir & Nesil Otoritesi (51)"}, SubTabCount::None, &draw_jov_match_handoff_auth_lab_subtab},
    {52, {"Workforce, Proc Player & Contracts (52)", "Personel, Prosedürel Oyuncu & Sözleşmeler (52)"}, SubTabCount::None, &draw_jov_workforce_contracts_lab_subtab},
    {53, {"AI V3 Audit, Decision Profile & Tactical Adapter (53)", "AI V3 Denetimi, Karar Profili & Taktik Adaptörü (53)"}, SubTabCount::None, &draw_jov_ai_v3_decision_audit_lab_subtab},
    {54, {"WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "WASM FFI (548), 277-Ch Telemetri & GPF Stratejileri (54)"}, SubTabCount::None, &draw_jov_wasm_ffi_gpf_lab_subtab},
    {55, {"33 Mind, Manager Policy & Tactical V3 (55 · W100)", "33 Zihin, Menajer Politikası & Taktik V3 (55 · W100)"}, SubTabCount::None, &draw_jov_mind_manager_tactical_lab_subtab},
    {56, {"15 Training, GPF TeamAI & FL Authority (56)", "15 Antrenman, GPF TeamAI & FL Otorite (56)"}, SubTabCount::None, &draw_jov_training_teamai_fl_lab_subtab},
    {57, {"Graphics Leaf, Anim v2, Tactical & Announcer (57)", "Grafik Yaprağı, Anim v2, Taktik & Spiker (57)"}, SubTabCount::None, &draw_jov_gfx_anim_tactical_audio_lab_subtab},
    {58, {"Career Dev, Sim v2, Staff & Impact (58)", "Kariyer Gelişim, Sim v2, Personel & Etki (58)"}, SubTabCount::None, &draw_jov_career_dev_sim_staff_lab_subtab},
    {59, {"Sound DSP, HD Stadium BMP, Mud & Pet (59)", "Ses DSP, HD Stadyum BMP, Çamur & Evcil Dost (59)"}, SubTabCount::None, &draw_jov_sound_stadium_mud_pet_lab_subtab},
    {60, {"FL Storage v6->v7, Authority API, CAS & Online Session (60 ★)", "FL Depo v6->v7, Otorite API, CAS & Online Oturum (60 ★)"}, SubTabCount::None, &draw_jov_football_life_online_session_lab_subtab},
    {61, {"Crowd v2, UV4 Char, 11-Arch Net & 3D Globe (61)", "Seyirci v2, UV4 Karakter, 11-Şase Kale & 3B Küre (61)"}, SubTabCount::None, &draw_jov_crowd_char_net_globe_lab_subtab},
    {62, {"SPA Route, 3-Sec Menu, Gamepad Swap & Staff FSM (62)", "SPA Rota, 3-Bölüm Menü, Gamepad Swap & Personel FSM (62)"}, SubTabCount::None, &draw_jov_route_menu_pad_dialogue_lab_subtab},
    {63, {"Live Manager V3, Broadcast Cam, W12 Subs & Tutorial (63 ★)", "Canlı Menajer V3, Yayın Kamera, W12 Değişiklik & Eğitim (63 ★)"}, SubTabCount::None, &draw_jov_live_match_runtime_lab_subtab},
    {64, {"Match Loop, 120Hz Scheduler, 5 Labs & Pause (64)", "Maç Döngüsü, 120Hz Zamanlayıcı, 5 Lab & Duraklatma (64)"}, SubTabCount::None, &draw_jov_match_loop_lab_pause_lab_subtab},
    {65, {"F8 Anim Tuning, F9 Debug, Defense Audit & 14-Part Editor (65 ★)", "F8 Anim Tuning, F9 Debug, Savunma Denetimi & 14-Parça Editör (65 ★)"}, SubTabCount::None, &draw_jov_devtools_diag_anim_editor_lab_subtab},
    {66, {"Master WASM Host, Engine Stopwatch, FL Hub & Career Sync (66 ★)", "Ana WASM Host, Motor Kronometresi, FL Hub & Kariyer Eşitleme (66 ★)"}, SubTabCount::None, &draw_jov_master_host_orchestrator_lab_subtab},
    {67, {"Transfers, Modern Tactics, FL Session & Contracts (67 ★)", "Transfer Pazarlığı, Taktik Dizilişi, FL Oturumu & Sözleşmeler (67 ★)"}, SubTabCount::None, &draw_jov_career_tactics_fl_training_lab_subtab},
    {68, {"Choreo Editor, Zavoni Rig Lab, Main Menu & Career API (68 ★)", "Koreografi Editörü, Zavoni Rig Labı, Ana Menü & Kariyer API (68 ★)"}, SubTabCount::None, &draw_jov_choreo_zavoni_menu_api_lab_subtab},
    {69, {"3D AnimatedFigure, Career Hub, Builder 32 & Facilities (69 ★)", "3B AnimatedFigure, Kariyer Hub, Takım Kurucu 32 & Tesis/Fesih (69 ★)"}, SubTabCount::None, &draw_jov_figure_hub_builder_facilities_lab_subtab},
    {70, {"FL Milestones, Tactics Overlay, Main Boot & Roster/Cadence Probe (70 ★)", "FL Dönüm Noktaları, Taktik Overlay, Ana Boot & Kadro/Tempo Probu (70 ★)"}, SubTabCount::None, &draw_jov_milestones_tactics_boot_probe_lab_subtab},
    {71, {"President Phone, Opponent Squads, Career Settings & Locker Room (71 ★)", "Başkan Telefonu, Rakip Kadrolar, Kariyer Ayarları & Soyunma Odası (71 ★)"}, SubTabCount::None, &draw_jov_phone_squads_settings_locker_lab_subtab},
    {72, {"Contract Modal, 3D Hair Editor, Match Launch & Console Penalty (72 ★)", "Sözleşme Pazarlığı, 3B Saç Editörü, Maç Başlatma & Konsol Penaltı (72 ★)"}, SubTabCount::None, &draw_jov_contract_hair_launch_penalty_lab_subtab},
    {73, {"Trophies, Career Finances, Online Friendly & Media/RodOzovi (73 · 100 WASM ★)", "Kupa Müzesi, Kariyer Finans, Online Dostluk & Medya/RodOzovi (73 · 100 WASM ★)"}, SubTabCount::None, &draw_jov_trophies_finances_friendly_media_lab_subtab},
    {74, {"Cup Setup, Replay, Visual/Audio Bridge & Choreo (74 · 120K ★)", "Kupa Kurulumu, Yayın/Tekrar, Motor Köprüsü & Koreografi (74 · 120K ★)"}, SubTabCount::None, &draw_jov_cup_replay_bridge_choreo_lab_subtab},
};

constexpr lab::LabText kConnected{"QuorJOV LIVE CONNECTED", "QuorJOV CANLI BAĞLI"};
constexpr lab::LabText kReady{"QuorJOV Live Bridge Ready (Open embedded game)",
                              "QuorJOV Canlı Köprü Hazır (Gömülü oyunu açın)"};
constexpr lab::LabColour kConnectedColour{0.28f, 0.96f, 0.66f, 1.0f};
constexpr lab::LabColour kReadyColour{0.96f, 0.78f, 0.30f, 1.0f};
constexpr lab::LabColour kFootballOkColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr lab::LabColour kFootballFailColour{1.0f, 0.42f, 0.42f, 1.0f};

}  // namespace

std::span<const LabSubTabSlot> lab_sub_tab_slots() { return kSlots; }

const LabSubTabSlot* lab_sub_tab_slot(int position) {
    for (const LabSubTabSlot& slot : kSlots)
        if (slot.position == position) return &slot;
    return nullptr;
}

std::string_view lab_sub_tab_id(int position) {
    for (const BuiltinLabOpener& opener : builtin_lab_openers())
        if (opener.sub_tab == position) return opener.tab_id;
    return {};
}

SubTabCounts sub_tab_counts(const FootballFeatures& f) {
    return SubTabCounts{f.v3_mechanism_catalog.entries.size(), f.jov_club_catalog.clubs.size(),
                        f.jov_zavoni_catalog.items.size(), f.jov_choreo_catalog.entries.size()};
}

std::string lab_sub_tab_label(const LabSubTabSlot& slot, Language lang, const SubTabCounts& counts) {
    std::string label(lab::pick(slot.label, lang));
    std::size_t count = 0;
    switch (slot.count) {
        case SubTabCount::None: break;
        case SubTabCount::V3Flags: count = counts.v3_flags; break;
        case SubTabCount::Clubs: count = counts.clubs; break;
        case SubTabCount::ZavoniClips: count = counts.zavoni_clips; break;
        case SubTabCount::ChoreoEntries: count = counts.choreo_entries; break;
    }
    if (slot.count != SubTabCount::None) label += " (" + std::to_string(count) + ")";
    return label + std::string(lab_sub_tab_id(slot.position));
}

lab::StatusLine live_bridge_status(const jov::LiveGameTelemetry& t, Language lang) {
    char buf[512];
    if (t.connected) {
        std::snprintf(buf, sizeof buf, "\xE2\x97\x8F %s (%d FPS \xC2\xB7 P95 %.1fms \xC2\xB7 %s)",
                      std::string(lab::pick(kConnected, lang)).c_str(), t.fps, static_cast<double>(t.p95_frame_ms),
                      t.page.c_str());
        return lab::StatusLine{buf, kConnectedColour};
    }
    std::snprintf(buf, sizeof buf, "\xE2\x97\x8B %s", std::string(lab::pick(kReady, lang)).c_str());
    return lab::StatusLine{buf, kReadyColour};
}

std::optional<lab::StatusLine> football_status_segment(const lab::LabStatus& status) {
    if (status.text.empty()) return std::nullopt;
    return lab::StatusLine{status.text, status.ok ? kFootballOkColour : kFootballFailColour};
}

bool sub_tab_requested(std::int32_t request, int index) { return request >= 4 && request == index; }

void take_sub_tab_request(std::int32_t& request, int index) {
    if (sub_tab_requested(request, index)) request = -1;
}

void draw_jov_game_manager_tab(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                               ProjectBuildRunner* runner) {
    const Language tr = state.language;
    const lab::StatusLine bridge = live_bridge_status(state.features.live_server.latest_telemetry(), tr);
    lab::ui::coloured_line(bridge.text, bridge.colour);
    if (const auto segment = football_status_segment(lab::studio_status(shell))) {
        ImGui::SameLine();
        ImGui::TextDisabled("|");
        ImGui::SameLine();
        lab::ui::coloured_line(segment->text, segment->colour);
    }
    // Scrolling keeps every label readable; the list button reaches a tab scrolled out of view.
    if (!ImGui::BeginTabBar("##JovManagerSubTabs", ImGuiTabBarFlags_FittingPolicyScroll | ImGuiTabBarFlags_TabListPopupButton))
        return;
    LabTabContext ctx{state, shell, renderer, runner};
    draw_jov_manager_core_tabs(ctx);
    const SubTabCounts counts = sub_tab_counts(state.features);
    std::int32_t& request = state.plugins.requested_game_manager_subtab;
    for (const LabSubTabSlot& slot : kSlots) {
        if (slot.draw == nullptr) continue;
        const int index = slot.position - 1;
        const std::string label = lab_sub_tab_label(slot, tr, counts);
        const ImGuiTabItemFlags flags = sub_tab_requested(request, index) ? ImGuiTabItemFlags_SetSelected : 0;
        const bool open = ImGui::BeginTabItem(label.c_str(), nullptr, flags);
        lab::ui::note_item();
        if (!open) continue;
        take_sub_tab_request(request, index);
        if (lab::ui::begin_tab_body("##JovManagerSubTabBody")) slot.draw(ctx);
        lab::ui::end_tab_body();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

}  // namespace quor::editor
