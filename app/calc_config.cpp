/*
 * Keeps the program-wide settings record and converts it to and from a fixed byte image. Three
 * 16-bit words sit at offsets 0, 2 and 4, two 32-bit colours at 6 and 10, and the title, command
 * and directory arrays follow back to back from offset 14. Reads go through range-checked
 * accessors. Loading reads the file over a serialization of the current record, and saving writes
 * the image whole.
 */
#include "app/calc_config.h"

#include "platform/dos/dos_stream.h"
#include "platform/system/windows_dir.h"

#include <algorithm>
#include <cstring>

TCalcConfig CalcConfig;

namespace {

constexpr std::size_t kTitlesAt = 14;
// Titles take 10 x 25 = 250 bytes, so commands start at 264; commands take 130, so directories
// start at 394 and end at 394 + 1280 = 1674.
constexpr std::size_t kCommandsAt = kTitlesAt + kMaxApps * kAppTitleSize;
constexpr std::size_t kDirsAt = kCommandsAt + kMaxApps * kAppCommandSize;
static_assert(kDirsAt + kMaxApps * kAppDirSize == kConfigSize);

template <std::size_t N> std::string TextOf(const std::array<char, N>& field)
{
    // A field with no zero byte yields all N characters.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

template <std::size_t N> void StoreText(std::array<char, N>& field, const std::string& text)
{
    // One byte is kept for the zero: a 30-character title in a 25-byte field keeps its first 24
    // characters.
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field.data(), text.data(), length);
    field[length] = '\0';
}

// Zeroes the text up to its zero; what follows the zero stays.
template <std::size_t N> void EmptyText(std::array<char, N>& field)
{
    std::fill(field.begin(), std::find(field.begin(), field.end(), '\0'), '\0');
}

bool InRange(int i) { return i >= 0 && i < kMaxApps; }

void Put16(TConfigBytes& bytes, std::size_t at, std::int16_t value)
{
    // The value is split through its unsigned form, so -1 is stored as FF FF.
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

void Put32(TConfigBytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::int16_t Get16(const TConfigBytes& bytes, std::size_t at)
{
    // The cast back to int16_t turns FF FF into -1 again, so Put16 and Get16 round-trip every
    // value.
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t Get32(const TConfigBytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

template <std::size_t N>
void PutTexts(TConfigBytes& bytes, std::size_t at, const std::array<std::array<char, N>, kMaxApps>& texts)
{
    for (const auto& text : texts) {
        // All N bytes are copied, including those after the zero, so old text behind a shorter
        // entry survives a save and load.
        std::memcpy(bytes.data() + at, text.data(), N);
        at += N;
    }
}

template <std::size_t N>
void GetTexts(const TConfigBytes& bytes, std::size_t at, std::array<std::array<char, N>, kMaxApps>& texts)
{
    for (auto& text : texts) {
        std::memcpy(text.data(), bytes.data() + at, N);
        at += N;
    }
}

std::string ConfigPath() { return GetWindowsDirectory() + "\\tc.cfg"; }

void WriteConfigFile(const char* mode)
{
    const TConfigBytes bytes = SerializeConfig(CalcConfig);
    if (auto stream = dos::TDosStream::Open(ConfigPath(), mode)) {
        stream->Write(bytes.data(), bytes.size(), 1);
        stream->Close();
    }
}

} // namespace

// A damaged count is held in range: -3 gives 0 and 12 gives 10.
int TCalcConfig::AppsInUse() const { return std::clamp<int>(AppCount, 0, kMaxApps); }

// An index outside 0 to 9 gives an empty string instead of reading past the arrays.
std::string TCalcConfig::AppTitleText(int i) const { return InRange(i) ? TextOf(AppTitle[i]) : ""; }
std::string TCalcConfig::AppCommandText(int i) const { return InRange(i) ? TextOf(AppCommand[i]) : ""; }
std::string TCalcConfig::AppDirText(int i) const { return InRange(i) ? TextOf(AppDir[i]) : ""; }

void TCalcConfig::SetAppTitle(int i, const std::string& text)
{
    if (InRange(i))
        StoreText(AppTitle[i], text);
}

void TCalcConfig::SetAppCommand(int i, const std::string& text)
{
    if (InRange(i))
        StoreText(AppCommand[i], text);
}

void TCalcConfig::SetAppDir(int i, const std::string& text)
{
    if (InRange(i))
        StoreText(AppDir[i], text);
}

TConfigBytes SerializeConfig(const TCalcConfig& config)
{
    // Value-initialised, so any byte that no Put writes stays zero.
    TConfigBytes bytes{};
    Put16(bytes, 0, config.OpenMinimized);
    Put16(bytes, 2, config.AppCount);
    Put16(bytes, 4, config.AlwaysOnTop);
    Put32(bytes, 6, config.BackColor);
    Put32(bytes, 10, config.TextColor);
    PutTexts(bytes, kTitlesAt, config.AppTitle);
    PutTexts(bytes, kCommandsAt, config.AppCommand);
    PutTexts(bytes, kDirsAt, config.AppDir);
    return bytes;
}

TCalcConfig DeserializeConfig(const TConfigBytes& bytes)
{
    TCalcConfig config;
    config.OpenMinimized = Get16(bytes, 0);
    config.AppCount = Get16(bytes, 2);
    config.AlwaysOnTop = Get16(bytes, 4);
    config.BackColor = Get32(bytes, 6);
    config.TextColor = Get32(bytes, 10);
    GetTexts(bytes, kTitlesAt, config.AppTitle);
    GetTexts(bytes, kCommandsAt, config.AppCommand);
    GetTexts(bytes, kDirsAt, config.AppDir);
    return config;
}

void LoadOrCreateConfig()
{
    const std::string path = ConfigPath();
    // Mode 0 only asks whether the file exists; a nonzero result means it is missing.
    if (dos::Access(path, 0) != 0) {
        CalcConfig.OpenMinimized = 0;
        CalcConfig.AppCount = 0;
        CalcConfig.AlwaysOnTop = 0;
        CalcConfig.BackColor = kDefaultBackColor;
        CalcConfig.TextColor = kDefaultTextColor;
        // Only the first entry of each array is emptied; entries 1 to 9 keep whatever CalcConfig
        // already held.
        EmptyText(CalcConfig.AppTitle[0]);
        EmptyText(CalcConfig.AppCommand[0]);
        EmptyText(CalcConfig.AppDir[0]);
        // "w+" creates the file with the defaults just set.
        WriteConfigFile("w+");
        return;
    }
    auto stream = dos::TDosStream::Open(path, "r");
    // If the open fails, CalcConfig stays exactly as it was.
    if (!stream)
        return;
    // A short file replaces only the start of the record.
    TConfigBytes bytes = SerializeConfig(CalcConfig);
    stream->Read(bytes.data(), bytes.size(), 1);
    CalcConfig = DeserializeConfig(bytes);
}

// "w" truncates the existing file before the whole record is written.
void SaveConfig() { WriteConfigFile("w"); }
