// The rule of the boxes checked when left (CheckedBoxes), on its own: one
// table over two small fake boxes of a fake window, each row a rule that the
// windows rely on. Each fake box has a text, what the image holds for it, a
// check that passes or refuses, and counts of its checks and its paintings.
// A passing check stores the text closed up (its inner blanks gone) and the
// window paints every box, as the code boxes and the message lines do; a
// refusing one stores nothing, or (as a tone box) erases the value and
// paints. Box 0 does something when the window closes with an edit in it;
// box 1 does nothing then.
//
// A row is a list of steps:
//   set i TEXT   the text of box i changes (keys, a paste, a drop, a screen
//                reader: the box's change handler runs)
//   focus i      the focus moves into box i (-1: a control that is no box);
//                the box that had it is left
//   away         the focus leaves for another window: the box that had it
//                is left, and a refusal cannot bring the focus back
//   back i       the focus comes back from the other window into box i
//   press        a button of the window is pressed with the mouse: it takes
//                the focus, and unless the leave it ran sent the focus back
//                (then the kit turns the press away, and the outcome is
//                "no"), its action commits
//   tap          a button of the window is pressed without taking the focus
//                (a screen reader's press): its action commits
//   elsewhere    another window's action commits (the main window's menu:
//                no focus moves)
//   paint        the window paints every box from the image
//   hold i TEXT  something replaces what the image holds for box i
//   drop         something replaced the rows under the boxes
//   close        the window closes
//   check i      the check of box i is run now, whatever it holds
//   refuse i [TEXT] / erase i / pass i
//                from now on the check of box i refuses (keeping the text;
//                with TEXT as its message, else "i refused"), refuses and
//                erases the value, or passes
//   moves i j    from now on the check of box i moves the focus to box j
// and what it leaves: the messages in order (each with the box that held
// the focus and the checks run when it showed), the texts, what the image
// holds, the outcome of each press, elsewhere and check, and the counts.

#include "core/box_leave.h"
#include "support/message_recorder.h"

#include <QtTest>
#include <array>

namespace {

enum class Refusal { None, Keeps, Erases };

struct FakeBox {
    QString text;
    QString held;  // what the image holds for it, as the box shows it
    Refusal refusal = Refusal::None;
    QString refusalText;
    std::optional<int> movesFocusTo;
    int checks = 0;
    int shows = 0;
};

constexpr int kAnotherWindow = -2;

class FakeWindow {
public:
    FakeWindow()
    {
        boxes_[0].held = QStringLiteral("11");
        boxes_[1].held = QStringLiteral("22");
        for (int i = 0; i < 2; ++i) {
            CheckedBoxes::Box box{.text = [this, i] { return boxes_[i].text; },
                                  .show =
                                      [this, i](const QString& held) {
                                          ++boxes_[i].shows;
                                          setText(i, held);
                                      },
                                  .check = [this, i] { return check(i); },
                                  .returnFocusAfterRefusal =
                                      [this, i] {
                                          if (focus_ != kAnotherWindow)
                                              focus_ = i;
                                      }};
            if (i == 0)
                box.closedWithWindow = [this] { boxes_[0].held = QStringLiteral("closed:") + boxes_[0].text; };
            checked_.add(std::move(box));
        }
        paint();
        for (FakeBox& box : boxes_)
            box.shows = 0;
    }

    void run(const QString& step)
    {
        const QString op = step.section(QLatin1Char(' '), 0, 0);
        const int i = step.section(QLatin1Char(' '), 1, 1).toInt();
        const QString rest = step.section(QLatin1Char(' '), 2);
        if (op == QLatin1String("set"))
            setText(i, rest);
        else if (op == QLatin1String("focus"))
            moveFocus(i);
        else if (op == QLatin1String("away"))
            moveFocus(kAnotherWindow);
        else if (op == QLatin1String("back"))
            focus_ = i;
        else if (op == QLatin1String("press")) {
            moveFocus(-1);
            outcomes_ << (focus_ == -1 && checked_.commit());
        } else if (op == QLatin1String("tap") || op == QLatin1String("elsewhere"))
            outcomes_ << checked_.commit();
        else if (op == QLatin1String("paint"))
            paint();
        else if (op == QLatin1String("hold"))
            boxes_[i].held = rest;
        else if (op == QLatin1String("drop"))
            checked_.drop();
        else if (op == QLatin1String("close"))
            checked_.closeWithWindow();
        else if (op == QLatin1String("check"))
            outcomes_ << !checked_.check(i).has_value();
        else if (op == QLatin1String("refuse")) {
            boxes_[i].refusal = Refusal::Keeps;
            boxes_[i].refusalText = rest;
        } else if (op == QLatin1String("erase"))
            boxes_[i].refusal = Refusal::Erases;
        else if (op == QLatin1String("pass"))
            boxes_[i].refusal = Refusal::None;
        else if (op == QLatin1String("moves"))
            boxes_[i].movesFocusTo = rest.toInt();
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    // A message as it shows: its text, where the focus is, how many checks ran.
    QString messageNow(const QString& text) const
    {
        return QStringLiteral("%1 @%2 after %3").arg(text).arg(focus_).arg(boxes_[0].checks + boxes_[1].checks);
    }

    QStringList texts() const { return {boxes_[0].text, boxes_[1].text}; }
    QStringList held() const { return {boxes_[0].held, boxes_[1].held}; }
    QString checks() const { return QStringLiteral("%1 %2").arg(boxes_[0].checks).arg(boxes_[1].checks); }
    QString shows() const { return QStringLiteral("%1 %2").arg(boxes_[0].shows).arg(boxes_[1].shows); }
    QString outcomes() const
    {
        QStringList words;
        for (bool passed : outcomes_)
            words << (passed ? QStringLiteral("yes") : QStringLiteral("no"));
        return words.join(QLatin1Char(' '));
    }
    int focus() const { return focus_; }

private:
    void setText(int i, const QString& text) { boxes_[i].text = text; }

    // As the kit's focus rule has it: the focus is in the new control when
    // the old one hears that it lost it.
    void moveFocus(int to)
    {
        const int from = focus_;
        focus_ = to;
        if (from >= 0 && from != to)
            checked_.leave(from);
    }

    void paint()
    {
        for (int i = 0; i < 2; ++i)
            checked_.paint(i, boxes_[i].held);
    }

    std::optional<Message> check(int i)
    {
        FakeBox& box = boxes_[i];
        ++box.checks;
        if (box.movesFocusTo)
            moveFocus(*box.movesFocusTo);
        if (box.refusal != Refusal::None) {
            if (box.refusal == Refusal::Erases) {
                box.held.clear();
                paint();
            }
            const QString text = box.refusalText.isEmpty() ? QStringLiteral("%1 refused").arg(i) : box.refusalText;
            return Message{{text, text}, {}};
        }
        box.held = box.text.simplified().remove(QLatin1Char(' '));
        paint();
        return std::nullopt;
    }

    std::array<FakeBox, 2> boxes_{};
    CheckedBoxes checked_;
    int focus_ = -1;
    QList<bool> outcomes_;
};

}  // namespace

// What a row leaves; unnamed, as the window started: nothing shown,
// nothing checked or painted since, the focus on no box.
struct Expected {
    QStringList messages;  // each as it showed: its text, @ the box with the focus, after how many checks
    QStringList texts{"11", "22"};
    QStringList held{"11", "22"};
    QString outcomes;  // of each press, elsewhere and check
    QString checks = QStringLiteral("0 0");
    QString shows = QStringLiteral("0 0");  // paintings that set each box's text
    int focus = -1;
};

Q_DECLARE_METATYPE(Expected)

class TestCheckedBoxes : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};

namespace {

void Row(const char* name, const QStringList& steps, const Expected& expected)
{
    QTest::newRow(name) << steps << expected;
}

}  // namespace

void TestCheckedBoxes::rule_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Expected>("expected");

    // ---- The leave
    Row("a box left showing what the image holds is not checked", {"focus 0", "focus 1"}, {.focus = 1});
    Row("blanks at either end make no edit", {"focus 0", "set 0  11 ", "focus 1"},
        {.texts = {" 11 ", "22"}, .focus = 1});
    Row("a text that reached a box without the focus is checked at its leave, stored and shown as stored",
        {"set 0 1 2", "focus 0", "focus 1"},
        {.texts = {"12", "22"}, .held = {"12", "22"}, .checks = "1 0", .shows = "1 1", .focus = 1});
    Row("a refused leave stores nothing, and gives the focus back before its message shows",
        {"refuse 0", "focus 0", "set 0 5", "focus 1"},
        {.messages = {"0 refused @0 after 1"}, .texts = {"5", "22"}, .checks = "1 0", .focus = 0});
    Row("a focus move made by a check is no leave: nothing is checked or refused twice",
        {"refuse 1", "moves 0 0", "set 0 3 3", "focus 1", "set 1 5", "elsewhere"},
        {.messages = {"1 refused @0 after 2"},
         .texts = {"33", "5"},
         .held = {"33", "22"},
         .outcomes = "no",
         .checks = "1 1",
         .shows = "1 0",
         .focus = 0});

    // ---- The commit (Write, Save, a page switch, another entry, the
    // whole-image write and save)
    Row("a commit checks every box that holds an edit, and takes no focus", {"set 0 1 2", "set 1 3 4", "elsewhere"},
        {.texts = {"12", "34"}, .held = {"12", "34"}, .outcomes = "yes", .checks = "1 1", .shows = "2 1"});
    Row("a commit checks no box that shows what the image holds", {"elsewhere", "press"}, {.outcomes = "yes yes"});
    Row("a commit checks every box before the first message shows, and stops",
        {"refuse 0", "refuse 1", "set 0 5", "set 1 6", "elsewhere"},
        {.messages = {"0 refused @-1 after 2", "1 refused @-1 after 2"},
         .texts = {"5", "6"},
         .outcomes = "no",
         .checks = "1 1"});
    Row("a box that passes in a refused round is stored all the same", {"refuse 0", "set 0 5", "set 1 3 4", "press"},
        {.messages = {"0 refused @-1 after 2"},
         .texts = {"5", "34"},
         .held = {"11", "34"},
         .outcomes = "no",
         .checks = "1 1",
         .shows = "0 1"});

    // ---- A refusal and what follows it
    Row("a press that took the focus from a box it refused was turned away by the leave's message",
        {"refuse 0", "focus 0", "set 0 5", "press"},
        {.messages = {"0 refused @0 after 1"}, .texts = {"5", "22"}, .outcomes = "no", .checks = "1 0", .focus = 0});
    Row("pressed again, the box is left and refused again", {"refuse 0", "focus 0", "set 0 5", "press", "press"},
        {.messages = {"0 refused @0 after 1", "0 refused @0 after 2"},
         .texts = {"5", "22"},
         .outcomes = "no no",
         .checks = "2 0",
         .focus = 0});
    Row("typed into again, the next press checks it again",
        {"refuse 0", "focus 0", "set 0 5", "press", "pass 0", "set 0 7", "press"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"7", "22"},
         .held = {"7", "22"},
         .outcomes = "no yes",
         .checks = "2 0",
         .shows = "1 1"});
    Row("a refusal that erased the value leaves no edit: pressed again, the press goes on",
        {"erase 0", "focus 0", "set 0 5", "press", "press"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"", "22"},
         .held = {"", "22"},
         .outcomes = "no yes",
         .checks = "1 0",
         .shows = "1 1"});
    Row("a press without the focus after a refused leave no longer does nothing: the erased value lets it go on",
        {"erase 0", "focus 0", "set 0 5", "focus 1", "tap"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"", "22"},
         .held = {"", "22"},
         .outcomes = "yes",
         .checks = "1 0",
         .shows = "1 1",
         .focus = 0});
    Row("a press without the focus after a refused leave no longer does nothing: a text still refused says why",
        {"refuse 0", "focus 0", "set 0 5", "focus 1", "tap"},
        {.messages = {"0 refused @0 after 1", "0 refused @0 after 2"},
         .texts = {"5", "22"},
         .outcomes = "no",
         .checks = "2 0",
         .focus = 0});
    Row("a refused leave for another window turns away no press when the focus comes back",
        {"erase 0", "focus 0", "set 0 5", "away", "back 0", "tap"},
        {.messages = {"0 refused @-2 after 1"},
         .texts = {"", "22"},
         .held = {"", "22"},
         .outcomes = "yes",
         .checks = "1 0",
         .shows = "1 1",
         .focus = 0});
    Row("two boxes refused for the same reason no longer say it twice",
        {"refuse 0 bad", "refuse 1 bad", "set 0 5", "set 1 6", "tap"},
        {.messages = {"bad @-1 after 2"}, .texts = {"5", "6"}, .outcomes = "no", .checks = "1 1"});
    Row("another window's action after a refused leave checks again a text still refused",
        {"refuse 0", "focus 0", "set 0 5", "focus 1", "elsewhere"},
        {.messages = {"0 refused @0 after 1", "0 refused @0 after 2"},
         .texts = {"5", "22"},
         .outcomes = "no",
         .checks = "2 0",
         .focus = 0});
    Row("another window's action after a refusal that erased the value goes on",
        {"erase 0", "focus 0", "set 0 5", "focus 1", "elsewhere"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"", "22"},
         .held = {"", "22"},
         .outcomes = "yes",
         .checks = "1 0",
         .shows = "1 1",
         .focus = 0});

    // ---- Paintings
    Row("a painting shows what the image holds in a box without an edit", {"hold 0 99", "paint"},
        {.texts = {"99", "22"}, .held = {"99", "22"}, .shows = "1 1"});
    Row("a painting leaves an edit in its box, untouched, to be checked later", {"set 0 1 2", "paint", "elsewhere"},
        {.texts = {"12", "22"}, .held = {"12", "22"}, .outcomes = "yes", .checks = "1 0", .shows = "1 2"});
    Row("a painting during a check shows the box what its check stored, and leaves the others' edits",
        {"set 0 1 2", "set 1 3 4", "focus 0", "focus -1"},
        {.texts = {"12", "3 4"}, .held = {"12", "22"}, .checks = "1 0", .shows = "1 0"});
    Row("a refused text survives a painting, and is refused at the next press",
        {"refuse 0", "focus 0", "set 0 5", "focus 1", "paint", "press"},
        {.messages = {"0 refused @0 after 1", "0 refused @0 after 2"},
         .texts = {"5", "22"},
         .outcomes = "no",
         .checks = "2 0",
         .shows = "0 1",
         .focus = 0});

    // ---- Something replaced the rows (a read, Default, a file)
    Row("a drop lets the edits go unstored, and the next painting shows the image",
        {"set 0 1 2", "hold 0 99", "drop", "paint", "elsewhere"},
        {.texts = {"99", "22"}, .held = {"99", "22"}, .outcomes = "yes", .shows = "1 1"});
    Row("after a drop over a refused text, the next press goes on",
        {"refuse 0", "focus 0", "set 0 5", "press", "hold 0 99", "drop", "paint", "press"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"99", "22"},
         .held = {"99", "22"},
         .outcomes = "no yes",
         .checks = "1 0",
         .shows = "1 1"});

    // ---- The window closes
    Row("closing, a box with an edit does what it does then, silently; a box without one nothing",
        {"set 0 1 2", "set 1 3 4", "close"}, {.texts = {"1 2", "3 4"}, .held = {"closed:1 2", "22"}});
    Row("closing after a refused leave shows no message more", {"refuse 0", "focus 0", "set 0 5", "focus 1", "close"},
        {.messages = {"0 refused @0 after 1"},
         .texts = {"5", "22"},
         .held = {"closed:5", "22"},
         .checks = "1 0",
         .focus = 0});
    Row("closing, a box showing what the image holds runs nothing", {"close"}, {});

    // ---- A check run now (the VFO band choice)
    Row("a check run now checks a box without an edit, and its painting shows what it stored",
        {"set 1  22 ", "check 1"}, {.outcomes = "yes", .checks = "0 1", .shows = "1 1"});
    Row("a check run now returns its refusal without showing it", {"refuse 1", "check 1"},
        {.outcomes = "no", .checks = "0 1"});
}

void TestCheckedBoxes::rule()
{
    QFETCH(QStringList, steps);
    QFETCH(Expected, expected);

    MessageRecorder recorder;
    FakeWindow window;
    QStringList shown;
    recorder.onShow = [&](const ShownMessage& message) { shown << window.messageNow(message.text); };
    for (const QString& step : steps)
        window.run(step);

    recorder.takeAll();
    QCOMPARE(shown, expected.messages);
    QCOMPARE(window.texts(), expected.texts);
    QCOMPARE(window.held(), expected.held);
    QCOMPARE(window.outcomes(), expected.outcomes);
    QCOMPARE(window.checks(), expected.checks);
    QCOMPARE(window.shows(), expected.shows);
    QCOMPARE(window.focus(), expected.focus);
}

QTEST_MAIN(TestCheckedBoxes)
#include "tst_checked_boxes.moc"
