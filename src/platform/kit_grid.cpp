/*
 * A grid of text cells over a Qt table, where row 0 is the horizontal header and grid row r is
 * table row r - 1. Moves of the current cell from clicks, navigation keys, setRow and setCol go
 * through moveTo, which raises onLeaveCell, lets the handler keep its cell, and clamps the target
 * to the grid's size afterwards. The Table subclass takes over the table's mouse and key handling,
 * so Qt never moves the cell or edits on its own, and an event filter on the header turns header
 * clicks into onClick with row 0. Column widths only grow as text arrives, except setFormatString,
 * and fitSize derives the widget's size from them and the design size in twips.
 */
#include "platform/kit_grid.h"

#include "core/prompt.h"
#include "platform/geometry.h"
#include "platform/kit_fit.h"
#include "platform/kit_list.h"
#include "platform/kit_text.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// Used for new columns and for format pieces without an alignment prefix.
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft;

struct FormatPiece {
    QString text;
    Qt::Alignment alignment;
};

// A leading ^, < or > picks centred, left or right alignment and is dropped from the text: ">Qty"
// gives "Qty" aligned right, while "Name" stays "Name" aligned left.
FormatPiece ParsePiece(const QString& piece)
{
    if (piece.startsWith(QLatin1Char('^')))
        return {piece.mid(1), Qt::AlignHCenter};
    if (piece.startsWith(QLatin1Char('<')))
        return {piece.mid(1), Qt::AlignLeft};
    if (piece.startsWith(QLatin1Char('>')))
        return {piece.mid(1), Qt::AlignRight};
    return {piece, kDefaultAlignment};
}

}  // namespace

// The Qt table under the grid. It never moves its current cell on its own:
// every click and arrow key goes through the grid's move.
class KitGrid::Table final : public QTableWidget {
public:
    explicit Table(KitGrid* owner)
        : QTableWidget(owner),
          owner_(owner)
    {
    }

protected:
    // The base handler is never called, so Qt changes neither current cell nor selection. Both
    // flags are cleared first, so a press off the cells or with another button leaves no earlier
    // press behind.
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = false;
        refused_ = false;
        if (event->button() != Qt::LeftButton)
            return;
        const QModelIndex index = indexAt(event->position().toPoint());
        if (!index.isValid())
            return;
        pressed_ = true;
        // Recorded before the move, so the leave-cell handler can already see which cell was
        // pressed.
        owner_->mouseRow_ = index.row() + 1;
        owner_->mouseCol_ = index.column();
        // Counted before the move, so a message box opened by the leave-cell handler shows up as a
        // change in the count.
        const int boxes = ShownMessageCount();
        // The leave-cell handler may destroy the grid and the table with it; after that, no member
        // may be touched.
        const QPointer<Table> alive(this);
        const bool moved = owner_->moveTo(index.row() + 1, index.column());
        if (alive.isNull())
            return;
        if (!moved) {
            // The leave-cell handler kept its cell: this click did not land.
            pressed_ = false;
            refused_ = true;
            return;
        }
        // A message box opened by the leave-cell handler was modal: the
        // window system may hand the release of this click to the box, or
        // drop it, and the click would never complete. Complete it now; a
        // release that still arrives finds nothing pressed.
        if (pressed_ && ShownMessageCount() != boxes) {
            pressed_ = false;
            RaiseEvent(owner_->onClick);
        }
    }

    // Raises onClick only for a press that landed on a cell and has not been completed already by
    // mousePressEvent.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !pressed_)
            return;
        pressed_ = false;
        RaiseEvent(owner_->onClick);
    }

    // This arrives in place of the second press. Clearing pressed_ keeps its release from raising
    // a second onClick, and without the base call a double click never starts an edit.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        pressed_ = false;
        if (std::exchange(refused_, false))
            return;  // the second half of a click that did not land
        if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
            RaiseEvent(owner_->onDblClick);
    }

    // Ignored, so dragging never moves the current cell or the selection.
    void mouseMoveEvent(QMouseEvent*) override {}

    // Other keys are ignored and go on to the parent. Qt's moveCursor only computes the target.
    // The grid's move decides, and since autoScroll is off, the view scrolls here only after an
    // accepted move to a body row.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!IsNavigationKey(event->key())) {
            event->ignore();
            return;
        }
        event->accept();
        const QModelIndex target = moveCursor(CursorActionOf(event->key()), event->modifiers());
        if (!target.isValid())
            return;
        if (owner_->moveTo(target.row() + 1, target.column()) && owner_->row_ >= 1)
            scrollTo(model()->index(owner_->row_ - 1, owner_->col_));
    }

    // The move of a navigation key; MoveNext stands for no navigation key.
    static CursorAction CursorActionOf(int key)
    {
        switch (key) {
        case Qt::Key_Up:
            return MoveUp;
        case Qt::Key_Down:
            return MoveDown;
        case Qt::Key_Left:
            return MoveLeft;
        case Qt::Key_Right:
            return MoveRight;
        case Qt::Key_PageUp:
            return MovePageUp;
        case Qt::Key_PageDown:
            return MovePageDown;
        case Qt::Key_Home:
            return MoveHome;
        case Qt::Key_End:
            return MoveEnd;
        default:
            return MoveNext;  // no navigation key
        }
    }

    // A key counts as navigation exactly when CursorActionOf maps it to something other than
    // MoveNext.
    static bool IsNavigationKey(int key) { return CursorActionOf(key) != MoveNext; }

private:
    KitGrid* owner_;
    // True from a press that landed on a cell until its release or until mousePressEvent raised
    // onClick for it.
    bool pressed_ = false;
    bool refused_ = false;  // the last press asked for a move that was refused
};

// The focus proxy sends focus given to the grid on to the table.
KitGrid::KitGrid(QWidget* parent)
    : QWidget(parent),
      KitControl(this),
      table_(new Table(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);

    // Cells are never edited in the table itself; editors are separate widgets placed over the
    // cell by placeEditor.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setAutoScroll(false);  // moving the current cell never scrolls
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setHighlightSections(false);

    // Lets eventFilter catch header presses before the header view reacts to them.
    table_->horizontalHeader()->viewport()->installEventFilter(this);

    const auto scrolled = [this] { RaiseEvent(onScroll); };
    QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);

    // The grid starts with one header row, one body row and two columns. Setting row_ and col_
    // directly places the cell without raising onLeaveCell.
    setCols(2);
    setRows(2);
    row_ = 1;
    col_ = 0;
    showCurrent();
}

// Counts the header row, so a table of 3 rows gives 4.
int KitGrid::rows() const
{
    return table_->rowCount() + 1;
}

// At least the header row is kept. If the current row goes away, moveTo asks the handler first,
// and the row is clamped even if it refused: with row_ 5, setRows(3) tries moveTo(2, col_) and
// then leaves row_ at 2.
void KitGrid::setRows(int rows)
{
    rows = qMax(1, rows);
    if (row_ > rows - 1)
        moveTo(rows - 1, col_);
    row_ = qMin(row_, rows - 1);  // a cell that goes away is not kept
    table_->setRowCount(rows - 1);
    showCurrent();
    fitSize();
}

int KitGrid::cols() const
{
    return table_->columnCount();
}

// Header items are created for new columns, so later code can dereference horizontalHeaderItem for
// any column. alignments_ keeps the entries of existing columns.
void KitGrid::setCols(int cols)
{
    cols = qMax(1, cols);
    if (col_ > cols - 1)
        moveTo(row_, cols - 1);
    col_ = qMin(col_, cols - 1);  // a cell that goes away is not kept
    const int before = table_->columnCount();
    table_->setColumnCount(cols);
    alignments_.resize(cols, kDefaultAlignment);
    for (int c = before; c < cols; ++c) {
        auto* header = new QTableWidgetItem;
        header->setTextAlignment(kDefaultAlignment | Qt::AlignVCenter);
        table_->setHorizontalHeaderItem(c, header);
    }
    showCurrent();
    fitSize();
}

// Every press, double click, release and move on the header is swallowed, so sections never resize
// or highlight. A left press on a section arms onClick, its release raises it, and the current
// cell does not change.
bool KitGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_->horizontalHeader()->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int col = table_->horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
        headerPressed_ = mouse->button() == Qt::LeftButton && col >= 0;
        if (headerPressed_) {
            mouseRow_ = 0;
            mouseCol_ = col;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && headerPressed_) {
            headerPressed_ = false;
            RaiseEvent(onClick);
        }
        return true;
    }
    case QEvent::MouseMove:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The caption is read from the current column's header text each time it is asked for, and is
// empty once the grid is gone.
void KitGrid::nameEditor(KitControl& editor)
{
    editor.setCellEditor();
    editor.setCaptionSource(
        [grid = QPointer<KitGrid>(this)] { return grid != nullptr ? grid->textMatrix(0, grid->col()) : QString(); });
}

void KitGrid::placeEditor(KitText& editor) const
{
    placeEditor(editor, cellHeight());
}

void KitGrid::placeEditor(KitList& editor) const
{
    placeEditor(editor, editor.sizeHint().height());
}

// Example: a list at top 100 with height 200 ends at 299. With the view ending at 250 and the cell
// at 120, it is cut to end at 250. The rect is mapped because geometry is in the editor parent's
// coordinates.
void KitGrid::placeEditor(QWidget& editor, int height) const
{
    QRect over(QPoint(cellLeft(), cellTop()), QSize(cellWidth(), height));
    // A list taller than its row ends with the view, or with its cell when
    // the cell itself reaches further.
    over.setBottom(qMin(over.bottom(), qMax(viewRect().bottom(), currentRect().bottom())));
    editor.setGeometry(QRect(mapTo(editor.parentWidget(), over.topLeft()), over.size()));
    editor.show();
    editor.raise();
}

// Out-of-range cells and cells never set read as an empty string.
QString KitGrid::textMatrix(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    const QTableWidgetItem* item = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
    return item != nullptr ? item->text() : QString();
}

// Body items are created on first write. They are enabled and selectable but not editable, and
// take the column's alignment.
void KitGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    if (row == 0) {
        table_->horizontalHeaderItem(col)->setText(text);
    } else if (QTableWidgetItem* item = table_->item(row - 1, col)) {
        item->setText(text);
    } else {
        item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(alignments_[col] | Qt::AlignVCenter);
        table_->setItem(row - 1, col, item);
    }
    fitColumn(row, col, text);
}

// Only widens a column, never narrows it. With a margin m on each side, text 40 pixels wide and
// the grid shown, the column needs 40 + 2m + 1 pixels.
void KitGrid::fitColumn(int row, int col, const QString& text)
{
    int needed = 0;
    if (row == 0) {
        needed = table_->horizontalHeader()->sectionSizeHint(col);
    } else if (!text.isEmpty()) {
        // A cell draws its text inside a margin on either side, left of the
        // grid line (Qt's item views).
        const int margin = table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
        needed = TextWidth(QFontMetricsF(table_->font()), text) + 2 * margin + (table_->showGrid() ? 1 : 0);
    }
    if (needed <= table_->columnWidth(col))
        return;
    table_->setColumnWidth(col, needed);
    fitSize();
}

// Sizes are in twips; zero or less means no design size in that direction.
void KitGrid::setDesignSize(double widthTwips, double heightTwips)
{
    designWidth_ = widthTwips;
    designHeight_ = heightTwips;
    fitSize();
}

void KitGrid::setDesignWidth(double widthTwips)
{
    setDesignSize(widthTwips, 0);
}

// The content width adds a scroll bar's width when the designed height shows fewer rows than the
// grid has. Without a design width, that width is only a minimum. With a width but no height, the
// width is fixed. With both, the height is at least the header plus shownRows - 1 body rows: for 5
// designed rows of 10, that is 4 rows plus a scroll bar's width.
void KitGrid::fitSize()
{
    const int frames = 2 * table_->frameWidth();
    const int header = table_->horizontalHeader()->sizeHint().height();
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    const int designedRows = static_cast<int>(designHeight_ / kDesignRowTwips);
    const int shownRows = qMin(rows(), designedRows);  // the header row included
    const bool allRowsShown = designedRows >= rows();
    int columns = 0;
    for (int c = 0; c < cols(); ++c)
        columns += table_->columnWidth(c);
    const int scrollBar = allRowsShown ? 0 : table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    const int width = frames + columns + scrollBar;
    if (designWidth_ <= 0) {
        setMinimumWidth(width);
        return;
    }
    const int designedWidth = qMax(width, TwipsToPixels(designWidth_));
    if (designHeight_ <= 0) {
        setFixedWidth(designedWidth);
        return;
    }
    const int rowsHeight = frames + header + qMax(0, shownRows - 1) * rowHeight;
    setFixedSize(designedWidth, qMax(rowsHeight, TwipsToPixels(designHeight_)));
}

// An out-of-range row is ignored. The move itself may still be refused by the leave-cell handler.
void KitGrid::setRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    moveTo(row, col_);
}

void KitGrid::setCol(int col)
{
    if (col < 0 || col >= cols())
        return;
    moveTo(row_, col);
}

// Moving to the current cell succeeds without raising onLeaveCell. The handler keeps its cell by
// setting keepCell_ during the raise. showCurrent then puts the table's current cell back, and the
// caller learns that the move was refused.
bool KitGrid::moveTo(int row, int col)
{
    if (row == row_ && col == col_)
        return true;
    keepCell_ = false;
    RaiseEvent(onLeaveCell);
    if (std::exchange(keepCell_, false)) {
        showCurrent();
        return false;
    }
    // The handler may have shrunk the grid.
    row_ = qBound(0, row, rows() - 1);
    col_ = qBound(0, col, cols() - 1);
    showCurrent();
    return true;
}

// With the header row current, or the cell out of range, the table has no current cell and nothing
// selected.
void KitGrid::showCurrent()
{
    if (row_ >= 1 && row_ < rows() && col_ < cols()) {
        table_->setCurrentCell(row_ - 1, col_);
    } else {
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
    }
}

// Each |-separated piece makes one column: "<Name|>Qty" gives two columns. Unlike fitColumn,
// resizeColumnToContents may also narrow a column.
void KitGrid::setFormatString(const QString& format)
{
    const QStringList pieces = format.split(QLatin1Char('|'));
    setCols(static_cast<int>(pieces.size()));
    for (int c = 0; c < pieces.size(); ++c) {
        const FormatPiece piece = ParsePiece(pieces[c]);
        alignments_[c] = piece.alignment;
        QTableWidgetItem* header = table_->horizontalHeaderItem(c);
        header->setText(piece.text);
        header->setTextAlignment(piece.alignment | Qt::AlignVCenter);
        for (int r = 0; r < table_->rowCount(); ++r) {
            if (QTableWidgetItem* item = table_->item(r, c))
                item->setTextAlignment(piece.alignment | Qt::AlignVCenter);
        }
        table_->resizeColumnToContents(c);
    }
    fitSize();
}

Qt::Alignment KitGrid::colAlignment(int col) const
{
    return col >= 0 && col < alignments_.size() ? alignments_[col] : kDefaultAlignment;
}

int KitGrid::colWidth(int col) const
{
    return table_->columnWidth(col);
}

// The height that shows every row, whatever the widget's own size.
int KitGrid::fullHeight() const
{
    return 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height()
           + table_->verticalHeader()->length();
}

// The first row visible in the view; an empty table gives 1.
int KitGrid::topRow() const
{
    const int first = table_->rowAt(0);
    return first < 0 ? 1 : first + 1;
}

// Scrolls the row to the top while keeping the leftmost visible column.
void KitGrid::setTopRow(int row)
{
    if (row < 1 || row >= rows())
        return;
    table_->scrollTo(table_->model()->index(row - 1, qMax(0, table_->columnAt(0))), QAbstractItemView::PositionAtTop);
}

void KitGrid::scrollToCurrent()
{
    if (row_ >= 1 && row_ < rows() && col_ < cols())
        table_->scrollTo(table_->model()->index(row_ - 1, col_), QAbstractItemView::EnsureVisible);
}

QRect KitGrid::viewRect() const
{
    const QWidget* view = table_->viewport();
    return {view->mapTo(this, QPoint(0, 0)), view->size()};
}

// In the grid's own coordinates. Row 0 gives the header section of the current column.
QRect KitGrid::currentRect() const
{
    if (row_ == 0) {
        const QHeaderView* header = table_->horizontalHeader();
        const QPoint topLeft = header->mapTo(this, QPoint(header->sectionViewportPosition(col_), 0));
        return {topLeft, QSize(header->sectionSize(col_), header->height())};
    }
    const QRect rect = table_->visualRect(table_->model()->index(row_ - 1, col_));
    return {table_->viewport()->mapTo(this, rect.topLeft()), rect.size()};
}

// All four cell accessors read currentRect, so they describe the current cell even when it is
// scrolled out of view.
int KitGrid::cellLeft() const
{
    return currentRect().left();
}

int KitGrid::cellTop() const
{
    return currentRect().top();
}

int KitGrid::cellWidth() const
{
    return currentRect().width();
}

int KitGrid::cellHeight() const
{
    return currentRect().height();
}
