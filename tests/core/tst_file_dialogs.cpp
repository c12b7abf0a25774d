/*
 * Drives the channel Open and Save dialogs, the adjust, signal and menu hand-over dialogs and the
 * editors' Open and Save buttons through their widgets. It then checks the shared globals Edata
 * and FileName, the files in a temporary directory and the texts a MessageRecorder captured. init
 * loads the main window with every port aimed at a device path that doesn't exist, a fixed screen
 * size and the temporary directory as the current directory. cleanup unloads all windows, restores
 * that state and fails if any recorded message was left unchecked, so each test must take every
 * message it causes with takeTexts. Data-driven tests pair a _data method with rows fetched by
 * column name.
 */
#include "app/mdimain.h"
#include "core/dat_file.h"
#include "core/file_handover.h"
#include "core/language.h"
#include "core/memory_image.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "core/ui/hand_over_dialogs.h"
#include "link/comm_port.h"
#include "platform/file_browser.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "platform/serial_port.h"
#include "support/editor_windows.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"
#include "support/virtual_clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Expected message texts, compared character for character, so the trailing blanks and the
// full-width mark in some of them are part of what must match.
const QString kOpenBadName = QStringLiteral("Open the file name is nullity ");
const QString kOpenBadExtension = QStringLiteral("Nullity file suffix name.");
const QString kLoaded = QStringLiteral("Succeed fold the parameter from file.");
const QString kSaveBadName = QStringLiteral("Store the file name is nullity. ");
const QString kSaveBadExtension = QStringLiteral("Advice don't modify file suffix name of system default ！");
const QString kSaved = QStringLiteral("Complete storing  parameter.");

// A distinct value in every element. No channel is empty: the channel
// window redraws every channel when it becomes active again (a dialog
// closed), and resets both records of an empty one (first byte 0xFF).
MemoryImage Pattern(int seed)
{
    // Each element is (r*7 + c*13 + seed) % 256, so it stays in 0..255. For example, seed 1 gives
    // 1 at row 0 column 0 and 7+26+1 = 34 at row 1 column 2. Consecutive seeds shift every element
    // by one modulo 256, so images from different seeds compare unequal.
    MemoryImage image;
    for (int r = 0; r < kImageRows; ++r) {
        for (int c = 0; c < kRowBytes; ++c)
            image(r, c) = static_cast<std::int16_t>((r * 7 + c * 13 + seed) % 256);
        // Only rows inside the channel area are patched, and only when their first element happens
        // to equal kErased; rows outside that area keep the raw pattern.
        if (r < Area::Chann.rows && image(r, 0) == kErased)
            image(r, 0) = 0x00;
    }
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY in a void helper returns from the helper only: a failed open is recorded as a
    // failure, but the calling test goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes when it goes out of scope, so the bytes are on disk before any dialog lists
    // or reads the file.
    file.write(bytes);
}

// The next control that Tab moves to.
QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    // Skips widgets without Tab focus. If no other widget takes Tab focus, the walk comes back
    // round and returns the widget itself instead of looping forever.
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Works for any dialog type with Text1 and Command_enter members, including HandOverDialog and
// FileDialog pointers.
template <class Dialog> void Confirm(Dialog* dialog, const QString& name)
{
    dialog->Text1->setText(name);
    dialog->Command_enter->click();
}

}  // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layoutTabOrderAndBuddies();
    void openNameCheck_data();
    void openNameCheck();
    void saveNameCheck_data();
    void saveNameCheck();
    void saveThenOpenGivesBackEveryByte();
    void aFileTheListOffersOpensFromIt_data();
    void aFileTheListOffersOpensFromIt();
    void aTypedNameMeansTheFileByItsNameOnDisk_data();
    void aTypedNameMeansTheFileByItsNameOnDisk();
    void aLoadErrorLeavesTheImageAndShowsNoSuccess_data();
    void aLoadErrorLeavesTheImageAndShowsNoSuccess();
    void aSaveErrorIsReported();
    void cancelTouchesNothing();
    void aDialogUnloadedWhileItsBoxIsOpenIsLeftAlone();
    void aClickInTheFileListPutsTheBareName();
    void theChosenDirectoryFormsThePath();
    void theFileMenuOpensFreshInstances();
    void exitLeavesTheSaveDialogOpen();
    void handOver_data();
    void handOver();
    void handOverDialogsRefuseBadNames_data();
    void handOverDialogsRefuseBadNames();
    void aLoadedHandOverDialogIsBroughtForward();
    void anEditorsOpenOrSaveBringsItsDialogForward_data();
    void anEditorsOpenOrSaveBringsItsDialogForward();

private:
    // Owned by the Windows registry, not by the test; it is unloaded in cleanup and becomes
    // invalid after File_exit.
    MDImain* main_ = nullptr;
    std::unique_ptr<MessageRecorder> recorder_;
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString savedCurrent_;
    // Counts calls of the last-window-closed handler; exitLeavesTheSaveDialogOpen expects 0 while
    // a dialog is still open and 1 once it closes.
    int lastWindowClosed_ = 0;
};

void TestFileDialogs::init()
{
    recorder_ = std::make_unique<MessageRecorder>();
    clock_ = std::make_unique<VirtualClock>();
    // Ports point at paths that don't exist, so the main window's start-up attempt to open a port
    // always fails the same way and shows one known message.
    for (int n = 1; n <= kPortCount; ++n)
        SetPortDevice(n, QStringLiteral("/nonexistent/ttyTEST%1").arg(n));
    SetScreenSize(QSize(1280, 800));
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The current directory is process-wide; it is saved here so cleanup can restore it before the
    // temporary directory is removed.
    savedCurrent_ = QDir::currentPath();
    // The dialogs start in the process's current directory.
    QDir::setCurrent(dir_->path());
    lastWindowClosed_ = 0;
    // Installed before the main window loads, so every close from then on is counted.
    Windows::SetLastWindowClosedHandler([this] { ++lastWindowClosed_; });
    main_ = Windows::Load<MDImain>();
    QVERIFY(main_ != nullptr);
    recorder_->takeTexts();  // the start-up's port error: no port in this test
    // FileName is a global shared by all tests; clearing it keeps a path from an earlier test from
    // leaking into this one.
    FileName.clear();
}

void TestFileDialogs::cleanup()
{
    // Unloading first, then delivering DeferredDelete events, makes the widgets actually go away
    // before the close handler is cleared and the directory restored.
    Windows::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::SetLastWindowClosedHandler(nullptr);
    // Restored before dir_.reset() deletes the temporary directory, so the process never sits in a
    // removed directory.
    QDir::setCurrent(savedCurrent_);
    dir_.reset();
    ResetPortDevices();
    SetScreenSize(QSize());
    // layoutTabOrderAndBuddies sets -1 to get Chinese texts; resetting it keeps later tests on the
    // English messages they compare against.
    LangChinese = 0;
    clock_.reset();
    // Fails the test if any message shown during it was not taken with takeTexts.
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
}

void TestFileDialogs::layoutTabOrderAndBuddies()
{
    auto* open = Windows::LoadFresh<Form_open_chann>();
    // The open dialog is a child window inside the main window, while the save dialog checked
    // below is top-level.
    QCOMPARE(open->kind(), WindowKind::Child);
    QCOMPARE(open->windowTitle(), QStringLiteral("Open File"));
    QCOMPARE(open->Label_drive->text(), QStringLiteral("Drive:"));
    QCOMPARE(open->Label_name->text(), QStringLiteral("Open File:"));
    QCOMPARE(open->Command_enter->text(), QStringLiteral("Confirm"));
    QCOMPARE(open->Command_close->text(), QStringLiteral("Cancel"));
    QCOMPARE(open->Text1->text(), QStringLiteral("*.dat"));
    // The expected size is given in twips and converted, so the comparison follows the conversion
    // at the fixed screen size set in init.
    QCOMPARE(open->size(), QSize(TwipsToPixels(6195), TwipsToPixels(5145)));
    QCOMPARE(open->Label_drive->buddy(), static_cast<QWidget*>(open->Drive1));
    QCOMPARE(open->Label_name->buddy(), static_cast<QWidget*>(open->Text1));
    // The Tab order checked is Dir1, File1, Drive1, Text1, Command_enter, Command_close.
    QCOMPARE(NextTabStop(open->Dir1), static_cast<QWidget*>(open->File1));
    QCOMPARE(NextTabStop(open->File1), static_cast<QWidget*>(open->Drive1));
    QCOMPARE(NextTabStop(open->Drive1), static_cast<QWidget*>(open->Text1));
    QCOMPARE(NextTabStop(open->Text1), static_cast<QWidget*>(open->Command_enter));
    QCOMPARE(NextTabStop(open->Command_enter), static_cast<QWidget*>(open->Command_close));
    // The folder list starts in the current directory, which init set to the temporary directory.
    QCOMPARE(open->Dir1->path(), QDir::cleanPath(dir_->path()));

    // Only windows loaded after this line show the Chinese texts; the open dialog above was loaded
    // while it was still 0.
    LangChinese = -1;
    auto* save = Windows::LoadFresh<Form_save_chann>();
    QCOMPARE(save->kind(), WindowKind::TopLevel);
    QVERIFY(save->isWindow());
    QCOMPARE(save->windowTitle(), QStringLiteral("保存文件"));
    QCOMPARE(save->Label_name->text(), QStringLiteral("保存文件名："));
    QCOMPARE(save->Command_enter->text(), QStringLiteral("确  定"));
    QCOMPARE(save->Command_close->text(), QStringLiteral("取  消"));
    // The top-level save dialog offers neither a maximize nor a minimize button.
    QVERIFY(!(save->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(save->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TestFileDialogs::openNameCheck_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    // Each row expects exactly one message. A box ending in .dat but holding * or a slash gets the
    // bad-name text; a box without that ending, even an empty one, gets the bad-extension text.
    QTest::newRow("the initial pattern") << "*.dat" << kOpenBadName;
    QTest::newRow("empty") << "" << kOpenBadExtension;
    QTest::newRow("three characters") << "dat" << kOpenBadExtension;
    QTest::newRow("a slash") << "sub/radio.dat" << kOpenBadName;
    QTest::newRow("another extension") << "radio.adj" << kOpenBadExtension;
}

void TestFileDialogs::openNameCheck()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    // After a refusal, the dialog stays loaded with the box unchanged, and neither FileName nor
    // Edata moves; the snapshots prove that.
    const MemoryImage before = Edata;
    FileName = QStringLiteral("before");
    auto* open = Windows::LoadFresh<Form_open_chann>();
    Confirm(open, box);
    QCOMPARE(recorder_->takeTexts(), QStringList{message});
    QCOMPARE(Windows::Find<Form_open_chann>(), open);
    QCOMPARE(open->Text1->text(), box);
    QCOMPARE(FileName, QStringLiteral("before"));
    QVERIFY(Edata == before);
}

void TestFileDialogs::saveNameCheck_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    // As for open, a hash in an otherwise valid name draws the name text, while a one-letter name
    // or a shortened extension draws the extension text.
    QTest::newRow("the initial pattern") << "*.dat" << kSaveBadName;
    QTest::newRow("a hash") << "a#b.dat" << kSaveBadName;
    QTest::newRow("one character") << "x" << kSaveBadExtension;
    QTest::newRow("another extension") << "radio.da" << kSaveBadExtension;
}

void TestFileDialogs::saveNameCheck()
{
    QFETCH(QString, box);
    QFETCH(QString, message);
    auto* save = Windows::LoadFresh<Form_save_chann>();
    Confirm(save, box);
    QCOMPARE(recorder_->takeTexts(), QStringList{message});
    QCOMPARE(Windows::Find<Form_save_chann>(), save);
    QCOMPARE(save->Text1->text(), box);
    // A refused save must not create any file.
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
}

void TestFileDialogs::saveThenOpenGivesBackEveryByte()
{
    const MemoryImage saved = Pattern(1);
    Edata = saved;
    auto* save = Windows::LoadFresh<Form_save_chann>();
    // Blanks around the name are trimmed: the file written and FileName use "my radio.dat" inside
    // the current directory, and the dialog unloads itself after success.
    Confirm(save, QStringLiteral("  my radio.dat "));
    QCOMPARE(recorder_->takeTexts(), QStringList{kSaved});
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    const QString path = QDir(dir_->path()).filePath(QStringLiteral("my radio.dat"));
    QCOMPARE(FileName, path);
    QVERIFY(QFileInfo::exists(path));

    // Edata is changed after saving so the load has to bring Pattern(1) back for the comparison to
    // pass.
    Edata = Pattern(2);
    main_->File_Open->trigger();
    auto* open = Windows::Find<Form_open_chann>();
    QVERIFY(open != nullptr);
    QVERIFY(open->File1->fileNames().contains(QStringLiteral("my radio.dat")));
    Confirm(open, QStringLiteral("my radio.dat"));
    QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    QVERIFY(Edata == saved);
    QCOMPARE(FileName, path);
}

void TestFileDialogs::aFileTheListOffersOpensFromIt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("offered");
    // Any name ending in .dat, in any letter case and even one that begins with a dot, is listed.
    // A leading blank, a hash or a further extension keeps a file out of the list.
    QTest::newRow("lower case") << "radio.dat" << true;
    QTest::newRow("upper case") << "RADIO.DAT" << true;
    QTest::newRow("mixed case, listed but refused before") << "Radio.Dat" << true;
    QTest::newRow("a name beginning with a dot, hidden before") << ".radio.dat" << true;
    QTest::newRow("only the extension, hidden before") << ".dat" << true;
    QTest::newRow("a blank before the name, listed but not found before") << " radio.dat" << false;
    QTest::newRow("a hash, listed but refused before") << "a#b.dat" << false;
    QTest::newRow("another extension") << "radio.dat.bak" << false;
}

// Every file the list shows opens from it, and the list shows no file its
// check would refuse or look for under another name.
void TestFileDialogs::aFileTheListOffersOpensFromIt()
{
    QFETCH(QString, file);
    QFETCH(bool, offered);
    WriteFile(QDir(dir_->path()).filePath(file), DatFileText(Pattern(9)));
    Edata = Pattern(10);
    auto* open = Windows::LoadFresh<Form_open_chann>();
    // The list must show exactly the one file written, or nothing at all.
    QCOMPARE(open->File1->fileNames(), offered ? QStringList{file} : QStringList{});
    if (!offered)
        return;
    // A real mouse click at the centre of the first item, so the list's own click handling fills
    // the box.
    const QRect entry = open->File1->visualItemRect(open->File1->item(0));
    QTest::mouseClick(open->File1->viewport(), Qt::LeftButton, {}, entry.center());
    QCOMPARE(open->Text1->text(), file);
    open->Command_enter->click();
    QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
    // Pattern(9) comes from the file, unlike the Pattern(10) placed in Edata before.
    QVERIFY(Edata == Pattern(9));
    QCOMPARE(FileName, QDir(dir_->path()).filePath(file));
}

void TestFileDialogs::aTypedNameMeansTheFileByItsNameOnDisk_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");   // the file opened or written
    QTest::addColumn<QString>("folder");  // a directory beside it, or none
    // meant is the name on disk that gets read or written; an empty meant means the open must
    // fail. On open, only the extension's case may differ and blanks are trimmed. On save, a file
    // differing only in extension case is overwritten under its disk name, while a name differing
    // elsewhere in case makes a new file. A directory carrying the typed name is ignored.
    QTest::newRow("open, small extension, no such file before") << false << "Radio.Dat"
                                                                << "Radio.dat"
                                                                << "Radio.Dat" << QString();
    QTest::newRow("open, capital extension, no such file before") << false << "Radio.Dat"
                                                                  << "Radio.DAT"
                                                                  << "Radio.Dat" << QString();
    QTest::newRow("open, blanks around") << false << "radio.DAT"
                                         << " radio.dAt  "
                                         << "radio.DAT" << QString();
    // Only the extension's case is free: no file of that name.
    QTest::newRow("open, the name in another case") << false << "Radio.dat"
                                                    << "radio.dat"
                                                    << "" << QString();
    QTest::newRow("open, a directory of the typed name hides no file, it did before") << false << "x.DAT"
                                                                                      << "x.dat"
                                                                                      << "x.DAT"
                                                                                      << "x.dat";
    QTest::newRow("save replaces the file, a second one beside it before") << true << "Radio.DAT"
                                                                           << "Radio.dat"
                                                                           << "Radio.DAT" << QString();
    QTest::newRow("save, the name in another case is another file") << true << "Radio.dat"
                                                                    << "radio.dat"
                                                                    << "radio.dat" << QString();
    QTest::newRow("save, a new name in mixed case, refused before") << true << "other.dat"
                                                                    << "new.Dat"
                                                                    << "new.Dat" << QString();
    QTest::newRow("save, a directory of the typed name hides no file, refused before") << true << "x.DAT"
                                                                                       << "x.dat"
                                                                                       << "x.DAT"
                                                                                       << "x.dat";
}

void TestFileDialogs::aTypedNameMeansTheFileByItsNameOnDisk()
{
    QFETCH(bool, save);
    QFETCH(QString, onDisk);
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    QFETCH(QString, folder);
    const QDir dir(dir_->path());
    // One known text is written under the on-disk name so a load can be recognised as Pattern(11).
    const QByteArray old = DatFileText(Pattern(11));
    WriteFile(dir.filePath(onDisk), old);
    if (!folder.isEmpty())
        QVERIFY(dir.mkdir(folder));
    Edata = Pattern(12);
    if (!save) {
        auto* open = Windows::LoadFresh<Form_open_chann>();
        Confirm(open, typed);
        if (meant.isEmpty()) {
            // The failure message is the English text of DatTexts::LoadFailed; Edata must keep
            // Pattern(12).
            QCOMPARE(recorder_->takeTexts(), QStringList{DatTexts::LoadFailed.eng});
            QVERIFY(Edata == Pattern(12));
            return;
        }
        QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
        QVERIFY(Edata == Pattern(11));
        QCOMPARE(FileName, dir.filePath(meant));
        return;
    }
    auto* saveDialog = Windows::LoadFresh<Form_save_chann>();
    // The save dialog lists the existing file before anything is typed.
    QCOMPARE(saveDialog->File1->fileNames(), QStringList{onDisk});
    Confirm(saveDialog, typed);
    QCOMPARE(recorder_->takeTexts(), QStringList{kSaved});
    QCOMPARE(FileName, dir.filePath(meant));
    QFile written(dir.filePath(meant));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), DatFileText(Pattern(12)));
    // Expected files: the on-disk one plus meant when it differs. For example, onDisk Radio.dat
    // and meant radio.dat give [Radio.dat, radio.dat]; for Radio.DAT typed as Radio.dat only
    // [Radio.DAT] remains. A folder is not counted, because entryList is limited to files.
    QStringList files{onDisk};
    if (meant != onDisk)
        files << meant;
    files.sort();
    QStringList left = dir.entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, files);
}

void TestFileDialogs::aLoadErrorLeavesTheImageAndShowsNoSuccess_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    // A missing file, an empty one, a valid text cut to 5000 bytes, non-numeric text, and a valid
    // text whose first 13 bytes are replaced by a line whose fourth number is 256, one past the
    // byte range.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("truncated") << DatFileText(Pattern(3)).left(5000) << true;
    QTest::newRow("a value of 256") << QByteArray(" 0  0  0  256 ") + DatFileText(Pattern(3)).mid(13) << true;
    QTest::newRow("not numbers") << QByteArray("hello world\r\n") << true;
}

void TestFileDialogs::aLoadErrorLeavesTheImageAndShowsNoSuccess()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    if (create)
        WriteFile(QDir(dir_->path()).filePath(QStringLiteral("bad.dat")), content);
    const MemoryImage before = Pattern(4);
    Edata = before;
    auto* open = Windows::LoadFresh<Form_open_chann>();
    Confirm(open, QStringLiteral("bad.dat"));
    QCOMPARE(recorder_->takeTexts(), QStringList{DatTexts::LoadFailed.eng});
    QVERIFY(Edata == before);
    // On a failed load, the dialog stays open so the user can pick again.
    QCOMPARE(Windows::Find<Form_open_chann>(), open);
}

void TestFileDialogs::aSaveErrorIsReported()
{
    // A directory of the same name stands where the file would go.
    QDir(dir_->path()).mkdir(QStringLiteral("taken.dat"));
    auto* save = Windows::LoadFresh<Form_save_chann>();
    Confirm(save, QStringLiteral("taken.dat"));
    QCOMPARE(recorder_->takeTexts(), QStringList{DatTexts::SaveFailed.eng});
    // A failed save reports the SaveFailed text and keeps the dialog loaded.
    QCOMPARE(Windows::Find<Form_save_chann>(), save);
}

void TestFileDialogs::cancelTouchesNothing()
{
    const MemoryImage before = Pattern(5);
    Edata = before;
    FileName = QStringLiteral("kept");
    auto* open = Windows::LoadFresh<Form_open_chann>();
    open->Text1->setText(QStringLiteral("x.dat"));
    // Cancel unloads each dialog even with a valid name typed, and writes no file, no FileName and
    // no Edata.
    open->Command_close->click();
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    auto* save = Windows::LoadFresh<Form_save_chann>();
    save->Text1->setText(QStringLiteral("x.dat"));
    save->Command_close->click();
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    QCOMPARE(FileName, QStringLiteral("kept"));
    QVERIFY(Edata == before);
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
}

void TestFileDialogs::aDialogUnloadedWhileItsBoxIsOpenIsLeftAlone()
{
    WriteFile(QDir(dir_->path()).filePath(QStringLiteral("ok.dat")), DatFileText(Pattern(8)));
    auto* open = Windows::LoadFresh<Form_open_chann>();
    // Other events run while the success box is open: here the main window
    // is closed, and the dialog with it.
    recorder_->onShow = [this](const ShownMessage&) { main_->File_exit->trigger(); };
    Confirm(open, QStringLiteral("ok.dat"));
    recorder_->onShow = nullptr;
    QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
    // The load still completes and nothing else is left behind: the dialog is gone and Edata holds
    // the file's pattern.
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    QVERIFY(Edata == Pattern(8));
}

void TestFileDialogs::aClickInTheFileListPutsTheBareName()
{
    WriteFile(QDir(dir_->path()).filePath(QStringLiteral("UPPER.DAT")), DatFileText(Pattern(6)));
    WriteFile(QDir(dir_->path()).filePath(QStringLiteral("notes.txt")), "x");
    auto* open = Windows::LoadFresh<Form_open_chann>();
    QCOMPARE(open->File1->fileNames(), QStringList{"UPPER.DAT"});
    // Calls the list's click handler directly with a name, unlike the mouse click in
    // aFileTheListOffersOpensFromIt; notes.txt was already filtered out of the list.
    open->File1->onClick(QStringLiteral("UPPER.DAT"));
    QCOMPARE(open->Text1->text(), QStringLiteral("UPPER.DAT"));
    open->Command_enter->click();
    QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
    QVERIFY(Edata == Pattern(6));
}

void TestFileDialogs::theChosenDirectoryFormsThePath()
{
    QDir(dir_->path()).mkdir(QStringLiteral("sub"));
    const QString sub = QDir(dir_->path()).filePath(QStringLiteral("sub"));
    WriteFile(QDir(sub).filePath(QStringLiteral("inner.dat")), DatFileText(Pattern(7)));
    auto* open = Windows::LoadFresh<Form_open_chann>();
    QVERIFY(open->File1->fileNames().isEmpty());
    // Changing the folder list moves the file list to the same path, and a typed bare name is then
    // resolved in it.
    open->Dir1->setPath(sub);
    QCOMPARE(open->File1->path(), sub);
    QCOMPARE(open->File1->fileNames(), QStringList{"inner.dat"});
    Confirm(open, QStringLiteral("inner.dat"));
    QCOMPARE(recorder_->takeTexts(), QStringList{kLoaded});
    QCOMPARE(FileName, QDir(sub).filePath(QStringLiteral("inner.dat")));
    QVERIFY(Edata == Pattern(7));
    // Opening from a subfolder does not change the process's current directory; the canonical form
    // is compared because the temporary path may pass through a symbolic link.
    QCOMPARE(QDir::currentPath(), QDir(dir_->path()).canonicalPath());
}

void TestFileDialogs::theFileMenuOpensFreshInstances()
{
    main_->File_Open->trigger();
    auto* open = Windows::Find<Form_open_chann>();
    QVERIFY(open != nullptr);
    open->Text1->setText(QStringLiteral("typed.dat"));
    // A second File_Open replaces the loaded dialog with a fresh one, so the typed text is lost
    // and the box shows *.dat again.
    main_->File_Open->trigger();
    QCOMPARE(Windows::Find<Form_open_chann>()->Text1->text(), QStringLiteral("*.dat"));

    main_->File_saveas->trigger();
    QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    Windows::Unload<Form_save_chann>();
    // The toolbar buttons named "save" and "open" load the same dialogs as the menu.
    main_->Toolbar1_ButtonClick(QStringLiteral("save"));
    QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    Windows::Unload<Form_open_chann>();
    main_->Toolbar1_ButtonClick(QStringLiteral("open"));
    QVERIFY(Windows::Find<Form_open_chann>() != nullptr);
}

void TestFileDialogs::exitLeavesTheSaveDialogOpen()
{
    main_->File_Open->trigger();
    main_->File_saveas->trigger();
    auto* save = Windows::Find<Form_save_chann>();
    QVERIFY(save != nullptr);
    // Exit closes the main window and the child open dialog with it, but the top-level save dialog
    // stays visible, so the last-window handler has not run yet.
    main_->File_exit->trigger();
    QCOMPARE(Windows::Find<MDImain>(), nullptr);
    QCOMPARE(Windows::Find<Form_open_chann>(), nullptr);
    QCOMPARE(Windows::Find<Form_save_chann>(), save);
    QVERIFY(save->isVisible());
    QCOMPARE(lastWindowClosed_, 0);
    // It still saves on its own.
    Confirm(save, QStringLiteral("late.dat"));
    QCOMPARE(recorder_->takeTexts(), QStringList{kSaved});
    // Once the saved dialog closes itself, it is the last window, and the handler runs exactly
    // once.
    QCOMPARE(lastWindowClosed_, 1);
}

void TestFileDialogs::handOver_data()
{
    // dialog picks the form through LoadHandOver: 0 and 1 are adjust, 2 and 3 signal, 4 and 5
    // menu, with even for open and odd for save. Some captions end in a blank, and that blank is
    // compared too.
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("onDisk");  // a file there before, or none
    QTest::addColumn<QString>("handed");  // the name handed over
    QTest::newRow("open .adj") << 0 << "table.ADJ"
                               << "Open Adjust File"
                               << ""
                               << "table.ADJ";
    QTest::newRow("open .adj, mixed case, refused before") << 0 << "table.Adj"
                                                           << "Open Adjust File"
                                                           << ""
                                                           << "table.Adj";
    QTest::newRow("save .adj") << 1 << "table.adj"
                               << "Save Adjust File"
                               << ""
                               << "table.adj";
    QTest::newRow("open .sig") << 2 << "calls.sig"
                               << "Open Signal File"
                               << ""
                               << "calls.sig";
    QTest::newRow("open .sig, the file by its name on disk") << 2 << "calls.sig"
                                                             << "Open Signal File"
                                                             << "calls.SIG"
                                                             << "calls.SIG";
    QTest::newRow("save .sig") << 3 << "calls.SIG"
                               << "Save Signal File "
                               << ""
                               << "calls.SIG";
    QTest::newRow("open .menu") << 4 << "opts.menu"
                                << "Open Optional File"
                                << ""
                                << "opts.menu";
    QTest::newRow("save .menu") << 5 << "opts.MENU"
                                << "Save Optional File "
                                << ""
                                << "opts.MENU";
}

namespace {

HandOverDialog* LoadHandOver(int dialog)
{
    // Any value above 5 also falls to Form_save_menu. LoadForward reuses an instance that is
    // already loaded and brings it forward, as aLoadedHandOverDialogIsBroughtForward checks.
    switch (dialog) {
    case 0:
        return Windows::LoadForward<Form_open_adj>();
    case 1:
        return Windows::LoadForward<Form_save_adj>();
    case 2:
        return Windows::LoadForward<Form_open_sig>();
    case 3:
        return Windows::LoadForward<Form_save_sig>();
    case 4:
        return Windows::LoadForward<Form_open_menu>();
    default:
        return Windows::LoadForward<Form_save_menu>();
    }
}

}  // namespace

void TestFileDialogs::handOver()
{
    QFETCH(int, dialog);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, onDisk);
    QFETCH(QString, handed);
    const QStringList filesBefore = onDisk.isEmpty() ? QStringList{} : QStringList{onDisk};
    if (!onDisk.isEmpty())
        WriteFile(QDir(dir_->path()).filePath(onDisk), "kept");
    const MemoryImage before = Edata;
    HandOverDialog* handOver = LoadHandOver(dialog);
    QCOMPARE(handOver->kind(), WindowKind::TopLevel);
    QCOMPARE(handOver->windowTitle(), caption);
    QCOMPARE(handOver->File1->fileNames(), filesBefore);
    // A hand-over dialog shows no message and reads or writes no file: it only puts the full path
    // into FileName and unloads itself.
    Confirm(handOver, name);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(FileName, QDir(dir_->path()).filePath(handed));
    QVERIFY(!handOver->isLoaded());
    // The directory must hold the same files as before, and an existing file must keep its "kept"
    // content.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), filesBefore);  // no file is touched
    if (!onDisk.isEmpty()) {
        QFile file(QDir(dir_->path()).filePath(onDisk));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }
    QVERIFY(Edata == before);
}

void TestFileDialogs::handOverDialogsRefuseBadNames_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Each dialog refuses with its own texts. The menu open checks the last five characters, so
    // "x.enu" fails; the menu save refuses the four-character "menu"; *, $, #, a slash and a
    // backslash each count as bad names.
    QTest::newRow("open .adj, wrong") << 0 << "t.ad"
                                      << "Nullity file suffix name of adjust parameter.";
    QTest::newRow("open .adj, hash") << 0 << "t#.adj"
                                     << "Open the file name of channel parameter is nullity ";
    QTest::newRow("save .adj, empty") << 1 << ""
                                      << "Advice don't modify file suffix name of system default ！";
    QTest::newRow("save .adj, dollar") << 1 << "$.adj"
                                       << "Store the file name of adjust parameter need is nullity. ";
    QTest::newRow("open .sig, wrong") << 2 << "x.dat"
                                      << "Nullity file suffix name of Signal parameter.";
    QTest::newRow("save .sig, star") << 3 << "*.sig"
                                     << "Store the file name of Signal parameter need is nullity.";
    QTest::newRow("save .sig, wrong") << 3 << "x.si"
                                      << "Advice don't modify file suffix name of system default.";
    QTest::newRow("open .menu checks five characters") << 4 << "x.enu"
                                                       << "Nullity file suffix name of system parameter.";
    QTest::newRow("open .menu, backslash") << 4 << "a\\b.menu"
                                           << "Open the file name of system parameter is nullity. ";
    QTest::newRow("save .menu, four characters") << 5 << "menu"
                                                 << "Advice don't modify file suffix name of system default.";
    QTest::newRow("save .menu, slash") << 5 << "/x.menu"
                                       << "Store the file name of system parameter need is nullity.";
}

void TestFileDialogs::handOverDialogsRefuseBadNames()
{
    QFETCH(int, dialog);
    QFETCH(QString, name);
    QFETCH(QString, message);
    FileName = QStringLiteral("kept");
    HandOverDialog* handOver = LoadHandOver(dialog);
    Confirm(handOver, name);
    QCOMPARE(recorder_->takeTexts(), QStringList{message});
    // After a refusal, the dialog stays loaded with the typed text, and FileName is untouched.
    QVERIFY(handOver->isLoaded());
    QCOMPARE(handOver->Text1->text(), name);
    QCOMPARE(FileName, QStringLiteral("kept"));
}

void TestFileDialogs::aLoadedHandOverDialogIsBroughtForward()
{
    auto* first = Windows::LoadForward<Form_open_adj>();
    first->Text1->setText(QStringLiteral("typed.adj"));
    // The second load returns the same instance with its typed text still there, instead of a
    // fresh dialog.
    auto* again = Windows::LoadForward<Form_open_adj>();
    QCOMPARE(again, first);
    QCOMPARE(again->Text1->text(), QStringLiteral("typed.adj"));
    // Cancel unloads the hand-over dialog, so Find returns nullptr.
    again->Command_close->click();
    QCOMPARE(Windows::Find<Form_open_adj>(), nullptr);
}

namespace {

// Loads the editor (the channel window is loaded at start-up) and gives its
// Open or Save button.
std::pair<Window*, KitButton*> EditorButton(Editor editor, bool save)
{
    return WithEditor(editor, [save](auto* window) {
        // Both values are returned as base-class pointers, so all editor types share one result
        // type.
        return std::pair<Window*, KitButton*>{window, save ? window->Command_save : window->Command_open};
    });
}

}  // namespace

void TestFileDialogs::anEditorsOpenOrSaveBringsItsDialogForward_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<bool>("save");
    // The options editor is exercised only through its Open button.
    QTest::newRow("channel, Open") << Editor::Channel << false;
    QTest::newRow("channel, Save") << Editor::Channel << true;
    QTest::newRow("options, Open") << Editor::Options << false;
    QTest::newRow("DTMF, Open") << Editor::Dtmf << false;
    QTest::newRow("DTMF, Save") << Editor::Dtmf << true;
    QTest::newRow("two-tone, Open") << Editor::TwoTone << false;
    QTest::newRow("two-tone, Save") << Editor::TwoTone << true;
    QTest::newRow("five-tone, Open") << Editor::FiveTone << false;
    QTest::newRow("five-tone, Save") << Editor::FiveTone << true;
}

void TestFileDialogs::anEditorsOpenOrSaveBringsItsDialogForward()
{
    QFETCH(Editor, editor);
    QFETCH(bool, save);
    // The main window must be shown and active so that the activation checks below can succeed.
    QVERIFY(KitDriver::ShowActive(main_));
    const auto [window, button] = EditorButton(editor, save);
    QVERIFY(window != nullptr);
    // Looks the dialog up again each time, so the second check sees whether the loaded instance
    // was kept or replaced.
    const auto loaded = [save]() -> FileDialog* {
        if (save)
            return Windows::Find<Form_save_chann>();
        return Windows::Find<Form_open_chann>();
    };
    button->click();
    FileDialog* dialog = loaded();
    QVERIFY(dialog != nullptr);
    dialog->Text1->setText(QStringLiteral("typed.dat"));

    // The editor comes back in front of the dialog; the user presses the
    // button again.
    KitDriver::Activate(main_);
    Windows::BringForward(window);
    QCOMPARE(main_->activeChild(), window);
    button->click();
    // Lets pending activation events run before the active window is compared.
    QCoreApplication::processEvents();
    QCOMPARE(loaded(), dialog);
    QCOMPARE(dialog->Text1->text(), QStringLiteral("typed.dat"));
    // The save dialog is top-level and becomes the active application window; the open dialog is a
    // child and becomes the main window's active child.
    if (save)
        QCOMPARE(QApplication::activeWindow(), dialog);
    else
        QCOMPARE(main_->activeChild(), dialog);
    // Pressing the button again brings the same dialog forward without showing any message.
    QCOMPARE(recorder_->count(), 0);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
