/*
 * Builds in memory the text files that go with an exported archive, and leaves writing them to the
 * caller. Each builder joins fixed text with a few values from its arguments. The property lists
 * and the web page pass request values through xml_escape, while the console guide uses
 * detail::printable_text for its heading. The web page also takes figures from the report, so the
 * archive must be finished before that page is built.
 */
#include "engine/project/export_texts.h"

#include <charconv>

#include "engine/core/text_util.h"
#include "engine/project/export_request.h"

namespace quor {

namespace {

// Gives no leading zeros: 0x0000ab12 becomes "ab12" and 0 becomes "0". A 32-bit value needs at
// most 8 digits, so the buffer cannot run out. std::to_chars writes no terminating NUL, hence the
// string is cut at the returned end pointer.
std::string to_hex_lower(std::uint32_t v) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    return std::string(buf, res.ptr);
}

}  // namespace

// Works in one pass over the input, so the ampersands it adds are not escaped again: "a<b & c"
// gives "a&lt;b &amp; c". Text that is already escaped is escaped a second time, so call it once
// for each value. The bytes of multi-byte UTF-8 characters match no case and pass through whole.
std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // The numeric reference reads the same in XML and in HTML, and this function serves
            // both.
            case '\'': out += "&#39;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

// The script finds its own folder first, so the archive is found whatever folder it is started
// from. quor-runtime is looked up on PATH. exec replaces the shell, so the caller gets the
// runtime's own exit status, and "$@" hands on any further arguments. The slug stands unquoted in
// the command and must stay a single shell word.
std::string make_run_game_script(TargetPlatform platform) {
    return "#!/usr/bin/env bash\nset -euo pipefail\nDIR=\"$(cd \"$(dirname \"$0\")\" && pwd)\"\n"
           "exec quor-runtime --pak \"$DIR/assets/game.quorpak\" --platform " +
           std::string(platform_slug(platform)) + " \"$@\"\n";
}

// Unlike the desktop script, this one starts the runtime lying beside it and takes the archive
// from the neighbouring Resources folder, so the bundle can be moved as a whole.
std::string make_app_bundle_launcher() {
    return "#!/usr/bin/env bash\nDIR=\"$(cd \"$(dirname \"$0\")\" && pwd)\"\n"
           "exec \"$DIR/quor-runtime\" --pak \"$DIR/../Resources/assets/game.quorpak\" --platform macos-arm64 "
           "\"$@\"\n";
}

// The executable's name must match the file in the bundle's Contents/MacOS folder, since macOS
// starts the file that CFBundleExecutable names.
std::string make_app_bundle_plist(std::string_view bundle_name, std::string_view bundle_id, std::string_view version,
                                  std::string_view executable) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n  <key>CFBundleName</key><string>" +
           xml_escape(bundle_name) + "</string>\n  <key>CFBundleIdentifier</key><string>" + xml_escape(bundle_id) +
           "</string>\n  <key>CFBundleShortVersionString</key><string>" + xml_escape(version) +
           "</string>\n  <key>CFBundleExecutable</key><string>" + xml_escape(executable) +
           "</string>\n  <key>CFBundlePackageType</key><string>APPL</string>\n"
           "  <key>NSHighResolutionCapable</key><true/>\n</dict></plist>\n";
}

std::string make_ios_plist(std::string_view bundle_id, std::string_view version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
           "<string>" +
           xml_escape(bundle_id) + "</string><key>CFBundleShortVersionString</key><string>" + xml_escape(version) +
           "</string><key>UIRequiredDeviceCapabilities</key><array><string>arm64</string><string>metal</string>"
           "</array></dict></plist>\n";
}

std::string make_android_gradle(std::string_view bundle_id) {
    // The identifier goes into a quoted Kotlin string as it is; a quote or a dollar sign in it
    // would change the script's meaning.
    return "plugins { id(\"com.android.application\") }\nandroid {\n  namespace = \"" + std::string(bundle_id) +
           "\"\n  compileSdk = 35\n  defaultConfig { minSdk = 28; ndk { abiFilters += \"arm64-v8a\" } }\n"
           "  externalNativeBuild { cmake { path = file(\"CMakeLists.txt\") } }\n}\n";
}

std::string make_console_guide(const ExportRequest& request) {
    std::string s;
    // The dash is spelled as its three UTF-8 bytes. The space after it matters: a hex escape takes
    // in every hex digit that follows, so a "C" directly behind \x94 would become part of the
    // escape.
    s += "# " + detail::printable_text(request.project_name) +
         " \xE2\x80\x94 Console Certification & PAL v2 Integration Guide\n";
    s += "\n";
    s += "Target: **" + std::string(platform_display_name(request.platform)) + "** (`" +
         std::string(platform_cmake_triple(request.platform)) + "`)\n";
    s += "\n";
    s += "## Architecture\n";
    s += "- Core simulation (`quor_math`, `quor_ecs`, `quor_physics` via Bullet Physics v3.24, `quor_world`, "
         "`quor_audio` via miniaudio) compiles natively as zero-overhead C++20 static libraries.\n";
    s += "- Bind vendor graphics/input/save SDKs through the NDA-clean C-ABI header `include/quor_console_pal.h`.\n";
    s += "- Load `assets/game.quorpak` via `quor_runtime_create_from_pak()` and step at fixed 60/120 Hz via "
         "`quor_runtime_tick()`.\n";
    s += "- All 6 WGSL shaders in `shaders/` cross-compile via Tint/Naga to SPIR-V, DXIL, MSL, or vendor shader IR.\n";
    return s;
}

std::string make_web_html(const ExportRequest& request, const ExportReport& report) {
    // Both values are escaped once here, and the markup below uses these copies, never the raw
    // request fields.
    const std::string name = xml_escape(request.project_name);
    const std::string version = xml_escape(request.version);
    std::string s;
    s += "<!doctype html>\n<html lang=\"en\">\n<head>\n";
    s += "  <meta charset=\"utf-8\" />\n";
    s += "  <meta name=\"viewport\" content=\"width=device-width,initial-scale=1\" />\n";
    s += "  <title>" + name + " \xE2\x80\x94 QuorGameStudio C++20 WebGPU + WASM</title>\n";
    s += "  <style>\n";
    s += "    body { margin: 0; background: #070c18; color: #e6eef9; font-family: -apple-system, system-ui, "
         "sans-serif; display: grid; place-items: center; min-height: 100vh; }\n";
    s += "    .card { max-width: 860px; width: 94vw; padding: 26px; border-radius: 18px; background: "
         "rgba(15,24,42,.94); border: 1px solid rgba(56,189,248,.35); box-shadow: 0 24px 80px rgba(0,0,0,.55); }\n";
    s += "    h1 { font-size: 22px; color: #38bdf8; }\n";
    s += "    code { background: #0f172a; color: #7dd3fc; }\n";
    s += "    canvas { width: 100%; height: 400px; background: #020617; border-radius: 12px; margin-top: 14px; }\n";
    s += "    .meta { font-size: 13px; color: #94a3b8; line-height: 1.6; }\n";
    s += "    .pill { display: inline-block; padding: 2px 10px; border-radius: 999px; color: #34d399; background: "
         "#0f172a; font-weight: 600; }\n";
    s += "  </style>\n";
    s += "</head>\n<body>\n  <div class=\"card\">\n";
    s += "    <h1>" + name + " (v" + version + ") \xE2\x80\x94 C++20 WebAssembly + WebGPU Runtime</h1>\n";
    s += "    <div class=\"meta\">\n";
    // The checksum is printed without padding, so 0x00ab12ff shows as 0xab12ff.
    s += "      Archive: <code>assets/game.quorpak</code> (" + std::to_string(report.archive_bytes) +
         " bytes, CRC32 <code>0x" + to_hex_lower(report.archive_crc32) + "</code>, " +
         std::to_string(report.archive_entries) + " entries)<br />\n";
    s += "      Shaders: 6 shared WGSL shaders (<code>pbr</code>, <code>shadow</code>, <code>sky</code>, "
         "<code>vfx</code>, <code>post</code>, <code>instanced</code>)<br />\n";
    s += "      COOP/COEP: <span class=\"pill\" id=\"sab\">checking...</span> | WebGPU: <span class=\"pill\" "
         "id=\"gpu\">checking...</span> | WASM Core: <span class=\"pill\" id=\"wasm\">loading...</span>\n";
    s += "    </div>\n";
    s += "    <canvas id=\"canvas\" width=\"1280\" height=\"600\"></canvas>\n";
    s += "  </div>\n";
    s += "  <script>\n";
    // Browsers offer SharedArrayBuffer to pages served with the COOP and COEP headers, so its
    // presence stands in for a check of those headers.
    s += "    document.getElementById('sab').textContent = (typeof SharedArrayBuffer !== 'undefined') ? 'Active' : "
         "'Disabled';\n";
    // Kept outside the adapter callbacks because frame() draws it on each tick; an answer that
    // arrives after the loop has started still reaches the canvas.
    s += "    let gpuName = 'Unavailable';\n";
    s += "    if (navigator.gpu) {\n";
    s += "      navigator.gpu.requestAdapter().then((adapter) => {\n";
    // requestAdapter resolves to null when there is no adapter, which is a different case from the
    // rejection caught below.
    s += "        gpuName = adapter ? 'WebGPU Ready' : 'No Adapter';\n";
    s += "        document.getElementById('gpu').textContent = gpuName;\n";
    s += "      }).catch(() => {\n";
    s += "        gpuName = 'WebGPU Fallback';\n";
    s += "        document.getElementById('gpu').textContent = gpuName;\n";
    s += "      });\n";
    s += "    } else {\n";
    s += "      document.getElementById('gpu').textContent = 'Unavailable';\n";
    s += "    }\n";
    // Emscripten's script picks up a global Module that already exists and calls its
    // onRuntimeInitialized hook once the exports are usable. This object must therefore be defined
    // before quor_web_core.js is loaded.
    s += "    var Module = {\n";
    s += "      onRuntimeInitialized: async function () {\n";
    s += "        const abi = Module._quor_runtime_abi_version();\n";
    s += "        const selfOk = Module._quor_web_selftest();\n";
    s += "        document.getElementById('wasm').textContent = 'C++20 Bullet WASM ABI v' + abi + ' (selftest=' + "
         "selfOk + ')';\n";
    s += "        const res = await fetch('assets/game.quorpak');\n";
    s += "        const bytes = new Uint8Array(await res.arrayBuffer());\n";
    s += "        const ptr = Module._malloc(bytes.length);\n";
    // HEAPU8 is read from Module after the allocation, because a growing heap may replace the
    // view.
    s += "        Module.HEAPU8.set(bytes, ptr);\n";
    s += "        const handle = Module._quor_runtime_create_from_pak(ptr, bytes.length, 6);\n";
    // The buffer is freed as soon as the handle exists, so the create call must be done with these
    // bytes when it returns.
    s += "        Module._free(ptr);\n";
    s += "        const ctx = document.getElementById('canvas').getContext('2d');\n";
    s += "        let tick = 0;\n";
    s += "        function frame() {\n";
    // A zero handle skips the simulation but not the drawing, so the page still shows the handle
    // and the archive's size.
    s += "          if (handle) Module._quor_runtime_tick(handle, 1.0/60.0, 0.35, 0.0, 0, 0, 0);\n";
    s += "          tick += 1;\n";
    s += "          ctx.fillStyle = '#060c1a';\n";
    // These numbers repeat the canvas element's width and height attributes, and the grid follows
    // from them: steps of 64 over 1280 give 20 lines, the last at x = 1216. Change them together.
    s += "          ctx.fillRect(0, 0, 1280, 600);\n";
    s += "          ctx.strokeStyle = 'rgba(56,189,248,0.18)';\n";
    s += "          for (let x = 0; x < 1280; x += 64) { ctx.beginPath(); ctx.moveTo(x, 0); ctx.lineTo(x, 600); "
         "ctx.stroke(); }\n";
    s += "          ctx.fillStyle = '#38bdf8';\n";
    s += "          ctx.font = 'bold 26px -apple-system,sans-serif';\n";
    s += "          ctx.fillText('QuorGameStudio C++20 WASM Live Engine \xE2\x80\x94 Tick #' + tick, 40, 72);\n";
    s += "          ctx.fillStyle = '#94a3b8';\n";
    s += "          ctx.font = '16px monospace';\n";
    s += "          ctx.fillText('Handle: ' + handle + ' | PAK: ' + bytes.length + ' B | WebGPU: ' + gpuName, 40, "
         "108);\n";
    s += "          requestAnimationFrame(frame);\n";
    s += "        }\n";
    s += "        requestAnimationFrame(frame);\n";
    s += "      }\n";
    s += "    };\n";
    s += "  </script>\n";
    // Loaded last, when the page elements and Module that the start-up hook uses are in place.
    s += "  <script src=\"quor_web_core.js\"></script>\n";
    s += "</body>\n</html>\n";
    return s;
}

}  // namespace quor
