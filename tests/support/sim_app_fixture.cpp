/*
 * Builds and tears down the whole-application setup. startApp creates the recorder, virtual clock,
 * in-process ports and simulator, switches into a temporary directory, loads the main window and
 * advances virtual time through the start-up identification. stopApp undoes those steps.
 */
#include "support/sim_app_fixture.h"

#include "app/mdimain.h"
#include "core/language.h"
#include "core/status_panels.h"
#include "link/startup_identification.h"
#include "link/transfer_engine.h"
#include "link/ui/form_comm_write.h"
#include "platform/geometry.h"
#include "platform/kit_button.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

namespace {
constexpr qint64 kIdentificationMs = 10000;
}

bool SimAppFixture::startApp(const QSize& screen)
{
    recorder_ = std::make_unique<MessageRecorder>();
    clock_ = std::make_unique<VirtualClock>();
    ports_ = std::make_unique<SimPortFactory>();
    radio_ = std::make_unique<RadioSimulator>();
    // The radio must be on the port before the main window loads, because the start-up
    // identification talks to it.
    ports_->attach(kAppPort, *radio_);
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return false;
    savedCurrent_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    SetScreenSize(screen);
    LangChinese = 0;
    main_ = Windows::Load<MDImain>();
    if (main_ == nullptr)
        return false;
    if (!clock_->advanceUntil([this] { return !main_->Identification().running(); }, kIdentificationMs))
        return false;
    // The radio counts as identified only when status bar panel 2 shows the simulator's model.
    if (StatusBar1.text(2) != QString::fromLatin1(radio_->model))
        return false;
    // Clears the identification's traffic, so a test sees only its own frames and writes.
    radio_->heard.clear();
    ports_->clearWrites(kAppPort);
    return true;
}

void SimAppFixture::stopApp()
{
    Windows::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the windows posted to objects that outlive them goes too: left
    // in the queue, it would slow every later test of the process down.
    QCoreApplication::sendPostedEvents();
    main_ = nullptr;
    if (!savedCurrent_.isEmpty())
        QDir::setCurrent(savedCurrent_);
    SetScreenSize(QSize());
    StatusBar1.clear();
    // The ports, radio and clock go only after every window is unloaded.
    ports_.reset();
    radio_.reset();
    clock_.reset();
    dir_.reset();
    QVERIFY(recorder_->verifyAllTaken());
    recorder_.reset();
}

const TransferEngine* SimAppFixture::pressWholeImageWrite()
{
    main_->Prog_write->trigger();
    auto* dialog = Windows::Find<Form_Comm_Write>();
    dialog->Command_Write->click();
    return &dialog->transfer();
}

bool SimAppFixture::runTransfer(const TransferEngine* link, qint64 maxMs)
{
    // Done when the engine is no longer busy and the port is closed.
    return clock_->advanceUntil([&] { return !link->busy() && !ports_->isOpen(kAppPort); }, maxMs);
}
