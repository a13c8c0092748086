// The file locater: every file of a drive that matches a file specification,
// with size, date, time and directory, in the order a depth-first walk meets them.
#pragma once

#include "app/calc_window.h"

class TFindWindow : public TCalcWindow {
  public:
    TFindWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void FillDrives();
    void DriveChanged(TMessage& msg);
    void Search(TMessage& msg);

    std::string FileSpec;
    std::string StartDir;
    int FoundCount = 0;
};
