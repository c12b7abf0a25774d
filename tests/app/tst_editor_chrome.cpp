// The chrome every editor window shares (the Read and Write buttons, the
// password box, Default, Open, Save and Close): one table over every editor
// the menus open, through the application as it starts, against the radio
// simulator in process, on virtual time.

#include "app/mdimain.h"
#include "link/ui/editor_window.h"
#include "support/menu_windows.h"
#include "support/sim_app_fixture.h"

#include <QtTest>
#include <vector>

namespace {

// The windows the menus open that are editors.
const char* const kEditors[] = {"channel window", "FM window",       "options window",  "DTMF window",
                                "two-tone window", "five-tone window", "alignment window"};

// Whether `widget` is, or lies in, a control of the editor's chrome.
bool InChrome(const EditorWindow& editor, const QWidget* widget)
{
    const std::vector<const QWidget*> chrome{editor.Command_read, editor.Command_Write, editor.Text_PassWord,
                                             editor.Command_def,  editor.Command_open,  editor.Command_save,
                                             editor.Command_close};
    for (const QWidget* control : chrome) {
        if (control != nullptr && (control == widget || control->isAncestorOf(widget)))
            return true;
    }
    return false;
}

}  // namespace

class TestEditorChrome : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(startApp()); }
    void cleanup() { stopApp(); }

    void chrome_follows_the_windows_own_controls_in_the_tab_order_data();
    void chrome_follows_the_windows_own_controls_in_the_tab_order();
};

void TestEditorChrome::chrome_follows_the_windows_own_controls_in_the_tab_order_data()
{
    QTest::addColumn<int>("menuWindow");
    for (const char* name : kEditors) {
        for (int i = 0; i < static_cast<int>(MenuWindows().size()); ++i) {
            if (qstrcmp(MenuWindows()[static_cast<std::size_t>(i)].name, name) == 0)
                QTest::newRow(name) << i;
        }
    }
}

void TestEditorChrome::chrome_follows_the_windows_own_controls_in_the_tab_order()
{
    QFETCH(int, menuWindow);
    const MenuWindow& entry = MenuWindows()[static_cast<std::size_t>(menuWindow)];
    entry.open(*main_);
    auto* editor = dynamic_cast<EditorWindow*>(entry.find());
    QVERIFY(editor != nullptr);
    // Tab goes through the window's own controls first, then the chrome.
    bool chromeReached = false;
    for (QWidget* w = editor->nextInFocusChain(); w != editor; w = w->nextInFocusChain()) {
        if (!editor->isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        const bool chrome = InChrome(*editor, w);
        QVERIFY(chrome || !chromeReached);
        chromeReached = chromeReached || chrome;
    }
    QVERIFY(chromeReached);
}

QTEST_MAIN(TestEditorChrome)
#include "tst_editor_chrome.moc"
