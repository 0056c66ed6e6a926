#include "platform/sdl/window_title.h"

#include <SDL3/SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace quor {
namespace {

/// The three Xlib calls the title needs, found in the library the windowing library loaded (none off X11).
struct XlibCalls {
    using InternAtom = unsigned long (*)(void* display, const char* name, int only_if_exists);
    using ChangeProperty = int (*)(void* display, unsigned long window, unsigned long property, unsigned long type,
                                   int format, int mode, const unsigned char* data, int count);
    using Flush = int (*)(void* display);
    InternAtom intern_atom = nullptr;
    ChangeProperty change_property = nullptr;
    Flush flush = nullptr;
    bool found() const { return intern_atom != nullptr && change_property != nullptr && flush != nullptr; }
};

const XlibCalls& xlib() {
    static const XlibCalls calls = [] {
        XlibCalls c;
        void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (lib == nullptr) lib = dlopen("libX11.so.6", RTLD_NOW);
        if (lib == nullptr) return c;
        c.intern_atom = reinterpret_cast<XlibCalls::InternAtom>(dlsym(lib, "XInternAtom"));
        c.change_property = reinterpret_cast<XlibCalls::ChangeProperty>(dlsym(lib, "XChangeProperty"));
        c.flush = reinterpret_cast<XlibCalls::Flush>(dlsym(lib, "XFlush"));
        return c;
    }();
    return calls;
}

constexpr int kPropModeReplace = 0;
constexpr unsigned long kAtomString = 31;  // XA_STRING
constexpr unsigned long kAtomWmName = 39;  // XA_WM_NAME

}  // namespace

std::string latin1_window_name(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        std::uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1Fu) : n == 3 ? (b & 0x0Fu) : (b & 0x07u);
        bool whole = n != 0 && i + n <= utf8.size();
        for (std::size_t k = 1; whole && k < n; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            whole = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        if (cp == 0x2013 || cp == 0x2014) out += '-';
        else if (cp < 0x100) out += static_cast<char>(cp);
        else out += '?';
        i += n;
    }
    return out;
}

bool set_window_title(SDL_Window* window, const std::string& utf8_title) {
    if (window == nullptr) return false;
    const bool set = SDL_SetWindowTitle(window, utf8_title.c_str());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0 || !xlib().found()) return set;
    const SDL_PropertiesID props = SDL_GetWindowProperties(window);
    void* display = SDL_GetPointerProperty(props, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
    const auto xwindow = static_cast<unsigned long>(SDL_GetNumberProperty(props, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
    if (display == nullptr || xwindow == 0) return set;
    const XlibCalls& x = xlib();
    const unsigned long net_wm_name = x.intern_atom(display, "_NET_WM_NAME", 0);
    const unsigned long utf8_string = x.intern_atom(display, "UTF8_STRING", 0);
    const std::string latin1 = latin1_window_name(utf8_title);
    x.change_property(display, xwindow, net_wm_name, utf8_string, 8, kPropModeReplace,
                      reinterpret_cast<const unsigned char*>(utf8_title.data()), static_cast<int>(utf8_title.size()));
    x.change_property(display, xwindow, kAtomWmName, kAtomString, 8, kPropModeReplace,
                      reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    x.flush(display);
    return set;
}

}  // namespace quor
