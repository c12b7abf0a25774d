#include "support/message_recorder.h"

#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

MessageRecorder::MessageRecorder()
{
    previous_ = InstallMessageSink(this);
}

MessageRecorder::~MessageRecorder()
{
    InstallMessageSink(previous_);
}

void MessageRecorder::show(const Message& message)
{
    ShownMessage shown{message, message.text.text(), message.title.text()};
    shown_.append(shown);
    if (modal_) {
        showInModalBox(shown);
        return;
    }
    if (onShow)
        onShow(shown);
}

void MessageRecorder::showInModalBox(const ShownMessage& shown)
{
    // Looks for the box at every turn of its own loop until it is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [this, &answer, shown] {
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box.isNull() || box->text() != shown.text || !box->isVisible())
            return;
        answer.stop();
        if (onShow)
            onShow(shown);
        if (!box.isNull())
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start(0);
    // A box that follows another at once comes over the window the first
    // came over: its activation has not come back yet.
    if (QWidget* active = QApplication::activeWindow())
        cameOver_ = active;
    MessageBoxSink().show(shown.message);
    // The window system gives the activation back to the window the box
    // came over once it is gone, as the next event.
    QMetaObject::invokeMethod(
        qApp,
        [cameOver = cameOver_] {
            if (!cameOver.isNull() && QApplication::activeModalWidget() == nullptr)
                QApplication::setActiveWindow(cameOver);
        },
        Qt::QueuedConnection);
}

QStringList MessageRecorder::takeTexts()
{
    QStringList texts;
    for (const ShownMessage& shown : shown_)
        texts << shown.text;
    shown_.clear();
    return texts;
}

QList<ShownMessage> MessageRecorder::takeAll()
{
    QList<ShownMessage> all = shown_;
    shown_.clear();
    return all;
}

QString MessageRecorder::takeFirstText()
{
    if (shown_.isEmpty())
        return {};
    return shown_.takeFirst().text;
}

bool MessageRecorder::verifyAllTaken()
{
    for (const ShownMessage& shown : shown_)
        qWarning().noquote() << "unexpected message box:" << shown.title << "|" << shown.text;
    const bool none = shown_.isEmpty();
    shown_.clear();
    return none;
}
