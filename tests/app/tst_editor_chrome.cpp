// The chrome every editor window shares (the Read and Write buttons, the
// password box, Default, Open, Save and Close) and the Tab order it ends:
// one table over every editor the menus open, through the application as
// it starts, against the radio simulator in process, on virtual time.

#include "app/mdimain.h"
#include "core/language.h"
#include "link/ui/editor_window.h"
#include "platform/kit_focus.h"
#include "support/kit_driver.h"
#include "support/menu_windows.h"
#include "support/sim_app_fixture.h"

#include <QApplication>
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

int MenuWindowIndex(const char* name)
{
    for (int i = 0; i < static_cast<int>(MenuWindows().size()); ++i) {
        if (qstrcmp(MenuWindows()[static_cast<std::size_t>(i)].name, name) == 0)
            return i;
    }
    return -1;
}

// Whether Qt stops Tab at `widget`'s place in the focus chain: its input
// takes Tab (a kit control's own widget takes no focus, but is a stop).
bool TakesTab(QWidget* widget)
{
    return (KitDriver::InputOf(widget)->focusPolicy() & Qt::TabFocus) != 0;
}

// What Tab should reach in the window as it shows now: every widget that
// takes the focus and Tab, shown and enabled.
QList<QWidget*> ShownStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusProxy() == nullptr && TakesTab(w) && w->isVisible() && w->isEnabled())
            stops << w;
    }
    return stops;
}

// A widget as a failure names it: its class and the name screen readers
// hear, or its text.
QString Describe(QWidget* widget)
{
    if (widget == nullptr)
        return QStringLiteral("(no focus)");
    const QString name = widget->accessibleName();
    return QStringLiteral("%1 \"%2\"%3%4")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             name.isEmpty() ? widget->property("text").toString() : name,
             widget->isVisible() ? QString() : QStringLiteral(" (hidden)"),
             widget->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
}

QString Describe(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets)
        names << Describe(w);
    return names.join(QStringLiteral(", "));
}

}  // namespace

class TestEditorChrome : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(startApp()); }
    void cleanup() { stopApp(); }

    void buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand_data();
    void buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand();
    void tab_goes_round_every_shown_control_once_instead_of_circling_the_buttons_data();
    void tab_goes_round_every_shown_control_once_instead_of_circling_the_buttons();

private:
    // Presses `key` from the widget with the focus until the focus comes
    // back to it, and checks that the round reached every control `window`
    // shows once and nothing else; `page` names the page in a failure.
    void goesRound(QWidget* window, Qt::Key key, const QString& page);
};

void TestEditorChrome::buttons_follow_the_windows_other_controls_in_the_tab_order_as_they_stand_data()
{
    QTest::addColumn<int>("menuWindow");
    QTest::addColumn<QStringList>("order");
    for (const EditorRow& row : kEditors)
        QTest::newRow(row.menuWindow) << MenuWindowIndex(row.menuWindow) << row.order;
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
    QList<QWidget*> inputs;
    for (QWidget* w = editor->nextInFocusChain(); w != editor; w = w->nextInFocusChain()) {
        if (!editor->isAncestorOf(w) || !TakesTab(w))
            continue;
        // A kit control is a stop at its own widget and at the Qt widget
        // inside it: one stop while the two stand together.
        QWidget* input = KitDriver::InputOf(w);
        if (!inputs.isEmpty() && inputs.back() == input)
            continue;
        QVERIFY2(!inputs.contains(input), qPrintable(QStringLiteral("a second stop: ") + Describe(input)));
        inputs << input;
        const QString caption = ChromeCaption(*editor, w);
        // No other control of the window comes after the first button.
        QVERIFY2(!caption.isEmpty() || reached.isEmpty(), qPrintable(reached.join(u' ') + u' ' + Describe(input)));
        if (!caption.isEmpty())
            reached << caption;
    }
    QCOMPARE(reached, order);
}

void TestEditorChrome::tab_goes_round_every_shown_control_once_instead_of_circling_the_buttons_data()
{
    QTest::addColumn<int>("menuWindow");
    QTest::addColumn<Qt::Key>("key");
    for (const EditorRow& row : kEditors) {
        QTest::addRow("%s, Tab", row.menuWindow) << MenuWindowIndex(row.menuWindow) << Qt::Key_Tab;
        QTest::addRow("%s, Shift+Tab", row.menuWindow) << MenuWindowIndex(row.menuWindow) << Qt::Key_Backtab;
    }
}

void TestEditorChrome::tab_goes_round_every_shown_control_once_instead_of_circling_the_buttons()
{
    QFETCH(int, menuWindow);
    QFETCH(Qt::Key, key);
    QVERIFY(KitDriver::ShowActive(main_));
    const MenuWindow& entry = MenuWindows()[static_cast<std::size_t>(menuWindow)];
    entry.open(*main_);
    QWidget* editor = entry.find();
    QVERIFY(editor != nullptr);

    bool paged = false;
    KitDriver::TurnEveryPage(editor, [&](int tab) {
        paged = true;
        if (!QTest::currentTestFailed())
            goesRound(editor, key, QStringLiteral("page %1").arg(tab));  // from the tab strip
    });
    if (paged)
        return;
    // From the window's first control that Tab reaches.
    const QList<QWidget*> stops = ShownStops(editor);
    QWidget* first = editor->nextInFocusChain();
    while (first != editor && !stops.contains(KitDriver::InputOf(first)))
        first = first->nextInFocusChain();
    QVERIFY(first != editor);
    KitFocus::Give(KitDriver::InputOf(first));
    QVERIFY(KitDriver::InputOf(first)->hasFocus());
    goesRound(editor, key, QStringLiteral("the one page"));
}

void TestEditorChrome::goesRound(QWidget* window, Qt::Key key, const QString& page)
{
    const QList<QWidget*> stops = ShownStops(window);
    QWidget* const start = QApplication::focusWidget();
    QVERIFY2(stops.contains(start), qPrintable(page + QStringLiteral(": starts at ") + Describe(start)));
    QList<QWidget*> reached;
    QWidget* now = nullptr;
    do {
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        now = QApplication::focusWidget();
        QVERIFY2(stops.contains(now),
                 qPrintable(QStringLiteral("%1: after %2, reached %3").arg(page, Describe(reached), Describe(now))));
        QVERIFY2(
            !reached.contains(now),
            qPrintable(QStringLiteral("%1: reached again %2 after %3").arg(page, Describe(now), Describe(reached))));
        reached << now;
    } while (now != start);
    QCOMPARE(reached.size(), stops.size());
}

QTEST_MAIN(TestEditorChrome)
#include "tst_editor_chrome.moc"
