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

/// Sets the window's title (UTF-8, as window_title_text gives it) through the windowing library and, on X11, as
/// _NET_WM_NAME (UTF8_STRING, that text) and WM_NAME (STRING, latin1_window_name of it). False when the windowing
/// library refused it.
bool set_window_title(SDL_Window* window, const std::string& utf8_title);

/// The title as set_window_title gives it to the window: detail::printable_text of it, so a name from outside
/// (a scene's, a project's) cannot break the title's one line or send a terminal sequence to a window list.
std::string window_title_text(std::string_view utf8_title);

/// The title for a window manager that reads only WM_NAME, whose STRING type is Latin-1: each printable letter of
/// Latin-1 as its byte, the en and em dashes as "-", any other letter, a control character (C0, DEL, C1) and a
/// byte of no well-formed UTF-8 character (an overlong form too: C0 80 is no NUL) as "?".
std::string latin1_window_name(std::string_view utf8);

}  // namespace quor
