/*
 * Registers the three converter commands: each menu id maps to a one-command range whose handler
 * opens its converter window modeless under a name, ignoring the handler's int argument.
 */
#include "convert/convert_commands.h"

#include "app/menu_commands.h"
#include "app/open_modeless.h"
#include "convert/convert_window.h"
#include "convert/metric_window.h"
#include "convert/temper_window.h"
#include "resources/ids.h"

namespace {

void OpenConvert(TCalcWindow& calculator, int) { OpenModeless<TConvertWindow>(calculator, "convert"); }
void OpenTemper(TCalcWindow& calculator, int) { OpenModeless<TTemperWindow>(calculator, "temper"); }
void OpenMetric(TCalcWindow& calculator, int) { OpenModeless<TMetricWindow>(calculator, "metric"); }

} // namespace

void RegisterConvertCommands()
{
    // Each command is given as both first and last id, so each registration covers one command.
    RegisterMenuCommands(Cmd::NumberConversions, Cmd::NumberConversions, OpenConvert);
    RegisterMenuCommands(Cmd::Temperature, Cmd::Temperature, OpenTemper);
    RegisterMenuCommands(Cmd::Metric, Cmd::Metric, OpenMetric);
}
