#include "convert/convert_commands.h"

#include "app/menu_commands.h"
#include "convert/convert_window.h"
#include "convert/metric_window.h"
#include "convert/temper_window.h"
#include "platform/ui/application.h"
#include "resources/ids.h"

namespace {

template <class TWindowClass> void Open(TCalcWindow& calculator, const char* resourceName)
{
    if (TApplication* app = GetApplication())
        app->MakeWindow(new TWindowClass(&calculator, resourceName));
}

void OpenConvert(TCalcWindow& calculator, int) { Open<TConvertWindow>(calculator, "convert"); }
void OpenTemper(TCalcWindow& calculator, int) { Open<TTemperWindow>(calculator, "temper"); }
void OpenMetric(TCalcWindow& calculator, int) { Open<TMetricWindow>(calculator, "metric"); }

} // namespace

void RegisterConvertCommands()
{
    RegisterMenuCommands(Cmd::NumberConversions, Cmd::NumberConversions, OpenConvert);
    RegisterMenuCommands(Cmd::Temperature, Cmd::Temperature, OpenTemper);
    RegisterMenuCommands(Cmd::Metric, Cmd::Metric, OpenMetric);
}
