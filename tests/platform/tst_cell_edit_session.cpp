// The rules of an in-cell edit, checked once for every grid the windows edit
// in place: each row of each table is one grid's policy, driven through the
// editing session on a bare grid with its editors, by real clicks and keys.

#include "channels/chann_edit.h"
#include "channels/chann_grid.h"
#include "channels/fm_page.h"
#include "core/band_limits.h"
#include "core/language_texts.h"
#include "core/startup_image.h"
#include "core/tone_list.h"
#include "platform/cell_edit_session.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"
#include "signalling/five_tone_edit.h"
#include "signalling/two_tone_edit.h"
#include "support/cell_table.h"
#include "support/image_rows.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

enum class Grid { Channel, Fm, TwoToneEncode, TwoToneDecode, FiveToneStandards, FiveToneEncode };

// One grid with its editors, its policy and its session, on a window of its
// own.
struct GridUnderTest {
    QWidget host;
    KitGrid* grid = nullptr;
    KitText* text = nullptr;
    KitList* list = nullptr;
    QPushButton* button = nullptr;
    std::unique_ptr<CellPolicy> policy;
    std::unique_ptr<CellEditSession> session;
};

// A policy of the grid over the cells given (the grid's, or a plain table
// for the painting a row is compared with).
std::unique_ptr<CellPolicy> PolicyOf(Grid grid, CellTexts& cells)
{
    static const double fmMin = kFmFreqMin;
    static const double fmMax = kFmFreqMax;
    switch (grid) {
    case Grid::Channel:
        return std::make_unique<ChannCellPolicy>(cells, CheckedBands);
    case Grid::Fm:
        return std::make_unique<FmCellPolicy>(cells, fmMin, fmMax);
    case Grid::TwoToneEncode:
        return std::make_unique<TwoToneEncodeCells>(cells);
    case Grid::TwoToneDecode:
        return std::make_unique<TwoToneDecodeCells>(cells);
    case Grid::FiveToneStandards:
        return std::make_unique<FiveToneStdCells>(cells);
    case Grid::FiveToneEncode:
        return std::make_unique<FiveToneEncodeCells>(cells);
    }
    return nullptr;
}

// Rows including the header, and the columns.
std::pair<int, int> SizeOf(Grid grid)
{
    switch (grid) {
    case Grid::Channel:
        return {ChannCount + 1, kChannCols};
    case Grid::Fm:
        return {kFmGridRows, kFmGridCols};
    case Grid::TwoToneEncode:
        return {16, 1 + kTwoToneEncodeCols};
    case Grid::TwoToneDecode:
        return {16, 1 + kTwoToneDecodeCols};
    case Grid::FiveToneStandards:
        return {16, 4};
    case Grid::FiveToneEncode:
        return {16, 5};
    }
    return {2, 2};
}

// The texts of a row as painting it from the image shows them.
QStringList PaintedRow(Grid grid, int row)
{
    const auto [rows, cols] = SizeOf(grid);
    CellTable cells(rows, cols);
    PolicyOf(grid, cells)->paintRow(row, 0);
    QStringList texts;
    for (int c = 1; c < cols; ++c)
        texts << cells.cell(row, c);
    return texts;
}

QStringList RowTexts(const KitGrid* grid, int row)
{
    QStringList texts;
    for (int c = 1; c < grid->cols(); ++c)
        texts << grid->textMatrix(row, c);
    return texts;
}

std::unique_ptr<GridUnderTest> Build(Grid kind)
{
    auto g = std::make_unique<GridUnderTest>();
    g->host.resize(1400, 700);
    g->grid = new KitGrid(&g->host);
    g->button = new QPushButton(QStringLiteral("Write"), &g->host);
    auto* layout = new QVBoxLayout(&g->host);
    layout->addWidget(g->grid, 1);
    layout->addWidget(g->button);
    const auto [rows, cols] = SizeOf(kind);
    g->grid->setCols(cols);
    g->grid->setRows(rows);
    if (kind == Grid::Channel)
        g->grid->setFormatString(ChannGridFormat.text());
    const bool text = kind != Grid::TwoToneDecode && kind != Grid::FiveToneStandards;
    const bool list = kind == Grid::Channel || kind == Grid::TwoToneDecode || kind == Grid::FiveToneStandards
                      || kind == Grid::FiveToneEncode;
    if (text)
        g->text = new KitText(&g->host);
    if (list)
        g->list = new KitList(kind == Grid::Channel || kind == Grid::TwoToneDecode ? KitList::Style::Editable
                                                                                   : KitList::Style::ChooseOnly,
                              &g->host);
    g->policy = PolicyOf(kind, *g->grid);
    g->session = std::make_unique<CellEditSession>(g->grid, *g->policy, g->text, g->list);
    CellEditSession* session = g->session.get();
    KitGrid* grid = g->grid;
    // The click opens the editor, as every window's does; the session binds
    // the rest itself.
    grid->onClick = [session, grid] {
        if (grid->mouseRow() > 0)
            session->open();
    };
    for (int r = 1; r < rows; ++r)
        g->policy->paintRow(r, 0);
    return g;
}

// One cell of one grid and what the user does there.
struct GridCase {
    const char* name;
    Grid grid;
    int row;
    int col;
    CellEditor editor;
    QString typed;    // Text: a text the commit stores (a list: the first item it does not show is chosen)
    QString refused;  // Text: a text the commit refuses; empty when none is
};

const std::vector<GridCase>& Cases()
{
    static const std::vector<GridCase> cases{
        {"channel RX frequency", Grid::Channel, 2, ChannCol::RxFreq, CellEditor::Text, "146", "999"},
        {"channel name", Grid::Channel, 2, ChannCol::Name, CellEditor::Text, QStringLiteral("\u00e4bc"), {}},
        {"channel power", Grid::Channel, 2, ChannCol::Power, CellEditor::List, {}, {}},
        {"channel RX tone", Grid::Channel, 2, ChannCol::RxTone, CellEditor::List, {}, {}},
        {"FM frequency", Grid::Fm, 2, FmCol::Freq, CellEditor::Text, "98.5", "50"},
        {"FM name", Grid::Fm, 2, FmCol::Name, CellEditor::Text, "jazz", {}},
        {"two-tone encode", Grid::TwoToneEncode, 2, 1, CellEditor::Text, "1124.5", "5"},
        {"two-tone decode", Grid::TwoToneDecode, 2, 2, CellEditor::List, {}, {}},
        {"five-tone standards", Grid::FiveToneStandards, 2, 1, CellEditor::List, {}, {}},
        {"five-tone frame", Grid::FiveToneEncode, 2, FiveToneEncCol::Frame1, CellEditor::Text, "abcde", "12"},
        {"five-tone standard", Grid::FiveToneEncode, 2, FiveToneEncCol::Standard, CellEditor::List, {}, {}},
    };
    return cases;
}

// The image: what start-up leaves, and two channels with names; or every
// byte the same odd value, as no editor writes it.
enum class Image { Defaults, Odd };

void FillImage(Image image)
{
    if (image == Image::Odd) {
        Edata.fill(0x5A);
        return;
    }
    BuildStartupImage();
    SetRow(Edata, 0, "00 00 55 14 00 00 55 14 00 00 00 00 00 00 04 04");
    SetRow(Edata, 1, "00 00 55 44 00 50 55 44 75 03 75 03 00 00 00 44");
    SetRow(Edata, ChannNameRow(2), "41 42 43 FF FF FF");
}

// The image as a leave of a cell of the case's row without an edit leaves
// it: as it was, but in the FM grid, which encodes the row it leaves again.
MemoryImage AfterPlainLeave(const GridCase& c, MemoryImage image)
{
    if (c.grid == Grid::Fm)
        FM_Recode_Row(c.row, image);
    return image;
}

// Another data cell of the grid that opens an editor, in another row.
std::pair<int, int> OtherCell(const GridCase& c)
{
    return {c.row + 1, c.col};
}

}  // namespace

Q_DECLARE_METATYPE(Image)

class TestCellEditSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cell_only_clicked_through_stores_nothing_data();
    void cell_only_clicked_through_stores_nothing();
    void every_store_leaves_the_row_showing_what_the_image_holds_data();
    void every_store_leaves_the_row_showing_what_the_image_holds();
    void open_cell_clicked_again_keeps_what_was_typed_or_chosen_data();
    void open_cell_clicked_again_keeps_what_was_typed_or_chosen();
    void refusal_shows_its_message_once_and_the_click_lands_data();
    void refusal_shows_its_message_once_and_the_click_lands();
    void button_commit_stores_only_an_edit_and_takes_no_focus_data();
    void button_commit_stores_only_an_edit_and_takes_no_focus();
    void editor_over_replaced_rows_is_dropped_data();
    void editor_over_replaced_rows_is_dropped();
    void name_too_long_is_stored_with_its_message_and_stops_no_button_data();
    void name_too_long_is_stored_with_its_message_and_stops_no_button();
    void tab_leaves_the_cell_it_used_to_leave_open_behind_the_focus_data();
    void tab_leaves_the_cell_it_used_to_leave_open_behind_the_focus();

private:
    // Builds the case's grid, shown and active, over the image.
    GridUnderTest& load(const GridCase& c, Image image = Image::Defaults);
    const GridCase& fetchCase();
    // Opens the case's cell by a click: its editor is over it.
    void open(const GridCase& c);
    // Types the text into the open text box (over what it holds), or
    // chooses from the open list the first item it does not show.
    void edit(const GridCase& c, const QString& text);
    QWidget* editorOf(const GridCase& c) const;

    std::unique_ptr<MessageRecorder> recorder_;
    std::unique_ptr<GridUnderTest> g_;
};

void TestCellEditSession::initTestCase()
{
    InitToneTables();
    SetLanguageTexts();
}

void TestCellEditSession::init()
{
    recorder_ = std::make_unique<MessageRecorder>();
    // The channel editor's own band limits.
    CheckedBands = kChannEditorBands;
}

void TestCellEditSession::cleanup()
{
    g_.reset();
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
}

GridUnderTest& TestCellEditSession::load(const GridCase& c, Image image)
{
    FillImage(image);
    g_ = Build(c.grid);
    [&] { QVERIFY(KitDriver::ShowActive(&g_->host)); }();
    return *g_;
}

const GridCase& TestCellEditSession::fetchCase()
{
    QFETCH(int, caseIndex);
    return Cases().at(static_cast<std::size_t>(caseIndex));
}

QWidget* TestCellEditSession::editorOf(const GridCase& c) const
{
    if (c.editor == CellEditor::Text)
        return g_->text;
    return g_->list;
}

void TestCellEditSession::open(const GridCase& c)
{
    KitDriver::ClickCell(g_->grid, c.row, c.col);
    QVERIFY(g_->session->isOpen(c.row, c.col));
    QVERIFY(editorOf(c)->isVisible());
}

void TestCellEditSession::edit(const GridCase& c, const QString& text)
{
    if (c.editor == CellEditor::List) {
        const QStringList items = g_->list->items();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i) != g_->list->text()) {
                KitDriver::ChooseItem(g_->list, i);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("the list offers nothing but what it shows: %1 items, \"%2\"").arg(items.size()).arg(g_->list->text())));
    }
    KitDriver::PressKey(g_->text, Qt::Key_A, Qt::ControlModifier);
    KitDriver::PressKey(g_->text, Qt::Key_Backspace);
    // Keys type ASCII; other letters come through an input method.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (ascii)
        KitDriver::TypeText(g_->text, text);
    else
        KitDriver::ChangeText(g_->text, KitDriver::ChangedBy::InputMethod, text);
}

void AddCaseRows()
{
    QTest::addColumn<int>("caseIndex");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
        QTest::addRow("%s", Cases().at(static_cast<std::size_t>(i)).name) << i;
}

void TestCellEditSession::cell_only_clicked_through_stores_nothing_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<Image>("image");
    QTest::addColumn<bool>("byKey");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        const char* name = Cases().at(static_cast<std::size_t>(i)).name;
        QTest::addRow("%s, defaults, left by a click", name) << i << Image::Defaults << false;
        QTest::addRow("%s, defaults, left by a key", name) << i << Image::Defaults << true;
        QTest::addRow("%s, odd bytes, left by a click", name) << i << Image::Odd << false;
    }
}

// Whatever the cell shows and whatever its row holds, a cell clicked into
// and left stores nothing, no message shows, and its row shows what the
// image holds. The FM grid encodes a row it leaves again, as it always does.
void TestCellEditSession::cell_only_clicked_through_stores_nothing()
{
    const GridCase& c = fetchCase();
    QFETCH(Image, image);
    QFETCH(bool, byKey);
    load(c, image);
    open(c);
    const MemoryImage expected = AfterPlainLeave(c, Edata);
    if (byKey)
        KitDriver::PressKey(g_->grid, Qt::Key_Down);
    else
        KitDriver::ClickCell(g_->grid, OtherCell(c).first, OtherCell(c).second);
    QVERIFY(!g_->session->isOpen(c.row, c.col));
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(Edata == expected);
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
}

void TestCellEditSession::every_store_leaves_the_row_showing_what_the_image_holds_data()
{
    AddCaseRows();
}

// A choice shows in its row at once, under the open list; a typed text,
// once its cell is left, shows as the image holds it, not as typed (a name
// of letters outside A..Z, a frequency off the raster, small hex letters).
void TestCellEditSession::every_store_leaves_the_row_showing_what_the_image_holds()
{
    const GridCase& c = fetchCase();
    load(c);
    const MemoryImage before = Edata;
    open(c);
    edit(c, c.typed);
    if (c.editor == CellEditor::List) {
        QVERIFY(Edata != before);
        QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
    }
    KitDriver::ClickCell(g_->grid, OtherCell(c).first, OtherCell(c).second);
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(Edata != before);
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
}

void TestCellEditSession::open_cell_clicked_again_keeps_what_was_typed_or_chosen_data()
{
    AddCaseRows();
}

// The editor makes way (the grid scrolled it from view) and the user clicks
// the cell again: the editor comes back with what was typed or chosen, and
// the edit is still the cell's (the channel grid used to start it again
// from the cell's old text).
void TestCellEditSession::open_cell_clicked_again_keeps_what_was_typed_or_chosen()
{
    const GridCase& c = fetchCase();
    load(c);
    open(c);
    edit(c, c.typed);
    const QString shown = c.editor == CellEditor::Text ? g_->text->text() : g_->list->text();
    const MemoryImage typed = Edata;
    g_->session->hideEditors();
    QVERIFY(editorOf(c)->isHidden());
    open(c);
    QCOMPARE(c.editor == CellEditor::Text ? g_->text->text() : g_->list->text(), shown);
    QVERIFY(Edata == typed);
    QVERIFY(g_->session->touched());
}

void TestCellEditSession::refusal_shows_its_message_once_and_the_click_lands_data()
{
    QTest::addColumn<int>("caseIndex");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        const GridCase& c = Cases().at(static_cast<std::size_t>(i));
        if (!c.refused.isEmpty())
            QTest::addRow("%s", c.name) << i;
    }
}

// A text the commit refuses: its message shows once, the click that left
// the cell lands where the user clicked and opens the editor there, and the
// left row shows what the image holds (the five-tone frame used to keep its
// cell and show the message at every click).
void TestCellEditSession::refusal_shows_its_message_once_and_the_click_lands()
{
    const GridCase& c = fetchCase();
    load(c);
    open(c);
    edit(c, c.refused);
    const auto [row, col] = OtherCell(c);
    KitDriver::ClickCell(g_->grid, row, col);
    QCOMPARE(recorder_->takeAll().size(), 1);
    QCOMPARE(g_->grid->row(), row);
    QCOMPARE(g_->grid->col(), col);
    QVERIFY(g_->session->isOpen(row, col));
    QVERIFY(editorOf(c)->isVisible());
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
    KitDriver::ClickCell(g_->grid, row + 1, 0);
    QCOMPARE(recorder_->count(), 0);
}

void TestCellEditSession::button_commit_stores_only_an_edit_and_takes_no_focus_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<QString>("what");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        const GridCase& c = Cases().at(static_cast<std::size_t>(i));
        QTest::addRow("%s, only opened", c.name) << i << QStringLiteral("opened");
        QTest::addRow("%s, edited", c.name) << i << QStringLiteral("edited");
        if (!c.refused.isEmpty())
            QTest::addRow("%s, refused", c.name) << i << QStringLiteral("refused");
    }
}

// What Write, Save and the whole-image write and save do first: an editor
// only opened stays open and stores nothing; an edit is stored, the row
// shows it as the image holds it, and the focus stays on the button; a
// refused text stops the button after its one message.
void TestCellEditSession::button_commit_stores_only_an_edit_and_takes_no_focus()
{
    const GridCase& c = fetchCase();
    QFETCH(QString, what);
    load(c);
    open(c);
    const MemoryImage before = Edata;
    if (what != QLatin1String("opened"))
        edit(c, what == QLatin1String("refused") ? c.refused : c.typed);
    QTest::mouseClick(g_->button, Qt::LeftButton);  // the press takes the focus; the click commits
    const bool goesOn = g_->session->commitOpenEdit();
    QVERIFY(g_->button->hasFocus());
    if (what == QLatin1String("opened")) {
        QVERIFY(goesOn);
        QVERIFY(Edata == before);
        QVERIFY(g_->session->isOpen(c.row, c.col));
        return;
    }
    QCOMPARE(goesOn, what != QLatin1String("refused"));
    QCOMPARE(recorder_->takeAll().size(), what == QLatin1String("refused") ? 1 : 0);
    QVERIFY(!g_->session->isOpen());
    QVERIFY(Edata != before);
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
    // Committed once: a second button stores nothing more.
    const MemoryImage committed = Edata;
    QVERIFY(g_->session->commitOpenEdit());
    QVERIFY(Edata == committed);
}

void TestCellEditSession::editor_over_replaced_rows_is_dropped_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<bool>("edited");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        const char* name = Cases().at(static_cast<std::size_t>(i)).name;
        QTest::addRow("%s, only opened", name) << i << false;
        QTest::addRow("%s, edited", name) << i << true;
    }
}

// A read, a ".dat" file or Default replaces the rows under an open editor
// (its window then paints and drops what is stale): the editor goes, and
// neither leaving its cell nor a button stores anything over the new rows.
void TestCellEditSession::editor_over_replaced_rows_is_dropped()
{
    const GridCase& c = fetchCase();
    QFETCH(bool, edited);
    load(c);
    open(c);
    if (edited)
        edit(c, c.typed);
    for (const int r : g_->policy->rowsOf(c.row))
        Edata(r, 15) = static_cast<std::int16_t>(Edata(r, 15) ^ 0x01);
    const MemoryImage replaced = Edata;
    g_->policy->paintRow(c.row, 0);
    g_->session->dropIfStale();
    QVERIFY(editorOf(c)->isHidden());
    QVERIFY(g_->session->commitOpenEdit());
    KitDriver::ClickCell(g_->grid, c.row + 1, 0);
    QCOMPARE(recorder_->count(), 0);
    QVERIFY(Edata == AfterPlainLeave(c, replaced));
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
}

void TestCellEditSession::name_too_long_is_stored_with_its_message_and_stops_no_button_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<QByteArray>("stored");  // the name's bytes in its record
    QTest::newRow("channel name") << 1 << QByteArray("41 42 43 44 45 46");
    QTest::newRow("FM name") << 5 << QByteArray("41 42 43 44 45 46");
}

// A name of more than six characters is cut to six and stored, and its
// message says so; Write, Save and the whole-image write go on with the
// name stored (they used to stop after the message).
void TestCellEditSession::name_too_long_is_stored_with_its_message_and_stops_no_button()
{
    const GridCase& c = fetchCase();
    QFETCH(QByteArray, stored);
    load(c);
    open(c);
    edit(c, QStringLiteral("abcdefg"));
    QVERIFY(g_->session->commitOpenEdit());
    QCOMPARE(recorder_->takeTexts(), QStringList{QStringLiteral("The letter of channel name max 6 bit . ")});
    const int row = g_->policy->rowsOf(c.row).back();
    const int first = c.grid == Grid::Fm ? 8 : 0;
    QCOMPARE(RowHex(Edata, row).mid(3 * first, 17), stored);
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
}

void TestCellEditSession::tab_leaves_the_cell_it_used_to_leave_open_behind_the_focus_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("back");  // Shift+Tab
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        const GridCase& c = Cases().at(static_cast<std::size_t>(i));
        QTest::addRow("%s, only opened, Tab", c.name) << i << QStringLiteral("opened") << false;
        QTest::addRow("%s, edited, Tab", c.name) << i << QStringLiteral("edited") << false;
        QTest::addRow("%s, edited, Shift+Tab", c.name) << i << QStringLiteral("edited") << true;
        if (!c.refused.isEmpty())
            QTest::addRow("%s, refused, Tab", c.name) << i << QStringLiteral("refused") << false;
    }
}

// Tab in an open editor leaves its cell as a click elsewhere does: what was
// typed or chosen is committed (a refusal shows its message once), the
// editor closes, and the row shows what the image holds; the focus goes on
// where the key sends it (in this window's tab chain, Shift+Tab to the Write
// button, Tab round to the grid) and stays there. The editor used to stay
// open over its cell while the keys typed next went to a button.
void TestCellEditSession::tab_leaves_the_cell_it_used_to_leave_open_behind_the_focus()
{
    const GridCase& c = fetchCase();
    QFETCH(QString, what);
    QFETCH(bool, back);
    load(c);
    open(c);
    const MemoryImage before = Edata;
    if (what != QLatin1String("opened"))
        edit(c, what == QLatin1String("refused") ? c.refused : c.typed);
    if (back)
        KitDriver::PressKey(editorOf(c), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        KitDriver::PressKey(editorOf(c), Qt::Key_Tab);
    QVERIFY(!g_->session->isOpen());
    QVERIFY(editorOf(c)->isHidden());
    if (back)
        QVERIFY(g_->button->hasFocus());
    else
        QVERIFY(g_->grid->hasFocus());
    QCOMPARE(recorder_->takeAll().size(), what == QLatin1String("refused") ? 1 : 0);
    if (what == QLatin1String("opened"))
        QVERIFY(Edata == AfterPlainLeave(c, before));
    else
        QVERIFY(Edata != before);
    QCOMPARE(RowTexts(g_->grid, c.row), PaintedRow(c.grid, c.row));
}

QTEST_MAIN(TestCellEditSession)
#include "tst_cell_edit_session.moc"
