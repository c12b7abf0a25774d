/*
 * Tests the file browser's three lists against a temporary directory. DriveList reports mount
 * roots and the drive holding a path, FileList shows the files a name filter offers and tells a
 * chosen name through onClick, and DirList lists directories and runs onChange when its path
 * changes. init runs before each test and fills the shared directory with .dat, .txt and .dat.bak
 * files and a "sub" directory.
 */
#include "platform/file_browser.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
void Touch(const QString& path)
{
    // Opening for writing creates an empty file, or truncates one left by an earlier init.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

bool EndsInDat(const QString& name)
{
    // Case-insensitive, so "B.DAT" passes, while "d.dat.bak" fails because it must end in ".dat".
    return name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive);
}
}  // namespace

class TestFileBrowser : public QObject {
    Q_OBJECT
private slots:
    void init();
    void drivesStartWithTheRoot();
    void driveOfAPathIsItsLongestMountRoot();
    void filesAreThoseTheFilterOffersHiddenOnesIncluded();
    void aClickTellsTheBareName();
    void aChoiceByKeyboardTellsTheNameToo();
    void settingThePathRunsTheChangeHandlerOnce();
    void activatingAnEntryEntersIt();
    void neverChangesTheCurrentDirectory();

private:
    // Lives as long as the test object, so every test sees the same directory and init creates the
    // same names again; mkdir of an existing "sub" just returns false.
    QTemporaryDir dir_;
};

void TestFileBrowser::init()
{
    QVERIFY(dir_.isValid());
    Touch(dir_.filePath("a.dat"));
    Touch(dir_.filePath("B.DAT"));
    Touch(dir_.filePath("c.txt"));
    Touch(dir_.filePath("d.dat.bak"));
    QDir(dir_.path()).mkdir("sub");
}

void TestFileBrowser::drivesStartWithTheRoot()
{
    const QStringList roots = DriveList::mountRoots();
    QVERIFY(!roots.isEmpty());
    QCOMPARE(roots.first(), QStringLiteral("/"));
    QCOMPARE(roots.count(QStringLiteral("/")), 1);
}

void TestFileBrowser::driveOfAPathIsItsLongestMountRoot()
{
    DriveList drives;
    drives.setDriveOf(QStringLiteral("/"));
    QCOMPARE(drives.drive(), QStringLiteral("/"));
    drives.setDriveOf(dir_.path());
    QVERIFY(dir_.path().startsWith(drives.drive()));
}

void TestFileBrowser::filesAreThoseTheFilterOffersHiddenOnesIncluded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"a.dat", "B.DAT", "c.txt", ".e.dat"})
        Touch(dir.filePath(name));
    FileList files;
    files.setNameFilter(EndsInDat);
    files.setPath(dir.path());
    // The hidden ".e.dat" must appear, and the expected order puts it first and sorts "a" before
    // "B" whatever their case.
    QCOMPARE(files.fileNames(), (QStringList{".e.dat", "a.dat", "B.DAT"}));
    files.setNameFilter([](const QString& name) { return name.endsWith(QStringLiteral(".txt")); });
    // Changing the filter alone must refill the list, with no new setPath.
    QCOMPARE(files.fileNames(), (QStringList{"c.txt"}));
}

void TestFileBrowser::aClickTellsTheBareName()
{
    FileList files;
    files.setNameFilter(EndsInDat);
    files.setPath(dir_.path());
    QString clicked;
    files.onClick = [&](const QString& name) { clicked = name; };
    files.show();
    // Row 1 is "B.DAT": "c.txt" and "d.dat.bak" are filtered out, leaving "a.dat" at row 0.
    const QRect rect = files.visualItemRect(files.item(1));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(clicked, QStringLiteral("B.DAT"));
}

void TestFileBrowser::aChoiceByKeyboardTellsTheNameToo()
{
    FileList files;
    files.setNameFilter(EndsInDat);
    files.setPath(dir_.path());
    QStringList told;
    files.onClick = [&](const QString& name) { told << name; };
    files.show();
    files.setFocus();
    // With no current row, the first Down chooses row 0 ("a.dat") and the second row 1 ("B.DAT").
    QTest::keyClick(&files, Qt::Key_Down);
    QTest::keyClick(&files, Qt::Key_Down);
    QCOMPARE(told, (QStringList{"a.dat", "B.DAT"}));
    // Filling the list again is no choice.
    files.setPath(dir_.path());
    QCOMPARE(told.size(), 2);
    // Tabbing in leaves the focus frame on the first file, not chosen: the
    // space bar chooses it.
    files.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(&files, Qt::Key_Space);
    QCOMPARE(told, (QStringList{"a.dat", "B.DAT", "a.dat"}));
}

void TestFileBrowser::settingThePathRunsTheChangeHandlerOnce()
{
    DirList dirs;
    int changes = 0;
    dirs.onChange = [&] { ++changes; };
    dirs.setPath(dir_.path());
    QCOMPARE(changes, 1);
    // The same path again must not run onChange a second time.
    dirs.setPath(dir_.path());
    QCOMPARE(changes, 1);
    QCOMPARE(dirs.path(), QDir::cleanPath(dir_.path()));
}

void TestFileBrowser::activatingAnEntryEntersIt()
{
    DirList dirs;
    dirs.setPath(dir_.path());
    QListWidgetItem* sub = dirs.findItems(QStringLiteral("sub"), Qt::MatchEndsWith).value(0);
    QVERIFY(sub != nullptr);
    QString seen;
    dirs.onChange = [&] { seen = dirs.path(); };
    // Emitting the signal directly activates the entry without any mouse or key input.
    emit dirs.itemActivated(sub);
    QCOMPARE(seen, QDir(dir_.path()).filePath("sub"));
    // The first entry is always the root.
    QCOMPARE(dirs.item(0)->text(), QStringLiteral("/"));
}

void TestFileBrowser::neverChangesTheCurrentDirectory()
{
    // Neither list may call QDir::setCurrent while reading directories.
    const QString before = QDir::currentPath();
    DirList dirs;
    dirs.setPath(dir_.path());
    FileList files;
    files.setPath(dirs.path());
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_MAIN(TestFileBrowser)
#include "tst_file_browser.moc"
