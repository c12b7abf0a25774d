// Default after a completed read of the window's own: the options, two-tone,
// five-tone and alignment windows hide the bar, set it to 0 and empty the
// label; the channel, FM and DTMF windows leave both showing how the read
// ended. The application as it starts, against the radio simulator in
// process, on virtual time.

#include "alignment/ui/frm_adj_txp.h"
#include "link/transfer_engine.h"
#include "platform/kit_button.h"
#include "support/editor_windows.h"
#include "support/sim_app_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>
#include <functional>

namespace {

using LoadWindow = std::function<EditorWindow*()>;

LoadWindow EditorRow(Editor editor)
{
    return [editor] { return WithEditor(editor, [](EditorWindow* window) { return window; }); };
}

LoadWindow Alignment()
{
    return [] { return static_cast<EditorWindow*>(Windows::Load<frm_Adj_Txp>()); };
}

}  // namespace

Q_DECLARE_METATYPE(LoadWindow)

class TestEditorDefault : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(startApp()); }
    void cleanup() { stopApp(); }

    void default_after_a_read_clears_the_display_only_where_its_window_does_data();
    void default_after_a_read_clears_the_display_only_where_its_window_does();
};

void TestEditorDefault::default_after_a_read_clears_the_display_only_where_its_window_does_data()
{
    QTest::addColumn<LoadWindow>("load");
    QTest::addColumn<bool>("clears");
    QTest::newRow("channel") << EditorRow(Editor::Channel) << false;
    QTest::newRow("FM") << EditorRow(Editor::Fm) << false;
    QTest::newRow("options") << EditorRow(Editor::Options) << true;
    // Its Default used to clear them as the others' do.
    QTest::newRow("DTMF") << EditorRow(Editor::Dtmf) << false;
    QTest::newRow("two-tone") << EditorRow(Editor::TwoTone) << true;
    QTest::newRow("five-tone") << EditorRow(Editor::FiveTone) << true;
    QTest::newRow("alignment") << Alignment() << true;
}

void TestEditorDefault::default_after_a_read_clears_the_display_only_where_its_window_does()
{
    QFETCH(LoadWindow, load);
    QFETCH(bool, clears);
    EditorWindow* window = load();
    window->Command_read->click();
    QVERIFY(runTransfer(&window->link()));
    QCOMPARE(recorder_->takeTexts().size(), 1);  // the read's own word
    QVERIFY(window->ProgressBar1->isVisibleTo(window));
    QCOMPARE(window->ProgressBar1->value(), 100);
    const QString readDone = window->Label_tr_count->text();
    QVERIFY(!readDone.isEmpty());

    window->Command_def->click();
    QVERIFY(recorder_->takeTexts().isEmpty());
    if (clears) {
        QVERIFY(!window->ProgressBar1->isVisibleTo(window));
        QCOMPARE(window->ProgressBar1->value(), 0);
        QCOMPARE(window->Label_tr_count->text(), QString());
    } else {
        QVERIFY(window->ProgressBar1->isVisibleTo(window));
        QCOMPARE(window->ProgressBar1->value(), 100);
        QCOMPARE(window->Label_tr_count->text(), readDone);
    }
}

QTEST_MAIN(TestEditorDefault)
#include "tst_editor_default.moc"
