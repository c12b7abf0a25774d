/*
 * Tests the file-name checks with Qt Test. CheckFileName returns a verdict and a trimmed name for
 * typed text against a required extension, OffersFileName decides which existing entries are
 * listed, NameOnDisk resolves a name against real files whose extension differs only in case, and
 * JoinFilePath joins a directory and a name. Each data-driven slot pairs a foo_data table with a
 * foo slot that fetches that row's columns by name. nameOnDisk builds its entries with Touch in a
 * fresh QTemporaryDir for each row. The two rules kDat and kMenu are shared by every slot.
 */
#include "core/file_name_check.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Registers FileNameVerdict as a metatype so QTest::addColumn and QFETCH can carry it in data
// rows; without this the verdict column would not compile.
Q_DECLARE_METATYPE(FileNameVerdict)

namespace {
// The extension rules handed to the checks. Most rows use kDat; kMenu shows that a five-character
// extension is matched as a whole.
const FileNameRule kDat{QStringLiteral(".dat")};
const FileNameRule kMenu{QStringLiteral(".menu")};

// An empty file, or a directory for a path ending in "/".
void Touch(const QString& path)
{
    // A trailing slash asks for a directory, so a row can put a directory and a file with the same
    // name side by side. A failing QVERIFY returns only from Touch and marks the test failed; the
    // calling slot keeps running.
    if (path.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    // Opening for writing creates the file empty, and the QFile closes it when it leaves scope.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
}  // namespace

class TestFileNameCheck : public QObject {
    Q_OBJECT
private slots:
    void datNames_data();
    void datNames();
    void menuChecksFiveCharacters();
    void offeredNames_data();
    void offeredNames();
    void nameOnDisk_data();
    void nameOnDisk();
    void joinPath_data();
    void joinPath();
};

void TestFileNameCheck::datNames_data()
{
    // box is the text as typed; verdict and name are the expected result. name is the text with
    // outer blanks removed, and it is returned even when the verdict is a refusal.
    QTest::addColumn<QString>("box");
    QTest::addColumn<FileNameVerdict>("verdict");
    QTest::addColumn<QString>("name");
    // "*.dat" has the right extension, so the BadCharacter verdict comes from the asterisk alone.
    QTest::newRow("the initial pattern has an asterisk") << "*.dat" << FileNameVerdict::BadCharacter << "*.dat";
    // Empty and blank-only text both trim to "" and fail on the extension, which is why the
    // expected name is empty in both rows.
    QTest::newRow("empty") << "" << FileNameVerdict::BadExtension << "";
    QTest::newRow("blanks only") << "   " << FileNameVerdict::BadExtension << "";
    QTest::newRow("one character") << "a" << FileNameVerdict::BadExtension << "a";
    QTest::newRow("three characters") << "dat" << FileNameVerdict::BadExtension << "dat";
    // A bare ".dat" is accepted, so nothing is required before the extension.
    QTest::newRow("only the extension") << ".dat" << FileNameVerdict::Accepted << ".dat";
    QTest::newRow("lower case") << "radio.dat" << FileNameVerdict::Accepted << "radio.dat";
    QTest::newRow("upper case") << "RADIO.DAT" << FileNameVerdict::Accepted << "RADIO.DAT";
    // Files copied from other systems: the extension in any case was refused
    // unless all small or all capital.
    QTest::newRow("mixed case passes, refused before") << "radio.Dat" << FileNameVerdict::Accepted << "radio.Dat";
    QTest::newRow("any mixed case passes") << "radio.dAt" << FileNameVerdict::Accepted << "radio.dAt";
    // Outer blanks are removed from the returned name, while a blank inside the name is kept.
    QTest::newRow("blanks around are dropped") << "  radio.dat  " << FileNameVerdict::Accepted << "radio.dat";
    QTest::newRow("inner blank passes") << "my radio.dat" << FileNameVerdict::Accepted << "my radio.dat";
    // Colons and extra points pass; the refused characters in these rows are the slash, backslash,
    // hash, dollar and asterisk.
    QTest::newRow("colons and points pass") << "a:b.c.dat" << FileNameVerdict::Accepted << "a:b.c.dat";
    QTest::newRow("a slash is refused") << "dir/radio.dat" << FileNameVerdict::BadCharacter << "dir/radio.dat";
    QTest::newRow("a backslash is refused") << "dir\\radio.dat" << FileNameVerdict::BadCharacter << "dir\\radio.dat";
    QTest::newRow("a hash anywhere is refused") << "ra#dio.dat" << FileNameVerdict::BadCharacter << "ra#dio.dat";
    QTest::newRow("a dollar is refused") << "$.dat" << FileNameVerdict::BadCharacter << "$.dat";
    // The inner blank stays in the returned name, so ". dat" does not match ".dat" and the
    // extension is refused.
    QTest::newRow("a blank inside the extension is trimmed")
        << "radio. dat" << FileNameVerdict::BadExtension << "radio. dat";
    QTest::newRow("another extension") << "radio.adj" << FileNameVerdict::BadExtension << "radio.adj";
}

void TestFileNameCheck::datNames()
{
    QFETCH(QString, box);
    QFETCH(FileNameVerdict, verdict);
    QFETCH(QString, name);
    // The verdict and the name are compared separately, so a right verdict with a wrong name still
    // fails the row.
    const FileNameCheck check = CheckFileName(box, kDat);
    QCOMPARE(check.verdict, verdict);
    QCOMPARE(check.name, name);
}

void TestFileNameCheck::menuChecksFiveCharacters()
{
    // The extension is matched in any case. "menu" without its point is refused, so the point is
    // part of what must match.
    QCOMPARE(CheckFileName(QStringLiteral("opt.menu"), kMenu).verdict, FileNameVerdict::Accepted);
    QCOMPARE(CheckFileName(QStringLiteral("opt.MENU"), kMenu).verdict, FileNameVerdict::Accepted);
    QCOMPARE(CheckFileName(QStringLiteral("opt.Menu"), kMenu).verdict, FileNameVerdict::Accepted);
    QCOMPARE(CheckFileName(QStringLiteral("menu"), kMenu).verdict, FileNameVerdict::BadExtension);
    QCOMPARE(CheckFileName(QStringLiteral("opt.dat"), kMenu).verdict, FileNameVerdict::BadExtension);
}

void TestFileNameCheck::offeredNames_data()
{
    // offered says whether an existing file of this name would be listed. Names that CheckFileName
    // would change by trimming, or would refuse, are expected to be left out.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("offered");
    QTest::newRow("lower case") << "radio.dat" << true;
    QTest::newRow("upper case") << "RADIO.DAT" << true;
    QTest::newRow("mixed case") << "Radio.Dat" << true;
    // A name beginning with a point is offered, just like a bare ".dat".
    QTest::newRow("a name beginning with a dot") << ".radio.dat" << true;
    QTest::newRow("only the extension") << ".dat" << true;
    QTest::newRow("an inner blank") << "my radio.dat" << true;
    // The check would drop the blank and look for another file.
    QTest::newRow("a blank before the name") << " radio.dat" << false;
    QTest::newRow("a blank after the name") << "radio.dat " << false;
    QTest::newRow("a hash") << "a#b.dat" << false;
    QTest::newRow("a dollar") << "$.dat" << false;
    // "radio.dat.bak" ends in ".bak", so only the final extension counts.
    QTest::newRow("another extension") << "radio.dat.bak" << false;
}

void TestFileNameCheck::offeredNames()
{
    QFETCH(QString, file);
    QFETCH(bool, offered);
    QCOMPARE(OffersFileName(file, kDat), offered);
}

void TestFileNameCheck::nameOnDisk_data()
{
    // Each entry is created in the temporary directory, and one ending in "/" is created as a
    // directory. onDisk is what NameOnDisk must return for name.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("onDisk");
    // An exact match wins over a variant whose extension differs in case: with both radio.dat and
    // radio.DAT present, radio.dat is returned.
    QTest::newRow("the name itself") << QStringList{"radio.dat", "radio.DAT"} << "radio.dat"
                                     << "radio.dat";
    QTest::newRow("the extension in another case") << QStringList{"Radio.Dat"} << "Radio.dat"
                                                   << "Radio.Dat";
    QTest::newRow("the extension in capitals") << QStringList{"radio.DAT"} << "radio.dAt"
                                               << "radio.DAT";
    QTest::newRow("a name beginning with a dot") << QStringList{".DAT"} << ".dat"
                                                 << ".DAT";
    // Only the extension is compared without regard to case. "Radio.dat" on disk does not capture
    // "radio.dat", so the name comes back as given.
    QTest::newRow("the rest of the name in another case") << QStringList{"Radio.dat"} << "radio.dat"
                                                          << "radio.dat";
    // When the only files differ from the name in extension case and there are two of them, no
    // choice is made and the given name is returned.
    QTest::newRow("two files differing in the extension only") << QStringList{"two.Dat", "two.DAT"} << "two.dat"
                                                               << "two.dat";
    // With no matching file the name is returned unchanged, mixed-case extension and all.
    QTest::newRow("no file") << QStringList{"other.dat"} << "new.Dat"
                             << "new.Dat";
    // A directory named exactly x.dat is passed over, so the file x.DAT is found. When that
    // directory is alone, the given name is returned.
    QTest::newRow("a directory of the name hides no file, it did before") << QStringList{"x.dat/", "x.DAT"} << "x.dat"
                                                                          << "x.DAT";
    QTest::newRow("a directory of the name alone") << QStringList{"x.dat/"} << "x.dat"
                                                   << "x.dat";
}

void TestFileNameCheck::nameOnDisk()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, onDisk);
    // Each row gets its own directory, removed when dir leaves scope, so rows never see each
    // other's files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& file : files)
        Touch(dir.filePath(file));
    QCOMPARE(NameOnDisk(dir.path(), name, kDat), onDisk);
}

void TestFileNameCheck::joinPath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // A separator is added only when the directory does not already end in one, as the "/" and
    // "/mnt/usb/" rows show.
    QTest::newRow("plain") << "/home/user/data"
                           << "x.dat"
                           << "/home/user/data/x.dat";
    QTest::newRow("root is not doubled") << "/"
                                         << "x.dat"
                                         << "/x.dat";
    QTest::newRow("trailing separator is not doubled") << "/mnt/usb/"
                                                       << "x.dat"
                                                       << "/mnt/usb/x.dat";
}

void TestFileNameCheck::joinPath()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(JoinFilePath(directory, name), path);
}

// Runs the slots without creating an application object. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestFileNameCheck)
#include "tst_file_name_check.moc"
