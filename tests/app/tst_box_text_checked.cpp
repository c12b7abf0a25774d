// A box that checks its text when it is left checks that text however it
// arrived (typed, pasted by key or from the box's own menu, dropped, set by
// a screen reader, with the focus or without it) before anything stores or
// sends it: its leave, a page switch, the window's Write and Save and the
// whole-image write. A text that fails is refused with its box's message,
// nothing of it is stored or sent, and the page switch, the send or the save
// does not happen; one that passes is stored and the box shows it as stored. One table over every such box, through the
// application as it starts, against the radio simulator in process, on
// virtual time.

#include "alignment/ui/frm_adj_txp.h"
#include "app/mdimain.h"
#include "core/memory_image.h"
#include "core/ui/form_save_chann.h"
#include "link/transfer_engine.h"
#include "link/ui/form_comm_write.h"
#include "options/ui/frm_option.h"
#include "options/ui/vfo_frame.h"
#include "platform/kit_button.h"
#include "platform/kit_focus.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "signalling/ui/frm_2tone.h"
#include "support/image_bytes.h"
#include "support/kit_driver.h"
#include "support/sim_app_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

enum class Box { AdjVhfLow, AdjVhfHigh, AdjUhfLow, AdjUhfHigh, ToneA, ToneB, ToneC, ToneD, VfoA, VfoB, Ani };
enum class Way { Keys, PasteByKey, MenuPaste, Drop, ScreenReader };
enum class Next { AnotherBox, PageSwitch, Write, Save, WholeImageWrite };

constexpr int kDecodePage = 2;
constexpr int kTwoToneSetRow = 752;  // the tone set of decode entry 1
constexpr int kVfoARow = 240;
constexpr int kVfoBRow = 242;
constexpr int kAniRow = 237;

bool IsAdj(Box box)
{
    return box <= Box::AdjUhfHigh;
}

bool IsTone(Box box)
{
    return box >= Box::ToneA && box <= Box::ToneD;
}

// Where a box's bytes lie: cells of an image row, or of the alignment
// table's limit row, whose radio bytes are at AdjLimitsAddr.
struct Field {
    int row;
    QList<int> cols;
    bool adj = false;
};

Field FieldOf(Box box)
{
    const auto run = [](int first, int count) {
        QList<int> cols;
        for (int c = first; c < first + count; ++c)
            cols << c;
        return cols;
    };
    if (IsAdj(box))
        return {AdjLimitRow, run(3 * static_cast<int>(box), 3), true};
    if (IsTone(box)) {
        // Tone t of decode entry 1: its word, then its period word.
        const int t = static_cast<int>(box) - static_cast<int>(Box::ToneA);
        return {kTwoToneSetRow, {2 * t, 2 * t + 1, 8 + 2 * t, 9 + 2 * t}};
    }
    if (box == Box::Ani)
        return {kAniRow, run(0, 16)};
    return {box == Box::VfoA ? kVfoARow : kVfoBRow, run(0, 8)};
}

int AddressOf(const Field& field, int col)
{
    return field.adj ? AdjLimitsAddr + col : field.row * kRowBytes + col;
}

// The field's bytes as the radio holds them.
QByteArray RadioBytes(const RadioSimulator& radio, Box box)
{
    const Field field = FieldOf(box);
    QByteArray bytes;
    for (int col : field.cols)
        bytes += radio.memory.at(AddressOf(field, col));
    return bytes;
}

// The field's bytes as they stand in the image (or the table).
QByteArray FieldBytes(Box box)
{
    const Field field = FieldOf(box);
    QByteArray bytes;
    for (int c : field.cols)
        bytes += static_cast<char>(field.adj ? AdjData(field.row, c) : Edata(field.row, c));
    return bytes;
}

// What each box is given, and what becomes of it.
struct Case {
    QString passing;
    QByteArray stored;  // the field once the passing text is stored
    QString shown;      // what the box then shows
    QString failing;
    QString message;     // the refusal
    QByteArray refused;  // the field after the refusal; empty: as it was
};

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

Case CaseOf(Box box, Way way)
{
    // A limit box takes at most four typed characters: no fraction of a
    // three-digit MHz is typed, only pasted, dropped or set.
    const bool fourKeys = way == Way::Keys || way == Way::PasteByKey;
    const QString l1 =
        QStringLiteral("Receive frequency of lower limit can't less than the lowest of work frequency. ");
    const QString h1 =
        QStringLiteral("Receive frequency of upper limit can't more than the highest of work frequency. ");
    const QString tone = QStringLiteral("Frequency range 300Hz to 3000Hz");
    const QString vfo = QStringLiteral("当前工作频率超出范围 ！");
    switch (box) {
    case Box::AdjVhfLow:  // a fraction is stored rounded, and shown so
        return {fourKeys ? "137." : "136.6", Hex("010307"), " 137", "125", l1, {}};
    case Box::AdjVhfHigh:  // a half goes to the even MHz
        return {fourKeys ? "0178" : "178.5", Hex("010708"), " 178", "600", h1, {}};
    case Box::AdjUhfLow:
        return {"410", Hex("040100"), " 410", "390", l1, {}};
    case Box::AdjUhfHigh:
        return {"470", Hex("040700"), " 470", "600", h1, {}};
    case Box::ToneA:
    case Box::ToneB:
    case Box::ToneC:
    case Box::ToneD:  // a refused tone is erased
        return {"1124", Hex("64040208"), "1124.0", "5", tone, Hex("FFFFFFFF")};
    case Box::VfoA:  // a refused frequency is replaced and stored
        return {"145.0125", Hex("0104050001020500"), "145.01250", "100", vfo, Hex("0103060002050000")};
    case Box::VfoB:
        return {"450.0137", Hex("0405000001030500"), "450.01350", "600", vfo, Hex("0406090602050000")};
    case Box::Ani:  // the ANI stores at every change: a refusal stops the send
        return {"123",
                Hex("010203") + QByteArray(13, '\xFF'),
                "123",
                "12",
                QStringLiteral("ANI ID code length is 3 to 5 digit."),
                Hex("0102") + QByteArray(14, '\xFF')};
    }
    return {};
}

// A way the box's key filter keeps out: paste by key into a tone box or a
// VFO frequency box (only digits and the point pass).
bool KeyFilterDrops(Box box, Way way)
{
    return way == Way::PasteByKey && (IsTone(box) || box == Box::VfoA || box == Box::VfoB);
}

bool Applies(Box box, Next next)
{
    if (IsAdj(box))  // the alignment table is no part of the image, and has no Save
        return next != Next::Save && next != Next::WholeImageWrite;
    if (!IsTone(box))  // the options window has no pages
        return next != Next::PageSwitch;
    return true;
}

const char* NameOf(Box box)
{
    static const char* const names[] = {
        "VHF lower limit", "VHF upper limit", "UHF lower limit", "UHF upper limit", "tone A", "tone B",
        "tone C",          "tone D",          "VFO A",           "VFO B",           "ANI"};
    return names[static_cast<int>(box)];
}

const char* NameOf(Way way)
{
    static const char* const names[] = {"typed", "pasted by key", "pasted from its menu", "dropped",
                                        "set by a screen reader"};
    return names[static_cast<int>(way)];
}

const char* NameOf(Next next)
{
    static const char* const names[] = {"another box", "a page switch", "Write", "Save", "the whole-image write"};
    return names[static_cast<int>(next)];
}

}  // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Next)

class TestBoxTextChecked : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void text_is_checked_however_it_arrived_data();
    void text_is_checked_however_it_arrived();
    void painting_keeps_a_text_not_yet_checked_and_default_drops_it_data();
    void painting_keeps_a_text_not_yet_checked_and_default_drops_it();

private:
    struct Controls {
        const TransferEngine* link = nullptr;  // the window's own transfer
        KitText* box = nullptr;
        KitText* other = nullptr;  // another box of its window that checks on leave
        KitButton* write = nullptr;
        KitButton* save = nullptr;
        KitButton* defaults = nullptr;
        KitTabStrip* tabs = nullptr;
        QString writeDone;  // the window's own Write
    };
    Controls open(Box box);
    // The text reaches the box by `way`, then `next` comes.
    void takeThrough(const Controls& c, Box box, Way way, Next next, const QString& text);
    void arrive(const Controls& c, Way way, const QString& text);
};

void TestBoxTextChecked::init()
{
    QVERIFY(startApp());
    KitDriver::Activate(main_);
}

void TestBoxTextChecked::cleanup()
{
    stopApp();
}

TestBoxTextChecked::Controls TestBoxTextChecked::open(Box box)
{
    Controls c;
    if (IsAdj(box)) {
        main_->frm_adj->trigger();
        auto* adj = Windows::Find<frm_Adj_Txp>();
        const std::array<KitText*, 4> limits{adj->Text_Freq_L[0], adj->Text_Freq_H[0], adj->Text_Freq_L[1],
                                             adj->Text_Freq_H[1]};
        const auto i = static_cast<std::size_t>(box);
        c = {&adj->link(),
             limits[i],
             limits[(i + 1) % 4],
             adj->Command_Write,
             nullptr,
             adj->Command_def,
             adj->TabStrip1,
             QStringLiteral("Complete writing optional parameters to the transceiver.")};
    } else if (IsTone(box)) {
        main_->Sig_2tone->trigger();
        auto* twoTone = Windows::Find<frm_2tone>();
        KitDriver::ClickTab(twoTone->TabStrip1, kDecodePage);
        const std::array<KitText*, 4> tones{twoTone->Text_A, twoTone->Text_B, twoTone->Text_C, twoTone->Text_D};
        const auto t = static_cast<std::size_t>(static_cast<int>(box) - static_cast<int>(Box::ToneA));
        c = {&twoTone->link(),      tones[t],
             tones[(t + 1) % 4],    twoTone->Command_Write,
             twoTone->Command_save, twoTone->Command_def,
             twoTone->TabStrip1,    QStringLiteral("Complete Written Signal parameters to the transceiver.")};
    } else {
        main_->sys_edit->trigger();
        auto* options = Windows::Find<frm_option>();
        KitText* a = options->Frame_A->Text_Freq;
        KitText* b = options->Frame_B->Text_Freq;
        c = {&options->link(),
             box == Box::VfoA   ? a
             : box == Box::VfoB ? b
                                : options->Text_ANI,
             box == Box::VfoA ? b : a,
             options->Command_Write,
             options->Command_save,
             options->Command_def,
             nullptr,
             QStringLiteral("Complete Written optional parameters to the transceiver.")};
    }
    return c;
}

void TestBoxTextChecked::arrive(const Controls& c, Way way, const QString& text)
{
    // The focus is in another box of the window; the box is emptied.
    QTest::mouseClick(c.other->findChild<QLineEdit*>(), Qt::LeftButton);
    c.box->findChild<QLineEdit*>()->clear();
    switch (way) {
    case Way::Keys:
        QTest::mouseClick(c.box->findChild<QLineEdit*>(), Qt::LeftButton);
        KitDriver::TypeText(c.box, text);
        break;
    case Way::PasteByKey:
        QTest::mouseClick(c.box->findChild<QLineEdit*>(), Qt::LeftButton);
        QGuiApplication::clipboard()->setText(text);
        KitDriver::PressKey(c.box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::MenuPaste:
        KitDriver::PasteFromMenu(c.box, text);
        break;
    case Way::Drop:
        KitDriver::DropText(c.box, text);
        break;
    case Way::ScreenReader:
        KitDriver::ChangeText(c.box, KitDriver::ChangedBy::AccessibleValue, text);
        break;
    }
}

void TestBoxTextChecked::text_is_checked_however_it_arrived_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Next>("next");
    for (int b = 0; b <= static_cast<int>(Box::Ani); ++b) {
        const auto box = static_cast<Box>(b);
        for (int w = 0; w <= static_cast<int>(Way::ScreenReader); ++w) {
            const auto way = static_cast<Way>(w);
            if (KeyFilterDrops(box, way))
                continue;
            for (int n = 0; n <= static_cast<int>(Next::WholeImageWrite); ++n) {
                const auto next = static_cast<Next>(n);
                if (Applies(box, next))
                    QTest::addRow("%s %s, then %s", NameOf(box), NameOf(way), NameOf(next)) << box << way << next;
            }
        }
    }
}

void TestBoxTextChecked::text_is_checked_however_it_arrived()
{
    QFETCH(Box, box);
    QFETCH(Way, way);
    QFETCH(Next, next);
    const Case expected = CaseOf(box, way);
    const Controls c = open(box);
    // The whole-image write dialog is open already: its Write, pressed from
    // code, takes no focus from the box (opening it would, and the box would
    // be left before the write is pressed).
    if (next == Next::WholeImageWrite) {
        main_->Prog_write->trigger();
        QVERIFY(Windows::Find<Form_Comm_Write>() != nullptr);
    }

    // A text that passes is stored, shown as stored, and sent.
    const QByteArray inRadio = RadioBytes(*radio_, box);
    takeThrough(c, box, way, next, expected.passing);
    QStringList done;
    if (next == Next::Write)
        done << c.writeDone;
    else if (next == Next::WholeImageWrite)
        done << QStringLiteral("Complete Written the data to transceiver.");
    QCOMPARE(recorder_->takeTexts(), done);
    QCOMPARE(FieldBytes(box).toHex(' '), expected.stored.toHex(' '));
    QCOMPARE(c.box->text(), expected.shown);
    const bool sends = next == Next::Write || next == Next::WholeImageWrite;
    QCOMPARE(RadioBytes(*radio_, box).toHex(' '), (sends ? expected.stored : inRadio).toHex(' '));
    QCOMPARE(Windows::Find<Form_save_chann>() != nullptr, next == Next::Save);
    if (next == Next::PageSwitch)
        QVERIFY(!c.box->isVisible());

    // A text that fails is refused, and nothing of it is stored or sent.
    Windows::Unload<Form_save_chann>();
    if (next == Next::PageSwitch)
        KitDriver::ClickTab(c.tabs, IsAdj(box) ? c.tabs->tabCount() : kDecodePage);
    const QByteArray stored = FieldBytes(box);
    const QByteArray sent = RadioBytes(*radio_, box);
    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);
    takeThrough(c, box, way, next, expected.failing);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QCOMPARE(FieldBytes(box).toHex(' '), (expected.refused.isEmpty() ? stored : expected.refused).toHex(' '));
    if (box != Box::Ani)  // a refused ANI keeps its text, to be checked again
        QVERIFY(c.box->text() != expected.failing);
    QCOMPARE(RadioBytes(*radio_, box).toHex(' '), sent.toHex(' '));
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), writes);
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    // A refusal keeps the page, as it stops a Write or a Save.
    if (next == Next::PageSwitch)
        QVERIFY(c.box->isVisible());
}

void TestBoxTextChecked::painting_keeps_a_text_not_yet_checked_and_default_drops_it_data()
{
    QTest::addColumn<Box>("box");
    QTest::newRow("alignment limit, the window itself taking the focus") << Box::AdjUhfHigh;
    QTest::newRow("two-tone tone, another tone box left") << Box::ToneB;
    QTest::newRow("VFO frequency, the other VFO's box left") << Box::VfoB;
}

void TestBoxTextChecked::painting_keeps_a_text_not_yet_checked_and_default_drops_it()
{
    QFETCH(Box, box);
    const Case expected = CaseOf(box, Way::ScreenReader);
    const Controls c = open(box);
    const QByteArray before = FieldBytes(box);
    arrive(c, Way::ScreenReader, expected.passing);

    // A painting that replaces nothing shows the text on: it is no edit of
    // the painting's to drop.
    if (IsAdj(box)) {
        Windows::Find<frm_Adj_Txp>()->setFocus();
    } else {
        c.other->findChild<QLineEdit*>()->clear();
        KitDriver::TypeText(c.other, IsTone(box) ? QStringLiteral("1500") : QStringLiteral("145"));
        KitText* password =
            IsTone(box) ? Windows::Find<frm_2tone>()->Text_PassWord : Windows::Find<frm_option>()->Text_PassWord;
        QTest::mouseClick(password->findChild<QLineEdit*>(), Qt::LeftButton);
    }
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(c.box->text(), expected.passing);
    QCOMPARE(FieldBytes(box), before);

    // Default replaces the rows under it: the text goes with them, and Write
    // sends the defaults.
    KitDriver::ClickButton(c.defaults);
    const QByteArray defaults = FieldBytes(box);
    QVERIFY(c.box->text() != expected.passing);
    KitDriver::ClickButton(c.write);
    QVERIFY(runTransfer(c.link));
    QCOMPARE(recorder_->takeTexts(), QStringList{c.writeDone});
    QCOMPARE(FieldBytes(box), defaults);
    QCOMPARE(RadioBytes(*radio_, box).toHex(' '), defaults.toHex(' '));
}

void TestBoxTextChecked::takeThrough(const Controls& c, Box box, Way way, Next next, const QString& text)
{
    const QByteArray before = FieldBytes(box);
    arrive(c, way, text);
    QCOMPARE(c.box->text(), text);
    // Nothing of it is stored as it arrives (the ANI stores every change).
    if (box != Box::Ani)
        QCOMPARE(FieldBytes(box), before);
    QCOMPARE(recorder_->count(), 0);

    const TransferEngine* transfer = nullptr;
    switch (next) {
    case Next::AnotherBox:
        // Into the box, if it never had the focus, and on to another.
        QTest::mouseClick(c.box->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::mouseClick(c.other->findChild<QLineEdit*>(), Qt::LeftButton);
        break;
    case Next::PageSwitch:
        KitDriver::ClickTab(c.tabs, 1);
        break;
    case Next::Write:
        KitDriver::ClickButton(c.write);
        transfer = c.link;
        break;
    case Next::Save:
        KitDriver::ClickButton(c.save);
        break;
    case Next::WholeImageWrite:
        Windows::Find<Form_Comm_Write>()->Command_Write->click();
        transfer = &Windows::Find<Form_Comm_Write>()->transfer();
        break;
    }
    if (transfer != nullptr)
        QVERIFY(runTransfer(transfer));
}

QTEST_MAIN(TestBoxTextChecked)
#include "tst_box_text_checked.moc"
