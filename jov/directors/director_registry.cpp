/*
 * Holds one constant table of directors and answers questions about it: the whole table, one row
 * by command-line option, one row by id, and the preset names a row's usage text lists. The table
 * is the only state and nothing writes to it, so the functions can be called in any order. Both
 * lookups hand out pointers into the table, and such a row can go straight to the preset listing,
 * which reads the names out of the bracketed part of the usage text. That text is therefore data
 * as well as help, and its punctuation matters.
 */
#include "jov/directors/director_registry.h"

#include "jov/motion/character_motion_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "jov/rules/tactics/coach_coverage_director.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/player_skill_director.h"

namespace quor::jov {
namespace {

// Rows are filled by position, so each value must stand in the order DirectorEntry declares its
// members; several neighbours are text, and swapping two of those would still compile. A row
// beyond kDirectorCount does not compile, but a count raised without a row does, and leaves a
// value-initialised entry at the end that the lookups walk too. Only the first two rows give an
// eighth value; the others leave that member at its default. The option is written twice in a row,
// once for the lookup and once inside the usage text, and nothing here compares the two, so change
// them together.
constexpr std::array<DirectorEntry, kDirectorCount> kDirectors{{
    {"ManagerBrainV3Discipline", {}, StagingVenue::Stadium,
     "--manager-audit", "chase", &manager_audit_document,
     "  quor-runtime --manager-audit [chase|protect|threat|fatigue|formation] (Run Manager Brain V3 + 3-Sub + Discipline CI audit -> QUORMANAGER1 JSON)",
     "baseline"},
    {"SkeletalAnimTuningFK14", {}, StagingVenue::Stadium,
     "--anim-rig-audit", "strike", &rig_audit_document,
     "  quor-runtime --anim-rig-audit [neutral|strike|gk_dive|sprint] (Run 14-Part Skeletal FK & Tuning CI audit -> QUORRIG1 JSON)",
     "neutral"},
    {"SetPieceBallisticsKickProbe", "stage_freekick_arc_3d", StagingVenue::Stadium,
     "--setpiece-audit", "free-kick", &setpiece_audit_document,
     "  quor-runtime --setpiece-audit [free-kick|corner|penalty|goal-kick|throw-in|kickoff] (Run 3D Magnus Ballistics & Kick-Probe CI audit -> QUORSETPIECE1 JSON)"},
    {"PlayStyle30AffinityAdapter", {}, StagingVenue::Stadium,
     "--squad-adapter-audit", "4-3-3", &squad_adapter_audit_document,
     "  quor-runtime --squad-adapter-audit [4-3-3|4-4-2|3-5-2] (Run 30 PlayStyles, 10 PlayingStyles & Greedy Position-Affinity CI audit -> QUORADAPTER1 JSON)"},
    {"MatchLabsRolePhaseDiag", {}, StagingVenue::Stadium,
     "--match-lab-audit", "tactical-phase", &match_lab_audit_document,
     "  quor-runtime --match-lab-audit [tactical-phase|role-profile|goalkeeper-press|kit|set-piece] (Run 5 Native Match Labs & Role/Phase A/B CI audit -> QUORLABDIAG1 JSON)"},
    {"StreetMatchSurfacePhysics", {}, StagingVenue::Stadium,
     "--street-match-audit", "turf-court", &street_match_audit_document,
     "  quor-runtime --street-match-audit [turf-court|futsal|muddy|street-stadium] (Run Street/Halı Saha 1v1-7v7 & Ball×Pitch×Weather CI audit -> QUORSTREET1 JSON)"},
    {"CharacterMotionMorphIK122", {}, StagingVenue::Stadium,
     "--character-motion-audit", "bicycle", &character_motion_audit_document,
     "  quor-runtime --character-motion-audit [bicycle|header|gk-dive|morph-roar] (Run 122-Ch Facial Morph, Anim FSM, GK CCD IK & Aerial Strike CI audit -> QUORCHARMOTION1 JSON)"},
    {"MoraleTutorialClockPuddles", "stage_heavy_rain_puddles_3d", StagingVenue::Stadium,
     "--morale-tutorial-audit", "derby-kickoff", &morale_tutorial_audit_document,
     "  quor-runtime --morale-tutorial-audit [derby-kickoff|tutorial|storm-late|replay-freeze] (Run Pre-Match Morale, 16-Step Tutorial, Match Clock & 10 Puddles CI audit -> QUORMORALETUT1 JSON)"},
    {"CoachCoverageExplainV3", {}, StagingVenue::Stadium,
     "--coach-coverage-audit", "balanced-433", &coach_coverage_audit_document,
     "  quor-runtime --coach-coverage-audit [balanced-433|gegenpress|narrow-overlap|broken-width] (Run AI Coach DNA, 33×3×8 Tactical Coverage & V3 Explainability CI audit -> QUORCOACHCOV1 JSON)"},
    {"WyscoutRealismReplayHaptics", "stage_xg_heatmap_3d", StagingVenue::Stadium,
     "--realism-score-audit", "wyscout-pro", &realism_audit_document,
     "  quor-runtime --realism-score-audit [wyscout-pro|arcade-chaos|park-the-bus|long-ball-direct] (Run Wyscout v1 32-Metric Realism, Harrell RCS xG/Pass, 7-Angle Replay & Haptics CI audit -> QUORREALISM1 JSON)"},
    {"PlayerSkillSetPieceResolver", "stage_skill_radar_3d", StagingVenue::Stadium,
     "--player-skill-audit", "elite-striker", &player_skill_audit_document,
     "  quor-runtime --player-skill-audit [elite-striker|tiki-taka-mid|stopper-cb|sweeper-gk] (Run 25-Stat Skill Profile, PlayStyle+ Intent & Fuzzy Set-Piece Taker CI audit -> QUORSKILL1 JSON)"},
    {"GoalNetClothPhysicsAtmosphere", "stage_goal_net_cloth_3d", StagingVenue::Stadium,
     "--goal-net-audit", "power-top-bins", &goal_net_audit_document,
     "  quor-runtime --goal-net-audit [power-top-bins|wet-finesse-curl|futsal-street-low|snow-retro-chip] (Run 3D 585-Vertex Goal Net Cloth Physics, FIFA Ball-Surface & Pitch Lighting CI audit -> QUORNET1 JSON)"},
    {"MatchAudioControlPaletteDSP", "stage_audio_palette_rig_3d", StagingVenue::Stadium,
     "--audio-palette-audit", "derby-broadcast", &audio_palette_audit_document,
     "  quor-runtime --audio-palette-audit [derby-broadcast|penalty-drama|local-2p-cup|neon-cyber-custom] (Run W12 Procedural Audio DSP, 7 Whistles, Voice Chain, Local Control & 9-Palette Theme CI audit -> QUORAUDIOPAL1 JSON)"},
    {"CameraGeometryEmblemLife", "stage_camera_emblem_3d", StagingVenue::Stadium,
     "--camera-emblem-audit", "tele-derby", &camera_emblem_audit_document,
     "  quor-runtime --camera-emblem-audit [tele-derby|player-cam-street|analyst-tactics|life-rpg-cap] (Run 13-Mode Camera Geometry, 40x40 Club Emblem SVG & Zuzadere Vivi RPG CI audit -> QUORCAMEMBLEM1 JSON)"},
    {"GamepadFriendlySettlement", "stage_gamepad_settlement_3d", StagingVenue::Stadium,
     "--gamepad-settlement-audit", "cup-shootout-tech", &gamepad_settlement_audit_document,
     "  quor-runtime --gamepad-settlement-audit [cup-shootout-tech|friendly-online-fluid|career-away-classic|nations-group-draw] (Run 12-Slot Gamepad, Online Friendly Projection & Knockout Settlement CI audit -> QUORGAMEPADSETTLE1 JSON)"},
    {"ModelViewerSavePhone", "stage_model_viewer_phone_3d", StagingVenue::Stadium,
     "--model-save-phone-audit", "luxury-bus-showcase", &model_save_phone_audit_document,
     "  quor-runtime --model-save-phone-audit [luxury-bus-showcase|match-player-back|save-backup-recovery|president-phone-zh] (Run 24-Model Catalog, Squad Archive, Save Envelope Vault & 4-Lang President Phone CI audit -> QUORMODELPHONE1 JSON)"},
    {"PlayerMotorBallPerf", "stage_player_motor_3d", StagingVenue::Stadium,
     "--player-motor-audit", "sprint-carry-arc", &player_motor_audit_document,
     "  quor-runtime --player-motor-audit [sprint-carry-arc|close-control-pivot|capsule-collision-duel|frame-budget-120fps] (Run PlayerMotor V1 Kinematics, Capsule Collision, BallCarry & 32-Counter 120 FPS Probe CI audit -> QUORMOTORPERF1 JSON)"},
    {"FacilityMindBusinessFocus", "stage_facility_mind_3d", StagingVenue::ClubCampus,
     "--facility-mind-audit", "morning-mind-campus", &facility_mind_audit_document,
     "  quor-runtime --facility-mind-audit [morning-mind-campus|evening-restaurant-rush|night-pet-cooldown|gamepad-spatial-grid] (Run Facility Schedule 07-22, Mind Football Evidence, 4 Club Businesses & 2D Spatial Focus CI audit -> QUORFACILITYMIND1 JSON)"},
    {"FacilityDecorLineupGuard", "stage_facility_decor_3d", StagingVenue::ClubCampus,
     "--facility-decor-audit", "executive-suite-desk", &facility_decor_audit_document,
     "  quor-runtime --facility-decor-audit [executive-suite-desk|media-dual-monitor|tactical-xi-realign|fnv-name-guard-audit] (Run 4-Floor Elevations, 13 Desk Accessories, XI Alignment & FNV-1a Name Guard CI audit -> QUORFACILITYDECOR1 JSON)"},
    {"MatchBroadcastOffsideTurf", "stage_match_broadcast_3d", StagingVenue::Stadium,
     "--match-broadcast-audit", "goal-celebration-box-high", &match_broadcast_audit_document,
     "  quor-runtime --match-broadcast-audit [goal-celebration-box-high|var-marginal-offside|w12-post-goal-silence|halisaha-3g-turf-audit] (Run Goal Broadcast Director, Offside v2 VAR, W12 Commentary & 3G/4G Turf CI audit -> QUORMATCHBROADCAST1 JSON)"},
    {"CareerOpsStaffTicketSession", "stage_career_ops_3d", StagingVenue::ClubCampus,
     "--career-ops-audit", "champions-ticket-peak", &career_ops_audit_document,
     "  quor-runtime --career-ops-audit [champions-ticket-peak|staff-specialist-attack|transfer-round3-clause|fl-session-verify-retry] (Run 22-Effect Staff Impact, Home Ticket Elasticity, Transfer Clauses & FL Session Policy CI audit -> QUORCAREEROPS1 JSON)"},
    {"PadTraceRealismAuthority", "stage_pad_trace_realism_3d", StagingVenue::Stadium,
     "--pad-trace-realism-audit", "local-2p-split-watch", &pad_trace_realism_audit_document,
     "  quor-runtime --pad-trace-realism-audit [local-2p-split-watch|fl-trace-v2-aimstick|realism-v0-derby-benchmark|replay-authority-v1-legacy] (Run 2-Seat Local Pad Roster, Action Trace v2, Literature.v0 Realism & Replay Authority CI audit -> QUORPADREALISM1 JSON)"},
    {"MatchResultHandoffGenAuth", "stage_match_handoff_auth_3d", StagingVenue::Stadium,
     "--match-handoff-auth-audit", "fulltime-derby-events", &match_handoff_auth_audit_document,
     "  quor-runtime --match-handoff-auth-audit [fulltime-derby-events|training-handoff-guard|career-gen-conflict-409|online-career-live-auth] (Run Match Result Events, Handoff Protocol, Career Generation Authority & Status Contracts CI audit -> QUORMATCHAUTH1 JSON)"},
    {"WorkforceContractsProcgen", "stage_workforce_contracts_3d", StagingVenue::ClubCampus,
     "--workforce-contracts-audit", "elite-transfer-signing", &workforce_contracts_audit_document,
     "  quor-runtime --workforce-contracts-audit [elite-transfer-signing|youth-scout-procgen|workforce-medical-board|agent-clause-audit] (Run Workforce Policy, Procedural Player Generator, Transfer Market & Player Contract Normalizers CI audit -> QUORWORKFORCE1 JSON)"},
    {"AiV3TacticalDecisionAudit", "stage_ai_v3_decision_audit_3d", StagingVenue::Stadium,
     "--ai-v3-decision-audit", "v3-box-threat-override", &ai_v3_decision_audit_document,
     "  quor-runtime --ai-v3-decision-audit [v3-box-threat-override|wonderkid-decision-profile|schema5-corner-routine|drill-throughball-debug] (Run AI V3 & Zavoni Audit, Engine State Contracts, Decision Profile V3 & Tactical Adapter CI audit -> QUORAIV3AUDIT1 JSON)"},
    {"WasmFfiGpfTelemetry", "stage_wasm_ffi_gpf_3d", StagingVenue::Stadium,
     "--wasm-ffi-gpf-audit", "v3-telemetry-full-ffi", &wasm_ffi_gpf_audit_document,
     "  quor-runtime --wasm-ffi-gpf-audit [v3-telemetry-full-ffi|gpf-sprint-intercept|offside-trap-high-line|force-field-support-mid] (Run 548-Method WebGame FFI, 277-Ch AI V3 Telemetry, GPF Possession & GPF Strategies CI audit -> QUORWASMGPF1 JSON)"},
    {"MindManagerTacticalAdapter", "stage_mind_manager_tactical_3d", StagingVenue::Stadium,
     "--mind-manager-tactical-audit", "centennial-elite-chase", &mind_manager_tactical_audit_document,
     "  quor-runtime --mind-manager-tactical-audit [centennial-elite-chase|protect-tired-lead|sweeper-keeper-mind|schema3-to-5-rebase] (Run Centennial Wave 100 33 Mind Signals, Manager Policy, Team Adapter & TacticalPlanV3 CI audit -> QUORMINDTAC1 JSON)"},
    {"TrainingTeamAiFlReplay", "stage_training_teamai_fl_3d", StagingVenue::Stadium,
     "--training-teamai-fl-audit", "target-drill-fl-authority", &training_teamai_fl_audit_document,
     "  quor-runtime --training-teamai-fl-audit [target-drill-fl-authority|freekick-teamai-offside-trap|wing-cross-dribble-lab|tracking-replay-crowd-audit] (Run Wave 101 15 Training Stations, GPF TeamAI, FL Authority & 102-Knob Lab/Replay CI audit -> QUORTRAIFL1 JSON)"},
    {"GfxAnimTacticalAudio", "stage_gfx_anim_tactical_audio_3d", StagingVenue::Stadium,
     "--gfx-anim-tactical-audio-audit", "broadcast120-studio-live", &gfx_anim_tactical_audio_audit_document,
     "  quor-runtime --gfx-anim-tactical-audio-audit [broadcast120-studio-live|ultra-cinematic-4k-grade|classic-low-fallback|tactical-v2-var-cancel] (Run Wave 102 Graphics Leaf, Anim Tuning v2, 23-Instr Tactical Adapter & Announcer FSM CI audit -> QUORGATA1 JSON)"},
    {"CareerDevSimStaff", "stage_career_dev_sim_staff_3d", StagingVenue::Stadium,
     "--career-dev-sim-staff-audit", "u21-specialist-dev-surge", &career_dev_sim_staff_audit_document,
     "  quor-runtime --career-dev-sim-staff-audit [u21-specialist-dev-surge|derby-poisson-high-tempo|medical-recovery-headroom|uncoached-regression-severance] (Run Wave 103 Career Development, Match Sim v2, Staff Workforce/Severance & Leave-One-Out Impact CI audit -> QUORCDSS1 JSON)"},
    {"SoundStadiumMudPet", "stage_sound_stadium_mud_pet_3d", StagingVenue::Stadium,
     "--sound-stadium-mud-pet-audit", "broadcast-derby-heavy-mud", &sound_stadium_mud_pet_audit_document,
     "  quor-runtime --sound-stadium-mud-pet-audit [broadcast-derby-heavy-mud|extreme-mud-ducked-var|clean-training-bullseye|muted-acceptance-shelter] (Run Wave 104 SoundManager DSP, 10-Tex HD Stadium BMP, Muddy Pitch & Facility Pet API CI audit -> QUORSSMP1 JSON)"},
    {"ZuzadereViviStorageOnlineSession", "stage_football_life_online_session_3d", StagingVenue::Stadium,
     "--football-life-online-session-audit", "v7-training-live-lockstep", &football_life_online_session_audit_document,
     "  quor-runtime --football-life-online-session-audit [v7-training-live-lockstep|v6-legacy-euro-migration|cas-supersede-import-race|corrupt-v7-failclosed-ended] (Run Wave 105 FL Storage v6->v7, REST/Authority API, Revision CAS & Online Career Native Session CI audit -> QUORFLOS1 JSON)"},
    {"CrowdCharNetGlobe", "stage_crowd_char_net_globe_3d", StagingVenue::Stadium,
     "--crowd-char-net-globe-audit", "broadcast-v2-derby-globe", &crowd_char_net_globe_audit_document,
     "  quor-runtime --crowd-char-net-globe-audit [broadcast-v2-derby-globe|championship-suspended-hex|neighborhood-scrap-torn-net|retro-aframe-tokyo-globe] (Run Wave 106 Crowd v2 Atlas/LED, UV4 Char Registry, 11-Arch Goal Net & 3D Blue Marble Globe CI audit -> QUORCCNG1 JSON)"},
    {"RouteMenuPadDialogue", "stage_route_menu_pad_dialogue_3d", StagingVenue::Stadium,
     "--route-menu-pad-dialogue-audit", "home-matches-dual-pad", &route_menu_pad_dialogue_audit_document,
     "  quor-runtime --route-menu-pad-dialogue-audit [home-matches-dual-pad|street-3v3-live-pad-test|cup-knockout-4pad-swap|career-facility-staff-fire] (Run Wave 107 SPA Route Controller, 3-Section Home Menu, Multi-Slot Gamepad Swap & Staff Dialogue FSM CI audit -> QUORRMPD1 JSON)"},
    {"LiveMatchRuntime", "stage_live_match_runtime_3d", StagingVenue::Stadium,
     "--live-match-runtime-audit", "v3-derby-broadcast-live", &live_match_runtime_audit_document,
     "  quor-runtime --live-match-runtime-audit [v3-derby-broadcast-live|inside-goal-shake-celebration|fl-v3-journal-owner-locked|online-pause-tutorial-complete] (Run Wave 108 Live Manager V3, Broadcast Camera Director, W12 Subs & 16-Step Tutorial CI audit -> QUORLMRT1 JSON)"},
    {"MatchLoopLabPause", "stage_match_loop_lab_pause_3d", StagingVenue::Stadium,
     "--match-loop-lab-pause-audit", "broadcast120-144hz-live", &match_loop_lab_pause_audit_document,
     "  quor-runtime --match-loop-lab-pause-audit [broadcast120-144hz-live|fl-authority-lockstep-pause|native-role-profile-ab-lab|kit-lab-split-keyboard-replay] (Run Wave 109 Match Tick Loop, Broadcast120 Scheduler, 5 Native Labs & Unified Pause Menu CI audit -> QUORMLLP1 JSON)"},
    {"DevtoolsDiagAnimEditor", "stage_devtools_diag_anim_editor_3d", StagingVenue::Stadium,
     "--devtools-diag-anim-editor-audit", "f8-f9-live-tuning-debug", &devtools_diag_anim_editor_audit_document,
     "  quor-runtime --devtools-diag-anim-editor-audit [f8-f9-live-tuning-debug|turbo-defense-transition-audit|mirrored-symmetry-clip-editor|gameplay-lab-conflict-locked] (Run Historic Wave 110 F8 Anim Tuning, F9 Debug, Defense Audit & 14-Part C++ Clip Editor CI audit -> QUORDDAE1 JSON)"},
    {"MasterHostOrchestrator", "stage_master_host_orchestrator_3d", StagingVenue::Stadium,
     "--master-host-orchestrator-audit", "live-match-ready-career-apply", &master_host_orchestrator_audit_document,
     "  quor-runtime --master-host-orchestrator-audit [live-match-ready-career-apply|fl-first-1v1-shot-complete|online-lockstep-career-401|startup-aborted-career-retry] (Run Wave 111 Master WASM Host, FootballEngine Stopwatch/Slots, FL Hub & Career Sync CI audit -> QUORMHO1 JSON)"},
    {"CareerTacticsFlTraining", "stage_career_tactics_fl_training_3d", StagingVenue::Stadium,
     "--career-tactics-fl-training-audit", "transfer-counter-lineup-verified",
     &career_tactics_fl_training_audit_document,
     "  quor-runtime --career-tactics-fl-training-audit [transfer-counter-lineup-verified|release-clause-subcap-pending|agent-dispute-loan-injury-hold|insurance-lapsed-429-quota-unavailable] (Run Historic Wave 112 Transfers, Modern Tactics Lineup, FL Session Verify & Contracts CI audit -> QUORCTFT1 JSON)"},
    {"ChoreoZavoniMenuApi", "stage_choreo_zavoni_menu_api_3d", StagingVenue::Stadium,
     "--choreo-zavoni-menu-api-audit", "choreo-freekick-zavoni-menu-ok", &choreo_zavoni_menu_api_audit_document,
     "  quor-runtime --choreo-zavoni-menu-api-audit [choreo-freekick-zavoni-menu-ok|bone-edit-running-v3-tactics-draft|sliding-probe-street-408-timeout|setpieces-online-422-rejected] (Run Historic Wave 113 Choreo Editor, Zavoni 3D Rig Lab, Main Menu & Career REST API CI audit -> QUORCZMA1 JSON)"},
    {"FigureHubBuilderFacilities", "stage_figure_hub_builder_facilities_3d", StagingVenue::Stadium,
     "--figure-hub-builder-facilities-audit", "figure-dive-hub-builder-ok",
     &figure_hub_builder_facilities_audit_document,
     "  quor-runtime --figure-hub-builder-facilities-audit [figure-dive-hub-builder-ok|figure-gk-mirror-kit-clash|figure-one-on-one-builder-cap32|figure-boots-local-hub-place-only] (Run Wave 114 AnimatedFigure, Career Hub, Builder 32 & Facilities/Termination CI audit -> QUORFHBF1 JSON)"},
    {"MilestonesTacticsBootProbe", "stage_milestones_tactics_boot_probe_3d", StagingVenue::Stadium,
     "--milestones-tactics-boot-probe-audit", "fl-drill-tactics-boot-ok",
     &milestones_tactics_boot_probe_audit_document,
     "  quor-runtime --milestones-tactics-boot-probe-audit [fl-drill-tactics-boot-ok|fl-hyperbaric-oop-penalty|fl-reload-fence-draft-corrupt|tactics-transient-rain-probe] (Run Historic Wave 115 FL Milestones, Tactics Overlay, Main Boot & Env/Roster/Cadence Probe CI audit -> QUORMTBP1 JSON)"},
    {"PhoneSquadsSettingsLocker", "stage_phone_squads_settings_locker_3d", StagingVenue::Stadium,
     "--phone-squads-settings-locker-audit", "phone-squads-settings-locker-ok",
     &phone_squads_settings_locker_audit_document,
     "  quor-runtime --phone-squads-settings-locker-audit [phone-squads-settings-locker-ok|phone-badge99-kit-clash-blocked|all-white-classic-auto-third-kit|locker-risk-pep-talk-es-phone] (Run Historic Wave 116 TS-200 President Phone, Opponent Squads, Career Settings & FL Locker Room CI audit -> QUORPSSL1 JSON)"},
    {"ContractHairLaunchPenalty", "stage_contract_hair_launch_penalty_3d", StagingVenue::Stadium,
     "--contract-hair-launch-penalty-audit", "contract-hair-launch-penalty-ok",
     &contract_hair_launch_penalty_audit_document,
     "  quor-runtime --contract-hair-launch-penalty-audit [contract-hair-launch-penalty-ok|contract-rejected-hair-strip-versus-blocked|contract-review-online-live-sudden-death|free-agent-hair-clear-route-recover-watch-only] (Run Wave 117 Contract Modal, 3D Hair Editor, Match Launch & Console Penalty CI audit -> QUORCHLP1 JSON)"},
    {"TrophiesFinancesFriendlyMedia", "stage_trophies_finances_friendly_media_3d", StagingVenue::Stadium,
     "--trophies-finances-friendly-media-audit", "trophies-finances-friendly-media-ok",
     &trophies_finances_friendly_media_audit_document,
     "  quor-runtime --trophies-finances-friendly-media-audit [trophies-finances-friendly-media-ok|finances-sim-lock-409-friendly-terminal-422|friendly-retryable-429-draw-refund-academy|trophies-complete-hof-doc-premiere-national] (Run Historic Wave 118 100/100 WASM FL Trophies, Career Finances, Online Friendly & FL Media CI audit -> QUORTFFM1 JSON)"},
    {"CupReplayBridgeChoreo", "stage_cup_replay_bridge_choreo_3d", StagingVenue::Stadium,
     "--cup-replay-bridge-choreo-audit", "cup-replay-bridge-choreo-ok", &cup_replay_bridge_choreo_audit_document,
     "  quor-runtime --cup-replay-bridge-choreo-audit [cup-replay-bridge-choreo-ok|cup-32-pad-limit-online-lockstep-blocked|cup-groups-fl-authority-stinger-off-choreo-disabled|cup-league-14w-qa-halftime-override-choreo-explicit] (Run Historic Wave 119 120K+ Sub-1K Cup Setup, Broadcast Replay, Engine Bridge & Choreo Runner CI audit -> QUORCRBC1 JSON)"},
}};

}  // namespace

// Returns the table itself by reference, in the order the rows are written, so a caller that lists
// directors shows them in that order. The table is constexpr and exists before any dynamic
// initialisation runs, so a static initialiser in another source file can already read it.
// References and pointers to its rows stay valid for the whole run of the program.
const std::array<DirectorEntry, kDirectorCount>& director_registry() { return kDirectors; }

// Walks the rows in order and stops at the first whose option equals the argument exactly, with
// its leading dashes and in the same case. A value joined to the option is not split off:
// "--career-ops-audit" finds the CareerOpsStaffTicketSession row, while
// "--career-ops-audit=champions-ticket-peak" or "career-ops-audit" finds none. If two rows shared
// an option, the later one could not be reached through this function, so a new row needs an
// option of its own.
const DirectorEntry* find_director(std::string_view option) {
    // The loop variable has to stay a reference, because its address is what the function returns.
    // With a copy per turn, the pointer would refer to a local that is gone by the time the caller
    // reads it. The scan is linear, which costs little for a table of this size and leaves the
    // rows free to stand in any order; a binary search would need them sorted by option.
    for (const DirectorEntry& entry : kDirectors)
        if (entry.option == option) return &entry;
    // Null means that no row carries this option. It is an ordinary answer and not an error:
    // nothing is thrown or logged, so a caller must test the pointer before reading a field
    // through it, and can go on to try the argument as something else.
    return nullptr;
}

// Does the same exact, first-match search on the id, the first value of each row. Ids and options
// do not mix: every option in the table begins with two dashes and no id does, so an option passed
// here, or an id passed to find_director, gives null. "FacilityMindBusinessFocus" here and
// "--facility-mind-audit" there give the same pointer, so two results can be compared by address
// to tell whether they are the same director.
const DirectorEntry* find_director_by_id(std::string_view id) {
    // As in find_director, the row is bound by reference so that the returned address points into
    // the table. Changing an id in the table changes what this search accepts, so any text that
    // names a director by its id has to change with it.
    for (const DirectorEntry& entry : kDirectors)
        if (entry.id == id) return &entry;
    // Reached when the id matches no row, including one that differs only in case, such as
    // "livematchruntime" for "LiveMatchRuntime". The caller has to handle null here as well, above
    // all where the id comes from text that may be older than the table.
    return nullptr;
}

// Cuts the names between the first " [" and the next "]" of the usage text at each bar. The names
// are views into that text and not copies: for a row of the table they point at string literals
// and outlive the vector, while for an entry built elsewhere they last only as long as the text
// its usage refers to. Nothing checks the names against the presets a director accepts, so a
// preset missing from the brackets is missing here. The first row shows this: its eighth value,
// "baseline", is not in its brackets and is not returned.
std::vector<std::string_view> listed_presets(const DirectorEntry& entry) {
    // Starts empty and is returned as it is when the usage has no complete bracket pair, so an
    // empty result means that no list was found.
    std::vector<std::string_view> presets;
    // The search is for a space and a bracket together, and the index is that of the space, which
    // is why the list begins two characters later. In "  quor-runtime --squad-adapter-audit
    // [4-3-3|4-4-2|3-5-2]" the space is at index 36, the bracket at 37 and the first name at 38.
    // The first match counts, so a usage text must not have another " [" ahead of its preset list.
    const std::size_t open = entry.usage.find(" [");
    // Looks for the closing bracket only from the opening one onwards, so close is at least open +
    // 2 whenever both are found and the length worked out below cannot wrap round. When there was
    // no opening bracket, close takes the same npos, and one test then covers both cases. The
    // first "]" ends the list, so a preset name cannot contain that character.
    const std::size_t close = open == std::string_view::npos ? open : entry.usage.find(']', open);
    // This must come before the arithmetic below. With an opening bracket but no closing one, the
    // length would be huge, substr would cut it to what is there, and the description after the
    // list would be returned as preset names. With neither, open + 2 would wrap round to 1 and
    // nearly the whole usage line would be split instead.
    if (close == std::string_view::npos) return presets;
    // Skips the space and the bracket in front and leaves out the closing bracket. For the squad
    // adapter row, open is 36 and close is 55, so the view starts at 38 and is 55 - 36 - 2 = 17
    // characters long: "4-3-3|4-4-2|3-5-2". The description in parentheses stays outside it, so a
    // bar there would not be taken for a separator.
    std::string_view list = entry.usage.substr(open + 2, close - open - 2);
    // Each turn stores the text before the first bar, then drops that text and the bar itself, so
    // the remainder always starts at a name. With "4-3-3|4-4-2|3-5-2" the bar is at 5, "4-3-3" is
    // stored and six characters go; the next turn stores "4-4-2" and leaves "3-5-2", which has no
    // bar and ends the loop. The condition sets bar before anything reads it, and the prefix is
    // removed only after the body has used the position. Spaces around a bar would stay in the
    // names.
    for (std::size_t bar; (bar = list.find('|')) != std::string_view::npos; list.remove_prefix(bar + 1))
        presets.push_back(list.substr(0, bar));
    // The last name has no bar after it, so the loop leaves it for this line; without it every
    // list would lose its final preset, and a list of one would come back empty. It also runs for
    // empty brackets and for a bar just before the closing bracket, and then adds an empty name.
    presets.push_back(list);
    // The names keep the order of the usage text, and repeated ones are not removed. The first is
    // not always the row's fifth value: for "--anim-rig-audit" the list starts with "neutral"
    // while the fifth value is "strike". A caller that wants that value should read it from the
    // entry and not take the front of this vector.
    return presets;
}

}  // namespace quor::jov
