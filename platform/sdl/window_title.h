// The window's title as window managers read it. The windowing library's X11 back end converts a title through the
// process's locale before it stores it, and in the "C" locale (a program that never chose one) a title with any
// letter outside ASCII ends up with no _NET_WM_NAME (what window managers show) and a WM_NAME holding its UTF-8
// bytes read as Latin-1 ("QuorGameStudio v4.92.5 â..."). On X11 the title is therefore also written straight
// into the two properties, whatever the locale.
#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace quor {

/// Sets the window's title (UTF-8) through the windowing library and, on X11, as _NET_WM_NAME (UTF8_STRING, the
/// text as given) and WM_NAME (STRING, latin1_window_name of it). False when the windowing library refused it.
bool set_window_title(SDL_Window* window, const std::string& utf8_title);

/// The title for a window manager that reads only WM_NAME, whose STRING type is Latin-1: each letter of Latin-1
/// as its byte, the en and em dashes as "-", any other letter (and a byte that is no UTF-8) as "?".
std::string latin1_window_name(std::string_view utf8);

}  // namespace quor
