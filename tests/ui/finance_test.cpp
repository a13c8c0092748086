// The four financial windows, fed from the calculator as a user feeds them.
#include "app/calc_globals.h"
#include "finance/finance_commands.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/window_api.h"
#include "resources/ids.h"
#include "tests/ui/calc_app_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace FinanceIds;

class FinanceTest : public TCalcAppTest {
  protected:
    void SetUp() override
    {
        // The finance commands are registered before the base SetUp, as in the other fixtures.
        RegisterFinanceCommands();
        TCalcAppTest::SetUp();
    }

    TWindow* Open(int command)
    {
        const std::size_t before = LiveWindows().size();
        SendCommand(Calc(), command);
        // Each command must add exactly one window, so back() is the one it opened.
        EXPECT_EQ(LiveWindows().size(), before + 1);
        return LiveWindows().back();
    }

    // Keys a number on the calculator and presses a transfer button of the module.
    void Feed(TWindow* module, const std::string& keys, int button)
    {
        // Activating the calculator first makes the typed keys reach it. The leading "C" clears
        // any earlier entry.
        Activate(Calc());
        Type("C" + keys);
        Press(module, button);
    }

    // The push button with that id (a static may share it).
    void Press(TWindow* module, int id)
    {
        auto* button = module->findChild<QPushButton*>(QString("id-%1").arg(id));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // A limit of 40 means at most 39 characters are read.
    std::string Field(TWindow* module, int id) { return GetDlgItemText(module, id, 40); }
};

TEST_F(FinanceTest, LoanPaymentAndAnnualRate)
{
    TWindow* loan = Open(Cmd::LoanPayments);
    EXPECT_EQ(loan->windowTitle(), "Derav Loan Payment");
    EXPECT_EQ(loan->palette().color(QPalette::Window), QColor(0, 0, 255));
    Feed(loan, "10000", TakeB);
    // A transfer copies the display into the field and resets the display to 0.
    EXPECT_EQ(Field(loan, Field1), "10000");
    EXPECT_EQ(Display(), "0");
    Feed(loan, "8", TakeR);
    Feed(loan, "360", TakeT);
    Feed(loan, "500", TakeO);
    Press(loan, Go);
    // With costs of 500, the payment is 73.38 and the annual rate shown is 8.55.
    EXPECT_EQ(Field(loan, Result), "73.38");
    EXPECT_EQ(Field(loan, RateField), "8.55");

    Feed(loan, "1234.5", TakeB); // "%.0f": to the even neighbour
    EXPECT_EQ(Field(loan, Field1), "1234");
    Feed(loan, "1234567", TakeO);
    // A large value in the costs field is shown in %g form with six significant digits.
    EXPECT_EQ(Field(loan, CostsField), "1.23457e+06");
}

TEST_F(FinanceTest, LoanPaymentInSinglePrecisionAndWithoutCosts)
{
    TWindow* loan = Open(Cmd::LoanPayments);
    Feed(loan, "100000000", TakeB);
    Feed(loan, "8", TakeR);
    Feed(loan, "360", TakeT);
    Press(loan, Go);
    EXPECT_EQ(Field(loan, Result), "733764.56");
    // Without costs, the rate field shows the entered 8 as 8.00.
    EXPECT_EQ(Field(loan, RateField), "8.00");
}

TEST_F(FinanceTest, LoanPaymentNeedsItsThreeValuesAndClears)
{
    TWindow* loan = Open(Cmd::LoanPayments);
    Feed(loan, "1000", TakeB);
    Feed(loan, "12", TakeR);
    Feed(loan, "12", TakeT);
    Press(loan, Go);
    // Here 1000 at 12 over 12 periods gives 88.85. After Clear all six fields are empty, so Go
    // reports the missing values. The box is owned by the loan window and comes with one beep of
    // value 0.
    EXPECT_EQ(Field(loan, Result), "88.85");
    Press(loan, Clear);
    for (int field : {Field1, Field2, Field3, CostsField, Result, RateField})
        EXPECT_EQ(Field(loan, field), "");
    Press(loan, Go);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "Need Values In First Three Fields");
    EXPECT_EQ(Seam.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(Seam.MessageBoxes[0].Flags, MB_ICONASTERISK);
    EXPECT_EQ(Seam.MessageBoxes[0].Owner, loan);
    EXPECT_EQ(Seam.Beeps, std::vector<unsigned>{0});
}

TEST_F(FinanceTest, LoanCostsOfThePrincipalLeaveTheRateEmpty)
{
    TWindow* loan = Open(Cmd::LoanPayments);
    Feed(loan, "5000", TakeB);
    Feed(loan, "12", TakeR);
    Feed(loan, "36", TakeT);
    Feed(loan, "5000", TakeO);
    Press(loan, Go);
    // When costs equal the principal, a payment is still computed but the rate field stays empty.
    EXPECT_EQ(Field(loan, Result), "166.07");
    EXPECT_EQ(Field(loan, RateField), "");
}

TEST_F(FinanceTest, CompoundInterest)
{
    TWindow* compound = Open(Cmd::CompoundInterest);
    EXPECT_EQ(compound->palette().color(QPalette::Window), QColor(0, 127, 130));
    Feed(compound, "1000000", TakeB);
    Feed(compound, "5", TakeR);
    Feed(compound, "10", TakeT);
    Press(compound, Go);
    // Worked example: 1,000,000 × 1.05¹⁰ = 1,628,894.62.
    EXPECT_EQ(Field(compound, Result), "1628894.62");
    Feed(compound, "2500.5", TakeB);
    EXPECT_EQ(Field(compound, Field1), "2500");
    // A rate of 0 counts as missing. Unlike the loan window, this box is owned by the calculator,
    // and the previous result is kept.
    Feed(compound, "0", TakeR);
    Press(compound, Go);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "Need Values In First Three Fields");
    EXPECT_EQ(Seam.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(Seam.MessageBoxes[0].Flags, MB_ICONASTERISK);
    EXPECT_EQ(Seam.MessageBoxes[0].Owner, Calc());
    EXPECT_EQ(Field(compound, Result), "1628894.62");
}

TEST_F(FinanceTest, FutureValueByCompounding)
{
    TWindow* future = Open(Cmd::FutureValue);
    EXPECT_EQ(IsDlgButtonChecked(future, Annual), 1);
    Feed(future, "100", TakeB);
    Feed(future, "6", TakeR);
    Feed(future, "10", TakeT);
    const std::pair<int, const char*> cases[] = {
        {Annual, "15816.95"}, {SemiAnnual, "16122.22"}, {Quarterly, "16280.37"},
        {Monthly, "16387.93"}, {Daily, "16400.86"},      {Continuous, "16401.30"},
    };
    // Each compounding radio is chosen in turn, and Go recomputes from the same three fields. The
    // expected value grows from annual up to continuous.
    for (const auto& [radio, value] : cases) {
        SCOPED_TRACE(radio);
        Click(future, radio);
        Press(future, Go);
        EXPECT_EQ(Field(future, Result), value);
    }
    // A rate of 0.5 gets the same missing-values message as an empty field.
    Feed(future, "0.5", TakeR);
    Press(future, Go);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "Need Values In First Three Fields");
    EXPECT_EQ(Seam.MessageBoxes[0].Owner, Calc());
    EXPECT_EQ(Seam.MessageBoxes[0].Flags, MB_ICONASTERISK);
}

TEST_F(FinanceTest, DepreciationSchedules)
{
    TWindow* deprec = Open(Cmd::Depreciation);
    EXPECT_EQ(IsDlgButtonChecked(deprec, StraightLine), 1);
    Feed(deprec, "1000", DeprecTakeValue);
    Feed(deprec, "3", DeprecTakeYears);
    EXPECT_EQ(Field(deprec, DeprecValue), "1000");
    EXPECT_EQ(Display(), "0");
    Click(deprec, DoubleDeclining);
    Press(deprec, Go);
    ASSERT_EQ(ListGetCount(deprec, Schedule), 3);
    // Double declining over 3 years takes 2/3 each year. 1000 loses 666.67 and leaves 333.33, then
    // loses 222.22 and leaves 111.11, then loses 74.07 and leaves 37.04. The schedule uses a
    // fixed-pitch font.
    EXPECT_EQ(ListGetText(deprec, Schedule, 2), "Year:  3   Deprec:  74.07   Curr Val:   37.04");
    EXPECT_TRUE(deprec->Control(Schedule)->font().fixedPitch() ||
                QFontInfo(deprec->Control(Schedule)->font()).fixedPitch());

    Feed(deprec, "20", DeprecTakeYears); // a transfer empties the schedule
    EXPECT_EQ(ListGetCount(deprec, Schedule), 0);
    Press(deprec, Go);
    EXPECT_EQ(ListGetCount(deprec, Schedule), 20);
    // Filling the 20 lines must leave screen updates switched back on.
    EXPECT_TRUE(deprec->Control(Schedule)->updatesEnabled());

    Activate(Calc());
    Type("C1/0=");
    Press(deprec, DeprecTakeValue); // the text as it stands
    // The "Error" text is then rejected by Go, and the schedule stays empty.
    EXPECT_EQ(Field(deprec, DeprecValue), "Error");
    Press(deprec, Go);
    ASSERT_EQ(Seam.MessageBoxes.size(), 1u);
    EXPECT_EQ(Seam.MessageBoxes[0].Text, "Value Must Be > 0");
    EXPECT_EQ(Seam.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(Seam.MessageBoxes[0].Owner, deprec);
    EXPECT_EQ(ListGetCount(deprec, Schedule), 0);
}

TEST_F(FinanceTest, ModulesOpenBesideTheCalculatorAndSeveralAtOnce)
{
    TWindow* first = Open(Cmd::CompoundInterest);
    TWindow* second = Open(Cmd::CompoundInterest);
    EXPECT_NE(first, second);
    // Two windows from the same command are separate objects, each placed to the right of the
    // calculator's centre.
    EXPECT_GT(first->x(), Calc()->x() + Calc()->width() / 2);
    // A menu command belongs to the calculator even while a module has the focus.
    Activate(second);
    TWindow* third = Open(Cmd::LoanPayments);
    // The window opened while another module had the focus still gets the calculator as its
    // parent.
    EXPECT_EQ(ObjectOf(third)->Parent, ObjectOf(Calc()));
}

} // namespace
