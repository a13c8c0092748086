// A desktop with a decimal comma changes nothing: the calculator and the
// transfers read and write a point.
#include "app/calc_globals.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "tests/ui/calc_app_fixture.h"
#include "tests/ui/test_module.h"

#include <QLineEdit>

#include <clocale>

namespace {

class DecimalCommaTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/bootstrap.sh makes it)";
        setenv("LC_ALL", "de_DE.UTF-8", 1); // Qt takes the process locale from here
        TCalcAppTest::SetUp();
    }
    void TearDown() override
    {
        TCalcAppTest::TearDown();
        unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(DecimalCommaTest, CalculatorAndTransferUseAPoint)
{
    Type("1.5*3=");
    EXPECT_EQ(Display(), "4.5");
    Type("C1/4=");
    EXPECT_EQ(Display(), "0.25");

    RegisterTestModuleTemplate();
    HWND module = App->MakeWindow(new TTestModule(ObjectOf(Calc())));
    Click(module, TestModuleIds::TakeRate);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Control(module, TestModuleIds::Rate))->text(), "0.25");
}

} // namespace
