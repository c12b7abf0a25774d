// A write sends what it checked: every write (the whole-image write and each
// editor's Write) takes its frames from its rows as they stood when it
// started, whatever a ".dat" file, a Default or an edit does to the image
// while it runs, and a retry sends those bytes again. The application as it
// starts, against the radio simulator in process, on virtual time.

#include "alignment/ui/frm_adj_txp.h"
#include "app/mdimain.h"
#include "core/dat_file.h"
#include "core/shown_rows.h"
#include "core/ui/form_open_chann.h"
#include "link/transfer_engine.h"
#include "platform/kit_button.h"
#include "platform/kit_text.h"
#include "support/editor_windows.h"
#include "support/image_rows.h"
#include "support/sim_app_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <map>

namespace {

enum class Writer { WholeImage, Editor, Alignment };
enum class MidWrite { FileOpened, OwnDefault, ChannelDefault, OptionsBoxEdited };

const QString kFileName = QStringLiteral("other.dat");
const QString kFileLoaded = QStringLiteral("Succeed fold the parameter from file.");

// The frames a write put on the wire, by radio address, one map per attempt
// (each attempt begins with the link-open frame).
using Attempt = std::map<int, QList<QByteArray>>;

QList<Attempt> WriteFramesByAttempt(const QList<QByteArray>& writes)
{
    QList<Attempt> attempts;
    for (const QByteArray& w : writes) {
        if (w == LinkOpenBytes()) {
            attempts.append(Attempt());
            continue;
        }
        // 58 hi lo 10 and 16 bytes, after a 0x06 but for the first frame.
        const QByteArray frame = w.size() == 21 && w.at(0) == '\x06' ? w.mid(1) : w;
        if (attempts.isEmpty() || frame.size() != 20 || frame.at(0) != '\x58')
            continue;
        const int address = (static_cast<std::uint8_t>(frame.at(1)) << 8) | static_cast<std::uint8_t>(frame.at(2));
        attempts.last()[address].append(frame.mid(4));
    }
    return attempts;
}

// The 16 bytes of the alignment table's band-limit row.
QByteArray LimitRowBytes(const AdjTable& table)
{
    QByteArray bytes;
    for (int c = 0; c < kRowBytes; ++c)
        bytes.append(static_cast<char>(table(AdjLimitRow, c) & 0xFF));
    return bytes;
}

}  // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(MidWrite)

class TestWriteSendsItsStart : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void write_sent_rows_changed_while_it_ran_data();
    void write_sent_rows_changed_while_it_ran();

private:
    // Presses the row's Write; returns its transfer.
    const TransferEngine* pressWrite(Writer writer, Editor editor);
    void happen(MidWrite event, Writer writer, Editor editor);
};

void TestWriteSendsItsStart::init()
{
    QVERIFY(startApp());
}

void TestWriteSendsItsStart::cleanup()
{
    stopApp();
}

const TransferEngine* TestWriteSendsItsStart::pressWrite(Writer writer, Editor editor)
{
    switch (writer) {
    case Writer::WholeImage:
        return pressWholeImageWrite();
    case Writer::Alignment: {
        auto* window = Windows::Find<frm_Adj_Txp>();
        window->Command_Write->click();
        return &window->link();
    }
    case Writer::Editor:
        break;
    }
    return WithEditor(editor, [](auto* window) -> const TransferEngine* {
        window->Command_Write->click();
        return &window->link();
    });
}

void TestWriteSendsItsStart::happen(MidWrite event, Writer writer, Editor editor)
{
    switch (event) {
    case MidWrite::FileOpened: {
        main_->File_Open->trigger();
        auto* open = Windows::Find<Form_open_chann>();
        QVERIFY(open != nullptr);
        open->Text1->setText(kFileName);
        open->Command_enter->click();
        break;
    }
    case MidWrite::OwnDefault:
        QCOMPARE(writer, Writer::Editor);
        WithEditor(editor, [](auto* window) { window->Command_def->click(); });
        break;
    case MidWrite::ChannelDefault:
        Windows::Load<frm_chann>()->Command_def->click();
        break;
    case MidWrite::OptionsBoxEdited:
        Windows::Load<frm_option>()->Text_PON_MSG_U->setText(QStringLiteral("EDITED"));
        break;
    }
}

void TestWriteSendsItsStart::write_sent_rows_changed_while_it_ran_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Editor>("editor");  // for Writer::Editor
    QTest::addColumn<MidWrite>("event");
    QTest::addColumn<bool>("dropReply");  // the frame the event follows goes unanswered: a retry
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("done");
    const QString wholeDone = QStringLiteral("Complete Written the data to transceiver.");
    const QString signalDone = QStringLiteral("Complete Written Signal parameters to the transceiver.");
    struct EditorRow {
        const char* name;
        Editor editor;
        int frames;
        QString done;
    };
    const QList<EditorRow> editors{
        {"channel", Editor::Channel, 2 * (Area::Chann.rows + 1), wholeDone},
        {"FM", Editor::Fm, Area::FmPage.rows,
         QStringLiteral("Complete Written FM parameters to the transceiver.")},
        {"options", Editor::Options, Area::Opt.rows,
         QStringLiteral("Complete Written optional parameters to the transceiver.")},
        {"DTMF", Editor::Dtmf, Area::Dtmf.rows,
         QStringLiteral("Complete Written DTMF Signal parameters to the transceiver.")},
        {"two-tone", Editor::TwoTone, Area::TwoTone.rows, signalDone},
        {"five-tone", Editor::FiveTone, Area::FiveTone.rows, signalDone},
    };
    const QString alignmentDone = QStringLiteral("Complete writing optional parameters to the transceiver.");
    const auto whole = [&](const char* name, MidWrite event) {
        QTest::newRow(name) << Writer::WholeImage << Editor::Channel << event << false << Area::WholeWrite.rows
                            << wholeDone;
    };
    whole("whole image: a file opened", MidWrite::FileOpened);
    whole("whole image: the channel window's Default", MidWrite::ChannelDefault);
    whole("whole image: a box of the options window edited", MidWrite::OptionsBoxEdited);
    for (const EditorRow& row : editors) {
        for (const bool drop : {false, true}) {
            const QByteArray suffix = drop ? ", then a retry" : "";
            QTest::newRow(QByteArray(row.name).append(": a file opened").append(suffix).constData())
                << Writer::Editor << row.editor << MidWrite::FileOpened << drop << row.frames << row.done;
        }
    }
    // The two editors whose Default is carried out while their write runs.
    QTest::newRow("channel: its Default") << Writer::Editor << Editor::Channel << MidWrite::OwnDefault << false
                                          << editors.at(0).frames << wholeDone;
    QTest::newRow("FM: its Default") << Writer::Editor << Editor::Fm << MidWrite::OwnDefault << false
                                     << editors.at(1).frames << editors.at(1).done;
    QTest::newRow("options: its own box edited")
        << Writer::Editor << Editor::Options << MidWrite::OptionsBoxEdited << false << editors.at(2).frames
        << editors.at(2).done;
    // Nothing changes the band limits it sends while it runs (its other
    // buttons refuse); the file replaces the image row of their address.
    for (const bool drop : {false, true}) {
        QTest::newRow(drop ? "alignment: a file opened, then a retry" : "alignment: a file opened")
            << Writer::Alignment << Editor::Channel << MidWrite::FileOpened << drop << 1 << alignmentDone;
    }
}

void TestWriteSendsItsStart::write_sent_rows_changed_while_it_ran()
{
    QFETCH(Writer, writer);
    QFETCH(Editor, editor);
    QFETCH(MidWrite, event);
    QFETCH(bool, dropReply);
    QFETCH(int, frames);
    QFETCH(QString, done);
    // The file holds other contents in every row, the channels inside the bands.
    QVERIFY(SaveDatFile(dir_->filePath(kFileName), RowPatternImage(9)).ok());
    if (writer == Writer::Alignment)
        Windows::Load<frm_Adj_Txp>();
    else if (writer == Writer::Editor)
        LoadEditor(editor);
    {
        const RowsReplacement replacing({Area::Image});
        Edata = RowPatternImage(2);
    }
    // Early in the write, most of its frames still to go.
    const int mid = frames / 8;
    if (dropReply)
        radio_->addFault(Fault::Silent, ReplyKind::WriteAck, mid, 1);

    const TransferEngine* link = pressWrite(writer, editor);
    QVERIFY(link->Writing());
    // What the write had at its start, its own rewrites made.
    const MemoryImage imageAtStart = Edata;
    const AdjTable limitsAtStart = AdjData;
    QVERIFY(clock_->advanceUntil([&] { return radio_->heardCount(RadioSimulator::Heard::Write) >= mid; }, 600000));
    happen(event, writer, editor);
    if (QTest::currentTestFailed())
        return;
    const qsizetype heardAtEvent = radio_->heard.size();
    QVERIFY(runTransfer(link));

    QStringList messages{done};
    if (event == MidWrite::FileOpened)
        messages.prepend(kFileLoaded);
    QCOMPARE(recorder_->takeTexts(), messages);
    const QList<Attempt> attempts = WriteFramesByAttempt(ports_->writes(kAppPort));
    QCOMPARE(attempts.size(), dropReply ? 2 : 1);
    QCOMPARE(static_cast<int>(attempts.last().size()), frames);
    for (const auto& [address, sent] : attempts.last()) {
        const QByteArray atStart =
            writer == Writer::Alignment ? LimitRowBytes(limitsAtStart) : RowFrameBytes(imageAtStart, RowOf(address));
        QCOMPARE(sent, QList<QByteArray>{atStart});
        if (dropReply && attempts.first().count(address) != 0)
            QCOMPARE(attempts.first().at(address), QList<QByteArray>{atStart});
        QCOMPARE(radio_->memoryRange(address, kRowBytes), atStart);
    }
    if (writer == Writer::Alignment)
        return;
    // The event changed rows sent after it: a write that read the image as
    // it went would have sent them.
    bool changedAfterTheEvent = false;
    for (const RadioSimulator::Heard& h : radio_->heard.mid(heardAtEvent)) {
        if (h.kind == RadioSimulator::Heard::Write)
            changedAfterTheEvent =
                changedAfterTheEvent
                || RowFrameBytes(Edata, RowOf(h.address)) != RowFrameBytes(imageAtStart, RowOf(h.address));
    }
    QVERIFY(changedAfterTheEvent);
}

QTEST_MAIN(TestWriteSendsItsStart)
#include "tst_write_sends_its_start.moc"
