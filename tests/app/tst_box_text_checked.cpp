// A box that checks its text when it is left checks that text however it
// arrived (typed, pasted by key or from the box's own menu, dropped, set by
// a screen reader, with the focus or without it) before anything stores or
// sends it: its leave, a page switch, the window's Write and Save and the
// whole-image write. A text that fails is refused with its box's message,
// nothing of it is stored or sent, and the page switch, the send or the save
// does not happen; one that passes is stored and the box shows it as
// stored. The boxes that close up what reached them (the DTMF code boxes,
// the PTT-ID codes, the power-on message lines) close it up at every such
// check, and no painting shows a text closed up while the image holds it
// otherwise. Tables over every such box, through the application as it
// starts, against the radio simulator in process, on virtual time.

#include "alignment/ui/frm_adj_txp.h"
#include "app/form_setup.h"
#include "app/mdimain.h"
#include "channels/ui/frm_chann.h"
#include "core/memory_image.h"
#include "core/ui/form_open_chann.h"
#include "core/ui/form_save_chann.h"
#include "core/ui/frm_about.h"
#include "link/link_state.h"
#include "link/transfer_engine.h"
#include "link/ui/editor_window.h"
#include "link/ui/form_comm_write.h"
#include "options/ui/frm_option.h"
#include "options/ui/vfo_frame.h"
#include "options/vfo_record.h"
#include "platform/file_browser.h"
#include "platform/kit_button.h"
#include "platform/kit_focus.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_tab_strip.h"
#include "platform/kit_text.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling/ui/frm_dtmf.h"
#include "support/image_bytes.h"
#include "support/kit_driver.h"
#include "support/sim_app_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>
#include <map>

namespace {

enum class Box {
    AdjVhfLow,
    AdjVhfHigh,
    AdjUhfLow,
    AdjUhfHigh,
    ToneA,
    ToneB,
    ToneC,
    ToneD,
    VfoA,
    VfoB,
    Ani,
    // The boxes that close up what reached them.
    DtmfEncode1,
    DtmfInspection,
    PttIdBegin,
    PonUpper,
};
enum class Way { Keys, PasteByKey, MenuPaste, Drop, ScreenReader };
enum class Next {
    AnotherBox,
    PageSwitch,
    Write,
    Save,
    WholeImageWrite,
    // The window painted (another window takes the activation and gives it
    // back) before the box is left, or before Write.
    PaintingThenAnotherBox,
    PaintingThenWrite,
};
// How the user left a box whose leave was refused.
enum class Left { ByTab, ForAnotherWindowAndBack };
// A press that takes no focus, as a screen reader makes it.
enum class Press { Write, Save, PageTab };
// A control the mouse presses, its press taking the focus from a box (the
// last, another box of its window, by the right button, for its menu).
enum class Pressed { Read, Open, Close, Default, Write, Save, PageTab, GridCell, DropDown, OtherBoxMenu };

// A control of another window the mouse presses, its press taking the focus
// from a box: the two-tone window's buttons (kit controls), and the plain
// controls of the ".dat" open dialog and the port setup.
enum class Elsewhere { TwoToneWrite, TwoToneClose, OpenConfirm, OpenCancel, OpenDriveList, SetupOk, SetupPort };

// A spot of the box's window that no control takes; or, to compare its
// close box with, the key that closes a child window (Ctrl+F4, or the
// platform's own).
enum class Spot { CloseBox, TitleBar, Caption, CtrlF4 };
// How the focus came into the box before the text was typed: straight
// from the window's other box, or through another control of its window
// and another window, and back by a click into the box (the child window
// then remembers the other control).
enum class Came { Straight, BackByAClick };
// A window beside the box's, whose close box the user clicks.
enum class Beside { TwoTone, PortSetup };

// A move while a box holds a text not yet checked. The user's own moves
// leave the box: Tab, Shift+Tab, a click into another box of its window.
// A frame action or a menu of the box's window leaves no box: the window
// menu's Move (chosen by a click, the move ended by Enter) and Size (chosen
// by its key, ended by Escape), Alt pressed alone, a main-window menu left
// with Escape (both give the menu bar the focus), a press on the title bar
// or on a caption, the window menu's Maximize and then Restore (chosen by
// clicks), its Minimize and then Restore (chosen by keys), the minimize
// button and then the restore button. Nor does a switch to the window
// beside it: a press on that window's title bar, Ctrl+Tab, that window's
// own window menu's Maximize or Minimize, or the box's window minimized by
// its button and the other window's title bar pressed.
enum class Move {
    Tab,
    ShiftTab,
    ClickOtherBox,
    MenuMove,
    MenuSizeByKey,
    AltAlone,
    MenuLeftByEscape,
    TitleBar,
    Caption,
    MenuMaximizeRestore,
    MenuMinimizeRestoreByKey,
    MinimizeRestoreButtons,
    TitleBarOfAnother,
    CtrlTab,
    AnotherMenuMaximize,
    AnotherMenuMinimize,
    MinimizedForAnother,
};
// The user's next move after one that left no box: Tab where the focus is,
// or a click into another box of the box's own window.
enum class Then { Tab, ClickBack };
// How the user leaves the box whose window a press on its title bar brought
// forward (its box left behind in the window before): Tab, or a click into
// another box of its window.
enum class LeftNow { ByTab, ByClick };

// How the options window comes to paint while the ANI holds a refused text,
// and what then sends it.
enum class AniRoute { WriteClickActivates, VfoLeftByWrite, VfoCheckedInTheRound, WholeImageWriteAfterActivation };

constexpr int kDecodePage = 2;
constexpr int kTwoToneSetRow = 752;  // the tone set of decode entry 1
constexpr int kVfoARow = 240;
constexpr int kVfoBRow = 242;
constexpr int kAniRow = 237;
constexpr int kPttIdBeginRow = 238;
constexpr int kPonMsgRow = 236;
constexpr int kDtmfEncode1Row = 656;
constexpr int kDtmfInspectionRow = 672;

bool IsAdj(Box box)
{
    return box <= Box::AdjUhfHigh;
}

bool IsTone(Box box)
{
    return box >= Box::ToneA && box <= Box::ToneD;
}

bool IsDtmf(Box box)
{
    return box == Box::DtmfEncode1 || box == Box::DtmfInspection;
}

// A box that closes up (and centres) what reached it when it is checked;
// it stores every change as it stands until then.
bool ClosesUp(Box box)
{
    return box >= Box::DtmfEncode1;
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
    switch (box) {
    case Box::Ani:
        return {kAniRow, run(0, 16)};
    case Box::DtmfEncode1:
        return {kDtmfEncode1Row, run(0, 16)};
    case Box::DtmfInspection:
        return {kDtmfInspectionRow, run(0, 16)};
    case Box::PttIdBegin:
        return {kPttIdBeginRow, run(0, 16)};
    case Box::PonUpper:
        return {kPonMsgRow, run(0, 6)};
    default:
        return {box == Box::VfoA ? kVfoARow : kVfoBRow, run(0, 8)};
    }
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
    default:
        break;
    }
    return {};
}

// What a close-up box is given, what it holds until it is checked, and what
// its check makes of it.
struct CloseUpCase {
    QString text;
    QByteArray raw;     // the field as the text stands, before the check
    QByteArray closed;  // the field once the check closed it up
    QString shown;      // what the box then shows (outer blanks aside)
};

CloseUpCase CloseUpCaseOf(Box box)
{
    if (box == Box::PonUpper)  // closed up and centred; the inner blank is stored as 0B
        return {"a b", Hex("20410B422020"), Hex("202041422020"), "AB"};
    return {"1 2", Hex("01FF02") + QByteArray(13, '\xFF'), Hex("0102") + QByteArray(14, '\xFF'), "12"};
}

// A way the box's key filter keeps out: paste by key into a tone box or a
// VFO frequency box (only digits and the point pass), a typed blank and the
// paste key in a DTMF code box.
bool KeyFilterDrops(Box box, Way way)
{
    if (IsDtmf(box))
        return way == Way::Keys || way == Way::PasteByKey;
    return way == Way::PasteByKey && (IsTone(box) || box == Box::VfoA || box == Box::VfoB);
}

bool Applies(Box box, Next next)
{
    if (next == Next::PaintingThenAnotherBox || next == Next::PaintingThenWrite)
        return ClosesUp(box);
    if (IsAdj(box))  // the alignment table is no part of the image, and has no Save
        return next != Next::Save && next != Next::WholeImageWrite;
    if (!IsTone(box))  // the options and DTMF windows have no pages
        return next != Next::PageSwitch;
    return true;
}

// A text that arrived with the focus cannot wait for a painting: whatever
// paints the window takes the focus from the box first.
bool Applies(Way way, Next next)
{
    const bool withFocus = way == Way::Keys || way == Way::PasteByKey;
    return !withFocus || (next != Next::PaintingThenAnotherBox && next != Next::PaintingThenWrite);
}

const char* NameOf(Box box)
{
    static const char* const names[] = {"VHF lower limit",
                                        "VHF upper limit",
                                        "UHF lower limit",
                                        "UHF upper limit",
                                        "tone A",
                                        "tone B",
                                        "tone C",
                                        "tone D",
                                        "VFO A",
                                        "VFO B",
                                        "ANI",
                                        "DTMF encode code 1",
                                        "DTMF inspection code",
                                        "PTT-ID begin code",
                                        "power-on message line 1"};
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
    static const char* const names[] = {"another box",
                                        "a page switch",
                                        "Write",
                                        "Save",
                                        "the whole-image write",
                                        "a painting, then another box",
                                        "a painting, then Write"};
    return names[static_cast<int>(next)];
}

bool Applies(Box box, Press press)
{
    if (press == Press::Save)
        return !IsAdj(box);  // the alignment window has no Save
    if (press == Press::PageTab)
        return IsAdj(box) || IsTone(box);
    return true;
}

const char* NameOf(Left left)
{
    static const char* const names[] = {"left by Tab", "left for another window and back"};
    return names[static_cast<int>(left)];
}

const char* NameOf(Press press)
{
    static const char* const names[] = {"Write", "Save", "a page tab"};
    return names[static_cast<int>(press)];
}

const char* NameOf(Pressed pressed)
{
    static const char* const names[] = {
        "Read", "Open",       "Close",       "Default",          "Write",
        "Save", "a page tab", "a grid cell", "a drop-down list", "another box's menu (the right button)"};
    return names[static_cast<int>(pressed)];
}

const char* NameOf(Elsewhere elsewhere)
{
    static const char* const names[] = {"the two-tone window's Write",  "the two-tone window's Close",
                                        "the open dialog's Confirm",    "the open dialog's Cancel",
                                        "the open dialog's drive list", "the port setup's OK",
                                        "a port of the port setup"};
    return names[static_cast<int>(elsewhere)];
}

const char* NameOf(Spot spot)
{
    static const char* const names[] = {"the close box", "the title bar", "the box's caption", "Ctrl+F4"};
    return names[static_cast<int>(spot)];
}

const char* NameOf(Move move)
{
    static const char* const names[] = {"Tab",
                                        "Shift+Tab",
                                        "a click into another box",
                                        "the window menu's Move",
                                        "the window menu's Size by its key",
                                        "Alt alone",
                                        "a menu left with Escape",
                                        "a press on the title bar",
                                        "a press on the box's caption",
                                        "the window menu's Maximize, then Restore",
                                        "the window menu's Minimize, then Restore, by keys",
                                        "the minimize button, then the restore button",
                                        "a press on the title bar of the window beside",
                                        "Ctrl+Tab",
                                        "the window menu's Maximize of the window beside",
                                        "the window menu's Minimize of the window beside",
                                        "its window minimized, and the window beside brought forward"};
    return names[static_cast<int>(move)];
}

const char* NameOf(Then then)
{
    return then == Then::Tab ? "Tab where the focus is" : "a click back into another box of its window";
}

bool Leaves(Move move)
{
    return move <= Move::ClickOtherBox;
}

// The moves after which the focus is in the window beside (on its frame,
// once minimized).
bool GoesToTheWindowBeside(Move move)
{
    return move >= Move::TitleBarOfAnother;
}

// Whether the next move can be Tab where the focus is: not on a minimized
// window's frame.
bool CanTab(Move move)
{
    return move != Move::AnotherMenuMinimize;
}

// Whether the next move can be a click back into the box's window: not
// while the window beside covers it, nor while it is minimized.
bool CanClickBack(Move move)
{
    return move != Move::AnotherMenuMaximize && move != Move::MinimizedForAnother;
}

// The window beside the box's, for the moves between windows: the two-tone
// window beside the options window, the options window beside the others.
Box BoxBeside(Box box)
{
    return box == Box::Ani || box == Box::VfoA ? Box::ToneB : Box::VfoB;
}

const char* NameOf(LeftNow left)
{
    return left == LeftNow::ByTab ? "left by Tab" : "left by a click into another box";
}

const char* NameOf(Came came)
{
    return came == Came::Straight ? "straight" : "back by a click from another window";
}

const char* NameOf(Beside beside)
{
    return beside == Beside::TwoTone ? "the two-tone window" : "the port setup";
}

const char* NameOf(KitDriver::ReleaseAt release)
{
    return release == KitDriver::ReleaseAt::UnderTheBox ? "released under the box" : "released after the box";
}

// Where a press on a control lands: the middle of its Qt widget.
std::pair<QWidget*, QPoint> CentreOf(QWidget* control)
{
    QWidget* input = KitDriver::InputOf(control);
    return {input, input->rect().center()};
}

// The captions of the buttons under `root` left drawn down.
QStringList DrawnDown(const QWidget* root)
{
    QStringList down;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isDown())
            down << button->text();
    return down;
}

// The presses that leave or discard what the box holds: they act after the
// refusal (Default drops the open edits in each of these windows).
bool ActsAfterRefusal(Pressed pressed)
{
    return pressed == Pressed::Read || pressed == Pressed::Open || pressed == Pressed::Close
           || pressed == Pressed::Default;
}

// Another box of the same window that checks on leave.
Box OtherOf(Box box)
{
    switch (box) {
    case Box::Ani:
        return Box::VfoA;
    case Box::VfoA:
        return Box::VfoB;
    case Box::ToneA:
        return Box::ToneB;
    default:
        return Box::AdjVhfHigh;
    }
}

bool Applies(Box box, Pressed pressed)
{
    switch (pressed) {
    case Pressed::Open:
    case Pressed::Save:
        return !IsAdj(box);  // the alignment window has no file buttons
    case Pressed::PageTab:
        return IsAdj(box) || IsTone(box);
    case Pressed::GridCell:
        return IsTone(box);  // the decode grid beside the tones
    case Pressed::DropDown:
        return !IsAdj(box);  // the limits page has no list
    default:
        return true;
    }
}

const char* NameOf(AniRoute route)
{
    static const char* const names[] = {
        "Write clicked in the window another window made inactive",
        "a VFO frequency typed, and left for Write",
        "a VFO frequency set by a screen reader, checked in Write's round",
        "the window activated again before the whole-image write",
    };
    return names[static_cast<int>(route)];
}

}  // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Next)
Q_DECLARE_METATYPE(AniRoute)
Q_DECLARE_METATYPE(Left)
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Pressed)
Q_DECLARE_METATYPE(Spot)
Q_DECLARE_METATYPE(Came)
Q_DECLARE_METATYPE(Beside)
Q_DECLARE_METATYPE(Elsewhere)
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(LeftNow)
Q_DECLARE_METATYPE(KitDriver::ReleaseAt)

class TestBoxTextChecked : public QObject, private SimAppFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void text_is_checked_however_it_arrived_data();
    void text_is_checked_however_it_arrived();
    void painting_keeps_a_text_not_yet_checked_and_default_drops_it_data();
    void painting_keeps_a_text_not_yet_checked_and_default_drops_it();
    void text_closed_up_at_every_check_however_it_arrived_data();
    void text_closed_up_at_every_check_however_it_arrived();
    void painting_no_longer_forgets_a_refused_ani_data();
    void painting_no_longer_forgets_a_refused_ani();
    void decode_click_no_longer_drops_a_tone_not_yet_checked_data();
    void decode_click_no_longer_drops_a_tone_not_yet_checked();
    void whole_image_write_and_save_leave_an_alignment_limit_alone_data();
    void whole_image_write_and_save_leave_an_alignment_limit_alone();
    void menu_save_after_a_refused_leave_no_longer_does_nothing_data();
    void menu_save_after_a_refused_leave_no_longer_does_nothing();
    void press_without_the_focus_after_a_refused_leave_no_longer_does_nothing_data();
    void press_without_the_focus_after_a_refused_leave_no_longer_does_nothing();
    void two_boxes_refused_alike_no_longer_say_it_twice_data();
    void two_boxes_refused_alike_no_longer_say_it_twice();
    void press_after_a_refusal_through_the_window_acts_once_or_does_nothing_more_data();
    void press_after_a_refusal_through_the_window_acts_once_or_does_nothing_more();
    void press_in_another_window_after_a_refusal_acts_once_or_does_nothing_more_data();
    void press_in_another_window_after_a_refusal_acts_once_or_does_nothing_more();
    void press_on_the_frame_or_a_caption_no_longer_leaves_the_box_data();
    void press_on_the_frame_or_a_caption_no_longer_leaves_the_box();
    void close_box_of_another_window_no_longer_meets_the_box_data();
    void close_box_of_another_window_no_longer_meets_the_box();
    void press_during_a_read_no_longer_says_why_twice_data();
    void press_during_a_read_no_longer_says_why_twice();
    void each_move_leaves_the_box_once_or_not_at_all_data();
    void each_move_leaves_the_box_once_or_not_at_all();
    void box_left_behind_no_longer_skips_the_leave_of_the_box_left_now_data();
    void box_left_behind_no_longer_skips_the_leave_of_the_box_left_now();
    void press_after_a_list_chosen_without_the_focus_says_why_once();

private:
    struct Controls {
        Window* window = nullptr;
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
    // What comes after the text arrived.
    void carryOn(const Controls& c, Next next);
    void arrive(const Controls& c, Way way, const QString& text);
    // Another window takes the activation, and the box's window gets it back
    // (which paints it).
    void paintByActivation(const Controls& c);
    // A click on a decode row of the two-tone window.
    void clickDecodeRow(int row);
    static int PageTabOf(const Controls& c);
    // The press, made as a screen reader makes it; a Write runs to its end.
    void pressWithoutTheFocus(const Controls& c, Press press);
    // Whether the press did what it does: the write went out (its message
    // taken), the save dialog opened, the first page shows.
    bool pressActed(const Controls& c, Press press, int writesBefore);
    // Opens the window of a control elsewhere; returns it.
    const Window* openElsewhere(Elsewhere elsewhere);
    // The widget a mouse press lands on for a control of another window,
    // and where in it.
    static std::pair<QWidget*, QPoint> WhereToPress(Elsewhere elsewhere);
    // The widget a mouse press lands on for a spot of the box's window, and
    // where in it.
    static std::pair<QWidget*, QPoint> WhereToPress(const Controls& c, Spot spot);
    // The widget a mouse press lands on for a control, and where in it.
    static std::pair<QWidget*, QPoint> WhereToPress(const Controls& c, Pressed pressed);
    // A drop-down list beside the box, or nullptr (the alignment limits).
    static KitList* DropDownOf(const Controls& c);
    // Makes the move beside the other window (one that leaves no box runs
    // to its end).
    void make(const Controls& c, const Window* beside, Move move);
    // The window menu of a child window opened, an item of it chosen, a
    // part of its frame clicked.
    QMenu* openWindowMenu(const Window* window);
    void chooseInWindowMenu(const Window* window, const QString& item);
    void pressFramePart(const Window* window, KitDriver::FramePart part);
    // A click through the window into the middle of a control, released
    // after any box it brings up.
    void clickInto(QWidget* control);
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
        c = {adj,
             &adj->link(),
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
        c = {twoTone,
             &twoTone->link(),
             tones[t],
             tones[(t + 1) % 4],
             twoTone->Command_Write,
             twoTone->Command_save,
             twoTone->Command_def,
             twoTone->TabStrip1,
             QStringLiteral("Complete Written Signal parameters to the transceiver.")};
    } else if (IsDtmf(box)) {
        main_->Sig_dtmf->trigger();
        auto* dtmf = Windows::Find<frm_dtmf>();
        const bool encode = box == Box::DtmfEncode1;
        c = {dtmf,
             &dtmf->link(),
             encode ? dtmf->Text_tx_Encode[0] : dtmf->Text_XC,
             encode ? dtmf->Text_tx_Encode[1] : dtmf->Text_JT,
             dtmf->Command_Write,
             dtmf->Command_save,
             dtmf->Command_def,
             nullptr,
             QStringLiteral("Complete Written DTMF Signal parameters to the transceiver.")};
    } else {
        main_->sys_edit->trigger();
        auto* options = Windows::Find<frm_option>();
        KitText* a = options->Frame_A->Text_Freq;
        KitText* b = options->Frame_B->Text_Freq;
        const std::map<Box, std::pair<KitText*, KitText*>> boxes{
            {Box::VfoA, {a, b}},
            {Box::VfoB, {b, a}},
            {Box::Ani, {options->Text_ANI, a}},
            {Box::PttIdBegin, {options->Text_PttId_Begin, options->Text_PttId_End}},
            {Box::PonUpper, {options->Text_PON_MSG_U, options->Text_PON_MSG_D}}};
        c = {options,
             &options->link(),
             boxes.at(box).first,
             boxes.at(box).second,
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

void TestBoxTextChecked::text_closed_up_at_every_check_however_it_arrived_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Next>("next");
    for (Box box : {Box::DtmfEncode1, Box::DtmfInspection, Box::PttIdBegin, Box::PonUpper}) {
        for (int w = 0; w <= static_cast<int>(Way::ScreenReader); ++w) {
            const auto way = static_cast<Way>(w);
            if (KeyFilterDrops(box, way))
                continue;
            for (int n = 0; n <= static_cast<int>(Next::PaintingThenWrite); ++n) {
                const auto next = static_cast<Next>(n);
                if (Applies(box, next) && Applies(way, next))
                    QTest::addRow("%s %s, then %s", NameOf(box), NameOf(way), NameOf(next)) << box << way << next;
            }
        }
    }
}

void TestBoxTextChecked::text_closed_up_at_every_check_however_it_arrived()
{
    QFETCH(Box, box);
    QFETCH(Way, way);
    QFETCH(Next, next);
    const CloseUpCase expected = CloseUpCaseOf(box);
    const Controls c = open(box);
    if (next == Next::WholeImageWrite) {
        main_->Prog_write->trigger();
        QVERIFY(Windows::Find<Form_Comm_Write>() != nullptr);
    }
    const QByteArray inRadio = RadioBytes(*radio_, box);

    // The box stores what reached it as it stands, hole and all.
    arrive(c, way, expected.text);
    QCOMPARE(c.box->text(), expected.text);
    QCOMPARE(FieldBytes(box).toHex(' '), expected.raw.toHex(' '));
    QCOMPARE(recorder_->count(), 0);
    if (next == Next::PaintingThenAnotherBox || next == Next::PaintingThenWrite) {
        // A painting shows the box's text as the image holds it: never
        // closed up over bytes that keep the hole.
        paintByActivation(c);
        QCOMPARE(c.box->text(), expected.text);
        QCOMPARE(FieldBytes(box).toHex(' '), expected.raw.toHex(' '));
    }

    // Checked, it is closed up: in the image, in the box and in the radio.
    carryOn(c, next);
    QStringList done;
    if (next == Next::Write || next == Next::PaintingThenWrite)
        done << c.writeDone;
    else if (next == Next::WholeImageWrite)
        done << QStringLiteral("Complete Written the data to transceiver.");
    QCOMPARE(recorder_->takeTexts(), done);
    QCOMPARE(FieldBytes(box).toHex(' '), expected.closed.toHex(' '));
    QCOMPARE(c.box->text().trimmed(), expected.shown);
    const bool sends = !done.isEmpty();
    QCOMPARE(RadioBytes(*radio_, box).toHex(' '), (sends ? expected.closed : inRadio).toHex(' '));
    QCOMPARE(Windows::Find<Form_save_chann>() != nullptr, next == Next::Save);
}

void TestBoxTextChecked::painting_no_longer_forgets_a_refused_ani_data()
{
    QTest::addColumn<AniRoute>("route");
    for (int r = 0; r <= static_cast<int>(AniRoute::WholeImageWriteAfterActivation); ++r)
        QTest::addRow("%s", NameOf(static_cast<AniRoute>(r))) << static_cast<AniRoute>(r);
}

void TestBoxTextChecked::painting_no_longer_forgets_a_refused_ani()
{
    QFETCH(AniRoute, route);
    const QString length = QStringLiteral("ANI ID code length is 3 to 5 digit.");
    // The ANI 8D8D8 is stored and shown.
    const Controls c = open(Box::Ani);
    auto* options = Windows::Find<frm_option>();
    takeThrough(c, Box::Ani, Way::Keys, Next::AnotherBox, QStringLiteral("8D8D8"));
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(c.box->text(), QStringLiteral("8D8D8"));
    const QByteArray radioAni = RadioBytes(*radio_, Box::Ani);
    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);

    // 8D8 D8: six characters, which the length check refuses. The box
    // stores every change, so the image holds it with its hole.
    const QString refused = QStringLiteral("8D8 D8");
    const TransferEngine* transfer = c.link;
    switch (route) {
    case AniRoute::WriteClickActivates:
        arrive(c, Way::ScreenReader, refused);
        Windows::Load<frmAbout>();  // another window takes the activation
        KitDriver::ClickButton(c.write);
        QCOMPARE(main_->mdiArea()->activeSubWindow()->widget(), options);
        break;
    case AniRoute::VfoLeftByWrite:
        arrive(c, Way::ScreenReader, refused);
        QTest::mouseClick(options->Frame_A->Text_Freq->findChild<QLineEdit*>(), Qt::LeftButton);
        options->Frame_A->Text_Freq->findChild<QLineEdit*>()->clear();
        KitDriver::TypeText(options->Frame_A->Text_Freq, QStringLiteral("145.0125"));
        KitDriver::ClickButton(c.write);
        break;
    case AniRoute::VfoCheckedInTheRound:
        arrive(c, Way::ScreenReader, refused);
        KitDriver::ChangeText(options->Frame_B->Text_Freq, KitDriver::ChangedBy::AccessibleValue,
                              QStringLiteral("450.0125"));
        KitDriver::ClickButton(c.write);
        break;
    case AniRoute::WholeImageWriteAfterActivation:
        // A blank typed between the digits, and another window taking the
        // activation and giving it back, which checks nothing.
        QTest::mouseClick(c.box->findChild<QLineEdit*>(), Qt::LeftButton);
        KitDriver::PressKey(c.box, Qt::Key_End);
        KitDriver::PressKey(c.box, Qt::Key_Left);
        KitDriver::PressKey(c.box, Qt::Key_Left);
        KitDriver::TypeText(c.box, QStringLiteral(" "));
        QCOMPARE(c.box->text(), refused);
        paintByActivation(c);
        QCOMPARE(recorder_->takeTexts(), QStringList{});
        QCOMPARE(c.box->text(), refused);
        transfer = pressWholeImageWrite();
        break;
    }
    QVERIFY(runTransfer(transfer));
    // Refused, once.
    QCOMPARE(recorder_->takeTexts(), QStringList{length});
    QCOMPARE(c.box->text(), refused);

    // It is refused again at the next Write, and the radio never gets it.
    KitDriver::ClickButton(c.write);
    QVERIFY(runTransfer(c.link));
    QCOMPARE(recorder_->takeTexts(), QStringList{length});
    QCOMPARE(c.box->text(), refused);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), writes);
    QCOMPARE(RadioBytes(*radio_, Box::Ani).toHex(' '), radioAni.toHex(' '));
}

void TestBoxTextChecked::decode_click_no_longer_drops_a_tone_not_yet_checked_data()
{
    QTest::addColumn<Way>("way");             // how 1500 reaches tone B
    QTest::addColumn<QString>("typedIntoA");  // then, with the focus
    for (Way way : {Way::MenuPaste, Way::Drop, Way::ScreenReader}) {
        for (const char* a : {"5", "1200"})
            QTest::addRow("tone B %s, %s typed into tone A", NameOf(way), a) << way << QString::fromLatin1(a);
    }
}

void TestBoxTextChecked::decode_click_no_longer_drops_a_tone_not_yet_checked()
{
    QFETCH(Way, way);
    QFETCH(QString, typedIntoA);
    const QString range = QStringLiteral("Frequency range 300Hz to 3000Hz");
    const Controls c = open(Box::ToneB);  // the decode page, entry 1
    auto* twoTone = Windows::Find<frm_2tone>();
    const QByteArray toneB = FieldBytes(Box::ToneB);
    arrive(c, way, QStringLiteral("1500"));
    QTest::mouseClick(twoTone->Text_A->findChild<QLineEdit*>(), Qt::LeftButton);
    twoTone->Text_A->findChild<QLineEdit*>()->clear();
    KitDriver::TypeText(twoTone->Text_A, typedIntoA);

    if (typedIntoA == QStringLiteral("5")) {
        // Tone A's leave is refused: the click goes no further, the entry
        // stays, and tone B keeps its text, not yet checked.
        clickDecodeRow(3);
        QCOMPARE(recorder_->takeTexts(), QStringList{range});
        QCOMPARE(twoTone->decodeEntry(), 0);
        QCOMPARE(twoTone->MSF_Decode->row(), 1);  // the grid stays on the entry shown
        QCOMPARE(twoTone->Frame_Dec_xx->title().trimmed(), QStringLiteral("1 Decode 2 Tone Frequency"));
        QCOMPARE(twoTone->Text_B->text(), QStringLiteral("1500"));
        QCOMPARE(FieldBytes(Box::ToneB).toHex(' '), toneB.toHex(' '));
        // Typed into again, tone A passes.
        KitDriver::TypeText(twoTone->Text_A, QStringLiteral("1200"));
        QCOMPARE(twoTone->Text_A->text(), QStringLiteral("1200"));
    }
    // Both tones are stored for entry 1, then entry 3 shows.
    clickDecodeRow(3);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(FieldBytes(Box::ToneA).left(2).toHex(' '), Hex("B004").toHex(' '));
    QCOMPARE(FieldBytes(Box::ToneB).toHex(' '), Hex("DC050006").toHex(' '));
    QCOMPARE(twoTone->decodeEntry(), 2);
    QCOMPARE(twoTone->MSF_Decode->row(), 3);
    QCOMPARE(twoTone->Frame_Dec_xx->title().trimmed(), QStringLiteral("3 Decode 2 Tone Frequency"));

    // And the radio gets them.
    KitDriver::ClickButton(c.write);
    QVERIFY(runTransfer(c.link));
    QCOMPARE(recorder_->takeTexts(), QStringList{c.writeDone});
    QCOMPARE(RadioBytes(*radio_, Box::ToneB).toHex(' '), Hex("DC050006").toHex(' '));
}

void TestBoxTextChecked::whole_image_write_and_save_leave_an_alignment_limit_alone_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("passing");
    QTest::newRow("whole-image write, a limit that passes") << true << true;
    QTest::newRow("whole-image write, a limit refused") << true << false;
    QTest::newRow("File > Save As, a limit that passes") << false << true;
    QTest::newRow("File > Save As, a limit refused") << false << false;
}

void TestBoxTextChecked::whole_image_write_and_save_leave_an_alignment_limit_alone()
{
    // The alignment table is no part of the image: only the alignment
    // window's own Write checks and stores its limits.
    QFETCH(bool, write);
    QFETCH(bool, passing);
    const Case expected = CaseOf(Box::AdjUhfLow, Way::ScreenReader);
    const Controls c = open(Box::AdjUhfLow);
    const QByteArray before = FieldBytes(Box::AdjUhfLow);
    const QString text = passing ? expected.passing : expected.failing;
    arrive(c, Way::ScreenReader, text);
    if (write) {
        QVERIFY(runTransfer(pressWholeImageWrite()));
        QCOMPARE(recorder_->takeTexts(), QStringList{"Complete Written the data to transceiver."});
    } else {
        main_->File_saveas->trigger();
        QCOMPARE(recorder_->count(), 0);
        QVERIFY(Windows::Find<Form_save_chann>() != nullptr);
    }
    QCOMPARE(FieldBytes(Box::AdjUhfLow), before);
    QCOMPARE(c.box->text(), text);
}

void TestBoxTextChecked::menu_save_after_a_refused_leave_no_longer_does_nothing_data()
{
    QTest::addColumn<Box>("box");
    QTest::newRow("tone A, erased by its refusal: saved") << Box::ToneA;
    QTest::newRow("VFO A, moved into its band by its refusal: saved") << Box::VfoA;
    QTest::newRow("ANI, which keeps the refused text: refused again") << Box::Ani;
}

void TestBoxTextChecked::menu_save_after_a_refused_leave_no_longer_does_nothing()
{
    QFETCH(Box, box);
    const Case expected = CaseOf(box, Way::Keys);
    const Controls c = open(box);
    arrive(c, Way::Keys, expected.failing);
    QTest::mouseClick(c.other->findChild<QLineEdit*>(), Qt::LeftButton);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));

    // The menu takes no focus from the box: nothing leaves it again.
    main_->File_saveas->trigger();
    const bool keepsRefusedText = box == Box::Ani;
    QCOMPARE(recorder_->takeTexts(), keepsRefusedText ? QStringList{expected.message} : QStringList{});
    QCOMPARE(Windows::Find<Form_save_chann>() != nullptr, !keepsRefusedText);
}

void TestBoxTextChecked::press_without_the_focus_after_a_refused_leave_no_longer_does_nothing_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Left>("left");
    QTest::addColumn<Press>("press");
    for (Box box : {Box::AdjVhfLow, Box::ToneA, Box::VfoA, Box::VfoB, Box::Ani}) {
        for (Left left : {Left::ByTab, Left::ForAnotherWindowAndBack}) {
            for (Press press : {Press::Write, Press::Save, Press::PageTab}) {
                if (Applies(box, press))
                    QTest::addRow("%s refused, %s, then %s", NameOf(box), NameOf(left), NameOf(press))
                        << box << left << press;
            }
        }
    }
}

void TestBoxTextChecked::press_without_the_focus_after_a_refused_leave_no_longer_does_nothing()
{
    // Only the press whose own focus move ran the refused leave is turned
    // away. A press that takes no focus, after the box was left otherwise
    // and the focus came back into it, checks what the box holds then: a
    // refusal that put a value the box may hold there lets it act; the ANI,
    // which keeps the text it refused, says why again.
    QFETCH(Box, box);
    QFETCH(Left, left);
    QFETCH(Press, press);
    const Case expected = CaseOf(box, Way::Keys);
    const Controls c = open(box);
    arrive(c, Way::Keys, expected.failing);
    switch (left) {
    case Left::ByTab:
        KitDriver::PressKey(c.box, Qt::Key_Tab);
        break;
    case Left::ForAnotherWindowAndBack:
        // A click into the channel window beside it, and one back into the
        // box.
        main_->mdiArea()->tileSubWindows();
        clickInto(Windows::Find<frm_chann>()->Text_PassWord);
        QVERIFY(main_->activeChild() != c.window);
        clickInto(c.box);
        break;
    }
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QCOMPARE(main_->activeChild(), c.window);
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));

    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);
    pressWithoutTheFocus(c, press);
    const bool keepsRefusedText = box == Box::Ani;
    if (keepsRefusedText) {
        QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
        QVERIFY(!pressActed(c, press, writes));
    } else {
        QVERIFY(pressActed(c, press, writes));
        QCOMPARE(recorder_->count(), 0);
    }
}

void TestBoxTextChecked::two_boxes_refused_alike_no_longer_say_it_twice_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Box>("other");
    QTest::addColumn<Press>("press");
    for (const auto& [box, other] : {std::pair{Box::ToneA, Box::ToneB}, std::pair{Box::VfoA, Box::VfoB}}) {
        for (Press press : {Press::Write, Press::Save, Press::PageTab}) {
            if (Applies(box, press))
                QTest::addRow("%s and %s, then %s", NameOf(box), NameOf(other), NameOf(press)) << box << other << press;
        }
    }
}

void TestBoxTextChecked::two_boxes_refused_alike_no_longer_say_it_twice()
{
    // A screen reader sets the same refused value into two boxes; one press
    // checks both, and says once why it stops.
    QFETCH(Box, box);
    QFETCH(Box, other);
    QFETCH(Press, press);
    const Case expected = CaseOf(box, Way::ScreenReader);
    const Controls c = open(box);
    QCOMPARE(c.other, open(other).box);
    const QByteArray otherBefore = FieldBytes(other);
    KitDriver::ChangeText(c.box, KitDriver::ChangedBy::AccessibleValue, expected.failing);
    KitDriver::ChangeText(c.other, KitDriver::ChangedBy::AccessibleValue, expected.failing);
    QCOMPARE(recorder_->count(), 0);

    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);
    pressWithoutTheFocus(c, press);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QVERIFY(!pressActed(c, press, writes));
    // Both were checked: each holds what its refusal left there.
    QCOMPARE(FieldBytes(box).toHex(' '), expected.refused.toHex(' '));
    QVERIFY(FieldBytes(other) != otherBefore);
}

void TestBoxTextChecked::press_after_a_refusal_through_the_window_acts_once_or_does_nothing_more_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Pressed>("pressed");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    for (Box box : {Box::Ani, Box::VfoA, Box::ToneA, Box::AdjVhfLow}) {
        for (int p = 0; p <= static_cast<int>(Pressed::OtherBoxMenu); ++p) {
            const auto pressed = static_cast<Pressed>(p);
            if (!Applies(box, pressed))
                continue;
            for (auto release : {KitDriver::ReleaseAt::UnderTheBox, KitDriver::ReleaseAt::AfterTheBox})
                QTest::addRow("%s refused, then %s, %s", NameOf(box), NameOf(pressed), NameOf(release))
                    << box << pressed << release;
        }
    }
}

void TestBoxTextChecked::press_after_a_refusal_through_the_window_acts_once_or_does_nothing_more()
{
    // The user clicks a control while a box holds a text it refuses: the
    // press takes the focus from the box, whose leave refuses the text in
    // the application's own modal box and takes the focus back; the click's
    // release comes while that box is up (the window drops it) or after it
    // (the window forgot the press).
    // Read, Open, Close and Default, which leave or discard what the box
    // holds, act once the message is answered; any other press does nothing
    // more. No button stays drawn down, and the press brings one message.
    QFETCH(Box, box);
    QFETCH(Pressed, pressed);
    QFETCH(KitDriver::ReleaseAt, release);
    const Case expected = CaseOf(box, Way::Keys);
    const Controls c = open(box);
    // Default shows in the other box: it is given a value of its own, stored
    // at its leave, which Default puts back (the box's own refusal may put
    // its default there).
    c.defaults->click();
    const Box other = OtherOf(box);
    const QByteArray otherDefaults = FieldBytes(other);
    Controls intoOther = c;
    std::swap(intoOther.box, intoOther.other);
    arrive(intoOther, Way::Keys, IsTone(other) ? QStringLiteral("1500") : CaseOf(other, Way::Keys).passing);
    KitDriver::PressKey(c.other, Qt::Key_Tab);
    QVERIFY(FieldBytes(other) != otherDefaults);
    const QByteArray before = FieldBytes(box);
    arrive(c, Way::Keys, expected.failing);
    QCOMPARE(recorder_->count(), 0);

    const QPointer<Window> window(c.window);
    const auto [target, at] = WhereToPress(c, pressed);
    KitList* const list = DropDownOf(c);
    const int listIndex = list != nullptr ? list->listIndex() : 0;
    const KitGrid* const grid = IsTone(box) ? Windows::Find<frm_2tone>()->MSF_Decode : nullptr;
    const int gridRow = grid != nullptr ? grid->row() : 0;
    const int reads = radio_->heardCount(RadioSimulator::Heard::Read);
    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);
    KitDriver::ClickThroughWindow(target, at, *recorder_, release,
                                  pressed == Pressed::OtherBoxMenu ? Qt::RightButton : Qt::LeftButton);

    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QCOMPARE(DrawnDown(main_), QStringList{});
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), writes);
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
    QCOMPARE(Windows::Find<Form_open_chann>() != nullptr, pressed == Pressed::Open);
    QCOMPARE(window.isNull() || !window->isLoaded(), pressed == Pressed::Close);
    if (pressed == Pressed::Close) {
        // What the refusal stored stays; nothing of the refused text does.
        const QByteArray left = box == Box::Ani || expected.refused.isEmpty() ? before : expected.refused;
        QCOMPARE(FieldBytes(box).toHex(' '), left.toHex(' '));
        return;
    }
    if (pressed == Pressed::Read) {
        QVERIFY(runTransfer(c.link));
        recorder_->takeTexts();  // the read's own report
        QVERIFY(radio_->heardCount(RadioSimulator::Heard::Read) > reads);
        QCOMPARE(FieldBytes(box).toHex(' '), RadioBytes(*radio_, box).toHex(' '));
    } else {
        QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Read), reads);
    }
    QCOMPARE(FieldBytes(other) == otherDefaults, pressed == Pressed::Default);
    if (pressed == Pressed::Open) {
        // The box had its say for the press that opened the dialog: a click
        // in the dialog says nothing again.
        clickInto(Windows::Find<Form_open_chann>()->Text1);
        QCOMPARE(recorder_->takeTexts(), QStringList{});
    }
    if (ActsAfterRefusal(pressed))
        return;
    // Turned away: the focus stays in the box, and every control shows what
    // it showed.
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(c.box->isVisible());
    if (c.tabs != nullptr)
        QVERIFY(c.tabs->selectedIndex() != PageTabOf(c));
    if (grid != nullptr)
        QCOMPARE(grid->row(), gridRow);
    if (list != nullptr) {
        QVERIFY(!list->findChild<QComboBox*>()->view()->isVisible());
        QCOMPARE(list->listIndex(), listIndex);
    }
}

void TestBoxTextChecked::press_in_another_window_after_a_refusal_acts_once_or_does_nothing_more_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Elsewhere>("elsewhere");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    for (Box box : {Box::Ani, Box::VfoA, Box::ToneA, Box::AdjVhfLow}) {
        for (int e = 0; e <= static_cast<int>(Elsewhere::SetupPort); ++e) {
            const auto elsewhere = static_cast<Elsewhere>(e);
            if (IsTone(box) && elsewhere <= Elsewhere::TwoToneClose)
                continue;  // the box's own window
            for (auto release : {KitDriver::ReleaseAt::UnderTheBox, KitDriver::ReleaseAt::AfterTheBox})
                QTest::addRow("%s refused, then %s, %s", NameOf(box), NameOf(elsewhere), NameOf(release))
                    << box << elsewhere << release;
        }
    }
}

void TestBoxTextChecked::press_in_another_window_after_a_refusal_acts_once_or_does_nothing_more()
{
    // A box holds a text it refuses, and the user clicks a control of
    // another window beside it: the box says why as it is left, and the
    // focus stays where the user sent it. The press is answered as one in
    // the box's own window, whatever it pressed: Close acts once the
    // message is answered; anything else does nothing more (no click, no
    // list dropped down, no port chosen), and no button stays drawn down.
    QFETCH(Box, box);
    QFETCH(Elsewhere, elsewhere);
    QFETCH(KitDriver::ReleaseAt, release);
    // The two windows side by side.
    Windows::Unload<frm_chann>();
    const Window* other = openElsewhere(elsewhere);
    const Controls c = open(box);
    main_->mdiArea()->tileSubWindows();
    QApplication::processEvents();
    const Case expected = CaseOf(box, Way::Keys);
    arrive(c, Way::Keys, expected.failing);
    QCOMPARE(recorder_->count(), 0);

    const QPointer<const Window> otherWindow(other);
    const auto [target, at] = WhereToPress(elsewhere);
    const int writes = radio_->heardCount(RadioSimulator::Heard::Write);
    const int port = CommPortNo;
    KitDriver::ClickThroughWindow(target, at, *recorder_, release);

    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QCOMPARE(DrawnDown(main_), QStringList{});
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(radio_->heardCount(RadioSimulator::Heard::Write), writes);
    QCOMPARE(otherWindow.isNull() || !otherWindow->isLoaded(), elsewhere == Elsewhere::TwoToneClose);
    if (auto* setup = Windows::Find<Form_setup>())
        QVERIFY(setup->Option[port - 1]->isChecked());
    QCOMPARE(CommPortNo, port);
    if (elsewhere != Elsewhere::TwoToneClose)
        QVERIFY(other->isAncestorOf(QApplication::focusWidget()));
}

const Window* TestBoxTextChecked::openElsewhere(Elsewhere elsewhere)
{
    switch (elsewhere) {
    case Elsewhere::TwoToneWrite:
    case Elsewhere::TwoToneClose:
        return open(Box::ToneA).window;
    case Elsewhere::OpenConfirm:
    case Elsewhere::OpenCancel:
    case Elsewhere::OpenDriveList:
        main_->File_Open->trigger();
        return Windows::Find<Form_open_chann>();
    case Elsewhere::SetupOk:
    case Elsewhere::SetupPort:
        main_->proc_setup->trigger();
        return Windows::Find<Form_setup>();
    }
    return nullptr;
}

std::pair<QWidget*, QPoint> TestBoxTextChecked::WhereToPress(Elsewhere elsewhere)
{
    auto* twoTone = Windows::Find<frm_2tone>();
    auto* openDialog = Windows::Find<Form_open_chann>();
    auto* setup = Windows::Find<Form_setup>();
    switch (elsewhere) {
    case Elsewhere::TwoToneWrite:
        return CentreOf(twoTone->Command_Write);
    case Elsewhere::TwoToneClose:
        return CentreOf(twoTone->Command_close);
    case Elsewhere::OpenConfirm:
        return CentreOf(openDialog->Command_enter);
    case Elsewhere::OpenCancel:
        return CentreOf(openDialog->Command_close);
    case Elsewhere::OpenDriveList:
        // A list drops down as the button goes down on its arrow.
        return {openDialog->Drive1, QPoint(openDialog->Drive1->width() - 4, openDialog->Drive1->height() / 2)};
    case Elsewhere::SetupOk:
        return CentreOf(setup->Command_ok);
    case Elsewhere::SetupPort: {
        // A port other than the one chosen.
        QRadioButton* port = setup->Option[CommPortNo == 1 ? 1 : 0];
        return {port, QPoint(6, port->height() / 2)};
    }
    }
    return {};
}

void TestBoxTextChecked::press_on_the_frame_or_a_caption_no_longer_leaves_the_box_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Came>("came");
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<bool>("passing");  // the text typed passes the box's check
    for (Came came : {Came::Straight, Came::BackByAClick}) {
        for (Box box : {Box::Ani, Box::VfoA, Box::ToneA, Box::AdjVhfLow}) {
            for (Spot spot : {Spot::CloseBox, Spot::TitleBar, Spot::Caption})
                QTest::addRow("%s refused, came %s, then %s", NameOf(box), NameOf(came), NameOf(spot))
                    << box << came << spot << false;
        }
        // What no commit stored goes with the window, as with Ctrl+F4.
        for (Spot spot : {Spot::CloseBox, Spot::CtrlF4})
            QTest::addRow("VFO A passing, came %s, then %s", NameOf(came), NameOf(spot))
                << Box::VfoA << came << spot << true;
    }
}

void TestBoxTextChecked::press_on_the_frame_or_a_caption_no_longer_leaves_the_box()
{
    // The user clicks the window's frame (its close box, its title bar) or
    // a spot no control takes (a caption) while a box holds a text it
    // refuses: that is no leave of the box, so nothing is checked and no
    // message shows, whatever the focus did before (the child window may
    // hand the focus on to another control it remembers as it takes the
    // press). The close box closes the window at once, dropping what no
    // commit stored, as Close does; elsewhere the box keeps its edit and
    // the focus, and its next leave checks it.
    QFETCH(Box, box);
    QFETCH(Came, came);
    QFETCH(Spot, spot);
    QFETCH(bool, passing);
    const Case expected = CaseOf(box, Way::Keys);
    const QString text = passing ? expected.passing : expected.failing;
    const Controls c = open(box);
    const QByteArray before = FieldBytes(box);
    if (came == Came::Straight) {
        arrive(c, Way::Keys, text);
    } else {
        QTest::mouseClick(KitDriver::InputOf(c.other), Qt::LeftButton);
        if (IsTone(box))
            main_->sys_edit->trigger();
        else
            main_->Sig_2tone->trigger();
        QVERIFY(main_->activeChild() != c.window);
        main_->mdiArea()->tileSubWindows();
        const auto [input, at] = CentreOf(c.box);
        KitDriver::ClickThroughWindow(input, at, *recorder_, KitDriver::ReleaseAt::AfterTheBox);
        QCOMPARE(main_->activeChild(), c.window);
        QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
        c.box->findChild<QLineEdit*>()->clear();
        KitDriver::TypeText(c.box, text);
    }
    QCOMPARE(recorder_->count(), 0);
    const QByteArray arrived = FieldBytes(box);  // the ANI stores every change

    const QPointer<Window> window(c.window);
    if (spot == Spot::CtrlF4) {
        // Through the window, as the window system sends a key: the
        // platform's key that closes a child window (Ctrl+W on X11).
        QTest::keySequence(c.window->window()->windowHandle(), QKeySequence::keyBindings(QKeySequence::Close).front());
    } else {
        const auto [target, at] = WhereToPress(c, spot);
        KitDriver::ClickThroughWindow(target, at, *recorder_, KitDriver::ReleaseAt::AfterTheBox);
    }

    QCOMPARE(recorder_->takeTexts(), QStringList{});
    const bool closes = spot == Spot::CloseBox || spot == Spot::CtrlF4;
    QCOMPARE(window.isNull() || !window->isLoaded(), closes);
    if (closes) {
        QCOMPARE(FieldBytes(box).toHex(' '), before.toHex(' '));
        return;
    }
    QCOMPARE(c.box->text(), text);
    QCOMPARE(FieldBytes(box).toHex(' '), arrived.toHex(' '));
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
    QTest::mouseClick(KitDriver::InputOf(c.other), Qt::LeftButton);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
}

void TestBoxTextChecked::close_box_of_another_window_no_longer_meets_the_box_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Beside>("beside");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    for (Box box : {Box::Ani, Box::VfoA, Box::ToneA, Box::AdjVhfLow}) {
        for (Beside beside : {Beside::TwoTone, Beside::PortSetup}) {
            if (IsTone(box) && beside == Beside::TwoTone)
                continue;  // the box's own window
            for (auto release : {KitDriver::ReleaseAt::UnderTheBox, KitDriver::ReleaseAt::AfterTheBox})
                QTest::addRow("%s refused, then the close box of %s, %s", NameOf(box), NameOf(beside), NameOf(release))
                    << box << beside << release;
        }
    }
}

void TestBoxTextChecked::close_box_of_another_window_no_longer_meets_the_box()
{
    // A box holds a text it refuses, and the user clicks the close box of
    // another window beside it: the press is on that window's frame, so it
    // leaves no box, even as the window hands the focus on to a control of
    // its own: the window closes at the first click and no message shows.
    // The box keeps its text, checked at its next real leave.
    QFETCH(Box, box);
    QFETCH(Beside, beside);
    QFETCH(KitDriver::ReleaseAt, release);
    // The two windows side by side.
    Windows::Unload<frm_chann>();
    const QPointer<const Window> other(
        openElsewhere(beside == Beside::TwoTone ? Elsewhere::TwoToneClose : Elsewhere::SetupOk));
    QVERIFY(other != nullptr);
    const Controls c = open(box);
    main_->mdiArea()->tileSubWindows();
    QApplication::processEvents();
    const Case expected = CaseOf(box, Way::Keys);
    arrive(c, Way::Keys, expected.failing);
    QCOMPARE(recorder_->count(), 0);

    auto* frame = qobject_cast<QMdiSubWindow*>(other->frameWidget());
    KitDriver::ClickThroughWindow(frame, KitDriver::PointOfFrame(frame, KitDriver::FramePart::CloseBox), *recorder_,
                                  release);

    QCOMPARE(recorder_->takeTexts(), QStringList{});
    QVERIFY(other.isNull() || !other->isLoaded());
    QCOMPARE(c.box->text(), expected.failing);
    QCOMPARE(main_->activeChild(), c.window);
    QTest::mouseClick(KitDriver::InputOf(c.other), Qt::LeftButton);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
}

void TestBoxTextChecked::press_during_a_read_no_longer_says_why_twice_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Pressed>("pressed");
    QTest::addColumn<KitDriver::ReleaseAt>("release");
    for (const auto& [box, pressed] :
         {std::pair{Box::AdjVhfLow, Pressed::Read}, std::pair{Box::AdjUhfHigh, Pressed::Default},
          std::pair{Box::AdjVhfHigh, Pressed::Close}}) {
        for (auto release : {KitDriver::ReleaseAt::UnderTheBox, KitDriver::ReleaseAt::AfterTheBox})
            QTest::addRow("%s typed during a read, then %s, %s", NameOf(box), NameOf(pressed), NameOf(release))
                << box << pressed << release;
    }
}

void TestBoxTextChecked::press_during_a_read_no_longer_says_why_twice()
{
    // A limit typed while the window's read is under way is refused as it
    // is left (the read would overwrite it). The press that left it for
    // Read, Default or Close, which act after a refusal, is refused in turn
    // while the read runs: the press says why once.
    QFETCH(Box, box);
    QFETCH(Pressed, pressed);
    QFETCH(KitDriver::ReleaseAt, release);
    const Controls c = open(box);
    KitDriver::ClickButton(dynamic_cast<EditorWindow*>(c.window)->Command_read);
    QVERIFY(c.link->busy());
    QTest::mouseClick(KitDriver::InputOf(c.box), Qt::LeftButton);
    KitDriver::TypeText(c.box, QStringLiteral("1"));
    QCOMPARE(recorder_->count(), 0);

    const QPointer<Window> window(c.window);
    const auto [target, at] = WhereToPress(c, pressed);
    KitDriver::ClickThroughWindow(target, at, *recorder_, release);

    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Read-write operating with transceiver .")});
    QCOMPARE(DrawnDown(main_), QStringList{});
    QVERIFY(!window.isNull() && window->isLoaded());
    QVERIFY(runTransfer(c.link));
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("Complete reading the data from transceiver.")});
}

void TestBoxTextChecked::each_move_leaves_the_box_once_or_not_at_all_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<bool>("passing");  // the text typed passes the box's check
    QTest::addColumn<Move>("move");
    QTest::addColumn<Then>("then");
    for (Box box : {Box::Ani, Box::VfoA, Box::ToneA, Box::AdjVhfLow}) {
        for (bool passing : {true, false}) {
            for (int m = 0; m <= static_cast<int>(Move::MinimizedForAnother); ++m) {
                const auto move = static_cast<Move>(m);
                const char* text = passing ? "passing" : "refused";
                if (Leaves(move)) {
                    QTest::addRow("%s %s, %s", NameOf(box), text, NameOf(move)) << box << passing << move << Then::Tab;
                    continue;
                }
                // The window actions and the moves to the window beside go on
                // by Tab and by a click; the frame and menu moves by a click.
                for (Then then : {Then::Tab, Then::ClickBack}) {
                    if (then == Then::Tab ? !CanTab(move) || move < Move::MenuMaximizeRestore : !CanClickBack(move))
                        continue;
                    QTest::addRow("%s %s, %s, then %s", NameOf(box), text, NameOf(move), NameOf(then))
                        << box << passing << move << then;
                }
            }
        }
    }
}

void TestBoxTextChecked::each_move_leaves_the_box_once_or_not_at_all()
{
    // A box holds a text not yet checked, beside another window. The user's
    // move from it to another control checks it once: a passing text is
    // stored and shown as stored, a refused one said once, the focus back in
    // the box. Any other move checks nothing, whatever Qt does with the
    // focus meanwhile (a frame action, a menu, the window maximized,
    // minimized and restored, another window brought forward): the box keeps
    // its text and the image its bytes, and the focus is back in the box as
    // the action ends, or in the window the user went to. The user's next
    // move, in either window, checks it, once.
    QFETCH(Box, box);
    QFETCH(bool, passing);
    QFETCH(Move, move);
    QFETCH(Then, then);
    const Case expected = CaseOf(box, Way::Keys);
    const QString typed = passing ? expected.passing : expected.failing;
    Windows::Unload<frm_chann>();
    const Controls beside = open(BoxBeside(box));
    const Controls c = open(box);
    main_->mdiArea()->tileSubWindows();
    QApplication::processEvents();
    const QByteArray before = FieldBytes(box);
    arrive(c, Way::Keys, typed);
    const QByteArray arrived = FieldBytes(box);  // the ANI stores every change
    QCOMPARE(recorder_->count(), 0);

    make(c, beside.window, move);

    QWidget* focus = QApplication::focusWidget();
    if (!Leaves(move)) {
        QCOMPARE(recorder_->takeTexts(), QStringList{});
        QCOMPARE(c.box->text(), typed);
        QCOMPARE(FieldBytes(box).toHex(' '), arrived.toHex(' '));
        if (GoesToTheWindowBeside(move)) {
            QVERIFY(beside.window->frameWidget()->isAncestorOf(focus) || focus == beside.window->frameWidget());
        } else {
            QCOMPARE(main_->activeChild(), c.window);
            QVERIFY(c.box->isAncestorOf(focus));
        }
        if (then == Then::Tab)
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            clickInto(c.other);
    }

    const bool inBoxWindow = !GoesToTheWindowBeside(move) || then == Then::ClickBack;
    focus = QApplication::focusWidget();
    if (passing) {
        QCOMPARE(recorder_->takeTexts(), QStringList{});
        QCOMPARE(FieldBytes(box).toHex(' '), expected.stored.toHex(' '));
        QCOMPARE(c.box->text(), expected.shown);
        QVERIFY(!c.box->isAncestorOf(focus));
    } else {
        QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
        const QByteArray refused = box == Box::Ani || expected.refused.isEmpty() ? arrived : expected.refused;
        QCOMPARE(FieldBytes(box).toHex(' '), (IsAdj(box) ? before : refused).toHex(' '));
        QCOMPARE(c.box->isAncestorOf(focus), inBoxWindow);
    }
    QVERIFY((inBoxWindow ? c.window : beside.window)->isAncestorOf(focus));
    if (move == Move::MinimizedForAnother) {
        // Restored, the window has the focus back in the box, and nothing
        // is checked again.
        auto* frame = qobject_cast<QMdiSubWindow*>(c.window->frameWidget());
        KitDriver::ClickThroughWindow(frame, KitDriver::PointOfFrame(frame, KitDriver::FramePart::RestoreButton),
                                      *recorder_, KitDriver::ReleaseAt::AfterTheBox);
        QCOMPARE(recorder_->takeTexts(), QStringList{});
        QCOMPARE(main_->activeChild(), c.window);
        QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));
    }
}

void TestBoxTextChecked::clickInto(QWidget* control)
{
    const auto [input, at] = CentreOf(control);
    KitDriver::ClickThroughWindow(input, at, *recorder_, KitDriver::ReleaseAt::AfterTheBox);
}

namespace {
QMdiSubWindow* FrameOf(const Window* window)
{
    return qobject_cast<QMdiSubWindow*>(window->frameWidget());
}
}  // namespace

QMenu* TestBoxTextChecked::openWindowMenu(const Window* window)
{
    return KitDriver::OpenWindowMenu(FrameOf(window), *recorder_);
}

void TestBoxTextChecked::chooseInWindowMenu(const Window* window, const QString& item)
{
    KitDriver::ChooseInWindowMenu(FrameOf(window), item, *recorder_);
}

void TestBoxTextChecked::pressFramePart(const Window* window, KitDriver::FramePart part)
{
    KitDriver::ClickFramePart(FrameOf(window), part, *recorder_);
}

void TestBoxTextChecked::make(const Controls& c, const Window* beside, Move move)
{
    QMenuBar* bar = main_->menuBar();
    switch (move) {
    case Move::Tab:
        KitDriver::PressKey(c.box, Qt::Key_Tab);
        break;
    case Move::ShiftTab:
        KitDriver::PressKey(c.box, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Move::ClickOtherBox:
        clickInto(c.other);
        break;
    case Move::MenuMove:
        chooseInWindowMenu(c.window, QStringLiteral("Move"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Move::MenuSizeByKey: {
        QMenu* menu = openWindowMenu(c.window);
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_S);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    case Move::AltAlone:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Move::MenuLeftByEscape:
        KitDriver::ClickThroughWindow(bar, bar->actionGeometry(main_->File->menuAction()).center(), *recorder_,
                                      KitDriver::ReleaseAt::AfterTheBox);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Move::TitleBar:
    case Move::Caption: {
        const auto [target, at] = WhereToPress(c, move == Move::TitleBar ? Spot::TitleBar : Spot::Caption);
        KitDriver::ClickThroughWindow(target, at, *recorder_, KitDriver::ReleaseAt::AfterTheBox);
        break;
    }
    case Move::MenuMaximizeRestore:
        chooseInWindowMenu(c.window, QStringLiteral("Maximize"));
        chooseInWindowMenu(c.window, QStringLiteral("Restore"));
        break;
    case Move::MenuMinimizeRestoreByKey: {
        QMenu* menu = openWindowMenu(c.window);
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_N);
        QVERIFY(c.window->frameWidget()->isMinimized());
        menu = openWindowMenu(c.window);
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_R);
        break;
    }
    case Move::MinimizeRestoreButtons:
        pressFramePart(c.window, KitDriver::FramePart::MinimizeButton);
        QVERIFY(c.window->frameWidget()->isMinimized());
        pressFramePart(c.window, KitDriver::FramePart::RestoreButton);
        break;
    case Move::TitleBarOfAnother:
        pressFramePart(beside, KitDriver::FramePart::TitleBar);
        break;
    case Move::CtrlTab:
        QTest::keyClick(main_->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Move::AnotherMenuMaximize:
        chooseInWindowMenu(beside, QStringLiteral("Maximize"));
        break;
    case Move::AnotherMenuMinimize:
        chooseInWindowMenu(beside, QStringLiteral("Minimize"));
        break;
    case Move::MinimizedForAnother:
        pressFramePart(c.window, KitDriver::FramePart::MinimizeButton);
        QVERIFY(c.window->frameWidget()->isMinimized());
        pressFramePart(beside, KitDriver::FramePart::TitleBar);
        break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(c.window->frameWidget()->isMinimized(), move == Move::MinimizedForAnother);
    if (GoesToTheWindowBeside(move))
        QCOMPARE(main_->activeChild(), beside);
}

void TestBoxTextChecked::box_left_behind_no_longer_skips_the_leave_of_the_box_left_now_data()
{
    QTest::addColumn<Box>("behind");
    QTest::addColumn<Box>("now");
    QTest::addColumn<bool>("passing");
    QTest::addColumn<LeftNow>("left");
    for (const auto& [behind, now] : {std::pair{Box::AdjVhfLow, Box::VfoA}, std::pair{Box::Ani, Box::ToneA}}) {
        for (bool passing : {true, false}) {
            for (LeftNow left : {LeftNow::ByTab, LeftNow::ByClick})
                QTest::addRow("%s left behind, %s %s, %s", NameOf(behind), passing ? "passing" : "refused",
                              NameOf(now), NameOf(left))
                    << behind << now << passing << left;
        }
    }
}

void TestBoxTextChecked::box_left_behind_no_longer_skips_the_leave_of_the_box_left_now()
{
    // A box holds a text it refuses, and a press on the title bar of another
    // window brings that window forward, the focus in the box it remembers:
    // no box is left yet. The next real move leaves both boxes: each is
    // checked once, each refusal said once, a passing text stored and shown
    // as stored, and the focus stays in the window the user is in.
    QFETCH(Box, behind);
    QFETCH(Box, now);
    QFETCH(bool, passing);
    QFETCH(LeftNow, left);
    Windows::Unload<frm_chann>();
    const Controls b = open(behind);
    const Controls n = open(now);
    main_->mdiArea()->tileSubWindows();
    QApplication::processEvents();
    const Case behindCase = CaseOf(behind, Way::Keys);
    const Case nowCase = CaseOf(now, Way::Keys);
    // The window remembers the box the user was in.
    clickInto(n.box);
    clickInto(b.box);
    b.box->findChild<QLineEdit*>()->clear();
    KitDriver::TypeText(b.box, behindCase.failing);
    const QByteArray nowBefore = FieldBytes(now);
    auto* frame = qobject_cast<QMdiSubWindow*>(n.window->frameWidget());
    KitDriver::ClickThroughWindow(frame, KitDriver::PointOfFrame(frame, KitDriver::FramePart::TitleBar), *recorder_,
                                  KitDriver::ReleaseAt::AfterTheBox);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(main_->activeChild(), n.window);
    QVERIFY(n.box->isAncestorOf(QApplication::focusWidget()));
    n.box->findChild<QLineEdit*>()->clear();
    const QString typed = passing ? nowCase.passing : nowCase.failing;
    KitDriver::TypeText(n.box, typed);

    if (left == LeftNow::ByTab)
        KitDriver::PressKey(n.box, Qt::Key_Tab);
    else
        clickInto(n.other);

    QStringList said = recorder_->takeTexts();
    QStringList wanted{behindCase.message};
    if (!passing)
        wanted << nowCase.message;
    said.sort();
    wanted.sort();
    QCOMPARE(said, wanted);
    QCOMPARE(main_->activeChild(), n.window);
    QWidget* focus = QApplication::focusWidget();
    if (passing) {
        QCOMPARE(FieldBytes(now).toHex(' '), nowCase.stored.toHex(' '));
        QCOMPARE(n.box->text(), nowCase.shown);
        QVERIFY(n.window->isAncestorOf(focus) && !n.box->isAncestorOf(focus));
    } else {
        QCOMPARE(FieldBytes(now).toHex(' '), (nowCase.refused.isEmpty() ? nowBefore : nowCase.refused).toHex(' '));
        QVERIFY(n.box->text() != typed);
        QVERIFY(n.box->isAncestorOf(focus));
    }
}

void TestBoxTextChecked::press_after_a_list_chosen_without_the_focus_says_why_once()
{
    // The ANI refused as Tab left it: its message, the focus back in it. A
    // screen reader drops a VFO A list down, and a click chooses an item in
    // it: stored, no message, the focus still in the ANI. A click on Save
    // then says once why it stops.
    const Case expected = CaseOf(Box::Ani, Way::Keys);
    const Controls c = open(Box::Ani);
    arrive(c, Way::Keys, QStringLiteral("8"));
    recorder_->showModal(true);
    QTest::keyClick(c.window->window()->windowHandle(), Qt::Key_Tab);
    recorder_->showModal(false);
    QCoreApplication::processEvents();
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));

    auto* options = Windows::Find<frm_option>();
    auto* combo = options->Frame_A->paramList(kVfoScramblerByte)->findChild<QComboBox*>();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo->view()->isVisible());
    const int chosen = combo->currentIndex() == 1 ? 0 : 1;
    QAbstractItemView* view = combo->view();
    const QRect item = view->visualRect(view->model()->index(chosen, 0)).intersected(view->viewport()->rect());
    KitDriver::ClickThroughWindow(view->viewport(), item.center(), *recorder_, KitDriver::ReleaseAt::AfterTheBox);
    QCOMPARE(recorder_->count(), 0);
    QCOMPARE(Edata(VfoA().paramRow, kVfoScramblerByte), chosen);
    QVERIFY(c.box->isAncestorOf(QApplication::focusWidget()));

    clickInto(c.save);
    QCOMPARE(recorder_->takeTexts(), QStringList{expected.message});
    QCOMPARE(Windows::Find<Form_save_chann>(), nullptr);
}

std::pair<QWidget*, QPoint> TestBoxTextChecked::WhereToPress(const Controls& c, Spot spot)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(c.window->frameWidget());
    switch (spot) {
    case Spot::CloseBox:
        return {frame, KitDriver::PointOfFrame(frame, KitDriver::FramePart::CloseBox)};
    case Spot::TitleBar:
        return {frame, KitDriver::PointOfFrame(frame, KitDriver::FramePart::TitleBar)};
    case Spot::Caption:
    case Spot::CtrlF4:
        break;
    }
    for (QLabel* label : c.window->findChildren<QLabel*>()) {
        if (label->buddy() == c.box || label == c.box->captionLabel())
            return {label, label->rect().center()};
    }
    QTest::qFail("the box has no caption", __FILE__, __LINE__);
    return {c.box, {}};
}

KitList* TestBoxTextChecked::DropDownOf(const Controls& c)
{
    if (c.window == Windows::Find<frm_2tone>())
        return Windows::Find<frm_2tone>()->Combo_Dec_Res_Time;
    if (c.window == Windows::Find<frm_option>())
        return Windows::Find<frm_option>()->settingList(0);
    return nullptr;
}

std::pair<QWidget*, QPoint> TestBoxTextChecked::WhereToPress(const Controls& c, Pressed pressed)
{
    auto* editor = dynamic_cast<EditorWindow*>(c.window);
    switch (pressed) {
    case Pressed::Read:
        return CentreOf(editor->Command_read);
    case Pressed::Open:
        return CentreOf(editor->Command_open);
    case Pressed::Close:
        return CentreOf(editor->Command_close);
    case Pressed::Default:
        return CentreOf(c.defaults);
    case Pressed::Write:
        return CentreOf(c.write);
    case Pressed::Save:
        return CentreOf(c.save);
    case Pressed::PageTab: {
        auto* bar = c.tabs->findChild<QTabBar*>();
        return {bar, bar->tabRect(PageTabOf(c) - 1).center()};
    }
    case Pressed::GridCell: {
        auto* table = Windows::Find<frm_2tone>()->MSF_Decode->findChild<QTableWidget*>();
        const QModelIndex cell = table->model()->index(2, 0);
        return {table->viewport(), table->visualRect(cell).center()};
    }
    case Pressed::DropDown: {
        auto* combo = DropDownOf(c)->findChild<QComboBox*>();
        // A list drops down as the button goes down on its arrow.
        return {combo, QPoint(combo->width() - 4, combo->height() / 2)};
    }
    case Pressed::OtherBoxMenu:
        return CentreOf(c.other);
    }
    return {};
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
    carryOn(c, next);
}

void TestBoxTextChecked::carryOn(const Controls& c, Next next)
{
    const TransferEngine* transfer = nullptr;
    switch (next) {
    case Next::AnotherBox:
    case Next::PaintingThenAnotherBox:
        // Into the box, if it never had the focus, and on to another.
        QTest::mouseClick(c.box->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::mouseClick(c.other->findChild<QLineEdit*>(), Qt::LeftButton);
        break;
    case Next::PageSwitch:
        KitDriver::ClickTab(c.tabs, 1);
        break;
    case Next::Write:
    case Next::PaintingThenWrite:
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

void TestBoxTextChecked::paintByActivation(const Controls& c)
{
    const frmAbout* about = Windows::Load<frmAbout>();
    QCOMPARE(main_->mdiArea()->activeSubWindow()->widget(), about);
    main_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(c.window->frameWidget()));
    Windows::Unload<frmAbout>();
}

void TestBoxTextChecked::clickDecodeRow(int row)
{
    KitDriver::ClickCell(Windows::Find<frm_2tone>()->MSF_Decode, row, 0);
}

// The tab of a page other than the box's: the alignment window opens on
// its limits whatever tab its strip shows (the first), the two-tone window
// was turned to its decode page.
int TestBoxTextChecked::PageTabOf(const Controls& c)
{
    return c.window == Windows::Find<frm_Adj_Txp>() ? 2 : 1;
}

void TestBoxTextChecked::pressWithoutTheFocus(const Controls& c, Press press)
{
    switch (press) {
    case Press::Write:
        KitDriver::PressByScreenReader(c.write);
        QVERIFY(runTransfer(c.link));
        break;
    case Press::Save:
        KitDriver::PressByScreenReader(c.save);
        break;
    case Press::PageTab:
        KitDriver::ChooseTabByScreenReader(c.tabs, PageTabOf(c));
        break;
    }
}

bool TestBoxTextChecked::pressActed(const Controls& c, Press press, int writesBefore)
{
    switch (press) {
    case Press::Write:
        if (radio_->heardCount(RadioSimulator::Heard::Write) == writesBefore)
            return false;
        return recorder_->takeTexts() == QStringList{c.writeDone};
    case Press::Save:
        return Windows::Find<Form_save_chann>() != nullptr;
    case Press::PageTab:
        return c.tabs->selectedIndex() == PageTabOf(c) && !c.box->isVisible();
    }
    return false;
}

QTEST_MAIN(TestBoxTextChecked)
#include "tst_box_text_checked.moc"
