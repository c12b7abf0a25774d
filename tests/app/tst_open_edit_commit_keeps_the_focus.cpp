// An edit still open in a window's cell goes into the image before the
// whole-image write sends it and before File > Save As saves it; that commit
// is no leave of the cell: the dialog the user works in stays the active
// window and keeps the focus; the window's own Write, pressed while the
// editor holds the focus, leaves the focus in the grid, and so does a
// scroll. One table over every window whose open edit reaches the image
// only when its cell is left. The application as it starts, against the
// radio simulator in process, on virtual time.

#include "app/mdimain.h"
#include "channels/chann_grid.h"
#include "channels/fm_page.h"
#include "core/ui/form_save_chann.h"
#include "link/ui/form_comm_write.h"
#include "platform/kit_button.h"
#include "platform/kit_grid.h"
#include "platform/kit_text.h"
#include "support/editor_windows.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/sim_app_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kWriteDone = QStringLiteral("Complete Written the data to transceiver.");
const QString kSaved = QStringLiteral("Complete storing  parameter.");

enum class Send { WholeImageWrite, FileSaveAs };

// What hides an editor that holds the focus.
enum class Hiding {
    WritePressed,  // the window's Write, pressed without taking the focus
    GridScrolled,
};

// What the user types into a cell of the window, and what it stores.
struct OpenEdit {
    EditorWindow* window;
    KitGrid* grid;
    KitText* editor;
    int row;
    int col;
    QString typed;
    int imageRow;
    QByteArray stored;  // the first bytes of the image row once committed
};

OpenEdit EditOf(Editor editor)
{
    switch (editor) {
    case Editor::Channel: {
        // A new channel in an empty row: its TX cell takes the RX frequency.
        auto* w = Windows::Load<frm_chann>();
        return {w,
                w->MSF_Chann,
                w->Text_Edit,
                150,
                ChannCol::RxFreq,
                QStringLiteral("145.5"),
                149,
                "00 00 55 14 00 00 55 14"};
    }
    case Editor::Fm: {
        auto* w = Windows::Load<frm_FM>();
        return {
            w, w->MSF_Chann, w->Text_Edit, 2, FmCol::Freq, QStringLiteral("100.5"), FmPresetImageRow(2), "01 00 00 05"};
    }
    case Editor::TwoTone:
    default: {
        auto* w = Windows::Load<frm_2tone>();
        return {w, w->MSF_Encode, w->Text_Encode, 1, 1, QStringLiteral("1500"), kTwoToneEncRow, "DC 05"};
    }
    }
}

// The window holds the focus, as the application sees it.
bool HasFocus(const QWidget* window)
{
    return window->isAncestorOf(QApplication::focusWidget());
}

// Where the focus is, as a screen reader names it.
// The user clicks the edit's cell and types its text over what the editor
// opened with.
void OpenAndType(const OpenEdit& edit)
{
    KitDriver::ClickCell(edit.grid, edit.row, edit.col);
    QVERIFY(edit.editor->isVisible());
    edit.editor->setText(QString());
    KitDriver::TypeText(edit.editor, edit.typed);
}

QString FocusHolder()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return QStringLiteral("no focus");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
    return QStringLiteral("the focus is on %1 \"%2\"")
        .arg(QString::fromLatin1(focus->metaObject()->className()),
             accessible != nullptr ? accessible->text(QAccessible::Name) : QString());
}

}  // namespace

Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Hiding)

class TestOpenEditCommitKeepsTheFocus : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog_stays_active_through_the_commit_data();
    void dialog_stays_active_through_the_commit();
    void editor_hidden_with_the_focus_passed_it_on_to_the_next_control_data();
    void editor_hidden_with_the_focus_passed_it_on_to_the_next_control();
};

void TestOpenEditCommitKeepsTheFocus::init()
{
    QVERIFY(startApp());
    QVERIFY(KitDriver::ShowActive(main_));
}

void TestOpenEditCommitKeepsTheFocus::cleanup()
{
    stopApp();
}

void TestOpenEditCommitKeepsTheFocus::dialog_stays_active_through_the_commit_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<Send>("send");
    const std::pair<const char*, Editor> editors[]{
        {"channel", Editor::Channel},
        {"FM", Editor::Fm},
        {"two-tone", Editor::TwoTone},
    };
    for (const auto& [editorName, editor] : editors) {
        QTest::addRow("%s, whole-image Write", editorName) << editor << Send::WholeImageWrite;
        QTest::addRow("%s, File > Save As", editorName) << editor << Send::FileSaveAs;
    }
}

void TestOpenEditCommitKeepsTheFocus::dialog_stays_active_through_the_commit()
{
    QFETCH(Editor, editor);
    QFETCH(Send, send);
    const OpenEdit edit = EditOf(editor);
    OpenAndType(edit);

    switch (send) {
    case Send::WholeImageWrite: {
        main_->Prog_write->trigger();
        auto* dialog = Windows::Find<Form_Comm_Write>();
        QVERIFY(dialog != nullptr);
        KitDriver::ClickButton(dialog->Command_Write);
        QCOMPARE(main_->activeChild(), static_cast<Window*>(dialog));
        QVERIFY(HasFocus(dialog));
        QVERIFY(runTransfer(&dialog->transfer()));
        QCOMPARE(recorder_->takeTexts(), QStringList{kWriteDone});
        QCOMPARE(main_->activeChild(), static_cast<Window*>(dialog));
        QVERIFY(HasFocus(dialog));
        break;
    }
    case Send::FileSaveAs: {
        main_->File_saveas->trigger();
        auto* dialog = Windows::Find<Form_save_chann>();
        QVERIFY(dialog != nullptr);
        // A window of its own: the window system activates it.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QVERIFY(HasFocus(dialog));
        dialog->Text1->setText(QStringLiteral("open.dat"));
        QTest::mouseClick(dialog->Command_enter, Qt::LeftButton);
        QCOMPARE(recorder_->takeTexts(), QStringList{kSaved});
        break;
    }
    }
    QVERIFY(edit.editor->isHidden());
    QCOMPARE(RowHex(Edata, edit.imageRow).left(edit.stored.size()), edit.stored);
}

void TestOpenEditCommitKeepsTheFocus::editor_hidden_with_the_focus_passed_it_on_to_the_next_control_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<Hiding>("hiding");
    QTest::newRow("channel, Write") << Editor::Channel << Hiding::WritePressed;
    QTest::newRow("FM, Write") << Editor::Fm << Hiding::WritePressed;
    QTest::newRow("two-tone, Write") << Editor::TwoTone << Hiding::WritePressed;
    QTest::newRow("channel, grid scrolled") << Editor::Channel << Hiding::GridScrolled;
}

// The editor the user typed into holds the focus when something hides it:
// a screen reader presses the window's Write, which takes no focus, and its
// commit hides the editor; or the grid scrolls under it. The focus stays in
// the grid. It used to go on to the control after the hidden editor (Read,
// or the two-tone delay list), where the next Space started a read.
void TestOpenEditCommitKeepsTheFocus::editor_hidden_with_the_focus_passed_it_on_to_the_next_control()
{
    QFETCH(Editor, editor);
    QFETCH(Hiding, hiding);
    const OpenEdit edit = EditOf(editor);
    OpenAndType(edit);
    QVERIFY(edit.editor->hasFocus());

    if (hiding == Hiding::GridScrolled) {
        edit.grid->setTopRow(edit.grid->topRow() + 1);
        QVERIFY(edit.editor->isHidden());
        QVERIFY2(edit.grid->hasFocus(), qPrintable(FocusHolder()));
        return;
    }
    KitDriver::PressByScreenReader(edit.window->Command_Write);
    QVERIFY(edit.editor->isHidden());
    QVERIFY2(edit.grid->hasFocus(), qPrintable(FocusHolder()));
    QVERIFY(runTransfer(&edit.window->link()));
    QCOMPARE(recorder_->takeAll().size(), 1);  // the write's report
    QVERIFY2(edit.grid->hasFocus(), qPrintable(FocusHolder()));
    QCOMPARE(RowHex(Edata, edit.imageRow).left(edit.stored.size()), edit.stored);
}

QTEST_MAIN(TestOpenEditCommitKeepsTheFocus)
#include "tst_open_edit_commit_keeps_the_focus.moc"
