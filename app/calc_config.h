// The settings record, tc.cfg in the Windows directory: the window options, the
// colours and up to ten user applications, stored whole as 1674 little-endian bytes
// through a text-mode stream (so an AppCount of 10 makes the file 1675 bytes).
// A damaged file is read without reading past a field: callers use AppsInUse()
// and the App*Text() accessors, never the raw count or arrays directly.
#pragma once

#include "platform/ui/win_types.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMaxApps = 10;
inline constexpr std::size_t kAppTitleSize = 25;
inline constexpr std::size_t kAppCommandSize = 13;
inline constexpr std::size_t kAppDirSize = 128;
inline constexpr std::size_t kConfigSize = 1674;

struct TCalcConfig {
    std::int16_t OpenMinimized = 0;
    std::int16_t AppCount = 0;
    std::int16_t AlwaysOnTop = 0;
    COLORREF BackColor = 0;
    COLORREF TextColor = 0;
    std::array<std::array<char, kAppTitleSize>, kMaxApps> AppTitle{};
    std::array<std::array<char, kAppCommandSize>, kMaxApps> AppCommand{};
    std::array<std::array<char, kAppDirSize>, kMaxApps> AppDir{};

    // AppCount held within 0 to 10.
    int AppsInUse() const;
    // Entry i up to its zero, or the whole entry when a damaged file left none.
    std::string AppTitleText(int i) const;
    std::string AppCommandText(int i) const;
    std::string AppDirText(int i) const;
    // Stores text cut to fit with its zero; the bytes after the zero stay as they were.
    void SetAppTitle(int i, const std::string& text);
    void SetAppCommand(int i, const std::string& text);
    void SetAppDir(int i, const std::string& text);
};

using TConfigBytes = std::array<std::uint8_t, kConfigSize>;
TConfigBytes SerializeConfig(const TCalcConfig& config);
TCalcConfig DeserializeConfig(const TConfigBytes& bytes);

// The program-wide record, all zero until the first set-up.
extern TCalcConfig CalcConfig;

// Reads tc.cfg into CalcConfig, or creates it with the defaults when it is missing.
// A short file replaces only the start of the record. Reports nothing.
void LoadOrCreateConfig();
// Writes CalcConfig whole to tc.cfg, replacing the old file at once. Reports nothing.
void SaveConfig();

// The defaults: the scheme "&Cadillac Blue", yellow text.
inline constexpr COLORREF kDefaultBackColor = RGB(0, 20, 109);
inline constexpr COLORREF kDefaultTextColor = RGB(255, 255, 0);
