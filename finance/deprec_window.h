// The Depreciation window: an asset's value and years from the calculator, a
// method by radio button, and the schedule year by year in a fixed-pitch list.
#pragma once

#include "app/calc_module.h"
#include "finance/finance_math.h"
#include "platform/ui/list_box.h"

class TDeprecWindow : public TCalcModule {
  public:
    TDeprecWindow(TDialog* parent, std::string resourceName);
    void SetupWindow() override;
    bool Respond(TResponseKind kind, TMessage& msg) override;

    void TakeValue(TMessage& msg);
    void TakeYears(TMessage& msg);
    void ComputeSchedule(TMessage& msg);
    void StraightLine();
    void DoubleDecliningBalance();
    void SumOfYearsDigits();

    TListBox ScheduleList;
    std::string ValueText;
    std::string YearsText;

  private:
    // Takes the display text as it stands into a field, empties the schedule.
    void TakeText(int field, std::string& text);
    void ShowSchedule(TDepreciation method);
};

// The height in pixels of the schedule's fixed-pitch font.
inline constexpr int kScheduleFontHeight = 13;
