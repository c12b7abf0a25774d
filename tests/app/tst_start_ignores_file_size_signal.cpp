// The application's own start-up ignores the file-size signal, so that a
// save past a file-size limit (a shell's "ulimit -f") fails as on a full
// disk and keeps the old file (tests/core/tst_dat_file.cpp) rather than
// ending the application half way through its write. The save tests ignore
// the signal from their own start-up; here the application's own program
// runs, started as a shell starts it (the signal's action the system's
// default), and the system's account of the process is read once the
// start-up has gone past the point where it ignores the signal: Qt loads
// its platform only after it.

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <optional>

namespace {

// The platform the application runs on here, as the tests' windows do.
const QString kPlatform = QStringLiteral("offscreen");

// Whether the process has loaded the platform's plugin.
bool PlatformLoaded(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libq" + kPlatform.toLatin1() + ".so");
}

// The signals the process ignores, as the system tells them (a bit a
// signal, signal 1 the lowest), or nothing where it does not.
std::optional<quint64> IgnoredSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray key = "SigIgn:";
    for (const QByteArray& line : status.readAll().split('\n')) {
        bool ok = false;
        const quint64 mask = line.startsWith(key) ? line.mid(key.size()).trimmed().toULongLong(&ok, 16) : 0;
        if (ok)
            return mask;
    }
    return std::nullopt;
}

}  // namespace

class TestStartIgnoresFileSizeSignal : public QObject {
    Q_OBJECT
private slots:
    void theApplicationsOwnStartUpIgnoresTheSignal();
};

void TestStartIgnoresFileSizeSignal::theApplicationsOwnStartUpIgnoresTheSignal()
{
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), kPlatform);
    app.setProcessEnvironment(environment);
    // As a shell starts it, whatever this test program does with the signal.
    app.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    app.setProgram(QStringLiteral(RADIO_PROGRAM));
    app.start();
    // The application does not end by itself: with no radio it waits at its
    // first message.
    const auto end = qScopeGuard([&app] {
        app.kill();
        app.waitForFinished();
    });
    QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(app.state() != QProcess::Running || PlatformLoaded(app.processId()), 30000);
    QVERIFY2(app.state() == QProcess::Running, "the application ended as it started");

    const std::optional<quint64> ignored = IgnoredSignals(app.processId());
    QVERIFY2(ignored, "the system does not tell which signals the application ignores");
    QVERIFY2((*ignored & (quint64(1) << (SIGXFSZ - 1))) != 0,
             "the application's start-up did not ignore the file-size signal");
}

QTEST_GUILESS_MAIN(TestStartIgnoresFileSizeSignal)
#include "tst_start_ignores_file_size_signal.moc"
