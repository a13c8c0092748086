// A calculator module for tests only: two read-only fields and their transfer
// buttons, "&B >>" with "%.0f" and "&R >>" with "%g".
#pragma once

#include "app/calc_module.h"

namespace TestModuleIds {
inline constexpr int Amount = 101;
inline constexpr int Rate = 102;
inline constexpr int TakeAmount = 201;
inline constexpr int TakeRate = 202;
} // namespace TestModuleIds

class TTestModule : public TCalcModule {
  public:
    explicit TTestModule(TDialog* parent);
    bool Respond(TResponseKind kind, TMessage& msg) override;
    void TakeAmount(TMessage& msg);
    void TakeRate(TMessage& msg);
};

// Makes the template "testmodule" known; call once before opening one.
void RegisterTestModuleTemplate();
