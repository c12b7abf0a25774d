/*
 * Qt Test cases that drive a KitGrid inside a shown window and check how its cell model, events
 * and geometry behave. Grid row 0 is the header row, and grid row r is row r-1 of the inner
 * QTableWidget, so most checks convert between the two. Before each test, init builds a fresh
 * 600x300 window holding a 16-column, 201-row grid. It hooks the grid's leave-cell, click,
 * double-click and scroll callbacks so that each appends an entry to events_, naming the current
 * cell at the moment the callback runs. Tests move the current cell from code, mouse, keys or
 * resizing, then compare the recorded sequence and the inner table's geometry with what they
 * expect.
 */
#include "platform/geometry.h"
#include "platform/kit_focus.h"
#include "platform/kit_grid.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"
#include "support/kit_driver.h"
#include "support/message_recorder.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

// QTest runs each private slot as a test, calling init before it and cleanup after it; a slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class TestKitGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rows_and_cols_count_the_header_row();
    void cells_outside_the_grid_read_empty();
    void format_string_data();
    void format_string();
    void format_string_fits_columns_to_their_headers();
    void leave_cell_sees_the_old_cell();
    void setting_the_current_cell_again_runs_nothing();
    void values_outside_the_grid_do_not_move();
    void click_leaves_the_old_cell_then_clicks_the_new();
    void click_on_the_current_cell_only_clicks();
    void double_click_follows_the_click();
    void click_whose_leave_cell_shows_a_box_completes_without_its_release();
    void header_click_raises_click_and_moves_nothing();
    void moving_the_current_cell_from_code_never_scrolls();
    void arrow_key_leaves_the_cell_and_scrolls_it_into_view();
    void scroll_to_current_scrolls_only_a_cell_not_shown_whole();
    void list_over_the_last_row_shown_ends_with_the_view();
    void scrolling_raises_scroll();
    void cell_position_lies_over_the_current_cell();
    void placed_editor_covers_the_current_cell_data();
    void placed_editor_covers_the_current_cell();
    void full_height_shows_every_row_without_scrolling();
    void columns_widen_to_their_texts_and_the_grid_to_its_columns();
    void designed_height_shows_the_rows_it_was_designed_for_data();
    void designed_height_shows_the_rows_it_was_designed_for();
    void shrinking_past_the_current_cell_leaves_it_first();
    void leave_cell_that_keeps_its_cell_refuses_every_move();
    void shrinking_past_a_kept_cell_moves_it_all_the_same();

private:
    // Records the grid's events with the current cell at the time.
    QStringList events_;
    // Owns the grid through its layout, so deleting it in cleanup also frees the grid and any
    // editor parented to it.
    QWidget* window_ = nullptr;
    KitGrid* grid_ = nullptr;
    // Returns the first QTableWidget under the grid; its rows hold only data rows, and the header
    // texts live in its horizontal header items.
    QTableWidget* table() const { return grid_->findChild<QTableWidget*>(); }
};

void TestKitGrid::init()
{
    window_ = new QWidget;
    // 300 pixels is far less than 200 rows need, so the scrolling tests always have rows out of
    // view.
    window_->resize(600, 300);
    auto* layout = new QVBoxLayout(window_);
    grid_ = new KitGrid;
    layout->addWidget(grid_);
    grid_->setCols(16);
    // 201 rows means the header row plus 200 data rows, which is why the table reports 200.
    grid_->setRows(201);
    events_.clear();
    // Reads the row and column when the handler fires, so a leave entry names the cell being left,
    // not the one being entered.
    const auto cell = [this] { return QStringLiteral("%1,%2").arg(grid_->row()).arg(grid_->col()); };
    grid_->onLeaveCell = [this, cell] { events_ << QStringLiteral("leave ") + cell(); };
    grid_->onClick = [this, cell] { events_ << QStringLiteral("click ") + cell(); };
    grid_->onDblClick = [this, cell] { events_ << QStringLiteral("dblclick ") + cell(); };
    grid_->onScroll = [this] { events_ << QStringLiteral("scroll"); };
    // Several tests need real visual rectangles and mouse delivery, so the window must be shown
    // and active; a failure here aborts the test before it starts.
    QVERIFY(KitDriver::ShowActive(window_));
}

void TestKitGrid::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void TestKitGrid::rows_and_cols_count_the_header_row()
{
    QCOMPARE(grid_->rows(), 201);
    QCOMPARE(grid_->cols(), 16);
    // The table holds one row fewer than the grid because the header row lives in the horizontal
    // header.
    QCOMPARE(table()->rowCount(), 200);
    grid_->setTextMatrix(0, 3, QStringLiteral("TX Frequency"));
    grid_->setTextMatrix(200, 15, QStringLiteral("ABC"));
    QCOMPARE(grid_->textMatrix(0, 3), QStringLiteral("TX Frequency"));
    QCOMPARE(table()->horizontalHeaderItem(3)->text(), QStringLiteral("TX Frequency"));
    QCOMPARE(grid_->textMatrix(200, 15), QStringLiteral("ABC"));
    // Grid row 200 lands in table row 199, while the column index is the same in both.
    QCOMPARE(table()->item(199, 15)->text(), QStringLiteral("ABC"));

    // text and setText act on the current cell, so both must be moved to reach (200,15).
    grid_->setRow(200);
    grid_->setCol(15);
    QCOMPARE(grid_->text(), QStringLiteral("ABC"));
    grid_->setText(QStringLiteral("XYZ"));
    QCOMPARE(grid_->textMatrix(200, 15), QStringLiteral("XYZ"));
}

void TestKitGrid::cells_outside_the_grid_read_empty()
{
    // Row 201 and column 16 are each one past the last index; writes there are dropped rather than
    // growing the grid.
    grid_->setTextMatrix(201, 0, QStringLiteral("x"));
    grid_->setTextMatrix(1, 16, QStringLiteral("x"));
    QCOMPARE(grid_->textMatrix(201, 0), QString());
    QCOMPARE(grid_->textMatrix(-1, 0), QString());
    QCOMPARE(grid_->textMatrix(1, 16), QString());
    // An unwritten cell reads the same empty string as a cell outside the grid.
    QCOMPARE(grid_->textMatrix(1, 1), QString());  // a cell never written
}

void TestKitGrid::format_string_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("alignments");
    // Alignments are held as ints so the data column and the masked flags compare directly.
    const int centre = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    // A leading ^ centres the column and is removed, while the text after it keeps its spaces.
    QTest::newRow("centred") << "^Channel|^  Band  " << QStringList{"Channel", "  Band  "}
                             << QList<int>{centre, centre};
    // A column whose text starts with no mark is left-aligned.
    QTest::newRow("last without mark") << "^扰频|信 道 名 称" << QStringList{"扰频", "信 道 名 称"}
                                       << QList<int>{centre, left};
    // A trailing | adds a third, empty column, which is also left-aligned.
    QTest::newRow("left and right") << "<Name|>Freq|" << QStringList{"Name", "Freq", ""}
                                    << QList<int>{left, right, left};
}

void TestKitGrid::format_string()
{
    QFETCH(QString, format);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, alignments);
    grid_->setFormatString(format);
    QCOMPARE(grid_->cols(), headers.size());
    for (int c = 0; c < headers.size(); ++c) {
        QCOMPARE(grid_->textMatrix(0, c), headers[c]);
        QCOMPARE(int(grid_->colAlignment(c)), alignments[c]);
        // Only the horizontal bits are compared, since the item may carry vertical alignment flags
        // as well.
        QCOMPARE(int(table()->horizontalHeaderItem(c)->textAlignment() & Qt::AlignHorizontal_Mask), alignments[c]);
    }
    grid_->setTextMatrix(1, 0, QStringLiteral("7"));
    // Grid row 1 is table row 0, so the column's alignment also reaches the data cells.
    QCOMPARE(int(table()->item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask), alignments[0]);
}

void TestKitGrid::format_string_fits_columns_to_their_headers()
{
    grid_->setFormatString(QStringLiteral("^Channel|^CTCSS/DCS Dec|^SCR"));
    const QFontMetrics metrics = table()->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid_->cols(); ++c)
        QVERIFY(grid_->colWidth(c) >= metrics.horizontalAdvance(grid_->textMatrix(0, c)));
    // The longer heading makes column 1 wider than column 2, which shows the widths follow the
    // texts.
    QVERIFY(grid_->colWidth(1) > grid_->colWidth(2));
}

void TestKitGrid::leave_cell_sees_the_old_cell()
{
    // A new grid starts on the first data row, not the header.
    QCOMPARE(grid_->row(), 1);
    QCOMPARE(grid_->col(), 0);
    grid_->setRow(5);
    QCOMPARE(events_, QStringList{"leave 1,0"});
    QCOMPARE(grid_->row(), 5);
    grid_->setCol(3);
    // The second leave names row 5, because setRow has already moved the cell before setCol runs.
    QCOMPARE(events_, QStringList({"leave 1,0", "leave 5,0"}));
    QCOMPARE(grid_->col(), 3);
    // Table row 4 is grid row 5.
    QCOMPARE(table()->currentRow(), 4);
    QCOMPARE(table()->currentColumn(), 3);
}

void TestKitGrid::setting_the_current_cell_again_runs_nothing()
{
    // Setting the cell it is already on fires no leave.
    grid_->setRow(1);
    grid_->setCol(0);
    QCOMPARE(events_, QStringList{});
}

void TestKitGrid::values_outside_the_grid_do_not_move()
{
    // Row 201, row -1 and column 16 are all out of range; they are ignored without a leave event
    // and leave the cell at (1,0).
    grid_->setRow(201);
    grid_->setRow(-1);
    grid_->setCol(16);
    QCOMPARE(events_, QStringList{});
    QCOMPARE(grid_->row(), 1);
    QCOMPARE(grid_->col(), 0);
}

void TestKitGrid::click_leaves_the_old_cell_then_clicks_the_new()
{
    grid_->setRow(2);
    grid_->setCol(4);
    events_.clear();
    // ClickCell takes grid coordinates. The leave fires with the old cell still current, then the
    // click fires with the new one.
    KitDriver::ClickCell(grid_, 3, 1);
    QCOMPARE(events_, QStringList({"leave 2,4", "click 3,1"}));
}

void TestKitGrid::click_on_the_current_cell_only_clicks()
{
    // No leave fires when the clicked cell is already current.
    KitDriver::ClickCell(grid_, 1, 0);
    QCOMPARE(events_, QStringList{"click 1,0"});
}

void TestKitGrid::double_click_follows_the_click()
{
    // The order is leave, click, dblclick, with the click and double click both naming the new
    // cell.
    KitDriver::DoubleClickCell(grid_, 4, 0);
    QCOMPARE(events_, QStringList({"leave 1,0", "click 4,0", "dblclick 4,0"}));
}

void TestKitGrid::click_whose_leave_cell_shows_a_box_completes_without_its_release()
{
    // A modal box opened on the press takes the release of the click: the
    // click must complete all the same, and only once.
    MessageRecorder recorder;
    // Keeps the recording handler so the new one can chain to it.
    const auto leave = grid_->onLeaveCell;
    grid_->onLeaveCell = [&] {
        leave();
        // A modal message box opened during the press steals the mouse release.
        ShowMessage({SameText(QStringLiteral("out of range")), Titles::OperatePromptLower});
        events_ << QStringLiteral("box");
    };
    QWidget* viewport = table()->viewport();
    // Table index (2,1) is grid cell (3,1).
    const QPoint centre = table()->visualRect(table()->model()->index(2, 1)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    // The click is already recorded right after the press, because the box consumed the release.
    QCOMPARE(events_, QStringList({"leave 1,0", "box", "click 3,1"}));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    // The real release that follows adds nothing, so the click counts only once.
    QCOMPARE(events_, QStringList({"leave 1,0", "box", "click 3,1"}));
    QCOMPARE(recorder.takeTexts(), QStringList{"out of range"});

    // Without a box the click still waits for its release.
    events_.clear();
    grid_->onLeaveCell = leave;
    // Table index (4,2) is grid cell (5,2).
    const QPoint other = table()->visualRect(table()->model()->index(4, 2)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, other);
    // With no box shown, the press only runs the leave; the click waits for the release.
    QCOMPARE(events_, QStringList{"leave 3,1"});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, other);
    QCOMPARE(events_, QStringList({"leave 3,1", "click 5,2"}));
}

void TestKitGrid::header_click_raises_click_and_moves_nothing()
{
    QHeaderView* header = table()->horizontalHeader();
    int clickedRow = -1;
    int clickedCol = -1;
    grid_->onClick = [&] {
        events_ << QStringLiteral("click");
        clickedRow = grid_->mouseRow();
        clickedCol = grid_->mouseCol();
    };
    // Clicks 3 pixels into the third header section, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 3, header->height() / 2));
    QCOMPARE(events_, QStringList{QStringLiteral("click")});
    // mouseRow reports 0 for the header row and mouseCol reports the clicked section.
    QCOMPARE(clickedRow, 0);
    QCOMPARE(clickedCol, 2);
    // A header click raises onClick but leaves the current cell on row 1.
    QCOMPARE(grid_->row(), 1);

    // The handler may make the header cell current: the leave runs as usual.
    grid_->onClick = [&] { grid_->setRow(0); };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 3, header->height() / 2));
    QCOMPARE(grid_->row(), 0);
    QCOMPARE(events_.filter(QStringLiteral("leave ")), QStringList{QStringLiteral("leave 1,0")});

    // A data cell's click names its own cell.
    grid_->onClick = [&] {
        clickedRow = grid_->mouseRow();
        clickedCol = grid_->mouseCol();
    };
    // For a data cell, mouseRow and mouseCol give grid coordinates, so row 3 rather than table row
    // 2.
    KitDriver::ClickCell(grid_, 3, 1);
    QCOMPARE(clickedRow, 3);
    QCOMPARE(clickedCol, 1);
}

void TestKitGrid::moving_the_current_cell_from_code_never_scrolls()
{
    // The channel redraw walks the current cell through every row.
    grid_->setCol(0);
    // Steps setRow from 1 to 200; none of these moves may scroll the view.
    for (int r = 1; r < grid_->rows(); ++r)
        grid_->setRow(r);
    QCOMPARE(grid_->row(), 200);
    // topRow still 1 shows the view never followed the current cell.
    QCOMPARE(grid_->topRow(), 1);
    QVERIFY(!events_.contains(QStringLiteral("scroll")));

    grid_->setCol(15);
    // Moving to the last column does not scroll horizontally either.
    QCOMPARE(table()->horizontalScrollBar()->value(), 0);
    QVERIFY(!events_.contains(QStringLiteral("scroll")));
}

void TestKitGrid::arrow_key_leaves_the_cell_and_scrolls_it_into_view()
{
    // Moving the cell from code does not scroll, so row 150 is out of view when the key is
    // pressed.
    grid_->setRow(150);
    // Gives the grid focus so the key press reaches it.
    KitFocus::Give(grid_);
    events_.clear();
    KitDriver::PressKey(grid_, Qt::Key_Down);
    // The leave names the old row before the move, and the scroll entry comes later.
    QCOMPARE(events_.first(), QStringLiteral("leave 150,0"));
    QVERIFY(events_.contains(QStringLiteral("scroll")));
    QCOMPARE(grid_->row(), 151);
    const QRect visible = table()->viewport()->rect();
    // Table row 150 is grid row 151, now inside the viewport.
    QVERIFY(visible.contains(table()->visualRect(table()->model()->index(150, 0))));
}

// What the editing session does before it opens an editor over the
// current cell: a cell the grid shows whole stays where it is, under the
// mouse; any other comes into view.
void TestKitGrid::scroll_to_current_scrolls_only_a_cell_not_shown_whole()
{
    // Uses the viewport's own coordinates, the same ones visualRect returns.
    const QRect view = table()->viewport()->rect();
    grid_->setRow(3);
    grid_->setCol(2);
    // Row 3 is shown whole in a 300-pixel window, so this must neither scroll nor raise scroll.
    grid_->scrollToCurrent();
    QCOMPARE(grid_->topRow(), 1);
    QVERIFY(!events_.contains(QStringLiteral("scroll")));

    // Takes the table row under the viewport's bottom pixel line, which is cut off; adding 1 turns
    // it into a grid row, so table row 9 would give grid row 10.
    const int partly = table()->rowAt(view.bottom()) + 1;
    grid_->setRow(partly);
    QVERIFY(!view.contains(table()->visualRect(table()->model()->index(partly - 1, 2))));
    grid_->scrollToCurrent();
    QVERIFY(events_.contains(QStringLiteral("scroll")));
    QVERIFY(view.contains(table()->visualRect(table()->model()->index(partly - 1, 2))));

    // Row 150 and column 15 are out of view in both directions; the cell comes into view while the
    // current row is unchanged.
    grid_->setRow(150);
    grid_->setCol(15);
    grid_->scrollToCurrent();
    QVERIFY(view.contains(table()->visualRect(table()->model()->index(149, 15))));
    QCOMPARE(grid_->row(), 150);
}

// A list keeps the height of its field, which may be taller than a row: over
// the last row the grid shows, it ends with the grid's view instead of
// hanging over what lies below the grid.
void TestKitGrid::list_over_the_last_row_shown_ends_with_the_view()
{
    // Parented to the window and hidden until the grid places it.
    auto* list = new KitList(KitList::Style::Editable, window_);
    list->hide();
    grid_->setRow(200);
    grid_->setCol(1);
    // Brings the last row into view so it is the bottom row the grid shows.
    grid_->scrollToCurrent();
    grid_->placeEditor(*list);
    const QWidget* viewport = table()->viewport();
    // Maps the viewport into window coordinates, matching the list's geometry, since the list's
    // parent is the window.
    const QRect view(viewport->mapTo(window_, QPoint(0, 0)), viewport->size());
    QVERIFY(view.contains(list->geometry()));
    // The list's top-left corner sits on the cell's top-left corner, mapped from the grid into the
    // window.
    QCOMPARE(list->pos(), grid_->mapTo(window_, QPoint(grid_->cellLeft(), grid_->cellTop())));
    // The list can be taller than the cell and still has to fit inside the view.
    QVERIFY(list->height() >= grid_->cellHeight());
}

void TestKitGrid::scrolling_raises_scroll()
{
    // Moving the top row raises exactly one scroll event.
    grid_->setTopRow(50);
    QCOMPARE(grid_->topRow(), 50);
    QCOMPARE(events_, QStringList{"scroll"});
    QCOMPARE(grid_->row(), 1);  // the current cell stays
}

void TestKitGrid::full_height_shows_every_row_without_scrolling()
{
    // 16 rows gives 15 data rows under the header.
    grid_->setCols(3);
    grid_->setRows(16);
    grid_->setFixedHeight(grid_->fullHeight());
    // Applies the fixed height now, so the scroll bar range is read after the resize.
    window_->layout()->activate();
    QCOMPARE(table()->verticalScrollBar()->maximum(), 0);
    // Table row 14 is the last of the 15 data rows.
    const QRect last = table()->visualRect(table()->model()->index(14, 2));
    QVERIFY(table()->viewport()->rect().contains(last));
    // One row more no longer fits.
    grid_->setRows(17);
    const QRect extra = table()->visualRect(table()->model()->index(15, 2));
    QVERIFY(!table()->viewport()->rect().contains(extra));
}

void TestKitGrid::cell_position_lies_over_the_current_cell()
{
    grid_->setRow(3);
    grid_->setCol(2);
    // Centre of the current cell in grid coordinates.
    const QPoint centre(grid_->cellLeft() + grid_->cellWidth() / 2, grid_->cellTop() + grid_->cellHeight() / 2);
    // Maps the point into the viewport to find which table cell lies under it.
    const QModelIndex under = table()->indexAt(table()->viewport()->mapFrom(grid_, centre));
    // Table row 2 is grid row 3.
    QCOMPARE(under.row(), 2);
    QCOMPARE(under.column(), 2);
    // The cell inside its grid lines.
    QVERIFY(qAbs(grid_->cellWidth() - table()->columnWidth(2)) <= 1);
    QVERIFY(qAbs(grid_->cellHeight() - table()->rowHeight(2)) <= 1);
    // Below the header row.
    QVERIFY(grid_->cellTop() >= table()->horizontalHeader()->height());

    const int top = grid_->cellTop();
    grid_->setTopRow(2);
    // Scrolling the top row from 1 to 2 moves the cell up by the height of table row 0.
    QCOMPARE(grid_->cellTop(), top - table()->rowHeight(0));
}

void TestKitGrid::placed_editor_covers_the_current_cell_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("inFrame");  // the grid in a frame, the editor beside the frame
    QTest::newRow("text box beside the grid") << false << false;
    QTest::newRow("list beside the grid") << true << false;
    QTest::newRow("text box above the grid's frame") << false << true;
}

void TestKitGrid::placed_editor_covers_the_current_cell()
{
    QFETCH(bool, list);
    QFETCH(bool, inFrame);
    if (inFrame) {
        // The frame's margins of 17 and 23 pixels offset the grid from the window, so placement
        // must map through the extra parent.
        auto* frame = new QWidget;
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(17, 23, 0, 0);
        inner->addWidget(grid_);
        window_->layout()->addWidget(frame);
        // Activates both layouts so the positions are settled before they are measured.
        window_->layout()->activate();
        frame->layout()->activate();
    }
    // Exactly one of text and choices is created; editor points at whichever one exists.
    KitText* text = list ? nullptr : new KitText(window_);
    KitList* choices = list ? new KitList(KitList::Style::ChooseOnly, window_) : nullptr;
    QWidget* editor = list ? static_cast<QWidget*>(choices) : text;
    editor->hide();
    grid_->nameEditor(list ? static_cast<KitControl&>(*choices) : *text);
    grid_->setRow(4);
    grid_->setCol(3);
    if (list)
        grid_->placeEditor(*choices);
    else
        grid_->placeEditor(*text);

    QVERIFY(editor->isVisible());
    const QPoint cell = grid_->mapTo(window_, QPoint(grid_->cellLeft(), grid_->cellTop()));
    // The editor's position in window coordinates equals the cell's top-left corner, including any
    // frame offset.
    QCOMPARE(editor->pos(), cell);
    QCOMPARE(editor->width(), grid_->cellWidth());
    // A list keeps its own hinted height, while a text box takes the cell's height.
    QCOMPARE(editor->height(), list ? editor->sizeHint().height() : grid_->cellHeight());
    // Above the grid: the editor is what a click on the cell reaches.
    QWidget* hit = window_->childAt(cell + QPoint(2, 2));
    QVERIFY(hit == editor || editor->isAncestorOf(hit));
}

void TestKitGrid::columns_widen_to_their_texts_and_the_grid_to_its_columns()
{
    // Whatever the window gives it, a column shows every text it was given
    // whole, and the grid shows every column.
    grid_->setFormatString(QStringLiteral("^No|^Name"));
    const int before = grid_->colWidth(1);
    const QString wide = QStringLiteral("3.Alert+Transpond, a response longer than its heading");
    grid_->setTextMatrix(5, 1, wide);
    // Adds one to the style's focus-frame margin; this margin applies on each side of the text.
    const int margin = table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table()) + 1;
    QVERIFY(grid_->colWidth(1) > before);
    // After taking off one pixel and both margins, the column still holds the whole text.
    QVERIFY(grid_->colWidth(1) - 1 - 2 * margin >= table()->fontMetrics().horizontalAdvance(wide));
    // A shorter text later keeps the column as it is.
    const int widened = grid_->colWidth(1);
    grid_->setTextMatrix(5, 1, QStringLiteral("x"));
    // A shorter text later does not narrow the column.
    QCOMPARE(grid_->colWidth(1), widened);
    // Placed narrower than its columns, the grid keeps them all in view.
    grid_->setGeometry(0, 0, 50, 100);
    window_->layout()->activate();
    QVERIFY(table()->viewport()->width() >= grid_->colWidth(0) + grid_->colWidth(1));
    // A zero range means no horizontal scrolling is needed to see both columns.
    QCOMPARE(table()->horizontalScrollBar()->maximum(), 0);
}

void TestKitGrid::designed_height_shows_the_rows_it_was_designed_for_data()
{
    QTest::addColumn<int>("designedRows");
    QTest::addColumn<bool>("allShown");
    // 18 designed rows matches the grid's 18 rows, so nothing scrolls.
    QTest::newRow("every row") << 18 << true;
    QTest::newRow("more rows than it has") << 25 << true;
    // 6 designed rows gives 5 data rows in view, and the remaining 12 need the scroll bar.
    QTest::newRow("six of them") << 6 << false;
}

void TestKitGrid::designed_height_shows_the_rows_it_was_designed_for()
{
    // A window designs a grid's height in twips for rows of 240 twips; the
    // grid shows that many of its rows, whatever the height of its own rows.
    QFETCH(int, designedRows);
    QFETCH(bool, allShown);
    // Builds a window with no layout, so the grid's size comes only from setDesignSize.
    delete window_;
    window_ = new QWidget;
    grid_ = new KitGrid(window_);
    grid_->setFormatString(QStringLiteral("^No|^Frequency|^Name"));
    grid_->setRows(18);
    // 3000 twips wide and designedRows times kDesignRowTwips high.
    grid_->setDesignSize(3000, designedRows * KitGrid::kDesignRowTwips);
    window_->show();
    // With 6 designed rows, shown is 5 and table row 4 is checked; with 25, the count is capped at
    // 18, giving 17 data rows and table row 16.
    const int shown = qMin(designedRows, 18) - 1;  // data rows, below the header row
    const QRect last = table()->visualRect(table()->model()->index(shown - 1, 0));
    QVERIFY(last.bottom() < table()->viewport()->height());
    // The scroll bar has no range exactly when all rows fit.
    QCOMPARE(table()->verticalScrollBar()->maximum() == 0, allShown);
    QVERIFY(grid_->width() >= TwipsToPixels(3000));
    // The grid is wide enough for its three columns.
    QVERIFY(table()->viewport()->width() >= grid_->colWidth(0) + grid_->colWidth(1) + grid_->colWidth(2));
}

void TestKitGrid::shrinking_past_the_current_cell_leaves_it_first()
{
    grid_->setRow(200);
    events_.clear();
    // Shrinking to 101 rows removes row 200, so the leave fires for it before the cell moves.
    grid_->setRows(101);
    QCOMPARE(events_, QStringList{"leave 200,0"});
    // The cell moves to row 100, the new last data row.
    QCOMPARE(grid_->row(), 100);
    QCOMPARE(grid_->rows(), 101);
}

void TestKitGrid::leave_cell_that_keeps_its_cell_refuses_every_move()
{
    grid_->setRow(2);
    grid_->setCol(3);
    const auto leave = grid_->onLeaveCell;
    grid_->onLeaveCell = [&] {
        leave();
        // keepCell called from inside the leave handler refuses the move.
        grid_->keepCell();
    };
    events_.clear();

    // A click (and a double click) on another cell: the leave runs, nothing
    // moves and the click does not land.
    KitDriver::ClickCell(grid_, 5, 1);
    KitDriver::DoubleClickCell(grid_, 6, 0);
    // One leave per gesture; neither gesture's click or dblclick lands.
    QCOMPARE(events_, QStringList({"leave 2,3", "leave 2,3"}));
    QCOMPARE(grid_->row(), 2);
    QCOMPARE(grid_->col(), 3);
    // Table row 1 is grid row 2, so the table's own current cell did not move either.
    QCOMPARE(table()->currentRow(), 1);
    QCOMPARE(table()->currentColumn(), 3);

    // An arrow key and a move from code.
    events_.clear();
    KitFocus::Give(grid_);
    KitDriver::PressKey(grid_, Qt::Key_Down);
    grid_->setRow(7);
    // The key and the setRow call each run a leave and are each refused.
    QCOMPARE(events_, QStringList({"leave 2,3", "leave 2,3"}));
    QCOMPARE(grid_->row(), 2);

    // Once the handler lets it go, the cell moves again.
    grid_->onLeaveCell = leave;
    events_.clear();
    KitDriver::ClickCell(grid_, 5, 1);
    // With the plain handler back, the same click both leaves and lands.
    QCOMPARE(events_, QStringList({"leave 2,3", "click 5,1"}));
}

void TestKitGrid::shrinking_past_a_kept_cell_moves_it_all_the_same()
{
    grid_->setRow(200);
    // The handler refuses every move and records nothing, yet a shrink must still move the cell.
    grid_->onLeaveCell = [this] { grid_->keepCell(); };
    grid_->setRows(101);
    QCOMPARE(grid_->row(), 100);
    // Table row 99 is grid row 100.
    QCOMPARE(table()->currentRow(), 99);
    // Row 100 was never written, so the current text reads empty.
    QCOMPARE(grid_->text(), QString());
}

// Generates main, creates the application object and runs every slot.
QTEST_MAIN(TestKitGrid)
#include "tst_kit_grid.moc"
