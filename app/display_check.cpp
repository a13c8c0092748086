/*
 * Decides before the window system starts whether a display can be reached. A set Qt platform or
 * Wayland display is accepted as it is, an empty DISPLAY is reported, and a local X display must
 * have its socket.
 */
#include "app/display_check.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// ":1" or ":1.0" is served by the socket /tmp/.X11-unix/X1.
bool LocalXServerAnswers(const std::string& display)
{
    // A display not starting with ':' names a remote host and is accepted untested.
    if (display.empty() || display.front() != ':')
        return true; // a remote display: let the window system try
    // ":1.0" gives find = 2 and substr(1, 1) = "1"; for ":1", npos - 1 takes the rest, also "1".
    const std::string number = display.substr(1, display.find('.') - 1);
    struct stat info{};
    return stat(("/tmp/.X11-unix/X" + number).c_str(), &info) == 0;
}

} // namespace

std::string MissingDisplayReason()
{
    if (!Env("QT_QPA_PLATFORM").empty() || !Env("WAYLAND_DISPLAY").empty())
        return {};
    const std::string display = Env("DISPLAY");
    if (display.empty())
        return "no display: start it from a desktop session, or with xvfb-run, or with "
               "QT_QPA_PLATFORM=offscreen";
    if (!LocalXServerAnswers(display))
        return "the display " + display + " does not answer: start it from a desktop session, "
                                          "or with xvfb-run";
    return {};
}
