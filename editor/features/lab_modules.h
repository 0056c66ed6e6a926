// The labs of the game manager, one module each: its place in the bar (position, label and the catalogue count the
// label shows), the registered director it directs when it has one, the state its staging command sets first, and
// its page (defined with its tab). `RegisteredLabs` lists every lab once, in bar order: the game manager's bar and
// the plugins' staging commands walk it, and the studio's registered directors are the labs' directors in that
// order. A new lab is one module here, one line in `RegisteredLabs` and its page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quor::jov {
// The directors are only declared here, which is enough for the `Director` aliases and for the
// reference parameters of `prepare_staging`. Code that calls into a director needs its full
// definition, as lab_modules.cpp does. They live in quor::jov; the modules can write `jov::`
// because lookup from quor::editor::labs reaches the enclosing quor. These 46 names are the ones
// the labs at positions 29 to 74 alias, one each.
class AiV3TacticalDecisionAuditDirector;
class CameraGeometryEmblemLifeDirector;
class CareerDevSimStaffDirector;
class CareerOpsStaffTicketSessionDirector;
class CareerTacticsFlTrainingDirector;
class CharacterMotionMorphDirector;
class ChoreoZavoniMenuApiDirector;
class CoachCoverageExplainDirector;
class ContractHairLaunchPenaltyDirector;
class CrowdCharNetGlobeDirector;
class CupReplayBridgeChoreoDirector;
class DevtoolsDiagAnimEditorDirector;
class FacilityDecorLineupGuardDirector;
class FacilityMindBusinessFocusDirector;
class FigureHubBuilderFacilitiesDirector;
class GamepadFriendlySettlementDirector;
class GoalNetPhysicsAtmosphereDirector;
class GraphicsAnimTacticalAudioDirector;
class LiveMatchRuntimeDirector;
class MasterHostOrchestratorDirector;
class MatchAudioControlPaletteDirector;
class MatchBroadcastOffsideTurfDirector;
class MatchLabsDiagnosticsDirector;
class MatchLoopLabPauseDirector;
class MatchManagerDisciplineDirector;
class MatchRealismReplayHapticsDirector;
class MatchResultHandoffGenAuthDirector;
class MilestonesTacticsBootProbeDirector;
class MindManagerTacticalAdapterDirector;
class ModelViewerSavePhoneDirector;
// `MoraleTutorialModule::prepare_staging` writes a field of its `config` directly, so a change to
// that structure reaches lab_modules.cpp too.
class MoraleTutorialClockDirector;
class PadTraceRealismAuthorityDirector;
class PhoneSquadsSettingsLockerDirector;
class PlayerMotorBallPerfDirector;
class PlayerPlayStyleAdapterDirector;
class PlayerSkillSetPieceDirector;
class RouteMenuPadDialogueDirector;
// `SetpieceProbeModule::prepare_staging` calls its `apply_preset` with a preset named by text, so
// a renamed preset still compiles there and has to be changed by hand.
class SetPieceKickProbeDirector;
class SkeletalAnimTuningDirector;
class SoundStadiumMudPetDirector;
class StreetMatchSurfaceDirector;
class TrainingTeamAiFlReplayDirector;
class TrophiesFinancesFriendlyMediaDirector;
class WasmFfiGpfTelemetryDirector;
class WorkforceContractsProcgenDirector;
class ZuzadereViviStorageOnlineSessionDirector;
}  // namespace quor::jov

namespace quor::editor {

// The pages take it by reference, so a declaration is enough here and this header stays light to
// include. A file that defines a page needs the full type as soon as it reads a member.
struct LabTabContext;

/// Which catalogue count a lab's label shows.
enum class SubTabCount : std::uint8_t { None, V3Flags, Clubs, ZavoniClips, ChoreoEntries };

/// A lab's place in the game manager's bar.
struct LabPlace {
    // Equals the lab's index in `RegisteredLabs` plus 5. The first lab has index 0, so position 5
    // and request 4; the last has index 69, so position 74 and request 73. A lab inserted in the
    // middle moves the position and the request of each lab after it.
    int position;  ///< 5..74 in the bar; the request that selects it is position − 1
    // Both texts are views of string literals, which live as long as the program, so nothing owns
    // or frees them. A label put together at run time would need storage that outlives its
    // `LabPlace`.
    std::string_view en;
    // Has the same type as `en`, and the modules fill the fields by order alone, so two swapped
    // texts would still compile.
    std::string_view tr;
    // The default lets a module give three values and show no count. Four labs give a fourth
    // value: those at positions 5, 6, 8 and 10.
    SubTabCount count = SubTabCount::None;
};

namespace labs {

// Like the other modules, it has static members only and is meant to be passed as a type:
// `for_each_lab` hands it over as a template argument and no object of it is made. Whatever a walk
// needs from a lab must therefore be reachable through the type itself.
struct V3FlagsModule {
    // A constant known at compile time, so a walk over the labs can read it without any set-up,
    // even inside a constant expression. Static constexpr members are implicitly inline, so no
    // definition in a source file is needed.
    static constexpr LabPlace place{5, "V3 AI Flags", "V3 AI Bayrakları", SubTabCount::V3Flags};
    // Each module declares its own `page` with this same signature, which lets one visitor call
    // them all alike. A page that is declared but never defined passes the compiler and fails at
    // link time, once something uses it.
    static void page(LabTabContext& ctx);
};
struct ClubCatalogModule {
    // Holds which count to show, not the number. The place can so remain a compile-time constant
    // whatever the catalogue contains, and whoever draws the label looks the number up.
    static constexpr LabPlace place{6, "Club Catalog", "Kulüp Kataloğu", SubTabCount::Clubs};
    static void page(LabTabContext& ctx);
};
// Gives no count, so `count` stays `None`. It sits between labs that do have one, so code must
// read the field for each lab and not assume a range of positions.
struct TacticsBoardModule {
    static constexpr LabPlace place{7, "Tactics Board (2D)", "Taktik Tahtası (2B)"};
    static void page(LabTabContext& ctx);
};
struct ZavoniBankModule {
    static constexpr LabPlace place{8, "Zavoni Animations", "Zavoni Animasyonlar", SubTabCount::ZavoniClips};
    static void page(LabTabContext& ctx);
};
struct StadiumModule {
    // The two texts are not word-for-word translations: the Turkish one names the atmosphere, the
    // English one does not. Neither can be derived from the other, so a change of subject means
    // editing both.
    static constexpr LabPlace place{9, "Stadium, Pitch & Net Lab", "Saha, Kale Ağı & Atmosfer"};
    static void page(LabTabContext& ctx);
};
// The last lab in bar order whose label shows a catalogue count; from position 11 on, `count` is
// `None`.
struct ChoreoModule {
    static constexpr LabPlace place{10, "Choreo & Poses", "Koreografi & Poz", SubTabCount::ChoreoEntries};
    static void page(LabTabContext& ctx);
};
struct CrowdCharModule {
    static constexpr LabPlace place{11, "Crowd Tifo & Character", "Tribün Tifo & Karakter"};
    static void page(LabTabContext& ctx);
};
struct AudioModule {
    static constexpr LabPlace place{12, "Audio, Announcer & PA", "Ses, Spiker & PA Yankı"};
    static void page(LabTabContext& ctx);
};
struct CameraAssistModule {
    static constexpr LabPlace place{13, "Camera, Assist & Difficulty", "Kamera, Yardım & Zorluk"};
    static void page(LabTabContext& ctx);
};
struct BallTrainingModule {
    static constexpr LabPlace place{14, "Ball, Drills & Venues", "Top, Antrenman & Saha"};
    static void page(LabTabContext& ctx);
};
struct CompetitionKitModule {
    static constexpr LabPlace place{15, "Tournaments & Kits", "Turnuva & Forma"};
    static void page(LabTabContext& ctx);
};
// Separate from `FacilityMindModule` (46) and `FacilityDecorModule` (47): those two name a
// director, this one does not.
struct FacilityModule {
    static constexpr LabPlace place{16, "Facility & 3D Campus", "Tesis & 3B Kampüs"};
    static void page(LabTabContext& ctx);
};
struct FootballLifeModule {
    static constexpr LabPlace place{17, "Zuzadere Vivi & Story", "Zuzadere Vivi & Hikaye"};
    static void page(LabTabContext& ctx);
};
struct ClubEconomyModule {
    static constexpr LabPlace place{18, "Club Economy & Staff", "Kulüp Ekonomisi & Personel"};
    static void page(LabTabContext& ctx);
};
struct BroadcastAnalyticsModule {
    static constexpr LabPlace place{19, "Broadcast, Ratings & xG", "Yayın, Reyting & xG"};
    static void page(LabTabContext& ctx);
};
struct NetcodeModule {
    static constexpr LabPlace place{20, "Netcode, Latency & Lobby", "Ağ, Lockstep & Lobi"};
    static void page(LabTabContext& ctx);
};
struct TransferScoutModule {
    static constexpr LabPlace place{21, "Transfers, Contracts & Scout", "Transfer, Sözleşme & Scout"};
    static void page(LabTabContext& ctx);
};
// Names no `Director`, although football_operations.h works with a `StadiumArchitectDirector`.
// `LabWithDirector` looks only at the alias, so it is false for this lab; adding the alias would
// also put a new director in front of the one at position 29.
struct StadiumArchitectModule {
    static constexpr LabPlace place{22, "3D Stadium Architect", "3B Stadyum Mimarı"};
    static void page(LabTabContext& ctx);
};
struct MediaPressModule {
    static constexpr LabPlace place{23, "Media, Press & Sponsors", "Medya, Basın & Sponsor"};
    static void page(LabTabContext& ctx);
};
struct DevelopmentModule {
    static constexpr LabPlace place{24, "Development & GPU Budget", "Gelişim & GPU Bütçesi"};
    static void page(LabTabContext& ctx);
};
// Not to be confused with `CareerDevSimStaffModule` at position 58, which names a director.
struct CareerSimModule {
    static constexpr LabPlace place{25, "Career League Simulator", "Kariyer Lig Simülatörü"};
    static void page(LabTabContext& ctx);
};
struct CalendarReplayModule {
    static constexpr LabPlace place{26, "Calendar & 3D Replay", "Takvim & 3B Tekrar"};
    static void page(LabTabContext& ctx);
};
struct BuilderStoreModule {
    static constexpr LabPlace place{27, "Club Builder & Store", "Takım Kurucu & Mağaza"};
    static void page(LabTabContext& ctx);
};
struct TacticsV3Module {
    // The 33 is plain text in both labels, not a count taken from a catalogue: `count` is `None`
    // here. If the number changes, both texts have to be edited.
    static constexpr LabPlace place{28, "Tactics V3 (33 Roles)", "Taktik V3 (33 Rol)"};
    static void page(LabTabContext& ctx);
};
// The first lab with a `Director`. The 24 labs before it, positions 5 to 28, have none, and each
// lab from here to the end has one. In the order of directors a lab's index is therefore its
// position minus 29: 0 for this lab, 45 for the one at position 74.
struct ManagerBrainModule {
    static constexpr LabPlace place{29, "Manager V3 & Discipline", "Menajer V3 & Disiplin"};
    using Director = jov::MatchManagerDisciplineDirector;
    // Takes no director, unlike `prepare_staging`, so labs with and without one share a single
    // page signature.
    static void page(LabTabContext& ctx);
};
struct AnimTuningModule {
    static constexpr LabPlace place{30, "3D Rig & Anim Tuning", "3B İskelet & Tuning"};
    using Director = jov::SkeletalAnimTuningDirector;
    static void page(LabTabContext& ctx);
};
// One of the two labs that declare `prepare_staging`; `MoraleTutorialModule` is the other. A
// visitor that calls it must first test that the lab has it, since a call written for every lab
// would not compile for the rest.
struct SetpieceProbeModule {
    static constexpr LabPlace place{31, "Set-Piece & Kick Probe", "Duran Top & Vuruş Probu"};
    using Director = jov::SetPieceKickProbeDirector;
    /// Before staging: its preset "free-kick".
    static void prepare_staging(Director& director);
    static void page(LabTabContext& ctx);
};
struct PlaystyleAdapterModule {
    static constexpr LabPlace place{32, "PlayStyles & Affinity", "PlayStyle & Mevki Adaptörü"};
    using Director = jov::PlayerPlayStyleAdapterDirector;
    static void page(LabTabContext& ctx);
};
struct MatchLabsModule {
    static constexpr LabPlace place{33, "Match Labs & Role/Phase", "Maç Lab & Rol/Faz"};
    using Director = jov::MatchLabsDiagnosticsDirector;
    static void page(LabTabContext& ctx);
};
struct StreetMatchModule {
    static constexpr LabPlace place{34, "Street & Surface Physics", "Halı Saha & Zemin Fiziği"};
    using Director = jov::StreetMatchSurfaceDirector;
    static void page(LabTabContext& ctx);
};
struct CharacterMotionModule {
    // The same text in both languages. Each language has its own field, so the text is written
    // twice and must be changed twice.
    static constexpr LabPlace place{35, "Morph 122, Anim FSM & GK IK", "Morph 122, Anim FSM & GK IK"};
    using Director = jov::CharacterMotionMorphDirector;
    static void page(LabTabContext& ctx);
};
// Its preparation sets a single flag in the director's `config` and leaves the other settings as
// they are, whereas `SetpieceProbeModule` applies a named preset. The Turkish label also names the
// puddles that this flag shows.
struct MoraleTutorialModule {
    static constexpr LabPlace place{36, "Morale, Tutorial & Clock", "Moral, Eğitim, Saat & Birikinti"};
    using Director = jov::MoraleTutorialClockDirector;
    /// Before staging: the heavy-rain puddles shown.
    static void prepare_staging(Director& director);
    static void page(LabTabContext& ctx);
};
struct CoachCoverageModule {
    static constexpr LabPlace place{37, "Coach DNA & Coverage V3", "Koç DNA, Kapsam & V3 Audit"};
    using Director = jov::CoachCoverageExplainDirector;
    static void page(LabTabContext& ctx);
};
struct RealismReplayModule {
    static constexpr LabPlace place{38, "Realism, RCS xG & Replay", "Gerçekçilik, xG, Tekrar & Haptics"};
    using Director = jov::MatchRealismReplayHapticsDirector;
    static void page(LabTabContext& ctx);
};
// Has a different director from `SetpieceProbeModule`, although both labels speak of set pieces.
// The "free-kick" preset belongs to that lab; this one declares no preparation.
struct SkillSetpieceModule {
    static constexpr LabPlace place{39, "25-Stat Skill & Set-Piece Takers", "25-Stat Beceri & Duran Top Vurucuları"};
    using Director = jov::PlayerSkillSetPieceDirector;
    static void page(LabTabContext& ctx);
};
struct GoalNetPhysicsModule {
    // The 40 in brackets repeats the position by hand, in both texts. Moving the lab means
    // changing three numbers: `position` and the one in each label.
    static constexpr LabPlace place{40, "Goal Net Cloth & Lighting (40)", "Kale Ağı Fiziği & Stadyum Işık (40)"};
    using Director = jov::GoalNetPhysicsAtmosphereDirector;
    static void page(LabTabContext& ctx);
};
struct AudioPaletteModule {
    static constexpr LabPlace place{41, "Audio DSP, Control & 9-Palettes", "Ses DSP, Kontrol & 9-Palet Tema"};
    using Director = jov::MatchAudioControlPaletteDirector;
    static void page(LabTabContext& ctx);
};
struct CameraEmblemModule {
    // The English text writes 40x40 with a letter x and the Turkish one 40×40 with a
    // multiplication sign, so a search for one form misses the other.
    static constexpr LabPlace place{42, "Camera Geometry, 40x40 Crest & Life RPG", "Kamera Geometrisi, 40×40 Arma & Life RPG"};
    using Director = jov::CameraGeometryEmblemLifeDirector;
    static void page(LabTabContext& ctx);
};
struct GamepadSettlementModule {
    static constexpr LabPlace place{43, "12-Slot Gamepad, Friendly & Settlement", "12-Yuva Gamepad, Dostluk & Eleme Yerleşimi"};
    using Director = jov::GamepadFriendlySettlementDirector;
    static void page(LabTabContext& ctx);
};
struct ModelSavePhoneModule {
    static constexpr LabPlace place{44, "24-Model Viewer, Save Vault & Phone", "24-Model Vitrini, Kayıt & Başkan Telefonu"};
    using Director = jov::ModelViewerSavePhoneDirector;
    static void page(LabTabContext& ctx);
};
struct PlayerMotorModule {
    // Three different numbers stand here: 120 and V1 belong to the subject, while the closing 45
    // repeats the position and has to follow it.
    static constexpr LabPlace place{45, "PlayerMotor V1, BallCarry & 120 FPS (45)", "Oyuncu Motoru V1, Top Taşıma & 120 FPS (45)"};
    using Director = jov::PlayerMotorBallPerfDirector;
    static void page(LabTabContext& ctx);
};
struct FacilityMindModule {
    static constexpr LabPlace place{46, "Facility Clock, Mind, Businesses & Focus", "Tesis Saati, Zihin Kanıtı, İşletme & Odak"};
    using Director = jov::FacilityMindBusinessFocusDirector;
    static void page(LabTabContext& ctx);
};
struct FacilityDecorModule {
    static constexpr LabPlace place{47, "4-Floor Levels, 13 Desk Items & Name Guard", "4-Kat Kotu, 13 Masa Dekoru & İsim Kalkanı"};
    using Director = jov::FacilityDecorLineupGuardDirector;
    static void page(LabTabContext& ctx);
};
struct MatchBroadcastModule {
    static constexpr LabPlace place{48, "Goal Broadcast, Offside v2 & W12 Commentary", "Gol Rejisi, Ofsayt v2 VAR & W12 Spiker"};
    using Director = jov::MatchBroadcastOffsideTurfDirector;
    static void page(LabTabContext& ctx);
};
struct CareerOpsModule {
    static constexpr LabPlace place{49, "Staff Impact, Ticket Elasticity & Session", "Personel Etkisi, Bilet & Oturum Politikası"};
    using Director = jov::CareerOpsStaffTicketSessionDirector;
    static void page(LabTabContext& ctx);
};
struct PadTraceRealismModule {
    // From this lab to the end of the list each label repeats its position in brackets. A lab
    // inserted before this one would thus mean editing both texts of all 25 labs from here on, as
    // well as their positions.
    static constexpr LabPlace place{50, "Pad Roster, Action Trace v2 & Authority (50)", "Kol Sahipliği, Aksiyon İzi v2 & Otorite (50)"};
    using Director = jov::PadTraceRealismAuthorityDirector;
    static void page(LabTabContext& ctx);
};
struct MatchHandoffAuthModule {
    static constexpr LabPlace place{51, "Result Events, Handoff & Gen Authority (51)", "Sonuç Olayları, Devir & Nesil Otoritesi (51)"};
    using Director = jov::MatchResultHandoffGenAuthDirector;
    static void page(LabTabContext& ctx);
};
struct WorkforceContractsModule {
    static constexpr LabPlace place{52, "Workforce, Proc Player & Contracts (52)", "Personel, Prosedürel Oyuncu & Sözleşmeler (52)"};
    using Director = jov::WorkforceContractsProcgenDirector;
    static void page(LabTabContext& ctx);
};
struct AiV3DecisionAuditModule {
    static constexpr LabPlace place{53, "AI V3 Audit, Decision Profile & Tactical Adapter (53)", "AI V3 Denetimi, Karar Profili & Taktik Adaptörü (53)"};
    using Director = jov::AiV3TacticalDecisionAuditDirector;
    static void page(LabTabContext& ctx);
};
struct WasmFfiGpfModule {
    // Only the closing 54 follows the position. The 548 and 277 are fixed text, not read from
    // anywhere, and stay as they are when the lab moves.
    static constexpr LabPlace place{54, "WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "WASM FFI (548), 277-Ch Telemetri & GPF Stratejileri (54)"};
    using Director = jov::WasmFfiGpfTelemetryDirector;
    static void page(LabTabContext& ctx);
};
struct MindManagerTacticalModule {
    // The English text holds a "·", which takes two bytes in UTF-8. Labels in either language can
    // so contain non-ASCII characters, and code that cuts or measures them must not take one byte
    // for one character.
    static constexpr LabPlace place{55, "33 Mind, Manager Policy & Tactical V3 (55 · W100)", "33 Zihin, Menajer Politikası & Taktik V3 (55 · W100)"};
    using Director = jov::MindManagerTacticalAdapterDirector;
    static void page(LabTabContext& ctx);
};
struct TrainingTeamaiFlModule {
    static constexpr LabPlace place{56, "15 Training, GPF TeamAI & FL Authority (56)", "15 Antrenman, GPF TeamAI & FL Otorite (56)"};
    using Director = jov::TrainingTeamAiFlReplayDirector;
    static void page(LabTabContext& ctx);
};
// The module shortens to "Gfx" what its director spells "Graphics". Module and director names do
// not follow one pattern, so go by the `Director` alias and not by a name built from the module's.
struct GfxAnimTacticalAudioModule {
    static constexpr LabPlace place{57, "Graphics Leaf, Anim v2, Tactical & Announcer (57)", "Grafik Yaprağı, Anim v2, Taktik & Spiker (57)"};
    using Director = jov::GraphicsAnimTacticalAudioDirector;
    static void page(LabTabContext& ctx);
};
struct CareerDevSimStaffModule {
    static constexpr LabPlace place{58, "Career Dev, Sim v2, Staff & Impact (58)", "Kariyer Gelişim, Sim v2, Personel & Etki (58)"};
    using Director = jov::CareerDevSimStaffDirector;
    static void page(LabTabContext& ctx);
};
struct SoundStadiumMudPetModule {
    static constexpr LabPlace place{59, "Sound DSP, HD Stadium BMP, Mud & Pet (59)", "Ses DSP, HD Stadyum BMP, Çamur & Evcil Dost (59)"};
    using Director = jov::SoundStadiumMudPetDirector;
    static void page(LabTabContext& ctx);
};
// Its director has quite another name, `ZuzadereViviStorageOnlineSessionDirector`; the alias is
// what ties the two together.
struct FootballLifeOnlineSessionModule {
    static constexpr LabPlace place{60, "FL Storage v6->v7, Authority API, CAS & Online Session (60 ★)", "FL Depo v6->v7, Otorite API, CAS & Online Oturum (60 ★)"};
    using Director = jov::ZuzadereViviStorageOnlineSessionDirector;
    static void page(LabTabContext& ctx);
};
struct CrowdCharNetGlobeModule {
    static constexpr LabPlace place{61, "Crowd v2, UV4 Char, 11-Arch Net & 3D Globe (61)", "Seyirci v2, UV4 Karakter, 11-Şase Kale & 3B Küre (61)"};
    using Director = jov::CrowdCharNetGlobeDirector;
    static void page(LabTabContext& ctx);
};
struct RouteMenuPadDialogueModule {
    static constexpr LabPlace place{62, "SPA Route, 3-Sec Menu, Gamepad Swap & Staff FSM (62)", "SPA Rota, 3-Bölüm Menü, Gamepad Swap & Personel FSM (62)"};
    using Director = jov::RouteMenuPadDialogueDirector;
    static void page(LabTabContext& ctx);
};
struct LiveMatchRuntimeModule {
    static constexpr LabPlace place{63, "Live Manager V3, Broadcast Cam, W12 Subs & Tutorial (63 ★)", "Canlı Menajer V3, Yayın Kamera, W12 Değişiklik & Eğitim (63 ★)"};
    using Director = jov::LiveMatchRuntimeDirector;
    static void page(LabTabContext& ctx);
};
struct MatchLoopLabPauseModule {
    static constexpr LabPlace place{64, "Match Loop, 120Hz Scheduler, 5 Labs & Pause (64)", "Maç Döngüsü, 120Hz Zamanlayıcı, 5 Lab & Duraklatma (64)"};
    using Director = jov::MatchLoopLabPauseDirector;
    static void page(LabTabContext& ctx);
};
struct DevtoolsDiagAnimEditorModule {
    static constexpr LabPlace place{65, "F8 Anim Tuning, F9 Debug, Defense Audit & 14-Part Editor (65 ★)", "F8 Anim Tuning, F9 Debug, Savunma Denetimi & 14-Parça Editör (65 ★)"};
    using Director = jov::DevtoolsDiagAnimEditorDirector;
    static void page(LabTabContext& ctx);
};
struct MasterHostOrchestratorModule {
    static constexpr LabPlace place{66, "Master WASM Host, Engine Stopwatch, FL Hub & Career Sync (66 ★)", "Ana WASM Host, Motor Kronometresi, FL Hub & Kariyer Eşitleme (66 ★)"};
    using Director = jov::MasterHostOrchestratorDirector;
    static void page(LabTabContext& ctx);
};
struct CareerTacticsFlTrainingModule {
    static constexpr LabPlace place{67, "Transfers, Modern Tactics, FL Session & Contracts (67 ★)", "Transfer Pazarlığı, Taktik Dizilişi, FL Oturumu & Sözleşmeler (67 ★)"};
    using Director = jov::CareerTacticsFlTrainingDirector;
    static void page(LabTabContext& ctx);
};
// Shows no count, although its label speaks of choreographies and Zavoni as do those of
// `ChoreoModule` and `ZavoniBankModule`, which do show one.
struct ChoreoZavoniMenuApiModule {
    static constexpr LabPlace place{68, "Choreo Editor, Zavoni Rig Lab, Main Menu & Career API (68 ★)", "Koreografi Editörü, Zavoni Rig Labı, Ana Menü & Kariyer API (68 ★)"};
    using Director = jov::ChoreoZavoniMenuApiDirector;
    static void page(LabTabContext& ctx);
};
struct FigureHubBuilderFacilitiesModule {
    static constexpr LabPlace place{69, "3D AnimatedFigure, Career Hub, Builder 32 & Facilities (69 ★)", "3B AnimatedFigure, Kariyer Hub, Takım Kurucu 32 & Tesis/Fesih (69 ★)"};
    using Director = jov::FigureHubBuilderFacilitiesDirector;
    static void page(LabTabContext& ctx);
};
struct MilestonesTacticsBootProbeModule {
    static constexpr LabPlace place{70, "FL Milestones, Tactics Overlay, Main Boot & Roster/Cadence Probe (70 ★)", "FL Dönüm Noktaları, Taktik Overlay, Ana Boot & Kadro/Tempo Probu (70 ★)"};
    using Director = jov::MilestonesTacticsBootProbeDirector;
    static void page(LabTabContext& ctx);
};
struct PhoneSquadsSettingsLockerModule {
    static constexpr LabPlace place{71, "President Phone, Opponent Squads, Career Settings & Locker Room (71 ★)", "Başkan Telefonu, Rakip Kadrolar, Kariyer Ayarları & Soyunma Odası (71 ★)"};
    using Director = jov::PhoneSquadsSettingsLockerDirector;
    static void page(LabTabContext& ctx);
};
struct ContractHairLaunchPenaltyModule {
    static constexpr LabPlace place{72, "Contract Modal, 3D Hair Editor, Match Launch & Console Penalty (72 ★)", "Sözleşme Pazarlığı, 3B Saç Editörü, Maç Başlatma & Konsol Penaltı (72 ★)"};
    using Director = jov::ContractHairLaunchPenaltyDirector;
    static void page(LabTabContext& ctx);
};
struct TrophiesFinancesFriendlyMediaModule {
    // The bracket holds more than the position: the 73 follows it, the 100 does not.
    static constexpr LabPlace place{73, "Trophies, Career Finances, Online Friendly & Media/RodOzovi (73 · 100 WASM ★)", "Kupa Müzesi, Kariyer Finans, Online Dostluk & Medya/RodOzovi (73 · 100 WASM ★)"};
    using Director = jov::TrophiesFinancesFriendlyMediaDirector;
    static void page(LabTabContext& ctx);
};
// The last lab, at list index 69. A lab appended after it would get position 75 and request 74 and
// leave the existing positions, requests and labels alone, which makes the end the cheapest place
// to add one. `kLabCount` would become 71 by itself.
struct CupReplayBridgeChoreoModule {
    static constexpr LabPlace place{74, "Cup Setup, Replay, Visual/Audio Bridge & Choreo (74 · 120K ★)", "Kupa Kurulumu, Yayın/Tekrar, Motor Köprüsü & Koreografi (74 · 120K ★)"};
    using Director = jov::CupReplayBridgeChoreoDirector;
    static void page(LabTabContext& ctx);
};

}  // namespace labs

/// A list of labs.
template <class... Labs>
struct LabList {};

/// Every lab once, in bar order.
using RegisteredLabs = LabList<
    labs::V3FlagsModule,
    labs::ClubCatalogModule,
    labs::TacticsBoardModule,
    labs::ZavoniBankModule,
    labs::StadiumModule,
    labs::ChoreoModule,
    labs::CrowdCharModule,
    labs::AudioModule,
    labs::CameraAssistModule,
    labs::BallTrainingModule,
    labs::CompetitionKitModule,
    labs::FacilityModule,
    labs::FootballLifeModule,
    labs::ClubEconomyModule,
    labs::BroadcastAnalyticsModule,
    labs::NetcodeModule,
    labs::TransferScoutModule,
    labs::StadiumArchitectModule,
    labs::MediaPressModule,
    labs::DevelopmentModule,
    labs::CareerSimModule,
    labs::CalendarReplayModule,
    labs::BuilderStoreModule,
    labs::TacticsV3Module,
    labs::ManagerBrainModule,
    labs::AnimTuningModule,
    labs::SetpieceProbeModule,
    labs::PlaystyleAdapterModule,
    labs::MatchLabsModule,
    labs::StreetMatchModule,
    labs::CharacterMotionModule,
    labs::MoraleTutorialModule,
    labs::CoachCoverageModule,
    labs::RealismReplayModule,
    labs::SkillSetpieceModule,
    labs::GoalNetPhysicsModule,
    labs::AudioPaletteModule,
    labs::CameraEmblemModule,
    labs::GamepadSettlementModule,
    labs::ModelSavePhoneModule,
    labs::PlayerMotorModule,
    labs::FacilityMindModule,
    labs::FacilityDecorModule,
    labs::MatchBroadcastModule,
    labs::CareerOpsModule,
    labs::PadTraceRealismModule,
    labs::MatchHandoffAuthModule,
    labs::WorkforceContractsModule,
    labs::AiV3DecisionAuditModule,
    labs::WasmFfiGpfModule,
    labs::MindManagerTacticalModule,
    labs::TrainingTeamaiFlModule,
    labs::GfxAnimTacticalAudioModule,
    labs::CareerDevSimStaffModule,
    labs::SoundStadiumMudPetModule,
    labs::FootballLifeOnlineSessionModule,
    labs::CrowdCharNetGlobeModule,
    labs::RouteMenuPadDialogueModule,
    labs::LiveMatchRuntimeModule,
    labs::MatchLoopLabPauseModule,
    labs::DevtoolsDiagAnimEditorModule,
    labs::MasterHostOrchestratorModule,
    labs::CareerTacticsFlTrainingModule,
    labs::ChoreoZavoniMenuApiModule,
    labs::FigureHubBuilderFacilitiesModule,
    labs::MilestonesTacticsBootProbeModule,
    labs::PhoneSquadsSettingsLockerModule,
    labs::ContractHairLaunchPenaltyModule,
    labs::TrophiesFinancesFriendlyMediaModule,
    labs::CupReplayBridgeChoreoModule>;

/// Calls `visit.template operator()<Lab>()` for every lab of the list, in its order.
template <class... Labs, class Visit>
constexpr void visit_lab_list(LabList<Labs...>, Visit& visit) {
    (visit.template operator()<Labs>(), ...);
}

/// Calls `visit.template operator()<Lab>()` for every registered lab, in bar order.
template <class Visit>
constexpr void for_each_lab(Visit&& visit) {
    // The empty `RegisteredLabs{}` carries only its type, from which `Labs...` is deduced. `visit`
    // has a name and is thus an lvalue here, so even a temporary visitor binds to `Visit&` and one
    // object sees all the labs, keeping its state between calls. The fold over the comma runs left
    // to right, which gives bar order; it drops results, so a visitor cannot stop the walk early.
    // The visitor's body is instantiated for each lab, so any use of `Lab::Director` belongs under
    // `if constexpr (LabWithDirector<Lab>)`.
    visit_lab_list(RegisteredLabs{}, visit);
}

/// Number of registered labs.
inline constexpr std::size_t kLabCount = [] {
    // The lambda runs during compilation, since it initialises a constexpr variable, so the count
    // costs nothing at run time and can size an array. It must have a starting value, as the walk
    // only adds to it.
    std::size_t count = 0;
    // The type parameter has no name because the lab itself is not used: one call per list entry
    // is enough. Capturing by reference is what brings the additions back to `count`, and the
    // reference stays valid because the walk ends before this function returns.
    for_each_lab([&]<class>() { ++count; });
    // Gives 70: 24 labs without a director and 46 with one. It counts list entries, so a lab
    // listed twice would count twice, and a module left out of `RegisteredLabs` is not counted.
    // The last position is this value plus 4.
    return count;
}();

/// Whether the lab directs a registered director (names it as `Director`).
template <class Lab>
concept LabWithDirector = requires { typename Lab::Director; };

}  // namespace quor::editor
