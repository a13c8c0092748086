#include "app/color_schemes.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

constexpr TColorScheme kSchemes[] = {
    {1140, RGB(198, 198, 198), kBlue},   // "&Whale Bone"
    {1141, RGB(0, 20, 109), kYellow},    // "&Cadillac Blue"
    {1142, RGB(150, 150, 150), kBlue},   // "C&adillac Gray"
    {1143, RGB(0, 0, 0), kYellow},       // "&Darth Vader"
    {1144, RGB(0, 109, 20), kYellow},    // "&Emerald"
    {1145, RGB(20, 20, 20), kYellow},    // "Dark S&hark"
    {1146, RGB(53, 0, 63), kYellow},     // "&Purple Mountains"
    {1147, RGB(0, 0, 128), kYellow},     // "Haze &Blue"
    {1148, RGB(212, 0, 0), kYellow},     // "&Razzle Dazzle"
    {1149, RGB(50, 20, 0), kYellow},     // "Red  &Fox"
    {1150, RGB(0, 127, 130), kYellow},   // "&Sea Foam Suds"
    {1151, RGB(0, 87, 255), kYellow},    // "A&qua"
};

} // namespace

std::optional<TColorScheme> SchemeOfCommand(int command)
{
    for (const TColorScheme& scheme : kSchemes)
        if (scheme.Command == command)
            return scheme;
    return std::nullopt;
}
