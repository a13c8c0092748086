// The controls our window layer makes from templates, driven as a user would.
#include "platform/ui/application.h"
#include "platform/ui/input_dialog.h"
#include "platform/ui/list_rules.h"
#include "platform/ui/qt/window_widget.h"
#include "platform/ui/resources_registry.h"
#include "platform/ui/window_api.h"
#include "tests/ui/calc_app_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

using K = TControlKind;

// Control ids shared by the template and the tests. Each id must differ from the others and from
// the panel's 400, because every lookup, notice and button check is made by id.
enum { SortedList = 301, PlainList = 302, Combo = 303, RadioA1 = 304, RadioA2 = 305, RadioB1 = 306,
       RadioB2 = 307, Edit = 308, GoButton = 309 };

// Each entry gives kind, id, text, x, y, width, height and style flags. CS_GROUP on RadioA1 and
// RadioB1 starts a new radio group, which makes A1/A2 one group and B1/B2 another. The static
// "Name" sits just before the edit, and the edit's accessible name is expected to be "Name". The
// panel covers the whole client area but is listed last.
constexpr TControlTemplate kControls[] = {
    {K::ListBox, SortedList, "", 4, 4, 80, 60, CS_SORT | CS_NOTIFY | CS_VSCROLL | CS_BORDER},
    {K::ListBox, PlainList, "", 90, 4, 80, 60, CS_NOTIFY | CS_VSCROLL | CS_BORDER},
    {K::ComboBox, Combo, "", 4, 70, 80, 60, CS_SORT | CS_TABSTOP},
    {K::RadioButton, RadioA1, "A1", 4, 90, 30, 10, CS_GROUP},
    {K::RadioButton, RadioA2, "A2", 40, 90, 30, 10},
    {K::RadioButton, RadioB1, "B1", 4, 104, 30, 10, CS_GROUP},
    {K::RadioButton, RadioB2, "B2", 40, 104, 30, 10},
    {K::StaticLeft, -1, "Name", 90, 72, 30, 8},
    {K::Edit, Edit, "", 120, 70, 50, 12, CS_BORDER | CS_TABSTOP},
    {K::PushButton, GoButton, "&Go", 120, 90, 40, 14, CS_TABSTOP},
    {K::Panel, 400, "", 2, 2, 176, 116},
};

// Binds the control table to a dialog frame with a caption and DS_SYSMENU. SetUp registers it
// before any window is built from it.
constexpr TDialogTemplate kTemplate{"CONTROLS", 10, 10, 180, 120, "Controls", "", "", DS_SYSMENU, kControls};

// One notification as the dialog received it. The defaulted == lets tests compare against an
// expected pair and search the log with std::find.
struct TNotice {
    int Id;
    int Code;
    friend bool operator==(const TNotice&, const TNotice&) = default;
};

// A dialog that records each child notification instead of acting on it. Tests can then check
// which control sent which code, and in what order.
class TControlsDialog : public TDialog {
  public:
    TControlsDialog() : TDialog(nullptr, "controls") {}
    // Every child message appends exactly one entry, so Notices.back() is always the most recent
    // one.
    void DefChildProc(TMessage& msg) override { Notices.push_back({msg.Id, msg.NotifyCode}); }
    std::vector<TNotice> Notices;
};

class ControlsTest : public TCalcAppTest {
  protected:
    // The template must be registered before MakeWindow builds the dialog from it. The ASSERT ends
    // setup if creation failed. Activate makes later typed keys reach this window.
    void SetUp() override
    {
        TCalcAppTest::SetUp();
        AddDialogTemplate(kTemplate);
        dialog = new TControlsDialog;
        window = App->MakeWindow(dialog);
        ASSERT_NE(window, nullptr);
        Activate(window);
    }
    // Reads a list's items in index order, using the count and then each item's text.
    std::vector<std::string> Items(int id)
    {
        std::vector<std::string> items;
        for (int i = 0; i < ListGetCount(window, id); ++i)
            items.push_back(ListGetText(window, id, i));
        return items;
    }

    TControlsDialog* dialog = nullptr;
    HWND window = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(ControlsTest, SortedListsFindAndSelect)
{
    for (const char* text : {"beta", "Alpha", "gamma"})
        ListAddString(window, SortedList, text);
    EXPECT_EQ(Items(SortedList), (Texts{"Alpha", "beta", "gamma"}));
    // The sorted list ignores case, so "Alpha" comes before "beta". FindString matches a prefix in
    // any case, so "GA" hits "gamma" at index 2. FindStringExact needs the whole text, so "ALPHA"
    // matches index 0.
    EXPECT_EQ(ListFindString(window, SortedList, -1, "GA"), 2);
    EXPECT_EQ(ListFindStringExact(window, SortedList, -1, "ALPHA"), 0);
    EXPECT_EQ(ListGetCurSel(window, SortedList), LB_ERR);
    EXPECT_EQ(ListSetCurSel(window, SortedList, 1), 1);
    EXPECT_EQ(ListGetCurSel(window, SortedList), 1);
    // DeleteString returns the count left: three items minus one gives 2. Index 5 is past the end
    // and yields LB_ERR.
    EXPECT_EQ(ListDeleteString(window, SortedList, 0), 2);
    EXPECT_EQ(ListDeleteString(window, SortedList, 5), LB_ERR);
    EXPECT_TRUE(dialog->Notices.empty()); // programs changing a list are not told of it

    for (const char* text : {"z", "a"})
        ListAddString(window, PlainList, text);
    // Without CS_SORT, items keep their insertion order.
    EXPECT_EQ(Items(PlainList), (Texts{"z", "a"}));
    ListResetContent(window, PlainList);
    EXPECT_EQ(ListGetCount(window, PlainList), 0);
}

TEST_F(ControlsTest, DirectoryListInASortedList)
{
    WriteFile("Data/notes.txt", "x");
    MakeDir("Data/Old");
    // Only a non-negative result is required. In the listing, drives appear as "[-c-]",
    // directories in brackets and files by name. All are sorted because this list has CS_SORT.
    EXPECT_GE(ListDir(window, SortedList, 0x4037, "\\DATA\\*.*"), 0);
    EXPECT_EQ(Items(SortedList), (Texts{"[-c-]", "[..]", "[Old]", "notes.txt"}));
}

TEST_F(ControlsTest, UsersActionsNotifyTheDialog)
{
    ListAddString(window, SortedList, "one");
    // The cast relies on a ListBox template being realised as a QListWidget.
    auto* list = static_cast<QListWidget*>(window->Control(SortedList));
    const QRect item = list->visualItemRect(list->item(0));
    // A double click is a press and release, then a second press that doubles.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // The entry is searched for rather than read from back(), since the clicks may record other
    // notices as well.
    EXPECT_NE(std::find(dialog->Notices.begin(), dialog->Notices.end(), TNotice{SortedList, LBN_DBLCLK}),
              dialog->Notices.end());

    for (const char* text : {"b", "a"})
        ListAddString(window, Combo, text);
    auto* combo = static_cast<QComboBox*>(window->Control(Combo));
    combo->setFocus();
    // The combo is sorted, so "a" comes before "b". Key Down selects "a", and CBN_SELCHANGE is the
    // last notice recorded.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(dialog->Notices.back(), (TNotice{Combo, CBN_SELCHANGE}));
    EXPECT_EQ(GetDlgItemText(window, Combo, 10), "a");
}

TEST_F(ControlsTest, RadioGroupsExcludeWithinThemselves)
{
    Click(window, RadioA1);
    Click(window, RadioB2);
    // Clicking A2 clears A1 but leaves B2 checked, because B1 starts its own group. The
    // CheckDlgButton call then shows that setting a button from code also clears its group mate.
    Click(window, RadioA2);
    EXPECT_EQ(IsDlgButtonChecked(window, RadioA1), 0);
    EXPECT_EQ(IsDlgButtonChecked(window, RadioA2), 1);
    EXPECT_EQ(IsDlgButtonChecked(window, RadioB2), 1);
    CheckDlgButton(window, RadioB1, 1);
    EXPECT_EQ(IsDlgButtonChecked(window, RadioB2), 0);
}

TEST_F(ControlsTest, TextsAreReadWithTheirLimit)
{
    SetDlgItemText(window, Edit, "ABCDEF");
    // The limit counts the terminator. A limit of 7 returns all six characters, 4 returns three,
    // and 1 returns an empty string.
    EXPECT_EQ(GetDlgItemText(window, Edit, 7), "ABCDEF");
    EXPECT_EQ(GetDlgItemText(window, Edit, 4), "ABC");
    EXPECT_EQ(GetDlgItemText(window, Edit, 1), "");
    EXPECT_EQ(window->Control(Edit)->accessibleName(), "Name");
}

TEST_F(ControlsTest, BareMnemonicPressesItsButtonUnlessTextIsTyped)
{
    // With the list focused, a bare "g" acts as the "&Go" mnemonic and sends BN_CLICKED. With the
    // edit focused, the same key becomes text and no notice is recorded.
    window->Control(SortedList)->setFocus();
    Type("g");
    EXPECT_EQ(dialog->Notices.back(), (TNotice{GoButton, BN_CLICKED}));
    dialog->Notices.clear();
    window->Control(Edit)->setFocus();
    Type("g");
    EXPECT_TRUE(dialog->Notices.empty());
    EXPECT_EQ(GetDlgItemText(window, Edit, 10), "g");
}

TEST_F(ControlsTest, PanelsListedLastLieBehindAndLetClicksThrough)
{
    QWidget* go = window->Control(GoButton);
    // The hit test at the button's centre must find the button, not the panel that spans the whole
    // area.
    EXPECT_EQ(window->Client->childAt(go->geometry().center()), go);
    Click(window, GoButton);
    EXPECT_EQ(dialog->Notices.back(), (TNotice{GoButton, BN_CLICKED}));
}

TEST_F(ControlsTest, InputDialogTakesAtMostTheBufferLessOne)
{
    std::string buffer = "OLD";
    // AnswerInput scripts what the input dialog returns. A buffer size of 9 keeps at most eight
    // characters, so "ABCDEFGHIJK" is stored as "ABCDEFGH". A nullopt answer means Cancel, and the
    // buffer is left as it was.
    Seam.AnswerInput("ABCDEFGHIJK");
    EXPECT_EQ(App->ExecDialog(new TInputDialog(dialog, "Title", "Prompt", buffer, 9)), IDOK);
    EXPECT_EQ(buffer, "ABCDEFGH");
    Seam.AnswerInput(std::nullopt);
    EXPECT_EQ(App->ExecDialog(new TInputDialog(dialog, "Title", "Prompt", buffer, 9)), IDCANCEL);
    EXPECT_EQ(buffer, "ABCDEFGH");
}

} // namespace
