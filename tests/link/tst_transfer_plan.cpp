// Every transfer's plan, as one table: the frames in order (the block each
// read request asks for and the reply store row its reply fills, the
// address of each write frame), the image rows a completed read fills, and
// what the bar and the label show as each frame goes out.

#include "alignment/adj_link.h"
#include "channels/chann_link.h"
#include "channels/fm_link.h"
#include "core/language.h"
#include "link/dtmf_transfer.h"
#include "link/transfer_plan.h"
#include "link/whole_image.h"
#include "options/opt_link.h"
#include "signalling/five_tone_link.h"
#include "signalling/two_tone_link.h"
#include "support/image_rows.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kNothing = -1;  // the bar left as it was

// The bar's value, Int(n / of * 100), in floating
// point: 58 / 200 * 100 is 28.999..., so the bar shows 28.
int Bar(int n, int of)
{
    return static_cast<int>(std::floor(static_cast<double>(n) / of * 100));
}

QList<int> Blocks(int start, int count)
{
    QList<int> addresses;
    for (int k = 0; k < count; ++k)
        addresses << start + 0x40 * k;
    return addresses;
}

QList<int> Frames(int start, int count)
{
    QList<int> addresses;
    for (int k = 0; k < count; ++k)
        addresses << start + 0x10 * k;
    return addresses;
}

QList<int> Numbers(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// a0, b0, a1, b1, ...
QList<int> InTurn(const QList<int>& a, const QList<int>& b)
{
    QList<int> both;
    for (qsizetype i = 0; i < a.size(); ++i)
        both << a.at(i) << b.at(i);
    return both;
}

// What a step shows: its bar and its label (empty: left as it was).
struct Shown {
    QList<int> bars;
    QStringList labels;
};

// Nothing shown at the first step, then for each of the numbers n the bar
// and the label of n.
Shown AfterTheFirst(const QList<int>& numbers, const std::function<int(int)>& bar,
                    const std::function<QString(int)>& label)
{
    Shown shown{{kNothing}, {QString()}};
    for (int n : numbers) {
        shown.bars << bar(n);
        shown.labels << label(n);
    }
    return shown;
}

QString Reading(int n)
{
    return QStringLiteral("Reading %1 Data Block").arg(n);
}

QString Writing(int n)
{
    return QStringLiteral("Writing  %1  Data Block").arg(n);
}

// Nothing at the first step, then the label of each of the numbers.
QStringList AfterTheFirst(const QList<int>& numbers, const std::function<QString(int)>& label)
{
    QStringList labels{QString()};
    for (int n : numbers)
        labels << label(n);
    return labels;
}

// An editor's read of `blocks` blocks: the label counts 3 up to blocks + 1,
// the reply store row of each coming reply, the bar the same over
// blocks + 1.
Shown EditorRead(int blocks)
{
    return AfterTheFirst(
        Numbers(3, blocks + 1), [blocks](int n) { return Bar(n, blocks + 1); }, Reading);
}

// An editor's write of `frames` frames: frame k shows k (or k - 1) in the
// label and k over the frames on the bar, which never reaches 100.
Shown EditorWrite(int frames, int labelShift)
{
    return AfterTheFirst(
        Numbers(1, frames - 1), [frames](int k) { return Bar(k, frames); },
        [labelShift](int k) { return Writing(k + labelShift); });
}

}  // namespace

Q_DECLARE_METATYPE(TransferPlan)

class TestTransferPlan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void every_transfer_data();
    void every_transfer();

    void write_plan_holds_the_rows_as_they_were_when_it_was_made();
    void alignment_write_carries_the_band_limit_row();

private:
    MemoryImage image_ = RowPatternImage(3);
};

void TestTransferPlan::initTestCase()
{
    LangChinese = 0;
}

void TestTransferPlan::every_transfer_data()
{
    QTest::addColumn<TransferPlan>("plan");
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<QList<int>>("replyRows");  // a read: the reply store row of each block
    QTest::addColumn<QList<int>>("keptRows");   // a read: the image rows it fills
    QTest::addColumn<QList<int>>("bars");       // each step's bar, kNothing: left as it was
    QTest::addColumn<QStringList>("labels");    // each step's label, empty: left as it was

    const auto read = [&](const char* name, const TransferParams& p, const QList<int>& addresses,
                          const QList<int>& replyRows, const QList<int>& keptRows, const Shown& shown) {
        QTest::newRow(name) << ReadPlan(p) << addresses << replyRows << keptRows << shown.bars << shown.labels;
    };
    const auto write = [&](const char* name, const TransferParams& p, const QList<int>& addresses, const Shown& shown) {
        QTest::newRow(name) << WritePlan(p, image_) << addresses << QList<int>() << QList<int>() << shown.bars
                            << shown.labels;
    };

    // The DTMF editor: 8 blocks from 0x2900 into rows 656..687; the label
    // from 3 (bar 33) to 9 (bar 100). 32 frames; the label from 1 (bar 3)
    // to 31 (bar 96).
    read("DTMF read", DtmfTransferParams(), Blocks(0x2900, 8), Numbers(2, 9), Numbers(656, 687),
         {{kNothing, 33, 44, 55, 66, 77, 88, 100}, AfterTheFirst(Numbers(3, 9), Reading)});
    write("DTMF write", DtmfTransferParams(), Frames(0x2900, 32), EditorWrite(32, 0));

    // The FM page at 0x3000: 4 blocks, bars 60, 80, 100; 16 frames, bars 6
    // to 93 with the labels 1 to 15.
    read("FM read", FmTransferParams(0x30), Blocks(0x3000, 4), Numbers(2, 5), Numbers(768, 783),
         {{kNothing, 60, 80, 100}, AfterTheFirst(Numbers(3, 5), Reading)});
    write("FM write", FmTransferParams(0x30), Frames(0x3000, 16),
          {{kNothing, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93},
           AfterTheFirst(Numbers(1, 15), Writing)});

    // The options area: 8 blocks of which the first five (0x0E00..0x0F3F)
    // fill rows 224..243; 32 frames from row 224.
    read("options read", OptTransferParams(), Blocks(0x0E00, 8), Numbers(2, 9), Numbers(224, 243), EditorRead(8));
    write("options write", OptTransferParams(), Frames(0x0E00, 32), EditorWrite(32, 0));

    // The two-tone area: 12 blocks from 0x2D00, bars 23 to 100; 48 frames,
    // the label one below the frames acknowledged (0 to 46).
    read("two-tone read", TwoToneTransferParams(), Blocks(0x2D00, 12), Numbers(2, 13), Numbers(720, 767),
         {{kNothing, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}, AfterTheFirst(Numbers(3, 13), Reading)});
    write("two-tone write", TwoToneTransferParams(), Frames(0x2D00, 48), EditorWrite(48, -1));

    // The five-tone area: the read only the settings (8 blocks from 0x2400
    // into rows 576..607), the write the whole area, 96 frames from 0x2000.
    read("five-tone read", FiveToneTransferParams(), Blocks(0x2400, 8), Numbers(2, 9), Numbers(576, 607),
         EditorRead(8));
    write("five-tone write", FiveToneTransferParams(), Frames(0x2000, 96), EditorWrite(96, -1));

    // The channel editor: blocks 0..50 of the channels and of their names
    // 0x1000 above, in turn; the channel replies in RxBlock rows 1..51, the
    // names in RxBlock2 rows 2..52; blocks 0..49 of each fill rows 0..199
    // and 256..455. Labels 2, 2, 3, 3, ..., 51, 51, 52; bars 3, 3, 5, 5,
    // ..., 98, 98, 100.
    {
        QList<int> counts;
        for (int k = 0; k <= 50; ++k) {
            if (k > 0)
                counts << k + 1;  // channel block k: its reply's row
            counts << k + 2;      // name block k
        }
        read("channel read", ChannTransferParams({}), InTurn(Blocks(0x0000, 51), Blocks(0x1000, 51)),
             InTurn(Numbers(1, 51), Numbers(2, 52)), Numbers(0, 199) + Numbers(256, 455),
             AfterTheFirst(
                 counts, [](int n) { return Bar(n, 52); }, Reading));
    }
    // Lines 0..200, the channel frame and then the name frame; the channel
    // frame of line k shows "Writeing  k - 1  Channel" and k / 200 on the bar
    // (line 58: 28).
    {
        Shown shown{{kNothing, kNothing}, {QString(), QString()}};
        for (int k = 1; k <= 200; ++k) {
            shown.bars << Bar(k, 200) << kNothing;
            shown.labels << QStringLiteral("Writeing  %1  Channel").arg(k - 1) << QString();
        }
        write("channel write", ChannTransferParams({}), InTurn(Frames(0x0000, 201), Frames(0x1000, 201)), shown);
    }

    // The whole image: 0x0000 asked for twice (its first reply in row 1,
    // kept nowhere), then 0x0040 up to 0x31C0; rows 2..198 fill image rows
    // 0..787. The label counts 1 to 200, the bar rises to 99.
    read("whole-image read", WholeReadParams(), QList<int>{0x0000} + Blocks(0x0000, 200), Numbers(1, 201),
         Numbers(0, 787),
         AfterTheFirst(
             Numbers(1, 200), [](int n) { return Bar(n, 201); }, Reading));
    write("whole-image write", WholeWriteParams(), Frames(0x0000, 784), EditorWrite(784, 0));

    // The alignment editor's one block at 0x3C80, into RxBlock row 2 and no
    // image row; its one frame to 0x3C90 fills the bar as it goes out.
    AdjTable table;
    read("alignment read", AdjTransferParams({}, table), {0x3C80}, {2}, {}, {{kNothing}, {QString()}});
    write("alignment write", AdjTransferParams({}, table), {0x3C90}, {{100}, {QString()}});
}

void TestTransferPlan::every_transfer()
{
    QFETCH(TransferPlan, plan);
    QFETCH(QList<int>, addresses);
    QFETCH(QList<int>, replyRows);
    QFETCH(QList<int>, keptRows);
    QFETCH(QList<int>, bars);
    QFETCH(QStringList, labels);

    QList<int> planned;
    QList<int> rows;
    QList<int> kept;
    QList<int> shownBars;
    QStringList shownLabels;
    for (const PlanStep& step : plan.steps) {
        planned << step.address;
        if (!plan.write)
            rows << step.row;
        if (step.kept) {
            for (int r = 0; r < 4; ++r)
                kept << RowOf(step.address) + r;
        }
        shownBars << step.bar.value_or(kNothing);
        shownLabels << (step.number ? plan.label(*step.number).text() : QString());
    }
    QCOMPARE(planned, addresses);
    QCOMPARE(rows, replyRows);
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, keptRows);
    QCOMPARE(shownBars, bars);
    QCOMPARE(shownLabels, labels);
}

void TestTransferPlan::write_plan_holds_the_rows_as_they_were_when_it_was_made()
{
    MemoryImage image = RowPatternImage(5);
    const MemoryImage atStart = image;
    const TransferPlan plan = WritePlan(ChannTransferParams({}), image);
    image = RowPatternImage(6);
    QCOMPARE(plan.steps.size(), std::size_t(402));
    for (const PlanStep& step : plan.steps) {
        const QByteArray sent(reinterpret_cast<const char*>(step.data.data()), kWriteBytes);
        QCOMPARE(sent, RowFrameBytes(atStart, RowOf(step.address)));
    }
}

void TestTransferPlan::alignment_write_carries_the_band_limit_row()
{
    AdjTable table;
    for (int c = 0; c < kAdjCols; ++c)
        table(AdjLimitRow, c) = static_cast<std::int16_t>(0x30 + c);
    const TransferPlan plan = WritePlan(AdjTransferParams({}, table), image_);
    table(AdjLimitRow, 0) = 0;
    QCOMPARE(plan.steps.size(), std::size_t(1));
    for (int c = 0; c < kWriteBytes; ++c)
        QCOMPARE(static_cast<int>(plan.steps.front().data[static_cast<std::size_t>(c)]), 0x30 + c);
}

QTEST_GUILESS_MAIN(TestTransferPlan)
#include "tst_transfer_plan.moc"
