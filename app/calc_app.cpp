#include "app/calc_app.h"

#include "app/calc_window.h"
#include "platform/ui/resources_registry.h"
#include "resources/program_resources.h"

TCalcApp::TCalcApp(int& argc, char** argv) : TApplication("RAVEDUD", argc, argv, ProgramResources()) {}

void TCalcApp::InitInstance()
{
    TApplication::InitInstance();
    HAccTable = LoadAccelerators("CALCACCELS");
}

void TCalcApp::InitMainWindow() { MainWindow = new TCalcWindow(nullptr, "ravedud"); }

bool TCalcApp::ProcessAppMsg(const TKeyMessage& key) { return ProcessAccels(key) || ProcessDlgMsg(key); }
