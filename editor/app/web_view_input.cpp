/*
 * Turns one frame of ImGui mouse and keyboard state into records sent to a web view. One record,
 * filled with modifiers, time and pointer place, is reused for each send, so a step must set or
 * reset the fields it uses. Motion goes first, then buttons, then the wheel; keys and text follow
 * only with window focus and the view holding the keyboard. Presses that began on the page are
 * remembered between frames in ImGui's storage.
 */
#include "editor/app/web_view_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "editor/session/web_view.h"
#include "imgui.h"

namespace quor::editor {
namespace {

/// Page pixels one wheel notch scrolls, per UI point of scale.
constexpr double kWheelStepPoints = 40.0;

struct KeyName {
    ImGuiKey key;
    std::uint32_t keysym;
};

/// Keys that type no text, with their X11 key symbols.
constexpr KeyName kPlainKeys[] = {
    {ImGuiKey_Enter, 0xFF0D},      {ImGuiKey_KeypadEnter, 0xFF8D}, {ImGuiKey_Backspace, 0xFF08},
    {ImGuiKey_Tab, 0xFF09},        {ImGuiKey_Escape, 0xFF1B},      {ImGuiKey_Delete, 0xFFFF},
    {ImGuiKey_Insert, 0xFF63},     {ImGuiKey_Home, 0xFF50},        {ImGuiKey_End, 0xFF57},
    {ImGuiKey_PageUp, 0xFF55},     {ImGuiKey_PageDown, 0xFF56},    {ImGuiKey_LeftArrow, 0xFF51},
    {ImGuiKey_UpArrow, 0xFF52},    {ImGuiKey_RightArrow, 0xFF53},  {ImGuiKey_DownArrow, 0xFF54},
    {ImGuiKey_LeftShift, 0xFFE1},  {ImGuiKey_RightShift, 0xFFE2},  {ImGuiKey_LeftCtrl, 0xFFE3},
    {ImGuiKey_RightCtrl, 0xFFE4},  {ImGuiKey_LeftAlt, 0xFFE9},     {ImGuiKey_RightAlt, 0xFFEA},
    {ImGuiKey_F1, 0xFFBE},         {ImGuiKey_F2, 0xFFBF},          {ImGuiKey_F3, 0xFFC0},
    {ImGuiKey_F4, 0xFFC1},         {ImGuiKey_F5, 0xFFC2},          {ImGuiKey_F6, 0xFFC3},
    {ImGuiKey_F7, 0xFFC4},         {ImGuiKey_F8, 0xFFC5},          {ImGuiKey_F9, 0xFFC6},
    {ImGuiKey_F10, 0xFFC7},        {ImGuiKey_F11, 0xFFC8},         {ImGuiKey_F12, 0xFFC9},
};

std::uint32_t modifiers_of(const ImGuiIO& io) {
    return (io.KeyCtrl ? kWebViewModControl : 0u) | (io.KeyShift ? kWebViewModShift : 0u) |
           (io.KeyAlt ? kWebViewModAlt : 0u) | (io.KeySuper ? kWebViewModMeta : 0u);
}

}  // namespace

void forward_web_view_input(EmbeddedGameViewport& view, const ImVec2& pos, const ImVec2& size, float pixel_scale,
                            bool hovered, bool focused) {
    const ImGuiIO& io = ImGui::GetIO();
    WebViewInput in;
    in.modifiers = modifiers_of(io);
    // Passing through 64 bits makes a long session wrap modulo 2^32 milliseconds, after about 49
    // days; converting an out-of-range double straight to 32 bits would be undefined.
    in.time_ms = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ImGui::GetTime() * 1000.0));
    // A release can come with the pointer outside the view, so the place is held to its edges: 30
    // points left of it gives 0.
    const float mx = std::clamp(io.MousePos.x - pos.x, 0.0f, size.x), my = std::clamp(io.MousePos.y - pos.y, 0.0f, size.y);
    in.x = static_cast<int>(std::floor(mx * pixel_scale));
    in.y = static_cast<int>(std::floor(my * pixel_scale));

    const auto send = [&](WebViewInput::Kind kind) {
        in.kind = kind;
        view.send_input(in);
    };
    if (hovered && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) send(WebViewInput::Kind::Motion);
    // UI buttons 0, 1, 2 are left, right, middle; the page numbers them 1, 2, 3.
    static constexpr const char* kHeld[3] = {"##PageLeftHeld", "##PageRightHeld", "##PageMiddleHeld"};
    // Storage and ids belong to the current ImGui window and id stack, so calls must come from the
    // same window and id scope each frame for a release to find its press.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    for (int b = 0; b < 3; ++b) {
        const ImGuiID held = ImGui::GetID(kHeld[b]);
        in.button = static_cast<std::uint32_t>(b + 1);
        if (hovered && ImGui::IsMouseClicked(b, false)) {
            view.focus_view();
            in.pressed = true;
            send(WebViewInput::Kind::Button);
            storage->SetBool(held, true);
        } else if (ImGui::IsMouseReleased(b) && storage->GetBool(held, false)) {
            in.pressed = false;
            send(WebViewInput::Kind::Button);
            storage->SetBool(held, false);
        }
    }
    // The loop leaves button at 3, which the wheel and key records must not inherit.
    in.pressed = false;
    in.button = 1;
    if (hovered && (io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f)) {
        // The UI's wheel is positive up and left; the page's is positive down and right.
        in.dx = -io.MouseWheelH * kWheelStepPoints * pixel_scale;
        in.dy = -io.MouseWheel * kWheelStepPoints * pixel_scale;
        send(WebViewInput::Kind::Wheel);
        in.dx = in.dy = 0.0;
    }

    // Asked after the button loop, because a press there calls focus_view.
    if (!focused || !view.has_keyboard()) return;
    const auto key = [&](std::uint32_t keysym, bool pressed) {
        in.keysym = keysym;
        in.pressed = pressed;
        send(WebViewInput::Kind::Key);
    };
    for (const KeyName& k : kPlainKeys) {
        // Repeat is on, unlike for mouse clicks: a held key sends further presses before its
        // release.
        if (ImGui::IsKeyPressed(k.key, true)) key(k.keysym, true);
        if (ImGui::IsKeyReleased(k.key)) key(k.keysym, false);
    }
    // Letters held with Control, Alt or Meta type no text: they go as keys.
    if ((in.modifiers & (kWebViewModControl | kWebViewModAlt | kWebViewModMeta)) != 0) {
        // ImGui's letter keys are consecutive and 0x61 is lower-case a, so Ctrl+C has i = 2 and
        // sends 0x63. Shift leaves the symbol alone and travels in the modifiers.
        for (int i = 0; i < 26; ++i) {
            const ImGuiKey letter = static_cast<ImGuiKey>(ImGuiKey_A + i);
            if (ImGui::IsKeyPressed(letter, true)) key(0x61u + static_cast<std::uint32_t>(i), true);
            if (ImGui::IsKeyReleased(letter)) key(0x61u + static_cast<std::uint32_t>(i), false);
        }
    }
    for (const ImWchar c : io.InputQueueCharacters) {
        const std::uint32_t keysym = web_view_keysym_of_char(static_cast<char32_t>(c));
        if (keysym == 0) continue;
        // A queued character carries no key-up, so both halves are sent at once.
        key(keysym, true);
        key(keysym, false);
    }
}

}  // namespace quor::editor
