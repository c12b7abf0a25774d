// The five-tone window as a child of the main window: its load, captions and
// placement, its painting through the controls, the standards page, the
// encode page with its in-cell editors, and the buttons Default, Open, Save
// and Close. Every control is driven through the kit's real event paths.

#include "core/five_tone_defaults.h"
#include "core/numbers.h"
#include "core/open_edits.h"
#include "core/shown_rows.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "link/link_state.h"
#include "link/transfer_engine.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "signalling/five_tone_area.h"
#include "signalling/ui/frm_5tone.h"
#include "support/grid_rules.h"
#include "support/image_bytes.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"
#include "support/test_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QtTest>

namespace {

// Each test starts from the fixture that init builds: English captions, the global image Edata
// erased and then filled with the five-tone defaults, a TestFrame shown as the active main window,
// and a fresh frm_5tone loaded inside it. cleanup unloads every window, flushes deferred deletions
// and fails the test if any recorded message box was left untaken. Tests act only through
// KitDriver clicks, keys, pastes and list choices. They then read back the grid text through
// stdCell and encCell and the bytes of Edata, usually against a copy taken before the action.
// Encode code n lives in image row 591 + n, with its three frames in bytes 0-4, 5-9 and 10-14 and
// its standard in byte 15. Row 607 holds the option list indexes and the two check masks.
constexpr int kEncodeTab = 2;
// Exact text of the message the window shows when a frame is left holding other than five digits;
// tests compare the recorder's texts against it.
const QString kDigitCount = QStringLiteral("Encode Digit is 5 Bits.");

// Builds a separate image holding only the defaults, so expected bytes can be compared row by row
// with Edata without touching the global image.
MemoryImage DefaultImage()
{
    MemoryImage image;
    FiveTone_Defaults(image);
    return image;
}

// Clicks the inner QCheckBox rather than setting the value, so the toggle reaches the window
// through the same mouse-event path a user click takes.
void Tick(KitCheck* check)
{
    QTest::mouseClick(check->findChild<QCheckBox*>(), Qt::LeftButton);
}

}  // namespace

// QtTest runs init before and cleanup after every slot; each slot with a _data twin runs once per
// data row, reading its columns with QFETCH.
class TestFrm5Tone : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void placement_follows_the_main_window();
    void load_fills_the_lists_paints_the_defaults_and_changes_no_byte();
    void password_box_holds_the_preset_password();
    void painting_through_the_controls_keeps_every_byte_data();
    void painting_through_the_controls_keeps_every_byte();

    void period_cell_opens_the_periods_and_a_choice_is_stored_at_once();
    void chosen_cell_shows_the_choice_at_once_and_after_the_leave();
    void digit_choice_and_typing_into_the_open_list();
    void name_and_title_clicks_open_no_editor();
    void option_controls_store_at_once();

    void short_frame_gets_the_message_once_and_the_cell_moves_on();
    void frame_left_shows_what_the_image_holds_data();
    void frame_left_shows_what_the_image_holds();
    void small_letters_are_stored_and_painted_as_capitals();
    void sixth_digit_is_not_stored_and_seventh_not_typed();
    void leaving_a_code_whose_frame_1_is_empty_shows_the_code_the_image_holds_data();
    void leaving_a_code_whose_frame_1_is_empty_shows_the_code_the_image_holds();
    void frame_behind_an_empty_frame_1_only_clicked_through_keeps_its_digits_data();
    void frame_behind_an_empty_frame_1_only_clicked_through_keeps_its_digits();
    void double_click_on_a_code_shows_what_the_image_holds();
    void frame_only_clicked_through_lets_the_cell_move_on_and_stores_nothing_data();
    void frame_only_clicked_through_lets_the_cell_move_on_and_stores_nothing();
    void standard_cell_selects_the_stored_standard_or_none();
    void standard_chosen_before_a_page_switch_shows_in_its_cell();
    void page_switch_hides_the_encode_editors_and_keeps_the_standards_list();

    void default_restores_the_settings_and_drops_open_editors();
    void editors_left_open_over_codes_a_file_replaced_keep_the_new_frames();
    void open_and_save_show_their_dialogs_and_a_replaced_area_at_once();
    void close_unloads_and_a_new_load_paints_from_the_image();
    void closing_with_the_digit_editor_open_paints_nothing();

private:
    // Row 0 of each grid holds the column captions and column 0 the row names or numbers, so data
    // cells start at (1, 1).
    QString stdCell(int row, int col) const { return window_->MSF_Chann->textMatrix(row, col); }
    QString encCell(int row, int col) const { return window_->MSF_Encode->textMatrix(row, col); }
    // Encode row r's frames and standard as the grid shows them, and as a
    // painting of the image would.
    QStringList encRow(int r) const { return {encCell(r, 1), encCell(r, 2), encCell(r, 3), encCell(r, 4)}; }
    // Static because it needs no window: it paints the current Edata through FiveTone_Paint and
    // returns code r's three frames and standard as a fresh load would show them.
    static QStringList paintedEncRow(int r);
    // True only when the editor is visible, shares the grid's parent, sits at the grid's origin
    // plus the current cell's offset, and has the cell's width; height is checked separately where
    // it matters.
    bool overCell(const KitGrid* grid, const QWidget* editor) const;
    // Tab indexes start at 1: index 1 is the standards page and kEncodeTab the encode page.
    void encodePage() { KitDriver::ClickTab(window_->TabStrip1, kEncodeTab); }
    void openEnc(int row, int col) { KitDriver::ClickCell(window_->MSF_Encode, row, col); }
    void typeDigits(const QString& text) { KitDriver::TypeText(window_->Text_Encode, text); }
    // The digit editor loses the focus: the window paints itself.
    void repaint();
    // The user goes from the digit editor to the first encode list: a click
    // on it, its drop-down closed again with Escape.
    void leaveForTheList();
    // Unloads and loads the window again, so the new window paints from whatever Edata and
    // LangChinese hold at that moment.
    frm_5tone* reload();

    // Created in init before any window loads, so message boxes shown during loading are captured
    // too.
    MessageRecorder* recorder_ = nullptr;
    TestFrame* frame_ = nullptr;
    frm_5tone* window_ = nullptr;
};

void TestFrm5Tone::init()
{
    // The recorder must exist before the windows load, because a message box shown during a load
    // would otherwise go unrecorded.
    recorder_ = new MessageRecorder;
    // Language and image are set before the windows load, because a load reads its captions from
    // LangChinese and paints its grids from Edata.
    LangChinese = 0;
    // Bytes the defaults do not write keep the erased value, so every test starts from the same
    // whole image.
    Edata.fill(kErased);
    FiveTone_Defaults();
    // The main frame is loaded and made active first; the five-tone window takes its size and
    // position from this frame when it loads.
    frame_ = Windows::Load<TestFrame>();
    QVERIFY(KitDriver::ShowActive(frame_));
    window_ = Windows::Load<frm_5tone>();
    QVERIFY(window_ != nullptr);
}

void TestFrm5Tone::cleanup()
{
    Windows::UnloadAll();
    // Runs the pending deleteLater calls now, so the unloaded widgets are gone before the next
    // test builds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = nullptr;
    frame_ = nullptr;
    // Any message the test did not take fails it here, so a stray message box cannot pass
    // unnoticed.
    QVERIFY(recorder_->verifyAllTaken());
    delete recorder_;
    recorder_ = nullptr;
}

bool TestFrm5Tone::overCell(const KitGrid* grid, const QWidget* editor) const
{
    // Example: a grid at x 10 whose current cell starts 120 pixels in must have the editor at x
    // 130 with the cell's width.
    return editor->isVisible() && editor->parentWidget() == grid->parentWidget()
           && editor->x() == grid->x() + grid->cellLeft() && editor->y() == grid->y() + grid->cellTop()
           && editor->width() == grid->cellWidth();
}

void TestFrm5Tone::repaint()
{
    // The window must be active for the focus moves below to reach it.
    Windows::BringForward(window_);
    if (window_->TabStrip1->selectedIndex() != kEncodeTab)
        encodePage();
    // Opening a code cell gives the digit editor the focus; its loss of focus in leaveForTheList
    // is what makes the window paint itself.
    openEnc(2, 1);
    QVERIFY(window_->Text_Encode->hasFocus());
    leaveForTheList();
}

void TestFrm5Tone::leaveForTheList()
{
    // Clicks the first delay list and closes its drop-down with Escape, moving the focus away from
    // the digit editor.
    KitDriver::PassThrough(window_->Combo_Enc_ys1);
    // isAncestorOf allows the focus to land on a child of the list, such as its inner edit field,
    // rather than on the list itself.
    QVERIFY(window_->Combo_Enc_ys1->isAncestorOf(QApplication::focusWidget()));
}

QStringList TestFrm5Tone::paintedEncRow(int r)
{
    // Paints from the current Edata alone, so any difference from encRow means the grid shows
    // something other than the image.
    const FiveTonePainting p = FiveTone_Paint();
    return {p.encCell(r, 1), p.encCell(r, 2), p.encCell(r, 3), p.encCell(r, 4)};
}

frm_5tone* TestFrm5Tone::reload()
{
    // Unloading first makes Load build a new window instead of returning the one already open.
    Windows::Unload<frm_5tone>();
    window_ = Windows::Load<frm_5tone>();
    return window_;
}

void TestFrm5Tone::captions_data()
{
    // One caption per control in the order the captions slot collects them; the two rows differ
    // only in the language flag.
    QTest::addColumn<int>("chinese");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("English") << 0
                             << QStringList{"5 Tone Encode/Decode ",
                                            "Standard",
                                            "Encode",
                                            "5 TONE Standard Frequency",
                                            "Standard Name",
                                            "5 Tone Encode",
                                            "Delay 1 (MS) ",
                                            "Delay 2 (MS) ",
                                            "Delay 3 (MS) ",
                                            "First Digit Extend Length (MS)",
                                            "5 TONE Decode Call",
                                            "5 TONE Decode Disp",
                                            "5 TONE Decode Standard ",
                                            "Decode Reset Time(ms)",
                                            "1 frame",
                                            "3 frame",
                                            "2 frame",
                                            "Read",
                                            "Write",
                                            "Default",
                                            "Save",
                                            "Open",
                                            "Close",
                                            "PassWord",
                                            "Standard",
                                            " Repeat Tone ",
                                            " Code ",
                                            " Standard "};
    QTest::newRow("Chinese") << 1
                             << QStringList{"5音信令编解码参数编辑",
                                            "标准",
                                            "编解码",
                                            "5 TONE 标准频率",
                                            "标准名称",
                                            "5 TONE 编码",
                                            "发送第1组码前的延迟时间（MS）",
                                            "发送第2组码前的延迟时间（MS）",
                                            "发送第3组码前的延迟时间（MS）",
                                            "各组码第1个音的拓展时长（MS）",
                                            "5 TONE 解码呼叫帧",
                                            "5 TONE 解码显示帧",
                                            "5 TONE 解码使用标准",
                                            "解码复位时间（MS）",
                                            "第 1 帧",
                                            "第 3 帧",
                                            "第 2 帧",
                                            "读 取",
                                            "写  入",
                                            "默 认",
                                            "保  存",
                                            "打  开",
                                            "关  闭",
                                            "读写密码",
                                            " 5 TONE 标准",
                                            "重 复 码 ",
                                            " 信息码 ",
                                            "使用标准"};
}

void TestFrm5Tone::captions()
{
    // LangChinese is set only around the reload and reset at once, so later loads in the same test
    // come up in English; captions are fixed at load time.
    QFETCH(int, chinese);
    QFETCH(QStringList, captions);
    LangChinese = chinese;
    reload();
    LangChinese = 0;
    const frm_5tone* w = window_;
    // The order here must match the order of the caption lists in captions_data.
    const QStringList shown{w->windowTitle(),
                            w->TabStrip1->tabCaption(1),
                            w->TabStrip1->tabCaption(2),
                            w->Frame_std->title(),
                            w->Label_std_name->text(),
                            w->Frame_Encode->title(),
                            w->Label_enc_ys1->text(),
                            w->Label_enc_ys2->text(),
                            w->Label_enc_ys3->text(),
                            w->Label_enc_ys4->text(),
                            w->Label_Decode_HJ->text(),
                            w->Label_Decode_Disp->text(),
                            w->Label_Decode_Std->text(),
                            w->Label_Reset_Time->text(),
                            w->Check_Decode_HJ[0]->caption(),
                            w->Check_Decode_HJ[2]->caption(),
                            w->Check_Decode_Disp[1]->caption(),
                            w->Command_read->caption(),
                            w->Command_Write->caption(),
                            w->Command_def->caption(),
                            w->Command_save->caption(),
                            w->Command_open->caption(),
                            w->Command_close->caption(),
                            w->Label_PassWord->text(),
                            w->MSF_Chann->textMatrix(0, 0),
                            w->MSF_Chann->textMatrix(0, 3),
                            w->MSF_Encode->textMatrix(0, 0),
                            w->MSF_Encode->textMatrix(0, 4)};
    QCOMPARE(shown, captions);
    // The strip holds exactly the standards page and the encode page.
    QCOMPARE(w->TabStrip1->tabCount(), 2);
    QCOMPARE(w->MSF_Chann->cols(), 4);
    QCOMPARE(w->MSF_Encode->cols(), 5);
    QCOMPARE(w->MSF_Chann->colAlignment(2), Qt::AlignHCenter);
    // The buddy links let each label's access key move the focus to its control.
    QCOMPARE(w->Label_PassWord->buddy(), w->Text_PassWord);
    QCOMPARE(w->Label_enc_ys4->buddy(), w->Combo_Enc_ys4);
    QCOMPARE(w->Label_Reset_Time->buddy(), w->Combo_Dec_Res_Time);
}

void TestFrm5Tone::placement_follows_the_main_window()
{
    // Expected size: the frame's width over 1.3 and height over 1.25; for a frame 13000 twips wide
    // the window is 10000 twips wide. Position centres that size in the frame's scale area.
    const double width = frame_->Width() / 1.3;
    const double height = frame_->Height() / 1.25;
    // Passing the value through pixels and back reproduces the rounding the window gets from
    // storing its geometry in whole pixels.
    QCOMPARE(window_->Width(), PixelsToTwips(TwipsToPixels(width)));
    QCOMPARE(window_->Height(), PixelsToTwips(TwipsToPixels(height)));
    QCOMPARE(window_->Left(), PixelsToTwips(TwipsToPixels((frame_->ScaleWidth() - width) / 2)));
    QCOMPARE(window_->Top(), PixelsToTwips(TwipsToPixels((frame_->ScaleHeight() - height) / 2)));
    QCOMPARE(frame_->activeChild(), window_);

    const KitTabStrip* strip = window_->TabStrip1;
    // The strip width is the window's scale width over 1.03, after the same rounding to pixels.
    QCOMPARE(strip->width(), TwipsToPixels(window_->ScaleWidth() / 1.03));
    const QRect std = window_->Frame_std->geometry();
    const QRect enc = window_->Frame_Encode->geometry();
    // Both page frames start at the strip's client origin, 200 twips lower, and are 6100 twips
    // tall.
    QCOMPARE(std.x(), TwipsToPixels(strip->ClientLeft()));
    QCOMPARE(std.y(), TwipsToPixels(strip->ClientTop() + 200));
    QCOMPARE(std.width(), TwipsToPixels(strip->ClientWidth()));
    QCOMPARE(std.height(), TwipsToPixels(6100));
    QCOMPARE(enc.topLeft(), std.topLeft());
    // The encode frame is 2000 twips narrower than the standards frame, and each grid takes a
    // fixed fraction of its frame's width.
    QCOMPARE(enc.width(), TwipsToPixels(strip->ClientWidth() - 2000));
    QCOMPARE(enc.height(), std.height());
    QCOMPARE(window_->MSF_Chann->width(), TwipsToPixels(strip->ClientWidth() / 1.8));
    QCOMPARE(window_->MSF_Encode->width(), TwipsToPixels((strip->ClientWidth() - 2000) / 1.76));
    // The pages lie inside the strip, the buttons below it.
    QVERIFY(strip->geometry().contains(std));
    // mapTo gives the button's top in window coordinates, which must lie below the strip's bottom
    // edge.
    QVERIFY(window_->Command_close->mapTo(window_, QPoint()).y() > strip->geometry().bottom());
    QVERIFY(window_->Command_close->isVisible());

    // The standards page is shown; every editor and the bar are hidden.
    QCOMPARE(strip->selectedIndex(), 1);
    QVERIFY(window_->Frame_std->isVisible());
    QVERIFY(window_->Frame_Encode->isHidden());
    QVERIFY(window_->Combo_edit->isHidden());
    QVERIFY(window_->Text_Encode->isHidden());
    QVERIFY(window_->Combo_Encode->isHidden());
    QVERIFY(window_->ProgressBar1->isHidden());
    QVERIFY(!window_->Reading() && !window_->Writing());
}

void TestFrm5Tone::load_fills_the_lists_paints_the_defaults_and_changes_no_byte()
{
    // The window is unloaded first so the snapshot is taken before the load, which must change no
    // byte of the image.
    Windows::Unload<frm_5tone>();
    const MemoryImage before = Edata;
    window_ = Windows::Load<frm_5tone>();
    QVERIFY(Edata == before);

    // The standard list starts on the first standard, and the sixteen frequency labels show that
    // standard's tones.
    QCOMPARE(window_->Combo_stxh->text(), QStringLiteral("CCIR1"));
    QCOMPARE(window_->Combo_stxh->listCount(), 15);
    const QStringList ccir1{"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0",
                            "1747.0", "1860.0", "2400.0", "930.0",  "2247.0", "991.0",  "2110.0", "1055.0"};
    for (int t = 0; t < 16; ++t) {
        QCOMPARE(window_->Label_freq[t]->text(), ccir1.at(t));
        // The code labels read the tone numbers 0 to 15 as single capital hex digits, 0 to F.
        QCOMPARE(window_->Label_code[t]->text(), QString::number(t, 16).toUpper());
    }
    QCOMPARE(window_->Combo_Enc_ys1->listCount(), 101);
    QCOMPARE(window_->Combo_Enc_ys4->list(100), QStringLiteral("1000"));
    // The reset list runs from "100" at item 0 to "8000" at item 79.
    QCOMPARE(window_->Combo_Dec_Res_Time->listCount(), 80);
    QCOMPARE(window_->Combo_Dec_Res_Time->list(0), QStringLiteral("100"));
    QCOMPARE(window_->Combo_Dec_Res_Time->list(79), QStringLiteral("8000"));
    QCOMPARE(window_->Combo_Encode->listCount(), 15);
    // The encode standard list selects nothing until a code's standard cell is opened.
    QCOMPARE(window_->Combo_Encode->listIndex(), -1);
    QCOMPARE(window_->Combo_Decode_Std->list(14), QStringLiteral("MODAT"));

    // The grids: names and numbers, then the defaults.
    QCOMPARE(window_->MSF_Chann->rows(), 16);
    QCOMPARE(stdCell(1, 0), QStringLiteral("CCIR1"));
    QCOMPARE(stdCell(15, 0), QStringLiteral("MODAT"));
    QCOMPARE(encCell(1, 0), QStringLiteral("1"));
    QCOMPARE(encCell(15, 0), QStringLiteral("15"));
    QCOMPARE(stdCell(1, 1), QStringLiteral("100"));
    QCOMPARE(stdCell(11, 1), QStringLiteral("30"));
    QCOMPARE(stdCell(7, 2), QStringLiteral("A"));
    QCOMPARE(stdCell(7, 3), QStringLiteral("E"));
    QCOMPARE(encCell(1, 2), QStringLiteral("34567"));
    QCOMPARE(encCell(1, 4), QStringLiteral("CCIR1"));
    // An empty frame paints as five spaces, an empty standard as an empty string.
    QCOMPARE(encCell(8, 3), QStringLiteral("     "));
    QCOMPARE(encCell(8, 4), QString());
    QCOMPARE(encCell(15, 3), QStringLiteral("67890"));
    // The options.
    QCOMPARE(window_->Combo_Enc_ys1->text(), QStringLiteral("200"));
    QCOMPARE(window_->Combo_Enc_ys4->text(), QStringLiteral("0"));
    QCOMPARE(window_->Combo_Decode_Std->text(), QStringLiteral("CCIR1"));
    QCOMPARE(window_->Combo_Dec_Res_Time->text(), QStringLiteral("6000"));
    QCOMPARE(window_->Check_Decode_HJ[0]->value(), 1);
    QCOMPARE(window_->Check_Decode_HJ[1]->value(), 0);
    QCOMPARE(window_->Check_Decode_Disp[0]->value(), 0);
    QCOMPARE(window_->Check_Decode_Disp[2]->value(), 1);
}

void TestFrm5Tone::password_box_holds_the_preset_password()
{
    reload();
    // The box holds the preset password, while its display masks every character with an asterisk.
    QCOMPARE(window_->Text_PassWord->text(), QStringLiteral("583920"));
    QCOMPARE(window_->Text_PassWord->displayText(), QStringLiteral("******"));
}

void TestFrm5Tone::painting_through_the_controls_keeps_every_byte_data()
{
    // optionRow gives all 16 bytes of row 607 in hex; calls and displays are the expected values
    // of the three checks in each group; erasedSettings erases rows 576 to 607 first.
    QTest::addColumn<QString>("optionRow");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QList<int>>("displays");
    QTest::addColumn<bool>("erasedSettings");
    // Each painting follows one that had every list's item selected.
    QTest::newRow("the defaults") << "14 14 14 00 FF FF FF FF 00 01 06 3B FF FF FF FF" << QList<int>{1, 0, 0}
                                  << QList<int>{0, 1, 1} << false;
    // Byte 9 is FD here: bit 0 set, bit 1 clear, bit 2 set gives calls {1, 0, 1}, and the higher
    // bits stay in the byte.
    QTest::newRow("mask bits above 2 are kept")
        << "14 14 14 00 FF FF FF FF 00 FD 06 3B FF FF FF FF" << QList<int>{1, 0, 1} << QList<int>{0, 1, 1} << false;
    // An unprogrammed radio: the lists show no item and store nothing.
    QTest::newRow("settings all 0xFF") << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF" << QList<int>{1, 1, 1}
                                       << QList<int>{1, 1, 1} << true;
    // Each byte sits one past or one inside its list: 0x65 is 101 against a 101-item delay list
    // and shows no item, 0x64 is 100 and shows item 100, 0x0F is 15 against 15 standards, 0x50 is
    // 80 against 80 reset times.
    QTest::newRow("option bytes just outside their lists")
        << "65 64 00 63 FF FF FF FF 0F 00 00 50 FF FF FF FF" << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << false;
}

void TestFrm5Tone::painting_through_the_controls_keeps_every_byte()
{
    QFETCH(QString, optionRow);
    QFETCH(QList<int>, calls);
    QFETCH(QList<int>, displays);
    QFETCH(bool, erasedSettings);
    if (erasedSettings)
        Edata.fillRows(576, 607, kErased);
    const Bytes opt = HexBytes(optionRow);
    // Each of the 16 parsed bytes goes into the matching column of option row 607.
    for (int c = 0; c < 16; ++c)
        Edata(607, c) = static_cast<std::int16_t>(opt.at(c));
    // The snapshot is taken after the row is written, so the painting that follows may change no
    // byte, not even an index out of its list.
    const MemoryImage before = Edata;
    repaint();
    QVERIFY(Edata == before);

    const auto shown = [](const std::array<KitCheck*, 3>& checks) {
        return QList<int>{checks[0]->value(), checks[1]->value(), checks[2]->value()};
    };
    QCOMPARE(shown(window_->Check_Decode_HJ), calls);
    QCOMPARE(shown(window_->Check_Decode_Disp), displays);
    const std::array<KitList*, 6> lists{window_->Combo_Enc_ys1, window_->Combo_Enc_ys2,    window_->Combo_enc_ys3,
                                        window_->Combo_Enc_ys4, window_->Combo_Decode_Std, window_->Combo_Dec_Res_Time};
    const std::array<int, 6> bytes{0, 1, 2, 3, 8, 11};
    const std::array<int, 6> counts{101, 101, 101, 101, 15, 80};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(lists[i]->listIndex(), opt.at(bytes[i]) < counts[i] ? opt.at(bytes[i]) : -1);
    if (erasedSettings) {
        QCOMPARE(stdCell(1, 1), QStringLiteral("2570"));
        QCOMPARE(encCell(1, 1), QStringLiteral("     "));
        QCOMPARE(encCell(15, 4), QString());
    }

    // A list that shows no item stores as usual once an item is chosen.
    KitDriver::ChooseItem(window_->Combo_Enc_ys2, 7);
    QCOMPARE(static_cast<int>(Edata(607, 1)), 7);
}

void TestFrm5Tone::period_cell_opens_the_periods_and_a_choice_is_stored_at_once()
{
    const MemoryImage before = Edata;
    // A click on a period cell also selects that row's standard in Combo_stxh and shows its
    // frequencies.
    KitDriver::ClickCell(window_->MSF_Chann, 4, 1);  // "ZVEI1"
    QCOMPARE(window_->Combo_stxh->text(), QStringLiteral("ZVEI1"));
    QCOMPARE(window_->Label_freq[0]->text(), QStringLiteral("2400.0"));
    QCOMPARE(window_->Label_freq[15]->text(), QStringLiteral("680.0"));
    QVERIFY(overCell(window_->MSF_Chann, window_->Combo_edit));
    QVERIFY(window_->Combo_edit->hasFocus());
    // The editor lists the periods but selects none: its text is the cell's value and its index
    // stays -1, so opening it stores nothing.
    QCOMPARE(window_->Combo_edit->items(), FiveTonePeriodItems());
    QCOMPARE(window_->Combo_edit->text(), QStringLiteral("70"));
    QCOMPARE(window_->Combo_edit->listIndex(), -1);
    QVERIFY(Edata == before);

    // Standards row r lives in image row 575 + r, so row 4's period is byte 0 of row 579; the
    // chosen item index is stored there at once.
    KitDriver::ChooseItem(window_->Combo_edit, 18);  // "200"
    QCOMPARE(static_cast<int>(Edata(579, 0)), 18);
    // Clicking a digit cell of the next row moves the same list editor there, now holding 16
    // items, and leaves the chosen period in the cell left behind.
    KitDriver::ClickCell(window_->MSF_Chann, 5, 2);
    QCOMPARE(stdCell(4, 1), QStringLiteral("200"));
    QVERIFY(overCell(window_->MSF_Chann, window_->Combo_edit));
    QCOMPARE(window_->Combo_edit->listCount(), 16);
    QCOMPARE(window_->Combo_stxh->text(), QStringLiteral("ZVEI2"));
    // Putting the one changed byte back and comparing the whole image proves that byte was the
    // only one written.
    Edata(579, 0) = before(579, 0);
    QVERIFY(Edata == before);
}

void TestFrm5Tone::chosen_cell_shows_the_choice_at_once_and_after_the_leave()
{
    KitDriver::ClickCell(window_->MSF_Chann, 4, 1);
    KitDriver::ChooseItem(window_->Combo_edit, 18);
    QCOMPARE(stdCell(4, 1), QStringLiteral("200"));
    KitDriver::ClickCell(window_->MSF_Chann, 1, 1);
    // The cell keeps the choice after the editor leaves it, not only while the editor is open.
    QCOMPARE(stdCell(4, 1), QStringLiteral("200"));
    // Opened again over its cell, the list shows the choice and stores nothing.
    KitDriver::ClickCell(window_->MSF_Chann, 4, 1);
    QCOMPARE(window_->Combo_edit->text(), QStringLiteral("200"));
    // Reopened, the list shows the cell's text with no selected index, so leaving it again cannot
    // rewrite the byte.
    QCOMPARE(window_->Combo_edit->listIndex(), -1);
    KitDriver::ClickCell(window_->MSF_Chann, 1, 1);
    QCOMPARE(static_cast<int>(Edata(579, 0)), 18);
}

void TestFrm5Tone::digit_choice_and_typing_into_the_open_list()
{
    const MemoryImage before = Edata;
    // Column 3 of standards row 2 is byte 2 of image row 577; column 2 is byte 1.
    KitDriver::ClickCell(window_->MSF_Chann, 2, 3);
    QCOMPARE(window_->Combo_edit->text(), QStringLiteral("E"));
    // The open list takes only choices: typed characters leave its text and the image unchanged.
    KitDriver::TypeText(window_->Combo_edit, QStringLiteral("5F"));
    QCOMPARE(window_->Combo_edit->text(), QStringLiteral("E"));
    QVERIFY(Edata == before);
    KitDriver::ChooseItem(window_->Combo_edit, 15);  // "F"
    QCOMPARE(static_cast<int>(Edata(577, 2)), 15);
    // Byte 1 of the same row stays at its value, so a choice writes only its own column's byte.
    QCOMPARE(static_cast<int>(Edata(577, 1)), 10);
}

void TestFrm5Tone::name_and_title_clicks_open_no_editor()
{
    KitDriver::ClickCell(window_->MSF_Chann, 4, 1);
    // A click on a name cell closes the open editor without storing and only switches the standard
    // list and frequency labels.
    KitDriver::ClickCell(window_->MSF_Chann, 12, 0);  // "EURO"
    QVERIFY(window_->Combo_edit->isHidden());
    QCOMPARE(stdCell(4, 1), QStringLiteral("70"));
    QCOMPARE(window_->Combo_stxh->text(), QStringLiteral("EURO"));
    QStringList euro;
    for (QLabel* label : window_->Label_freq)
        euro << label->text();
    QCOMPARE(euro, QStringList({"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7",
                                "470.8", "0.0", "0.0", "0.0", "0.0", "1062.9", "0.0"}));

    // A header click opens no editor, keeps the chosen standard and leaves the grid's current row
    // where it was.
    KitDriver::ClickHeader(window_->MSF_Chann, 2);
    QVERIFY(window_->Combo_edit->isHidden());
    QCOMPARE(window_->Combo_stxh->text(), QStringLiteral("EURO"));
    QCOMPARE(window_->MSF_Chann->row(), 12);
}

void TestFrm5Tone::option_controls_store_at_once()
{
    encodePage();
    // Setting byte 9 directly shows that a tick takes the image's current mask, not the check's
    // own state: ticking call check 1 turns 5 into 5 | 2 = 7.
    Edata(607, 9) = 5;  // as a file opened meanwhile would leave it
    Tick(window_->Check_Decode_HJ[1]);
    QCOMPARE(static_cast<int>(Edata(607, 9)), 7);
    Tick(window_->Check_Decode_Disp[0]);
    // The default display mask 06 gains bit 0 and becomes 07.
    QCOMPARE(static_cast<int>(Edata(607, 10)), 7);
    // With byte 10 then set to 6, ticking check 0 again clears a bit that is already clear, so 6
    // stays 6.
    Edata(607, 10) = 6;
    Tick(window_->Check_Decode_Disp[0]);
    QCOMPARE(window_->Check_Decode_Disp[0]->value(), 0);
    QCOMPARE(static_cast<int>(Edata(607, 10)), 6);

    KitDriver::ChooseItem(window_->Combo_enc_ys3, 100);
    KitDriver::ChooseItem(window_->Combo_Enc_ys4, 3);
    KitDriver::ChooseItem(window_->Combo_Decode_Std, 14);
    KitDriver::ChooseItem(window_->Combo_Dec_Res_Time, 79);
    // Delay items 100 and 3 are stored as the bytes 0x64 and 03 in bytes 2 and 3; bytes 0 and 1
    // keep the default 0x14.
    QCOMPARE(RowBytes(Edata, 607, 0, 4), HexBytes("14 14 64 03"));
    QCOMPARE(static_cast<int>(Edata(607, 8)), 14);
    QCOMPARE(static_cast<int>(Edata(607, 11)), 79);
    // Typing into a standard list changes neither its text nor the stored index.
    KitDriver::TypeText(window_->Combo_Decode_Std, QStringLiteral("C"));
    QCOMPARE(window_->Combo_Decode_Std->text(), QStringLiteral("MODAT"));
    QCOMPARE(static_cast<int>(Edata(607, 8)), 14);
}

void TestFrm5Tone::short_frame_gets_the_message_once_and_the_cell_moves_on()
{
    encodePage();
    // Code 3 is image row 594; opening its first frame puts the digit editor over the cell with
    // the grid's cell height.
    openEnc(3, 1);
    QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
    QCOMPARE(window_->Text_Encode->height(), window_->MSF_Encode->cellHeight());
    QVERIFY(window_->Text_Encode->hasFocus());
    // Each typed digit is stored at once, so two digits leave the rest of the frame, and of the
    // row, at 0xFF.
    typeDigits(QStringLiteral("12"));
    QCOMPARE(RowBytes(Edata, 594), HexBytes("01 02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));

    // Another click: the message, once, and the click lands (it used to keep
    // the cell and show the message at every click after it).
    openEnc(5, 2);
    // takeAll empties the recorder, so the later count of 0 shows that no second message came.
    const QList<ShownMessage> shown = recorder_->takeAll();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kDigitCount);
    // The title is compared as shown, closing quote character included.
    QCOMPARE(shown.first().title, QStringLiteral("Operate Prompt\""));
    QCOMPARE(shown.first().message.icon, MessageIcon::Exclamation);
    QCOMPARE(window_->MSF_Encode->row(), 5);
    QCOMPARE(window_->MSF_Encode->col(), 2);
    QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
    // The short frame stays as typed, and its cell shows what the image holds.
    QCOMPARE(RowBytes(Edata, 594, 0, 6), HexBytes("01 02 FF FF FF FF"));
    QCOMPARE(encCell(3, 1), QStringLiteral("12   "));
    // Leaving the next cell, which holds no typed text, shows no message.
    openEnc(6, 1);
    QCOMPARE(recorder_->count(), 0);
}

void TestFrm5Tone::frame_left_shows_what_the_image_holds_data()
{
    // arrived is the text typed or pasted; shown is the cell after the leave; stored is the first
    // five bytes of row 594 as hex; told marks whether the five-digit message appears.
    QTest::addColumn<QString>("arrived");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("told");  // the five-digit message
    QTest::newRow("small letters typed") << "abcde" << false << "ABCDE" << QByteArray("0A 0B 0C 0D 0E") << false;
    QTest::newRow("five digits pasted") << "98765" << true << "98765" << QByteArray("09 08 07 06 05") << false;
    // Five characters but four digits: the hole is told.
    QTest::newRow("a letter that is no digit, pasted")
        << "12G45" << true << "12 45" << QByteArray("01 02 FF 04 05") << true;
    // Three digits with two holes were taken as a frame without a word.
    QTest::newRow("digits with blanks between, pasted, are told")
        << "1 2 3" << true << "1 2 3" << QByteArray("01 FF 02 FF 03") << true;
}

void TestFrm5Tone::frame_left_shows_what_the_image_holds()
{
    QFETCH(QString, arrived);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(bool, told);
    encodePage();
    openEnc(3, 1);
    // Ctrl+A selects the editor's text first, so what arrives replaces it instead of being
    // appended.
    KitDriver::PressKey(window_->Text_Encode, Qt::Key_A, Qt::ControlModifier);
    if (pasted)
        KitDriver::PasteFromMenu(window_->Text_Encode, arrived);
    else
        typeDigits(arrived);
    // The bytes are compared before the leave: typing and pasting store at once.
    QCOMPARE(RowBytes(Edata, 594, 0, 5), HexBytes(stored.constData()));
    openEnc(6, 1);
    // takeTexts both checks and empties the recorder, so cleanup finds nothing left.
    QCOMPARE(recorder_->takeTexts(), told ? QStringList{kDigitCount} : QStringList{});
    QCOMPARE(window_->MSF_Encode->row(), 6);
    // A byte of 0xFF paints as a blank, so "12G45" pasted shows "12 45".
    QCOMPARE(encCell(3, 1), shown);
}

void TestFrm5Tone::small_letters_are_stored_and_painted_as_capitals()
{
    encodePage();
    openEnc(3, 1);
    typeDigits(QStringLiteral("abcde"));
    // Small letters a to e become the digit bytes 0A to 0E.
    QCOMPARE(RowBytes(Edata, 594, 0, 5), HexBytes("0A 0B 0C 0D 0E"));
    leaveForTheList();
    // After the focus leaves, the cell shows the capitals the image holds rather than the typed
    // small letters.
    QCOMPARE(encCell(3, 1), QStringLiteral("ABCDE"));
}

void TestFrm5Tone::sixth_digit_is_not_stored_and_seventh_not_typed()
{
    encodePage();
    openEnc(1, 1);
    // Code 1 is image row 592, and its first frame opens showing the image's "12345".
    QCOMPARE(window_->Text_Encode->text(), QStringLiteral("12345"));
    typeDigits(QStringLiteral("67"));
    // The editor accepts a sixth character but no seventh.
    QCOMPARE(window_->Text_Encode->text(), QStringLiteral("123456"));
    // The sixth digit is not stored: byte 5, the first digit of frame 2, keeps its 03.
    QCOMPARE(RowBytes(Edata, 592, 0, 6), HexBytes("01 02 03 04 05 03"));
    openEnc(2, 1);
    QCOMPARE(recorder_->takeTexts(), QStringList{kDigitCount});
    QCOMPARE(window_->MSF_Encode->row(), 2);
    // After the message the cell shows the five digits the image holds, not the six typed.
    QCOMPARE(encCell(1, 1), QStringLiteral("12345"));
}

void TestFrm5Tone::leaving_a_code_whose_frame_1_is_empty_shows_the_code_the_image_holds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    // Frame 1's digits deleted: only they go; frames 2 and 3 and the
    // standard stay in the image and in the row.
    QTest::newRow("frame 1 emptied") << 4 << QByteArray("01 01 01 01 01 02 02 02 02 02 03 03 03 03 03 02") << 1 << 5
                                     << "" << QByteArray("FF FF FF FF FF 02 02 02 02 02 03 03 03 03 03 02")
                                     << QStringList{"     ", "22222", "33333", "PCCIR"};
    // Typed behind an empty frame 1, the frame is erased again by its leave.
    QTest::newRow("frame 2 typed behind an empty frame 1")
        << 6 << QByteArray("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF") << 2 << 0 << "12345"
        << QByteArray("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF") << QStringList{"     ", "     ", "     ", ""};
    QTest::newRow("an empty frame 1 only clicked through")
        << 8 << QByteArray("FF FF FF FF FF 04 04 04 04 04 FF FF FF FF FF 05") << 1 << 0 << ""
        << QByteArray("FF FF FF FF FF 04 04 04 04 04 FF FF FF FF FF 05") << QStringList{"     ", "44444", "     ", "ZVEI3"};
}

// The row never shows a code erased that the image still holds, and goes out
// with Write: it shows the code as the image holds it at once, not at the
// next painting.
void TestFrm5Tone::leaving_a_code_whose_frame_1_is_empty_shows_the_code_the_image_holds()
{
    QFETCH(int, code);
    QFETCH(QByteArray, record);
    QFETCH(int, frame);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    // Encode code n is image row 591 + n, so code 4 uses row 595.
    const int row = 591 + code;
    SetRow(Edata, row, record.constData());
    // Reloading makes the window paint from the record just written.
    reload();
    encodePage();
    openEnc(code, frame);
    QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
    for (int i = 0; i < backspaces; ++i)
        KitDriver::PressKey(window_->Text_Encode, Qt::Key_Backspace);
    typeDigits(typed);
    // Clicking column 0 of the next code is the leave under test.
    openEnc(code + 1, 0);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(RowHex(Edata, row), stored);
    QCOMPARE(encRow(code), shown);
    // The row must equal a fresh painting of the image at once, not only after the next repaint.
    QCOMPARE(encRow(code), paintedEncRow(code));

    // The code's other cells open at once, as after any painting, and
    // opening stores nothing.
    const MemoryImage left = Edata;
    // Opening the standard cell shows the standard the row now shows, and opening frame 2 shows
    // its digits.
    openEnc(code, 4);
    QVERIFY(overCell(window_->MSF_Encode, window_->Combo_Encode));
    QCOMPARE(window_->Combo_Encode->text(), shown.at(3));
    openEnc(code, 2);
    QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
    QCOMPARE(window_->Text_Encode->text(), shown.at(1));
    // Opening the two editors writes no byte.
    QVERIFY(Edata == left);
}

void TestFrm5Tone::frame_behind_an_empty_frame_1_only_clicked_through_keeps_its_digits_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("backspaces");  // typed into frame 1 first
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("frame 1 erased by Backspace")
        << QByteArray("01 01 01 01 01 02 02 02 02 02 03 03 03 03 03 02") << 5
        << QByteArray("FF FF FF FF FF 02 02 02 02 02 03 03 03 03 03 02");
    QTest::newRow("frame 1 empty from the radio or a file")
        << QByteArray("FF FF FF FF FF 02 02 02 02 02 03 03 03 03 03 02") << 0
        << QByteArray("FF FF FF FF FF 02 02 02 02 02 03 03 03 03 03 02");
    QTest::newRow("frame 1 of bytes above 15")
        << QByteArray("10 20 30 40 50 02 02 02 02 02 03 03 03 03 03 02") << 0
        << QByteArray("10 20 30 40 50 02 02 02 02 02 03 03 03 03 03 02");
}

// Frame 2 of a code whose frame 1 holds no digit, only clicked through: no
// byte of it changes and no message shows (the row clear on the leave used
// to write five 0xFF bytes through the digit editor without a word).
void TestFrm5Tone::frame_behind_an_empty_frame_1_only_clicked_through_keeps_its_digits()
{
    QFETCH(QByteArray, record);
    QFETCH(int, backspaces);
    QFETCH(QByteArray, stored);
    // Code 1 lives in image row 592; each data row writes a complete 16-byte record there before
    // the reload.
    SetRow(Edata, 592, record.constData());
    reload();
    encodePage();
    // With backspaces, frame 1 is first emptied through its editor, so its bytes go to 0xFF before
    // frame 2 is visited.
    if (backspaces > 0) {
        openEnc(1, 1);
        for (int i = 0; i < backspaces; ++i)
            KitDriver::PressKey(window_->Text_Encode, Qt::Key_Backspace);
    }
    // Frame 2 is opened and left by a click on another code without a key being pressed.
    openEnc(1, 2);
    QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
    openEnc(4, 0);
    QCOMPARE(recorder_->count(), 0);
    // The whole record, standard byte included, must match the expected hex exactly.
    QCOMPARE(RowHex(Edata, 592), stored);
    QCOMPARE(encRow(1), paintedEncRow(1));
}

void TestFrm5Tone::double_click_on_a_code_shows_what_the_image_holds()
{
    // Code 7 is image row 598: one full frame, two empty frames and standard byte 03.
    SetRow(Edata, 598, "07 07 07 07 07 FF FF FF FF FF FF FF FF FF FF 03");
    reload();
    encodePage();
    // The shared check double-clicks the row-number cell of code 7 and takes the recorder along
    // for its own message checks.
    CheckDoubleClickOnRowNumberChangesNothing(window_->MSF_Encode, 7, *recorder_);
    // The row still shows what the image holds: the frame, two blank frames and "ZVEI1".
    QCOMPARE(encRow(7), (QStringList{"77777", "     ", "     ", "ZVEI1"}));
    QCOMPARE(encCell(7, 0), QStringLiteral("7"));
}

void TestFrm5Tone::frame_only_clicked_through_lets_the_cell_move_on_and_stores_nothing_data()
{
    QTest::addColumn<QByteArray>("code3");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("byKey");
    // Frames of other than five digits, as a radio or a file may hold them.
    QTest::newRow("three digits") << QByteArray("01 02 03 FF FF") << "123  " << false;
    QTest::newRow("a blank first") << QByteArray("FF 01 02 03 04") << " 1234" << false;
    QTest::newRow("a digit byte above 15") << QByteArray("01 02 03 04 10") << "1234 " << false;
    QTest::newRow("left with an arrow key") << QByteArray("01 02 03 FF FF") << "123  " << true;
}

void TestFrm5Tone::frame_only_clicked_through_lets_the_cell_move_on_and_stores_nothing()
{
    QFETCH(QByteArray, code3);
    QFETCH(QString, shown);
    QFETCH(bool, byKey);
    // Only the first five bytes of row 594 are written; the rest of code 3 keeps its earlier
    // bytes.
    SetRow(Edata, 594, code3.constData());
    reload();
    encodePage();
    QCOMPARE(encCell(3, 1), shown);
    const MemoryImage before = Edata;
    // The shared check opens cell (3, 1), waits until the editor is over it showing the cell's
    // text, then leaves by the second callback.
    CheckClickThroughStoresNothing(
        window_->MSF_Encode, 3, 1,
        [&] { return overCell(window_->MSF_Encode, window_->Text_Encode) && window_->Text_Encode->text() == shown; },
        [&] {
            if (byKey)
                KitDriver::PressKey(window_->MSF_Encode, Qt::Key_Down);
            else
                openEnc(4, 1);
        });
    // Nothing was typed: no commit and no message.
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(window_->MSF_Encode->row(), 4);
    QCOMPARE(window_->MSF_Encode->col(), 1);
    // A click opens the editor over the cell it moved to; a key opens none.
    QCOMPARE(window_->Text_Encode->isVisible(), !byKey);
    if (!byKey) {
        QVERIFY(overCell(window_->MSF_Encode, window_->Text_Encode));
        // A digit typed into code 4 goes to image row 595 at once, while code 3's row keeps every
        // byte.
        typeDigits(QStringLiteral("9"));
        QCOMPARE(static_cast<int>(Edata(595, 0)), 9);
        QCOMPARE(RowBytes(Edata, 594), RowBytes(before, 594));
    }
}

void TestFrm5Tone::standard_cell_selects_the_stored_standard_or_none()
{
    encodePage();
    // Opening the standard cell of code 1 selects item 0, matching the stored CCIR1.
    openEnc(1, 4);
    QVERIFY(overCell(window_->MSF_Encode, window_->Combo_Encode));
    QVERIFY(window_->Combo_Encode->hasFocus());
    QCOMPARE(window_->Combo_Encode->text(), QStringLiteral("CCIR1"));
    QCOMPARE(window_->Combo_Encode->listIndex(), 0);
    // A typed letter changes neither the list's text nor its selection.
    KitDriver::TypeText(window_->Combo_Encode, QStringLiteral("M"));
    QCOMPARE(window_->Combo_Encode->text(), QStringLiteral("CCIR1"));
    // Item 14 is stored as 0x0E in byte 15, the standard byte of image row 592.
    KitDriver::ChooseItem(window_->Combo_Encode, 14);
    QCOMPARE(static_cast<int>(Edata(592, 15)), 0x0E);

    const MemoryImage before = Edata;
    // Leaving the list for code 2's standard cell shows the choice in code 1's cell, and code 2's
    // empty standard opens with no selection and empty text.
    openEnc(2, 4);
    QCOMPARE(encCell(1, 4), QStringLiteral("MODAT"));
    QVERIFY(overCell(window_->MSF_Encode, window_->Combo_Encode));
    QCOMPARE(window_->Combo_Encode->listIndex(), -1);
    QCOMPARE(window_->Combo_Encode->text(), QString());
    QVERIFY(Edata == before);
    // A choice in that empty standard is stored at once in byte 15 of row 593.
    KitDriver::ChooseItem(window_->Combo_Encode, 4);
    QCOMPARE(static_cast<int>(Edata(593, 15)), 4);
}

void TestFrm5Tone::standard_chosen_before_a_page_switch_shows_in_its_cell()
{
    encodePage();
    openEnc(1, 4);
    KitDriver::ChooseItem(window_->Combo_Encode, 14);
    // Going to the standards page and back hides the list editor, yet code 1's cell keeps the
    // chosen standard.
    KitDriver::ClickTab(window_->TabStrip1, 1);
    KitDriver::ClickTab(window_->TabStrip1, kEncodeTab);
    QVERIFY(window_->Combo_Encode->isHidden());
    QCOMPARE(encCell(1, 4), QStringLiteral("MODAT"));
}

void TestFrm5Tone::page_switch_hides_the_encode_editors_and_keeps_the_standards_list()
{
    // The standards list editor is opened first, so the test shows it is kept while the encode
    // page is in front.
    KitDriver::ClickCell(window_->MSF_Chann, 3, 2);
    encodePage();
    QVERIFY(window_->Frame_Encode->isVisible());
    QVERIFY(window_->Frame_std->isHidden());
    QVERIFY(!window_->Combo_edit->isHidden());
    openEnc(3, 2);
    // The typed digit is stored at once into frame 2 of code 3.
    typeDigits(QStringLiteral("9"));
    // The tab takes the focus first: the digit editor's painting runs, then
    // both encode editors go without their text going into a cell.
    KitDriver::ClickTab(window_->TabStrip1, 1);
    QVERIFY(window_->Text_Encode->isHidden());
    QVERIFY(window_->Frame_std->isVisible());
    QVERIFY(overCell(window_->MSF_Chann, window_->Combo_edit));
    // The cell shows the image's frame, a single 9 and four blanks, and not text carried over from
    // the editor.
    QCOMPARE(encCell(3, 2), QStringLiteral("9    "));
    // A click on the selected tab shows its page again.
    window_->Frame_std->hide();
    KitDriver::ClickTab(window_->TabStrip1, 1);
    QVERIFY(window_->Frame_std->isVisible());
}

void TestFrm5Tone::default_restores_the_settings_and_drops_open_editors()
{
    // Only bytes 0 to 4 of row 580 are written; the defaults restore bytes 0 to 2 and leave the
    // two AA bytes.
    SetRow(Edata, 580, "00 01 02 AA AA");
    SetRow(Edata, 592, "09 09 09 09 09");
    // Byte 0 of row 512 is changed so the comparison shows Default restores it from the defaults.
    Edata(512, 0) = 0;
    Edata(591, 3) = 0x33;  // carries nothing: kept
    // The painting closes any editor, so the image's values are what the grids show before the
    // digit editor is opened.
    repaint();
    openEnc(1, 1);
    typeDigits(QStringLiteral("7"));
    // A transfer's label and progress are faked so the test can check that Default clears them.
    window_->link().setLabel(QStringLiteral("Reading 5 Data Block"));
    window_->link().setProgressValue(55);
    window_->link().setProgressVisible(true);

    window_->Command_def->click();
    QCOMPARE(recorder_->count(), 0);
    // Expected image: the defaults, plus the two AA bytes of row 580 and byte 3 of row 591 that
    // the defaults leave in place.
    MemoryImage expected = DefaultImage();
    expected(580, 3) = expected(580, 4) = 0xAA;
    expected(591, 3) = 0x33;
    // Rows 512 to 607 are compared one at a time, so a failure names the first row that differs.
    for (int r = 512; r <= 607; ++r)
        QCOMPARE(RowBytes(Edata, r), RowBytes(expected, r));
    // Default closes the open digit editor, hides the progress bar, resets it to 0 and clears the
    // transfer label.
    QVERIFY(window_->Text_Encode->isHidden());
    QVERIFY(window_->ProgressBar1->isHidden());
    QCOMPARE(window_->ProgressBar1->value(), 0);
    QCOMPARE(window_->Label_tr_count->text(), QString());
    QCOMPARE(stdCell(5, 1), QStringLiteral("70"));
    QCOMPARE(encCell(1, 1), QStringLiteral("12345"));

    // The dropped editor's text never reaches the grid or the image.
    openEnc(4, 1);
    QCOMPARE(encCell(1, 1), QStringLiteral("12345"));
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(RowBytes(Edata, 592), RowBytes(expected, 592));
}

// (A frame typed and still open goes out as typed with every Write and
// Save: tst_frm_5tone_sends_typed.)
void TestFrm5Tone::editors_left_open_over_codes_a_file_replaced_keep_the_new_frames()
{
    // The codes a ".dat" file or a whole-image read brings while an editor
    // stands open over the empty code 3 (the window is not repainted).
    const char* const fileCode3 = "01 02 03 04 05 06 07 08 09 0A FF FF FF FF FF 03";
    // fileCode3 fills frames 1 and 2 of code 3 and sets standard byte 03.
    encodePage();

    // Committed for the whole-image save or write, the focus having gone to
    // the ".dat" dialog.
    openEnc(3, 1);
    // The open dialog takes the focus from the digit editor over code 3.
    window_->Command_open->click();
    QVERIFY(!window_->Text_Encode->hasFocus());
    SetRow(Edata, 594, fileCode3);
    const MemoryImage before = Edata;
    // The commit succeeds and writes no byte: the editor held no typed text that could overwrite
    // the file's frames.
    QVERIFY(CommitOpenEdits());
    QVERIFY(Edata == before);

    // Replaced while another window is the active one: the window paints at
    // once and drops the editor.
    SetRow(Edata, 594, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    repaint();
    openEnc(3, 1);
    window_->Command_open->click();
    // Wraps a replacement so it runs with the open dialog active and inside a RowsReplacement
    // scope for the image area.
    const auto fileReplaces = [](const std::function<void()>& replace) {
        return [replace] {
            Windows::BringForward(Windows::Find<Form_open_chann>());
            const RowsReplacement replacing({Area::Image});
            replace();
        };
    };
    // The shared check opens cell (3, 1), runs the replacement, then the second callback brings
    // the window back and clicks code 5.
    CheckEditorDroppedByAReplacement(
        window_->MSF_Encode, window_->Text_Encode, 3, 1, fileReplaces([fileCode3] { SetRow(Edata, 594, fileCode3); }),
        [this] {
            Windows::BringForward(window_);
            openEnc(5, 1);
        });
    // The cell shows the file's first frame, so the dropped editor's empty text never reached the
    // grid.
    QCOMPARE(encCell(3, 1), QStringLiteral("12345"));
    QCOMPARE(recorder_->count(), 0);

    // The standards list goes the same way.
    KitDriver::ClickTab(window_->TabStrip1, 1);
    // The standards editor is opened over row 2's period, which lives in byte 0 of image row 577.
    KitDriver::ClickCell(window_->MSF_Chann, 2, 1);
    CheckEditorDroppedByAReplacement(
        window_->MSF_Chann, window_->Combo_edit, 2, 1, fileReplaces([] { Edata(577, 0) = 18; }),
        [this] {
            Windows::BringForward(window_);
            KitDriver::ClickCell(window_->MSF_Chann, 3, 0);
        });
    // The replaced byte 18 paints as the period "200", and the dropped list editor does not write
    // it back.
    QCOMPARE(stdCell(2, 1), QStringLiteral("200"));
    QCOMPARE(static_cast<int>(Edata(577, 0)), 18);
}

void TestFrm5Tone::open_and_save_show_their_dialogs_and_a_replaced_area_at_once()
{
    window_->Command_open->click();
    auto* open = Windows::Find<Form_open_chann>();
    QVERIFY(open != nullptr);
    // The open dialog is not modal, so the five-tone window stays usable while it is shown.
    QVERIFY(!open->isModal());
    window_->Command_save->click();
    QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    // Showing the two dialogs changes no cell.
    QCOMPARE(stdCell(1, 1), QStringLiteral("100"));

    // Back: no painting on activation (it would hide the bar).
    window_->ProgressBar1->show();
    Windows::BringForward(open);
    Windows::BringForward(window_);
    QVERIFY(window_->ProgressBar1->isVisible());

    // A ".dat" file or a whole-image read replaces the area while the dialog
    // is the active window: the grid shows what the image holds at once, and
    // nothing else is stored.
    Windows::BringForward(open);
    {
        const RowsReplacement replacing({Area::Image});
        Edata(576, 0) = 18;
    }
    const MemoryImage replaced = Edata;
    // The standards grid shows the new period "200" before the window is activated again.
    QCOMPARE(stdCell(1, 1), QStringLiteral("200"));
    Windows::BringForward(window_);
    // Activating the window again stores nothing over the replaced bytes.
    QVERIFY(Edata == replaced);
    QCOMPARE(recorder_->count(), 0);
}

void TestFrm5Tone::close_unloads_and_a_new_load_paints_from_the_image()
{
    encodePage();
    // A double click on code 1's row number runs before the close, so a click left pending cannot
    // keep the window from unloading.
    KitDriver::DoubleClickCell(window_->MSF_Encode, 1, 0);
    window_->Command_close->click();
    QCOMPARE(Windows::Find<frm_5tone>(), nullptr);
    // Deferred deletions are flushed, so the next Load builds a new window instead of finding the
    // old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Changing the byte after the unload shows that the new load paints code 1 from the image.
    Edata(592, 0) = 9;
    window_ = Windows::Load<frm_5tone>();
    // The new load starts on the standards page even though the closed window was showing the
    // encode page.
    QCOMPARE(window_->TabStrip1->selectedIndex(), 1);
    QCOMPARE(encCell(1, 1), QStringLiteral("92345"));
    QCOMPARE(encCell(1, 4), QStringLiteral("CCIR1"));
    QCOMPARE(recorder_->count(), 0);
}

void TestFrm5Tone::closing_with_the_digit_editor_open_paints_nothing()
{
    encodePage();
    openEnc(3, 1);
    QVERIFY(window_->Text_Encode->hasFocus());
    // QPointer turns null if the grid is deleted, so the check below shows it still exists when
    // read.
    QPointer<KitGrid> grid = window_->MSF_Encode;
    // The byte changes while the editor is open; a painting after the close would show 9 in code
    // 3's cell.
    Edata(594, 0) = 9;
    // The editor loses the focus as the window goes: its transfer has gone
    // before, and nothing may paint any more.
    window_->frameWidget()->close();
    QCOMPARE(Windows::Find<frm_5tone>(), nullptr);
    QVERIFY(!grid.isNull());
    // The cell still shows the empty frame it had before, so no painting ran during the close.
    QCOMPARE(grid->textMatrix(3, 1), QStringLiteral("     "));
    // The window is gone, so the pointer is cleared before cleanup runs.
    window_ = nullptr;
}

// QTEST_MAIN supplies main, creating the QApplication that the widgets and simulated events need
// and running every slot.
QTEST_MAIN(TestFrm5Tone)
#include "tst_frm_5tone.moc"
