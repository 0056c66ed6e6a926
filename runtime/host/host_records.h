// How the host interface's plain records map onto the engine's input and telemetry, and the session
// behind a handle; for the interface itself and its tests.
#pragma once

#include "runtime/host/quor_runtime_host.h"

namespace quor {
class GameSession;
struct GameplayInput;
struct GameSessionTelemetry;
}  // namespace quor

namespace quor::runtime {

/// The engine input of a host record: axes as given, flags 0 or 1, no gamepad; neutral for null. Reads
/// the first 19 bytes only.
GameplayInput gameplay_input_from_host(const RuntimeHostInput* input);

/// The host record of a session's telemetry: counts cut to their low 32 bits, stars held to 5, the
/// reserved bytes zero.
RuntimeHostTelemetry host_telemetry_from(const GameSessionTelemetry& telemetry);

/// The session a handle holds; null for a null handle or a cleared cell.
GameSession* host_session(RuntimeHandle handle);

}  // namespace quor::runtime
