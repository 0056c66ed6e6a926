/*
 * Swaps the Wayland client library's log handler for an empty one, looked up at run time so
 * nothing here links against that library, and turns SDL's last error into text for a message.
 */
#include "platform/sdl/quiet_windowing.h"

#include <SDL3/SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <initializer_list>

#include "engine/core/text_util.h"

namespace quor {
namespace {

void silent_wayland_handler(const char*, va_list) {}

}  // namespace

void silence_windowing_library_logging() {
    static const bool done = [] {
        using WaylandHandler = void (*)(const char*, va_list);
        for (const char* name : {"libwayland-client.so.0", "libwayland-client.so"}) {
            // The handle is never closed, so the library stays loaded and a later load by SDL gets
            // this same copy, silent handler included.
            void* wayland = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
            if (wayland == nullptr) continue;
            if (auto set = reinterpret_cast<void (*)(WaylandHandler)>(dlsym(wayland, "wl_log_set_handler_client")))
                set(&silent_wayland_handler);
            break;
        }
        return true;
    }();
    (void)done;
}

std::string windowing_error() {
    const char* text = SDL_GetError();
    return detail::echoed_value(text != nullptr ? text : "", detail::kNoQuote);
}

}  // namespace quor
