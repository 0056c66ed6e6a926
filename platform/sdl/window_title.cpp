/*
 * Cleans a title, hands it to SDL and, under the x11 video driver, writes it again into the
 * window's properties over SDL's own display connection. Xlib is reached through pointers looked
 * up at run time, so where it can't be found the title is left as SDL set it. The Latin-1 form is
 * made from the cleaned title, so both properties carry the same text. The result is SDL's answer
 * alone, whatever happens on the Xlib side.
 */
#include "platform/sdl/window_title.h"

#include <SDL3/SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "engine/core/text_util.h"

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
    // Looked up once, on first use; a failed lookup is kept too and not tried again.
    static const XlibCalls calls = [] {
        XlibCalls c;
        // RTLD_NOLOAD yields a copy already in the process, and the next line loads one if there
        // is none. The handle stays open because the pointers must remain valid.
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

std::string window_title_text(std::string_view utf8_title) { return detail::printable_text(utf8_title); }

std::string latin1_window_name(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const detail::Utf8Char ch = detail::utf8_first_char(utf8.substr(i));
        if (ch.bytes == 0) {  // a byte of no character, an overlong form among them: never decoded
            out += '?';
            ++i;
            continue;
        }
        const char32_t cp = ch.code_point;
        // The dashes come first because both lie above 0xFF and would turn into "?". What reaches
        // the last branch is below 0x100, where code point and Latin-1 byte are equal: U+00FC
        // becomes FC.
        if (cp == 0x2013 || cp == 0x2014) out += '-';
        else if (detail::control_code_point(cp) || cp >= 0x100) out += '?';
        else out += static_cast<char>(cp);
        i += ch.bytes;
    }
    return out;
}

bool set_window_title(SDL_Window* window, const std::string& utf8_title) {
    if (window == nullptr) return false;
    const std::string title = window_title_text(utf8_title);
    const bool set = SDL_SetWindowTitle(window, title.c_str());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0 || !xlib().found()) return set;
    const SDL_PropertiesID props = SDL_GetWindowProperties(window);
    void* display = SDL_GetPointerProperty(props, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
    const auto xwindow = static_cast<unsigned long>(SDL_GetNumberProperty(props, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
    if (display == nullptr || xwindow == 0) return set;
    const XlibCalls& x = xlib();
    // The 0 lets the server create the atom if no client has used the name yet.
    const unsigned long net_wm_name = x.intern_atom(display, "_NET_WM_NAME", 0);
    const unsigned long utf8_string = x.intern_atom(display, "UTF8_STRING", 0);
    const std::string latin1 = latin1_window_name(title);
    // This follows SDL's own write so that it replaces it. With format 8 the count is in bytes,
    // without a terminating null.
    x.change_property(display, xwindow, net_wm_name, utf8_string, 8, kPropModeReplace,
                      reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    x.change_property(display, xwindow, kAtomWmName, kAtomString, 8, kPropModeReplace,
                      reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    // Xlib buffers requests; without the flush the title could wait until something else sends
    // them.
    x.flush(display);
    return set;
}

}  // namespace quor
