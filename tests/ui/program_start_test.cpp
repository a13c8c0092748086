// The program as a user starts it: one copy at a time, and a plain word when
// there is no display.
#include "tests/support/temp_world.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// Runs the built program as a child process with a private runtime directory, where its
// single-instance lock file lives.
class ProgramStartTest : public TTempWorld {
  protected:
    void SetUp() override
    {
        TTempWorld::SetUp();
        runtime = Root + "/run";
        mkdir(runtime.c_str(), 0700);
    }

    QProcessEnvironment Environment(bool display) const
    {
        // Host display variables are removed; with display true the offscreen Qt platform is
        // selected, otherwise none is set, so the program finds no display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALLYCRATE_WINDIR", QString::fromStdString(DriveC + "/WINDOWS"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (display)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        else
            env.remove("QT_QPA_PLATFORM");
        return env;
    }

    bool LockHeld() const
    {
        const int fd = open((runtime + "/tallycrate.lock").c_str(), O_RDWR | O_CLOEXEC);
        // No lock file means no copy has started yet.
        if (fd < 0)
            return false;
        // A non-blocking exclusive lock fails only while another process holds one, so failure
        // counts as held.
        const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
        close(fd);
        return held;
    }

    std::string runtime;
};

TEST_F(ProgramStartTest, SecondStartEndsAtOnceAndShowsNothing)
{
    QProcess first;
    first.setProcessEnvironment(Environment(true));
    first.start(TALLYCRATE_BINARY, {});
    ASSERT_TRUE(first.waitForStarted());
    // Polls up to five seconds for the first copy to take the lock before starting the second.
    for (int i = 0; i < 200 && !LockHeld(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(LockHeld());

    QProcess second;
    second.setProcessEnvironment(Environment(true));
    second.start(TALLYCRATE_BINARY, {});
    // The second copy must quit on its own, cleanly and silently, while the first keeps running.
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

TEST_F(ProgramStartTest, NoDisplaySaysSoInOneLine)
{
    QProcess program;
    program.setProcessEnvironment(Environment(false));
    program.start(TALLYCRATE_BINARY, {});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_NE(program.exitCode(), 0);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // Exactly one line on stderr, with the reason in it.
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.contains("no display")) << error.toStdString();
}

} // namespace
