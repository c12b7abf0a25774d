// The two-tone editor's transfer parameters and texts, without a window.

#include "signalling/signal_texts.h"
#include "signalling/two_tone_link.h"

#include <QtTest>

// Checks the values TwoToneTransferParams sets for reading and writing the two-tone area, and the
// texts shown after each transfer.
class TestTwoToneLink : public QObject {
    Q_OBJECT
private slots:
    void range_counts_and_retries();
    void texts_in_both_languages();
};

void TestTwoToneLink::range_counts_and_retries()
{
    int shown = 0;
    // The callback only counts its calls, so the test can check that afterRead calls it exactly
    // once.
    const TransferParams p = TwoToneTransferParams([&] { ++shown; });
    QCOMPARE(p.readStart, 0x2D00);
    QCOMPARE(p.writeStart, 0x2D00);
    QCOMPARE(p.readBlocks, 12);
    QCOMPARE(p.writeFrames, 48);
    // The twelve replies, RxBlock rows 2..13, all kept, into image rows
    // 720..767.
    const TransferPlan read = ReadPlan(p);
    QCOMPARE(read.steps.size(), std::size_t(12));
    for (std::size_t k = 0; k < read.steps.size(); ++k) {
        QCOMPARE(read.steps[k].row, static_cast<int>(k) + 2);
        QVERIFY(read.steps[k].kept && !read.steps[k].names);
        // Each kept reply k maps to image row 720 + 4k, so the last one, k = 11, starts at row
        // 764.
        QCOMPARE(RowOf(read.steps[k].address), 720 + 4 * static_cast<int>(k));
    }
    QCOMPARE(p.readRetries, 3);
    QCOMPARE(p.writeRetries, 3);
    QCOMPARE(p.retryDelayMs, 3000);
    QCOMPARE(p.writeCount, WriteCount::OneBelow);
    QCOMPARE(p.readCount, ReadCount::ComingReply);
    QVERIFY(p.passwordStage && p.ackPasswordAlone && p.readDoneFillsBar && p.readDoneLabelFirst);
    QCOMPARE(p.portError, PortErrorVariant::Short);
    QCOMPARE(p.failure, FailureReport::MessageBarLabel);
    p.afterRead();
    QCOMPARE(shown, 1);
}

void TestTwoToneLink::texts_in_both_languages()
{
    // Built without a callback, because only the texts are read here.
    const TransferParams p = TwoToneTransferParams();
    // Trailing blanks and full-width marks are part of the expected texts and must match exactly.
    QCOMPARE(p.readDoneLabel, (BiText{"信令参数读出正常 ！", "Read Signal parameters in gear. "}));
    QCOMPARE(p.readDoneMessage.text,
             (BiText{"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."}));
    QCOMPARE(p.writeDoneMessage.text,
             (BiText{"向对讲机写入信令参数完毕 ！", "Complete Written Signal parameters to the transceiver."}));
    QCOMPARE(p.writeDoneLabel, (BiText{"信令参数写入完毕 ！", "Complete Written Signal parameters "}));
    for (const Message& m : {p.readDoneMessage, p.writeDoneMessage})
        QCOMPARE(m.title, (BiText{"操作提示", "Operate Prompt"}));
    QCOMPARE(PortErrorMessage(p.portError).text.eng, QStringLiteral("Communication Port Open Error ！"));
}

QTEST_APPLESS_MAIN(TestTwoToneLink)
#include "tst_two_tone_link.moc"
