/*
 * Builds a small dialog template for tests and the module class that answers it.
 * RegisterTestModuleTemplate adds the template to the registry, and each TTestModule then opens
 * under the name "testmodule". Clicks on the two buttons arrive as child notifications and are
 * matched against kResponses. Each match calls TransferDisplay for its own read-only field, and
 * anything the table does not match falls through to TCalcModule.
 */
#include "tests/ui/test_module.h"

#include "platform/ui/resources_registry.h"

namespace {

using K = TControlKind;
using R = TResponseKind;

constexpr TControlTemplate kControls[] = {
    {K::StaticLeft, -1, "Amount", 4, 6, 40, 8},
    {K::Edit, TestModuleIds::Amount, "", 46, 4, 60, 12, CS_READONLY | CS_RIGHT | CS_BORDER},
    {K::PushButton, TestModuleIds::TakeAmount, "&B >>", 110, 4, 30, 12, CS_TABSTOP},
    {K::StaticLeft, -1, "Rate", 4, 22, 40, 8},
    {K::Edit, TestModuleIds::Rate, "", 46, 20, 60, 12, CS_READONLY | CS_RIGHT | CS_BORDER},
    {K::PushButton, TestModuleIds::TakeRate, "&R >>", 110, 20, 30, 12, CS_TABSTOP},
};

constexpr TDialogTemplate kTemplate{"TESTMODULE", 120, 14, 146, 40, "Test Module", "testmodule", "",
                                    DS_SYSMENU | DS_SIZEBOX, kControls};

const TResponse<TTestModule> kResponses[] = {
    {R::Child, TestModuleIds::TakeAmount, &TTestModule::TakeAmount},
    {R::Child, TestModuleIds::TakeRate, &TTestModule::TakeRate},
};

} // namespace

TTestModule::TTestModule(TDialog* parent)
    : TCalcModule(parent, "testmodule", RGB(0, 0, 255), RGB(255, 255, 0))
{
}

bool TTestModule::Respond(TResponseKind kind, TMessage& msg)
{
    // The table is tried first; only messages it does not match reach TCalcModule.
    return RespondFrom(*this, kResponses, kind, msg) || TCalcModule::Respond(kind, msg);
}

// The two formats tell the transfers apart: 3.75 shows as "4" with "%.0f" and as "3.75" with "%g".
void TTestModule::TakeAmount(TMessage&) { TransferDisplay(TestModuleIds::Amount, "%.0f"); }

void TTestModule::TakeRate(TMessage&) { TransferDisplay(TestModuleIds::Rate, "%g"); }

void RegisterTestModuleTemplate()
{
    // The static flag keeps the template from being added twice in one process.
    static bool registered = false;
    if (!registered)
        AddDialogTemplate(kTemplate);
    registered = true;
}
