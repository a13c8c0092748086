// A fresh calculator for each test: a new Windows directory, the program's
// state as at start, the real windows on Qt's offscreen platform, and a
// recording seam in place of the user.
#pragma once

#include "app/calc_app.h"
#include "tests/support/recording_seam.h"
#include "tests/support/temp_world.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

struct TWindow;

// The program's application with a calculator window that notes each flash.
class TTestCalcApp : public TCalcApp {
  public:
    using TCalcApp::TCalcApp;
    void InitMainWindow() override;
    std::vector<char> Flashes;
};

class TCalcAppTest : public TTempWorld {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StartApp();
    // Ends the program and starts it again on the same files.
    void Restart();

    TWindow* Calc() const;
    QWidget* Control(TWindow* window, int id) const;
    std::string Display() const;
    // Types the keys into the window that has the focus (the calculator by default).
    void Type(const std::string& keys, QWidget* into = nullptr);
    void Click(TWindow* window, int id);
    std::string ConfigBytes(std::size_t at, std::size_t count) const;
    // Makes a window the active one, as a click on it would.
    void Activate(TWindow* window);

    TRecordingSeam Seam;
    std::unique_ptr<TTestCalcApp> App;
};

// Records whether a button was painted while it looked pushed.
class TPushedPaintWatch : public QObject {
  public:
    explicit TPushedPaintWatch(QWidget* button);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool SawPushed = false;
};
