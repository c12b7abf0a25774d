// The chrome every editor window shares (the Read and Write buttons, the
// password box, Default, Open, Save and Close): one table over every editor
// the menus open, through the application as it starts, against the radio
// simulator in process, on virtual time.

#include "app/mdimain.h"
#include "core/language.h"
#include "link/ui/editor_window.h"
#include "support/menu_windows.h"
#include "support/sim_app_fixture.h"

#include <QtTest>

namespace {

// The buttons and the password box of each editor the menus open, in the
// order Tab reaches them: as they stand, row by row, left to right.
struct EditorRow {
    const char* menuWindow;
    QStringList order;
};

const EditorRow kEditors[] = {
    {"channel window", {"Read", "Write", "PassWord", "Open", "Save", "Default", "Clear", "Close"}},
    {"FM window", {"Read", "Write", "PassWord", "Open", "Save", "Default", "Clear", "Close"}},
    {"options window", {"Read", "Write", "PassWord", "Default", "Open", "Save", "Close"}},
    {"DTMF window", {"Read", "Write", "Default", "Save", "Open", "Close", "PassWord"}},
    {"two-tone window", {"Read", "Write", "Default", "Save", "Open", "Close", "PassWord"}},
    {"five-tone window", {"Read", "Write", "PassWord", "Default", "Save", "Open", "Close"}},
    {"alignment window", {"Read", "Write", "Default", "Close"}},
};

// The button or the password box `widget` lies in, by its caption; empty
// for the window's other controls.
QString ChromeCaption(const EditorWindow& editor, const QWidget* widget)
{
    if (editor.Text_PassWord != nullptr && editor.Text_PassWord->isAncestorOf(widget))
        return QStringLiteral("PassWord");
    for (const QWidget* child : editor.findChildren<QWidget*>()) {
        const auto* button = dynamic_cast<const KitButton*>(child);
        if (button != nullptr && button->isAncestorOf(widget))
            return button->caption();
    }
    return {};
}

}  // namespace

class TestEditorChrome : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(startApp()); }
    void cleanup() { stopApp(); }

    void buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand_data();
    void buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand();
};

void TestEditorChrome::buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand_data()
{
    QTest::addColumn<int>("menuWindow");
    QTest::addColumn<QStringList>("order");
    for (const EditorRow& row : kEditors) {
        for (int i = 0; i < static_cast<int>(MenuWindows().size()); ++i) {
            if (qstrcmp(MenuWindows()[static_cast<std::size_t>(i)].name, row.menuWindow) == 0)
                QTest::newRow(row.menuWindow) << i << row.order;
        }
    }
}

void TestEditorChrome::buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand()
{
    QFETCH(int, menuWindow);
    QFETCH(QStringList, order);
    LangChinese = 0;
    const MenuWindow& entry = MenuWindows()[static_cast<std::size_t>(menuWindow)];
    entry.open(*main_);
    auto* editor = dynamic_cast<EditorWindow*>(entry.find());
    QVERIFY(editor != nullptr);
    QStringList reached;
    for (QWidget* w = editor->nextInFocusChain(); w != editor; w = w->nextInFocusChain()) {
        if (!editor->isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        const QString caption = ChromeCaption(*editor, w);
        // No other control of the window comes after the first button.
        QVERIFY2(!caption.isEmpty() || reached.isEmpty(), qPrintable(reached.join(u' ')));
        if (!caption.isEmpty())
            reached << caption;
    }
    QCOMPARE(reached, order);
}

QTEST_MAIN(TestEditorChrome)
#include "tst_editor_chrome.moc"
